#pragma once
// A league built by the New Game command from the shipped install data (so that the name
// libraries, states and home towns are real), a year on from its first season, for the draft
// tests; MakeClass fills the draft pool (team 49) with a generated class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "personnel/AmateurDraft.h"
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

// The league in the amateur draft (phase 6) with a generated class in the pool.
struct DraftFixture : DraftLeague {
    explicit DraftFixture(unsigned seed = 5) : DraftLeague(seed) {
        if (!ok) return;
        ok = MakeClass();
        State().SetPhase(kPhaseAmateurDraft);
    }
    // The owner of round r's pick at slot s (both from 1).
    void SetOwner(int r, int s, int owner) { State().SetPickOwner(0, r - 1, State().DraftOrder(0, s - 1), owner); }
    int Owner(int r, int s) { return State().PickOwner(0, r - 1, State().DraftOrder(0, s - 1)); }
    void UseEveryPickBefore(int round, int slot) {
        for (int r = 1; r <= 7; ++r)
            for (int s = 1; s <= 32; ++s)
                if (r < round || (r == round && s < slot)) SetOwner(r, s, CAmateurDraft::kPickUsed);
    }
    // Every attribute (a quarterback's passing too) at one value of the 375-625 scale.
    void RateAll(int i, int value) {
        PlayerRecord& p = P(i);
        for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) p[w] = value;
        if (p.HasQuarterbackRecord())
            for (int k = QuarterbackRecord::kScreenPasses; k <= QuarterbackRecord::kTwoMinuteOffense; ++k)
                B().quarterbacks[p.QuarterbackIndex()][k] = value;
        p.SetOverall(Logic().OverallRating(i, 0));
        p.SetFutureOverall(Logic().OverallRating(i, 1));
    }
    int FirstOfGroup(int group, int team) {
        for (int i = 0; i < Players(); ++i)
            if (P(i).Team() == team && P(i).PositionGroup() == group) return i;
        return -1;
    }
};

#define REQUIRE_DRAFT_LEAGUE(L) \
    if (!(L).ok) GTEST_SKIP() << (L).error
#define REQUIRE_FIXTURE(L) REQUIRE_DRAFT_LEAGUE(L)
