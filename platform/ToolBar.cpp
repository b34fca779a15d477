/*
 * A tool bar is created empty, filled from a resource template by LoadToolBar, and from then on
 * addressed by command id or by position. UpdateButtons asks the target about each command and
 * stores the answer as the TBBS_DISABLED bit, which PressButton checks before it sends WM_COMMAND
 * to the owner. The rebar only records its child bars as bands and measures them.
 */
#include "platform/ToolBar.h"

#include <algorithm>

#include "platform/Resources.h"

// ---- CToolBar ------------------------------------------------------------------------------

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect, UINT id) {
    CRect r(0, 0, 0, 0);
    if (!CWnd::Create("ToolbarWindow32", "", style | WS_CHILD | ctrlStyle, r, parent, id)) return FALSE;
    // Only these bar bits are remembered; the window style bits in the same argument are left out.
    m_barStyle = style & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_GRIPPER);
    SetOwner(parent);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
    const ToolBarTemplate* t = FindToolBarTemplate(resourceId);
    // The window must exist already, so CreateEx comes first; on failure the old buttons stay.
    if (!t || !Impl()) return FALSE;
    m_buttons.clear();
    int image = 0;
    for (UINT id : t->buttons) {
        Button b;
        b.id = id;
        b.style = id == 0 ? TBBS_SEPARATOR : TBBS_BUTTON;
        // Separators use no cell of the strip, so ids 100, 0, 101 get images 0, -1, 1.
        b.image = id == 0 ? -1 : image++;
        m_buttons.push_back(b);
    }
    m_buttonSize = CSize(t->buttonWidth, t->buttonHeight);
    // Without its picture the bar still works; the buttons are then drawn without images.
    m_strip.DeleteObject();
    m_strip.LoadBitmap(resourceId);
    // Buttons sit with a 7-pixel margin of their own, separators take 8 pixels.
    int width = 0;
    // With 16 by 15 buttons, button, separator, button gives 23 + 8 + 23 = 54 pixels of width, and
    // the height is 15 + 13 = 28.
    for (const Button& b : m_buttons) width += b.id == 0 ? 8 : m_buttonSize.cx + 7;
    MoveWindow(0, 0, width, m_buttonSize.cy + 7 + 6);
    NotifyChanged(WindowChange::Content);
    return TRUE;
}

void CToolBar::SetBarStyle(DWORD style) {
    m_barStyle = style;
    NotifyChanged(WindowChange::Style);
}

UINT CToolBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].id : 0;
}

int CToolBar::CommandToIndex(UINT id) const {
    // Id 0 never matches, since every separator carries it; the result is then -1.
    for (int i = 0; i < GetCount(); ++i)
        if (id != 0 && m_buttons[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

UINT CToolBar::GetButtonStyle(int index) const {
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].style : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    if (index < 0 || index >= GetCount()) return;
    UINT& s = m_buttons[static_cast<size_t>(index)].style;
    // Update passes mostly set the same state again, and this return keeps them from signalling a
    // change each time.
    if (s == style) return;
    s = style;
    NotifyChanged(WindowChange::Content);
}

bool CToolBar::IsButtonEnabled(UINT id) const {
    int i = CommandToIndex(id);
    return i >= 0 && !(GetButtonStyle(i) & TBBS_DISABLED);
}

std::string CToolBar::PromptOf(UINT id) {
    // For "Open a file\nOpen" the prompt is "Open a file" and the tip is "Open"; without a line
    // break the whole string is the prompt and the tip is empty.
    std::string s = LoadResourceString(id);
    size_t nl = s.find('\n');
    return nl == std::string::npos ? s : s.substr(0, nl);
}

std::string CToolBar::ToolTipOf(UINT id) {
    std::string s = LoadResourceString(id);
    size_t nl = s.find('\n');
    return nl == std::string::npos ? "" : s.substr(nl + 1);
}

bool CToolBar::PressButton(UINT id) {
    if (!Impl() || !IsButtonEnabled(id)) return false;
    CWnd* owner = GetOwner();
    if (!owner) return false;
    owner->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return true;
}

namespace {
// Carries a command handler's answer to one button, found by m_nIndex; bar must be set before
// DoUpdate runs. Check marks and texts are ignored.
class ButtonCmdUI : public CCmdUI {
public:
    CToolBar* bar = nullptr;
    void Enable(BOOL on) override {
        m_bEnableChanged = true;
        int i = static_cast<int>(m_nIndex);
        UINT s = bar->GetButtonStyle(i);
        // Changes only the disabled bit and keeps the other style bits.
        bar->SetButtonStyle(i, on ? (s & ~TBBS_DISABLED) : (s | TBBS_DISABLED));
    }
    void SetCheck(int) override {}
    void SetText(const char*) override {}
};
}  // namespace

void CToolBar::UpdateButtons(CWnd* target) {
    for (int i = 0; i < GetCount(); ++i) {
        UINT id = GetItemID(i);
        if (id == 0) continue;
        ButtonCmdUI ui;
        ui.bar = this;
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pOther = this;
        // A command nobody handles is disabled, as for every bar.
        if (!ui.DoUpdate(target)) ui.Enable(FALSE);
    }
}

// ---- CReBar --------------------------------------------------------------------------------

BOOL CReBar::Create(CWnd* parent, DWORD ctrlStyle, DWORD style, UINT id) {
    CRect r(0, 0, 0, 0);
    if (!CWnd::Create("ReBarWindow32", "", style | WS_CHILD | ctrlStyle, r, parent, id)) return FALSE;
    SetOwner(parent);
    return TRUE;
}

BOOL CReBar::AddBar(CWnd* bar, const char* text, CBitmap*, UINT style) {
    // Both the rebar and the child must already have their windows.
    if (!Impl() || !bar || !bar->Impl()) return FALSE;
    m_bands.push_back({bar, style, text ? text : ""});
    NotifyChanged(WindowChange::Content);
    return TRUE;
}

int CReBar::BandHeight() const {
    int h = 0;
    for (const Band& b : m_bands) {
        // Bands hold plain pointers, so a bar destroyed since it was added is skipped before it is
        // used; with no live bar the height is 0.
        if (!IsLive(b.child)) continue;
        CRect r;
        b.child->GetWindowRect(&r);
        h = std::max(h, r.Height());
    }
    return h;
}
