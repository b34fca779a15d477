// The roster screen headless: switching teams and views with the sort column kept in range,
// the cap summary and its rookie reserve, the printout, a player's report opened from the list
// (and the list rebuilt around him when the report changes him), and Recommend Player.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReportLeague.h"
#include "ai/DepthChartWords.h"
#include "platform/FontMetrics.h"
#include "platform/Printing.h"
#include "roster/RosterDlg.h"
#include "roster/ScoutingRecommendationsDlg.h"

namespace {

using R = CRosterDlg;

// Each test queues its steps on a headless::Driver first, then runs them all inside
// roster.DoModal(). The steps are lambdas that copy what the screen shows into locals of the test,
// and the expectations follow once the dialog has closed. A dialog opened from the screen, such as
// a print dialog or a player's report, gets a driver of its own. L holds the league the screen
// shows, and changes made on either side are expected to be seen on the other.
class RosterScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        roster.FillInputs(L.blocks);
        // Must be set before DoModal, as the first look expects the screen to open on this team.
        roster.m_nShownTeam = ReportLeague::kUser;
    }
    // The cast is unchecked, so use it only in steps of the roster screen's own driver; steps of a
    // nested dialog's driver receive that dialog's window.
    static R& Screen(CWnd& w) { return static_cast<R&>(w); }
    static CListCtrl& List(CWnd& w) { return *static_cast<CListCtrl*>(w.GetDlgItem(R::IDC_PLAYERS)); }
    // The players of the list in its order.
    static std::vector<int> Shown(CWnd& w) {
        std::vector<int> players;
        // ListOrder gives indices into Rows(), not players, so each one goes through its row to
        // reach the player.
        for (int row : Screen(w).ListOrder()) players.push_back(Screen(w).Rows()[static_cast<size_t>(row)].player);
        return players;
    }
    int Listed(int team) const {
        int n = 0;
        // Adds 1 for each player the listing rule accepts, which gives a row count worked out
        // without the dialog. It takes kFreeAgents as well as a team.
        for (const PlayerRecord& p : L.blocks.players) n += RosterTable::Listed(p, team);
        return n;
    }

    // Declared before roster, so the league is built first and destroyed last.
    ReportLeague L;
    R roster;
};

TEST_F(RosterScreenTest, TeamsViewsAndTheSortColumn) {
    roster.m_nSortColumn = 7;  // College, A to Z
    struct Seen {
        std::string title, team;
        int rows = 0, columns = 0, sort = 0;
        std::vector<std::string> colleges;
        std::string salaryCap, room;
    } seen[4];
    // The returned step runs later, inside DoModal, when the argument of look is gone; k is
    // therefore captured by value. The seen array outlives DoModal and can be held by reference.
    auto look = [&](int k) {
        return [&, k](CWnd& w) {
            Seen& s = seen[k];
            s.title = w.GetWindowText();
            s.rows = List(w).GetItemCount();
            s.columns = List(w).GetColumnCount();
            s.sort = Screen(w).m_nSortColumn;
            s.team = w.GetDlgItemText(R::IDC_TEAM);
            s.salaryCap = w.GetDlgItemText(R::IDC_SALARY_CAP);
            s.room = w.GetDlgItemText(R::IDC_ROOM_UNDER_CAP);
            // Only the texts of the first look are compared, since the other views here have six
            // or four columns and no column 7.
            for (int item = 0; item < List(w).GetItemCount(); ++item)
                s.colleges.push_back(List(w).GetItemText(item, 7));
        };
    };
    headless::Driver drive;
    drive.Do(look(0)).Click(R::IDC_INJURY_REPORT).Do(look(1));
    // The leading blank is part of the combo's entry and reappears in the title. Column 5 is the
    // last of the Injury Report, so the move to a view of four columns has to pull the sort in a
    // second time, from 5 to 3.
    drive.SelectComboText(R::IDC_TEAM, " Free Agents").ColumnClick(R::IDC_PLAYERS, 5).Do(look(2));
    drive.Click(R::IDC_ATTITUDE_ADVISORY).Do(look(3)).End(IDOK);
    roster.DoModal();

    EXPECT_EQ(seen[0].title, "City0 Team0 Roster");
    EXPECT_EQ(seen[0].team, "City0 Team0");
    EXPECT_EQ(seen[0].rows, Listed(0));
    EXPECT_EQ(seen[0].columns, 8);
    EXPECT_TRUE(std::is_sorted(seen[0].colleges.begin(), seen[0].colleges.end())) << "sorted by college";
    EXPECT_FALSE(seen[0].room.empty());
    // Column 7 is beyond the Injury Report: the sort moves to its last column.
    EXPECT_EQ(seen[1].title, "City0 Team0 Injury Report");
    EXPECT_EQ(seen[1].columns, 6);
    EXPECT_EQ(seen[1].sort, 5);
    EXPECT_EQ(seen[2].title, " Free Agents Injury Report");
    EXPECT_EQ(seen[2].rows, Listed(RosterTable::kFreeAgents));
    EXPECT_EQ(seen[2].salaryCap, "$75,000,000");
    EXPECT_EQ(seen[2].room, "") << "the free agents have no cap summary but the cap";
    // Without team chemistry the Attitude Advisory has four columns.
    EXPECT_EQ(seen[3].columns, 4);
    EXPECT_EQ(seen[3].sort, 3);
    EXPECT_EQ(roster.m_nView, kViewAttitudeAdvisory);
    // The dialog object keeps its view and sort column after it closes.
    EXPECT_EQ(roster.m_nSortColumn, 3);
    EXPECT_EQ(roster.ShownTeam(), RosterTable::kFreeAgents);
    EXPECT_EQ(roster.ScoutingTeam(), ReportLeague::kUser) << "the scouts stay the user's";
}

TEST_F(RosterScreenTest, CapSummaryHoldsTheRookieReserveWhileTheDraftIsAhead) {
    std::vector<RosterRow> rows;
    int underContract = 0, active = 0;
    for (int i = 0; i < L.Players(); ++i) {
        const PlayerRecord& p = L.P(i);
        if (p.Team() != 0) continue;
        RosterRow row;
        row.player = i;
        rows.push_back(row);
        // The comparison adds 0 or 1. A player on the team whose contract has run out gets a row
        // but is not counted.
        underContract += p.ContractYears() > 0;
        active += p.ContractYears() > 0 && p.RosterStatus() == kRosterActive;
    }
    // One man is made inactive so that the two counts can differ; otherwise a summary that ignored
    // the roster status would pass. The next line takes him off again only if he has a contract,
    // and relies on his having been active when he was counted.
    L.P(rows[0].player).SetRosterStatus(kRosterInactive);
    active -= L.P(rows[0].player).ContractYears() > 0;
    // Dead money is in units of $10,000: 40 reads as $400,000 for this year and 7 as $70,000 for
    // the next. It is set before the cap room is worked out so that the room is figured with it in
    // place.
    L.State().SetDeadMoney(0, 0, 40);
    L.State().SetDeadMoney(0, 1, 7);
    const int points = L.logic.DraftPickPoints(0, -1, -1);
    // With no points the reserve would be zero, and the phases with and without it would show the
    // same amount.
    ASSERT_GT(points, 0);
    // Called for what it leaves in RoomForSigning, not for its result. The value is copied at
    // once, before Summarize uses the same logic object.
    L.logic.CapRoom(0);
    const int signing = L.logic.RoomForSigning;

    L.State().SetPhase(kPhaseFreeAgency);
    const RosterCapSummary free = RosterSummary::Summarize(L.logic, rows, 0);
    EXPECT_EQ(free.underContract, std::to_string(underContract));
    EXPECT_EQ(free.active, std::to_string(active));
    // The reserve is the minimum salary unit times the team's draft pick points, taken off the
    // room before it is formatted.
    EXPECT_EQ(free.maxForNewPlayer, L.logic.FormatMoney(signing - L.State().MinimumSalaryUnit() * points));
    EXPECT_EQ(free.lostThisYear, "$400,000");
    EXPECT_EQ(free.lostNextYear, "$70,000");
    EXPECT_EQ(free.usedNextYear, L.logic.FormatMoney(L.logic.NextYearCapTotal(0)));
    // In these phases nothing is held back, so the whole room is offered to a new player.
    for (int phase : {kPhaseBeforeTrainingCamp, kPhaseRegularSeason}) {
        L.State().SetPhase(phase);
        const std::string most = RosterSummary::Summarize(L.logic, rows, 0).maxForNewPlayer;
        EXPECT_EQ(most, L.logic.FormatMoney(signing)) << phase;
    }
    for (int phase : {kPhaseStaffHiring, kPhaseBeforeFreeAgency, kPhaseBeforeAmateurDraft, kPhaseAmateurDraft,
                      kPhaseBeforeExpansionDraft})
        EXPECT_TRUE(RosterSummary::HoldsRookieReserve(phase)) << phase;
}

TEST_F(RosterScreenTest, PrintsTheListAsShownWithItsLegendAndSummary) {
    const int tall = L.First(0, 1);
    // 74 inches is 6 feet 2, printed as 6-2.
    L.P(tall).SetHeight(74);
    L.P(tall).SetUniformNumber(1);
    // The first quarterback's slot makes him a starter, which gives him the $$ marker looked for
    // below.
    L.Team(0)[DepthWord::kQB1] = L.P(tall).Id();
    std::string team, freeAgents;
    // One driver for the screen and one for each of the two print dialogs it opens.
    headless::Driver drive, print, printAgain;
    print.Print();
    printAgain.Print();
    // Read straight after the print, because the second print replaces the last job.
    drive.Click(R::IDC_PRINT).Do([&](CWnd&) { team = LastPrintJob()->Text(); });
    drive.SelectComboText(R::IDC_TEAM, " Free Agents").Click(R::IDC_PRINT).Do([&](CWnd&) {
        freeAgents = LastPrintJob()->Text();
    });
    drive.End(IDOK);
    roster.DoModal();

    EXPECT_NE(team.find("City0 Team0 Roster, Standard View\n"), std::string::npos) << team;
    EXPECT_NE(team.find("  Player                #   Pos  HT   WT   Exp  Birthdate   College"), std::string::npos);
    // Sorted by number, so the quarterback wearing 1 comes first: his height takes five characters.
    const std::string name = L.blocks.lastNames[static_cast<size_t>(tall)].c_str() + std::string(", Quinn");
    // The newline in the search ties the marker to the start of a printed line.
    const size_t row = team.find("\n$$" + name);
    ASSERT_NE(row, std::string::npos) << "the marker prints before the name\n" << team;
    // row is at the newline, so 1 skips it and 24 reaches the number column, where the # stands in
    // the heading. The 14 characters are 4 for the number, 5 for the position and 5 for the
    // height.
    EXPECT_EQ(team.substr(row + 1 + 24, 14), "1   QB   6-2  ");
    EXPECT_NE(team.find("$$ - player is in starting lineup, ## - player is inactive."), std::string::npos);
    EXPECT_NE(team.find("Salary Cap: $75,000,000"), std::string::npos);
    EXPECT_NE(team.find("Cap Room Required Next Year: $"), std::string::npos);
    EXPECT_NE(freeAgents.find(" Free Agents Roster, Standard View"), std::string::npos);
    EXPECT_NE(freeAgents.find("## - player is inactive."), std::string::npos);
    EXPECT_EQ(freeAgents.find("Salary Cap:"), std::string::npos) << "no summary for the free agents";
}

// Every view prints inside the page: a view whose columns are wider than a line of the
// printer's font prints in a smaller size of it. The Contract View's "Save if Release" column
// ran past the paper's edge ("$850,").
TEST_F(RosterScreenTest, EveryViewPrintsItsColumnsInsideThePage) {
    // Holding the pointers keeps each view's job after the next print has replaced it as the last
    // one.
    std::vector<std::shared_ptr<PrintJobSink>> jobs;
    headless::Driver drive, prints[kRosterViews];
    for (int view = 0; view < kRosterViews; ++view) {
        prints[view].Print();
        // The view buttons have consecutive ids in the order of the view numbers, so jobs ends up
        // indexed by view.
        drive.Click(R::IDC_STANDARD_VIEW + view).Click(R::IDC_PRINT).Do([&](CWnd&) { jobs.push_back(LastPrintJob()); });
    }
    drive.End(IDOK);
    roster.DoModal();

    ASSERT_EQ(jobs.size(), static_cast<size_t>(kRosterViews));
    const PrinterSetup page;
    for (int view = 0; view < kRosterViews; ++view) {
        const PrintedDocument& doc = jobs[static_cast<size_t>(view)]->Documents().back();
        int longest = 0;
        for (const PrintedPage& p : doc.pages)
            for (const PrintedText& t : p.texts) {
                // Trailing blanks are padding and put nothing on paper, so they are cut before the
                // width is measured.
                std::string shown = t.text;
                while (!shown.empty() && shown.back() == ' ') shown.pop_back();
                // Measured in the text's own font, so a view printed in a smaller size is judged
                // by that size.
                const int right = t.at.x + FontMetrics::TextExtent(t.font, shown).cx;
                longest = std::max(longest, static_cast<int>(shown.size()));
                EXPECT_LE(right, page.width) << RosterTable::ViewName(view) << ": " << shown;
            }
        // Guards the width check against passing on an empty page or on scraps of text.
        EXPECT_GT(longest, 40) << RosterTable::ViewName(view);
    }
    const std::string contract = jobs[kViewContract]->Text();
    EXPECT_NE(contract.find("OnTm   EndCnt Exp  Cap Cost        Save if Rlse"), std::string::npos) << contract;
}

TEST_F(RosterScreenTest, APlayersReportWalksTheListAndAChangeRebuildsItAroundHim) {
    int clicked = -1;
    std::vector<int> shown, walked;
    int position = -1, selectedAfter = -1;
    std::string cellAfter;
    headless::Driver drive, report;
    // The order is recorded after the sort by weight and before the click, since the click opens
    // the report and its change rebuilds the list.
    drive.ColumnClick(R::IDC_PLAYERS, 4).Do([&](CWnd& w) {
        shown = Shown(w);
        clicked = shown[3];
    });
    drive.ClickRow(R::IDC_PLAYERS, 3).Do([&](CWnd& w) {
        // The search from -1 starts at the top and returns -1 when nothing is selected. The tests
        // of item below keep that -1 from being turned into a huge index.
        const int item = List(w).GetNextItem(-1, LVNI_SELECTED);
        selectedAfter = item < 0 ? -1 : Shown(w)[static_cast<size_t>(item)];
        cellAfter = item < 0 ? "" : List(w).GetItemText(item, 0);
    });
    drive.End(IDOK);
    report
        .Do([&](CWnd& w) {
            auto& card = static_cast<CPlayerReportDlg&>(w);
            walked = card.m_anPlayers;
            position = card.m_nListPosition;
        })
        .Click(CPlayerReportDlg::IDC_INACTIVE_ROSTER)
        .End(IDOK);
    roster.DoModal();

    EXPECT_EQ(walked, shown) << "Prev and Next walk the list as it is shown";
    EXPECT_EQ(position, 3);
    EXPECT_EQ(L.P(clicked).RosterStatus(), kRosterInactive);
    EXPECT_TRUE(roster.m_bRosterChanged);
    EXPECT_FALSE(roster.m_bFreeAgencyOffer);
    EXPECT_EQ(selectedAfter, clicked) << "the same player is selected after the rebuild";
    // The cell begins with the marker, so ## shows that the row was built anew with the new
    // status. If nothing was selected, the text is empty and the check fails without throwing.
    EXPECT_EQ(cellAfter.substr(0, 2), "##");
}

TEST_F(RosterScreenTest, RecommendPlayerLooksAtTheCurrentRosters) {
    // Both start at values the expectations reject, so a step that never ran makes the test fail.
    int source = -1, selected = 0;
    headless::Driver drive, recommend;
    // The step after the click reads the list once the recommendations dialog has closed.
    drive.Click(R::IDC_RECOMMEND).Do([&](CWnd& w) { selected = List(w).GetNextItem(-1, LVNI_SELECTED); }).End(IDOK);
    recommend.Do([&](CWnd& w) { source = static_cast<CScoutingRecommendationsDlg&>(w).m_cboSource.GetCurSel(); })
        .End(IDOK);
    roster.DoModal();
    EXPECT_EQ(source, ScoutingCriteria::kCurrentRosters);
    EXPECT_EQ(selected, -1);
    EXPECT_FALSE(roster.m_bRosterChanged);
}

}  // namespace
