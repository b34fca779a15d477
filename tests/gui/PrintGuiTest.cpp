// The report printer prints through the toolkit's printer DC into a PDF file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "controls/ReportPrinter.h"
#include "platform/wx/WxBackend.h"

namespace {

TEST(GuiPrinting, ReportPrinterWritesAMultiPagePdf) {
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    if (!wxui::Start(argc, argv)) GTEST_SKIP() << "no display: the GUI tests need X (test.sh runs them under Xvfb)";
    std::filesystem::create_directories(QRV_SHOT_DIR);
    std::string pdf = std::string(QRV_SHOT_DIR) + "/report.pdf";
    std::filesystem::remove(pdf);

    wxui::AnswerNextPrintDialog(pdf);
    PrintOutcome outcome = PrintReport("Roster", [](CReportPrinter& printer) {
        printer.PrintLine("Name\tPos\tAge\tRating");
        for (int i = 1; i <= 150; ++i)
            printer.PrintLine("Player " + std::to_string(i) + "\tQB\t" + std::to_string(20 + i % 15) + "\t" +
                              std::to_string(40 + i % 60));
        printer.PrintParagraph(
            "A closing paragraph long enough to be wrapped over more than one line of the "
            "page, so that the word wrap runs on the toolkit's printer too.");
    });
    wxui::Stop();

    EXPECT_EQ(outcome, PrintOutcome::Printed);
    std::ifstream in(pdf, std::ios::binary);
    ASSERT_TRUE(in) << "no PDF at " << pdf;
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string data = bytes.str();
    EXPECT_EQ(data.rfind("%PDF-", 0), 0u);
    // 150 lines of about 52 a page: three pages or more.
    std::regex page("/Type\\s*/Page[^s]");
    auto pages = std::distance(std::sregex_iterator(data.begin(), data.end(), page), std::sregex_iterator());
    EXPECT_GE(pages, 3);
    EXPECT_LE(pages, 5);
}

}  // namespace
