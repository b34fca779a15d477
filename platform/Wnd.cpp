/*
 * Models a tree of windows in plain objects: a CWnd has a WindowImpl for as long as its window
 * exists, and the current backend is told of creation, changes and destruction. A sent message
 * runs at once through WindowProc and OnWndMsg to the message map, and goes on to DefWindowProc
 * when no entry takes it. The set of live windows and the focus pointer are shared by all windows.
 * Handlers may destroy their window or delete its object in the middle of a message, so the order
 * of steps and the repeated checks for a live window matter.
 */
#include "platform/Wnd.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/WindowImpl.h"

// Not an owning pointer: destruction clears it and subclassing hands it to the new object.
CWnd* CWnd::s_focus = nullptr;

namespace {
// Made on first use, so a window created while other statics are still being set up finds it
// ready.
std::unordered_set<const CWnd*>& LiveWindows() {
    static std::unordered_set<const CWnd*> live;
    return live;
}
}  // namespace

// The set is searched by address before the object is touched, so a pointer to a deleted window
// can be asked about. Reading m_impl first would dereference it.
bool CWnd::IsLive(const CWnd* wnd) { return wnd && LiveWindows().count(wnd) && wnd->m_impl; }
BOOL IsWindow(HWND wnd) { return CWnd::IsLive(wnd) ? TRUE : FALSE; }

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // Tells a WindowProc still running on this object that it is gone. The teardown that follows
    // sends no WM_DESTROY, since the derived parts, and their handlers, have already been
    // destroyed.
    if (m_pDeletedDuringMessage) *m_pDeletedDuringMessage = true;
    DestroySilently();
}

// The gate for methods that make no sense without a window. Methods that tolerate a missing one
// test m_impl themselves and return a neutral value.
WindowImpl& CWnd::ImplRef() const {
    if (!m_impl) throw std::logic_error("window operation on an object without a window");
    return *m_impl;
}

// ---- creation -------------------------------------------------------------------------------

void CWnd::CreateModel(WndKind kind, const char* text, DWORD style, DWORD exStyle, const CRect& rect, CWnd* parent,
                       int id) {
    // Create tests this first and returns FALSE, so the throw is for callers that come here
    // directly.
    if (m_impl) throw std::logic_error("window created twice");
    m_impl = std::make_unique<WindowImpl>();
    m_impl->self = this;
    m_impl->kind = kind;
    m_impl->id = id;
    // Without WS_CHILD the given parent is only the owner: the rectangle is then in screen
    // coordinates, and the window is not in the parent's child list and so is not destroyed along
    // with it.
    m_impl->parent = (style & WS_CHILD) ? parent : nullptr;
    m_impl->owner = parent;
    m_impl->rect = rect;
    m_impl->text = text ? text : "";
    m_impl->style = style;
    m_impl->exStyle = exStyle;
    // A copy taken now; a later change to the parent's font spec does not reach this window.
    if (parent && parent->m_impl) m_impl->fontSpec = parent->m_impl->fontSpec;
    if (m_impl->parent) m_impl->parent->ImplRef().children.push_back(this);
    m_hWnd = this;
    // Registered before the two calls below, so that IsLive already holds when they run.
    LiveWindows().insert(this);
    OnAttached();
    CurrentBackend().WindowCreated(this);
}

// Takes over the C++ object only; the link in the window tree is made by CreateModel. The object
// is deleted when this window's state is freed.
void CWnd::AdoptChildObject(std::unique_ptr<CWnd> child) { ImplRef().owned.push_back(std::move(child)); }

static WndKind KindOfClassName(const char* name) {
    std::string n = name ? name : "";
    // Class names match in any letter case. A null or unknown name ends as a plain window.
    for (auto& c : n) c = AsciiUpper(c);
    if (n == "BUTTON") return WndKind::Button;
    if (n == "STATIC") return WndKind::Static;
    if (n == "EDIT") return WndKind::Edit;
    if (n == "COMBOBOX") return WndKind::ComboBox;
    if (n == "LISTBOX") return WndKind::ListBox;
    if (n == "SYSLISTVIEW32") return WndKind::ListView;
    if (n == "SYSHEADER32") return WndKind::Header;
    if (n == "MSCTLS_TRACKBAR32") return WndKind::Slider;
    if (n == "MSCTLS_UPDOWN32") return WndKind::Spin;
    if (n == "MSCTLS_PROGRESS32") return WndKind::Progress;
    // Matches by prefix, so versioned names such as RichEdit20A are accepted too.
    if (n.rfind("RICHEDIT", 0) == 0) return WndKind::RichEdit;
    if (n == "SCROLLBAR") return WndKind::ScrollBar;
    return WndKind::Window;
}

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (m_impl) return FALSE;
    CreateModel(KindOfClassName(className), windowName, style, 0, rect, parent, static_cast<int>(id));
    CREATESTRUCT cs;
    cs.hwndParent = parent;
    cs.id = id;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    cs.style = style;
    cs.lpszName = windowName;
    // A WM_CREATE handler can refuse the window by returning -1. The structure lives on this stack
    // frame, so a handler must not keep the pointer.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
    return TRUE;
}

void CWnd::DestroySilently() {
    if (!m_impl) return;
    // Children first: objects this window owns go with it; others only lose their window.
    std::vector<CWnd*> kids = m_impl->children;
    // Walks a copy, because each child erases itself from this window's child list as it goes.
    for (CWnd* c : kids) c->DestroySilently();
    if (m_impl->parent && m_impl->parent->m_impl) {
        auto& sib = m_impl->parent->m_impl->children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    if (s_focus == this) s_focus = nullptr;
    DropPostedMessages(this);
    // The backend hears of it while m_impl is still in place, so the window's state can still be
    // read.
    CurrentBackend().WindowDestroyed(this);
    LiveWindows().erase(this);
    // The state is moved out before it is freed. Freeing it deletes the owned child objects, and
    // by then this window already counts as gone.
    std::unique_ptr<WindowImpl> impl = std::move(m_impl);
    m_hWnd = nullptr;
    impl.reset();
}

BOOL CWnd::DestroyWindow() {
    if (!m_impl) return FALSE;
    // Sent while the window and its children still exist, so an OnDestroy handler can read its
    // controls. The handler may itself destroy the window, which is why m_impl is tested again
    // below.
    SendMessage(WM_DESTROY);
    // A child's own OnDestroy runs after its parent's, as windows do.
    std::vector<CWnd*> kids = m_impl ? m_impl->children : std::vector<CWnd*>{};
    // One child's handler may destroy or delete another child, so each pointer in the copy is
    // checked just before use.
    for (CWnd* c : kids)
        if (IsLive(c)) c->DestroyWindow();
    DestroySilently();
    PostNcDestroy();  // may delete this
    return TRUE;
}

// ---- subclassing ------------------------------------------------------------------------------

BOOL CWnd::SubclassWindow(HWND wnd) {
    // Refuses when this object already has a window or the target has none.
    if (m_impl || !IsLive(wnd) || wnd == this) return FALSE;
    CWnd* from = wnd;
    // The whole state changes hands: id, text, style and children stay as they were and only the
    // object behind them is new. What refers to the old object must follow, namely the live set,
    // the children's parent pointers, the parent's lists, the focus and the backend.
    m_impl = std::move(from->m_impl);
    from->m_hWnd = nullptr;
    m_impl->self = this;
    m_hWnd = this;
    LiveWindows().erase(from);
    LiveWindows().insert(this);
    for (CWnd* c : m_impl->children)
        if (c->m_impl) c->m_impl->parent = this;
    std::unique_ptr<CWnd> placeholder;
    if (CWnd* p = m_impl->parent) {
        auto& sib = p->ImplRef().children;
        // Replaced in its own slot, not removed and appended, so the tab order stays the same.
        std::replace(sib.begin(), sib.end(), from, static_cast<CWnd*>(this));
        auto& owned = p->ImplRef().owned;
        for (auto& o : owned)
            if (o.get() == from) {
                // Kept alive here until the backend has switched over, since `from` is still
                // passed to it below. The parent does not own the new object; whoever made that
                // one keeps it.
                placeholder = std::move(o);
                owned.erase(std::remove(owned.begin(), owned.end(), nullptr), owned.end());
                break;
            }
    }
    if (s_focus == from) s_focus = this;
    CurrentBackend().WindowSubclassed(from, this);
    placeholder.reset();  // the object made for the template is no longer needed
    OnAttached();
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent || !parent->m_impl) return FALSE;
    CWnd* item = parent->GetDlgItem(static_cast<int>(id));
    if (!item) return FALSE;
    // Already attached counts as success, so attaching the same control again does no harm.
    if (item == this) return TRUE;
    return SubclassWindow(item);
}

HWND CWnd::UnsubclassWindow() { return m_hWnd; }

// ---- tree ---------------------------------------------------------------------------------------

int CWnd::GetDlgCtrlID() const { return m_impl ? m_impl->id : 0; }
int CWnd::SetDlgCtrlID(int id) {
    int old = ImplRef().id;
    m_impl->id = id;
    return old;
}
CWnd* CWnd::GetParent() const { return m_impl ? m_impl->parent : nullptr; }
CWnd* CWnd::GetOwner() const { return m_impl ? m_impl->owner : nullptr; }
void CWnd::SetOwner(CWnd* owner) { ImplRef().owner = owner; }
WndKind CWnd::GetKind() const { return ImplRef().kind; }

// Looks at direct children only. When ids repeat, the one created first is found.
CWnd* CWnd::GetDlgItem(int id) const {
    if (!m_impl) return nullptr;
    for (CWnd* c : m_impl->children)
        if (c->m_impl && c->m_impl->id == id) return c;
    return nullptr;
}

std::vector<CWnd*> CWnd::GetChildren() const { return m_impl ? m_impl->children : std::vector<CWnd*>{}; }

// Follows parents, not owners, so an owned dialog without a parent is its own top level.
CWnd* CWnd::GetTopLevelParent() const {
    const CWnd* w = this;
    while (w->GetParent()) w = w->GetParent();
    return const_cast<CWnd*>(w);
}

// ---- text ---------------------------------------------------------------------------------------

void CWnd::SetWindowText(const char* text) {
    // Called only for its throw; without it, SendMessage would quietly return 0 for an object
    // without a window.
    ImplRef();
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

std::string CWnd::GetWindowText() const { return ImplRef().text; }

int CWnd::GetWindowText(char* buf, int maxCount) const {
    if (!buf || maxCount <= 0) return 0;
    const std::string& t = ImplRef().text;
    // Keeps one place for the terminator: "Hello" with maxCount 4 copies "Hel" and returns 3.
    int n = std::min(static_cast<int>(t.size()), maxCount - 1);
    std::memcpy(buf, t.data(), static_cast<size_t>(n));
    buf[n] = '\0';
    return n;
}

int CWnd::GetWindowTextLength() const { return static_cast<int>(ImplRef().text.size()); }

void CWnd::SetDlgItemText(int id, const char* text) {
    if (CWnd* w = GetDlgItem(id)) w->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, char* buf, int maxCount) const {
    if (CWnd* w = GetDlgItem(id)) return w->GetWindowText(buf, maxCount);
    // For a missing control the caller still gets a valid empty string.
    if (buf && maxCount > 0) buf[0] = '\0';
    return 0;
}

std::string CWnd::GetDlgItemText(int id) const {
    CWnd* w = GetDlgItem(id);
    return w ? w->GetWindowText() : std::string();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    // The same bits read two ways: 0xFFFFFFFF is written as -1 when signed and as 4294967295 when
    // not.
    std::string s = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    SetDlgItemText(id, s.c_str());
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    // Set first, so that every early return below reports failure. The flag is what tells a real 0
    // from text that is no number.
    if (translated) *translated = FALSE;
    CWnd* w = GetDlgItem(id);
    if (!w) return 0;
    std::string t = w->GetWindowText();
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool neg = false;
    if (isSigned && i < t.size() && t[i] == '-') {
        neg = true;
        ++i;
    }
    // At least one digit is required, so empty text, a lone minus sign and, in an unsigned read, a
    // negative number all fail.
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return 0;
    long long v = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
        v = v * 10 + (t[i] - '0');
        // Checked after each digit, so v stays far below the 64-bit limit however long the text
        // is.
        if (v > 0xFFFFFFFFLL) return 0;
    }
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    // Only blanks may follow the digits: "12 " is 12, while "12a" fails.
    if (i != t.size()) return 0;
    // The negative range reaches one further: -2147483648 is accepted, 2147483648 is refused. An
    // unsigned read goes up to 4294967295.
    if (isSigned && v > (neg ? 2147483648LL : 2147483647LL)) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(neg ? -v : v);
}

// ---- styles and state ---------------------------------------------------------------------------

DWORD CWnd::GetStyle() const { return ImplRef().style; }
DWORD CWnd::GetExStyle() const { return ImplRef().exStyle; }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    DWORD old = ImplRef().style;
    // Bits are removed before others are added, so a bit named in both arguments ends up set.
    m_impl->style = (old & ~remove) | add;
    if (m_impl->style == old) return FALSE;
    NotifyChanged(WindowChange::Style);
    Invalidate();
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    DWORD old = ImplRef().exStyle;
    m_impl->exStyle = (old & ~remove) | add;
    if (m_impl->exStyle == old) return FALSE;
    NotifyChanged(WindowChange::Style);
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    bool wasDisabled = (ImplRef().style & WS_DISABLED) != 0;
    if (enable) m_impl->style &= ~WS_DISABLED;
    else m_impl->style |= WS_DISABLED;
    // True only for a real change. Enabling a disabled window compares true with false and goes
    // on; enabling an enabled one compares false with false and sends nothing.
    if (wasDisabled != !enable) {
        SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
        NotifyChanged(WindowChange::Enabled);
        Invalidate();
    }
    // The return value tells the state before the call, not whether the call succeeded.
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const { return (ImplRef().style & WS_DISABLED) ? FALSE : TRUE; }

BOOL CWnd::ShowWindow(int cmd) {
    bool wasVisible = (ImplRef().style & WS_VISIBLE) != 0;
    // Every command other than SW_HIDE just shows the window.
    bool show = cmd != SW_HIDE;
    if (show) m_impl->style |= WS_VISIBLE;
    else m_impl->style &= ~WS_VISIBLE;
    if (wasVisible != show) {
        SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE);
        if (!show && s_focus) {
            // Focus does not stay in a hidden window.
            for (CWnd* w = s_focus; w; w = w->GetParent())
                if (w == this) {
                    // Reached when the focus is in this window or in one beneath it, so hiding a
                    // dialog also takes the focus from its controls. Only the pointer is cleared;
                    // no WM_KILLFOCUS is sent.
                    s_focus = nullptr;
                    break;
                }
        }
        NotifyChanged(WindowChange::Visible);
        Invalidate();
    }
    return wasVisible ? TRUE : FALSE;
}

// A window counts as visible only if its whole chain of parents is. Owners are not asked.
BOOL CWnd::IsWindowVisible() const {
    for (const CWnd* w = this; w; w = w->GetParent())
        if (!w->m_impl || !(w->m_impl->style & WS_VISIBLE)) return FALSE;
    return TRUE;
}

CWnd* CWnd::GetFocus() { return IsLive(s_focus) ? s_focus : nullptr; }

CWnd* CWnd::SetFocus() {
    ImplRef();
    CWnd* old = GetFocus();
    if (old == this) return old;
    // Changed before the old window is told, so GetFocus inside its WM_KILLFOCUS handler already
    // gives the new one.
    s_focus = this;
    if (old) old->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(this));
    // That handler may have moved the focus elsewhere or destroyed this window, in which case
    // WM_SETFOCUS must not follow.
    if (s_focus == this) {
        SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(old));
        NotifyChanged(WindowChange::Focus);
    }
    return old;
}

void CWnd::SetRedraw(BOOL redraw) {
    // Turning redraw off does not stop windows from being marked invalid; it only keeps
    // UpdateWindow from sending WM_PAINT.
    ImplRef().redraw = redraw != FALSE;
    if (redraw) Invalidate();
}

// Calls are counted: after two hides it takes two shows to bring the caret back. Extra shows are
// ignored, as the count stops at 0.
void CWnd::HideCaret() { ++ImplRef().caretHidden; }
void CWnd::ShowCaret() {
    if (ImplRef().caretHidden > 0) --m_impl->caretHidden;
}
bool CWnd::IsCaretHidden() const { return ImplRef().caretHidden > 0; }

// ---- geometry -----------------------------------------------------------------------------------

void CWnd::GetWindowRect(LPRECT rect) const {
    *rect = ImplRef().rect;
    // The stored rectangle is relative to the parent, so the parent's screen origin is added. A
    // top-level window's is in screen coordinates already.
    if (CWnd* p = GetParent()) {
        CPoint o(0, 0);
        p->ClientToScreen(&o);
        rect->OffsetRect(o.x, o.y);
    }
}

void CWnd::GetClientRect(LPRECT rect) const {
    const CRect& r = ImplRef().rect;
    *rect = CRect(0, 0, r.Width(), r.Height());
}

void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL repaint) {
    CRect old = ImplRef().rect;
    m_impl->rect = CRect(x, y, x + cx, y + cy);
    // An unchanged rectangle ends here: no message is sent and no repaint is asked for, whatever
    // `repaint` says.
    if (old == m_impl->rect) return;
    // The backend learns the new place before the WM_SIZE handler runs. A move that keeps the size
    // sends no WM_SIZE.
    NotifyChanged(WindowChange::Rect);
    if (old.Width() != cx || old.Height() != cy)
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<unsigned>(cx), static_cast<unsigned>(cy)));
    if (repaint) Invalidate();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->Width(), rect->Height(), repaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    CRect r = ImplRef().rect;
    // Kept parts are filled in from the current rectangle, so MoveWindow sees no change in them.
    // The insert-after argument is ignored.
    if (flags & SWP_NOMOVE) {
        x = r.left;
        y = r.top;
    }
    if (flags & SWP_NOSIZE) {
        cx = r.Width();
        cy = r.Height();
    }
    MoveWindow(x, y, cx, cy, (flags & SWP_NOREDRAW) ? FALSE : TRUE);
    // Shown only after the move, so the window appears in its new place. With both flags set it
    // ends hidden.
    if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    return TRUE;
}

// Adds up the corners along the parent chain, with no allowance for borders or captions. For a
// control at (10, 20) in a dialog at (100, 50), the point (1, 1) becomes (111, 71).
void CWnd::ClientToScreen(LPPOINT pt) const {
    for (const CWnd* w = this; w; w = w->GetParent()) {
        pt->x += w->ImplRef().rect.left;
        pt->y += w->ImplRef().rect.top;
    }
}
void CWnd::ClientToScreen(LPRECT rect) const {
    CPoint o(0, 0);
    ClientToScreen(&o);
    rect->OffsetRect(o.x, o.y);
}
void CWnd::ScreenToClient(LPPOINT pt) const {
    CPoint o(0, 0);
    // Maps the client origin to the screen, then takes that offset away, so this stays the exact
    // inverse of ClientToScreen.
    ClientToScreen(&o);
    pt->x -= o.x;
    pt->y -= o.y;
}
void CWnd::ScreenToClient(LPRECT rect) const {
    CPoint o(0, 0);
    ClientToScreen(&o);
    rect->OffsetRect(-o.x, -o.y);
}

void CWnd::CenterWindow(CWnd* alternate) {
    CRect r = ImplRef().rect;
    // A window of its own is centred on the screen it shows on.
    const CSize screen = CurrentBackend().ScreenSize();
    CRect area(0, 0, screen.cx, screen.cy);
    CWnd* over = alternate ? alternate : GetOwner();
    // A child is centred in its parent's client area, which starts at 0, because its rectangle is
    // relative to the parent; `alternate` has no effect on it. Others use screen coordinates, over
    // the alternate or owner if that has a window.
    if (GetParent()) GetParent()->GetClientRect(&area);
    else if (over && over->m_impl) over->GetWindowRect(&area);
    // An area from 0 to 1024 and a width of 300 give x = 362. A window larger than the area starts
    // before its edge.
    int x = area.left + (area.Width() - r.Width()) / 2;
    int y = area.top + (area.Height() - r.Height()) / 2;
    MoveWindow(x, y, r.Width(), r.Height(), FALSE);
}

// ---- painting -----------------------------------------------------------------------------------

void CWnd::Invalidate(BOOL) {
    if (!m_impl) return;
    // Only marks the window; painting comes with a later WM_PAINT. The mark covers the whole
    // window, so the rectangle given to InvalidateRect and the erase flag make no difference.
    m_impl->invalid = true;
    CurrentBackend().Invalidated(this);
}
void CWnd::InvalidateRect(LPCRECT, BOOL erase) { Invalidate(erase); }
void CWnd::ValidateRect(LPCRECT) {
    if (m_impl) m_impl->invalid = false;
}
void CWnd::UpdateWindow() {
    if (m_impl && m_impl->invalid && m_impl->redraw) SendMessage(WM_PAINT);
}
// The order decides the result. Children are finished before this window is updated, and they get
// no rectangle since `rect` is in this window's coordinates. Validating comes after invalidating,
// so with both flags UpdateWindow finds nothing to paint.
BOOL CWnd::RedrawWindow(LPCRECT rect, void*, UINT flags) {
    if (!m_impl) return FALSE;
    if (flags & RDW_INVALIDATE) InvalidateRect(rect, (flags & RDW_ERASE) ? TRUE : FALSE);
    if (flags & RDW_ALLCHILDREN)
        for (CWnd* c : GetChildren()) c->RedrawWindow(nullptr, nullptr, flags);
    if (flags & RDW_VALIDATE) ValidateRect(rect);
    if (flags & RDW_UPDATENOW) UpdateWindow();
    return TRUE;
}
bool CWnd::NeedsPaint() const { return m_impl && m_impl->invalid; }

// ---- fonts --------------------------------------------------------------------------------------

void CWnd::SetFont(CFont* font, BOOL redraw) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }
CFont* CWnd::GetFont() const { return ImplRef().font; }
const DialogFont& CWnd::GetFontSpec() const { return ImplRef().fontSpec; }

// ---- messages -----------------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!m_impl) return 0;
    return WindowProc(msg, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!m_impl) return FALSE;
    PostModelMessage(this, msg, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    CWnd* w = GetDlgItem(id);
    return w ? w->SendMessage(msg, wParam, lParam) : 0;
}

LRESULT CWnd::NotifyParentCommand(UINT code) {
    CWnd* p = GetParent();
    if (!p) return 0;
    // The id goes in the low word and the code in the high word, as OnCommand takes them apart.
    // The header built by NotifyParent instead stays with the caller, who can read what a handler
    // wrote into it.
    return p->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(GetDlgCtrlID()), code),
                          reinterpret_cast<LPARAM>(this));
}

LRESULT CWnd::NotifyParent(NMHDR& hdr) {
    CWnd* p = GetParent();
    if (!p) return 0;
    hdr.hwndFrom = this;
    hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    return p->SendMessage(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Messages nest when a handler sends another one to the same window. The outer message is put
    // back afterwards, so that Default() in the outer handler still sees its own arguments.
    const CurrentMessage saved = m_current;
    m_current = {msg, wParam, lParam};
    bool deleted = false;
    bool* const outer = m_pDeletedDuringMessage;
    // The flag lives on this stack frame, where it outlasts the object; the destructor sets it
    // through the member. After that no member may be touched. With nested dispatches the
    // destructor reaches only the innermost flag, so each level passes the news on to the one
    // outside it.
    m_pDeletedDuringMessage = &deleted;
    LRESULT result = 0;
    if (!OnWndMsg(msg, wParam, lParam, &result)) {
        if (deleted) {
            // The handler deleted the object and returned "not handled": nothing is left to
            // hand the message to.
            if (outer) *outer = true;
            return 0;
        }
        result = DefWindowProc(msg, wParam, lParam);
    }
    if (deleted) {
        // Every dispatch of this object further out must leave it alone too.
        if (outer) *outer = true;
        return result;
    }
    // The members are restored only here, where the object is known to exist still.
    m_pDeletedDuringMessage = outer;
    m_current = saved;
    return result;
}

// Uses the arguments the message arrived with; changes a handler made to its own parameters have
// no effect.
LRESULT CWnd::Default() { return DefWindowProc(m_current.msg, m_current.wParam, m_current.lParam); }

// Searches the most derived map first and then its bases, so a derived class's entry wins over an
// inherited one. Each table ends at an entry with a null fn.
static const MessageMapEntry* FindEntry(const MessageMap* map, UINT msg, UINT code, UINT id) {
    for (; map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* e = map->entries; e->fn; ++e) {
            if (e->message != msg) continue;
            if (msg == WM_COMMAND || msg == WM_NOTIFY || msg == WM_QRV_UPDATECMDUI) {
                // Command updates carry no notification code, so they are matched by id alone.
                if (e->code != code && msg != WM_QRV_UPDATECMDUI) continue;
                // An entry covers a range of ids: one from 100 to 103 takes 102. A single command
                // has both ends equal.
                if (id < e->id || id > e->lastId) continue;
            } else if (msg == WM_REFLECT_BASE + WM_NOTIFY) {
                if (e->code != code) continue;
            }
            return e;
        }
    }
    return nullptr;
}

BOOL CWnd::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // OnCommand hands back no result, so a handled command returns the 0 that WindowProc started
    // with.
    if (msg == WM_COMMAND) return OnCommand(wParam, lParam);
    if (msg == WM_NOTIFY) return OnNotify(wParam, lParam, result);
    UINT code = 0, id = 0;
    if (msg == WM_REFLECT_BASE + WM_NOTIFY) code = reinterpret_cast<NMHDR*>(lParam)->code;
    if (msg == WM_QRV_UPDATECMDUI) id = static_cast<UINT>(wParam);
    const MessageMapEntry* e = FindEntry(GetMessageMap(), msg, code, id);
    if (!e) return FALSE;
    // The handler may delete this object. Afterwards only locals and *result, which belongs to the
    // caller, are used.
    LRESULT r = e->fn(this, wParam, lParam);
    if (msg == WM_REFLECT_BASE + WM_NOTIFY) {
        // Reflected notifications carry the handler's result back through the header.
        *result = r;
        return TRUE;
    }
    *result = r;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    const MessageMapEntry* e = FindEntry(GetMessageMap(), WM_COMMAND, code, id);
    if (!e) return FALSE;
    e->fn(this, wParam, 0);
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    // Reflection is offered only to a live direct child. When the control takes the notification,
    // this window's own map is not searched.
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    // The control may handle its own notification first.
    if (IsLive(hdr->hwndFrom) && hdr->hwndFrom->GetParent() == this &&
        hdr->hwndFrom->OnChildNotify(WM_NOTIFY, 0, lParam, result))
        return TRUE;
    const MessageMapEntry* e = FindEntry(GetMessageMap(), WM_NOTIFY, hdr->code, static_cast<UINT>(hdr->idFrom));
    if (!e) return FALSE;
    *result = e->fn(this, static_cast<WPARAM>(hdr->idFrom), lParam);
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg != WM_NOTIFY) return FALSE;
    // Searched in the control's own map under a shifted message number, so that a reflected entry
    // is not confused with one for notifications from the control's own children.
    const MessageMapEntry* e =
        FindEntry(GetMessageMap(), WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<NMHDR*>(lParam)->code, 0);
    if (!e) return FALSE;
    *result = e->fn(this, wParam, lParam);
    return TRUE;
}

const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }
const MessageMap* CWnd::GetThisMessageMap() {
    // The root of the chain: an empty table without a base, where FindEntry's search ends.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_SETTEXT: {
        const char* t = reinterpret_cast<const char*>(lParam);
        std::string text = t ? t : "";
        // Setting the same text again neither tells the backend nor asks for a repaint.
        if (ImplRef().text != text) {
            m_impl->text = text;
            NotifyChanged(WindowChange::Text);
            Invalidate();
        }
        return TRUE;
    }
    case WM_SETFONT:
        ImplRef().font = reinterpret_cast<CFont*>(wParam);
        NotifyChanged(WindowChange::Font);
        // For this message lParam is SetFont's redraw flag.
        if (lParam) Invalidate();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(ImplRef().font);
    case WM_PAINT:
        // Nothing is drawn, but the mark must go, or the next UpdateWindow would send WM_PAINT
        // again.
        if (m_impl) m_impl->invalid = false;
        return 0;
    // DestroyWindow may delete this object, so nothing but a constant is returned after it.
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_SYSCOMMAND:
        // The low four bits are not part of the command, so 0xF063 is read as 0xF060.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(WM_CLOSE);
        return 0;
    case WM_DRAWITEM: {
        // Owner draw goes back to the control that asked.
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        CWnd* c = dis->hwndItem;
        if (IsLive(c)) {
            c->DrawItem(dis);
            return TRUE;
        }
        return FALSE;
    }
    case WM_MEASUREITEM: {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // The structure names the control only by its id, so it is looked up among the children.
        if (CWnd* c = GetDlgItem(static_cast<int>(mis->CtlID))) {
            c->MeasureItem(mis);
            return TRUE;
        }
        return FALSE;
    }
    case WM_COMPAREITEM: {
        auto* cis = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam);
        // The handle is preferred; the id serves when the handle is not a live window.
        CWnd* c = IsLive(cis->hwndItem) ? cis->hwndItem : GetDlgItem(static_cast<int>(cis->CtlID));
        return c ? c->CompareItem(cis) : 0;
    }
    case WM_CTLCOLOR: return 0;  // the default colours and brush
    case WM_ERASEBKGND: return TRUE;
    default: return 0;
    }
}

void CWnd::NotifyChanged(WindowChange what) {
    // Callers often send a message first, and its handler may have destroyed the window, so there
    // may be nothing left to report.
    if (m_impl) CurrentBackend().WindowChanged(this, what);
}

// ---- handlers named by ON_WM_xxx --------------------------------------------------------------

void CWnd::OnPaint() { Default(); }
// These base handlers ignore their parameters, since Default() takes the message from m_current.
// An override that calls its base therefore gets the default action with the original arguments.
void CWnd::OnTimer(UINT_PTR) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }
int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }

// ---- timers, boxes, cursor ----------------------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
    // Setting a timer without a window throws, while killing one just returns FALSE.
    ImplRef();
    CurrentBackend().TimerSet(this, id, elapse, proc);
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    if (!m_impl) return FALSE;
    return CurrentBackend().TimerKilled(this, id) ? TRUE : FALSE;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    // Only a null caption becomes "Error"; an empty one stays empty.
    std::string cap = caption ? caption : "Error";
    return CurrentBackend().MessageBox(this, text ? text : "", cap, type);
}

void CWnd::BeginWaitCursor() { CurrentBackend().WaitCursor(true); }
void CWnd::EndWaitCursor() { CurrentBackend().WaitCursor(false); }
void CWnd::RestoreWaitCursor() {}

// ---- check boxes by id --------------------------------------------------------------------------

void CWnd::CheckDlgButton(int id, UINT check) {
    if (CWnd* w = GetDlgItem(id)) w->SendMessage(BM_SETCHECK, check);
}
UINT CWnd::IsDlgButtonChecked(int id) const {
    CWnd* w = GetDlgItem(id);
    // A missing control reads as unchecked.
    return w ? static_cast<UINT>(w->SendMessage(BM_GETCHECK)) : 0;
}
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    // The group must have consecutive ids, and gaps are skipped. For 10 to 12 with 11 chosen, the
    // buttons are sent 0, 1 and 0. A checkId outside the range clears them all.
    for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? 1 : 0);
}
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id)) return id;
    // No button is checked; an id of 0 would look the same to the caller.
    return 0;
}

UINT CtlColorKindOf(const CWnd& wnd) {
    switch (wnd.GetKind()) {
    case WndKind::Dialog: return CTLCOLOR_DLG;
    case WndKind::Edit:
    case WndKind::RichEdit:
        // An edit control that cannot be typed in takes the colours of static text.
        return ((wnd.GetStyle() & ES_READONLY) || !wnd.IsWindowEnabled()) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
    case WndKind::ComboBox: return CTLCOLOR_EDIT;
    case WndKind::ListBox: return CTLCOLOR_LISTBOX;
    case WndKind::ScrollBar: return CTLCOLOR_SCROLLBAR;
    case WndKind::Button: {
        // The button type shares the style word with other flags and must be masked out first.
        // Types not listed below, such as check boxes, are coloured as static text.
        DWORD type = wnd.GetStyle() & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW) return CTLCOLOR_BTN;
        return CTLCOLOR_STATIC;
    }
    default: return CTLCOLOR_STATIC;
    }
}

HBRUSH RequestCtlColor(CWnd& wnd, CDC& dc) {
    CtlColorArgs args{&dc, &wnd, CtlColorKindOf(wnd)};
    // A dialog answers for its own background; other windows ask their parent.
    CWnd* asked = args.kind == CTLCOLOR_DLG ? &wnd : wnd.GetParent();
    if (!asked) return nullptr;
    // The arguments live on this stack frame and hold only for the call. An unhandled request
    // gives null, which stands for the default colours and brush.
    return reinterpret_cast<HBRUSH>(asked->SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args)));
}

DrawSink* AcquireWindowSink(CWnd* wnd) { return wnd ? CurrentBackend().Surface(wnd) : nullptr; }
