/*
 * Shows the award winners of one season as a list of 56 rows, read from that season's history
 * record. Opening the dialog fills the season box from Years and sets m_nYear; a change in the box
 * sets it again, and BuildRows turns that year into a record and the record into rows. Printing
 * builds the same rows afresh from m_nYear and passes them through PrintLines. Label, NameWord and
 * BuildRows share one numbering, 0 to 7 for single awards, 8 to 31 for the first string and 32 to
 * 55 for the second, so a change to it must reach all three.
 */
#include "history/AllLeagueAwardsDlg.h"

#include <algorithm>

#include "history/RecordText.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The season above the list, Print and Exit under it.
const DialogTemplate kTemplate = {
    CAllLeagueAwardsDlg::IDD,
    "All-League Awards",
    {0, 0, 360, 250},
    {"Arial", 8},
    {
        {CAllLeagueAwardsDlg::IDC_SEASON,
         Ctl::ComboBox,
         {145, 5, 70, 120},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {CAllLeagueAwardsDlg::IDC_AWARDS,
         Ctl::ReportList,
         {7, 22, 346, 202},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {CAllLeagueAwardsDlg::IDC_PRINT, Ctl::Button, {7, 230, 70, 14}, "&Print", kButton},
        {IDOK, Ctl::Button, {283, 230, 70, 14}, "E&xit", kButton},
    },
    DS_CENTER};

const std::vector<ReportColumn> kColumnSpecs = {
    {"Award", 200, LVCFMT_RIGHT}, {"Player", 150, LVCFMT_LEFT}, {"Team", 40, LVCFMT_LEFT}};
// The sum of the widths above, 200 + 150 + 40, so a changed width must be carried over here.
constexpr int kColumnTotal = 390;
const std::vector<int> kPrintWidths = {46, 28, 5};

// The eight single awards: label and first word of the winner's last name. The coach and the
// legend are people the player block does not hold.
struct SingleAward {
    const char* label;
    int nameWord;
};
// The place in this array is the row in the list, which kCoachRow and kLegendRow rely on. The six
// player awards stand 37 words apart, from 1399 to 1584, and the all-league slots carry on at
// 1621.
const SingleAward kSingleAwards[8] = {
    {"Player of the Year", 1399},
    {"Quorvane Bowl MVP", 1436},
    {"Coach of the Year", SeasonHistoryRecord::kCoachOfYearLastNameChar},
    {"Legend of the Game", SeasonHistoryRecord::kLegendLastNameChar},
    {"Offensive Player of the Year", 1473},
    {"Defensive Player of the Year", 1510},
    {"Offensive Rookie of the Year", 1547},
    {"Defensive Rookie of the Year", 1584},
};
constexpr int kCoachRow = 2, kLegendRow = 3, kFirstStringRow = 8, kSecondStringRow = 32;
constexpr int kFirstSlotWord = 1621;  // the first all-league slot's last name; 37 words a slot
constexpr int kSlotWords = 37;
// The position group of each all-league slot of a string.
constexpr int kSlotGroup[24] = {1, 2, 3, 4, 5, 5, 6, 7, 7, 8, 8, 9, 10, 11, 11, 12, 12, 13, 14, 14, 15, 15, 16, 16};
// After the last name's first word: the first name and the team.
constexpr int kLastNameChars = 19, kFirstNameOffset = 19, kFirstNameChars = 16, kTeamOffset = 35;
constexpr int kPlayerOfYearId = 1398;

}  // namespace

const DialogTemplate& CAllLeagueAwardsDlg::Template() { return kTemplate; }

CAllLeagueAwardsDlg::CAllLeagueAwardsDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CAllLeagueAwardsDlg, CHistoryScreenDlg)
    ON_CBN_SELCHANGE(IDC_SEASON, &CAllLeagueAwardsDlg::OnSelChangeSeason)
    ON_NOTIFY(NM_CLICK, IDC_AWARDS, &CAllLeagueAwardsDlg::OnClickList)
    ON_BN_CLICKED(IDC_PRINT, &CAllLeagueAwardsDlg::OnPrint)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

int CAllLeagueAwardsDlg::Histories() const { return KeptHistories(); }

// Tests the player id of the Player of the Year, so that one award stands for all of the season's
// awards. Without any record the answer is 1.
int CAllLeagueAwardsDlg::FirstOffered() const {
    return !m_pBlocks->histories.empty() && m_pBlocks->histories[0][kPlayerOfYearId] >= 1 ? 0 : 1;
}

// In 2005 with four records this gives 2005 down to 2002, or 2004 down to 2002 while the current
// awards are still open. With one record and no awards yet it is empty.
std::vector<int> CAllLeagueAwardsDlg::Years() const {
    std::vector<int> years;
    for (int r = FirstOffered(); r < Histories(); ++r) years.push_back(m_pBlocks->state->Year() - r);
    return years;
}

// Both strings are reduced to a slot from 0 to 23: rows 13 and 37 both give slot 5, group 5, and
// differ only in the string's name. Slots that share a group, such as 4 and 5, get the same label.
std::string CAllLeagueAwardsDlg::Label(int row) {
    if (row >= 0 && row < kFirstStringRow) return kSingleAwards[row].label;
    if (row < kFirstStringRow || row >= kRows) return "";
    const int slot = (row - kFirstStringRow) % 24;
    return std::string(row < kSecondStringRow ? "All-League First-String " : "All-League Second-String ") +
        CLeagueLogic::GroupName(kSlotGroup[slot]);
}

// Row 9 gives 1621 + 37 = 1658 and row 32, the first of the second string, 1621 + 37 * 24 = 2509.
// Unlike Label it does not check the range, so callers must keep to rows 0 to 55.
int CAllLeagueAwardsDlg::NameWord(int row) {
    if (row >= 0 && row < kFirstStringRow) return kSingleAwards[row].nameWord;
    return kFirstSlotWord + kSlotWords * (row - kFirstStringRow);
}

std::vector<ReportRow> CAllLeagueAwardsDlg::BuildRows() const {
    std::vector<ReportRow> rows;
    // Records run backwards from the current year, so the distance in years is the index. A year
    // without a record gives no rows and leaves the list empty.
    const int r = m_pBlocks->state->Year() - m_nYear;
    if (r < 0 || r >= Histories()) return rows;
    const SeasonHistoryRecord& h = m_pBlocks->histories[static_cast<size_t>(r)];
    const int players = static_cast<int>(m_pBlocks->players.size());
    for (int row = 0; row < kRows; ++row) {
        const int s = NameWord(row);
        const int icon = row < kFirstStringRow ? kIconAward
            : row < kSecondStringRow           ? kIconFirstString
                                               : kIconSecondString;
        // An empty last name marks an award not yet given. The row is added all the same, so the
        // list keeps its 56 rows, with -1 as its data so that a click on it opens nothing.
        if (h[s] <= 0) {
            rows.push_back({{Label(row), kNotYetAwarded, ""}, icon, -1});
            continue;
        }
        // The word before the last name holds the winner's player id. k becomes the player's index
        // in the block, not that id, and stays -1 for a winner who is no longer there.
        int k = -1;
        if (row != kCoachRow && row != kLegendRow)
            for (int i = 0; i < players; ++i)
                if (m_pBlocks->players[static_cast<size_t>(i)].Id() == h[s - 1]) k = i;
        const int team = h[s + kTeamOffset];
        const bool user = team == h.UserTeam();
        // A winner found in the player block gets ** or ##, one not found gets $$ or nothing. The
        // user's team is the one in the season's own record, which may differ from his team today.
        const char* marker = k >= 0 ? (user ? "**" : "##") : (user ? "$$" : "");
        const std::string name = RecordText::WordsText(&h.w[s + kFirstNameOffset], kFirstNameChars) + " " +
            RecordText::WordsText(&h.w[s], kLastNameChars);
        rows.push_back({{marker + Label(row), name, TeamCityAbbrev(team)}, icon, k});
    }
    return rows;
}

std::vector<std::string> CAllLeagueAwardsDlg::PrintLines(const std::vector<ReportRow>& rows) const {
    std::vector<std::string> lines = {
        std::to_string(m_nYear) + " Awards List", "   ",
        "   Award                                      Player                      Team\r\n"};
    for (const ReportRow& row : rows) lines.push_back(PrintedRow(row.cells, kPrintWidths) + "\r\n");
    return lines;
}

// ---- the screen ------------------------------------------------------------------------------

void CAllLeagueAwardsDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_AWARDS, m_list);
    DDX_Control(dx, IDC_SEASON, m_cboSeason);
}

BOOL CAllLeagueAwardsDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    // The rest reads the league's blocks, so when the setup fails the window opens with an empty
    // list. TRUE only leaves the first focus to Windows.
    if (!InitCommon({{m_btnExit, IDOK}, {m_btnPrint, IDC_PRINT}})) return TRUE;
    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    InsertReportColumns(m_list, kColumnSpecs, kColumnTotal);
    m_cboSeason.m_pColors = m_pColors;
    const std::vector<int> years = Years();
    for (int year : years) m_cboSeason.AddString(std::to_string(year));
    m_cboSeason.SetCurSel(0);
    // With no year to offer, this picks a year whose index lies past the kept records, so
    // BuildRows returns no rows.
    m_nYear = years.empty() ? m_pBlocks->state->Year() - FirstOffered() : years.front();
    FillReportRows(m_list, BuildRows());
    return TRUE;
}

void CAllLeagueAwardsDlg::OnSelChangeSeason() {
    const int sel = m_cboSeason.GetCurSel();
    if (sel < 0) return;
    // The box holds Years in order, so each item is one year further back: in 2005 with the awards
    // still open, item 2 is 2005 - 1 - 2 = 2002.
    m_nYear = m_pBlocks->state->Year() - FirstOffered() - sel;
    FillReportRows(m_list, BuildRows());
}

void CAllLeagueAwardsDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int player = LastSelectedItem(m_list);
    if (player < 0 || !m_openPlayerReport) return;
    // Prev and Next walk the winners who are in the league, in row order.
    std::vector<int> players;
    // Counts only rows with a player, so it is not the list's item number: if items 2 and 3 hold
    // -1 and the others hold players, a click on item 4 gives position 2. A player with two awards
    // is in the sequence twice.
    int position = -1;
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        const int data = static_cast<int>(m_list.GetItemData(item));
        if (data < 0) continue;
        if (position < 0 && (m_list.GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED))
            position = static_cast<int>(players.size());
        players.push_back(data);
    }
    if (position >= 0) m_openPlayerReport(players, position);
}

void CAllLeagueAwardsDlg::OnPrint() { PrintReportLines(PrintLines(BuildRows())); }
