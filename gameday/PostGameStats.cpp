// The league's records after a game: playing-time attitude, the week's standout performances,
// the teams' season totals, the quarterbacks' starting records and the players' season totals
// and game lines. Position experience and the single-game records have files of their own.
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/GameWindowDlg.h"
#include "gameday/PostGame.h"
#include "league/ListedPlayers.h"
#include "league/SeasonRecords.h"

namespace {

const int kWeekEntries = WeekPerformanceEntry::kEntries;
const int kPicksPerGame = 6;
const int kLinesPerPlayer = PlayerSeasonLine::kLinesPerPlayer;

// Player words used here.
enum : int {
    kPwGroup = 6,
    kPwTeam = 9,
    kPwExperience = 12,
    kPwWeeksOut = 19,
    kPwExpectsStart = 25,
    kPwDiscontent = 29,
    kPwRosterStatus = 31,
    kPwPopularity = 34,
    kPwFirstLine = 235,
};

// A game statistic and where it goes: the season-line word (the season total is the player's
// SeasonTotal of the same statistic) and how it is kept.
enum class Keep { Sum, SumNotQB, MaxWhen };
struct StatRule {
    int rosterWord;
    PlayerStat lineWord;
    Keep keep;
    int whenWord;  // MaxWhen: the game must have at least one of these
};

constexpr StatRule kStatRules[] = {
    {kAppearedFlag, kStatGamesPlayed, Keep::Sum, 0},
    {kStartedFlag, kStatGamesStarted, Keep::Sum, 0},
    {kPassAttempts, kStatPassAttempts, Keep::Sum, 0},
    {kPassCompletions, kStatPassCompletions, Keep::Sum, 0},
    {kPassYards, kStatPassYards, Keep::Sum, 0},
    {kPassLong, kStatPassLong, Keep::MaxWhen, kPassCompletions},
    {kPassTouchdowns, kStatPassTouchdowns, Keep::Sum, 0},
    {kPassInterceptions, kStatPassInterceptions, Keep::Sum, 0},
    {kTimesSacked, kStatTimesSacked, Keep::Sum, 0},
    {kSackYardsLost, kStatSackYardsLost, Keep::Sum, 0},
    {kRushAttempts, kStatRushAttempts, Keep::Sum, 0},
    {kRushYards, kStatRushYards, Keep::Sum, 0},
    {kRushLong, kStatRushLong, Keep::MaxWhen, kRushAttempts},
    {kRushTouchdowns, kStatRushTouchdowns, Keep::Sum, 0},
    {kReceptions, kStatCatches, Keep::Sum, 0},
    {kReceivingYards, kStatReceivingYards, Keep::Sum, 0},
    {kReceivingLong, kStatReceivingLong, Keep::MaxWhen, kReceptions},
    {kReceivingTouchdowns, kStatReceivingTouchdowns, Keep::Sum, 0},
    {kTargets, kStatTargets, Keep::SumNotQB, 0},
    {kYardsAfterCatch, kStatYardsAfterCatch, Keep::SumNotQB, 0},
    {kDrops, kStatDrops, Keep::SumNotQB, 0},
    {kPuntReturns, kStatPuntReturns, Keep::Sum, 0},
    {kPuntReturnYards, kStatPuntReturnYards, Keep::Sum, 0},
    {kPuntReturnTouchdowns, kStatPuntReturnTouchdowns, Keep::Sum, 0},
    {kKickReturns, kStatKickReturns, Keep::Sum, 0},
    {kKickReturnYards, kStatKickReturnYards, Keep::Sum, 0},
    {kKickReturnTouchdowns, kStatKickReturnTouchdowns, Keep::Sum, 0},
    {kFumbles, kStatFumbles, Keep::Sum, 0},
    {kFumblesRecovered, kStatFumbleRecoveries, Keep::Sum, 0},
    {kForcedFumbles, kStatForcedFumbles, Keep::Sum, 0},
    {kMiscTouchdowns, kStatFumbleReturnTouchdowns, Keep::Sum, 0},
    {kKeyRunBlocks, kStatKeyRunBlocks, Keep::Sum, 0},
    {kRunBlockOpportunities, kStatKeyRunBlocksOther, Keep::Sum, 0},
    {kSacksAllowed, kStatSacksAllowed, Keep::Sum, 0},
    {kTackles, kStatTackles, Keep::Sum, 0},
    {kAssists, kStatAssists, Keep::Sum, 0},
    {kSacksTenths, kStatSacks, Keep::Sum, 0},
    {kInterceptions, kStatInterceptions, Keep::Sum, 0},
    {kInterceptionReturnYards, kStatInterceptionYards, Keep::Sum, 0},
    {kInterceptionTouchdowns, kStatInterceptionTouchdowns, Keep::Sum, 0},
    {kPassesDefensed, kStatPassesDefended, Keep::SumNotQB, 0},
    {kPassesBlocked, kStatBlockedKicks, Keep::SumNotQB, 0},
    {kHurries, kStatHurries, Keep::SumNotQB, 0},
    {kCompletionsAllowed, kStatCatchesAllowed, Keep::SumNotQB, 0},
    {kPassPlays, kStatPassPlays, Keep::SumNotQB, 0},
    {kRunPlays, kStatRunPlays, Keep::SumNotQB, 0},
    {kFieldGoalsMade, kStatFieldGoalsMade, Keep::Sum, 0},
    {kFieldGoalsAttempted, kStatFieldGoalsAttempted, Keep::Sum, 0},
    {kFieldGoalLong, kStatFieldGoalLong, Keep::MaxWhen, kFieldGoalsMade},
    {kExtraPointsMade, kStatExtraPointsMade, Keep::Sum, 0},
    {kExtraPointsAttempted, kStatExtraPointsAttempted, Keep::Sum, 0},
    {kPunts, kStatPunts, Keep::Sum, 0},
    {kPuntYards, kStatPuntYards, Keep::Sum, 0},
    {kPuntLong, kStatPuntLong, Keep::MaxWhen, kPunts},
    {kPuntsInside20, kStatPuntsInside20, Keep::Sum, 0},
    {kPoints, kStatPoints, Keep::Sum, 0},
};

// The rules by how they keep, so that the loop over a player's statistics tests nothing per
// statistic. Every rule has a season-line word of its own, so the order of the writes is free.
struct WordPair {
    int rosterWord;
    int lineWord;
};
struct RulesByKeep {
    WordPair sum[std::size(kStatRules)] = {};
    int sums = 0;
    WordPair sumNotQB[std::size(kStatRules)] = {};
    int sumsNotQB = 0;
    StatRule maxWhen[std::size(kStatRules)] = {};
    int maxes = 0;
};
constexpr RulesByKeep SplitRules() {
    RulesByKeep r;
    for (const StatRule& rule : kStatRules) {
        if (rule.keep == Keep::Sum) r.sum[r.sums++] = {rule.rosterWord, rule.lineWord};
        else if (rule.keep == Keep::SumNotQB) r.sumNotQB[r.sumsNotQB++] = {rule.rosterWord, rule.lineWord};
        else r.maxWhen[r.maxes++] = rule;
    }
    return r;
}
constexpr RulesByKeep kRulesByKeep = SplitRules();

// A list of the rules above spelt out one word pair at a time, every word number a constant:
// the totals and the game's line of each of the 92 entries then take a move and an add a
// statistic, with no table read.
template <bool NotQB, size_t I>
constexpr WordPair PairAt() {
    return NotQB ? kRulesByKeep.sumNotQB[I] : kRulesByKeep.sum[I];
}
template <int Line, int Roster>
void AddWord(int32_t* total, const GameRosterEntry& E) {
    total[Line] += E[Roster];
}
template <bool NotQB, size_t... I>
void AddWords(int32_t* total, const GameRosterEntry& E, std::index_sequence<I...>) {
    (AddWord<PairAt<NotQB, I>().lineWord, PairAt<NotQB, I>().rosterWord>(total, E), ...);
}
template <int Line, int Roster>
void CopyWord(int32_t* line, const GameRosterEntry& E) {
    line[Line] = E[Roster];
}
template <bool NotQB, size_t... I>
void CopyWords(PlayerSeasonLine& line, const GameRosterEntry& E, std::index_sequence<I...>) {
    (CopyWord<PairAt<NotQB, I>().lineWord, PairAt<NotQB, I>().rosterWord>(line.w, E), ...);
}
using Sums = std::make_index_sequence<static_cast<size_t>(kRulesByKeep.sums)>;
using SumsNotQB = std::make_index_sequence<static_cast<size_t>(kRulesByKeep.sumsNotQB)>;

class AfterGame {
public:
    AfterGame(CGameWindowDlg& g, const std::vector<int>* sidePlayers) : g(g), m_sidePlayers(sidePlayers) {}

    void PlayingTimeAttitude();
    void WeekPerformanceTable();
    void TeamSeasonTotals();
    void QuarterbackRecords();
    void SeasonTotalsAndLines();

private:
    CGameWindowDlg& g;
    const std::vector<int>* m_sidePlayers;  // null: the whole league is walked

    int Draw(int lo, int hi) { return g.m_logic.RandomRange(lo, hi); }
    int P(int player, int word) const { return g.PW(player, word); }
    void SetP(int player, int word, int v) { g.SetPW(player, word, v); }
    void LoseForm(int player);
    void LowerPopularity(int player);
    int TeamCount() const { return g.m_pLeagueState ? g.m_pLeagueState->TeamCount() : 0; }
    ScheduleEntry* Schedule(int team, int entry) {
        if (!g.m_pSchedule || team < 0 || team >= 32 || entry < 0 || entry >= 26) return nullptr;
        return &g.m_pSchedule[26 * team + entry];
    }
    int32_t* Team(int team) { return g.m_pTeams && team >= 0 && team < 32 ? g.m_pTeams[team].w : nullptr; }
};

// The player loses a little form: every attribute above 400 falls by one, and a quarterback's
// passing attributes (all but scramble frequency) may too.
void AfterGame::LoseForm(int player) {
    for (int a = 95; a <= 131; ++a)
        if (P(player, a) > 400) SetP(player, a, P(player, a) - 1);
    if (P(player, kPwGroup) == kGroupQB && Draw(0, 2) == 1 && g.HasQuarterbackRecord(player)) {
        QuarterbackRecord& q = g.m_pQuarterbacks[P(player, 237)];
        for (int a = 0; a <= 12; ++a)
            if (a != 6 && q.w[a] > 400) q.w[a] -= 1;
    }
}

void AfterGame::LowerPopularity(int player) {
    int v = P(player, kPwPopularity) - Draw(1, 3);
    SetP(player, kPwPopularity, v < 0 ? 0 : v);
}

void AfterGame::PlayingTimeAttitude() {
    const int players = g.PlayerCount();
    // The dressed players' entries by player, met in the increasing order of the walk below; a
    // player dressed twice counts by his last entry.
    struct Dressed {
        int player, entry;
    };
    Dressed dressed[92];
    int dressedCount = 0;
    for (int e = 0; e < 92; ++e) {
        const int p = g.m_roster[e][kPlayer];
        if (p >= 0 && p < players) dressed[dressedCount++] = {p, e};
    }
    // By player, and a player's entries in their own order: the order a stable sort by player
    // gives, without the buffer it allocates for every game.
    std::sort(dressed, dressed + dressedCount, [](const Dressed& a, const Dressed& b) {
        return a.player != b.player ? a.player < b.player : a.entry < b.entry;
    });
    int nextDressed = 0;
    auto entryOf = [&](int p) {
        while (nextDressed < dressedCount && dressed[nextDressed].player < p) ++nextDressed;
        int e = -1;
        while (nextDressed < dressedCount && dressed[nextDressed].player == p) e = dressed[nextDressed++].entry;
        return e;
    };
    // Every player of the two sides, in table order: each may draw.
    auto attitude = [&](int p) {
        const int team = P(p, kPwTeam);
        if (team != g.m_sideTeam[0] && team != g.m_sideTeam[1]) return;
        const int e = entryOf(p);
        const bool has = e >= 0;
        const bool appeared = has && g.m_roster[e][kAppearedFlag] == 1;
        const bool started = has && g.m_roster[e][kStartedFlag] == 1;
        const bool targeted = has && g.m_roster[e][kTargets] > 2;
        const bool busy = has && g.m_roster[e][kRunPlays] + g.m_roster[e][kPassPlays] > 20;
        const int group = P(p, kPwGroup);
        const int experience = P(p, kPwExperience);
        const bool expects = P(p, kPwExpectsStart) == 1;
        const bool kicker = group == kGroupP || group == kGroupK;
        auto discontent = [&]() { return P(p, kPwDiscontent); };
        auto setDiscontent = [&](int v) { SetP(p, kPwDiscontent, v); };

        if (appeared) {
            if (discontent() > 0 && P(p, kPwExpectsStart) == 0 && P(p, kPwWeeksOut) < 2 && Draw(0, 10) < 6)
                setDiscontent(discontent() - 1);
        } else {
            if (Draw(0, 10) == 0 && experience > 4) LoseForm(p);
            const int x = 2 * experience + 3 * discontent();
            if (group != kGroupQB && !kicker && P(p, kPwWeeksOut) < 2 && P(p, kPwRosterStatus) == 0 &&
                Draw(0, 41) < x) {
                if (!(discontent() >= 7 && !expects)) {
                    setDiscontent(discontent() + 1 > 10 ? 10 : discontent() + 1);
                    LowerPopularity(p);
                }
            }
        }
        if (expects && started) {
            int d = discontent();
            d -= d < 5 ? 1 : 2;
            if (d > 7) d = 7;
            if (d < 0) d = 0;
            setDiscontent(d);
        }
        const bool benchedStarter = expects && !started;
        if (benchedStarter && P(p, kPwRosterStatus) == 0 && !kicker && !(group == kGroupWR && targeted)) {
            if (!busy && Draw(0, 16) == 0) LoseForm(p);
            const int x = experience + discontent() * 3 / 2 + 10;
            if (P(p, kPwWeeksOut) < 2 && Draw(0, 24) < x && !busy) {
                int d = discontent() + 1;
                if (Draw(0, 5) == 1) d += 1;
                setDiscontent(d > 10 ? 10 : d);
                LowerPopularity(p);
            }
        }
        if (benchedStarter && group == kGroupWR && targeted) {
            int d = discontent() - 1;
            setDiscontent(d < 0 ? 0 : d);
        }
    };
    ForEachListedPlayer(m_sidePlayers, players, attitude);
}

void AfterGame::WeekPerformanceTable() {
    WeekPerformanceEntry* table = g.m_pWeekPerformance;
    if (!table) return;
    const int stageEntry = g.SeasonStage() - 1;
    int played = 0;
    for (int t = 0; t < TeamCount(); ++t) {
        ScheduleEntry* s = Schedule(t, stageEntry);
        if (s && s->Played()) ++played;
    }
    if (played == 0)
        for (int i = 0; i < kWeekEntries; ++i) table[i].Clear();
    const int first = 3 * played;

    bool picked[92] = {};
    for (int k = 0; k < kPicksPerGame; ++k) {
        int candidate = -1, best = 0;
        for (int e = 0; e < 92; ++e) {
            const GameRosterEntry& E = g.m_roster[e];
            if (E[kPlayer] < 0 || picked[e] || E[kPositionGroup] == kGroupP) continue;
            if (E[kGameScore] > best) {
                candidate = e;
                best = E[kPositionGroup] == kGroupWR ? E[kGameScore] * 16 / 10 : E[kGameScore];
            }
        }
        if (candidate < 0) continue;  // nobody left with a positive score
        picked[candidate] = true;
        const GameRosterEntry& E = g.m_roster[candidate];
        const int group = E[kPositionGroup];
        bool qualifies = false;
        int s[WeekPerformanceEntry::kStats] = {};
        switch (group) {
        case kGroupQB:
            qualifies = E[kPassYards] > 199;
            s[0] = E[kPassAttempts];
            s[1] = E[kPassCompletions];
            s[2] = E[kPassYards];
            s[3] = E[kPassTouchdowns];
            s[4] = E[kPassInterceptions];
            break;
        case kGroupRB:
        case kGroupFB:
            qualifies = E[kRushYards] > 79;
            s[0] = E[kRushAttempts];
            s[1] = E[kRushYards];
            s[2] = E[kRushTouchdowns];
            s[3] = E[kReceptions];
            s[4] = E[kReceivingYards];
            break;
        case kGroupTE:
        case kGroupWR:
            qualifies = E[kReceivingYards] > 79;
            s[0] = E[kReceptions];
            s[1] = E[kReceivingYards];
            s[2] = E[kReceivingTouchdowns];
            s[3] = E[kTargets];
            break;
        case kGroupC:
        case kGroupG:
        case kGroupT:
            qualifies = E[kKeyRunBlocks] > 0;
            s[0] = E[kKeyRunBlocks];
            s[1] = E[kSacksAllowed];
            s[2] = E[kRunBlockOpportunities];
            break;
        case kGroupK:
            qualifies = true;
            s[0] = E[kFieldGoalsMade];
            s[1] = E[kFieldGoalsAttempted];
            s[2] = E[kFieldGoalLong];
            s[3] = E[kExtraPointsMade];
            s[4] = E[kExtraPointsAttempted];
            break;
        default:
            qualifies = group >= kGroupDE && group <= kGroupS;
            s[0] = E[kTackles];
            s[1] = E[kAssists];
            s[2] = E[kSacksTenths];
            s[3] = E[kInterceptions];
            s[4] = E[kPassesDefensed];
            break;
        }
        const int index = first + k;
        // More games in a stage than the table has rows for must not write past its end.
        if (!qualifies || index < 0 || index >= kWeekEntries) continue;
        WeekPerformanceEntry& w = table[index];
        w.SetPlayer(E[kPlayer]);
        w.SetScore(E[kGameScore]);
        w.SetGroup(P(E[kPlayer], kPwGroup));
        w.SetTeam(P(E[kPlayer], kPwTeam));
        for (int i = 0; i < WeekPerformanceEntry::kStats; ++i) w.SetStat(i, s[i]);
    }
}

void AfterGame::TeamSeasonTotals() {
    for (int side = 0; side < 2; ++side) {
        int32_t* T = Team(g.m_sideTeam[side]);
        if (!T) continue;
        const int* own = g.m_totals[side];
        const int* opp = g.m_totals[1 - side];
        T[TeamRecord::kGamesPlayed] += 1;
        // The first ten game totals are kept in the order of the season totals.
        for (int k = 0; k <= kTotTouchdowns; ++k) {
            T[TeamRecord::kSeasonTotal + k] += own[k];
            T[TeamRecord::kOpponentTotal + k] += opp[k];
        }
        T[TeamRecord::kPoints] += g.m_score[side];
        T[TeamRecord::kPointsAllowed] += g.m_score[1 - side];
        T[TeamRecord::kSeasonTotal + kTotalPenalties] += own[kTotPenalties];
        T[TeamRecord::kSeasonTotal + kTotalPenaltyYards] += own[kTotPenaltyYards];
        T[TeamRecord::kOpponentTotal + kTotalPenalties] += opp[kTotPenalties];
        T[TeamRecord::kOpponentTotal + kTotalPenaltyYards] += opp[kTotPenaltyYards];
        // Visits, touchdowns and field goals, in the same order in both.
        for (int k = 0; k < 3; ++k) {
            T[TeamRecord::kRedZoneVisits + k] += own[kTotRedZoneVisits + k];
            T[TeamRecord::kOpponentRedZoneVisits + k] += opp[kTotRedZoneVisits + k];
        }
        T[TeamRecord::kTimesSacked] += own[kTotTimesSacked];
        T[TeamRecord::kSacksMade] += opp[kTotTimesSacked];
        for (int pass = 0; pass < 2; ++pass) {
            const int s = pass == 0 ? side : 1 - side;
            const int rushing = pass == 0 ? TeamRecord::kRushingByDirection : TeamRecord::kOpponentRushingByDirection;
            const int passing = pass == 0 ? TeamRecord::kPassingByRange : TeamRecord::kOpponentPassingByRange;
            for (int dir = 0; dir < 3; ++dir) {
                T[rushing + 2 * dir + kRushingAttempts] += g.m_rushByDirection[s][dir][0];
                T[rushing + 2 * dir + kRushingYards] += g.m_rushByDirection[s][dir][1];
            }
            // Screen passes are kept with the short ones.
            for (int band = 0; band < 3; ++band)
                for (int f = 0; f < 3; ++f) {
                    int v = g.m_passByDistance[s][band + 1][f];
                    if (band == 0) v += g.m_passByDistance[s][0][f];
                    T[passing + 3 * band + f] += v;
                }
        }
        T[TeamRecord::kFourthDownConversions] += own[kTotFourthDownConversions];
        T[TeamRecord::kFourthDownPlays] += own[kTotFourthDownPlays];
        T[TeamRecord::kThirdDownYardsToGo] += own[kTotThirdDownYardsToGo];
        T[TeamRecord::kOpponentFourthDownConversions] += opp[kTotFourthDownConversions];
        T[TeamRecord::kOpponentFourthDownPlays] += opp[kTotFourthDownPlays];
        T[TeamRecord::kOpponentThirdDownYardsToGo] += opp[kTotThirdDownYardsToGo];
        T[TeamRecord::kSackYardsLost] += own[kTotSackYardsLost];
        T[TeamRecord::kOpponentSackYardsLost] += opp[kTotSackYardsLost];
    }
}

void AfterGame::QuarterbackRecords() {
    for (int side = 0; side < 2; ++side) {
        const int other = 1 - side;
        const bool won = g.m_score[side] > g.m_score[other];
        const int starter = g.Depth(side, kQB1);
        if (won && g.m_trailed[side] == 1 && starter >= 0 && g.m_roster[starter][kPassAttempts] > 14 &&
            g.m_quarterbackFlags[side][0] == 0) {
            const int p = g.m_roster[starter][kPlayer];
            if (g.HasQuarterbackRecord(p)) {
                QuarterbackRecord& q = g.m_pQuarterbacks[P(p, PlayerRecord::kQuarterbackIndex)];
                q.SetComebacks(q.Comebacks() + 1);
            }
        }
        const int first = g.m_firstSnapQuarterback[side];
        if (first >= 0 && g.HasQuarterbackRecord(first)) {
            const int word = won                     ? QuarterbackRecord::kStarterWins
                : g.m_score[side] < g.m_score[other] ? QuarterbackRecord::kStarterLosses
                                                     : QuarterbackRecord::kStarterTies;
            g.m_pQuarterbacks[P(first, PlayerRecord::kQuarterbackIndex)][word] += 1;
        }
    }
}

// Asks for the cache lines of `bytes` bytes from `p` ahead of their writes.
void PrefetchForWrite(const void* p, size_t bytes) {
    const char* c = static_cast<const char*>(p);
    for (size_t off = 0; off < bytes; off += 64) __builtin_prefetch(c + off, 1);
    __builtin_prefetch(c + bytes - 1, 1);
}

void AfterGame::SeasonTotalsAndLines() {
    const int stage = g.SeasonStage();
    const int year = g.m_pLeagueState ? g.m_pLeagueState->Year() : 0;
    const int lineCount = g.m_pLeagueCounts ? g.m_pLeagueCounts->SeasonLines() : 0;
    int gamesPlayed[2] = {};
    for (int side = 0; side < 2; ++side)
        for (int w = 5; w <= 21; ++w) {
            ScheduleEntry* s = Schedule(g.m_sideTeam[side], w);
            if (s && s->Stage() >= kStageFirstRegular && s->Stage() < stage && s->Played()) ++gamesPlayed[side];
        }
    // Each dressed player's season totals and his line of this game lie far apart in the league's
    // tables, a few cache lines each that the last game seldom left in the cache. All are found
    // and asked for first, so that the memory fetches them side by side rather than one player
    // at a time as the writes below reach them.
    int32_t* totals[92];
    PlayerSeasonLine* lines[92];
    for (int e = 0; e < 92; ++e) {
        const int p = g.m_roster[e][kPlayer];
        totals[e] = nullptr;
        lines[e] = nullptr;
        if (p < 0 || p >= g.PlayerCount()) continue;
        int32_t* W = g.m_pPlayers[p].w;
        totals[e] = W;
        PrefetchForWrite(W + PlayerRecord::kSeasonTotal, (kStatPoints + 1) * sizeof(int32_t));
        // His line of this game: one of his sixteen, never a neighbour's. A seventeenth game,
        // or a count taken from a new team after a trade, that points past them is not kept.
        const int nth = gamesPlayed[g.EntrySide(e)];
        const int line = W[kPwFirstLine] + nth;
        if (!g.m_pSeasonLines || nth < 0 || nth >= kLinesPerPlayer || W[kPwFirstLine] < 0 || line >= lineCount)
            continue;
        lines[e] = &g.m_pSeasonLines[line];
        PrefetchForWrite(lines[e], sizeof(PlayerSeasonLine));
    }
    for (int e = 0; e < 92; ++e) {
        int32_t* W = totals[e];
        if (!W) continue;
        const GameRosterEntry& E = g.m_roster[e];
        const int side = g.EntrySide(e);
        const bool qb = E[kPositionGroup] == kGroupQB;
        W[PlayerRecord::kCareerGamesPlayed] += E[kAppearedFlag];
        W[PlayerRecord::kCareerGamesStarted] += E[kStartedFlag];
        const RulesByKeep& k = kRulesByKeep;
        int32_t* total = W + PlayerRecord::kSeasonTotal;
        AddWords<false>(total, E, Sums());
        if (!qb) AddWords<true>(total, E, SumsNotQB());
        for (int i = 0; i < k.maxes; ++i) {
            const StatRule& r = k.maxWhen[i];
            if (E[r.whenWord] > 0 && E[r.rosterWord] > total[r.lineWord]) total[r.lineWord] = E[r.rosterWord];
        }
        PlayerSeasonLine* L = lines[e];
        if (!L) continue;
        L->SetYear(year);
        L->SetTeam(g.m_sideTeam[side]);
        CopyWords<false>(*L, E, Sums());
        if (!qb) CopyWords<true>(*L, E, SumsNotQB());
        for (int i = 0; i < k.maxes; ++i) L->SetStat(k.maxWhen[i].lineWord, E[k.maxWhen[i].rosterWord]);
        L->SetOpponent(g.m_sideTeam[1 - side]);
    }
}

}  // namespace

void CGameWindowDlg::UpdateLeagueAfterGame() { PostGame::UpdateLeague(*this, nullptr); }

void PostGame::UpdateLeague(CGameWindowDlg& g, const std::vector<int>* sidePlayers) {
    const int stage = g.SeasonStage();
    if (stage < kStageFirstRegular) {
        g.AwardPositionExperience();
        return;
    }
    const bool regular = stage < kStageWildCard;
    AfterGame a(g, sidePlayers);
    a.PlayingTimeAttitude();
    a.WeekPerformanceTable();
    if (regular) a.TeamSeasonTotals();
    g.AwardPositionExperience();
    a.QuarterbackRecords();
    if (regular) a.SeasonTotalsAndLines();
    if (regular) PostGame::OfferSingleGameRecords(g, 3, 6);
    else PostGame::OfferSingleGameRecords(g, 4, 7);
}
