#pragma once
// The frame's bars: the status bar with its panes and the dialog bar of buttons, and the
// command-update object through which their owners set pane texts and button states.
#include <string>
#include <vector>
#include "platform/Dialog.h"

constexpr UINT ID_SEPARATOR = 0;
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;
constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x4000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_DIALOGBAR = 0xE805;

// One command's update: the owner's ON_UPDATE_COMMAND_UI handler says whether the command is
// enabled and what its text is.
class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CWnd* m_pOther = nullptr;  // the control, or the bar for a pane
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(const char* text);
    // Asks target's message table; true when a handler ran.
    bool DoUpdate(CWnd* target);
    bool m_bEnableChanged = false;
};

class CStatusBar : public CWnd {
public:
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* ids, int count);
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    int GetCount() const;
    BOOL SetPaneText(int index, const char* text, BOOL update = TRUE);
    std::string GetPaneText(int index) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    void GetItemRect(int index, LPRECT rect) const;
    // Runs the owner's update handlers for every pane.
    void UpdatePanes(CWnd* target);
};

// A bar of controls made from a template, child of the frame; its commands go to its owner.
class CDialogBar : public CDialog {
public:
    BOOL Create(CWnd* parent, const DialogTemplate& tmpl, UINT style, UINT id);
    BOOL Create(CWnd* parent, UINT templateId, UINT style, UINT id);
    // Runs the target's update handlers for every button; a button without a handler is
    // disabled, as the framework does for bars.
    void UpdateButtons(CWnd* target);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
