/*
 * Fills and runs the simulation window: the standings of the user's division, the games of the
 * last stage and of this one, and the commands. FillLists rebuilds all four lists from the league
 * state. A click goes through RunCommand, which checks for an opener and a refusal before calling
 * the member function named in kCommandTable. The scoreboard can refresh these lists while it is
 * open; once it closes, AfterScoreboardVisit saves records, moves the phase and renews the mail.
 */
#include "app/SimulationDlg.h"

#include <cstring>

#include "app/EmailDlg.h"
#include "app/PlayerReportScreens.h"
#include "app/RosterScreens.h"
#include "history/StandingsDlg.h"
#include "history/TeamScheduleDlg.h"
#include "history/TeamSummaryDlg.h"
#include "platform/DataExchange.h"
#include "season/StageBar.h"
#include "season/Standings.h"
#include "season/WeekScoreboardDlg.h"

namespace {
constexpr int kLightBlue = 115, kGreen = 110;
constexpr DWORD kListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP;

const DialogTemplate kSimulation = {
    CSimulationDlg::IDD,
    "Simulation Window",
    {140, 0, 155, 234},
    {"Arial", 8},
    {
        {CSimulationDlg::IDC_STANDINGS, Ctl::ReportList, {4, 4, 147, 50}, "", kListStyle},
        {CSimulationDlg::IDC_LAST_STAGE, Ctl::ReportList, {4, 58, 147, 50}, "", kListStyle},
        {CSimulationDlg::IDC_THIS_STAGE, Ctl::ReportList, {4, 112, 147, 50}, "", kListStyle},
        {CSimulationDlg::IDC_COMMANDS, Ctl::ReportList, {4, 166, 147, 64}, "", kListStyle | LVS_NOCOLUMNHEADER},
    },
    WS_CHILD | WS_CAPTION | WS_SYSMENU,
    WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE};

// The commands in row order.
const CommandEntry<CSimulationDlg> kCommandTable[CSimulationDlg::kCommands] = {
    {"Simulate Games", kLightBlue, &CSimulationDlg::OpenScoreboard},
    {"View Team Summary", kLightBlue, &CSimulationDlg::OpenTeamSummary},
    {"View Scouting Report", kLightBlue, &CSimulationDlg::OpenScoutingScreen},
    {"View Full Standings", kLightBlue, &CSimulationDlg::OpenStandings},
    {"View Exhibition Standings", kLightBlue, &CSimulationDlg::OpenStandings},
    {"View Schedules", kLightBlue, &CSimulationDlg::OpenSchedules},
    {"View Power Ratings", kLightBlue, &CSimulationDlg::OpenScoutingScreen},
};
}  // namespace

CSimulationDlg::CSimulationDlg() : CCommandWindow(kSimulation) {}

BEGIN_MESSAGE_MAP(CSimulationDlg, CCommandWindow)
    ON_NOTIFY(NM_CLICK, IDC_COMMANDS, &CSimulationDlg::OnClickCommandList)
END_MESSAGE_MAP()

const char* CSimulationDlg::CommandText(int command, int phase) {
    if (command < 0 || command >= kCommands) return "";
    // Once the season is over the season-only screens show as closed.
    if (phase > kPhaseEndSeason) {
        // Refusal has the same phase test and the same two commands; change both together, or a
        // row shows as closed while its click still works.
        if (command == kScoutingReport) return "##View Scouting Report";
        if (command == kPowerRatings) return "##View Power Ratings";
    }
    return kCommandTable[command].text;
}

bool CSimulationDlg::IsBuilt(int command) {
    // The range test comes first because any other number would read outside kCommandTable.
    return command >= 0 && command < kCommands && kCommandTable[command].Built();
}

// Regular weeks count from the last exhibition stage, so the stage right after it reads Week 1.
// Past the regular season, whatever is not one of the three named rounds gets the default, so
// FillLists tests for a completed season before it asks for this stage's label.
std::string CSimulationDlg::StageLabel(int stage) {
    if (stage < kStageFirstRegular) return "Exhibition Week " + std::to_string(stage);
    if (stage <= kStageLastRegular) return "Week " + std::to_string(stage - kStageLastExhibition);
    switch (stage) {
    case kStageWildCard: return "Wild Card Round";
    case kStageConferenceSemifinal: return "Conference Semifinals";
    case kStageConferenceFinal: return "Conference Finals";
    default: return "Quorvane Bowl";
    }
}

void CSimulationDlg::DoDataExchange(CDataExchange* dx) {
    CCommandWindow::DoDataExchange(dx);
    DDX_Control(dx, IDC_STANDINGS, m_lstStandings);
    DDX_Control(dx, IDC_LAST_STAGE, m_lstLastStage);
    DDX_Control(dx, IDC_THIS_STAGE, m_lstThisStage);
    DDX_Control(dx, IDC_COMMANDS, m_lstCommands);
}

BOOL CSimulationDlg::OnInitDialog() {
    // Must come first: it runs DoDataExchange, which attaches the list members used below.
    CDialog::OnInitDialog();
    InitCommon();
    CMarrList* lists[4] = {&m_lstStandings, &m_lstLastStage, &m_lstThisStage, &m_lstCommands};
    for (CMarrList* l : lists) PrepareList(*l);
    CRect client;
    m_lstStandings.GetClientRect(&client);
    m_lstStandings.InsertColumn(0, "Team", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(170, 230, client, FALSE));
    m_lstStandings.InsertColumn(1, "Record", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(60, 230, client, FALSE));
    for (CMarrList* l : {&m_lstLastStage, &m_lstThisStage}) {
        l->GetClientRect(&client);
        l->InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    }
    AddCommandColumns(m_lstCommands);
    for (CMarrList* l : lists)
        for (int c = 0; c < l->GetColumnCount(); ++c) l->StyleColumnHeader(c);
    return TRUE;
}

int CSimulationDlg::DivisionOf(int team) const {
    const UniverseSettings* settings = Settings();
    if (!settings || team < 0 || team >= kTeams) return -1;
    // Numbers the divisions across conferences: conference 1, division 1 gives 4 + 1 - 5 = 0, and
    // conference 2, division 3 gives 8 + 3 - 5 = 6.
    return settings->Conference(team) * 4 + settings->Division(team) - 5;
}

// The entry is zero-based, one less than the stage number. Without a league, or with an entry
// outside the schedule, the result is empty, which FillGames turns into a placeholder row.
std::vector<std::string> CSimulationDlg::GameLines(int entry) const {
    std::vector<std::string> lines;
    if (!m_pBlocks || !m_pBlocks->state || entry < 0 || entry >= ScheduleEntry::kWeeks) return lines;
    const int user = m_pBlocks->state->UserTeam();
    const int userDivision = DivisionOf(user);
    const int teams = TeamCount();
    auto label = [this](int t) { return std::string(m_szTeamLabels[t]); };
    for (int t = 0; t < teams; ++t) {
        // The schedule holds kWeeks entries per team, one team after the other: team 2, entry 3 is
        // at 2 * kWeeks + 3. The index grows with t, so the first one past the end can stop the
        // loop.
        const size_t at = static_cast<size_t>(t) * ScheduleEntry::kWeeks + static_cast<size_t>(entry);
        if (at >= m_pBlocks->schedule.size()) break;
        const ScheduleEntry& e = m_pBlocks->schedule[at];
        const int o = e.Opponent();
        // An opponent number outside the league's teams counts as no game that week.
        if (o < 0 || o >= teams) continue;
        if (DivisionOf(t) != userDivision && DivisionOf(o) != userDivision) continue;
        // A game stands under both its teams, and only the lower number writes it: teams 3 and 9
        // give one line, at t = 3.
        if (t >= o) continue;
        std::string line = (t == user || o == user) ? "**" : "";
        // A grade below 1 gives a pairing without a score. The site is seen from team t: 1 puts it
        // on the road, 0 at home, and other values print "vs".
        if (e.Grade() < 1) {
            if (e.Site() == 1) line += label(t) + " at " + label(o);
            else if (e.Site() == 0) line += label(o) + " at " + label(t);
            else line += label(o) + " vs " + label(t);
        } else if (e.PointsFor() > e.PointsAgainst()) {
            line += label(t) + " " + std::to_string(e.PointsFor()) + ", " + label(o) + " " +
                std::to_string(e.PointsAgainst());
        } else {
            // The higher score goes first: when t has 17 and its opponent 24, the opponent leads
            // the line. A tie also lands here and lists the opponent first.
            line += label(o) + " " + std::to_string(e.PointsAgainst()) + ", " + label(t) + " " +
                std::to_string(e.PointsFor());
        }
        lines.push_back(line);
    }
    return lines;
}

void CSimulationDlg::SetHeader(CMarrList& list, const std::string& text) {
    LVCOLUMN col;
    col.mask = LVCF_TEXT;
    // pszText is not const, so the text goes into a writable copy that lives until SetColumn
    // returns.
    std::string copy = text;
    col.pszText = copy.data();
    list.SetColumn(0, &col);
}

void CSimulationDlg::FillGames(CMarrList& list, int entry) {
    std::vector<std::string> lines = GameLines(entry);
    if (lines.empty()) lines.push_back("No Games Scheduled");
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i);
        list.InsertItem(row, lines[i].c_str(), kGreen);
        list.SetItemData(row, static_cast<DWORD_PTR>(row));
    }
}

void CSimulationDlg::FillLists() {
    // The labels come first because GameLines and FillStandings read them further down.
    for (int t = 0; t < kTeams; ++t) {
        std::strncpy(m_szTeamLabels[t], TeamLabel(t).c_str(), sizeof m_szTeamLabels[t] - 1);
        // strncpy writes no closing zero when the label fills the space.
        m_szTeamLabels[t][sizeof m_szTeamLabels[t] - 1] = '\0';
    }
    AttachLogic();
    m_lstCommands.DeleteAllItems();
    m_lstStandings.DeleteAllItems();
    m_lstLastStage.DeleteAllItems();
    m_lstThisStage.DeleteAllItems();
    // Null until a game is loaded: the commands are then still listed, with phase 0, while the
    // other three lists stay empty.
    const LeagueState* state = m_bGameLoaded && m_pBlocks ? m_pBlocks->state.get() : nullptr;
    const int phase = state ? state->Phase() : 0;
    for (int c = 0; c < kCommands; ++c) {
        m_lstCommands.InsertItem(c, CommandText(c, phase), kCommandTable[c].icon);
        m_lstCommands.SetItemData(c, static_cast<DWORD_PTR>(c));
        if (!IsBuilt(c)) m_lstCommands.SetItemState(c, LVIS_CUT, LVIS_CUT);
    }
    if (state) {
        const int stage = state->Stage();
        const std::string year = std::to_string(state->Year());
        // The first exhibition stage has none before it to report, and from the end of the season
        // on the greeting replaces the last results.
        if (stage <= kStageFirstExhibition || phase >= kPhaseEndSeason) {
            SetHeader(m_lstLastStage, "Welcome to the " + year + " season");
        } else {
            SetHeader(m_lstLastStage, StageLabel(stage - 1) + ", " + year);
            // The previous stage is stage - 1 and its entry one less: at stage 5 this list is
            // headed by stage 4 and reads entry 3, while the list for this stage reads entry 4.
            FillGames(m_lstLastStage, stage - 2);
        }
        if (stage < kStageSeasonComplete) {
            SetHeader(m_lstThisStage, StageLabel(stage) + ", " + year);
            FillGames(m_lstThisStage, stage - 1);
        } else {
            SetHeader(m_lstThisStage, year + " season complete");
        }
        FillStandings();
    }
    FinishFill(m_lstCommands);
    FinishFill(m_lstStandings, 1);
    FinishFill(m_lstLastStage);
    FinishFill(m_lstThisStage);
}

void CSimulationDlg::OnClickCommandList(NMHDR*, LRESULT* result) {
    RunCommand(SelectedCommand(m_lstCommands));
    *result = 0;
}

// An empty refusal means that nothing here stops the command.
CommandRefusal CSimulationDlg::Refusal(int command) const {
    if (!m_pBlocks || !m_pBlocks->state || m_pBlocks->state->Phase() <= kPhaseEndSeason) return {};
    if (command == kScoutingReport) return {"Access Error", "Scouting Reports are only available during the season."};
    if (command == kPowerRatings) return {"Access Error", "Power Rankings are only available during the season."};
    return {};
}

void CSimulationDlg::RunCommand(int command) {
    // IsBuilt establishes both a valid index and an opener, which the call through kCommandTable
    // below depends on.
    if (!IsBuilt(command) || !m_pBlocks || !m_pBlocks->state) return;
    AttachLogic();
    if (Refuse(Refusal(command))) return;
    (this->*kCommandTable[command].open)(command);
}

void CSimulationDlg::OpenScoreboard(int) {
    UniverseSettings& settings = *Settings();
    // Read before the scoreboard opens, since AfterScoreboardVisit compares these three values
    // with the later ones to see what the visit changed.
    const int stageBefore = m_pBlocks->state->Stage();
    const int nextLog = settings.NextGameLog(), nextBox = settings.NextBoxScore();
    CWeekScoreboardDlg board;
    board.m_pBlocks = m_pBlocks;
    board.m_pColors = m_pColors;
    for (int t = 0; t < kTeams; ++t) {
        // The length is that of the board's row, so a row of m_szTeamNames must be at least as
        // long.
        std::memcpy(board.m_szNicknames[t], m_szTeamNames[t], sizeof board.m_szNicknames[t]);
        board.m_nTeamCities[t] = m_nTeamCities[t];
    }
    board.m_nWatch = settings.ShowGamesMode();
    board.m_nGameSpeed = m_nGameSpeed;
    // Called by the board while it is open; the check keeps FillLists away from lists that have
    // not been created.
    board.m_refreshSimulation = [this] {
        if (m_bCreated) FillLists();
    };
    board.m_openPreview = [this](int first, int second, int site, int spread) {
        OpenGamePreview(*m_pBlocks, first, second, site, spread);
    };
    board.DoModal();
    // The watch mode is kept in the league settings, the speed only in this window.
    settings.SetShowGamesMode(board.m_nWatch);
    m_nGameSpeed = board.m_nGameSpeed;
    AfterScoreboardVisit(stageBefore, nextLog, nextBox, board.m_bSeasonComplete);
}

void CSimulationDlg::OpenScoutingScreen(int command) {
    if (command == kScoutingReport) OpenScoutingReport(*m_pBlocks);
    else OpenPowerRatings(*m_pBlocks);
}

// Relies on FillLists for a league state, which is used unchecked here, and for the AttachLogic
// call before CStandings takes m_logic.
void CSimulationDlg::FillStandings() {
    LeagueState& state = *m_pBlocks->state;
    CStandings standings(m_logic);
    standings.m_nRegularSeason = state.Stage() >= kStageFirstRegular ? 1 : 0;
    standings.ComputeStandings();
    const int user = state.UserTeam();
    const int division = DivisionOf(user);
    const int teams = std::min(TeamCount(), kTeams);
    int row = 0;
    // Places in the outer loop and teams in the inner one give rows in place order without a sort.
    // Teams sharing a place come in team order, and one whose place is not 1 to 4 is left out.
    for (int place = 1; place <= 4; ++place)
        for (int t = 0; t < teams; ++t) {
            const StandingsRecord& r = standings.m_table[t];
            if (DivisionOf(t) != division || r.Place() != place) continue;
            const std::string label = (t == user ? "**" : "") + std::string(m_szTeamLabels[t]);
            std::string record = std::to_string(r.Wins()) + "-" + std::to_string(r.Losses());
            // Ties show only when there are some: 10-6, but 10-5-1.
            if (r.Ties() > 0) record += "-" + std::to_string(r.Ties());
            m_lstStandings.InsertItem(row, label.c_str(), r.Status());
            m_lstStandings.SetItemText(row, 1, record);
            m_lstStandings.SetItemData(row, static_cast<DWORD_PTR>(t));
            ++row;
        }
}

void CSimulationDlg::AfterScoreboardVisit(int stageBefore, int nextLogBefore, int nextBoxBefore, bool seasonComplete) {
    if (!m_pBlocks || !m_pBlocks->state) return;
    AttachLogic();
    const UniverseSettings& settings = *m_pBlocks->settings;
    // Counters that have not moved mean no new log or box score, so the file is not written again.
    if (settings.NextGameLog() != nextLogBefore || settings.NextBoxScore() != nextBoxBefore)
        m_logic.WriteGmRecordsFile();
    LeagueState& state = *m_pBlocks->state;
    // The phase stays as it is when neither the stage moved nor the season ended, so just opening
    // and closing the board does not change it.
    if (state.Stage() != stageBefore || seasonComplete) state.SetPhase(PhaseForStage(state.Stage(), seasonComplete));
    AttachLogic();
    // Cleared before sending, as the reverse order would wipe the new reports. This happens after
    // each visit, even one without a game, and an open email window is refilled last so that it
    // shows the new mail.
    m_logic.ClearMail();
    m_logic.SendWeeklyStaffReports();
    if (m_pEmailWindow && m_pEmailWindow->m_bCreated) m_pEmailWindow->FillList();
}

void CSimulationDlg::ApplyColors() {
    CCommandWindow::ApplyColors();
    CMarrList* lists[4] = {&m_lstStandings, &m_lstLastStage, &m_lstThisStage, &m_lstCommands};
    for (CMarrList* l : lists) {
        // The scheme is handed over before the headers are styled again.
        l->m_pColors = m_pColors;
        for (int c = 0; c < l->GetColumnCount(); ++c) l->StyleColumnHeader(c);
    }
    FinishFill(m_lstStandings, 1);
    FinishFill(m_lstLastStage);
    FinishFill(m_lstThisStage);
    FinishFill(m_lstCommands);
}

void CSimulationDlg::FillScreenInputs(HistoryScreenInputs& screen) {
    screen.FillInputs(*m_pBlocks, m_pColors, m_szTeamNames, m_nTeamCities);
    // The callback runs after this function has returned, so it captures a copy of the pointer,
    // not a reference to the local.
    LeagueBlocks* blocks = m_pBlocks;
    screen.m_openPlayerReport = [blocks](const std::vector<int>& players, int position) {
        OpenPlayerReport(*blocks, players, position);
    };
}

void CSimulationDlg::OpenTeamSummary(int) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    CTeamSummaryDlg summary;
    FillScreenInputs(summary);
    summary.m_nSelectedTeam = m_pBlocks->state->UserTeam();
    summary.DoModal();
}

void CSimulationDlg::OpenStandings(int command) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    CStandingsDlg standings;
    FillScreenInputs(standings);
    // Two rows share this opener; the command number alone decides between regular season and
    // exhibition.
    standings.m_nRegularSeason = command == kFullStandings ? 1 : 0;
    standings.DoModal();
}

void CSimulationDlg::OpenSchedules(int) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    CTeamScheduleDlg schedule;
    FillScreenInputs(schedule);
    schedule.m_nTeam = m_pBlocks->state->UserTeam();
    schedule.m_nSeasonPart = kScheduleRegularSeason;
    schedule.DoModal();
}
