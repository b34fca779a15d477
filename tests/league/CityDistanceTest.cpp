/*
 * Checks city distances in whole miles and how they turn into a percentage that favours near
 * teams, with 100 as the average share.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(CityDistance, Miles) {
    RulesFixture f;
    f.cities.assign(1, CityRecord{});
    f.cities[0].Clear();
    f.cities[0].SetLatitude(4000);
    f.cities[0].SetLongitude(-8000);
    f.Bind();
    EXPECT_EQ(0, f.logic.CityDistance(0, 4000, -8000));
    EXPECT_EQ(0, f.logic.CityDistance(0, 4001, -8000));
    EXPECT_EQ(71, f.logic.CityDistance(0, 4100, -8000));
    // The same step of 100 is 71 miles in latitude but 53 along this parallel.
    EXPECT_EQ(100 * 266 / 500, f.logic.CityDistance(0, 4000, -7900));
}

TEST(CityDistance, PreferenceFavoursNearTeams) {
    RulesFixture f;
    f.cities.assign(32, CityRecord{});
    for (int t = 0; t < 32; ++t) {
        f.cities[t].Clear();
        f.cities[t].SetLatitude(4000);
        f.cities[t].SetLongitude(-12000 + 150 * t);
        f.teams[t].SetCity(t);
    }
    // Bind comes after assign, which can move the records' storage.
    f.Bind();
    EXPECT_GT(f.logic.DistancePreference(0, 4000, -12000), 100);
    EXPECT_LT(f.logic.DistancePreference(31, 4000, -12000), 100);
    for (int t = 0; t < 32; ++t) {
        const int v = f.logic.DistancePreference(t, 4000, -12000);
        EXPECT_TRUE(v == 120 || (v >= 90 && v <= 112)) << t << ": " << v;
    }
    // Every team in one city: the average share, 100.
    for (int t = 0; t < 32; ++t) f.teams[t].SetCity(0);
    // The point lies far from that city, but equally far for all 32 teams.
    EXPECT_EQ(100, f.logic.DistancePreference(5, 3000, -9000));
}
