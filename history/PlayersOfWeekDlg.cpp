/*
 * Lists the week's performances, marks the best one of each side, sorts them by a clicked column
 * and opens the clicked player's report. BuildRows makes the row texts and, beside them, m_slots,
 * which holds the sort keys and player numbers. A row's item data is its index in m_slots, so
 * sorting rearranges the control's items and leaves m_slots as built. The list has to be filled
 * before it is sorted, and the comparison and the click handler both go from item data back to a
 * slot.
 */
#include "history/PlayersOfWeekDlg.h"

#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

// The list over most of the screen, the legend under it, Exit centred at the bottom.
const DialogTemplate kTemplate = {
    CPlayersOfWeekDlg::IDD,
    "Players of the Week",
    {0, 0, 422, 238},
    {"Arial", 8},
    {
        {CPlayersOfWeekDlg::IDC_PLAYERS,
         Ctl::ReportList,
         {7, 7, 408, 192},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {IDC_STATIC,
         Ctl::Static,
         {7, 203, 408, 9},
         "Red Highlight = Offensive Player of the Week, Blue Highlight = Defensive Player of the Week.",
         SS_CENTER},
        {IDOK, Ctl::Button, {176, 218, 70, 14}, "E&xit", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

const std::vector<ReportColumn> kColumnSpecs = {
    {"Name", 140, LVCFMT_LEFT}, {"Pos", 40, LVCFMT_LEFT}, {"Team", 120, LVCFMT_LEFT}, {"Statistics", 200, LVCFMT_LEFT}};
// The sum of the widths above: 140 + 40 + 120 + 200.
constexpr int kColumnTotal = 500;

constexpr int kLastOffensiveGroup = 10;  // kickers and punters count as offense
// The order by group holds as long as a figure stays between 0 and 9999.
constexpr int kGroupOrder = 10000;  // groups sort before the figures within them

}  // namespace

const DialogTemplate& CPlayersOfWeekDlg::Template() { return kTemplate; }

CPlayersOfWeekDlg::CPlayersOfWeekDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CPlayersOfWeekDlg, CHistoryScreenDlg)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_PLAYERS, &CPlayersOfWeekDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_PLAYERS, &CPlayersOfWeekDlg::OnClickList)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

std::string CPlayersOfWeekDlg::StatisticsText(const WeekPerformanceEntry& e) {
    auto s = [&e](int k) { return std::to_string(e.Stat(k)); };
    const int g = e.Group();
    // Completions are word 1 and attempts word 0, so {30, 20, 250, 2, 1} reads "20-for-30, 250
    // yds, 2 TD, 1 Int".
    if (g == 1) return s(1) + "-for-" + s(0) + ", " + s(2) + " yds, " + s(3) + " TD, " + s(4) + " Int";
    if (g == 2 || g == 3) return s(0) + "-" + s(1) + " yds, " + s(2) + " TD";
    if (g == 4 || g == 5) return s(0) + " receptions (" + s(3) + " targets), " + s(1) + " yds, " + s(2) + " TD";
    if (g >= 6 && g <= 8) return s(0) + "-" + s(2) + " blocks, " + s(1) + " SkA";
    if (g == 9 || g == 10) return s(0) + "-" + s(1) + " FG, " + s(2) + " Lg, " + s(3) + "-" + s(4) + " PAT";
    // Word 2 holds sacks in tenths: 15 is split into 15 / 10 and 15 % 10 and reads "1.5".
    if (g >= 11 && g <= 16)
        return s(0) + " Tck, " + s(1) + " Ast, " + std::to_string(e.Stat(2) / 10) + "." +
            std::to_string(e.Stat(2) % 10) + " Sck, " + s(3) + " Int, " + s(4) + " Defn";
    return "";
}

// Ranks entries inside one group for the Statistics column; its group ranges must stay the same as
// those in StatisticsText.
int CPlayersOfWeekDlg::StatisticsValue(const WeekPerformanceEntry& e) {
    const int g = e.Group();
    if (g == 1) return e.Stat(2);
    if (g >= 2 && g <= 5) return e.Stat(1);
    if (g >= 6 && g <= 8) return e.Stat(0);
    // Kicking points: two field goals and four extra points give 2 * 3 + 4 = 10.
    if (g == 9 || g == 10) return e.Stat(0) * 3 + e.Stat(3);
    if (g >= 11 && g <= 16) return e.Stat(0) + e.Stat(2) + e.Stat(3);
    return 0;
}

// Works in two passes, because a row's marker and icon depend on the best entry of the whole
// table. The slots are cleared first, so without data both the rows and the slots end up empty.
std::vector<ReportRow> CPlayersOfWeekDlg::BuildRows() {
    m_slots.clear();
    std::vector<ReportRow> rows;
    if (!m_pBlocks) return rows;
    const std::vector<WeekPerformanceEntry>& table = m_pBlocks->weekPerformances;
    // Each side's best entry: the highest score, the earliest of equal ones.
    int best[2] = {-1, -1};
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        const WeekPerformanceEntry& e = table[static_cast<size_t>(i)];
        if (e.Group() < 1) continue;
        int& b = best[e.Group() <= kLastOffensiveGroup ? 0 : 1];
        // The first entry of a side is taken whatever its score; after that scores of 40, 55, 55
        // keep the second one.
        if (b < 0 || e.Score() > table[static_cast<size_t>(b)].Score()) b = i;
    }
    const int players = static_cast<int>(m_pBlocks->players.size());
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        const WeekPerformanceEntry& e = table[static_cast<size_t>(i)];
        if (e.Group() < 1) continue;
        const int k = e.Player();
        // The number is checked against the players and both name tables, since all three are
        // indexed with it. An entry that fails still gets a row, with an empty name and player -1.
        const bool known = k >= 0 && k < players && static_cast<size_t>(k) < m_pBlocks->lastNames.size() &&
            static_cast<size_t>(k) < m_pBlocks->firstNames.size();
        Slot slot;
        slot.player = known ? k : -1;
        slot.lastName = known ? m_pBlocks->lastNames[static_cast<size_t>(k)].c_str() : "";
        slot.group = e.Group();
        slot.team = TeamLabel(e.Team());
        // Group 1 with 250 yards gets 250 + 16 * 10000 = 160250, group 2 with 300 yards gets
        // 150300, so the lower group number leads in descending order.
        slot.statsKey = StatisticsValue(e) + (17 - e.Group()) * kGroupOrder;
        std::string name;
        if (known) {
            name = std::string(m_pBlocks->firstNames[static_cast<size_t>(k)].c_str()) + " " + slot.lastName;
            if (m_pBlocks->players[static_cast<size_t>(k)].Junior() == 1) name += " Jr.";
        }
        // A side without entries keeps best at -1, which matches no i, so no row is marked for it.
        const char* marker = i == best[0] ? "**" : i == best[1] ? "$$" : "";
        const int icon = i == best[0] ? kIconOffense : i == best[1] ? kIconDefense : kIconOther;
        // Taken before the push_back below, so it equals the index the new slot will have.
        const int row = static_cast<int>(m_slots.size());
        rows.push_back(
            {{marker + name, CLeagueLogic::GroupAbbrev(e.Group()), slot.team, StatisticsText(e)}, icon, row});
        m_slots.push_back(slot);
    }
    return rows;
}

// Takes item data, not list positions. An index outside the slots compares as equal to anything.
int CPlayersOfWeekDlg::CompareRows(int a, int b) const {
    const int n = static_cast<int>(m_slots.size());
    if (a < 0 || b < 0 || a >= n || b >= n) return 0;
    const Slot& p = m_slots[static_cast<size_t>(a)];
    const Slot& q = m_slots[static_cast<size_t>(b)];
    switch (m_nSortColumn) {
    case kColName: return CompareNoCase(p.lastName, q.lastName);
    case kColPos: return p.group < q.group ? -1 : p.group > q.group ? 1 : 0;
    case kColTeam: return CompareNoCase(p.team, q.team);
    // Signs are reversed here to put the largest key on top; the other columns ascend.
    case kColStatistics: return p.statsKey > q.statsKey ? -1 : p.statsKey < q.statsKey ? 1 : 0;
    default: return 0;
    }
}

// ---- the screen ------------------------------------------------------------------------------

void CPlayersOfWeekDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_PLAYERS, m_list);
}

BOOL CPlayersOfWeekDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    // If the common setup fails, the dialog still opens, with its list left unfilled.
    if (!InitCommon({{m_btnExit, IDOK}})) return TRUE;
    PrepareList(m_list);
    InsertReportColumns(m_list, kColumnSpecs, kColumnTotal);
    m_nSortColumn = kColStatistics;
    FillReportRows(m_list, BuildRows());
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    return TRUE;
}

void CPlayersOfWeekDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A column outside the range keeps the former sort order, and a second click on the same
    // header does not reverse it.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    *result = 0;
}

void CPlayersOfWeekDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = LastSelectedItem(m_list);
    if (row < 0 || row >= static_cast<int>(m_slots.size()) || !m_openPlayerReport) return;
    // Prev and Next walk the players in the order the list shows them.
    std::vector<int> players;
    // Stays -1 when the clicked row has no known player, and then no report opens.
    int position = -1;
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        const int r = static_cast<int>(m_list.GetItemData(item));
        if (r < 0 || r >= static_cast<int>(m_slots.size()) || m_slots[static_cast<size_t>(r)].player < 0) continue;
        // Read before the push, so it is the clicked player's own index. With slots 4, 2, 7 on
        // screen and slot 2 unknown, a click on slot 7 gives position 1 of two players.
        if (r == row) position = static_cast<int>(players.size());
        players.push_back(m_slots[static_cast<size_t>(r)].player);
    }
    if (position >= 0) m_openPlayerReport(players, position);
}
