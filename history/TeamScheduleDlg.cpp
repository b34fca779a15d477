/*
 * Builds the game rows of one team, year and season part, shows them in a list and prints them.
 * m_nTeam, m_nYear and m_nSeasonPart are the shared key: a handler that changes one calls
 * FillList, which has BuildRows recreate m_rows from the live schedule or the season history and
 * ReadGameLinks attach the kept game texts. The list is filled in the order of m_rows, so a
 * clicked list row indexes m_rows directly. OnInitDialog must settle the key before its first
 * FillList.
 */
#include "history/TeamScheduleDlg.h"

#include <algorithm>
#include <cctype>

#include "history/StatText.h"
#include "platform/DataExchange.h"
#include "platform/Loop.h"
#include "storage/GameTextIndexCheck.h"
#include "storage/GameTextViewerDlg.h"
#include "storage/SavedGameFiles.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;
// No sort style here: the year list relies on insertion order, position i being i years back. The
// team list adds CBS_SORT, so its positions are not team numbers.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

// The two choices in their groups and the season's figures across the top, the part buttons
// above the list, the note under it and Print and Exit at the bottom; a 7-unit margin. The
// screen is as wide as the widest team name the league's cities and nicknames make needs
// (a team that moved to Central New Jersey plays in capitals at home).
const DialogTemplate kTemplate = {
    CTeamScheduleDlg::IDD,
    "Team Schedule",
    {0, 0, 490, 262},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::GroupBox, {7, 4, 180, 30}, "Select Team"},
        {CTeamScheduleDlg::IDC_TEAM, Ctl::ComboBox, {13, 15, 168, 160}, "", kCombo | CBS_SORT},
        {IDC_STATIC, Ctl::GroupBox, {193, 4, 70, 30}, "Select Year"},
        {CTeamScheduleDlg::IDC_YEAR, Ctl::ComboBox, {199, 15, 58, 160}, "", kCombo},
        {IDC_STATIC, Ctl::Static, {299, 10, 90, 9}, "Season Tickets Sold:", SS_RIGHT},
        {CTeamScheduleDlg::IDC_TICKETS_SOLD, Ctl::Static, {393, 10, 80, 9}, ""},
        {IDC_STATIC, Ctl::Static, {299, 22, 90, 9}, "Stadium Capacity:", SS_RIGHT},
        {CTeamScheduleDlg::IDC_CAPACITY, Ctl::Static, {393, 22, 80, 9}, ""},
        {CTeamScheduleDlg::IDC_EXHIBITION, Ctl::Button, {7, 40, 80, 14}, "&Exhibition", kButton},
        {CTeamScheduleDlg::IDC_REGULAR_SEASON, Ctl::Button, {91, 40, 80, 14}, "&Regular Season", kButton},
        {CTeamScheduleDlg::IDC_PLAYOFFS, Ctl::Button, {175, 40, 80, 14}, "&Playoffs", kButton},
        {CTeamScheduleDlg::IDC_GAMES,
         Ctl::ReportList,
         {7, 58, 476, 168},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {IDC_STATIC, Ctl::Static, {7, 229, 150, 9}, "Home Games in ALL CAPS."},
        {CTeamScheduleDlg::IDC_PRINT, Ctl::Button, {7, 242, 70, 14}, "Pri&nt", kButton},
        {IDOK, Ctl::Button, {413, 242, 70, 14}, "E&xit", kButton},
    },
    DS_CENTER};

struct ColumnSpec {
    const char* header;
    int format;
    int share;  // of 440; the other columns keep only the room their widest text needs
    int kind;  // cell kind of the list
    int printWidth;  // characters; 0 not printed
};
// Entries stand in the order of the kCol enum, because the index is used as the column number. The
// shares add up to 440, the total OnInitDialog passes to ColumnWidth, and the first five print
// widths must match the heading line in PrintLines.
const ColumnSpec kColumnSpecs[CTeamScheduleDlg::kColumns] = {
    {"Week", LVCFMT_CENTER, 50, kCellText, 10},        {"Opponent", LVCFMT_LEFT, 170, kCellText, 38},
    {"Result", LVCFMT_LEFT, 50, kCellText, 10},        {"Attendance", LVCFMT_LEFT, 50, kCellText, 11},
    {"Weather", LVCFMT_LEFT, 68, kCellWeather, 11},    {"Box", LVCFMT_CENTER, 26, kCellThreePictures, 0},
    {"Log", LVCFMT_CENTER, 26, kCellThreePictures, 0},
};

const char* const kPlayoffLabels[4] = {"W. Card", "Division", "League", "Champ."};
// Indexed by the season part itself, 1 to 3; the empty text only fills place 0, which the clamp in
// PrintLines never reaches.
const char* const kPartEndings[4] = {"", " Exhibition Season Schedule", " Regular Season Schedule",
                                     " Playoff Schedule"};
const char* const kWeatherWords[4] = {"Sunny, ", "Rain, ", "Stormy, ", "Snow, "};

constexpr const char* kLoadErrorTitle = "Game Load Error";
const char* const kDamagedIndex[2] = {"Unable to load box score manager data file. Saved game is corrupted.",
                                      "Unable to load game log manager data file. Saved game is corrupted."};

// Raises only ASCII a to z, whatever the locale; other bytes pass unchanged.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

}  // namespace

const DialogTemplate& CTeamScheduleDlg::Template() { return kTemplate; }

CTeamScheduleDlg::CTeamScheduleDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CTeamScheduleDlg, CHistoryScreenDlg)
    ON_BN_CLICKED(IDC_EXHIBITION, &CTeamScheduleDlg::OnExhibition)
    ON_BN_CLICKED(IDC_REGULAR_SEASON, &CTeamScheduleDlg::OnRegularSeason)
    ON_BN_CLICKED(IDC_PLAYOFFS, &CTeamScheduleDlg::OnPlayoffs)
    ON_BN_CLICKED(IDC_PRINT, &CTeamScheduleDlg::OnPrint)
    ON_CBN_SELCHANGE(IDC_TEAM, &CTeamScheduleDlg::OnSelchangeTeam)
    ON_CBN_SELCHANGE(IDC_YEAR, &CTeamScheduleDlg::OnSelchangeYear)
    ON_NOTIFY(NM_CLICK, IDC_GAMES, &CTeamScheduleDlg::OnClickList)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

int CTeamScheduleDlg::FirstSlot(int part) {
    // A value that is neither exhibition nor playoffs counts as the regular season, here and in
    // LastSlot, so the two agree on the range.
    return part == kScheduleExhibition ? 0
        : part == kSchedulePlayoffs    ? ScheduleEntry::kFirstPlayoffWeek
                                       : ScheduleEntry::kFirstRegularWeek;
}

int CTeamScheduleDlg::LastSlot(int part) {
    // This is the last entry itself, not one past it, so loops over a part must include it.
    return part == kScheduleExhibition ? ScheduleEntry::kFirstRegularWeek - 1
        : part == kSchedulePlayoffs    ? ScheduleEntry::kWeeks - 1
                                       : ScheduleEntry::kFirstPlayoffWeek - 1;
}

std::string CTeamScheduleDlg::SlotLabel(int slot) {
    if (slot < ScheduleEntry::kFirstRegularWeek) return "Week " + std::to_string(slot + 1);
    // The numbering starts again for the regular season: slot 5 reads "Week 1". The 4 is tied to
    // kFirstRegularWeek and has to move with it.
    if (slot < ScheduleEntry::kFirstPlayoffWeek) return "Week " + std::to_string(slot - 4);
    return kPlayoffLabels[std::clamp(slot - ScheduleEntry::kFirstPlayoffWeek, 0, 3)];
}

std::string CTeamScheduleDlg::PrintedWeather(int code) {
    // A code holds the kind in its thousands and the number, raised by 50, in the rest, which
    // leaves room for values below zero: 1122 gives "Rain, 72" and 3040 gives "Snow, -10". A kind
    // outside 0-3 is written as sunny.
    const int kind = code / 1000;
    return std::string(kind >= 0 && kind <= 3 ? kWeatherWords[kind] : kWeatherWords[0]) +
        std::to_string(code % 1000 - 50);
}

bool CTeamScheduleDlg::CurrentSeason() const { return m_pBlocks && m_nYear == m_pBlocks->state->Year(); }

// Uses the live team's seats for the current year and the season record's figure for a past one.
// An unknown team or a year outside the history gives 0.
int CTeamScheduleDlg::Capacity() const {
    if (m_nTeam < 0 || m_nTeam >= kTeams) return 0;
    if (CurrentSeason())
        return static_cast<size_t>(m_nTeam) < m_pBlocks->teams.size()
            ? m_pBlocks->teams[static_cast<size_t>(m_nTeam)].Seats()
            : 0;
    // The histories are indexed by years back: with 2004 current, the 2002 season is at 2. A year
    // after the current one gives a negative index and so 0.
    const int i = m_pBlocks->state->Year() - m_nYear;
    if (i < 0 || static_cast<size_t>(i) >= m_pBlocks->histories.size()) return 0;
    return m_pBlocks->histories[static_cast<size_t>(i)].SeasonStartSeats(m_nTeam);
}

int CTeamScheduleDlg::TicketsSold() const {
    if (m_nTeam < 0 || m_nTeam >= kTeams) return 0;
    if (CurrentSeason()) {
        const auto& schedule = m_pBlocks->schedule;
        // The figure comes from the demand values of the team's first two entries; testing base +
        // 1 covers both reads.
        const size_t base = static_cast<size_t>(ScheduleEntry::Index(m_nTeam, 0));
        if (base + 1 >= schedule.size()) return 0;
        // The product is formed in 64 bits so that it does not overflow int before the division:
        // 600 and 85 give 51000, then 510, shown as "51,000".
        return StatText::Ratio(static_cast<int64_t>(schedule[base].TicketDemand()) * schedule[base + 1].TicketDemand(),
                               100);
    }
    const int i = m_pBlocks->state->Year() - m_nYear;
    if (i < 0 || static_cast<size_t>(i) >= m_pBlocks->histories.size()) return 0;
    return m_pBlocks->histories[static_cast<size_t>(i)].SeasonTicketsSold(m_nTeam);
}

// Finds the game of each slot in the live schedule or the history, settles opponent and site, then
// writes the texts. Clearing first means that an unbound screen or a bad team number leaves no
// rows.
void CTeamScheduleDlg::BuildRows() {
    m_rows.clear();
    if (!m_pBlocks || !m_pBlocks->state || m_nTeam < 0 || m_nTeam >= kTeams) return;
    const int teams = TeamCount();
    const bool current = CurrentSeason();
    const int back = m_pBlocks->state->Year() - m_nYear;
    // A season the history does not hold shows no games.
    const SeasonHistoryRecord* history = !current && back > 0 && static_cast<size_t>(back) < m_pBlocks->histories.size()
        ? &m_pBlocks->histories[static_cast<size_t>(back)]
        : nullptr;
    for (int s = FirstSlot(m_nSeasonPart); s <= LastSlot(m_nSeasonPart); ++s) {
        ScheduleRow row;
        // Kept because a row's position is not its slot: parts start at different entries and
        // playoff rounds can be left out. ReadGameLinks matches on it.
        row.slot = s;
        row.label = SlotLabel(s);
        // Site is 0 at home, 1 away and 2 or more on neutral ground. The opponent stays -1, which
        // means no game, until one is found.
        int opponent = -1, site = 0, own = 0, theirs = 0, attendance = 0;
        if (current) {
            const size_t at = static_cast<size_t>(ScheduleEntry::Index(m_nTeam, s));
            if (at < m_pBlocks->schedule.size()) {
                const ScheduleEntry& e = m_pBlocks->schedule[at];
                // Stages count from 1 and slots from 0. An entry whose stage is not this slot's is
                // treated as no game.
                if (e.Stage() == s + 1) {
                    opponent = e.Opponent();
                    site = e.Site();
                    row.icon = kIconUnplayed;
                    if (e.Played()) {
                        row.played = true;
                        own = e.PointsFor(), theirs = e.PointsAgainst();
                        attendance = e.Attendance();
                        row.weather = e.Weather();
                    }
                }
            }
        } else if (history) {
            // The season record keeps games by visitor and home team, not by schedule slot, so
            // each slot searches the rows for its stage and this team. The search does not stop at
            // a match: a later matching row would replace an earlier one.
            for (int k = 0; k < SeasonHistoryRecord::kGameRows; ++k) {
                const SeasonHistoryRecord& h = *history;
                if (h.GameRow(k, 0) != s + 1) continue;
                const int visitor = h.GameRow(k, 2), home = h.GameRow(k, 4);
                if (visitor != m_nTeam && home != m_nTeam) continue;
                row.played = true;
                // Columns 1 and 3 hold the visitor's and the home team's points, so own and theirs
                // swap with the side the team was on.
                if (visitor == m_nTeam) {
                    own = h.GameRow(k, 1), theirs = h.GameRow(k, 3), opponent = home, site = 1;
                } else {
                    own = h.GameRow(k, 3), theirs = h.GameRow(k, 1), opponent = visitor, site = 0;
                }
                attendance = h.GameRow(k, 5);
                // A neutral site is folded into the attendance, so the mark must come off before
                // the figure is shown: 10653 becomes 653, written "65,300", with site 2.
                if (attendance >= kNeutralSiteMark) attendance -= kNeutralSiteMark, site = 2;
                row.weather = h.GameRow(k, 6);
            }
        }
        const bool hasOpponent = opponent >= 0 && opponent < teams;
        if (!hasOpponent) {
            // A playoff round the team does not play has no row; an open week says so.
            if (m_nSeasonPart == kSchedulePlayoffs) continue;
            row.opponent = "OPEN";
            // Cleared so that the steps below write no result and ReadGameLinks skips the row.
            row.played = false;
        } else {
            const std::string name = TeamFullName(opponent);
            row.opponent = site == 1 ? "at " + name : site >= 2 ? "vs " + name : Upper(name);
        }
        if (row.played) {
            row.icon = own > theirs ? kIconWin : own == theirs ? kIconTie : kIconLoss;
            row.result = std::string(own > theirs        ? "W, "
                                         : own == theirs ? "T, "
                                                         : "L, ") +
                std::to_string(own) + "-" + std::to_string(theirs);
            row.attendance = StatText::Hundreds(attendance);
        } else {
            row.weather = 0;
        }
        m_rows.push_back(row);
    }
    // Runs last because links are matched against the finished rows and their played flags.
    ReadGameLinks();
}

// Reads the box-score index and then the log index of the current save and joins their entries to
// the played rows by stage, year and team. The two are independent: a missing or foreign index
// costs only its own links.
void CTeamScheduleDlg::ReadGameLinks() {
    const std::string save = m_pBlocks->settings->Path(UniverseSettings::kCurrentSavePath);
    for (int kind = 0; kind < 2; ++kind) {
        const bool box = kind == 0;
        std::vector<GameTextIndexEntry> entries;
        // A damaged index still names the games it holds before the damage.
        const GameTextIndexResult status =
            ReadGameTextIndex(save + (box ? kBoxScoreIndexExt : kGameLogIndexExt),
                              box ? kBoxScoreIndexSignature : kGameLogIndexSignature, nullptr, &entries);
        if (status == GameTextIndexResult::kMissing) continue;
        if (status == GameTextIndexResult::kBadSignature) {
            // A foreign index costs the links, not the game: said once a visit.
            if (!m_bWarned[kind]) m_logic.ShowMessage(kDamagedIndex[kind], kLoadErrorTitle, 0);
            m_bWarned[kind] = true;
            continue;
        }
        for (ScheduleRow& row : m_rows) {
            if (!row.played) continue;
            GameLink& link = box ? row.box : row.log;
            for (const GameTextIndexEntry& e : entries) {
                if (e.stage != row.slot + 1 || e.year != m_nYear) continue;
                // An entry names both sides, so the same text can be reached from either team's
                // schedule.
                if (e.homeTeam != m_nTeam && e.visitingTeam != m_nTeam) continue;
                // Only a sound entry names a file and a title; anything else is never shown or opened.
                if (!IsSoundGameTextEntry(e)) continue;
                // There is no break here: when several sound entries fit, the last one in the
                // index wins.
                link.found = true;
                link.number = e.number;
                link.title = e.title;
            }
        }
    }
}

// Uses the rows as last built, without rebuilding them, so the print matches the list on screen.
std::vector<std::string> CTeamScheduleDlg::PrintLines() const {
    std::vector<std::string> lines = {
        TeamFullName(m_nTeam) + " " + std::to_string(m_nYear) + kPartEndings[std::clamp(m_nSeasonPart, 1, 3)], "   ",
        "  Week    Opponent                              Result    Attendance Weather\r\n"};
    // The list does not sort: its rows stand in schedule order.
    for (const ScheduleRow& r : m_rows) {
        // An open or unplayed row has empty texts from the result on, and Cell adds nothing for
        // those. The line ends after the padded opponent, and no column shifts because no filled
        // cell follows.
        const std::string cells[5] = {r.label, r.opponent, r.result, r.attendance,
                                      r.played ? PrintedWeather(r.weather) : ""};
        std::string line;
        for (int c = 0; c < 5; ++c) line += StatText::Cell(cells[c], kColumnSpecs[c].printWidth);
        lines.push_back(line + "\r\n");
    }
    lines.insert(lines.end(),
                 {"   ", "Home Games in ALL CAPS", "   ", "Season Tickets Sold: " + StatText::Hundreds(TicketsSold()),
                  "Stadium Capacity: " + StatText::Hundreds(Capacity())});
    return lines;
}

// ---- the screen ------------------------------------------------------------------------------

void CTeamScheduleDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_GAMES, m_list);
    DDX_Control(dx, IDC_TEAM, m_cboTeam);
    DDX_Control(dx, IDC_YEAR, m_cboYear);
}

BOOL CTeamScheduleDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    // On failure the screen stays without columns and rows; the return comes before m_pBlocks is
    // used below.
    if (!InitCommon({{m_btnExit, IDOK},
                     {m_btnPrint, IDC_PRINT},
                     {m_btnExhibition, IDC_EXHIBITION},
                     {m_btnRegularSeason, IDC_REGULAR_SEASON},
                     {m_btnPlayoffs, IDC_PLAYOFFS}}))
        return TRUE;
    m_bWarned[0] = m_bWarned[1] = false;
    // The opener sets the part, so a value outside the range is turned into the regular season
    // before the buttons and rows read it.
    if (m_nSeasonPart < kScheduleExhibition || m_nSeasonPart > kSchedulePlayoffs)
        m_nSeasonPart = kScheduleRegularSeason;

    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    CRect client;
    m_list.GetClientRect(&client);
    for (int c = 0; c < kColumns; ++c) {
        const ColumnSpec& s = kColumnSpecs[c];
        m_list.InsertColumn(c, s.header, s.format, CLeagueLogic::ColumnWidth(s.share, 440, client, FALSE));
        m_list.m_nCellKind[c] = s.kind;
        m_list.StyleColumnHeader(c);
    }

    m_cboTeam.m_pColors = m_pColors;
    m_cboYear.m_pColors = m_pColors;
    for (int t = 0; t < TeamCount(); ++t) m_cboTeam.AddString(TeamFullName(t));
    // The list is sorted, so the team's position is looked up by name once all names are in.
    const int at = m_cboTeam.FindStringExact(-1, TeamFullName(m_nTeam).c_str());
    m_cboTeam.SetCurSel(at >= 0 ? at : 0);
    const int year = m_pBlocks->state->Year();
    // The count is capped at the records loaded, so each past year offered has one, and is at
    // least 1, so the current year is listed even without history: a count of 5 with 3 records
    // gives 3 years. The inner max keeps the clamp's upper bound from falling below its lower one.
    const int seasons = std::clamp(static_cast<int>(m_pBlocks->counts->SeasonHistories()), 1,
                                   static_cast<int>(std::max<size_t>(m_pBlocks->histories.size(), 1)));
    for (int i = 0; i < seasons; ++i) m_cboYear.AddString(std::to_string(year - i));
    m_cboYear.SetCurSel(0);
    // Set directly, since SetCurSel sends no selection message, and before FillList, which reads
    // it.
    m_nYear = year;
    LatchPartButton();
    FillList();
    return TRUE;
}

void CTeamScheduleDlg::LatchPartButton() {
    m_btnExhibition.SetLatched(m_nSeasonPart == kScheduleExhibition);
    m_btnRegularSeason.SetLatched(m_nSeasonPart == kScheduleRegularSeason);
    m_btnPlayoffs.SetLatched(m_nSeasonPart == kSchedulePlayoffs);
    for (CMarrBtn* b : {&m_btnExhibition, &m_btnRegularSeason, &m_btnPlayoffs}) b->Invalidate();
}

// Rebuilds the rows, the list and the two figures together; a change of team, year or part has to
// end here to become visible.
void CTeamScheduleDlg::FillList() {
    CWaitCursor wait;
    BuildRows();
    m_list.DeleteAllItems();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const ScheduleRow& r = m_rows[i];
        // List row i is m_rows[i]. OnClickList depends on this, so no row may be skipped or sorted
        // here.
        const int item = m_list.InsertItem(static_cast<int>(i), r.label.c_str(), r.icon);
        m_list.SetItemData(item, static_cast<DWORD_PTR>(i));
        m_list.SetItemText(item, kColOpponent, r.opponent);
        if (r.played) {
            m_list.SetItemText(item, kColResult, r.result);
            m_list.SetItemText(item, kColAttendance, r.attendance);
            // The raw code is stored as text for the column's kCellWeather kind; PrintLines writes
            // the worded form instead.
            m_list.SetItemText(item, kColWeather, std::to_string(r.weather));
        }
        m_list.SetItemText(item, kColBox, std::to_string(r.box.found ? kGlyphBox : kGlyphNone));
        m_list.SetItemText(item, kColLog, std::to_string(r.log.found ? kGlyphLog : kGlyphNone));
    }
    SetDlgItemText(IDC_TICKETS_SOLD, StatText::Hundreds(TicketsSold()).c_str());
    SetDlgItemText(IDC_CAPACITY, StatText::Hundreds(Capacity()).c_str());
    FitLastColumn(m_list);
    m_list.UpdateStripeBackground();
    Invalidate();
}

void CTeamScheduleDlg::ShowPart(int part) {
    // Stored first, because both calls below read it.
    m_nSeasonPart = part;
    LatchPartButton();
    FillList();
}

void CTeamScheduleDlg::OnExhibition() { ShowPart(kScheduleExhibition); }
void CTeamScheduleDlg::OnRegularSeason() { ShowPart(kScheduleRegularSeason); }
void CTeamScheduleDlg::OnPlayoffs() { ShowPart(kSchedulePlayoffs); }

void CTeamScheduleDlg::OnSelchangeTeam() {
    const int sel = m_cboTeam.GetCurSel();
    if (sel < 0) return;
    const std::string text = m_cboTeam.GetLBText(sel);
    // Turns the chosen name back into a team number, which the sorted position cannot give.
    for (int t = 0; t < TeamCount(); ++t)
        if (TeamFullName(t) == text) m_nTeam = t;
    FillList();
}

void CTeamScheduleDlg::OnSelchangeYear() {
    const int sel = m_cboYear.GetCurSel();
    if (sel < 0) return;
    // Position i is i years back: with 2004 current, position 2 is 2002.
    m_nYear = m_pBlocks->state->Year() - sel;
    FillList();
}

void CTeamScheduleDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = LastSelectedItem(m_list);
    // The press is used up: a later click on the row's other cells opens nothing.
    const int column = m_list.m_nClickedColumn;
    m_list.m_nClickedColumn = -1;
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size()) return;
    const ScheduleRow& r = m_rows[static_cast<size_t>(row)];
    // Both the column and the link are tested, so a click on a cell without a glyph opens nothing.
    if (column == kColBox && r.box.found) OpenGameText(r.box, kBoxScoreExt);
    else if (column == kColLog && r.log.found) OpenGameText(r.log, kGameLogExt);
}

// Builds the path from the universe folder, the link's number and the extension that tells a box
// score from a log, then runs the viewer until it is closed. An empty path opens nothing and gives
// no message.
void CTeamScheduleDlg::OpenGameText(const GameLink& link, const char* extension) {
    const std::string path =
        GameTextPath(m_pBlocks->settings->Path(UniverseSettings::kUniverseFolder), link.number, extension);
    if (path.empty()) return;
    CGameTextDlg text;
    text.m_strFilePath = path;
    text.m_strTitle = link.title;
    text.m_pColors = m_pColors;
    text.DoModal();
}

void CTeamScheduleDlg::OnPrint() { PrintReportLines(PrintLines()); }
