/*
 * Runs the screen where the user builds a trade with one computer team, working on plain integer
 * items: a player index, or the player count plus a pick code. List rows carry the item as their
 * data, so rows can be sorted or deleted without losing track of it. Clicks and keyboard moves
 * record, per side, the current item and whether it came from the roster or the trade list;
 * UpdateControls turns that into captions and enabled buttons, and AddRemove and PlayerInfo act on
 * it. BindLeague must run before rosters are filled or sorted by name.
 */
#include "personnel/TradeDlg.h"

#include <algorithm>
#include <cstring>

#include "ai/ComputerTrades.h"
#include "personnel/PersonnelLists.h"
#include "personnel/TeamCapNeedsDlg.h"
#include "platform/Edit.h"
#include "platform/TextCompare.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
// LVS_SHOWSELALWAYS keeps the chosen row marked when focus moves on to a button such as Add to
// Trade.
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP;

// Two halves of 240 units, the user's team on the left and the opponent on the right, each from
// the top: the team, its roster and picks, three buttons, what it gives, its cap and needs
// panel. The shared commands in a row along the bottom.
const DialogTemplate kTemplate = {
    CTradeDlg::IDD,
    "Trade Players and Draft Picks",
    {0, 0, 502, 332},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::Static, {7, 9, 42, 8}, "Your Team"},
        {CTradeDlg::IDC_USER_TEAM, Ctl::Edit, {51, 7, 196, 12}, "", ES_READONLY},
        {CTradeDlg::IDC_USER_ROSTER, Ctl::ReportList, {7, 23, 240, 112}, "", kList, WS_EX_CLIENTEDGE},
        {CTradeDlg::IDC_USER_PLAYER_INFO, Ctl::Button, {7, 139, 78, 14}, "&Player Information", kButton},
        {CTradeDlg::IDC_USER_ADD_REMOVE, Ctl::Button, {88, 139, 78, 14}, "&Add to Trade", kButton},
        {CTradeDlg::IDC_SHOP_PLAYER, Ctl::Button, {169, 139, 78, 14}, "&Shop Player", kButton},
        {CTradeDlg::IDC_USER_TRADE, Ctl::ReportList, {7, 157, 240, 64}, "", kList | LVS_NOSORTHEADER, WS_EX_CLIENTEDGE},
        {CTradeDlg::IDC_USER_PANEL,
         Ctl::ReportList,
         {7, 225, 240, 82},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER,
         WS_EX_CLIENTEDGE},
        {IDC_STATIC, Ctl::Static, {255, 9, 52, 8}, "Opposing Team"},
        {CTradeDlg::IDC_OPPONENT,
         Ctl::ComboBox,
         {309, 7, 186, 150},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {CTradeDlg::IDC_OPPONENT_ROSTER, Ctl::ReportList, {255, 23, 240, 112}, "", kList, WS_EX_CLIENTEDGE},
        {CTradeDlg::IDC_OPPONENT_PLAYER_INFO, Ctl::Button, {255, 139, 78, 14}, "Player &Information", kButton},
        {CTradeDlg::IDC_OPPONENT_ADD_REMOVE, Ctl::Button, {336, 139, 78, 14}, "Add to &Trade", kButton},
        {CTradeDlg::IDC_SCOUT_OPPONENT, Ctl::Button, {417, 139, 78, 14}, "Sco&ut Opponent", kButton},
        {CTradeDlg::IDC_OPPONENT_TRADE,
         Ctl::ReportList,
         {255, 157, 240, 64},
         "",
         kList | LVS_NOSORTHEADER,
         WS_EX_CLIENTEDGE},
        {CTradeDlg::IDC_OPPONENT_PANEL,
         Ctl::ReportList,
         {255, 225, 240, 82},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER,
         WS_EX_CLIENTEDGE},
        {CTradeDlg::IDC_RECOMMEND, Ctl::Button, {59, 311, 90, 14}, "&Recommend", kButton},
        {CTradeDlg::IDC_CAP_NEEDS_LIST, Ctl::Button, {157, 311, 90, 14}, "Team &Cap/Needs List", kButton},
        {CTradeDlg::IDC_OFFER_TRADE, Ctl::Button, {255, 311, 90, 14}, "&Offer Trade", kButton},
        {IDOK, Ctl::Button, {353, 311, 90, 14}, "Exit", kButton},
    },
    DS_CENTER};

// OnInitDialog walks this table and m_buttons with the same index, so a new button needs an entry
// here, a higher kSchemeButtons and a line in the template.
const int kButtonIds[CTradeDlg::kSchemeButtons] = {
    CTradeDlg::IDC_USER_PLAYER_INFO,    CTradeDlg::IDC_USER_ADD_REMOVE,
    CTradeDlg::IDC_SHOP_PLAYER,         CTradeDlg::IDC_OPPONENT_PLAYER_INFO,
    CTradeDlg::IDC_OPPONENT_ADD_REMOVE, CTradeDlg::IDC_SCOUT_OPPONENT,
    CTradeDlg::IDC_RECOMMEND,           CTradeDlg::IDC_CAP_NEEDS_LIST,
    CTradeDlg::IDC_OFFER_TRADE,         IDOK,
};

// Each side's controls, by side.
const int kRosterIds[CTradeDlg::kSides] = {CTradeDlg::IDC_USER_ROSTER, CTradeDlg::IDC_OPPONENT_ROSTER};
const int kTradeIds[CTradeDlg::kSides] = {CTradeDlg::IDC_USER_TRADE, CTradeDlg::IDC_OPPONENT_TRADE};
const int kPanelIds[CTradeDlg::kSides] = {CTradeDlg::IDC_USER_PANEL, CTradeDlg::IDC_OPPONENT_PANEL};
const int kInfoIds[CTradeDlg::kSides] = {CTradeDlg::IDC_USER_PLAYER_INFO, CTradeDlg::IDC_OPPONENT_PLAYER_INFO};
const int kAddRemoveIds[CTradeDlg::kSides] = {CTradeDlg::IDC_USER_ADD_REMOVE, CTradeDlg::IDC_OPPONENT_ADD_REMOVE};
// The access keys differ by side and by mode (A and T to add, M and V to remove), so the keyboard
// reaches either side's button without ambiguity. The template starts with the adding captions,
// matching m_bAdding's initial value.
const char* const kAddCaption[CTradeDlg::kSides] = {"&Add to Trade", "Add to &Trade"};
const char* const kRemoveCaption[CTradeDlg::kSides] = {"Re&move", "Remo&ve"};

struct ColumnSpec {
    const char* header;
    // The shares of one table add up to 100, for example 48 + 14 + 26 + 12 for the rosters.
    int share;  // of 100
    int format;
};
// The order must follow the kCol values, since the cells are filled and the sort column is read by
// those numbers.
const ColumnSpec kRosterColumnSpecs[CTradeDlg::kRosterColumns] = {
    {"Player", 48, LVCFMT_LEFT},
    {"Pos", 14, LVCFMT_CENTER},
    {"Salary", 26, LVCFMT_RIGHT},
    {"Exp", 12, LVCFMT_RIGHT},
};
const ColumnSpec kTradeColumns[] = {{"Player", 85, LVCFMT_LEFT}, {"Pos", 15, LVCFMT_CENTER}};
// These headers are not seen, because the panel lists are created with LVS_NOCOLUMNHEADER.
const ColumnSpec kPanelColumns[] = {{"X", 50, LVCFMT_LEFT}, {"Y", 50, LVCFMT_RIGHT}};

// Indexed by the zero-based round of a pick, so round 2 reads "3rd Rd Drft Pck".
const char* const kPickNames[LeagueState::kRounds] = {"1st Rd Drft Pck", "2nd Rd Drft Pck", "3rd Rd Drft Pck",
                                                      "4th Rd Drft Pck", "5th Rd Drft Pck", "6th Rd Drft Pck",
                                                      "7th Rd Drft Pck"};

// The long-name rule of the trade lists: from 25 characters together and a last name of 13 or
// more, the first name keeps 12 and the last name the rest of 24.
constexpr size_t kLongNames = 25, kLongLastName = 13, kFirstKept = 12, kNamesKept = 24;

bool DraftPhase(int phase) { return phase == kPhaseFreeAgency || phase == kPhaseAmateurDraft; }

// The list control hands over the item data of two rows, not their row numbers, and the dialog
// pointer given to SortItems. That is why the item data must be the trade item itself.
int CompareTradeItems(LPARAM a, LPARAM b, LPARAM data) {
    const auto* dlg = reinterpret_cast<const CTradeDlg*>(data);
    return dlg->CompareTradeRows(static_cast<int>(a), static_cast<int>(b), dlg->SortColumn());
}

}  // namespace

const DialogTemplate& CTradeDlg::Template() { return kTemplate; }

CTradeDlg::CTradeDlg() : CRosterScreenDlg(kTemplate) {}

CTradeDlg::~CTradeDlg() = default;

BEGIN_MESSAGE_MAP(CTradeDlg, CRosterScreenDlg)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_USER_ADD_REMOVE, &CTradeDlg::OnUserAddRemove)
    ON_BN_CLICKED(IDC_OPPONENT_ADD_REMOVE, &CTradeDlg::OnOpponentAddRemove)
    ON_BN_CLICKED(IDC_USER_PLAYER_INFO, &CTradeDlg::OnUserPlayerInfo)
    ON_BN_CLICKED(IDC_OPPONENT_PLAYER_INFO, &CTradeDlg::OnOpponentPlayerInfo)
    ON_CBN_SELCHANGE(IDC_OPPONENT, &CTradeDlg::OnSelectOpponent)
    ON_EN_SETFOCUS(IDC_USER_TEAM, &CTradeDlg::OnUserTeamFocus)
    ON_BN_CLICKED(IDC_RECOMMEND, &CTradeDlg::OnRecommend)
    ON_BN_CLICKED(IDC_OFFER_TRADE, &CTradeDlg::OnOfferTrade)
    ON_BN_CLICKED(IDC_CAP_NEEDS_LIST, &CTradeDlg::OnCapNeedsList)
    ON_BN_CLICKED(IDC_SHOP_PLAYER, &CTradeDlg::OnShopPlayer)
    ON_BN_CLICKED(IDC_SCOUT_OPPONENT, &CTradeDlg::OnScoutOpponent)
    ON_NOTIFY(NM_CLICK, IDC_USER_ROSTER, &CTradeDlg::OnListClick)
    ON_NOTIFY(NM_CLICK, IDC_OPPONENT_ROSTER, &CTradeDlg::OnListClick)
    ON_NOTIFY(NM_CLICK, IDC_USER_TRADE, &CTradeDlg::OnListClick)
    ON_NOTIFY(NM_CLICK, IDC_OPPONENT_TRADE, &CTradeDlg::OnListClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_USER_ROSTER, &CTradeDlg::OnListItemChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OPPONENT_ROSTER, &CTradeDlg::OnListItemChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_USER_TRADE, &CTradeDlg::OnListItemChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OPPONENT_TRADE, &CTradeDlg::OnListItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_USER_ROSTER, &CTradeDlg::OnListDoubleClick)
    ON_NOTIFY(NM_DBLCLK, IDC_OPPONENT_ROSTER, &CTradeDlg::OnListDoubleClick)
    ON_NOTIFY(NM_DBLCLK, IDC_USER_TRADE, &CTradeDlg::OnListDoubleClick)
    ON_NOTIFY(NM_DBLCLK, IDC_OPPONENT_TRADE, &CTradeDlg::OnListDoubleClick)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_USER_ROSTER, &CTradeDlg::OnRosterColumnClick)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_OPPONENT_ROSTER, &CTradeDlg::OnRosterColumnClick)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CTradeDlg::BindLeague() {
    // Without a loaded league nothing is bound and m_rowNames stays as it was.
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    const int players = Players();
    // The table is rebuilt from scratch, so binding twice does not add the pick names twice. A
    // player's index is also his index here.
    m_rowNames.assign(static_cast<size_t>(players), std::string());
    for (int p = 0; p < players; ++p) m_rowNames[static_cast<size_t>(p)] = PlayerListName(p);
    m_rowNames.insert(m_rowNames.end(), std::begin(kPickNames), std::end(kPickNames));
}

// Gives 0 without league counts. This number is also the border between player items and pick
// items, so it has to stay the same while rows are listed.
int CTradeDlg::Players() const { return m_pBlocks && m_pBlocks->counts ? m_pBlocks->counts->Players() : 0; }

int CTradeDlg::Teams() const {
    // The clamp keeps loops over teams inside the tables sized by TeamRecord::kTeams, whatever
    // count the league state reports.
    return m_pBlocks && m_pBlocks->state ? std::clamp(m_pBlocks->state->TeamCount(), 0, TeamRecord::kTeams) : 0;
}

std::string CTradeDlg::ListName(const std::string& lastName, const std::string& firstName, bool junior) {
    // The suffix is part of the last name from here on: it counts toward the limits and can be cut
    // away with the name's end.
    std::string last = lastName + (junior ? " Jr." : "");
    std::string first = firstName;
    // Both limits must be met. A last name of 12 with a first name of 14 makes 26 characters but
    // stays whole, because the last name is under 13.
    if (last.size() + first.size() >= kLongNames && last.size() >= kLongLastName) {
        // The first name is cut before the last, as its remaining length sets the room left.
        // Lengths 17 and 14 become 12 and 12; a last name of 17 with a first name of 9 keeps 24 -
        // 9 = 15 characters. The comma and blank come on top of the 24.
        first = first.substr(0, kFirstKept);
        last = last.substr(0, kNamesKept - first.size());
    }
    return last + ", " + first;
}

// The index is not checked here, so callers pass one from 0 to Players() - 1.
std::string CTradeDlg::PlayerListName(int player) const {
    const size_t p = static_cast<size_t>(player);
    return ListName(m_pBlocks->lastNames[p].c_str(), m_pBlocks->firstNames[p].c_str(),
                    m_pBlocks->players[p].Junior() == 1);
}

std::string CTradeDlg::TeamDisplayText(int team) const {
    if (team < 0 || team >= TeamRecord::kTeams) return "";
    // A city number outside the name table gives an empty city, and the text then starts with the
    // blank before the nickname.
    const int city = m_anTeamCity[team];
    const std::string cityName = city >= 0 && static_cast<size_t>(city) < m_pBlocks->cityNames.size()
        ? m_pBlocks->cityNames[static_cast<size_t>(city)].c_str()
        : "";
    // The length is bounded because a nickname that fills its whole slot has no terminating zero.
    return cityName + " " + std::string(m_szTeamName[team], strnlen(m_szTeamName[team], kTextSlot));
}

// Turns the zero-based position in the order into a place: a team found at position 4 is fifth.
int CTradeDlg::DraftSlot(int team) const {
    const int teams = Teams();
    for (int s = 0; s < teams; ++s)
        if (m_pBlocks->state->DraftOrder(0, s) == team) return s + 1;
    return 0;
}

std::string CTradeDlg::PickText(int code, int holder) const {
    // Code 1207 splits into 1207 / 1000 = 1 year ahead, 1207 / 100 % 10 = round index 2 and 1207 %
    // 100 = team 7: the third-round pick of team 7 in the draft after the coming one.
    const TradePick pick = TradePick::FromCode(code);
    // This check also guards the lookup in kPickNames. A code of -1 decodes to team -1 and so
    // gives an empty text.
    if (!pick.Valid()) return "";
    std::string text = kPickNames[pick.round];
    // While the coming draft is ordered its picks go by their place; otherwise another team's
    // pick goes by that team's city.
    if (pick.yearsAhead == 0 && DraftPhase(m_pBlocks->state->Phase()))
        text += " (" + std::to_string(DraftSlot(pick.team)) + ")";
    else if (pick.team != holder) text += " (" + TeamCityAbbrev(*m_pBlocks, m_anTeamCity, pick.team) + ")";
    return text;
}

int CTradeDlg::PickDraftYear(int code) const {
    // Only the years-ahead part of the code matters; round and team are ignored.
    return CComputerTrades::PickYear(*m_pBlocks->state, TradePick::FromCode(code).yearsAhead);
}

int CTradeDlg::CompareTradeRows(int a, int b, int column) const {
    // The arguments are items, not row numbers. A positive result puts a after b.
    const bool pickA = IsPickItem(a), pickB = IsPickItem(b);
    if (column == kColPlayer) {
        if (pickA != pickB) return pickA ? 1 : -1;
        // Both items carry the same offset, the player count, so comparing them compares the
        // codes: draft first, then round, then team.
        if (pickA) return SortAscending(a, b);
        // Uses the names stored by BindLeague and renewed by FillRoster, so the sort follows the
        // text shown in the roster without building names on every comparison.
        return CompareNoCase(m_rowNames[static_cast<size_t>(a)], m_rowNames[static_cast<size_t>(b)]);
    }
    // Has to come before the player lookups: a pick item is at or beyond the player count and
    // would index past the players.
    if (pickA || pickB) return 0;
    const PlayerRecord& x = m_pBlocks->players[static_cast<size_t>(a)];
    const PlayerRecord& y = m_pBlocks->players[static_cast<size_t>(b)];
    switch (column) {
    // Sorts by the group's number, not by the abbreviation shown in the column.
    case kColPos: return SortAscending(x.PositionGroup(), y.PositionGroup());
    // Salary and experience put the highest value first, unlike names and positions.
    case kColSalary: return SortDescending(x.Salary(0), y.Salary(0));
    case kColExp: return SortDescending(x.Experience(), y.Experience());
    default: return 0;
    }
}

// ---- the screen ------------------------------------------------------------------------------

BOOL CTradeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpColors();
    for (size_t i = 0; i < std::size(kButtonIds); ++i) SetUpButton(m_buttons[i], kButtonIds[i]);
    // With no league there is nothing to list, so the dialog ends before its lists are attached or
    // filled.
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) {
        EndDialog(IDOK);
        return TRUE;
    }
    // Must come before FillRoster, which writes into m_rowNames by player index.
    BindLeague();
    for (int side = 0; side < kSides; ++side) {
        // The lists are attached to their windows first, since the column widths below are worked
        // out from each window's client area.
        m_lstRoster[side].SubclassDlgItem(static_cast<UINT>(kRosterIds[side]), this);
        m_lstTrade[side].SubclassDlgItem(static_cast<UINT>(kTradeIds[side]), this);
        m_lstPanel[side].SubclassDlgItem(static_cast<UINT>(kPanelIds[side]), this);
        auto columns = [](CMarrList& list, const ColumnSpec* specs, int count, BOOL scrollBar) {
            CRect client;
            list.GetClientRect(&client);
            for (int c = 0; c < count; ++c) {
                list.InsertColumn(c, specs[c].header, specs[c].format,
                                  CLeagueLogic::ColumnWidth(specs[c].share, 100, client, scrollBar));
                list.StyleColumnHeader(c);
            }
        };
        PrepareList(m_lstRoster[side]);
        PrepareList(m_lstTrade[side]);
        PrepareList(m_lstPanel[side]);
        m_lstPanel[side].m_bNoSelection = 1;
        columns(m_lstRoster[side], kRosterColumnSpecs, kRosterColumns, TRUE);
        columns(m_lstTrade[side], kTradeColumns, 2, FALSE);
        columns(m_lstPanel[side], kPanelColumns, 2, FALSE);
    }

    // The opponent must be another team of the league.
    const int teams = Teams();
    // Falls back to team 0, or to team 1 when the user runs team 0. With user team 5 and opponent
    // 5, the screen opens on team 0.
    if (m_nOpponent < 0 || m_nOpponent >= teams || m_nOpponent == m_nUserTeam) m_nOpponent = m_nUserTeam == 0 ? 1 : 0;
    m_cboOpponent.SubclassDlgItem(IDC_OPPONENT, this);
    m_cboOpponent.m_pColors = m_pColors;
    for (int t = 0; t < teams; ++t) {
        if (t == m_nUserTeam) continue;
        const int index = m_cboOpponent.AddString(TeamDisplayText(t).c_str());
        // Leaving out the user's team shifts the positions: with user team 3, team 4 sits at index
        // 3. The team number therefore travels as item data, and OnSelectOpponent reads it from
        // there.
        m_cboOpponent.SetItemData(index, static_cast<DWORD_PTR>(t));
        // Setting the selection from code sends no CBN_SELCHANGE, so OnSelectOpponent does not run
        // here.
        if (t == m_nOpponent) m_cboOpponent.SetCurSel(index);
    }

    // The results are cleared at the start of each run, so the opener does not read answers left
    // from an earlier one.
    m_bTradeMade = m_bOfferAnswered = false;
    for (int side = 0; side < kSides; ++side) {
        m_bAdding[side] = true;
        m_nSelected[side] = kNone;
        FillRoster(side);
    }
    // The mailed items enter the trade lists only now that the opponent is settled, because a
    // pick's text depends on which team its side stands for. Empty slots may lie anywhere among
    // the five and are skipped.
    if (m_bIncomingOffer) {
        for (int i = 0; i < kMaxItems; ++i) {
            if (m_anUserItems[i] != kNone) AddTradeRow(kUser, m_anUserItems[i]);
            if (m_anOpponentItems[i] != kNone) AddTradeRow(kOpponent, m_anOpponentItems[i]);
        }
    } else {
        // A trade started by the user begins with empty slots, whatever the arrays held before.
        std::fill(std::begin(m_anUserItems), std::end(m_anUserItems), kNone);
        std::fill(std::begin(m_anOpponentItems), std::end(m_anOpponentItems), kNone);
    }
    // The user's team is only shown: Tab passes it by.
    GetDlgItem(IDC_USER_TEAM)->ModifyStyle(WS_TABSTOP, 0);
    SetDlgItemText(IDC_USER_TEAM, TeamDisplayText(m_nUserTeam).c_str());
    m_pNeeds = std::make_unique<TeamNeedsTable>();
    RefreshCapPanel();
    UpdateControls();
    return TRUE;
}

void CTradeDlg::OnDestroy() {
    CRosterScreenDlg::OnDestroy();
    // Both are built again by OnInitDialog. Until then m_rowNames is empty, so the rows cannot be
    // compared by name.
    m_pNeeds.reset();
    m_rowNames.clear();
}

void CTradeDlg::OnUserTeamFocus() {
    // A read-only edit still gets a caret when clicked, and it is created as the edit takes focus,
    // so it has to be hidden each time.
    if (CWnd* edit = GetDlgItem(IDC_USER_TEAM)) edit->HideCaret();
}

std::vector<int> CTradeDlg::TradeItems(int side) const {
    std::vector<int> items;
    const CMarrList& list = m_lstTrade[side];
    for (int row = 0; row < list.GetItemCount(); ++row) items.push_back(static_cast<int>(list.GetItemData(row)));
    return items;
}

// Lists the side's players in index order, then its picks by draft, round and original team. The
// sort column is not applied again, so this order stands until a header is clicked.
void CTradeDlg::FillRoster(int side) {
    CMarrList& list = m_lstRoster[side];
    const int team = SideTeam(side);
    const int players = Players();
    list.DeleteAllItems();
    int row = 0;
    for (int p = 0; p < players; ++p) {
        const PlayerRecord& player = m_pBlocks->players[static_cast<size_t>(p)];
        // Players of the team with no contract years left are not offered for trade.
        if (player.Team() != team || player.ContractYears() <= 0) continue;
        // The name is stored again because the player may have been changed in another screen
        // since the league was bound.
        m_rowNames[static_cast<size_t>(p)] = PlayerListName(p);
        const int item = list.InsertItem(row++, m_rowNames[static_cast<size_t>(p)].c_str(), player.PositionGroup());
        list.SetItemData(item, static_cast<DWORD_PTR>(p));
        list.SetItemText(item, kColPos, CLeagueLogic::GroupAbbrev(player.PositionGroup()));
        list.SetItemText(item, kColSalary, MoneyText(player.Salary(0)));
        list.SetItemText(item, kColExp, std::to_string(player.Experience()));
    }
    const LeagueState& state = *m_pBlocks->state;
    const int teams = Teams();
    for (int ahead = 0; ahead < TradePick::kDrafts; ++ahead)
        for (int r = 0; r < LeagueState::kRounds; ++r)
            for (int t = 0; t < teams; ++t) {
                // The owner decides, not the team in the slot: t is the team the pick first
                // belonged to and stays in its code after the pick changes hands.
                if (state.PickOwner(ahead, r, t) != team) continue;
                const int code = TradePick{ahead, r, t}.Code();
                const int item = list.InsertItem(row++, PickText(code, team).c_str(), kPickIcon);
                // Moves the code past the player indices: with 2000 players, code 1207 becomes
                // item 3207.
                list.SetItemData(item, static_cast<DWORD_PTR>(players + code));
                // For a pick the position column shows the draft year.
                list.SetItemText(item, kColPos, std::to_string(PickDraftYear(code)));
                list.SetItemText(item, kColSalary, "--");
                list.SetItemText(item, kColExp, "--");
            }
    // The columns keep their shares: stretched to the client, the last would sit under the
    // scroll bar.
    list.UpdateStripeBackground();
    // The earlier item may have left the roster, so the side starts without one. Its adding or
    // removing mode is kept.
    m_nSelected[side] = kNone;
}

// Neither the limit of five nor duplicates are checked here. For the user's additions
// UpdateControls enforces both through the button's enabled state.
void CTradeDlg::AddTradeRow(int side, int item) {
    const int players = Players();
    CMarrList& list = m_lstTrade[side];
    const int row = list.GetItemCount();
    if (item >= 0 && item < players) {
        const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(item)];
        const int at = list.InsertItem(row, PlayerListName(item).c_str(), p.PositionGroup());
        list.SetItemData(at, static_cast<DWORD_PTR>(item));
        list.SetItemText(at, 1, CLeagueLogic::GroupAbbrev(p.PositionGroup()));
    } else if (item >= players && TradePick::FromCode(item - players).Valid()) {
        const int code = item - players;
        // The text is made for the giving side's team, so one of its own picks shows no city.
        const int at = list.InsertItem(row, PickText(code, SideTeam(side)).c_str(), kPickIcon);
        list.SetItemData(at, static_cast<DWORD_PTR>(item));
        list.SetItemText(at, 1, std::to_string(PickDraftYear(code)));
    } else {
        return;  // nothing a trade can hold
    }
    // On the last column this setting also takes up the width left over, so the two columns fill
    // the list.
    list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
}

void CTradeDlg::ClearTradeList(int side) {
    // The side's selected item is not reset here; callers also run FillRoster, which does that.
    m_lstTrade[side].DeleteAllItems();
    m_lstTrade[side].UpdateStripeBackground();
}

// For a control that is not one of the four lists, the result is kNone and *tradeList is left
// untouched, so callers set it to false beforehand.
int CTradeDlg::SideOfControl(UINT_PTR id, bool* tradeList) const {
    for (int side = 0; side < kSides; ++side) {
        if (id == static_cast<UINT_PTR>(kRosterIds[side]) || id == static_cast<UINT_PTR>(kTradeIds[side])) {
            *tradeList = id == static_cast<UINT_PTR>(kTradeIds[side]);
            return side;
        }
    }
    return kNone;
}

// A click in one of a side's lists: a selected row decides the side's mode and its item; a
// click beside the rows leaves the mode as it was.
void CTradeDlg::OnListClick(NMHDR* hdr, LRESULT* result) {
    *result = 0;
    bool tradeList = false;
    const int side = SideOfControl(hdr->idFrom, &tradeList);
    if (side == kNone) return;
    const CMarrList& list = tradeList ? m_lstTrade[side] : m_lstRoster[side];
    // The selected row is asked for, not the row under the mouse. A click that leaves no row
    // selected clears the item and so disables the side's buttons.
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    if (row >= 0) {
        m_bAdding[side] = !tradeList;
        m_nSelected[side] = static_cast<int>(list.GetItemData(row));
    } else {
        m_nSelected[side] = kNone;
    }
    UpdateControls();
}

// The keyboard moves the selection without a click: a row that becomes selected counts as one
// clicked; a row of the side's working list that loses it leaves the side without an item.
void CTradeDlg::OnListItemChanged(NMHDR* hdr, LRESULT* result) {
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(hdr);
    bool tradeList = false;
    const int side = SideOfControl(hdr->idFrom, &tradeList);
    // Changes of text or item data, as when a list is being filled, are not selection changes.
    if (side == kNone || !(change->uChanged & LVIF_STATE)) return;
    const bool now = (change->uNewState & LVIS_SELECTED) != 0, before = (change->uOldState & LVIS_SELECTED) != 0;
    // Only the step from unselected to selected counts; a selected row that merely gains focus is
    // ignored.
    if (now && !before) {
        m_bAdding[side] = !tradeList;
        // The notification carries the row's item data, so the list need not be asked again.
        m_nSelected[side] = static_cast<int>(change->lParam);
    } else if (before && !now && tradeList != m_bAdding[side] &&
               m_nSelected[side] == static_cast<int>(change->lParam)) {
        // Reached only for the working list (roster while adding, trade list while removing) and
        // only for the current item. A row losing its selection in the side's other list must not
        // wipe out the item just chosen.
        m_nSelected[side] = kNone;
    } else {
        return;
    }
    UpdateControls();
}

void CTradeDlg::OnListDoubleClick(NMHDR* hdr, LRESULT* result) {
    // Settles the side's item and mode first, as PlayerInfo reads them. A double-click on a pick
    // or beside the rows then opens nothing.
    OnListClick(hdr, result);
    bool tradeList = false;
    const int side = SideOfControl(hdr->idFrom, &tradeList);
    if (side != kNone) PlayerInfo(side);
}

void CTradeDlg::OnRosterColumnClick(NMHDR* hdr, LRESULT* result) {
    *result = 0;
    bool tradeList = false;
    const int side = SideOfControl(hdr->idFrom, &tradeList);
    if (side == kNone || tradeList) return;
    // Both rosters share one sort column, but only the list whose header was clicked is sorted.
    m_nSortColumn = std::clamp(reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem, 0, kRosterColumns - 1);
    m_lstRoster[side].SortItems(&CompareTradeItems, reinterpret_cast<DWORD_PTR>(this));
}

void CTradeDlg::UpdateControls() {
    for (int side = 0; side < kSides; ++side) {
        const int item = m_nSelected[side];
        const std::vector<int> trade = TradeItems(side);
        const bool selected = item != kNone;
        const bool player = selected && !IsPickItem(item);
        bool canAct = selected;
        // Adding needs room and an item not yet in the trade list: with five items there, or the
        // selected one among them, the button is disabled. Removing needs only a selected item.
        if (m_bAdding[side])
            canAct = selected && static_cast<int>(trade.size()) < kMaxItems &&
                std::find(trade.begin(), trade.end(), item) == trade.end();
        SetDlgItemText(kAddRemoveIds[side], m_bAdding[side] ? kAddCaption[side] : kRemoveCaption[side]);
        GetDlgItem(kAddRemoveIds[side])->EnableWindow(canAct);
        GetDlgItem(kInfoIds[side])->EnableWindow(player && m_openPlayerReport);
        // Only the user's own players can be shopped, whether selected in the roster or in the
        // trade list.
        if (side == kUser) GetDlgItem(IDC_SHOP_PLAYER)->EnableWindow(player);
    }
    // An offer needs at least one item from each side.
    GetDlgItem(IDC_OFFER_TRADE)
        ->EnableWindow(m_lstTrade[kUser].GetItemCount() > 0 && m_lstTrade[kOpponent].GetItemCount() > 0);
    GetDlgItem(IDC_RECOMMEND)->EnableWindow(static_cast<bool>(m_openRecommendations));
    // Needed because a button can disable itself: after Add, the same item is still selected but
    // already in the trade list. A disabled button that kept the focus would leave the keyboard
    // without a target.
    KeepFocusOnEnabledControl(*this, {IDOK});
}

void CTradeDlg::OnUserAddRemove() { AddRemove(kUser); }

void CTradeDlg::OnOpponentAddRemove() { AddRemove(kOpponent); }

void CTradeDlg::AddRemove(int side) {
    // The enabled state stands for the rules worked out in UpdateControls, so a command arriving
    // while the button is disabled cannot add a sixth item or a duplicate.
    if (!GetDlgItem(kAddRemoveIds[side])->IsWindowEnabled()) return;
    const int item = m_nSelected[side];
    if (item == kNone) return;
    CMarrList& trade = m_lstTrade[side];
    if (m_bAdding[side]) {
        AddTradeRow(side, item);
    } else {
        for (int row = 0; row < trade.GetItemCount(); ++row)
            if (static_cast<int>(trade.GetItemData(row)) == item) {
                trade.DeleteItem(row);
                // Stopping here matters, as deleting a row moves the later ones up and the loop
                // would skip one.
                break;
            }
        trade.UpdateStripeBackground();
        m_nSelected[side] = kNone;
    }
    // Anything changed makes it the user's own offer.
    m_bIncomingOffer = false;
    // Panels and buttons both depend on the contents of the trade lists, so both are brought up to
    // date after a change to them.
    RefreshCapPanel();
    UpdateControls();
}

void CTradeDlg::OnUserPlayerInfo() { PlayerInfo(kUser); }

void CTradeDlg::OnOpponentPlayerInfo() { PlayerInfo(kOpponent); }

void CTradeDlg::PlayerInfo(int side) {
    const int item = m_nSelected[side];
    if (!m_openPlayerReport || item == kNone || IsPickItem(item)) return;
    // The report pages through the list the item was chosen from, in the order shown.
    const CMarrList& list = m_bAdding[side] ? m_lstRoster[side] : m_lstTrade[side];
    std::vector<int> players;
    int position = 0;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const int listed = static_cast<int>(list.GetItemData(row));
        if (IsPickItem(listed)) continue;
        // The position counts players only. With rows player 12, a pick and player 40, item 40
        // gets position 1 although it is in row 2.
        if (listed == item) position = static_cast<int>(players.size());
        players.push_back(listed);
    }
    const bool changed = m_openPlayerReport(players, position);
    // The rules are attached to the league again after the other screen returns, even when it
    // reports no change.
    m_logic.Attach(*m_pBlocks);
    if (changed) ResetSide(side);
}

void CTradeDlg::ResetSide(int side) {
    // Only this side starts over; the other side keeps its roster rows and the items it gives.
    FillRoster(side);
    ClearTradeList(side);
    m_bIncomingOffer = false;
    RefreshCapPanel();
    UpdateControls();
}

void CTradeDlg::OnRecommend() {
    if (!m_openRecommendations) return;
    const bool changed = m_openRecommendations();
    m_logic.Attach(*m_pBlocks);
    // Only the user's side is listed again; the opponent's trade list stays.
    if (changed) ResetSide(kUser);
}

void CTradeDlg::OnSelectOpponent() {
    const int index = m_cboOpponent.GetCurSel();
    if (index >= 0) {
        const int team = static_cast<int>(m_cboOpponent.GetItemData(index));
        // Choosing the same team again keeps the opponent's trade list.
        if (team != m_nOpponent) {
            // Must be set before FillRoster, which finds the team to list through m_nOpponent.
            m_nOpponent = team;
            FillRoster(kOpponent);
            ClearTradeList(kOpponent);
            m_bIncomingOffer = false;
        }
    }
    RefreshCapPanel();
    UpdateControls();
}

void CTradeDlg::OnCapNeedsList() {
    // Declared before the dialog that points to it, so it outlives that dialog. It is separate
    // from the table in m_pNeeds.
    TeamNeedsTable needs;
    CTeamCapNeedsDlg dlg;
    dlg.m_pBlocks = m_pBlocks;
    dlg.m_pColors = m_pColors;
    dlg.m_pNeeds = &needs;
    for (int t = 0; t < TeamRecord::kTeams; ++t) {
        // Two asterisks mark the user's team in the list.
        const std::string name =
            (t == m_nUserTeam ? "**" : "") + TeamPlaceName(*m_pBlocks, m_anTeamCity, m_szTeamName, t);
        CopyToSlot(dlg.m_szDisplayName[t], sizeof dlg.m_szDisplayName[t], name.c_str());
    }
    dlg.DoModal();
}

void CTradeDlg::OnScoutOpponent() {
    const auto [title, text] = ScoutOpponentAdvice();
    m_logic.ShowMessage(text.c_str(), title.c_str(), 0);
}

// After a trade: both sides listed again with nothing in the trade lists.
void CTradeDlg::AfterTrade() {
    // The trade rules can run without a window, and then there are no lists to refresh.
    if (!GetSafeHwnd()) return;
    for (int side = 0; side < kSides; ++side) {
        FillRoster(side);
        ClearTradeList(side);
        // Unlike ResetSide, this also returns both sides to adding, since nothing is left in the
        // trade lists to remove.
        m_bAdding[side] = true;
    }
    m_bIncomingOffer = false;
    RefreshCapPanel();
    UpdateControls();
}
