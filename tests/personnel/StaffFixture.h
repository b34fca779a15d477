#pragma once
// A league in the first week of the staff hiring period: 32 teams in their own cities, a head
// coach and a lead scout under contract for every team, a pool of free men, and name libraries
// in a scratch install folder ("First<n>" and "Last<n>" under string number n).
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ScratchDir.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/Random.h"
#include "personnel/StaffHiringPeriod.h"
#include "personnel/StaffScreen.h"
#include "platform/Headless.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"

// The buttons of the program's message dialog that a driver presses to answer a question.
constexpr int kMessageYes = 1036, kMessageNo = 1037;

struct StaffLeague {
    static constexpr int kTeams = 32;
    static constexpr int kUser = 0;

    LeagueBlocks blocks;
    CLeagueLogic logic;
    ScratchDir scratch;
    std::string folder;

    explicit StaffLeague(int freeCoaches = 16, int freeScouts = 16, unsigned seed = 11) {
        headless::Reset();
        SeedRandom(seed);
        folder = scratch.path;
        WriteLibrary("Givenset.txt", "First");
        WriteLibrary("Surnset.txt", "Last");
        SetLibraryFolder(folder);

        blocks.NewGame();
        LeagueState& ls = *blocks.state;
        ls.SetYear(2005);
        ls.SetPhase(kPhaseStaffHiring);
        ls.SetSubStage(1);
        ls.SetUserTeam(kUser);
        ls.SetSalaryCap(750);  // $75 million: a coach considers cap / 25 = 30 in week 1
        UniverseSettings& us = *blocks.settings;
        us.SetPath(UniverseSettings::kInstallFolder, folder);
        us.SetPath(UniverseSettings::kFirstNameLibraryPath, PathJoin(folder, "Givenset.dll"));
        us.SetPath(UniverseSettings::kLastNameLibraryPath, PathJoin(folder, "Surnset.dll"));
        blocks.cityNames.assign(kTeams, CityNameSlot{});
        blocks.cityAbbrevs.assign(kTeams, CityAbbrevSlot{});
        for (int t = 0; t < kTeams; ++t) {
            us.SetNickname(t, ("Team" + std::to_string(t)).c_str());
            us.SetFirstSeason(t, 2002);
            blocks.teams[static_cast<size_t>(t)].SetCity(t);
            blocks.cityNames[static_cast<size_t>(t)].Set(("City" + std::to_string(t)).c_str());
            blocks.cityAbbrevs[static_cast<size_t>(t)].Set(("C" + std::to_string(t)).c_str());
        }

        std::vector<CoachRecord> coaches(static_cast<size_t>(kTeams + freeCoaches));
        for (size_t i = 0; i < coaches.size(); ++i) Man(coaches[i], static_cast<int>(i), 17);
        blocks.AppendCoaches(coaches);
        std::vector<ScoutRecord> scouts(static_cast<size_t>(kTeams + freeScouts));
        for (size_t i = 0; i < scouts.size(); ++i) Man(scouts[i], static_cast<int>(i), 13);
        blocks.AppendScouts(scouts);
        logic.Attach(blocks);
    }

    ~StaffLeague() {
        SetLibraryFolder("");
    }

    LeagueState& State() { return *blocks.state; }
    CoachRecord& Coach(int i) { return blocks.coaches[static_cast<size_t>(i)]; }
    ScoutRecord& Scout(int i) { return blocks.scouts[static_cast<size_t>(i)]; }
    CStaffHiringPeriod Period() { return CStaffHiringPeriod(logic); }
    // A screen's inputs as its opener fills them.
    void FillInputsOf(StaffScreenInputs& in) { in.FillInputs(blocks, blocks.colours.get()); }

    // Sets every scored word of a man (his area ratings up to `last`) to `each`.
    template <class Staff>
    static void Ratings(Staff& s, int each, int last) {
        for (int w = Staff::kRating; w <= last; ++w) s[w] = each;
    }
    static void Ratings(CoachRecord& c, int each) { Ratings(c, each, CoachRecord::kInjuryAvoidance); }
    static void Ratings(ScoutRecord& s, int each) { Ratings(s, each, ScoutRecord::kDrawn); }

    // Frees a man: no team, no contract, asking price `salary`.
    template <class Staff>
    static void Free(Staff& s, int salary) {
        s.SetTeam(kNoTeam);
        s.SetContractYears(0);
        s.SetSalary(salary);
    }

    int Offers(int team) const {
        int n = 0;
        for (const CoachRecord& c : blocks.coaches) n += c.OfferedSalary(team) > 0;
        return n;
    }

private:
    void WriteLibrary(const char* file, const char* stem) {
        std::ofstream out(PathJoin(folder, file), std::ios::binary);
        for (int n = 1; n <= 200; ++n) out << n << '\t' << stem << n << "\n";
    }

    // Men below 32 work for the team of their number on a two-year contract; the others are
    // free. Ratings vary with the number, regard is even, names are the man's number + 1.
    template <class Staff>
    static void Man(Staff& s, int i, int lastRating) {
        s.Clear();
        s.SetLastNameId(i + 1);
        s.SetFirstNameId(i + 1);
        s.SetTeam(i < kTeams ? i : kNoTeam);
        s.SetContractYears(i < kTeams ? 2 : 0);
        s.SetSalary(40 + i);
        s.SetAge(40 + i % 25);
        for (int w = 4; w <= lastRating; ++w) s[w] = 30 + (i * 7 + w * 11) % 60;
        for (int t = 0; t < 32; ++t) s.SetRegard(t, 50);
    }
};
