/*
 * Builds two fixed three-button templates and runs both dialogs through one shared base class.
 * OnInitDialog clears the result flag. A choice button then goes through Choose, which records the
 * answer and ends the dialog, while OnOK and the inherited cancel path end it with the flag at 0.
 * The caller must therefore test m_chose before it reads m_choice.
 */
#include "gameday/KickChoiceDlg.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The two choices side by side, the coach's call across the bottom.
DialogTemplate MakeTemplate(UINT id, const char* caption, const char* first, const char* second) {
    return {id,
            caption,
            {0, 0, 190, 58},
            {"Arial", 8},
            {
                {CKickChoiceDlg::IDC_FIRST_CHOICE, Ctl::Button, {10, 10, 80, 16}, first, kButton},
                {CKickChoiceDlg::IDC_SECOND_CHOICE, Ctl::Button, {100, 10, 80, 16}, second, kButton},
                {IDOK, Ctl::Button, {10, 34, 170, 16}, "Have Coach Call Play", kButton},
            },
            DS_CENTER};
}

const DialogTemplate kKickoff = MakeTemplate(CKickoffDlg::IDD, "Kickoff", "Kick Deep", "Kick Onside");
const DialogTemplate kKickReturn = MakeTemplate(CKickReturnDlg::IDD, "Kick Return", "Normal Return", "Onside Return");

// The length here, the size of m_buttons and the count passed to SetUpSchemeButtons must stay
// equal.
const int kButtonIds[3] = {IDOK, CKickChoiceDlg::IDC_FIRST_CHOICE, CKickChoiceDlg::IDC_SECOND_CHOICE};

}  // namespace

CKickChoiceDlg::CKickChoiceDlg(const DialogTemplate& tmpl) : CDialog(tmpl) {}
CKickoffDlg::CKickoffDlg() : CKickChoiceDlg(kKickoff) {}
CKickReturnDlg::CKickReturnDlg() : CKickChoiceDlg(kKickReturn) {}
const DialogTemplate& CKickoffDlg::Template() { return kKickoff; }
const DialogTemplate& CKickReturnDlg::Template() { return kKickReturn; }

BEGIN_MESSAGE_MAP(CKickChoiceDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_FIRST_CHOICE, &CKickChoiceDlg::OnFirstChoice)
    ON_BN_CLICKED(IDC_SECOND_CHOICE, &CKickChoiceDlg::OnSecondChoice)
END_MESSAGE_MAP()

BOOL CKickChoiceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpSchemeButtons(*this, m_buttons, kButtonIds, 3, m_pColorScheme);
    m_brushes.Make(m_pColorScheme);
    // A reused dialog starts undecided, but m_choice keeps its earlier value.
    m_chose = 0;
    return TRUE;
}

HBRUSH CKickChoiceDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null brush means the scheme has no answer for this control, so the default handling
    // applies.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CKickChoiceDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}

void CKickChoiceDlg::Choose(int choice) {
    m_choice = choice;
    m_chose = 1;
    // Ends the dialog directly, because going through OnOK would clear the flag just set.
    EndDialog(IDOK);
}

void CKickChoiceDlg::OnFirstChoice() { Choose(0); }
void CKickChoiceDlg::OnSecondChoice() { Choose(1); }

void CKickChoiceDlg::OnOK() {
    m_chose = 0;
    CDialog::OnOK();
}
