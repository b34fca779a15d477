#include <gtest/gtest.h>

#include <cstring>

#include "WholeGameHarness.h"
#include "league/Random.h"

// Thousands of seeded games between fixture teams: every game ends and every invariant holds
// (score, period points, scoring lines, team totals against players, time of possession,
// drives, downs and spots).
TEST(WholeGame, SeededGamesHoldTheInvariants) {
    const int kGames = 2000;
    int totalPlays = 0, points = 0, ties = 0, untimedDowns = 0;
    for (int seed = 1; seed <= kGames; ++seed) {
        GameFixture f(seed);
        VaryFixture(f, seed);
        WholeGameReport r = PlayCheckedGame(f, true);
        ASSERT_TRUE(r.failure.empty()) << "seed " << seed << ": " << r.failure;
        totalPlays += r.plays;
        points += r.score[0] + r.score[1];
        ties += r.score[0] == r.score[1];
        untimedDowns += r.untimedDowns;
    }
    EXPECT_GT(untimedDowns, 0) << "the time of possession is checked across untimed downs too";
    // Plausible football: about 150 plays and a few dozen points a game.
    EXPECT_GT(totalPlays / kGames, 100);
    EXPECT_LT(totalPlays / kGames, 220);
    EXPECT_GT(points / kGames, 15);
    EXPECT_LT(points / kGames, 80);
    EXPECT_LT(ties, kGames / 10);
}

// The headless modal run plays a whole game; the same seed plays the same game.
TEST(WholeGame, QuickGameIsReproducible) {
    auto play = [](unsigned seed, int* score, int* totals, char* text) {
        GameFixture f(seed);
        VaryFixture(f, seed);
        CGameWindowDlg& g = f.g();
        g.m_watched = 0;
        g.DoModal();
        EXPECT_EQ(g.m_gameFinished, 1);
        score[0] = g.m_score[0];
        score[1] = g.m_score[1];
        std::memcpy(totals, g.m_totals, sizeof g.m_totals);
        std::memcpy(text, g.m_playText, sizeof g.m_playText);
    };
    int s1[2], s2[2], s3[2], t1[48], t2[48], t3[48];
    char p1[1000], p2[1000], p3[1000];
    play(99, s1, t1, p1);
    play(99, s2, t2, p2);
    EXPECT_EQ(s1[0], s2[0]);
    EXPECT_EQ(s1[1], s2[1]);
    EXPECT_EQ(0, std::memcmp(t1, t2, sizeof t1));
    EXPECT_STREQ(p1, p2);
    play(100, s3, t3, p3);
    EXPECT_NE(0, std::memcmp(t1, t3, sizeof t1));
}

// Writing the play-by-play log changes no draw: the game with the log is the game without it.
TEST(WholeGame, WritingTheLogChangesNothing) {
    auto play = [](bool log, int* totals) {
        GameFixture f(5);
        VaryFixture(f, 5);
        CGameWindowDlg& g = f.g();
        char* text = nullptr;
        size_t size = 0;
        if (log) {
            g.m_logFile = open_memstream(&text, &size);
            g.m_writeLog = 1;
        }
        g.m_watched = 0;
        g.DoModal();
        std::memcpy(totals, g.m_totals, sizeof g.m_totals);
        if (log) {
            std::fclose(g.m_logFile);
            g.m_logFile = nullptr;
            EXPECT_GT(size, 10000u);
            std::free(text);
        }
    };
    int a[48], b[48];
    play(false, a);
    play(true, b);
    EXPECT_EQ(0, std::memcmp(a, b, sizeof a));
}
