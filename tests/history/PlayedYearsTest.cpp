// The records, honours and reports over a league built from the install folder and played for
// six whole league years by the autoplay harness's answers: every Almanac entry opens on the
// league's history, the roster commands' reports list every team, and after the sixth season
// ends the user may look for a new job.
#include <gtest/gtest.h>

#include "app/AlmanacDlg.h"
#include <algorithm>

#include "ai/ComputerManager.h"
#include "app/LeagueYear.h"
#include "history/AwardBannerDlg.h"
#include "history/ChooseNewJobDlg.h"
#include "platform/Headless.h"
#include "PlayedLeague.h"

namespace {

constexpr int kYes = 1036;  // the message dialog's Yes
constexpr int kYears = 6;

class PlayedYears : public ::testing::Test {
protected:
    // Six seasons, each followed by its off-season but the last: the league stands at the end
    // of its sixth season, its awards given, five seasons behind it.
    static void SetUpTestSuite() {
        headless::Reset();
        league = new AutoplayLeague;
        AutoplayLeagueChoices choices;
        choices.seed = 7;
        std::string error;
        if (!league->Build(choices, error)) {
            skip = error;
            return;
        }
        if (!PlayAutoplayYears(*league, kYears, error)) skip = error;
        headless::Reset();
    }
    static void TearDownTestSuite() {
        delete league;
        league = nullptr;
    }
    void SetUp() override {
        if (!skip.empty()) GTEST_SKIP() << skip;
        headless::Reset();
    }

    static AutoplayLeague* league;
    static std::string skip;
};
AutoplayLeague* PlayedYears::league = nullptr;
std::string PlayedYears::skip;

// The rows of the screen's first list, or the banner's winner line.
std::string WhatItShows(CWnd& w) {
    for (int id : {1011, 1012})
        if (auto* list = dynamic_cast<CListCtrl*>(w.GetDlgItem(id)))
            return std::to_string(list->GetItemCount()) + " rows";
    if (auto* banner = dynamic_cast<CAwardBannerDlg*>(&w)) return banner->Lines()[3].text;
    return "";
}

TEST_F(PlayedYears, EveryAlmanacEntryOpensOnTheLeaguesHistory) {
    LeagueBlocks& b = league->blocks;
    ASSERT_EQ(b.counts->SeasonHistories(), kYears);
    CAlmanacDlg almanac;
    almanac.m_pBlocks = &b;
    almanac.m_pColors = b.colours.get();
    for (int t = 0; t < 32; ++t) {
        std::snprintf(almanac.m_szTeamNames[t], sizeof almanac.m_szTeamNames[t], "%s", b.settings->Nickname(t));
        almanac.m_nTeamCities[t] = b.teams[static_cast<size_t>(t)].City();
    }
    for (int entry = 0; entry < CAlmanacDlg::kEntries; ++entry) {
        if (!CAlmanacDlg::IsBuilt(entry)) continue;
        headless::Reset();
        std::string shown = "not opened";
        headless::Driver look;
        look.Do([&](CWnd& w) { shown = WhatItShows(w); }).End(IDOK);
        almanac.RunCommand(entry);
        const std::string entryText = CAlmanacDlg::EntryText(entry);
        EXPECT_TRUE(headless::Messages().empty()) << entryText << ": " << headless::Messages()[0].title;
        EXPECT_NE(shown, "not opened") << entryText;
        // Players enter the hall of fame five years after they retire: six seasons in, it may
        // still be empty.
        if (entryText != "Hall of Fame") {
            EXPECT_NE(shown, "0 rows") << entryText;
        }
        EXPECT_NE(shown, "") << entryText;
    }
}

TEST_F(PlayedYears, AfterTheSeasonTheUserMayTakeANewJob) {
    LeagueBlocks& b = league->blocks;
    LeagueYearHost host;
    host.saveGame = [] { return true; };
    CLeagueYear year(b, league->logic, host);
    {
        headless::Driver confirm;
        confirm.End(kYes);
        year.Press(1);  // End Season: the rollover and the year-end evaluation
    }
    headless::Reset();
    ASSERT_EQ(b.state->Phase(), kPhaseStaffHiring);
    ASSERT_TRUE(CLeagueYear::Available(b, 3));
    // The user runs the league's most prestigious club: lesser clubs may want him.
    const TeamPrestige prestige = CComputerManager(league->logic).ComputeTeamPrestige();
    const int user = static_cast<int>(std::max_element(prestige.value, prestige.value + 32) - prestige.value);
    b.state->SetUserTeam(user);
    int rows = 0, amenable = 0, firstAmenable = -1;
    headless::Driver pick;
    pick.Do([&](CWnd& w) {
            auto& screen = static_cast<CChooseNewJobDlg&>(w);
            rows = screen.m_list.GetItemCount();
            for (int t = 0; t < 32; ++t) amenable += screen.AnswerOf(t) == CChooseNewJobDlg::kAmenable;
            if (amenable > 0) {
                firstAmenable = static_cast<int>(screen.m_list.GetItemData(0));
                headless::ClickRow(w, CChooseNewJobDlg::IDC_TEAMS, 0);
                headless::Click(w, CChooseNewJobDlg::IDC_ACCEPT_JOB);
            }
        })
        .End(IDOK);
    headless::Driver confirm;
    confirm.End(kYes);
    year.Press(3);
    EXPECT_EQ(rows, 32);
    // Six seasons into a league the handicap is 42: the clubs 43 or more below him answer by
    // their digit. He takes the first job offered.
    ASSERT_GT(amenable, 0);
    EXPECT_NE(firstAmenable, user);
    EXPECT_EQ(b.state->UserTeam(), firstAmenable);
}

}  // namespace
