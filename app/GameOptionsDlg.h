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
