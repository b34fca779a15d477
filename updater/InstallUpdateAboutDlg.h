#pragma once
// "About the Updater": the updater's picture and name, and OK.
#include "platform/Dialog.h"

class CInstallUpdateAboutDlg : public CDialog {
public:
    enum { IDD = 100 };
    enum : int { IDC_ICON = 128 };  // shows the picture of the same number
    explicit CInstallUpdateAboutDlg(CWnd* parent = nullptr);
};

// The updater's picture (number 128): drawn here, as the updater ships without a pictures folder.
void RegisterUpdaterIcon();
