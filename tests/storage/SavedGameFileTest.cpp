// The game file and the record-book file: exact layout, round trips, refused damage, and a
// save that fails half-way leaving the previous save whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <functional>

#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "storage/LeagueValidity.h"
#include "storage/LoadGame.h"
#include "storage/RecordBookFile.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveGame.h"
#include "storage/SavedGameFile.h"
#include "storage/SaveJournal.h"
#include "storage/SavedGameFiles.h"
#include "SavedLeagueTest.h"

namespace {

using fixture::ReadBytes;
using fixture::WriteBytes;
using Bytes = std::vector<unsigned char>;

class SavedGameFileTest : public fixture::SavedLeagueTest {
protected:
    void SetUp() override {
        SavedLeagueTest::SetUp();
        if (HasFatalFailure()) return;
        game = ReadBytes(base + ".qga");
        book = ReadBytes(base + ".qrc");
    }

    // Offset of a section's signature (searched from `from`).
    size_t Section(const char* sig, size_t from = 0) const {
        auto it = std::search(game.begin() + from, game.end(), sig, sig + 16);
        EXPECT_NE(it, game.end()) << sig;
        return static_cast<size_t>(it - game.begin());
    }

    Bytes game, book;
};

int Word(const Bytes& f, size_t at) { return CLeagueLogic::BytesToShort(f[at], f[at + 1]); }

TEST_F(SavedGameFileTest, SavedLoadedAndSavedAgainGivesTheSameFiles) {
    ASSERT_EQ(LoadIntoB(), SaveFailure::kNone);
    EXPECT_EQ(b.players.size(), a.players.size());
    EXPECT_EQ(0, std::memcmp(b.players.data(), a.players.data(), a.players.size() * sizeof(PlayerRecord)));
    EXPECT_EQ(0, std::memcmp(b.state->w, a.state->w, sizeof a.state->w));
    EXPECT_STREQ(b.managerName->c_str(), a.managerName->c_str());
    EXPECT_EQ(b.managerName->length, 36);
    EXPECT_TRUE(b.offers.size() == a.offers.size() && b.hallOfFame.size() == a.hallOfFame.size());
    for (int k = 7; k <= 15; ++k) EXPECT_EQ((*b.settings)[k], (*a.settings)[k]);

    ASSERT_TRUE(WriteSavedGame(b, logicB, dir.File("00000009")));
    EXPECT_TRUE(ReadBytes(dir.File("00000009.qga")) == game);
    EXPECT_TRUE(ReadBytes(dir.File("00000009.qrc")) == book);
}

TEST_F(SavedGameFileTest, FileLengthsFollowTheCountsAndTexts) {
    long mailText = 0;
    for (int i = 0; i < LeagueState::kMailSlots; ++i)
        mailText += a.state->MailSenderLength(i) + a.state->MailSubjectLength(i) + a.state->MailBodyLength(i) +
            a.state->MailCaptionLength(i);
    long names = 0;
    for (const PlayerRecord& p : a.players) names += 624 + p.LastNameLength() + p.FirstNameLength();
    const long expected = (174882 + mailText) + (18 + 1428L * sizes.offers) + (18 + names) +
        (24 + 302L * sizes.scouts + 312L * sizes.coaches + 14 * 25 + 72L * a.quarterbacks.size()) +
        (18 + 13144L * sizes.histories) + 87056 + 19984 + (18 + 14L * sizes.hallOfFame) + (1782 + 46L * sizes.cities) +
        (20 + 118L * a.seasonLines.size());
    EXPECT_EQ(static_cast<long>(game.size()), expected);
    EXPECT_EQ(static_cast<long>(book.size()), RecordBookFile::kFileSize);
    EXPECT_EQ(Section("OffersDataFile04"), static_cast<size_t>(174882 + mailText));
}

TEST_F(SavedGameFileTest, FixedPlacesHoldTheirEncodings) {
    // The year 2002, the cap of 40,000 (wide: 7,232 and 1), a unit of 32,767 (and 0), dead
    // money of -40,000 (-7,232 and -1).
    EXPECT_EQ(game[16], 0xD2);
    EXPECT_EQ(game[17], 0x07);
    EXPECT_EQ(Word(game, 238), 7232);
    EXPECT_EQ(Word(game, 240), 1);
    EXPECT_EQ(Word(game, 242), 32767);
    EXPECT_EQ(Word(game, 244), 0);
    EXPECT_EQ(Word(game, 250), -7232);
    EXPECT_EQ(Word(game, 252), -1);
    // A career total above 32767 in the record book: remainder then quotient.
    const int32_t total = a.recordBook->Cell(0, 0, 0, 35, 0);
    const size_t at = 16 + 2 * (35 * 20);
    EXPECT_EQ(Word(book, at) + 32768 * Word(book, at + 2), total);
    // The first player has an empty first name, the manager name fills its 36 bytes.
    const size_t cities = Section("CitiesDataFile04");
    const size_t name = cities + 16 + 46 * sizes.cities + 96 * 18;
    EXPECT_EQ(Word(game, name), 36);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&game[name + 2]), 36), a.managerName->c_str());
}

TEST_F(SavedGameFileTest, OlderSeasonHistoryFormLoads) {
    // The older form stores only word 1398 of the award entries wide; the others hold values
    // that fit one word.
    std::vector<SeasonHistoryRecord> histories = a.histories;
    for (auto& h : histories)
        for (int j = 1; j < SeasonHistoryRecord::kAwardEntries; ++j) h[1398 + 37 * j] = j * 100 - 2000;
    FILE* fp = std::tmpfile();
    CLeagueLogic out;
    SavedGameFile::WriteHistories(out, histories, fp, true);
    std::fflush(fp);
    Bytes old(static_cast<size_t>(std::ftell(fp)));
    std::rewind(fp);
    ASSERT_EQ(std::fread(old.data(), 1, old.size(), fp), old.size());
    std::fclose(fp);
    EXPECT_EQ(old.size(), 18 + 13038u * histories.size());

    const size_t from = Section("GenMgrDataFile0$"), to = Section("TPrefsDataFile04", from);
    Bytes file(game.begin(), game.begin() + from);
    file.insert(file.end(), old.begin(), old.end());
    file.insert(file.end(), game.begin() + to, game.end());
    WriteBytes(base + ".qga", file);
    fixture::AsSavedBeforeChecksums(base);  // as the older program wrote it

    ASSERT_EQ(LoadIntoB(), SaveFailure::kNone);
    ASSERT_EQ(b.histories.size(), histories.size());
    EXPECT_EQ(0, std::memcmp(b.histories.data(), histories.data(), histories.size() * sizeof(SeasonHistoryRecord)));
}

// A damaged save of any kind is refused with its section's message and the league in play
// stays as it was.
TEST_F(SavedGameFileTest, DamagedSavesAreRefusedAndTheLeagueInPlayStays) {
    const size_t sections[10] = {Section("GameInDataFile04"), Section("OffersDataFile04"),
                                 Section("PlayerDataFile04"), Section("ScoutsDataFile04"),
                                 Section("GenMgrDataFile0$"), Section("TPrefsDataFile04"),
                                 Section("ScheduDataFile04"), Section("HallFameDaFile04"),
                                 Section("CitiesDataFile04"), Section("PSeasoDataFile04", Section("CitiesDataFile04"))};
    const SaveFailure of[10] = {SaveFailure::kGameState,  SaveFailure::kOffers,     SaveFailure::kPlayers,
                                SaveFailure::kStaff,      SaveFailure::kHistories,  SaveFailure::kTeams,
                                SaveFailure::kSchedule,   SaveFailure::kHallOfFame, SaveFailure::kCities,
                                SaveFailure::kSeasonLines};
    struct Case {
        std::string what;
        std::function<void(Bytes& g, Bytes& r)> damage;
        SaveFailure expected;
    };
    std::vector<Case> cases;
    for (int s = 0; s < 10; ++s) {
        cases.push_back({"signature of section " + std::to_string(s + 1),
                         [&, s](Bytes& g, Bytes&) { g[sections[s] + 3] ^= 0x20; }, of[s]});
        cases.push_back({"file cut inside section " + std::to_string(s + 1),
                         [&, s](Bytes& g, Bytes&) { g.resize(sections[s] + 21); }, of[s]});
    }
    const size_t players = sections[2] + 16, lines = sections[9] + 16;
    cases.push_back({"negative player count",
                     [=](Bytes& g, Bytes&) {
                         g[players] = 0xFF;
                         g[players + 1] = 0xFF;
                     },
                     SaveFailure::kPlayers});
    cases.push_back(
        {"one season line more than the file holds", [=](Bytes& g, Bytes&) { ++g[lines]; }, SaveFailure::kSeasonLines});
    cases.push_back(
        {"a byte after the last section", [](Bytes& g, Bytes&) { g.push_back(0); }, SaveFailure::kSeasonLines});
    cases.push_back({"a last name of 25 characters",
                     // count, id (wide), uniform number, then the last-name length
                     [=](Bytes& g, Bytes&) {
                         g[players + 8] = 25;
                         g[players + 9] = 0;
                     },
                     SaveFailure::kPlayers});
    cases.push_back(
        {"a manager name of 37 characters", [&](Bytes& g, Bytes&) { g[sections[9] - 38] = 37; }, SaveFailure::kCities});
    cases.push_back({"a mail body longer than its slot",
                     [](Bytes& g, Bytes&) {
                         // slot 0: used, sender length 39 + 39 bytes, subject length 79 + 79 bytes, body length
                         const size_t body = 174380 + 2 + 2 + 39 + 2 + 79;
                         g[body] = 0xD0;
                         g[body + 1] = 0x07;  // 2000
                     },
                     SaveFailure::kGameState});
    cases.push_back({"record book signature", [](Bytes&, Bytes& r) { r[0] = 'X'; }, SaveFailure::kRecordBook});
    cases.push_back(
        {"record book cut short", [](Bytes&, Bytes& r) { r.resize(r.size() - 1); }, SaveFailure::kRecordBook});
    cases.push_back({"record book longer", [](Bytes&, Bytes& r) { r.push_back(0); }, SaveFailure::kRecordBook});

    // The readers' own checks, on a save of the kind without checksums.
    fixture::AsSavedBeforeChecksums(base);
    for (const Case& c : cases) {
        Bytes g = game, r = book;
        c.damage(g, r);
        WriteBytes(base + ".qga", g);
        WriteBytes(base + ".qrc", r);
        EXPECT_EQ(LoadIntoB(), c.expected) << c.what;
    }
}

// A load parses the bytes it read and proved from memory: a game file or record book cut short
// anywhere (inside a section, a record, a text, at a boundary) reads as from the file itself,
// with the same failure and, whole, the same league.
TEST_F(SavedGameFileTest, FilesReadFromMemoryReadAsFromTheDisk) {
    struct Read {
        SaveFailure failure;
        uint64_t league;
    };
    auto readGame = [&](const Bytes& g, bool inMemory) {
        LeagueBlocks into;
        SavedGameFile::Extras extras;
        SaveFailure f;
        if (inMemory) {
            CByteReader in(g.data(), g.size());
            f = SavedGameFile::Read(in, sizes.cities, into, extras);
        } else {
            FILE* fp = std::tmpfile();
            std::fwrite(g.data(), 1, g.size(), fp);
            std::rewind(fp);
            CByteReader in(fp);
            f = SavedGameFile::Read(in, sizes.cities, into, extras);
            std::fclose(fp);
        }
        return Read{f, fixture::Fingerprint(into)};
    };
    auto readBook = [&](const Bytes& r, bool inMemory) {
        LeagueBlocks into;
        into.recordBook = std::make_unique<RecordBook>();
        bool ok;
        if (inMemory) {
            CByteReader in(r.data(), r.size());
            ok = RecordBookFile::Read(in, *into.recordBook);
        } else {
            FILE* fp = std::tmpfile();
            std::fwrite(r.data(), 1, r.size(), fp);
            std::rewind(fp);
            CByteReader in(fp);
            ok = RecordBookFile::Read(in, *into.recordBook);
            std::fclose(fp);
        }
        return Read{ok ? SaveFailure::kNone : SaveFailure::kRecordBook, fixture::Fingerprint(into)};
    };

    std::vector<size_t> gameCuts;
    for (const char* sig :
         {"GameInDataFile04", "OffersDataFile04", "PlayerDataFile04", "ScoutsDataFile04", "GenMgrDataFile0$",
          "TPrefsDataFile04", "ScheduDataFile04", "HallFameDaFile04", "CitiesDataFile04"})
        for (size_t d : {0, 1, 15, 16, 17, 18, 19, 20, 21, 23, 601})
            if (Section(sig) + d < game.size()) gameCuts.push_back(Section(sig) + d);
    for (size_t at = 0; at < game.size(); at += game.size() / 97) gameCuts.push_back(at);
    for (size_t d = 1; d <= 5; ++d) gameCuts.push_back(game.size() - d);
    for (size_t cut : gameCuts) {
        const Bytes g(game.begin(), game.begin() + cut);
        const Read memory = readGame(g, true), disk = readGame(g, false);
        EXPECT_EQ(memory.failure, disk.failure) << "game file cut at " << cut;
        EXPECT_NE(memory.failure, SaveFailure::kNone) << "game file cut at " << cut;
        EXPECT_EQ(memory.league, disk.league) << "game file cut at " << cut;
    }
    const Read memory = readGame(game, true), disk = readGame(game, false);
    EXPECT_EQ(memory.failure, SaveFailure::kNone);
    EXPECT_EQ(disk.failure, SaveFailure::kNone);
    EXPECT_EQ(memory.league, disk.league);

    for (size_t cut : {size_t{0}, size_t{15}, size_t{16}, size_t{17}, size_t{16 + 39}, size_t{16 + 40}, size_t{16 + 41},
                       book.size() / 2 + 1, book.size() - 1, book.size(), book.size() + 1}) {
        Bytes r(book.begin(), book.begin() + std::min(cut, book.size()));
        if (cut > book.size()) r.push_back(0);
        const Read fromMemory = readBook(r, true), fromDisk = readBook(r, false);
        EXPECT_EQ(fromMemory.failure, fromDisk.failure) << "record book cut at " << cut;
        EXPECT_EQ(fromMemory.league, fromDisk.league) << "record book cut at " << cut;
    }
}

// A save whose files read well but whose league holds values no rule can work with is refused
// with the message of the part that holds them, as a damaged file would be.
TEST_F(SavedGameFileTest, LeaguesWithValuesOutOfRangeAreRefused) {
    struct Case {
        const char* what;
        std::function<void(LeagueBlocks&)> damage;
        SaveFailure expected;
    };
    auto player = [](LeagueBlocks& l) -> PlayerRecord& { return l.players[5]; };
    const Case cases[] = {
        {"user team 99", [](LeagueBlocks& l) { l.state->SetUserTeam(99); }, SaveFailure::kGameState},
        {"user team -1", [](LeagueBlocks& l) { l.state->SetUserTeam(-1); }, SaveFailure::kGameState},
        {"team count 0", [](LeagueBlocks& l) { l.state->SetTeamCount(0); }, SaveFailure::kGameState},
        {"team count 40", [](LeagueBlocks& l) { l.state->SetTeamCount(40); }, SaveFailure::kGameState},
        {"phase 77", [](LeagueBlocks& l) { l.state->SetPhase(77); }, SaveFailure::kGameState},
        {"stage -3", [](LeagueBlocks& l) { l.state->SetStage(-3); }, SaveFailure::kGameState},
        {"stage 40", [](LeagueBlocks& l) { l.state->SetStage(40); }, SaveFailure::kGameState},
        {"mail slot 20", [](LeagueBlocks& l) { l.state->SetCurrentMail(20); }, SaveFailure::kGameState},
        {"a pick owned by team 32", [](LeagueBlocks& l) { l.state->SetPickOwner(1, 3, 7, 32); },
         SaveFailure::kGameState},
        {"team city beyond the cities", [&](LeagueBlocks& l) { l.teams[3].SetCity(sizes.cities); },
         SaveFailure::kTeams},
        {"depth-chart id never given",
         [](LeagueBlocks& l) { l.teams[9].SetDepthSlot(4, l.state->HighestPlayerId() + 1); }, SaveFailure::kTeams},
        {"depth-chart id -1", [](LeagueBlocks& l) { l.teams[9].SetDepthSlot(4, -1); }, SaveFailure::kTeams},
        {"opponent 77", [](LeagueBlocks& l) { l.schedule[ScheduleEntry::Index(4, 8)].SetOpponent(77); },
         SaveFailure::kSchedule},
        {"a team playing itself", [](LeagueBlocks& l) { l.schedule[ScheduleEntry::Index(4, 8)].SetOpponent(4); },
         SaveFailure::kSchedule},
        {"a game one side does not list",
         [](LeagueBlocks& l) {
             const int o = l.schedule[ScheduleEntry::Index(4, 8)].Opponent();
             l.schedule[ScheduleEntry::Index(o, 8)].SetOpponent(ScheduleEntry::kNoGame);
         },
         SaveFailure::kSchedule},
        {"player on team 500", [&](LeagueBlocks& l) { player(l).SetTeam(500); }, SaveFailure::kPlayers},
        {"player on team 32", [&](LeagueBlocks& l) { player(l).SetTeam(32); }, SaveFailure::kPlayers},
        {"position 99", [&](LeagueBlocks& l) { player(l).SetPosition(99); }, SaveFailure::kPlayers},
        {"position group 0", [&](LeagueBlocks& l) { player(l).SetPositionGroup(0); }, SaveFailure::kPlayers},
        {"injury type 999", [&](LeagueBlocks& l) { player(l).SetInjuryTypeId(999); }, SaveFailure::kPlayers},
        {"contract of 8 years", [&](LeagueBlocks& l) { player(l).SetContractYears(8); }, SaveFailure::kPlayers},
        {"agent beyond the agents", [](LeagueBlocks& l) { l.players[7].SetAgent(25); }, SaveFailure::kPlayers},
        {"an offer sheet outside free agency", [&](LeagueBlocks& l) { player(l).SetOfferIndex(7); },
         SaveFailure::kPlayers},
        {"a retired man's former team beyond the codes",
         [&](LeagueBlocks& l) {
             player(l).SetTeam(999);
             player(l).SetOfferIndex(100);
         },
         SaveFailure::kPlayers},
        {"a quarterback without his record",
         [](LeagueBlocks& l) {
             l.players[1].SetPositionGroup(kGroupQB);
             l.players[1].SetQuarterbackIndex(-1);
         },
         SaveFailure::kPlayers},
        {"coach of team 40", [](LeagueBlocks& l) { l.coaches[2].SetTeam(40); }, SaveFailure::kStaff},
        {"scout of team -1", [](LeagueBlocks& l) { l.scouts[2].SetTeam(-1); }, SaveFailure::kStaff},
        {"a used pick in next year's draft",
         [](LeagueBlocks& l) { l.state->SetPickOwner(1, 3, 7, LeagueState::kPickUsed); }, SaveFailure::kGameState},
    };
    ASSERT_TRUE(LeagueValidity::Check(a).empty());
    // A man retired at the last rollover names the team he left in his offer-sheet word.
    player(a).SetTeam(999);
    player(a).SetOfferIndex(7);
    EXPECT_TRUE(LeagueValidity::Check(a).empty());
    // A league saved half way through its amateur draft holds the picks made so far as used.
    a.state->SetPickOwner(0, 0, 5, LeagueState::kPickUsed);
    a.state->SetPickOwner(0, 2, 31, LeagueState::kPickUsed);
    EXPECT_TRUE(LeagueValidity::Check(a).empty());
    for (const Case& c : cases) {
        fixture::FillLeague(a, 1, sizes);
        c.damage(a);
        const auto faults = LeagueValidity::Check(a);
        ASSERT_FALSE(faults.empty()) << c.what;
        EXPECT_EQ(faults.front().part, c.expected) << c.what << ": " << faults.front().what;
    }
    // Through the load: refused with the part's message, the league in play unchanged. The
    // new-game options the save carries are checked there too.
    const Case loads[] = {
        cases[4],
        cases[12],
        {"draft mode 4", [](LeagueBlocks& l) { l.settings->SetDraftMode(4); }, SaveFailure::kGameState},
    };
    for (const Case& c : loads) {
        fixture::FillLeague(a, 1, sizes);
        c.damage(a);
        ASSERT_TRUE(WriteSavedGame(a, logicA, base)) << c.what;
        EXPECT_EQ(LoadIntoB(), c.expected) << c.what;
    }
}

TEST_F(SavedGameFileTest, MissingOrDamagedFilesBesideTheGameFile) {
    struct Case {
        const char* what;
        std::function<void()> damage;
        SaveFailure expected;
    };
    const Bytes badLog = {'G', 'L', 'o', 'g', 'M', 'a', 'D', 'a', 't', 'a', 'F', 'i', 'l', 'e', '0', '5', 0, 0, 0, 0};
    const Bytes badBox = {'G', 'B', 'o', 'x', 'M', 'a', 'D', 'a', 't',  'a',
                          'F', 'i', 'l', 'e', '0', '4', 0,   0,   0xFF, 0xFF};
    const Case cases[] = {
        {"no game file", [&] { std::remove((base + ".qga").c_str()); }, SaveFailure::kGameFileMissing},
        {"no record book", [&] { std::remove((base + ".qrc").c_str()); }, SaveFailure::kRecordBook},
        // A damaged index header costs the index's entries, never the league.
        {"game-log index signature", [&] { WriteBytes(base + ".qlo", badLog); }, SaveFailure::kNone},
        {"box-score index with a negative count", [&] { WriteBytes(base + ".qbo", badBox); }, SaveFailure::kNone},
        {"game-log index cut inside its header",
         [&] { WriteBytes(base + ".qlo", Bytes(badBox.begin(), badBox.begin() + 10)); }, SaveFailure::kNone},
        {"universe with another city count", [&] { b.settings->SetCityCount(sizes.cities + 1); }, SaveFailure::kCities},
    };
    for (const Case& c : cases) {
        WriteBytes(base + ".qga", game);
        WriteBytes(base + ".qrc", book);
        std::remove((base + ".qlo").c_str());
        std::remove((base + ".qbo").c_str());
        b.settings->SetCityCount(sizes.cities);
        c.damage();
        const SaveFailure f = LoadIntoB();
        // Another city count puts the reader out of step from the city section on.
        if (c.expected == SaveFailure::kCities)
            EXPECT_TRUE(f == SaveFailure::kCities || f == SaveFailure::kSeasonLines) << c.what;
        else EXPECT_EQ(f, c.expected) << c.what;
        for (const char* ext : {".qlo", ".qbo"}) {
            if (c.expected != SaveFailure::kNone || !Paths::FileExists(base + ext)) continue;
            int count = -1;
            EXPECT_EQ(ReadGameTextIndex(base + ext, ext[2] == 'l' ? kGameLogIndexSignature : kBoxScoreIndexSignature,
                                        &count, nullptr),
                      GameTextIndexResult::kOk)
                << c.what << ": made again";
            EXPECT_EQ(count, 0) << c.what;
        }
    }
}

// Writing stops part-way (the file system refuses to let a file grow): the save fails, and the
// previous save of the key is still there, byte for byte, and loads.
TEST_F(SavedGameFileTest, InterruptedSaveLeavesThePreviousSaveLoadable) {
    a.state->SetYear(2003);
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    for (rlim_t limit : {rlim_t(100000), rlim_t(2000000)}) {  // in the game file; in the record book
        rlimit small = old;
        small.rlim_cur = limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        CLeagueLogic logic;
        logic.Attach(a);
        const bool saved = WriteSavedGame(a, logic, base);
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(saved) << limit;
        EXPECT_TRUE(ReadBytes(base + ".qga") == game) << limit;
        EXPECT_TRUE(ReadBytes(base + ".qrc") == book) << limit;
    }
    signal(SIGXFSZ, SIG_DFL);
    bool failureShown = false;
    for (const auto& m : headless::Messages())
        failureShown = failureShown || (m.title == kSaveFailedTitle && m.text == kSaveFailedText);
    EXPECT_TRUE(failureShown);
    EXPECT_EQ(fixture::FolderNames(dir.path),
              (std::vector<std::string>{"00000001.qck", "00000001.qga", "00000001.qrc", "quorv.qdc", "quorv.qdg"}))
        << "no temporary file is left behind";
    ASSERT_EQ(LoadIntoB(), SaveFailure::kNone);
    EXPECT_EQ(b.state->Year(), 2002);
}

// The two files of a save as a unit: the game of one save never pairs with the record book of
// another, and nothing of a save that was cut off stays behind once the game starts again.
class SaveUnitTest : public SavedGameFileTest {
protected:
    // The save's own year in both files: the league-state year in the game file and the first
    // career record cell in the record book.
    void Mark(int year) {
        a.state->SetYear(year);
        a.recordBook->Cell(0, 0, 0, 0, 0) = year;
    }
    // The years the two files of the save carry now.
    std::pair<int, int> Years() const {
        const Bytes g = ReadBytes(base + ".qga"), r = ReadBytes(base + ".qrc");
        return {Word(g, 16), Word(r, 16)};
    }
    std::vector<std::string> Files() const { return fixture::FolderNames(dir.path); }
    // Writes league A's two files beside the save's and prepares them, as a save does before
    // its renames; true when both were prepared.
    bool PrepareBoth(CAtomicFile& game, CAtomicFile& book) {
        CLeagueLogic logic;
        logic.Attach(a);
        SavedGameFile::Write(logic, a, *a.settings, game.Open(base + ".qga"));
        RecordBookFile::Write(logic, *a.recordBook, book.Open(base + ".qrc"));
        return game.Prepare() && book.Prepare();
    }
};

// A save of the older kind (no checksums) cut off after both files were complete and the first
// rename done: its journal of two names meant the save was made, and the next start finishes
// the second rename from it.
TEST_F(SaveUnitTest, AnOlderSaveCutOffBetweenItsRenamesIsFinishedAtTheNextStart) {
    Mark(2002);
    ASSERT_TRUE(WriteSavedGame(a, logicA, base));
    fixture::AsSavedBeforeChecksums(base);
    Mark(2001);
    CAtomicFile game, book;
    ASSERT_TRUE(PrepareBoth(game, book));
    const std::string journal = game.TemporaryPath().substr(dir.path.size() + 1) + "\r\n" +
        book.TemporaryPath().substr(dir.path.size() + 1) + "\r\n";
    WriteBytes(base + kJournalExt, Bytes(journal.begin(), journal.end()));
    ASSERT_TRUE(game.Publish());
    book.Release();  // the program ends here
    EXPECT_EQ(Years(), std::make_pair(2001, 2002));

    EXPECT_EQ(TidyUniverseFolder(dir.path), 0);
    EXPECT_EQ(Years(), std::make_pair(2001, 2001));
    EXPECT_EQ(Files(), (std::vector<std::string>{"00000001.qga", "00000001.qrc"}));
    ASSERT_EQ(LoadIntoB(), SaveFailure::kNone);
    EXPECT_EQ(b.state->Year(), 2001);
}

// A journal that names anything but the save's own temporary files is removed unused: the
// files it names stay where they are.
TEST_F(SaveUnitTest, AJournalNamingOtherFilesIsNotFollowed) {
    for (const char* text : {"00000002.qga.tmpAAAAAA\r\n00000002.qrc.tmpBBBBBB\r\n", "quorv.qff\r\nvictim\r\n",
                             "00000001.qga.tmp/../x\r\n00000001.qrc.tmpBBBBBB\r\n"}) {
        for (const char* name : {"victim", "quorv.qff", "00000002.qga.tmpAAAAAA", "00000002.qrc.tmpBBBBBB"})
            WriteBytes(dir.File(name), {2});
        WriteBytes(dir.File("00000001.qjn"), Bytes(text, text + std::strlen(text)));
        EXPECT_TRUE(FinishSaveJournal(base)) << text;
        EXPECT_EQ(ReadBytes(base + ".qga"), game) << text;
        EXPECT_EQ(ReadBytes(base + ".qrc"), book) << text;
        for (const char* name : {"victim", "quorv.qff", "00000002.qga.tmpAAAAAA", "00000002.qrc.tmpBBBBBB"})
            EXPECT_EQ(ReadBytes(dir.File(name)), Bytes{2}) << text << name;
        EXPECT_FALSE(Paths::FileExists(dir.File("00000001.qjn"))) << text;
    }
}

// A save of 2001 over the save of 2002 stops after its game file was put in place. Whatever its
// journal says (as written, sealed again with lies, gone) the backups say what to put back, and
// the next start leaves the save of 2002. One that stops before anything was put in place, its
// game file's backup gone, leaves it too: that file never changed.
TEST_F(SaveUnitTest, TheFolderNotTheJournalSaysWhatToPutBack) {
    const struct {
        const char* what;
        bool gamePlaced;
        std::function<void(SaveJournal&)> lie;  // nullptr: the journal goes
        bool gameBackupGone;
    } cases[] = {
        {"its journal as written", true, [](SaveJournal&) {}, false},
        {"a journal saying nothing was kept", true,
         [](SaveJournal& j) { j.gameBackup = j.bookBackup = j.sumsBackup = false; }, false},
        {"a journal giving other digests", true, [](SaveJournal& j) { std::swap(j.gameDigest, j.bookDigest); }, false},
        {"a journal of a Save As", true, [](SaveJournal& j) { j.listed = true; }, false},
        {"no journal", true, nullptr, false},
        {"its game file's backup gone", false, [](SaveJournal&) {}, true},
    };
    Mark(2002);
    ASSERT_TRUE(WriteSavedGame(a, logicA, base));
    const std::vector<std::string> saved = Files();
    Mark(2001);
    for (const auto& c : cases) {
        CAtomicFile game, book;
        ASSERT_TRUE(PrepareBoth(game, book));
        SaveJournal journal;
        journal.gameTemp = game.TemporaryPath().substr(dir.path.size() + 1);
        journal.bookTemp = book.TemporaryPath().substr(dir.path.size() + 1);
        ASSERT_TRUE(SaveChecksums::OfFile(game.TemporaryPath(), journal.gameDigest));
        ASSERT_TRUE(SaveChecksums::OfFile(book.TemporaryPath(), journal.bookDigest));
        ASSERT_TRUE(BackUpSaveFiles(base, journal));
        SaveJournal written = journal;
        if (c.lie) {
            c.lie(written);
            ASSERT_TRUE(WriteSaveJournal(base, written));
        }
        if (c.gamePlaced) {
            ASSERT_TRUE(game.Publish());
        }
        game.Release();
        book.Release();  // the program ends here
        if (c.gameBackupGone) std::remove((base + ".qga.tmpbackup").c_str());

        TidyUniverseFolder(dir.path);
        EXPECT_EQ(Years(), std::make_pair(2002, 2002)) << c.what;
        EXPECT_EQ(Files(), saved) << c.what;
    }
    ASSERT_EQ(LoadIntoB(), SaveFailure::kNone);
    EXPECT_EQ(b.state->Year(), 2002);
}

// The program is killed at many points of a save: every time, the next start leaves exactly the
// two files of one save, of the same year, and nothing else.
TEST_F(SaveUnitTest, KilledDuringSavesTheNextStartFindsOneWholeSave) {
    Mark(2000);
    ASSERT_TRUE(WriteSavedGame(a, logicA, base));
    for (int k = 0; k < 12; ++k) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int year = 2001 + 100 * k;; ++year) {
                Mark(year);
                WriteSavedGame(a, logicA, base);
            }
        }
        usleep(static_cast<useconds_t>(2000 + 3700 * k));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        TidyUniverseFolder(dir.path);
        const auto years = Years();
        EXPECT_EQ(years.first, years.second) << "kill " << k;
        EXPECT_EQ(Files(),
                  (std::vector<std::string>{"00000001.qck", "00000001.qga", "00000001.qrc", "quorv.qdc", "quorv.qdg"}))
            << "kill " << k;
    }
    ASSERT_EQ(LoadIntoB(), SaveFailure::kNone);
}

TEST_F(SavedGameFileTest, InconsistentBlocksAreNotWritten) {
    a.counts->SetPlayers(a.counts->Players() + 1);
    EXPECT_FALSE(WriteSavedGame(a, logicA, base));
    EXPECT_TRUE(ReadBytes(base + ".qga") == game);
}

}  // namespace
