#pragma once
// CExitDlg: asked when the user closes the main window: exit, return to the game, or save and
// exit. Results in two flags.
#include "controls/MarrBtn.h"
#include "platform/Dialog.h"

class CBrush;

class CExitDlg : public CDialog {
public:
    enum { IDD = 140 };
    CExitDlg();
    ~CExitDlg() override;

    CMarrBtn m_btnSaveExit;  // 3
    CMarrBtn m_btnExit;  // 1
    CMarrBtn m_btnReturn;  // 2
    CBrush* m_pBackBrush = nullptr;
    int m_bExit = 0;
    int m_bSave = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSaveAndExit();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
