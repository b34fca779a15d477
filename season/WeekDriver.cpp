#include "season/WeekDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "ai/ComputerCoach.h"
#include "ai/DepthChartWords.h"
#include "ai/TeamPlayers.h"
#include "engine/GameWindowDlg.h"
#include "gameday/GameFiles.h"
#include "league/Cohesion.h"
#include "league/LeagueBlocks.h"
#include "gameday/WatchedGameDlg.h"
#include "league/PlayerIdIndex.h"
#include "league/SeasonRecords.h"
#include "platform/MessageBox.h"
#include "season/FranchiseBusiness.h"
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
    // Nobody joins or leaves the league during a stage's games and no id changes: one index of
    // the players by id serves the cohesion before each of them, and the table's order by id
    // is asked once for the game plans.
    const PlayerIdIndex ids(m_logic);
    m_pPlayerIds = &ids;
    m_bPlayersInIdOrder = PlayersInIdOrder(m_logic);
    // Every team plays once in a stage, and only the preparation of its own game moves players
    // to or from it: one walk over the league lists the sides of all the stage's games.
    LeagueLists lists(m_logic);
    m_pStageLists = &lists;
    StageCohesion cohesion(m_logic);
    m_pCohesion = &cohesion;
    for (int t = 0; t < Teams(m_logic) && !m_bStopRequest; ++t)
        if (ListedSide(t, stage - 1) && !m_logic.m_pSchedule[ScheduleEntry::Index(t, stage - 1)].Played()) PlayGame(t);
    m_pPlayerIds = nullptr;
    m_bPlayersInIdOrder = false;
    m_pStageLists = nullptr;
    m_pCohesion = nullptr;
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
    if (s > kStageFirstRegular && s <= kStageWildCard && m_logic.m_pBlocks)
        CSeasonRecordBooks(m_logic, m_logic.m_pBlocks->recordBook.get()).UpdateWeeklyLeaders();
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
    // Each game's window is bound to the league's blocks, so the rules object must have them.
    if (w < 0 || w >= ScheduleEntry::kWeeks || !L.m_pBlocks) return false;
    ScheduleEntry& cellA = L.m_pSchedule[ScheduleEntry::Index(A, w)];
    const int B = cellA.Opponent();
    if (B < 0 || B >= Teams(L) || cellA.Played()) return false;
    const bool neutral = cellA.Site() >= 2;

    // Without the user's side nobody joins or leaves either team before the computer's
    // preparation: the sides are listed at once, and the gate counts their players from the lists.
    // In a stage the lists are at hand whoever plays, and the user's preparation follows them too.
    TeamPlayers lists[2];
    const int user = ls.UserTeam();
    const bool computerOnly = A != user && B != user;
    const bool listed = computerOnly || m_pStageLists;
    if (m_pStageLists) {
        m_pStageLists->Take(B, lists[0]);
        m_pStageLists->Take(A, lists[1]);
    } else if (listed) {
        TeamPlayers::ListBoth(L, B, A, lists[0], lists[1]);
    }
    // The gate and the conditions are booked only once the game counts.
    if (neutral) m_gate.ComputeNeutralGate(B, A, w);
    else m_gate.ComputeHomeGate(B, A, w, listed ? lists : nullptr);
    if (!PrepareSides(A, B, lists, listed)) return false;
    // The lists now hold every player of the two teams, and the free agents as the side the
    // computer prepared last has them: that side's list took in the other side's releases.
    if (m_pStageLists) {
        m_pStageLists->Keep(B, lists[0]);
        m_pStageLists->Keep(A, lists[1]);
        m_pStageLists->KeepFreeAgents(lists[A == user ? 0 : 1]);
    }
    // Only the players who joined or left a side have a new year joined: the computer's moves
    // are all in the two teams' lists, the user's releases among the free agents.
    if (m_pCohesion) {
        for (const TeamPlayers& list : lists)
            for (int i : list) m_pCohesion->Forget(i);
        if (!computerOnly)
            for (int i : lists[A == user ? 0 : 1].FreeAgents()) m_pCohesion->Forget(i);
    }

    auto window = std::make_unique<CGameWindowDlg>();
    CGameWindowDlg& g = *window;
    CGameDayHooks hooks;
    SetUpWindow(g, hooks, A, B, neutral);
    DressSides(g, A, B, lists);
    // Nobody joins or leaves a team during its game: the post-game update walks both lists.
    std::vector<int> sidePlayers(static_cast<size_t>(lists[0].size() + lists[1].size()));
    std::merge(lists[0].begin(), lists[0].end(), lists[1].begin(), lists[1].end(), sidePlayers.begin());
    hooks.sidePlayers = &sidePlayers;
    if (!RunGame(g)) return false;
    if (m_afterGame) m_afterGame(g);

    const int P0 = g.m_score[0], P1 = g.m_score[1];
    BookResult(A, B, P0, P1, stage);
    IndexGameFiles(g, stage, A, B, P0, P1);
    m_bStopRequest = g.m_exitRequested != 0;
    m_nGameSpeed = g.m_timerMs;
    m_nLastMvp = g.m_gameMvp;
    m_nLastWinner = P0 > P1 ? B : A;
    BookScheduleCells(A, B, P0, P1, w);
    BookSeasonBooks(A, B, P0, P1, stage, neutral, lists);
    return true;
}

bool CWeekDriver::PrepareSides(int A, int B, TeamPlayers (&lists)[2], bool listed) {
    CLeagueLogic& L = m_logic;
    const int user = L.m_pLeagueState->UserTeam();
    if (m_pCohesion) m_pCohesion->Update(L, *m_pPlayerIds);
    else L.UpdateTeamCohesion();
    CGameDayRoster roster(L);
    for (int t : {B, A})
        if (t == user) roster.PrepareUserSide(t, listed ? &lists[t == B ? 0 : 1] : nullptr);
    // The user's check may stop the run before his game.
    for (int t : {B, A})
        if (t == user && roster.UserSideChecked()) {
            roster.CheckUserRoster(t);
            if (roster.m_bStopRequest) {
                m_bStopRequest = true;
                return false;
            }
        }
    // One walk over the league lists both sides, unless the caller did before the gate. A
    // computer side's free agents take in those the other side let go before it.
    if (!listed) TeamPlayers::ListBoth(L, B, A, lists[0], lists[1]);
    const bool inIdOrder = m_pPlayerIds ? m_bPlayersInIdOrder : PlayersInIdOrder(L);
    if (B != user) {
        if (A == user && listed) lists[0].ReleasedFrom(L, lists[1]);
        roster.PrepareComputerSide(B, lists[0], inIdOrder, m_pPlayerIds);
    }
    if (A != user) {
        lists[1].ReleasedFrom(L, lists[0]);
        roster.PrepareComputerSide(A, lists[1], inIdOrder, m_pPlayerIds);
    }
    return true;
}

std::string CWeekDriver::GameLocation(int A, int B, bool neutral) const {
    const CLeagueLogic& L = m_logic;
    const ScheduleEntry& cellA = L.m_pSchedule[ScheduleEntry::Index(A, L.m_pLeagueState->Stage() - 1)];
    int location = neutral ? cellA.Site() - 2 : static_cast<int>(L.m_pTeams[B].City());
    location = std::clamp(location, 0, std::max(0, L.m_pSettings->CityCount() - 1));
    std::string where = L.m_pCityNames ? L.m_pCityNames[location].c_str() : "";
    const int state = L.m_pCities ? static_cast<int>(L.m_pCities[location].State()) : 0;
    const LeagueBlocks* b = L.m_pBlocks;
    if (b && state >= 1 && state <= StateRecord::kStates && state <= static_cast<int>(b->stateAbbrevs.size()))
        where += std::string(", ") + b->stateAbbrevs[state - 1].c_str();
    return where;
}

void CWeekDriver::SetUpWindow(CGameWindowDlg& g, CGameDayHooks& hooks, int A, int B, bool neutral) {
    CLeagueLogic& L = m_logic;
    g.Attach(*L.m_pBlocks);
    // A shown game wears the colours of the screen that drives it.
    g.m_pColorScheme = g.m_logic.m_pColors = L.m_pColors;
    // The games of a run share one disk-full box: the driver's.
    g.m_logic.m_pDiskFullWarning = &L;
    g.m_hooks = &hooks;
    const LeagueState& ls = *L.m_pLeagueState;
    CopyText(g.m_location, sizeof g.m_location, GameLocation(A, B, neutral).c_str());
    CopyText(g.m_weekLabel, sizeof g.m_weekLabel, WeekLabel(ls.Stage(), ls.Year()).c_str());
    const bool userPlays = A == ls.UserTeam() || B == ls.UserTeam();
    const UniverseSettings& us = *L.m_pSettings;
    g.m_writeLog = us.GameLogs() == 2 || (us.GameLogs() == 1 && userPlays);
    g.m_writeBox = us.BoxScores() == 2 || (us.BoxScores() == 1 && userPlays);
    // The watch setting: every game, or the user's team's games, are shown in the window.
    g.m_watched = m_nWatch == 2 || (m_nWatch == 1 && userPlays) ? 1 : 0;
    g.m_timerMs = m_nGameSpeed;
    g.m_logNumber = us.NextGameLog();
    g.m_boxNumber = us.NextBoxScore();
    g.m_neutralSite = neutral;
    const int cityCount = us.CityCount();
    const int sides[2] = {B, A};
    for (int s = 0; s < 2; ++s) {
        const int t = sides[s];
        const int city = std::clamp(static_cast<int>(L.m_pTeams[t].City()), 0, std::max(0, cityCount - 1));
        g.m_sideTeam[s] = t;
        g.m_sideCoach[s] = CoachOf(t);
        CopyText(g.m_sideName[s], sizeof g.m_sideName[s], L.m_pCityNames ? L.m_pCityNames[city].c_str() : "");
        CopyText(g.m_sideAbbrev[s], sizeof g.m_sideAbbrev[s], L.m_pCityAbbrevs ? L.m_pCityAbbrevs[city].c_str() : "");
        CopyText(g.m_sideNickname[s], sizeof g.m_sideNickname[s], us.Nickname(t));
    }
    const GameDayConditions& c = m_gate.m_conditions;
    g.m_totalAttendance = c.Attendance();
    g.m_gameDayUnused0 = c[1];
    for (int k = 0; k < GameDayConditions::kTiers; ++k) {
        g.m_seatTiers[k][0] = c.TierAttendance(k);
        g.m_seatTiers[k][1] = c.TierCapacity(k);
    }
    g.m_gameDayUnused1[0] = c[14];
    g.m_gameDayUnused1[1] = c[15];
    g.m_temperature = c.Temperature();
    g.m_weather = c.WeatherKind();
    g.m_totalCapacity = c.Capacity();
}

void CWeekDriver::DressSides(CGameWindowDlg& g, int A, int B, const TeamPlayers (&lists)[2]) const {
    const CLeagueLogic& L = m_logic;
    for (auto& e : g.m_roster) e[kPlayer] = -1;
    // A role nobody dressed fills stays empty (-1): the engine's pickers then find the man.
    std::fill(g.m_depth[0], g.m_depth[0] + 84, -1);
    std::fill(g.m_depth[1], g.m_depth[1] + 84, -1);
    const int sides[2] = {B, A};
    for (int s = 0; s < 2; ++s) {
        const TeamRecord& team = L.m_pTeams[sides[s]];
        // The dressed men by id, each with his entry; of men sharing an id the one dressed last
        // takes the id's slots. The list is in table order, mostly the order of the ids too.
        struct IdEntry {
            int id, entry;
        };
        IdEntry byId[46];
        int filled = 0;
        // The list holds the side's players in table order (and maybe some who left since).
        for (int i : lists[s]) {
            const PlayerRecord& p = L.m_pPlayers[i];
            if (p.Team() != sides[s] || p.RosterStatus() != kRosterActive || filled >= 46 ||
                L.InjuryStatus(i) >= kStatusOut)
                continue;
            const int entry = 46 * s + filled;
            GameRosterEntry& r = g.m_roster[entry];
            r[kPlayer] = i;
            r[kUniform] = p.UniformNumber();
            r[kPositionGroup] = p.PositionGroup();
            r[kExperience] = p.Experience();
            r[kCondition] = L.PlayingCondition(i);
            r[kPosition] = p.Position();
            byId[filled++] = {p.Id(), entry};
        }
        auto idLess = [](const IdEntry& x, const IdEntry& y) { return x.id < y.id; };
        if (!std::is_sorted(byId, byId + filled, idLess)) std::stable_sort(byId, byId + filled, idLess);
        for (int slot = 0; slot < TeamRecord::kDepthSlots; ++slot) {
            const int id = team.DepthSlot(slot);
            if (id == 0) continue;
            const IdEntry* after = std::upper_bound(byId, byId + filled, IdEntry{id, 0}, idLess);
            if (after != byId && (after - 1)->id == id) g.m_depth[s][slot] = (after - 1)->entry;
        }
    }
}

bool CWeekDriver::RunGame(CGameWindowDlg& g) {
    // A quick game is played through inside the window object, a shown one in its window, one
    // step per tick.
    int result = 0;
    if (g.m_watched == 1) {
        CLeagueLogic& L = m_logic;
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
    return true;
}

void CWeekDriver::IndexGameFiles(const CGameWindowDlg& g, int stage, int A, int B, int P0, int P1) {
    m_title = GameTitle(stage, m_logic.m_pLeagueState->Year(), g.m_sideAbbrev[1], P1, g.m_sideAbbrev[0], P0);
    m_bLogWritten = g.m_writeLog == 1;
    m_bBoxWritten = g.m_writeBox == 1;
    m_logNumber = g.m_logNumberText;
    m_boxNumber = g.m_boxNumberText;
    if (m_bLogWritten) IndexGame(true, m_logNumber, stage, B, A);
    if (m_bBoxWritten) IndexGame(false, m_boxNumber, stage, B, A);
}

void CWeekDriver::BookScheduleCells(int A, int B, int P0, int P1, int w) {
    ScheduleEntry& cellA = m_logic.m_pSchedule[ScheduleEntry::Index(A, w)];
    ScheduleEntry& cellB = m_logic.m_pSchedule[ScheduleEntry::Index(B, w)];
    int homeValue = 0, visitorValue = 0;
    ScoreValues(P0, P1, homeValue, visitorValue);
    cellA.SetPointsFor(P1);
    cellA.SetPointsAgainst(P0);
    cellA.SetGrade(visitorValue);
    cellB.SetPointsFor(P0);
    cellB.SetPointsAgainst(P1);
    cellB.SetGrade(homeValue);
    const int attendance = m_gate.m_conditions.Attendance();
    cellA.SetAttendance(attendance);
    cellB.SetAttendance(attendance);
    m_gate.BookGate();
}

void CWeekDriver::BookSeasonBooks(int A, int B, int P0, int P1, int stage, bool neutral,
                                  const TeamPlayers (&lists)[2]) {
    CLeagueLogic& L = m_logic;
    SeasonHistoryRecord& h = L.m_pSeasonHistories[0];
    // Each regular-season game charges a sixteenth of both payrolls.
    if (stage >= kStageFirstRegular && stage <= kStageLastRegular) {
        long long pay[2] = {};
        const int sides[2] = {B, A};
        for (int s = 0; s < 2; ++s)
            for (int i : lists[s])
                if (L.m_pPlayers[i].Team() == sides[s]) pay[s] += L.m_pPlayers[i].Salary(0);
        auto charge = [&h](int t, long long amount) {
            h.SetTeamTable(kLineSalaries, t, h.TeamTable(kLineSalaries, t) + static_cast<int32_t>(amount / 16));
        };
        charge(B, pay[0]);
        charge(A, pay[1]);
    }
    if (stage >= kStageFirstRegular) {
        TeamRecord& ta = L.m_pTeams[A];
        TeamRecord& tb = L.m_pTeams[B];
        if (P1 > P0) {
            ta.SetHeadToHeadWins(B, ta.HeadToHeadWins(B) + 1);
            tb.SetHeadToHeadLosses(A, tb.HeadToHeadLosses(A) + 1);
        } else if (P0 > P1) {
            tb.SetHeadToHeadWins(A, tb.HeadToHeadWins(A) + 1);
            ta.SetHeadToHeadLosses(B, ta.HeadToHeadLosses(B) + 1);
        } else {
            ta.SetHeadToHeadTies(B, ta.HeadToHeadTies(B) + 1);
            tb.SetHeadToHeadTies(A, tb.HeadToHeadTies(A) + 1);
        }
    }
    const ScheduleEntry& cellA = L.m_pSchedule[ScheduleEntry::Index(A, stage - 1)];
    h.AddGame(stage, P1, A, P0, B, cellA.Attendance(), neutral, cellA.Weather());
}

void CWeekDriver::BookResult(int A, int B, int P0, int P1, int stage) {
    CLeagueLogic& L = m_logic;
    const int winner = P0 > P1 ? B : A, loser = winner == A ? B : A;
    const int wc = CoachOf(winner), lc = CoachOf(loser), ws = ScoutOf(winner), ls = ScoutOf(loser);
    auto team = [&](int t, int word) { L.m_pTeams[t][word] += 1; };
    auto coach = [&](int i, int word) {
        if (i >= 0) L.m_pCoaches[i][word] += 1;
    };
    auto scout = [&](int i, int word) {
        if (i >= 0) L.m_pScouts[i][word] += 1;
    };
    if (stage == kStageChampionship) {
        team(winner, TeamRecord::kChampionships);
        coach(wc, CoachRecord::kChampionships);
        scout(ws, ScoutRecord::kChampionships);
    }
    if (stage >= kStageFirstRegular && stage <= kStageLastRegular) {
        if (P0 == P1) {
            team(A, TeamRecord::kRegularSeasonTies), team(B, TeamRecord::kRegularSeasonTies);
            coach(CoachOf(A), CoachRecord::kTies), coach(CoachOf(B), CoachRecord::kTies);
            scout(ScoutOf(A), ScoutRecord::kTies), scout(ScoutOf(B), ScoutRecord::kTies);
        } else {
            team(winner, TeamRecord::kRegularSeasonWins), team(loser, TeamRecord::kRegularSeasonLosses);
            coach(wc, CoachRecord::kWins), coach(lc, CoachRecord::kLosses);
            scout(ws, ScoutRecord::kWins), scout(ls, ScoutRecord::kLosses);
        }
    } else if (stage >= kStageWildCard) {
        team(winner, TeamRecord::kPlayoffWins), team(loser, TeamRecord::kPlayoffLosses);
        coach(wc, CoachRecord::kWins), coach(lc, CoachRecord::kLosses);
        scout(ws, ScoutRecord::kWins), scout(ls, ScoutRecord::kLosses);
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
    UniverseSettings& us = *L.m_pSettings;
    if (log) us.SetNextGameLog(us.NextGameLog() + 1);
    else us.SetNextBoxScore(us.NextBoxScore() + 1);
}
