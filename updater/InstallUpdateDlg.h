#pragma once
// "The Vennick Edition Update Program": the updater's one window. Install puts the game and the
// editor of the update into the installed game's folder and shows the outcome in the message
// field, blue after success and red after a failure; after any attempt Install stays disabled
// until the program is started again. Exit and the close box end the program.
#include <memory>
#include <string>

#include "platform/Dialog.h"
#include "updater/UpdateInstaller.h"

class CBrush;

class CInstallUpdateDlg : public CDialog {
public:
    enum { IDD = 102 };
    enum : int {
        IDC_INSTALL = IDOK,
        IDC_EXIT = IDCANCEL,
        IDC_MESSAGE = 1000,
        // The desktop has no system menu a program can add to, so the About box has a button.
        IDC_ABOUT = 1001,
    };
    static constexpr COLORREF kFailureColor = RGB(255, 0, 0);
    static constexpr COLORREF kSuccessColor = RGB(0, 0, 255);

    static constexpr const char* kUpdated = "The Vennick Edition has been successfully updated to version 4.0c.";
    static constexpr const char* kNotInstalled =
        "Update failed. The Vennick Edition has not been installed on this computer. Please install the game "
        "before adding the update.";
    static constexpr const char* kIncomplete =
        "Update failed. Please make sure the update is completely unzipped, and all patch files are in the same "
        "directory before adding the update.";
    static constexpr const char* kUnsigned =
        "Update failed. This update is not signed by Marrowick Software, so it was not installed. Nothing on this "
        "computer was changed.";
    static constexpr const char* kNotGenuine =
        "Update failed. This update does not carry the signature of Marrowick Software, or it was changed after "
        "it was signed, so it was not installed. Nothing on this computer was changed.";
    // The message of an attempt's report (the install folder names the folder that could not be
    // written).
    static std::string MessageOf(const CUpdateInstaller::Report& report, const std::string& installFolder);

    explicit CInstallUpdateDlg(CWnd* parent = nullptr);
    ~CInstallUpdateDlg() override;

    // In: the installer to run (its source folder set); the dialog's own when null.
    CUpdateInstaller* m_pInstaller = nullptr;
    // Out: what the attempt did (kUpdated before any attempt).
    CUpdateInstaller::Report m_report;
    bool m_bDone = false;
    COLORREF m_crResult = kFailureColor;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;  // Install
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnMessageFocus();
    afx_msg void OnAbout();
    DECLARE_MESSAGE_MAP()

private:
    CUpdateInstaller m_ownInstaller;
    std::unique_ptr<CBrush> m_pFieldBrush;
};
