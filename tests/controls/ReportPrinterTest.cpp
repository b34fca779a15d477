/*
 * Checks how CReportPrinter turns lines and paragraphs into text on pages, and how PrintReport
 * reports success, failure or a cancelled dialog. Some tests run PrintReport with a driver that
 * confirms the print dialog, then read the recorded job through LastPrintJob. Others attach a
 * printer DC themselves and pass it with a cursor and a print info to a CReportPrinter, which lets
 * them measure a line or print single paragraphs. The expected numbers follow from the default
 * PrinterSetup, so a change there moves many of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/ReportPrinter.h"
#include "platform/FontMetrics.h"
#include "platform/Headless.h"
#include "platform/MessageBox.h"

namespace {

class ReportPrinterTest : public ::testing::Test {
protected:
    // The application's name is set because the tests expect it as the header line of a page.
    void SetUp() override {
        headless::Reset();
        AfxSetAppName("Quorv4");
    }
};

// The first three tabs lead to columns 18, 25 and 32: "Moss" takes 4 characters and 14 blanks. A
// tab belongs to its column by its number in the line, so after a name of 21 characters the first
// tab adds one blank and does not jump on to 25.
TEST_F(ReportPrinterTest, TabsPadToTheColumnsAndNeverMoveBack) {
    EXPECT_EQ(CReportPrinter::ExpandLine("Moss\tQB\t31\t77"),
              "Moss" + std::string(14, ' ') + "QB" + std::string(5, ' ') + "31" + std::string(5, ' ') + "77");
    EXPECT_EQ(CReportPrinter::ExpandLine("A very long name here\tQB"), "A very long name here QB");
    EXPECT_EQ(CReportPrinter::ExpandLine("a\r\nb"), "a  b");
    std::string many;
    for (int i = 0; i < 11; ++i) many += "\t";
    // The ninth tab reaches 74. The tenth and eleventh find the line already there and add one
    // blank each, which makes 76, and the "x" makes 77.
    EXPECT_EQ(CReportPrinter::ExpandLine((many + "x").c_str()).size(), 74u + 3u);  // 9th+ stay at 74
    EXPECT_EQ(CReportPrinter::ExpandLine(std::string(300, 'z').c_str()).size(), 255u);
    EXPECT_EQ(CReportPrinter::ExpandLine("Müller"), "Müller");  // accented letters print
}

TEST_F(ReportPrinterTest, MultiPageReportBreaksBeforeTheBottomAndRepeatsTheTitle) {
    headless::Driver d;
    // The print dialog has to be confirmed by the driver; without this step PrintReport returns
    // Cancelled.
    d.Print();
    const PrintOutcome r = PrintReport("Roster", [](CReportPrinter& p) {
        p.PrintLine("Roster");
        for (int i = 1; i <= 150; ++i) p.PrintLine("Player " + std::to_string(i) + "\tQB");
    });
    EXPECT_EQ(r, PrintOutcome::Printed);
    auto job = LastPrintJob();
    ASSERT_TRUE(job);
    ASSERT_GE(job->PageCount(), 3u);
    EXPECT_TRUE(job->Documents().back().ended);
    EXPECT_EQ(job->Documents().back().title, "Roster");

    std::vector<std::string> all;
    for (size_t p = 0; p < job->PageCount(); ++p) {
        const auto lines = job->PageLines(p);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "Quorv4") << "page " << p;
        const auto& texts = job->Documents().back().pages[p].texts;
        const int titleHeight = texts[1].at.y / 2;  // the title and one blank line
        EXPECT_GT(titleHeight, 0);
        // Reads the second and third text of the page, so the number of rows must leave at least
        // two report lines on the last page too.
        const int lineHeight = texts[2].at.y - texts[1].at.y;
        // The last line's top plus its height must stay below 6360, so the whole line is on the
        // page and not just its upper edge.
        EXPECT_LT(texts.back().at.y, 6360 - lineHeight) << "page " << p;
        // Leaves out the header of each page, so that `all` holds the report's own 151 lines and a
        // row lost or doubled at a page break changes the count.
        all.insert(all.end(), lines.begin() + 1, lines.end());
    }
    ASSERT_EQ(all.size(), 151u);
    EXPECT_EQ(all[0], "Roster");
    EXPECT_EQ(all[150], "Player 150" + std::string(8, ' ') + "QB");
}

TEST_F(ReportPrinterTest, ParagraphsWrapAtSpacesAndBreakOverlongWords) {
    HDC hdc = CreatePrinterDC();
    CDC dc;
    dc.Attach(hdc);
    dc.StartDoc("Log");
    dc.StartPage();
    CPoint cursor;
    CPrintInfo info;
    CReportPrinter p(&dc, &cursor, &info);
    const int n = p.CharsPerLine();
    // The strings below are built from n - 4 characters, and the rest of a broken word plus " end"
    // has to fit one line.
    ASSERT_GT(n, 20);
    auto job = LastPrintJob();

    // Returns just the texts that this paragraph added, by counting those on the page before it
    // prints.
    auto printed = [&](const std::string& text) {
        job->Clear();
        const size_t before = job->Documents().back().pages.back().texts.size();
        EXPECT_EQ(p.PrintParagraph(text), 1);
        const auto& texts = job->Documents().back().pages.back().texts;
        std::vector<std::string> out;
        for (size_t i = before; i < texts.size(); ++i) out.push_back(texts[i].text);
        return out;
    };
    // Exactly n characters, which stay on one line. One more letter moves the whole last word
    // down, and the blank at the break is not printed.
    const std::string exact = std::string(n - 4, 'a') + " bcd";
    EXPECT_EQ(printed(exact), std::vector<std::string>{exact});
    EXPECT_EQ(printed(exact + "e"), (std::vector<std::string>{std::string(n - 4, 'a'), "bcde"}));
    // With n = 78 the word has 83 letters: 78 fill the first line, and the other 5 start the next
    // one, where " end" still follows them.
    const std::string word(n + 5, 'w');
    EXPECT_EQ(printed(word + " end"), (std::vector<std::string>{std::string(n, 'w'), std::string(5, 'w') + " end"}));
    // An empty paragraph prints no text, yet counts as a success, since `printed` expects 1 here
    // as well.
    EXPECT_EQ(printed(""), std::vector<std::string>{});
    dc.EndPage();
    dc.EndDoc();
    dc.DeleteDC();
}

// A report of lines prints in the printer's font when its widest line fits a line, and in
// the largest smaller size of that font in which it fits when not; the blanks that pad a
// line's last column do not count. A report wider than half the font allows is cut.
TEST_F(ReportPrinterTest, AReportWiderThanThePagePrintsInASmallerSizeOfThePrintersFont) {
    const PrinterSetup page;  // 80 characters of 60 units across 4,800: 78 to a line
    const int own = -page.defaultFont.height;
    struct Case {
        const char* what;
        int characters;  // of the widest line
        int height;  // of the font printed in
    } cases[] = {
        {"as wide as a line", 78, own},
        {"a line padded past it with blanks", 78, own},
        {"eight characters wider", 86, 90},  // 4,800 / 54 - 2 = 86
        {"twice the line", 156, 50},  // 4,800 / 30 - 2 = 158
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = {"Title", std::string(static_cast<size_t>(c.characters), 'x'), "short"};
        // The case is picked by the word "padded" in its description, so keep that word when
        // rewording. With the 12 blanks and the line end the line is longer than 78, but still
        // prints in the printer's own size.
        if (std::string(c.what).find("padded") != std::string::npos) lines[1] += std::string(12, ' ') + "\r\n";
        headless::Driver d;
        d.Print();
        ASSERT_EQ(PrintReport("Wide", lines), PrintOutcome::Printed) << c.what;
        const PrintedDocument& doc = LastPrintJob()->Documents().back();
        ASSERT_EQ(doc.pages.size(), 1u) << c.what;
        const auto& texts = doc.pages[0].texts;
        ASSERT_EQ(texts.size(), 4u) << c.what;  // the header and the three lines
        for (const PrintedText& t : texts) {
            EXPECT_EQ(-t.font.height, c.height) << c.what << ": " << t.text;
            // Trailing blanks may run past the edge, so they are taken off before the width is
            // measured.
            std::string shown = t.text;
            while (!shown.empty() && shown.back() == ' ') shown.pop_back();
            EXPECT_LE(FontMetrics::TextExtent(t.font, shown).cx, page.width) << c.what;
        }
        EXPECT_EQ(texts[2].text.substr(0, static_cast<size_t>(c.characters)),
                  std::string(static_cast<size_t>(c.characters), 'x'));
        // The lines follow each other at the height of the font printed in.
        EXPECT_EQ(texts[3].at.y - texts[2].at.y, FontMetrics::TextExtent(texts[2].font, "W").cy) << c.what;
    }

    // Past half the size the report keeps that size: its lines run past the edge.
    HDC hdc = CreatePrinterDC();
    CDC dc;
    dc.Attach(hdc);
    CPoint cursor;
    CPrintInfo info;
    {
        CReportPrinter printer(&dc, &cursor, &info);
        // At half size a line holds 158 characters, so 200 do not fit and FitLines answers false.
        EXPECT_FALSE(printer.FitLines({std::string(200, 'x')}));
        EXPECT_EQ(printer.CharsPerLine(), page.width / 30 - 2);
    }
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmAveCharWidth, 60) << "the printer's own font is selected again afterwards";
    dc.DeleteDC();
}

// 120 / 60 - 2 would leave no characters at all, so the lower limit of 10 applies.
TEST_F(ReportPrinterTest, NarrowPrinterStillGetsTenCharactersPerLine) {
    PrinterSetup narrow;
    narrow.width = 120;
    HDC hdc = CreatePrinterDC(narrow);
    CDC dc;
    dc.Attach(hdc);
    CPoint cursor;
    CPrintInfo info;
    EXPECT_EQ(CReportPrinter(&dc, &cursor, &info).CharsPerLine(), 10);
    dc.DeleteDC();
}

TEST_F(ReportPrinterTest, APageThatCannotStartFailsItsLineAndTheReportAndIsRetried) {
    headless::Driver d;
    d.Print();
    std::vector<int> results;
    const PrintOutcome r = PrintReport("Standings", [&results](CReportPrinter& p) {
        // Set inside the callback, when the report's own job is already the last one, so the
        // failure hits a page break among the 120 rows.
        LastPrintJob()->FailStartPage(1);
        for (int i = 0; i < 120; ++i) results.push_back(p.PrintLine("row"));
    });
    // The retry succeeds and the later rows print, but one failed line is enough for the whole
    // report to count as failed.
    EXPECT_EQ(r, PrintOutcome::Failed);
    ASSERT_EQ(results.size(), 120u);
    const auto firstFail = std::find(results.begin(), results.end(), -1);
    ASSERT_NE(firstFail, results.end());
    ASSERT_NE(firstFail + 1, results.end());
    EXPECT_EQ(*(firstFail + 1), 1);  // the next line tried the page break again, and it worked
    EXPECT_EQ(std::count(results.begin(), results.end(), -1), 1);
    EXPECT_NE(std::string(PrintFailureText()), "");
}

// No driver is set up here, so the dialog is not confirmed, and the callback must not run at all.
TEST_F(ReportPrinterTest, CancellingThePrintDialogPrintsNothing) {
    bool ran = false;
    EXPECT_EQ(PrintReport("Roster", [&ran](CReportPrinter&) { ran = true; }), PrintOutcome::Cancelled);
    EXPECT_FALSE(ran);
}

}  // namespace
