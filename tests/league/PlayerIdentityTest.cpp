/*
 * Generates players with the random rules and checks that what comes out is valid: names, college,
 * birthday, home, body, ratings and a quarterback's formations. The tests fill the name counts and
 * state records the draws depend on, seed the generator so that a run can be repeated, and then
 * check ranges, since single draws are not predicted. The later tests fix the experience and the
 * second argument of RatePlayerAttributes, where 0 rates the attributes anew and 1 keeps them, and
 * compare exact results.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

namespace {

// Tells whether a month * 100 + day birthday exists in the given year, worked out apart from the
// rules under test. 229 passes for 2000 but not for 2100.
bool RealDate(int md, int year) {
    const int m = md / 100, d = md % 100;
    static const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Refusing the month first keeps days[m] inside its array.
    if (m < 1 || m > 12 || d < 1) return false;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return d <= days[m] + (m == 2 && leap ? 1 : 0);
}

// Sizes the name lists. List k holds ids from k * 1000 + 1 on, so the first names are 1-900,
// 1001-1040, 2001-2030 and 3001-3020.
void NameCounts(CLeagueLogic& logic) {
    logic.m_nFirstNameCount[0] = 900;
    logic.m_nFirstNameCount[1] = 40;
    logic.m_nFirstNameCount[2] = 30;
    logic.m_nFirstNameCount[3] = 20;
    logic.m_nLastNameCount[0] = 800;
    logic.m_nLastNameCount[1] = 9000;  // second list reaches id 10000: 9999 must be skipped
}

}  // namespace

TEST(PlayerIdentity, GeneratedPlayerOfEveryGroupIsValid) {
    RulesFixture f(16 * 20);
    NameCounts(f.logic);
    f.states.assign(51, StateRecord{});
    for (int s = 0; s < 51; ++s) {
        f.states[s].Clear();
        // The shares rise from 19 to 1000 in thousandths, so the last state closes the scale.
        f.states[s].SetCumulativeShare((s + 1) * 1000 / 51);
        // A range is a first town and a count. State 1 has towns 1-5 and no more, state 2 has
        // 11-15 and 16-18; the even indexes leave their second range empty too, so a draw must
        // cope with both.
        f.states[s].SetTownRange(0, 0, 1 + 10 * s);
        f.states[s].SetTownRange(0, 1, 5);
        f.states[s].SetTownRange(1, 0, 6 + 10 * s);
        f.states[s].SetTownRange(1, 1, s % 2 ? 3 : 0);
        f.states[s].SetTownRange(2, 0, 9 + 10 * s);
        f.states[s].SetTownRange(2, 1, 0);  // empty third range
    }
    f.quarterbacks.assign(20, QuarterbackRecord{});
    f.Bind();
    f.settings->SetFullXFactor(1);
    SeedRandom(2024);
    // The position for each group, with index 0 as filler. The two orders differ: groups 6, 7 and
    // 8 take positions 9, 8 and 7.
    const int groupPosition[17] = {0, 1, 2, 3, 4, 5, 9, 8, 7, 12, 13, 14, 16, 21, 19, 24, 26};
    int qb = 0;
    for (int g = 1; g <= 16; ++g) {
        for (int k = 0; k < 20; ++k) {
            const int i = (g - 1) * 20 + k;
            PlayerRecord& p = f.P(i);
            p.SetPositionGroup(g);
            p.SetPosition(groupPosition[g]);
            p.SetOverall(k % 10);  // tier
            p.SetExperience(k % 3);
            p.SetCurrentPositionExperience(20 + 4 * k);
            // Before rating, the words hold bands 0-9, not ratings; RatePlayerAttributes turns
            // them into values of 375-625.
            for (int w = 95; w <= 131; ++w) p[w] = (w + k) % 10;
            if (g == 1) {
                p.SetQuarterbackIndex(qb);
                f.quarterbacks[qb].Clear();
                // Covers style 0, no style, as well as 1-3.
                f.quarterbacks[qb].SetStyle(k % 4);
                for (int w = 0; w <= 12; ++w) f.quarterbacks[qb][w] = (w + k) % 10;
                ++qb;
            }
            // Height comes before weight, which is drawn for that height; in the same way the
            // birth year precedes the birthday and the state precedes the town.
            p.SetHeight(f.logic.RandomHeight(p.Position(), 1));
            p.SetWeight(f.logic.RandomWeight(p.Position(), 1, p.Height()));
            const int lastId = f.logic.RandomLastName();
            const int firstId = f.logic.RandomFirstName(1);
            p.SetCollege(f.logic.RandomCollege());
            p.SetBirthYear(1980 + k);
            p.SetBirthday(f.logic.RandomBirthday(p.BirthYear()));
            p.SetHomeState(f.logic.RandomHomeState());
            p.SetHomeTown(f.logic.RandomHomeTown(p.HomeState()));
            f.logic.RatePlayerAttributes(i, 0);

            EXPECT_TRUE((lastId >= 1 && lastId <= 800) || (lastId >= 1001 && lastId <= 10000 && lastId != 9999));
            // With argument 1 the fourth list, from 3001, must not be drawn.
            EXPECT_TRUE(
                firstId >= 1 &&
                (firstId <= 900 || (firstId >= 1001 && firstId <= 1040) || (firstId >= 2001 && firstId <= 2030)));
            EXPECT_GE(p.College(), 1);
            EXPECT_LE(p.College(), 688);
            EXPECT_FALSE(p.College() >= 237 && p.College() <= 251);
            EXPECT_TRUE(RealDate(p.Birthday(), p.BirthYear())) << p.Birthday();
            // Home states count from 1 and the records from 0. The assertion stops the test before
            // a negative index is used.
            const int s = p.HomeState() - 1;
            ASSERT_GE(s, 0);
            const bool inRange = (p.HomeTown() >= f.states[s].TownRange(0, 0) &&
                                  p.HomeTown() < f.states[s].TownRange(0, 0) + f.states[s].TownRange(0, 1)) ||
                (p.HomeTown() >= f.states[s].TownRange(1, 0) &&
                 p.HomeTown() < f.states[s].TownRange(1, 0) + f.states[s].TownRange(1, 1));
            EXPECT_TRUE(inRange) << "town " << p.HomeTown() << " of state " << s + 1;
            for (int w = 95; w <= 131; ++w) {
                EXPECT_GE(p[w], 375) << "group " << g << " word " << w;
                EXPECT_LE(p[w], 625) << "group " << g << " word " << w;
            }
            if (g == 1) {
                const QuarterbackRecord& q = f.quarterbacks[p.QuarterbackIndex()];
                for (int w = 0; w <= 12; ++w) {
                    EXPECT_GE(q[w], 375);
                    EXPECT_LE(q[w], 625);
                }
                int known = 0;
                // Each known formation adds 1, so the stored count must agree with the 17 single
                // flags.
                for (int fm = 0; fm < 17; ++fm) known += q.KnowsFormation(fm);
                EXPECT_EQ(q.FormationsKnown(), known);
            }
            const int hMean = p.Height();
            EXPECT_GE(hMean, 66);
            EXPECT_LE(hMean, 82);
        }
    }
}

TEST(PlayerIdentity, BodyBands) {
    RulesFixture f;
    SeedRandom(5);
    for (int i = 0; i < 500; ++i) {
        const int h = f.logic.RandomHeight(1, 1);
        EXPECT_GE(h, 69);
        EXPECT_LE(h, 78);
        // The weight bounds are shares of a base weight, cut to whole pounds: 215-250 here and
        // 274-318 for the second case.
        const int tall = f.logic.RandomWeight(1, 1, 76);
        EXPECT_GE(tall, static_cast<int>(218 * 0.99));
        EXPECT_LE(tall, static_cast<int>(218 * 1.15));
        const int small = f.logic.RandomWeight(8, 0, 70);
        EXPECT_GE(small, static_cast<int>(315 * 0.87));
        EXPECT_LE(small, static_cast<int>(315 * 1.01));
    }
}

TEST(PlayerIdentity, LeapDaysAndAgentNames) {
    RulesFixture f;
    NameCounts(f.logic);
    SeedRandom(9);
    bool leapDay = false;
    for (int i = 0; i < 20000; ++i) {
        leapDay |= f.logic.RandomBirthday(2000) == 229;
        // 2100 divides by 100 but not by 400, so it has no leap day.
        EXPECT_NE(229, f.logic.RandomBirthday(2100));
    }
    EXPECT_TRUE(leapDay);
    int fourthList = 0;
    for (int i = 0; i < 20000; ++i) {
        EXPECT_LT(f.logic.RandomFirstName(1), 3001);
        // Only argument 2 opens the fourth list. At 38 in 2000 about 380 of the 20000 draws come
        // from it, and the limits leave wide room around that.
        fourthList += f.logic.RandomFirstName(2) > 3000;
    }
    EXPECT_GT(fourthList, 200);  // about 38 in 2000
    EXPECT_LT(fourthList, 600);
}

TEST(RatingDevelopment, BandsAndExperience) {
    RulesFixture f(2);
    SeedRandom(77);
    f.settings->SetFullXFactor(0);
    for (int i = 0; i < 200; ++i) {
        const int v = f.logic.RatingFromBand(0, 1, 9);  // uniform: X-factor off
        EXPECT_GE(v, 600);
        EXPECT_LE(v, 625);
    }
    f.settings->SetFullXFactor(1);
    // With the X-factor on, a top-band player may fall below 600, but not below 530.
    for (int i = 0; i < 200; ++i) EXPECT_GE(f.logic.RatingFromBand(0, 1, 9), 530);
    // Below 100 per cent the distance from the floor shrinks, giving 475; above it the distance
    // from the ceiling does, by 200 - 120 = 80 per cent, giving 525.
    EXPECT_EQ(375 + 125 * 80 / 100, f.logic.ScaleRating(500, 80));
    EXPECT_EQ(625 - 125 * 80 / 100, f.logic.ScaleRating(500, 120));

    // A wide receiver at FL: FL 100, SE 100, RB 70; in his third year SE 85.
    PlayerRecord& p = f.P(0);
    p.SetPositionGroup(kGroupWR);
    p.SetPosition(5);
    p.SetCurrentPositionExperience(100);
    p.SetExperience(1);
    f.logic.RatePlayerAttributes(0, 1);
    EXPECT_EQ(100, p.PositionExperience(5));
    EXPECT_EQ(100, p.PositionExperience(6));
    EXPECT_EQ(70, p.PositionExperience(2));
    p.SetExperience(3);
    f.logic.RatePlayerAttributes(0, 1);
    EXPECT_EQ(85, p.PositionExperience(6));
    // keep = 1 leaves the attributes alone.
    p[kAttrAvoidDrops] = 444;
    f.logic.RatePlayerAttributes(0, 1);
    EXPECT_EQ(444, p[kAttrAvoidDrops]);
}

// At experience 80 the quarterback knows the first 8 formations of his style's order; with
// experience, leadership and intelligence at 100 he knows all 17. Rating him again replaces the
// count even when the attributes are kept.
TEST(RatingDevelopment, QuarterbackFormations) {
    RulesFixture f(1);
    f.quarterbacks.assign(1, QuarterbackRecord{});
    f.quarterbacks[0].Clear();
    f.Bind();
    PlayerRecord& p = f.P(0);
    p.SetPositionGroup(kGroupQB);
    p.SetPosition(1);
    p.SetQuarterbackIndex(0);
    p.SetCurrentPositionExperience(80);
    f.logic.RatePlayerAttributes(0, 1);
    EXPECT_EQ(8, f.quarterbacks[0].FormationsKnown());
    EXPECT_EQ(1, f.quarterbacks[0].KnowsFormation(0));
    EXPECT_EQ(1, f.quarterbacks[0].KnowsFormation(11));  // eighth of the style 0/1 order
    EXPECT_EQ(0, f.quarterbacks[0].KnowsFormation(13));
    p.SetCurrentPositionExperience(100);
    p.SetLeadership(100);
    p.SetIntelligence(100);
    f.logic.RatePlayerAttributes(0, 1);
    EXPECT_EQ(17, f.quarterbacks[0].FormationsKnown());
}
