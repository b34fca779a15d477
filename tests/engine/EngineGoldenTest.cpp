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
    {0xde2b150af52a5429ull, 0xb826a33e62a80852ull}, {0xb10aa81f9f1689faull, 0x992e2d2a953972b6ull},
    {0x19e5cd904be2b6e2ull, 0xe18edd9ddc82345cull}, {0xa54c86d626d1cfb7ull, 0xcceb42736e35c9adull},
    {0xbd47541642c74567ull, 0xb2491d99e155407eull}, {0x7b84e7ec28b7b8fcull, 0x070df20af4c0419full},
    {0x8e8d0f6024591edeull, 0x88c3355464c39355ull}, {0x271c7eb9e38cd9a5ull, 0xee063b3eb3424dc5ull},
    {0xe784d07d696ccc4aull, 0x683f888d7f4ced15ull}, {0xd13b102ef226ad0full, 0x84a786924e4737f9ull},
    {0x3642cbddfc3c8ce3ull, 0xf466c30e05cfc2b8ull}, {0xd5a8aabda87938e9ull, 0x663d1671587f623cull},
    {0x99301ad05ab7144dull, 0x54807bdb641624c2ull}, {0xef0c65d7b37b6a32ull, 0x70d6a85230f807d9ull},
    {0xd1af53f2de1082e9ull, 0xe3007fb3dbb726e0ull}, {0x9384ef00df7d02f6ull, 0xd81d2c7475164d39ull},
    {0xfde698649f4e7e63ull, 0x794b7101ddee1b95ull}, {0x230d12f2db923facull, 0xae681903b824a684ull},
    {0x505eb4a31a500822ull, 0x8be16a4881991991ull}, {0xae880faf3f83bd15ull, 0x45eff2e4100a45f1ull},
    {0x3feca1a7d49cea0bull, 0x876cd2bcc18e23e7ull}, {0x4fb046bc76a16ef3ull, 0x75eec640934fcf55ull},
    {0xb8dff488382bca13ull, 0x6608d79c902842ffull}, {0xe06122e3253d45b2ull, 0x97d6dfabb0d039b8ull},
    {0x62d0d10daf36c859ull, 0x3987fc8d0b850db3ull}, {0x05cd6bafab61086cull, 0x627830a8aedbf327ull},
    {0xb514edfa4b151279ull, 0xdf031bb38f5cde72ull}, {0x54bf681a1f32f133ull, 0xa95346be80689c02ull},
    {0x6993c47052e7587aull, 0x611c38760bb0578bull}, {0xcf989416f8725a37ull, 0xbf9bc54bb0d09d39ull},
    {0x6603e75f405c0b79ull, 0x3886d2c6089f97eeull}, {0x718ff03068ddb786ull, 0xf06d0fb92cf11d30ull},
    {0x010e367f39970134ull, 0x79d82cb4e9509f98ull}, {0x74ace56d70b5ef57ull, 0x58e637fd6c257e6full},
    {0x91d56684b20b7641ull, 0xfa215134501a00faull}, {0x570e4c8677d0ef4bull, 0xe2f9b0474f731003ull},
    {0x036a7cbf75758292ull, 0xf0003ffc57f98c55ull}, {0xfd64d80783c37898ull, 0xefa9df64ad03c5bdull},
    {0x6bf49bf2f4a7b135ull, 0x9a75028f4b6d5c2cull}, {0xea2e1e8739f1c0b2ull, 0xfb13ff6798830446ull},
    {0x2b0921434bc72e1cull, 0xec8e618adc7ec25full}, {0xf8cdfddc7e00976aull, 0xfdf92ea8ec853a90ull},
    {0x61e6d20bc16b5b49ull, 0xb252248fd1d28b7full}, {0x6bf2e2ce7c761b5aull, 0x9e6b5de48455d230ull},
    {0xa544896df77873e0ull, 0x7909d6cc8838c23cull}, {0x84a4e2966457edf7ull, 0xe367dbc7ab413055ull},
    {0x993c152b8ca270c6ull, 0x8b9970c572e48620ull}, {0x0558e668e16005e0ull, 0xc99b5a62b88ed98cull},
    {0xe897a348429622ebull, 0x0b68970ff46d78bdull}, {0xc5ff94d5dd1c7fdaull, 0xa76103e4fe2a6d59ull},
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

// Writing the files changes nothing of the game itself: the quick game without files, which
// builds no text, leaves the same state (the random generator's included) as with them.
TEST(EngineGolden, QuickGameWithoutFilesIsTheSameGame) {
    for (unsigned seed = 1; seed <= kGames; ++seed) {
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
