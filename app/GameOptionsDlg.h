#pragma once
// CGameOptionsDlg: the "Global Game Options" screen. Every choice is a row of owner-drawn
// buttons (the chosen one latched); the colour scheme is a drop-down list, and the seven
// custom colours each have a button that opens the colour picker. The opener copies the
// values in, runs it, and reads them back when m_bAccepted is 1.
#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "platform/Dialog.h"
#include "platform/Static.h"

class CBrush;

class CGameOptionsDlg : public CDialog {
public:
    enum { IDD = 134 };
    // Controls, in template order.
    enum {
        IDC_LOGS_NONE = 1000,
        IDC_LOGS_TEAM = 1001,
        IDC_LOGS_ALL = 1002,
        IDC_BOX_NONE = 1003,
        IDC_BOX_TEAM = 1004,
        IDC_BOX_ALL = 1005,
        IDC_AUTOSAVE_YES = 1006,
        IDC_LEGEND = 1007,
        IDC_AUTOSAVE_NO = 1008,
        IDC_SCHEME = 1009,
        IDC_DEPTH_CHART_YES = 1010,
        IDC_DEPTH_CHART_NO = 1011,
        IDC_SCOUTS_SIGN_YES = 1012,
        IDC_SCOUTS_SIGN_NO = 1013,
        IDC_GAME_PLAN_YES = 1014,
        IDC_GAME_PLAN_NO = 1015,
        IDC_FIRST_OPTION = IDC_LOGS_NONE,
        IDC_LAST_OPTION = IDC_GAME_PLAN_NO,
        // The seven custom-colour buttons, in the order of the scheme's colours.
        IDC_LIST_COLOR_ONE = 3,
        IDC_LIST_COLOR_TWO = 4,
        IDC_BACKGROUND_COLOR = 5,
        IDC_BUTTON_COLOR = 6,
        IDC_TEXT_COLOR = 7,
        IDC_INACTIVE_TEXT_COLOR = 8,
        IDC_DROP_DOWN_TEXT_COLOR = 9,
    };
    CGameOptionsDlg();
    ~CGameOptionsDlg() override;

    int m_nGameLogs = 0;  // 0 don't save, 1 the user's team, 2 all
    int m_nBoxScores = 0;
    int m_bAutosave = 0;
    int m_bCoachDepthChart = 0;
    int m_bScoutsSign = 0;
    int m_bCoachGamePlan = 0;
    int m_nSchemeIndex = 0;  // 0-14, 14 custom
    int m_nCustomColors[21] = {};  // red, green, blue of custom colours 0-6
    ColorScheme* m_pColors = nullptr;
    int m_bAccepted = 0;

    // The help text a button shows in the legend ("" for none); the opening text for 0.
    static const char* HelpText(int id);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnOption(UINT id);
    afx_msg void OnColor(UINT id);
    afx_msg void OnSchemeChange();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ShowOptionStates();
    void EnableColorButtons(BOOL enable);
    void ShowHelp(int id);

    CBrush* m_pBackBrush = nullptr;
    CMarrBtn m_btnOptions[14];
    CMarrBtn m_btnColors[7];
    CMarrBtn m_btnOK;
    CMarrBtn m_btnCancel;
    CMarrCombo m_cboScheme;
    CStatic m_stcLegend;
};
