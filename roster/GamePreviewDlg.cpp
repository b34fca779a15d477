/*
 * Shows the comparisons of two teams as a list that is filled once, when the dialog opens.
 * OnInitDialog binds the league, builds a PreviewTeam for each side, and lets CompareTeams write
 * the marks into m_marks. It then adds one item per comparison, with its text from RowText and the
 * two marks as numbers. The teams, the spread and the first team's site are members read at that
 * point, so they have to be set before the dialog runs.
 */
#include "roster/GamePreviewDlg.h"

#include "platform/DataExchange.h"

using namespace GamePreview;

namespace {

// The comparisons fill the screen; the note on where the ratings come from under them, Exit
// centred along the bottom.
const DialogTemplate kTemplate = {
    CGamePreviewDlg::IDD,
    "Game Preview",
    {0, 0, 394, 197},
    {"Arial", 8},
    {
        {CGamePreviewDlg::IDC_COMPARISONS,
         Ctl::ReportList,
         {7, 7, 380, 148},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {IDC_STATIC,
         Ctl::Static,
         {7, 160, 380, 10},
         "Previews are courtesy of a general review from all of the scouts currently employed in the league.",
         SS_CENTER},
        {IDOK, Ctl::Button, {167, 176, 60, 14}, "Exit", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

}  // namespace

const DialogTemplate& CGamePreviewDlg::Template() { return kTemplate; }

CGamePreviewDlg::CGamePreviewDlg() : CRosterLeagueDlg(kTemplate) {}

void CGamePreviewDlg::DoDataExchange(CDataExchange* dx) {
    CRosterLeagueDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_COMPARISONS, m_list);
}

BOOL CGamePreviewDlg::OnInitDialog() {
    CRosterLeagueDlg::OnInitDialog();
    SetUpButton(m_btnExit, IDOK);
    SetUpColors();
    // Everything below reads the league through m_pBlocks, so a failed bind stops here and leaves
    // the list without columns or rows.
    if (!BindLeague()) return TRUE;
    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    // Both team columns hold a bare mark number as text, 0 behind, 1 edge or 2 even, and take the
    // pill cell kind; the category column keeps its default kind.
    m_list.m_nCellKind[kColFirst] = m_list.m_nCellKind[kColSecond] = kCellPill;
    CRect client;
    m_list.GetClientRect(&client);
    // The three widths are shares of 200: 120 for the category and 40 for each team.
    m_list.InsertColumn(kColCategory, "Category", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(120, 200, client, FALSE));
    m_list.InsertColumn(kColFirst, Nickname(m_nFirstTeam).c_str(), LVCFMT_CENTER,
                        CLeagueLogic::ColumnWidth(40, 200, client, FALSE));
    m_list.InsertColumn(kColSecond, Nickname(m_nSecondTeam).c_str(), LVCFMT_CENTER,
                        CLeagueLogic::ColumnWidth(40, 200, client, FALSE));
    for (int c = 0; c < kColumns; ++c) m_list.StyleColumnHeader(c);

    const std::string first = CityName(m_nFirstTeam), second = CityName(m_nSecondTeam);
    SetWindowText(PreviewTitle(first, second, m_nFirstSite).c_str());
    // Must come before the loop, which copies its cells from m_marks. The first team goes in
    // first, since a negative spread favours it and m_marks[row][0] belongs to its column.
    CompareTeams(PreviewTeamOf(m_logic, *m_pBlocks, m_nFirstTeam), PreviewTeamOf(m_logic, *m_pBlocks, m_nSecondTeam),
                 m_nSpread, m_marks);
    for (int row = 0; row < kComparisons; ++row) {
        const int item = m_list.InsertItem(row, RowText(row, first, second, m_nSpread).c_str(),
                                           row == kSpreadRow ? kSpreadIcon : kComparisonIcon);
        m_list.SetItemData(item, static_cast<DWORD_PTR>(row));
        m_list.SetItemText(item, kColFirst, std::to_string(m_marks[row][0]));
        m_list.SetItemText(item, kColSecond, std::to_string(m_marks[row][1]));
    }
    // Stretches the last column over the space that rounding the shares may leave.
    m_list.SetColumnWidth(kColSecond, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
    return TRUE;
}
