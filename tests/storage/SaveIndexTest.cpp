// The saved-game index file and the choice of a free save key.
#include <gtest/gtest.h>

#include <cstring>

#include "league/LeagueLogic.h"
#include "storage/SaveIndex.h"
#include "storage/SavedGameFiles.h"
#include "SavedGameFixture.h"

namespace {

using fixture::ReadBytes;

// Slots start at byte 18, after the 16-byte signature and 2-byte count, and take 56 bytes each, so
// slot 1 starts at byte 74. Nothing checks the range here: check the file's size before asking for
// a slot.
std::string Slot(const std::vector<unsigned char>& f, int i) {
    return std::string(reinterpret_cast<const char*>(&f[18 + 56 * i]), 56);
}

// The expected slot bytes: an 8-character key, then the description, zero-padded to 56. With the
// key taking 8, the description has room for 48.
std::string Entry(const std::string& key, const std::string& description) {
    std::string s = key + description;
    s.resize(56, '\0');
    return s;
}

class SaveIndexTest : public ::testing::Test {
protected:
    // Must stay declared before path, whose initializer calls dir.File; members are initialized in
    // declaration order.
    fixture::Scratch dir;
    std::string path = dir.File("quorv.qff");
    CLeagueLogic logic;
};

TEST_F(SaveIndexTest, AppendingToAMissingIndexCreatesIt) {
    ASSERT_EQ(AppendSaveIndexEntry(logic, path, "00000012", "Nick on Sun Mar  2, 2003"), SaveIndexResult::kOk);
    const auto f = ReadBytes(path);
    ASSERT_EQ(f.size(), 74u);
    EXPECT_EQ(std::string(f.begin(), f.begin() + 16), "SaveGmDataFile04");
    // The count is stored low byte first, so one entry reads as 1, 0.
    EXPECT_EQ(f[16], 1);
    EXPECT_EQ(f[17], 0);
    EXPECT_EQ(Slot(f, 0), Entry("00000012", "Nick on Sun Mar  2, 2003"));
}

TEST_F(SaveIndexTest, DeletingClosesTheGapAndTheFileNeverShrinks) {
    for (const char* k : {"00000001", "00000002", "00000003"})
        AppendSaveIndexEntry(logic, path, k, std::string("Save ") + k);
    // The argument is a zero-based position, not a key: 1 removes "00000002", and "00000003" moves
    // up into its slot.
    ASSERT_EQ(RemoveSaveIndexEntry(logic, path, 1), SaveIndexResult::kOk);
    auto f = ReadBytes(path);
    ASSERT_EQ(f.size(), 18u + 3 * 56);
    EXPECT_EQ(f[16], 2);
    EXPECT_EQ(Slot(f, 0), Entry("00000001", "Save 00000001"));
    EXPECT_EQ(Slot(f, 1), Entry("00000003", "Save 00000003"));
    EXPECT_EQ(Slot(f, 2), std::string(56, '\0'));

    // Appending again reuses the zeroed slot; removing everything leaves the slots zeroed.
    AppendSaveIndexEntry(logic, path, "00000004", "Save 4");
    // Position 0 works each time because the remaining entries move up: this removes 00000001,
    // then 00000003, then 00000004.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(RemoveSaveIndexEntry(logic, path, 0), SaveIndexResult::kOk);
    f = ReadBytes(path);
    ASSERT_EQ(f.size(), 18u + 3 * 56);
    EXPECT_EQ(f[16], 0);
    EXPECT_EQ(std::vector<unsigned char>(f.begin() + 18, f.end()), std::vector<unsigned char>(168, 0));
    std::vector<SavedGameIndexEntry> entries;
    EXPECT_EQ(ReadSaveIndex(path, &entries), SaveIndexResult::kOk);
    EXPECT_TRUE(entries.empty());
}

TEST_F(SaveIndexTest, DescriptionsAreCutTo48AndReadBackWhole) {
    const std::string d48(48, 'x');
    // The text is 48 + 8 = 56 characters, and the last 8 must be dropped. The 48 kept fill the
    // slot with no terminating zero, so a reader relying on one would run on into the next slot's
    // key.
    AppendSaveIndexEntry(logic, path, "00000001", d48 + "overflow");
    AppendSaveIndexEntry(logic, path, "00000002", "short");
    std::vector<SavedGameIndexEntry> e;
    ASSERT_EQ(ReadSaveIndex(path, &e), SaveIndexResult::kOk);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].description, d48);
    EXPECT_EQ(e[0].key, "00000001");
    EXPECT_EQ(e[1].description, "short");
}

TEST_F(SaveIndexTest, DamagedIndexIsReportedAndNotChanged) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        SaveIndexResult expected;
    };
    // 74 bytes is a header and one slot, so each buffer is long enough for one entry and fails
    // only for the reason set below.
    std::vector<unsigned char> wrong(74, 0), negative(74, 0), shorter(74, 0);
    std::memcpy(wrong.data(), "SaveGmDataFile05", 16);
    std::memcpy(negative.data(), "SaveGmDataFile04", 16);
    // 0xFFFF is -1 when read as a signed 16-bit count.
    negative[16] = negative[17] = 0xFF;
    std::memcpy(shorter.data(), "SaveGmDataFile04", 16);
    // Two entries need 18 + 2 * 56 = 130 bytes, but the file has 74.
    shorter[16] = 2;
    for (const Case& c : {Case{"signature", wrong, SaveIndexResult::kBadSignature},
                          Case{"negative count", negative, SaveIndexResult::kDamaged},
                          Case{"count beyond the file", shorter, SaveIndexResult::kDamaged}}) {
        fixture::WriteBytes(path, c.bytes);
        EXPECT_EQ(ReadSaveIndex(path, nullptr), c.expected) << c.what;
        EXPECT_EQ(AppendSaveIndexEntry(logic, path, "00000001", "x"), c.expected) << c.what;
        EXPECT_EQ(RemoveSaveIndexEntry(logic, path, 0), c.expected) << c.what;
        // Compared after both the append and the removal, so a refused change must leave the file
        // byte for byte as it was.
        EXPECT_EQ(ReadBytes(path), c.bytes) << c.what;
    }
}

// A key counts as in use if the index lists it or a file bears it, whatever the extension. From 5:
// 5 is listed, 6 and 7 have files, so 8 is the answer.
TEST_F(SaveIndexTest, NewKeysSkipEveryKeyInUse) {
    const std::vector<SavedGameIndexEntry> index = {{"00000005", "a"}, {"10000000", "b"}};
    fixture::WriteBytes(dir.File("00000006.qlo"), {1});
    fixture::WriteBytes(dir.File("00000007.2004"), {1});
    fixture::WriteBytes(dir.File("00000009.qga"), {1});
    struct Case {
        int counter;
        std::string ownKey;
        int expected;
    };
    // The own key excuses files but not an index entry: with own key 6 the search stops at 6
    // despite its .qlo file, while with own key 5 the listed 5 is still passed over and the result
    // is 8.
    for (const Case& c : {Case{5, "", 8}, Case{8, "", 8}, Case{5, "00000006", 6}, Case{5, "00000005", 8},
                          Case{10000000, "", 1}, Case{0, "", 1}}) {
        EXPECT_EQ(FirstFreeSaveCounter(dir.path, index, c.counter, c.ownKey), c.expected)
            << c.counter << " " << c.ownKey;
    }
}

TEST(SaveKeyTest, OnlyEightDigitsMakeAName) {
    for (const char* good : {"00000000", "12345678"}) EXPECT_TRUE(IsSaveKey(good)) << good;
    // The last three are eight characters long, so a length check alone would let through a path,
    // a space or a sign.
    for (const char* bad : {"", "1234567", "123456789", "1234567a", "../12345", "1234 678", "-1234567"})
        EXPECT_FALSE(IsSaveKey(bad)) << bad;
    EXPECT_EQ(FormatSaveKey(12), "00000012");
    EXPECT_EQ(SaveKeyOfPath("/u/00000012"), "00000012");
    // Just the last path component counts, and "012" is too short to be a key.
    EXPECT_EQ(SaveKeyOfPath("/u/0000/012"), "");
    EXPECT_EQ(GameTextPath("/u", "00000101", ".qlg"), "/u/00000101.qlg");
    // A number that is not a valid key yields an empty path instead of one that leads out of the
    // folder.
    EXPECT_EQ(GameTextPath("/u", "../../etc", ".qlg"), "");
}

}  // namespace
