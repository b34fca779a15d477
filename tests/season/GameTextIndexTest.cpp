// The game-log and box-score indexes as the week driver appends to them: a failed append never
// leaves an index that claims an entry it does not hold.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "league/LeagueLogic.h"
#include "platform/Headless.h"
#include "season/GameTextIndex.h"

namespace {

class GameTextIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        path = scratch.File("00000001.qlo");
    }

    static GameTextIndexEntry Entry(int n) {
        char number[9];
        std::snprintf(number, sizeof number, "%08d", n);
        return {number, "Week " + std::to_string(n), 5 + n, 2002, n % 32, (n + 1) % 32};
    }
    bool Append(int count) {
        CLeagueLogic logic;
        return GameTextIndex::Write(logic, path, GameTextIndex::kLogSignature, count, Entry(count));
    }
    GameTextIndexResult Read(int& count, std::vector<GameTextIndexEntry>& entries) {
        entries.clear();
        return ReadGameTextIndex(path, GameTextIndex::kLogSignature, &count, &entries);
    }
    long Size() const { return static_cast<long>(std::filesystem::file_size(path)); }

    ScratchDir scratch;
    std::string path;
};

// The file system stops the file growing part-way through the fourth entry (a full disk, a
// size quota): the append fails, the index still holds and claims its three entries, and the
// next append after room was made writes the fourth in its place.
TEST_F(GameTextIndexTest, AFailedAppendLeavesTheIndexAsItWas) {
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(Append(n));
    ASSERT_EQ(Size(), GameTextIndex::kHeaderSize + 3 * GameTextIndex::kEntrySize);

    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit capped = old;
    capped.rlim_cur = static_cast<rlim_t>(Size() + 10);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
    const bool appended = Append(4);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(appended);

    int count = 0;
    std::vector<GameTextIndexEntry> entries;
    EXPECT_EQ(Read(count, entries), GameTextIndexResult::kOk);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].number, "00000003");

    ASSERT_TRUE(Append(4));
    EXPECT_EQ(Read(count, entries), GameTextIndexResult::kOk);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].number, "00000004");
    EXPECT_EQ(entries[3].title, "Week 4");
}

TEST_F(GameTextIndexTest, AppendsThatCannotBeWrittenAreReportedAsFailures) {
    CLeagueLogic logic;
    // A device that refuses every write: the first entry of a new index.
    EXPECT_FALSE(GameTextIndex::Write(logic, "/dev/full", GameTextIndex::kLogSignature, 1, Entry(1)));
    // An index that holds fewer entries than the one before the new one: nothing is written.
    for (int n = 1; n <= 2; ++n) ASSERT_TRUE(Append(n));
    const long size = Size();
    EXPECT_FALSE(Append(5));
    EXPECT_EQ(Size(), size);
    EXPECT_FALSE(Append(0));
    int count = 0;
    std::vector<GameTextIndexEntry> entries;
    EXPECT_EQ(Read(count, entries), GameTextIndexResult::kOk);
    EXPECT_EQ(count, 2);
}

// An index written before appends were made safe may claim more than it holds: its whole
// entries are still read, with what it claimed.
TEST_F(GameTextIndexTest, AnIndexCutShortGivesTheWholeEntriesItHolds) {
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(Append(n));
    std::filesystem::resize_file(path, static_cast<uintmax_t>(Size() - 7));
    FILE* f = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 16, SEEK_SET);
    std::fputc(5, f);  // claims 5
    std::fclose(f);

    int count = 0, claimed = 0;
    std::vector<GameTextIndexEntry> entries;
    EXPECT_EQ(ReadGameTextIndex(path, GameTextIndex::kLogSignature, &count, &entries, &claimed),
              GameTextIndexResult::kShort);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(claimed, 5);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].number, "00000002");
    // Appending the third again mends it.
    ASSERT_TRUE(Append(3));
    EXPECT_EQ(Read(count, entries), GameTextIndexResult::kOk);
    EXPECT_EQ(count, 3);
}

}  // namespace
