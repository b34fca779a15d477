/*
 * Runs a button by messages: the check, state and click methods only send BM_ messages to the
 * button itself, and DefWindowProc does the work on the ButtonState. A call from code and a
 * message from another window therefore behave alike. A click first settles the check mark
 * according to the button type and then tells the parent. Painting is either handed to the parent
 * for owner-drawn buttons or done here as a centred caption.
 */
#include "platform/Button.h"

#include "platform/Gdi.h"
#include "platform/WindowImpl.h"

namespace {
struct ButtonState : ControlState {
    int check = BST_UNCHECKED;
    // Follows BM_SETSTATE only; a click does not change it.
    bool pushed = false;
};

bool IsAutoRadio(const CWnd* w) {
    // The kind is tested first because the low style bits mean something else in other window
    // classes.
    return w->GetKind() == WndKind::Button && (w->GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}
}  // namespace

BOOL CButton::Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

int CButton::GetCheck() const { return static_cast<int>(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
UINT CButton::GetState() const { return static_cast<UINT>(const_cast<CButton*>(this)->SendMessage(BM_GETSTATE)); }
void CButton::SetState(BOOL highlight) { SendMessage(BM_SETSTATE, highlight ? 1 : 0); }
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    // Bits of style outside BS_TYPEMASK are ignored, so alignment and similar flags survive a
    // change of type.
    ModifyStyle(BS_TYPEMASK, style & BS_TYPEMASK);
    if (redraw) Invalidate();
}
void CButton::Click() { SendMessage(BM_CLICK); }

LRESULT CButton::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case BM_GETCHECK: return StateOf<ButtonState>(*this).check;
    case BM_SETCHECK: {
        auto& s = StateOf<ButtonState>(*this);
        // Setting the same value again causes no notice and no repaint. BN_CLICKED is not sent
        // from here, so code can set a check without running the click handler.
        if (s.check != static_cast<int>(wParam)) {
            s.check = static_cast<int>(wParam);
            NotifyChanged(WindowChange::Content);
            Invalidate();
        }
        return 0;
    }
    case BM_GETSTATE: {
        auto& s = StateOf<ButtonState>(*this);
        // The check value fills the low bits and the flags are added to it: a checked button with
        // the focus gives BST_CHECKED | BST_FOCUS.
        UINT st = static_cast<UINT>(s.check);
        if (s.pushed) st |= BST_PUSHED;
        if (GetFocus() == this) st |= BST_FOCUS;
        return st;
    }
    case BM_SETSTATE:
        StateOf<ButtonState>(*this).pushed = wParam != 0;
        Invalidate();
        return 0;
    case WM_PAINT: {
        CPaintDC dc(this);
        // An owner-drawn button without a parent has nobody to draw it and falls through to the
        // plain caption.
        if ((GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW && GetParent()) {
            // The owner (through the parent, which hands it back) draws the button.
            DRAWITEMSTRUCT dis;
            dis.CtlType = ODT_BUTTON;
            dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
            dis.itemAction = ODA_DRAWENTIRE;
            if (StateOf<ButtonState>(*this).pushed) dis.itemState |= ODS_SELECTED;
            if (GetFocus() == this) dis.itemState |= ODS_FOCUS;
            if (!IsWindowEnabled()) dis.itemState |= ODS_DISABLED;
            dis.hwndItem = this;
            dis.hDC = &dc;
            GetClientRect(&dis.rcItem);
            // dis and dc are locals, so the parent has to finish drawing before it returns and
            // must not keep either pointer.
            GetParent()->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        } else {
            CRect r;
            GetClientRect(&r);
            HBRUSH brush = RequestCtlColor(*this, dc);
            if (brush) dc.FillRect(&r, brush);
            dc.DrawText(GetWindowText(), &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        }
        ImplRef().invalid = false;
        return 0;
    }
    case BM_CLICK: {
        if (!IsWindowEnabled()) return 0;
        DWORD type = GetStyle() & BS_TYPEMASK;
        if (type == BS_AUTOCHECKBOX) {
            // An indeterminate box also becomes checked, since only BST_CHECKED leads to
            // unchecked.
            SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        } else if (type == BS_AUTO3STATE) {
            // Cycles through 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
            SetCheck((GetCheck() + 1) % 3);
        } else if (type == BS_AUTORADIOBUTTON) {
            // The group runs from the nearest WS_GROUP at or before this button to the next one.
            if (CWnd* p = GetParent()) {
                std::vector<CWnd*> kids = p->GetChildren();
                size_t me = 0;
                while (me < kids.size() && kids[me] != this) ++me;
                size_t first = me;
                while (first > 0 && !(kids[first]->GetStyle() & WS_GROUP)) --first;
                // With children A (WS_GROUP), B, C (WS_GROUP) and D, a click on B starts at A and
                // stops at C, so D keeps its check.
                for (size_t i = first; i < kids.size(); ++i) {
                    if (i > first && (kids[i]->GetStyle() & WS_GROUP)) break;
                    // BM_SETCHECK rather than BM_CLICK, so the cleared buttons send the parent no
                    // clicks of their own.
                    if (kids[i] != this && IsAutoRadio(kids[i])) kids[i]->SendMessage(BM_SETCHECK, BST_UNCHECKED);
                }
            }
            SetCheck(BST_CHECKED);
        }
        // Sent last so that the parent's handler already reads the new check. Types without a
        // check mark come straight here.
        NotifyParentCommand(BN_CLICKED);
        return 0;
    }
    default: return CWnd::DefWindowProc(msg, wParam, lParam);
    }
}
