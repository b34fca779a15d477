/*
 * Turns the league's transaction log into a sortable list. BuildRows walks the log and BuildRow
 * makes each used entry into a Row that holds both the shown texts and the keys CompareRows sorts
 * by; FillList then copies the rows into the list control. The wording, icon and presence of terms
 * come from one table indexed by the entry's kind. The staff name libraries must load before the
 * list is filled, because entries for hired staff hold name ids instead of names.
 */
#include "personnel/TransactionReportDlg.h"

#include <algorithm>

#include "league/OrdinalText.h"
#include "league/TransactionLog.h"
#include "personnel/StaffNames.h"
#include "platform/DataExchange.h"

namespace {

// The list takes the dialog's width; under it, the full-log note on the left and Exit on the
// right.
const DialogTemplate kReport = {CTransactionReportDlg::IDD,
                                "Transaction Report",
                                {0, 0, 480, 252},
                                {"Arial", 8},
                                {
                                    {CTransactionReportDlg::IDC_TRANSACTIONS,
                                     Ctl::ReportList,
                                     {7, 7, 466, 214},
                                     "",
                                     LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP},
                                    {CTransactionReportDlg::IDC_LOG_FULL,
                                     Ctl::Static,
                                     {7, 233, 376, 10},
                                     "The transaction log is full: moves made since its last entry are not listed.",
                                     0,
                                     0,
                                     true},
                                    {IDOK, Ctl::Button, {393, 231, 80, 14}, "E&xit", BS_OWNERDRAW},
                                },
                                DS_CENTER};

struct ColumnSpec {
    const char* header;
    int share;  // of 720
};
// In the order of the kCol enum, as the index is used as the column number. The shares add up to
// 720, so Transaction with 325 gets about 45 percent of the list's width.
const ColumnSpec kColumnSpecs[CTransactionReportDlg::kColumns] = {
    {"Player", 150}, {"Team", 50}, {"Pos", 45}, {"Transaction", 325}, {"Terms", 150},
};

struct KindSpec {
    const char* text;
    // Whether the Terms column is filled; without it the column stays blank for the row.
    bool terms;
    int icon;
};
// By kind 1-17 (row 0 unused). Kinds 4 and 5 end with the giving team's city abbreviation,
// kind 15 with the former team's.
const KindSpec kKinds[18] = {
    {"", false, 0},
    {"signed as a free agent", true, 109},
    {"resigned as an unrestricted free agent", true, 109},
    {"released", false, 112},
    {"received in trade from ", false, 115},
    {"received in trade from ", false, 115},
    {"retired", false, 116},
    {"designated as a franchise player", false, 110},
    {"signed to a new contract", true, 109},
    {"placed on injured reserve", false, 114},
    {"suspended for off-field conduct", false, 113},
    {"hired as head coach", false, 111},
    {"hired as lead scout", false, 111},
    {"signed to franchise player contract", true, 110},
    {"franchise player released under cap rule", false, 110},
    {"signed as an unrestricted free agent from ", true, 109},
    {"signed a renegotiated contract", true, 109},
    {"lost draft pick for cap violation", false, 113},
};

// A kind outside 1-17 falls back to row 0, so 18 or -1 yields no text, no terms and icon 0 instead
// of reading past the table.
const KindSpec& SpecOf(int kind) { return kKinds[kind >= 1 && kind <= 17 ? kind : 0]; }

constexpr size_t kPlayerSlot = 49;  // the Player text's characters

}  // namespace

const DialogTemplate& CTransactionReportDlg::Template() { return kReport; }

CTransactionReportDlg::CTransactionReportDlg() : CStaffScreenDlg(kReport) {}

BEGIN_MESSAGE_MAP(CTransactionReportDlg, CStaffScreenDlg)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_TRANSACTIONS, &CTransactionReportDlg::OnColumnClick)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

int CTransactionReportDlg::KindIcon(int kind) { return SpecOf(kind).icon; }

bool CTransactionReportDlg::KindHasTerms(int kind) { return SpecOf(kind).terms; }

// The texts of these three kinds end in a space, ready for the abbreviation; a new kind that names
// another team needs both the trailing space in kKinds and a place in this test.
std::string CTransactionReportDlg::TransactionText(const TransactionEntry& e) const {
    std::string text = SpecOf(e.Kind()).text;
    if (e.Kind() == kTxnTradePlayer || e.Kind() == kTxnTradePick || e.Kind() == kTxnSignedUnrestrictedFrom)
        text += TeamCityAbbrev(e.OtherTeam());
    return text;
}

// Adds nothing between the amount and the years, so the separator has to come with
// ContractMoneyText's result. One year gives "1yr." and three give "3 yrs.".
std::string CTransactionReportDlg::TermsText(int amount, int years) {
    return ContractMoneyText(amount) + std::to_string(years) + (years == 1 ? "yr." : " yrs.");
}

std::string CTransactionReportDlg::PickText(int round, int year) {
    return OrdinalText(round) + " round choice, " + std::to_string(year);
}

CTransactionReportDlg::Row CTransactionReportDlg::BuildRow(const TransactionEntry& e, int entry,
                                                           const CStaffNames& names) const {
    Row r;
    r.entry = entry;
    const int kind = e.Kind();
    // What stands in the Player column depends on the kind: a draft pick is described by round and
    // year, a hired coach or scout is looked up by name ids, and the remaining kinds carry the
    // player's name in the entry itself.
    if (kind == kTxnTradePick || kind == kTxnLostPick) r.player = PickText(e.PickRound(), e.PickYear());
    else if (kind == kTxnHiredCoach || kind == kTxnHiredScout)
        r.player = names.Last(e.StaffLastNameId()) + ", " + names.First(e.StaffFirstNameId());
    else r.player = e.LastName() + ", " + e.FirstName();
    // Cut before the marker is added, so a shown text can reach 51 characters: 49 and the two
    // asterisks.
    if (r.player.size() > kPlayerSlot) r.player.resize(kPlayerSlot);
    // The marker goes into r.shown and stays out of r.player; otherwise a sort by player would
    // gather the user's moves in one block.
    const bool user = m_pBlocks && e.Team() == m_pBlocks->state->UserTeam();
    r.shown = (user ? "**" : "") + r.player;
    r.team = TeamCityAbbrev(e.Team());
    r.group = e.Group();
    // The group word can also hold a pick year or 0, so just 1-16 is looked up as a position. A
    // pick of 2005 shows "---".
    r.pos = r.group >= 1 && r.group <= 16 ? CLeagueLogic::GroupAbbrev(r.group) : "---";
    r.transaction = TransactionText(e);
    r.amount = e.Salary();
    if (KindHasTerms(kind)) r.terms = TermsText(e.Salary(), e.Years());
    r.icon = KindIcon(kind);
    return r;
}

// Replaces the earlier rows and leaves none when there is no league. Each row keeps its log index,
// which survives the skipping of unused slots and lets a click on Transaction bring back log
// order.
void CTransactionReportDlg::BuildRows(const CStaffNames& names) {
    m_rows.clear();
    if (!m_pBlocks || !m_pBlocks->state) return;
    const LeagueState& ls = *m_pBlocks->state;
    for (int i = 0; i < LeagueState::kTransactions; ++i)
        if (ls.Transaction(i).Kind() != kTxnNone) m_rows.push_back(BuildRow(ls.Transaction(i), i, names));
}

// Negative puts a first. Transaction compares log positions, not wording, and Pos compares group
// numbers, not abbreviations. Terms swaps its arguments to put the largest amount on top: with a
// at 450,000 and b at 1,500,000 the result is 1, so a comes after b.
int CTransactionReportDlg::CompareRows(const Row& a, const Row& b, int column) {
    auto order = [](int x, int y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (column) {
    case kColPlayer: return CompareNoCase(a.player, b.player);
    case kColTeam: return CompareNoCase(a.team, b.team);
    case kColPos: return order(a.group, b.group);
    case kColTransaction: return order(a.entry, b.entry);
    case kColTerms: return order(b.amount, a.amount);
    default: return 0;
    }
}

// ---- the screen --------------------------------------------------------------------------------

void CTransactionReportDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // Ties m_list to the control while CDialog::OnInitDialog runs, which is why OnInitDialog calls
    // that before it touches the list.
    DDX_Control(dx, IDC_TRANSACTIONS, m_list);
}

BOOL CTransactionReportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ColorScheme& c = SetUpColors();
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    // The steps below dereference m_pBlocks for the settings and the log, so they need the league
    // bound first.
    if (!BindLeague()) return TRUE;
    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    CRect client;
    m_list.GetClientRect(&client);
    for (int col = 0; col < kColumns; ++col) {
        m_list.InsertColumn(col, kColumnSpecs[col].header, LVCFMT_LEFT,
                            CLeagueLogic::ColumnWidth(kColumnSpecs[col].share, 720, client, TRUE));
        m_list.StyleColumnHeader(col);
    }

    // Needed just while the list is filled: the rows keep their own copies of the names. If the
    // libraries fail to load, the screen reports it and ends without listing anything.
    CStaffNames names;
    if (!names.Load(*m_pBlocks->settings)) {
        ReportNameLibraryFailure(m_logic);
        EndDialog(IDOK);
        return TRUE;
    }
    FillList(names);
    if (TransactionLogFull(*m_pBlocks->state)) GetDlgItem(IDC_LOG_FULL)->ShowWindow(SW_SHOW);
    return TRUE;
}

void CTransactionReportDlg::FillList(const CStaffNames& names) {
    m_list.DeleteAllItems();
    BuildRows(names);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        const int item = m_list.InsertItem(static_cast<int>(i), r.shown.c_str(), r.icon);
        // The index into m_rows is the link from a listed line back to the row with its sort keys.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(i));
        m_list.SetItemText(item, kColTeam, r.team);
        m_list.SetItemText(item, kColPos, r.pos);
        m_list.SetItemText(item, kColTransaction, r.transaction);
        m_list.SetItemText(item, kColTerms, r.terms);
    }
    FitLastColumn(m_list, kColTerms);
    m_list.UpdateStripeBackground();
}

void CTransactionReportDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(hdr);
    // The column number is checked because CompareRows knows just these five columns.
    if (nm->iSubItem >= 0 && nm->iSubItem < kColumns) SortListRows(m_list, m_rows, nm->iSubItem, &CompareRows);
    *result = 0;
}
