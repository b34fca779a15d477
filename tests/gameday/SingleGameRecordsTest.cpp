// What a game offers the single-game record book: each individual category's statistic, the
// team categories with the allowed ones stored as 20000 minus the opponent's amount, the
// scopes and rows of an entry, and the bar a value must clear (above the twentieth rank).
#include <gtest/gtest.h>

#include <algorithm>

#include "PostGameFixture.h"
#include "gameday/PostGame.h"

namespace {

// The statistic of each individual category, in category order.
const int kIndividual[17] = {kPassAttempts,  kPassCompletions, kPassYards,    kPassTouchdowns,     kRushAttempts,
                             kRushYards,     kRushTouchdowns,  kReceptions,   kReceivingYards,     kReceivingTouchdowns,
                             kInterceptions, kTackles,         kSacksTenths,  kFieldGoalsMade,     kKeyRunBlocks,
                             kTargets,       kPassesDefensed};
const int kTeamTotals[4] = {kTotPassYards, kTotRushYards, kTotPassAttempts, kTotRushAttempts};

constexpr int kLeague = 32;

struct RecordGame {
    PostGameFixture f{7};
    CGameWindowDlg& g = f.g();
    int runner, passer;  // a side-1 player who is no quarterback, side 0's quarterback

    RecordGame() {
        for (int e = 0; e < 92; ++e) {
            for (int w : kIndividual) g.m_roster[e][w] = 0;
        }
        for (int side = 0; side < 2; ++side) {
            for (int w : kTeamTotals) g.m_totals[side][w] = 0;
            g.m_score[side] = 0;
        }
        runner = f.EntryAt(1, 5);
        passer = f.EntryAt(0, 1);
    }
    int Individual(int scope, int category, int row, int rank = 0) { return f.Cell(3, scope, category, row, rank); }
    int Team(int scope, int category, int row = 0, int rank = 0) { return f.Cell(6, scope, category, row, rank); }
};

}  // namespace

// One runner holds a distinct amount in every statistic (10 + category), so a category that
// read another statistic shows another amount. His entry goes to the league's book and to his
// team's (player word 9), with the year, his side's team and the opponent.
TEST(SingleGameRecords, EachIndividualCategoryTakesItsStatistic) {
    RecordGame G;
    ASSERT_NE(G.g.m_roster[G.runner][kPositionGroup], kGroupQB);
    for (int c = 0; c < 17; ++c) G.g.m_roster[G.runner][kIndividual[c]] = 10 + c;
    G.f.Player(G.runner).w[9] = 5;  // traded since the game day began: his own team's book is 5's
    // A quarterback never enters the receiving and coverage lists.
    G.g.m_roster[G.passer][kTargets] = 500;
    G.g.m_roster[G.passer][kPassesDefensed] = 500;
    PostGame::OfferSingleGameRecords(G.g, 3, 6);
    char last[21];
    G.g.LastName(G.g.m_roster[G.runner][kPlayer], last);
    for (int c = 0; c < 17; ++c) {
        SCOPED_TRACE(testing::Message() << "category " << c);
        for (int scope : {kLeague, 5}) {
            EXPECT_EQ(G.Individual(scope, c, 35), 10 + c) << "scope " << scope;
            EXPECT_EQ(G.Individual(scope, c, 0), last[0]);
            EXPECT_EQ(G.Individual(scope, c, 36), PostGameFixture::kYear);
            EXPECT_EQ(G.Individual(scope, c, 37), 1);
            EXPECT_EQ(G.Individual(scope, c, 38), 0);
            EXPECT_EQ(G.Individual(scope, c, 35, 1), 0) << "no second entry, scope " << scope;
        }
        EXPECT_EQ(G.Individual(1, c, 35), 0) << "the side's team is not his book";
        EXPECT_EQ(G.Individual(0, c, 35), 0);
    }
    // The book of the regular season only.
    EXPECT_EQ(G.f.Cell(4, kLeague, 5, 35, 0), 0);
}

// Side 0 wins 24-0: 250 passing and 120 rushing yards on 30 passes and 28 runs; side 1 gains 180
// passing and loses 5 rushing on 41 passes and 19 runs. Allowed amounts are 20000 minus the
// opponent's: a shutout 20000, 5 rushing yards lost 20005.
TEST(SingleGameRecords, TeamCategories) {
    RecordGame G;
    G.g.m_score[0] = 24;
    const int totals[2][4] = {{250, 120, 30, 28}, {180, -5, 41, 19}};
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 4; ++k) G.g.m_totals[side][kTeamTotals[k]] = totals[side][k];
    PostGame::OfferSingleGameRecords(G.g, 3, 6);
    struct Case {
        const char* name;
        int side0, side1;  // 0: not entered (an empty list takes nothing below 1)
    };
    const Case cases[10] = {
        {"points scored", 24, 0},
        {"points allowed", 20000, 20000 - 24},
        {"passing yards", 250, 180},
        {"passing yards allowed", 20000 - 180, 20000 - 250},
        {"rushing yards", 120, 0},
        {"rushing yards allowed", 20005, 20000 - 120},
        {"total yards", 370, 175},
        {"total yards allowed", 20000 - 175, 20000 - 370},
        {"pass attempts", 30, 41},
        {"rush attempts", 28, 19},
    };
    for (int c = 0; c < 10; ++c) {
        SCOPED_TRACE(cases[c].name);
        EXPECT_EQ(G.Team(0, c), cases[c].side0);
        EXPECT_EQ(G.Team(1, c), cases[c].side1);
        const int best = std::max(cases[c].side0, cases[c].side1);
        const int other = std::min(cases[c].side0, cases[c].side1);
        EXPECT_EQ(G.Team(kLeague, c), best);
        EXPECT_EQ(G.Team(kLeague, c, 0, 1), other);
        EXPECT_EQ(G.Team(kLeague, c, 1), PostGameFixture::kYear);
        EXPECT_EQ(G.Team(kLeague, c, 2), best == cases[c].side0 ? 0 : 1) << "team row";
        EXPECT_EQ(G.Team(kLeague, c, 3), best == cases[c].side0 ? 1 : 0) << "opponent row";
    }
    EXPECT_EQ(G.f.Cell(7, kLeague, 0, 0, 0), 0);
}

// A full list takes a game's value only above its twentieth rank. Every category the game
// offers to holds twenty ranks of one bar: 30 + 2 x category for the runner's categories, and for
// side 1's team categories the amounts of a game of 10-20 with 100-200 passing yards, 50-60
// rushing yards, 30-40 passes and 25-35 runs. A game on the bar enters nothing; one a point
// better in every amount enters everywhere, at the top.
TEST(SingleGameRecords, AValueMustClearTheTwentiethRank) {
    const int teamBars[10] = {20, 19990, 200, 19900, 60, 19950, 260, 19850, 40, 35};
    for (int better = 0; better <= 1; ++better) {
        SCOPED_TRACE(better ? "a point better" : "on the bar");
        RecordGame G;
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 17; ++c)
                for (int scope : {kLeague, 1}) G.f.Cell(3, scope, c, 35, r) = 30 + 2 * c;
            for (int c = 0; c < 10; ++c) {
                G.f.Cell(6, 1, c, 0, r) = teamBars[c];
                G.f.Cell(6, 1, c, 2, r) = 7;  // an older record's team
            }
        }
        for (int c = 0; c < 17; ++c) G.g.m_roster[G.runner][kIndividual[c]] = 30 + 2 * c + better;
        const int b = better;
        G.g.m_score[0] = 10 - b;
        G.g.m_score[1] = 20 + b;
        const int side0[4] = {100 - b, 50 - b, 30, 25}, side1[4] = {200 + b, 60 + b, 40 + b, 35 + b};
        for (int k = 0; k < 4; ++k) {
            G.g.m_totals[0][kTeamTotals[k]] = side0[k];
            G.g.m_totals[1][kTeamTotals[k]] = side1[k];
        }
        PostGame::OfferSingleGameRecords(G.g, 3, 6);
        char last[21];
        G.g.LastName(G.g.m_roster[G.runner][kPlayer], last);
        for (int c = 0; c < 17; ++c)
            for (int scope : {kLeague, 1}) {
                SCOPED_TRACE(testing::Message() << "category " << c << ", scope " << scope);
                if (better) {
                    EXPECT_EQ(G.Individual(scope, c, 35), 30 + 2 * c + 1);
                    EXPECT_EQ(G.Individual(scope, c, 0), last[0]);
                    EXPECT_EQ(G.Individual(scope, c, 35, 19), 30 + 2 * c);
                } else {
                    for (int r : {0, 19}) EXPECT_EQ(G.Individual(scope, c, 0, r), 0) << "rank " << r;
                }
            }
        for (int c = 0; c < 10; ++c) {
            SCOPED_TRACE(testing::Message() << "team category " << c);
            if (better) {
                EXPECT_GT(G.Team(1, c), teamBars[c]);
                EXPECT_EQ(G.Team(1, c, 2), 1);
            } else {
                for (int r = 0; r < 20; ++r) EXPECT_EQ(G.Team(1, c, 2, r), 7) << "rank " << r;
            }
        }
    }
}
