// The user's actions on buttons, edits and dialogs, as the headless driver performs them.
#include "platform/Button.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/Headless.h"
#include "platform/WindowImpl.h"

namespace headless {

namespace {
// Names the control in error texts, for example: control 5 of "Options".
std::string Describe(CWnd& parent, int id) {
    return "control " + std::to_string(id) + " of \"" + parent.GetWindowText() + "\"";
}
}  // namespace

// The control a user would act on; throws when no user could reach it.
CWnd& Reachable(CWnd& parent, int id) {
    // The order decides which obstacle is reported: missing, then hidden, then disabled.
    CWnd* c = parent.GetDlgItem(id);
    if (!c) throw DriverError("no " + Describe(parent, id));
    if (!c->IsWindowVisible()) throw DriverError(Describe(parent, id) + " is hidden");
    if (!c->IsWindowEnabled()) throw DriverError(Describe(parent, id) + " is disabled");
    return *c;
}

void Click(CWnd& parent, int id) {
    CWnd& c = Reachable(parent, id);
    // A static has no press of its own, so with SS_NOTIFY its parent gets STN_CLICKED directly and
    // the focus stays put.
    if (c.GetKind() == WndKind::Static) {
        if (!(c.GetStyle() & SS_NOTIFY)) throw DriverError(Describe(parent, id) + " takes no clicks");
        c.NotifyParentCommand(STN_CLICKED);
        return;
    }
    // The button type is a number in the low style bits, not a flag, so it is masked out before
    // the comparison.
    if (c.GetKind() != WndKind::Button || (c.GetStyle() & BS_TYPEMASK) == BS_GROUPBOX)
        throw DriverError(Describe(parent, id) + " is not a button");
    c.SetFocus();
    // Moving the focus runs handlers that may destroy the button.
    if (CWnd::IsLive(&c)) c.SendMessage(BM_CLICK);
}

void Focus(CWnd& parent, int id) { Reachable(parent, id).SetFocus(); }

void Type(CWnd& parent, int id, const std::string& text) {
    CWnd& c = Reachable(parent, id);
    auto* edit = dynamic_cast<CEdit*>(&c);
    if (!edit) throw DriverError(Describe(parent, id) + " is not an edit box");
    if (c.GetStyle() & ES_READONLY) throw DriverError(Describe(parent, id) + " is read-only");
    c.SetFocus();
    if (!CWnd::IsLive(&c)) return;
    // Selecting everything first makes the typed text replace the old.
    edit->SetSel(0, -1);
    edit->TypeText(text);
}

void End(CWnd& dlg, int id) {
    CWnd* c = dlg.GetDlgItem(id);
    // IDCANCEL goes out as a command even if a button has that id, so a hidden or disabled one
    // does not stop it. Other buttons go through Click and its checks.
    if (id == IDCANCEL || !c) {
        // Escape, Enter or a command without a button.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED), reinterpret_cast<LPARAM>(c));
        return;
    }
    Click(dlg, id);
}

void SysCommand(CWnd& wnd, UINT command) { wnd.SendMessage(WM_SYSCOMMAND, command); }

}  // namespace headless
