#pragma once
// The two small screens before a kickoff (or a free kick after a safety) of a game whose plays
// the user calls: CKickoffDlg when his team kicks ("Kick Deep" or "Kick Onside"), CKickReturnDlg
// when it receives ("Normal Return" or "Onside Return"). Either may be left to the coach ("Have
// Coach Call Play", or Escape). The Call Play bridge reads m_chose and the choice afterwards.
#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "gameday/ScreenScheme.h"
#include "platform/Dialog.h"

class CKickChoiceDlg : public CDialog {
public:
    enum { IDC_FIRST_CHOICE = 1553, IDC_SECOND_CHOICE = 1554 };

    // Set by the opener.
    ColorScheme* m_pColorScheme = nullptr;
    // Results: 1 when the user chose, and his choice (0 the first button, 1 the second).
    int m_chose = 0;
    int m_choice = 0;

protected:
    explicit CKickChoiceDlg(const DialogTemplate& tmpl);
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnFirstChoice();
    afx_msg void OnSecondChoice();
    DECLARE_MESSAGE_MAP()

private:
    void Choose(int choice);
    CMarrBtn m_buttons[3];
    SchemeBrushes m_brushes;
};

class CKickoffDlg : public CKickChoiceDlg {
public:
    enum { IDD = 255 };
    enum { IDC_KICK_DEEP = IDC_FIRST_CHOICE, IDC_KICK_ONSIDE = IDC_SECOND_CHOICE };
    CKickoffDlg();
    static const DialogTemplate& Template();
    int KickType() const { return m_choice; }  // 0 deep, 1 onside
};

class CKickReturnDlg : public CKickChoiceDlg {
public:
    enum { IDD = 256 };
    enum { IDC_NORMAL_RETURN = IDC_FIRST_CHOICE, IDC_ONSIDE_RETURN = IDC_SECOND_CHOICE };
    CKickReturnDlg();
    static const DialogTemplate& Template();
    int ReturnType() const { return m_choice; }  // 0 normal, 1 the return team expects an onside kick
};
