#include "season/WeekDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ai/ComputerCoach.h"
#include "engine/GameWindowDlg.h"
#include "gameday/GameFiles.h"
#include "gameday/WatchedGameDlg.h"
#include "league/PlayerIdIndex.h"
#include "league/SeasonRecords.h"
#include "platform/MessageBox.h"
#include "season/GameDayRoster.h"
#include "season/GameTextIndex.h"
#include "season/InjuryCourse.h"
#include "season/PlayoffSchedule.h"
#include "season/SeasonAwards.h"
#include "season/SeasonRecords.h"

namespace {

int Teams(const CLeagueLogic& L) { return std::clamp(static_cast<int>(L.m_pLeagueState->TeamCount()), 0, 32); }

void CopyText(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text); }

}  // namespace

CWeekDriver::CWeekDriver(CLeagueLogic& logic) : m_gate(logic), m_logic(logic) {}

std::string CWeekDriver::WeekLabel(int stage, int year) {
    char buf[64];
    if (stage <= 5) std::snprintf(buf, sizeof buf, "Exhibition Week %d", stage);
    else if (stage <= 22) std::snprintf(buf, sizeof buf, "Week %d", stage - 5);
    else
        std::snprintf(buf, sizeof buf, "%s",
                      stage == 23       ? "Wild Card Playoff Games"
                          : stage == 24 ? "Conference Semifinals"
                          : stage == 25 ? "Conference Finals"
                                        : "Quorvane Championship");
    return std::string(buf) + ", " + std::to_string(year);
}

std::string CWeekDriver::GameTitle(int stage, int year, const char* visitorAbbrev, int visitorPoints,
                                   const char* homeAbbrev, int homePoints) {
    char tag[32];
    if (stage <= 5) std::snprintf(tag, sizeof tag, "Exhb 0%d", stage);
    else if (stage <= 22) std::snprintf(tag, sizeof tag, "Week %02d", stage - 5);
    else
        std::snprintf(tag, sizeof tag, "%s",
                      stage == 23       ? "WldCard"
                          : stage == 24 ? "DivPlay"
                          : stage == 25 ? "LgChamp"
                                        : "QV Bowl");
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s, %d -- %s %02d, at %s %02d", tag, year, visitorAbbrev, visitorPoints, homeAbbrev,
                  homePoints);
    return buf;
}

void CWeekDriver::ScoreValues(int P0, int P1, int& home, int& visitor) {
    const int M = std::min(70, std::abs(P1 - P0));
    if (P0 == P1) {
        home = 150;
        visitor = 155;
        return;
    }
    const int v = static_cast<int>(std::sqrt(static_cast<double>(M)) * 15.5);
    if (P0 > P1) {
        home = 168 + v;
        visitor = 136 - v;
    } else {
        visitor = 172 + v;
        home = 132 - v;
    }
}

std::string CWeekDriver::IndexPath(const char* extension) const {
    return std::string(m_logic.m_pSettings->Path(UniverseSettings::kCurrentSavePath)) + extension;
}

int CWeekDriver::CoachOf(int team) const {
    int found = -1;
    for (int i = 0; i < m_logic.m_pCounts->Coaches(); ++i)
        if (m_logic.m_pCoaches[i].Team() == team) found = i;
    return found;
}

int CWeekDriver::ScoutOf(int team) const {
    int found = -1;
    for (int i = 0; i < m_logic.m_pCounts->Scouts(); ++i)
        if (m_logic.m_pScouts[i].Team() == team) found = i;
    return found;
}

bool CWeekDriver::ListedSide(int t, int cell) const {
    const ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(t, cell)];
    const int o = e.Opponent();
    if (o < 0 || o >= Teams(m_logic)) return false;
    return e.Site() == 1 || (e.Site() >= 2 && t < o);
}

bool CWeekDriver::StageFinished() const {
    const int cell = m_logic.m_pLeagueState->Stage() - 1;
    if (cell < 0 || cell >= ScheduleEntry::kWeeks) return false;
    for (int t = 0; t < Teams(m_logic); ++t)
        if (ListedSide(t, cell) && !m_logic.m_pSchedule[ScheduleEntry::Index(t, cell)].Played()) return false;
    return true;
}

void CWeekDriver::PrepareIfNeeded() {
    const LeagueState& ls = *m_logic.m_pLeagueState;
    const int cell = std::min(ls.Stage() - 1, 25);
    if (cell < 0 || ls.Phase() >= kPhaseEndSeason) return;
    for (int t = 0; t < Teams(m_logic); ++t) {
        const ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(t, cell)];
        if (e.Grade() > 0 || e.Weather() > 0) return;
    }
    m_gate.PrepareNextWeek();
}

bool CWeekDriver::PlayStage() {
    const int stage = m_logic.m_pLeagueState->Stage();
    if (stage < 1 || stage > kStageChampionship) return false;
    // Nobody joins or leaves the league during a stage's games: one index of the players by id
    // serves the cohesion before each of them.
    const PlayerIdIndex ids(m_logic);
    m_pPlayerIds = &ids;
    for (int t = 0; t < Teams(m_logic) && !m_bStopRequest; ++t)
        if (ListedSide(t, stage - 1) && !m_logic.m_pSchedule[ScheduleEntry::Index(t, stage - 1)].Played()) PlayGame(t);
    m_pPlayerIds = nullptr;
    if (m_bStopRequest) return false;
    // A stage with nothing left to play moves on, whether or not this run played a game.
    if (StageFinished()) FinishStage();
    return true;
}

void CWeekDriver::FinishStage() {
    LeagueState& ls = *m_logic.m_pLeagueState;
    ls.SetStage(ls.Stage() + 1);
    const int s = ls.Stage();
    CInjuryCourse injuries(m_logic);
    injuries.HealInjuries();
    if (s >= kStageWildCard && s <= kStageChampionship) CPlayoffSchedule(m_logic).SchedulePlayoffRound(m_gate);
    if (s >= 7 && s <= kStageWildCard) CSeasonRecordBooks(m_logic, m_pRecordBook).UpdateWeeklyLeaders();
    if (s <= 10) injuries.RandomAiMoves();
    if (s <= kStageChampionship) m_gate.PrepareNextWeek();
    if (s == kStageSeasonComplete) {
        CSeasonAwards(m_logic).FinishSeason(m_nLastWinner, m_nLastMvp);
        m_bSeasonComplete = true;
    }
}

bool CWeekDriver::PlayGame(int A) {
    CLeagueLogic& L = m_logic;
    LeagueState& ls = *L.m_pLeagueState;
    const int stage = ls.Stage(), w = stage - 1;
    if (w < 0 || w >= ScheduleEntry::kWeeks) return false;
    ScheduleEntry& cellA = L.m_pSchedule[ScheduleEntry::Index(A, w)];
    const int B = cellA.Opponent();
    if (B < 0 || B >= Teams(L) || cellA.Played()) return false;
    ScheduleEntry& cellB = L.m_pSchedule[ScheduleEntry::Index(B, w)];
    const bool neutral = cellA.Site() >= 2;
    const int user = ls.UserTeam();

    // 1-2. Gate and conditions (booked only once the game counts), the location.
    if (neutral) m_gate.ComputeNeutralGate(B, A, w);
    else m_gate.ComputeHomeGate(B, A, w);
    const int cityCount = L.m_pSettings->CityCount();
    int location = neutral ? cellA.Site() - 2 : static_cast<int>(L.m_pTeams[B].City());
    location = std::clamp(location, 0, std::max(0, cityCount - 1));

    // 4-7. Cohesion; the user's side as his options ask, his check, the computer sides.
    L.UpdateTeamCohesion(m_pPlayerIds);
    CGameDayRoster roster(L);
    for (int t : {B, A})
        if (t == user) roster.PrepareUserSide(t);
    for (int t : {B, A})
        if (t == user && roster.UserSideChecked()) {
            roster.CheckUserRoster(t);
            if (roster.m_bStopRequest) {
                m_bStopRequest = true;
                return false;
            }
        }
    for (int t : {B, A})
        if (t != user) roster.PrepareComputerSide(t);

    // 8. The game window.
    auto window = std::make_unique<CGameWindowDlg>();
    CGameWindowDlg& g = *window;
    // The games of a run share one disk-full box: the driver's.
    g.m_logic.m_pDiskFullWarning = &L;
    CGameDayHooks hooks;
    g.m_hooks = &hooks;
    g.m_pLeagueState = L.m_pLeagueState;
    g.m_pUniverseSettings = L.m_pSettings;
    g.m_pLeagueCounts = L.m_pCounts;
    g.m_pColorScheme = L.m_pColors;
    g.m_pPlayers = L.m_pPlayers;
    g.m_pQuarterbacks = L.m_pQuarterbacks;
    g.m_pSeasonLines = L.m_pSeasonLines;
    g.m_pSeasonHistories = L.m_pSeasonHistories;
    g.m_pTeams = L.m_pTeams;
    g.m_pLastNames = L.m_pLastNames;
    g.m_pFirstNames = L.m_pFirstNames;
    g.m_pSchedule = L.m_pSchedule;
    g.m_pScouts = L.m_pScouts;
    g.m_pCoaches = L.m_pCoaches;
    g.m_pInjuryTypes = L.m_pInjuryTypes;
    g.m_pCities = L.m_pCities;
    g.m_pPlayCalls = m_pPlayCalls;
    g.m_pWeekPerformance = m_pWeekPerformance;
    for (int p = 0; p < 7; ++p) g.m_pRecordBook[p] = m_pRecordBook;
    std::string where = L.m_pCityNames ? L.m_pCityNames[location].c_str() : "";
    const int state = L.m_pCities ? static_cast<int>(L.m_pCities[location].State()) : 0;
    if (m_pStateAbbrevs && state >= 1 && state <= StateRecord::kStates)
        where += std::string(", ") + m_pStateAbbrevs[state - 1].c_str();
    CopyText(g.m_location, sizeof g.m_location, where.c_str());
    CopyText(g.m_weekLabel, sizeof g.m_weekLabel, WeekLabel(stage, ls.Year()).c_str());
    const bool userPlays = A == user || B == user;
    const UniverseSettings& us = *L.m_pSettings;
    g.m_writeLog = us.GameLogs() == 2 || (us.GameLogs() == 1 && userPlays);
    g.m_writeBox = us.BoxScores() == 2 || (us.BoxScores() == 1 && userPlays);
    // The watch setting: every game, or the user's team's games, are shown in the window.
    g.m_watched = m_nWatch == 2 || (m_nWatch == 1 && userPlays) ? 1 : 0;
    g.m_timerMs = m_nGameSpeed;
    g.m_logNumber = (*L.m_pSettings)[2099];
    g.m_boxNumber = (*L.m_pSettings)[2100];
    g.m_neutralSite = neutral;
    const int sides[2] = {B, A};
    for (int s = 0; s < 2; ++s) {
        const int t = sides[s];
        const int city = std::clamp(static_cast<int>(L.m_pTeams[t].City()), 0, std::max(0, cityCount - 1));
        g.m_sideTeam[s] = t;
        g.m_sideCoach[s] = CoachOf(t);
        CopyText(g.m_sideName[s], sizeof g.m_sideName[s], L.m_pCityNames ? L.m_pCityNames[city].c_str() : "");
        CopyText(g.m_sideAbbrev[s], sizeof g.m_sideAbbrev[s], L.m_pCityAbbrevs ? L.m_pCityAbbrevs[city].c_str() : "");
        CopyText(g.m_sideNickname[s], sizeof g.m_sideNickname[s], L.m_pSettings->Nickname(t));
    }
    const GameDayConditions& c = m_gate.m_conditions;
    g.m_totalAttendance = c[0];
    g.m_gameDayUnused0 = c[1];
    for (int k = 0; k < 6; ++k) {
        g.m_seatTiers[k][0] = c[2 + 2 * k];
        g.m_seatTiers[k][1] = c[3 + 2 * k];
    }
    g.m_gameDayUnused1[0] = c[14];
    g.m_gameDayUnused1[1] = c[15];
    g.m_temperature = c.Temperature();
    g.m_weather = c.WeatherKind();
    g.m_totalCapacity = c.Capacity();

    for (auto& e : g.m_roster) e[kPlayer] = -1;
    // A role nobody dressed fills stays empty (-1): the engine's pickers then find the man.
    std::fill(g.m_depth[0], g.m_depth[0] + 84, -1);
    std::fill(g.m_depth[1], g.m_depth[1] + 84, -1);
    int filled[2] = {0, 0};
    const int players = L.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        const int s = p.Team() == B ? 0 : p.Team() == A ? 1 : -1;
        if (s < 0 || p.RosterStatus() != 0 || filled[s] >= 46 || L.InjuryStatus(i) >= 4) continue;
        const int entry = 46 * s + filled[s]++;
        GameRosterEntry& r = g.m_roster[entry];
        r[kPlayer] = i;
        r[kUniform] = p.UniformNumber();
        r[kPositionGroup] = p.PositionGroup();
        r[kExperience] = p.Experience();
        r[kCondition] = L.PlayingCondition(i);
        r[66] = p.Position();
        const TeamRecord& team = L.m_pTeams[sides[s]];
        for (int slot = 0; slot < TeamRecord::kDepthSlots; ++slot)
            if (team.DepthSlot(slot) == p.Id() && p.Id() != 0) g.m_depth[s][slot] = entry;
    }

    // 9. The run: a quick game is played through inside the window object, a shown one in its
    // window, one step per tick.
    int result = 0;
    if (g.m_watched == 1) {
        CWatchedGameDlg shown(g, m_pParentWnd);
        shown.m_recommendDepthChart = [&L](int team) { CComputerCoach(L).AutoDepthChart(team); };
        result = static_cast<int>(shown.DoModal());
    } else {
        result = g.DoModal();
    }
    if (result == -1 || result == 3) {
        m_bStopRequest = true;
        return false;
    }
    if (m_afterGame) m_afterGame(g);
    const int P0 = g.m_score[0], P1 = g.m_score[1];

    BookResult(A, B, P0, P1, stage);

    // 12-14. Title and the two index files.
    const char* abbrA = g.m_sideAbbrev[1];
    const char* abbrB = g.m_sideAbbrev[0];
    m_title = GameTitle(stage, ls.Year(), abbrA, P1, abbrB, P0);
    m_bLogWritten = g.m_writeLog == 1;
    m_bBoxWritten = g.m_writeBox == 1;
    m_logNumber = g.m_logNumberText;
    m_boxNumber = g.m_boxNumberText;
    if (m_bLogWritten) IndexGame(true, m_logNumber, stage, B, A);
    if (m_bBoxWritten) IndexGame(false, m_boxNumber, stage, B, A);

    // 15-17. Score values, the window's requests, the schedule cells.
    int homeValue = 0, visitorValue = 0;
    ScoreValues(P0, P1, homeValue, visitorValue);
    m_bStopRequest = g.m_exitRequested != 0;
    m_nGameSpeed = g.m_timerMs;
    m_nLastMvp = g.m_gameMvp;
    m_nLastWinner = P0 > P1 ? B : A;
    cellA.SetPointsFor(P1);
    cellA.SetPointsAgainst(P0);
    cellA.SetGrade(visitorValue);
    cellB.SetPointsFor(P0);
    cellB.SetPointsAgainst(P1);
    cellB.SetGrade(homeValue);
    cellA.SetAttendance(c.Attendance());
    cellB.SetAttendance(c.Attendance());
    m_gate.BookGate();

    // 18-20. Payroll, head to head, the season's game row.
    SeasonHistoryRecord& h = L.m_pSeasonHistories[0];
    if (stage >= kStageFirstRegular && stage <= kStageLastRegular) {
        long long pay[2] = {};
        for (int i = 0; i < players; ++i) {
            const PlayerRecord& p = L.m_pPlayers[i];
            if (p.Team() == B) pay[0] += p.Salary(0);
            if (p.Team() == A) pay[1] += p.Salary(0);
        }
        h[813 + B] += static_cast<int32_t>(pay[0] / 16);
        h[813 + A] += static_cast<int32_t>(pay[1] / 16);
    }
    if (stage >= kStageFirstRegular) {
        TeamRecord& ta = L.m_pTeams[A];
        TeamRecord& tb = L.m_pTeams[B];
        if (P1 > P0) {
            ta[1098 + B] += 1, tb[1130 + A] += 1;
        } else if (P0 > P1) {
            tb[1098 + A] += 1, ta[1130 + B] += 1;
        } else {
            ta[1162 + B] += 1, tb[1162 + A] += 1;
        }
    }
    h.AddGame(stage, P1, A, P0, B, cellA.Attendance(), neutral, cellA.Weather());
    return true;
}

void CWeekDriver::BookResult(int A, int B, int P0, int P1, int stage) {
    CLeagueLogic& L = m_logic;
    const int winner = P0 > P1 ? B : A, loser = winner == A ? B : A;
    const int wc = CoachOf(winner), lc = CoachOf(loser), ws = ScoutOf(winner), ls = ScoutOf(loser);
    auto coach = [&](int i, int word) {
        if (i >= 0) L.m_pCoaches[i][word] += 1;
    };
    auto scout = [&](int i, int word) {
        if (i >= 0) L.m_pScouts[i][word] += 1;
    };
    if (stage == kStageChampionship) {
        L.m_pTeams[winner][TeamRecord::kChampionships] += 1;
        coach(wc, 56);
        scout(ws, 51);
    }
    if (stage >= kStageFirstRegular && stage <= kStageLastRegular) {
        if (P0 == P1) {
            L.m_pTeams[A][1085] += 1, L.m_pTeams[B][1085] += 1;
            coach(CoachOf(A), 54), coach(CoachOf(B), 54);
            scout(ScoutOf(A), 49), scout(ScoutOf(B), 49);
        } else {
            L.m_pTeams[winner][1080] += 1, L.m_pTeams[loser][1084] += 1;
            coach(wc, 52), coach(lc, 53);
            scout(ws, 47), scout(ls, 48);
        }
    } else if (stage >= kStageWildCard) {
        L.m_pTeams[winner][1086] += 1, L.m_pTeams[loser][1087] += 1;
        coach(wc, 52), coach(lc, 53);
        scout(ws, 47), scout(ls, 48);
    }
}

void CWeekDriver::IndexGame(bool log, const std::string& number, int stage, int B, int A) {
    CLeagueLogic& L = m_logic;
    LeagueCounts& counts = *L.m_pCounts;
    const int countWord = log ? LeagueCounts::kGameLogEntries : LeagueCounts::kBoxScoreEntries;
    GameTextIndexEntry e{number, m_title, stage, L.m_pLeagueState->Year(), B, A};
    const bool ok = GameTextIndex::Write(L, IndexPath(log ? ".qlo" : ".qbo"),
                                         log ? GameTextIndex::kLogSignature : GameTextIndex::kBoxSignature,
                                         counts[countWord] + 1, e);
    if (!ok) {
        if (log)
            L.ShowMessage("Unable to save game log manager file. Game logs will not be saved.",
                          "Data File Creation Error", 0);
        else
            MessageBox(nullptr, "Unable to save box score manager file. Box scores will not be saved.",
                       "Data File Creation Error", MB_OK | MB_ICONERROR);
        (log ? m_bLogWritten : m_bBoxWritten) = false;
        return;
    }
    counts[countWord] += 1;
    (*L.m_pSettings)[log ? 2099 : 2100] += 1;
}
