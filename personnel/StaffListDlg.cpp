/*
 * Fills a sortable report list with the league's scouts or coaches and opens a man's profile from
 * it. ShowKind picks the kind and calls FillList, which reads the staff records into m_rows,
 * writes one list item for each row and stores the row's index as the item's data. Once sorted, an
 * item's place says nothing about its row, so code that starts from an item must go through that
 * index. The list is filled again after an offer made in a profile.
 */
#include "personnel/StaffListDlg.h"

#include <algorithm>
#include <memory>

#include "controls/ColumnFit.h"
#include "personnel/StaffNames.h"
#include "personnel/StaffProfileDlg.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;

// The two kind buttons over the list's left edge, the list, Exit under its right edge.
const DialogTemplate kStaffList = {
    CStaffListDlg::IDD,
    "Hire/View Scouts and Coaches",
    {0, 0, 380, 259},
    {"Arial", 8},
    {
        {CStaffListDlg::IDC_VIEW_SCOUTS, Ctl::Button, {7, 7, 80, 14}, "View &Scouts", kButton},
        {CStaffListDlg::IDC_VIEW_COACHES, Ctl::Button, {91, 7, 80, 14}, "View &Coaches", kButton},
        {CStaffListDlg::IDC_STAFF,
         Ctl::ReportList,
         {7, 26, 366, 206},
         "",
         LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP},
        {IDOK, Ctl::Button, {293, 238, 80, 14}, "E&xit", kButton},
    },
    DS_CENTER};

// OnInitDialog indexes the table with the kCol values, so its entries must stay in the order of
// that enum. The shares add up to 498.
struct ColumnSpec {
    const char* header;
    int share;  // of 500
    int format;
};
// The Name column holds the longest name ListName makes (22 characters), whoever is listed;
// the other columns start from their shares, and one whose longest text needs more takes it
// from those whose texts leave room over (ColumnFit).
const ColumnSpec kColumnSpecs[CStaffListDlg::kColumns] = {
    {"Name", 140, LVCFMT_LEFT},   {"Team", 40, LVCFMT_CENTER}, {"Record", 55, LVCFMT_RIGHT},
    {"Pct", 35, LVCFMT_RIGHT},    {"Plyf", 35, LVCFMT_RIGHT},  {"Bowl", 35, LVCFMT_RIGHT},
    {"Salary", 74, LVCFMT_RIGHT}, {"Age", 35, LVCFMT_RIGHT},   {"Contract", 49, LVCFMT_RIGHT},
};

}  // namespace

const DialogTemplate& CStaffListDlg::Template() { return kStaffList; }

CStaffListDlg::CStaffListDlg() : CStaffScreenDlg(kStaffList) {}

BEGIN_MESSAGE_MAP(CStaffListDlg, CStaffScreenDlg)
    ON_BN_CLICKED(IDC_VIEW_SCOUTS, &CStaffListDlg::OnViewScouts)
    ON_BN_CLICKED(IDC_VIEW_COACHES, &CStaffListDlg::OnViewCoaches)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_STAFF, &CStaffListDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_STAFF, &CStaffListDlg::OnClickList)
    ON_NOTIFY(NM_RETURN, IDC_STAFF, &CStaffListDlg::OnClickList)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

int CStaffListDlg::WinningPercentage(int wins, int losses, int ties) {
    // A man without a win or a tie gets 0 here, which also takes care of 0-0-0 before the
    // division. A record of 10-5-1 gives (10000 + 500) / 16 = 656, the fraction being dropped.
    if (wins <= 0 && ties <= 0) return 0;
    const long long games = static_cast<long long>(wins) + losses + ties;
    return games > 0 ? static_cast<int>((1000LL * wins + 500LL * ties) / games) : 0;
}

// Leading zeros keep three digits after the point: 45 becomes ".045". 1000 leaves a remainder of
// 0, so the digits are "000" and the part before the point is the 1 of "1.000".
std::string CStaffListDlg::PercentageText(int p) {
    const int rest = p % 1000;
    std::string digits = std::to_string(rest);
    digits.insert(0, 3 - std::min<size_t>(3, digits.size()), '0');
    return (p > 999 ? "1" : "") + std::string(".") + digits;
}

std::string CStaffListDlg::ListName(std::string last, std::string first) {
    if (last.size() + first.size() > 20) {
        // A last name of up to ten letters stays whole and the first name gets what is left of the
        // 20: 8 and 15 letters become 8 and 12. The resize can only shorten here, since the two
        // together exceed 20.
        if (last.size() <= 10) {
            first.resize(20 - last.size());
        } else {
            // With a longer last name, the first name keeps up to ten letters and the last name
            // takes the rest: 14 and 9 letters become 11 and 9, 14 and 12 become 10 and 10.
            if (first.size() > 10) first.resize(10);
            if (last.size() > 20 - first.size()) last.resize(20 - first.size());
        }
    }
    return last + ", " + first;
}

void CStaffListDlg::BuildRows(const CStaffNames& names) {
    m_rows.clear();
    const LeagueState& ls = *m_pBlocks->state;
    const int user = ls.UserTeam();
    const bool hiring = ls.Phase() == kPhaseStaffHiring;
    const int scoutCount = m_pBlocks->counts->Scouts();
    auto add = [&](const auto& man, int index, int row) {
        const bool retired = man.Retired() == 1;
        // Listed are men with a win or a loss or a team word below kNoTeam, retired or not. The
        // rest, such as a man without record or team, appear in the hiring phase if they are not
        // retired.
        if (!(man.Wins() > 0 || man.Losses() > 0 || man.Team() < kNoTeam || (hiring && !retired))) return;
        Row r;
        r.row = row;
        r.man = index;
        r.sortName = ListName(names.Last(man.LastNameId()), names.First(man.FirstNameId()));
        // The asterisks mark the user's own men in the shown text; sortName goes without them, so
        // the marks don't disturb the order by name.
        r.shown = (man.Team() == user ? "**" : "") + r.sortName;
        const bool teamed = man.Team() >= 0 && man.Team() < kNoTeam;
        r.team = teamed ? TeamCityAbbrev(man.Team()) : "   ";
        // Blanks would sort ahead of the city abbreviations; ZZZ sends the men without a team to
        // the end.
        r.teamKey = teamed ? r.team : "ZZZ";
        r.salary = retired ? 0 : man.Salary();
        r.salaryText = retired ? "Retired" : m_logic.FormatMoney(man.Salary());
        r.wins = man.Wins();
        r.record = std::to_string(man.Wins()) + "-" + std::to_string(man.Losses()) + "-" + std::to_string(man.Ties());
        r.pct1000 = WinningPercentage(man.Wins(), man.Losses(), man.Ties());
        r.pct = PercentageText(r.pct1000);
        r.playoffs = man.PlayoffAppearances();
        r.playoffsText = std::to_string(r.playoffs);
        r.bowls = man.Championships();
        r.bowlsText = std::to_string(r.bowls);
        r.age = man.Age();
        r.ageText = retired ? "---" : std::to_string(man.Age());
        // The number behind the Yes or No, for sorting. A man who still has a team but no contract
        // years left counts as No.
        r.contract = man.ContractYears() >= 1 && !retired ? 1 : 0;
        r.contractText = r.contract ? "Yes" : "No";
        m_rows.push_back(r);
    };
    if (Coaches()) {
        for (int i = 0; i < m_pBlocks->counts->Coaches(); ++i)
            add(m_pBlocks->coaches[static_cast<size_t>(i)], i, scoutCount + i);
    } else {
        for (int i = 0; i < scoutCount; ++i) add(m_pBlocks->scouts[static_cast<size_t>(i)], i, i);
    }
}

int CStaffListDlg::CompareStaffRows(const Row& a, const Row& b, int column) {
    auto larger = [](int x, int y) { return x > y ? -1 : x < y ? 1 : 0; };
    switch (column) {
    case kColName: return CompareNoCase(a.sortName, b.sortName);
    case kColTeam: return CompareNoCase(a.teamKey, b.teamKey);
    case kColRecord: return larger(a.wins, b.wins);
    case kColPct: return larger(a.pct1000, b.pct1000);
    case kColPlayoffs: return larger(a.playoffs, b.playoffs);
    case kColBowls: return larger(a.bowls, b.bowls);
    case kColSalary: return larger(a.salary, b.salary);
    case kColAge: return larger(a.age, b.age);
    case kColContract: return -larger(a.contract, b.contract);  // No before Yes
    default: return 0;
    }
}

// ---- the screen --------------------------------------------------------------------------------

void CStaffListDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_STAFF, m_list);
}

BOOL CStaffListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ColorScheme& c = SetUpColors();
    m_btnScouts.SetUp(IDC_VIEW_SCOUTS, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnCoaches.SetUp(IDC_VIEW_COACHES, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_bOfferMade = 0;
    m_nSortColumn = kColName;
    // Without the league's blocks the rest can't run: the dialog then stays open with no columns
    // and no rows.
    if (!BindLeague()) return TRUE;
    PrepareList(m_list);
    CRect client;
    m_list.GetClientRect(&client);
    const bool hiring = m_pBlocks->state->Phase() == kPhaseStaffHiring;
    for (int col = 0; col < kColumns; ++col) {
        const ColumnSpec& s = kColumnSpecs[col];
        const char* header = col == kColSalary && hiring ? "Salary/Req" : s.header;
        m_list.InsertColumn(col, header, s.format, CLeagueLogic::ColumnWidth(s.share, 500, client, TRUE));
        m_list.StyleColumnHeader(col);
    }
    ShowKind(m_nStaffKind);
    return TRUE;
}

// Stores the kind first, because Coaches() reads it both for the latched button and for the rows
// that FillList builds. The sort column is left as it was, so it carries over from one kind to the
// other.
void CStaffListDlg::ShowKind(int kind) {
    m_nStaffKind = kind;
    m_btnScouts.SetLatched(!Coaches());
    m_btnCoaches.SetLatched(Coaches());
    m_btnScouts.Invalidate();
    m_btnCoaches.Invalidate();
    if (!FillList()) EndDialog(IDOK);
}

void CStaffListDlg::OnViewScouts() { ShowKind(kScouts); }
void CStaffListDlg::OnViewCoaches() { ShowKind(kCoaches); }

bool CStaffListDlg::FillList() {
    // The names object frees both libraries when the function returns, by which time BuildRows has
    // copied the names into the rows. Loading comes before the list is cleared, so a failure
    // leaves the present items alone.
    CStaffNames names;
    if (!names.Load(*m_pBlocks->settings)) {
        ReportNameLibraryFailure(m_logic);
        return false;
    }
    m_list.DeleteAllItems();
    BuildRows(names);
    const int icon = Coaches() ? kIconCoach : kIconScout;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        const int item = m_list.InsertItem(static_cast<int>(i), r.shown.c_str(), icon);
        m_list.SetItemData(item, static_cast<DWORD_PTR>(i));
        m_list.SetItemText(item, kColTeam, r.team);
        m_list.SetItemText(item, kColRecord, r.record);
        m_list.SetItemText(item, kColPct, r.pct);
        m_list.SetItemText(item, kColPlayoffs, r.playoffsText);
        m_list.SetItemText(item, kColBowls, r.bowlsText);
        m_list.SetItemText(item, kColSalary, r.salaryText);
        m_list.SetItemText(item, kColAge, r.ageText);
        m_list.SetItemText(item, kColContract, r.contractText);
    }
    ColumnFit::FitColumnsToTexts(m_list, {kColName});
    FitLastColumn(m_list, kColContract);
    m_list.UpdateStripeBackground();
    SortList();
    return true;
}

void CStaffListDlg::SortList() { SortListRows(m_list, m_rows, m_nSortColumn, &CompareStaffRows); }

void CStaffListDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(hdr);
    if (nm->iSubItem >= 0 && nm->iSubItem < kColumns) m_nSortColumn = nm->iSubItem;
    SortList();
    *result = 0;
}

// Opens the profile of the selected man; Next and Prev walk the list as it is shown.
void CStaffListDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0) return;
    std::unique_ptr<CStaffProfileDlg> profile;
    if (Coaches()) profile = std::make_unique<CViewCoachDlg>();
    else profile = std::make_unique<CViewScoutDlg>();
    CopyInputsTo(*profile);
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        const size_t row = static_cast<size_t>(m_list.GetItemData(item));
        if (row >= m_rows.size()) continue;
        // The position is taken before the man is added, so it is his place among the indexes
        // collected so far: with men 7, 2 and 5 shown and the second one clicked, the indexes are
        // 7, 2, 5 and the position is 1.
        if (item == selected) profile->m_nListPosition = static_cast<int>(profile->m_anStaffIndexes.size());
        profile->m_anStaffIndexes.push_back(m_rows[row].man);
    }
    profile->DoModal();
    // Once an offer was made through the list the opener's list is out of date, whatever the
    // profiles opened after it did.
    if (profile->m_bOfferMade == 1) m_bOfferMade = 1;
    // The test is on the profile just closed, not on m_bOfferMade, so a later profile closed
    // without an offer causes no needless refill.
    if (profile->m_bOfferMade == 1 && !FillList()) EndDialog(IDOK);
}
