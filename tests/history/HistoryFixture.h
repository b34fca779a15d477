#pragma once
// A small league for the statistics screens: 32 teams in two conferences of four divisions
// (team t in conference t / 16 + 1, division t / 4 % 4 + 1), team t at home in city t
// ("City<t>", abbreviation "C<t>") and called "Team<t>", an empty schedule, one season history,
// the players asked for (named "Last<i>", "First<i>", free agents until placed) and a scratch
// universe folder whose save key is 00000001.
#include <filesystem>
#include <string>

#include "ScratchDir.h"
#include "history/HistoryScreen.h"
#include "league/LeagueBlocks.h"
#include "platform/Headless.h"

struct HistoryLeague {
    explicit HistoryLeague(int playerCount = 0) {
        headless::Reset();
        folder = scratch.path;
        blocks.NewGame();
        LeagueState& ls = *blocks.state;
        ls.SetYear(2004);
        ls.SetTeamCount(32);
        ls.SetUserTeam(0);
        ls.SetStage(kStageFirstRegular);
        UniverseSettings& us = *blocks.settings;
        const int cities = 40;
        blocks.cityNames.assign(cities, CityNameSlot{});
        blocks.cityAbbrevs.assign(cities, CityAbbrevSlot{});
        for (int c = 0; c < cities; ++c) {
            blocks.cityNames[c].Set(("City" + std::to_string(c)).c_str());
            blocks.cityAbbrevs[c].Set(("C" + std::to_string(c)).c_str());
        }
        us.SetCityCount(cities);
        for (int t = 0; t < 32; ++t) {
            us.SetConference(t, t / 16 + 1);
            us.SetDivision(t, t / 4 % 4 + 1);
            us.SetNickname(t, ("Team" + std::to_string(t)).c_str());
            blocks.teams[t].Clear();
            blocks.teams[t].SetCity(t);
        }
        for (ScheduleEntry& e : blocks.schedule) {
            e.Clear();
            for (int k = 0; k <= ScheduleEntry::kOpponent; ++k) e[k] = ScheduleEntry::kNoGame;
        }
        blocks.histories[0].Clear();
        std::vector<PlayerRecord> players(static_cast<size_t>(playerCount));
        std::vector<LastNameSlot> last(players.size());
        std::vector<FirstNameSlot> first(players.size());
        for (size_t i = 0; i < players.size(); ++i) {
            players[i].Clear();
            players[i].SetTeam(kTeamFreeAgent);
            players[i].SetQuarterbackIndex(-1);
            players[i].SetPositionGroup(kGroupQB);
            last[i].Set(("Last" + std::to_string(i)).c_str());
            first[i].Set(("First" + std::to_string(i)).c_str());
        }
        blocks.AppendPlayers(players, last, first, {});
        us.SetPath(UniverseSettings::kUniverseFolder, folder);
        us.SetPath(UniverseSettings::kCurrentSavePath, folder + "/00000001");
    }

    LeagueState& State() { return *blocks.state; }
    PlayerRecord& P(int i) { return blocks.players[static_cast<size_t>(i)]; }
    TeamRecord& Team(int t) { return blocks.teams[static_cast<size_t>(t)]; }
    ScheduleEntry& Cell(int t, int week) { return blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(t, week))]; }
    PlayerSeasonLine& Line(int player, int k) {
        return blocks.seasonLines[static_cast<size_t>(P(player).FirstSeasonLine() + k)];
    }

    // A game of schedule entry `week`: a visits b (or both at a neutral site).
    void Schedule(int week, int a, int b, bool neutral = false) {
        for (int side = 0; side < 2; ++side) {
            ScheduleEntry& e = Cell(side ? b : a, week);
            e.SetStage(week + 1);
            e.SetSite(neutral ? 2 : side == 0 ? 1 : 0);
            e.SetOpponent(side ? a : b);
            e.SetDivisionGame(a / 4 == b / 4);
            e.SetConferenceGame(a / 16 == b / 16);
        }
    }
    // Plays it: a scores pa, b scores pb.
    void Result(int week, int a, int b, int pa, int pb, bool neutral = false) {
        if (Cell(a, week).Opponent() != b) Schedule(week, a, b, neutral);
        Cell(a, week).SetPointsFor(pa), Cell(a, week).SetPointsAgainst(pb), Cell(a, week).SetGrade(1);
        Cell(b, week).SetPointsFor(pb), Cell(b, week).SetPointsAgainst(pa), Cell(b, week).SetGrade(1);
    }

    // The screen's inputs from the league, the nicknames and cities as the teams hold them.
    void Fill(HistoryScreenInputs& screen) { screen.FillInputs(blocks, blocks.colours.get()); }

    LeagueBlocks blocks;
    ScratchDir scratch;
    std::string folder;
};
