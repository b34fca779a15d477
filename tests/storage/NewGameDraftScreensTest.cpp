// The dispersal draft and the preferences screen, run headless by the driver.
#include <set>
#include "app/LeagueServices.h"
#include "roster/RosterDlg.h"
#include "roster/ScoutingRecommendationsDlg.h"
#include "roster/ScoutingSearch.h"
#include "storage/DispersalDraftDlg.h"
#include "storage/DraftPreferencesDlg.h"
#include "storage/NewGameFixture.h"

using DraftScreens = NewGameFixture;

// The draft dialog runs modally inside Build, so the driver is prepared first. The scout makes the
// user's picks too, which lets one long advance of the clock reach the last round.
TEST_F(DraftScreens, DispersalDraftRunsToTheEndByScoutAtFullSpeed) {
    headless::Driver drive;
    drive.Slide(CDispersalDraftDlg::kSpeedId, 10).Click(CDispersalDraftDlg::kScoutId).Advance(3'000'000).End(IDOK);
    const NewLeagueOutcome out = Build(1, 21, InitialDraftRun::kScreens);
    ASSERT_TRUE(out.ok);
    // Taken shows that the dialog did open, and the equal step counts that no step was left
    // waiting, as would happen if the draft closed early.
    EXPECT_TRUE(drive.Taken());
    EXPECT_EQ(drive.StepsRun(), drive.StepCount());
    int roster[32] = {};
    for (const PlayerRecord& p : view.players)
        if (p.OnTeam()) ++roster[p.Team()];
    for (int t = 0; t < 32; ++t) EXPECT_EQ(roster[t], 53) << "team " << t;
    EXPECT_EQ(view.state->Phase(), kPhasePreseason);
}

TEST_F(DraftScreens, UserPicksWhenOnTheClockAndCannotHaltTheDraft) {
    // The step fills this while the dialog is open, and the checks read it after Build. Both flags
    // start as true, so a step that never ran fails the checks for false.
    struct Seen {
        std::string next, caption;
        bool beginEnabled = true;
        bool rostersEnabled = true;
        int picksBefore = 0;
    } seen;
    headless::Driver drive;
    // Run the clock until the user's first turn, pick the top row, try to leave.
    drive.Click(CDispersalDraftDlg::kBeginId).Advance(200'000).Do([&](CWnd& w) {
        auto& dlg = static_cast<CDispersalDraftDlg&>(w);
        seen.next = w.GetDlgItemText(CDispersalDraftDlg::kNextChoiceId);
        seen.caption = w.GetWindowText();
        seen.beginEnabled = w.GetDlgItem(CDispersalDraftDlg::kBeginId)->IsWindowEnabled() != FALSE;
        seen.rostersEnabled = w.GetDlgItem(CDispersalDraftDlg::kRostersId)->IsWindowEnabled() != FALSE;
        seen.picksBefore = (dlg.Draft()->Round() - 1) * 32 + dlg.Draft()->Pick();
    });
    drive.SelectRow(CDispersalDraftDlg::kListId, 0).Click(CDispersalDraftDlg::kSelectId);
    // Cancel and the window's close command are two separate ways out. Each must be refused with
    // its own message while the draft runs, hence the two refusals counted below; the dialog stays
    // open for the steps that follow.
    drive.End(IDCANCEL).SysCommand(SC_CLOSE);
    drive.Slide(CDispersalDraftDlg::kSpeedId, 10).Click(CDispersalDraftDlg::kScoutId).Advance(3'000'000).End(IDOK);
    ASSERT_TRUE(Build(1, 22, InitialDraftRun::kScreens).ok);
    EXPECT_EQ(seen.next, "+++ Now +++");
    EXPECT_NE(seen.caption.find(", you are on the clock"), std::string::npos) << seen.caption;
    EXPECT_FALSE(seen.beginEnabled);
    // No roster screen was handed in: View Rosters stays grey rather than do nothing.
    EXPECT_FALSE(seen.rostersEnabled);
    int refusals = 0;
    for (const auto& m : headless::Messages()) refusals += m.title == "Can't Halt Draft";
    EXPECT_EQ(refusals, 2);
    // The user's own pick counts: his team ends with 53 like every other.
    int user = 0;
    // The user's team has index 7 in this league.
    for (const PlayerRecord& p : view.players) user += p.Team() == 7;
    EXPECT_EQ(user, 53);
}

// The scouts' recommendations, opened from the draft's roster screen, work in money: their
// amount boxes and the search read the minimum-salary unit while the league stores it only once
// the draft is over.
TEST_F(DraftScreens, ScoutingAmountsDuringTheDispersalDraftComeFromTheCap) {
    using D = CScoutingRecommendationsDlg;
    constexpr int kFromItem = 1, kToItem = 19;  // 2 to 36 units
    std::string lowest, highest;
    std::vector<int> amounts;
    int unit = -1, storedUnit = -1;
    // Three modal screens are nested: the draft opens the roster and the roster opens the scouting
    // screen. The drivers are declared in the order the screens open, and the inner two must end
    // before the draft's driver can go on.
    headless::Driver draft, roster, scouting;
    // The clock first runs to the user's turn, so that some rookies are already signed when the
    // search looks for them.
    draft.Click(CDispersalDraftDlg::kBeginId).Advance(200'000).Click(CDispersalDraftDlg::kRostersId);
    draft.Slide(CDispersalDraftDlg::kSpeedId, 10).Click(CDispersalDraftDlg::kScoutId).Advance(3'000'000).End(IDOK);
    roster.Click(CRosterDlg::IDC_RECOMMEND).End(IDOK);
    scouting.Do([&](CWnd& w) {
        auto& dlg = static_cast<D&>(w);
        lowest = dlg.m_cboAmountFrom.GetLBText(0);
        highest = dlg.m_cboAmountFrom.GetLBText(ScoutingCriteria::kAmountItems - 1);
    });
    scouting.SelectCombo(D::IDC_AMOUNT_FROM, kFromItem)
        .SelectCombo(D::IDC_AMOUNT_TO, kToItem)
        .Click(D::IDC_SEARCH)
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<D&>(w);
            CLeagueLogic logic;
            // The values are read here, during the draft, because the stored unit is set once it
            // ends. It starts at -1 above, so a later 0 proves that it was really read.
            logic.Attach(*dlg.m_pBlocks);
            storedUnit = logic.m_pLeagueState->MinimumSalaryUnit();
            // The unit comes from the cap by whole division: a cap of 755 would give 25, and the
            // highest amount, 36 units, would be 900.
            unit = logic.m_pLeagueState->SalaryCap() / 30;
            CScoutingSearch search(logic);
            for (int player : dlg.Results()) amounts.push_back(search.Amount(player));
        });
    scouting.End(IDOK);
    // The services passed here supply the roster screen; without them View Rosters stays disabled
    // and the two inner drivers would never be taken.
    ASSERT_TRUE(Build(1, 23, InitialDraftRun::kScreens, MakeNewLeagueServices()).ok);
    EXPECT_TRUE(scouting.Taken());
    EXPECT_EQ(storedUnit, 0) << "the league stores its unit after the draft";
    CLeagueLogic logic;
    logic.Attach(view);
    EXPECT_EQ(lowest, logic.FormatMoney(unit));
    EXPECT_EQ(highest, logic.FormatMoney(36 * unit));
    // An empty result would let the loop below pass without checking a single amount.
    ASSERT_FALSE(amounts.empty()) << "the rookies drafted so far";
    for (int a : amounts) {
        EXPECT_GE(a, CScoutingSearch::LowerBound(kFromItem, unit));
        EXPECT_LE(a, CScoutingSearch::UpperBound(kToItem, unit));
    }
}

TEST_F(DraftScreens, DispersalOrderIsAPermutationThatSnakes) {
    ASSERT_TRUE(Build(3, 3).ok);
    CLeagueLogic logic;
    logic.Attach(view);
    CDispersalDraft draft(logic);
    // The order is read only after Open.
    draft.Open();
    std::set<int> teams;
    // A set drops duplicates, so 32 entries from 32 slots mean that no team holds two slots.
    for (int s = 0; s < 32; ++s) teams.insert(draft.Order(s));
    EXPECT_EQ(teams.size(), 32u);
    for (int pick = 1; pick <= 32; ++pick) {
        EXPECT_EQ(draft.TeamOnTheClock(1, pick), draft.Order(pick - 1));
        // The second round runs backwards: pick 1 belongs to slot 31 and pick 32 to slot 0.
        EXPECT_EQ(draft.TeamOnTheClock(2, pick), draft.Order(32 - pick));
    }
    // The team of the last slot picks twice in a row at the turn.
    EXPECT_EQ(draft.TeamOnTheClock(1, 32), draft.TeamOnTheClock(2, 1));
}

// The eight weights must add up to 400. In the first case 80 is 30 too many, so the next slider
// falls from 50 to 20. In the last, six locked sliders hold 6 x 25 = 150 and leave 250: the one
// free slider stops at 100, and the moved one takes the other 150, although it was set to 0. With
// all others locked, the moved slider itself goes back to 50.
TEST(DraftPreferencesScreen, RebalanceKeepsTheTotalAndHonoursLocks) {
    struct Case {
        const char* what;
        int moved, value;
        std::vector<int> locked;
        std::vector<int> start;
        std::vector<int> expect;
    } cases[] = {
        {"quarterbacks up, running backs absorb",
         0,
         80,
         {},
         {50, 50, 50, 50, 50, 50, 50, 50},
         {80, 20, 50, 50, 50, 50, 50, 50}},
        {"kickers to 100", 4, 100, {}, {50, 50, 50, 50, 50, 50, 50, 50}, {50, 50, 50, 50, 100, 0, 50, 50}},
        {"kickers to 0", 4, 0, {}, {50, 50, 50, 50, 50, 50, 50, 50}, {50, 50, 50, 50, 0, 100, 50, 50}},
        {"all others locked",
         0,
         90,
         {1, 2, 3, 4, 5, 6, 7},
         {50, 50, 50, 50, 50, 50, 50, 50},
         {50, 50, 50, 50, 50, 50, 50, 50}},
        {"one free slider, moved one above 100",
         0,
         0,
         {2, 3, 4, 5, 6, 7},
         {50, 50, 25, 25, 25, 25, 25, 25},
         {150, 100, 25, 25, 25, 25, 25, 25}},
    };
    for (const Case& c : cases) {
        CDraftPreferencesDlg dlg;
        for (int k = 0; k < 8; ++k) dlg.m_nValues[k] = c.start[k];
        for (int k : c.locked) dlg.m_bLocked[k] = 1;
        dlg.m_nLastMoved = c.moved;
        // The search for a slider to absorb the difference begins at the right-hand neighbour,
        // which is why slider 1 answers for slider 0 and slider 5 for slider 4.
        dlg.m_nNext = c.moved + 1;
        // This comes after the loop that copies the start values, and so replaces the moved
        // slider's own.
        dlg.m_nValues[c.moved] = c.value;
        dlg.RebalancePositionWeights();
        for (int k = 0; k < 8; ++k) EXPECT_EQ(dlg.m_nValues[k], c.expect[k]) << c.what << " slider " << k;
    }
}

TEST_F(DraftScreens, PreferencesScreenValuesDriveTheUsersDraft) {
    headless::Driver prefs;
    // The first weight is raised to 100 and then locked, so the other seven must share the
    // remaining 300.
    prefs.Slide(CDraftPreferencesDlg::kFirstPositionSlider, 100)
        .Click(CDraftPreferencesDlg::kFirstLock)
        .Slide(CDraftPreferencesDlg::kFirstTraitSlider + 5, 20)
        .End(IDOK);
    const NewLeagueOutcome out = Build(2, 31, InitialDraftRun::kScreens);
    ASSERT_TRUE(out.ok);
    const DraftPreferences& user = out.preferences[7];
    EXPECT_EQ(user[0], 100);
    EXPECT_EQ(user.WeightSum(), 400);
    // The trait values follow the eight position weights, so trait slider 5 is value 8 + 5 = 13.
    EXPECT_EQ(user[13], 20);
    // The total of 400 holds for the other teams' preferences as well as for the user's.
    for (int t = 0; t < 32; ++t) EXPECT_EQ(out.preferences[t].WeightSum(), 400) << t;
}
