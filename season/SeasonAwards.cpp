/*
 * Closes a season by scoring the players, writing the winners into history record 0 and making the
 * winners of the five season awards more popular. FinishSeason scores everybody once, then passes
 * each pick from Best to WriteAward, which also counts an honour on the winner's own record. Order
 * matters, because popularity gained from the first four season awards feeds the later choice of
 * most valuable player. A second run would count the honours and add popularity again.
 */
#include "season/SeasonAwards.h"

#include <algorithm>
#include <vector>

namespace {

// Places per position group, indexed from 1. They add up to 24, and 24 blocks of 37 words make the
// 888-word stride between the two teams.
constexpr int kAllLeagueQuota[17] = {0, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2};

}  // namespace

// The sum is built in long long and clamped before narrowing, so extreme totals cannot wrap. With
// w(136) = 10 and w(137) = 6 the first two terms give -36 + 54 = 18.
int CSeasonAwards::SeasonScore(int player) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    auto w = [&](int word) { return static_cast<long long>(p[word]); };
    long long s = 0;
    s += -9 * (w(136) - w(137)) + 9 * w(137) + w(138) * 10 / 16 + 45 * w(140) - 55 * w(141);
    s += 2 * w(144) + 2 * w(145) + 35 * w(147);
    s += 5 * w(148) + 2 * w(149) + 40 * w(151);
    s += 60 * w(157) + 60 * w(160) - 35 * w(161) + 10 * w(162) + 60 * w(164);
    s += 45 * w(165) + 10 * (w(166) - w(165)) - 40 * w(167);
    s += 24 * w(168) + 12 * w(169) + 10 * w(170) + 45 * w(171) + 2 * w(172) + 70 * w(173);
    s += 25 * w(174) + 12 * w(176) - 2 * w(177);
    s += 80 * w(180) - 40 * (w(181) - w(180));
    s += w(186) / 5 + 25 * w(188);
    return static_cast<int>(std::clamp<long long>(s, -2000000000LL, 2000000000LL));
}

void CSeasonAwards::WriteAward(int word, int player) {
    SeasonHistoryRecord& h = m_logic.m_pSeasonHistories[0];
    // Clearing first removes an earlier holder even when nobody wins, and supplies the zeros that
    // end the names: the last name fills at most words 1 to 18 and the first name 20 to 34, so 19
    // and 35 stay 0.
    for (int k = 0; k < 37; ++k) h[word + k] = 0;
    if (player < 0) return;
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    h[word] = p.Id();
    const char* last = m_logic.m_pLastNames[player].c_str();
    const char* first = m_logic.m_pFirstNames[player].c_str();
    for (int k = 0; k < 18 && last[k]; ++k) h[word + 1 + k] = static_cast<unsigned char>(last[k]);
    for (int k = 0; k < 15 && first[k]; ++k) h[word + 20 + k] = static_cast<unsigned char>(first[k]);
    h[word + 36] = p.Team();
    m_logic.m_pPlayers[player][PlayerRecord::kHonours] += 1;
}

template <typename Filter, typename Score>
int CSeasonAwards::Best(Filter filter, Score score) const {
    const int players = m_logic.m_pCounts->Players();
    int best = -1;
    long long bestScore = 0;
    for (int i = 0; i < players; ++i) {
        if (!filter(i)) continue;
        const long long s = score(i);
        if (s > bestScore) {
            best = i;
            bestScore = s;
        }
    }
    return best;
}

void CSeasonAwards::Reward(int player, int lo, int hi) {
    if (player < 0) return;
    PlayerRecord& p = m_logic.m_pPlayers[player];
    p.SetPopularity(std::min(100, p.Popularity() + CLeagueLogic::RandomRange(lo, hi)));
}

void CSeasonAwards::FinishSeason(int champion, int championshipMvp) {
    const int players = m_logic.m_pCounts->Players();
    WriteAward(kChampionshipMvpBlock, championshipMvp >= 0 && championshipMvp < players ? championshipMvp : -1);

    std::vector<int> score(players);
    for (int i = 0; i < players; ++i) score[i] = SeasonScore(i);
    auto group = [&](int i) { return static_cast<int>(m_logic.m_pPlayers[i].PositionGroup()); };
    auto byScore = [&](int i) { return static_cast<long long>(score[i]); };

    // Shared by both teams, so the second picks from those the first left.
    std::vector<char> chosen(players, 0);
    for (int team = 0; team < 2; ++team) {
        int slot = 0;
        for (int g = 1; g <= 16; ++g)
            for (int k = 0; k < kAllLeagueQuota[g]; ++k, ++slot) {
                const int best = Best([&](int i) { return group(i) == g && !chosen[i]; }, byScore);
                // The slot advances even when nobody qualifies, which keeps positions fixed: group
                // 6 of the first team is at slot 6, word 1620 + 222 = 1842.
                WriteAward(kAllLeagueBlock + 888 * team + 37 * slot, best);
                if (best >= 0) chosen[best] = 1;
            }
    }

    auto offence = [&](int i) { return group(i) >= 1 && group(i) <= 8; };
    auto defence = [&](int i) { return group(i) >= 11 && group(i) <= 16; };
    auto rookie = [&](int i) { return m_logic.m_pPlayers[i].Experience() == 1; };
    const int awards[4][2] = {
        {kOffensivePlayerBlock, 0}, {kDefensivePlayerBlock, 1}, {kOffensiveRookieBlock, 2}, {kDefensiveRookieBlock, 3}};
    // Even kinds take offence and odd ones defence; kinds 2 and 3 also need a rookie. Groups 9 and
    // 10 fall in neither side.
    for (const auto& a : awards) {
        const int kind = a[1];
        const int best =
            Best([&](int i) { return (kind % 2 == 0 ? offence(i) : defence(i)) && (kind < 2 || rookie(i)); }, byScore);
        WriteAward(a[0], best);
        Reward(best, 3, 8);
    }
    // Popularity is read after the rewards above: a rise from 80 to 85 adds 400 points and also
    // brings the 1500 bonus. It can also lift a player whose season score is 0 or less.
    const int mvp = Best([](int) { return true; },
                         [&](int i) {
                             const int pop = m_logic.m_pPlayers[i].Popularity();
                             return score[i] + 80LL * pop + (pop > 84 ? 1500 : 0);
                         });
    WriteAward(kMvpBlock, mvp);
    Reward(mvp, 6, 11);

    SeasonHistoryRecord& h = m_logic.m_pSeasonHistories[0];
    const LeagueState& ls = *m_logic.m_pLeagueState;
    const int user = ls.UserTeam();
    int wins = 0, losses = 0, ties = 0;
    // The range runs to kWeeks, so playoff games count in the user's record too.
    for (int week = ScheduleEntry::kFirstRegularWeek; week < ScheduleEntry::kWeeks; ++week) {
        const ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(user, week)];
        if (!e.Played()) continue;
        wins += e.PointsFor() > e.PointsAgainst();
        losses += e.PointsFor() < e.PointsAgainst();
        ties += e.PointsFor() == e.PointsAgainst();
    }
    h.SetUserTeam(user);
    h.SetUserWins(wins);
    h.SetUserLosses(losses);
    h.SetUserTies(ties);
    h.SetYear(ls.Year());
    h.SetChampion(champion);
    if (champion >= 0 && champion < 32) h.SetPlayoffResult(champion, 5);
}
