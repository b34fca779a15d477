/*
 * Lets the user watch and steer the free-agency period as a list of offer sheets, ending one week
 * at a time or all that remain. BindLeague ties the rules and the week's engine to the league and
 * grades the players once; after that Fill redraws everything from the sheets: rows, list, order,
 * buttons. Handlers change the sheets or player records, then call Fill. List items carry the
 * sheet number, so selection, sorting and withdrawal go through RowOfSheet rather than an item's
 * position. The week counter in the league state decides when the period is over.
 */
#include "personnel/FreeAgentOffersDlg.h"

#include <algorithm>
#include <cstring>

#include "controls/SchemeColors.h"
#include "personnel/ContractDlg.h"
#include "personnel/ContractOffer.h"
#include "personnel/TeamCapNeedsDlg.h"
#include "personnel/ExpansionDraft.h"
#include "personnel/PersonnelLists.h"
#include "platform/DataExchange.h"
#include "platform/Loop.h"

namespace {

using Sheet = FreeAgentOfferRecord;
constexpr DWORD kButton = BS_OWNERDRAW;

// The command buttons across the top, the list below them, the note on the highlighted rows,
// and along the bottom the room under the cap beside Exit and the two stage buttons.
const DialogTemplate kTemplate = {
    CFreeAgentOffersDlg::IDD,
    "Free Agency Period",
    {0, 0, 422, 238},
    {"Arial", 8},
    {
        {CFreeAgentOffersDlg::IDC_PLAYER_INFO, Ctl::Button, {7, 7, 78, 14}, "&Player Info", kButton},
        {CFreeAgentOffersDlg::IDC_ROSTERS, Ctl::Button, {89, 7, 78, 14}, "Rosters/&Free Agents", kButton},
        {CFreeAgentOffersDlg::IDC_RECOMMEND, Ctl::Button, {171, 7, 78, 14}, "&Recommend", kButton},
        {CFreeAgentOffersDlg::IDC_CAP_NEEDS, Ctl::Button, {253, 7, 78, 14}, "Team &Cap/Needs List", kButton},
        {CFreeAgentOffersDlg::IDC_WITHDRAW_OFFER, Ctl::Button, {335, 7, 80, 14}, "&Withdraw Offer", kButton},
        {CFreeAgentOffersDlg::IDC_OFFERS,
         Ctl::ReportList,
         {7, 25, 408, 157},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {IDC_STATIC,
         Ctl::Static,
         {7, 186, 408, 26},
         "Highlighted entries are players you've made offers to, signed, or are unrestricted free agents on your "
         "roster. A star next to an offer indicates the offer includes an incentive, voiding the last year of the "
         "contract if the player meets a specified goal."},
        {IDC_STATIC, Ctl::Static, {7, 219, 62, 9}, "Room Under Cap"},
        {CFreeAgentOffersDlg::IDC_ROOM_UNDER_CAP, Ctl::Edit, {71, 217, 80, 13}, "", ES_READONLY},
        {IDOK, Ctl::Button, {173, 217, 60, 14}, "E&xit", kButton},
        {CFreeAgentOffersDlg::IDC_END_STAGE, Ctl::Button, {237, 217, 72, 14}, "&End Stage", kButton},
        {CFreeAgentOffersDlg::IDC_SKIP_REMAINING, Ctl::Button, {313, 217, 102, 14}, "&Skip Remaining Stages", kButton},
    },
    DS_CENTER};

// The index ties each id to its entry in m_buttons, which OnInitDialog sets up in this order. The
// template makes its buttons owner-drawn, so one added there needs an id here and a higher count
// to be painted in the scheme's colours.
constexpr int kSchemeButtons = 8;
const int kButtonIds[kSchemeButtons] = {
    CFreeAgentOffersDlg::IDC_PLAYER_INFO, CFreeAgentOffersDlg::IDC_ROSTERS,        CFreeAgentOffersDlg::IDC_RECOMMEND,
    CFreeAgentOffersDlg::IDC_CAP_NEEDS,   CFreeAgentOffersDlg::IDC_WITHDRAW_OFFER, IDOK,
    CFreeAgentOffersDlg::IDC_END_STAGE,   CFreeAgentOffersDlg::IDC_SKIP_REMAINING,
};

// The shares add up to 560 (150 + 50 + 40 + 40 + 155 + 50 + 75), the total OnInitDialog passes to
// ColumnWidth. Change one and another must give way, or the columns no longer fit that total.
struct ColumnSpec {
    const char* header;
    int share;  // of 560
    int format;
    int kind;
};
// The position in this table is the list's column number, so the order must agree with the kCol
// constants that Fill and CompareRows use.
const ColumnSpec kColumnSpecs[CFreeAgentOffersDlg::kColumns] = {
    {"Name", 150, LVCFMT_LEFT, kCellText},       {"Pos", 50, LVCFMT_CENTER, kCellGroupBadge},
    {"Exp", 40, LVCFMT_CENTER, kCellText},       {"Grade", 40, LVCFMT_CENTER, kCellText},
    {"High Offer", 155, LVCFMT_LEFT, kCellText}, {"Team", 50, LVCFMT_CENTER, kCellText},
    {"Status", 75, LVCFMT_LEFT, kCellText},
};

// Indexed by a row's status; Fill clamps the status to 0-4 before it looks here.
constexpr const char* kStatusText[5] = {"", "Signed", "Pending", "", "Over Cap"};

}  // namespace

const DialogTemplate& CFreeAgentOffersDlg::Template() { return kTemplate; }

CFreeAgentOffersDlg::CFreeAgentOffersDlg() : CDialog(kTemplate) {}

CFreeAgentOffersDlg::~CFreeAgentOffersDlg() = default;

BEGIN_MESSAGE_MAP(CFreeAgentOffersDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_PLAYER_INFO, &CFreeAgentOffersDlg::OnPlayerInfo)
    ON_BN_CLICKED(IDC_ROSTERS, &CFreeAgentOffersDlg::OnRosters)
    ON_BN_CLICKED(IDC_RECOMMEND, &CFreeAgentOffersDlg::OnRecommend)
    ON_BN_CLICKED(IDC_CAP_NEEDS, &CFreeAgentOffersDlg::OnCapNeeds)
    ON_BN_CLICKED(IDC_WITHDRAW_OFFER, &CFreeAgentOffersDlg::OnWithdrawOffer)
    ON_BN_CLICKED(IDC_END_STAGE, &CFreeAgentOffersDlg::OnEndStage)
    ON_BN_CLICKED(IDC_SKIP_REMAINING, &CFreeAgentOffersDlg::OnSkipRemainingStages)
    ON_NOTIFY(NM_CLICK, IDC_OFFERS, &CFreeAgentOffersDlg::OnListClick)
    ON_NOTIFY(NM_RETURN, IDC_OFFERS, &CFreeAgentOffersDlg::OnListClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OFFERS, &CFreeAgentOffersDlg::OnListClick)
    ON_NOTIFY(NM_DBLCLK, IDC_OFFERS, &CFreeAgentOffersDlg::OnListDoubleClick)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_OFFERS, &CFreeAgentOffersDlg::OnColumnClick)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CFreeAgentOffersDlg::BindLeague() {
    // Without league blocks nothing is bound and m_pWeek is not made, so the methods that use
    // either must not run.
    if (!m_pBlocks) return;
    // The rules object has to be attached before the week is built on it and before Grade asks it
    // for scouted ratings.
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    m_pWeek = std::make_unique<CFreeAgencyWeek>(*m_pBlocks, m_logic);
    // Grades are fixed for the visit.
    const size_t sheets = m_pBlocks->offers.size();
    // Indexed by sheet, not by player. A sheet that names no valid player keeps grade 0.
    m_grade.assign(sheets, 0);
    for (size_t s = 0; s < sheets; ++s) {
        const int p = PlayerOfSheet(*m_pBlocks, m_pBlocks->offers[s]);
        if (p >= 0) m_grade[s] = Grade(p);
    }
}

// Year 2003 and week 7 give "2003 Free Agency Period, Week 7 of 20"; week 21, the counter's value
// once the last week is played, gives "2003 Free Agency Period End".
std::string CFreeAgentOffersDlg::Caption(int year, int week) {
    std::string text = std::to_string(year) + " Free Agency Period";
    if (week < CFreeAgencyWeek::kOver) return text + ", Week " + std::to_string(week) + " of 20";
    return text + " End";
}

// The index is used unchecked, so the caller must pass a valid player; BindLeague does so through
// PlayerOfSheet. The same player gets the same scouts on every visit as long as his hidden value
// and the number of teams stay the same.
int CFreeAgentOffersDlg::Grade(int player) const {
    const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(player)];
    // At least 1, so the remainder below never divides by zero, even in a league without teams.
    const int teams = std::max(1, std::min(32, static_cast<int>(m_pBlocks->state->TeamCount())));
    // Any team's scouts may be asked; the player's fixed values choose which.
    long long pick = (static_cast<long long>(p.Hidden(0)) * 53 + 99) % teams;
    // The remainder takes the sign of the dividend. With 32 teams a hidden value of 10 gives 629 %
    // 32 = 21, while -3 gives -60 % 32 = -28, which becomes team 4.
    if (pick < 0) pick += teams;
    const int t = static_cast<int>(pick);
    return GradeOf(m_logic.ScoutedRating(t, player), m_logic.ScoutedFutureRating(t, player));
}

// Weighted to the future, and spread above 40.
int CFreeAgentOffersDlg::GradeOf(int current, int future) {
    // Both ratings are held to 20-90 before they are blended, so 20 is the lowest possible grade.
    const int a = std::clamp(current, 20, 90);
    const int b = std::clamp(future, 20, 90);
    // Current 60 and future 80 blend to (240 + 60) / 4 = 75; the 35 points above 40 stretch to 41,
    // which makes 81. The stretch would carry a blend of 90 to 99, so the result is capped, and
    // every blend from 83 up ends at 90.
    int g = (3 * b + a) / 4;
    if (g > 39) g = 40 + static_cast<int>((g - 40) * 1.18);
    return std::min(g, 90);
}

// The grade is kept in tenths: 81 reads "8.1" and 20 reads "2.0". Sorting uses the number, not
// this text.
std::string CFreeAgentOffersDlg::GradeText(int grade) {
    return std::to_string(grade / 10) + "." + std::to_string(grade % 10);
}

// Names are shortened when both parts together reach 21 characters and the last name has at least
// 11; a short last name leaves even a long first name whole. The " Jr." counts as part of the last
// name and can be cut off with it.
std::string CFreeAgentOffersDlg::RowName(const std::string& lastName, const std::string& firstName, bool junior) {
    std::string last = lastName + (junior ? " Jr." : "");
    std::string first = firstName;
    if (last.size() + first.size() >= 21 && last.size() >= 11) {
        // The first name keeps at most 10 characters and the last name gets the rest of 20. A last
        // name of 17 with a first name of 4 is cut to 16. The first cut must come first, because
        // the second uses its length.
        first = first.substr(0, 10);
        last = last.substr(0, 20 - first.size());
    }
    return last + ", " + first;
}

void CFreeAgentOffersDlg::BuildRows() {
    const LeagueBlocks& b = *m_pBlocks;
    m_rows.clear();
    // Finds a sheet's row whatever order the list is in; -1 marks a sheet that is not shown. It is
    // rebuilt together with m_rows, since its entries are indexes into that vector.
    m_rowOfSheet.assign(b.offers.size(), -1);
    for (size_t s = 0; s < b.offers.size(); ++s) {
        const Sheet& sheet = b.offers[s];
        const int p = PlayerOfSheet(b, sheet);
        // A player whose offers all had to be withdrawn stays listed for a week, as over the cap.
        const bool listed = sheet.AnyOffer() || sheet.SignedLastWeek() == 1 || sheet.Status() == Sheet::kStatusOverCap;
        if (p < 0 || !listed) continue;
        const PlayerRecord& player = b.players[static_cast<size_t>(p)];
        Row r;
        r.sheet = static_cast<int>(s);
        r.player = p;
        r.name = (sheet.UserInterest() == 1 ? "**" : "") +
            RowName(b.lastNames[static_cast<size_t>(p)].c_str(), b.firstNames[static_cast<size_t>(p)].c_str(),
                    player.Junior() == 1);
        r.group = player.PositionGroup();
        r.experience = player.Experience();
        r.grade = s < m_grade.size() ? m_grade[s] : 0;
        // Tested before the contract years: a player whose offers were all withdrawn has signed
        // nothing and would otherwise show as pending. The "ZZZ" is compared in place of the
        // dashes and puts him behind the real abbreviations when the list is sorted by team.
        if (sheet.Status() == Sheet::kStatusOverCap) {
            r.highOffer = r.team = "---";
            r.sortTeam = "ZZZ";
            // No contract years means he has not signed yet; signing writes the new contract's
            // seasons into his record.
            r.status = kStatusOverCap;
        } else if (player.ContractYears() == 0) {
            // The high offer is the one with the largest total, and a tie keeps the lower team
            // number. This is not how he chooses: the week scores yearly value and his liking for
            // the club, so three years totalling 900 can stand here and still lose to one year at
            // 500.
            int best = -1;
            for (int t = 0; t < Sheet::kTeams; ++t)
                if (sheet.HasOfferFrom(t) &&
                    (best < 0 || sheet.Offer(t, Sheet::kTotal) > sheet.Offer(best, Sheet::kTotal)))
                    best = t;
            r.status = kStatusPending;
            if (best >= 0) {
                r.amount = sheet.Offer(best, Sheet::kTotal);
                r.highOffer = OfferTermsText(r.amount, sheet.Offer(best, Sheet::kSeasons),
                                             sheet.Offer(best, Sheet::kIncentive) > 0);
                r.team = r.sortTeam = TeamCityAbbrev(b, m_anTeamCity, best);
            } else {
                r.highOffer = r.team = "---";
                r.sortTeam = "ZZZ";
            }
        } else {
            // Signing wipes the offers from the sheet, so the amount, length and club of a signed
            // player are read from his own record.
            for (int k = 0; k < PlayerRecord::kContractYearCount; ++k) r.amount += player.CapCost(k);
            r.highOffer = OfferTermsText(r.amount, player.ContractYears(), false);
            r.team = r.sortTeam = TeamCityAbbrev(b, m_anTeamCity, player.Team());
            r.status = kStatusSigned;
        }
        // Recorded before the row is added, when the vector's size is still the index the row will
        // get.
        m_rowOfSheet[s] = static_cast<int>(m_rows.size());
        m_rows.push_back(r);
    }
}

// Money, grades and status are compared as numbers, because their texts would sort wrongly:
// "$990,000" would land above "$1.50 mil.". Team uses sortTeam rather than the text shown. Equal
// values return 0, with no second key.
int CFreeAgentOffersDlg::CompareRows(const Row& a, const Row& b, int column) {
    switch (column) {
    case kColName: return CompareNamesNoCase(a.name, b.name);
    case kColPos: return SortAscending(a.group, b.group);
    case kColExp: return SortDescending(a.experience, b.experience);
    case kColGrade: return SortDescending(a.grade, b.grade);
    case kColHighOffer: return SortDescending(a.amount, b.amount);
    case kColTeam: return CompareNamesNoCase(a.sortTeam, b.sortTeam);
    case kColStatus: return SortDescending(a.status, b.status);
    default: return 0;
    }
}

void CFreeAgentOffersDlg::WithdrawOffer(int s) {
    // SelectedSheet returns -1 when nothing is selected, and that ends here.
    if (s < 0 || static_cast<size_t>(s) >= m_pBlocks->offers.size()) return;
    Sheet& sheet = m_pBlocks->offers[static_cast<size_t>(s)];
    const int user = m_pBlocks->state->UserTeam();
    const int p = PlayerOfSheet(*m_pBlocks, sheet);
    if (p < 0 || !sheet.HasOfferFrom(user)) return;
    PlayerRecord& player = m_pBlocks->players[static_cast<size_t>(p)];
    // Withdrawing has a price: the player's grudge against the user's team grows by one each time.
    player.SetGrudge(user, player.Grudge(user) + 1);
    sheet.ClearOffer(user);
    // The user's own player stays marked while other clubs still bid for him; anyone else loses
    // the mark along with the user's offer.
    if (player.Team() != user) sheet.SetUserInterest(0);
    // When that was the last offer, the sheet is emptied of its flags too. ResolveSheet then
    // passes it over, and with no status left BuildRows does not take it for a player over the
    // cap. ClearOffer must already have run for this test to count.
    if (!sheet.AnyOffer()) {
        sheet.SetHasOffers(0);
        sheet.SetUserInterest(0);
        sheet.SetStatus(Sheet::kStatusNone);
    }
}

// ---- the screen ------------------------------------------------------------------------------

void CFreeAgentOffersDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_OFFERS, m_list);
}

BOOL CFreeAgentOffersDlg::OnInitDialog() {
    // Comes first because the base class runs the data exchange that attaches m_list to its
    // control, and the list is used further down.
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    for (int i = 0; i < kSchemeButtons; ++i)
        m_buttons[i].SetUp(static_cast<UINT>(kButtonIds[i]), this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    // With no league loaded the dialog closes itself at once. The return matters, since everything
    // below reads m_pBlocks.
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) {
        EndDialog(IDOK);
        return TRUE;
    }
    m_list.m_pColors = m_pColors;
    UseIconStrip(m_list, m_images);
    CRect client;
    m_list.GetClientRect(&client);
    for (int col = 0; col < kColumns; ++col) {
        const ColumnSpec& s = kColumnSpecs[col];
        m_list.InsertColumn(col, s.header, s.format, CLeagueLogic::ColumnWidth(s.share, 560, client, FALSE));
        m_list.m_nCellKind[col] = s.kind;
        m_list.StyleColumnHeader(col);
    }
    m_bSkipping = false;
    // Each visit starts sorted by position, whatever column was chosen last time.
    m_nSortColumn = 1;
    // Has to precede Fill, which needs the attached rules for the cap room and the grades for the
    // rows.
    BindLeague();
    Fill();
    // The week is what the user comes here to move on.
    if (CWnd* endStage = GetDlgItem(IDC_END_STAGE); endStage && endStage->IsWindowEnabled()) {
        // Fill has just enabled or disabled the button, so the test above sees its real state.
        // Returning FALSE tells the dialog manager that the focus is already set; TRUE would move
        // it to the first control.
        GotoDlgCtrl(endStage);
        return FALSE;
    }
    return TRUE;
}

HBRUSH CFreeAgentOffersDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CFreeAgentOffersDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}

void CFreeAgentOffersDlg::ShowCaption() {
    const LeagueState& ls = *m_pBlocks->state;
    SetWindowText(Caption(ls.Year(), ls.SubStage()).c_str());
}

// Deleting the items also drops the selection, so after a refill Player Info and Withdraw Offer
// are disabled until the user picks a row again. Handlers therefore refill when something changed,
// not on every return from another screen.
void CFreeAgentOffersDlg::Fill() {
    const LeagueState& ls = *m_pBlocks->state;
    GetDlgItem(IDC_ROOM_UNDER_CAP)->SetWindowText(m_logic.FormatMoney(m_logic.CapRoom(ls.UserTeam())));
    ShowCaption();
    m_list.DeleteAllItems();
    BuildRows();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        const int item = m_list.InsertItem(static_cast<int>(i), r.name.c_str(), r.group);
        // The sheet number travels with the item when the list is sorted, whereas the row number
        // would no longer match the item's position.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(r.sheet));
        // The badge column takes the group counted from zero: group 1 is stored as "0".
        m_list.SetItemText(item, kColPos, std::to_string(r.group - 1));
        m_list.SetItemText(item, kColExp, std::to_string(r.experience));
        m_list.SetItemText(item, kColGrade, GradeText(r.grade));
        m_list.SetItemText(item, kColHighOffer, r.highOffer);
        m_list.SetItemText(item, kColTeam, r.team);
        m_list.SetItemText(item, kColStatus, kStatusText[std::clamp(r.status, 0, 4)]);
    }
    // On the last column this setting takes up the width left over by the others.
    m_list.SetColumnWidth(kColStatus, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
    SortList();
    UpdateButtons();
}

namespace {
// The list control hands over the data of two items, which are sheet numbers, and the dialog
// pointer given to SortItems. It takes a plain function, so this one passes the call on to the
// dialog.
int CompareBySheet(LPARAM a, LPARAM b, LPARAM data) {
    const auto* dlg = reinterpret_cast<const CFreeAgentOffersDlg*>(data);
    return dlg->CompareSheets(static_cast<int>(a), static_cast<int>(b));
}
}  // namespace

int CFreeAgentOffersDlg::CompareSheets(int a, int b) const {
    const Row* ra = RowOfSheet(a);
    const Row* rb = RowOfSheet(b);
    // A sheet without a row compares as equal instead of being dereferenced.
    return ra && rb ? CompareRows(*ra, *rb, m_nSortColumn) : 0;
}

void CFreeAgentOffersDlg::SortList() { m_list.SortItems(&CompareBySheet, reinterpret_cast<DWORD_PTR>(this)); }

// The pointer leads into m_rows and goes stale at the next BuildRows, so don't hold it across a
// Fill.
const CFreeAgentOffersDlg::Row* CFreeAgentOffersDlg::RowOfSheet(int sheet) const {
    if (sheet < 0 || static_cast<size_t>(sheet) >= m_rowOfSheet.size()) return nullptr;
    const int r = m_rowOfSheet[static_cast<size_t>(sheet)];
    return r >= 0 ? &m_rows[static_cast<size_t>(r)] : nullptr;
}

int CFreeAgentOffersDlg::SelectedSheet() const {
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    return item >= 0 ? static_cast<int>(m_list.GetItemData(item)) : -1;
}

void CFreeAgentOffersDlg::UpdateButtons() {
    const LeagueState& ls = *m_pBlocks->state;
    const int sheet = SelectedSheet();
    const bool selected = RowOfSheet(sheet) != nullptr;
    // The selected test comes first and keeps -1 from being used as an index into the offers.
    const bool userOffer = selected && m_pBlocks->offers[static_cast<size_t>(sheet)].HasOfferFrom(ls.UserTeam());
    const bool running = ls.SubStage() < CFreeAgencyWeek::kOver;
    GetDlgItem(IDC_PLAYER_INFO)->EnableWindow(selected);
    GetDlgItem(IDC_WITHDRAW_OFFER)->EnableWindow(userOffer);
    GetDlgItem(IDC_ROSTERS)->EnableWindow(m_openRosters ? TRUE : FALSE);
    GetDlgItem(IDC_RECOMMEND)->EnableWindow(m_openRecommendations ? TRUE : FALSE);
    GetDlgItem(IDC_END_STAGE)->EnableWindow(running);
    GetDlgItem(IDC_SKIP_REMAINING)->EnableWindow(running);
    KeepFocusOnEnabledButton();
}

// A button disabled while it has the focus would keep it; the focus goes on to Exit.
void CFreeAgentOffersDlg::KeepFocusOnEnabledButton() {
    CWnd* focus = CWnd::GetFocus();
    // Ending week 20 shows the need: End Stage has the focus when UpdateButtons disables it. Focus
    // in another window, or on a control that is still enabled, is left alone.
    if (!focus || focus->GetParent() != this || focus->IsWindowEnabled()) return;
    if (CWnd* exit = GetDlgItem(IDOK)) GotoDlgCtrl(exit);
}

// Handles the click, the Return key and the item change alike, so moving the selection with the
// arrow keys updates the buttons too.
void CFreeAgentOffersDlg::OnListClick(NMHDR*, LRESULT* result) {
    *result = 0;
    UpdateButtons();
}

void CFreeAgentOffersDlg::OnListDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    if (SelectedSheet() >= 0) OnPlayerInfo();
}

void CFreeAgentOffersDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A column outside the table keeps the previous sort. Clicking the same heading again does not
    // reverse the order.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortList();
    *result = 0;
}

void CFreeAgentOffersDlg::OnPlayerInfo() {
    const Row* row = RowOfSheet(SelectedSheet());
    if (!row) return;
    bool offered = false;
    if (m_openPlayerReport) {
        std::vector<int> players;
        int position = 0;
        // The players are gathered in the order on screen, so the report steps through them as the
        // list is sorted now. The position is taken before the player is added, which makes it his
        // index in that vector.
        for (int item = 0; item < m_list.GetItemCount(); ++item) {
            const Row* r = RowOfSheet(static_cast<int>(m_list.GetItemData(item)));
            if (!r) continue;
            if (r == row) position = static_cast<int>(players.size());
            players.push_back(r->player);
        }
        offered = m_openPlayerReport(players, position);
    } else {
        // Without a player report from the shell, the contract screen for the selected player
        // alone takes its place.
        offered = OpenContractScreen(row->player);
    }
    if (offered) Fill();
}

bool CFreeAgentOffersDlg::OpenContractScreen(int player) {
    CContractDlg dlg;
    dlg.m_pBlocks = m_pBlocks;
    dlg.m_pColors = m_pColors;
    std::memcpy(dlg.m_anTeamCity, m_anTeamCity, sizeof m_anTeamCity);
    const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(player)];
    std::string title = std::string(m_pBlocks->firstNames[static_cast<size_t>(player)].c_str()) + " " +
        m_pBlocks->lastNames[static_cast<size_t>(player)].c_str() + (p.Junior() == 1 ? " Jr." : "") + "  " +
        CLeagueLogic::GroupAbbrev(p.PositionGroup());
    CopyToSlot(dlg.m_szPlayerTitle, sizeof dlg.m_szPlayerTitle, title.c_str());
    dlg.m_nPlayer = player;
    // With view access the screen opens but does not let the user negotiate; every other kind of
    // access does.
    dlg.m_bMayNegotiate = ContractAccessFor(*m_pBlocks, player) != ContractAccess::kView;
    dlg.DoModal();
    return dlg.m_bContractDone;
}

void CFreeAgentOffersDlg::OnRosters() {
    // The button is disabled without this callback, but calling an empty std::function would
    // throw, so it is tested here as well.
    if (!m_openRosters) return;
    if (m_openRosters(m_nRosterView, m_nRosterSort)) Fill();
}

void CFreeAgentOffersDlg::OnRecommend() {
    if (!m_openRecommendations) return;
    if (m_openRecommendations()) Fill();
}

void CFreeAgentOffersDlg::OnCapNeeds() {
    // The dialog keeps a pointer to this table, so it must outlive DoModal. It is new for each
    // opening and nothing carries over.
    TeamNeedsTable needs;
    CTeamCapNeedsDlg dlg;
    dlg.m_pBlocks = m_pBlocks;
    dlg.m_pColors = m_pColors;
    dlg.m_pNeeds = &needs;
    const int user = m_pBlocks->state->UserTeam();
    for (int t = 0; t < 32; ++t) {
        const std::string name = (t == user ? "**" : "") + TeamPlaceName(*m_pBlocks, m_anTeamCity, m_szTeamName, t);
        CopyToSlot(dlg.m_szDisplayName[t], sizeof dlg.m_szDisplayName[t], name.c_str());
    }
    dlg.DoModal();
}

void CFreeAgentOffersDlg::OnWithdrawOffer() {
    WithdrawOffer(SelectedSheet());
    Fill();
}

void CFreeAgentOffersDlg::PlayWeek() {
    m_pWeek->PlayWeek();
    // The engine has already moved the counter on, so after week 20 it reads 21 and the skipping
    // loop is told to stop.
    if (m_pBlocks->state->SubStage() >= CFreeAgencyWeek::kOver) m_bSkipping = false;
}

void CFreeAgentOffersDlg::OnEndStage() {
    if (m_pBlocks->state->SubStage() >= CFreeAgencyWeek::kOver) return;
    {
        CWaitCursor wait;
        PlayWeek();
    }
    Fill();
}

void CFreeAgentOffersDlg::OnSkipRemainingStages() {
    if (m_pBlocks->state->SubStage() >= CFreeAgencyWeek::kOver) return;
    if (m_logic.ShowMessage("Are you sure you want to end the free agency period? Confirmation will allow your team "
                            "to skip to the end of the last stage of this period.",
                            "Skip Remaining Stages", 1) != 1)
        return;
    m_bSkipping = true;
    {
        // The weeks run back to back; only the caption follows them.
        CWaitCursor wait;
        // Keeping the ratings is sound here because nothing but the weeks themselves touches the
        // league during the loop. Turning it off afterwards also discards them, so a later week
        // rates the players afresh.
        m_pWeek->KeepRatingsBetweenWeeks(true);
        // Each pass moves the counter on by one, so the loop ends: started in week 5 it plays 16
        // weeks and stops at 21.
        while (m_bSkipping && m_pBlocks->state->SubStage() < CFreeAgencyWeek::kOver) {
            PlayWeek();
            ShowCaption();
        }
        m_pWeek->KeepRatingsBetweenWeeks(false);
    }
    // The list is rebuilt once, after the last week, so the signings of the weeks in between are
    // not shown one by one.
    Fill();
}
