/*
 * Turns a quarterback's formation flags into rows of a list that cannot be edited. The flags, the
 * player's name and the colours must be set before the window opens, because OnInitDialog reads
 * them once and nothing rebuilds the rows afterwards. Return on the list goes to OnOK, the same
 * exit as the button with IDOK.
 */
#include "teamplan/KnownFormationsDlg.h"

#include "league/PlayerRecord.h"
#include "platform/DataExchange.h"

namespace {

const DialogTemplate kTemplate = {
    CKnownFormationsDlg::IDD,
    "Known Formations",
    {0, 0, 220, 200},
    {"Arial", 8},
    {
        {CKnownFormationsDlg::IDC_FORMATIONS,
         Ctl::ReportList,
         {7, 7, 206, 166},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP},
        {IDOK, Ctl::Button, {75, 179, 70, 14}, "Exit", BS_OWNERDRAW},
    },
    DS_CENTER};

}  // namespace

const DialogTemplate& CKnownFormationsDlg::Template() { return kTemplate; }

CKnownFormationsDlg::CKnownFormationsDlg() : CTeamPlanScreen(kTemplate) {}

BEGIN_MESSAGE_MAP(CKnownFormationsDlg, CTeamPlanScreen)
    ON_NOTIFY(NM_RETURN, IDC_FORMATIONS, &CKnownFormationsDlg::OnReturnList)
END_MESSAGE_MAP()

void CKnownFormationsDlg::OnReturnList(NMHDR*, LRESULT* result) {
    *result = 0;
    OnOK();
}

void CKnownFormationsDlg::SetKnownFrom(const QuarterbackRecord& qb) {
    // Anything but 1 is stored as 0, since the list tests for exactly 1. The loop stops at
    // formation 16, so the record is not asked about 17.
    for (int f = 0; f < kGoalLine; ++f) m_nKnown[f] = qb.KnowsFormation(f) == 1 ? 1 : 0;
    m_nKnown[kGoalLine] = 1;
}

void CKnownFormationsDlg::DoDataExchange(CDataExchange* dx) {
    CTeamPlanScreen::DoDataExchange(dx);
    DDX_Control(dx, IDC_FORMATIONS, m_lstFormations);
}

BOOL CKnownFormationsDlg::OnInitDialog() {
    CTeamPlanScreen::OnInitDialog();
    SetUpColors({{&m_btnExit, IDOK}});
    SetWindowText(m_strPlayerName + " - Formations Known");

    LoadRowIcons(m_images);
    CMarrList& list = m_lstFormations;
    list.SetImageList(&m_images, LVSIL_SMALL);
    list.m_pColors = m_pColors;
    list.m_bNoSelection = 1;
    CRect client;
    list.GetClientRect(&client);
    list.InsertColumn(0, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(25, 100, client, FALSE));
    list.InsertColumn(1, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(70, 100, client, FALSE));
    list.InsertColumn(2, "", LVCFMT_LEFT, 0);
    for (int c = 0; c < 3; ++c) list.StyleColumnHeader(c);
    int row = 0;
    for (int f = 0; f < CLeagueLogic::kFormations; ++f) {
        // The row number advances just for known formations, so rows stay without gaps: with 0, 3
        // and 17 known they land in rows 0, 1 and 2.
        if (m_nKnown[f] != 1) continue;
        list.InsertItem(row, "", kArrowIcon);
        list.SetItemText(row, 1, CLeagueLogic::FormationName(f));
        ++row;
    }
    // Comes after the rows are in, because the width is measured from their text.
    list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
    return TRUE;
}
