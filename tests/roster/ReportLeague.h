#pragma once
// A league for the player report: the coaching fixture's 32 teams (generated players, scouts,
// injury types), with a city, an abbreviation and a nickname per team, ten agents, name
// libraries in the scratch install folder ("Town<n>", "College<n>", "First<n>", "Last<n>" under
// string number n), state abbreviations and a save path with a key, so season archives can be
// written beside it.
#include <fstream>
#include <string>
#include <vector>

#include "ai/AiFixture.h"
#include "platform/Headless.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "roster/PlayerReportDlg.h"
#include "storage/SeasonArchiveFile.h"

// The buttons of the program's message dialog that a driver presses to answer a question.
constexpr int kMessageYes = 1036, kMessageNo = 1037;

struct ReportLeague : AiLeague {
    static constexpr int kUser = 0;
    static constexpr int kYear = 2006;

    std::string save;

    ReportLeague() : AiLeague(7, 2) {
        headless::Reset();
        LeagueState& ls = *blocks.state;
        ls.SetYear(kYear);
        ls.SetPhase(kPhaseRegularSeason);
        ls.SetStage(kStageFirstRegular);
        ls.SetUserTeam(kUser);
        ls.SetTeamCount(32);
        ls.SetChemistry(0);
        UniverseSettings& us = *blocks.settings;
        blocks.cityNames.assign(32, CityNameSlot{});
        blocks.cityAbbrevs.assign(32, CityAbbrevSlot{});
        for (int t = 0; t < 32; ++t) {
            us.SetNickname(t, ("Team" + std::to_string(t)).c_str());
            us.SetFirstSeason(t, 2002);
            Team(t).SetCity(t);
            blocks.cityNames[static_cast<size_t>(t)].Set(("City" + std::to_string(t)).c_str());
            blocks.cityAbbrevs[static_cast<size_t>(t)].Set(("C" + std::to_string(t)).c_str());
        }
        blocks.stateAbbrevs.assign(3, StateAbbrevSlot{});
        blocks.stateAbbrevs[0].Set("AL");
        blocks.stateAbbrevs[1].Set("AK");
        blocks.stateAbbrevs[2].Set("AZ");
        blocks.injuryNames[0].Set("Bruised Knee");
        blocks.injuryNames[1].Set("Broken Leg");

        std::vector<AgentRecord> agents(10);
        for (size_t a = 0; a < agents.size(); ++a) {
            agents[a].Clear();
            agents[a].SetLastNameId(static_cast<int>(a) + 1);
            agents[a].SetFirstNameId(static_cast<int>(a) + 1);
            agents[a].SetAge(40 + static_cast<int>(a));
            agents[a].SetClients(100 + static_cast<int>(a));
            agents[a].SetRank(static_cast<int>(a) + 1);
        }
        blocks.agents = agents;
        blocks.counts->SetAgents(static_cast<int>(agents.size()));
        for (int i = 0; i < Players(); ++i) {
            P(i).SetAgent(i % 10);
            P(i).SetHomeState(1 + i % 3);
            P(i).SetHomeTown(1 + i % 5);
            P(i).SetCollege(1 + i % 5);
            P(i).SetPositionChanges(100);
        }

        WriteLibrary("Townset.txt", "Town");
        WriteLibrary("Schoolset.txt", "College");
        WriteLibrary("Givenset.txt", "First");
        WriteLibrary("Surnset.txt", "Last");
        SetLibraryFolder(folder);
        const std::pair<UniverseSettings::PathSlot, const char*> libraries[] = {
            {UniverseSettings::kHomeTownLibraryPath, "Townset.dll"},
            {UniverseSettings::kCollegeLibraryPath, "Schoolset.dll"},
            {UniverseSettings::kFirstNameLibraryPath, "Givenset.dll"},
            {UniverseSettings::kLastNameLibraryPath, "Surnset.dll"}};
        for (const auto& [slot, file] : libraries) us.SetPath(slot, PathJoin(folder, file));
        save = PathJoin(folder, "00000001");
        us.SetPath(UniverseSettings::kCurrentSavePath, save);
        logic.Attach(blocks);
    }

    ~ReportLeague() {
        for (const char* file : {"Townset.txt", "Schoolset.txt", "Givenset.txt", "Surnset.txt"})
            std::remove(PathJoin(folder, file).c_str());
        for (const std::string& archive : archives) std::remove(archive.c_str());
        SetLibraryFolder("");
    }

    void WriteLibrary(const char* file, const char* stem) {
        std::ofstream out(PathJoin(folder, file));
        for (int n = 1; n <= 10; ++n) out << n << '\t' << stem << n << "\n";
    }

    // Writes the archive of `year` with the given 16-line blocks one after the other (block b
    // from line 16 x b) and returns its path.
    std::string WriteArchive(int year, const std::vector<std::vector<PlayerSeasonLine>>& blocksOfLines) {
        std::vector<PlayerSeasonLine> lines;
        for (const auto& block : blocksOfLines) {
            for (int k = 0; k < PlayerSeasonLine::kLinesPerPlayer; ++k)
                lines.push_back(k < static_cast<int>(block.size()) ? block[static_cast<size_t>(k)] : Line(year, 99));
        }
        const std::string path = SeasonArchivePath(save, year);
        CLeagueLogic writer;
        WriteSeasonArchive(path, lines, writer);
        archives.push_back(path);
        return path;
    }
    // Links archived season `i` of the player to the block at line `first` of the year's file.
    void LinkArchive(int player, int i, int year, int first) {
        P(player).SetArchiveYear(i, year);
        P(player).SetArchiveFirstLine(i, first);
        if (P(player).ArchivedSeasons() < i + 1) P(player).SetArchivedSeasons(i + 1);
    }

    // A game line of a team with a game played and the given statistics.
    static PlayerSeasonLine Line(int year, int team, std::initializer_list<std::pair<int, int>> stats = {}) {
        PlayerSeasonLine line{};
        line.Reset(year);
        line.SetTeam(team);
        if (team != kTeamFreeAgent) line.SetStat(kStatGamesPlayed, 1);
        for (const auto& [stat, value] : stats) line.SetStat(stat, value);
        return line;
    }
    // Sets this season's game k of the player and adds it to his season totals.
    void PlayThisSeason(int player, int k, const PlayerSeasonLine& line) {
        PlayerSeasonLine& own = blocks.seasonLines[static_cast<size_t>(P(player).FirstSeasonLine() + k)];
        own = line;
        for (int stat = kStatGamesPlayed; stat <= 58; ++stat) {
            const int total = P(player).SeasonTotal(stat);
            P(player).SetSeasonTotal(stat, IsLongestStat(stat) ? std::max(total, line[stat]) : total + line[stat]);
        }
    }

    // The first player of a team in a group.
    int First(int team, int group) const { return OnTeam(team, group).front(); }

    std::vector<std::string> archives;
};
