/*
 * Shows and prints the standings of the eight divisions for the current season or a past one.
 * BindStandings computes the current table and ShowSeason fills m_shown, either from that table or
 * from a stored season history; the lists and the printout both read m_shown through DivisionTeams
 * and RowCells, so they agree. Choosing another season runs ShowSeason and then refills the lists.
 * BindStandings must come before anything that shows rows, because it also prepares the team
 * labels.
 */
#include "history/StandingsDlg.h"

#include <algorithm>

#include "history/StatText.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;
constexpr DWORD kListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP;
constexpr int kListWidth = 247, kListHeight = 50;

// The season above the middle; the first conference's four divisions down the left, the
// second's down the right, 54 units apart; Print and Exit at the bottom corners.
DialogTemplate MakeTemplate() {
    DialogTemplate t{CStandingsDlg::IDD, "Standings", {0, 0, 508, 260}, {"Arial", 7}, {}, DS_CENTER};
    t.controls.push_back({CStandingsDlg::IDC_SEASON,
                          Ctl::ComboBox,
                          {214, 3, 80, 120},
                          "",
                          CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP});
    // Divisions 0 to 3 go left and 4 to 7 right, with d % 4 as the row: division 6 sits at x 256
    // and y 19 + 54 * 2 = 127.
    for (int d = 0; d < CStandingsDlg::kDivisions; ++d)
        t.controls.push_back({CStandingsDlg::kListIds[d],
                              Ctl::ReportList,
                              {d < 4 ? 5 : 256, 19 + 54 * (d % 4), kListWidth, kListHeight},
                              "",
                              kListStyle,
                              WS_EX_CLIENTEDGE});
    t.controls.push_back({CStandingsDlg::IDC_PRINT, Ctl::Button, {5, 240, 60, 14}, "Print", kButton});
    t.controls.push_back({IDOK, Ctl::Button, {443, 240, 60, 14}, "Exit", kButton});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

struct ColumnSpec {
    const char* header;  // column 0 is headed by the division's name
    int share;  // of 355
    int format;
    int printWidth;
};
// One entry per column, in the order RowCells returns its cells; the screen and the printout both
// pair them by index.
const ColumnSpec kColumnSpecs[CStandingsDlg::kColumns] = {
    {"", 94, LVCFMT_LEFT, 24},   {"W", 26, LVCFMT_RIGHT, 4},    {"L", 26, LVCFMT_RIGHT, 4},
    {"T", 22, LVCFMT_RIGHT, 4},  {"Pct", 41, LVCFMT_RIGHT, 6},  {"PF", 32, LVCFMT_RIGHT, 6},
    {"PA", 32, LVCFMT_RIGHT, 6}, {"Conf", 44, LVCFMT_RIGHT, 8}, {"Div", 40, LVCFMT_RIGHT, 8},
};

// Indexed by division number, the same number the standings records carry and a past season's
// slots yield as k / 4. Reordering the names would put teams under the wrong heading.
const char* const kDivisionNames[CStandingsDlg::kDivisions] = {"AC North", "AC South", "AC East", "AC West",
                                                               "NC North", "NC South", "NC East", "NC West"};

}  // namespace

const DialogTemplate& CStandingsDlg::Template() { return kTemplate; }

CStandingsDlg::CStandingsDlg() : CHistoryScreenDlg(kTemplate), m_standings(m_logic) {}

// One handler serves the eight lists by a range of ids, so each id in kListIds must lie between
// IDC_NC_NORTH and IDC_AC_EAST.
BEGIN_MESSAGE_MAP(CStandingsDlg, CHistoryScreenDlg)
    ON_CBN_SELCHANGE(IDC_SEASON, &CStandingsDlg::OnSelChangeSeason)
    ON_NOTIFY_RANGE(NM_CLICK, IDC_NC_NORTH, IDC_AC_EAST, &CStandingsDlg::OnClickDivisionList)
    ON_BN_CLICKED(IDC_PRINT, &CStandingsDlg::OnPrint)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

const char* CStandingsDlg::DivisionName(int division) {
    return division >= 0 && division < kDivisions ? kDivisionNames[division] : "";
}

std::string CStandingsDlg::Caption(int year, bool regularSeason) {
    return std::to_string(year) + (regularSeason ? " Regular Season Standings" : " Exhibition Standings");
}

// The logic must be attached to the game data and the kind of season chosen before the standings
// are computed; ShowSeason(0) then copies the finished table. Without game data it returns and
// leaves the tables untouched.
void CStandingsDlg::BindStandings() {
    if (!m_pBlocks || !m_pBlocks->state) return;
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    m_standings.m_nRegularSeason = m_nRegularSeason ? 1 : 0;
    m_standings.ComputeStandings();
    for (int t = 0; t < kTeams; ++t) m_labels[t] = TeamLabel(t);
    ShowSeason(0);
}

void CStandingsDlg::ShowSeason(int back) {
    const int seasons = static_cast<int>(m_pBlocks->histories.size());
    // A value outside the stored seasons falls back to 0, the current season, so the index into
    // the histories below stays valid.
    m_nSeasonShown = back > 0 && back < seasons ? back : 0;
    if (m_nSeasonShown == 0) {
        std::copy(std::begin(m_standings.m_table), std::end(m_standings.m_table), std::begin(m_shown));
        return;
    }
    // A past season's final standings stand in division order: slot k is division k / 4 at
    // place k % 4 + 1. Its percentages are worked out again, truncated.
    const SeasonHistoryRecord& h = m_pBlocks->histories[static_cast<size_t>(m_nSeasonShown)];
    // Emptied first, so a team the past season does not list keeps no figures of the season shown
    // before.
    for (StandingsRecord& r : m_shown) r.Clear();
    // Slot 13, for example, is division 3 at place 2. The stored team number is checked before it
    // is used as an index, and a slot with an invalid one is skipped.
    for (int k = 0; k < kTeams; ++k) {
        const int t = h.Standings(k, 0);
        if (t < 0 || t >= kTeams) continue;
        StandingsRecord& r = m_shown[t];
        r.SetDivisionNumber(k / 4);
        r.SetPlace(k % 4 + 1);
        r.SetWins(h.Standings(k, 1));
        r.SetLosses(h.Standings(k, 2));
        r.SetTies(h.Standings(k, 3));
        r.SetStatus(h.Standings(k, 4));
        r.SetPointsFor(h.Standings(k, 5));
        r.SetPointsAgainst(h.Standings(k, 6));
        r.SetConferenceWins(h.Standings(k, 7));
        r.SetConferenceLosses(h.Standings(k, 8));
        r.SetConferenceTies(h.Standings(k, 9));
        r.SetDivisionWins(h.Standings(k, 10));
        r.SetDivisionLosses(h.Standings(k, 11));
        r.SetDivisionTies(h.Standings(k, 12));
        // Comes after the setters because it reads the record back. A tie counts half a win: 10
        // wins, 5 losses and 1 tie give 10500 / 16 = 656 thousandths.
        r.SetPercentage(
            StatText::Ratio(static_cast<int64_t>(r.Wins()) * 1000 + static_cast<int64_t>(r.Ties()) * 500, r.Games()));
    }
}

// Going through the places on the outside returns the teams already sorted. Teams that share a
// place follow in team number order, and a place outside 1 to 4 leaves a team out.
std::vector<int> CStandingsDlg::DivisionTeams(int division) const {
    std::vector<int> teams;
    for (int place = 1; place <= 4; ++place)
        for (int t = 0; t < TeamCount(); ++t)
            if (m_shown[t].DivisionNumber() == division && m_shown[t].Place() == place) teams.push_back(t);
    return teams;
}

std::vector<std::string> CStandingsDlg::RowCells(int team) const {
    const StandingsRecord& r = m_shown[team];
    return {m_labels[team],
            std::to_string(r.Wins()),
            std::to_string(r.Losses()),
            std::to_string(r.Ties()),
            StatText::Rate(r.Percentage()),
            std::to_string(r.PointsFor()),
            std::to_string(r.PointsAgainst()),
            StatText::Record(r.ConferenceWins(), r.ConferenceLosses(), r.ConferenceTies()),
            StatText::Record(r.DivisionWins(), r.DivisionLosses(), r.DivisionTies())};
}

std::vector<std::string> CStandingsDlg::PrintLines() const {
    std::vector<std::string> lines = {Caption(m_pBlocks->state->Year() - m_nSeasonShown, m_nRegularSeason != 0)};
    for (int d = 0; d < kDivisions; ++d) {
        lines.push_back("   ");
        // The name is padded to 24, the first column's print width, and the blanks between the
        // headings follow the other print widths: 4 for W, 6 for Pct, 8 for Conf. A changed
        // printWidth needs this text changed too.
        lines.push_back(StatText::Field("  " + std::string(kDivisionNames[d]), 24) +
                        "W   L   T   Pct   PF    PA    Conf    Div\r\n");
        for (int t : DivisionTeams(d)) {
            const std::vector<std::string> cells = RowCells(t);
            std::string line;
            for (int c = 0; c < kColumns; ++c)
                line += StatText::Cell(cells[static_cast<size_t>(c)], kColumnSpecs[c].printWidth);
            lines.push_back(line + "\r\n");
        }
    }
    return lines;
}

// ---- the screen ------------------------------------------------------------------------------

void CStandingsDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_SEASON, m_cboSeason);
    for (int d = 0; d < kDivisions; ++d) DDX_Control(dx, kListIds[d], m_lists[d]);
}

BOOL CStandingsDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    if (!InitCommon({{m_btnExit, IDOK}, {m_btnPrint, IDC_PRINT}})) return TRUE;
    // Has to run before FillDivisionLists, which reads the labels and the shown table.
    BindStandings();
    for (int d = 0; d < kDivisions; ++d) {
        CMarrList& list = m_lists[d];
        PrepareList(list);
        CRect client;
        list.GetClientRect(&client);
        for (int c = 0; c < kColumns; ++c) {
            const ColumnSpec& s = kColumnSpecs[c];
            list.InsertColumn(c, c == kColTeam ? kDivisionNames[d] : s.header, s.format,
                              CLeagueLogic::ColumnWidth(s.share, 355, client, FALSE));
            list.StyleColumnHeader(c);
        }
    }
    m_cboSeason.m_pColors = m_pColors;
    const int year = m_pBlocks->state->Year();
    // Offers no more seasons than are both counted and stored: 5 histories with a count of 3 give
    // 3 entries. The loop adds the current year even when no history is stored.
    const int seasons = static_cast<int>(
        std::min<size_t>(m_pBlocks->histories.size(),
                         static_cast<size_t>(std::max(1, static_cast<int>(m_pBlocks->counts->SeasonHistories())))));
    // Entry i is the season i years back, and OnSelChangeSeason passes the selected index straight
    // to ShowSeason, so the entries must stay in this order without gaps.
    for (int i = 0; i < std::max(seasons, 1); ++i) m_cboSeason.AddString(std::to_string(year - i));
    m_cboSeason.SetCurSel(0);
    // The exhibition standings exist for the current season only.
    m_cboSeason.EnableWindow(m_nRegularSeason ? TRUE : FALSE);
    FillDivisionLists();
    return TRUE;
}

void CStandingsDlg::FillDivisionLists() {
    SetWindowText(Caption(m_pBlocks->state->Year() - m_nSeasonShown, m_nRegularSeason != 0).c_str());
    for (int d = 0; d < kDivisions; ++d) {
        CMarrList& list = m_lists[d];
        list.DeleteAllItems();
        int row = 0;
        for (int t : DivisionTeams(d)) {
            const std::vector<std::string> cells = RowCells(t);
            // The team's standings status serves as the row's icon number, and the team number
            // goes into the item data because the row position says nothing about the team.
            const int item = list.InsertItem(row++, cells[0].c_str(), m_shown[t].Status());
            list.SetItemData(item, static_cast<DWORD_PTR>(t));
            for (int c = 1; c < kColumns; ++c) list.SetItemText(item, c, cells[static_cast<size_t>(c)]);
        }
        FitLastColumn(list);
        list.UpdateStripeBackground();
    }
}

void CStandingsDlg::OnSelChangeSeason() {
    const int sel = m_cboSeason.GetCurSel();
    // The combo box returns a negative index when nothing is selected; the table then stays as it
    // is.
    if (sel < 0) return;
    ShowSeason(sel);
    FillDivisionLists();
}

void CStandingsDlg::OnClickDivisionList(UINT id, NMHDR*, LRESULT* result) {
    *result = 0;
    // Finds the list that was clicked by its id. An id in the range that belongs to no list
    // matches nothing, and a negative result means there is no team to open.
    for (int d = 0; d < kDivisions; ++d) {
        if (kListIds[d] != static_cast<int>(id)) continue;
        const int team = LastSelectedItem(m_lists[d]);
        // The schedule opens on the current season, whatever season the table shows.
        if (team >= 0) OpenTeamSchedule(team, m_nRegularSeason ? kScheduleRegularSeason : kScheduleExhibition);
    }
}

// Prints the season now shown, since PrintLines reads the same table as the lists.
void CStandingsDlg::OnPrint() { PrintReportLines(PrintLines()); }
