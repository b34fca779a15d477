/*
 * Tables for three sets of rules in CLeagueLogic: the status and playing condition of an injured
 * player, the position groups that may fill a depth slot, and the index of a letter. The injury
 * tests set the type, the weeks at the start and the weeks left on one player, then read both
 * results from those same fields. Slots and letters depend on their arguments alone, so those
 * tests set up no player.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(Injuries, StatusAndConditionByWeeksOut) {
    RulesFixture f(1);
    // Leaves 60 % condition at the start; out below 40 %.
    const int sprain = f.AddInjuryType("Sprained Ankle", 60, 40);
    const int flu = f.AddInjuryType("Flu", 95, 100);
    struct Case {
        int type, began, left, status, condition;
    } cases[] = {
        {sprain, 0, 0, 0, 100},  // healthy
        {sprain, 4, 4, 3, 60},  // full loss 40 leaves 60, above the threshold
        {sprain, 10, 2, 1, 92},  // share 20 % of 40 = 8
        {sprain, 10, 3, 2, 88},  // 12
        {sprain, 10, 5, 3, 80},  // 20
        {sprain, 10, 1002, 1, 92},  // lasting mark is ignored
        {sprain, 10, 666, 1, 100},  // open length: no loss
        {flu, 3, 666, 4, 0},  // open length but the threshold is 100
    };
    for (const Case& c : cases) {
        f.P(0).SetInjuryTypeId(c.type);
        f.P(0).SetInjuryWeeksAtStart(c.began);
        f.P(0).SetWeeksOut(c.left);
        EXPECT_EQ(c.status, f.logic.InjuryStatus(0)) << c.left << " of " << c.began;
        EXPECT_EQ(c.condition, f.logic.PlayingCondition(0)) << c.left << " of " << c.began;
    }
}

TEST(Injuries, DoubtfulBandWhateverTheType) {
    RulesFixture f(1);
    // A cut costs at most 1 %, so at 1001, one week once the 1000 is off, the loss alone would
    // mean probable. The band decides instead.
    const int cut = f.AddInjuryType("Cut", 99, 0);
    for (int left : {901, 950, 1001}) {
        f.P(0).SetInjuryTypeId(cut);
        f.P(0).SetInjuryWeeksAtStart(1);
        f.P(0).SetWeeksOut(left);
        EXPECT_EQ(kStatusDoubtful, f.logic.InjuryStatus(0)) << left;
    }
}

TEST(Injuries, ConditionAtThresholdIsOut) {
    RulesFixture f(1);
    const int knee = f.AddInjuryType("Torn Knee", 20, 60);  // loss up to 80
    f.P(0).SetInjuryTypeId(knee);
    f.P(0).SetInjuryWeeksAtStart(2);
    f.P(0).SetWeeksOut(1);  // share 50 % -> loss 40 -> condition 60 = threshold
    EXPECT_EQ(kStatusOut, f.logic.InjuryStatus(0));
    // A player who is out reads 0, not the 60 worked out above.
    EXPECT_EQ(0, f.logic.PlayingCondition(0));
}

TEST(Injuries, UnknownInjuryTypeIsNotAnIndexFault) {
    RulesFixture f(1);
    f.P(0).SetInjuryTypeId(0);  // no type recorded, yet weeks out
    f.P(0).SetInjuryWeeksAtStart(4);
    f.P(0).SetWeeksOut(2);
    EXPECT_EQ(kStatusProbable, f.logic.InjuryStatus(0));
    // With no type there is no loss to take a share of, so the condition stays 100, though the
    // weeks out still make him probable.
    EXPECT_EQ(100, f.logic.PlayingCondition(0));
}

TEST(DepthSlots, WideAndNarrowRules) {
    RulesFixture f;
    struct Case {
        int kind, group, can, natural;
    } cases[] = {
        {1, 1, 1, 1},   {1, 2, 0, 0},   {3, 4, 1, 1},   {5, 2, 1, 1},   {11, 14, 1, 0},
        {13, 11, 1, 0}, {14, 16, 1, 0}, {14, 11, 1, 1}, {16, 14, 1, 1}, {17, 15, 1, 1},
        {18, 4, 0, 0},  {0, 1, 0, 0},   {19, 2, 0, 0},  {6, 17, 0, 0},  {12, 12, 1, 1},
    };
    // The wide rule admits groups that the narrow one does not: kind 14 takes groups 16 and 11,
    // but only 11 is natural there.
    for (const Case& c : cases) {
        EXPECT_EQ(c.can, f.logic.CanFillSlot(c.kind, c.group)) << c.kind << "/" << c.group;
        EXPECT_EQ(c.natural, f.logic.IsNaturalForSlot(c.kind, c.group)) << c.kind << "/" << c.group;
    }
}

TEST(DepthSlots, LetterIndex) {
    RulesFixture f;
    EXPECT_EQ(0, f.logic.LetterIndex('a'));
    EXPECT_EQ(0, f.logic.LetterIndex('A'));
    EXPECT_EQ(26, f.logic.LetterIndex('\''));
    EXPECT_EQ(27, f.logic.LetterIndex('-'));
    EXPECT_EQ(28, f.logic.LetterIndex('1'));
    // Zero comes after the other nine digits: 28 + 9 = 37.
    EXPECT_EQ(37, f.logic.LetterIndex('0'));
    EXPECT_EQ(99, f.logic.LetterIndex(' '));
    // Negative where char is signed, yet it must give the same 99 as any other unlisted character.
    EXPECT_EQ(99, f.logic.LetterIndex('\xE9'));
}
