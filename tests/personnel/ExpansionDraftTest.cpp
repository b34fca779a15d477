// The expansion draft's rules without the screen: the computer's pick by passes (position needs,
// punters and kickers last, the budget), the two-per-team limit, the players taken over with
// their contracts, and the draft's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/ComputerManager.h"
#include "personnel/ExpansionFixture.h"

namespace {

constexpr int kQB = 1, kRB = 2, kK = 10;
constexpr int kTeam = ExpansionLeague::kExpansionTeam;

class ExpansionDraftRules : public ::testing::Test {
protected:
    ExpansionLeague L;

    // The first player of a group on a team, exposed.
    int Expose(int team, int group, int k = 0) {
        const int i = L.OnTeam(team, group).at(static_cast<size_t>(k));
        L.P(i).SetDesignation(kDesignationExposed);
        return i;
    }
    // The computer's picks in order until the draft ends.
    std::vector<int> Picks(CExpansionDraft& draft) {
        std::vector<int> out;
        while (!draft.Completed()) {
            const int p = draft.MakeComputerPick();
            if (p == CExpansionDraft::kNoPick) break;
            out.push_back(p);
            draft.Advance();
        }
        return out;
    }
};

// With five exposed by each of 31 teams the computer fills its needs in the first pass: twenty
// players, none from a team that already gave two, no group beyond its need less one, no
// punter or kicker. Each keeps his contract's years and salaries and loses the rest.
TEST_F(ExpansionDraftRules, WholeDraftKeepsToTwoATeamAndThePositionNeeds) {
    CComputerManager manager(L.logic);
    for (int t = 0; t < kTeam; ++t) manager.ChooseExpansionExposure(t);
    std::vector<PlayerRecord> before(L.blocks.players.begin(), L.blocks.players.end());
    RunExpansionDraftByComputer(L.logic);

    int taken = 0, fromTeam[32] = {}, byGroup[17] = {};
    const int year = L.State().Year();
    for (int i = 0; i < L.Players(); ++i) {
        const PlayerRecord& now = L.P(i);
        const PlayerRecord& was = before[static_cast<size_t>(i)];
        if (now.Team() != kTeam || was.Team() == kTeam) continue;
        SCOPED_TRACE("player " + std::to_string(i));
        ++taken;
        ++fromTeam[was.Team()];
        ++byGroup[now.PositionGroup()];
        EXPECT_TRUE(was.IsExposed());
        EXPECT_EQ(now.Designation(), kDesignationNone);
        EXPECT_EQ(now.YearJoined(), year);
        EXPECT_EQ(now.ContractYears(), was.ContractYears());
        for (int k = 0; k < PlayerRecord::kContractYearCount; ++k) {
            EXPECT_EQ(now.Salary(k), was.Salary(k));
            EXPECT_EQ(now.Bonus(k), 0);
            EXPECT_EQ(now.Clause(k), 0);
        }
    }
    EXPECT_EQ(taken, CExpansionDraft::kRounds);
    for (int t = 0; t < 32; ++t) EXPECT_LE(fromTeam[t], CExpansionDraft::kMaxTakenPerTeam) << "team " << t;
    for (int g = 1; g <= 16; ++g)
        EXPECT_LE(byGroup[g], std::max(0, CExpansionDraft::kPositionNeed[g] - 1)) << "group " << g;
}

// The passes decide before the score: a group one short of its need first, then the need
// itself, then anybody; a punter or kicker only once the first two passes find nobody, and then
// by his score like anybody else.
TEST_F(ExpansionDraftRules, PassesTakeNeedsFirstAndKickersLast) {
    const int qb1 = Expose(1, kQB), qb2 = Expose(2, kQB), qb3 = Expose(3, kQB);
    const int rb = Expose(4, kRB);
    const int kicker = Expose(5, kK);
    L.RateTop(kicker);
    L.RateTop(qb1);
    for (int i : {qb2, qb3, rb}) {
        ASSERT_GT(L.PickScore(i), 0);
        ASSERT_LT(L.PickScore(i), L.PickScore(qb1));
        ASSERT_LT(L.PickScore(i), L.PickScore(kicker));
    }
    const int second = L.PickScore(qb2) >= L.PickScore(qb3) ? qb2 : qb3;
    const int third = second == qb2 ? qb3 : qb2;
    CExpansionDraft draft(L.logic);
    // QB (need 2: pass 1 takes one), RB (pass 1), QB (pass 2), the kicker over the last QB
    // (pass 3), the last QB; then nobody is left and the draft ends in the round of its last pick.
    EXPECT_EQ(Picks(draft), (std::vector<int>{qb1, rb, second, kicker, third}));
    EXPECT_TRUE(draft.Completed());
    EXPECT_EQ(draft.Round(), 5);
}

// Two from a team at most; a third exposed player of that team is no candidate any more.
TEST_F(ExpansionDraftRules, NoThirdPlayerFromOneTeam) {
    const int a = Expose(6, kQB), b = Expose(6, kRB), c = Expose(6, kRB, 1);
    for (int i : {a, b, c}) ASSERT_GT(L.PickScore(i), 0);
    CExpansionDraft draft(L.logic);
    const std::vector<int> picks = Picks(draft);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(draft.TakenFromTeam(6), 2);
    int left = 0;
    for (int i : {a, b, c}) left += L.P(i).Team() == 6;
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(draft.AnyCandidateLeft());
}

// The budget of round r: cap x 10 - salaries taken - (44 - r) x 3 units. At one unit or less a
// player paid above three units waits for the passes without the salary rule.
TEST_F(ExpansionDraftRules, SpentBudgetPassesOverTheWellPaid) {
    ASSERT_EQ(L.State().MinimumSalaryUnit(), 25);
    struct Case {
        int cap;  // $100,000
        long long budget;  // round 1, nothing taken: cap x 10 - 43 x 75
        bool expensiveFirst;
    };
    const Case cases[] = {{750, 4275, true}, {326, 35, true}, {325, 25, false}, {300, -225, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cap " + std::to_string(c.cap));
        L.ClearExposures();
        const int expensive = Expose(7, kQB), cheap = Expose(8, kRB);
        L.RateTop(expensive);
        L.RateAll(cheap, 500);
        L.P(expensive).SetSalary(0, 76);
        L.P(cheap).SetSalary(0, 75);  // three units exactly: always within the rule
        ASSERT_GT(L.PickScore(cheap), 0);
        ASSERT_GT(L.PickScore(expensive), L.PickScore(cheap));
        L.State().SetSalaryCap(c.cap);
        CExpansionDraft draft(L.logic);
        EXPECT_EQ(draft.Budget(), c.budget);
        const std::vector<int> picks = Picks(draft);
        EXPECT_EQ(picks,
                  c.expensiveFirst ? (std::vector<int>{expensive, cheap}) : (std::vector<int>{cheap, expensive}));
        // Round 2 after both: the reserve is 42 x 75 and both salaries are spent.
        EXPECT_EQ(draft.Budget(), c.cap * 10LL - 151 - 42 * 75);
        for (int i : {expensive, cheap}) L.P(i).SetTeam(i == expensive ? 7 : 8);
    }
}

// The user's own picks are held neither to two a team nor to the needs; his salaries count.
// A player nobody exposed cannot be picked.
TEST_F(ExpansionDraftRules, UserPicksAreNotCountedAgainstTeamOrGroup) {
    const int a = Expose(9, kQB), b = Expose(9, kQB, 1), c = Expose(9, kRB);
    const int salaries = L.P(a).Salary(0) + L.P(b).Salary(0) + L.P(c).Salary(0);
    CExpansionDraft draft(L.logic);
    const int protectedPlayer = L.OnTeam(10).front();
    EXPECT_FALSE(draft.MakeUserPick(protectedPlayer));
    EXPECT_EQ(L.P(protectedPlayer).Team(), 10);
    for (int i : {a, b, c}) {
        ASSERT_TRUE(draft.MakeUserPick(i));
        draft.Advance();
    }
    for (int i : {a, b, c}) EXPECT_EQ(L.P(i).Team(), kTeam);
    EXPECT_EQ(draft.TakenFromTeam(9), 0);
    EXPECT_EQ(draft.TakenByGroup(1, kQB), 0);
    EXPECT_EQ(draft.SalaryTaken(1), salaries);
    EXPECT_TRUE(draft.Completed());  // nobody left
}

// Twenty rounds and no more: the last pick leaves the caption's round at 20.
TEST_F(ExpansionDraftRules, EndsAfterRoundTwenty) {
    CComputerManager manager(L.logic);
    for (int t = 0; t < kTeam; ++t) manager.ChooseExpansionExposure(t);
    CExpansionDraft draft(L.logic);
    EXPECT_EQ(Picks(draft).size(), 20u);
    EXPECT_TRUE(draft.Completed());
    EXPECT_EQ(draft.Round(), 20);
    EXPECT_EQ(draft.Pick(), 1);
    EXPECT_TRUE(draft.AnyCandidateLeft());
}

TEST(ExpansionNameText, CutsLongNamesAndMarksJuniors) {
    struct Case {
        const char* last;
        const char* first;
        bool junior;
        const char* text;
    };
    const Case cases[] = {
        {"Smith", "John", false, "Smith, John"},
        {"Smith", "John", true, "Smith Jr., John"},
        {"Abcdefghijkl", "Bartholomew", false, "Abcdefghij, Bartholome"},  // 12 + 11: first to 10, last to 10
        {"Abcdefghijklmno", "Al", false, "Abcdefghijklmno, Al"},  // 17 in all: kept
        {"Abcdefgh", "Maximiliano-Jose", false, "Abcdefgh, Maximiliano-Jose"},  // last not above 10
    };
    for (const Case& c : cases) EXPECT_EQ(ExpansionNameText(c.last, c.first, c.junior), c.text) << c.last;
}

}  // namespace
