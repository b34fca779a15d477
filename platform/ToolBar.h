#pragma once
// The frame's tool bar and the rebar that holds the frame's bars in bands.
//
// A tool bar is a row of picture buttons with separators. Its layout and the picture strip
// come from the resources (platform/Resources.h: tool-bar template n, picture n); each
// button's enabled state is kept by the frame's command-update pass, and a click on an enabled
// button sends the button's command to the bar's owner. The status-bar prompt and the tool tip
// of a button are the two lines of the string with the button's command id.
#include <string>
#include <vector>
#include "platform/Bars.h"
#include "platform/GdiObjects.h"

constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD RBS_BANDBORDERS = 0x0400;
constexpr UINT RBBS_FIXEDBMP = 0x0020;
constexpr UINT RBBS_GRIPPERALWAYS = 0x0080;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_REBAR = 0xE804;
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_DISABLED = 0x0400;

class CToolBar : public CWnd {
public:
    struct Button {
        UINT id = 0;  // 0 for a separator
        UINT style = TBBS_BUTTON;
        int image = -1;  // cell of the picture strip
    };

    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(UINT resourceId);
    DWORD GetBarStyle() const { return m_barStyle; }
    void SetBarStyle(DWORD style);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    bool IsButtonEnabled(UINT id) const;
    CSize GetButtonSize() const { return m_buttonSize; }
    const std::vector<Button>& Buttons() const { return m_buttons; }
    // The picture strip the buttons are cut from (null before LoadToolBar).
    CBitmap* GetStrip() { return m_strip.IsCreated() ? &m_strip : nullptr; }

    // The status-bar prompt and the tool tip of a command (the two lines of its string).
    static std::string PromptOf(UINT id);
    static std::string ToolTipOf(UINT id);

    // A press on the button with the command id: sends the command to the owner when the
    // button is enabled; false when it is missing or disabled.
    bool PressButton(UINT id);
    // Runs the target's command-update route for every button.
    void UpdateButtons(CWnd* target);

private:
    std::vector<Button> m_buttons;
    CSize m_buttonSize{16, 15};
    DWORD m_barStyle = 0;
    CBitmap m_strip;
};

class CReBar : public CWnd {
public:
    struct Band {
        CWnd* child = nullptr;
        UINT style = 0;
        std::string text;
    };
    BOOL Create(CWnd* parent, DWORD ctrlStyle = RBS_BANDBORDERS,
                DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                UINT id = AFX_IDW_REBAR);
    // Adds a bar as the next band.
    BOOL AddBar(CWnd* bar, const char* text = nullptr, CBitmap* background = nullptr,
                UINT style = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    const std::vector<Band>& Bands() const { return m_bands; }
    // Height of the band row: the tallest band.
    int BandHeight() const;

private:
    std::vector<Band> m_bands;
};
