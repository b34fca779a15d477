// Periods, coin tosses, the order of steps of one play, and the quick game.
#include "engine/GameWindowDlg.h"

#include <cstdio>
#include <cstring>

#include "league/LeagueBlocks.h"

namespace {
// A playoff game goes on until somebody scores; past this many extra periods it is stopped
// as it stands, so that no game can run without end.
const int kMaxExtraOvertimes = 100;
// No period needs anywhere near this many plays; a period that does is ended.
const int kMaxPlaysPerPeriod = 2000;
}  // namespace

// An unwatched game never waits for the user, even when his team is playing.
bool CGameWindowDlg::UserCallsPlaysNow() const {
    return m_userCallsPlays == 1 && m_watched == 1 && (m_userTeamIsSide0 == 1 || m_userTeamIsSide1 == 1);
}

// Copies the logic's table pointers into the window, so the logic has to be attached first. The
// pointers are borrowed: the blocks must outlive the window's use of them, and their storage must
// not move meanwhile.
void CGameWindowDlg::Attach(LeagueBlocks& b) {
    m_logic.Attach(b);
    const CLeagueLogic& L = m_logic;
    m_pLeagueState = L.m_pLeagueState;
    m_pUniverseSettings = L.m_pSettings;
    m_pLeagueCounts = L.m_pCounts;
    m_pColorScheme = L.m_pColors;
    m_pPlayers = L.m_pPlayers;
    m_pQuarterbacks = L.m_pQuarterbacks;
    m_pSeasonLines = L.m_pSeasonLines;
    m_pSeasonHistories = L.m_pSeasonHistories;
    m_pTeams = L.m_pTeams;
    m_pLastNames = L.m_pLastNames;
    m_pFirstNames = L.m_pFirstNames;
    m_pSchedule = L.m_pSchedule;
    m_pScouts = L.m_pScouts;
    m_pCoaches = L.m_pCoaches;
    m_pInjuryTypes = L.m_pInjuryTypes;
    m_pCities = L.m_pCities;
    // Every plane of the records goes to the league's one record book.
    for (RecordBook*& plane : m_pRecordBook) plane = b.recordBook.get();
    // Empty tables become null rather than a pointer to no elements, so null is the sign that
    // there is nothing to read.
    m_pWeekPerformance = b.weekPerformances.empty() ? nullptr : b.weekPerformances.data();
    m_pPlayCalls = b.playCalls.empty() ? nullptr : b.playCalls.data();
}

// The reverse of Attach for the tables the logic holds, run at the start of a game so that both
// objects read the same league. The record book, week performances and play calls stay with the
// window.
void CGameWindowDlg::CopyPointersToLogic() {
    m_logic.m_pLeagueState = m_pLeagueState;
    m_logic.m_pSettings = m_pUniverseSettings;
    m_logic.m_pCounts = m_pLeagueCounts;
    m_logic.m_pColors = m_pColorScheme;
    m_logic.m_pPlayers = m_pPlayers;
    m_logic.m_pQuarterbacks = m_pQuarterbacks;
    m_logic.m_pSeasonLines = m_pSeasonLines;
    m_logic.m_pSeasonHistories = m_pSeasonHistories;
    m_logic.m_pTeams = m_pTeams;
    m_logic.m_pLastNames = m_pLastNames;
    m_logic.m_pFirstNames = m_pFirstNames;
    m_logic.m_pSchedule = m_pSchedule;
    m_logic.m_pScouts = m_pScouts;
    m_logic.m_pCoaches = m_pCoaches;
    m_logic.m_pInjuryTypes = m_pInjuryTypes;
    m_logic.m_pCities = m_pCities;
}

// Puts the game back to its opening state. The depth charts, weather, temperature and neutral-site
// flag are read here and must already be set.
void CGameWindowDlg::ResetGameState() {
    ForgetFacts();
    m_groupEntriesTaken = false;
    // A negative bound means not yet worked out; CheckInjuries computes it after the first play
    // that needs it.
    m_injuryWordBound = -1;
    for (auto& side : m_formationOdds)
        for (FormationOdds& odds : side) odds.passer = -2;
    m_period = 1;
    m_minutes = 15;
    m_seconds = 0;
    m_down = 1;
    m_toGo = 10;
    m_ballSpot = 0;
    m_foulSpot = 0;
    for (int s = 0; s < 2; ++s) {
        m_score[s] = 0;
        m_timeOuts[s] = 3;
        m_timeOutWanted[s] = 0;
        m_coachingEdge[s] = 0;
        m_firstSnapPending[s] = 1;
        m_firstSnapTaken[s] = 0;
        m_firstSnapQuarterback[s] = -1;
        m_trailed[s] = 0;
        m_driveCount[s] = 0;
        m_finesseOutsideRuns[s] = m_finesseInsideRuns[s] = m_backPasses[s] = 0;
    }
    std::memset(m_periodPoints, 0, sizeof m_periodPoints);
    std::memset(m_totals, 0, sizeof m_totals);
    std::memset(m_drives, 0, sizeof m_drives);
    std::memset(m_quarterbackFlags, 0, sizeof m_quarterbackFlags);
    std::memset(m_runDirectionUses, 0, sizeof m_runDirectionUses);
    std::memset(m_formationUses, 0, sizeof m_formationUses);
    std::memset(m_passDistanceUses, 0, sizeof m_passDistanceUses);
    std::memset(m_rushByDirection, 0, sizeof m_rushByDirection);
    std::memset(m_passByDistance, 0, sizeof m_passByDistance);
    for (int s = 0; s < 11; ++s) m_offenseLineup[s] = m_defenseLineup[s] = 0;
    ClearBlock(m_runResult);
    ClearBlock(m_passResult);
    ClearBlock(m_kickoffResult);
    ClearBlock(m_onsideResult);
    ClearBlock(m_puntResult);
    ClearBlock(m_fieldGoalResult);
    ClearBlock(m_pendingPenalty);
    m_passCall = m_playType = m_formation = m_strengthRight = m_finesseRun = m_obviousPass = 0;
    m_playKind = m_kickoffPending = m_hurryUp = m_shotgun = 0;
    m_pendingRunoff = m_applyingRunoff = m_clockEvent = m_clockStopped = m_untimedDown = m_untimedSecond = 0;
    m_driveResult = 12;
    m_drivePlays = m_driveYards = m_redZoneVisited = 0;
    m_seriesMark = m_penaltyPending = 0;
    m_userCallThisPlay = m_userCalledOffense = m_userCalledDefense = 0;
    m_waitingForCall = m_userCallPending = m_userTryPending = 0;
    m_fakeKick = m_expectOnside = m_onsideOutOfBounds = m_kickedOff = 0;
    m_playText[0] = m_logLine[0] = m_introText[0] = m_penaltyText[0] = 0;
    m_marqueeHead[0] = m_marqueeBody[0] = m_marqueeLine[0] = 0;
    m_marqueeShown = 0;
    m_introPending = 1;
    m_gameFinished = 0;
    m_overtimePeriodsPlayed = 0;
    m_homeEdge = m_neutralSite ? 0 : 7;
    // Only words 5 to 65 and 67 are cleared; the rest of a roster row, such as word 66, keeps its
    // value from before the game.
    for (int e = 0; e < 92; ++e) {
        for (int w = 5; w <= 65; ++w) m_roster[e][w] = 0;
        m_roster[e][67] = 0;
    }
    ClearOnField(0);
    ClearOnField(1);
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 84; ++k)
            if (ValidEntry(m_depth[s][k])) m_roster[m_depth[s][k]][kDepthChartFlag] = 1;
    // Temperature counts only under weather code 0: 40 degrees or less is cold, 90 or more is hot,
    // and a rainy game at 35 is neither.
    m_coldGame = m_weather == 0 && m_temperature < 41;
    m_hotGame = m_weather == 0 && m_temperature > 89;
    m_rainGame = m_weather == 1;
    m_stormGame = m_weather == 2;
    m_snowGame = m_weather == 3;
}

// The winner receives, so m_tossSide and m_possession name the side that kicks. If side 0 wins,
// side 1 kicks from 30.
void CGameWindowDlg::CoinToss() {
    int w = m_logic.RandomRange(0, 1);
    char line[96] = {};
    SET_TEXT(line, m_sideName[w]);
    APPEND(line, " won the toss and elected to receive.\r\n");
    if (m_writeLog == 1) m_logic.PutString(line, m_logFile);
    APPEND(m_introText, line);
    m_tossSide = 1 - w;
    m_possession = m_tossSide;
    m_ballSpot = m_tossSide == 0 ? 70 : 30;
    m_driveSide = m_tossSide;
    m_driveResult = 12;
}

// Prepares the game, then either plays it to the end before returning or hands a watched one to
// the hooks. The toss comes after the files are opened because it writes to the log.
int CGameWindowDlg::OnInitDialog() {
    CopyPointersToLogic();
    ResetGameState();
    ComputeUnitChemistry();
    // The remainder keeps the text to eight digits: 123456789 becomes 23456789.
    std::snprintf(m_logNumberText, sizeof m_logNumberText, "%08d", m_logNumber % 100000000);
    std::snprintf(m_boxNumberText, sizeof m_boxNumberText, "%08d", m_boxNumber % 100000000);
    // This has to come before the text flags below, which read m_writeLog after the hook may have
    // changed it.
    Hooks().OpenGameFiles(*this);  // may give up a file it cannot create
    // The box score takes only the scoring lines, which are built for it on their own.
    m_buildText = m_watched != 0 || m_writeLog == 1;
    m_showText = m_watched != 0;
    char weather[96] = {};
    static const char* const kWeather[4] = {"fair", "rain", "stormy", "snow"};
    SET_TEXT(weather, "\r\nWeather: ");
    APPEND_INT(weather, m_temperature);
    APPEND(weather, " degrees, ");
    // A code outside 0-3 is worded as fair instead of reading past the table.
    APPEND(weather, kWeather[(m_weather >= 0 && m_weather <= 3) ? m_weather : 0]);
    APPEND(m_introText, weather);
    APPEND(m_introText, ".\r\n");
    Hooks().WriteWeatherLine(*this, weather);
    CoinToss();
    if (m_watched == 0) {
        PlayQuickGame();
        return 1;
    }
    // These flags must be set before the watched game starts, because UserCallsPlaysNow needs one
    // of them to let the user call plays.
    m_userTeamIsSide0 = m_sideTeam[0] == UserTeam() ? 1 : 0;
    m_userTeamIsSide1 = m_sideTeam[1] == UserTeam() ? 1 : 0;
    if (m_userTeamIsSide0 || m_userTeamIsSide1) m_userCallsPlays = 1;
    m_phase = 0;
    Hooks().StartWatchedGame(*this);
    return 1;
}

// Each AdvancePeriod call plays a whole period when the game is unwatched, or sets phase 3 when no
// further period is due.
void CGameWindowDlg::PlayQuickGame() {
    m_phase = 1;
    while (m_phase != 3) AdvancePeriod();
    // BeginPeriod has already counted on to the next period, so this steps back to the last one
    // played: a game settled in regulation ends with 5 and goes back to 4.
    m_period -= 1;
    Hooks().AfterGame(*this);
    m_gameFinished = 1;
}

void CGameWindowDlg::MarkLastPlayOnField() {
    for (int e = 0; e < 92; ++e) m_roster[e][kOnFieldFlag] = m_onField[e];
}

// m_period names the period about to start. Phase 1 means play is on, 2 that the period is over
// and 3 that the game is.
void CGameWindowDlg::AdvancePeriod() {
    // Used for the third quarter and the first overtime. The second and fourth quarters skip it,
    // so down, distance, spot and time-outs carry over.
    auto restartHalf = [this]() {
        m_timeOuts[0] = m_timeOuts[1] = 3;
        m_timeOutWanted[0] = m_timeOutWanted[1] = 0;
        m_clockEvent = 0;
        m_down = 1;
        m_toGo = 10;
    };
    // The clock needs no setting here, as ResetGameState left it at 15:00 and the toss has placed
    // the ball.
    if (m_period == 1) {
        m_phase = 1;
        BeginPeriod();
    } else if (m_period == 2 || m_period == 4) {
        m_minutes = 15;
        m_seconds = 0;
        m_phase = 1;
        BeginPeriod();
    } else if (m_period == 3) {
        m_minutes = 15;
        m_seconds = 0;
        m_phase = 1;
        restartHalf();
        // m_tossSide kicked off the game, so the other side kicks now: if side 0 opened, side 1
        // kicks from 30.
        m_possession = 1 - m_tossSide;
        m_ballSpot = m_possession == 1 ? 30 : 70;
        BeginPeriod();
    } else if (m_period == 5 && m_score[0] == m_score[1]) {
        restartHalf();
        m_minutes = 15;
        m_seconds = 0;
        int w = m_logic.RandomRange(0, 1);
        char line[96] = {};
        SET_TEXT(line, "\r\nStart of Overtime: ");
        APPEND(line, m_sideName[w]);
        APPEND(line, " won the toss and elected to receive.\r\n");
        if (m_writeLog == 1) m_logic.PutString(line, m_logFile);
        // The new toss replaces the old one, again storing the side that kicks.
        m_tossSide = 1 - w;
        m_possession = m_tossSide;
        m_ballSpot = m_tossSide == 0 ? 70 : 30;
        m_phase = 1;
        BeginPeriod();
    } else if (m_period == 5) {
        m_phase = 3;
        MarkLastPlayOnField();
    } else if (m_score[0] != m_score[1] || SeasonStage() < 23 || m_overtimePeriodsPlayed >= kMaxExtraOvertimes) {
        // From period 6 on, play continues only while the score is level, the season stage is 23
        // or more and the cap is not reached. At an earlier stage a tie stands after one overtime.
        m_phase = 3;
        MarkLastPlayOnField();
    } else {
        // A further overtime resets the clock and the time-out requests but has no toss or
        // kickoff, so the series goes on where it stood.
        m_overtimePeriodsPlayed += 1;
        m_minutes = 15;
        m_seconds = 0;
        m_timeOutWanted[0] = m_timeOutWanted[1] = 0;
        m_clockEvent = 0;
        m_phase = 1;
        BeginPeriod();
        // Holds the number at 8 however long an unwatched game lasts; m_overtimePeriodsPlayed does
        // the counting for the cap.
        if (m_period == 9) m_period = 8;
    }
}

// Logs the heading and, in an unwatched game, plays the period out. A watched game returns with
// the phase still 1 and its plays yet to be run.
void CGameWindowDlg::BeginPeriod() {
    static const char* const kNames[5] = {"", "First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter"};
    if (m_writeLog == 1) {  // the line is for the log alone
        char line[96] = {};
        SET_TEXT(line, "\r\n!Beginning of ");
        if (m_period >= 1 && m_period <= 4) {
            APPEND(line, kNames[m_period]);
        } else {
            APPEND(line, "Overtime ");
            APPEND_INT(line, m_period - 4);
        }
        APPEND(line, ".\r\n");
        APPEND(line, m_possession == 1 ? "*" : "$");
        m_logic.PutString(line, m_logFile);
    }
    // Only these periods open with a kickoff; the others resume the series in progress.
    if (m_period == 1 || m_period == 3 || m_period == 5) m_kickoffPending = 1;
    if (m_watched == 0) {
        m_playsThisPeriod = 0;
        // FinishPlay sets phase 2 through CheckEndOfPeriod. The play cap does the same, so a clock
        // that fails to run down cannot hold the loop.
        while (m_phase == 1) {
            RunPlay();
            if (++m_playsThisPeriod >= kMaxPlaysPerPeriod) m_phase = 2;
        }
        m_period += 1;
    }
}

void CGameWindowDlg::CheckEndOfPeriod() {
    // An untimed down keeps the period open at 0:00. RunPlay clears the flag before each play, so
    // it must be granted again to extend the period further.
    if (m_minutes == 0 && m_seconds == 0 && m_untimedDown == 0) m_phase = 2;
    // Overtime is sudden death: any lead ends it, whatever the clock says.
    if (m_period >= 5 && m_score[0] != m_score[1]) m_phase = 2;
}

void CGameWindowDlg::FinishPlay() {
    ReportTimeOut();
    MarkGameParticipants();
    CheckInjuries();
    CheckEndOfPeriod();
}

// The step timer is stopped so that no play begins while the user is choosing. The two Continue
// methods undo this by hiding the call window and enabling the pause again.
static void StopForCall(CGameWindowDlg& g) {
    g.m_userCallPending = 1;
    g.Hooks().EnablePause(g, false);
    g.Hooks().ShowCallPlay(g, true);
    g.Hooks().KillStepTimer(g);
}

// Runs and passes clear the series mark first; a field goal attempt sets its own, which the next
// RunPlay reads.
static void Dispatch(CGameWindowDlg& g) {
    switch (g.m_playKind) {
    case 1: g.ExecutePunt(); break;
    case 2: g.ExecuteFieldGoal(); break;
    default:
        g.m_seriesMark = 0;
        if (g.m_passCall == 1) g.ExecutePassPlay();
        else g.ExecuteRunPlay();
        break;
    }
}

// Runs one play from the call to the clean-up. When the user has to call, it returns early and
// ContinueKickoffAfterCall or ContinueScrimmageAfterCall carries on from there.
void CGameWindowDlg::RunPlay() {
    m_userCalledOffense = m_userCalledDefense = m_userCallThisPlay = 0;
    m_fakeKick = m_expectOnside = 0;
    m_untimedDown = 0;
    ClearBlock(m_pendingPenalty);
    TrackDrive();
    if (m_kickoffPending == 1) {
        if (UserCallsPlaysNow()) {
            StopForCall(*this);
            return;
        }
        m_onsideOutOfBounds = 0;
        ExecuteKickoff();
    } else {
        // The log alone reads the series line; most plays' line is a bare separator.
        if (m_waitingForCall != 1 && m_writeLog == 1) {
            // Mark 2 logs a heading with the side in possession, mark 1 a dashed line and any
            // other a blank one. m_waitingForCall keeps the line from being logged twice for the
            // same play.
            const char* separator = m_seriesMark == 1 ? "--\r\n" : "\r\n";
            if (m_seriesMark == 2) {
                char line[96] = {};
                SET_TEXT(line, "\r\n!Possession to ");
                APPEND(line, m_sideName[m_possession]);
                APPEND(line, ".\r\n");
                APPEND(line, m_possession == 1 ? "*" : "$");
                APPEND(line, separator);
                m_logic.PutString(line, m_logFile);
            } else {
                m_logic.PutString(separator, m_logFile);
            }
        }
        if (UserCallsPlaysNow()) {
            m_waitingForCall = 1;
            StopForCall(*this);
            return;
        }
        m_waitingForCall = 0;
        // The play has to be chosen before the personnel, and both lineups filled before the
        // header, the participants and Dispatch use them.
        SetPlayingTimePolicy();
        CallOffensivePlay();
        AssignOffensivePersonnel();
        AssignDefensivePersonnel();
        // The calls' lines are for the window alone: the play header takes the log line over.
        if (m_showText) {
            LogOffensiveCall();
            if (m_playKind == 0) LogDefensiveCall();
        }
        if (m_buildText) FormatPlayHeader();
        m_marqueeShown = 0;
        MarkGameParticipants();
        Dispatch(*this);
    }
    // A penalty still awaiting its decision leaves the play open, so time-outs, injuries and the
    // end of the period are not checked yet.
    if (m_penaltyPending >= 1) return;
    FinishPlay();
}

// Picks up where RunPlay stopped for the user's call. If he called only the defence, the offensive
// play and its personnel are not chosen here and must already be in place.
void CGameWindowDlg::ContinueScrimmageAfterCall() {
    Hooks().ShowCallPlay(*this, false);
    m_marqueeShown = 0;
    SetPlayingTimePolicy();
    if (m_userCalledOffense == 0 && m_userCalledDefense == 0) {
        CallOffensivePlay();
        AssignOffensivePersonnel();
    }
    if (m_userCalledDefense == 1 && m_playKind == 0) m_seriesMark = 0;
    if (m_userCalledOffense == 1) {
        if (m_playKind == 0) m_seriesMark = 0;
        AssignOffensivePersonnel();
        // The user's own choice goes into the first six slots after the automatic assignment,
        // which would otherwise overwrite it.
        if (m_playKind == 0)
            for (int s = 0; s < 6; ++s) m_offenseLineup[s] = m_lastUserSkillPlayers[s];
    }
    AssignDefensivePersonnel();
    LogOffensiveCall();
    if (m_playKind == 0) LogDefensiveCall();
    FormatPlayHeader();
    MarkGameParticipants();
    Dispatch(*this);
    if (m_penaltyPending >= 1) return;
    Hooks().EnablePause(*this, true);
    FinishPlay();
    // With a try waiting for the user the timer stays off, so the game does not step past his
    // choice.
    if (m_userTryPending != 1) Hooks().StartStepTimer(*this, m_timerMs);
}

// The kickoff counterpart of ContinueScrimmageAfterCall: it needs no lineup step here and has the
// same early exit for a pending penalty.
void CGameWindowDlg::ContinueKickoffAfterCall() {
    Hooks().ShowCallPlay(*this, false);
    m_onsideOutOfBounds = 0;
    ExecuteKickoff();
    if (m_penaltyPending >= 1) return;
    Hooks().EnablePause(*this, true);
    FinishPlay();
    if (m_userTryPending != 1) Hooks().StartStepTimer(*this, m_timerMs);
}

// m_possession must already be the kicking side. Side 0 kicks from 70 and side 1 from 30, each its
// own 30-yard line, and the flag makes the next RunPlay a kickoff.
void CGameWindowDlg::SetUpKickoff() {
    m_ballSpot = m_possession == 0 ? 70 : 30;
    m_down = 1;
    m_toGo = 10;
    m_kickoffPending = 1;
}

// As SetUpKickoff, but ten yards further back, from the kicking side's own 20.
void CGameWindowDlg::SetUpSafetyKick() {
    m_ballSpot = m_possession == 0 ? 80 : 20;
    m_down = 1;
    m_toGo = 10;
    m_kickoffPending = 1;
}
