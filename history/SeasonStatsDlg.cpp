/*
 * Shows one player's games of one season as a read-only list for a chosen statistics category. On
 * opening, FindFirstLine decides whether the season's block of lines lies in memory or in the
 * season archive, LoadLines copies that block into m_lines, and BuildRows turns it into rows,
 * looking up the scores in the season history. One table of columns per category drives both
 * headings and cells, so the two stay in step. LoadLines has to run before BuildRows, which takes
 * its games from m_lines; player, year and category must be set before the dialog opens.
 */
#include "history/SeasonStatsDlg.h"

#include <algorithm>

#include "history/StatText.h"
#include "platform/DataExchange.h"
#include "storage/SeasonArchiveFile.h"

namespace {

// The list over the screen, Exit centred under it.
const DialogTemplate kTemplate = {CSeasonStatsDlg::IDD,
                                  "Statistics during Season",
                                  {0, 0, 382, 196},
                                  {"Arial", 8},
                                  {
                                      {CSeasonStatsDlg::IDC_GAMES,
                                       Ctl::ReportList,
                                       {7, 7, 368, 162},
                                       "",
                                       LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                                       WS_EX_CLIENTEDGE},
                                      {IDOK, Ctl::Button, {156, 176, 70, 14}, "E&xit", BS_OWNERDRAW},
                                  },
                                  DS_CENTER};

// Total of the column shares in every category: Team, GP and GS take 45 + 30 + 30 = 105, which
// leaves 320 for the category's columns and the opponent. Passing uses 245 + 75. A changed share
// has to be balanced within its category.
constexpr int kDenominator = 425;
constexpr int kNone = -1;

// A statistics column: the line word shown, or the ratio word x scale / divisor in tenths.
struct Column {
    const char* heading;
    int share;
    int stat;
    int divisor;  // kNone: the word itself
    int scale;  // 10 or 1000 for a ratio, 1 for a word kept in tenths, 0 a whole number
};
// The opponent column takes what the category's own columns leave over, so its share differs from
// one category to the next.
struct CategoryColumns {
    std::vector<Column> columns;
    int opponentShare;
};

constexpr Column Whole(const char* heading, int share, int stat) { return {heading, share, stat, kNone, 0}; }
constexpr Column Ratio(const char* heading, int share, int stat, int divisor, int scale) {
    return {heading, share, stat, divisor, scale};
}

// Entries stand in the order of the category numbers, the first one for kCategoryPassing;
// ColumnsOf finds them by position, so an entry moved or inserted shifts the statistics of the
// others.
const CategoryColumns kCategories[kCategories] = {
    {{Whole("Att", 40, kStatPassAttempts), Whole("Cmp", 40, kStatPassCompletions),
      Ratio("Pct", 40, kStatPassCompletions, kStatPassAttempts, 1000), Whole("Yards", 45, kStatPassYards),
      Whole("TD", 40, kStatPassTouchdowns), Whole("Int", 40, kStatPassInterceptions)},
     75},
    {{Whole("Att", 55, kStatRushAttempts), Whole("Yards", 60, kStatRushYards),
      Ratio("Avg", 55, kStatRushYards, kStatRushAttempts, 10), Whole("TD", 55, kStatRushTouchdowns)},
     95},
    {{Whole("Targ", 45, kStatTargets), Whole("Ctch", 45, kStatCatches), Whole("Yards", 50, kStatReceivingYards),
      Ratio("Avg", 50, kStatReceivingYards, kStatCatches, 10), Whole("TD", 45, kStatReceivingTouchdowns)},
     85},
    {{Whole("PR", 40, kStatPuntReturns), Whole("Yards", 42, kStatPuntReturnYards),
      Whole("TD", 40, kStatPuntReturnTouchdowns), Whole("KR", 40, kStatKickReturns),
      Whole("Yards", 42, kStatKickReturnYards), Whole("TD", 40, kStatKickReturnTouchdowns)},
     76},
    {{Whole("FG", 40, kStatFieldGoalsMade), Whole("FGA", 40, kStatFieldGoalsAttempted),
      Whole("PAT", 40, kStatExtraPointsMade), Whole("Punt", 40, kStatPunts), Whole("Yards", 45, kStatPuntYards),
      Ratio("Avg", 40, kStatPuntYards, kStatPunts, 10)},
     75},
    {{Whole("Tckl", 50, kStatTackles),
      Whole("Asst", 45, kStatAssists),
      {"Sack", 50, kStatSacks, kNone, 1},
      Whole("Blkd", 45, kStatBlockedKicks),
      Whole("Hurr", 45, kStatHurries)},
     85},
    {{Whole("Ints", 46, kStatInterceptions), Whole("IRYd", 46, kStatInterceptionYards),
      Whole("TD", 46, kStatInterceptionTouchdowns), Whole("Cght", 46, kStatCatchesAllowed),
      Whole("Defn", 46, kStatPassesDefended)},
     90},
    {{Whole("KRB", 70, kStatKeyRunBlocks), Whole("KRBO", 70, kStatKeyRunBlocksOther),
      Whole("SkA", 70, kStatSacksAllowed)},
     110},
    {{Whole("Fumb", 55, kStatFumbles), Whole("Rcov", 55, kStatFumbleRecoveries),
      Whole("TD", 55, kStatFumbleReturnTouchdowns), Whole("Forcd", 55, kStatForcedFumbles)},
     100},
};

// Category numbers start at 1 and the table at 0. A number outside the known range falls back to
// the first entry, so the index stays inside the table.
const CategoryColumns& ColumnsOf(int category) {
    return kCategories[category >= kCategoryPassing && category <= kCategoryMisc ? category - 1 : 0];
}

// A ratio is scaled before the division to keep one decimal: 90 yards on 20 attempts with scale 10
// give 45 tenths, or 4.5, and 3 completions of 4 with scale 1000 give 750 tenths, or 75.0 per
// cent. The product is formed in 64 bits so that the scale cannot overflow it.
std::string CellText(const Column& c, const PlayerSeasonLine& line) {
    if (c.divisor == kNone) return c.scale ? StatText::Tenths(line.Stat(c.stat)) : std::to_string(line.Stat(c.stat));
    return StatText::Tenths(StatText::Ratio(int64_t{line.Stat(c.stat)} * c.scale, line.Stat(c.divisor)));
}

constexpr const char* kLoadErrorTitle = "Game Load Error";
constexpr const char* kMissingArchive = "Unable to load past season data file. Saved game is missing.";
constexpr const char* kDamagedArchive = "Unable to load past season data file. Saved game is corrupted.";

}  // namespace

const DialogTemplate& CSeasonStatsDlg::Template() { return kTemplate; }

CSeasonStatsDlg::CSeasonStatsDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CSeasonStatsDlg, CHistoryScreenDlg)
    ON_NOTIFY(NM_RETURN, IDC_GAMES, &CSeasonStatsDlg::OnReturnInList)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

CSeasonStatsDlg::LineSource CSeasonStatsDlg::FindFirstLine(int& first) const {
    // Set before any return, so the caller gets a defined value with kNone too.
    first = 0;
    if (!m_pBlocks || !m_pBlocks->state || m_nPlayer < 0 || static_cast<size_t>(m_nPlayer) >= m_pBlocks->players.size())
        return LineSource::kNone;
    const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(m_nPlayer)];
    // The current season is tested first because its lines are in memory; the player's archive
    // slots are searched for other years alone.
    if (m_nYear == m_pBlocks->state->Year()) {
        first = p.FirstSeasonLine();
        return LineSource::kCurrent;
    }
    for (int i = 0; i < PlayerRecord::kMaxArchivedSeasons; ++i) {
        if (p.ArchiveYear(i) != m_nYear) continue;
        first = p.ArchiveFirstLine(i);
        return LineSource::kArchive;
    }
    return LineSource::kNone;
}

std::string CSeasonStatsDlg::Caption(bool found) const {
    return found ? m_strPlayerName + " - " + std::to_string(m_nYear) : m_strPlayerName;
}

// The order must match the cells BuildRows makes: three fixed columns, the category's columns,
// then the opponent. OnInitDialog relies on the same positions when it picks the shares.
std::vector<std::string> CSeasonStatsDlg::Headings() const {
    std::vector<std::string> headings = {"Team", "GP", "GS"};
    for (const Column& c : ColumnsOf(m_nCategory).columns) headings.push_back(c.heading);
    headings.push_back("Opp");
    return headings;
}

bool CSeasonStatsDlg::LoadLines(LineSource source, int first) {
    // Cleared first, so a failed load leaves no lines of an earlier one behind.
    for (PlayerSeasonLine& line : m_lines) line.Clear();
    constexpr int n = PlayerSeasonLine::kLinesPerPlayer;
    if (source == LineSource::kCurrent) {
        const auto& lines = m_pBlocks->seasonLines;
        // The negative test comes before the cast, which would turn -1 into a huge index. The
        // whole block must fit, not just its first line; otherwise the load fails without a
        // message.
        if (first < 0 || static_cast<size_t>(first) + n > lines.size()) return false;
        std::copy_n(lines.begin() + first, n, m_lines);
        return true;
    }
    if (source != LineSource::kArchive) return false;
    CSeasonArchiveReader archive;
    SeasonArchiveStatus status =
        archive.Open(SeasonArchivePath(m_pBlocks->settings->Path(UniverseSettings::kCurrentSavePath), m_nYear));
    // The block must lie within the archive's lines: a short or foreign file is damaged.
    if (status == SeasonArchiveStatus::kOk) status = archive.Read(first, n, m_lines);
    if (status == SeasonArchiveStatus::kOk) return true;
    // Clears again in case the failed read had already filled some lines. A missing archive has
    // its own message; any other failure is reported as damaged.
    for (PlayerSeasonLine& line : m_lines) line.Clear();
    m_logic.ShowMessage(status == SeasonArchiveStatus::kMissing ? kMissingArchive : kDamagedArchive, kLoadErrorTitle,
                        0);
    return false;
}

std::vector<CSeasonStatsDlg::Row> CSeasonStatsDlg::BuildRows() const {
    std::vector<Row> rows;
    // Histories are indexed by seasons back from the current one: 0 is the current year, 2 the
    // year before last. A year later than the current one gives a negative value and finds no
    // history.
    const int back = m_pBlocks->state->Year() - m_nYear;
    // A season the history no longer keeps shows its games without results.
    const SeasonHistoryRecord* history = back >= 0 && static_cast<size_t>(back) < m_pBlocks->histories.size()
        ? &m_pBlocks->histories[static_cast<size_t>(back)]
        : nullptr;
    const CategoryColumns& category = ColumnsOf(m_nCategory);
    for (int i = 0; i < PlayerSeasonLine::kLinesPerPlayer; ++i) {
        const PlayerSeasonLine& line = m_lines[i];
        // Lines without a game are skipped, but i still counts them, because the week is worked
        // out from the line's position in the block.
        if (line.Stat(kStatGamesPlayed) <= 0) continue;
        const int team = line.Team(), opponent = line.Opponent();
        Row row;
        row.cells = {TeamCityAbbrev(team), std::to_string(line.Stat(kStatGamesPlayed)),
                     std::to_string(line.Stat(kStatGamesStarted))};
        for (const Column& c : category.columns) row.cells.push_back(CellText(c, line));
        // Game i of the season was played in week i + 1 or, after the bye, i + 2.
        int found = -1;
        // A game row holds the stage in column 0, the visitor's score and team in 1 and 2, and the
        // home score and team in 3 and 4. Line i = 3 is looked for in weeks 4 and 5, and both
        // teams must match, in either role. Without a history the loop does not run and found
        // stays -1.
        for (int k = 0; history && k < SeasonHistoryRecord::kGameRows; ++k) {
            const int stage = history->GameRow(k, 0);
            if (stage != i + kStageFirstRegular && stage != i + kStageFirstRegular + 1) continue;
            const int visitor = history->GameRow(k, 2), home = history->GameRow(k, 4);
            if ((visitor == team && home == opponent) || (visitor == opponent && home == team)) found = k;
        }
        // "at" needs a game found with the player's team as visitor; a game without a result
        // therefore reads "vs" and has no score.
        std::string opp = found >= 0 && history->GameRow(found, 2) == team ? "at " : "vs ";
        opp += TeamCityAbbrev(opponent);
        if (found >= 0) {
            const bool visiting = history->GameRow(found, 2) == team;
            // The player's team comes first whether it visited or hosted: a visitor's 17 against a
            // home side's 24 reads "(17-24)" and gets the lost icon. Equal scores get kIconOther.
            const int own = history->GameRow(found, visiting ? 1 : 3),
                      theirs = history->GameRow(found, visiting ? 3 : 1);
            opp += " (" + std::to_string(own) + "-" + std::to_string(theirs) + ")";
            row.icon = own > theirs ? kIconWon : own < theirs ? kIconLost : kIconOther;
        }
        row.cells.push_back(opp);
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---- the screen ------------------------------------------------------------------------------

void CSeasonStatsDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_GAMES, m_list);
}

BOOL CSeasonStatsDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    // When the common setup fails, nothing below may run, since it reads the game data and
    // prepares the controls.
    if (!InitCommon({{m_btnExit, IDOK}})) return TRUE;
    int first = 0;
    const LineSource source = FindFirstLine(first);
    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    SetWindowText(Caption(source != LineSource::kNone).c_str());
    CRect client;
    m_list.GetClientRect(&client);
    const std::vector<std::string> headings = Headings();
    const CategoryColumns& category = ColumnsOf(m_nCategory);
    for (size_t c = 0; c < headings.size(); ++c) {
        // Positions 0 to 2 are the fixed columns and the last is the opponent, so column c in
        // between is the category's column c - 3. Passing has 10 headings: 3 to 8 are its own and
        // 9 is the opponent.
        int share = c == 0             ? 45
            : c < 3                    ? 30
            : c == headings.size() - 1 ? category.opponentShare
                                       : category.columns[c - 3].share;
        const int format = c == 0 ? LVCFMT_CENTER : LVCFMT_RIGHT;
        m_list.InsertColumn(static_cast<int>(c), headings[c].c_str(), format,
                            CLeagueLogic::ColumnWidth(share, kDenominator, client, FALSE));
        m_list.StyleColumnHeader(static_cast<int>(c));
    }
    // A failed load leaves the window open with its headings and no rows. With no source at all,
    // the load is skipped and the empty list is still finished below.
    if (source != LineSource::kNone && !LoadLines(source, first)) return TRUE;
    if (source != LineSource::kNone) {
        int item = 0;
        for (const Row& r : BuildRows()) {
            m_list.InsertItem(item, r.cells[0].c_str(), r.icon);
            m_list.SetItemData(item, static_cast<DWORD_PTR>(item));
            for (size_t c = 1; c < r.cells.size(); ++c) m_list.SetItemText(item, static_cast<int>(c), r.cells[c]);
            ++item;
        }
    }
    FitLastColumn(m_list);
    m_list.UpdateStripeBackground();
    return TRUE;
}

// The list only shows the games: Return in it closes the screen as Exit does.
void CSeasonStatsDlg::OnReturnInList(NMHDR*, LRESULT* result) {
    *result = 0;
    EndDialog(IDOK);
}
