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
        (*state)[0] = 2004;
        (*state)[8] = 32;
        (*state)[116] = 750;  // cap of $75,000,000
        (*state)[117] = 25;
        Resize(players, scouts);
    }

    void Resize(int players, int scoutCount) {
        this->players.assign(players, PlayerRecord{});
        for (auto& p : this->players) p.Clear();
        lastNames.assign(players, {});
        firstNames.assign(players, {});
        for (auto& p : this->players) {
            p[9] = 99;
            p[237] = -1;
        }
        scouts.assign(scoutCount, ScoutRecord{});
        for (auto& s : scouts) s[2] = 99;
        (*counts)[1] = players;
        (*counts)[3] = scoutCount;
        Bind();
    }

    // Points the rules object at the blocks again (after a block was resized) and sets the
    // counts of the blocks a test fills by hand.
    void Bind() {
        logic.Attach(*this);
        (*counts)[6] = static_cast<int>(quarterbacks.size());
        (*counts)[4] = static_cast<int>(coaches.size());
        (*counts)[5] = static_cast<int>(agents.size());
        (*counts)[7] = static_cast<int>(histories.size());
        (*counts)[11] = static_cast<int>(injuryTypes.size());
        (*counts)[10] = static_cast<int>(homeTowns.size());
    }

    PlayerRecord& P(int i) { return players[i]; }

    void Name(int i, const char* first, const char* last) {
        players[i].SetFirstNameLength(firstNames[i].Set(first));
        players[i].SetLastNameLength(lastNames[i].Set(last));
    }

    int AddInjuryType(const char* name, int conditionLeft, int threshold) {
        InjuryType t{};
        t[0] = static_cast<int>(std::strlen(name));
        t[5] = conditionLeft;
        t[6] = threshold;
        injuryTypes.push_back(t);
        InjuryNameSlot s{};
        s.Set(name);
        injuryNames.push_back(s);
        Bind();
        return static_cast<int>(injuryTypes.size());  // 1-based id
    }

    CLeagueLogic logic;
};
