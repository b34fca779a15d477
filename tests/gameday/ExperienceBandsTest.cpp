// The position experience a game gives by the snaps played against the coach's thresholds:
// factor = 78 + (100 - coach rating) x 0.44, thresholds 10, 25, 40, 50 and 60 x factor / 100.
// Below the first nothing; up to the third at most 1; from the third at least 1 when the
// coach's chance comes up; from the fourth up to 2. A flanker under a receivers coach of 100
// (factor 78: 7, 19, 31, 39, 46) or of 0 (factor 122: 12, 30, 48, 61, 73), 40 exhibition games.
#include <gtest/gtest.h>

#include <algorithm>

#include "PostGameFixture.h"

TEST(ExperienceBands, GainBySnapsAndCoach) {
    struct Case {
        const char* name;
        int coach, snaps;
        int most;  // the largest gain of one game
        int least;  // the smallest gain of the games that gained
        bool nearlyEveryGame;  // from the third threshold a gain whenever the chance (95) comes up
    };
    const Case cases[] = {
        {"coach 100, 6 snaps", 100, 6, 0, 0, false},    {"coach 100, 7 snaps", 100, 7, 1, 1, false},
        {"coach 100, 30 snaps", 100, 30, 1, 1, false},  {"coach 100, 31 snaps", 100, 31, 1, 1, true},
        {"coach 100, 38 snaps", 100, 38, 1, 1, true},   {"coach 100, 39 snaps", 100, 39, 2, 1, true},
        {"coach 0, 11 snaps", 0, 11, 0, 0, false},      {"coach 0, 12 snaps", 0, 12, 1, 1, false},
        {"coach 0, 47 snaps", 0, 47, 1, 1, false},      {"coach 0, 61 snaps", 0, 61, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostGameFixture f(5, 2);  // an exhibition game: experience only
        CGameWindowDlg& g = f.g();
        f.coaches[0].SetRating(kAreaReceivers, c.coach);
        const int fl = f.EntryAt(0, 5);
        ASSERT_EQ(g.m_roster[fl][kPosition], 5);
        f.Player(fl).SetPositionExperience(5, 10);
        int most = 0, least = 100, gained = 0;
        for (int game = 0; game < 40; ++game) {
            g.m_roster[fl][kRunPlays] = c.snaps / 2;
            g.m_roster[fl][kPassPlays] = c.snaps - c.snaps / 2;
            const int before = f.Player(fl).PositionExperience(5);
            g.UpdateLeagueAfterGame();
            const int gain = f.Player(fl).PositionExperience(5) - before;
            most = std::max(most, gain);
            if (gain > 0) {
                least = std::min(least, gain);
                ++gained;
            }
        }
        EXPECT_EQ(most, c.most);
        if (c.nearlyEveryGame) {
            EXPECT_GE(gained, 32);
        } else {
            EXPECT_LT(gained, 32);
        }
        if (c.most > 0) {
            EXPECT_EQ(least, c.least);
        } else {
            EXPECT_EQ(gained, 0);
        }
    }
}

// The snaps counted: a passer's less 15, an offensive lineman's less 8, a defensive lineman's
// less 6; a kicker or punter who kicked counts 45. Each under a coach of 100 (first threshold 7),
// 40 games: one snap short of the threshold never gains, on it the player sometimes does.
TEST(ExperienceBands, SnapsCountedByPosition) {
    struct Case {
        const char* name;
        int side, position, area, snaps, kicks;
        bool gains;
    };
    const Case cases[] = {
        {"passer, 21 snaps: 6", 0, 1, kAreaQuarterbacks, 21, 0, false},
        {"passer, 22 snaps: 7", 0, 1, kAreaQuarterbacks, 22, 0, true},
        {"left guard, 14 snaps: 6", 0, 8, kAreaOffensiveLine, 14, 0, false},
        {"left guard, 15 snaps: 7", 0, 8, kAreaOffensiveLine, 15, 0, true},
        {"left end, 12 snaps: 6", 1, 14, kAreaDefensiveLine, 12, 0, false},
        {"left end, 13 snaps: 7", 1, 14, kAreaDefensiveLine, 13, 0, true},
        {"kicker without a kick", 1, 13, kAreaKickers, 0, 0, false},
        {"kicker with a field goal try: 45", 1, 13, kAreaKickers, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostGameFixture f(5, 2);
        CGameWindowDlg& g = f.g();
        f.coaches[c.side].SetRating(c.area, 100);
        const int e = f.EntryAt(c.side, c.position);
        ASSERT_EQ(g.m_roster[e][kPosition], c.position);
        f.Player(e).SetPositionExperience(c.position, 10);
        const int before = f.Player(e).PositionExperience(c.position);
        for (int game = 0; game < 40; ++game) {
            g.m_roster[e][kRunPlays] = c.snaps / 2;
            g.m_roster[e][kPassPlays] = c.snaps - c.snaps / 2;
            g.m_roster[e][kFieldGoalsAttempted] = c.kicks;
            g.UpdateLeagueAfterGame();
        }
        EXPECT_EQ(f.Player(e).PositionExperience(c.position) > before, c.gains);
    }
}
