// The transaction report over a log written by the one writer: the texts of every kind of row
// (players, picks, staff), the terms, the red rows of the user's team, the sort orders, and the
// empty and the full log.
#include <gtest/gtest.h>

#include "StaffFixture.h"
#include "app/RosterCommandsDlg.h"
#include "league/TransactionLog.h"
#include "personnel/TransactionReportDlg.h"

#include <functional>

namespace {

using Report = CTransactionReportDlg;

// Amounts count in units of $10,000. From 100 up the text gives millions with two decimals, so 150
// reads "$1.50 mil."; below that it gives plain dollars, so 99 reads "$990,000". A single year is
// written "1yr." without a space, while other counts take " yrs.".
TEST(TransactionReportRules, TermsAndPickTexts) {
    const struct {
        int amount, years;
        const char* text;
    } terms[] = {
        {150, 3, "$1.50 mil., 3 yrs."}, {305, 5, "$3.05 mil., 5 yrs."}, {45, 1, "$450,000, 1yr."},
        {100, 2, "$1.00 mil., 2 yrs."}, {99, 2, "$990,000, 2 yrs."},
    };
    for (const auto& t : terms) EXPECT_EQ(Report::TermsText(t.amount, t.years), t.text) << t.amount;
    // The ordinal endings 1st, 2nd and 3rd are special cases and 7 stands for the plain "th" form.
    EXPECT_EQ(Report::PickText(2, 2005), "2nd round choice, 2005");
    EXPECT_EQ(Report::PickText(3, 2006), "3rd round choice, 2006");
    EXPECT_EQ(Report::PickText(7, 2005), "7th round choice, 2005");
    EXPECT_EQ(Report::PickText(1, 2005), "1st round choice, 2005");
}

// User team 2 is set before any row is recorded, so a row of team 2 shows the "**" prefix and rows
// of other teams do not.
class TransactionReportTest : public ::testing::Test {
protected:
    TransactionReportTest() { L.State().SetUserTeam(2); }

    // The ASSERT inside this helper ends only the helper on failure; the calling test carries on
    // with a shorter log.
    void Signing(int kind, const char* last, const char* first, int team, int group, int amount, int years,
                 int other = 0) {
        TransactionFields f;
        f.kind = kind, f.team = team, f.group = group, f.amount = amount, f.years = years, f.otherTeam = other;
        ASSERT_TRUE(RecordTransaction(L.State(), last, first, f));
    }
    // Runs the report; `steps` act on it before the rows are read.
    std::vector<Report::Row> Open(const std::function<void(headless::Driver&)>& steps = nullptr) {
        std::vector<Report::Row> rows;
        headless::Driver drive;
        if (steps) steps(drive);
        drive.Do([&](CWnd& w) {
            auto& dlg = static_cast<Report&>(w);
            // The item data of a list line is its index into Rows(). Reading through it gives the
            // rows in displayed order, which differs from the order of Rows() once the list is
            // sorted.
            for (int item = 0; item < dlg.m_list.GetItemCount(); ++item)
                rows.push_back(dlg.Rows()[static_cast<size_t>(dlg.m_list.GetItemData(item))]);
            noteShown = w.GetDlgItem(Report::IDC_LOG_FULL)->IsWindowVisible() != FALSE;
        });
        Report dlg;
        L.FillInputsOf(dlg);
        dlg.DoModal();
        return rows;
    }

    StaffLeague L;
    bool noteShown = false;
};

// Without a column click the rows come out in the order they were recorded, so expected[] lines up
// with the calls by position. Picks and staff show "---" as position, and rows without an amount
// have empty terms.
TEST_F(TransactionReportTest, RowsOfEveryShape) {
    Signing(kTxnSignedFreeAgent, "Zimmer", "Al", 2, 7, 150, 3);
    ASSERT_TRUE(RecordPickTransaction(L.State(), kTxnTradePick, 9, 4, 3, 2006));
    ASSERT_TRUE(RecordPickTransaction(L.State(), kTxnLostPick, 11, 0, 7, 2005));
    ASSERT_TRUE(RecordStaffTransaction(L.State(), kTxnHiredCoach, 5, 12, 30));
    Signing(kTxnSignedUnrestrictedFrom, "Baker", "Lee", 8, 15, 99, 2, 3);
    Signing(kTxnReleased, "Chen", "Bo", 8, 1, 0, 0);
    Signing(kTxnResignedUnrestricted, "Diaz", "Cy", 8, 16, 45, 1);
    const std::vector<Report::Row> rows = Open();
    // This must be an ASSERT: the loop below uses the row count to index expected[], so an eighth
    // row would read past its end.
    ASSERT_EQ(rows.size(), 7u);
    struct Expect {
        const char *shown, *team, *pos, *transaction, *terms;
        int icon;
    } expected[] = {
        {"**Zimmer, Al", "C2", "G", "signed as a free agent", "$1.50 mil., 3 yrs.", 109},
        {"3rd round choice, 2006", "C9", "---", "received in trade from C4", "", 115},
        {"7th round choice, 2005", "C11", "---", "lost draft pick for cap violation", "", 113},
        {"Last12, First30", "C5", "---", "hired as head coach", "", 111},
        {"Baker, Lee", "C8", "CB", "signed as an unrestricted free agent from C3", "$990,000, 2 yrs.", 109},
        {"Chen, Bo", "C8", "QB", "released", "", 112},
        {"Diaz, Cy", "C8", "S", "resigned as an unrestricted free agent", "$450,000, 1yr.", 109},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].shown);
        EXPECT_EQ(rows[i].shown, expected[i].shown);
        EXPECT_EQ(rows[i].team, expected[i].team);
        EXPECT_EQ(rows[i].pos, expected[i].pos);
        EXPECT_EQ(rows[i].transaction, expected[i].transaction);
        EXPECT_EQ(rows[i].terms, expected[i].terms);
        EXPECT_EQ(rows[i].icon, expected[i].icon);
    }
    EXPECT_FALSE(noteShown);
}

// The names are chosen to tell the rules apart. By raw bytes "**Young" would come before "3rd" and
// lower-case "adams" after "Young"; the expected order has neither, so the sort skips the marker
// and ignores case.
TEST_F(TransactionReportTest, SortsIgnoreTheMarkerPicksComeLastByPosAndTermsGoDown) {
    Signing(kTxnSignedFreeAgent, "Young", "Al", 2, 7, 150, 3);  // the user's team: "**Young"
    Signing(kTxnNewContract, "adams", "Bo", 4, 3, 305, 5);
    ASSERT_TRUE(RecordPickTransaction(L.State(), kTxnTradePick, 9, 4, 3, 2006));
    ASSERT_TRUE(RecordStaffTransaction(L.State(), kTxnHiredScout, 5, 12, 30));
    Signing(kTxnRenegotiated, "Moss", "Cy", 6, 10, 45, 1);
    // Each call opens a new report and clicks once, so no sort builds on the result of an earlier
    // one.
    auto order = [&](int column) {
        std::vector<std::string> players;
        for (const auto& r : Open([column](headless::Driver& d) { d.ColumnClick(Report::IDC_TRANSACTIONS, column); }))
            players.push_back(r.player);
        return players;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(order(Report::kColPlayer),
              (V{"3rd round choice, 2006", "adams, Bo", "Last12, First30", "Moss, Cy", "Young, Al"}));
    // The staff row and the pick both show "---", yet one sorts first and the other last. Between
    // them the players follow their group numbers: 3, 7, 10.
    EXPECT_EQ(order(Report::kColPos),
              (V{"Last12, First30", "adams, Bo", "Young, Al", "Moss, Cy", "3rd round choice, 2006"}));
    // Terms compare by amount: 305, 150, 45. Comparing the texts downward would put "$450,000"
    // first.
    const V byTerms = order(Report::kColTerms);  // the two rows without terms tie at the end
    EXPECT_EQ(V(byTerms.begin(), byTerms.begin() + 3), (V{"adams, Bo", "Young, Al", "Moss, Cy"}));
    // This order is not alphabetical, since "signed as a free agent" stands before "received in
    // trade from C4"; it equals the order of recording.
    EXPECT_EQ(order(Report::kColTransaction),
              (V{"Young, Al", "adams, Bo", "3rd round choice, 2006", "Last12, First30", "Moss, Cy"}));
}

TEST_F(TransactionReportTest, EmptyAndFullLogs) {
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(noteShown);
    // Signing asserts each success, so the refusals below can only come from the log having
    // reached its limit.
    for (int i = 0; i < LeagueState::kTransactions; ++i) Signing(kTxnReleased, "Chen", "Bo", 8, 1, 0, 0);
    TransactionFields late;
    late.kind = kTxnSignedFreeAgent;
    late.team = 3;
    // All three ways of recording must refuse a full log by returning false, and the refused moves
    // must leave the count at 2000.
    EXPECT_FALSE(RecordTransaction(L.State(), "Late", "Move", late));
    EXPECT_FALSE(RecordStaffTransaction(L.State(), kTxnHiredCoach, 3, 1, 1));
    EXPECT_FALSE(RecordPickTransaction(L.State(), kTxnLostPick, 3, 0, 1, 2005));
    EXPECT_EQ(Open().size(), 2000u);
    EXPECT_TRUE(noteShown) << "a full log says that later moves are missing";
}

TEST_F(TransactionReportTest, RosterCommandsOpenTheReportInAnyPhase) {
    Signing(kTxnReleased, "Chen", "Bo", 8, 1, 0, 0);
    L.State().SetPhase(kPhaseAmateurDraft);
    CRosterCommandsDlg commands;
    commands.m_pBlocks = &L.blocks;
    commands.m_pColors = L.blocks.colours.get();
    // Each team maps to the city of the same number.
    for (int t = 0; t < 32; ++t) commands.m_nTeamCities[t] = t;
    int rows = 0;
    // The step has to be queued before RunCommand, which opens the report modally. Taken() then
    // confirms that a dialog really consumed the driver.
    headless::Driver drive;
    drive.Do([&](CWnd& w) { rows = static_cast<Report&>(w).m_list.GetItemCount(); });
    commands.RunCommand(CRosterCommandsDlg::kTransactionLog);
    EXPECT_TRUE(drive.Taken());
    EXPECT_EQ(rows, 1);
}

TEST_F(TransactionReportTest, AMissingNameLibraryClosesTheReportWithItsMessage) {
    // The path has to change before DoModal, so that the report meets the missing file while
    // opening. No driver is queued, because the dialog must close by itself.
    L.blocks.settings->SetPath(UniverseSettings::kLastNameLibraryPath, PathJoin(L.folder, "Missing.dll"));
    Report dlg;
    L.FillInputsOf(dlg);
    dlg.DoModal();
    ASSERT_FALSE(headless::Messages().empty());
    EXPECT_EQ(headless::Messages().back().title, "Unable to Load Library");
    EXPECT_EQ(headless::Messages().back().text, "Check to ensure there is adequate hard disk space available.");
}

}  // namespace
