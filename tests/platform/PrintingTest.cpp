/*
 * Checks that printing through a device context turns into a job that can be read back as
 * documents, pages and lines. CreatePrinterDC opens the printer and LastPrintJob gives the job
 * behind it. Calls have to come in the order StartDoc, StartPage, text, EndPage, EndDoc, and a
 * negative result reports a call out of order. The last test swaps in another sink through a
 * factory.
 */
#include <gtest/gtest.h>

#include "platform/Printing.h"

TEST(Printing, AJobBecomesPagesOfLines) {
    HDC hdc = CreatePrinterDC();
    ASSERT_NE(hdc, nullptr);
    // Fetched while the printer is open, and still readable after the DC has been released.
    auto job = LastPrintJob();
    ASSERT_NE(job, nullptr);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(hdc));
        dc.SetMapMode(MM_LOENGLISH);
        dc.SetMapMode(MM_TEXT);
        TEXTMETRIC tm;
        ASSERT_TRUE(dc.GetTextMetrics(&tm));
        // The width holds 80 average characters, and 2 are kept back: 80 - 2 = 78.
        int perLine = dc.GetDeviceCaps(HORZRES) / tm.tmAveCharWidth - 2;
        EXPECT_EQ(perLine, 78) << "a monospaced default font on letter paper";
        int lineHeight = dc.GetTextExtent("W").cy;

        EXPECT_GT(dc.StartDoc("Roster"), 0);
        EXPECT_GT(dc.StartPage(), 0);
        EXPECT_TRUE(dc.PtVisible(0, 0));
        dc.TextOut(0, 0, "Quorv4");
        // Row 1 stays blank, but PageLines lists only drawn text, so the gap gives no empty entry.
        dc.TextOut(0, 2 * lineHeight, "QB   Smith");
        EXPECT_GT(dc.EndPage(), 0);
        EXPECT_GT(dc.StartPage(), 0);
        // Drawn out of order: the page's lines are sorted by their height on the page.
        dc.TextOut(0, lineHeight, "second");
        dc.TextOut(0, 0, "header");
        EXPECT_GT(dc.EndPage(), 0);
        EXPECT_GT(dc.EndDoc(), 0);
        EXPECT_TRUE(dc.DeleteDC());  // releases the printer DC
    }
    ASSERT_EQ(job->Documents().size(), 1u);
    EXPECT_EQ(job->Documents()[0].title, "Roster");
    EXPECT_TRUE(job->Documents()[0].ended);
    EXPECT_EQ(job->PageCount(), 2u);
    EXPECT_EQ(job->PageLines(0), (std::vector<std::string>{"Quorv4", "QB   Smith"}));
    EXPECT_EQ(job->PageLines(1), (std::vector<std::string>{"header", "second"})) << "top to bottom";
    // Each line ends with a newline, and a form feed stands between pages but not after the last.
    EXPECT_EQ(job->Text(), "Quorv4\nQB   Smith\n\fheader\nsecond\n");
    EXPECT_EQ(job->Documents()[0].pages[0].texts[1].at.y, job->Metrics(job->DefaultFont()).tmHeight * 2);
}

TEST(Printing, OutOfOrderCallsAndFailingPagesAreReported) {
    HDC hdc = CreatePrinterDC();
    auto job = LastPrintJob();
    EXPECT_LT(hdc->StartPage(), 0) << "no document yet";
    // The cast picks the string overload; a missing title still starts a document.
    EXPECT_GT(hdc->StartDoc(static_cast<const char*>(nullptr)), 0);
    // Pages count from 1, so the first StartPage works and the second is refused.
    job->FailStartPage(2);
    EXPECT_GT(hdc->StartPage(), 0);
    hdc->TextOut(0, 0, "one");
    EXPECT_GT(hdc->EndPage(), 0);
    EXPECT_LT(hdc->EndPage(), 0) << "page already ended";
    EXPECT_LT(hdc->StartPage(), 0) << "the printer refuses this page";
    // No page is open here, so this text is dropped and does not land on page one.
    hdc->TextOut(0, 0, "lost");
    EXPECT_GT(hdc->AbortDoc(), 0);
    EXPECT_TRUE(job->Documents()[0].aborted);
    EXPECT_EQ(job->Text(), "one\n");
    EXPECT_TRUE(DeleteDC(hdc));
    EXPECT_FALSE(DeleteDC(hdc)) << "a handle is released once";
}

TEST(Printing, FontsSelectedOnThePrinterReachTheJob) {
    HDC hdc = CreatePrinterDC();
    auto job = LastPrintJob();
    CFont font;
    // 100 tenths are 10 points, and 10 * 600 / 72 = 83.3 rounds to 83.
    ASSERT_TRUE(font.CreatePointFont(100, "Arial", hdc));
    EXPECT_EQ(font.Traits().height, -83) << "10 points at 600 dots per inch";
    hdc->StartDoc("x");
    hdc->StartPage();
    CFont* old = hdc->SelectObject(&font);
    hdc->TextOut(0, 0, "Arial");
    hdc->SelectObject(old);
    hdc->TextOut(0, 100, "default");
    hdc->EndPage();
    hdc->EndDoc();
    const auto& texts = job->Documents()[0].pages[0].texts;
    EXPECT_EQ(texts[0].font.face, "Arial");
    EXPECT_EQ(texts[1].font, PrinterSetup().defaultFont) << "selecting the old font back restores the printer's";
    DeleteDC(hdc);
}

TEST(Printing, ABackendFactoryReplacesTheHeadlessJob) {
    // The factory captures the shared pointer by value, so the test and the printer use the same
    // sink.
    auto mine = std::make_shared<RecordingSink>(100, 100);
    SetPrinterSinkFactory([mine] { return mine; });
    HDC hdc = CreatePrinterDC();
    hdc->StartDoc("to the backend");
    EXPECT_EQ(mine->First(DrawOp::StartDoc).text, "to the backend");
    DeleteDC(hdc);
    SetPrinterSinkFactory(nullptr);
    // A factory that yields no sink means there is no printer, so the handle is null.
    SetPrinterSinkFactory([] { return std::shared_ptr<DrawSink>(); });
    EXPECT_EQ(CreatePrinterDC(), nullptr) << "no printer";
    // The factory setting outlasts this test, so it is cleared for the others.
    SetPrinterSinkFactory(nullptr);
}
