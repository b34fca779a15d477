// The trade value of one draft pick: by its round and its team's slot in the draft order during
// free agency and the draft, by its round alone (or its team's slot projected from the last
// season's losses) otherwise, less 3 % a year ahead and 4 % two years ahead.
#include "league/RulesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A pick's code: years ahead, round 1-7, the team whose slot it is.
int Code(int ahead, int round, int team) { return ahead * 1000 + (round - 1) * 100 + team; }

// Team t picks (t + 1)-th in the draft order; one season's history, so nothing is projected.
struct PickLeague : RulesFixture {
    PickLeague() {
        histories.assign(1, SeasonHistoryRecord{});
        histories[0].Clear();
        Bind();
        for (int s = 0; s < 32; ++s) state->SetDraftOrder(0, s, s);
    }
    // A finished season before this one, in which team t lost losses(t) games.
    template <typename Losses>
    void LastSeason(Losses losses) {
        histories.assign(2, SeasonHistoryRecord{});
        for (auto& h : histories) h.Clear();
        for (int r = 0; r < 32; ++r) {
            histories[1].SetStandings(r, 0, r);
            histories[1].SetStandings(r, 2, losses(r));
        }
        Bind();
    }
};

struct Case {
    int phase, ahead, round, team, value;
};

void Check(PickLeague& league, const Case& c) {
    league.state->SetPhase(c.phase);
    EXPECT_EQ(league.logic.PickTradeValue(Code(c.ahead, c.round, c.team)), c.value)
        << "phase " << c.phase << ", " << c.ahead << " years ahead, round " << c.round << ", team " << c.team;
}

}  // namespace

TEST(PickTradeValue, ByRoundAndSlotInTheDraftAndByRoundOutsideIt) {
    PickLeague league;
    const Case cases[] = {
        // The coming draft during free agency and the draft: by the slot (team + 1).
        {kPhaseAmateurDraft, 0, 1, 0, 350000},
        {kPhaseAmateurDraft, 0, 1, 1, 260000},
        {kPhaseAmateurDraft, 0, 1, 2, 190000},
        {kPhaseAmateurDraft, 0, 1, 3, 150000},  // 190000 - 10000 x 4
        {kPhaseAmateurDraft, 0, 1, 9, 90000},  // slot 10: 190000 - 100000
        {kPhaseAmateurDraft, 0, 1, 10, 90000},  // slot 11: 107600 - 17600
        {kPhaseAmateurDraft, 0, 1, 31, 56400},  // 107600 - 51200
        {kPhaseAmateurDraft, 0, 2, 0, 47400},
        {kPhaseAmateurDraft, 0, 2, 31, 28800},
        {kPhaseAmateurDraft, 0, 3, 0, 24800},
        {kPhaseAmateurDraft, 0, 3, 31, 18600},
        {kPhaseAmateurDraft, 0, 4, 0, 16890},
        {kPhaseAmateurDraft, 0, 4, 31, 13480},
        {kPhaseAmateurDraft, 0, 5, 0, 12905},
        {kPhaseAmateurDraft, 0, 5, 31, 9960},
        {kPhaseAmateurDraft, 0, 6, 0, 9417},
        {kPhaseAmateurDraft, 0, 6, 31, 6844},
        {kPhaseAmateurDraft, 0, 7, 0, 6417},
        {kPhaseAmateurDraft, 0, 7, 31, 3844},
        {kPhaseAmateurDraft, 0, 8, 0, 0},  // no eighth round
        {kPhaseFreeAgency, 0, 1, 0, 350000},
        {kPhaseFreeAgency, 0, 7, 3, 6168},
        // Outside them the coming draft goes by the round, whatever the slot.
        {kPhaseBeforeFreeAgency, 0, 1, 0, 150000},
        {kPhasePreseason, 0, 1, 31, 150000},
        {kPhaseRegularSeason, 0, 2, 0, 43000},
        {kPhaseRegularSeason, 0, 3, 0, 24000},
        {kPhaseRegularSeason, 0, 4, 0, 17000},
        {kPhaseRegularSeason, 0, 5, 0, 12000},
        {kPhaseRegularSeason, 0, 6, 0, 9000},
        {kPhaseRegularSeason, 0, 7, 31, 6500},
        {kPhaseRegularSeason, 0, 8, 0, 0},
        // Later drafts go by the round in every phase, less 3 % or 4 %, the fraction dropped.
        {kPhaseAmateurDraft, 1, 1, 0, 145500},
        {kPhaseAmateurDraft, 1, 2, 31, 41710},
        {kPhaseRegularSeason, 1, 3, 5, 23280},
        {kPhaseRegularSeason, 1, 4, 5, 16490},
        {kPhaseRegularSeason, 1, 5, 5, 11640},
        {kPhaseRegularSeason, 1, 6, 5, 8730},
        {kPhaseRegularSeason, 1, 7, 5, 6305},
        {kPhaseAmateurDraft, 2, 1, 0, 144000},
        {kPhaseRegularSeason, 2, 2, 5, 41280},
        {kPhaseRegularSeason, 2, 3, 5, 23040},
        {kPhaseRegularSeason, 2, 4, 5, 16320},
        {kPhaseRegularSeason, 2, 5, 5, 11520},
        {kPhaseRegularSeason, 2, 6, 5, 8640},
        {kPhaseRegularSeason, 2, 7, 5, 6240},
    };
    for (const Case& c : cases) Check(league, c);

    // A team missing from the draft order takes slot 15 in every round.
    league.state->SetDraftOrder(0, 31, 30);
    Check(league, {kPhaseAmateurDraft, 0, 1, 31, 83600});
    Check(league, {kPhaseAmateurDraft, 0, 2, 31, 39000});
}

TEST(PickTradeValue, ProjectedFromTheLastSeasonsLosses) {
    PickLeague league;
    // Team t lost 15 - t games (teams 15 and up none): fewest losses pick last, so teams 15-31
    // share slot 32 and team t below 15 picks (t + 1)-th.
    league.LastSeason([](int t) { return t < 15 ? 15 - t : 0; });
    const Case cases[] = {
        {kPhaseRegularSeason, 0, 1, 0, 210000},
        {kPhaseRegularSeason, 0, 1, 1, 190000},
        {kPhaseRegularSeason, 0, 1, 2, 170000},
        {kPhaseRegularSeason, 0, 1, 3, 144000},  // 160000 - 4000 x 4
        {kPhaseRegularSeason, 0, 1, 9, 120000},  // slot 10
        {kPhaseRegularSeason, 0, 1, 10, 89000},  // slot 11: 100000 - 11000
        {kPhaseRegularSeason, 0, 1, 20, 68000},  // slot 32
        {kPhaseRegularSeason, 0, 2, 0, 47400},  // later rounds as in the draft
        {kPhaseRegularSeason, 0, 7, 31, 3844},
        {kPhaseRegularSeason, 1, 1, 0, 203700},  // 210000 less 3 %
        {kPhaseRegularSeason, 2, 7, 31, 3690},  // 3844 less 4 %, 3690.24
        // During the draft the coming draft goes by the real order; later drafts are projected.
        {kPhaseAmateurDraft, 0, 1, 31, 56400},
        {kPhaseAmateurDraft, 1, 1, 20, 65960},  // 68000 less 3 %
    };
    for (const Case& c : cases) Check(league, c);

    // Teams with equal losses share the slot at the start of their count, and losses above 16
    // count as 16: team 7 (3 losses) picks 32nd, the 29 teams with 8 share slot 31, team 8 (15)
    // picks second and team 9 (17) first.
    league.LastSeason([](int t) { return t == 7 ? 3 : t == 8 ? 15 : t == 9 ? 17 : 8; });
    Check(league, {kPhaseRegularSeason, 0, 1, 7, 68000});
    Check(league, {kPhaseRegularSeason, 0, 1, 0, 69000});
    Check(league, {kPhaseRegularSeason, 0, 1, 31, 69000});
    Check(league, {kPhaseRegularSeason, 0, 1, 8, 190000});
    Check(league, {kPhaseRegularSeason, 0, 1, 9, 210000});
}
