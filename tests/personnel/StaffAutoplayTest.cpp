// The hiring period of a league built from the install folder, played by the autoplay harness's
// drivers through the stage button, as a user who leaves his hiring to the computer: one press a
// week, the "Must Hire" answers at the last, and every team staffed when the league moves on.
#include <gtest/gtest.h>

#include "personnel/StaffHiringPeriod.h"
#include "platform/Headless.h"
#include "tools/autoplay/AutoplayYear.h"

TEST(StaffAutoplay, ThreePressesEndThePeriodWithEveryTeamStaffed) {
    headless::Reset();
    AutoplayLeague league;
    AutoplayLeagueChoices choices;
    choices.seed = 515;
    choices.userTeam = 6;
    std::string error;
    ASSERT_TRUE(league.Build(choices, error)) << error;
    LeagueState& state = *league.blocks.state;
    state.SetPhase(kPhaseStaffHiring);
    state.SetSubStage(1);
    // The season's end clears the hired flags of the new league's staff.
    for (CoachRecord& c : league.blocks.coaches) c.SetHired(0);
    for (ScoutRecord& s : league.blocks.scouts) s.SetHired(0);
    // The user's coach and scout leave, so that the last week must ask for both; two computer
    // teams lose their coach.
    for (CoachRecord& c : league.blocks.coaches)
        if (c.Team() == 6 || c.Team() == 20 || c.Team() == 21) c.SetTeam(kNoTeam), c.SetContractYears(0);
    for (ScoutRecord& s : league.blocks.scouts)
        if (s.Team() == 6) s.SetTeam(kNoTeam), s.SetContractYears(0);

    LeagueYearHost host;
    CLeagueYear year(league.blocks, league.logic, host);
    for (int week = 1; week <= 3; ++week) {
        SCOPED_TRACE(week);
        ASSERT_EQ(AutoplayStaffHiring(league, year, error), AutoplayStepResult::Moved) << error;
    }
    EXPECT_EQ(state.Phase(), kPhaseBeforeFreeAgency);
    EXPECT_EQ(state.SubStage(), 1);
    int asked = 0;
    for (const auto& m : headless::Messages()) asked += m.title == "Must Hire Coach" || m.title == "Must Hire Scout";
    EXPECT_EQ(asked, 2);
    league.logic.Attach(league.blocks);
    const CStaffHiringPeriod period(league.logic);
    for (int t = 0; t < state.TeamCount(); ++t) {
        EXPECT_TRUE(period.HasStaff(StaffKind::kCoach, t)) << t;
        EXPECT_TRUE(period.HasStaff(StaffKind::kScout, t)) << t;
    }
    int hires = 0;
    for (int i = 0; i < LeagueState::kTransactions; ++i) hires += state.Transaction(i).Kind() == kTxnHiredCoach;
    EXPECT_GE(hires, 3);
}
