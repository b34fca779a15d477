// The unit every pair of position groups shares, from the table of units: backfield (RB, FB),
// receivers (TE, WR), offensive line (C, G, T), defensive front (DE, DT, ILB, OLB) and secondary
// (CB, S); quarterbacks, punters and kickers belong to none.
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(SharedUnitTable, EveryPairOfGroups) {
    //                    -  QB RB FB TE WR C  G  T  P  K  DE DT IL OL CB S
    const int unit[17] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 0, 0, 4, 4, 4, 4, 5, 5};
    RulesFixture f;
    for (int a = 0; a <= 16; ++a)
        for (int b = 0; b <= 16; ++b)
            EXPECT_EQ(unit[a] != 0 && unit[a] == unit[b] ? unit[a] : 0, f.logic.SharedUnit(a, b)) << a << " with " << b;
}

// How two players get along by their zodiac signs: for the first player's sign the two signs
// that count +1 and the one that counts -1, every other pair 0; at personality strengths
// summing to 40 the result is that sign itself. Then the magnitude at each edge of its bands.
TEST(SignCompatibilityTable, EveryPairOfSigns) {
    const int plus[13][2] = {{0, 0}, {3, 8}, {4, 12}, {1, 8}, {2, 12}, {6, 9}, {5, 9},
                             {10, 11}, {1, 3}, {5, 6}, {7, 11}, {7, 10}, {2, 4}};
    const int minus[13] = {0, 11, 7, 6, 9, 10, 3, 2, 12, 4, 5, 1, 8};
    RulesFixture f(2);
    f.P(0).SetPersonalityStrength(20);
    f.P(1).SetPersonalityStrength(20);
    for (int a = 1; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b) {
            f.P(0).SetSign(a);
            f.P(1).SetSign(b);
            const int expected = (b == plus[a][0] || b == plus[a][1]) ? 1 : (b == minus[a] ? -1 : 0);
            EXPECT_EQ(expected, f.logic.PlayerCompatibility(0, 1)) << a << " with " << b;
        }
    }
    // Signs 1 and 3 (+1) by the sum of the strengths.
    const struct {
        int sum, magnitude;
    } bands[] = {{30, 0}, {31, 1}, {80, 1}, {81, 2}, {130, 2}, {131, 3}, {160, 3}, {161, 4}, {200, 4}};
    f.P(0).SetSign(1);
    f.P(1).SetSign(3);
    for (const auto& band : bands) {
        f.P(0).SetPersonalityStrength(band.sum / 2);
        f.P(1).SetPersonalityStrength(band.sum - band.sum / 2);
        EXPECT_EQ(band.magnitude, f.logic.PlayerCompatibility(0, 1)) << "strengths summing to " << band.sum;
    }
}
