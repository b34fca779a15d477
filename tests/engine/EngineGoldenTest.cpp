#include <gtest/gtest.h>

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "WholeGameHarness.h"
#include "engine/TextFormat.h"
#include "league/Random.h"

// Seeded games must stay the same game to the last word and letter: score, period points,
// team totals, every roster entry's words, drives, the player records (injuries), the state of
// the random generator at the end and the whole play-by-play and box-score text. The digests
// below were recorded from the engine as it stood before any work on its speed; a change of
// rules changes them on purpose, and then they are recorded again (the failure message prints
// the new table).
namespace {

struct Digest {
    std::uint64_t h = 1469598103934665603ull;  // 64-bit FNV-1a
    void Bytes(const void* data, size_t n) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    template <typename T>
    void Block(const T& block) {
        Bytes(&block, sizeof block);
    }
    void Text(const char* s) { Bytes(s, std::strlen(s) + 1); }
};

void AddGameState(Digest& d, GameFixture& f) {
    CGameWindowDlg& g = f.g();
    d.Block(g.m_score);
    d.Block(g.m_periodPoints);
    d.Block(g.m_period);
    d.Block(g.m_timeOuts);
    d.Block(g.m_totals);
    d.Block(g.m_roster);
    d.Block(g.m_driveCount);
    d.Block(g.m_drives);
    d.Block(g.m_rushByDirection);
    d.Block(g.m_passByDistance);
    d.Block(g.m_unitChemistry);
    for (const PlayerRecord& p : f.players) d.Block(p.w);
    std::uint32_t random = RandomState();
    d.Block(random);
}

// A quick game as the league plays it, with the play-by-play and the box score written.
std::uint64_t QuickGameDigest(unsigned seed) {
    GameFixture f(seed);
    VaryFixture(f, seed);
    CGameWindowDlg& g = f.g();
    char *logText = nullptr, *boxText = nullptr;
    size_t logSize = 0, boxSize = 0;
    g.m_logFile = open_memstream(&logText, &logSize);
    g.m_boxFile = open_memstream(&boxText, &boxSize);
    g.m_writeLog = g.m_writeBox = 1;
    g.m_watched = 0;
    g.DoModal();
    std::fclose(g.m_logFile);
    std::fclose(g.m_boxFile);
    g.m_logFile = g.m_boxFile = nullptr;
    Digest d;
    AddGameState(d, f);
    d.Bytes(logText, logSize);
    d.Bytes(boxText, boxSize);
    std::free(logText);
    std::free(boxText);
    return d.h;
}

// The same game stepped play by play with no files, taking the window's texts after each play.
std::uint64_t SteppedGameDigest(unsigned seed) {
    GameFixture f(seed);
    VaryFixture(f, seed);
    CGameWindowDlg& g = f.g();
    g.m_watched = 1;
    g.OnInitDialog();
    Digest d;
    d.Text(g.m_introText);
    for (int step = 0; g.m_phase != 3 && step < 20000; ++step) {
        if (g.m_phase == 0) {
            g.AdvancePeriod();
        } else if (g.m_phase == 2) {
            g.m_period += 1;
            g.AdvancePeriod();
        } else {
            g.RunPlay();
            d.Text(g.m_playText);
            d.Text(g.m_penaltyText);
            d.Text(g.m_marqueeHead);
            d.Text(g.m_marqueeBody);
            d.Block(g.m_ballSpot);
            d.Block(g.m_down);
            d.Block(g.m_toGo);
            d.Block(g.m_minutes);
            d.Block(g.m_seconds);
        }
    }
    AddGameState(d, f);
    return d.h;
}

const int kGames = 50;
// Seed s (1-50): digest of the quick game with files, digest of the stepped game.
const std::uint64_t kRecorded[kGames][2] = {
    {0x004203bafce2430dull, 0x390aa7480d552bdcull}, {0xc8c3715671e0d2d8ull, 0x3be9ec71ab15a9aeull},
    {0x2e09a1cfd0efb8adull, 0x22538815f67b66d7ull}, {0x933c289e1d279070ull, 0x51ac8fe4f3698486ull},
    {0x9524e04700807211ull, 0x9ec01c8b9c874f50ull}, {0xef3831e5294b2a8dull, 0xd4e7f08b25a98ae6ull},
    {0x3e46e25c80bd4ea9ull, 0xd59eefffd1b6fe40ull}, {0x271c7eb9e38cd9a5ull, 0xee063b3eb3424dc5ull},
    {0x2d68d371a3273b31ull, 0xa7d7fae9352dfad2ull}, {0x84737c6256d1289eull, 0x9b1c297e75abbe2eull},
    {0x274cbb08eaeeb3e4ull, 0x04da909e119916d8ull}, {0xd5a8aabda87938e9ull, 0x663d1671587f623cull},
    {0x38a241329f2133e6ull, 0x4d0de67cb44cd5ccull}, {0x8e280b56dbadcc09ull, 0xfa160a3589a8b34full},
    {0xea16d3004602209dull, 0x1a6bbc71e9807fdbull}, {0x9384ef00df7d02f6ull, 0xd81d2c7475164d39ull},
    {0xaec7ff6a082af7e8ull, 0x41a8b651d31079caull}, {0x23d048a3710b16c2ull, 0x0e58b83725e5c346ull},
    {0x14e7e363dc55ae72ull, 0x78fb4d3e79357deeull}, {0xfd119bbc53fea3fcull, 0x3e8f1331927ea92aull},
    {0xa8a394ae7642c761ull, 0x27ebb0ee7f66d8e4ull}, {0x4677d186733ac775ull, 0x10e4fb7cd96116ceull},
    {0xb8dff488382bca13ull, 0x6608d79c902842ffull}, {0x9f518b1cb44f49c0ull, 0xffee41ff7786d425ull},
    {0x215bfc7de836e358ull, 0x521feead35eb0609ull}, {0xb8b29d92d9e82b2aull, 0x764816915d106ba9ull},
    {0x475cca80ff796471ull, 0xf442e0b72371b594ull}, {0x22d24cfbd2aa1f87ull, 0xb80eb62159351116ull},
    {0x623df3fe6a6b70fdull, 0xb89f21c619367171ull}, {0x5c18b307b3aeab53ull, 0x0036c7d1097d7aa2ull},
    {0x0256dd3ce822bf9dull, 0x4e10017b86d1a07dull}, {0x2864820faeedc30aull, 0xacf6f3168e2a7f61ull},
    {0x4459a4517d506d9cull, 0x1fb871d6ecf2a1b5ull}, {0x3c8cc2ec7646430bull, 0xaa7f96cc00388325ull},
    {0x7878a8105fce4c2full, 0x749dfc76ede50ff7ull}, {0x06fc9d22234e191eull, 0xbd63456cb33bdbd0ull},
    {0x8895d2ba0a2359b9ull, 0xb2e50b1e01a9a9a8ull}, {0x0d5b4f5e4ac554deull, 0x07c50204286e4ee6ull},
    {0x075a14d85ecb2b79ull, 0x66ada80cdbe74a02ull}, {0x0840374831a69fe6ull, 0xcec65e33a9640382ull},
    {0xde72100d9b4cf5c1ull, 0xa2f161313d523c1eull}, {0xe011689bc35b096full, 0x8a5156059305960full},
    {0x99302f1dde493856ull, 0x63f49dde586d23bcull}, {0x33783923a1f76d30ull, 0xd9bcd228fafe8957ull},
    {0xdc72179bd3539b3eull, 0xbaaa746fb1979d5full}, {0x47d0503ea955f71dull, 0x8a4a9504c232b1f2ull},
    {0x66211ee94eb573a2ull, 0x30e414698f1c64d1ull}, {0x0a9e0ca5b93c71c5ull, 0x351466155c6b1fd2ull},
    {0x24cae97f67998196ull, 0x69251bf3a2dcad01ull}, {0x94fa84ada0c7b9d5ull, 0x92317627d92993e6ull},
};

}  // namespace

TEST(EngineGolden, SeededGamesAreUnchanged) {
    std::string table;
    int wrong = 0;
    for (int s = 1; s <= kGames; ++s) {
        std::uint64_t quick = QuickGameDigest(s), stepped = SteppedGameDigest(s);
        char row[80];
        std::snprintf(row, sizeof row, "    {0x%016" PRIx64 "ull, 0x%016" PRIx64 "ull},\n", quick, stepped);
        table += row;
        if (quick != kRecorded[s - 1][0] || stepped != kRecorded[s - 1][1]) {
            ADD_FAILURE() << "seed " << s << " plays a different game";
            ++wrong;
        }
    }
    if (wrong) std::printf("Digests as the engine plays now:\n%s", table.c_str());
}

// Writing the files changes nothing of the game itself: the quick game without files leaves the
// same state as with them.
TEST(EngineGolden, QuickGameWithoutFilesIsTheSameGame) {
    for (unsigned seed : {3u, 17u, 41u}) {
        std::uint64_t state[2];
        for (int files = 0; files < 2; ++files) {
            GameFixture f(seed);
            VaryFixture(f, seed);
            CGameWindowDlg& g = f.g();
            if (files) {
                g.m_logFile = std::fopen("/dev/null", "w");
                g.m_boxFile = std::fopen("/dev/null", "w");
                g.m_writeLog = g.m_writeBox = 1;
            }
            g.m_watched = 0;
            g.DoModal();
            Digest d;
            AddGameState(d, f);
            state[files] = d.h;
        }
        EXPECT_EQ(state[0], state[1]) << "seed " << seed;
    }
}

// The play-by-play writes its numbers without the C formatter; they read as "%d" and "%02d".
TEST(EngineGolden, NumbersReadAsTheFormatterWritesThem) {
    for (int v : {0, 1, 9, 10, 42, 99, 100, 12345, -1, -9, -10, -99, -100, INT_MAX, INT_MIN}) {
        char mine[16], theirs[16];
        *PutInt(mine, v) = 0;
        std::snprintf(theirs, sizeof theirs, "%d", v);
        EXPECT_STREQ(mine, theirs) << v;
        *PutTwoDigits(mine, v) = 0;
        std::snprintf(theirs, sizeof theirs, "%02d", v);
        EXPECT_STREQ(mine, theirs) << v;
    }
    // Appends are cut at the buffer's end, never overrun it.
    char small[8] = "ab";
    CGameWindowDlg::AppendInt(small, sizeof small, -123456);
    EXPECT_STREQ(small, "ab-1234");
    CGameWindowDlg::AppendText(small, sizeof small, "more");
    EXPECT_STREQ(small, "ab-1234");
}
