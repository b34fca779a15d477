/*
 * Runs a probe dialog on the headless backend and checks message routing, data exchange, modal
 * runs, timers and subclassing. A modal test first queues headless::Driver scripts and then calls
 * DoModal, which takes the next waiting driver and plays its steps. The probe's log then shows
 * which handlers ran and in what order. The clock, timers, message records and waiting drivers
 * belong to the backend and are shared, so the DialogTest fixture resets them before each of its
 * tests. Modeless windows need no driver: the test clicks and advances the clock itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/Headless.h"
#include "platform/MessageBox.h"
#include "platform/WinApp.h"

namespace {

// The ids matter to the tests: 10 lies outside the range handler and 11 to 14 inside it, 13 takes
// digits only, and 15 is a control that a driver must fail to click.
const DialogTemplate kProbe = {500,
                               "Probe",
                               {0, 0, 200, 120},
                               {"Arial", 8},
                               {
                                   {10, Ctl::Button, {5, 5, 50, 14}, "Ten", BS_OWNERDRAW},
                                   {11, Ctl::Button, {60, 5, 50, 14}, "Eleven"},
                                   {12, Ctl::Edit, {5, 25, 80, 12}},
                                   {13, Ctl::Edit, {5, 40, 80, 12}, "", ES_NUMBER},
                                   {14, Ctl::CheckBox, {5, 55, 80, 10}, "Lock"},
                                   {15, Ctl::Button, {5, 70, 50, 14}, "Off", 0, 0, true},
                                   {IDOK, Ctl::DefButton, {100, 100, 40, 14}, "OK"},
                                   {IDCANCEL, Ctl::Button, {150, 100, 40, 14}, "Cancel"},
                               }};

// A screen that writes down every handler call.
class CProbeDlg : public CDialog {
public:
    CProbeDlg() : CDialog(kProbe) {}
    std::vector<std::string> log;
    std::string name;
    // Read at every exchange, so a test can tighten it while the dialog is open and make the next
    // OK fail.
    int limit = 5;
    bool endInInit = false;
    // Zero starts no timer; any other value becomes the id of a 1000 ms timer started in
    // OnInitDialog.
    UINT_PTR timerId = 0;
    CButton m_btnTen;

protected:
    BOOL OnInitDialog() override {
        // The base call comes first because it runs the initial data exchange, which fills the
        // edit and binds m_btnTen. That is why the log holds "change " before "init".
        CDialog::OnInitDialog();
        log.push_back("init");
        if (timerId) SetTimer(timerId, 1000);
        // 77 is no button's id, so a DoModal result of 77 can only come from this call.
        if (endInInit) EndDialog(77);
        return TRUE;
    }
    // Runs in both directions: name goes into the edit when the dialog opens and comes back when
    // OK is pressed.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, 10, m_btnTen);
        DDX_Text(dx, 12, name);
        // Has to follow the DDX_Text of the same field, since it judges the value that was just
        // transferred.
        DDV_MaxChars(dx, name, limit);
    }
    void OnTen() { log.push_back("ten"); }
    void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }
    // Logs the text after the change, so an empty edit gives "change " with a trailing space.
    void OnNameChange() { log.push_back("change " + GetDlgItemText(12)); }
    void OnNameFocus() { log.push_back("focus 12"); }
    void OnNameLeave() { log.push_back("leave 12"); }
    void OnTimer(UINT_PTR id) { log.push_back("timer " + std::to_string(id)); }
    void OnDestroy() {
        log.push_back("destroy");
        CDialog::OnDestroy();
    }
    void OnCancel() override {
        log.push_back("cancel");
        CDialog::OnCancel();
    }
    DECLARE_MESSAGE_MAP()
};

// Button 10 has an entry of its own, while 11 to 14 share OnRange, which tells them apart by the
// id it receives.
BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
    ON_BN_CLICKED(10, &CProbeDlg::OnTen)
    ON_CONTROL_RANGE(BN_CLICKED, 11, 14, &CProbeDlg::OnRange)
    ON_EN_CHANGE(12, &CProbeDlg::OnNameChange)
    ON_EN_SETFOCUS(12, &CProbeDlg::OnNameFocus)
    ON_EN_KILLFOCUS(12, &CProbeDlg::OnNameLeave)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
};

TEST_F(DialogTest, HandlersAreFoundByIdAndNotification) {
    CProbeDlg dlg;
    headless::Driver d;
    // The last click on 11 moves the focus out of the edit, so "leave 12" is logged before the
    // second "range 11".
    d.Click(10).Click(11).Click(14).Type(12, "Al").Click(11).End(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The template's text reaches the edit through data exchange before the handlers are
    // connected to anything the user did: setting it already notifies EN_CHANGE.
    std::vector<std::string> want = {"change ",  "init",      "ten",      "range 11", "range 14",
                                     "focus 12", "change Al", "leave 12", "range 11", "destroy"};
    EXPECT_EQ(dlg.log, want);
    EXPECT_EQ(dlg.name, "Al");
    // Four clicks, one Type and the End make six steps.
    EXPECT_EQ(d.StepsRun(), 6);
}

TEST_F(DialogTest, TypingFollowsTheEditsRules) {
    CProbeDlg dlg;
    dlg.limit = 5;
    headless::Driver d;
    d.Type(12, "Washington").Type(13, "4a2-7").Do([](CWnd& w) {
        EXPECT_EQ(w.GetDlgItemText(12), "Washi");  // the limit set by DDV_MaxChars
        EXPECT_EQ(w.GetDlgItemText(13), "427");  // number-only keeps digits
        // Done by code in the middle of the script, so the first Type still works and the one
        // added below meets a read-only box.
        static_cast<CEdit*>(w.GetDlgItem(12))->SetReadOnly();
    });
    d.Type(12, "x");  // a user cannot type into a read-only box
    // A step the user could not perform surfaces as an exception out of DoModal, not as a step
    // silently skipped.
    EXPECT_THROW(dlg.DoModal(), headless::DriverError);
}

TEST_F(DialogTest, ValidationFailureKeepsTheDialogOpen) {
    CProbeDlg dlg;
    headless::Driver d;
    d.Do([&dlg](CWnd& w) {
        dlg.limit = 2;  // the text typed below no longer passes
        // Set by code, not typed. Four letters fit the edit's first limit of 5 but exceed the new
        // limit of 2, so the failure comes from the exchange on OK.
        w.GetDlgItem(12)->SetWindowText("Long");
    });
    d.End(IDOK);
    // Has no steps of its own; it is queued second, so the message box raised by the failed OK
    // takes it and the dialog keeps the first driver.
    headless::Driver refusal;  // the refusal's message box
    // The refused OK was the last step, so the dialog is still open when the script runs out and
    // is then cancelled.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].text, "Enter no more than 2 characters.");
    EXPECT_TRUE(refusal.Taken());
    EXPECT_FALSE(headless::ModalRuns()[0].forcedEnd);  // Escape still closes it
}

TEST_F(DialogTest, HiddenDisabledAndMissingControlsCannotBeUsed) {
    // 15 is in the template but not usable, and 99 is not in the template at all.
    for (int id : {15, 99}) {
        // The run before ended in an exception, so the backend is put back to its starting state
        // for the next id.
        headless::Reset();
        CProbeDlg dlg;
        headless::Driver d;
        d.Click(id);
        EXPECT_THROW(dlg.DoModal(), headless::DriverError) << id;
    }
    CProbeDlg dlg;
    headless::Driver d;
    d.Do([](CWnd& w) { w.GetDlgItem(11)->EnableWindow(FALSE); }).Click(11);
    EXPECT_THROW(dlg.DoModal(), headless::DriverError);
}

// EndDialog skips OnCancel, so the log has no "cancel", and the unclaimed driver stays in the
// queue.
TEST_F(DialogTest, EndDialogInsideInitEndsBeforeAnyDriverStep) {
    CProbeDlg dlg;
    dlg.endInInit = true;
    headless::Driver d;
    d.Click(10);
    EXPECT_EQ(dlg.DoModal(), 77);
    EXPECT_FALSE(d.Taken());
    EXPECT_EQ(headless::PendingDrivers(), 1);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"change ", "init", "destroy"}));
}

TEST_F(DialogTest, NestedModalsTakeTheFollowingDriversInOrder) {
    std::vector<std::string> order;
    CProbeDlg outer;
    // Drivers are handed out in the order they are constructed: the outer dialog takes first, the
    // inner one second and the message box third.
    headless::Driver first, second, third;
    first.Click(10)
        .Do([&](CWnd& w) {
            CProbeDlg inner;
            // DoModal returns only after the inner dialog has closed, so the outer script waits
            // here and then goes on with its click on 11. IDCANCEL is 2 and IDYES is 6, hence
            // "inner 2" and "box 6".
            order.push_back("inner " + std::to_string(inner.DoModal()));
            int box = w.MessageBox("Sure?", "Ask", MB_YESNO);
            order.push_back("box " + std::to_string(box));
        })
        .Click(11)
        .End(IDOK);
    second.Click(11).End(IDCANCEL);
    third.Answer(IDYES);
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(order, (std::vector<std::string>{"inner 2", "box 6"}));
    // Entries 0 and 1 are "change " and "init", so the script's own effects start at index 2.
    EXPECT_EQ(outer.log[2], "ten");
    EXPECT_EQ(outer.log[3], "range 11");
    // The outer dialog, the inner dialog and the message box: a box counts as a modal run too.
    ASSERT_EQ(headless::ModalRuns().size(), 3u);
    EXPECT_EQ(headless::Messages()[0].title, "Ask");
}

TEST_F(DialogTest, WithoutADriverDialogsCancelAndBoxesCloseSafely) {
    CProbeDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The last entry is "destroy", so "cancel" stands just before it.
    EXPECT_EQ(dlg.log[dlg.log.size() - 2], "cancel");
    // The answer expected for each button set when no driver waits. It is Cancel where the box has
    // one; a yes/no box has none and gives IDNO, and a box with OK alone gives IDOK.
    struct Case {
        UINT type;
        int answer;
    } cases[] = {{MB_OK, IDOK},
                 {MB_OKCANCEL, IDCANCEL},
                 {MB_YESNO, IDNO},
                 {MB_YESNOCANCEL, IDCANCEL},
                 {MB_ABORTRETRYIGNORE, IDABORT}};
    for (const Case& c : cases) EXPECT_EQ(AfxMessageBox("m", c.type), c.answer) << c.type;
    headless::Driver wrong;
    // A yes/no box has no Cancel button, so this answer is refused with an exception.
    wrong.Answer(IDCANCEL);
    EXPECT_THROW(AfxMessageBox("Quit?", MB_YESNO), headless::DriverError);
}

TEST_F(DialogTest, TimersFireOnlyWhenTheClockAdvances) {
    CProbeDlg dlg;
    dlg.timerId = 5;
    headless::Driver d;
    // The clock stands at 999 with no tick yet, reaches 1000 for the first, and at 3500 has passed
    // 2000 and 3000. The timer is then killed, so the last 5000 ms add none and the clock ends at
    // 8500.
    d.Click(10)
        .Advance(999)
        .Do([&dlg](CWnd&) { EXPECT_EQ(dlg.log.back(), "ten"); })
        .Advance(1)
        .Advance(2500)
        .Do([](CWnd& w) { w.KillTimer(5); })
        .Advance(5000)
        .End(IDOK);
    dlg.DoModal();
    int ticks = 0;
    // The comparison yields 0 or 1, so the sum counts the matching entries.
    for (auto& l : dlg.log) ticks += l == "timer 5";
    EXPECT_EQ(ticks, 3);  // at 1000, 2000 and 3000
    EXPECT_EQ(headless::Now(), 8500u);
    EXPECT_EQ(headless::TimerCount(), 0u);
}

TEST_F(DialogTest, TimersOfADestroyedWindowAreGone) {
    CProbeDlg dlg;
    // No step kills this timer; destroying the window has to remove it.
    dlg.timerId = 9;
    headless::Driver d;
    d.End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(headless::TimerCount(), 0u);
    headless::AdvanceClock(10000);  // nothing to fire into
}

TEST_F(DialogTest, SubclassingKeepsTheWindowsState) {
    CProbeDlg dlg;
    headless::Driver d;
    d.Do([&dlg](CWnd& w) {
        // DDX_Control put the member in place of the template's control, so looking up the id
        // returns the member itself.
        EXPECT_EQ(w.GetDlgItem(10), &dlg.m_btnTen);
        EXPECT_EQ(dlg.m_btnTen.GetWindowText(), "Ten");
        EXPECT_EQ(dlg.m_btnTen.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
        EXPECT_EQ(dlg.m_btnTen.GetParent(), &w);
        CButton check;
        // Checked before the subclassing, so the test shows that the check mark carries over to
        // the new object.
        w.CheckDlgButton(14, BST_CHECKED);
        EXPECT_TRUE(check.SubclassDlgItem(14, &w));
        EXPECT_EQ(check.GetCheck(), BST_CHECKED);
        EXPECT_FALSE(check.SubclassDlgItem(99, &w));
    });
    d.End(IDOK);
    dlg.DoModal();
    // The dialog object is still alive here, but its window is gone and the button's handle has
    // been cleared.
    EXPECT_EQ(dlg.m_btnTen.m_hWnd, nullptr);
}

TEST_F(DialogTest, ModelessWindowsLiveBesideModalRuns) {
    CProbeDlg window;
    window.timerId = 3;
    // 500 is the id of kProbe. Create runs OnInitDialog, which starts the timer, and returns with
    // the window still hidden.
    ASSERT_TRUE(window.Create(500));
    EXPECT_FALSE(window.IsWindowVisible());
    window.ShowWindow(SW_SHOW);
    headless::Click(window, 10);
    headless::AdvanceClock(1000);
    EXPECT_EQ(window.log.back(), "timer 3");
    window.DestroyWindow();
    EXPECT_EQ(window.log.back(), "destroy");
    EXPECT_FALSE(IsWindow(&window));
}

// A picture control's text is its picture's number; the digits come out right at the edges
// (one digit, a power of ten, a number ending in zero).
TEST(PictureTextTest, SpellsThePictureNumber) {
    EXPECT_STREQ(PictureText<0>(), "0");
    EXPECT_STREQ(PictureText<7>(), "7");
    EXPECT_STREQ(PictureText<10>(), "10");
    EXPECT_STREQ(PictureText<147>(), "147");
    EXPECT_STREQ(PictureText<1000>(), "1000");
    // The largest 32-bit unsigned value, with ten digits.
    EXPECT_STREQ(PictureText<4294967295u>(), "4294967295");
}

}  // namespace

// A dialog with no window over it is centred on the screen it shows on (the backend's), not on
// a screen of some fixed size: a box grown for a long message then stays on a small screen.
TEST_F(DialogTest, AnOwnerlessDialogIsCentredOnTheScreen) {
    CProbeDlg dlg;
    CRect box;
    headless::Driver d;
    d.Do([&](CWnd& w) {
         // Gives the window a known size and a corner away from the centre, so CenterWindow has to
         // move it.
         w.MoveWindow(0, 0, 300, 100);
         w.CenterWindow();
         w.GetWindowRect(&box);
     }).End(IDOK);
    dlg.DoModal();
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    // On a 1024 x 768 screen, for example, the box would be (362, 334, 662, 434).
    EXPECT_EQ(box, CRect((cx - 300) / 2, (cy - 100) / 2, (cx - 300) / 2 + 300, (cy - 100) / 2 + 100));
}
