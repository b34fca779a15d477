#include "gameday/PenaltyDlg.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// Accept on top, the penalty in the middle (two lines, for texts with an ejection), decline
// below.
const DialogTemplate kPenalty = {
    CPenaltyDlg::IDD,
    "Accept or Decline Penalty",
    {0, 0, 400, 88},
    {"Arial", 7},
    {
        {CPenaltyDlg::IDC_ACCEPT, Ctl::Button, {7, 7, 386, 17}, "", kButton},
        {CPenaltyDlg::IDC_PENALTY_TEXT, Ctl::Static, {7, 29, 386, 30}, "", SS_CENTER | SS_SUNKEN | SS_NOPREFIX},
        {CPenaltyDlg::IDC_DECLINE, Ctl::Button, {7, 64, 386, 17}, "", kButton},
    },
    DS_CENTER};

const int kButtonIds[2] = {CPenaltyDlg::IDC_ACCEPT, CPenaltyDlg::IDC_DECLINE};

const char* const kDownTexts[5] = {"1st Down and ", "2nd Down and ", "3rd Down and ", "4th Down and ", "1st Down and "};

const char* DownText(int down) { return down >= 1 && down <= 5 ? kDownTexts[down - 1] : kDownTexts[0]; }

}  // namespace

const DialogTemplate& CPenaltyDlg::Template() { return kPenalty; }

CPenaltyDlg::CPenaltyDlg(CWnd* parent) : CDialog(kPenalty, parent) {}

BEGIN_MESSAGE_MAP(CPenaltyDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_ACCEPT, &CPenaltyDlg::OnAccept)
    ON_BN_CLICKED(IDC_DECLINE, &CPenaltyDlg::OnDecline)
END_MESSAGE_MAP()

void CPenaltyDlg::FillFrom(const CGameWindowDlg& g) {
    const PendingPenalty& pp = g.m_pendingPenalty;
    m_pColorScheme = g.m_pColorScheme;
    m_acceptedSide = pp.acceptedPossession;
    m_acceptedDown = pp.acceptedDown;
    m_acceptedToGo = pp.acceptedToGo;
    m_acceptedSpot = pp.acceptedSpot;
    m_declinedSide = pp.declinedPossession;
    m_declinedDown = pp.declinedDown;
    m_declinedToGo = pp.declinedToGo;
    m_declinedSpot = pp.declinedSpot;
    m_declinedOutcome = 0;
    if (pp.declinedFieldGoal) m_declinedOutcome = 1;
    if (pp.declinedTouchdown) m_declinedOutcome = 2;
    if (pp.safetyInvolved) m_declinedOutcome = 3;
    m_acceptedSafety = pp.safety;
    for (int s = 0; s < 2; ++s) m_sideName[s] = g.m_sideName[s];
    m_penaltyText = g.m_penaltyText;
}

std::string CPenaltyDlg::SpotText(int spot) const {
    if (spot > 50) return m_sideName[0] + " " + std::to_string(100 - spot);
    if (spot < 50) return m_sideName[1] + " " + std::to_string(spot);
    return "50";
}

std::string CPenaltyDlg::AcceptText() const {
    std::string text = "ACCEPT: " + m_sideName[m_acceptedSide == 1 ? 1 : 0];
    if (m_acceptedSafety) return text + " gives up Safety";
    return text + " Ball: " + DownText(m_acceptedDown) + std::to_string(m_acceptedToGo) + " on the " +
        SpotText(m_acceptedSpot);
}

std::string CPenaltyDlg::DeclineText() const {
    std::string text = "DECLINE: " + m_sideName[m_declinedSide == 1 ? 1 : 0];
    switch (m_declinedOutcome) {
    case 1: return text + " Field Goal";
    case 2: return text + " Touchdown";
    case 3: return text + " gives up Safety";
    default: break;
    }
    if (m_declinedDown == 5) return text + " Ball: Will lose ball on downs at the " + SpotText(m_declinedSpot);
    return text + " Ball: " + DownText(m_declinedDown) + std::to_string(m_declinedToGo) + " on the " +
        SpotText(m_declinedSpot);
}

int CPenaltyDlg::DecisionWord(int kind, bool accepted, const PendingPenalty& pp) {
    if (!accepted) return 0;
    switch (kind) {
    case 2: return pp.offensiveFoul && pp.reKick ? 1 : 2;
    case 4:
        if (pp.defensiveFoul) return pp.code != 42 && pp.code != 43 ? 2 : 1;
        return pp.code != 48 && pp.code != 49 ? 2 : 1;
    case 5:
    case 6: return pp.penaltyClass == 2 ? 2 : 1;
    default: return 1;
    }
}

BOOL CPenaltyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpSchemeButtons(*this, m_buttons, kButtonIds, 2, m_pColorScheme);
    m_brushes.Make(m_pColorScheme);
    m_answered = false;
    GetDlgItem(IDC_ACCEPT)->SetWindowText(AcceptText().c_str());
    GetDlgItem(IDC_DECLINE)->SetWindowText(DeclineText().c_str());
    GetDlgItem(IDC_PENALTY_TEXT)->SetWindowText(m_penaltyText.c_str());
    return TRUE;
}

HBRUSH CPenaltyDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CPenaltyDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}

void CPenaltyDlg::OnAccept() {
    m_answered = true;
    m_accepted = 1;
    EndDialog(IDOK);
}

void CPenaltyDlg::OnDecline() {
    m_answered = true;
    m_accepted = 0;
    EndDialog(IDOK);
}

// ---- the game window's Penalty Choice -----------------------------------------------------------

void ResumeAfterPenaltyChoice(CGameWindowDlg& g) {
    switch (g.m_penaltyPending) {
    case 1: g.ResumeFieldGoalAfterPenalty(); break;
    case 2: g.ResumeKickoffAfterPenalty(); break;
    case 3: g.ResumeOnsideKickAfterPenalty(); break;
    case 4: g.ResumePuntAfterPenalty(); break;
    case 6: g.ResumePassAfterPenalty(); break;
    default: g.ResumeRunAfterPenalty(); break;
    }
}

void ChoosePenalty(CGameWindowDlg& g, CWnd* parent) {
    const int kind = g.m_penaltyPending;
    if (kind < 1 || kind > 6) return;
    CPenaltyDlg dlg(parent);
    dlg.FillFrom(g);
    dlg.DoModal();
    if (dlg.m_answered) *g.PenaltyWord(kind) = CPenaltyDlg::DecisionWord(kind, dlg.m_accepted == 1, g.m_pendingPenalty);
    else g.DecidePenalty(kind);
    ResumeAfterPenaltyChoice(g);
}
