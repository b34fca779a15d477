/*
 * Checks the byte encodings that CLeagueLogic writes and CByteReader reads, and how CAtomicFile
 * replaces a file. Writing tests go through Encode, which runs a callback on a temporary file and
 * hands back the raw bytes, so they can be compared with a literal or with a second way of writing
 * the same values. Reading tests take the fields back in exactly the order they were put, because
 * nothing between the fields marks where one starts. The last two tests look at failing output: a
 * device that refuses every write, and a target that must survive an unfinished one.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>
#include "TestFiles.h"
#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "league/LeagueLogic.h"
#include "platform/Headless.h"

namespace {

// Bytes written by fn through a CLeagueLogic.
template <typename Fn>
std::vector<unsigned char> Encode(Fn fn) {
    FILE* f = std::tmpfile();
    CLeagueLogic logic;
    fn(logic, f);
    // Flushed before the rewind: anything still pending has to land in the file before the
    // position moves back to the start for reading.
    logic.FlushFile(f);
    std::rewind(f);
    std::vector<unsigned char> out;
    // c stays an int until it has been compared with EOF, so a byte of 255, which several
    // encodings contain, does not end the loop early.
    for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    return out;
}

using Bytes = std::vector<unsigned char>;
}  // namespace

TEST(FilePrimitives, BytesToShortAndBack) {
    // The low byte comes first and the high one carries the sign: (0, 128) is 128 x 256 = 32768,
    // which wraps to -32768, while (255, 127) is 127 x 256 + 255 = 32767.
    EXPECT_EQ(CLeagueLogic::BytesToShort(255, 255), -1);
    EXPECT_EQ(CLeagueLogic::BytesToShort(0, 128), -32768);
    EXPECT_EQ(CLeagueLogic::BytesToShort(255, 127), 32767);
    int lo = 0, hi = 0;
    CLeagueLogic::ShortToBytes(-1, lo, hi);
    EXPECT_EQ(lo, 255);
    EXPECT_EQ(hi, 255);
    // 300 = 1 x 256 + 44.
    CLeagueLogic::ShortToBytes(300, lo, hi);
    EXPECT_EQ(lo, 44);
    EXPECT_EQ(hi, 1);
}

TEST(FilePrimitives, GoldenEncodings) {
    struct Case {
        const char* what;
        Bytes bytes;
        Bytes expected;
    };
    // Every row is encoded while the table is being built; the loop after it only compares. In a
    // wide both halves keep the sign of the value: -7232 is 0xE3C0, written C0 E3, and the -1
    // after it is FF FF.
    const Case cases[] = {
        {"word 2002", Encode([](CLeagueLogic& l, FILE* f) { l.PutWord(2002, f); }), {0xD2, 0x07}},
        {"word -1", Encode([](CLeagueLogic& l, FILE* f) { l.PutWord(-1, f); }), {255, 255}},
        // 40000 = 7232 + 1 x 32768; -40000 = -7232 + -1 x 32768
        {"wide 40000", Encode([](CLeagueLogic& l, FILE* f) { l.PutWide(40000, f); }), {0x40, 0x1C, 1, 0}},
        {"wide -40000", Encode([](CLeagueLogic& l, FILE* f) { l.PutWide(-40000, f); }), {0xC0, 0xE3, 0xFF, 0xFF}},
        {"cond 500", Encode([](CLeagueLogic& l, FILE* f) { l.PutConditionalWide(500, f); }), {0xF4, 1, 0, 0}},
        {"cond -500", Encode([](CLeagueLogic& l, FILE* f) { l.PutConditionalWide(-500, f); }), {0x0C, 0xFE, 0, 0}},
        {"cond 32767", Encode([](CLeagueLogic& l, FILE* f) { l.PutConditionalWide(32767, f); }), {0xFF, 0x7F, 0, 0}},
        {"cond 40000", Encode([](CLeagueLogic& l, FILE* f) { l.PutConditionalWide(40000, f); }), {0x40, 0x1C, 1, 0}},
        {"cond -40000",
         Encode([](CLeagueLogic& l, FILE* f) { l.PutConditionalWide(-40000, f); }),
         {0xC0, 0xE3, 0xFF, 0xFF}},
        // 70000 = 1 x 65536 + 4464; 40000 = 0 x 65536 + 40000 (bytes 64, 156)
        {"high-first 70000", Encode([](CLeagueLogic& l, FILE* f) { l.PutHighFirst(70000, f); }), {1, 0, 0x70, 0x11}},
        {"high-first 40000", Encode([](CLeagueLogic& l, FILE* f) { l.PutHighFirst(40000, f); }), {0, 0, 64, 156}},
        {"counted text",
         Encode([](CLeagueLogic& l, FILE* f) { l.PutCountedText("Abc", 3, f); }),
         {3, 0, 'A', 'b', 'c'}},
        {"character", Encode([](CLeagueLogic& l, FILE* f) { l.PutByte(static_cast<signed char>('\xE9'), f); }), {0xE9}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.what;
}

// A block of words is written byte for byte as word after word, out-of-range values and a block
// longer than the writer's buffer included.
TEST(FilePrimitives, WordBlockMatchesSingleWords) {
    // 65535 and the two 70000s do not fit a signed word. Which bytes they give is not laid down
    // here, only that the block and the single calls agree on them.
    std::vector<int32_t> words = {0, 1, -1, 32767, -32768, 65535, 70000, -70000, 2002};
    // Runs from -20000 up to 38103, so the values from i = 544 on (32768 and more) are out of
    // range as well.
    for (int i = 0; i < 600; ++i) words.push_back(i * 97 - 20000);
    const int n = static_cast<int>(words.size());
    const Bytes one = Encode([&](CLeagueLogic& l, FILE* f) {
        for (int32_t v : words) l.PutWord(v, f);
    });
    EXPECT_EQ(Encode([&](CLeagueLogic& l, FILE* f) { l.PutWords(words.data(), n, f); }), one);
    // Equality alone would also hold if both ways dropped the same values; the size rules that
    // out: 609 values, 1218 bytes.
    EXPECT_EQ(one.size(), words.size() * 2);

    // Records encoded whole: the bytes of PutWord and PutWide, values beyond a word included.
    words.insert(words.end(), {-65536, -65537, -100000, 1 << 30, -(1 << 30), INT32_MAX, INT32_MIN + 1});
    // Six bytes a record: the word at offset 0 and the wide at offset 2, the same order in which
    // the single calls below write them.
    Bytes encoded(words.size() * 6);
    for (size_t i = 0; i < words.size(); ++i) {
        CLeagueLogic::WordBytes(words[i], &encoded[6 * i]);
        CLeagueLogic::WideBytes(words[i], &encoded[6 * i + 2]);
    }
    const Bytes single = Encode([&](CLeagueLogic& l, FILE* f) {
        for (int32_t v : words) {
            l.PutWord(v, f);
            l.PutWide(v, f);
        }
    });
    EXPECT_EQ(Encode([&](CLeagueLogic& l, FILE* f) { l.PutBytes(encoded.data(), encoded.size(), f); }), single);
}

TEST(FilePrimitives, ValuesReadBackThroughTheReader) {
    const int32_t words[] = {0, 1, -1, 32767, -32768};
    // 1073741823 is 32767 x 32768 + 32767, the largest value whose two halves both fit a signed
    // word.
    const int32_t wides[] = {0, 40000, -40000, 1073741823, -1073741823, 32767, -32767};
    // 40000 and 65535 leave a low half above 32767, which has to be read back unsigned; 65536 is
    // the first value with a high half of 1.
    const int32_t counters[] = {0, 1, 40000, 65535, 65536, 70000, 99999999};
    FILE* f = std::tmpfile();
    CLeagueLogic l;
    l.PutSignature("GMRecsDataFile04", f);
    for (int32_t v : words) l.PutWord(v, f);
    for (int32_t v : wides) l.PutWide(v, f);
    for (int32_t v : wides) l.PutConditionalWide(v, f);
    for (int32_t v : counters) l.PutHighFirst(v, f);
    l.PutCountedText("Name", 4, f);
    std::rewind(f);

    CByteReader r(f);
    EXPECT_TRUE(r.Signature("GMRecsDataFile04"));
    for (int32_t v : words) EXPECT_EQ(r.Word(), v);
    for (int32_t v : wides) EXPECT_EQ(r.Wide(), v);
    // Conditional wides have no read of their own: they share the layout of a wide, so Wide()
    // decodes them too.
    for (int32_t v : wides) EXPECT_EQ(r.Wide(), v);
    for (int32_t v : counters) EXPECT_EQ(r.HighFirst(), v);
    // Four characters and the terminator: "Name" just fits.
    char slot[5];
    EXPECT_EQ(r.CountedText(slot, 5), 4);
    EXPECT_STREQ(slot, "Name");
    EXPECT_TRUE(r.Ok());
    // Standing at the end is no failure yet. Ok() turns false only when a read asks for more than
    // is there.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.Word(), 0);  // past the end
    EXPECT_FALSE(r.Ok());
    std::fclose(f);
}

TEST(FilePrimitives, ReaderRefusesBadInput) {
    // Each case gets its own stream and reader, so that one refusal cannot colour the next check.
    auto reader = [](const Bytes& b, auto check) {
        FILE* f = std::tmpfile();
        for (unsigned char c : b) std::fputc(c, f);
        std::rewind(f);
        CByteReader r(f);
        check(r);
        std::fclose(f);
    };
    // A signature differing only in case is refused.
    reader(Bytes{'g', 'M', 'R', 'e', 'c', 's', 'D', 'a', 't', 'a', 'F', 'i', 'l', 'e', '0', '4'},
           [](CByteReader& r) { EXPECT_FALSE(r.Signature("GMRecsDataFile04")); });
    // A text longer than its slot, and a negative length.
    reader(Bytes{5, 0, 'a', 'b', 'c', 'd', 'e'}, [](CByteReader& r) {
        // Five characters would need six places with the terminator. The text is refused as a
        // whole and the slot left empty, not cut down to "abcd".
        char slot[5];
        EXPECT_EQ(r.CountedText(slot, 5), 0);
        EXPECT_FALSE(r.Ok());
        EXPECT_STREQ(slot, "");
    });
    reader(Bytes{0xFF, 0xFF}, [](CByteReader& r) {
        // 255, 255 is a length of -1, which a check against the upper limit alone would let
        // through.
        char slot[5];
        r.CountedText(slot, 5);
        EXPECT_FALSE(r.Ok());
    });
    // A text cut short by the end of the file.
    reader(Bytes{4, 0, 'a'}, [](CByteReader& r) {
        // The length of 4 fits the slot, but only one of the four bytes follows it.
        char slot[5];
        r.CountedText(slot, 5);
        EXPECT_FALSE(r.Ok());
    });
}

// A reader over bytes in memory reads what the same bytes read from a file give, fails at the
// same byte when they are cut short anywhere, and its runs taken at once decode as single reads.
TEST(FilePrimitives, ReaderInMemoryReadsAsTheFileReader) {
    const Bytes whole = Encode([](CLeagueLogic& l, FILE* f) {
        l.PutSignature("GMRecsDataFile04", f);
        for (int v : {0, 1, -1, 32767, -32768, 300}) l.PutWord(v, f);
        for (int32_t v : {70000, -70000, 5}) l.PutWide(v, f);
        l.PutHighFirst(-123456, f);
        l.PutCountedText("Name", 4, f);
        l.PutChars("abcdef", 6, f);
        for (int v : {7, -7, 40000}) l.PutConditionalWide(v, f);
    });
    // Every read of the reader, in one order; the values and Ok() after each are the trace.
    auto trace = [](CByteReader& r) {
        std::vector<long> t;
        auto note = [&](long v) {
            t.push_back(v);
            t.push_back(r.Ok() ? 1 : 0);
        };
        note(r.Signature("GMRecsDataFile04"));
        for (int i = 0; i < 6; ++i) note(r.Word());
        for (int i = 0; i < 3; ++i) note(r.Wide());
        note(r.HighFirst());
        char slot[5];
        note(r.CountedText(slot, 5));
        note(slot[0]);
        char chars[6];
        r.Chars(chars, 6);
        note(chars[0] + chars[5]);
        // The four bytes of the conditional wide 7 are read as one unsigned word and two single
        // bytes, which brings those reads into the trace; the two wides after them are -7 and
        // 40000.
        note(r.UnsignedWord());
        note(r.Byte());
        note(r.Byte());
        note(r.Wide());
        note(r.Wide());
        note(r.AtEnd());
        return t;
    };
    // The whole is 68 bytes long, so the cuts 0 to 67 are short, 68 is exact, and 69 has a surplus
    // byte that only the closing AtEnd() can notice.
    for (size_t cut = 0; cut <= whole.size() + 1; ++cut) {
        Bytes bytes(whole.begin(), whole.begin() + std::min(cut, whole.size()));
        if (cut > whole.size()) bytes.push_back(9);  // one byte too many
        FILE* f = std::tmpfile();
        // An empty vector may give a null data(), which is not passed to fwrite; the cut at 0 is
        // that case.
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
        CByteReader fromFile(f);
        CByteReader inMemory(bytes.data(), bytes.size());
        EXPECT_EQ(trace(inMemory), trace(fromFile)) << "cut at " << cut;
        std::fclose(f);
    }

    // A run is taken only whole, only while the reader is good; on a stream never.
    CByteReader r(whole.data(), whole.size());
    // Asking for too much moves nothing and does not fail the reader: the signature is still read
    // from the first byte afterwards.
    EXPECT_EQ(r.Take(whole.size() + 1), nullptr);
    ASSERT_TRUE(r.Signature("GMRecsDataFile04"));
    // Six words of two bytes, then three wides of four; the wides therefore start at run + 12.
    const unsigned char* run = r.Take(12 + 12);
    ASSERT_NE(run, nullptr);
    const int words[6] = {0, 1, -1, 32767, -32768, 300};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CByteReader::WordAt(run + 2 * i), words[i]);
    EXPECT_EQ(CByteReader::WideAt(run + 12), 70000);
    EXPECT_EQ(CByteReader::WideAt(run + 16), -70000);
    // The signature took 16 bytes and the run 24, so 28 of the 68 are left.
    EXPECT_EQ(r.Left(), whole.size() - 16 - 24);
    // After Fail() even one of the bytes still left is refused.
    r.Fail();
    EXPECT_EQ(r.Take(1), nullptr);
    FILE* f = std::tmpfile();
    std::fwrite(whole.data(), 1, whole.size(), f);
    std::rewind(f);
    CByteReader stream(f);
    EXPECT_EQ(stream.Take(2), nullptr);
    EXPECT_EQ(stream.Left(), 0u);
    // The refused Take did no harm to the stream, which still reads from its start.
    EXPECT_TRUE(stream.Signature("GMRecsDataFile04"));
    std::fclose(f);
}

TEST(FilePrimitives, DiskFullBoxOncePerObject) {
    // The counts below are absolute, so boxes from earlier tests must not be among them.
    headless::Reset();
    FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // Without a stdio buffer each write reaches the device, and fails, at once instead of at a
    // later flush or close.
    std::setvbuf(full, nullptr, _IONBF, 0);
    {
        CLeagueLogic l;
        l.PutByte(1, full);
        l.PutWord(2, full);
        l.FlushFile(full);
        EXPECT_TRUE(l.DiskFull());
        ASSERT_EQ(headless::Messages().size(), 1u);
        EXPECT_EQ(headless::Messages()[0].title, "Disk Full");
        EXPECT_FALSE(headless::Messages()[0].ownDialog) << "a plain system box";
    }
    CLeagueLogic second;
    // The box is held back per object, not per stream or program: a new object on the same full
    // device shows its own, the second in all.
    second.PutByte(1, full);
    EXPECT_EQ(headless::Messages().size(), 2u);
    std::fclose(full);
}

TEST(AtomicFileTest, CommitReplacesOnlyWhenComplete) {
    ScratchDir dir;
    const std::string path = dir.File("data.bin");
    {
        CAtomicFile f;
        FILE* fp = f.Open(path);
        ASSERT_NE(fp, nullptr);
        std::fputs("first", fp);
        ASSERT_TRUE(f.Commit());
    }
    EXPECT_EQ(ReadBytes(path), (Bytes{'f', 'i', 'r', 's', 't'}));
    {
        // The inner scope matters: the object is destroyed without a Commit() before the file is
        // read again.
        CAtomicFile f;
        FILE* fp = f.Open(path);
        std::fputs("half-written", fp);
        // Abandoned (say the writer failed): the last good copy stays.
    }
    EXPECT_EQ(ReadBytes(path), (Bytes{'f', 'i', 'r', 's', 't'}));
    {
        CAtomicFile f;
        FILE* fp = f.Open(path);
        std::fputs("broken", fp);
        // A stream that reported an error is never committed.
        std::fgetc(fp);  // reading a write-only stream sets its error flag
        EXPECT_FALSE(f.Commit());
    }
    EXPECT_EQ(ReadBytes(path), (Bytes{'f', 'i', 'r', 's', 't'}));
    // ls -A lists hidden names too, so a count of 1 means data.bin and nothing else.
    EXPECT_EQ(std::system(("test $(ls -A '" + dir.path + "' | wc -l) -eq 1").c_str()), 0)
        << "no temporary file is left behind";
    CAtomicFile missing;
    EXPECT_EQ(missing.Open(dir.File("no/such/folder/x.bin")), nullptr);
}
