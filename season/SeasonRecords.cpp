#include "season/SeasonRecords.h"

#include <algorithm>
#include <cstring>

#include "gameday/RecordBookRules.h"
#include "league/SeasonRecords.h"
#include "storage/CareerTotals.h"

namespace {

constexpr int kCareerPlane = 0, kSeasonPlane = 1, kTeamSeasonPlane = 4;
constexpr int kLeagueScope = 32;
constexpr int kLastRank = RecordBook::kRanks - 1;
// Name rows: the last name from row 0, the first name from row 19, a zero after each.
constexpr int kLastNameRow = 0, kFirstNameRow = 19;
constexpr int kLastNameChars = 18, kFirstNameChars = 15;
constexpr int kValueRow = 35;

constexpr int kCareerStat[17] = {3, 5, 6, 8, 12, 13, 15, 16, 17, 19, 39, 36, 38, 48, 33, 20, 42};
// -1 the quarterback rating, -2 yards per carry.
constexpr int kSeasonStat[18] = {-1, 5, 6, 8, 12, 13, 15, -2, 16, 17, 19, 39, 36, 38, 48, 33, 20, 42};

// Weekly top-player quota per group: four-man line, three-man line.
constexpr int kQuota43[17] = {0, 2, 2, 2, 2, 4, 2, 3, 3, 1, 1, 3, 3, 2, 3, 3, 3};
constexpr int kQuota34[17] = {0, 2, 2, 2, 2, 4, 2, 3, 3, 1, 1, 3, 2, 3, 3, 3, 3};

// A name as its rows hold it: at most `max` characters, then a zero.
struct CutName {
    int32_t chars[kLastNameChars + 1];
    int len;
    CutName(const char* name, int max) : len(std::min(static_cast<int>(std::strlen(name)), max)) {
        for (int k = 0; k < len; ++k) chars[k] = static_cast<unsigned char>(name[k]);
        chars[len] = 0;
    }
    // True when the rank's rows from row0 of a category's cells hold the name and its closing zero.
    bool HeldBy(const int32_t* cells, int row0, int rank) const {
        const int32_t* at = cells + row0 * RecordBook::kRanks + rank;
        for (int k = 0; k <= len; ++k)
            if (at[k * RecordBook::kRanks] != chars[k]) return false;
        return true;
    }
};

}  // namespace

void CSeasonRecordBooks::UpdateWeeklyLeaders() {
    FlagWeeklyLeaders();
    if (m_logic.m_pLeagueState->Stage() != kStageWildCard || m_pBook == nullptr) return;
    UpdateCareerRecords();
    UpdateSingleSeasonRecords();
    UpdateTeamSeasonRecords();
}

void CSeasonRecordBooks::FlagWeeklyLeaders() {
    const int players = m_logic.m_pCounts->Players();
    const int teams = std::min(32, static_cast<int>(m_logic.m_pLeagueState->TeamCount()));
    for (int i = 0; i < players; ++i) m_logic.m_pPlayers[i].SetWeeklyLeader(0);

    // Candidates by team and group, in player order, with their scores: one array cut into a
    // slice per team and group, counted first, then filled.
    constexpr int kGroups = 17;
    int start[32 * kGroups + 1] = {};
    auto slot = [&](const PlayerRecord& p) {
        const int t = p.Team(), g = p.PositionGroup();
        if (t < 0 || t >= teams || g < 1 || g > 16 || p.WeeksOut() >= 2) return -1;
        return t * kGroups + g;
    };
    for (int i = 0; i < players; ++i) {
        const int s = slot(m_logic.m_pPlayers[i]);
        if (s >= 0) ++start[s + 1];
    }
    for (int s = 0; s < 32 * kGroups; ++s) start[s + 1] += start[s];
    struct Candidate {
        int player, score;
        bool picked;
    };
    std::vector<Candidate> candidates(static_cast<size_t>(start[32 * kGroups]));
    int fill[32 * kGroups];
    std::copy(start, start + 32 * kGroups, fill);
    for (int i = 0; i < players; ++i) {
        const int s = slot(m_logic.m_pPlayers[i]);
        if (s >= 0) candidates[static_cast<size_t>(fill[s]++)] = {i, m_logic.m_pPlayers[i].Overall() + i % 29, false};
    }
    for (int t = 0; t < teams; ++t) {
        const int* quota = m_logic.m_pTeams[t].FourThreeFront() == 0 ? kQuota34 : kQuota43;
        for (int g = 1; g <= 16; ++g) {
            Candidate* first = candidates.data() + start[t * kGroups + g];
            Candidate* last = candidates.data() + start[t * kGroups + g + 1];
            // The best score left, the earliest player on a tie.
            for (int k = 0; k < quota[g]; ++k) {
                Candidate* best = nullptr;
                for (Candidate* c = first; c != last; ++c)
                    if (!c->picked && (!best || c->score > best->score)) best = c;
                if (!best) break;
                best->picked = true;
                m_logic.m_pPlayers[best->player].SetWeeklyLeader(1);
            }
        }
    }
}

void CSeasonRecordBooks::SeasonLineTotals(int player, int team, int* totals) const {
    std::fill(totals, totals + 59, 0);
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const int first = p.FirstSeasonLine();
    const int lines = m_logic.m_pCounts->SeasonLines();
    for (int k = 0; k < PlayerSeasonLine::kLinesPerPlayer; ++k) {
        if (first < 0 || first + k >= lines || m_logic.m_pSeasonLines == nullptr) break;
        const PlayerSeasonLine& line = m_logic.m_pSeasonLines[first + k];
        if (line.Team() >= 32 || (team != 99 && line.Team() != team)) continue;
        AddLineWords<kStatGamesPlayed, kStatPoints + 1>(totals, line);
    }
}

int CSeasonRecordBooks::QuarterbackRating(const int* t) {
    const int A = t[kStatPassAttempts];
    if (A < 224) return -1;
    auto hold = [](long long v) { return static_cast<int>(std::clamp<long long>(v, 0, 2375)); };
    const int a = hold((t[kStatPassCompletions] * 10000LL / A - 3000) / 2);
    const int b = hold((t[kStatPassYards] * 100LL / A - 300) * 5 / 2);
    const int c = hold((t[kStatPassTouchdowns] * 10000LL / A) * 2);
    const int d = hold(2375 - (t[kStatPassInterceptions] * 10000LL / A) * 5 / 2);
    return (a + b + c + d) / 6;
}

int CSeasonRecordBooks::YardsPerCarry(const int* t) {
    return t[kStatRushAttempts] >= 110 ? t[kStatRushYards] * 10 / t[kStatRushAttempts] : -1;
}

// Moves a rank up past every rank above it that holds a smaller value (the ranks it passes
// move down one), as a rank swapped upward one step at a time would end.
void CSeasonRecordBooks::Bubble(int plane, int scope, int category, int rank) {
    RecordBook& b = *m_pBook;
    const int valueRow = plane == kTeamSeasonPlane ? 0 : kValueRow;
    const int32_t* values = &b.Cell(plane, scope, category, valueRow, 0);
    int at = rank;
    while (at > 0 && values[at - 1] < values[rank]) --at;
    if (at < rank) RecordBookRules::RaiseRank(b, plane + 1, scope, category, rank, at);
}

void CSeasonRecordBooks::EnterNamed(int plane, int scope, int category, int player, int value, int team) {
    RecordBook& b = *m_pBook;
    // The category's cells, a row's ranks side by side (row r of rank k at r x kRanks + k).
    int32_t* const cells = &b.Cell(plane, scope, category, 0, 0);
    auto cell = [cells](int row, int rank) -> int32_t& { return cells[row * RecordBook::kRanks + rank]; };
    if (value <= cell(kValueRow, kLastRank)) return;
    const int year = m_logic.m_pLeagueState->Year();
    const bool season = plane == kSeasonPlane;
    const CutName last(m_logic.m_pLastNames[player].c_str(), kLastNameChars);
    const CutName first(m_logic.m_pFirstNames[player].c_str(), kFirstNameChars);
    bool matched = false;
    for (int rank = 0; rank <= kLastRank; ++rank) {
        if (season && cell(37, rank) != year) continue;
        if (!last.HeldBy(cells, kLastNameRow, rank) || !first.HeldBy(cells, kFirstNameRow, rank)) continue;
        matched = true;
        cell(kValueRow, rank) = value;
        if (!season) cell(36, rank) = year;
        Bubble(plane, scope, category, rank);
    }
    if (matched) return;
    // The names fill their rows, zeros after them.
    for (int k = 0; k < 19; ++k) cell(kLastNameRow + k, kLastRank) = k <= last.len ? last.chars[k] : 0;
    for (int k = 0; k < 16; ++k) cell(kFirstNameRow + k, kLastRank) = k <= first.len ? first.chars[k] : 0;
    cell(kValueRow, kLastRank) = value;
    if (season) {
        cell(36, kLastRank) = team;
        cell(37, kLastRank) = year;
    } else {
        cell(36, kLastRank) = year;
    }
    Bubble(plane, scope, category, kLastRank);
}

void CSeasonRecordBooks::EnterTeam(int scope, int category, int value, int team) {
    RecordBook& b = *m_pBook;
    if (value <= b.Cell(kTeamSeasonPlane, scope, category, 0, kLastRank)) return;
    b.Cell(kTeamSeasonPlane, scope, category, 0, kLastRank) = value;
    b.Cell(kTeamSeasonPlane, scope, category, 1, kLastRank) = m_logic.m_pLeagueState->Year();
    b.Cell(kTeamSeasonPlane, scope, category, 2, kLastRank) = team;
    Bubble(kTeamSeasonPlane, scope, category, kLastRank);
}

void CSeasonRecordBooks::UpdateCareerRecords() {
    // Careers count every archived season of the save besides the current one.
    EveryCareerTotals careers;
    LoadEveryCareerTotals(m_logic, careers);
    const int players = m_logic.m_pCounts->Players();
    const RecordBook* b = m_pBook;
    for (int i = 0; i < players; ++i) {
        const int team = m_logic.m_pPlayers[i].Team();
        if (team >= 999) continue;
        for (int pass = 0; pass < 2; ++pass) {
            const int scope = pass == 1 && team < 32 ? team : kLeagueScope;
            const PlayerSeasonLine& career = scope == kLeagueScope ? careers.allTeams[i] : careers.ownTeam[i];
            for (int c = 0; c < 17; ++c) {
                const int stat = kCareerStat[c];
                const int value = stat >= kStatGamesPlayed ? career[stat] : 0;
                // Most careers enter no category: EnterNamed's own first test, without the call.
                if (value > b->At(kCareerPlane, scope, c, kValueRow, kLastRank))
                    EnterNamed(kCareerPlane, scope, c, i, value, team);
            }
        }
    }
}

void CSeasonRecordBooks::UpdateSingleSeasonRecords() {
    const int players = m_logic.m_pCounts->Players();
    const RecordBook* b = m_pBook;
    int totals[59];
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_logic.m_pPlayers[i];
        const int team = p.Team();
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1 && (team < 0 || team >= 32)) break;
            const int scope = pass == 0 ? kLeagueScope : team;
            if (pass == 0) {
                std::fill(totals, totals + 59, 0);
                for (int s = kStatGamesPlayed; s <= kStatPoints; ++s) totals[s] = p.SeasonTotal(s);
            } else {
                SeasonLineTotals(i, team, totals);
            }
            for (int c = 0; c < 18; ++c) {
                const int stat = kSeasonStat[c];
                const int value = stat == -1 ? QuarterbackRating(totals)
                    : stat == -2             ? YardsPerCarry(totals)
                                             : totals[stat];
                if (value > b->At(kSeasonPlane, scope, c, kValueRow, kLastRank))
                    EnterNamed(kSeasonPlane, scope, c, i, value, team);
            }
        }
    }
}

void CSeasonRecordBooks::UpdateTeamSeasonRecords() {
    const int teams = std::min(32, static_cast<int>(m_logic.m_pLeagueState->TeamCount()));
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = m_logic.m_pTeams[t];
        const int g = team.GamesPlayed();
        int pointsFor = 0, pointsAgainst = 0;
        for (int week = ScheduleEntry::kFirstRegularWeek; week < ScheduleEntry::kFirstPlayoffWeek; ++week) {
            const ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(t, week)];
            if (e.Played()) {
                pointsFor += e.PointsFor();
                pointsAgainst += e.PointsAgainst();
            }
        }
        int v[10] = {};
        if (g > 0) {
            v[0] = pointsFor * 10 / g;
            v[1] = 20000 - pointsAgainst * 10 / g;
            const int passingYards = team.SeasonTotal(kTotalPassingYards);
            const int rushingYards = team.SeasonTotal(kTotalRushingYards);
            const int passingYardsAllowed = team.OpponentTotal(kTotalPassingYards);
            const int rushingYardsAllowed = team.OpponentTotal(kTotalRushingYards);
            v[2] = passingYards * 10 / g;
            v[3] = 20000 - passingYardsAllowed * 10 / g;
            v[4] = rushingYards * 10 / g;
            v[5] = 20000 - rushingYardsAllowed * 10 / g;
            v[6] = (rushingYards + passingYards) * 10 / g;
            v[7] = 20000 - (rushingYardsAllowed + passingYardsAllowed) * 10 / g;
            v[8] = team.SeasonTotal(kTotalPasses) * 10 / g;
            v[9] = team.SeasonTotal(kTotalRushes) * 10 / g;
        }
        for (int scope : {kLeagueScope, t})
            for (int c = 0; c < 10; ++c) EnterTeam(scope, c, v[c], t);
    }
}
