// The ratings and salary screens: the rows each position shows, the play-style list, the
// potential's bounds, the contract years, and that Cancel hands nothing back.
#include <gtest/gtest.h>

#include "editor/program/EditorLook.h"
#include "editor/program/PlayerRatingsDlg.h"
#include "editor/program/PlayerSalaryDlg.h"
#include "platform/ComboBox.h"
#include "platform/Headless.h"

namespace {

using Ratings = CPlayerRatingsDlg;

// Both hooks call headless::Reset, so the message list a test inspects holds only what its own
// screens raised. The two helpers take record word numbers and subtract kFirstWord, because
// m_nValues is indexed from that word and not from 0.
class RatingsTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
    void TearDown() override { headless::Reset(); }
    // Value of record word w in the screen's copy.
    static int Word(const Ratings& dlg, int w) { return dlg.m_nValues[w - Ratings::kFirstWord]; }
    static void SetWord(Ratings& dlg, int w, int v) { dlg.m_nValues[w - Ratings::kFirstWord] = v; }
};

// Steps are given to the driver before DoModal and act on the open screen, so what they see is
// copied into locals and compared once DoModal has returned.
TEST_F(RatingsTest, EachPositionShowsItsRows) {
    // firstWord belongs to row 0 and lastWord to row rows - 1. For position 9 with 4 rows, RowWord
    // must give 57 for row 0, 75 for row 3 and 0 for row 4.
    const struct {
        int position;
        int rows;  // rows shown, from row 0
        int firstWord, lastWord;
    } cases[] = {
        {1, 21, 31, 56},  // quarterbacks use every row but the last
        {3, 20, 28, 75},  // fullbacks rate as running backs
        {6, 14, 48, 75},  {9, 4, 57, 75},  // an offensive lineman: four rows
        {13, 7, 60, 66},  {16, 6, 67, 75}, {20, 10, 67, 75},
        {27, 10, 69, 56}, {0, 21, 31, 56},  // outside the table: as a quarterback
        {40, 21, 31, 56},
    };
    for (const auto& c : cases) {
        Ratings dlg;
        dlg.m_nPosition = c.position;
        // No case expects -1, so a driver step that never ran fails the count check below instead
        // of passing unnoticed.
        int shown = -1;
        std::string firstCaption;
        headless::Driver drive;
        drive.Do([&](CWnd& w) {
            shown = 0;
            for (int r = 0; r < Ratings::kRows; ++r) {
                const bool visible = w.GetDlgItem(Ratings::RowListId(r))->IsWindowVisible() != FALSE;
                // A row's caption and list must be shown or hidden together, or a label would
                // stand without its list.
                EXPECT_EQ(visible, w.GetDlgItem(Ratings::RowCaptionId(r))->IsWindowVisible() != FALSE);
                // Visible rows have to run from 0 without a gap; a matching total alone would not
                // prove that.
                EXPECT_EQ(visible, r < c.rows) << "position " << c.position << " row " << r;
                shown += visible;
            }
            firstCaption = w.GetDlgItemText(Ratings::RowCaptionId(0));
        });
        dlg.DoModal();
        EXPECT_EQ(shown, c.rows) << c.position;
        const int group = Ratings::GroupOf(c.position);
        EXPECT_EQ(Ratings::RowWord(group, 0), c.firstWord) << c.position;
        EXPECT_EQ(Ratings::RowWord(group, c.rows - 1), c.lastWord) << c.position;
        // Word 0 marks the first row past a group's end. Even the longest group, 21 rows, leaves
        // one row of the table for it.
        EXPECT_EQ(Ratings::RowWord(group, c.rows), 0) << c.position;
    }
    // Row ids are not one unbroken run: captions jump by 14 between rows 4 and 5, so ids must come
    // from RowCaptionId and RowListId, not from adding the row to a base.
    EXPECT_EQ(Ratings::RowCaptionId(4), 1038);
    EXPECT_EQ(Ratings::RowCaptionId(5), 1052);
    EXPECT_EQ(Ratings::RowListId(21), 1085);
}

TEST_F(RatingsTest, ListsSetTheirWordsAndOkChecksThePotential) {
    // A quarterback: row 13 is the play style, listed from value 1 at place 0.
    Ratings qb;
    qb.m_nPosition = 1;
    // Word 24 is behind the overall list, 25 the potential, 27 the play style and 31 this
    // position's row 0.
    SetWord(qb, 24, 3);
    SetWord(qb, 25, 40);
    SetWord(qb, 27, 0);
    SetWord(qb, 31, 7);
    // Both start values differ from the expected ones (-1 and 3), so the checks fail if the step
    // does not run.
    int styleShown = 0, overallShown = -1;
    std::string styleText;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            auto* style = static_cast<CComboBox*>(w.GetDlgItem(Ratings::RowListId(13)));
            styleShown = style->GetCurSel();
            // Place 2 stands for value 3, since this list starts at value 1.
            styleText = style->GetLBText(2);
            overallShown = static_cast<CComboBox*>(w.GetDlgItem(Ratings::IDC_OVERALL))->GetCurSel();
            EXPECT_EQ(static_cast<CComboBox*>(w.GetDlgItem(Ratings::RowListId(0)))->GetCurSel(), 7);
        })
        .SelectCombo(Ratings::RowListId(0), 0)  // "Overall"
        .SelectCombo(Ratings::RowListId(1), 9)
        .SelectCombo(Ratings::IDC_OVERALL, 8)
        .Type(Ratings::IDC_POTENTIAL, "101")
        .End(IDOK)  // refused: stays open
        .Type(Ratings::IDC_POTENTIAL, "100")
        .End(IDOK);
    qb.DoModal();
    EXPECT_EQ(styleShown, -1) << "a play style of 0 shows no selection";
    EXPECT_EQ(styleText, "Long Passes");
    EXPECT_EQ(overallShown, 3);
    // Two OKs but one message: 101 is refused and 100 passes. The assertion stops the test here
    // because the next lines index the first message.
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Choose New Percentage");
    EXPECT_EQ(headless::Messages()[0].text, "The potential percentage must be set between 0 and 100");
    EXPECT_EQ(qb.m_nResult, 1);
    // Apart from the play style, a list's place is the word's value: places 0, 9 and 8 arrive
    // unchanged in words 31, 32 and 24.
    EXPECT_EQ(Word(qb, 31), 0);
    EXPECT_EQ(Word(qb, 32), 9);
    EXPECT_EQ(Word(qb, 24), 8);
    EXPECT_EQ(Word(qb, 25), 100);
    EXPECT_EQ(Word(qb, 27), 0) << "untouched, the play style keeps 0";

    // The play style set and the boundaries of the percentage.
    for (const char* potential : {"0", "100"}) {
        Ratings dlg;
        dlg.m_nPosition = 1;
        headless::Driver d;
        // Both ends of the range, 0 and 100, must be accepted at the first OK.
        d.SelectCombo(Ratings::RowListId(13), 2).Type(Ratings::IDC_POTENTIAL, potential).End(IDOK);
        dlg.DoModal();
        EXPECT_EQ(dlg.m_nResult, 1) << potential;
        // Place 2 is stored as 2 + 1 = 3, the reverse of the shift that makes a stored 0 show as
        // -1.
        EXPECT_EQ(Word(dlg, 27), 3);
    }

    // A running back never sees the play style, so his word 27 stays as it is.
    Ratings back;
    back.m_nPosition = 2;
    SetWord(back, 27, 2);
    headless::Driver d;
    d.SelectCombo(Ratings::RowListId(0), 5).End(IDOK);
    back.DoModal();
    // The same row 0 that wrote word 31 for a quarterback writes word 28 here, because the
    // position's group picks the word.
    EXPECT_EQ(Word(back, 28), 5);
    EXPECT_EQ(Word(back, 27), 2);
}

// A list is changed before each Cancel, so the result of 0 is tested with an edit pending. The
// caller tells the two endings apart by m_nResult: 1 after an accepted OK, 0 after Cancel.
TEST_F(RatingsTest, CancelHandsNothingBack) {
    Ratings dlg;
    dlg.m_nPosition = 9;
    SetWord(dlg, 57, 4);
    headless::Driver d;
    d.SelectCombo(Ratings::RowListId(0), 1).End(IDCANCEL);
    dlg.DoModal();
    EXPECT_EQ(dlg.m_nResult, 0);

    CPlayerSalaryDlg salary;
    headless::Driver s;
    s.SelectCombo(CPlayerSalaryDlg::IDC_YEARS, 3).End(IDCANCEL);
    salary.DoModal();
    EXPECT_EQ(salary.m_nResult, 0);
}

TEST(Salary, ContractLengthClearsAndOpensYears) {
    headless::Reset();
    CPlayerSalaryDlg dlg;
    // Index 0 is the contract length; year y has its salary at 2y - 1 and its bonus at 2y. Year 3
    // therefore starts with 300 at index 5 and 30 at index 6.
    dlg.m_nValues[0] = 5;
    for (int y = 1; y <= 7; ++y) {
        dlg.m_nValues[2 * y - 1] = 100 * y;  // salaries, and some in years beyond the contract
        dlg.m_nValues[2 * y] = 10 * y;
    }
    std::vector<bool> enabledAtStart, enabledAfterTwo, enabledAfterFour;
    std::string year3AfterTwo, year3AfterFour;
    // A year counts as open only when both its salary and its bonus edit are enabled. Entry 0 of
    // the result is year 1.
    auto enabled = [](CWnd& w) {
        std::vector<bool> e;
        for (int y = 1; y <= 7; ++y)
            e.push_back(w.GetDlgItem(CPlayerSalaryDlg::SalaryId(y))->IsWindowEnabled() &&
                        w.GetDlgItem(CPlayerSalaryDlg::BonusId(y))->IsWindowEnabled());
        return e;
    };
    headless::Driver d;
    // The order matters: the contract is cut from 5 years to 2 and then raised to 4, which shows
    // whether years 3 and 4 come back with their old amounts.
    d.Do([&](CWnd& w) { enabledAtStart = enabled(w); })
        .Type(CPlayerSalaryDlg::SalaryId(1), "437")
        .SelectCombo(CPlayerSalaryDlg::IDC_YEARS, 2)
        .Do([&](CWnd& w) {
            enabledAfterTwo = enabled(w);
            year3AfterTwo = w.GetDlgItemText(CPlayerSalaryDlg::SalaryId(3));
        })
        .SelectCombo(CPlayerSalaryDlg::IDC_YEARS, 4)
        .Do([&](CWnd& w) {
            enabledAfterFour = enabled(w);
            year3AfterFour = w.GetDlgItemText(CPlayerSalaryDlg::BonusId(3));
        })
        .Type(CPlayerSalaryDlg::BonusId(4), "25")
        .End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(enabledAtStart, (std::vector<bool>{true, true, true, true, true, false, false}));
    EXPECT_EQ(enabledAfterTwo, (std::vector<bool>{true, true, false, false, false, false, false}));
    EXPECT_EQ(year3AfterTwo, "0");
    EXPECT_EQ(enabledAfterFour, (std::vector<bool>{true, true, true, true, false, false, false}));
    // Reopening a year does not restore it: year 3's bonus was 30, the cut to 2 years cleared it,
    // and it stays 0 at 4 years.
    EXPECT_EQ(year3AfterFour, "0");
    EXPECT_EQ(dlg.m_nResult, 1);
    // The length is 4, year 1 has the typed 437 and its old bonus 10, and year 2 keeps 200 and 20.
    // Year 3 is 0 from the cut, year 4 has only the bonus typed after reopening, and years 5 to 7
    // are 0 although they began with amounts.
    const int expected[15] = {4, 437, 10, 200, 20, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 15; ++k) EXPECT_EQ(dlg.m_nValues[k], expected[k]) << "word " << 76 + k;

    // No contract: every year 0 and closed.
    CPlayerSalaryDlg none;
    none.m_nValues[0] = 3;
    none.m_nValues[1] = 50;
    headless::Driver n;
    // enabledAtStart is reused and still holds five true entries from the first screen, so the
    // all-false check below depends on this step running.
    n.SelectCombo(CPlayerSalaryDlg::IDC_YEARS, 0).Do([&](CWnd& w) { enabledAtStart = enabled(w); }).End(IDOK);
    none.DoModal();
    EXPECT_EQ(enabledAtStart, std::vector<bool>(7, false));
    for (int k = 0; k < 15; ++k) EXPECT_EQ(none.m_nValues[k], 0) << k;
}

TEST(Salary, ClosedYearsAreWrittenAsDisabled) {
    // The closed years' edits take no typing: their text is in the disabled buttons' colour,
    // the open years' in the editor's text colour, on the screen's background and the edits'.
    headless::Reset();
    CPlayerSalaryDlg dlg;
    dlg.m_nValues[0] = 2;
    std::vector<headless::ColorAnswer> open, closed;
    headless::Driver d;
    d.Do([&](CWnd& w) {
         // With a length of 2, years 1 and 2 are open. The closed ones are sampled at both ends,
         // years 3 and 7.
         for (int y : {1, 2}) open.push_back(headless::AskColor(*w.GetDlgItem(CPlayerSalaryDlg::SalaryId(y))));
         for (int y : {3, 7}) closed.push_back(headless::AskColor(*w.GetDlgItem(CPlayerSalaryDlg::BonusId(y))));
     }).End(IDCANCEL);
    dlg.DoModal();
    // The sizes are asserted first because the loops below would pass without checking anything if
    // the vectors were empty.
    ASSERT_EQ(open.size(), 2u);
    ASSERT_EQ(closed.size(), 2u);
    for (const headless::ColorAnswer& a : open) {
        EXPECT_EQ(a.text, EditorLook::kText);
        EXPECT_EQ(a.background, EditorLook::kEditBackground);
    }
    for (const headless::ColorAnswer& a : closed) {
        EXPECT_EQ(a.text, EditorLook::kDisabledText);
        EXPECT_EQ(a.background, EditorLook::kBackground);
    }
}

}  // namespace
