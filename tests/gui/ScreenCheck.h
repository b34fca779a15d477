#pragma once
// Reading the screen in GUI tests: where a model window is, input given to it through the
// toolkit, and how the screen's pixels compare with what the model draws.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/ListCtrl.h"
#include "platform/Wnd.h"
#include "platform/wx/WxBackend.h"

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

inline std::string ShotPath(const std::string& name) { return std::string(QRV_SHOT_DIR) + "/" + name; }

inline wxPoint ScreenPoint(const CWnd* wnd, CPoint client) {
    wxWindow* w = wxui::WindowOf(wnd);
    return w ? w->ClientToScreen(wxPoint(client.x, client.y)) : wxPoint(-1, -1);
}

inline wxPoint CentreOf(const CWnd* wnd) {
    wxWindow* w = wxui::WindowOf(wnd);
    if (!w) return wxPoint(-1, -1);
    wxSize s = w->GetClientSize();
    return w->ClientToScreen(wxPoint(s.x / 2, s.y / 2));
}

inline void Click(wxPoint at, bool twice = false) {
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    if (twice) sim.MouseDblClick();
    else sim.MouseClick();
}

inline void SendKey(wxWindow* w, int code, wxEventType type = wxEVT_KEY_DOWN) {
    if (!w) return;
    wxKeyEvent ev(type);
    ev.m_keyCode = code;
    ev.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(ev);
}

inline void SendKey(const CWnd* wnd, int code, wxEventType type = wxEVT_KEY_DOWN) {
    SendKey(wxui::WindowOf(wnd), code, type);
}

// Alt and a letter, as a user presses a command's mnemonic. The key comes as the toolkit hands
// it to the window (a simulated key would stay held down while the screen it opens runs, and
// repeat into the next one).
inline void AltKey(const CWnd* dlg, char letter) {
    wxWindow* w = wxui::WindowOf(dlg);
    if (!w) return;
    wxKeyEvent ev(wxEVT_CHAR_HOOK);
    ev.m_keyCode = letter;
    ev.m_uniChar = static_cast<wxChar>(letter);
    ev.m_altDown = true;
    ev.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(ev);
}

// The first shown top-level window whose model is a T, or null.
template <class T>
T* ShownDialog() {
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown())
            if (auto* d = dynamic_cast<T*>(wxui::ModelOf(w))) return d;
    return nullptr;
}

// Whether a T is shown and on the screen.
template <class T>
bool OnScreen() {
    T* d = ShownDialog<T>();
    return d && wxui::WindowOf(d)->IsShownOnScreen();
}

// The shown top-level window of that title, or null.
inline wxTopLevelWindow* ShownTop(const wxString& title) {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* t = dynamic_cast<wxTopLevelWindow*>(w); t && t->IsShown() && t->GetTitle() == title) return t;
    return nullptr;
}

// The New Game options screen once it is on the screen (and active, when asked for), kept in
// `options` with its toolkit handle.
inline bool NewGameOptionsUp(wxTopLevelWindow*& options, void*& handle, bool active) {
    options = ShownTop("New Game Options");
    handle = options ? options->GetHandle() : nullptr;
    return options && options->IsShownOnScreen() && (!active || options->IsActive());
}

// Escape to every shown dialog: a failed script leaves no modal loop behind.
inline void EscapeEveryDialog() {
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown() && dynamic_cast<wxDialog*>(w)) SendKey(w, WXK_ESCAPE, wxEVT_CHAR_HOOK);
    // A screen that refuses Escape (a draft that is not over may not be left) would hold its
    // modal loop, and with it the test, until the test runner's limit: end it outright.
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown() && dynamic_cast<wxDialog*>(w))
            if (auto* d = dynamic_cast<CDialog*>(wxui::ModelOf(w))) d->EndDialog(IDCANCEL);
}

// The middle of a list cell on the screen.
inline wxPoint CellPoint(CListCtrl& list, int item, int column) {
    CRect r;
    list.GetSubItemRect(item, column, LVIR_BOUNDS, r);
    return ScreenPoint(&list, CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

inline bool Near(const unsigned char* p, COLORREF c, int tolerance = 0) {
    return std::abs(p[0] - GetRValue(c)) <= tolerance && std::abs(p[1] - GetGValue(c)) <= tolerance &&
        std::abs(p[2] - GetBValue(c)) <= tolerance;
}

// Share of the pixels of a screen rectangle that have the colour.
inline double ShareOf(const wxImage& img, wxRect r, COLORREF c) {
    r.Intersect(wxRect(0, 0, img.GetWidth(), img.GetHeight()));
    if (r.IsEmpty()) return 0;
    int hits = 0;
    for (int y = r.y; y < r.GetBottom() + 1; ++y)
        for (int x = r.x; x < r.GetRight() + 1; ++x)
            if (Near(img.GetData() + 3 * (static_cast<size_t>(y) * img.GetWidth() + x), c)) ++hits;
    return static_cast<double>(hits) / (r.width * r.height);
}

// Pixels that stand out from the background: the glyphs of a row's text.
inline int InkPixels(const wxImage& img, wxRect r, COLORREF background) {
    r.Intersect(wxRect(0, 0, img.GetWidth(), img.GetHeight()));
    int n = 0;
    for (int y = r.y; y <= r.GetBottom(); ++y)
        for (int x = r.x; x <= r.GetRight(); ++x) {
            const unsigned char* p = img.GetData() + 3 * (static_cast<size_t>(y) * img.GetWidth() + x);
            int d = std::abs(p[0] - GetRValue(background)) + std::abs(p[1] - GetGValue(background)) +
                std::abs(p[2] - GetBValue(background));
            if (d > 240) ++n;
        }
    return n;
}

// What the screen shows of a window's client area against what its paint handler draws, as
// a share of the pixels compared. Child windows (a list's header, a dialog's controls) paint
// themselves and are left out, and so are the screen rectangles in `hidden` (windows in front).
inline double MatchWithModel(const wxImage& shot, const CWnd* wnd, const std::vector<wxRect>& hidden = {}) {
    wxWindow* w = wxui::WindowOf(wnd);
    wxImage model = wxui::RenderWindow(wnd);
    if (!w || !model.IsOk()) return 0;
    wxPoint at = w->ClientToScreen(wxPoint(0, 0));
    std::vector<wxRect> skip;
    for (wxWindow* c : w->GetChildren())
        if (c->IsShown()) skip.push_back(wxRect(c->GetScreenPosition() - at, c->GetSize()));
    for (wxRect r : hidden) {
        r.Offset(-at.x, -at.y);
        skip.push_back(r);
    }
    int same = 0, total = 0;
    for (int y = 0; y < model.GetHeight(); ++y)
        for (int x = 0; x < model.GetWidth(); ++x) {
            bool covered = false;
            for (const wxRect& r : skip) covered = covered || r.Contains(x, y);
            if (covered) continue;
            ++total;
            int sx = at.x + x, sy = at.y + y;
            if (sx < 0 || sy < 0 || sx >= shot.GetWidth() || sy >= shot.GetHeight()) continue;
            const unsigned char* a = shot.GetData() + 3 * (static_cast<size_t>(sy) * shot.GetWidth() + sx);
            const unsigned char* b = model.GetData() + 3 * (static_cast<size_t>(y) * model.GetWidth() + x);
            if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) ++same;
        }
    return total ? static_cast<double>(same) / total : 0;
}

// Places of the dialog's controls that break the layout: outside the client area, or over
// another control. Group boxes hold controls and are left out of the overlap test; a combo
// box counts with its closed height (its list may drop past the dialog's edge). `visibleOnly`
// leaves out the controls a screen hides (those of another view that share the place).
inline std::vector<std::string> LayoutFaults(const CDialog& dlg, bool visibleOnly) {
    struct Placed {
        CRect r;
        std::string name;
    };
    CRect client;
    dlg.GetClientRect(&client);
    std::vector<Placed> placed;
    std::vector<std::string> faults;
    for (CWnd* c : dlg.GetChildren()) {
        if (visibleOnly && !c->IsWindowVisible()) continue;
        CRect r;
        c->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        const std::string name = std::to_string(c->GetDlgCtrlID()) + " \"" + c->GetWindowText() + "\"";
        if (c->GetKind() == WndKind::ComboBox)
            if (wxWindow* w = wxui::WindowOf(c)) r.bottom = r.top + w->GetSize().y;
        if (r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom)
            faults.push_back(name + " lies outside the dialog");
        if (c->GetKind() == WndKind::Button && (c->GetStyle() & 0xF) == BS_GROUPBOX) continue;
        for (const Placed& p : placed) {
            if (std::max(p.r.left, r.left) < std::min(p.r.right, r.right) &&
                std::max(p.r.top, r.top) < std::min(p.r.bottom, r.bottom))
                faults.push_back(name + " overlaps " + p.name);
        }
        placed.push_back({r, name});
    }
    return faults;
}

// A key as the user types it; the pointer rests on `over` so that the X server, with no
// window manager, sends the keys to that window.
inline void Type(int key, int modifiers = wxMOD_NONE, wxWindow* over = nullptr) {
    wxUIActionSimulator sim;
    if (over) {
        const wxPoint centre = over->GetScreenRect().GetPosition() + over->GetSize() / 2;
        sim.MouseMove(centre);
        wxui::PumpUntil([&] { return wxGetMousePosition() == centre; }, 2000);
    }
    sim.Char(key, modifiers);
}
