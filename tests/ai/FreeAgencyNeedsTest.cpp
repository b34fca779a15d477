// The free-agency needs of a group: who takes a starter's place (rated above 19, and paid at
// least the group's threshold or rated above 29), and which of the places' ratings is the
// group's starter and reserve rating by its counts, the counts following the defensive front.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct NeedsLeague {
    AiLeague L;
    CComputerManager manager{L.logic};
    static constexpr int t = 6;

    // Group g's players of the whole league with their rating as team t's scouts see them on
    // team t, in player order; team t's own players of the group leave for the pool.
    std::vector<std::pair<int, int>> Pool(int g) {
        std::vector<std::pair<int, int>> v;
        for (int p = 0; p < L.blocks.counts->Players(); ++p) {
            if (L.P(p).PositionGroup() != g) continue;
            const int team = L.P(p).Team();
            L.P(p).SetTeam(t);
            v.push_back({p, L.logic.ScoutedRating(t, p)});
            L.P(p).SetTeam(team == t ? kTeamFreeAgent : team);
        }
        return v;
    }
    void Join(int p, int salary) {
        L.P(p).SetTeam(t);
        L.P(p).SetSalary(0, salary);
    }
    FreeAgencyNeeds Needs() {
        FreeAgencyNeeds n;
        manager.ComputeFreeAgencyNeeds(n);
        return n;
    }
};

}  // namespace

// Quarterbacks: threshold 12 units of 25 (300), one starter, two reserves needed. A passer rated
// 20-29 (A) comes first in player order, then three rated above 29 (B, C, D). Paid 300, A takes
// the first starter's place, B the second, C and D the reserve places: starter max(A, B) = B,
// reserve the second of C and D. Paid 299 (11 units, below the threshold: pay 0), A goes to the
// reserves: B and C start, the reserves are A and D, the second of them A.
TEST(FreeAgencyNeeds, PayThresholdAndThePlaces) {
    NeedsLeague N;
    const auto pool = N.Pool(1);
    std::pair<int, int> a{-1, 0};
    for (auto& e : pool)
        if (e.second >= 20 && e.second <= 29) {
            a = e;
            break;
        }
    ASSERT_GE(a.first, 0);
    std::vector<std::pair<int, int>> later;
    for (auto& e : pool)
        if (e.first > a.first && e.second > 29 && later.size() < 3) later.push_back(e);
    ASSERT_EQ(later.size(), 3u);
    const int b = later[0].second, c = later[1].second, d = later[2].second;
    for (auto& e : later) N.Join(e.first, 0);  // unpaid, but rated above 29
    SCOPED_TRACE(testing::Message() << "A " << a.second << ", B " << b << ", C " << c << ", D " << d);

    N.Join(a.first, 300);
    FreeAgencyNeeds n = N.Needs();
    EXPECT_EQ(n.starter[N.t][1], std::max(a.second, b));
    EXPECT_EQ(n.reserve[N.t][1], std::min(c, d));

    N.Join(a.first, 299);
    n = N.Needs();
    EXPECT_EQ(n.starter[N.t][1], std::max(b, c));
    EXPECT_EQ(n.reserve[N.t][1], a.second);
}

// Inside linebackers start two in a three-man front and one in a four-man front; defensive
// tackles need one reserve in a three-man front and two in a four-man front. Four of each rated
// above 29 and paid: the first two in player order start, the next two are the reserves.
TEST(FreeAgencyNeeds, CountsByTheFront) {
    NeedsLeague N;
    for (int g : {12, 13}) {
        const auto pool = N.Pool(g);
        std::vector<int> r;
        for (auto& e : pool)
            if (e.second > 29 && r.size() < 4) {
                N.Join(e.first, 1000);
                r.push_back(e.second);
            }
        ASSERT_EQ(r.size(), 4u);
        for (int front : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "group " << g << ", front " << front << ": " << r[0] << " " << r[1]
                                            << " | " << r[2] << " " << r[3]);
            N.L.Team(N.t).SetFourThreeFront(front);
            const FreeAgencyNeeds n = N.Needs();
            if (g == 13) {
                EXPECT_EQ(n.starter[N.t][13], front == 0 ? std::min(r[0], r[1]) : std::max(r[0], r[1]));
            } else {
                EXPECT_EQ(n.starter[N.t][12], std::min(r[0], r[1]));
                EXPECT_EQ(n.reserve[N.t][12], front == 0 ? std::max(r[2], r[3]) : std::min(r[2], r[3]));
            }
        }
    }
}
