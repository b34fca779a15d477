#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "WholeGameHarness.h"
#include "league/Random.h"

// A league may write a game's box score without its play-by-play, or the other way round. A
// quick game builds the play-by-play only for the log and the scoring lines only for the box
// score, so each file must come out as it does when both are written, and the game must be the
// same game.
namespace {

struct PlayedGame {
    std::string log, box;
    int score[2] = {};
    int totals[2][24] = {};
    GameRosterEntry roster[92] = {};
    std::uint32_t random = 0;
};

PlayedGame Play(unsigned seed, bool log, bool box) {
    GameFixture f(seed);
    VaryFixture(f, seed);
    CGameWindowDlg& g = f.g();
    char *logText = nullptr, *boxText = nullptr;
    size_t logSize = 0, boxSize = 0;
    if (log) g.m_logFile = open_memstream(&logText, &logSize);
    if (box) g.m_boxFile = open_memstream(&boxText, &boxSize);
    g.m_writeLog = log ? 1 : 0;
    g.m_writeBox = box ? 1 : 0;
    g.m_watched = 0;
    g.DoModal();
    PlayedGame played;
    if (log) {
        std::fclose(g.m_logFile);
        played.log.assign(logText, logSize);
        std::free(logText);
    }
    if (box) {
        std::fclose(g.m_boxFile);
        played.box.assign(boxText, boxSize);
        std::free(boxText);
    }
    g.m_logFile = g.m_boxFile = nullptr;
    std::memcpy(played.score, g.m_score, sizeof played.score);
    std::memcpy(played.totals, g.m_totals, sizeof played.totals);
    std::memcpy(played.roster, g.m_roster, sizeof played.roster);
    played.random = RandomState();
    return played;
}

void ExpectSameGame(const PlayedGame& a, const PlayedGame& b, unsigned seed) {
    EXPECT_EQ(0, std::memcmp(a.score, b.score, sizeof a.score)) << "seed " << seed;
    EXPECT_EQ(0, std::memcmp(a.totals, b.totals, sizeof a.totals)) << "seed " << seed;
    EXPECT_EQ(0, std::memcmp(a.roster, b.roster, sizeof a.roster)) << "seed " << seed;
    EXPECT_EQ(a.random, b.random) << "seed " << seed;
}

}  // namespace

TEST(GameFileChoice, EachFileAloneIsWrittenAsWithBoth) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const PlayedGame both = Play(seed, true, true);
        const PlayedGame boxOnly = Play(seed, false, true);
        const PlayedGame logOnly = Play(seed, true, false);
        // Every game scores, so the box score holds scoring lines that could go missing.
        ASSERT_NE(both.box.find(" - "), std::string::npos) << "seed " << seed;
        EXPECT_EQ(boxOnly.box, both.box) << "seed " << seed;
        EXPECT_EQ(logOnly.log, both.log) << "seed " << seed;
        ExpectSameGame(boxOnly, both, seed);
        ExpectSameGame(logOnly, both, seed);
    }
}
