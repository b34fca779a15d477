// What players are worth to a roster and which group a roster needs most: the depth places each
// group counts with their starter weights and reserve factors, and the trade need's averages
// with a missing player counted as 35.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kNone = 9999;

// Team t's players of group g leave for the free-agent pool.
void EmptyGroup(AiLeague& L, int t, int g) {
    for (int p : L.OnTeam(t, g)) L.P(p).SetTeam(kTeamFreeAgent);
}

}  // namespace

// Three free agents of a group arrive at a team that has none: the best takes the first depth
// place, the next two the second and third. A starter place adds (value - 200) x the group's
// weight (a quarterback's 8 x 1.5 = 12); a reserve place 2 x value or trunc(1.4 x value) for
// fullbacks, tight ends, centres and safeties, against 400 or 280 for the empty place; a place
// beyond the group's depth adds nothing. The value is trunc(2.4 x rating) + 200.
TEST(RosterValue, DepthPlacesWeightsAndReserveFactors) {
    enum : int { kReserve2 = -2, kReserve14 = -14, kUncounted = 0 };
    struct Case {
        const char* name;
        int group;
        int places[3];
    };
    const Case cases[] = {
        {"QB", 1, {12, kReserve2, kReserve2}},     {"RB", 2, {6, 6, kReserve2}},
        {"FB", 3, {2, kReserve14, kUncounted}},    {"TE", 4, {3, kReserve14, kUncounted}},
        {"WR", 5, {5, 5, 5}},                      {"C", 6, {3, kReserve14, kUncounted}},
        {"G", 7, {5, 5, kReserve2}},               {"T", 8, {7, 7, kReserve2}},
        {"P", 9, {1, kUncounted, kUncounted}},     {"K", 10, {1, kUncounted, kUncounted}},
        {"DE", 11, {7, 7, kReserve2}},             {"DT", 12, {6, 6, kReserve2}},
        {"ILB", 13, {4, kReserve2, kUncounted}},   {"OLB", 14, {4, 4, kReserve2}},
        {"CB", 15, {5, 5, kReserve2}},             {"S", 16, {3, 3, kReserve14}},
    };
    AiLeague L;
    CComputerManager manager(L.logic);
    const int t = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyGroup(L, t, c.group);
        std::vector<int> pool = L.OnTeam(kTeamFreeAgent, c.group);
        ASSERT_GE(pool.size(), 3u);
        std::vector<std::pair<int, int>> rated;  // (rating, player), best first
        for (int p : pool) rated.push_back({L.logic.ScoutedRating(t, p), p});
        std::sort(rated.begin(), rated.end(), [](auto& a, auto& b) { return a.first > b.first; });
        const int arriving[5] = {rated[0].second, rated[1].second, rated[2].second, kNone, kNone};
        const int leaving[5] = {kNone, kNone, kNone, kNone, kNone};
        int expected = 0;
        for (int j = 0; j < 3; ++j) {
            const int v = static_cast<int>(2.4 * rated[static_cast<size_t>(j)].first) + 200;
            const int place = c.places[j];
            if (place > 0) expected += (v - 200) * place;
            else if (place == kReserve2) expected += 2 * v - 400;
            else if (place == kReserve14) expected += static_cast<int>(1.4 * v) - 280;
        }
        EXPECT_EQ(manager.PlayerValueToTeam(t, arriving, leaving), expected);
        // The best one alone: the starter place only.
        EXPECT_EQ(manager.PlayerValueToTeam(t, rated[0].second),
                  (static_cast<int>(2.4 * rated[0].first)) * c.places[0]);
    }
}

// The trade need: the group of the lowest average rating of the players under contract, a
// missing player of the needed count adding 35; for quarterbacks only the best one, less 10.
// Groups on equal averages go to the lowest group number. Every other group is given the
// league's best players, so that two groups are left to decide it between them.
TEST(RosterValue, TradeNeedAverages) {
    AiLeague L;
    CComputerManager manager(L.logic);
    const int t = 9;
    for (int p : L.OnTeam(t)) L.P(p).SetContractYears(0);
    // Nobody under contract: every group averages 35, the quarterbacks 0 - 10.
    EXPECT_EQ(manager.TeamTradeNeed(t), 1);

    // Every player of a group with his rating as team t's scouts see him on team t, best first.
    const auto ranked = [&](int g) {
        std::vector<std::pair<int, int>> v;
        for (int p = 0; p < L.blocks.counts->Players(); ++p) {
            if (L.P(p).PositionGroup() != g) continue;
            const int team = L.P(p).Team();
            L.P(p).SetTeam(t);
            v.push_back({L.logic.ScoutedRating(t, p), p});
            L.P(p).SetTeam(team);
        }
        std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.first > b.first; });
        return v;
    };
    const auto sign = [&](int p) {
        L.P(p).SetTeam(t);
        L.P(p).SetContractYears(2);
    };
    const auto release = [&](int p) { L.P(p).SetContractYears(0); };
    for (int g = 4; g <= 16; ++g) {
        if (g == 9 || g == 10) continue;
        const auto best = ranked(g);
        for (size_t k = 0; k < 3; ++k) sign(best[k].second);
    }
    // The player of the list rated closest to `target`; and the lowest rated at least `bound`
    // and the highest rated below it.
    const auto closest = [](const std::vector<std::pair<int, int>>& v, int target) {
        auto best = v.front();
        for (auto& e : v)
            if (std::abs(e.first - target) < std::abs(best.first - target)) best = e;
        return best;
    };
    const auto atLeast = [](const std::vector<std::pair<int, int>>& v, int bound) {
        std::pair<int, int> found{-1, -1};
        for (auto& e : v)
            if (e.first >= bound) found = e;
        return found;
    };
    const auto below = [](const std::vector<std::pair<int, int>>& v, int bound) {
        for (auto& e : v)
            if (e.first < bound) return e;
        return std::pair<int, int>{-1, -1};
    };
    const auto qbs = ranked(1), rbs = ranked(2), fbs = ranked(3);

    {
        // One running back rated a of the two needed: (a + 35) / 2, against one fullback of the
        // one needed. The best quarterback keeps out of it.
        sign(qbs.front().second);
        const auto back = closest(rbs, 55);
        sign(back.second);
        const int average = (back.first + 35) / 2;
        SCOPED_TRACE(testing::Message() << "a running back rated " << back.first << ": average " << average);
        const auto level = atLeast(fbs, average), under = below(fbs, average);
        ASSERT_GE(level.second, 0);
        ASSERT_GE(under.second, 0);
        sign(level.second);
        EXPECT_EQ(manager.TeamTradeNeed(t), 2) << "a fullback rated " << level.first;
        release(level.second);
        sign(under.second);
        EXPECT_EQ(manager.TeamTradeNeed(t), 3) << "a fullback rated " << under.first;
        release(under.second);
        release(back.second);
        release(qbs.front().second);
    }
    {
        // A quarterback rated q: q - 10, against one fullback. The two best backs keep out of it.
        sign(rbs[0].second);
        sign(rbs[1].second);
        const auto passer = closest(qbs, 60);
        sign(passer.second);
        const int average = passer.first - 10;
        SCOPED_TRACE(testing::Message() << "a quarterback rated " << passer.first);
        const auto level = atLeast(fbs, average), under = below(fbs, average);
        ASSERT_GE(level.second, 0);
        ASSERT_GE(under.second, 0);
        sign(level.second);
        EXPECT_EQ(manager.TeamTradeNeed(t), 1) << "a fullback rated " << level.first;
        release(level.second);
        sign(under.second);
        EXPECT_EQ(manager.TeamTradeNeed(t), 3) << "a fullback rated " << under.first;
        // Another quarterback under contract, worse than him and after him in player order: only
        // the best one counts.
        std::pair<int, int> worse{-1, -1};
        for (auto& e : qbs)
            if (e.second > passer.second && e.first < passer.first) worse = e;
        ASSERT_GE(worse.second, 0);
        sign(worse.second);
        EXPECT_EQ(manager.TeamTradeNeed(t), 3) << "a fullback rated " << under.first;
    }
}
