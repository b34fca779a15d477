/*
 * Pins down the byte format of the player data file by writing, reading and patching real files in
 * a scratch folder. Tests build a table with PutPlayer or Fixture, turn it into bytes through
 * Encode or Write, and look at or change single 16-bit words by offset before handing the bytes
 * back to Read. The header takes 86 bytes: a 16-byte signature, the count, the start year, the
 * salary cap and 32 draft-order words. Records follow without padding, and because both names vary
 * in length, offsets inside a record depend on the names before them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "league/PlayerFile.h"
#include "league/PlayerFileCodes.h"

namespace {
using Bytes = std::vector<unsigned char>;

using Scratch = ScratchDir;

Bytes ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces a file of the same name, so a shorter image leaves no tail of a longer one. The stream
// closes on return, which flushes its bytes before the caller reads the file.
void WriteBytes(const std::string& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Decodes a signed 16-bit word, low byte first, on a host of any byte order. Bytes fe ff give 254
// + 256 * 255 = 65534, which is above 32767 and so becomes -2. The caller must make sure that at +
// 1 lies inside b.
int WordAt(const Bytes& b, size_t at) {
    const int v = b[at] + 256 * b[at + 1];
    return v >= 32768 ? v - 65536 : v;
}

// The reverse of WordAt for values from -32768 to 32767; -3 becomes 65533 and is stored as fd ff.
// It plants one wrong word while the length of the image stays the same.
void SetWordAt(Bytes& b, size_t at, int v) {
    const int u = v < 0 ? v + 65536 : v;
    b[at] = static_cast<unsigned char>(u % 256);
    b[at + 1] = static_cast<unsigned char>(u / 256);
}

// A valid player in `slot`: every word a recognisable value, so a lost or moved word shows.
void PutPlayer(CPlayerFile& f, int slot, int id, int position, const char* last, const char* first) {
    PlayerFileRecord& r = f.m_players[slot];
    r.Clear();
    r.SetId(id);
    r.SetUniformNumber(id % 100);
    r.SetPosition(position);
    r.SetPositionGroup(PlayerFileCodes::GroupOf(position));
    r.SetHeight(75);
    r.SetWeight(250);
    // Month times 100 plus day: 1231 is 31 December.
    r.SetBirthday(1231);
    r.SetBirthYear(1975);
    r.SetHomeTown(412);
    r.SetState(33);
    r.SetExperience(5);
    r.SetCollege(17);
    r.SetTeamBeforeDraft(12);
    r.SetTeamBeforeSeason(12);
    r.SetUnused16(-7);  // not used, yet kept exactly
    r.SetYearDrafted(1997);
    r.SetDraftRound(3);
    r.SetDraftingTeam(4);
    r.SetYearSigned(2000);
    r.SetGamesPlayed(16);
    r.SetGamesStarted(9);
    r.SetHallOfFamePoints(321);
    r.SetTier(4);
    r.SetPotential(85);
    // Gives each of these words a digit from 0 to 9, word 26 getting 6 and word 75 getting 5.
    // Neighbours differ, so a shift by one word is noticed, and no value reaches the 10 that the
    // reader refuses as a band.
    for (int w = 26; w <= 75; ++w) r[w] = w % 10;
    r.SetContractYears(3);
    for (int k = 0; k < 3; ++k) {
        r.SetSalary(k, 100 + k);
        r.SetBonus(k, 20 + k);
    }
    f.SetNames(slot, last, first);
}

// Three players with holes between their slots, longest names, and a cleared slot that still
// carries words (not in use, so not written).
CPlayerFile Fixture() {
    CPlayerFile f;
    f.m_nStartYear = 1999;
    f.m_nSalaryCap = 850;
    for (int s = 0; s < 32; ++s) f.m_nDraftOrder[s] = 32 - s;
    f.m_nDraftOrder[5] = 7;  // repeated teams are written as they stand
    PutPlayer(f, 0, 10, 1, "Abernathy", "Jo");
    // Eighteen and fifteen letters are the longest names the reader takes, and 27 is the highest
    // position.
    PutPlayer(f, 3, 11, 27, "Abcdefghijklmnopqr", "Abcdefghijklmno");
    // Letters above 0x7F must survive as single bytes. The last name is split because a hex escape
    // takes in all hex digits that follow, and the e of the next part is one.
    PutPlayer(f, 7, 3, 16,
              "Nu\xF1"
              "ez",
              "Jos\xE9");
    f.m_players[5][7] = 300;  // word 0 is 0: slot not in use
    f.m_players[6].SetId(-4);  // negative: not in use either
    f.m_players[6].SetPosition(1);
    f.m_nPlayers = 99;  // the header count follows the slots in use
    return f;
}

std::string Hex(const Bytes& b) {
    std::string s;
    char buf[4];
    for (unsigned char c : b) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        s += buf;
    }
    return s;
}
}  // namespace

TEST(PlayerFile, EmptyFileIsHeaderOnly) {
    Scratch dir;
    CPlayerFile f;
    ASSERT_TRUE(f.Write(dir.File("empty.qdt")));
    const Bytes b = ReadBytes(dir.File("empty.qdt"));
    ASSERT_EQ(b.size(), 86u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 16), "PlayerDataFile04");
    EXPECT_EQ(WordAt(b, 16), 0);
    EXPECT_EQ(WordAt(b, 18), 2002);
    EXPECT_EQ(WordAt(b, 20), 711);
    for (int s = 0; s < 32; ++s) EXPECT_EQ(WordAt(b, 22 + 2 * s), s + 1);

    // Reading an empty file takes its header and leaves the table empty.
    Bytes other = b;
    // Changes the year, the cap and the first draft entry. Team 32 now stands both first and last
    // in the order, and the file must still be read: repeated teams are no reason to refuse it.
    SetWordAt(other, 18, 1987);
    SetWordAt(other, 20, 3000);
    SetWordAt(other, 22, 32);
    WriteBytes(dir.File("other.qdt"), other);
    // Starts from a filled table, since a fresh one would pass the zero checks below even if Read
    // cleared nothing.
    CPlayerFile g = Fixture();
    ASSERT_TRUE(g.Read(dir.File("other.qdt")));
    EXPECT_EQ(g.m_nPlayers, 0);
    EXPECT_EQ(g.CountInUse(), 0);
    EXPECT_EQ(g.m_players[7][7], 0);
    EXPECT_EQ(g.m_nStartYear, 1987);
    EXPECT_EQ(g.m_nSalaryCap, 3000);
    EXPECT_EQ(g.m_nDraftOrder[0], 32);
    EXPECT_EQ(g.m_nDraftOrder[1], 2);
}

TEST(PlayerFile, RecordLayoutIsExact) {
    CPlayerFile f;
    PutPlayer(f, 0, 300, 9, "Smith", "Al");
    f.m_players[0].SetBirthYear(-2);  // a negative value: two's complement, low byte first
    const Bytes b = f.Encode();
    // Header, 91 words of two bytes, five letters of the last name and two of the first: 275
    // bytes, with no terminators or padding.
    ASSERT_EQ(b.size(), 86u + 182u + 5u + 2u);
    EXPECT_EQ(WordAt(b, 16), 1);
    EXPECT_EQ(Hex(Bytes(b.begin() + 86, b.begin() + 92)),
              "2c01"
              "0000"
              "0500");  // 300, 0, 5
    EXPECT_EQ(std::string(b.begin() + 92, b.begin() + 97), "Smith");
    EXPECT_EQ(WordAt(b, 97), 2);
    EXPECT_EQ(std::string(b.begin() + 99, b.begin() + 101), "Al");
    // Counted as 86 + 6 for three words + 5 letters + 2 for the first-name length + 2 letters =
    // 101. From here word w lies at words4 + 2 * (w - 4).
    const size_t words4 = 101;  // words 4-90 follow the first name
    EXPECT_EQ(WordAt(b, words4), 9);
    EXPECT_EQ(WordAt(b, words4 + 2), 6);
    EXPECT_EQ(Hex(Bytes(b.begin() + words4 + 10, b.begin() + words4 + 12)), "feff");
    EXPECT_EQ(WordAt(b, words4 + 2 * (16 - 4)), -7);
    EXPECT_EQ(WordAt(b, words4 + 2 * (76 - 4)), 3);
    EXPECT_EQ(WordAt(b, words4 + 2 * (90 - 4)), 0);
    EXPECT_EQ(WordAt(b, words4 + 2 * (81 - 4)), 102);  // salary of year 3
}

TEST(PlayerFile, RoundTripIsByteIdenticalAndPacksSlots) {
    Scratch dir;
    const CPlayerFile f = Fixture();
    ASSERT_TRUE(f.Write(dir.File("a.qdt")));
    const Bytes written = ReadBytes(dir.File("a.qdt"));
    EXPECT_EQ(written, f.Encode());
    EXPECT_EQ(WordAt(written, 16), 3);  // only the slots in use, whatever m_nPlayers said

    CPlayerFile g;
    ASSERT_TRUE(g.Read(dir.File("a.qdt")));
    EXPECT_EQ(g.m_nPlayers, 3);
    // Slots 0, 3 and 7 come back as slots 0, 1 and 2, in slot order.
    EXPECT_EQ(g.m_players[0].Id(), 10);
    EXPECT_EQ(g.m_players[1].Id(), 11);
    EXPECT_EQ(g.m_players[2].Id(), 3);
    EXPECT_EQ(g.m_players[3].Id(), 0);
    EXPECT_EQ(g.LastName(1), "Abcdefghijklmnopqr");
    EXPECT_EQ(g.FirstName(1), "Abcdefghijklmno");
    EXPECT_EQ(g.LastName(2),
              "Nu\xF1"
              "ez");
    EXPECT_EQ(g.m_players[2].Unused16(), -7);
    // Slot 3 was packed into slot 1. The file carries words 0 to 90 only, so the words above that
    // must match too without being read from it.
    for (int w = 0; w < 100; ++w) EXPECT_EQ(g.m_players[1][w], f.m_players[3][w]) << "word " << w;
    EXPECT_EQ(g.m_nStartYear, 1999);
    EXPECT_EQ(g.m_nSalaryCap, 850);
    EXPECT_EQ(g.m_nDraftOrder[5], 7);
    EXPECT_EQ(g.HighestId(), 11);
    EXPECT_EQ(g.FirstFreeSlot(), 3);

    // Packing loses nothing the file records: slot numbers are not stored, so the packed table
    // gives the same bytes as the one with holes.
    ASSERT_TRUE(g.Write(dir.File("b.qdt")));
    EXPECT_EQ(ReadBytes(dir.File("b.qdt")), written);
}

TEST(PlayerFile, DamagedFilesAreRefusedWhole) {
    Scratch dir;
    const Bytes good = Fixture().Encode();
    const size_t rec0 = 86;
    // 86 + 6 + 9 + 2 + 2 = 105, where word 4 of the first record lies. The 87 words from there end
    // at 105 + 174 = 279, the start of the second record. New names in the fixture's first slot
    // need new sums here.
    const size_t rec0Words4 = rec0 + 6 + 9 + 2 + 2;  // "Abernathy", "Jo"
    const size_t rec1 = rec0Words4 + 2 * 87;
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* title;
    };
    // Each entry plants one fault in a good image. Word w of the first record is at rec0Words4 + 2
    // * (w - 4), so + 20 is word 14, the team before the draft, and + 40 is word 24, the tier.
    // Cutting at rec0 + 8 leaves two letters of a nine-letter name. A count of 2 is refused
    // because a third record is left over, and a count of 4 because the data ends too early.
    const Case cases[] = {
        {"wrong signature", [](Bytes& b) { b[15] = '5'; }, "File Load Error"},
        {"shorter than a signature", [](Bytes& b) { b.resize(10); }, "File Load Error"},
        {"ends in the header", [](Bytes& b) { b.resize(50); }, "File Load Error"},
        {"ends in a name", [&](Bytes& b) { b.resize(rec0 + 8); }, "File Load Error"},
        {"ends in the last record", [](Bytes& b) { b.pop_back(); }, "File Load Error"},
        {"count too high", [](Bytes& b) { SetWordAt(b, 16, 4); }, "File Load Error"},
        {"count too low", [](Bytes& b) { SetWordAt(b, 16, 2); }, "File Load Error"},
        {"count beyond 2500", [](Bytes& b) { SetWordAt(b, 16, 2501); }, "File Load Error"},
        {"negative count", [](Bytes& b) { SetWordAt(b, 16, -1); }, "File Load Error"},
        {"last name of 19", [&](Bytes& b) { SetWordAt(b, rec0 + 4, 19); }, "File Load Error"},
        {"negative name length", [&](Bytes& b) { SetWordAt(b, rec0 + 4, -3); }, "File Load Error"},
        {"empty first name", [&](Bytes& b) { SetWordAt(b, rec0 + 6 + 9, 0); }, "File Load Error"},
        {"first name of 16", [&](Bytes& b) { SetWordAt(b, rec0 + 6 + 9, 16); }, "File Load Error"},
        {"position 0", [&](Bytes& b) { SetWordAt(b, rec0Words4, 0); }, "File Load Error"},
        {"position 28", [&](Bytes& b) { SetWordAt(b, rec0Words4, 28); }, "File Load Error"},
        {"group not the position's", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 2, 2); }, "File Load Error"},
        {"team 40 before the draft", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 20, 40); }, "File Load Error"},
        {"draft pool before the season", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 22, 49); }, "File Load Error"},
        {"state 52", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 14, 52); }, "File Load Error"},
        {"tier 10", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 40, 10); }, "File Load Error"},
        {"band 10", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 2 * (60 - 4), 10); }, "File Load Error"},
        {"8 contract years", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 2 * (76 - 4), 8); }, "File Load Error"},
        {"player number 0", [&](Bytes& b) { SetWordAt(b, rec1, 0); }, "File Load Error"},
        // Birth dates: real days in the hundred years before the first season (1999).
        {"born in 32767", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 10, 32767); }, "File Load Error"},
        {"born after the first season", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 10, 2000); }, "File Load Error"},
        {"born 101 years before it", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 10, 1898); }, "File Load Error"},
        {"birthday in month 13", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 8, 1301); }, "File Load Error"},
        {"birthday on day 0", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 8, 500); }, "File Load Error"},
        {"April 31", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 8, 431); }, "File Load Error"},
        {"29 February 1975", [&](Bytes& b) { SetWordAt(b, rec0Words4 + 8, 229); }, "File Load Error"},
        {"draft order 0", [](Bytes& b) { SetWordAt(b, 22 + 10, 0); }, "File Load Error"},
        {"draft order 33", [](Bytes& b) { SetWordAt(b, 22 + 62, 33); }, "File Load Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bad = good;
        c.damage(bad);
        WriteBytes(dir.File("bad.qdt"), bad);
        // The table is already filled, so a read that fails halfway would show as a change.
        CPlayerFile f = Fixture();
        const Bytes before = f.Encode();
        PlayerFileMessage msg;
        EXPECT_FALSE(f.Read(dir.File("bad.qdt"), &msg));
        EXPECT_EQ(msg.title, c.title);
        EXPECT_FALSE(msg.text.empty());
        // Nothing half-read: header, slots and names as they were.
        EXPECT_EQ(f.Encode(), before);
        // Encode leaves out m_nPlayers and slots not in use, so these two need checks of their
        // own.
        EXPECT_EQ(f.m_nPlayers, 99);
        EXPECT_EQ(f.m_players[5][7], 300);
    }
}

TEST(PlayerFile, BirthDatesAtTheEdgesAreRead) {
    Scratch dir;
    CPlayerFile f = Fixture();
    f.m_players[0].SetBirthYear(1899);  // a hundred years before the first season
    f.m_players[0].SetBirthday(101);
    f.m_players[3].SetBirthYear(1996);  // a leap year
    f.m_players[3].SetBirthday(229);
    // The first season's own year is still accepted, up to its last day; 2000 is refused.
    f.m_players[7].SetBirthYear(1999);
    f.m_players[7].SetBirthday(1231);
    ASSERT_TRUE(f.Write(dir.File("edges.qdt")));
    CPlayerFile g;
    PlayerFileMessage msg;
    EXPECT_TRUE(g.Read(dir.File("edges.qdt"), &msg)) << msg.text;
    // The writer refuses what the reader would.
    f.m_players[3].SetBirthYear(1997);
    EXPECT_FALSE(f.Write(dir.File("edges.qdt"), &msg));
    EXPECT_NE(msg.text.find("birthday 229"), std::string::npos) << msg.text;
    // The player is named as the screens show him, not by his slot (4).
    EXPECT_NE(msg.text.find("player 11 (Abcdefghijklmno Abcdefghijklmnopqr)"), std::string::npos) << msg.text;
}

TEST(PlayerFile, MessagesForWrongSignatureAndMissingFile) {
    Scratch dir;
    Bytes b = CPlayerFile().Encode();
    // Copies 16 characters without the terminator, which would otherwise run into the count word.
    std::copy_n("PlayerDataFile03", 16, b.begin());
    WriteBytes(dir.File("old.qdt"), b);
    CPlayerFile f;
    PlayerFileMessage msg;
    EXPECT_FALSE(f.Read(dir.File("old.qdt"), &msg));
    EXPECT_EQ(msg.title, "File Load Error");
    EXPECT_EQ(msg.text, "This is not a Vennick Edition Player Data File.");

    EXPECT_FALSE(f.Read(dir.File("none.qdt"), &msg));
    EXPECT_EQ(msg.title, "Could Not Open File");
    EXPECT_EQ(msg.text, dir.File("none.qdt"));

    // A record whose count is fine but whose bytes are damaged names the record.
    Bytes c = Fixture().Encode();
    // The position word of the first record, at byte 105; positions end at 27. The message counts
    // records from 1 and quotes the value.
    SetWordAt(c, 86 + 6 + 9 + 2 + 2, 31);
    WriteBytes(dir.File("pos.qdt"), c);
    EXPECT_FALSE(f.Read(dir.File("pos.qdt"), &msg));
    EXPECT_NE(msg.text.find("This Player Data File is damaged"), std::string::npos);
    EXPECT_NE(msg.text.find("record 1"), std::string::npos) << msg.text;
    EXPECT_NE(msg.text.find("31"), std::string::npos) << msg.text;
}

TEST(PlayerFile, FailedWriteKeepsTheOldFile) {
    Scratch dir;
    const std::string path = dir.File("keep.qdt");
    ASSERT_TRUE(Fixture().Write(path));
    const Bytes before = ReadBytes(path);

    PlayerFileMessage msg;
    EXPECT_FALSE(CPlayerFile().Write(dir.File("no/such/folder/x.qdt"), &msg));
    EXPECT_EQ(msg.title, "Could Not Open File, Check File Permissions");
    EXPECT_EQ(msg.text, dir.File("no/such/folder/x.qdt"));

    // A table the reader would refuse is not written at all.
    CPlayerFile bad = Fixture();
    // Changes the length word alone, to a value above the limit of 18.
    bad.m_players[3].SetLastNameLength(25);
    EXPECT_FALSE(bad.Write(path, &msg));
    EXPECT_EQ(msg.title, "File Save Error");
    bad = Fixture();
    bad.m_nDraftOrder[31] = 0;
    EXPECT_FALSE(bad.Write(path, &msg));
    // Covers both refusals: neither may have changed the bytes on disk.
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(PlayerFile, FullTableAndCodeTables) {
    CPlayerFile f;
    for (int i = 0; i < CPlayerFile::kMaxPlayers; ++i) PutPlayer(f, i, i + 1, i % 27 + 1, "Last", "First");
    EXPECT_EQ(f.FirstFreeSlot(), CPlayerFile::kNoFreeSlot);
    Scratch dir;
    ASSERT_TRUE(f.Write(dir.File("full.qdt")));
    CPlayerFile g;
    ASSERT_TRUE(g.Read(dir.File("full.qdt")));
    EXPECT_EQ(g.m_nPlayers, 2500);
    EXPECT_EQ(g.Encode(), f.Encode());

    using namespace PlayerFileCodes;
    // Every group's draft-pool position belongs to that group.
    for (int g2 = 1; g2 <= 16; ++g2) EXPECT_EQ(GroupOf(PositionForGroup(g2)), g2);
    EXPECT_EQ(GroupOf(16), 12);
    EXPECT_EQ(GroupOf(20), 13);
    EXPECT_EQ(GroupOf(19), 14);
    // Just outside 1 to 27 the answer is 0, which is no group.
    EXPECT_EQ(GroupOf(0), 0);
    EXPECT_EQ(GroupOf(28), 0);
    EXPECT_STREQ(PositionAbbrev(14), "DLE");
    EXPECT_STREQ(PositionListName(22), "Weak-Side Inside Linebackers");
    EXPECT_STREQ(GroupListName(8), "Offensive Tackles");
    EXPECT_STREQ(TierName(9), "Rare Superstar");
    EXPECT_STREQ(AttributeCaption(27), "Preferred Play Style");
    EXPECT_STREQ(AttributeCaption(75), "Endurance");
    EXPECT_STREQ(AttributeCaption(76), "");
}
