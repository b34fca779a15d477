#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PostGameFixture.h"
#include "gameday/PostGame.h"

namespace {
// A snapshot of every league word the post-game work may touch.
struct Words {
    std::vector<PlayerRecord> players;
    std::vector<QuarterbackRecord> qbs;
    std::vector<TeamRecord> teams;
    std::vector<PlayerSeasonLine> lines;
    std::vector<WeekPerformanceEntry> week;
    std::vector<int32_t> planes[7];
    explicit Words(const PostGameFixture& f)
        : players(f.players), qbs(f.quarterbacks), teams(f.teams), lines(f.lines), week(f.week) {
        for (int p = 0; p < 7; ++p) planes[p] = f.book->plane[p];
    }
};

// Which player words changed anywhere in the league.
std::vector<int> ChangedPlayerWords(const Words& a, const Words& b) {
    std::vector<int> changed;
    for (int w = 0; w < 276; ++w)
        for (size_t p = 0; p < a.players.size(); ++p)
            if (a.players[p].w[w] != b.players[p].w[w]) {
                changed.push_back(w);
                break;
            }
    return changed;
}

bool Differ(const std::vector<int32_t>& a, const std::vector<int32_t>& b) { return a != b; }
template <typename T>
bool DifferRecords(const std::vector<T>& a, const std::vector<T>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        for (int w = 0; w < T::kWords; ++w)
            if (a[i].w[w] != b[i].w[w]) return true;
    return false;
}

// A small game: every dressed player took part in a few plays, some made statistics.
void FillGame(PostGameFixture& f) {
    auto& g = f.g();
    for (int e = 0; e < 92; ++e) {
        g.m_roster[e][kAppearedFlag] = 1;
        g.m_roster[e][kRunPlays] = 12;
        g.m_roster[e][kPassPlays] = 14;
    }
    const int qb = f.EntryAt(0, 1), rb = f.EntryAt(0, 2), cb = f.EntryAt(1, 24), k = f.EntryAt(1, 13);
    g.m_roster[qb][kStartedFlag] = 1;
    g.m_roster[qb][kPassAttempts] = 30;
    g.m_roster[qb][kPassCompletions] = 18;
    g.m_roster[qb][kPassYards] = 240;
    g.m_roster[qb][kPassLong] = 41;
    g.m_roster[qb][kTargets] = 5;  // a passer's own count: never in his season words
    g.m_roster[rb][kRushAttempts] = 22;
    g.m_roster[rb][kRushYards] = 95;
    g.m_roster[rb][kRushLong] = 17;
    g.m_roster[rb][kTargets] = 3;
    g.m_roster[cb][kTackles] = 6;
    g.m_roster[cb][kSacksTenths] = 5;
    g.m_roster[cb][kPassesDefensed] = 2;
    g.m_roster[k][kFieldGoalsMade] = 1;
    g.m_roster[k][kFieldGoalsAttempted] = 2;
    g.m_roster[k][kFieldGoalLong] = 44;
    g.m_score[0] = 17;
    g.m_score[1] = 13;
    g.m_firstSnapQuarterback[0] = g.m_roster[qb][kPlayer];
    g.m_firstSnapQuarterback[1] = g.m_roster[f.EntryAt(1, 1)][kPlayer];
    for (int s = 0; s < 2; ++s)
        for (int w = 0; w < 24; ++w) g.m_totals[s][w] = 10 * (s + 1) + w;
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 4; ++d) {
            g.m_rushByDirection[s][d][0] = 1 + d + s;
            g.m_rushByDirection[s][d][1] = 10 * (1 + d + s);
            for (int v = 0; v < 3; ++v) g.m_passByDistance[s][d][v] = 100 * s + 10 * d + v;
        }
}
}  // namespace

TEST(PostGameStats, WhatEachStageChanges) {
    struct Case {
        int stage;
        bool attitudeOrWeek, teamTotals, qbRecords, seasonTotals;
        int individualPlane, teamPlane;  // 0: none
    };
    const Case cases[] = {
        {3, false, false, false, false, 0, 0},
        {10, true, true, true, true, 3, 6},
        {24, true, false, true, false, 4, 7},
    };
    for (const Case& c : cases) {
        PostGameFixture f(11, c.stage);
        FillGame(f);
        f.g().ChooseGameMvp();
        Words before(f);
        f.g().UpdateLeagueAfterGame();
        Words after(f);
        std::vector<int> changed = ChangedPlayerWords(before, after);
        for (int w : changed) {
            const bool experience = w == 21 || (w >= 68 && w <= 94);
            const bool attitude = w == 29 || w == 34 || (w >= 95 && w <= 131);
            const bool season = w >= 132 && w <= 189;
            EXPECT_TRUE(experience || (attitude && c.attitudeOrWeek) || (season && c.seasonTotals))
                << "stage " << c.stage << " changed player word " << w;
        }
        EXPECT_EQ(DifferRecords(before.week, after.week), c.attitudeOrWeek) << c.stage;
        EXPECT_EQ(DifferRecords(before.teams, after.teams), c.teamTotals) << c.stage;
        EXPECT_EQ(DifferRecords(before.qbs, after.qbs), c.qbRecords) << c.stage;
        EXPECT_EQ(DifferRecords(before.lines, after.lines), c.seasonTotals) << c.stage;
        for (int p = 1; p <= 7; ++p)
            EXPECT_EQ(Differ(before.planes[p - 1], after.planes[p - 1]), p == c.individualPlane || p == c.teamPlane)
                << "stage " << c.stage << " plane " << p;
    }
}

TEST(PostGameStats, SeasonTotalsAndGameLine) {
    PostGameFixture f;
    auto& g = f.g();
    FillGame(f);
    const int qb = f.EntryAt(0, 1), rb = f.EntryAt(0, 2), k = f.EntryAt(1, 13);
    PlayerRecord& Q = f.Player(qb);
    Q.SetSeasonTotal(kStatPassLong, 55);  // season longest completion stays above this game's
    Q.SetSeasonTotal(kStatTargets, 4);  // a quarterback's targets word is left alone
    PlayerRecord& R = f.Player(rb);
    R.SetSeasonTotal(kStatRushLong, 9);
    R.SetSeasonTotal(kStatGamesPlayed, 3);
    f.Player(k).SetSeasonTotal(kStatFieldGoalLong, 50);
    // Home team played weeks 1 and 2 (stages 6, 7); week 3's entry is this game (stage 10's
    // entries 8 and after are not counted yet).
    f.MarkPlayed(0, 5);
    f.MarkPlayed(0, 6);
    f.MarkPlayed(0, 9);  // stage 10 itself: not below the current stage
    f.MarkPlayed(1, 5);
    g.ChooseGameMvp();
    g.UpdateLeagueAfterGame();
    EXPECT_EQ(Q.CareerGamesPlayed(), 1);
    EXPECT_EQ(Q.CareerGamesStarted(), 1);
    EXPECT_EQ(Q.SeasonTotal(kStatGamesPlayed), 1);
    EXPECT_EQ(Q.SeasonTotal(kStatGamesStarted), 1);
    EXPECT_EQ(Q.SeasonTotal(kStatPassYards), 240);
    EXPECT_EQ(Q.SeasonTotal(kStatPassLong), 55);
    EXPECT_EQ(Q.SeasonTotal(kStatTargets), 4);
    EXPECT_EQ(R.SeasonTotal(kStatGamesPlayed), 4);
    EXPECT_EQ(R.SeasonTotal(kStatRushLong), 17);  // a longer run this game
    EXPECT_EQ(R.SeasonTotal(kStatTargets), 3);
    EXPECT_EQ(f.Player(k).SeasonTotal(kStatFieldGoalLong), 50);  // 44 made: the season's 50 stays

    const PlayerSeasonLine& QL = f.lines[Q.FirstSeasonLine() + 2];
    EXPECT_EQ(QL.Year(), PostGameFixture::kYear);
    EXPECT_EQ(QL.Team(), 0);
    EXPECT_EQ(QL.Opponent(), 1);
    EXPECT_EQ(QL.Stat(kStatPassYards), 240);
    EXPECT_EQ(QL.Stat(kStatPassLong), 41);  // the line keeps the game's own longest
    EXPECT_EQ(QL.Stat(kStatTargets), 0);  // not a quarterback's word
    EXPECT_EQ(f.lines[Q.FirstSeasonLine() + 1].Team(), 99);  // other lines untouched
    const PlayerSeasonLine& KL = f.lines[f.Player(k).FirstSeasonLine() + 1];  // the visitor has one game played
    EXPECT_EQ(KL.Team(), 1);
    EXPECT_EQ(KL.Opponent(), 0);
    EXPECT_EQ(KL.Stat(kStatFieldGoalLong), 44);
}

TEST(PostGameStats, GameLinesNeverLeaveThePlayersSixteen) {
    PostGameFixture f(7, 22);
    auto& g = f.g();
    FillGame(f);
    // Seventeen regular-season weeks played before this one: a seventeenth game.
    for (int e = 5; e <= 20; ++e) f.MarkPlayed(0, e);
    std::vector<PlayerSeasonLine> before = f.lines;
    g.ChooseGameMvp();
    g.UpdateLeagueAfterGame();
    for (int e = 0; e < 46; ++e) {
        const int p = g.m_roster[e][kPlayer];
        // Nothing written on his sixteen lines (the next player's lines are his neighbour's).
        for (int l = 0; l < 16; ++l)
            for (int w = 0; w < 59; ++w) ASSERT_EQ(f.lines[16 * p + l].w[w], before[16 * p + l].w[w]) << p << " " << l;
    }
    // The season totals still count the game.
    EXPECT_EQ(f.Player(f.EntryAt(0, 1)).SeasonTotal(kStatGamesPlayed), 1);
}

TEST(PostGameStats, TeamSeasonTotals) {
    PostGameFixture f;
    auto& g = f.g();
    FillGame(f);
    g.ChooseGameMvp();
    g.UpdateLeagueAfterGame();
    const TeamRecord& H = f.teams[0];
    const TeamRecord& V = f.teams[1];
    auto own = [&](int side, int w) { return g.m_totals[side][w]; };
    EXPECT_EQ(H.GamesPlayed(), 1);
    for (int k = 0; k <= 9; ++k) {
        EXPECT_EQ(H.SeasonTotal(k), own(0, k));
        EXPECT_EQ(H.OpponentTotal(k), own(1, k));
        EXPECT_EQ(V.SeasonTotal(k), own(1, k));
    }
    EXPECT_EQ(H.ScoringTotal(), own(0, kTotTouchdowns));
    EXPECT_EQ(H.Points(), 17);
    EXPECT_EQ(H.PointsAllowed(), 13);
    EXPECT_EQ(V.Points(), 13);
    EXPECT_EQ(H.SeasonTotal(kTotalPenalties), own(0, kTotPenalties));
    EXPECT_EQ(H.OpponentTotal(kTotalPenaltyYards), own(1, kTotPenaltyYards));
    EXPECT_EQ(H.RedZoneVisits(), own(0, kTotRedZoneVisits));
    EXPECT_EQ(H.RedZoneFieldGoals(), own(0, kTotRedZoneFieldGoals));
    EXPECT_EQ(H.TimesSacked(), own(0, kTotTimesSacked));
    EXPECT_EQ(H.OpponentRedZoneFieldGoals(), own(1, kTotRedZoneFieldGoals));
    EXPECT_EQ(H.SacksMade(), own(1, kTotTimesSacked));
    // Rushes by direction: left, middle, right pairs; "none" is not kept.
    EXPECT_EQ(H.RushingByDirection(kRushToLeft, kRushingAttempts), 1);
    EXPECT_EQ(H.RushingByDirection(kRushToLeft, kRushingYards), 10);
    EXPECT_EQ(H.RushingByDirection(kRushToRight, kRushingAttempts), 3);
    EXPECT_EQ(H.RushingByDirection(kRushToRight, kRushingYards), 30);
    EXPECT_EQ(H.OpponentRushingByDirection(kRushToLeft, kRushingAttempts), 2);
    EXPECT_EQ(H.OpponentRushingByDirection(kRushToRight, kRushingYards), 40);
    // Screen passes count with the short ones.
    EXPECT_EQ(H.PassingByRange(kPassRangeShort, kPassingAttempts), 0 + 10);
    EXPECT_EQ(H.PassingByRange(kPassRangeShort, kPassingYards), 2 + 12);
    EXPECT_EQ(H.PassingByRange(kPassRangeMedium, kPassingAttempts), 20);
    EXPECT_EQ(H.PassingByRange(kPassRangeLong, kPassingYards), 32);
    EXPECT_EQ(H.OpponentPassingByRange(kPassRangeShort, kPassingAttempts), 100 + 110);
    EXPECT_EQ(H.OpponentPassingByRange(kPassRangeLong, kPassingYards), 132);
    EXPECT_EQ(H.FourthDownConversions(), own(0, kTotFourthDownConversions));
    EXPECT_EQ(H.ThirdDownYardsToGo(), own(0, kTotThirdDownYardsToGo));
    EXPECT_EQ(H.OpponentThirdDownYardsToGo(), own(1, kTotThirdDownYardsToGo));
    EXPECT_EQ(H.SackYardsLost(), own(0, kTotSackYardsLost));
    EXPECT_EQ(H.OpponentSackYardsLost(), own(1, kTotSackYardsLost));
}

TEST(PostGameStats, QuarterbackRecords) {
    struct Case {
        int home, visitor;
        int trailed0, attempts, pulled;
        int comebacks0, wins0, losses0, ties0, ties1, losses1;
    };
    const Case cases[] = {
        {21, 17, 1, 20, 0, 1, 1, 0, 0, 0, 1},  // a comeback win
        {21, 17, 1, 14, 0, 0, 1, 0, 0, 0, 1},  // too few passes
        {21, 17, 1, 20, 1, 0, 1, 0, 0, 0, 1},  // the starter was pulled
        {21, 17, 0, 20, 0, 0, 1, 0, 0, 0, 1},  // never behind
        {17, 17, 1, 20, 0, 0, 0, 0, 1, 1, 0},  // a tie is no comeback
        {10, 17, 1, 20, 0, 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PostGameFixture f;
        auto& g = f.g();
        const int qb0 = f.EntryAt(0, 1), qb1 = f.EntryAt(1, 1);
        g.m_score[0] = c.home;
        g.m_score[1] = c.visitor;
        g.m_trailed[0] = c.trailed0;
        g.m_roster[qb0][kPassAttempts] = c.attempts;
        g.m_quarterbackFlags[0][0] = c.pulled;
        g.m_firstSnapQuarterback[0] = g.m_roster[qb0][kPlayer];
        g.m_firstSnapQuarterback[1] = g.m_roster[qb1][kPlayer];
        const QuarterbackRecord& Q0 = f.quarterbacks[f.Player(qb0).QuarterbackIndex()];
        const QuarterbackRecord& Q1 = f.quarterbacks[f.Player(qb1).QuarterbackIndex()];
        const int comebacks = Q0.Comebacks();
        g.ChooseGameMvp();
        g.UpdateLeagueAfterGame();
        EXPECT_EQ(Q0.Comebacks() - comebacks, c.comebacks0) << c.home << "-" << c.visitor << " " << c.attempts;
        EXPECT_EQ(Q0.StarterWins(), c.wins0);
        EXPECT_EQ(Q0.StarterLosses(), c.losses0);
        EXPECT_EQ(Q0.StarterTies(), c.ties0);
        EXPECT_EQ(Q1.StarterTies(), c.ties1);
        EXPECT_EQ(Q1.StarterLosses(), c.losses1);
    }
    // A side that never snapped the ball has no first-snap quarterback and no count.
    PostGameFixture f;
    f.g().m_score[0] = 3;
    f.g().ChooseGameMvp();
    f.g().UpdateLeagueAfterGame();
    for (const auto& q : f.quarterbacks) EXPECT_EQ(q.StarterWins() + q.StarterLosses() + q.StarterTies(), 0);
}

TEST(PostGameStats, WeekPerformanceTable) {
    PostGameFixture f;
    auto& g = f.g();
    // Scores straight into the week table's word, as the most valuable player leaves them.
    auto set = [&](int e, int score) { g.m_roster[e][kGameScore] = score; };
    const int qb = f.EntryAt(0, 1), wr = f.EntryAt(0, 5), te = f.EntryAt(0, 4), cb = f.EntryAt(1, 24),
              p = f.EntryAt(1, 12), k = f.EntryAt(1, 13), lt = f.EntryAt(1, 7);
    set(qb, 400);
    g.m_roster[qb][kPassYards] = 150;  // does not qualify
    set(te, 90);
    g.m_roster[te][kReceivingYards] = 90;
    set(wr, 100);  // counts as 160 against later entries
    g.m_roster[wr][kReceivingYards] = 80;
    g.m_roster[wr][kReceptions] = 6;
    g.m_roster[wr][kTargets] = 9;
    set(cb, 150);
    g.m_roster[cb][kTackles] = 7;
    set(p, 900);  // punters are never picked
    set(k, 120);
    g.m_roster[k][kFieldGoalsMade] = 2;
    set(lt, 110);
    f.week[50].SetPlayer(77);  // an earlier stage's entry: the first game of a stage clears it
    g.UpdateLeagueAfterGame();
    EXPECT_EQ(f.week[0].Player(), 0);  // the quarterback's pick did not qualify: entry stays clear
    EXPECT_EQ(f.week[1].Player(), g.m_roster[wr][kPlayer]);
    EXPECT_EQ(f.week[1].Score(), 100);
    EXPECT_EQ(f.week[1].Group(), kGroupWR);
    EXPECT_EQ(f.week[1].Team(), 0);
    EXPECT_EQ(f.week[1].Stat(0), 6);
    EXPECT_EQ(f.week[1].Stat(1), 80);
    EXPECT_EQ(f.week[1].Stat(3), 9);
    EXPECT_EQ(f.week[2].Player(), g.m_roster[cb][kPlayer]);
    EXPECT_EQ(f.week[2].Team(), 1);
    EXPECT_EQ(f.week[2].Stat(0), 7);
    EXPECT_EQ(f.week[3].Player(), g.m_roster[k][kPlayer]);
    EXPECT_EQ(f.week[3].Stat(0), 2);
    EXPECT_EQ(f.week[4].Player(), 0);  // the tackle made no key block
    EXPECT_EQ(f.week[5].Player(), g.m_roster[te][kPlayer]);
    EXPECT_EQ(f.week[50].Player(), 0);

    // The next game of the stage writes from 3 x (teams already marked played).
    PostGameFixture n;
    n.MarkPlayed(0, 9);
    n.MarkPlayed(1, 9);
    n.week[0].SetPlayer(55);
    n.g().m_roster[cb][kGameScore] = 140;
    n.g().UpdateLeagueAfterGame();
    EXPECT_EQ(n.week[0].Player(), 55);
    EXPECT_EQ(n.week[6].Player(), n.g().m_roster[cb][kPlayer]);

    // A seventeenth game in a stage (32 teams marked) writes nothing past the table's end.
    PostGameFixture m;
    m.state->SetTeamCount(32);
    m.schedule.resize(32 * 26);
    for (int t = 0; t < 32; ++t) m.Sched(t, 9).SetGrade(150);
    m.g().m_pSchedule = m.schedule.data();
    m.week.resize(WeekPerformanceEntry::kEntries + 6);
    for (auto& w : m.week) w.Clear();
    m.g().m_pWeekPerformance = m.week.data();
    m.g().m_roster[cb][kGameScore] = 140;
    m.g().UpdateLeagueAfterGame();
    for (size_t i = WeekPerformanceEntry::kEntries; i < m.week.size(); ++i) EXPECT_EQ(m.week[i].Player(), 0);
}

TEST(PostGameStats, PlayingTimeAttitudeWithoutDraws) {
    PostGameFixture f;
    auto& g = f.g();
    const int qb = f.EntryAt(0, 1), wr = f.EntryAt(0, 5);
    // An expected starter who started: 10 drops to 8 and is cut to 7.
    f.Player(qb).SetWeeklyLeader(1);
    f.Player(qb).SetAttitude(10);
    g.m_roster[qb][kAppearedFlag] = 1;
    g.m_roster[qb][kStartedFlag] = 1;
    // An expected starter at receiver who did not start but was targeted: one step calmer.
    f.Player(wr).SetWeeklyLeader(1);
    f.Player(wr).SetAttitude(5);
    g.m_roster[wr][kAppearedFlag] = 1;
    g.m_roster[wr][kTargets] = 3;
    g.UpdateLeagueAfterGame();
    EXPECT_EQ(f.Player(qb).Attitude(), 7);
    EXPECT_EQ(f.Player(wr).Attitude(), 4);
}

TEST(PostGameStats, PositionExperience) {
    PostGameFixture f(3, 2);  // an exhibition game: experience only
    auto& g = f.g();
    f.coaches[0].SetRating(kAreaOffensiveLine, 100);  // offensive line coach
    f.coaches[0].SetRating(kAreaQuarterbacks, 0);  // quarterbacks coach
    const int lg = f.EntryAt(0, 8), qb = f.EntryAt(0, 1), wr = f.EntryAt(0, 5);
    g.m_roster[lg][kRunPlays] = 30;
    g.m_roster[lg][kPassPlays] = 30;  // 60 snaps: well above every band
    g.m_roster[qb][kRunPlays] = 10;  // 10 - 15 snaps: the lowest band, no gain
    g.m_roster[wr][kPassPlays] = 60;
    f.Player(wr).SetPositionExperience(5, 100);  // capped at 100
    const PlayerRecord before = f.Player(lg);
    const PlayerRecord qbBefore = f.Player(qb);
    g.UpdateLeagueAfterGame();
    const PlayerRecord& L = f.Player(lg);
    EXPECT_GE(L.PositionExperience(8) - before.PositionExperience(8), 0);
    EXPECT_LE(L.PositionExperience(8) - before.PositionExperience(8), 2);
    for (int pos : {9, 10, 7}) EXPECT_LE(L.PositionExperience(pos) - before.PositionExperience(pos), 1);
    for (int pos = 1; pos <= 27; ++pos)
        if (pos != 7 && pos != 8 && pos != 9 && pos != 10) {
            EXPECT_EQ(L.PositionExperience(pos), before.PositionExperience(pos));
        }
    EXPECT_EQ(L.CurrentPositionExperience(), L.PositionExperience(8));
    for (int pos = 1; pos <= 27; ++pos)
        EXPECT_EQ(f.Player(qb).PositionExperience(pos), qbBefore.PositionExperience(pos));
    EXPECT_EQ(f.Player(wr).PositionExperience(5), 100);
    // Over many games a busy guard under a good coach gains; a benched one never does.
    PostGameFixture m(5, 2);
    m.coaches[0].SetRating(kAreaOffensiveLine, 100);
    for (int i = 0; i < 40; ++i) {
        m.g().m_roster[lg][kRunPlays] = 30;
        m.g().m_roster[lg][kPassPlays] = 30;
        m.g().UpdateLeagueAfterGame();
    }
    EXPECT_GE(m.Player(lg).PositionExperience(8), 95);
}

// A whole seeded regular-season game, its files off: the league words follow the game state.
TEST(PostGameStats, SeededGameLeagueWords) {
    PostGameFixture f(2024);
    f.PlayGame(false, false);
    auto& g = f.g();
    ASSERT_EQ(g.m_gameFinished, 1);
    int maxRush = -1000, maxRushEntry = -1, maxTackles0 = 0;
    for (int e = 0; e < 92; ++e) {
        const GameRosterEntry& E = g.m_roster[e];
        const PlayerRecord& P = f.players[E[kPlayer]];
        const int side = e / 46;
        EXPECT_EQ(P.SeasonTotal(kStatGamesPlayed), E[kAppearedFlag]);
        EXPECT_EQ(P.SeasonTotal(kStatGamesStarted), E[kStartedFlag]);
        EXPECT_EQ(P.SeasonTotal(kStatPassAttempts), E[kPassAttempts]);
        EXPECT_EQ(P.SeasonTotal(kStatRushYards), E[kRushYards]);
        EXPECT_EQ(P.SeasonTotal(kStatTackles), E[kTackles]);
        EXPECT_EQ(P.SeasonTotal(kStatPoints), E[kPoints]);
        const PlayerSeasonLine& L = f.lines[P.FirstSeasonLine()];
        EXPECT_EQ(L.Team(), side);
        EXPECT_EQ(L.Opponent(), 1 - side);
        EXPECT_EQ(L.Stat(kStatRushYards), E[kRushYards]);
        EXPECT_EQ(L.Stat(kStatTackles), E[kTackles]);
        if (E[kRushYards] > maxRush) {
            maxRush = E[kRushYards];
            maxRushEntry = e;
        }
        if (side == 0 && E[kTackles] > maxTackles0) maxTackles0 = E[kTackles];
    }
    for (int side = 0; side < 2; ++side) {
        const TeamRecord& T = f.teams[side];
        EXPECT_EQ(T.GamesPlayed(), 1);
        EXPECT_EQ(T.SeasonTotal(kTotalRushingYards), g.m_totals[side][kTotRushYards]);
        EXPECT_EQ(T.SeasonTotal(kTotalPassingYards), g.m_totals[side][kTotPassYards]);
        EXPECT_EQ(T.Points(), g.m_score[side]);
        EXPECT_EQ(T.PointsAllowed(), g.m_score[1 - side]);
    }
    // Single-game records: the league's best of the game at rank 0, with name, year and teams.
    EXPECT_EQ(f.Cell(3, 32, 5, 35, 0), maxRush);
    EXPECT_EQ(f.Cell(3, 32, 5, 0, 0), 'L');
    EXPECT_EQ(f.Cell(3, 32, 5, 36, 0), PostGameFixture::kYear);
    EXPECT_EQ(f.Cell(3, 32, 5, 37, 0), maxRushEntry / 46);
    EXPECT_EQ(f.Cell(3, 0, 11, 35, 0), maxTackles0);
    EXPECT_EQ(f.Cell(4, 32, 5, 35, 0), 0);
    const int high = std::max(g.m_score[0], g.m_score[1]);
    EXPECT_EQ(f.Cell(6, 32, 0, 0, 0), high);
    EXPECT_EQ(f.Cell(6, 32, 1, 0, 0), 20000 - std::min(g.m_score[0], g.m_score[1]));
    // The winner's first-snap quarterback has a win as starter.
    ASSERT_NE(g.m_score[0], g.m_score[1]);
    const int winner = g.m_score[0] > g.m_score[1] ? 0 : 1;
    const int qb = g.m_firstSnapQuarterback[winner];
    ASSERT_GE(qb, 0);
    EXPECT_EQ(f.quarterbacks[f.players[qb].QuarterbackIndex()].StarterWins(), 1);
    // The week table holds only qualifying picks of this game.
    for (int i = 0; i < 6; ++i) {
        const WeekPerformanceEntry& w = f.week[i];
        if (w.Player() == 0 && w.Score() == 0) continue;
        const int group = w.Group();
        EXPECT_NE(group, kGroupP);
        if (group == kGroupQB) {
            EXPECT_GT(w.Stat(2), 199);
        }
        if (group == kGroupRB || group == kGroupFB) {
            EXPECT_GT(w.Stat(1), 79);
        }
    }
}

// The week driver hands the update both sides' players in table order, each maybe twice (a man
// released by one side and signed by the other): the draws and every word written must be
// those of the walk over the whole league.
TEST(PostGameStats, TheSidesListGivesWhatTheLeagueWalkGives) {
    auto run = [](bool listed) {
        PostGameFixture f(31);
        FillGame(f);
        for (int e = 0; e < 92; e += 3) f.g().m_roster[e][kAppearedFlag] = 0;  // benched men draw
        f.g().ChooseGameMvp();
        std::vector<int> list;
        for (int p = 0; p < static_cast<int>(f.players.size()); ++p) list.insert(list.end(), {p, p});
        if (listed) PostGame::UpdateLeague(f.g(), &list);
        else f.g().UpdateLeagueAfterGame();
        return std::make_pair(Words(f), CLeagueLogic::RandomRange(0, 1 << 30));
    };
    const auto walked = run(false);
    const auto listed = run(true);
    EXPECT_EQ(ChangedPlayerWords(walked.first, listed.first), std::vector<int>{});
    EXPECT_EQ(walked.second, listed.second);
}
