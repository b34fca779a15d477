// The injury category a player screen shows, by the condition he has lost so far: each band's
// edge, the cannot-play threshold at and just above it, and the order of the truncations.
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(InjuryStatusBands, ByConditionLost) {
    RulesFixture f(1);
    // Loses everything at the start and is out only at 0 %: with 100 weeks at the start the
    // loss equals the weeks left.
    const int total = f.AddInjuryType("Broken Leg", 0, 0);
    // Leaves 70 %; out at 80 % or less.
    const int strain = f.AddInjuryType("Strained Groin", 70, 80);
    // Leaves 60 %; out at 40 % or less.
    const int sprain = f.AddInjuryType("Sprained Ankle", 60, 40);
    struct Case {
        const char* name;
        int type, began, left, status, condition;
    } cases[] = {
        {"loss 9 is the last probable", total, 100, 9, kStatusProbable, 91},
        {"loss 10 is the first questionable", total, 100, 10, kStatusQuestionable, 90},
        {"loss 17 is the last questionable", total, 100, 17, kStatusQuestionable, 83},
        {"loss 18 is the first doubtful", total, 100, 18, kStatusDoubtful, 82},
        {"loss 99 leaves 1 %, above the 0 % threshold", total, 100, 99, kStatusDoubtful, 1},
        {"loss 100 reaches the threshold", total, 100, 100, kStatusOut, 0},
        {"one week of a hundred", total, 100, 1, kStatusProbable, 99},
        {"the lasting-damage mark is taken off", total, 100, 1017, kStatusQuestionable, 83},
        // Share first, truncated, then the loss: 2 of 3 weeks is 66 %, 66 * 30 / 100 = 19 (not 20).
        {"share truncated before the loss", strain, 3, 2, kStatusDoubtful, 81},
        // 1 of 3 weeks: share 33, loss 33 * 30 / 100 = 9, condition 91: above 80.
        {"a third of a thirty per cent loss", strain, 3, 1, kStatusProbable, 91},
        // 2 of 3 weeks leaves 81 %, one above the threshold; all 3 weeks leave 70 %: out.
        {"at the start, below the threshold", strain, 3, 3, kStatusOut, 0},
        // 40 % loss over 5 weeks: 1 week 8, 2 weeks 16, 3 weeks 24.
        {"sprain, one week of five", sprain, 5, 1, kStatusProbable, 92},
        {"sprain, two weeks of five", sprain, 5, 2, kStatusQuestionable, 84},
        {"sprain, three weeks of five", sprain, 5, 3, kStatusDoubtful, 76},
        {"no weeks at the start: no share", sprain, 0, 3, kStatusProbable, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.P(0).SetInjuryTypeId(c.type);
        f.P(0).SetInjuryWeeksAtStart(c.began);
        f.P(0).SetWeeksOut(c.left);
        EXPECT_EQ(c.status, f.logic.InjuryStatus(0));
        EXPECT_EQ(c.condition, f.logic.PlayingCondition(0));
    }
}

// 901 to 1001 weeks is always doubtful, but only the category: the condition follows the loss.
TEST(InjuryStatusBands, TheDoubtfulMarkAndItsEdges) {
    RulesFixture f(1);
    const int total = f.AddInjuryType("Broken Leg", 0, 0);
    f.P(0).SetInjuryTypeId(total);
    f.P(0).SetInjuryWeeksAtStart(20000);  // so long that a few weeks lose next to nothing
    struct Case {
        int left, status, condition;
    } cases[] = {
        {900, kStatusProbable, 96},  // below the mark: share 900 * 100 / 20000 = 4, loss 4
        {901, kStatusDoubtful, 96},  // the mark's first week; the condition keeps its loss of 4
        {1000, kStatusDoubtful, 100},  // the mark; no weeks once the 1000 is taken off
        {1001, kStatusDoubtful, 100},  // the mark's last week; 1 week: share 0
        {1002, kStatusProbable, 100},  // past the mark: 2 weeks, share 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        f.P(0).SetWeeksOut(c.left);
        EXPECT_EQ(c.status, f.logic.InjuryStatus(0));
        EXPECT_EQ(c.condition, f.logic.PlayingCondition(0));
    }
}
