// Miles between a city and a home town off its latitude and meridian, and the factor a free
// agent puts on each team by how its city ranks in distance from his home, worked by hand.
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(DistancePreference, MilesOffBothAxes) {
    RulesFixture f;
    f.cities.assign(1, CityRecord{});
    f.cities[0].Clear();
    f.cities[0].SetLatitude(3000);
    f.cities[0].SetLongitude(-9000);
    f.Bind();
    struct Case {
        int a, b, miles;
    } cases[] = {
        // dNS 1234: y = trunc(876.14) = 876; middle 3617: k = trunc(5383 * 0.038 = 204.55) + 76 = 280;
        // x = 300 * 280 / 500 = 168; sqrt(168^2 + 876^2) = 891.97.
        {4234, -8700, 891},
        // dNS 501: y 355; middle 2750: k = trunc(237.5) + 76 = 313; x = 350 * 313 / 500 = 219;
        // sqrt(219^2 + 355^2) = 417.1.
        {2499, -9350, 417},
        // Due east at the city's latitude: k = trunc(6000 * 0.038 = 228) + 76 = 304; 1000 * 304 / 500.
        {3000, -8000, 608},
    };
    for (const Case& c : cases) EXPECT_EQ(c.miles, f.logic.CityDistance(0, c.a, c.b)) << c.a << ", " << c.b;
}

namespace {

// Teams at latitude 40 degrees, each in the city of its own longitude offset (hundredths of a
// degree east of the player's home town at 4000, -8000); one degree east is 53 miles there.
int Preference(const std::vector<int>& offsets, int team) {
    RulesFixture f;
    const int teams = static_cast<int>(offsets.size());
    f.state->SetTeamCount(teams);
    f.cities.assign(32, CityRecord{});
    for (int t = 0; t < teams; ++t) {
        f.cities[t].Clear();
        f.cities[t].SetLatitude(4000);
        f.cities[t].SetLongitude(-8000 + offsets[static_cast<size_t>(t)]);
        f.teams[t].SetCity(t);
    }
    f.Bind();
    return f.logic.DistancePreference(team, 4000, -8000);
}

std::vector<int> Groups(std::initializer_list<std::pair<int, int>> counts) {
    std::vector<int> v;
    for (const auto& c : counts) v.insert(v.end(), static_cast<size_t>(c.first), c.second);
    return v;
}

}  // namespace

TEST(DistancePreference, FactorByRankOfDistance) {
    // Eight teams each at 0, 53, 106 and 212 miles: m = 2968 / 55 = 53.
    // A(0) = 24 + 16 + 32 = 72, A(53) = 16 + 8 + 24 = 48, A(106) = 8 + 8 + 16 = 32, A(212) = 0 + 0 + 8;
    // avg = 1280 / 32 = 40; r = 180, 120, 80, 20; f = 100 + 80/8, 100 + 20/8, 100 - 20/8, 100 - 80/8.
    const std::vector<int> four = Groups({{8, 0}, {8, 100}, {8, 200}, {8, 400}});
    EXPECT_EQ(110, Preference(four, 0));
    EXPECT_EQ(102, Preference(four, 8));
    EXPECT_EQ(98, Preference(four, 16));
    EXPECT_EQ(90, Preference(four, 24));

    // One team at home, 31 at 212 miles: m = 6572 / 55 = 119. A(home) = 31 + 31 + 32 = 94,
    // A(far) = 31; avg = 1055 / 32 = 32. r(home) = 293: f = 124, returned as 120; r(far) = 96: 100.
    const std::vector<int> alone = Groups({{1, 0}, {31, 400}});
    EXPECT_EQ(120, Preference(alone, 0));
    EXPECT_EQ(100, Preference(alone, 1));

    // 31 teams at home, one at 212 miles: m = 3. A(home) = 1 + 1 + 32 = 34, A(far) = 1; avg 32.
    // r(far) = 3: f = 100 - 97/8 = 88, returned as 90; r(home) = 106: 100.
    const std::vector<int> crowd = Groups({{31, 0}, {1, 400}});
    EXPECT_EQ(90, Preference(crowd, 31));
    EXPECT_EQ(100, Preference(crowd, 0));

    // One at home, 5 at 53, 10 at 106, 16 at 212 miles: m = 4717 / 55 = 85. A(home) = 31 + 26 + 32
    // = 89, A(53) = 26 + 16 + 32 = 74, A(106) = 16 + 16 + 31 = 63, A(212) = 16; avg = 1345 / 32 = 42.
    // r(home) = 211: f = 113, the first returned as 120; r(53) = 176: 109; r(212) = 38: 93.
    const std::vector<int> first = Groups({{1, 0}, {5, 100}, {10, 200}, {16, 400}});
    EXPECT_EQ(120, Preference(first, 0));
    EXPECT_EQ(109, Preference(first, 1));
    EXPECT_EQ(93, Preference(first, 31));
    // One at home, 9 at 53, 6 at 106, 16 at 212: m = 4505 / 55 = 81. A(home) = 31 + 22 + 32 = 85;
    // avg = (85 + 9 x 70 + 6 x 63 + 16 x 16) / 32 = 1349 / 32 = 42; r = 202: f = 112 stays.
    EXPECT_EQ(112, Preference(Groups({{1, 0}, {9, 100}, {6, 200}, {16, 400}}), 0));
}

// A league of 28 teams still divides the total by 32. Seven each at 0, 53, 106, 212 miles:
// m = 2597 / 55 = 47; A = 21 + 21 + 28 = 70, 14 + 14 + 21 = 49, 7 + 7 + 14 = 28, 0 + 0 + 7 = 7;
// avg = 1078 / 32 = 33; r = 212, 148, 84, 21; f = 114 (120), 106, 98, 100 - 79/8 = 91.
TEST(DistancePreference, FewerTeamsThanPlaces) {
    const std::vector<int> four = Groups({{7, 0}, {7, 100}, {7, 200}, {7, 400}});
    EXPECT_EQ(120, Preference(four, 0));
    EXPECT_EQ(106, Preference(four, 7));
    EXPECT_EQ(98, Preference(four, 14));
    EXPECT_EQ(91, Preference(four, 21));
}
