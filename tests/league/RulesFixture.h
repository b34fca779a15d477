#pragma once
// A small league built in memory for the rule tests: every block sized as
// asked, all words zero, the rules object attached to it.
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/Random.h"

#include <cstring>
#include <memory>
#include <vector>

struct RulesFixture : LeagueBlocks {
    explicit RulesFixture(int players = 0, int scouts = 0) {
        state = LeagueState::Create();
        teams.assign(32, TeamRecord{});
        schedule.assign(32 * 26, ScheduleEntry{});
        state->SetYear(2004);
        state->SetTeamCount(32);
        state->SetSalaryCap(750);  // $75,000,000
        state->SetMinimumSalaryUnit(25);
        Resize(players, scouts);
    }

    void Resize(int players, int scoutCount) {
        this->players.assign(players, PlayerRecord{});
        for (auto& p : this->players) p.Clear();
        lastNames.assign(players, {});
        firstNames.assign(players, {});
        for (auto& p : this->players) {
            p.SetTeam(kTeamFreeAgent);
            p.SetQuarterbackIndex(-1);
        }
        scouts.assign(scoutCount, ScoutRecord{});
        for (auto& s : scouts) s.SetTeam(99);  // with no team
        counts->SetPlayers(players);
        counts->SetScouts(scoutCount);
        Bind();
    }

    // Points the rules object at the blocks again (after a block was resized) and sets the
    // counts of the blocks a test fills by hand.
    void Bind() {
        logic.Attach(*this);
        counts->SetQuarterbacks(static_cast<int>(quarterbacks.size()));
        counts->SetCoaches(static_cast<int>(coaches.size()));
        counts->SetAgents(static_cast<int>(agents.size()));
        counts->SetSeasonHistories(static_cast<int>(histories.size()));
        counts->SetInjuryTypes(static_cast<int>(injuryTypes.size()));
        counts->SetHomeTowns(static_cast<int>(homeTowns.size()));
    }

    PlayerRecord& P(int i) { return players[i]; }

    void Name(int i, const char* first, const char* last) {
        players[i].SetFirstNameLength(firstNames[i].Set(first));
        players[i].SetLastNameLength(lastNames[i].Set(last));
    }

    int AddInjuryType(const char* name, int conditionLeft, int threshold) {
        InjuryType t{};
        t.SetNameLength(static_cast<int>(std::strlen(name)));
        t.SetCondition(conditionLeft);
        t.SetCannotPlayAt(threshold);
        injuryTypes.push_back(t);
        InjuryNameSlot s{};
        s.Set(name);
        injuryNames.push_back(s);
        Bind();
        return static_cast<int>(injuryTypes.size());  // 1-based id
    }

    CLeagueLogic logic;
};
