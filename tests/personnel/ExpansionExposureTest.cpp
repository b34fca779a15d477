// The computer general managers' choice of the five players a team exposes to the expansion
// draft. The fixture team's players are rated 0 by every scout, so that a player's value is his
// group's bias less his salary relief, worked by hand with the minimum-salary unit of 25:
// relief = salary x 0.95 / 25 truncated, and beyond 20 only half of the rest counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/ComputerManager.h"
#include "personnel/ExpansionFixture.h"

namespace {

constexpr int kQB = 1, kRB = 2, kFB = 3, kTE = 4, kWR = 5, kC = 6, kP = 9, kK = 10, kS = 16, kCB = 15;

// The k-th player of a group on the team (in player order).
struct Slot {
    int group, k;
};

class ExpansionExposure : public ::testing::Test {
protected:
    static constexpr int kTeam = 4;
    ExpansionLeague L;

    int At(int team, Slot s) { return L.OnTeam(team, s.group).at(static_cast<size_t>(s.k)); }
    void ZeroTeam(int team) {
        ASSERT_EQ(L.State().MinimumSalaryUnit(), 25);
        for (int i : L.OnTeam(team)) {
            L.RateZero(i);
            L.P(i).SetSalary(0, 0);
        }
    }
    std::vector<int> Sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(ExpansionExposure, ValuesByGroupAndSalaryChooseTheFive) {
    struct Paid {
        Slot slot;
        int salary;
    };
    struct Case {
        const char* what;
        std::vector<Paid> paid;
        std::vector<Slot> onlyCandidates;  // when given, every other player's contract has run out
        std::vector<Slot> exposed;
    };
    const Case cases[] = {
        // FB, WR (-2 - 20), S (1 - 20) and C (3 - 20) go first; the fifth place falls to the TE
        // (-6 - 7 = -13) before the QB (14 - 25 = -11: 30 units of salary count as 25).
        {"beyond 20 units a salary counts half",
         {{{kFB, 0}, 527}, {{kWR, 0}, 527}, {{kS, 0}, 527}, {{kC, 0}, 527}, {{kTE, 0}, 185}, {{kQB, 0}, 790}},
         {},
         {{kFB, 0}, {kWR, 0}, {kS, 0}, {kC, 0}, {kTE, 0}}},
        // The paid TE (-6 - 21) goes, the cheap ones stay; the first FB and WR of equal value
        // (-2), then S (1) and the first of C, ILB and OLB (3). Punter and kicker stay however
        // much their salaries would free.
        {"one a group, the first of equals, never a punter or kicker",
         {{{kTE, 1}, 600}, {{kP, 0}, 5000}, {{kK, 0}, 5000}},
         {},
         {{kTE, 1}, {kFB, 0}, {kWR, 0}, {kS, 0}, {kC, 0}}},
        {"fewer candidates than places", {}, {{kQB, 0}, {kRB, 0}, {kRB, 1}}, {{kQB, 0}, {kRB, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZeroTeam(kTeam);
        L.ClearExposures();
        for (const Paid& p : c.paid) L.P(At(kTeam, p.slot)).SetSalary(0, p.salary);
        if (!c.onlyCandidates.empty()) {
            for (int i : L.OnTeam(kTeam)) L.P(i).SetDesignation(kDesignationExpired);
            for (Slot s : c.onlyCandidates) L.P(At(kTeam, s)).SetDesignation(kDesignationNone);
        }
        CComputerManager(L.logic).ChooseExpansionExposure(kTeam);
        std::vector<int> expected;
        for (Slot s : c.exposed) expected.push_back(At(kTeam, s));
        EXPECT_EQ(L.Exposed(kTeam), Sorted(expected));
        for (int i : L.OnTeam(kTeam)) L.P(i).SetDesignation(kDesignationNone);
    }
}

// The user's own exposures stay and count toward the five (he may expose two of a group); a
// computer team's earlier choice is made anew.
TEST_F(ExpansionExposure, UserKeepsHisChoicesComputerChoosesAnew) {
    struct Case {
        int team;
        std::vector<Slot> before;
        std::vector<Slot> after;
    };
    ASSERT_EQ(L.State().UserTeam(), 0);
    const Case cases[] = {
        {0, {{kCB, 0}, {kCB, 1}}, {{kCB, 0}, {kCB, 1}, {kTE, 0}, {kFB, 0}, {kWR, 0}}},
        {5, {{kCB, 0}, {kCB, 1}}, {{kTE, 0}, {kFB, 0}, {kWR, 0}, {kS, 0}, {kC, 0}}},
        {0, {{kCB, 0}, {kCB, 1}, {kCB, 2}, {kRB, 0}, {kRB, 1}}, {{kCB, 0}, {kCB, 1}, {kCB, 2}, {kRB, 0}, {kRB, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("team " + std::to_string(c.team) + ", " + std::to_string(c.before.size()) + " exposed before");
        L.ClearExposures();
        ZeroTeam(c.team);
        for (Slot s : c.before) L.P(At(c.team, s)).SetDesignation(kDesignationExposed);
        CComputerManager(L.logic).ChooseExpansionExposure(c.team);
        std::vector<int> expected;
        for (Slot s : c.after) expected.push_back(At(c.team, s));
        EXPECT_EQ(L.Exposed(c.team), Sorted(expected));
    }
}

// With the league's own ratings every team exposes exactly five, of five groups, no kicker.
TEST_F(ExpansionExposure, EveryTeamExposesFiveOfDifferentGroups) {
    CComputerManager manager(L.logic);
    for (int t = 0; t < 31; ++t) {
        manager.ChooseExpansionExposure(t);
        const std::vector<int> exposed = L.Exposed(t);
        ASSERT_EQ(exposed.size(), 5u) << "team " << t;
        std::set<int> groups;
        for (int i : exposed) groups.insert(L.P(i).PositionGroup());
        EXPECT_EQ(groups.size(), 5u) << "team " << t;
        EXPECT_EQ(groups.count(kP) + groups.count(kK), 0u) << "team " << t;
    }
}

}  // namespace
