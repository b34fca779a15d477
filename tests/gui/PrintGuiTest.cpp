// The report printer prints through the toolkit's printer DC into a PDF file.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "app/ShellResources.h"
#include "controls/ReportPrinter.h"
#include "platform/wx/WxBackend.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "ShellGuiTest.h"

#include <wx/timer.h>
#include <wx/toplevel.h>

namespace {

using Gobj = void*;

// Answers the toolkit's own print dialog as a user would, from a timer that keeps running in the
// dialog's loop: picks the file printer with a file name and presses Print, or cancels.
class PrintDialogAnswerer : public wxTimer {
public:
    // The timer starts ticking every 100 ms on construction, so the object has to exist before the
    // call that opens the dialog, as that call does not return until the dialog is answered.
    PrintDialogAnswerer(std::string file, bool print) : m_file(std::move(file)), m_print(print) {
        Start(100);
    }
    ~PrintDialogAnswerer() override { Stop(); }

    // Set once a response has been sent; later ticks then do nothing. The tests read it after
    // PrintReport returns to tell whether a dialog came up at all.
    bool answered = false;
    Gobj owner = nullptr;  // the window the print dialog was shown over

    // Does one stage per tick and returns: wait for the dialog, hand over the settings, wait for
    // the printer to be selected, respond. Returning between stages gives the dialog's loop time
    // to act on the previous one.
    void Notify() override {
        // Gives up after 150 ticks of 100 ms, about 15 seconds, so a dialog that appears later is
        // left unanswered.
        if (answered || ++m_ticks > 150) return;
        Gobj dialog = FindPrintDialog();
        if (!dialog) return;
        // Looks the functions up by name among the libraries already loaded in the process, which
        // spares the test the GTK headers. No compiler checks the casts below, so each must match
        // the C signature exactly.
        auto fn = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
        auto respond = reinterpret_cast<void (*)(Gobj, int)>(fn("gtk_dialog_response"));
        auto transientFor = reinterpret_cast<Gobj (*)(Gobj)>(fn("gtk_window_get_transient_for"));
        // Read before any response is sent, because the dialog may be gone afterwards. It is null
        // when the dialog has no parent window.
        owner = transientFor(dialog);
        const int kOk = -5, kCancel = -6;  // the toolkit's response codes
        if (!m_print) {
            respond(dialog, kCancel);
            answered = true;
            return;
        }
        auto selected = reinterpret_cast<Gobj (*)(Gobj)>(fn("gtk_print_unix_dialog_get_selected_printer"));
        if (!m_settingsGiven) {
            auto newSettings = reinterpret_cast<Gobj (*)()>(fn("gtk_print_settings_new"));
            auto set = reinterpret_cast<void (*)(Gobj, const char*, const char*)>(fn("gtk_print_settings_set"));
            auto give = reinterpret_cast<void (*)(Gobj, Gobj)>(fn("gtk_print_unix_dialog_set_settings"));
            auto unref = reinterpret_cast<void (*)(Gobj)>(fn("g_object_unref"));
            Gobj settings = newSettings();
            set(settings, "printer", "Print to File");
            set(settings, "output-uri", ("file://" + m_file).c_str());
            set(settings, "output-file-format", "pdf");
            give(dialog, settings);
            // Drops the reference that came with gtk_print_settings_new; the dialog keeps its own.
            unref(settings);
            m_settingsGiven = true;
            return;
        }
        if (!selected(dialog)) return;  // the file printer is still being listed
        respond(dialog, kOk);
        answered = true;
    }

private:
    // Returns the visible top-level window whose GType is the print dialog's, or null if there is
    // none; with several, the last in the list wins. The lookup functions are checked first, so a
    // process without them simply finds no dialog.
    static Gobj FindPrintDialog() {
        auto fn = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
        auto list = reinterpret_cast<Gobj (*)()>(fn("gtk_window_list_toplevels"));
        auto type = reinterpret_cast<unsigned long (*)()>(fn("gtk_print_unix_dialog_get_type"));
        auto isA = reinterpret_cast<int (*)(Gobj, unsigned long)>(fn("g_type_check_instance_is_a"));
        auto visible = reinterpret_cast<int (*)(Gobj)>(fn("gtk_widget_get_visible"));
        auto freeList = reinterpret_cast<void (*)(Gobj)>(fn("g_list_free"));
        if (!list || !type || !isA || !visible || !freeList) return nullptr;
        // Mirrors GLib's list node. The fields must keep this order and size, because the list is
        // walked through this declaration.
        struct GList {
            Gobj data;
            GList* next;
            GList* prev;
        };
        GList* windows = static_cast<GList*>(list());
        Gobj found = nullptr;
        for (GList* w = windows; w; w = w->next)
            if (isA(w->data, type()) && visible(w->data)) found = w->data;
        // Frees the list nodes but not the windows, so found stays usable.
        freeList(windows);
        return found;
    }

    std::string m_file;
    bool m_print;
    // Kept between ticks so that the settings are given once and do not reset the dialog's
    // selection on each tick.
    bool m_settingsGiven = false;
    int m_ticks = 0;
};

// A short report of one heading and ten rows, with tabs between the columns; the dialog tests
// print it where the content does not matter.
void PrintRoster(CReportPrinter& printer) {
    printer.PrintLine("Name\tPos\tAge\tRating");
    for (int i = 1; i <= 10; ++i) printer.PrintLine("Player " + std::to_string(i) + "\tQB\t25\t60");
}

// The toolkit's print dialog answers only inside a print job: shown on its own it came back
// cancelled whatever the user pressed, and Print printed nothing.
TEST(GuiPrinting, ThePrinterChosenInTheToolkitsDialogGetsTheReport) {
    // Static and writable, so the arguments outlive the call in case the toolkit keeps pointers to
    // them.
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    if (!wxui::Start(argc, argv)) GTEST_SKIP() << "no display: the GUI tests need X (test.sh runs them under Xvfb)";
    std::filesystem::create_directories(QRV_SHOT_DIR);
    const std::string pdf = std::filesystem::absolute(std::string(QRV_SHOT_DIR) + "/dialog-report.pdf").string();
    // Clears the result of an earlier run; otherwise the existence check below could pass without
    // anything being printed.
    std::filesystem::remove(pdf);

    PrintOutcome printed, cancelled;
    bool answeredPrint = false, answeredCancel = false;
    {
        // The scope ends this answerer, and with it its timer, before the second one starts, so
        // two timers never compete for one dialog.
        PrintDialogAnswerer answer(pdf, true);
        printed = PrintReport("Roster", PrintRoster);
        answeredPrint = answer.answered;
    }
    // Noted before the file is removed, so that the check after cancelling sees just what the
    // second call left behind.
    const bool fileAfterPrint = std::filesystem::exists(pdf);
    std::filesystem::remove(pdf);
    {
        PrintDialogAnswerer answer(pdf, false);
        cancelled = PrintReport("Roster", PrintRoster);
        answeredCancel = answer.answered;
    }
    const bool fileAfterCancel = std::filesystem::exists(pdf);
    // The toolkit is stopped before the expectations, which read nothing but plain locals and the
    // file system.
    wxui::Stop();

    EXPECT_TRUE(answeredPrint) << "no print dialog came up";
    EXPECT_EQ(printed, PrintOutcome::Printed);
    EXPECT_TRUE(fileAfterPrint) << "the file printer wrote nothing to " << pdf;
    // Cancelling prints nothing and is no failure to report.
    EXPECT_TRUE(answeredCancel);
    EXPECT_NE(cancelled, PrintOutcome::Failed);
    EXPECT_FALSE(fileAfterCancel);
}

TEST(GuiPrinting, ReportPrinterWritesAMultiPagePdf) {
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    if (!wxui::Start(argc, argv)) GTEST_SKIP() << "no display: the GUI tests need X (test.sh runs them under Xvfb)";
    std::filesystem::create_directories(QRV_SHOT_DIR);
    std::string pdf = std::string(QRV_SHOT_DIR) + "/report.pdf";
    std::filesystem::remove(pdf);

    // Has to be arranged before PrintReport, which opens the dialog and waits for it. Unlike the
    // tests with PrintDialogAnswerer, this one does not drive the toolkit's own dialog.
    wxui::AnswerNextPrintDialog(pdf);
    PrintOutcome outcome = PrintReport("Roster", [](CReportPrinter& printer) {
        printer.PrintLine("Name\tPos\tAge\tRating");
        // The remainders vary the rows within fixed ranges, ages 20 to 34 and ratings 40 to 99:
        // row 1 gets 21 and 41, row 150 gets 20 and 70.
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
    // Searching backwards from position 0 can match at the very start or not at all, so 0 means
    // the data begins with the PDF signature.
    EXPECT_EQ(data.rfind("%PDF-", 0), 0u);
    // 150 lines of about 52 a page: three pages or more.
    std::regex page("/Type\\s*/Page[^s]");
    // The pattern wants a character other than "s" after "/Page", so the "/Type /Pages" node of
    // the page tree is not counted as a page.
    auto pages = std::distance(std::sregex_iterator(data.begin(), data.end(), page), std::sregex_iterator());
    EXPECT_GE(pages, 3);
    // The upper bound catches needless page breaks while leaving room for fonts that fit fewer
    // lines on a page.
    EXPECT_LE(pages, 5);
}


// Adds nothing to ShellGuiTest; it gives this test a running shell and a suite name apart from
// GuiPrinting, whose tests start and stop the toolkit themselves.
class PrintFocusGui : public ShellGuiTest {};

// Print from a screen and cancel the print dialog: the dialog is the screen's for the window
// manager, and the keys go back to that screen, so Escape closes it at once. The dialog
// belonged to the main window, which took the keys, and nothing answered until the user
// clicked the screen.
TEST_F(PrintFocusGui, TheScreenThatPrintedHasTheKeysWhenThePrintDialogCloses) {
    wxTopLevelWindow* options = nullptr;
    std::unique_ptr<PrintDialogAnswerer> answer;
    bool printing = false, answered = false;
    Gobj owner = nullptr, optionsHandle = nullptr;
    // Starts as Failed so that the last expectation cannot pass if the printing step never ran.
    PrintOutcome outcome = PrintOutcome::Failed;
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script
        .Then(
            "New Game opens the options", [&] { Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW); },
            [&] { return NewGameOptionsUp(options, optionsHandle, true); })
        .Then(
            "a report printed from the options is cancelled in the print dialog",
            [&] {
                // The file name may stay empty, because the cancelling path never reads it.
                answer = std::make_unique<PrintDialogAnswerer>("", false);
                // PrintReport runs the dialog's own event loop, in which the script may check this
                // step's condition. The flag holds that check at false until the call has returned
                // and the results are copied.
                printing = true;
                outcome = PrintReport("Roster", PrintRoster);
                answered = answer->answered;
                // Copied before reset() destroys the answerer that holds it.
                owner = answer->owner;
                answer.reset();
                printing = false;
            },
            [&] {
                if (printing) return false;
                wxWindow* focus = wxWindow::FindFocus();
                // An active window is not enough: the focus must also lie inside it, or the Escape
                // of the next step would go elsewhere.
                return options->IsActive() && focus && wxGetTopLevelParent(focus) == options;
            })
        .Then(
            "Escape closes the options", [] { Type(WXK_ESCAPE, wxMOD_NONE, wxWindow::FindFocus()); },
            [] { return ShownTop("New Game Options") == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_TRUE(answered) << "no print dialog came up";
    // Both handles start as null, so without this check the comparison below would pass when
    // neither window was ever found.
    ASSERT_NE(optionsHandle, nullptr);
    EXPECT_EQ(owner, optionsHandle) << "the print dialog belongs to the screen that printed";
    EXPECT_NE(outcome, PrintOutcome::Failed) << "cancelling prints nothing and is no failure";
}

}  // namespace
