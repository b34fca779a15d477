// The staff list: winning percentages, who is listed in and out of the hiring period, the sort
// orders, the kind buttons, and the profiles opened from it.
#include <gtest/gtest.h>

#include <algorithm>

#include "StaffFixture.h"
#include "app/RosterCommandsDlg.h"
#include "controls/ColumnFit.h"
#include "controls/MarrBtn.h"
#include "platform/Headless.h"
#include "personnel/StaffListDlg.h"
#include "personnel/StaffProfileDlg.h"

namespace {

using List = CStaffListDlg;

TEST(StaffListRules, WinningPercentages) {
    // A tie counts as half a win, so 1-2-1 gives 1.5 / 4 = .375. The third decimal is cut, not
    // rounded: 2-1 is .6667 and reads .666. A man without games reads .000, with no division by
    // his zero games.
    const struct {
        int wins, losses, ties;
        const char* text;
    } cases[] = {
        {0, 0, 0, ".000"}, {0, 5, 0, ".000"},  {0, 0, 3, ".500"},  {2, 1, 0, ".666"},
        {1, 2, 1, ".375"}, {4, 0, 0, "1.000"}, {1, 19, 0, ".050"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(List::PercentageText(List::WinningPercentage(c.wins, c.losses, c.ties)), c.text)
            << c.wins << "-" << c.losses << "-" << c.ties;
    EXPECT_EQ(List::ListName("Wu", "Bartholomew-Christopher"), "Wu, Bartholomew-Christ") << "first name to 20 - 2";
    // When both names are long, each is cut to 10 letters. A short last name leaves its unused
    // letters to the first name, as in the case above.
    EXPECT_EQ(List::ListName("Abercrombie", "Christopher"), "Abercrombi, Christophe");
}

// Each test gets a fresh league of 36 coaches and 36 scouts, in which men 0-31 work for the team
// of their number. It starts in week 1 of the hiring period, so a test about another phase must
// set that phase before it opens the list.
class StaffListTest : public ::testing::Test {
protected:
    // Opens the list on one kind of staff and returns when the dialog closes. The drivers must
    // exist before this call, because they act while DoModal runs.
    void Run(List& dlg, int kind) {
        L.FillInputsOf(dlg);
        dlg.m_nStaffKind = kind;
        dlg.DoModal();
    }
    // Reads the rows in the order on screen. The item data holds an index into Rows(), so sorting
    // the control leaves that link intact. The rows are copied, so a test can look at them after
    // the window has gone.
    static std::vector<List::Row> Shown(CWnd& w) {
        auto& dlg = static_cast<List&>(w);
        std::vector<List::Row> rows;
        for (int item = 0; item < dlg.m_list.GetItemCount(); ++item)
            rows.push_back(dlg.Rows()[static_cast<size_t>(dlg.m_list.GetItemData(item))]);
        return rows;
    }
    // The man's number is an index within his own kind, so the rows must all be coaches or all be
    // scouts.
    static bool Listed(const std::vector<List::Row>& rows, int man) {
        for (const auto& r : rows)
            if (r.man == man) return true;
        return false;
    }

    StaffLeague L{4, 4};  // free scouts and coaches 32-35
};

TEST_F(StaffListTest, WhoIsListedInAndOutOfTheHiringPeriod) {
    // The four free scouts cover the four cases: 32 is free without a record, 33 retired without
    // one, 34 free with a record, and 35 retired with one.
    L.Scout(33).SetRetired(1);
    L.Scout(34).SetWins(3);  // free, with a career record
    L.Scout(35).SetRetired(1);
    L.Scout(35).SetLosses(2);
    std::vector<List::Row> during, after;
    headless::Driver drive;
    // The sort by team has to come before the rows are read, since the checks on the first and
    // last row depend on it.
    drive.ColumnClick(List::IDC_STAFF, List::kColTeam).Do([&](CWnd& w) { during = Shown(w); });
    List first;
    Run(first, List::kScouts);
    EXPECT_TRUE(Listed(during, 32)) << "free and not retired, in the period";
    EXPECT_FALSE(Listed(during, 33)) << "retired without a record";
    EXPECT_TRUE(Listed(during, 35)) << "retired with a record";
    EXPECT_EQ(during.back().teamKey, "ZZZ") << "men without a team sort last by team";
    EXPECT_EQ(during.front().team, "C0");

    L.State().SetPhase(kPhaseBeforeFreeAgency);
    headless::Driver later;
    later.Do([&](CWnd& w) {
        after = Shown(w);
        // The 32 scouts under contract, plus 34 and 35, who have a record.
        EXPECT_EQ(static_cast<List&>(w).m_list.GetItemCount(), 32 + 2);
    });
    List second;
    Run(second, List::kScouts);
    EXPECT_FALSE(Listed(after, 32)) << "no team and no record outside the period";
    EXPECT_TRUE(Listed(after, 34));
    EXPECT_TRUE(Listed(after, 35));
    // This loop would check nothing if man 35 were missing; the expectation just before it rules
    // that out.
    for (const auto& r : after)
        if (r.man == 35) {
            EXPECT_EQ(r.salaryText, "Retired");
            EXPECT_EQ(r.ageText, "---");
            EXPECT_EQ(r.contractText, "No");
        }
}

TEST_F(StaffListTest, KindButtonsSwitchTheListAndKeepTheSortColumn) {
    int coachesMode = 0, scoutsMode = 0;
    std::vector<List::Row> coaches, scouts;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            coaches = Shown(w);
            coachesMode = dynamic_cast<CMarrBtn*>(w.GetDlgItem(List::IDC_VIEW_COACHES))->m_nMode;
        })
        .ColumnClick(List::IDC_STAFF, List::kColAge)
        .Click(List::IDC_VIEW_SCOUTS)
        .Do([&](CWnd& w) {
            scouts = Shown(w);
            scoutsMode = dynamic_cast<CMarrBtn*>(w.GetDlgItem(List::IDC_VIEW_SCOUTS))->m_nMode;
            EXPECT_EQ(static_cast<List&>(w).SortColumn(), List::kColAge);
        });
    List dlg;
    Run(dlg, List::kCoaches);
    EXPECT_EQ(coachesMode, 2) << "the kind shown is latched";
    EXPECT_EQ(scoutsMode, 2);
    ASSERT_EQ(coaches.size(), 36u);
    // These rows were read before any column click, so they show the order in which the list
    // opens: by name, ignoring case.
    for (size_t i = 1; i < coaches.size(); ++i)
        EXPECT_LE(CompareNoCase(coaches[i - 1].sortName, coaches[i].sortName), 0);
    ASSERT_EQ(scouts.size(), 36u);
    // Ages repeat every 25 men (scouts 0 and 25 are both 40), so neighbours may be equal.
    for (size_t i = 1; i < scouts.size(); ++i) EXPECT_GE(scouts[i - 1].age, scouts[i].age) << "oldest first";
    EXPECT_EQ(scouts[0].row, scouts[0].man) << "a scout's row number is his index";
    EXPECT_EQ(coaches[0].row, 36 + coaches[0].man) << "a coach's follows the scouts";
}

TEST_F(StaffListTest, ProfilesStepThroughTheListAsShownAndAnOfferMarksTheList) {
    std::vector<int> shownOrder, stepped;
    headless::Driver list;
    // The order is recorded before any profile opens, and the later checks compare against it.
    list.ColumnClick(List::IDC_STAFF, List::kColContract)  // the free coaches first
        .Do([&](CWnd& w) {
            for (const auto& r : Shown(w)) shownOrder.push_back(r.man);
        })
        .ClickRow(List::IDC_STAFF, 0)
        .ClickRow(List::IDC_STAFF, 2);
    headless::Driver offer;  // the first profile: a pending offer to the shown man (free coach)
    offer.Do([&](CWnd& w) { stepped.push_back(static_cast<CStaffProfileDlg&>(w).StaffIndex()); })
        .Type(CStaffProfileDlg::IDC_SALARY, "$900,000")
        .Type(CStaffProfileDlg::IDC_COACH_YEARS, "2")
        .Click(CStaffProfileDlg::IDC_SUBMIT_OFFER);
    // This driver has no steps, but it must stand between the other two: drivers meet the windows
    // in the order they are declared, and without it the message would use up the one meant for
    // the second profile.
    headless::Driver submitted;  // its message
    headless::Driver walk;  // the second profile: only stepping
    walk.Do([&](CWnd& w) { stepped.push_back(static_cast<CStaffProfileDlg&>(w).StaffIndex()); })
        .Click(CStaffProfileDlg::IDC_NEXT)
        .Do([&](CWnd& w) { stepped.push_back(static_cast<CStaffProfileDlg&>(w).StaffIndex()); });
    List dlg;
    Run(dlg, List::kCoaches);
    ASSERT_EQ(stepped.size(), 3u);
    EXPECT_EQ(stepped[0], shownOrder[0]);
    EXPECT_EQ(stepped[1], shownOrder[2]);
    // Next goes from the third row to the fourth as sorted on screen, not to the next index in the
    // league.
    EXPECT_EQ(stepped[2], shownOrder[3]);
    EXPECT_GT(L.Coach(shownOrder[0]).OfferedSalary(0), 0) << "the first profile made an offer";
    EXPECT_EQ(dlg.m_bOfferMade, 1) << "kept although the later profile made none";
}

TEST_F(StaffListTest, RosterCommandsViewStaffOpensTheScouts) {
    CRosterCommandsDlg commands;
    commands.m_pBlocks = &L.blocks;
    commands.m_pColors = L.blocks.colours.get();
    // Outside the hiring period the four free scouts, who have no record, drop out, which leaves
    // the 32 counted below.
    L.State().SetPhase(kPhasePreseason);
    bool scouts = false;
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        const auto& list = static_cast<List&>(w);
        scouts = list.m_nStaffKind == List::kScouts && list.m_list.GetItemCount() == 32;
    });
    commands.RunCommand(CRosterCommandsDlg::kStaff);
    // Shows that a window did open; otherwise a false flag could not be told from a command that
    // opened nothing.
    EXPECT_TRUE(drive.Taken());
    EXPECT_TRUE(scouts) << "every scout with a team, outside the hiring period";
}

}  // namespace

// Each column has room for its longest text, measured in the list's font as it draws: a coach
// who is 1-0 read "1.0..." in the Pct column, which took five shares less than its text needs.
// A column short of room takes it from the columns whose texts leave room over; the Name
// column keeps the room of the longest name any man may have, and the list keeps its width.
TEST_F(StaffListTest, EveryColumnHasRoomForItsLongestText) {
    // A 1-0 record gives "1.000", a digit more than the usual ".666" form. The next two coaches
    // stretch the record and salary columns.
    L.Coach(0).SetWins(1);
    L.Coach(0).SetLosses(0);
    L.Coach(1).SetWins(188);
    L.Coach(1).SetLosses(122);
    L.Coach(1).SetTies(3);
    L.Coach(2).SetSalary(99999);
    std::vector<int> width, need;
    std::vector<std::string> pct;
    int client = 0, nameBefore = 0;
    headless::Driver drive;
    // Widths and needs are measured inside the driver because the list control exists only while
    // the dialog is open.
    drive.Do([&](CWnd& w) {
        CMarrList& list = static_cast<List&>(w).m_list;
        for (int c = 0; c < list.GetColumnCount(); ++c) {
            width.push_back(list.GetColumnWidth(c));
            need.push_back(ColumnFit::Needed(list, c));
        }
        for (int item = 0; item < list.GetItemCount(); ++item) pct.push_back(list.GetItemText(item, List::kColPct));
        CRect r;
        list.GetClientRect(&r);
        client = r.Width();
        // The Name column's width by the layout rule alone, before any room is moved between
        // columns.
        nameBefore = CLeagueLogic::ColumnWidth(140, 500, r, TRUE);
    });
    List dlg;
    Run(dlg, List::kCoaches);
    // Stops the test here if a column is missing, since the loop below indexes both vectors up to
    // kColumns.
    ASSERT_EQ(width.size(), static_cast<size_t>(List::kColumns));
    // Makes sure the long percentage was really on show, so that the width check on its column
    // means something.
    EXPECT_NE(std::find(pct.begin(), pct.end(), "1.000"), pct.end());
    int total = 0;
    for (int c = 0; c < List::kColumns; ++c) {
        EXPECT_GE(width[static_cast<size_t>(c)], need[static_cast<size_t>(c)]) << "column " << c;
        total += width[static_cast<size_t>(c)];
    }
    EXPECT_EQ(width[List::kColName], nameBefore);
    EXPECT_LE(total, client) << "the columns stay inside the list";
}
