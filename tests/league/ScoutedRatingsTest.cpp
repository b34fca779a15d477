#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <functional>

#include "league/ScoutedRatings.h"

namespace {

// A center of team 0 with every attribute at 525 (60 on the shown scale).
RulesFixture CenterFixture() {
    RulesFixture f(1, 1);
    PlayerRecord& p = f.P(0);
    p.SetId(77);
    p.SetTeam(0);
    p.SetPositionGroup(kGroupC);
    p.SetPosition(9);
    p.SetExperience(5);
    p.SetCurrentPositionExperience(100);
    p.SetHidden(2, 100);
    for (int w = 95; w <= 131; ++w) p[w] = 525;
    return f;
}

}  // namespace

TEST(ScoutedRatings, ClassTwoIsSeenExactly) {
    RulesFixture f = CenterFixture();
    f.P(0)[kAttrBlockingStrength] = 500;  // blocking strength: class 2
    for (int team : {0, 5}) {
        EXPECT_EQ(50, f.logic.ScoutedAttribute(team, 0, 113));
        EXPECT_EQ(50, f.logic.ScoutedFutureAttribute(team, 0, 113));
    }
}

TEST(ScoutedRatings, WithoutScoutRangesAroundTheCentre) {
    RulesFixture f = CenterFixture();
    // Word 37 at 100, no scout: class 0 scaled by 98-107 %, class 1 by 99-107 %.
    for (int hidden = 0; hidden <= 200; hidden += 7) {
        f.P(0).SetHidden(1, hidden);
        const int class0 = f.logic.ScoutedAttribute(0, 0, 130);  // endurance
        const int class1 = f.logic.ScoutedAttribute(0, 0, 111);  // run blocking
        EXPECT_GE(class0, static_cast<int>((98 * 150 / 100) / 2.5));
        EXPECT_LE(class0, static_cast<int>((107 * 150 / 100) / 2.5));
        EXPECT_GE(class1, static_cast<int>((99 * 150 / 100) / 2.5));
        EXPECT_LE(class1, static_cast<int>((107 * 150 / 100) / 2.5));
    }
}

TEST(ScoutedRatings, DeterministicAndByIdLooksUp) {
    RulesFixture f = CenterFixture();
    f.scouts[0].SetTeam(0);
    for (int w = 4; w <= 12; ++w) f.scouts[0][w] = 60;
    f.P(0).SetHidden(1, 123);
    const int first = f.logic.ScoutedRating(0, 0);
    EXPECT_EQ(first, f.logic.ScoutedRating(0, 0));
    EXPECT_EQ(first, f.logic.ScoutedRatingById(0, 77));
    EXPECT_EQ(0, f.logic.ScoutedRatingById(0, 78));
    EXPECT_GT(first, 40);
    EXPECT_LT(first, 80);
}

TEST(ScoutedRatings, LowFutureValueSeenExactly) {
    RulesFixture f = CenterFixture();
    f.P(0)[kAttrRunBlocking] = 385;  // below 391
    f.P(0).SetHidden(2, 60);
    for (int hidden = 0; hidden < 200; hidden += 13) {
        f.P(0).SetHidden(1, hidden);
        EXPECT_EQ(static_cast<int>(10 / 2.5), f.logic.ScoutedFutureAttribute(3, 0, 111));
    }
}

TEST(ScoutedRatings, GoodScoutNarrowsTheError) {
    // A player who looks worse than he is (word 37 at 80): with a perfect scout
    // on his own team the class-1 range reaches the truth.
    RulesFixture f = CenterFixture();
    f.P(0).SetHidden(2, 80);
    f.scouts[0].SetTeam(0);
    for (int w = 4; w <= 12; ++w) f.scouts[0][w] = 100;
    int best = 0;
    int worst = 100;
    for (int hidden = 0; hidden <= 200; ++hidden) {
        f.P(0).SetHidden(1, hidden);
        const int v = f.logic.ScoutedAttribute(0, 0, 111);
        best = std::max(best, v);
        worst = std::min(worst, v);
    }
    EXPECT_EQ(static_cast<int>((73 * 150 / 100) / 2.5), worst);  // 80 - 7
    EXPECT_GE(best, static_cast<int>((95 * 150 / 100) / 2.5));  // up to 97
}

// Scouted ratings are remembered between calls with everything they are worked out from: each
// change below (the player's words, his quarterback record, his team, the scout, the phase, the
// difficulty) gives the ratings a rules object without remembered values gives, and changes
// at least one of the two.
TEST(ScoutedRatings, RememberedRatingsFollowEveryChangeOfTheirInputs) {
    RulesFixture f(2, 1);
    f.quarterbacks.assign(1, QuarterbackRecord{});
    f.Bind();
    QuarterbackRecord& q = f.quarterbacks[0];
    for (int a = QuarterbackRecord::kScreenPasses; a <= QuarterbackRecord::kTwoMinuteOffense; ++a)
        q.SetAttribute(a, 420 + 17 * a);
    q.SetStyle(1);
    PlayerRecord& p = f.P(0);
    p.SetTeam(0);
    p.SetPositionGroup(kGroupQB);
    p.SetPosition(1);
    p.SetQuarterbackIndex(0);
    p.SetExperience(5);
    p.SetCurrentPositionExperience(100);
    for (int k = 0; k < 3; ++k) p.SetHidden(k, 90 + 11 * k);
    for (int w = 95; w <= 131; ++w) p[w] = 470 + (w * 37) % 60;
    f.scouts[0].SetTeam(0);
    for (int w = 4; w <= 11; ++w) f.scouts[0][w] = 55;
    f.scouts[0][12] = 20;  // young players: a weaker eye
    f.state->SetPhase(kPhaseAfterDeadline);

    auto fresh = [&](int future) {
        CLeagueLogic unremembered = f.logic;
        unremembered.m_pScoutedMemo.reset();
        return unremembered.ComputeScoutedOverall(0, 0, future);
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"a rated word", [&] { p[kAttrHoleRecognition] += 60; }},
        {"a quarterback word", [&] { q[QuarterbackRecord::kAccuracy] += 60; }},
        {"the passing style", [&] { q.SetStyle(3); }},
        {"hidden value 1", [&] { p.SetHidden(1, 199); }},
        {"hidden value 2", [&] { p.SetHidden(2, 160); }},
        {"the position experience", [&] { p.SetCurrentPositionExperience(40); }},
        {"the experience", [&] { p.SetExperience(1); }},
        {"the phase", [&] { f.state->SetPhase(kPhaseFreeAgency); }},
        {"a second year", [&] { p.SetExperience(2); }},
        {"the difficulty", [&] { f.state->SetDifficulty(2); }},
        {"the scout", [&] { f.scouts[0][4] = 95; }},
        {"the team", [&] { p.SetTeam(7); }},
        {"the position group", [&] { p.SetPositionGroup(kGroupRB); }},
    };
    // A list of attributes asked at once is remembered too, with the rating when asked with it,
    // and reads as each asked alone. The list is asked alone first, so a rating asked with it
    // next is one the list does not hold yet.
    const int listed[] = {QuarterbackRecord::kAccuracy, kAttrPowerInside, kAttrHoleRecognition, 111, 130};
    const int n = static_cast<int>(sizeof listed / sizeof listed[0]);
    auto listedAsAlone = [&](const char* what) {
        int out[n], withRating[n];
        TeamScoutView(f.logic, 0).Attributes(0, listed, n, out);
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(out[k], f.logic.ScoutedAttribute(0, 0, listed[k])) << what << ", attribute " << listed[k];
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(TeamScoutView(f.logic, 0).RatingAndAttributes(0, listed, n, withRating), fresh(0))
                << what << ", round " << round;
            for (int k = 0; k < n; ++k) EXPECT_EQ(withRating[k], out[k]) << what << ", attribute " << listed[k];
        }
    };
    for (const Change& c : changes) {
        const int before[2] = {f.logic.ScoutedRating(0, 0), f.logic.ScoutedFutureRating(0, 0)};
        listedAsAlone("before");
        c.apply();
        const int after[2] = {f.logic.ScoutedRating(0, 0), f.logic.ScoutedFutureRating(0, 0)};
        EXPECT_EQ(after[0], fresh(0)) << c.what;
        EXPECT_EQ(after[1], fresh(1)) << c.what;
        listedAsAlone(c.what);
        EXPECT_TRUE(before[0] != after[0] || before[1] != after[1]) << c.what << " changes nothing here";
    }
    // Another player's change leaves this one's remembered rating as it was.
    const int kept = f.logic.ScoutedRating(0, 0);
    f.P(1)[kAttrHoleRecognition] += 60;
    EXPECT_EQ(kept, f.logic.ScoutedRating(0, 0));
}

// Several attributes judged at once read as each judged alone, for the team's own player and
// another team's, with and without a scout.
TEST(ScoutedRatings, AttributesAtOnceReadAsOneByOne) {
    RulesFixture f = CenterFixture();
    f.P(0).SetHidden(1, 123);
    f.P(0).SetHidden(2, 80);
    for (int w = 95; w <= 131; ++w) f.P(0)[w] = 400 + 7 * (w - 95);
    const int attributes[] = {108, 109, 122, 126, 117, 118, 96, 97, 112, 103, 113, 130};
    const int n = static_cast<int>(sizeof attributes / sizeof attributes[0]);
    for (bool scout : {false, true}) {
        f.scouts[0].SetTeam(scout ? 0 : 9);
        for (int w = 4; w <= 12; ++w) f.scouts[0][w] = 70;
        for (int team : {0, 5}) {
            int out[n];
            TeamScoutView(f.logic, team).Attributes(0, attributes, n, out);
            for (int k = 0; k < n; ++k)
                EXPECT_EQ(out[k], f.logic.ScoutedAttribute(team, 0, attributes[k]))
                    << "team " << team << " attribute " << attributes[k] << (scout ? " with" : " without") << " scout";
        }
    }
}
