// The game text viewer: colours by the line markers, long lines in pieces, printing.
#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "platform/Printing.h"
#include "storage/GameTextViewerDlg.h"
#include "SavedGameFixture.h"

namespace {

// Each test writes one scratch file, queues its drivers and then runs the dialog modally. The
// reset in SetUp gives every test an empty message list and no drivers left over from the test
// before.
class GameTextViewerTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
    void Write(const std::string& text) {
        fixture::WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
    }
    // Opens the viewer on the file and returns its text runs.
    std::vector<CRichEditCtrl::Run> Show() {
        CGameTextDlg dlg;
        dlg.m_strFilePath = path;
        dlg.m_strTitle = "Week 03, 2004 -- ABC 07, at XYZ 21";
        std::vector<CRichEditCtrl::Run> runs;
        headless::Driver d;
        // The runs are copied out inside the step, while the window and its text control exist.
        // The driver has to be queued before DoModal, which returns only once End(IDOK) has closed
        // the dialog.
        d.Do([&](CWnd& w) {
             runs = static_cast<CRichEditCtrl*>(w.GetDlgItem(CGameTextDlg::kTextId))->GetRuns();
         }).End(IDOK);
        dlg.DoModal();
        return runs;
    }
    // The folder is declared before the path because members are initialised in declaration order
    // and the path is built from it.
    fixture::Scratch dir;
    std::string path = dir.File("00000101.qbx");
};

TEST_F(GameTextViewerTest, MarkersColourTheirLinesAndAreNotShown) {
    // Six lines give four runs, because neighbouring lines of one colour are joined. The line
    // without a marker keeps the visitor's colour; '@' is removed like the other markers but
    // changes no colour, so "plain" joins the home team's run.
    Write("#Box Score: ABC at XYZ\r\n!Heading\r\n*ABC 7\r\nstill the visitor\r\n$XYZ 21\r\n@plain\r\n");
    const auto runs = Show();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "   Box Score: ABC at XYZ\n");
    EXPECT_EQ(runs[0].color, CGameTextDlg::kTitleColor);
    EXPECT_EQ(runs[1].text, "   Heading\n");
    EXPECT_EQ(runs[1].color, CGameTextDlg::kTextColor);
    EXPECT_EQ(runs[2].text, "   ABC 7\n   still the visitor\n");
    EXPECT_EQ(runs[2].color, CGameTextDlg::kVisitorColor);
    EXPECT_EQ(runs[3].text, "   XYZ 21\n   plain\n");
    EXPECT_EQ(runs[3].color, CGameTextDlg::kHomeColor);
    for (const auto& r : runs) EXPECT_FALSE(r.bold);
}

TEST_F(GameTextViewerTest, LongLineArrivesInPiecesEachShownAsALine) {
    // The line has 118 + 1 + 81 = 200 characters, and the first piece ends after 119, with the '*'
    // as its last character. There it is ordinary text; at the start of a piece it would be taken
    // for a marker. The second piece gets its own three spaces but no line break before it.
    Write(std::string(118, 'a') + "*" + std::string(81, 'b') + "\r\n");
    const auto runs = Show();
    ASSERT_EQ(runs.size(), 1u) << "the second piece has no marker: the colour stays";
    EXPECT_EQ(runs[0].text, "   " + std::string(118, 'a') + "*" + "   " + std::string(81, 'b') + "\n");
    EXPECT_EQ(runs[0].color, CGameTextDlg::kTextColor);
}

TEST_F(GameTextViewerTest, MissingFileOrBadGameNumberCloses) {
    // The empty path is the bad game number. No driver is queued, so the dialog must close by
    // itself after its one message; the reset in each pass keeps that count at one.
    for (const std::string& p : {dir.File("00000999.qlg"), std::string()}) {
        headless::Reset();
        CGameTextDlg dlg;
        dlg.m_strFilePath = p;
        dlg.DoModal();
        ASSERT_EQ(headless::Messages().size(), 1u);
        EXPECT_EQ(headless::Messages()[0].text, "Unable to load file. Saved game is missing.");
        EXPECT_EQ(headless::Messages()[0].title, "Game Load Error");
        EXPECT_EQ(headless::PendingDrivers(), 0);
    }
}

TEST_F(GameTextViewerTest, PrintsTheLinesWithoutMarkers) {
    const std::string longLine(200, 'x');
    Write("#Box Score: ABC at XYZ\r\n\r\n*ABC 7\r\n" + longLine + "\r\n");
    CGameTextDlg dlg;
    dlg.m_strFilePath = path;
    headless::Driver d;
    d.Click(CGameTextDlg::kPrintId).End(IDOK);
    // The click on Print opens a second dialog inside the first, so it needs a driver of its own,
    // queued before DoModal as well.
    headless::Driver print;
    print.Print();
    dlg.DoModal();
    auto job = LastPrintJob();
    ASSERT_TRUE(job);
    const std::string text = job->Text();
    EXPECT_NE(text.find("Box Score: ABC at XYZ\n\nABC 7\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('#'), std::string::npos);
    EXPECT_EQ(text.find('*'), std::string::npos);
    // The 200 characters may be broken over several printed lines, so the line breaks are taken
    // out before the search.
    std::string joined;
    for (char c : text)
        if (c != '\n') joined += c;
    EXPECT_NE(joined.find(longLine), std::string::npos) << "the long line is printed whole";
}

// An empty text prints nothing: a bare marker closing the file, or the line end of a line that
// filled a whole read, gives no line; a blank line of the file is still a blank line.
TEST_F(GameTextViewerTest, EmptyTextsPrintNothing) {
    struct Case {
        std::string file, lastLines;
    } cases[] = {
        {"#Title\r\n\r\n$Home\r\n#", "Title\n\nHome\n"},
        {"$Home\r\n$", "Home\n"},
        {std::string(254, 'y') + "\r\nNext\r\n", "y\nNext\n"},  // the read ends between \r and \n
    };
    for (const Case& c : cases) {
        Write(c.file);
        CGameTextDlg dlg;
        dlg.m_strFilePath = path;
        headless::Driver d;
        d.Click(CGameTextDlg::kPrintId).End(IDOK);
        headless::Driver print;
        print.Print();
        dlg.DoModal();
        auto job = LastPrintJob();
        ASSERT_TRUE(job);
        const std::string text = job->Text();
        // Without this check a shorter text would make the unsigned subtraction below wrap round,
        // and substr would throw. Only the end is compared, since where the 254 characters break
        // depends on the page width.
        ASSERT_GE(text.size(), c.lastLines.size());
        EXPECT_EQ(text.substr(text.size() - c.lastLines.size()), c.lastLines) << text;
    }
}

}  // namespace
