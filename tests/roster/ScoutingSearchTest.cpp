// The scouts' search: the amounts of the salary boxes, who fits each source (the user's own
// players, run-out contracts, the draft pool, the team count), the amount compared, the order
// of the twenty results, and the screen: rows, a report opened on a result and the flags the
// report hands back through it.
#include <gtest/gtest.h>

#include "ReportLeague.h"
#include "roster/ScoutingRecommendationsDlg.h"
#include "roster/ScoutingSearch.h"

namespace {

using C = ScoutingCriteria;
using D = CScoutingRecommendationsDlg;
// Salary amounts are counted in units, and the boxes' items are multiplied by this one to give the
// amounts below.
constexpr int kUnit = 25;

// The cases agree with steps of one unit up to item 3 and two units after it: item 4 is 100 + 50 =
// 150 and item 19 is 100 + 16 x 50 = 900. Both bounds equal the amount shown, except that the
// lower bound of item 0 is 0.
TEST(ScoutingSearchRules, TheAmountBoxes) {
    const struct {
        int item, shown, lower, upper;
    } cases[] = {
        {0, 25, 0, 25},  // the first item admits any amount from 0
        {1, 50, 50, 50}, {3, 100, 100, 100}, {4, 150, 150, 150}, {5, 200, 200, 200}, {19, 900, 900, 900},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CScoutingSearch::ShownAmount(c.item, kUnit), c.shown) << c.item;
        EXPECT_EQ(CScoutingSearch::LowerBound(c.item, kUnit), c.lower) << c.item;
        EXPECT_EQ(CScoutingSearch::UpperBound(c.item, kUnit), c.upper) << c.item;
    }
    // The open upper end is still a finite number, 9999 x 25 = 249975, so a larger amount would
    // not pass it.
    EXPECT_EQ(CScoutingSearch::UpperBound(C::kInfinite, kUnit), 9999 * kUnit);
}

class ScoutingSearchTest : public ::testing::Test {
protected:
    // A player of another team under contract, at a known salary.
    int Contracted(int team, int group, int k = 0) {
        // The player is brought to one known state, so that a test changes just the property it is
        // about. Experience 6 lies inside the accepted range, and salary 100 matches item 3 of the
        // amount boxes.
        const int i = L.OnTeam(team, group)[static_cast<size_t>(k)];
        PlayerRecord& p = L.P(i);
        p.SetDesignation(kDesignationNone);
        p.SetContractYears(2);
        p.SetExperience(6);
        p.SetSalary(0, 100);
        return i;
    }
    bool Fits(int player, int source) {
        // Apart from the source the criteria keep their defaults, so the answer turns on the
        // player's team, contract and experience.
        C c;
        c.source = source;
        return CScoutingSearch(L.logic).Qualifies(player, c);
    }
    ReportLeague L;
};

TEST_F(ScoutingSearchTest, WhoFitsEachSource) {
    const int other = Contracted(3, 2), own = Contracted(ReportLeague::kUser, 2);
    const int expired = Contracted(3, 3), expiredYoung = Contracted(3, 4), ownExpired = Contracted(0, 5);
    // These three keep the two contract years they were given; the designation is what moves them
    // out of the rosters source.
    for (int i : {expired, expiredYoung, ownExpired}) L.P(i).SetDesignation(kDesignationExpired);
    L.P(expiredYoung).SetExperience(4);
    const int noContract = Contracted(3, 6);
    L.P(noContract).SetContractYears(0);
    const int veteran = Contracted(3, 7);
    L.P(veteran).SetExperience(25);
    const int free = L.OnTeam(kTeamFreeAgent, 2).front(), pool = L.OnTeam(kTeamFreeAgent, 3).front();
    L.P(pool).SetTeam(kTeamDraftPool);
    // The last team of a league of 31: word 9 equal to the team count is no team of the league.
    const int beyond = Contracted(31, 8);
    L.State().SetTeamCount(31);

    // Each player is tried against both sources, and no case fits both. Five of them fit neither,
    // so failing one source does not imply the other.
    const struct {
        int player;
        bool rosters, freeAgents;
        const char* what;
    } cases[] = {
        {other, true, false, "another team's player under contract"},
        {own, false, false, "the user's own players never"},
        {expired, false, true, "a veteran of five years whose contract ran out"},
        {expiredYoung, false, false, "four years are not enough"},
        {ownExpired, false, true, "the user's own veteran whose contract ran out"},
        {noContract, false, false, "no contract years left"},
        {veteran, false, false, "more than 24 years never"},
        {free, false, true, "a free agent"},
        {pool, false, false, "the draft pool"},
        {beyond, false, true, "a team at the team count is no team"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fits(c.player, C::kCurrentRosters), c.rosters) << c.what;
        EXPECT_EQ(Fits(c.player, C::kFreeAgents), c.freeAgents) << c.what;
    }
}

TEST_F(ScoutingSearchTest, TheAmountIsTheSalaryOrTheFirstYearRequest) {
    CScoutingSearch search(L.logic);
    const int other = Contracted(3, 2), expired = Contracted(3, 3);
    L.P(expired).SetDesignation(kDesignationExpired);
    const int free = L.OnTeam(kTeamFreeAgent, 2).front();
    EXPECT_EQ(search.Amount(other), 100);
    for (int i : {expired, free}) {
        // The demand is left in members of L.logic, so its parts are compared in the same pass,
        // before the next player's demand replaces them.
        L.logic.ComputeContractDemand(i);
        const int cost = L.logic.DemandFirstYearCapCost;
        // The next line divides the bonus by the years, so a demand without years has to stop the
        // test here.
        ASSERT_GT(L.logic.DemandYears(), 0);
        // The first year costs its salary plus an even share of the bonus, divided as integers.
        EXPECT_EQ(cost, L.logic.DemandSalary[0] + L.logic.DemandBonus / L.logic.DemandYears());
        EXPECT_EQ(search.Amount(i), cost);
    }

    // The same item in both boxes admits only that amount; the first lower item admits 0.
    C c;
    c.fromAmount = c.toAmount = 3;  // 4 units, 100
    EXPECT_TRUE(search.Qualifies(other, c));
    // Item 3 makes both bounds 100, so 101 is already too much.
    L.P(other).SetSalary(0, 101);
    EXPECT_FALSE(search.Qualifies(other, c));
    L.P(other).SetSalary(0, 0);
    c.fromAmount = 0;
    EXPECT_TRUE(search.Qualifies(other, c));
    // Item 1 has the lower bound 50, so a salary of 0 passes item 0 and fails here, with the upper
    // bound still at 100.
    c.fromAmount = 1;
    EXPECT_FALSE(search.Qualifies(other, c));
}

TEST_F(ScoutingSearchTest, TwentyBestByValueThenByPlayer) {
    CScoutingSearch search(L.logic);
    C c;
    const std::vector<int> found = search.Search(c);
    ASSERT_EQ(found.size(), 20u);
    // The best value is found again by a plain scan over all the players, independently of the
    // search's own sorting, and must equal that of the first result.
    int best = 0;
    for (int i = 0; i < L.Players(); ++i)
        if (search.Qualifies(i, c)) best = std::max(best, search.RankingValue(i, c));
    EXPECT_EQ(search.RankingValue(found[0], c), best);
    for (size_t k = 1; k < found.size(); ++k) {
        const int before = search.RankingValue(found[k - 1], c), now = search.RankingValue(found[k], c);
        // Equal values are ordered by the lower player index, which makes the list the same on
        // each run. The strict comparison of indexes also rules out a player listed twice.
        EXPECT_TRUE(before > now || (before == now && found[k - 1] < found[k])) << k;
        EXPECT_NE(L.P(found[k]).Team(), ReportLeague::kUser);
    }
    // RankingValue depends on the criteria's rank, so the same c goes to the search and to the
    // comparison.
    c.rank = C::kFuturePotential;
    const std::vector<int> future = search.Search(c);
    for (size_t k = 1; k < future.size(); ++k)
        EXPECT_GE(search.RankingValue(future[k - 1], c), search.RankingValue(future[k], c));
    c.fromExperience = 5;
    c.toExperience = 4;
    // A reversed range is accepted and gives an empty list; the bounds are not swapped.
    EXPECT_TRUE(search.Search(c).empty()) << "from above to finds nobody";
}

TEST_F(ScoutingSearchTest, TheScreenListsTheResultsAndPassesTheReportsFlagsOn) {
    // The user's own veteran whose contract ran out is the only young free-agent quarterback.
    const int ownExpired = Contracted(0, 1);
    L.P(ownExpired).SetDesignation(kDesignationExpired);
    // The last name has 14 letters and the row shows the first 11. The junior flag set below must
    // leave no suffix in the row, unlike the full name in the scouting report.
    L.blocks.lastNames[static_cast<size_t>(ownExpired)].Set("Abcdefghijklmn");
    L.blocks.firstNames[static_cast<size_t>(ownExpired)].Set("Firstname");
    L.P(ownExpired).SetJunior(1);
    // With 20 years the other quarterbacks fall outside the limit of six set on the screen, while
    // this player's 6 years just pass.
    for (int i = 0; i < L.Players(); ++i)
        if (i != ownExpired && L.P(i).PositionGroup() == kGroupQB) L.P(i).SetExperience(20);

    // In free agency an offer through the report's contract screen comes back as both flags.
    L.State().SetPhase(kPhaseFreeAgency);
    PlayerReportScreens screens;
    // Stands in for the contract screen and answers true, as after an offer that was made; both
    // flags checked at the end depend on this answer.
    screens.contract = [](CPlayerReportDlg&, bool) { return true; };
    D dlg;
    dlg.FillInputs(L.blocks, screens);
    // The source is set before the screen opens and must come through the search unchanged, so it
    // is checked again afterwards.
    dlg.m_nSource = C::kFreeAgents;
    std::vector<std::string> row;
    std::vector<int> walked;
    int items = 0;
    headless::Driver drive, report;
    // The boxes are set before the search button is clicked, because the rows are read straight
    // after that click and must reflect them.
    drive.SelectCombo(D::IDC_POSITION, 1).SelectCombo(D::IDC_EXPERIENCE_TO, 6).Click(D::IDC_SEARCH).Do([&](CWnd& w) {
        auto& list = static_cast<D&>(w).m_list;
        items = list.GetItemCount();
        row = {list.GetItemText(0, 0), list.GetItemText(0, 1), list.GetItemText(0, 2)};
    });
    // The click opens the player report, which the second script works through and closes before
    // this one ends the screen.
    drive.ClickRow(D::IDC_RESULTS, 0).End(IDOK);
    report.Do([&](CWnd& w) { walked = static_cast<CPlayerReportDlg&>(w).m_anPlayers; })
        .Click(CPlayerReportDlg::IDC_CONTRACT)
        .End(IDOK);
    dlg.DoModal();

    ASSERT_EQ(items, 1) << "the only quarterback of up to six years among the free agents";
    EXPECT_EQ(row, (std::vector<std::string>{"Abcdefghijk, Firstname", "QB", "City0 Team0"}));
    // The report is handed the same players in the same order as the results, so stepping through
    // it follows the list.
    EXPECT_EQ(walked, dlg.Results());
    EXPECT_EQ(dlg.m_nSource, C::kFreeAgents);
    EXPECT_TRUE(dlg.m_bRosterChanged);
    EXPECT_TRUE(dlg.m_bFreeAgencyOffer);
}

}  // namespace
