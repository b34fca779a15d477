// The game preview's unit measures, row by row, over a team whose slot s is worth 100 + s,
// so that a slot left out of a unit or counted twice shows in the sum; and the coaching row
// from the five coaching ratings of the team's coach.
#include <gtest/gtest.h>

#include "ReportLeague.h"
#include "roster/GamePreview.h"

namespace {

using namespace GamePreview;

PreviewTeam Numbered(int front) {
    PreviewTeam t;
    for (int s = 0; s < 63; ++s) t.slot[s] = 100 + s;
    t.fourThreeFront = front;
    t.coaching = 77;
    return t;
}

TEST(GamePreviewMeasures, EachUnitSumsItsOwnSlots) {
    const struct {
        int row, front, measure;
        const char* worked;
    } cases[] = {
        {0, 1, 100, "the first quarterback, slot 0"},
        {1, 1, 103, "the first running back, slot 3"},
        {2, 1, 438, "106 + 108 + 111 + 113"},
        {3, 1, 595, "115 + 117 + 119 + 121 + 123"},
        {4, 1, 138, "4-3: (135 + 137 + 139 + 141) / 4 = 552 / 4"},
        {4, 0, 137, "3-4: (135 + 137 + 141) / 3 = 413 / 3"},
        {5, 1, 149, "4-3: (147 + 149 + 153) / 3 = 449 / 3"},
        {5, 0, 150, "3-4: (147 + 149 + 151 + 153) / 4 = 600 / 4"},
        {6, 1, 631, "155 + 156 + 159 + 161"},
        {7, 1, 521, "128 + 129 + 131 + 133"},
        {8, 1, 77, "the coach's ratings"},
    };
    for (const auto& c : cases) {
        const PreviewTeam t = Numbered(c.front);
        EXPECT_EQ(Measure(c.row, t, true), c.measure) << "row " << c.row << ": " << c.worked;
        EXPECT_EQ(Measure(c.row, t, false), c.measure) << "row " << c.row << " of the second team";
    }
    // The match-ups: blockers (106 + 115 + 117 + 119 + 121 + 123) / 6 = 701 / 6; the 4-3 front
    // seven (135 + 137 + 139 + 141 + 147 + 149 + 153) / 7 = 1001 / 7, the 3-4 one
    // (135 + 137 + 141 + 147 + 149 + 151 + 153) / 7 = 1013 / 7.
    EXPECT_EQ(Measure(11, Numbered(1), true), 116);
    EXPECT_EQ(Measure(11, Numbered(1), false), 143);
    EXPECT_EQ(Measure(12, Numbered(0), true), 144);
    EXPECT_EQ(Measure(12, Numbered(0), false), 116);
    EXPECT_EQ(Measure(9, Numbered(1), true), 224) << "111 + 113";
    EXPECT_EQ(Measure(9, Numbered(1), false), 311) << "155 + 156";
}

TEST(GamePreviewMeasures, CoachingSumsTheFiveCoachingRatings) {
    ReportLeague L;
    std::vector<CoachRecord> coaches(1);
    CoachRecord& c = coaches[0];
    c.Clear();
    c.SetTeam(3);
    c.SetRating(kAreaYoungTalent, 90);  // a scouting rating: not coaching
    c.SetMotivation(10);
    c.SetDiscipline(20);
    c.SetOffensivePlaycalling(40);
    c.SetDefensivePlaycalling(80);
    c.SetInjuryAvoidance(160);
    c.SetDrawn(500);  // the word after them
    L.blocks.AppendCoaches(coaches);
    EXPECT_EQ(PreviewTeamOf(L.logic, L.blocks, 3).coaching, 310) << "10 + 20 + 40 + 80 + 160";
}

}  // namespace
