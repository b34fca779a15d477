/*
 * Fills two edits with a player's names and, on OK, writes them back into the league blocks in
 * place. Each edit's change runs OnUpdateName, which keeps OK enabled only while both hold text,
 * and OnOK relies on that state as its check. m_pBlocks and m_nPlayer must be set before the
 * screen opens; m_bConfirmed tells the opener whether anything was written.
 */
#include "roster/PlayerNameDlg.h"

#include <string>

namespace {

// Each edit under its label, the two side by side; OK and Cancel under them.
const DialogTemplate kTemplate = {
    CPlayerNameDlg::IDD,
    "Choose New Player Name",
    {0, 0, 200, 62},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::Static, {7, 7, 90, 9}, "First Name"},
        {CPlayerNameDlg::IDC_FIRST_NAME, Ctl::Edit, {7, 18, 90, 13}, "", ES_AUTOHSCROLL | WS_TABSTOP},
        {IDC_STATIC, Ctl::Static, {103, 7, 90, 9}, "Last Name"},
        {CPlayerNameDlg::IDC_LAST_NAME, Ctl::Edit, {103, 18, 90, 13}, "", ES_AUTOHSCROLL | WS_TABSTOP},
        {IDOK, Ctl::Button, {33, 41, 60, 14}, "OK", BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, Ctl::Button, {107, 41, 60, 14}, "Cancel", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

}  // namespace

const DialogTemplate& CPlayerNameDlg::Template() { return kTemplate; }

CPlayerNameDlg::CPlayerNameDlg() : CRosterScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CPlayerNameDlg, CRosterScreenDlg)
    ON_EN_CHANGE(IDC_FIRST_NAME, &CPlayerNameDlg::OnUpdateName)
    ON_EN_CHANGE(IDC_LAST_NAME, &CPlayerNameDlg::OnUpdateName)
END_MESSAGE_MAP()

BOOL CPlayerNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnOK, IDOK);
    SetUpButton(m_btnCancel, IDCANCEL);
    // Cleared on opening, so a dialog object shown again does not report an earlier result.
    m_bConfirmed = false;
    auto* first = static_cast<CEdit*>(GetDlgItem(IDC_FIRST_NAME));
    auto* last = static_cast<CEdit*>(GetDlgItem(IDC_LAST_NAME));
    first->SetLimitText(kFirstNameLimit);
    last->SetLimitText(kLastNameLimit);
    const size_t p = static_cast<size_t>(m_nPlayer);
    first->SetWindowText(m_pBlocks->firstNames[p].c_str());
    last->SetWindowText(m_pBlocks->lastNames[p].c_str());
    // Nothing to write until a name is changed.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    GotoDlgCtrl(first);
    // FALSE keeps the focus just given to the first name edit.
    return FALSE;
}

void CPlayerNameDlg::OnUpdateName() {
    const bool both =
        !GetDlgItem(IDC_FIRST_NAME)->GetWindowText().empty() && !GetDlgItem(IDC_LAST_NAME)->GetWindowText().empty();
    GetDlgItem(IDOK)->EnableWindow(both);
}

void CPlayerNameDlg::OnOK() {
    // Enter reaches here even while OK is disabled.
    if (!GetDlgItem(IDOK)->IsWindowEnabled()) return;
    // The edit's limit holds back typing but not text set by code, so the names are cut here as
    // well.
    const std::string first = GetDlgItem(IDC_FIRST_NAME)->GetWindowText().substr(0, kFirstNameLimit);
    const std::string last = GetDlgItem(IDC_LAST_NAME)->GetWindowText().substr(0, kLastNameLimit);
    const size_t p = static_cast<size_t>(m_nPlayer);
    PlayerRecord& player = m_pBlocks->players[p];
    // The stored length is what Set returns for the slot, so name and length must be written
    // together to agree.
    player.SetFirstNameLength(m_pBlocks->firstNames[p].Set(first.c_str()));
    player.SetLastNameLength(m_pBlocks->lastNames[p].Set(last.c_str()));
    m_bConfirmed = true;
    EndDialog(IDOK);
}
