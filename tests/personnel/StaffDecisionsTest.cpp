// How a free coach or scout picks among the offers when a week of the hiring period ends: the
// week's minimum salary and years by kind, the appeal of the years, of his own former team and of
// his regard for the team (a coach's regard term cut from a fraction of 2.5, a scout's a
// whole-number third, both toward zero), and the lower team on equal values; with the hiring
// bars by week and the lowest offer a scout may be made.
#include <gtest/gtest.h>

#include "StaffFixture.h"

namespace {

struct Decision {
    const char* name;
    StaffKind kind;
    int week;  // the week being ended
    int offer3, years3, offer7, years7;
    int regard7;
    bool formerlySeven;  // his run-out contract was with team 7
    int winner;  // -1: nobody signs
};

template <class Staff>
void Decide(StaffLeague& L, Staff& man, const Decision& d) {
    L.State().SetSubStage(d.week);
    man.SetOfferedSalary(3, d.offer3), man.SetOfferedYears(3, d.years3);
    man.SetOfferedSalary(7, d.offer7), man.SetOfferedYears(7, d.years7);
    man.SetRegard(7, d.regard7);
    if (d.formerlySeven) man.SetTeam(7);
    L.Period().EndStage();
    EXPECT_EQ(d.winner < 0 ? kNoTeam : d.winner, man.Team());
    if (d.winner >= 0) {
        EXPECT_EQ(d.winner == 3 ? d.offer3 : d.offer7, man.Salary());
    }
}

}  // namespace

TEST(StaffDecisions, TheOfferAFreeManTakes) {
    const StaffKind C = StaffKind::kCoach, S = StaffKind::kScout;
    // Appeal = 100 + 10 x (years - 1) + 25 (coach) or 20 (scout) for his former team + the regard
    // term; value = appeal x offer / 100. Cap 750.
    const Decision cases[] = {
        // Former team 7: 816 x 135 / 100 = 1101 beats 1000 x 110 / 100 = 1100; 815 gives 1100, a tie.
        {"coach, former team just ahead", C, 3, 1000, 2, 816, 2, 50, true, 7},
        {"coach, former team level", C, 3, 1000, 2, 815, 2, 50, true, 3},
        // Scout: 847 x 130 / 100 = 1101; 846 gives 1099.
        {"scout, former team just ahead", S, 3, 1000, 2, 847, 2, 50, true, 7},
        {"scout, former team just behind", S, 3, 1000, 2, 846, 2, 50, true, 3},
        // Five years: 73 x 140 / 100 = 102 against one year of 100.
        {"coach, the years' appeal", C, 3, 100, 1, 73, 5, 50, false, 7},
        {"scout, the years' appeal", S, 3, 100, 1, 73, 5, 50, false, 7},
        // Scout regard 59: 9 / 3 = 3, 99 x 113 / 100 = 111 against 110.
        {"scout, regard 59", S, 3, 100, 2, 99, 2, 59, false, 7},
        // Regard 58: 8 / 3 = 2, 99 x 112 / 100 = 110: a tie (a coach's 8 / 2.5 would give 3).
        {"scout, regard 58", S, 3, 100, 2, 99, 2, 58, false, 3},
        {"coach, regard 58", C, 3, 100, 2, 99, 2, 58, false, 7},
        // Regard 40: -10 / 3 is cut to -3: 104 x 107 / 100 = 111.
        {"scout, regard below even", S, 3, 100, 2, 104, 2, 40, false, 7},
        // Regard 40 for a coach: -10 / 2.5 = -4: 104 x 106 / 100 = 110, a tie.
        {"coach, regard below even", C, 3, 100, 2, 104, 2, 40, false, 3},
        // The weeks' minimums for a scout: 750 / 108 = 6 and a year in week 3; 750 / 84 = 8 and a
        // year in week 2; 750 / 60 = 12 and two years in week 1.
        {"scout, week 3 minimum", S, 3, 6, 1, 0, 0, 50, false, 3},
        {"scout, below the week 3 minimum", S, 3, 5, 3, 0, 0, 50, false, -1},
        {"scout, week 2 minimum", S, 2, 8, 1, 0, 0, 50, false, 3},
        {"scout, below the week 2 minimum", S, 2, 7, 4, 0, 0, 50, false, -1},
        {"scout, one year in week 1", S, 1, 200, 1, 0, 0, 50, false, -1},
        {"scout, below the week 1 minimum", S, 1, 11, 5, 0, 0, 50, false, -1},
        // A coach in week 2: at least 750 / 19 = 39 for two years.
        {"coach, below the week 2 minimum", C, 2, 38, 3, 0, 0, 50, false, -1},
        {"coach, one year in week 2", C, 2, 500, 1, 0, 0, 50, false, -1},
    };
    for (const Decision& d : cases) {
        SCOPED_TRACE(d.name);
        if (d.kind == C) {
            StaffLeague L(1, 0);
            Decide(L, L.Coach(32), d);
        } else {
            StaffLeague L(0, 1);
            Decide(L, L.Scout(32), d);
        }
    }
}

TEST(StaffDecisions, HiringBarsAndTheLowestScoutOffer) {
    const int coach[3] = {730, 640, 550}, scout[3] = {620, 545, 470};
    for (int w = 2; w <= 4; ++w) {
        EXPECT_EQ(coach[w - 2], CStaffHiringPeriod::HiringBar(StaffKind::kCoach, w)) << "week ending into " << w;
        EXPECT_EQ(scout[w - 2], CStaffHiringPeriod::HiringBar(StaffKind::kScout, w)) << "week ending into " << w;
    }
    // Cap 750: the user may not offer a scout 750 / 108 = 6 or less.
    StaffLeague L(0, 1);
    EXPECT_EQ(L.Period().JudgeUserOffer(StaffKind::kScout, 32, 6), CStaffHiringPeriod::OfferAnswer::kRejected);
    EXPECT_EQ(L.Period().JudgeUserOffer(StaffKind::kScout, 32, 7), CStaffHiringPeriod::OfferAnswer::kPending);
}
