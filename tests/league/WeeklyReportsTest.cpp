/*
 * Runs the weekly staff reports for the user's team and reads the mail they produce. Mail is sent
 * only when the schedule holds a played game of that team in the current stage or the one before,
 * so each test sets up the stage, a game and the players first. The injury report comes as mail 0,
 * the locker room report as mail 1 and the depth report as mail 2.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <string>

TEST(WeeklyReports, ThreeReportsAfterTheUsersGame) {
    RulesFixture f(3);
    f.state->SetUserTeam(2);
    f.state->SetStage(20);
    const int sprain = f.AddInjuryType("Sprained Ankle", 60, 40);
    PlayerRecord& hurt = f.P(0);
    hurt.SetTeam(2);
    hurt.SetPosition(1);
    hurt.SetInjuryTypeId(sprain);
    hurt.SetInjuryWeeksAtStart(10);
    hurt.SetWeeksOut(10);
    hurt.SetJunior(1);
    f.Name(0, "Sam", "Tester");
    PlayerRecord& sulky = f.P(1);
    sulky.SetTeam(2);
    sulky.SetPosition(24);
    sulky.SetAttitude(10);
    f.Name(1, "Lee", "Grumble");
    f.teams[2].SetFourThreeFront(1);

    f.logic.SendWeeklyStaffReports();
    EXPECT_EQ(0, f.state->MailCount()) << "no played game this stage or the last: nothing sent";

    // The game belongs to stage 19 while the current stage is 20, so it counts as the last
    // stage's.
    f.schedule[ScheduleEntry::Index(2, 18)].SetStage(19);
    f.schedule[ScheduleEntry::Index(2, 18)].SetGrade(170);
    f.logic.SendWeeklyStaffReports();
    ASSERT_EQ(3, f.state->MailCount());
    // The mark is kept under the stage of the game, 19, not under the current stage.
    EXPECT_EQ(1, f.logic.m_nWeeklyReportSent[19]);

    const MailSlot injury = f.state->Mail(0);
    EXPECT_EQ("Personnel Department", injury.sender);
    EXPECT_EQ("Injury Report", injury.subject);
    // Ten weeks from stage 20 lead to stage 30, past the last stage that is still told in weeks,
    // so the text names the next year.
    EXPECT_EQ("Injury Report:\r\n\r\nSam Tester Jr., QB - Sprained Ankle, Doubtful, full strength in 2005.\r\n\r\n\r\n",
              injury.body);
    const MailSlot locker = f.state->Mail(1);
    EXPECT_EQ("Locker Room Report", locker.subject);
    EXPECT_NE(std::string::npos, locker.body.find("Lee Grumble, LCB - Demanding Trade.\r\n\r\n"));
    const MailSlot depth = f.state->Mail(2);
    EXPECT_EQ("Scouting Department", depth.sender);
    EXPECT_NE(std::string::npos, depth.body.find("Extremely concerned about starting quarterback\r\n"));
    EXPECT_NE(std::string::npos, depth.body.find("Extremely concerned about starting defensive right tackle"));
}

TEST(WeeklyReports, ReturnTextsByStage) {
    RulesFixture f(1);
    f.state->SetUserTeam(0);
    f.state->SetStage(5);
    f.schedule[ScheduleEntry::Index(0, 4)].SetStage(5);
    f.schedule[ScheduleEntry::Index(0, 4)].SetGrade(150);
    const int cut = f.AddInjuryType("Cut", 99, 0);
    f.P(0).SetTeam(0);
    f.P(0).SetPosition(2);
    f.P(0).SetInjuryTypeId(cut);
    f.P(0).SetInjuryWeeksAtStart(60);
    f.Name(0, "A", "B");
    struct Case {
        int weeks;
        // From stage 5, 30 weeks lead to stage 35, 50 to 55 and 60 to 65, each in a later band.
        // Two values are special: 666 has no known return, and 1002 reads as 2 weeks, without its
        // thousand.
        const char* text;
    } cases[] = {{1, "in about 1 week."}, {3, "in about 3 weeks."},   {30, "in 2005."},           {50, "in late 2005."},
                 {60, "in 2006."},        {666, ", return unknown."}, {1002, "in about 2 weeks."}};
    for (const Case& c : cases) {
        // With the old mail gone, mail 0 is the injury report of this case.
        f.logic.ClearMail();
        f.P(0).SetWeeksOut(c.weeks);
        f.logic.SendWeeklyStaffReports();
        EXPECT_NE(std::string::npos, f.state->Mail(0).body.find(c.text)) << f.state->Mail(0).body;
    }
}
