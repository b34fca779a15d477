// Keys: the model's virtual keys for the toolkit's key codes, and the keys a dialog handles for
// all its controls (F1, Escape, Return, Tab and mnemonics).
#include <cctype>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Frame.h"
#include "platform/wx/WxControlParts.h"

// Turns toolkit key codes into the model's virtual keys and gives a window one place to handle the
// keys its controls share. HandleDialogKey tries help first, then Escape, Return and Tab, and last
// the mnemonics. It returns true when the key is used up and false when the focused control should
// still get it. It works on the model's focus and child list, not on toolkit windows, except to
// ask whether a combo box has its list open. Commands and clicks are followed by
// DeliverPostedMessages, so what they post is handled before the key returns.
UINT VirtualKeyOf(int code) {
    switch (code) {
    case WXK_UP: return VK_UP;
    case WXK_DOWN: return VK_DOWN;
    case WXK_LEFT: return VK_LEFT;
    case WXK_RIGHT: return VK_RIGHT;
    case WXK_HOME: return VK_HOME;
    case WXK_END: return VK_END;
    case WXK_PAGEUP: return VK_PRIOR;
    case WXK_PAGEDOWN: return VK_NEXT;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return VK_RETURN;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_SPACE: return VK_SPACE;
    case WXK_TAB: return VK_TAB;
    case WXK_BACK: return VK_BACK;
    case WXK_DELETE: return VK_DELETE;
    case WXK_INSERT: return VK_INSERT;
    default:
        if (code >= 'a' && code <= 'z') return static_cast<UINT>(code - 'a' + 'A');
        if (code >= 0x20 && code < 0x7F) return static_cast<UINT>(code);
        if (code >= WXK_F1 && code <= WXK_F24) return static_cast<UINT>(VK_F1 + (code - WXK_F1));
        return 0;
    }
}

namespace {

// Climbs from w to the direct child of top that contains it, so focus deep in a nested panel still
// counts as a place among top's children. Null when w is null, is top itself or lies outside top.
CWnd* ChildHolding(CWnd& top, CWnd* w) {
    for (; w; w = w->GetParent())
        if (w->GetParent() == &top) return w;
    return nullptr;
}

// Check boxes, radio buttons and group boxes don't count, so Return on one of them goes to the
// default button instead of clicking it.
bool IsPushButton(const CWnd& w) {
    if (w.GetKind() != WndKind::Button) return false;
    DWORD t = w.GetStyle() & BS_TYPEMASK;
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_OWNERDRAW;
}

// IsLive must be asked first: the other two calls dereference the window.
bool Usable(const CWnd& w) { return CWnd::IsLive(&w) && w.IsWindowVisible() && w.IsWindowEnabled(); }

void MoveTab(CWnd& top, bool back) {
    std::vector<CWnd*> kids = top.GetChildren();
    if (kids.empty()) return;
    CWnd* at = ChildHolding(top, CWnd::GetFocus());
    // Without a focused child the search starts just outside the list: with 3 children, forward
    // starts at 2 and tries 0 first, back starts at 0 and tries 2 first.
    int n = static_cast<int>(kids.size()), start = back ? 0 : n - 1;
    for (int i = 0; i < n; ++i)
        if (kids[static_cast<size_t>(i)] == at) start = i;
    for (int k = 1; k <= n; ++k) {
        // Adding n before the second % keeps the index positive going back: start 0, k 1, n 3
        // gives -1, then 2. The last round, k == n, comes back to the start itself.
        CWnd* c = kids[static_cast<size_t>(((start + (back ? -k : k)) % n + n) % n)];
        if ((c->GetStyle() & WS_TABSTOP) && Usable(*c)) {
            c->SetFocus();
            return;
        }
    }
}

bool HandleHelpKey(int code, bool shift, bool alt, bool ctrl) {
    if (code != WXK_F1 || alt || ctrl) return false;
    // F1 is the help key of every screen, whichever control holds the keys: it asks the main
    // window for help (Shift+F1: context help), as its own F1 does, even while the main window
    // waits for the screen.
    CWnd* main = AfxGetMainWnd();
    if (!main || !CWnd::IsLive(main)) return false;
    main->SendMessage(WM_COMMAND, MAKEWPARAM(shift ? ID_CONTEXT_HELP : ID_HELP, 0), 0);
    DeliverPostedMessages();
    return true;
}

}  // namespace

// The upper-cased character after the first single '&', or 0 if there is none. A doubled '&&' is a
// literal ampersand and is skipped: "A && &b" gives 'B'. A lone '&' at the end is ignored.
char MnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            char c = text[i + 1];
            return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    return 0;
}

bool HandleDialogKey(CWnd& top, int code, bool shift, bool alt, bool ctrl, int unicode) {
    if (HandleHelpKey(code, shift, alt, ctrl)) return true;
    CWnd* focus = CWnd::GetFocus();
    CWnd* inside = ChildHolding(top, focus);
    bool isDialog = top.GetKind() == WndKind::Dialog;
    // An open drop-down list takes its own keys.
    if (inside && inside->GetKind() == WndKind::ComboBox) {
        HostPtr h = Wx().Find(inside);
        // This stands before the switch so that Escape or Return reaches the open list and doesn't
        // close the dialog.
        if (h && IsDroppedDown(h->win)) return false;
    }
    switch (code) {
    case WXK_ESCAPE:
        if (!isDialog) return false;
        top.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        DeliverPostedMessages();
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: {
        if (!isDialog) return false;
        if (focus && (focus->GetKind() == WndKind::Edit || focus->GetKind() == WndKind::RichEdit) &&
            (focus->GetStyle() & ES_MULTILINE) && (focus->GetStyle() & ES_WANTRETURN))
            return false;
        if (focus && focus->GetKind() == WndKind::ListView) return false;  // the list tells its owner
        if (focus && ChildHolding(top, focus) && IsPushButton(*focus) && Usable(*focus)) {
            focus->SendMessage(BM_CLICK);
        } else {
            auto* dlg = dynamic_cast<CDialog*>(&top);
            int def = dlg ? static_cast<int>(dlg->GetDefID()) : IDOK;
            CWnd* b = top.GetDlgItem(def);
            // A default button that can't be used still swallows Return. Only when no control has
            // the default ID does the dialog get the command directly.
            if (b && IsPushButton(*b)) {
                if (Usable(*b)) b->SendMessage(BM_CLICK);
            } else if (!b) {
                top.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(def), BN_CLICKED), 0);
            }
        }
        DeliverPostedMessages();
        return true;
    }
    case WXK_TAB:
        if (ctrl) return false;
        MoveTab(top, shift);
        return true;
    default: break;
    }
    // Mnemonics: Alt+letter anywhere, the bare letter where the focus does not take text.
    int ch = unicode > 0 && unicode < 128 ? unicode : (code > 0 && code < 128 ? code : 0);
    if (!ch || ctrl || !std::isalnum(ch)) return false;
    bool takesText = focus &&
        (focus->GetKind() == WndKind::Edit || focus->GetKind() == WndKind::RichEdit ||
         focus->GetKind() == WndKind::ListView || focus->GetKind() == WndKind::ComboBox);
    if (!alt && takesText) return false;
    char key = static_cast<char>(std::toupper(ch));
    std::vector<CWnd*> kids = top.GetChildren();
    for (size_t i = 0; i < kids.size(); ++i) {
        CWnd* c = kids[i];
        if (!Usable(*c) || MnemonicOf(c->GetWindowText()) != key) continue;
        if (c->GetKind() == WndKind::Button && (c->GetStyle() & BS_TYPEMASK) != BS_GROUPBOX) {
            c->SetFocus();
            // Asked again because focus handlers run by SetFocus may have disabled or destroyed
            // the button.
            if (Usable(*c)) c->SendMessage(BM_CLICK);
            DeliverPostedMessages();
            return true;
        }
        // Group boxes come here too, acting as labels. If no usable tab stop follows, the outer
        // loop goes on to the next control with the same letter.
        if (c->GetKind() == WndKind::Static || c->GetKind() == WndKind::Button) {
            // A label's letter moves to the control that follows it.
            for (size_t j = i + 1; j < kids.size(); ++j)
                if ((kids[j]->GetStyle() & WS_TABSTOP) && Usable(*kids[j])) {
                    kids[j]->SetFocus();
                    return true;
                }
        }
    }
    return false;
}
