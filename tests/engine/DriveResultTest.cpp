// The drive chart's rules: a drive still under way when a period runs out, the marker for the
// next drive after each result, the red-zone visits and what they became, and the drive's time
// on the scoreboard.
#include <gtest/gtest.h>

#include "GameFixture.h"

// At 0:00 an open drive ends the half, or the game when the fourth quarter is not tied or a
// regular-season overtime runs out; a playoff overtime goes on, and so do the first and third
// quarters.
TEST(DriveResult, ClockRunsOutOnAnOpenDrive) {
    struct Case {
        const char* name;
        int period, stage, score0, score1, result;
    };
    const Case cases[] = {
        {"end of the first quarter", 1, 10, 0, 0, 0},      {"end of the half", 2, 10, 7, 0, kDriveHalf},
        {"end of the third quarter", 3, 10, 7, 0, 0},      {"end of a tied fourth", 4, 10, 7, 7, kDriveHalf},
        {"end of the game", 4, 10, 7, 3, kDriveGame},      {"end of overtime", 5, 10, 7, 7, kDriveGame},
        {"end of a playoff overtime", 5, 23, 7, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.state->w[2] = c.stage;
        f.Situation(0, 60, 1, 10, c.period, 0, 0);
        g.m_score[0] = c.score0;
        g.m_score[1] = c.score1;
        g.TrackDrive();  // opens the drive (the fixture's marker asks for one)
        ASSERT_EQ(g.m_driveResult, 0);
        g.CloseDrive();
        const int next = c.result == 0 ? 0 : 11;
        EXPECT_EQ(g.m_driveResult, next);
        EXPECT_EQ(g.m_driveCount[0], c.result == 0 ? 0 : 1);
        if (c.result != 0) {
            EXPECT_EQ(g.m_drives[0][kDriveResultCode][0], c.result);
        }
    }
}

// After a punt, downs, a fumble, an interception or a missed field goal the next snap opens the
// next drive (13); after the half, the game, a safety, a field goal or a touchdown a kick comes
// first (11). A red-zone visit counts once a drive, on the first snap inside the 20, and turns
// into a red-zone touchdown or field goal.
TEST(DriveResult, NextDriveMarkerAndTheRedZone) {
    struct Case {
        int result, next, redZoneTouchdowns, redZoneFieldGoals;
    };
    const Case cases[] = {{kDrivePunt, 13, 0, 0},        {kDriveDowns, 13, 0, 0},
                          {kDriveHalf, 11, 0, 0},        {kDriveGame, 11, 0, 0},
                          {kDriveFumble, 13, 0, 0},      {kDriveInterception, 13, 0, 0},
                          {kDriveSafety, 11, 0, 0},      {kDriveFieldGoal, 11, 0, 1},
                          {kDriveTouchdown, 11, 1, 0},   {kDriveMissedFieldGoal, 13, 0, 0}};
    for (const Case& c : cases) {
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(testing::Message() << "result " << c.result << ", side " << side);
            GameFixture f;
            CGameWindowDlg& g = f.g();
            // Spots as yards from the goal the side attacks: 21 (outside), 20 (inside), 15.
            auto spot = [side](int yards) { return side == 0 ? yards : 100 - yards; };
            f.Situation(side, spot(21), 1, 10);
            g.TrackDrive();
            EXPECT_EQ(g.m_totals[side][kTotRedZoneVisits], 0) << "the 21 is outside";
            f.Situation(side, spot(19), 1, 10);
            g.m_driveResult = 0;
            g.TrackDrive();
            f.Situation(side, spot(15), 2, 6);
            g.m_driveResult = 0;
            g.TrackDrive();
            EXPECT_EQ(g.m_totals[side][kTotRedZoneVisits], 1) << "once a drive";
            g.m_driveResult = c.result;
            g.CloseDrive();
            EXPECT_EQ(g.m_driveResult, c.next);
            EXPECT_EQ(g.m_totals[side][kTotRedZoneTouchdowns], c.redZoneTouchdowns);
            EXPECT_EQ(g.m_totals[side][kTotRedZoneFieldGoals], c.redZoneFieldGoals);
            EXPECT_EQ(g.m_redZoneVisited, 0);
        }
    }
    // The 20 itself is outside the red zone.
    GameFixture f;
    f.Situation(0, 20, 1, 10);
    f.g().m_driveResult = 0;
    f.g().TrackDrive();
    EXPECT_EQ(f.g().m_totals[0][kTotRedZoneVisits], 0);
    f.Situation(1, 80, 1, 10);
    f.g().m_driveResult = 0;
    f.g().TrackDrive();
    EXPECT_EQ(f.g().m_totals[1][kTotRedZoneVisits], 0);
}

// A scoring drive's time: start 10:05 to end 4:30 is 5:35; start 0:20 of one quarter to 14:45 of
// the next borrows a minute and adds 15: 0:35.
TEST(DriveResult, ScoringDriveTime) {
    struct Case {
        int startMinutes, startSeconds, endPeriod, endMinutes, endSeconds;
        const char* body;
    };
    const Case cases[] = {{10, 5, 1, 4, 30, "4 PLYS, 33 YDS, 5:35"},
                          {0, 20, 2, 14, 45, "4 PLYS, 33 YDS, 0:35"},
                          {8, 30, 1, 8, 21, "4 PLYS, 33 YDS, 0:09"}};
    for (const Case& c : cases) {
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.Situation(0, 40, 1, 10, 1, c.startMinutes, c.startSeconds);
        g.TrackDrive();
        g.m_period = c.endPeriod;
        g.m_minutes = c.endMinutes;
        g.m_seconds = c.endSeconds;
        g.m_drivePlays = 4;
        g.m_driveYards = 33;
        g.m_driveResult = kDriveFieldGoal;
        g.CloseDrive();
        EXPECT_STREQ(g.m_marqueeBody, c.body);
    }
}
