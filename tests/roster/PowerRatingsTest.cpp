// Power ratings: each conference ranked best first with the lower team first on a tie, the
// user's team marked, the starters alone early in the season, and a click opening the team's
// schedule (nothing beside the rows).
#include <gtest/gtest.h>

#include "ReportLeague.h"
#include "roster/PowerRatingsDlg.h"
#include "league/PowerRatings.h"

namespace {

using P = CPowerRatingsDlg;

TEST(PowerRatingsRules, ConferenceOrder) {
    const std::vector<int> ratings = {60, 50, 60, 40, 99, 60};
    const std::vector<int> conferences = {1, 1, 1, 1, 2, 2};
    EXPECT_EQ(P::ConferenceOrder(ratings, conferences, 1), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(P::ConferenceOrder(ratings, conferences, 2), (std::vector<int>{4, 5}));
}

TEST(PowerRatingsScreen, RanksMarksAndOpensSchedules) {
    ReportLeague L;
    for (int t = 0; t < 32; ++t) L.blocks.settings->SetConference(t, t < 16 ? 1 : 2);
    L.State().SetStage(kStageFirstRegular);
    std::vector<int> opened;
    P dlg;
    dlg.FillInputs(L.blocks);
    dlg.m_openTeamSchedule = [&opened](int team) { opened.push_back(team); };
    std::vector<std::string> american, national;
    std::vector<int> americanTeams;
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        P& p = static_cast<P&>(w);
        for (int item = 0; item < p.m_lstAmerican.GetItemCount(); ++item) {
            american.push_back(p.m_lstAmerican.GetItemText(item, 0));
            americanTeams.push_back(static_cast<int>(p.m_lstAmerican.GetItemData(item)));
        }
        for (int item = 0; item < p.m_lstNational.GetItemCount(); ++item)
            national.push_back(p.m_lstNational.GetItemText(item, 0));
    });
    drive.ClickRow(P::IDC_NATIONAL, 2);
    // A press below the last row selects nothing and opens nothing.
    drive.Do([](CWnd& w) {
        CListCtrl& list = static_cast<P&>(w).m_lstAmerican;
        CRect client;
        list.GetClientRect(&client);
        list.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, static_cast<unsigned>(client.bottom - 3)));
    });
    drive.End(IDOK);
    dlg.DoModal();

    ASSERT_EQ(american.size(), 16u);
    ASSERT_EQ(national.size(), 16u);
    EXPECT_EQ(std::count(american.begin(), american.end(), "**City0"), 1);
    EXPECT_EQ(std::count_if(national.begin(), national.end(), [](const std::string& t) { return t[0] == '*'; }), 0);
    // Before the third regular-season week the starters alone rank the teams.
    CPowerRatings power(L.logic);
    for (size_t k = 0; k < americanTeams.size(); ++k) {
        const int t = americanTeams[k];
        EXPECT_LT(t, 16);
        EXPECT_EQ(dlg.Ratings()[static_cast<size_t>(t)], power.StarterStrength(t));
        if (k > 0) {
            const int before = americanTeams[k - 1];
            EXPECT_TRUE(
                dlg.Ratings()[static_cast<size_t>(before)] > dlg.Ratings()[static_cast<size_t>(t)] ||
                (dlg.Ratings()[static_cast<size_t>(before)] == dlg.Ratings()[static_cast<size_t>(t)] && before < t));
        }
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ("City" + std::to_string(opened[0]), national[2]);
}

}  // namespace
