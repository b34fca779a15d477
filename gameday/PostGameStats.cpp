// The league's records after a game: playing-time attitude, the week's standout performances,
// the teams' season totals, the quarterbacks' starting records and the players' season totals
// and game lines. Position experience and the single-game records have files of their own.
#include <vector>

#include "engine/GameWindowDlg.h"
#include "gameday/PostGame.h"
#include "league/SeasonRecords.h"

namespace {

const int kFirstRegularStage = 6;
const int kFirstPlayoffStage = 23;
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

// A game statistic and where it goes: the season-line word (season total = player word
// 132 + line word) and how it is kept.
enum class Keep { Sum, SumNotQB, MaxWhen };
struct StatRule {
    int rosterWord;
    int lineWord;
    Keep keep;
    int whenWord;  // MaxWhen: the game must have at least one of these
};

const StatRule kStatRules[] = {
    {kAppearedFlag, 2, Keep::Sum, 0},
    {kStartedFlag, 3, Keep::Sum, 0},
    {kPassAttempts, 4, Keep::Sum, 0},
    {kPassCompletions, 5, Keep::Sum, 0},
    {kPassYards, 6, Keep::Sum, 0},
    {kPassLong, 7, Keep::MaxWhen, kPassCompletions},
    {kPassTouchdowns, 8, Keep::Sum, 0},
    {kPassInterceptions, 9, Keep::Sum, 0},
    {kTimesSacked, 10, Keep::Sum, 0},
    {kSackYardsLost, 11, Keep::Sum, 0},
    {kRushAttempts, 12, Keep::Sum, 0},
    {kRushYards, 13, Keep::Sum, 0},
    {kRushLong, 14, Keep::MaxWhen, kRushAttempts},
    {kRushTouchdowns, 15, Keep::Sum, 0},
    {kReceptions, 16, Keep::Sum, 0},
    {kReceivingYards, 17, Keep::Sum, 0},
    {kReceivingLong, 18, Keep::MaxWhen, kReceptions},
    {kReceivingTouchdowns, 19, Keep::Sum, 0},
    {kTargets, 20, Keep::SumNotQB, 0},
    {kYardsAfterCatch, 21, Keep::SumNotQB, 0},
    {kDrops, 22, Keep::SumNotQB, 0},
    {kPuntReturns, 23, Keep::Sum, 0},
    {kPuntReturnYards, 24, Keep::Sum, 0},
    {kPuntReturnTouchdowns, 25, Keep::Sum, 0},
    {kKickReturns, 26, Keep::Sum, 0},
    {kKickReturnYards, 27, Keep::Sum, 0},
    {kKickReturnTouchdowns, 28, Keep::Sum, 0},
    {kFumbles, 29, Keep::Sum, 0},
    {kFumblesRecovered, 30, Keep::Sum, 0},
    {kForcedFumbles, 31, Keep::Sum, 0},
    {kMiscTouchdowns, 32, Keep::Sum, 0},
    {kKeyRunBlocks, 33, Keep::Sum, 0},
    {kRunBlockOpportunities, 34, Keep::Sum, 0},
    {kSacksAllowed, 35, Keep::Sum, 0},
    {kTackles, 36, Keep::Sum, 0},
    {kAssists, 37, Keep::Sum, 0},
    {kSacksTenths, 38, Keep::Sum, 0},
    {kInterceptions, 39, Keep::Sum, 0},
    {kInterceptionReturnYards, 40, Keep::Sum, 0},
    {kInterceptionTouchdowns, 41, Keep::Sum, 0},
    {kPassesDefensed, 42, Keep::SumNotQB, 0},
    {kPassesBlocked, 43, Keep::SumNotQB, 0},
    {kHurries, 44, Keep::SumNotQB, 0},
    {kCompletionsAllowed, 45, Keep::SumNotQB, 0},
    {kPassPlays, 46, Keep::SumNotQB, 0},
    {kRunPlays, 47, Keep::SumNotQB, 0},
    {kFieldGoalsMade, 48, Keep::Sum, 0},
    {kFieldGoalsAttempted, 49, Keep::Sum, 0},
    {kFieldGoalLong, 50, Keep::MaxWhen, kFieldGoalsMade},
    {kExtraPointsMade, 51, Keep::Sum, 0},
    {kExtraPointsAttempted, 52, Keep::Sum, 0},
    {kPunts, 53, Keep::Sum, 0},
    {kPuntYards, 54, Keep::Sum, 0},
    {kPuntLong, 55, Keep::MaxWhen, kPunts},
    {kPuntsInside20, 56, Keep::Sum, 0},
    {kPoints, 57, Keep::Sum, 0},
};

class AfterGame {
public:
    explicit AfterGame(CGameWindowDlg& g) : g(g) {}

    void PlayingTimeAttitude();
    void WeekPerformanceTable();
    void TeamSeasonTotals();
    void QuarterbackRecords();
    void SeasonTotalsAndLines();

private:
    CGameWindowDlg& g;

    int Draw(int lo, int hi) { return g.m_logic.RandomRange(lo, hi); }
    int P(int player, int word) const { return g.PW(player, word); }
    void SetP(int player, int word, int v) { g.SetPW(player, word, v); }
    void LoseForm(int player);
    void LowerPopularity(int player);
    int TeamCount() const { return g.m_pLeagueState ? g.m_pLeagueState->w[8] : 0; }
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
    std::vector<int> entryOf(static_cast<size_t>(players > 0 ? players : 0), -1);
    for (int e = 0; e < 92; ++e) {
        int p = g.m_roster[e][kPlayer];
        if (p >= 0 && p < players) entryOf[static_cast<size_t>(p)] = e;
    }
    for (int p = 0; p < players; ++p) {
        const int team = P(p, kPwTeam);
        if (team != g.m_sideTeam[0] && team != g.m_sideTeam[1]) continue;
        const int e = entryOf[static_cast<size_t>(p)];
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
    }
}

void AfterGame::WeekPerformanceTable() {
    WeekPerformanceEntry* table = g.m_pWeekPerformance;
    if (!table) return;
    const int stageEntry = g.SeasonStage() - 1;
    int played = 0;
    for (int t = 0; t < TeamCount(); ++t) {
        ScheduleEntry* s = Schedule(t, stageEntry);
        if (s && s->w[7] > 0) ++played;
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
        int s[5] = {};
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
        w.w[0] = E[kPlayer];
        w.w[1] = E[kGameScore];
        w.w[2] = P(E[kPlayer], kPwGroup);
        w.w[3] = P(E[kPlayer], kPwTeam);
        for (int i = 0; i < 5; ++i) w.w[4 + i] = s[i];
    }
}

void AfterGame::TeamSeasonTotals() {
    for (int side = 0; side < 2; ++side) {
        int32_t* T = Team(g.m_sideTeam[side]);
        if (!T) continue;
        const int* own = g.m_totals[side];
        const int* opp = g.m_totals[1 - side];
        T[1053] += 1;
        for (int k = 0; k <= 9; ++k) {
            T[1054 + k] += own[k];
            T[1067 + k] += opp[k];
        }
        T[1064] += g.m_score[side];
        T[1077] += g.m_score[1 - side];
        T[1065] += own[kTotPenalties];
        T[1066] += own[kTotPenaltyYards];
        T[1078] += opp[kTotPenalties];
        T[1079] += opp[kTotPenaltyYards];
        for (int k = 0; k < 3; ++k) {
            T[1090 + k] += own[kTotRedZoneVisits + k];
            T[1094 + k] += opp[kTotRedZoneVisits + k];
        }
        T[1093] += own[kTotTimesSacked];
        T[1097] += opp[kTotTimesSacked];
        for (int pass = 0; pass < 2; ++pass) {
            const int s = pass == 0 ? side : 1 - side;
            const int base = pass == 0 ? 1195 : 1210;
            for (int dir = 0; dir < 3; ++dir) {
                T[base + 2 * dir] += g.m_rushByDirection[s][dir][0];
                T[base + 2 * dir + 1] += g.m_rushByDirection[s][dir][1];
            }
            // Screen passes are kept with the short ones.
            for (int band = 0; band < 3; ++band)
                for (int f = 0; f < 3; ++f) {
                    int v = g.m_passByDistance[s][band + 1][f];
                    if (band == 0) v += g.m_passByDistance[s][0][f];
                    T[base + 6 + 3 * band + f] += v;
                }
        }
        T[1225] += own[kTotFourthDownConversions];
        T[1226] += own[kTotFourthDownPlays];
        T[1227] += own[kTotThirdDownYardsToGo];
        T[1228] += opp[kTotFourthDownConversions];
        T[1229] += opp[kTotFourthDownPlays];
        T[1230] += opp[kTotThirdDownYardsToGo];
        T[1277] += own[kTotSackYardsLost];
        T[1278] += opp[kTotSackYardsLost];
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
            if (g.HasQuarterbackRecord(p)) g.m_pQuarterbacks[P(p, 237)].w[13] += 1;
        }
        const int first = g.m_firstSnapQuarterback[side];
        if (first >= 0 && g.HasQuarterbackRecord(first)) {
            const int word = won ? 14 : g.m_score[side] < g.m_score[other] ? 15 : 16;
            g.m_pQuarterbacks[P(first, 237)].w[word] += 1;
        }
    }
}

void AfterGame::SeasonTotalsAndLines() {
    const int stage = g.SeasonStage();
    const int year = g.m_pLeagueState ? g.m_pLeagueState->w[0] : 0;
    const int lineCount = g.m_pLeagueCounts ? g.m_pLeagueCounts->w[2] : 0;
    int gamesPlayed[2] = {};
    for (int side = 0; side < 2; ++side)
        for (int w = 5; w <= 21; ++w) {
            ScheduleEntry* s = Schedule(g.m_sideTeam[side], w);
            if (s && s->w[0] > 5 && s->w[0] < stage && s->w[7] > 0) ++gamesPlayed[side];
        }
    for (int e = 0; e < 92; ++e) {
        const GameRosterEntry& E = g.m_roster[e];
        const int p = E[kPlayer];
        if (p < 0 || p >= g.PlayerCount()) continue;
        const int side = g.EntrySide(e);
        const bool qb = E[kPositionGroup] == kGroupQB;
        int32_t* W = g.m_pPlayers[p].w;
        W[132] += E[kAppearedFlag];
        W[133] += E[kStartedFlag];
        for (const StatRule& r : kStatRules) {
            if (r.keep == Keep::SumNotQB && qb) continue;
            int32_t& total = W[132 + r.lineWord];
            if (r.keep == Keep::MaxWhen) {
                if (E[r.whenWord] > 0 && E[r.rosterWord] > total) total = E[r.rosterWord];
            } else {
                total += E[r.rosterWord];
            }
        }
        // His line of this game: one of his sixteen, never a neighbour's. A seventeenth game,
        // or a count taken from a new team after a trade, that points past them is not kept.
        const int nth = gamesPlayed[side];
        const int line = W[kPwFirstLine] + nth;
        if (!g.m_pSeasonLines || nth < 0 || nth >= kLinesPerPlayer || W[kPwFirstLine] < 0 || line >= lineCount)
            continue;
        PlayerSeasonLine& L = g.m_pSeasonLines[line];
        L.w[0] = year;
        L.w[1] = g.m_sideTeam[side];
        for (const StatRule& r : kStatRules) {
            if (r.keep == Keep::SumNotQB && qb) continue;
            L.w[r.lineWord] = E[r.rosterWord];
        }
        L.w[58] = g.m_sideTeam[1 - side];
    }
}

}  // namespace

void CGameWindowDlg::UpdateLeagueAfterGame() {
    const int stage = SeasonStage();
    if (stage < kFirstRegularStage) {
        AwardPositionExperience();
        return;
    }
    const bool regular = stage < kFirstPlayoffStage;
    AfterGame a(*this);
    a.PlayingTimeAttitude();
    a.WeekPerformanceTable();
    if (regular) a.TeamSeasonTotals();
    AwardPositionExperience();
    a.QuarterbackRecords();
    if (regular) a.SeasonTotalsAndLines();
    if (regular) PostGame::OfferSingleGameRecords(*this, 3, 6);
    else PostGame::OfferSingleGameRecords(*this, 4, 7);
}
