/*
 * Shows one stage's games as a sortable list and lets the user preview, select and simulate them.
 * m_nShownEntry is the 0-based stage on screen: FillGameList turns its schedule cells into m_rows,
 * and each list item carries its row's index, so sorting never disturbs the rows. The simulate
 * commands end in SimulateShownStage, which hands games to m_driver through PlayRow and moves the
 * stage on once nothing is left unplayed. Watch setting, game speed and stop request are shared
 * with the driver. BindLeague must run before the driver is used.
 */
#include "season/WeekScoreboardDlg.h"
#include "controls/SchemeColors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "league/TeamLabels.h"
#include "platform/TextCompare.h"
#include "platform/DataExchange.h"
#include "platform/DC.h"
#include "platform/Loop.h"
#include "storage/GameTextIndexCheck.h"
#include "storage/GameTextViewerDlg.h"
#include "storage/SavedGameFiles.h"

namespace {

// Owner drawn, because the screen's own button objects paint the scheme colours and the latched
// look of the watch setting.
constexpr DWORD kButton = BS_OWNERDRAW;

// The list fills the top; the week buttons and Exit below it; the watch setting in its group
// on the left of the bottom rows and the simulate commands on the right.
const DialogTemplate kScoreboard = {
    CWeekScoreboardDlg::IDD,
    "Exhibition Week 1, 2002",
    {0, 0, 422, 258},
    {"Arial", 8},
    {
        {CWeekScoreboardDlg::IDC_GAMES,
         Ctl::ReportList,
         {7, 7, 408, 170},
         "",
         LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP},
        {CWeekScoreboardDlg::IDC_PREVIOUS_WEEK, Ctl::Button, {7, 183, 80, 14}, "&Previous Week", kButton},
        {CWeekScoreboardDlg::IDC_NEXT_WEEK, Ctl::Button, {91, 183, 80, 14}, "&Next Week", kButton},
        {CWeekScoreboardDlg::IDC_SELECT_ALL, Ctl::Button, {175, 183, 80, 14}, "Select &All", kButton},
        {CWeekScoreboardDlg::IDC_REMOVE_SELECTIONS, Ctl::Button, {259, 183, 80, 14}, "&Remove Selections", kButton},
        {IDOK, Ctl::Button, {343, 183, 72, 14}, "Exit", kButton},
        {IDC_STATIC, Ctl::GroupBox, {7, 202, 200, 49}, "Show games on scoreboard (allows access to play-calling)"},
        {CWeekScoreboardDlg::IDC_SHOW_NEVER, Ctl::Button, {13, 220, 58, 14}, "Ne&ver", kButton},
        {CWeekScoreboardDlg::IDC_SHOW_OWN_TEAM, Ctl::Button, {75, 220, 66, 14}, "&Only Your Team", kButton},
        {CWeekScoreboardDlg::IDC_SHOW_ALWAYS, Ctl::Button, {145, 220, 56, 14}, "Alwa&ys", kButton},
        {CWeekScoreboardDlg::IDC_SIM_WEEK, Ctl::Button, {215, 203, 98, 14}, "Simulate Entire &Week", kButton},
        {CWeekScoreboardDlg::IDC_SIM_SELECTED, Ctl::Button, {317, 203, 98, 14}, "Simulate Selected &Games", kButton},
        {CWeekScoreboardDlg::IDC_SIM_EXHIBITION,
         Ctl::Button,
         {215, 220, 98, 14},
         "Simulate &Exhibition Games",
         kButton},
        {CWeekScoreboardDlg::IDC_SIM_UNTIL_PLAYOFFS,
         Ctl::Button,
         {317, 220, 98, 14},
         "Simulate &Until Playoffs",
         kButton},
        {CWeekScoreboardDlg::IDC_SIM_SEASON, Ctl::Button, {215, 237, 98, 14}, "&Simulate Entire Season", kButton},
    },
    DS_CENTER};

// The 13 buttons in the order the screen sets them up.
const int kButtonIds[13] = {IDOK,
                            CWeekScoreboardDlg::IDC_PREVIOUS_WEEK,
                            CWeekScoreboardDlg::IDC_NEXT_WEEK,
                            CWeekScoreboardDlg::IDC_SHOW_NEVER,
                            CWeekScoreboardDlg::IDC_SHOW_ALWAYS,
                            CWeekScoreboardDlg::IDC_SHOW_OWN_TEAM,
                            CWeekScoreboardDlg::IDC_SIM_EXHIBITION,
                            CWeekScoreboardDlg::IDC_SIM_UNTIL_PLAYOFFS,
                            CWeekScoreboardDlg::IDC_SIM_SEASON,
                            CWeekScoreboardDlg::IDC_SIM_SELECTED,
                            CWeekScoreboardDlg::IDC_SELECT_ALL,
                            CWeekScoreboardDlg::IDC_REMOVE_SELECTIONS,
                            CWeekScoreboardDlg::IDC_SIM_WEEK};

// One list column as OnInitDialog creates it; kind tells the list how to draw that column's cells.
struct ColumnSpec {
    const char* header;
    int width;  // for a list 495 pixels wide
    int format;
    int kind;
};
// The order must match the kCol constants: OnInitDialog creates the columns by position here,
// while SetRowCells and OnClickGame address them by constant. The widths add up to the 495 they
// are scaled from: 235 + 80 + 3 * 50 + 30.
const ColumnSpec kColumnSpecs[CWeekScoreboardDlg::kColumns] = {
    {"Game", 235, LVCFMT_LEFT, kCellRangeBar},          {"Weather", 80, LVCFMT_LEFT, kCellWeather},
    {"Preview", 50, LVCFMT_CENTER, kCellThreePictures}, {"Box", 50, LVCFMT_CENTER, kCellThreePictures},
    {"Log", 50, LVCFMT_CENTER, kCellThreePictures},     {"Sim", 30, LVCFMT_CENTER, kCellCheckBox},
};

constexpr const char* kLoadErrorTitle = "Game Load Error";

}  // namespace

const DialogTemplate& CWeekScoreboardDlg::Template() { return kScoreboard; }

// The driver keeps a reference to m_logic, so both work on one rules object. It has no league yet;
// BindLeague attaches that when the dialog opens.
CWeekScoreboardDlg::CWeekScoreboardDlg() : CDialog(kScoreboard), m_driver(m_logic) {}

BEGIN_MESSAGE_MAP(CWeekScoreboardDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_PREVIOUS_WEEK, &CWeekScoreboardDlg::OnPreviousWeek)
    ON_BN_CLICKED(IDC_NEXT_WEEK, &CWeekScoreboardDlg::OnNextWeek)
    ON_BN_CLICKED(IDC_SHOW_NEVER, &CWeekScoreboardDlg::OnShowNever)
    ON_BN_CLICKED(IDC_SHOW_ALWAYS, &CWeekScoreboardDlg::OnShowAlways)
    ON_BN_CLICKED(IDC_SHOW_OWN_TEAM, &CWeekScoreboardDlg::OnShowOnlyYourTeam)
    ON_BN_CLICKED(IDC_SIM_EXHIBITION, &CWeekScoreboardDlg::OnSimulateExhibition)
    ON_BN_CLICKED(IDC_SIM_UNTIL_PLAYOFFS, &CWeekScoreboardDlg::OnSimulateUntilPlayoffs)
    ON_BN_CLICKED(IDC_SIM_SEASON, &CWeekScoreboardDlg::OnSimulateSeason)
    ON_BN_CLICKED(IDC_SIM_SELECTED, &CWeekScoreboardDlg::OnSimulateSelected)
    ON_BN_CLICKED(IDC_SELECT_ALL, &CWeekScoreboardDlg::OnSelectAll)
    ON_BN_CLICKED(IDC_REMOVE_SELECTIONS, &CWeekScoreboardDlg::OnRemoveSelections)
    ON_BN_CLICKED(IDC_SIM_WEEK, &CWeekScoreboardDlg::OnSimulateWeek)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_GAMES, &CWeekScoreboardDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_GAMES, &CWeekScoreboardDlg::OnClickGame)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CWeekScoreboardDlg::BindLeague() {
    // Without league blocks nothing is bound, and the driver must not be asked to play.
    if (!m_pBlocks) return;
    m_logic.Attach(*m_pBlocks);
    // A missing colour scheme leaves the rules object's own pointer as it was.
    if (m_pColors) m_logic.m_pColors = m_pColors;
    m_driver.m_nWatch = m_nWatch;
    m_driver.m_nGameSpeed = m_nGameSpeed;
    // A shown game's window opens over the scoreboard.
    m_driver.m_pParentWnd = this;
}

// Builds the window title from the 0-based entry, which is one less than the league's stage.
// Entries 0 to 4 are exhibition weeks, 5 to 21 the regular weeks and 22 onward the playoffs; entry
// 5 gives "Week 1" and entry 21 "Week 17".
std::string CWeekScoreboardDlg::Caption(int year, int entry) {
    std::string text = std::to_string(year) + " Season, ";
    if (entry < 5) return text + "Exhibition Week " + std::to_string(entry + 1);
    if (entry <= 21) return text + "Week " + std::to_string(entry - 4);
    switch (entry) {
    case 22: return text + "Wild Card Round";
    case 23: return text + "Conference Semifinal Round";
    case 24: return text + "Conference Final Round";
    default: return text + "Quorvane Championship";
    }
}

// Turns a power edge into points: one point to start with and one more for each full 4.8 of edge.
// An edge of 4 gives 1, 5 gives 2 and 10 gives 3. BuildRows passes positive edges only, so a
// favourite is always shown by at least one point.
int CWeekScoreboardDlg::SpreadFor(int edge) { return static_cast<int>(std::floor(edge / 4.8)) + 1; }

// Needs m_pBlocks. The names are made once per opening and reused for the row texts and for
// sorting by game; each is cut to 60 characters.
void CWeekScoreboardDlg::BuildDisplayNames() {
    for (int t = 0; t < 32; ++t)
        m_displayName[t] = TeamLabel(*m_pBlocks, m_nTeamCities, m_szNicknames, t).substr(0, 60);
}

// Recounts every team's record from the schedule cells instead of keeping a running total, so it
// can be called again after any result. Exhibition weeks are left out by starting at the first
// regular week. Three wins and a loss give " (3-1)"; the tie count is added only when there is
// one, as in " (3-1-1)".
void CWeekScoreboardDlg::BuildTeamRecords() {
    const auto& schedule = m_pBlocks->schedule;
    for (int t = 0; t < 32; ++t) {
        int wins = 0, losses = 0, ties = 0;
        for (int w = ScheduleEntry::kFirstRegularWeek; w < ScheduleEntry::kWeeks; ++w) {
            // A schedule shorter than the full table ends the count for this team instead of
            // reading past its end.
            const size_t at = static_cast<size_t>(ScheduleEntry::Index(t, w));
            if (at >= schedule.size()) break;
            const ScheduleEntry& e = schedule[at];
            if (!e.HasGame() || !e.Played()) continue;
            if (e.PointsFor() > e.PointsAgainst()) ++wins;
            else if (e.PointsFor() < e.PointsAgainst()) ++losses;
            else ++ties;
        }
        std::string text = " (" + std::to_string(wins) + "-" + std::to_string(losses);
        if (ties > 0) text += "-" + std::to_string(ties);
        m_recordText[t] = text + ")";
    }
}

// Rebuilds m_rows for entry e from the schedule, the power ratings and the kept selections, then
// adds the box score and log links. Needs BuildDisplayNames to have run, and a schedule that holds
// a cell for every team in that entry. List items refer to rows by index, so the list has to be
// refilled after a call, as FillGameList does.
void CWeekScoreboardDlg::BuildRows(int e) {
    const LeagueState& ls = *m_pBlocks->state;
    const int teams = std::clamp(ls.TeamCount(), 0, 32);
    const int user = ls.UserTeam();
    const bool current = e == ls.Stage() - 1;
    BuildTeamRecords();
    m_rows.clear();
    auto cell = [&](int t) -> const ScheduleEntry& {
        return m_pBlocks->schedule[static_cast<size_t>(ScheduleEntry::Index(t, e))];
    };
    auto power = [&](int t) { return static_cast<int>(m_pBlocks->teams[static_cast<size_t>(t)].PowerRating()); };
    // The row count is capped because a row's position is also its index into m_nKept.
    for (int t = 0; t < teams && static_cast<int>(m_rows.size()) < kRows; ++t) {
        const ScheduleEntry& c = cell(t);
        const int o = c.Opponent();
        // No opponent in range means the team has no game in this entry, so it gets no row.
        if (o < 0 || o >= teams) continue;
        // A game is in the schedule cells of both its teams but must be listed once. With site 1
        // the row belongs to the team playing "at" the other; with site 2 or more, shown as "vs",
        // the lower team number takes it.
        if (!(c.Site() == 1 || (c.Site() >= 2 && t < o))) continue;
        GameRow r;
        const int index = static_cast<int>(m_rows.size());
        // State 0 is free, 1 selected for simulation and 2 no longer selectable. The selection is
        // kept by row position, which works because the rows are always built in team order,
        // whatever the list is sorted by.
        r.state = m_nKept[index];
        r.kept = m_nKept[index];
        const bool played = c.Played();
        if (played) {
            r.state = 2;
            r.icon = c.PointsFor() > c.PointsAgainst() ? kIconWon
                : c.PointsFor() == c.PointsAgainst()   ? kIconTie
                                                       : kIconLost;
        }
        // Games of other stages can't be selected. Only the state is overridden: m_nKept stays, so
        // the selections are back when the user returns to the current stage.
        if (!current) r.state = 2;
        r.weather = c.Weather();
        r.site = c.Site();
        r.second = o;
        r.first = t;
        // The edge given to the second team: 6 when it plays at home, 1 when the site is 2 or
        // more.
        const int h = c.Site() <= 1 ? 6 : 1;
        const int Pt = power(t), Po = power(o);
        int markT = 0, markO = 0;
        if (played) {
            if (c.PointsFor() > c.PointsAgainst()) markT = 1;
            else if (c.PointsFor() < c.PointsAgainst()) markO = 1;
        } else if (current) {
            // Before the game the mark goes to the favourite, the home edge included. With Pt 75,
            // Po 70 and h 6 the second team is favoured, 76 to 75. When both sides come out equal,
            // neither is marked.
            if (Pt > Po + h) markT = 2;
            if (Po + h > Pt) markO = 2;
        }
        // "$" opens a winner's name and "#" a favourite's, and "%" closes either. A leading "**"
        // shows that the user's team is playing.
        auto mark = [](int m) { return m == 1 ? "$" : m == 2 ? "#" : ""; };
        std::string text = (t == user || o == user) ? "**" : "";
        text += mark(markT) + m_displayName[t] + (markT ? "%" : "") + m_recordText[t];
        if (played) {
            text += " " + std::to_string(c.PointsFor());
        } else if (current && markT == 2) {
            // The first team is the favourite here, so the spread is stored negative. With Pt 80,
            // Po 70 and h 6 the edge passed is 5, which gives 2: the text shows (-2) and r.spread
            // is -2.
            const int n = SpreadFor(Pt - Po - h + 1);
            text += " (-" + std::to_string(n) + ")";
            r.spread = -n;
        }
        text += c.Site() >= 2 ? " vs " : " at ";
        text += mark(markO) + m_displayName[o] + (markO ? "%" : "") + m_recordText[o];
        if (played) {
            text += " " + std::to_string(c.PointsAgainst());
        } else if (current) {
            // The same comparison from the second team's side. Pt 70, Po 70 and h 6 leave d at 6,
            // so the text shows (-2) after the second team and r.spread is +2. Zero is an even
            // game, "(E)"; a negative d was already shown after the first team.
            const int d = Po + h - Pt;
            if (d == 0) {
                text += " (E)";
                r.spread = 0;
            } else if (d > 0) {
                const int n = SpreadFor(d);
                text += " (-" + std::to_string(n) + ")";
                r.spread = n;
            }
        }
        r.text = text;
        // Sorting uses the bare name: the marks at the front of the text would otherwise group the
        // rows by winner or favourite.
        r.sortText = m_displayName[t];
        // 2 lets OnClickGame open the preview and 3 does not, so a preview is offered only for
        // unplayed games of the current stage.
        r.preview = current && !played ? 2 : 3;
        m_rows.push_back(r);
    }
    // Comes last because the links are matched against finished rows.
    ReadIndexLinks(e);
}

// Attaches box scores and logs to the played rows of m_rows by reading the saved game's two index
// files. A missing file is passed over quietly, since the games then simply have no links. One
// kind failing doesn't stop the other from being read.
void CWeekScoreboardDlg::ReadIndexLinks(int e) {
    const std::string save = m_pBlocks->settings->Path(UniverseSettings::kCurrentSavePath);
    const int year = m_pBlocks->state->Year();
    for (int kind = 0; kind < 2; ++kind) {
        const bool box = kind == 0;
        std::vector<GameTextIndexEntry> entries;
        // Entries are taken as far as the file holds whole ones.
        const GameTextIndexResult status = ReadGameTextIndex(
            save + (box ? ".qbo" : ".qlo"), box ? "GBoxMaDataFile04" : "GLogMaDataFile04", nullptr, &entries);
        if (status == GameTextIndexResult::kMissing) continue;
        if (status == GameTextIndexResult::kBadSignature) {
            // A damaged index costs the links, not the game: the message once a visit.
            if (!m_bIndexWarned)
                m_logic.ShowMessage(box ? "Unable to load box score manager data file. Saved game is corrupted."
                                        : "Unable to load game log manager data file. Saved game is corrupted.",
                                    kLoadErrorTitle, 0);
            // The flag is shared by both kinds: when the two files are damaged, only the box score
            // message appears.
            m_bIndexWarned = true;
            continue;
        }
        for (GameRow& r : m_rows) {
            const size_t at = static_cast<size_t>(ScheduleEntry::Index(r.first, e));
            // An unplayed game gets no link, even if the index holds an entry for its stage and
            // teams.
            if (!m_pBlocks->schedule[at].Played()) continue;
            // The index stores the 1-based stage, hence e + 1. One team identifies the game,
            // because a team has a single schedule cell per stage; it may be the home or the
            // visiting side. The search runs to the end, so when several entries match, the last
            // one is used.
            for (const GameTextIndexEntry& x : entries) {
                // A damaged entry is never shown or opened.
                if (!IsSoundGameTextEntry(x) || x.stage != e + 1 || x.year != year ||
                    (x.homeTeam != r.first && x.visitingTeam != r.first))
                    continue;
                if (box) {
                    // Box 0 and log 1 are the values OnClickGame tests before opening a text, so
                    // each is set together with its number and title.
                    r.boxNumber = x.number, r.boxTitle = x.title, r.box = 0;
                } else {
                    r.logNumber = x.number, r.logTitle = x.title, r.log = 1;
                }
            }
        }
    }
}

// Orders two rows for the list: names ascending without regard to case, the numeric cells from
// high to low. The Sim column goes by site, ascending, so the "at" games come before the "vs"
// games.
int CWeekScoreboardDlg::CompareRows(const GameRow& a, const GameRow& b, int column) {
    auto desc = [](int x, int y) { return x > y ? -1 : x < y ? 1 : 0; };
    switch (column) {
    case kColGame: {
        return CompareNoCase(a.sortText, b.sortText);
    }
    case kColWeather: return desc(a.weather, b.weather);
    case kColPreview: return desc(a.preview, b.preview);
    case kColBox: return desc(a.box, b.box);
    case kColLog: return desc(a.log, b.log);
    case kColSim: return a.site < b.site ? -1 : a.site > b.site ? 1 : 0;
    default: return 0;
    }
}

// Text for a row whose game was just played. It reads the result from the schedule cell of the
// shown entry, so the driver must have booked the game and BuildTeamRecords must have run again
// first. Only a winner is marked; a tie marks neither team.
std::string CWeekScoreboardDlg::PlayedRowText(const GameRow& row) const {
    const LeagueState& ls = *m_pBlocks->state;
    const int A = row.first, B = row.second, user = ls.UserTeam();
    const ScheduleEntry& a = m_pBlocks->schedule[static_cast<size_t>(ScheduleEntry::Index(A, m_nShownEntry))];
    std::string text = (A == user || B == user) ? "**" : "";
    const bool aWon = a.PointsFor() > a.PointsAgainst(), bWon = a.PointsAgainst() > a.PointsFor();
    text += aWon ? "$" + m_displayName[A] + "%" : m_displayName[A];
    text += m_recordText[A];
    if (a.Played()) text += " " + std::to_string(a.PointsFor());
    text += ", ";
    text += a.Site() < 2 ? " at " : " vs ";
    text += bWon ? "$" + m_displayName[B] + "%" : m_displayName[B];
    text += m_recordText[B];
    if (a.Played()) text += " " + std::to_string(a.PointsAgainst());
    return text;
}

// ---- the screen ------------------------------------------------------------------------------

void CWeekScoreboardDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GAMES, m_list);
}

// Sets the screen up in an order that matters: the base call comes first so that the controls
// exist, BindLeague comes before the driver is used, and the columns are made before FillGameList
// measures them.
BOOL CWeekScoreboardDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Stands in when the caller gave no colours, so that the buttons and brushes still get a
    // scheme; static, so it outlives this call.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    for (int i = 0; i < 13; ++i)
        m_buttons[i].SetUp(static_cast<UINT>(kButtonIds[i]), this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);

    std::fill(std::begin(m_nKept), std::end(m_nKept), 0);
    m_rows.clear();
    m_bMultiWeekRun = false;
    m_driver.m_bStopRequest = false;
    m_bSeasonComplete = false;
    m_nSortColumn = 0;
    // Without a league there is nothing to list, and the code below reads the blocks without
    // asking again.
    if (!m_pBlocks || !m_pBlocks->state) {
        EndDialog(IDOK);
        return TRUE;
    }
    BindLeague();
    LoadRowIcons(m_images);

    const LeagueState& ls = *m_pBlocks->state;
    // Stage 1 is entry 0. After the championship the stage can reach 27, which would be entry 26:
    // the clamp keeps the championship, entry 25, on screen, and CurrentStageShown is then false,
    // so the simulate buttons stay grey.
    m_nShownEntry = std::clamp(ls.Stage() - 1, 0, 25);
    BuildDisplayNames();
    // A stage whose games have neither a result nor weather yet gets its power ratings and
    // weather first (after a new game, or after training camp).
    m_driver.PrepareIfNeeded();

    m_list.m_pColors = m_pColors;
    m_list.m_bNoSelection = 1;
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    CRect client;
    m_list.GetClientRect(&client);
    for (int col = 0; col < kColumns; ++col) {
        const ColumnSpec& s = kColumnSpecs[col];
        m_list.InsertColumn(col, s.header, s.format, CLeagueLogic::ColumnWidth(s.width, 495, client, FALSE));
        m_list.m_nCellKind[col] = s.kind;
        m_list.StyleColumnHeader(col);
    }
    FillGameList();
    ShowWatchSetting();
    return TRUE;
}

HBRUSH CWeekScoreboardDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

// Takes the watch setting and game speed back from the driver, so that the dialog's members hold
// the last values in use after it closes. The brushes are released last.
void CWeekScoreboardDlg::OnDestroy() {
    m_nWatch = m_driver.m_nWatch;
    m_nGameSpeed = m_driver.m_nGameSpeed;
    CDialog::OnDestroy();
    m_brushes.Release();
}

// Games can be played only when this holds: the driver works on the league's current stage,
// whatever week is on screen.
bool CWeekScoreboardDlg::CurrentStageShown() const { return m_nShownEntry == m_pBlocks->state->Stage() - 1; }

// Writes a row's values into its list item. The state columns receive plain numbers as text, from
// which the list draws the cell according to its kind. The item is the displayed position, not the
// row index.
void CWeekScoreboardDlg::SetRowCells(int item, const GameRow& r) {
    m_list.SetItemText(item, kColGame, r.text);
    m_list.SetItemText(item, kColWeather, std::to_string(r.weather));
    m_list.SetItemText(item, kColPreview, std::to_string(r.preview));
    m_list.SetItemText(item, kColBox, std::to_string(r.box));
    m_list.SetItemText(item, kColLog, std::to_string(r.log));
    m_list.SetItemText(item, kColSim, std::to_string(r.state));
    m_list.SetItem(item, 0, LVIF_IMAGE, nullptr, r.icon, 0, 0, 0);
}

// Rebuilds the whole list for m_nShownEntry; call it after every change of that entry. Needs the
// columns to exist.
void CWeekScoreboardDlg::FillGameList() {
    const LeagueState& ls = *m_pBlocks->state;
    SetWindowText(Caption(ls.Year(), m_nShownEntry).c_str());
    m_list.DeleteAllItems();
    BuildRows(m_nShownEntry);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const int item = m_list.InsertItem(static_cast<int>(i), m_rows[i].text.c_str(), m_rows[i].icon);
        // The row index travels with the item. After sorting it is the only link from a displayed
        // line back to m_rows.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(i));
        SetRowCells(item, m_rows[i]);
    }
    UpdateButtons();
    // The Sim column takes what is left of the list's width.
    CRect client;
    m_list.GetClientRect(&client);
    int used = 0;
    for (int col = 0; col < kColSim; ++col) used += m_list.GetColumnWidth(col);
    // In the widths of kColumnSpecs the first five columns take 465 of 495 and leave 30 for Sim. A
    // wider remainder goes to Sim; a narrower one never shrinks it.
    m_list.SetColumnWidth(kColSim, std::max(m_list.GetColumnWidth(kColSim), client.Width() - used));
    m_list.UpdateStripeBackground();
    // Rows are inserted in team order, so the chosen sort has to be applied again after each
    // refill.
    SortList();
}

// Every button and the list follow the screen's state in one place. While a run of several
// stages plays, nothing takes input (the screen only shows the stage being played); else the
// week buttons follow the shown stage, and the simulate and selection buttons are live only
// on the current stage in season, the selection ones as the rows' states allow.
void CWeekScoreboardDlg::UpdateButtons() {
    const bool running = m_bMultiWeekRun;
    const bool live = !running && CurrentStageShown() && m_pBlocks->state->Phase() <= kPhaseAfterDeadline;
    bool anyFree = false, anySelected = false;
    for (const GameRow& r : m_rows) {
        anyFree |= r.state == 0;
        anySelected |= r.state == 1;
    }
    auto enable = [this](int id, bool on) { GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE); };
    enable(IDC_PREVIOUS_WEEK, !running && m_nShownEntry > 0);
    enable(IDC_NEXT_WEEK, !running && m_nShownEntry < 25);
    enable(IDC_SIM_WEEK, live);
    enable(IDC_SIM_SEASON, live);
    enable(IDC_SIM_EXHIBITION, live && m_nShownEntry <= 4);
    enable(IDC_SIM_UNTIL_PLAYOFFS, live && m_nShownEntry <= 21);
    enable(IDC_SELECT_ALL, live && anyFree);
    enable(IDC_SIM_SELECTED, live && anySelected);
    enable(IDC_REMOVE_SELECTIONS, live && anySelected);
    for (int id : {static_cast<int>(IDOK), static_cast<int>(IDC_SHOW_NEVER), static_cast<int>(IDC_SHOW_OWN_TEAM),
                   static_cast<int>(IDC_SHOW_ALWAYS)})
        enable(id, !running);
    m_list.EnableWindow(running ? FALSE : TRUE);
    // Skipped during a run: every button is grey then, and RunSeveralStages has already moved the
    // focus to the screen itself.
    if (!running) KeepFocusOnEnabledButton();
}

// A button disabled while it has the focus would keep it: drawn with its focus frame as if it
// could still be pressed, and the keyboard would be left with nothing to act on. The focus
// (also when the screen itself took it for a run) goes on to Next Week, the usual next step,
// or else to Exit.
void CWeekScoreboardDlg::KeepFocusOnEnabledButton() {
    CWnd* focus = CWnd::GetFocus();
    // Leaves the focus alone unless it is on the screen itself or on one of its direct controls
    // that has been disabled.
    if (!focus || (focus != this && (focus->GetParent() != this || focus->IsWindowEnabled()))) return;
    CWnd* next = GetDlgItem(IDC_NEXT_WEEK);
    if (!next || !next->IsWindowEnabled()) next = GetDlgItem(IDOK);
    if (next) GotoDlgCtrl(next);
}

namespace {
// What the comparison needs beyond the two items. It lives on SortList's stack, which is enough
// because the sort finishes before the call returns.
struct SortContext {
    const std::vector<CWeekScoreboardDlg::GameRow>* rows;
    int column;
};
// The list passes the item data, which are row indices. An index outside the rows compares as
// equal instead of being read.
int CompareByContext(LPARAM a, LPARAM b, LPARAM data) {
    const auto* ctx = reinterpret_cast<const SortContext*>(data);
    const size_t ra = static_cast<size_t>(a), rb = static_cast<size_t>(b);
    if (ra >= ctx->rows->size() || rb >= ctx->rows->size()) return 0;
    return CWeekScoreboardDlg::CompareRows((*ctx->rows)[ra], (*ctx->rows)[rb], ctx->column);
}
}  // namespace

void CWeekScoreboardDlg::SortList() {
    SortContext ctx{&m_rows, m_nSortColumn};
    m_list.SortItems(&CompareByContext, reinterpret_cast<DWORD_PTR>(&ctx));
}

// Sorts by the clicked column. A second click on the same column sorts the same way again; the
// direction is not reversed.
void CWeekScoreboardDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(hdr);
    if (nm->iSubItem >= 0 && nm->iSubItem < kColumns) m_nSortColumn = nm->iSubItem;
    SortList();
    *result = 0;
}

void CWeekScoreboardDlg::ShowWatchSetting() {
    const int ids[3] = {IDC_SHOW_NEVER, IDC_SHOW_OWN_TEAM, IDC_SHOW_ALWAYS};
    // m_buttons and kButtonIds run in parallel, so the latch is found through the id and does not
    // depend on where the three watch buttons stand in that order. The position in ids is the
    // watch value: 0 never, 1 own team, 2 always.
    for (int i = 0; i < 13; ++i)
        for (int k = 0; k < 3; ++k)
            if (kButtonIds[i] == ids[k]) m_buttons[i].SetLatched(k == m_driver.m_nWatch);
    Invalidate();
}

// Sets both copies: the driver's decides about the next game, the dialog's is the one the caller
// can read.
void CWeekScoreboardDlg::SetWatch(int watch) {
    m_driver.m_nWatch = watch;
    m_nWatch = watch;
    ShowWatchSetting();
}

void CWeekScoreboardDlg::OnShowNever() { SetWatch(0); }
void CWeekScoreboardDlg::OnShowOnlyYourTeam() { SetWatch(1); }
void CWeekScoreboardDlg::OnShowAlways() { SetWatch(2); }

void CWeekScoreboardDlg::OnPreviousWeek() {
    if (m_nShownEntry <= 0) return;
    --m_nShownEntry;
    FillGameList();
}

void CWeekScoreboardDlg::OnNextWeek() {
    if (m_nShownEntry >= 25) return;
    ++m_nShownEntry;
    FillGameList();
}

// Finds where a row is displayed now, by its item data, since sorting moves the items. Gives -1
// when no item carries the row.
int CWeekScoreboardDlg::ItemOfRow(int row) const {
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (static_cast<int>(m_list.GetItemData(i)) == row) return i;
    return -1;
}

void CWeekScoreboardDlg::OnSelectAll() {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].state != 0) continue;
        // The selection is written to the row and to m_nKept together. With the row alone it would
        // be lost at the next refill, for example after looking at another week.
        m_rows[i].state = m_rows[i].kept = m_nKept[i] = 1;
        const int item = ItemOfRow(static_cast<int>(i));
        if (item >= 0) m_list.SetItemText(item, kColSim, "1");
    }
    UpdateButtons();
}

void CWeekScoreboardDlg::OnRemoveSelections() {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].state != 1) continue;
        m_rows[i].state = m_rows[i].kept = m_nKept[i] = 0;
        const int item = ItemOfRow(static_cast<int>(i));
        if (item >= 0) m_list.SetItemText(item, kColSim, "0");
    }
    UpdateButtons();
}

// Acts on the column the list recorded for the press: opens a preview, box score or log where the
// row has one, or switches the selection.
void CWeekScoreboardDlg::OnClickGame(NMHDR*, LRESULT* result) {
    *result = 0;
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (item < 0) return;
    const size_t row = static_cast<size_t>(m_list.GetItemData(item));
    if (row >= m_rows.size()) return;
    GameRow& r = m_rows[row];
    // The list keeps the last column it recorded when a press lands in the Game column; the
    // click is used up here, so a later press on a game's name opens nothing.
    const int column = m_list.m_nClickedColumn;
    m_list.m_nClickedColumn = -1;
    switch (column) {
    case kColPreview:
        if (r.preview == 2 && m_openPreview) m_openPreview(r.first, r.second, r.site, r.spread);
        break;
    case kColBox:
        if (r.box == 0) OpenGameText(r.boxNumber, ".qbx", r.boxTitle);
        break;
    case kColLog:
        if (r.log == 1) OpenGameText(r.logNumber, ".qlg", r.logTitle);
        break;
    case kColSim:
        if (r.state >= 2 || m_pBlocks->state->Phase() >= kPhaseEndSeason) break;
        // State is 0 or 1 here, as 2 has been turned away above, so 1 - state switches between
        // free and selected.
        r.state = r.kept = m_nKept[row] = 1 - r.state;
        m_list.SetItemText(item, kColSim, std::to_string(r.state));
        UpdateButtons();
        break;
    default:
        // The game column and the weather do nothing.
        break;
    }
}

void CWeekScoreboardDlg::OpenGameText(const std::string& number, const char* extension, const std::string& title) {
    const std::string path =
        GameTextPath(m_pBlocks->settings->Path(UniverseSettings::kUniverseFolder), number, extension);
    // An empty path means there is no file to open for this number, and the click does nothing.
    if (path.empty()) return;
    CGameTextDlg text;
    text.m_strFilePath = path;
    text.m_strTitle = title;
    text.m_pColors = m_pColors;
    text.DoModal();
}

// ---- simulating ------------------------------------------------------------------------------

void CWeekScoreboardDlg::PlayRow(int row) {
    GameRow& r = m_rows[static_cast<size_t>(row)];
    // A game that wasn't played leaves the row as it was, still free or selected.
    if (!m_driver.PlayGame(r.first)) return;
    // Comes before PlayedRowText, which would otherwise show both teams' records without this
    // result.
    BuildTeamRecords();
    r.state = 2;
    r.preview = 3;
    const ScheduleEntry& a = m_pBlocks->schedule[static_cast<size_t>(ScheduleEntry::Index(r.first, m_nShownEntry))];
    r.text = PlayedRowText(r);
    // The number and title are taken only when the driver reports the file as written; otherwise
    // the row gets no link to open.
    if (m_driver.m_bBoxWritten) r.boxNumber = m_driver.m_boxNumber, r.boxTitle = m_driver.m_title, r.box = 0;
    if (m_driver.m_bLogWritten) r.logNumber = m_driver.m_logNumber, r.logTitle = m_driver.m_title, r.log = 1;
    r.icon = a.PointsFor() > a.PointsAgainst() ? kIconWon : a.PointsFor() < a.PointsAgainst() ? kIconLost : kIconTie;
    const int item = ItemOfRow(row);
    if (item < 0) return;
    SetRowCells(item, r);
    m_list.EnsureVisible(item, TRUE);
    m_list.UpdateWindow();
}

// Plays the free and selected games of the shown stage, or only the selected ones, and finishes
// the stage when none is left. Returns true only when the stage moved on, which RunSeveralStages
// needs to know before it goes to the next entry. A stop request ends the loop before the next
// game and also keeps the stage from moving.
bool CWeekScoreboardDlg::SimulateShownStage(bool selectedOnly) {
    LeagueState& ls = *m_pBlocks->state;
    if (!CurrentStageShown() || ls.Phase() > kPhaseAfterDeadline) return false;
    // The displayed order decides who plays first.
    for (int item = 0; item < m_list.GetItemCount() && !m_driver.m_bStopRequest; ++item) {
        const int row = static_cast<int>(m_list.GetItemData(item));
        if (row < 0 || static_cast<size_t>(row) >= m_rows.size()) continue;
        const int state = m_rows[static_cast<size_t>(row)].state;
        // For the whole week states 0 and 1 are both played; 2 is skipped in either case.
        if (selectedOnly ? state != 1 : state >= 2) continue;
        PlayRow(row);
    }
    // Done here for the selected command only. The week command and the runs over several stages
    // call it themselves, once, when they have ended.
    if (selectedOnly && m_refreshSimulation) m_refreshSimulation();
    bool moved = false;
    // A stage with nothing left to play moves on, also when this command played none of it.
    if (!m_driver.m_bStopRequest && m_driver.StageFinished()) {
        // The selections are kept by row position, so any left over would mark unrelated games of
        // the next stage.
        std::fill(std::begin(m_nKept), std::end(m_nKept), 0);
        for (GameRow& r : m_rows) r.kept = 0;
        m_driver.FinishStage();  // the after-stage steps, and the wrap-up at the season's end
        if (m_driver.m_bSeasonComplete) m_bSeasonComplete = true;
        moved = true;
    }
    // A stage that moved on leaves the shown one behind: its simulate buttons go grey.
    UpdateButtons();
    // During a run the request is left standing for RunSeveralStages, which reads it to break off
    // and then clears it. Otherwise it is cleared here, or the next command would play nothing.
    if (!m_bMultiWeekRun) m_driver.m_bStopRequest = false;
    return moved;
}

void CWeekScoreboardDlg::OnSimulateWeek() {
    SimulateShownStage(false);
    if (m_refreshSimulation) m_refreshSimulation();
}

void CWeekScoreboardDlg::OnSimulateSelected() { SimulateShownStage(true); }

// Simulates stage after stage from the shown entry through lastEntry, refilling the list for each.
// Callers pass the last entry of their part of the season: 4 exhibition, 21 regular season, 25
// championship.
void CWeekScoreboardDlg::RunSeveralStages(int lastEntry) {
    const bool wholeSeason = lastEntry == 25;
    // The button pressed goes grey with the rest: it gives its focus frame up to the screen
    // for the run, and takes the focus back after it when it can still be pressed.
    CWnd* pressed = CWnd::GetFocus();
    if (pressed && pressed->GetParent() == this) SetFocus();
    // Set before UpdateButtons, which greys all controls because of it, and cleared before the
    // later call that brings them back.
    m_bMultiWeekRun = true;
    UpdateButtons();
    ShowRunProgress();
    for (int k = m_nShownEntry; k <= lastEntry; ++k) {
        const bool moved = SimulateShownStage(false);
        // Asked before moved, so that the request is always cleared when it ends the run.
        if (m_driver.m_bStopRequest) {
            m_driver.m_bStopRequest = false;
            break;
        }
        if (!moved) break;  // nothing more can be played from here
        // A run that ends before the championship also steps past its last entry: after the
        // exhibition games, entry 5, Week 1, is on screen and ready to play. A whole season stays
        // on the championship, as no entry follows it.
        if (k < lastEntry || !wholeSeason) {
            if (m_nShownEntry >= 25) break;
            ++m_nShownEntry;
            std::fill(std::begin(m_nKept), std::end(m_nKept), 0);
            FillGameList();
            m_list.UpdateWindow();
            ShowRunProgress();
        }
    }
    if (m_refreshSimulation) m_refreshSimulation();
    m_bMultiWeekRun = false;
    UpdateButtons();
    // Comes after UpdateButtons, which may have sent the focus to Next Week or Exit; the pressed
    // button gets it back only if it is enabled again.
    if (pressed && pressed->GetParent() == this && pressed->IsWindowEnabled()) GotoDlgCtrl(pressed);
}

// The screen shows the stage the run has reached: what changed is painted now. The user's
// input waits for the end of the run (the controls are grey meanwhile).
void CWeekScoreboardDlg::ShowRunProgress() { PumpWaitingMessages(); }

void CWeekScoreboardDlg::OnSimulateExhibition() { RunSeveralStages(4); }
void CWeekScoreboardDlg::OnSimulateUntilPlayoffs() { RunSeveralStages(21); }
void CWeekScoreboardDlg::OnSimulateSeason() { RunSeveralStages(25); }
