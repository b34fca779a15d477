#pragma once
// CAboutDlg: the program's title, version, credits and a button that opens the project's web
// page with the desktop's default handler.
#include "controls/MarrBtn.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/GdiObjects.h"

class CBrush;

class CAboutDlg : public CDialog {
public:
    enum { IDD = 100 };
    enum : int { kWebSiteId = 1574, kTitleId = 1575 };
    // The three pictures (a ball, a helmet, goal posts); each picture control's id is its
    // picture's number.
    enum : unsigned { kBallPicture = 264, kHelmetPicture = 265, kGoalPostsPicture = 266 };
    static constexpr const char* kWebAddress = "https://quorv4.example.org/";

    CAboutDlg();
    ~CAboutDlg() override;

    CMarrBtn m_btnExit;  // IDOK
    CEdit m_edtTitle;  // kTitleId
    CMarrBtn m_btnWebSite;  // kWebSiteId
    CFont m_fntTitle;
    CBrush* m_pBackBrush = nullptr;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnWebSite();
    afx_msg void OnTitleFocus();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
