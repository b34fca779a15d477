/*
 * Keeps the status bar's panes in per-window state, lays them out across the client width, and
 * carries command updates to panes and to dialog bar buttons. An update is a message that holds
 * the address of a CCmdUI; the handler answers by calling Enable or SetText on it, which changes
 * one pane or one control. SetIndicators builds the pane list, so it has to run before texts or
 * pane details can be stored. Clicks in a dialog bar go the other way, up to the owner as
 * WM_COMMAND.
 */
#include "platform/Bars.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/WindowImpl.h"

// ---- CCmdUI ------------------------------------------------------------------------------------

namespace {
struct Pane {
    UINT id = 0;
    UINT style = SBPS_NORMAL;
    int width = 0;
    std::string text;
};
struct StatusState : ControlState {
    std::vector<Pane> panes;
};
// Gives writable state even for a const bar, so the const getters share this one lookup with the
// setters.
StatusState& S(const CStatusBar& b) { return StateOf<StatusState>(b); }

// For a pane m_pOther is the bar itself, so the base Enable and SetText would disable or retitle
// the whole bar. These overrides act on the pane at m_nIndex instead.
class PaneCmdUI : public CCmdUI {
public:
    CStatusBar* bar = nullptr;
    void Enable(BOOL on) override {
        UINT id, style;
        int width;
        // SetPaneInfo overwrites id, style and width together, so the current values are read
        // first and only the disabled bit is changed.
        bar->GetPaneInfo(static_cast<int>(m_nIndex), id, style, width);
        style = on ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED);
        bar->SetPaneInfo(static_cast<int>(m_nIndex), id, style, width);
    }
    void SetCheck(int) override {}
    void SetText(const char* text) override { bar->SetPaneText(static_cast<int>(m_nIndex), text); }
};
}  // namespace

void CCmdUI::Enable(BOOL on) {
    m_bEnableChanged = true;
    if (m_pOther) m_pOther->EnableWindow(on);
}
void CCmdUI::SetCheck(int check) {
    if (m_pOther) m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
}
void CCmdUI::SetText(const char* text) {
    if (m_pOther) m_pOther->SetWindowText(text);
}
bool CCmdUI::DoUpdate(CWnd* target) {
    if (!target) return false;
    // The handler gets the address of this object, usually a local of the caller, so it may use it
    // only while the message is being handled.
    return target->SendMessage(WM_QRV_UPDATECMDUI, m_nID, reinterpret_cast<LPARAM>(this)) != 0;
}

// ---- CStatusBar --------------------------------------------------------------------------------

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    CRect r(0, 0, 640, 20);
    if (parent && parent->Impl()) {
        CRect pc;
        parent->GetClientRect(&pc);
        // A strip 20 high along the bottom of the parent: a client area of 800 by 600 gives (0,
        // 580, 800, 600).
        r = CRect(0, pc.Height() - 20, pc.Width(), pc.Height());
    }
    return CWnd::Create("msctls_statusbar32", "", style | WS_CHILD, r, parent, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    auto& s = S(*this);
    s.panes.clear();
    for (int i = 0; i < count; ++i) {
        Pane p;
        p.id = ids ? ids[i] : 0;
        // The first pane has no width of its own and takes what the others leave: three panes in a
        // client width of 640 come out as 400, 120 and 120.
        p.style = i == 0 ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL;
        p.width = i == 0 ? 0 : 120;
        s.panes.push_back(p);
    }
    NotifyChanged(WindowChange::Content);
    return TRUE;
}

int CStatusBar::GetCount() const { return static_cast<int>(S(*this).panes.size()); }

int CStatusBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (S(*this).panes[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

UINT CStatusBar::GetItemID(int index) const {
    // A bad index gives 0, the same value as ID_SEPARATOR.
    return index >= 0 && index < GetCount() ? S(*this).panes[static_cast<size_t>(index)].id : 0;
}

BOOL CStatusBar::SetPaneText(int index, const char* text, BOOL update) {
    if (index < 0 || index >= GetCount()) return FALSE;
    S(*this).panes[static_cast<size_t>(index)].text = text ? text : "";
    NotifyChanged(WindowChange::Content);
    if (update) Invalidate();
    return TRUE;
}

std::string CStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < GetCount() ? S(*this).panes[static_cast<size_t>(index)].text : "";
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
    if (index < 0 || index >= GetCount()) return;
    Pane& p = S(*this).panes[static_cast<size_t>(index)];
    p.id = id;
    p.style = style;
    p.width = width;
    Invalidate();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
    // Cleared before the range check, so a caller with a bad index still gets defined values.
    id = style = 0;
    width = 0;
    if (index < 0 || index >= GetCount()) return;
    const Pane& p = S(*this).panes[static_cast<size_t>(index)];
    id = p.id;
    style = p.style;
    width = p.width;
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const {
    CRect client;
    GetClientRect(&client);
    // Every pane has its width; the room left over goes to the stretching panes, shared
    // evenly when there are several (the last one takes the odd pixels).
    int used = 0, stretching = 0;
    for (const Pane& p : S(*this).panes) {
        used += p.width;
        if (p.style & SBPS_STRETCH) ++stretching;
    }
    // Zero when the fixed widths already exceed the client area; the panes then run past its right
    // edge.
    const int extra = std::max(0, client.Width() - used);
    int x = 0, seen = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& p = S(*this).panes[static_cast<size_t>(i)];
        int w = p.width;
        if (p.style & SBPS_STRETCH) {
            ++seen;
            // With extra 101 and two stretching panes the first gets 50 and the last 101 - 50 =
            // 51. The division is by at least one, since this pane was itself counted.
            w += seen == stretching ? extra - extra / stretching * (stretching - 1) : extra / stretching;
        }
        if (i == index) {
            *rect = CRect(x, 0, x + w, client.Height());
            return;
        }
        x += w;
    }
    *rect = CRect();
}

void CStatusBar::UpdatePanes(CWnd* target) {
    for (int i = 0; i < GetCount(); ++i) {
        PaneCmdUI ui;
        ui.bar = this;
        ui.m_nID = GetItemID(i);
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pOther = this;
        // The result is ignored, so a pane without a handler keeps its text and style.
        if (ui.m_nID != ID_SEPARATOR) ui.DoUpdate(target);
    }
}

// ---- CDialogBar --------------------------------------------------------------------------------

BOOL CDialogBar::Create(CWnd* parent, const DialogTemplate& tmpl, UINT style, UINT id) {
    SetTemplate(tmpl);
    m_pParentWnd = parent;
    m_bCreateAsChild = true;
    // On failure the template and parent stay stored, but style, id and owner are not applied.
    if (!CDialog::CreateIndirect(&tmpl, parent)) return FALSE;
    ModifyStyle(0, WS_VISIBLE | style);
    SetDlgCtrlID(static_cast<int>(id));
    SetOwner(parent);
    return TRUE;
}

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id) {
    const DialogTemplate* t = FindDialogTemplate(templateId);
    return t ? Create(parent, *t, style, id) : FALSE;
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The bar's own handlers come first. Only unhandled clicks are passed on; other notifications
    // are reported as not handled.
    if (CDialog::OnCommand(wParam, lParam)) return TRUE;
    CWnd* owner = GetOwner();
    if (!owner || HIWORD(wParam) != BN_CLICKED) return FALSE;
    owner->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

void CDialogBar::UpdateButtons(CWnd* target) {
    for (CWnd* c : GetChildren()) {
        if (c->GetKind() != WndKind::Button) continue;
        CCmdUI ui;
        ui.m_nID = static_cast<UINT>(c->GetDlgCtrlID());
        ui.m_pOther = c;
        // A handler that ran without calling Enable leaves the button as it was.
        if (!ui.DoUpdate(target)) c->EnableWindow(FALSE);
    }
}
