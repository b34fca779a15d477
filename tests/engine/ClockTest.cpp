/*
 * Puts the game clock and the drive chart through fixed situations and checks the state they
 * leave. RunClock takes a play's seconds and works with the run-off and time-out requests set
 * beforehand; it leaves a code in m_clockEvent, which ReportTimeOut clears once the text is
 * written. For drives, TrackDrive comes first, then a result is set, and CloseDrive counts the
 * drive and leaves the marker for the next one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GameFixture.h"

TEST(Clock, PlayCannotRunPastZeroAndOnlyChargesWhatWasLeft) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10, 1, 0, 5);
    g.RunClock(9);
    EXPECT_EQ(g.m_minutes, 0);
    EXPECT_EQ(g.m_seconds, 0);
    // Nine seconds are asked for with 0:05 left, so possession is charged 5, not 9.
    EXPECT_EQ(g.m_totals[0][kTotTimeOfPossession], 5);
}

TEST(Clock, TwoMinuteWarning) {
    struct Case {
        int seconds, runoff, play, lo, hi;
    };
    // 2:05 with a 4-second play plus run-off: the play crosses 2:00 and the warning follows it.
    // 2:40 with 50 seconds in all: the clock stops at exactly 2:00.
    const Case cases[] = {{5, 30, 4, 116, 119}, {40, 46, 4, 120, 120}};
    for (const Case& c : cases) {
        GameFixture f;
        auto& g = f.g();
        f.Situation(0, 50, 1, 10, 4, 2, c.seconds);
        g.m_pendingRunoff = c.runoff;
        g.RunClock(c.play);
        int left = g.m_minutes * 60 + g.m_seconds;
        EXPECT_GE(left, c.lo);
        EXPECT_LE(left, c.hi);
        // The warning is event 3, against 1 for a team's time-out.
        EXPECT_EQ(g.m_clockEvent, 3);
        g.ReportTimeOut();
        EXPECT_NE(std::string(g.m_playText).find("Offical time out for the two-minute warning."), std::string::npos);
        EXPECT_EQ(g.m_clockEvent, 0);
    }
}

TEST(Clock, TimeOutsAreSpentOnlyWhenLeftAndTheClockRuns) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10, 3, 8, 0);
    g.m_timeOuts[1] = 0;
    g.m_timeOutWanted[1] = 1;  // no time-outs left: dropped silently
    g.m_pendingRunoff = 30;
    g.RunClock(6);
    EXPECT_EQ(g.m_timeOuts[1], 0);
    EXPECT_EQ(g.m_clockEvent, 0);
    g.m_timeOutWanted[0] = 1;
    // The run-off is set afresh so that this call does not depend on what the first left of it.
    g.m_pendingRunoff = 30;
    g.RunClock(6);
    EXPECT_EQ(g.m_timeOuts[0], 2);
    EXPECT_EQ(g.m_clockEvent, 1);
    EXPECT_EQ(g.m_clockStopped, 1);
}

TEST(Clock, TextFormatters) {
    GameFixture f;
    auto& g = f.g();
    char buf[32];
    g.FormatFieldSpot(25, buf);
    EXPECT_STREQ(buf, "AWY25");
    // Past midfield the number shown is 100 less the spot, so 96 gives 04.
    g.FormatFieldSpot(96, buf);
    EXPECT_STREQ(buf, "HOM04");
    g.FormatFieldSpot(50, buf);
    EXPECT_STREQ(buf, "HOM50");
    f.Situation(1, 25, 3, 7, 3, 4, 5);
    g.FormatPlayHeader();
    EXPECT_STREQ(g.m_logLine, "3-07-AWY25 (04:05)   ");
    // 18 visible characters and three trailing spaces.
    EXPECT_EQ(std::strlen(g.m_logLine), 21u);
    g.m_minutes = 8;
    g.m_seconds = 41;
    g.FormatPeriodClock(buf);
    EXPECT_STREQ(buf, "3Q: 08:41 ");
}

TEST(DriveChart, KeepsSixtyDrivesASideAndShowsDurationAcrossQuarters) {
    GameFixture f;
    auto& g = f.g();
    // Fifteen drives more than the chart holds: the count stops at 60, yet each close still leaves
    // 13, the marker after a punt.
    for (int d = 0; d < 75; ++d) {
        f.Situation(0, 60, 1, 10, 1, 10, 0);
        g.TrackDrive();
        g.m_driveResult = kDrivePunt;
        g.CloseDrive();
        EXPECT_EQ(g.m_driveResult, 13);
    }
    EXPECT_EQ(g.m_driveCount[0], 60);

    // From 1:30 left in the first quarter to 13:50 in the second is 90 + 70 = 160 seconds, shown
    // as 2:40.
    f.Situation(1, 30, 1, 10, 1, 1, 30);
    g.m_driveCount[1] = 0;
    g.TrackDrive();
    g.m_period = 2;
    g.m_minutes = 13;
    g.m_seconds = 50;
    g.m_drivePlays = 9;
    g.m_driveYards = 70;
    g.m_driveResult = kDriveTouchdown;
    g.CloseDrive();
    EXPECT_STREQ(g.m_marqueeHead, "DRIVE: ");
    EXPECT_STREQ(g.m_marqueeBody, "9 PLYS, 70 YDS, 2:40");
    EXPECT_EQ(g.m_driveResult, 11);
}
