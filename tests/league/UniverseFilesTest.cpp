/*
 * Checks the files that hold a universe's settings: manager records, nicknames and city names, and
 * the choice of the folder they live in. Settings are written through CLeagueLogic, then compared
 * byte by byte or read back into a fresh UniverseSettings. The files open with a 16-byte
 * signature, and numbers are stored as 16-bit words with the low byte first. Other tests damage a
 * file or make the writing fail, and require that neither the settings in memory nor the last good
 * file change.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <fstream>
#include <string>
#include "TestFiles.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/UniverseFiles.h"
#include "platform/Headless.h"

namespace {
// Binary mode keeps the bytes as given, and the stream closes on return, so a test can read the
// file at once.
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

// Gives each test its own folder, settings and logic. Members are destroyed in reverse order, so
// the logic goes before the blocks it is attached to, and the folder goes last.
class UniverseFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests below expect exactly one message, so those of an earlier test must not remain.
        headless::Reset();
        b.settings->SetPath(UniverseSettings::kGMRecordsPath, dir.File("quorv.qgr"));
        b.settings->SetPath(UniverseSettings::kNicknameFilePath, dir.File("quorv.qni"));
        b.settings->SetPath(UniverseSettings::kCityNameFilePath, dir.File("quorv.qcy"));
        logic.Attach(b);
    }
    ScratchDir dir;
    LeagueBlocks b;
    CLeagueLogic logic;
};

TEST_F(UniverseFilesTest, DefaultGmRecordsFileIs510Bytes) {
    ASSERT_TRUE(logic.WriteGmRecordsFile());
    const auto bytes = ReadBytes(dir.File("quorv.qgr"));
    // The checks below index into the bytes, so a wrong size has to end the test here. The
    // counters start at 416 because the signature takes 16 bytes and the 20 entries take 20 each.
    ASSERT_EQ(bytes.size(), 510u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16), "GMRecsDataFile04");
    // Counters at 416: each high word 0, low word 1.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 416, bytes.begin() + 428),
              (std::vector<unsigned char>{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}));
    // Option word 2 (autosave) is on.
    EXPECT_EQ(bytes[428 + 4], 1);
}

TEST_F(UniverseFilesTest, GmRecordsRoundTrip) {
    UniverseSettings& s = *b.settings;
    // 70000 does not fit in one word: it is stored as 1 x 65536 + 4464, high word first.
    s.SetSaveCounter(70000);
    // 40000 is above 32767, so a low word read back as signed would come out negative.
    s.SetNextGameLog(40000);
    s.SetNextBoxScore(12);
    // 14 is the highest scheme a reader accepts; 15 is refused in the damage test.
    s.SetSchemeIndex(14);
    s.SetCustomColour(6, 2, 99);
    GMRecordEntry e;
    e.name = "Pat Doe";
    e.rating = 812;
    e.season = 2007;
    e.difficulty = 2;
    e.wins = 12;
    e.losses = 4;
    e.ties = 1;
    e.saveNumber = 3;
    e.team = "Harbor Gulls";
    e.date = "Sat Jan 05 10:00:00 2008";
    s.SetGMRecord(10, e);
    ASSERT_TRUE(logic.WriteGmRecordsFile());
    const auto bytes = ReadBytes(dir.File("quorv.qgr"));
    // The save counter as the words 1 and 4464, past the 20 entries and their texts.
    const size_t at = 16 + 400 + e.name.size() + e.team.size() + e.date.size();
    // The three texts are 7, 12 and 24 characters long, so the counter has moved from 416 to 459.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + at, bytes.begin() + at + 4),
              (std::vector<unsigned char>{1, 0, 0x70, 0x11}));

    UniverseSettings back;
    ASSERT_EQ(ReadGmRecordsFile(dir.File("quorv.qgr"), back), UniverseFileResult::kOk);
    EXPECT_EQ(back.SaveCounter(), 70000);
    // The test never sets a career id: reading the file gives it the value of the save counter.
    EXPECT_EQ(back.CareerId(), 70000);
    EXPECT_EQ(back.NextGameLog(), 40000);
    EXPECT_EQ(back.NextBoxScore(), 12);
    EXPECT_EQ(back.SchemeIndex(), 14);
    EXPECT_EQ(back.CustomColour(6, 2), 99);
    const GMRecordEntry r = back.GMRecord(10);
    EXPECT_EQ(r.name, e.name);
    EXPECT_EQ(r.team, e.team);
    EXPECT_EQ(r.date, e.date);
    EXPECT_EQ(r.rating, 812);
    EXPECT_EQ(r.ties, 1);
    EXPECT_EQ(r.saveNumber, 3);
}

TEST_F(UniverseFilesTest, NicknamesAndCitiesRoundTrip) {
    UniverseSettings& s = *b.settings;
    b.cityNames.assign(3, CityNameSlot{});
    b.cityAbbrevs.assign(3, CityAbbrevSlot{});
    const char* cities[3] = {"Harbor City", "Lakeside", ""};
    for (int c = 0; c < 3; ++c) {
        // Set returns the length of the name, which the settings keep apart from the name itself.
        s.SetCityNameLength(c, b.cityNames[c].Set(cities[c]));
        b.cityAbbrevs[c].Set("HBCX");
    }
    s.SetCityCount(3);
    for (int t = 0; t < 32; ++t) {
        // Team 5 has an empty nickname, so that a text of length 0 is also written and read.
        s.SetNickname(t, t == 5 ? "" : ("Team" + std::to_string(t)).c_str());
        s.SetConference(t, 1 + t / 16);
        s.SetDivision(t, 1 + (t / 4) % 4);
        s.SetFirstSeason(t, 1960 + t);
        s.SetHomeCity(t, t % 3);
    }
    // The name vectors were resized after SetUp attached the logic, so it is attached again before
    // writing.
    logic.Attach(b);
    ASSERT_TRUE(logic.WriteNicknameFile());
    ASSERT_TRUE(logic.WriteCityNameFile());
    // Only three abbreviation characters per city are stored.
    EXPECT_EQ(ReadBytes(dir.File("quorv.qcy")).size(), 16u + 2 + (2 + 11 + 3) + (2 + 8 + 3) + (2 + 0 + 3));

    UniverseSettings back;
    // Both vectors start empty; the reader has to size them from the count in the file.
    std::vector<CityNameSlot> names;
    std::vector<CityAbbrevSlot> abbrevs;
    ASSERT_EQ(ReadCityNameFile(dir.File("quorv.qcy"), back, names, abbrevs), UniverseFileResult::kOk);
    ASSERT_EQ(ReadNicknameFile(dir.File("quorv.qni"), back), UniverseFileResult::kOk);
    EXPECT_EQ(back.CityCount(), 3);
    EXPECT_EQ(back.CityNameLength(0), 11);
    EXPECT_STREQ(names[1].c_str(), "Lakeside");
    EXPECT_STREQ(abbrevs[0].c_str(), "HBC");
    EXPECT_EQ(back.NicknameLength(5), 0);
    EXPECT_STREQ(back.Nickname(5), "");
    EXPECT_STREQ(back.Nickname(31), "Team31");
    EXPECT_EQ(back.FirstSeason(31), 1991);
    EXPECT_EQ(back.HomeCity(4), 1);
    EXPECT_EQ(back.Division(31), 4);
}

TEST_F(UniverseFilesTest, DamagedFilesAreRefusedWhole) {
    ASSERT_TRUE(logic.WriteGmRecordsFile());
    const auto good = ReadBytes(dir.File("quorv.qgr"));
    UniverseSettings s;
    // The value 5 is a marker: all the refused reads below share this object, and it must still be
    // 5 after the manager record files.
    s.SetSaveCounter(5);

    EXPECT_EQ(ReadGmRecordsFile(dir.File("absent.qgr"), s), UniverseFileResult::kMissing);

    // Each case starts again from the good bytes and changes one thing, so the result can be tied
    // to that change.
    auto bad = good;
    bad[0] = 'g';
    WriteBytes(dir.File("sig.qgr"), bad);
    EXPECT_EQ(ReadGmRecordsFile(dir.File("sig.qgr"), s), UniverseFileResult::kBadSignature);

    // One missing byte at the end is enough to refuse the file.
    WriteBytes(dir.File("short.qgr"), std::vector<unsigned char>(good.begin(), good.end() - 1));
    EXPECT_EQ(ReadGmRecordsFile(dir.File("short.qgr"), s), UniverseFileResult::kDamaged);

    bad = good;
    bad[16] = 40;  // the first manager name claims 40 characters: more than its slot
    WriteBytes(dir.File("long.qgr"), bad);
    EXPECT_EQ(ReadGmRecordsFile(dir.File("long.qgr"), s), UniverseFileResult::kDamaged);

    bad = good;
    bad[428 + 12] = 15;  // colour scheme 15 does not exist
    WriteBytes(dir.File("scheme.qgr"), bad);
    EXPECT_EQ(ReadGmRecordsFile(dir.File("scheme.qgr"), s), UniverseFileResult::kDamaged);
    EXPECT_EQ(s.SaveCounter(), 5) << "a refused file changes nothing";

    // A city file with more than 200 cities.
    std::vector<unsigned char> cities = {'C', 'i', 't', 'y', 'n', 'a', 'D', 'a', 't',
                                         'a', 'F', 'i', 'l', 'e', '0', '4', 201, 0};
    // These 18 bytes are the signature and the count 201, one above the limit.
    WriteBytes(dir.File("many.qcy"), cities);
    std::vector<CityNameSlot> names;
    std::vector<CityAbbrevSlot> abbrevs;
    EXPECT_EQ(ReadCityNameFile(dir.File("many.qcy"), s, names, abbrevs), UniverseFileResult::kDamaged);
}

TEST_F(UniverseFilesTest, CreationFailureShowsAMessageAndKeepsRunning) {
    // The parent folders do not exist, so the file cannot be created.
    b.settings->SetPath(UniverseSettings::kGMRecordsPath, dir.File("missing/folder/quorv.qgr"));
    EXPECT_FALSE(logic.WriteGmRecordsFile());
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Data File Creation Error");
    EXPECT_TRUE(headless::Messages()[0].ownDialog);
}

TEST_F(UniverseFilesTest, WriteErrorFailsTheSaveAndKeepsTheLastGoodFile) {
    ASSERT_TRUE(logic.WriteGmRecordsFile());
    const auto good = ReadBytes(dir.File("quorv.qgr"));
    // The new counter makes the contents differ from the good file, so the comparison at the end
    // would notice a replacement.
    b.settings->SetSaveCounter(99);

    // Let the file system refuse every byte past the first 100.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, because a process may raise that again up to the hard limit.
    // The signal is ignored above since its default action ends the process; now the write returns
    // an error instead.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    CLeagueLogic writer;
    writer.Attach(b);
    const bool ok = writer.WriteGmRecordsFile();
    // The limit holds for the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(ok);
    EXPECT_TRUE(writer.DiskFull());
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Disk Full");
    // The 510-byte file failed partway, yet the old one is still complete under its name.
    EXPECT_EQ(ReadBytes(dir.File("quorv.qgr")), good);
}

// The universe is the user's data folder whatever the install; a universe folder an earlier
// build left in the install folder is named to be taken over when it holds any file, never
// left unseen, and never when it is the user's folder itself.
TEST_F(UniverseFilesTest, TheUniverseFolderAndTheOneLeftBehind) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may invalidate the pointer from getenv; afterwards the
    // pointer only tells whether the variable was set.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", dir.File("data").c_str(), 1);
    const std::string install = dir.File("install"), universe = dir.File("install/universe");
    const std::string data = dir.File("data") + "/quorv4/universe";
    ASSERT_EQ(::mkdir(install.c_str(), 0755), 0);

    UniverseFolderChoice c = ChooseUniverseFolder(install);
    EXPECT_EQ(c.folder, data) << "a writable install folder keeps no universe";
    EXPECT_EQ(c.leftBehind, "");
    ASSERT_EQ(::mkdir(universe.c_str(), 0755), 0);
    // An empty subfolder does not count as content; the one-byte file written below does.
    ASSERT_EQ(::mkdir((universe + "/empty").c_str(), 0755), 0);
    EXPECT_EQ(ChooseUniverseFolder(install).leftBehind, "") << "no file to take over";
    WriteBytes(universe + "/change.log", {1});
    c = ChooseUniverseFolder(install);
    EXPECT_EQ(c.folder, data);
    EXPECT_EQ(c.leftBehind, universe);
    EXPECT_EQ(ChooseUniverseFolder("").leftBehind, "");

    // An install folder that is the data folder's parent holds the user's universe itself.
    ::setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    // Once renamed, the install folder's universe and the user's data folder are the same path, so
    // nothing is left behind.
    ASSERT_EQ(::rename(install.c_str(), dir.File("quorv4").c_str()), 0);
    c = ChooseUniverseFolder(dir.File("quorv4"));
    EXPECT_EQ(c.folder, dir.File("quorv4/universe"));
    EXPECT_EQ(c.leftBehind, "");

    // The environment is shared by the whole process, so later tests need the old value back, or
    // the variable removed if it was not set.
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}
