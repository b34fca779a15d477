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
