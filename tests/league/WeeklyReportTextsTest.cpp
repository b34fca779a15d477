// The words of the weekly staff reports at the edges of their bands: when an injured player is
// expected back, by the stage he returns in, and how discontent a player is, by his level.
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The user's team 0 played in stage 5 (the current stage); its one player is named A B.
struct ReportLeague : RulesFixture {
    ReportLeague() : RulesFixture(1) {
        state->SetUserTeam(0);
        state->SetStage(5);
        schedule[ScheduleEntry::Index(0, 4)].SetStage(5);
        schedule[ScheduleEntry::Index(0, 4)].SetGrade(150);
        P(0).SetTeam(0);
        P(0).SetPosition(2);
        Name(0, "A", "B");
    }
};

}  // namespace

TEST(WeeklyReportTexts, ReturnByTheStageHeComesBack) {
    // The return stage is the current stage 5 plus the weeks left; the year is 2004.
    const struct {
        int weeks;
        const char* text;
    } cases[] = {
        {21, "full strength in about 21 weeks.\r\n"},  // stage 26
        {22, "full strength in 2005.\r\n"},  // stage 27
        {40, "full strength in 2005.\r\n"},  // stage 45
        {41, "full strength in late 2005.\r\n"},  // stage 46
        {55, "full strength in late 2005.\r\n"},  // stage 60
        {56, "full strength in 2006.\r\n"},  // stage 61
    };
    for (const auto& c : cases) {
        ReportLeague f;
        const int cut = f.AddInjuryType("Cut", 99, 0);
        f.P(0).SetInjuryTypeId(cut);
        f.P(0).SetInjuryWeeksAtStart(100);
        f.P(0).SetWeeksOut(c.weeks);
        f.logic.SendWeeklyStaffReports();
        ASSERT_GE(f.state->MailCount(), 1);
        EXPECT_NE(std::string::npos, f.state->Mail(0).body.find(c.text)) << c.weeks << ": " << f.state->Mail(0).body;
    }
}

TEST(WeeklyReportTexts, DiscontentByLevel) {
    const struct {
        int level;
        const char* line;
    } cases[] = {
        {1, "A B, RB - Disgruntled.\r\n"},  {2, "A B, RB - Disgruntled.\r\n"},     {3, "A B, RB - Unhappy.\r\n"},
        {5, "A B, RB - Unhappy.\r\n"},      {6, "A B, RB - Angry.\r\n"},           {7, "A B, RB - Angry.\r\n"},
        {8, "A B, RB - Livid.\r\n"},        {9, "A B, RB - Livid.\r\n"},           {10, "A B, RB - Demanding Trade.\r\n"},
        {14, "A B, RB - Demanding Trade.\r\n"}, {0, "All players are content.\r\n"},
    };
    for (const auto& c : cases) {
        ReportLeague f;
        f.P(0).SetAttitude(c.level);
        f.logic.SendWeeklyStaffReports();
        ASSERT_GE(f.state->MailCount(), 2);
        const std::string body = f.state->Mail(1).body;
        EXPECT_EQ("Locker Room Report", f.state->Mail(1).subject);
        EXPECT_NE(std::string::npos, body.find(c.line)) << c.level << ": " << body;
    }
}
