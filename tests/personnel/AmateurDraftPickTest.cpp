// The computer's choice of a prospect, worked by hand: the pass scores, the group weights and
// thresholds, what the team's three greatest needs add to them, the five early picks of the
// first round, and the roster tallies that decide which pass looks at a group.
//
// The fixture is a generated league whose team 9 has no players at all, so that every group is
// open to the first pass and its needs are, in order, the inside linebackers' starters (the
// table rates them 10 below the rest), then the quarterbacks' and the running backs' starters
// (the first entries on equal scores). Each case puts a few prospects into an otherwise empty
// pool, rated by hand, and holds the scouted current and future ratings and the grade the
// arithmetic in its comment rests on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/ScoutedRatings.h"
#include "personnel/AmateurDraft.h"
#include "personnel/AmateurDraftNeeds.h"
#include "personnel/DraftLeague.h"

namespace {

constexpr int kTeam = 9;

// A prospect of the pool: the k-th of his group (in player order), every attribute at one value,
// and what team 9's scouts and the league's grader then make of him.
struct Prospect {
    int group, k, level, c, f, grade;
};

// A player under contract with team 9: the k-th free agent of his group, rated and aged by hand,
// and what his team's scouts make of him.
struct Member {
    int group, k, level, experience, contractYears, c, f;
};

struct PickFixture : DraftFixture {
    std::vector<std::vector<int>> byGroup = std::vector<std::vector<int>>(17);
    std::vector<std::vector<int>> freeByGroup = std::vector<std::vector<int>>(17);

    PickFixture() {
        if (!ok) return;
        for (int i = 0; i < Players(); ++i)
            if (P(i).Team() == kTeam) P(i).SetTeam(kTeamFreeAgent);
        for (int i = 0; i < Players(); ++i) {
            const int g = P(i).PositionGroup();
            if (g < 1 || g > 16) continue;
            if (P(i).InDraftPool()) byGroup[static_cast<size_t>(g)].push_back(i);
            else if (P(i).Team() == kTeamFreeAgent) freeByGroup[static_cast<size_t>(g)].push_back(i);
        }
        for (int g = 1; g <= 16; ++g)
            for (int i : byGroup[static_cast<size_t>(g)]) P(i).SetTeam(kTeamFreeAgent);
    }

    // The team's choice at the pick (round, slot) from the prospects, with the members on its
    // roster; -1 when a prospect is not the one the case was worked for. The pool and the roster
    // are emptied again afterwards.
    int Choose(const std::vector<Prospect>& prospects, const std::vector<Member>& members, int round, int slot) {
        std::vector<int> pool, roster;
        for (const Prospect& p : prospects) {
            const int i = byGroup[static_cast<size_t>(p.group)][static_cast<size_t>(p.k)];
            P(i).SetTeam(kTeamDraftPool);
            RateAll(i, p.level);
            pool.push_back(i);
        }
        for (const Member& m : members) {
            const int i = freeByGroup[static_cast<size_t>(m.group)][static_cast<size_t>(m.k)];
            RateAll(i, m.level);
            P(i).SetTeam(kTeam);
            P(i).SetExperience(m.experience);
            P(i).SetContractYears(m.contractYears);
            roster.push_back(i);
        }
        for (int r = 1; r <= 7; ++r)
            for (int s = 1; s <= 32; ++s) SetOwner(r, s, State().DraftOrder(0, s - 1));
        UseEveryPickBefore(round, slot);
        CAmateurDraft draft(Logic());
        draft.Resume();
        draft.GradeProspects();
        int chosen = -2;
        const TeamScoutView scout(Logic(), kTeam);
        bool asWorked = draft.Round() == round && draft.Slot() == slot;
        for (size_t n = 0; n < prospects.size(); ++n) {
            const int i = pool[n];
            const Prospect& p = prospects[n];
            const bool same = scout.Rating(i) == p.c && scout.FutureRating(i) == p.f && draft.Grade(i) == p.grade;
            EXPECT_TRUE(same) << "prospect " << n << " is seen as " << scout.Rating(i) << "/" << scout.FutureRating(i)
                              << " grade " << draft.Grade(i);
            asWorked = asWorked && same;
        }
        for (size_t n = 0; n < members.size(); ++n) {
            const int i = roster[n];
            const bool same = scout.Rating(i) == members[n].c && scout.FutureRating(i) == members[n].f;
            EXPECT_TRUE(same) << "member " << n << " is seen as " << scout.Rating(i) << "/" << scout.FutureRating(i);
            asWorked = asWorked && same;
        }
        if (asWorked) {
            const int player = draft.ChooseProspect(kTeam);
            chosen = -1;
            for (size_t n = 0; n < pool.size(); ++n)
                if (pool[n] == player) chosen = static_cast<int>(n);
        }
        for (int i : pool) P(i).SetTeam(kTeamFreeAgent);
        for (int i : roster) P(i).SetTeam(kTeamFreeAgent);
        return chosen;
    }
};

std::string Describe(const std::vector<Prospect>& prospects) {
    std::string s;
    for (const Prospect& p : prospects)
        s += "group " + std::to_string(p.group) + " at " + std::to_string(p.level) + "; ";
    return s;
}

}  // namespace

// The team's needs the cases below are worked with: an empty roster is the league's greatest
// need everywhere, the inside linebackers most, then the first two groups in table order.
TEST(AmateurDraftPick, AnEmptyRosterNeedsLinebackersThenQuarterbacksThenRunners) {
    PickFixture L;
    REQUIRE_FIXTURE(L);
    DraftTeamNeeds needs(L.Logic());
    int row[TeamNeedsTable::kScores];
    needs.Row(kTeam, row);
    EXPECT_EQ(row[10], -10);  // inside linebackers' starters
    EXPECT_EQ(row[0], 0);  // quarterbacks' starters
    EXPECT_EQ(row[1], 0);  // running backs' starters
    for (int e = 2; e < TeamNeedsTable::kScores; ++e)
        if (e != 10) {
            EXPECT_GE(row[e], 0) << "entry " << e;
        }
}

// First pass, a team with nobody: S = ((G + 10) x 5 + 2c + 2f) / 9, weighed in round 1 at slots
// 1-5 by the early weight, else by the weight above the group's threshold when S is above it
// and by the weight at or below otherwise. The needs add 15/10/8 to the early weight and
// 10/8/6 to the weight above: ILB early 25+15 = 40, above 80+10 = 90; QB early 90+10 = 100,
// above 94+8 = 102; RB early 83+8 = 91, above 90+6 = 96. Each pair sits within a few points,
// so that one weight, threshold or need bonus a point off, or the early picks one more or one
// fewer, turns the choice.
TEST(AmateurDraftPick, FirstPassScoresAndWeightsWorkedByHand) {
    PickFixture L;
    REQUIRE_FIXTURE(L);
    struct Case {
        std::vector<Prospect> prospects;
        int slot;  // in round 1
        int chosen;
    };
    const Case cases[] = {
        // S 31 x 75 (>30) = 2325; ILB 32 x 72 (<=32) = 2304
        {{{16, 1, 445, 13, 33, 29}, {13, 0, 455, 13, 35, 30}}, 6, 0},
        // RB 30 x 91 (early) = 2730; ILB 68 x 40 (early) = 2720
        {{{2, 0, 445, 20, 28, 25}, {13, 1, 565, 32, 79, 69}}, 5, 0},
        // QB 47 x 102 (>45) = 4794; RB 50 x 96 (>35) = 4800
        {{{1, 0, 440, 10, 59, 48}, {2, 0, 500, 36, 50, 47}}, 6, 1},
        // QB 47 x 102 (>45) = 4794; ILB 53 x 90 (>32) = 4770
        {{{1, 0, 440, 10, 59, 48}, {13, 1, 505, 22, 63, 52}}, 6, 0},
        // RB 28 x 91 (early) = 2548; ILB 64 x 40 (early) = 2560
        {{{2, 0, 440, 18, 26, 24}, {13, 1, 550, 29, 75, 64}}, 5, 1},
        // ILB 42 x 90 (>32) = 3780; RB 39 x 96 (>35) = 3744
        {{{13, 1, 455, 13, 50, 41}, {2, 1, 495, 29, 37, 34}}, 6, 0},
        // G 36 x 83 (>35) = 2988; DE 40 x 74 (<=40) = 2960
        {{{7, 0, 470, 12, 40, 34}, {11, 1, 470, 29, 40, 36}}, 6, 0},
        // QB 47 x 100 (early) = 4700; T 57 x 82 (early) = 4674
        {{{1, 0, 440, 10, 59, 48}, {8, 0, 530, 33, 62, 55}}, 5, 0},
        // QB 47 x 100 (early) = 4700; DT 59 x 80 (early) = 4720
        {{{1, 0, 440, 10, 59, 48}, {12, 1, 535, 35, 63, 57}}, 5, 1},
        // QB 35 x 62 (<=45) = 2170; TE 31 x 71 (>30) = 2201
        {{{1, 1, 440, 12, 39, 34}, {4, 0, 480, 15, 30, 28}}, 6, 1},
        // T 27 x 74 (<=40) = 1998; TE 30 x 66 (<=30) = 1980
        {{{8, 0, 440, 13, 26, 24}, {4, 1, 445, 12, 32, 28}}, 6, 0},
        // S 34 x 75 (>30) = 2550; OLB 33 x 78 (>32) = 2574
        {{{16, 0, 440, 12, 39, 32}, {14, 0, 465, 17, 34, 30}}, 6, 1},
        // RB 30 x 67 (<=35) = 2010; C 30 x 67 (<=30) = 2010
        {{{2, 0, 445, 20, 28, 25}, {6, 0, 450, 14, 31, 27}}, 6, 0},
        // DE 34 x 74 (<=40) = 2516; WR 35 x 71 (<=35) = 2485
        {{{11, 0, 445, 15, 37, 32}, {5, 0, 460, 18, 38, 31}}, 6, 0},
        // DT 32 x 74 (<=40) = 2368; RB 35 x 67 (<=35) = 2345
        {{{12, 1, 455, 17, 32, 28}, {2, 0, 460, 24, 34, 31}}, 6, 0},
        // CB 33 x 76 (<=35) = 2508; G 35 x 71 (<=35) = 2485
        {{{15, 1, 455, 12, 36, 31}, {7, 1, 480, 10, 40, 34}}, 6, 0},
        // CB 36 x 82 (>35) = 2952; C 40 x 73 (>30) = 2920
        {{{15, 1, 465, 13, 40, 34}, {6, 0, 485, 22, 43, 37}}, 6, 0},
        // DE 41 x 91 (>40) = 3731; T 41 x 90 (>40) = 3690
        {{{11, 0, 470, 21, 44, 38}, {8, 1, 475, 14, 47, 40}}, 6, 0},
        // QB 43 x 62 (<=45) = 2666; CB 35 x 76 (<=35) = 2660
        {{{1, 1, 475, 19, 50, 41}, {15, 0, 485, 14, 39, 33}}, 6, 0},
        // T 41 x 90 (>40) = 3690; WR 46 x 80 (>35) = 3680
        {{{8, 1, 475, 14, 47, 40}, {5, 0, 495, 27, 50, 42}}, 6, 0},
        // DT 41 x 89 (>40) = 3649; TE 51 x 71 (>30) = 3621
        {{{12, 1, 485, 24, 44, 38}, {4, 1, 515, 26, 57, 49}}, 6, 0},
        // TE 22 x 20 (early) = 440; C 22 x 20 (early) = 440
        {{{4, 0, 440, 9, 19, 20}, {6, 1, 440, 8, 17, 20}}, 5, 0},
        // TE 22 x 20 (early) = 440; C 23 x 20 (early) = 460
        {{{4, 0, 440, 9, 19, 20}, {6, 1, 455, 9, 21, 20}}, 5, 1},
        // WR 29 x 76 (early) = 2204; T 27 x 82 (early) = 2214
        {{{5, 0, 440, 14, 31, 25}, {8, 0, 440, 13, 26, 24}}, 5, 1},
        // WR 26 x 76 (early) = 1976; G 28 x 70 (early) = 1960
        {{{5, 1, 440, 12, 25, 23}, {7, 1, 455, 7, 30, 27}}, 5, 0},
        // G 27 x 70 (early) = 1890; CB 24 x 78 (early) = 1872
        {{{7, 0, 440, 8, 28, 25}, {15, 0, 440, 8, 23, 22}}, 5, 0},
        // T 27 x 74 (<=40) = 1998; C 30 x 67 (<=30) = 2010
        {{{8, 0, 440, 13, 26, 24}, {6, 0, 450, 14, 31, 27}}, 6, 1},
        // DE 33 x 85 (early) = 2805; DT 35 x 80 (early) = 2800
        {{{11, 0, 440, 14, 35, 31}, {12, 1, 465, 19, 36, 31}}, 5, 0},
        // DE 33 x 85 (early) = 2805; CB 36 x 78 (early) = 2808
        {{{11, 0, 440, 14, 35, 31}, {15, 1, 465, 13, 40, 34}}, 5, 1},
        // DT 23 x 74 (<=40) = 1702; TE 26 x 66 (<=30) = 1716
        {{{12, 0, 440, 12, 19, 20}, {4, 0, 460, 12, 24, 23}}, 6, 1},
        // OLB 25 x 23 (early) = 575; S 30 x 20 (early) = 600
        {{{14, 0, 440, 12, 24, 22}, {16, 1, 440, 12, 31, 27}}, 5, 1},
        // OLB 36 x 23 (early) = 828; S 40 x 20 (early) = 800
        {{{14, 1, 440, 9, 42, 35}, {16, 0, 465, 16, 46, 38}}, 5, 0},
        // ILB 30 x 72 (<=32) = 2160; OLB 30 x 72 (<=32) = 2160
        {{{13, 0, 445, 11, 32, 28}, {14, 0, 455, 15, 30, 27}}, 6, 0},
        // OLB 37 x 78 (>32) = 2886; C 40 x 73 (>30) = 2920
        {{{14, 1, 445, 10, 44, 35}, {6, 0, 485, 22, 43, 37}}, 6, 1},
        // S 38 x 75 (>30) = 2850; WR 36 x 80 (>35) = 2880
        {{{16, 0, 455, 15, 43, 36}, {5, 0, 465, 20, 39, 32}}, 6, 1},
        // QB 45 x 62 (<=45) = 2790; RB 36 x 96 (>35) = 3456
        {{{1, 1, 485, 20, 53, 43}, {2, 1, 485, 26, 34, 31}}, 6, 1},
        // QB 47 x 102 (>45) = 4794; CB 58 x 82 (>35) = 4756
        {{{1, 0, 440, 10, 59, 48}, {15, 1, 545, 26, 69, 58}}, 6, 0},
        // QB 35 x 62 (<=45) = 2170; S 30 x 70 (<=30) = 2100
        {{{1, 1, 440, 12, 39, 34}, {16, 1, 440, 12, 31, 27}}, 6, 0},
        // QB 35 x 62 (<=45) = 2170; WR 31 x 71 (<=35) = 2201
        {{{1, 1, 440, 12, 39, 34}, {5, 0, 445, 15, 32, 27}}, 6, 1},
        // QB 35 x 62 (<=45) = 2170; G 31 x 71 (<=35) = 2201
        {{{1, 1, 440, 12, 39, 34}, {7, 1, 465, 8, 34, 30}}, 6, 1},
        // QB 35 x 62 (<=45) = 2170; C 31 x 73 (>30) = 2263
        {{{1, 1, 440, 12, 39, 34}, {6, 1, 495, 15, 32, 27}}, 6, 1},
        // G 27 x 71 (<=35) = 1917; OLB 27 x 72 (<=32) = 1944
        {{{7, 0, 440, 8, 28, 25}, {14, 0, 445, 13, 26, 24}}, 6, 1},
        // ILB 29 x 72 (<=32) = 2088; S 30 x 70 (<=30) = 2100
        {{{13, 0, 440, 10, 30, 27}, {16, 1, 440, 12, 31, 27}}, 6, 1},
        // ILB 39 x 90 (>32) = 3510; G 42 x 83 (>35) = 3486
        {{{13, 1, 440, 10, 46, 38}, {7, 0, 495, 16, 49, 40}}, 6, 0},
        // QB 48 x 102 (>45) = 4896; DT 55 x 89 (>40) = 4895
        {{{1, 0, 445, 11, 60, 49}, {12, 0, 565, 36, 58, 52}}, 6, 0},
        // QB 50 x 102 (>45) = 5100; DE 56 x 91 (>40) = 5096
        {{{1, 0, 450, 13, 61, 51}, {11, 1, 515, 43, 55, 52}}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.prospects) + "round 1 slot " + std::to_string(c.slot));
        EXPECT_EQ(L.Choose(c.prospects, {}, 1, c.slot), c.chosen);
    }
}

// The early weights hold for round 1 only: the pair the early weights give to the running back
// (30 x 91 = 2730 against 68 x 40 = 2720) goes to the linebacker at slot 1 of round 2
// (RB 30 x 67 at or below 35 = 2010; ILB 68 x 90 above 32 = 6120).
TEST(AmateurDraftPick, EarlyWeightsOnlyInTheFirstRound) {
    PickFixture L;
    REQUIRE_FIXTURE(L);
    const std::vector<Prospect> pair = {{2, 0, 445, 20, 28, 25}, {13, 1, 565, 32, 79, 69}};
    EXPECT_EQ(L.Choose(pair, {}, 1, 1), 0);
    EXPECT_EQ(L.Choose(pair, {}, 2, 1), 1);
}

// Which roster keeps the quarterbacks out of the first pass. The pool holds a quarterback every
// pass prefers (S1 = ((71 + 10) x 5 + 60 + 166) / 9 = 70, x 102) and a poor safety
// (S1 = (210 + 24 + 78) / 9 = 34, x 75); the quarterback is taken unless a tally of his group
// closes the first pass to him (the safety's group is empty, so it is open), when the safety is.
// Quarterback: threshold 45, experience limit 13, one starter, two prospects wanted. The
// first free quarterback is seen as 25/26 at level 440, 29/30 at 450, 33/34 at 460, 45/45 at 490
// and 47/47 at 495.
TEST(AmateurDraftPick, RosterTalliesCloseTheFirstPass) {
    PickFixture L;
    REQUIRE_FIXTURE(L);
    const std::vector<Prospect> pool = {{1, 0, 550, 30, 83, 71}, {16, 0, 440, 12, 39, 32}};
    struct Case {
        const char* what;
        std::vector<Member> roster;
        int chosen;
    };
    const Case cases[] = {
        {"nobody", {}, 0},
        {"young: a rookie (experience 1)", {{1, 0, 440, 1, 2, 25, 26}}, 1},
        {"not young at experience 2, nor promising (26 <= 30) nor developing", {{1, 0, 440, 2, 2, 25, 26}}, 0},
        {"a rookie without a contract counts for nothing", {{1, 0, 440, 1, 0, 25, 26}}, 0},
        {"developing: experience 2, future 34 > 30, current 33 < 45", {{1, 0, 460, 2, 2, 33, 34}}, 1},
        {"not developing at experience 3; promising once is fewer than two", {{1, 0, 460, 3, 2, 33, 34}}, 0},
        {"not developing with a future of 30", {{1, 0, 450, 2, 2, 29, 30}}, 0},
        {"neither developing nor useful at a current 45", {{1, 0, 490, 2, 2, 45, 45}}, 0},
        {"useful: current 47 > 45 at experience 10 < 13", {{1, 0, 495, 10, 2, 47, 47}}, 1},
        {"not useful at experience 13", {{1, 0, 495, 13, 2, 47, 47}}, 0},
        {"promising twice: experience 5, futures 34 and 32 > 45 - 15", {{1, 0, 460, 5, 2, 33, 34}, {1, 1, 470, 5, 2, 20, 32}}, 1},
        {"not promising at experience 6", {{1, 0, 460, 6, 2, 33, 34}, {1, 1, 470, 6, 2, 20, 32}}, 0},
        {"promising once: a future of 30 is not above 45 - 15, 32 is", {{1, 0, 450, 4, 2, 29, 30}, {1, 1, 470, 4, 2, 20, 32}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(L.Choose(pool, c.roster, 2, 1), c.chosen);
    }
}

// The later passes, with two quarterback prospects and the first pass closed to quarterbacks by
// the roster: a useful veteran (promising none: the second pass), a rookie (promising once,
// as many as the starters wanted: the third) or two rookies (only the fourth). Scores over
// 45 are weighed alike, so the scores decide; on equal weighted scores the lower player index
// (the first prospect) is taken.
TEST(AmateurDraftPick, LaterPassScoresWorkedByHand) {
    PickFixture L;
    REQUIRE_FIXTURE(L);
    const std::vector<Member> pass2 = {{1, 0, 495, 10, 2, 47, 47}};
    const std::vector<Member> pass3 = {{1, 0, 440, 1, 2, 25, 26}};
    const std::vector<Member> pass4 = {{1, 0, 440, 1, 2, 25, 26}, {1, 1, 440, 1, 2, 13, 21}};
    struct Case {
        const char* what;
        std::vector<Prospect> prospects;
        const std::vector<Member>* roster;
        int chosen;
    };
    const Case cases[] = {
        // ((G + 10) x 5 + 2c + 3f) / 10: (330 + 36 + 201) / 10 = 56 against (325 + 54 + 192) / 10 = 57
        {"second pass", {{1, 0, 480, 18, 67, 56}, {1, 1, 520, 27, 64, 55}}, &pass2, 1},
        // (295 + 22 + 180) / 10 = 49 against (285 + 44 + 168) / 10 = 49: the first on a tie
        {"second pass, equal scores", {{1, 0, 445, 11, 60, 49}, {1, 1, 495, 22, 56, 47}}, &pass2, 0},
        // ((G + 10) x 5 + c + 3f) / 9: (295 + 11 + 180) / 9 = 54 against (295 + 23 + 174) / 9 = 54
        {"third pass, equal scores", {{1, 0, 445, 11, 60, 49}, {1, 1, 500, 23, 58, 49}}, &pass3, 0},
        // (305 + 13 + 183) / 9 = 55 against (305 + 25 + 183) / 9 = 57
        {"third pass", {{1, 0, 450, 13, 61, 51}, {1, 1, 510, 25, 61, 51}}, &pass3, 1},
        // ((G + 10) x 5 + c + 4f) / 10: (420 + 31 + 340) / 10 = 79 against (425 + 38 + 332) / 10 = 79
        {"fourth pass, equal scores", {{1, 0, 560, 31, 85, 74}, {1, 1, 580, 38, 83, 75}}, &pass4, 0},
        // (295 + 11 + 240) / 10 = 54 against (295 + 23 + 232) / 10 = 55
        {"fourth pass", {{1, 0, 445, 11, 60, 49}, {1, 1, 500, 23, 58, 49}}, &pass4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(L.Choose(c.prospects, *c.roster, 2, 1), c.chosen);
    }
}

// The tally table's values of other groups: a running back stops counting as useful at
// experience 7, a wide receiver at 10, and two useful receivers are wanted as starters. The
// pool holds a prospect of the group (RB: ((68 + 10) x 5 + 102 + 140) / 9 = 70; WR:
// ((62 + 10) x 5 + 80 + 136) / 9 = 64; at least 90 and 80 times that) and the poor safety of
// the test above (34 x 75 = 2550), who is taken only when the first pass is closed to the group.
TEST(AmateurDraftPick, GroupTalliesByTheTable) {
    PickFixture L;
    REQUIRE_FIXTURE(L);
    const Prospect safety = {16, 0, 440, 12, 39, 32};
    const Prospect runner = {2, 0, 550, 51, 70, 68};
    const Prospect receiver = {5, 0, 550, 40, 68, 62};
    struct Case {
        const char* what;
        Prospect prospect;
        std::vector<Member> roster;
        int chosen;
    };
    const Case cases[] = {
        {"a useful running back at experience 6", runner, {{2, 0, 495, 6, 2, 47, 49}}, 1},
        {"no longer useful at experience 7", runner, {{2, 0, 495, 7, 2, 47, 49}}, 0},
        {"one useful receiver of two wanted", receiver, {{5, 0, 500, 8, 2, 46, 46}}, 0},
        {"two useful receivers", receiver, {{5, 0, 500, 9, 2, 46, 46}, {5, 1, 520, 9, 2, 54, 59}}, 1},
        {"two receivers, one no longer useful at experience 10", receiver,
         {{5, 0, 500, 10, 2, 46, 46}, {5, 1, 520, 9, 2, 54, 59}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(L.Choose({c.prospect, safety}, c.roster, 2, 1), c.chosen);
    }
}
