// Which attributes each position group's rating routine rates (or tones down) and which it leaves
// at the floor of 375: with every raw band at 5 a rated attribute lands well above the floor
// (a toned-down one too), so exactly the floor words of the group read 375.
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::set<int> Words(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> s;
    for (const auto& r : ranges)
        for (int w = r.first; w <= r.second; ++w) s.insert(w);
    return s;
}

}  // namespace

TEST(GroupRatingWords, FloorWordsByGroup) {
    const std::set<int> line = Words({{95, 110}, {114, 129}});
    const std::set<int> front = Words({{95, 120}, {123, 125}, {129, 129}});
    const std::set<int> backs = Words({{95, 107}, {111, 120}, {122, 122}, {126, 126}});
    const std::vector<std::pair<int, std::set<int>>> groups = {
        {1, Words({{101, 109}, {111, 129}, {131, 131}})},
        {2, Words({{114, 129}})},
        {3, Words({{108, 109}, {114, 129}})},
        {4, Words({{95, 100}, {108, 109}, {114, 129}})},
        {5, Words({{95, 100}, {111, 129}})},
        {6, line}, {7, line}, {8, line},
        {9, Words({{95, 113}, {121, 131}})},
        {10, Words({{95, 113}, {121, 131}})},
        {11, front}, {12, front},
        {13, Words({{95, 120}})}, {14, Words({{95, 120}})},
        {15, backs}, {16, backs},
    };
    SeedRandom(13);
    for (const auto& g : groups) {
        RulesFixture f(1);
        f.settings->SetFullXFactor(0);
        f.quarterbacks.assign(1, QuarterbackRecord{});
        f.quarterbacks[0].Clear();
        f.Bind();
        PlayerRecord& p = f.P(0);
        p.SetPositionGroup(g.first);
        p.SetQuarterbackIndex(g.first == 1 ? 0 : -1);
        p.SetCurrentPositionExperience(100);
        p.SetOverall(5);  // the tier
        for (int w = 95; w <= 131; ++w) p[w] = 5;
        f.logic.RatePlayerAttributes(0, 0);
        for (int w = 95; w <= 131; ++w) {
            const bool floor = g.second.count(w) > 0;
            SCOPED_TRACE("group " + std::to_string(g.first) + ", word " + std::to_string(w));
            if (floor) {
                EXPECT_EQ(375, p[w]);
            } else {
                EXPECT_GT(p[w], 375);
            }
        }
    }
}
