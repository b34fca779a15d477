#pragma once
// The coaching fixture league (32 teams of 53, free agents, a scout per team) seen as a league
// before the expansion draft, with the helpers the expansion tests share.
#include <set>
#include <vector>

#include "ai/AiFixture.h"
#include "personnel/ExpansionDraft.h"

struct ExpansionLeague : AiLeague {
    static constexpr int kExpansionTeam = CExpansionDraft::kFirstExpansionTeam;

    explicit ExpansionLeague(unsigned seed = 11) : AiLeague(seed) {
        State().SetPhase(kPhaseBeforeExpansionDraft);
        for (int i = 0; i < Players(); ++i) P(i).SetDesignation(kDesignationNone);
    }

    // Every attribute (a quarterback's passing too) at one value of the 375-625 scale.
    void RateAll(int i, int value) {
        PlayerRecord& p = P(i);
        for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) p[w] = value;
        if (p.HasQuarterbackRecord())
            for (int k = QuarterbackRecord::kScreenPasses; k <= QuarterbackRecord::kTwoMinuteOffense; ++k)
                blocks.quarterbacks[p.QuarterbackIndex()][k] = value;
    }
    // At the bottom every team's scouts rate him 0 now and later, so that only his group and
    // his salary tell him from another.
    void RateZero(int i) { RateAll(i, 375); }
    void RateTop(int i) { RateAll(i, 625); }

    std::vector<int> Exposed(int team) const {
        std::vector<int> out;
        for (int i = 0; i < Players(); ++i)
            if (blocks.players[i].Team() == team && blocks.players[i].IsExposed()) out.push_back(i);
        return out;
    }
    void ClearExposures() {
        for (int i = 0; i < Players(); ++i)
            if (P(i).IsExposed()) P(i).SetDesignation(kDesignationNone);
    }
    // The score the expansion team's computer pick gives a player.
    int PickScore(int i) const {
        return (logic.ScoutedRating(kExpansionTeam, i) + logic.ScoutedFutureRating(kExpansionTeam, i)) / 2;
    }
};
