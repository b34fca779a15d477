#pragma once
// A league built by the New Game command from the shipped install data (so that the name
// libraries, states and home towns are real), a year on from its first season, for the draft
// tests; MakeClass fills the draft pool (team 49) with a generated class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "personnel/DraftClass.h"
#include "platform/Headless.h"
#include "tools/autoplay/AutoplayLeague.h"

struct DraftLeague {
    AutoplayLeague league;
    std::string error;
    bool ok = false;

    explicit DraftLeague(unsigned seed = 5, int userTeam = 3) {
        headless::Reset();
        AutoplayLeagueChoices choices;
        choices.seed = seed;
        choices.userTeam = userTeam;
        ok = league.Build(choices, error);
        if (!ok) return;
        State().SetYear(State().Year() + 1);
        league.logic.Attach(league.blocks);
    }

    // A generated class in the pool; false when it could not be made.
    bool MakeClass() { return CDraftClass(league.blocks, league.logic).Create(); }

    LeagueBlocks& B() { return league.blocks; }
    CLeagueLogic& Logic() { return league.logic; }
    LeagueState& State() { return *league.blocks.state; }
    PlayerRecord& P(int i) { return league.blocks.players[static_cast<size_t>(i)]; }
    int Players() const { return league.blocks.counts->Players(); }
    std::vector<int> Pool() const {
        std::vector<int> out;
        for (int i = 0; i < Players(); ++i)
            if (league.blocks.players[static_cast<size_t>(i)].InDraftPool()) out.push_back(i);
        return out;
    }
};

#define REQUIRE_DRAFT_LEAGUE(L) \
    if (!(L).ok) GTEST_SKIP() << (L).error
