/*
 * Shows the updater's window and turns one install attempt into a coloured message. Install, which
 * is the dialog's OK, has the installer read the install folder and do the work, and keeps the
 * report in m_report. MessageOf puts that report into words, while m_bDone and m_crResult tell
 * OnCtlColor when to colour them and how.
 */
#include "updater/InstallUpdateDlg.h"

#include "platform/Gdi.h"
#include "platform/Paths.h"
#include "updater/InstallUpdateAboutDlg.h"

namespace {
// The message field over the three buttons.
const DialogTemplate kTemplate = {
    CInstallUpdateDlg::IDD,
    "The Vennick Edition Update Program",
    {0, 0, 262, 118},
    {"Arial", 8},
    {
        {CInstallUpdateDlg::IDC_MESSAGE,
         Ctl::Edit,
         {7, 7, 248, 78},
         "",
         ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL,
         WS_EX_CLIENTEDGE},
        {CInstallUpdateDlg::IDC_INSTALL, Ctl::DefButton, {7, 94, 96, 16}, "&Install 4.0c Update", WS_TABSTOP},
        {CInstallUpdateDlg::IDC_ABOUT, Ctl::Button, {109, 94, 70, 16}, "&About", WS_TABSTOP},
        {CInstallUpdateDlg::IDC_EXIT, Ctl::Button, {185, 94, 70, 16}, "E&xit", WS_TABSTOP},
    },
    DS_CENTER | WS_MINIMIZEBOX};
}  // namespace

// Outcomes that need no names use the fixed texts of the header; the others are put together from
// the report and the install folder.
std::string CInstallUpdateDlg::MessageOf(const CUpdateInstaller::Report& report, const std::string& installFolder) {
    const std::string& program = report.program;
    const std::string second = CUpdateInstaller::kProgramNames[1];
    switch (report.outcome) {
    case CUpdateInstaller::Outcome::kUpdated: return kUpdated;
    case CUpdateInstaller::Outcome::kNotInstalled: return kNotInstalled;
    case CUpdateInstaller::Outcome::kIncomplete: return kIncomplete;
    case CUpdateInstaller::Outcome::kUnsigned: return kUnsigned;
    case CUpdateInstaller::Outcome::kNotGenuine:
        if (program.empty()) return kNotGenuine;
        return "Update failed. " + program +
            " in this update is not the program Marrowick Software signed, so the update was not installed. "
            "Nothing on this computer was changed.";
    // Here the report's program was already replaced when the second one failed. With a kept copy
    // the user is told to copy it back by hand; with none there is no file to name, only the
    // advice to start again.
    case CUpdateInstaller::Outcome::kNotRestored:
        if (report.copy.empty())
            return "Update failed. " + second + " could not be replaced in " + installFolder + ", and the new " +
                program + " could not be taken out again, so the game and the editor there are of different "
                "releases. Please make sure you may write to that folder and start the update again.";
        return "Update failed. " + second + " could not be replaced in " + installFolder + ", and " + program +
            " could not be put back. The installed " + program + " is kept as " + report.copy +
            ". Please copy it back to " + PathJoin(installFolder, program) +
            ", make sure you may write to that folder and start the update again.";
    case CUpdateInstaller::Outcome::kPackaged:
        return "Update failed. The Vennick Edition in " + installFolder + " was installed by the package " + program +
            ", which only the package manager updates, so nothing was changed. Please update it with the package "
            "manager (for example: sudo apt-get install --only-upgrade " + program + ").";
    case CUpdateInstaller::Outcome::kInUse:
        return "Update failed. The game or the editor is running from " + installFolder +
            ", so the update was not installed and nothing was changed. Please close them and start the update "
            "again.";
    // Goes on to the general text below, which says the programs were left as they were; an
    // outcome that leaves the folder mixed needs a case of its own.
    case CUpdateInstaller::Outcome::kCannotWrite: break;
    }
    return "Update failed. The programs in " + installFolder +
        " could not be replaced, so they were left as they were. Please make sure you may write to that folder "
        "and start the update again.";
}

// The update's files are looked for beside the running updater. A caller that sets m_pInstaller
// has to set that installer's source folder itself.
CInstallUpdateDlg::CInstallUpdateDlg(CWnd* parent) : CDialog(kTemplate, parent) {
    m_ownInstaller.m_strSourceFolder = Paths::RunningProgramFolder();
}

// Defined here because the header only declares CBrush, and deleting m_pFieldBrush needs the
// complete type.
CInstallUpdateDlg::~CInstallUpdateDlg() = default;

BEGIN_MESSAGE_MAP(CInstallUpdateDlg, CDialog)
    ON_BN_CLICKED(IDC_ABOUT, &CInstallUpdateDlg::OnAbout)
    ON_EN_SETFOCUS(IDC_MESSAGE, &CInstallUpdateDlg::OnMessageFocus)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BOOL CInstallUpdateDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_bDone = false;
    // The message field only shows: Tab passes it by.
    GetDlgItem(IDC_MESSAGE)->ModifyStyle(WS_TABSTOP, 0);
    GotoDlgCtrl(GetDlgItem(IDC_INSTALL));
    // FALSE says the focus is already placed; TRUE would let the dialog put it on its first
    // control.
    return FALSE;
}

// One attempt a run: whatever the outcome, Install is disabled afterwards.
void CInstallUpdateDlg::OnOK() {
    // The base OnOK is not called at any point, so the window stays open to show the message.
    if (m_bDone) return;
    CUpdateInstaller& installer = m_pInstaller ? *m_pInstaller : m_ownInstaller;
    if (installer.ReadInstallFolder()) {
        m_report = installer.Install();
    } else {
        // Install has not run, so the outcome is filled in here; otherwise m_report would still
        // hold kUpdated and the message would announce a success.
        m_report.outcome = CUpdateInstaller::Outcome::kNotInstalled;
        m_report.detail = "no install folder in the registry";
    }
    m_bDone = true;
    m_crResult = m_report.outcome == CUpdateInstaller::Outcome::kUpdated ? kSuccessColor : kFailureColor;
    SetDlgItemText(IDC_MESSAGE, MessageOf(m_report, installer.m_strInstallFolder));
    CWnd* install = GetDlgItem(IDC_INSTALL);
    // The focus leaves Install before the button is disabled, or the keyboard would stay on a
    // control that takes no input. Exit then becomes the default button, so Enter closes the
    // window.
    if (CWnd::GetFocus() == install) GotoDlgCtrl(GetDlgItem(IDC_EXIT));
    install->EnableWindow(FALSE);
    SetDefID(IDC_EXIT);
    // The field takes its colours when the window paints.
    Invalidate();
}

// The message is written in the result colour on the field's usual background. Until there is
// a message the field keeps the toolkit's own colours: a text box keeps the colour it had when
// its text was written for that text, and the message is written before the window paints the
// field in its colour.
HBRUSH CInstallUpdateDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    if (!wnd || wnd->GetDlgCtrlID() != IDC_MESSAGE || !m_bDone) return brush;
    dc->SetTextColor(m_crResult);
    dc->SetBkColor(GetSysColor(COLOR_WINDOW));
    // Made on first use and kept by the dialog, because the brush is still needed for painting
    // after this call returns.
    if (!m_pFieldBrush) m_pFieldBrush = std::make_unique<CBrush>(GetSysColor(COLOR_WINDOW));
    return m_pFieldBrush.get();
}

void CInstallUpdateDlg::OnMessageFocus() { GetDlgItem(IDC_MESSAGE)->HideCaret(); }

void CInstallUpdateDlg::OnAbout() {
    CInstallUpdateAboutDlg about(this);
    about.DoModal();
}
