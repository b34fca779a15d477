// What a team's scout sees of one attribute, now and fully developed, worked by hand: the
// skill (halved for another team's player, mixed with the skill with young players), the error
// centre and its exaggeration for a first-year player after the season, the player's fixed
// noise within the range, the development factor, the difficulty, the mirrored range and the
// low-value flag. A center of team 0, attributes at 525 (150 above the floor) unless a case says.
#include "RulesFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kEndurance = 130;  // development class 0
constexpr int kRunBlocking = 111;  // class 1

struct ScoutCase {
    const char* name;
    int attribute;
    int centre;  // word 37
    int noise;  // word 36
    int mirror;  // word 35
    int skill = 0, young = 0;  // team 0's scout: skill with linemen and with young players
    int team = 0;  // the team that looks
    int experience = 5, positionExperience = 100, phase = kPhasePreseason, difficulty = 1, value = 525;
};

int See(const ScoutCase& c, bool future) {
    RulesFixture f(1, 2);
    PlayerRecord& p = f.P(0);
    p.SetTeam(0);
    p.SetPositionGroup(kGroupC);
    p.SetPosition(9);
    p.SetExperience(c.experience);
    p.SetCurrentPositionExperience(c.positionExperience);
    p.SetHidden(0, c.mirror);
    p.SetHidden(1, c.noise);
    p.SetHidden(2, c.centre);
    for (int w = 95; w <= 131; ++w) p[w] = 525;
    p[c.attribute] = c.value;
    // The looking team's scout (team 0's own, or team 5's for a player of another team).
    f.scouts[0].SetTeam(c.team);
    f.scouts[0][7] = c.skill;
    f.scouts[0][12] = c.young;
    f.state->SetPhase(c.phase);
    f.state->SetDifficulty(c.difficulty);
    return future ? f.logic.ScoutedFutureAttribute(c.team, 0, c.attribute)
                  : f.logic.ScoutedAttribute(c.team, 0, c.attribute);
}

}  // namespace

TEST(ScoutedAttributeWorked, NowAsTheScoutSeesIt) {
    // n = (a x 1927 x word 36) mod 100: endurance 10 per unit of word 36 (5 gives 50), run
    // blocking 97 for 1. Result = trunc(((d x 150) / 100) / 2.5).
    const struct {
        ScoutCase c;
        int seen;
    } cases[] = {
        // e 100, k 0, class 0: lo 98, hi 107; n 10: m = 98 + 9*10/100 = 98 -> 147 -> 58.8.
        {{"class 0 at the bottom of its range", kEndurance, 100, 1, 0}, 58},
        // n 50: m = 98 + 4 = 102 -> 153 -> 61.2.
        {{"class 0 in the middle", kEndurance, 100, 5, 0}, 61},
        // Class 1: lo 99, hi 107; n 97: m = 99 + 8*97/100 = 106 -> 159 -> 63.6.
        {{"class 1 near the top", kRunBlocking, 100, 1, 0}, 63},
        // e 90, class 0: lo 83, hi 92; n 50: m = 87 -> 130 -> 52.
        {{"centre below 100", kEndurance, 90, 5, 0}, 52},
        // Skill 100 on his own team, class 1: hi = 91 + 16 = 107, at most 102; m = 83 + 19*97/100
        // = 101 -> 151 -> 60.4.
        {{"perfect scout, own player", kRunBlocking, 90, 1, 0, 100, 0, 0}, 60},
        // Team 5's scout of skill 100 on team 0's player: k 50, hi = 91 + 8 = 99; m = 83 + 16*97/100
        // = 98 -> 147 -> 58.8.
        {{"perfect scout, another team's player", kRunBlocking, 90, 1, 0, 100, 0, 5}, 58},
        // Experience 2: k = (young 0 + 100) / 2 = 50. e 80, class 0: hi = 82 + 12 = 94, lo 73;
        // n 80: m = 73 + 16 = 89 -> 133 -> 53.2.
        {{"a young player mixes in the young skill", kEndurance, 80, 8, 0, 100, 0, 0, 2}, 53},
        // Word 21 at 70: class 0 d = 100 - 30/3 = 90, x 102 / 100 = 91 -> 136 -> 54.4.
        {{"class 0 held back by position experience", kEndurance, 100, 5, 0, 0, 0, 0, 5, 70}, 54},
        // Class 1 d = 70, x 106 / 100 = 74 -> 111 -> 44.4.
        {{"class 1 held back by position experience", kRunBlocking, 100, 1, 0, 0, 0, 0, 5, 70}, 44},
        // After the season a first-year player's centre is exaggerated: 90 -> 100 - trunc(11.7) = 89;
        // lo 82, hi 91, m = 82 + 4 = 86 -> 129 -> 51.6.
        {{"first year, after the season", kEndurance, 90, 5, 0, 0, 0, 0, 1, 100, kPhaseBeforeFreeAgency}, 51},
        // ... but not before it ends: m = 87 as for a centre of 90.
        {{"first year, in the season", kEndurance, 90, 5, 0, 0, 0, 0, 1, 100, kPhaseEndSeason}, 52},
        // Above 100: 120 -> 100 + trunc(23.4) = 123; lo 121, hi 130; n 50: m = 125 -> 187 -> 74.8.
        {{"first year, seen better than he is", kEndurance, 120, 5, 0, 0, 0, 0, 1, 100, kPhaseBeforeFreeAgency}, 74},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.c.name);
        EXPECT_EQ(k.seen, See(k.c, false));
    }
}

TEST(ScoutedAttributeWorked, FullyDevelopedAsTheScoutSeesIt) {
    // n = (a x 157 x word 36) mod 100: run blocking 27 for 1, 81 for 3. For run blocking the range
    // is mirrored when word 35 is 0 ((0 x 13 + 111 x 19) mod 7 = 2) and not when it is 1.
    // w = 375 + (150 x m) / 100 below 100, else 625 - (100 x (200 - m)) / 100; result (w - 375) / 2.5.
    const struct {
        ScoutCase c;
        int seen;
    } cases[] = {
        // e 100, k 0: lo 98, hi 110, mirrored to 90-102; m = 90 + 12*27/100 = 93: w = 514 -> 55.6.
        {{"mirrored range", kRunBlocking, 100, 1, 0}, 55},
        // Not mirrored: m = 98 + 3 = 101: w = 625 - 99 = 526 -> 60.4.
        {{"range as it is", kRunBlocking, 100, 1, 1}, 60},
        // Own scout of skill 60 at difficulty 0: k = 90, s = 28; e 70: hi = 100, lo 60;
        // n 81: m = 60 + 40*81/100 = 92: w = 375 + 138 -> 55.2.
        {{"easiest level, own player", kRunBlocking, 70, 3, 1, 60, 0, 0, 5, 100, kPhasePreseason, 0}, 55},
        // Difficulty 1: k = 66, s = 20: hi 92; m = 60 + 32*81/100 = 85: w = 375 + 127 -> 50.8.
        {{"normal level, own player", kRunBlocking, 70, 3, 1, 60, 0, 0, 5, 100, kPhasePreseason, 1}, 50},
        // Skill 40 at difficulty 1: k = 44, s = 13: hi 85; m = 60 + 25*81/100 = 80: w = 375 + 120 -> 48.
        {{"normal level, a weaker scout", kRunBlocking, 70, 3, 1, 40, 0, 0, 5, 100, kPhasePreseason, 1}, 48},
        // Difficulty 2: k = 60, s = 18: hi 90; m = 60 + 24 = 84: w = 375 + 126 -> 50.4.
        {{"hardest level, own player", kRunBlocking, 70, 3, 1, 60, 0, 0, 5, 100, kPhasePreseason, 2}, 50},
        // Another team's player at difficulty 0: k = trunc(90 / 1.25) = 72, s = 22: hi 94;
        // m = 60 + 34*81/100 = 87: w = 375 + 130 -> 52.
        {{"easiest level, another team's player", kRunBlocking, 70, 3, 1, 60, 0, 5, 5, 100, kPhasePreseason, 0}, 52},
        // ... at difficulty 2: k = trunc(60 / 2.5) = 24, s = 7: hi 79; m = 60 + 15 = 75:
        // w = 375 + 112 -> 44.8.
        {{"hardest level, another team's player", kRunBlocking, 70, 3, 1, 60, 0, 5, 5, 100, kPhasePreseason, 2}, 44},
        // Value 410 (low flag 1): lo 95, hi 100 at difficulty 0 as above; m = 95 + 5*81/100 = 99:
        // w = 375 + 35*99/100 = 409 -> 13.6 (unflagged it would be 12).
        {{"value just under 411", kRunBlocking, 70, 3, 1, 60, 0, 0, 5, 100, kPhasePreseason, 0, 410}, 13},
        // Value 410 with e 100, k 0: lo 98, hi 110, capped at 105; m = 98 + 7*81/100 = 103:
        // w = 625 - 215*97/100 = 417 -> 16.8 (uncapped m 107 would give 20).
        {{"value just under 411, range capped above", kRunBlocking, 100, 3, 1, 0, 0, 0, 5, 100, kPhasePreseason, 1,
          410},
         16},
        // Value 411 (no flag): m = 92: w = 375 + 36*92/100 = 408 -> 13.2 (flagged it would be 14).
        {{"value at 411", kRunBlocking, 70, 3, 1, 60, 0, 0, 5, 100, kPhasePreseason, 0, 411}, 13},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.c.name);
        EXPECT_EQ(k.seen, See(k.c, true));
    }
}
