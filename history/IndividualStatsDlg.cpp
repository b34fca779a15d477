/*
 * Runs a statistics screen that shows one category page at a time as a sortable list of players.
 * Prepare caches team texts, games played and display names from the bound league. ListedPlayers
 * then applies the filters and fills m_rows with the page's computed figures, which RowCells and
 * CompareRows read afterwards. A category or filter change ends in FillList, which rebuilds
 * columns and rows and finishes with SortList. Each list item carries its player index as item
 * data, so sorting, printing and opening a report all follow the order on screen.
 */
#include "history/IndividualStatsDlg.h"

#include <algorithm>

#include "history/StatText.h"
#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

using namespace IndividualStats;

constexpr DWORD kButton = BS_OWNERDRAW;

// Indexed by category minus 1, in the order of the IDC_PASSING to IDC_MISC ids; reordering the
// captions alone would put them on the wrong buttons.
const char* const kCategoryCaptions[kCategories] = {"Pa&ssing", "&Rushing",    "Recei&ving", "Ret&urns", "&Kicking",
                                                    "&Defense", "Pass &Cover", "&Blocking",  "&Misc."};

// The filters and the team choice on the top row, the nine categories under them (56 units
// apart), the list, and Print and Exit at the bottom corners.
DialogTemplate MakeTemplate() {
    DialogTemplate t{CIndividualStatsDlg::IDD, "Individual Statistics", {0, 0, 508, 280}, {"Arial", 7}, {}, DS_CENTER};
    auto add = [&t](int id, Ctl kind, DlgRect r, const char* text, DWORD style, DWORD ex = 0) {
        t.controls.push_back({id, kind, r, text, style, ex});
    };
    add(CIndividualStatsDlg::IDC_VIEW_QUALIFIERS, Ctl::Button, {5, 4, 70, 14}, "View &Qualifiers", kButton);
    add(CIndividualStatsDlg::IDC_VIEW_ALL_PLAYERS, Ctl::Button, {79, 4, 70, 14}, "View &All Players", kButton);
    // CBS_HASSTRINGS makes the owner-drawn box keep its texts, which the lookups by team text
    // depend on.
    add(CIndividualStatsDlg::IDC_TEAM, Ctl::ComboBox, {179, 4, 150, 160}, "",
        CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT | WS_VSCROLL | WS_TABSTOP);
    add(CIndividualStatsDlg::IDC_VIEW_ONE_TEAM, Ctl::Button, {359, 4, 70, 14}, "View &One Team", kButton);
    add(CIndividualStatsDlg::IDC_VIEW_ALL_TEAMS, Ctl::Button, {433, 4, 70, 14}, "View All &Teams", kButton);
    // The last button starts at 5 + 56 * 8 = 453 and ends at 506, just inside the 508 unit width;
    // a tenth would not fit in this row.
    for (int c = 0; c < kCategories; ++c)
        add(CIndividualStatsDlg::IDC_PASSING + c, Ctl::Button, {5 + 56 * c, 22, 53, 14}, kCategoryCaptions[c], kButton);
    add(CIndividualStatsDlg::IDC_STATS, Ctl::ReportList, {5, 40, 498, 216}, "",
        LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP, WS_EX_CLIENTEDGE);
    add(CIndividualStatsDlg::IDC_PRINT, Ctl::Button, {5, 261, 70, 14}, "&Print", kButton);
    add(IDOK, Ctl::Button, {433, 261, 70, 14}, "E&xit", kButton);
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

// The lead of both headings is 22 + 4 + 6 characters wide, the widths PrintLines gives name,
// position and team. The "GP GS " of the first one stands above page columns, not above the lead.
const char* const kFirstPrintHeading = "  Player              Pos Team  GP GS ";
const char* const kSecondPrintHeading = "  Player              Pos Team  ";

}  // namespace

const DialogTemplate& CIndividualStatsDlg::Template() { return kTemplate; }

CIndividualStatsDlg::CIndividualStatsDlg() : CHistoryScreenDlg(kTemplate) {}

// The category range works because the nine ids are consecutive; OnCategory turns the id back into
// a category.
BEGIN_MESSAGE_MAP(CIndividualStatsDlg, CHistoryScreenDlg)
    ON_COMMAND_RANGE(IDC_PASSING, IDC_MISC, &CIndividualStatsDlg::OnCategory)
    ON_BN_CLICKED(IDC_VIEW_QUALIFIERS, &CIndividualStatsDlg::OnViewQualifiers)
    ON_BN_CLICKED(IDC_VIEW_ALL_PLAYERS, &CIndividualStatsDlg::OnViewAllPlayers)
    ON_BN_CLICKED(IDC_VIEW_ALL_TEAMS, &CIndividualStatsDlg::OnViewAllTeams)
    ON_BN_CLICKED(IDC_VIEW_ONE_TEAM, &CIndividualStatsDlg::OnViewOneTeam)
    ON_CBN_SELCHANGE(IDC_TEAM, &CIndividualStatsDlg::OnSelChangeTeam)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_STATS, &CIndividualStatsDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_STATS, &CIndividualStatsDlg::OnClickList)
    ON_BN_CLICKED(IDC_PRINT, &CIndividualStatsDlg::OnPrint)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CIndividualStatsDlg::Prepare() {
    const LeagueBlocks& b = *m_pBlocks;
    for (int t = 0; t < kTeams; ++t) {
        // Slots past the league's team count get an empty text. The cut text is the one put into
        // the box and also the one compared later, so cutting does not disturb the lookup.
        m_teamTexts[t] = t < TeamCount() ? TeamFullName(t).substr(0, 79) : "";
        std::string abbrev;
        // Cuts to three characters first and drops spaces afterwards, so "A BC" becomes "AB" and
        // not "ABC". This form is used for sorting; the cell shows the abbreviation as
        // TeamCityAbbrev returns it.
        for (char c : TeamCityAbbrev(t).substr(0, 3))
            if (c != ' ') abbrev += c;
        m_teamAbbrevs[t] = abbrev;
        // Games played so far: the regular season and the playoffs.
        m_nTeamGames[t] = 0;
        for (int w = ScheduleEntry::kFirstRegularWeek; w < ScheduleEntry::kWeeks; ++w) {
            const size_t at = static_cast<size_t>(ScheduleEntry::Index(t, w));
            // The bounds check lets a short or empty schedule count as games not played.
            if (at < b.schedule.size() && b.schedule[at].Played()) ++m_nTeamGames[t];
        }
    }
    const size_t players = b.players.size();
    // Sized to the player list because m_rows and m_displayNames are indexed by player, not by
    // list row. The figures themselves are filled in later by ListedPlayers.
    m_rows.assign(players, IndividualStatRow{});
    for (IndividualStatRow& r : m_rows) r.Clear();
    m_displayNames.assign(players, "");
    for (size_t p = 0; p < players; ++p) {
        // The name tables may be shorter than the player table; a missing entry becomes an empty
        // name.
        const std::string last = p < b.lastNames.size() ? b.lastNames[p].c_str() : "";
        const std::string first = p < b.firstNames.size() ? b.firstNames[p].c_str() : "";
        m_displayNames[p] = IndividualStats::DisplayName(last, b.players[p].Junior() == 1, first).substr(0, 29);
    }
    // The clamp keeps the chosen team a valid index into the kTeams-sized arrays whatever the
    // stored user team is.
    m_nChosenTeam = std::clamp(static_cast<int>(b.state->UserTeam()), 0, kTeams - 1);
}

void CIndividualStatsDlg::SetCategory(int category) {
    // Asking for the page already shown returns before the sort is reset, so the user's sort
    // column survives.
    if (category < kCategoryPassing || category > kCategoryMisc || category == m_nCategory) return;
    m_nCategory = category;
    // Column numbers mean different things on different pages, so the old sort column cannot be
    // carried over.
    m_nSortColumn = PageOf(category).defaultSort;
}

// Tells whether the player's team number can be used as a team index. Players who fail this show
// "---", sort under an empty abbreviation and are measured against a full season.
bool CIndividualStatsDlg::OnLeagueTeam(int p) const {
    const int team = Player(p).Team();
    return team >= 0 && team < TeamCount();
}

// Besides choosing players, this refreshes their entries in m_rows for the current category. Call
// it after a category change and before RowCells, CompareRows or PrintLines; players it skips keep
// whatever their entry held before.
std::vector<int> CIndividualStatsDlg::ListedPlayers() {
    std::vector<int> listed;
    const int players = static_cast<int>(m_pBlocks->players.size());
    for (int p = 0; p < players; ++p) {
        const PlayerRecord& player = Player(p);
        if (m_nTeamFilter == kOneTeam && player.Team() != m_nChosenTeam) continue;
        if (!IsActive(m_nCategory, player)) continue;
        // A page without thresholds lists all its active players even under the qualifiers filter.
        // The OnLeagueTeam test must come before the m_nTeamGames lookup, since it guards the
        // index; -1 stands for no team, whereas 0 is a team that has not played yet.
        if (m_nQualifierFilter == kQualifiersOnly && HasQualifierRule(m_nCategory) &&
            !Qualifies(m_nCategory, player, OnLeagueTeam(p) ? m_nTeamGames[player.Team()] : -1))
            continue;
        ComputeRow(m_nCategory, player, m_rows[static_cast<size_t>(p)]);
        listed.push_back(p);
    }
    return listed;
}

std::vector<std::string> CIndividualStatsDlg::RowCells(int p) const {
    const PlayerRecord& player = Player(p);
    // The mark is left out in the one-team view, where it would be on all rows or none.
    // CompareRows uses the bare display name, so the asterisks do not affect sorting.
    const bool marked = m_nTeamFilter == kAllTeams && player.Team() == m_pBlocks->state->UserTeam();
    std::vector<std::string> cells = {(marked ? "**" : "") + DisplayName(p),
                                      OnLeagueTeam(p) ? TeamCityAbbrev(player.Team()) : "---"};
    const std::vector<Column>& columns = PageOf(m_nCategory).columns;
    // Starting at 2 keeps cell numbers equal to column numbers, which FillList and PrintLines rely
    // on.
    for (size_t c = 2; c < columns.size(); ++c)
        cells.push_back(CellText(columns[c], player, m_rows[static_cast<size_t>(p)]));
    return cells;
}

// Names and team abbreviations sort ascending without regard to case, figures sort descending.
// With 300 against 250 the result is -1, so the 300 comes first; equal values give 0.
int CIndividualStatsDlg::CompareRows(int a, int b) const {
    if (m_nSortColumn == kPlayerColumn) return CompareNoCase(DisplayName(a), DisplayName(b));
    if (m_nSortColumn == kTeamColumn) {
        // A player without a team counts as the empty text and comes first.
        auto abbrev = [this](int p) { return OnLeagueTeam(p) ? m_teamAbbrevs[Player(p).Team()] : std::string(); };
        return CompareNoCase(abbrev(a), abbrev(b));
    }
    const std::vector<Column>& columns = PageOf(m_nCategory).columns;
    // SetSortColumn accepts any number, so a column the page lacks makes all rows equal instead of
    // reading past the columns.
    if (m_nSortColumn < 0 || static_cast<size_t>(m_nSortColumn) >= columns.size()) return 0;
    const Column& column = columns[static_cast<size_t>(m_nSortColumn)];
    const int x = SortValue(column, Player(a), m_rows[static_cast<size_t>(a)]);
    const int y = SortValue(column, Player(b), m_rows[static_cast<size_t>(b)]);
    return x > y ? -1 : x < y ? 1 : 0;
}

std::vector<std::string> CIndividualStatsDlg::PrintLines(const std::vector<int>& order) const {
    const Page& page = PageOf(m_nCategory);
    auto lead = [this](int p, const std::vector<std::string>& cells) {
        return StatText::Cell(cells[0], 22) + StatText::Field(CLeagueLogic::GroupAbbrev(Player(p).PositionGroup()), 4) +
            StatText::Cell(cells[1], 6);
    };
    // Builds one printed table by going through all players and keeping the columns assigned to
    // it. A page with two tables therefore prints each player twice, in the same order.
    auto table = [&](int which, const char* heading, bool withGames) {
        std::vector<std::string> lines = {std::string(withGames ? kFirstPrintHeading : kSecondPrintHeading) + heading};
        for (int p : order) {
            const std::vector<std::string> cells = RowCells(p);
            std::string line = lead(p, cells);
            for (size_t c = 2; c < page.columns.size(); ++c)
                if (page.columns[c].printTable == which) line += StatText::Cell(cells[c], page.columns[c].printWidth);
            lines.push_back(line + "\r\n");
        }
        return lines;
    };
    std::vector<std::string> lines = {page.title, "   "};
    for (const std::string& l : table(1, page.firstHeading, true)) lines.push_back(l);
    // Tests the first character, so the heading must be an empty string, not null, on a page with
    // one table.
    if (*page.secondHeading) {
        lines.push_back("   ");
        for (const std::string& l : table(2, page.secondHeading, false)) lines.push_back(l);
    }
    lines.push_back("   ");
    for (const char* legend : page.legend) lines.push_back(legend);
    return lines;
}

// ---- the screen ------------------------------------------------------------------------------

void CIndividualStatsDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    // The list and the team box cannot be used until these calls have tied them to their windows.
    DDX_Control(dx, IDC_STATS, m_list);
    DDX_Control(dx, IDC_TEAM, m_cboTeam);
}

BOOL CIndividualStatsDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnExit, IDOK);
    SetUpButton(m_btnPrint, IDC_PRINT);
    SetUpButton(m_btnQualifiers, IDC_VIEW_QUALIFIERS);
    SetUpButton(m_btnAllPlayers, IDC_VIEW_ALL_PLAYERS);
    SetUpButton(m_btnAllTeams, IDC_VIEW_ALL_TEAMS);
    SetUpButton(m_btnOneTeam, IDC_VIEW_ONE_TEAM);
    for (int c = 0; c < kCategories; ++c) SetUpButton(m_btnCategory[c], IDC_PASSING + c);
    // Everything below reads the league's data, so it is skipped when no league could be bound.
    if (!BindLeague()) return TRUE;

    Prepare();
    m_cboTeam.m_pColors = m_pColors;
    for (int t = 0; t < TeamCount(); ++t) m_cboTeam.AddString(m_teamTexts[t]);
    // The box sorts its entries: teams are found by their text, never by position.
    const int at = m_cboTeam.FindStringExact(-1, m_teamTexts[m_nChosenTeam].c_str());
    // Selecting from code sends no CBN_SELCHANGE, so OnSelChangeTeam does not run during setup.
    m_cboTeam.SetCurSel(at >= 0 ? at : 0);
    // The state is set directly because SetCategory would ignore Passing, the initial category,
    // and leave the sort column untouched.
    m_nCategory = kCategoryPassing;
    m_nQualifierFilter = kQualifiersOnly;
    m_nTeamFilter = kAllTeams;
    m_nSortColumn = PageOf(kCategoryPassing).defaultSort;
    PrepareList(m_list);
    UpdateControls();
    FillList();
    return TRUE;
}

void CIndividualStatsDlg::UpdateControls() {
    // Buttons count from 0 and categories from 1, hence c + 1.
    for (int c = 0; c < kCategories; ++c) m_btnCategory[c].SetLatched(c + 1 == m_nCategory);
    m_btnQualifiers.SetLatched(m_nQualifierFilter == kQualifiersOnly);
    m_btnAllPlayers.SetLatched(m_nQualifierFilter == kAllPlayers);
    m_btnAllTeams.SetLatched(m_nTeamFilter == kAllTeams);
    m_btnOneTeam.SetLatched(m_nTeamFilter == kOneTeam);
    m_cboTeam.EnableWindow(m_nTeamFilter == kOneTeam);
    Invalidate();
}

void CIndividualStatsDlg::FillList() {
    Invalidate();
    m_list.DeleteAllItems();
    // Deletes from the last column down so that the remaining indexes stay valid.
    for (int c = m_list.GetColumnCount() - 1; c >= 0; --c) m_list.DeleteColumn(c);
    const Page& page = PageOf(m_nCategory);
    CRect client;
    m_list.GetClientRect(&client);
    for (size_t c = 0; c < page.columns.size(); ++c) {
        const Column& column = page.columns[c];
        const int format = c == kPlayerColumn ? LVCFMT_LEFT : c == kTeamColumn ? LVCFMT_CENTER : LVCFMT_RIGHT;
        m_list.InsertColumn(static_cast<int>(c), column.heading, format,
                            CLeagueLogic::ColumnWidth(column.share, page.denominator, client, TRUE));
        m_list.StyleColumnHeader(static_cast<int>(c));
    }
    int row = 0;
    // ListedPlayers runs once, before the first RowCells call, so the computed figures are ready
    // for each row.
    for (int p : ListedPlayers()) {
        const std::vector<std::string> cells = RowCells(p);
        const int item = m_list.InsertItem(row++, cells[0].c_str(), kIconGroupBase + Player(p).PositionGroup());
        // Rows move when sorted, so the player index is stored with the item instead of being
        // derived from its position.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(p));
        for (size_t c = 1; c < cells.size(); ++c) m_list.SetItemText(item, static_cast<int>(c), cells[c]);
    }
    FitLastColumn(m_list);
    m_list.UpdateStripeBackground();
    SortList();
}

void CIndividualStatsDlg::SortList() {
    // The comparison receives item data, that is player indexes, not row numbers.
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
}

void CIndividualStatsDlg::OnCategory(UINT id) {
    // Id 1531 gives category 1 and 1539 gives 9.
    const int category = static_cast<int>(id) - IDC_PASSING + 1;
    // Must be read before SetCategory, which overwrites m_nCategory.
    const bool changed = category != m_nCategory;
    // The page shown keeps its list and its order.
    SetCategory(category);
    UpdateControls();
    if (changed) FillList();
}

void CIndividualStatsDlg::OnViewQualifiers() {
    const bool changed = m_nQualifierFilter != kQualifiersOnly;
    m_nQualifierFilter = kQualifiersOnly;
    UpdateControls();
    // The list is rebuilt on a real change alone, so clicking the active filter again keeps the
    // current rows and selection.
    if (changed) FillList();
}

void CIndividualStatsDlg::OnViewAllPlayers() {
    const bool changed = m_nQualifierFilter != kAllPlayers;
    m_nQualifierFilter = kAllPlayers;
    UpdateControls();
    if (changed) FillList();
}

void CIndividualStatsDlg::OnViewAllTeams() {
    const bool changed = m_nTeamFilter != kAllTeams;
    m_nTeamFilter = kAllTeams;
    UpdateControls();
    if (changed) FillList();
}

void CIndividualStatsDlg::OnViewOneTeam() {
    const bool changed = m_nTeamFilter != kOneTeam;
    // Uses the team already held in m_nChosenTeam: the user's own at first, later the last one
    // picked.
    m_nTeamFilter = kOneTeam;
    UpdateControls();
    if (changed) FillList();
}

void CIndividualStatsDlg::OnSelChangeTeam() {
    const int sel = m_cboTeam.GetCurSel();
    if (sel < 0) return;
    // The position in the sorted box is not a team number, so the team is found again by its text;
    // picking the current team again leaves the list alone.
    const std::string text = m_cboTeam.GetLBText(sel);
    for (int t = 0; t < TeamCount(); ++t) {
        if (m_teamTexts[t] != text) continue;
        if (t != m_nChosenTeam) {
            m_nChosenTeam = t;
            FillList();
        }
        return;
    }
}

void CIndividualStatsDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // Clicking the same column again sorts it the same way, since the direction is fixed by the
    // column and is not reversed.
    if (column >= 0 && static_cast<size_t>(column) < PageOf(m_nCategory).columns.size()) m_nSortColumn = column;
    SortList();
    *result = 0;
}

void CIndividualStatsDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    // A click that leaves no row selected is ignored, as is any click while no report callback is
    // set.
    if (selected < 0 || !m_openPlayerReport) return;
    // Passes the whole displayed order and the row's position in it, not the player's index.
    m_openPlayerReport(ItemOrder(m_list), selected);
}

// Prints the rows as they stand on screen, with the current filters and sort.
void CIndividualStatsDlg::OnPrint() { PrintReportLines(PrintLines(ItemOrder(m_list))); }
