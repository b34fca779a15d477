/*
 * Runs the modal screen on which the user marks players of his own team as exposed for the
 * expansion draft. The player records are the only store of the choice: a command changes a
 * record's designation, then FillPlayerList rebuilds the rows, recounts the exposed and sorts
 * again. A row carries its player index as item data, which lets the handlers and the sort get
 * from a row back to the record. OnInitDialog has to build the name table before the first fill,
 * since both the rows and the sort by name read it.
 */
#include "personnel/ProtectionListDlg.h"

#include "ai/ComputerManager.h"
#include "personnel/ExpansionDraft.h"
#include "personnel/PersonnelLists.h"
#include "platform/DataExchange.h"
#include "platform/Loop.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;

// The instructions across the top, the list under them, its three commands in a row under it
// and Exit centred at the bottom.
const DialogTemplate kTemplate = {
    CProtectionListDlg::IDD,
    "Set Protection List for Expansion Draft",
    {0, 0, 366, 238},
    {"Arial", 8},
    {
        {IDC_STATIC,
         Ctl::Static,
         {7, 7, 352, 24},
         "You must expose five players for selection in the expansion draft. To expose a player, highlight his "
         "name in the list and select the Expose Player button. Players can not be kickers, and must still be "
         "under contract.",
         SS_LEFT},
        {CProtectionListDlg::IDC_PLAYERS,
         Ctl::ReportList,
         {7, 36, 352, 164},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {CProtectionListDlg::IDC_PLAYER_INFORMATION, Ctl::Button, {7, 204, 100, 14}, "&Player Information", kButton},
        {CProtectionListDlg::IDC_EXPOSE, Ctl::Button, {133, 204, 100, 14}, "&Expose Player", kButton},
        {CProtectionListDlg::IDC_RECOMMEND, Ctl::Button, {259, 204, 100, 14}, "&Recommend Players", kButton},
        {IDOK, Ctl::Button, {143, 220, 80, 14}, "Exit", kButton},
    },
    DS_CENTER};

// The salary column's heading is made from the year; shares of 260.
const CDraftScreen::Column kColumnSpecs[CProtectionListDlg::kColumns] = {
    {"Name", 130, LVCFMT_LEFT},
    {"Pos", 30, LVCFMT_CENTER},
    {"Exp", 30, LVCFMT_CENTER},
    {" Salary", 70, LVCFMT_RIGHT},
};
// The sum of the column widths above (130 + 30 + 30 + 70); a change to one of them has to be
// carried over here.
constexpr int kColumnShares = 260;
constexpr int kPunter = 9, kKicker = 10;

// The list hands over the item data of two rows, here player indices rather than row numbers, and
// `data` is the dialog that SortList passed in. The column is read from the dialog at each
// comparison.
int CompareByPlayers(LPARAM a, LPARAM b, LPARAM data) {
    const auto* dlg = reinterpret_cast<const CProtectionListDlg*>(data);
    return dlg->ComparePlayers(static_cast<int>(a), static_cast<int>(b), dlg->m_nSortColumn);
}

}  // namespace

const DialogTemplate& CProtectionListDlg::Template() { return kTemplate; }

CProtectionListDlg::CProtectionListDlg() : CDraftScreen(kTemplate) {}

CProtectionListDlg::~CProtectionListDlg() = default;

BEGIN_MESSAGE_MAP(CProtectionListDlg, CDraftScreen)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_EXPOSE, &CProtectionListDlg::OnExposePlayer)
    ON_BN_CLICKED(IDC_RECOMMEND, &CProtectionListDlg::OnRecommendPlayers)
    ON_BN_CLICKED(IDC_PLAYER_INFORMATION, &CProtectionListDlg::OnPlayerInformation)
    ON_NOTIFY(NM_CLICK, IDC_PLAYERS, &CProtectionListDlg::OnClickPlayerList)
    ON_NOTIFY(NM_RETURN, IDC_PLAYERS, &CProtectionListDlg::OnClickPlayerList)
    ON_NOTIFY(NM_DBLCLK, IDC_PLAYERS, &CProtectionListDlg::OnDoubleClickPlayerList)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_PLAYERS, &CProtectionListDlg::OnColumnClickPlayerList)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

bool CProtectionListDlg::Listed(const PlayerRecord& p, int userTeam) {
    // Both designations have to pass, or a player would vanish from the list once exposed and
    // could not be withdrawn again.
    const int d = p.Designation(), g = p.PositionGroup();
    return p.Team() == userTeam && (d == kDesignationNone || d == kDesignationExposed) && g != kPunter && g != kKicker;
}

std::string CProtectionListDlg::ExperienceText(const PlayerRecord& p) {
    // Only a drafted player in his first year gets the letter; an undrafted one with the same
    // experience shows "1".
    return p.Experience() == 1 && p.DraftRound() > 0 ? "R" : std::to_string(p.Experience());
}

// Takes player indices, not rows. It compares the records rather than the shown text, so salaries
// sort as numbers and an "R" sorts as one year. Ties give 0, with no second column to settle them.
int CProtectionListDlg::ComparePlayers(int a, int b, int column) const {
    const PlayerRecord& pa = m_pBlocks->players[static_cast<size_t>(a)];
    const PlayerRecord& pb = m_pBlocks->players[static_cast<size_t>(b)];
    switch (column) {
    case kColName: return CompareNamesNoCase(m_names[static_cast<size_t>(a)], m_names[static_cast<size_t>(b)]);
    case kColPos: return SortAscending(pa.PositionGroup(), pb.PositionGroup());
    case kColExp: return SortDescending(pa.Experience(), pb.Experience());
    case kColSalary: return SortDescending(pa.Salary(0), pb.Salary(0));
    default: return 0;
    }
}

// ---- the screen ------------------------------------------------------------------------------

BOOL CProtectionListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without the common set-up there is nothing to list, so the list gets no columns and the name
    // table stays empty.
    if (!InitCommon({{m_btnInformation, IDC_PLAYER_INFORMATION},
                     {m_btnExpose, IDC_EXPOSE},
                     {m_btnRecommend, IDC_RECOMMEND},
                     {m_btnExit, IDOK}}))
        return TRUE;
    PrepareList(IDC_PLAYERS, kColumnSpecs, kColumns, kColumnShares, kColSalary);
    m_list.m_nCellKind[kColPos] = kCellGroupBadge;

    const int players = m_pBlocks->counts->Players();
    // Sized for every player in the league, not just the listed ones, so that a player index can
    // be used directly. A negative count gives an empty table.
    m_names.assign(static_cast<size_t>(std::max(players, 0)), std::string());
    for (int i = 0; i < players; ++i)
        m_names[static_cast<size_t>(i)] = ExpansionNameText(
            m_pBlocks->lastNames[i].c_str(), m_pBlocks->firstNames[i].c_str(), m_pBlocks->players[i].Junior() == 1);
    m_nExposedCount = 0;
    m_nSortColumn = kColPos;
    FillPlayerList();
    return TRUE;
}

// Rebuilds everything from the records, so it must follow any change to a designation. The
// selection goes with the old rows, which is why the buttons that act on a player are disabled
// again.
void CProtectionListDlg::FillPlayerList() {
    CWaitCursor wait;
    m_nExposedCount = 0;
    m_list.DeleteAllItems();
    const int user = m_pBlocks->state->UserTeam();
    const int players = m_pBlocks->counts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pBlocks->players[i];
        if (!Listed(p, user)) continue;
        const bool exposed = p.IsExposed();
        // Counts only players who pass Listed, and adds 1 for each exposed one. The limit of five
        // is checked against this number, so it is right only as of the last fill.
        m_nExposedCount += exposed;
        const int item = m_list.InsertItem(m_list.GetItemCount(), m_names[static_cast<size_t>(i)].c_str(),
                                           exposed ? kExposedIcon : p.PositionGroup());
        // Must be set before SortList runs, because the comparison receives nothing else about the
        // row.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(i));
        m_list.SetItemText(item, kColPos, std::to_string(p.PositionGroup() - 1));
        m_list.SetItemText(item, kColExp, ExperienceText(p));
        m_list.SetItemText(item, kColSalary, std::string(m_logic.FormatMoney(p.Salary(0))));
    }
    WidenColumnToFit(m_list, kColSalary);
    m_list.UpdateStripeBackground();
    GetDlgItem(IDC_PLAYER_INFORMATION)->EnableWindow(FALSE);
    GetDlgItem(IDC_EXPOSE)->EnableWindow(FALSE);
    // The button just pressed may be one of those now disabled; the focus then moves to the list,
    // or to Exit.
    KeepFocusOnEnabledControl(*this, {IDC_PLAYERS, IDOK});
    SortList();
}

void CProtectionListDlg::SortList() { m_list.SortItems(&CompareByPlayers, reinterpret_cast<DWORD_PTR>(this)); }

// Goes through the item data because sorting breaks any link between row number and player index;
// -1 means that no row is selected.
int CProtectionListDlg::SelectedPlayer() const {
    const int row = SelectedRow();
    return row < 0 ? -1 : static_cast<int>(m_list.GetItemData(row));
}

// Serves both a click and the Return key, and fits the two player buttons to the selected row. A
// click that leaves nothing selected disables them.
void CProtectionListDlg::OnClickPlayerList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int player = SelectedPlayer();
    CWnd* expose = GetDlgItem(IDC_EXPOSE);
    if (player < 0) {
        GetDlgItem(IDC_PLAYER_INFORMATION)->EnableWindow(FALSE);
        expose->EnableWindow(FALSE);
        return;
    }
    GetDlgItem(IDC_PLAYER_INFORMATION)->EnableWindow(static_cast<bool>(m_openPlayerReport));
    const bool exposed = m_pBlocks->players[static_cast<size_t>(player)].IsExposed();
    expose->SetWindowText(exposed ? "&Withdraw Player" : "&Expose Player");
    // A player already exposed can be withdrawn whatever the count. With five exposed, the button
    // is dead on the other rows until one of the five is withdrawn.
    expose->EnableWindow(exposed || m_nExposedCount < CComputerManager::kExposedPerTeam);
}

void CProtectionListDlg::OnExposePlayer() {
    const int player = SelectedPlayer();
    if (player < 0) return;
    PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(player)];
    // The same button exposes and withdraws, and the record decides which, not the button's text.
    // Withdrawing needs no check of the count.
    if (p.Designation() != kDesignationNone) {
        p.SetDesignation(kDesignationNone);
    } else {
        // Five at most: a sixth is never exposed, whatever reaches the handler.
        if (m_nExposedCount >= CComputerManager::kExposedPerTeam) return;
        p.SetDesignation(kDesignationExposed);
    }
    FillPlayerList();
}

void CProtectionListDlg::OnRecommendPlayers() {
    // The manager works through m_logic, so the league's blocks are attached before it is made.
    m_logic.Attach(*m_pBlocks);
    CComputerManager(m_logic).ChooseExpansionExposure(m_pBlocks->state->UserTeam());
    FillPlayerList();
}

void CProtectionListDlg::OnPlayerInformation() {
    const int row = SelectedRow();
    if (row < 0 || !m_openPlayerReport) return;
    // The row serves as the position within ListedPlayers, so the two must follow the same order.
    // After a change the list is refilled, as the player may no longer belong in it or may sort
    // elsewhere.
    if (m_openPlayerReport(ListedPlayers(), row)) FillPlayerList();
}

void CProtectionListDlg::OnDoubleClickPlayerList(NMHDR*, LRESULT* result) {
    *result = 0;
    // OnPlayerInformation also returns early when no report was handed in, so a double click does
    // nothing then, just like the disabled button.
    if (SelectedPlayer() >= 0) OnPlayerInformation();
}

void CProtectionListDlg::OnColumnClickPlayerList(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // Column numbers match the kCol enumerators. A number out of range keeps the present order,
    // and a second click on the same heading does not reverse it.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortList();
    *result = 0;
}

void CProtectionListDlg::OnDestroy() {
    CDraftScreen::OnDestroy();
    // Sorting by name indexes this table, so it must not run again until OnInitDialog has refilled
    // it.
    m_names.clear();
}
