// The defensive half of the coaches' game plan, worked from a few starters of known rating: the
// pressure up front by the team's defensive front, the pressure in coverage, the aggressive run
// and pass settings, the expected run percentages, the coverage shares and the cornerback
// orientation with its double-teams. The team has nothing left to play, so it plans against
// its own chart: the offensive slots stand for the opponent's starters.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

using namespace DepthWord;
namespace D = DefensePlanField;

namespace {

struct PlanLeague {
    AiLeague L{4};
    TeamRecord& team = L.Team(0);

    PlanLeague() {
        Clear();
        for (int w = 0; w < 26; ++w) L.Week(0, w).SetGrade(1);
    }
    void Clear() {
        for (int w = kFirst; w <= kLast; ++w) team[w] = 0;  // an empty chart: every slot rated 0
    }
    // Id of a player whom team 0's scouts rate exactly `rating`.
    int Rated(int rating) {
        for (int i = 0; i < L.blocks.counts->Players(); ++i)
            if (L.logic.ScoutedRating(0, i) == rating) return L.P(i).Id();
        ADD_FAILURE() << "no player rated " << rating;
        return 0;
    }
    void Put(int id, std::initializer_list<int> words) {
        for (int w : words) team[w] = id;
    }
    void Plan(int fourThree) {
        team.SetFourThreeFront(fourThree);
        CComputerCoach(L.logic).AutoGamePlan(0, kPlanEverything);
    }
    int At(int situation, int field) const { return team.DefensivePlan(situation, field); }
};

const int kBaseBlitz[10] = {50, 45, 40, 48, 60, 50, 75, 55, 20, 80};
const int kBaseBlitzMultiple[10] = {50, 38, 25, 48, 70, 50, 80, 40, 20, 80};

}  // namespace

// Rush pressure rp = (200 - min(200, his line x 100 / front)) / 5 - 20 comes off both blitz
// settings. The front is the mean of the two ends and the left tackle in a 3-4, of all four
// linemen in a 4-3.
TEST(DefensivePlan, BlitzesFollowTheFrontAgainstHisLine) {
    struct Case {
        const char* name;
        int fourThree, lineRating, endsAndLeftTackle, rightTackle;
        int rp;
    };
    const Case cases[] = {
        // front 60, line 60: 6000 / 60 = 100, 100 / 5 - 20 = 0
        {"3-4, front 60 against a line of 60", 0, 60, 60, 0, 0},
        // front (3 x 60 + 0) / 4 = 45: 6000 / 45 = 133, 67 / 5 - 20 = -7
        {"4-3 with the right tackle's slot empty", 1, 60, 60, 0, -7},
        // the 3-4 never reads the right tackle: front 60 still
        {"3-4 with a right tackle of 30", 0, 60, 60, 30, 0},
        // front (3 x 60 + 30) / 4 = 52: 6000 / 52 = 115, 85 / 5 - 20 = -3
        {"4-3 with a right tackle of 30", 1, 60, 60, 30, -3},
        // front 60, line 30: 3000 / 60 = 50, 150 / 5 - 20 = 10
        {"4-3, front 60 against a line of 30", 1, 30, 60, 60, 10},
        // no front: 200 is taken, 0 / 5 - 20 = -20
        {"3-4 with no linemen", 0, 60, 0, 0, -20},
    };
    PlanLeague P;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P.Clear();
        P.Put(P.Rated(c.lineRating), {kLT1, kLG1, kC1, kRG1, kRT1});
        if (c.endsAndLeftTackle) P.Put(P.Rated(c.endsAndLeftTackle), {kLDE1, kLDT1, kRDE1});
        if (c.rightTackle) P.Put(P.Rated(c.rightTackle), {kRDT1});
        P.Plan(c.fourThree);
        for (int s = 0; s < 10; ++s) {
            EXPECT_EQ(P.At(s, D::kBlitz), std::clamp(kBaseBlitz[s] - c.rp, 0, 100)) << "situation " << s;
            EXPECT_EQ(P.At(s, D::kBlitzMultiple), std::clamp(kBaseBlitzMultiple[s] - c.rp, 0, 100))
                << "situation " << s;
        }
    }
}

// A secondary rated 30 against a passing game of 60 (quarterback, tight end and both receivers
// at 60: (2 x 60 + 3 x 60) / 5 = 60): cp = (200 - 3000 / 60) / 5 - 20 = 10. No back and no line:
// running 0, run bias (0 - 60) / 3 + 100 = 80.
TEST(DefensivePlan, PassingThreatAgainstTheSecondary) {
    PlanLeague P;
    P.Put(P.Rated(60), {kQB1, kTE1, kFL1, kSE1});
    P.Put(P.Rated(30), {kLCB, kRCB, kSS1, kFS1});
    P.Plan(0);
    // Nickel and dime: base - 10.
    EXPECT_EQ(P.At(0, D::kNickel), 40);
    EXPECT_EQ(P.At(2, D::kDime), 82);
    EXPECT_EQ(P.At(8, D::kNickel), 0);  // 0 - 10, kept at 0
    // Aggressive run: base + (0 - 50) / 3 = base - 16; aggressive pass: base + (60 - 50) / 3.
    EXPECT_EQ(P.At(0, D::kAggressiveRun), 34);
    EXPECT_EQ(P.At(5, D::kAggressiveRun), 69);
    EXPECT_EQ(P.At(0, D::kAggressivePass), 53);
    EXPECT_EQ(P.At(2, D::kAggressivePass), 93);
    // Run percentages expected: 80 x base / 100 (normal: 61 on first and 1-2, 24 on second and
    // 11+; a large lead: 22 on third and 1-2; a deficit: 14 on third and 8-10).
    EXPECT_EQ(P.At(0, D::kRunPercent + 0), 48);
    EXPECT_EQ(P.At(0, D::kRunPercent + 7), 19);
    EXPECT_EQ(P.At(2, D::kRunPercent + 8), 17);
    EXPECT_EQ(P.At(4, D::kRunPercent + 10), 11);
    // Coverages: man loose - (2 + 1), bump and run + (2 - 1), two-deep + (1 - 2), three-deep + 1,
    // four-deep + 2; inside the three a two-deep share of 16 and no deep zones.
    const int normal[5] = {21, 25, 17, 19, 18};
    const int insideThree[5] = {25, 57, 15, 1, 2};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(P.At(0, D::kCoverage + k), normal[k]) << k;
        EXPECT_EQ(P.At(8, D::kCoverage + k), insideThree[k]) << k;
    }
}

// The corners' spread cd = |left - right| and the receivers' rd = |flanker - split end| turn the
// corners when they add up to more than 63; the double-teams move with them: first = base +
// 2 rd - cd - 20, second = base + 2 cd - rd - 20.
TEST(DefensivePlan, CornerbackOrientationAndDoubleTeams) {
    struct Case {
        const char* name;
        int leftCorner, flanker, orientation;
        int first0, second0, first5, second5;  // normal (base 50) and fourth-quarter lead (base 22)
    };
    const Case cases[] = {
        // cd 63, rd 0: 50 - 63 - 20 < 0; 50 + 126 - 20 > 100
        {"corners 63 apart", 63, 0, 0, 0, 100, 0, 100},
        {"corners 64 apart", 64, 0, 1, 0, 100, 0, 100},
        // cd 60, rd 64: first 50 + 128 - 60 - 20 = 98, second 50 + 120 - 64 - 20 = 86;
        // base 22: 70 and 58
        {"corners 60 apart, receivers 64", 60, 64, 1, 98, 86, 70, 58},
    };
    PlanLeague P;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P.Clear();
        P.Put(P.Rated(c.leftCorner), {kLCB});
        if (c.flanker) P.Put(P.Rated(c.flanker), {kFL1});
        P.Plan(1);
        EXPECT_EQ(P.At(0, D::kCornerbackOrientation), c.orientation);
        EXPECT_EQ(P.At(0, D::kDoubleTeam1), c.first0);
        EXPECT_EQ(P.At(0, D::kDoubleTeam2), c.second0);
        EXPECT_EQ(P.At(5, D::kDoubleTeam1), c.first5);
        EXPECT_EQ(P.At(5, D::kDoubleTeam2), c.second5);
    }
}

// The run bias (running - passing) / 3 + 100 is kept within 80..120 before it scales the
// expected run percentages (normal situation, first and 1-2: base 61).
TEST(DefensivePlan, RunBiasIsKeptWithinItsBounds) {
    struct Case {
        const char* name;
        bool passers, runners;
        int firstAndShort;
    };
    const Case cases[] = {
        // passing 70, running 0: 100 - 23 = 77, kept at 80; 80 x 61 / 100 = 48
        {"a passing team", true, false, 48},
        // running (3 x 70 + 5 x 70) / 8 = 70, passing 0: 123, kept at 120; 120 x 61 / 100 = 73
        {"a running team", false, true, 73},
        // both 70: 100; 61
        {"a balanced team", true, true, 61},
    };
    PlanLeague P;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P.Clear();
        const int id = P.Rated(70);
        if (c.passers) P.Put(id, {kQB1, kTE1, kFL1, kSE1});
        if (c.runners) P.Put(id, {kRB1, kLT1, kLG1, kC1, kRG1, kRT1});
        P.Plan(0);
        EXPECT_EQ(P.At(0, D::kRunPercent), c.firstAndShort);
    }
}
