/*
 * Lists the hall of fame entries inducted so far, sorts them by any column and opens player
 * reports from them. BuildRows must run first: besides the rows it fills m_inductees, which
 * CompareRows and ReportPlayers read. Each row's item data is its entry number, so a row keeps its
 * link to m_inductees however the list is sorted. A click reads the current row order back from
 * the list and turns it into the players the report walks.
 */
#include "history/HallOfFameDlg.h"

#include <algorithm>

#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

// The list above Exit.
const DialogTemplate kTemplate = {CHallOfFameDlg::IDD,
                                  "Marrowick Hall of Fame",
                                  {0, 0, 320, 250},
                                  {"Arial", 8},
                                  {
                                      {CHallOfFameDlg::IDC_INDUCTEES,
                                       Ctl::ReportList,
                                       {7, 7, 306, 216},
                                       "",
                                       LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                                       WS_EX_CLIENTEDGE},
                                      {IDOK, Ctl::Button, {125, 229, 70, 14}, "E&xit", BS_OWNERDRAW | WS_TABSTOP},
                                  },
                                  DS_CENTER};

// The order must match kColName to kColVote, because a clicked heading's index becomes
// m_nSortColumn. The widths add up to kColumnTotal, 120 + 40 + 100 + 50 + 50 = 360.
const std::vector<ReportColumn> kColumnSpecs = {{"Name", 120, LVCFMT_LEFT},
                                                {"Pos", 40, LVCFMT_LEFT},
                                                {"Team", 100, LVCFMT_LEFT},
                                                {"Year", 50, LVCFMT_LEFT},
                                                {"Vote", 50, LVCFMT_LEFT}};
constexpr int kColumnTotal = 360;

}  // namespace

const DialogTemplate& CHallOfFameDlg::Template() { return kTemplate; }

CHallOfFameDlg::CHallOfFameDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CHallOfFameDlg, CHistoryScreenDlg)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_INDUCTEES, &CHallOfFameDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_INDUCTEES, &CHallOfFameDlg::OnClickList)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

std::vector<ReportRow> CHallOfFameDlg::BuildRows() {
    std::vector<ReportRow> rows;
    const LeagueBlocks& b = *m_pBlocks;
    const int entries = std::min(static_cast<int>(b.counts->HallOfFame()), static_cast<int>(b.hallOfFame.size()));
    // A player's record and his two names share one index, so the search stops at the shortest of
    // the three tables.
    const int players = std::min({static_cast<int>(b.players.size()), static_cast<int>(b.lastNames.size()),
                                  static_cast<int>(b.firstNames.size())});
    const int year = b.state->Year();
    // There is a slot for every entry, even those skipped below, so that an entry number can index
    // the vector directly. A second call starts from blank slots.
    m_inductees.assign(static_cast<size_t>(std::max(0, entries)), Inductee{});
    for (int e = 0; e < entries; ++e) {
        const HallOfFameEntry& entry = b.hallOfFame[static_cast<size_t>(e)];
        // Entries dated after the current year get no row; their slot keeps the blank Inductee
        // with player -1.
        if (entry.Year() > year) continue;
        Inductee& in = m_inductees[static_cast<size_t>(e)];
        // The last player with the id: a son who entered the league later carries his own.
        for (int k = 0; k < players; ++k)
            if (b.players[static_cast<size_t>(k)].Id() == entry.PlayerId()) in.player = k;
        std::string name = kUnknown;
        // Without a player the row reads "Unknown" and lastName stays empty, so such rows come
        // first when sorted by name.
        if (in.player >= 0) {
            in.lastName = b.lastNames[static_cast<size_t>(in.player)].c_str();
            name = std::string(b.firstNames[static_cast<size_t>(in.player)].c_str()) + " " + in.lastName;
            if (b.players[static_cast<size_t>(in.player)].Junior() == 1) name += " Jr.";
        }
        in.group = entry.Group();
        // The city comes from the opener's current home cities, not from the entry, so a team that
        // moved is listed under its present city.
        in.city = TeamCityName(entry.Team());
        in.year = entry.Year();
        in.vote = entry.Vote();
        rows.push_back({{name, CLeagueLogic::GroupAbbrev(in.group), in.city, std::to_string(in.year),
                         std::to_string(in.vote) + "%"},
                        kIconInductee,
                        e});
    }
    return rows;
}

// Takes two entry numbers, as the list's sort hands over item data. Numbers outside m_inductees
// compare as equal instead of reading past its end.
int CHallOfFameDlg::CompareRows(int a, int b) const {
    const int n = static_cast<int>(m_inductees.size());
    if (a < 0 || b < 0 || a >= n || b >= n) return 0;
    const Inductee& p = m_inductees[static_cast<size_t>(a)];
    const Inductee& q = m_inductees[static_cast<size_t>(b)];
    auto ascending = [](int x, int y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (m_nSortColumn) {
    case kColName: return CompareNoCase(p.lastName, q.lastName);  // first names take no part
    case kColPos: return ascending(p.group, q.group);
    case kColTeam: return CompareNoCase(p.city, q.city);
    // The operands are swapped to put the highest first: for years 2030 and 2028 the call is
    // ascending(2028, 2030), which gives -1 and places 2030 above.
    case kColYear: return ascending(q.year, p.year);
    case kColVote: return ascending(q.vote, p.vote);
    default: return 0;
    }
}

// Unknown players are left out, so a place in the result can differ from the row number. With
// order {2, 0, 1} and players 40, -1 and 17 the result is {40, 17}; entry 1 gets position 1
// although it is in row 2, and entry 0 leaves position at -1.
std::vector<int> CHallOfFameDlg::ReportPlayers(const std::vector<int>& order, int entry, int* position) const {
    std::vector<int> players;
    *position = -1;
    for (int e : order) {
        if (e < 0 || e >= static_cast<int>(m_inductees.size())) continue;
        const int player = m_inductees[static_cast<size_t>(e)].player;
        if (player < 0) continue;
        if (e == entry) *position = static_cast<int>(players.size());
        players.push_back(player);
    }
    return players;
}

// ---- the screen ------------------------------------------------------------------------------

void CHallOfFameDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_INDUCTEES, m_list);
}

BOOL CHallOfFameDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    if (!InitCommon({{m_btnExit, IDOK}})) return TRUE;
    PrepareList(m_list);
    InsertReportColumns(m_list, kColumnSpecs, kColumnTotal);
    FillReportRows(m_list, BuildRows());
    // Set before the first sort, so the list opens by year whatever column was chosen earlier.
    m_nSortColumn = kColYear;
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    return TRUE;
}

void CHallOfFameDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A column outside the table keeps the previous sort. Clicking the same heading again does not
    // reverse it.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    *result = 0;
}

void CHallOfFameDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int entry = LastSelectedItem(m_list);
    // An empty std::function throws when called, so the opener is tested before use.
    if (entry < 0 || !m_openPlayerReport) return;
    int position = -1;
    // The order is read at the click, so Prev and Next follow the sorting the user sees.
    const std::vector<int> players = ReportPlayers(ItemOrder(m_list), entry, &position);
    if (position >= 0) m_openPlayerReport(players, position);
}
