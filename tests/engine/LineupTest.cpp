#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GameFixture.h"

namespace {
void ExpectOwnSideNoRepeats(CGameWindowDlg& g, const int* lineup, int side, int from = 0) {
    std::set<int> seen;
    for (int s = from; s < 11; ++s) {
        int e = lineup[s];
        ASSERT_TRUE(CGameWindowDlg::ValidEntry(e)) << "slot " << s;
        EXPECT_EQ(g.EntrySide(e), side) << "slot " << s;
        EXPECT_TRUE(seen.insert(e).second) << "slot " << s << " repeats entry " << e;
    }
}
}  // namespace

TEST(Lineups, EveryFormationAndPackageHoldsElevenOwnPlayers) {
    GameFixture f;
    auto& g = f.g();
    for (int pos = 0; pos < 2; ++pos) {
        for (int formation = 0; formation < 18; ++formation) {
            for (int personnel = 0; personnel < 5; ++personnel) {
                for (int front = 0; front < 2; ++front) {
                    f.Situation(pos, 50, 2, 9);
                    g.SetPlayingTimePolicy();
                    g.m_offenseLineup[0] = g.CurrentPasser();
                    g.m_formation = formation;
                    g.m_playKind = 0;
                    g.AssignOffensivePersonnel();
                    ExpectOwnSideNoRepeats(g, g.m_offenseLineup, pos);
                    g.m_personnel = personnel;
                    g.m_fourThreeFront = front;
                    g.AssignDefenders();
                    ExpectOwnSideNoRepeats(g, g.m_defenseLineup, 1 - pos);
                    EXPECT_EQ(g.m_possession, pos);
                }
            }
        }
    }
}

TEST(Lineups, FourThreePreventHasNoLinebackerAndSixBacks) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 3, 12);
    g.SetPlayingTimePolicy();
    g.m_fourThreeFront = 1;
    g.m_personnel = 3;
    g.AssignDefenders();
    // Slots 4-6 hold the sixth back, the dime back and the nickel back; with no second safety on
    // this roster the sixth back's slot goes to the picker's last choice.
    EXPECT_EQ(g.m_defenseLineup[5], g.Depth(1, kDimeBack));
    EXPECT_EQ(g.m_defenseLineup[6], g.Depth(1, kNickelBack));
    for (int s = 0; s < 11; ++s) {
        EXPECT_NE(g.m_defenseLineup[s], g.Depth(1, kSLB1));
        EXPECT_NE(g.m_defenseLineup[s], g.Depth(1, kSILB1));
    }
    // Second and 9 is a passing down: the pass-rush ends start.
    f.Situation(0, 50, 2, 9);
    g.m_personnel = 0;
    g.m_depth[1][kPassRDE] = f.EntryAt(1, 18, 1);
    g.AssignDefenders();
    EXPECT_EQ(g.m_defenseLineup[3], f.EntryAt(1, 18, 1));
}

TEST(Pickers, NeverReturnDisabledPlayersAndEmptySlotsStayEmpty) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10);
    g.SetPlayingTimePolicy();
    // Every running back and fullback out: the back picker must not hand back one of them, nor
    // entry 0 for the empty third tight end.
    for (int pos : {2, 3})
        for (int n = 0; n < 3; ++n)
            if (f.EntryAt(0, pos, n) >= 0) g.m_roster[f.EntryAt(0, pos, n)][kCondition] = 0;
    EXPECT_EQ(g.Depth(0, kTE3), -1);
    int e = g.PickBackSubstitute();
    ASSERT_GE(e, 0);
    EXPECT_GT(g.Condition(e), 0);
    EXPECT_EQ(g.EntrySide(e), 0);
    g.m_formation = 0;
    g.AssignOffense();
    for (int s = 1; s < 11; ++s) EXPECT_GT(g.Condition(g.m_offenseLineup[s]), 0) << s;
}

TEST(Pickers, LinemanPickerFallsBackToTheSecondCentre) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10);
    g.SetPlayingTimePolicy();
    for (int e = 0; e < 46; ++e)
        if (g.Group(e) >= kGroupC && g.Group(e) <= kGroupT) g.SetOnField(e);
    EXPECT_EQ(g.PickLinemanSubstitute(), g.Depth(0, kC2));
}

TEST(Pickers, TakeTheGroupsOfTheGameBeingPlayed) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10);
    g.SetPlayingTimePolicy();
    const int firstBack = g.PickBackSubstitute();
    ASSERT_GE(firstBack, 0);
    // The next game dresses a flanker as a running back, and every real back is out.
    for (int pos : {2, 3})
        for (int n = 0; n < 3; ++n)
            if (f.EntryAt(0, pos, n) >= 0) g.m_roster[f.EntryAt(0, pos, n)][kCondition] = 0;
    const int flanker = f.EntryAt(0, 5, 1);
    g.m_roster[flanker][kPositionGroup] = kGroupRB;
    g.ResetGameState();
    f.Situation(0, 50, 1, 10);
    g.SetPlayingTimePolicy();
    EXPECT_EQ(g.PickBackSubstitute(), flanker);
}

// "New fresh off" passes over a started man, on every pick of the game, while "fresh off" still
// takes him once no unstarted man is left; a placed man is passed over by both.
TEST(Pickers, StartedMenGoAfterNewOnesOnEveryPick) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10);
    g.SetPlayingTimePolicy();
    std::vector<int> backs;  // side 0's fresh corners and safeties, in roster order
    for (int e = 0; e < 46; ++e)
        if ((g.Group(e) == kGroupCB || g.Group(e) == kGroupS) && g.Condition(e) > g.m_defenseFatigueLimit)
            backs.push_back(e);
    ASSERT_GE(backs.size(), 3u);
    g.m_roster[backs[0]][kStartedFlag] = 1;
    EXPECT_EQ(g.PickDefensiveBackSubstitute(), backs[1]);
    EXPECT_EQ(g.PickDefensiveBackSubstitute(), backs[1]) << "a second pick of the same play";
    g.SetOnField(backs[1]);
    EXPECT_EQ(g.PickDefensiveBackSubstitute(), backs[2]);
    for (int e : backs) g.m_roster[e][kStartedFlag] = 1;
    EXPECT_EQ(g.PickDefensiveBackSubstitute(), backs[0]) << "every back started: the first fresh one off";
    g.SetOnField(backs[0]);
    EXPECT_EQ(g.PickDefensiveBackSubstitute(), backs[2]);
}

// The slot rules' percent draw is the range's own: every draw of 0-32767 maps as
// RandomRange(0, 99) maps it, ending at 99 (32766 and 32767 both, the range's clamp).
TEST(PlayingTime, PercentDrawIsTheRangesForEveryDraw) {
    for (int draw = 0; draw <= 32767; ++draw) {
        const long long v = static_cast<long long>(draw) * 100 / 32767;
        ASSERT_EQ(CGameWindowDlg::PercentOfDraw(draw), v > 99 ? 99 : static_cast<int>(v)) << "draw " << draw;
    }
    EXPECT_EQ(CGameWindowDlg::PercentOfDraw(327), 0);
    EXPECT_EQ(CGameWindowDlg::PercentOfDraw(328), 1);  // 32800 / 32767
    EXPECT_EQ(CGameWindowDlg::PercentOfDraw(32767), 99);
}

TEST(PlayingTime, RegimesByGameAndScore) {
    struct Case {
        int stage, period, minutes, score0, score1;
        int starter, backup, limit;
    };
    const Case cases[] = {
        {10, 3, 8, 14, 14, 82, 35, 1}, {2, 3, 8, 0, 0, 44, 20, 83},   {10, 2, 8, 35, 0, 0, 80, 90},
        {24, 2, 8, 35, 0, 0, 80, 90},  {10, 4, 2, 20, 3, 15, 65, 90}, {10, 4, 3, 20, 3, 82, 35, 1},
    };
    for (const Case& c : cases) {
        GameFixture f;
        auto& g = f.g();
        f.state->w[2] = c.stage;
        f.Situation(0, 50, 1, 10, c.period, c.minutes, 59);
        g.m_score[0] = c.score0;
        g.m_score[1] = c.score1;
        g.SetPlayingTimePolicy();
        EXPECT_EQ(g.m_starterShare, c.starter);
        EXPECT_EQ(g.m_backupShare, c.backup);
        EXPECT_EQ(g.m_offenseFatigueLimit, c.limit);
    }
}

TEST(SpecialTeams, UnitsHoldOwnPlayersAndTheKicker) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(1, 30, 4, 10);
    g.SetPlayingTimePolicy();
    g.m_kickoffPending = 1;
    g.AssignKickoffUnit();
    ExpectOwnSideNoRepeats(g, g.m_offenseLineup, 1);
    EXPECT_EQ(g.m_offenseLineup[0], g.Depth(1, kKickoffKickerRole));
    g.AssignKickReturnUnit();
    ExpectOwnSideNoRepeats(g, g.m_defenseLineup, 0);
    g.m_kickoffPending = 0;
    g.AssignPuntUnit();
    EXPECT_EQ(g.m_offenseLineup[0], g.Depth(1, kPunterRole));
    g.AssignPuntReturnUnit();
    ExpectOwnSideNoRepeats(g, g.m_defenseLineup, 0);
    // A tired place kicker gives way to a fresh punter.
    g.m_roster[g.Depth(1, kPlaceKickerRole)][kCondition] = 1;
    g.AssignFieldGoalUnit();
    EXPECT_EQ(g.m_offenseLineup[0], g.Depth(1, kPunterRole));
    EXPECT_EQ(g.ComputeSpecialTeamsEdge(0), 100);
}

TEST(SpecialTeams, AClubWithNoKickerKicksWithItsPunterAndTheReverse) {
    struct Case {
        int missingRole, otherRole;  // the role left empty, and the specialist left tired
        bool kicking;                // the place kick (else the punt)
    };
    for (const Case c : {Case{kPlaceKickerRole, kPunterRole, true}, Case{kPunterRole, kPlaceKickerRole, false}}) {
        GameFixture f;
        auto& g = f.g();
        f.state->w[2] = 2;  // a preseason game: a man must be fresher than in the season to play
        f.Situation(1, 30, 4, 10);
        g.SetPlayingTimePolicy();
        ASSERT_GT(g.m_offenseFatigueLimit, 1);
        // The club dressed no man for the empty role: its chart names nobody there.
        const int gone = g.Depth(1, c.missingRole);
        ASSERT_GE(gone, 0);
        g.m_roster[gone][kPlayer] = -1;
        for (int role : {c.missingRole, static_cast<int>(kKickoffKickerRole)})
            if (g.Depth(1, role) == gone) g.m_depth[1][role] = -1;
        const int specialist = g.Depth(1, c.otherRole);
        g.m_roster[specialist][kCondition] = g.m_offenseFatigueLimit - 2;
        g.ResetGameState();
        f.Situation(1, 30, 4, 10);
        g.SetPlayingTimePolicy();
        if (c.kicking) g.AssignFieldGoalUnit();
        else g.AssignPuntUnit();
        EXPECT_EQ(g.m_offenseLineup[0], specialist) << (c.kicking ? "field goal" : "punt");
        // A club short of linemen may have placed its specialist in the line: he still kicks.
        g.SetOnField(specialist);
        EXPECT_EQ(c.kicking ? g.PickKicker() : g.PickPunter(), specialist) << "placed in the line";
    }
}
