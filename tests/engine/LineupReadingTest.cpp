// The lineup rules keep what they read of each depth chart through a game; a window that has
// chosen units before a change must choose as a fresh window does after it.
#include <gtest/gtest.h>

#include <array>

#include "GameFixture.h"
#include "engine/TeamWords.h"
#include "league/Random.h"

namespace {
struct Units {
    std::array<int, 11> offense{}, defense{};
    bool operator==(const Units& o) const { return offense == o.offense && defense == o.defense; }
};

// One play's offence and defence chosen from a seed, past the first snaps (which always go to
// the starters, whatever their share).
Units Choose(GameFixture& f, unsigned seed, int down, int toGo) {
    CGameWindowDlg& g = f.g();
    f.Situation(0, 50, down, toGo);
    g.m_firstSnapPending[0] = g.m_firstSnapPending[1] = 0;
    g.SetPlayingTimePolicy();
    g.m_formation = 0;
    g.m_personnel = 0;
    g.m_fourThreeFront = 1;
    SeedRandom(seed);
    g.AssignOffense();
    g.AssignDefenders();
    Units u;
    std::copy(g.m_offenseLineup, g.m_offenseLineup + 11, u.offense.begin());
    std::copy(g.m_defenseLineup, g.m_defenseLineup + 11, u.defense.begin());
    return u;
}

void SetEndurance(GameFixture& f, int entry, int endurance) {
    f.players[static_cast<size_t>(f.g().m_roster[entry][kPlayer])].w[kAttrEndurance] = endurance;
}

// Seeds 1-60 on first and second down (the second a passing down for the defence, so that its
// pass-rush roles are read too): the units of the played window against the fresh one's.
void ExpectSameUnits(GameFixture& played, GameFixture& fresh, const char* change) {
    for (unsigned seed = 1; seed <= 60; ++seed)
        for (int down : {1, 2})
            EXPECT_TRUE(Choose(played, seed, down, 10) == Choose(fresh, seed, down, 10))
                << change << ", seed " << seed << ", down " << down;
}
}  // namespace

TEST(LineupReading, FollowsDepthChartEditsConditionsAndNewGames) {
    GameFixture played, fresh;
    // Starters who always take their share against backups who often give it up.
    for (GameFixture* f : {&played, &fresh}) {
        for (int role : {kRB1, kLT1, kRDE1, kLCB}) SetEndurance(*f, f->g().m_depth[0][role], 624);
        for (int role : {kRB1, kLT1, kRDE1, kLCB}) SetEndurance(*f, f->g().m_depth[1][role], 624);
        for (int role : {kRB2, kLT2, kRDE2, kNickelBack}) SetEndurance(*f, f->g().m_depth[0][role], 375);
        for (int role : {kRB2, kLT2, kRDE2, kNickelBack}) SetEndurance(*f, f->g().m_depth[1][role], 375);
    }
    ExpectSameUnits(played, fresh, "as dressed");

    // The coach gives the defensive starters more or less of the plays between plays, and a rout
    // hands most of them to the backups.
    for (GameFixture* f : {&played, &fresh})
        for (TeamRecord& team : f->teams)
            for (int k = 11; k <= 22; ++k) team.w[TeamWord::PlayingTime(k)] = k % 3 == 0 ? 8 : k % 3 == 1 ? 0 : 4;
    fresh.g().ResetGameState();
    ExpectSameUnits(played, fresh, "after a playing-time edit");
    fresh.g().ResetGameState();
    for (GameFixture* f : {&played, &fresh}) f->g().m_score[1] = 40;
    ExpectSameUnits(played, fresh, "in a rout");
    for (GameFixture* f : {&played, &fresh}) f->g().m_score[1] = 0;

    // The coach swaps starters and backups between plays, and empties a role.
    for (GameFixture* f : {&played, &fresh}) {
        for (int side = 0; side < 2; ++side) {
            int* depth = f->g().m_depth[side];
            std::swap(depth[kRB1], depth[kRB2]);
            std::swap(depth[kLT1], depth[kLT2]);
            std::swap(depth[kRDE1], depth[kRDE2]);
            std::swap(depth[kPassRDE], depth[kRDE2]);
            std::swap(depth[kLCB], depth[kNickelBack]);
            depth[kLG1] = -1;
        }
    }
    fresh.g().ResetGameState();
    ExpectSameUnits(played, fresh, "after the depth-chart edit");

    // A starter is ejected and another worn out between plays.
    for (GameFixture* f : {&played, &fresh}) {
        CGameWindowDlg& g = f->g();
        for (int side = 0; side < 2; ++side) {
            g.m_roster[g.m_depth[side][kRT1]][kCondition] = 0;
            g.m_roster[g.m_depth[side][kSS1]][kCondition] = 1;
        }
    }
    fresh.g().ResetGameState();
    ExpectSameUnits(played, fresh, "after an ejection");
    for (int side = 0; side < 2; ++side)
        for (int s = 0; s < 11; ++s) {
            const int e = side == 0 ? played.g().m_offenseLineup[s] : played.g().m_defenseLineup[s];
            EXPECT_GT(played.g().m_roster[e][kCondition], 1) << "side " << side << ", slot " << s;
        }

    // The next game in the same window: the starters' endurance has changed, the chart has not.
    for (GameFixture* f : {&played, &fresh}) {
        for (int side = 0; side < 2; ++side)
            for (int role : {kRB1, kLT1, kRDE1, kLCB, kPassRDE}) SetEndurance(*f, f->g().m_depth[side][role], 700);
        f->g().ResetGameState();
    }
    ExpectSameUnits(played, fresh, "in the next game");
}
