#pragma once
// "About The Vennick Edition Player Editor": the program's name in large letters, its picture,
// where to find help, and a button that opens the project's web page.
#include "controls/MarrBtn.h"
#include "editor/program/EditorLook.h"
#include "platform/GdiObjects.h"

class CEditorAboutDlg : public CEditorDialog {
public:
    enum { IDD = 100 };
    enum : int {
        IDC_WEB_ADDRESS = 1030,
        IDC_TITLE = 1031,
        IDC_SUBTITLE = 1032,
        IDC_PICTURE = 137
    };  // shows the picture of the same number
    static constexpr const char* kWebAddress = "https://quorv4.example.org/";

    explicit CEditorAboutDlg(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnWebAddress();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CMarrBtn m_btnWeb, m_btnExit;
    CFont m_fntTitle;
};
