#include "season/SeasonRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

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

// A name as its rows hold it: its first `len` characters (at most 18 or 15), then a zero.
struct CutName {
    const char* chars;
    int len;
    int32_t At(int k) const { return k < len ? static_cast<unsigned char>(chars[k]) : 0; }
    // True when the rank's rows from row0 of a category's cells hold the name and its closing zero.
    bool HeldBy(const int32_t* cells, int row0, int rank) const {
        const int32_t* at = cells + row0 * RecordBook::kRanks + rank;
        for (int k = 0; k <= len; ++k)
            if (at[k * RecordBook::kRanks] != At(k)) return false;
        return true;
    }
};

// The players' names as the books compare them: each player's cut names and a key of them, so
// that two entries made at the season's end compare by one word (the names confirm an equal key).
class PlayerNames {
public:
    PlayerNames(const CLeagueLogic& logic, int players) : m_logic(logic), m_cut(static_cast<size_t>(players)) {
        for (int i = 0; i < players; ++i) {
            Cut& cut = m_cut[static_cast<size_t>(i)];
            cut.lastLen = static_cast<uint8_t>(strnlen(logic.m_pLastNames[i].c_str(), kLastNameChars));
            cut.firstLen = static_cast<uint8_t>(strnlen(logic.m_pFirstNames[i].c_str(), kFirstNameChars));
            uint64_t h = 1469598103934665603ULL;
            auto add = [&h](const CutName& name) {
                for (int k = 0; k <= name.len; ++k) h = (h ^ static_cast<uint64_t>(name.At(k))) * 1099511628211ULL;
            };
            add(Last(i));
            add(First(i));
            cut.key = h;
        }
    }
    CutName Last(int player) const { return {m_logic.m_pLastNames[player].c_str(), m_cut[static_cast<size_t>(player)].lastLen}; }
    CutName First(int player) const { return {m_logic.m_pFirstNames[player].c_str(), m_cut[static_cast<size_t>(player)].firstLen}; }
    uint64_t Key(int player) const { return m_cut[static_cast<size_t>(player)].key; }
    // True when the two players' cut names are the same.
    bool Same(int a, int b) const {
        return Key(a) == Key(b) && Equal(Last(a), Last(b)) && Equal(First(a), First(b));
    }

private:
    struct Cut {
        uint64_t key;
        uint8_t lastLen, firstLen;
    };
    static bool Equal(const CutName& a, const CutName& b) {
        return a.len == b.len && std::memcmp(a.chars, b.chars, static_cast<size_t>(a.len)) == 0;
    }
    const CLeagueLogic& m_logic;
    std::vector<Cut> m_cut;
};

// The categories of a named plane (careers or single seasons) in one scope while the season's
// end offers them every player's values. The twenty ranks are kept here as they move, and the
// book is written once when the scope is done: an entry rising in the book moves every one of
// its 37 rows, and most of the entries made now are pushed out again by later ones.
//
// A value above the last rank's goes to the ranks holding the player's names (on the season
// plane only this year's): each takes it (a career also this year) and rises past every rank
// above it with a smaller value. With no such rank the player replaces the last one and rises.
template <int Categories>
class ScopeRanks {
public:
    ScopeRanks(RecordBook& book, int plane, int year, const PlayerNames& names)
        : m_book(book), m_plane(plane), m_year(year), m_season(plane == kSeasonPlane), m_names(names) {}

    void Begin(int scope) {
        for (int c = 0; c < Categories; ++c) {
            const int32_t* cells = m_cells[c] = &m_book.Cell(m_plane, scope, c, 0, 0);
            for (int k = 0; k <= kLastRank; ++k) {
                Rank& r = m_rank[c][k];
                r.value = cells[kValueRow * RecordBook::kRanks + k];
                r.row36 = cells[36 * RecordBook::kRanks + k];
                r.row37 = m_season ? cells[37 * RecordBook::kRanks + k] : 0;
                r.from = k;
                r.key = 0;
            }
            m_changed[c] = false;
        }
    }

    // Most values are at most the last rank's: only the others are entered.
    void Offer(int category, int player, int value, int team) {
        if (value > m_rank[category][kLastRank].value) Enter(category, player, value, team);
    }

    // Writes the categories' ranks that changed: a rank from the book takes its old rows and
    // the value and row 36 it has now, a new one the player's names.
    void Flush() {
        const int rows = RecordBook::kRows[m_plane];
        for (int c = 0; c < Categories; ++c) {
            if (!m_changed[c]) continue;
            int32_t* cells = m_cells[c];
            int32_t old[38 * RecordBook::kRanks];
            std::copy(cells, cells + rows * RecordBook::kRanks, old);
            auto cell = [cells](int row, int rank) -> int32_t& { return cells[row * RecordBook::kRanks + rank]; };
            for (int k = 0; k <= kLastRank; ++k) {
                const Rank& r = m_rank[c][k];
                if (r.from <= kLastRank) {
                    if (r.from != k)
                        for (int row = 0; row < rows; ++row) cell(row, k) = old[row * RecordBook::kRanks + r.from];
                } else {
                    const int player = r.from - RecordBook::kRanks;
                    const CutName last = m_names.Last(player), first = m_names.First(player);
                    for (int n = 0; n < 19; ++n) cell(kLastNameRow + n, k) = last.At(n);
                    for (int n = 0; n < 16; ++n) cell(kFirstNameRow + n, k) = first.At(n);
                    if (m_season) cell(37, k) = r.row37;
                }
                cell(kValueRow, k) = r.value;
                cell(36, k) = r.row36;
            }
        }
    }

private:
    struct Rank {
        int32_t value, row36, row37;
        int32_t from;  // the book's rank at Begin (0-19), or kRanks + the player entered since
        uint64_t key;  // the entered player's name key
    };

    void Enter(int category, int player, int value, int team) {
        Rank* ranks = m_rank[category];
        m_changed[category] = true;
        const CutName last = m_names.Last(player), first = m_names.First(player);
        const int32_t* cells = m_cells[category];
        const uint64_t key = m_names.Key(player);
        bool matched = false;
        for (int k = 0; k <= kLastRank; ++k) {
            Rank& r = ranks[k];
            if (m_season && r.row37 != m_year) continue;
            const bool held = r.from <= kLastRank
                ? last.HeldBy(cells, kLastNameRow, r.from) && first.HeldBy(cells, kFirstNameRow, r.from)
                : r.key == key && m_names.Same(player, r.from - RecordBook::kRanks);
            if (!held) continue;
            matched = true;
            r.value = value;
            if (!m_season) r.row36 = m_year;
            Rise(ranks, k);
        }
        if (matched) return;
        ranks[kLastRank] = {value, m_season ? team : m_year, m_season ? m_year : 0, RecordBook::kRanks + player, key};
        Rise(ranks, kLastRank);
    }

    // Moves a rank up past every rank above it that holds a smaller value; the ranks it passes
    // move down one.
    static void Rise(Rank* ranks, int rank) {
        int at = rank;
        while (at > 0 && ranks[at - 1].value < ranks[rank].value) --at;
        if (at < rank) std::rotate(ranks + at, ranks + rank, ranks + rank + 1);
    }

    RecordBook& m_book;
    const int m_plane, m_year;
    const bool m_season;
    const PlayerNames& m_names;
    int32_t* m_cells[Categories];  // each category's cells in the scope begun
    Rank m_rank[Categories][RecordBook::kRanks];
    bool m_changed[Categories];
};

// The entries of one named plane from a walk over the players in memory order. The league's
// ranks take each value as it comes; a team's values wait, in player order, until the walk is
// done and are then entered team by team, each team's ranks staying at hand.
template <int Categories>
class PlaneEntries {
public:
    PlaneEntries(RecordBook& book, int plane, int year, const PlayerNames& names)
        : m_league(book, plane, year, names), m_teams(book, plane, year, names) {
        m_league.Begin(kLeagueScope);
        for (std::vector<TeamOffer>& offers : m_offers) offers.reserve(kRosterGuess);
    }

    void Offer(int scope, int player, int team, const int32_t* value) {
        if (scope == kLeagueScope) {
            for (int c = 0; c < Categories; ++c) m_league.Offer(c, player, value[c], team);
        } else {
            TeamOffer& o = m_offers[scope].emplace_back();
            o.player = player;
            std::copy(value, value + Categories, o.value);
        }
    }

    void Finish() {
        m_league.Flush();
        for (int t = 0; t < 32; ++t) {
            if (m_offers[t].empty()) continue;
            m_teams.Begin(t);
            for (const TeamOffer& o : m_offers[t])
                for (int c = 0; c < Categories; ++c) m_teams.Offer(c, o.player, o.value[c], t);
            m_teams.Flush();
        }
    }

private:
    static constexpr size_t kRosterGuess = 64;
    struct TeamOffer {
        int player;
        int32_t value[Categories];
    };
    ScopeRanks<Categories> m_league, m_teams;
    std::vector<TeamOffer> m_offers[32];
};

}  // namespace

void CSeasonRecordBooks::UpdateWeeklyLeaders() {
    FlagWeeklyLeaders();
    if (m_logic.m_pLeagueState->Stage() != kStageWildCard || m_pBook == nullptr) return;
    UpdatePlayerBooks(true, true);
    UpdateTeamSeasonRecords();
}

void CSeasonRecordBooks::FlagWeeklyLeaders() {
    const int players = m_logic.m_pCounts->Players();
    const int teams = std::min(32, static_cast<int>(m_logic.m_pLeagueState->TeamCount()));

    // Candidates by team and group, in player order, with their scores: one array cut into a
    // slice per team and group. The league's records are walked once, clearing every flag and
    // taking each candidate's slice and score; the slices are then counted and filled from
    // that short list rather than from the records again.
    constexpr int kGroups = 17;
    auto slot = [&](const PlayerRecord& p) {
        const int t = p.Team(), g = p.PositionGroup();
        if (t < 0 || t >= teams || g < 1 || g > 16 || p.WeeksOut() >= 2) return -1;
        return t * kGroups + g;
    };
    struct Found {
        int slot, player, score;
    };
    std::vector<Found> found;
    found.reserve(static_cast<size_t>(players));
    int start[32 * kGroups + 1] = {};
    for (int i = 0; i < players; ++i) {
        PlayerRecord& p = m_logic.m_pPlayers[i];
        p.SetWeeklyLeader(0);
        const int s = slot(p);
        if (s < 0) continue;
        ++start[s + 1];
        found.push_back({s, i, p.Overall() + i % 29});
    }
    for (int s = 0; s < 32 * kGroups; ++s) start[s + 1] += start[s];
    struct Candidate {
        int player, score;
        bool picked;
    };
    std::vector<Candidate> candidates(found.size());
    int fill[32 * kGroups];
    std::copy(start, start + 32 * kGroups, fill);
    for (const Found& f : found) candidates[static_cast<size_t>(fill[f.slot]++)] = {f.player, f.score, false};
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

void CSeasonRecordBooks::EnterTeam(int scope, int category, int value, int team) {
    RecordBook& b = *m_pBook;
    if (value <= b.Cell(kTeamSeasonPlane, scope, category, 0, kLastRank)) return;
    b.Cell(kTeamSeasonPlane, scope, category, 0, kLastRank) = value;
    b.Cell(kTeamSeasonPlane, scope, category, 1, kLastRank) = m_logic.m_pLeagueState->Year();
    b.Cell(kTeamSeasonPlane, scope, category, 2, kLastRank) = team;
    Bubble(kTeamSeasonPlane, scope, category, kLastRank);
}

void CSeasonRecordBooks::UpdateCareerRecords() { UpdatePlayerBooks(true, false); }

void CSeasonRecordBooks::UpdateSingleSeasonRecords() { UpdatePlayerBooks(false, true); }

// One walk over the players and their lines in memory order takes the values of both books:
// the lines are the most memory the season's end reads.
void CSeasonRecordBooks::UpdatePlayerBooks(bool careers, bool seasons) {
    const int players = m_logic.m_pCounts->Players();
    // Careers count every archived season of the save besides the current one.
    ArchivedCareerTotals archived;
    if (careers) LoadArchivedCareerTotals(m_logic, archived);
    const PlayerNames names(m_logic, players);
    const int year = m_logic.m_pLeagueState->Year();
    // Each plane's ranks take some 20 kB: off the stack.
    std::unique_ptr<PlaneEntries<17>> careerEntries;
    std::unique_ptr<PlaneEntries<18>> seasonEntries;
    if (careers) careerEntries = std::make_unique<PlaneEntries<17>>(*m_pBook, kCareerPlane, year, names);
    if (seasons) seasonEntries = std::make_unique<PlaneEntries<18>>(*m_pBook, kSeasonPlane, year, names);
    auto careerValues = [](int32_t* value, const PlayerSeasonLine& career) {
        for (int c = 0; c < 17; ++c) value[c] = kCareerStat[c] >= kStatGamesPlayed ? career[kCareerStat[c]] : 0;
    };
    auto seasonValues = [](int32_t* value, const int* totals) {
        for (int c = 0; c < 18; ++c) {
            const int stat = kSeasonStat[c];
            value[c] = stat == -1 ? QuarterbackRating(totals) : stat == -2 ? YardsPerCarry(totals) : totals[stat];
        }
    };
    PlayerSeasonLine all, own;
    int totals[59];
    int32_t value[18];
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_logic.m_pPlayers[i];
        const int team = p.Team();
        const bool onTeam = team >= 0 && team < 32;
        const bool lines = (careers && team < 999) || (seasons && onTeam);
        const bool current = lines && CurrentSeasonTotals(m_logic, i, all, own);
        // The league's season book takes his season totals, his team's his lines with it.
        if (seasons) {
            std::fill(totals, totals + 59, 0);
            for (int s = kStatGamesPlayed; s <= kStatPoints; ++s) totals[s] = p.SeasonTotal(s);
            seasonValues(value, totals);
            seasonEntries->Offer(kLeagueScope, i, team, value);
            if (onTeam) {
                if (current) {
                    std::fill(totals, totals + 59, 0);
                    std::copy(own.w + kStatGamesPlayed, own.w + kStatPoints + 1, totals + kStatGamesPlayed);
                } else {
                    SeasonLineTotals(i, team, totals);
                }
                seasonValues(value, totals);
                seasonEntries->Offer(team, i, team, value);
            }
        }
        // A player off the teams is offered to the league's career book twice, his own-team
        // totals being his whole career again.
        if (careers && team < 999) {
            if (archived.row[static_cast<size_t>(i)] >= 0) {
                const size_t r = static_cast<size_t>(archived.row[static_cast<size_t>(i)]);
                AddLineWords<0, PlayerSeasonLine::kWords>(all.w, archived.allTeams[r]);
                AddLineWords<0, PlayerSeasonLine::kWords>(own.w, archived.ownTeam[r]);
            }
            careerValues(value, all);
            careerEntries->Offer(kLeagueScope, i, team, value);
            careerValues(value, onTeam ? own : all);
            careerEntries->Offer(onTeam ? team : kLeagueScope, i, team, value);
        }
    }
    if (careers) careerEntries->Finish();
    if (seasons) seasonEntries->Finish();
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
