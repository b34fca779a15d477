// The game-log and box-score indexes a load checks: a damaged entry is left out and the user
// told once, the index is written again with its sound entries so that later games append
// after them, and the league loads as it was saved.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/FileOps.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "storage/GameTextIndexCheck.h"
#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "storage/SavedGameFiles.h"
#include "SavedLeagueTest.h"

namespace {

using fixture::ReadBytes;
using fixture::WriteBytes;
using Bytes = std::vector<unsigned char>;
using Entries = std::vector<GameTextIndexEntry>;

constexpr const char* kLeftOut = "Some box scores or game logs of this save could not be read and were left out.";

GameTextIndexEntry Game(const std::string& number) {
    return {number, "Week 03, 2002 -- ABC 07, at XYZ 21", kStageFirstRegular + 2, 2002, 3, 30};
}

// An index of the entries as the game writes it, with the count given (-1: the entries').
Bytes IndexBytes(const char* signature, const Entries& entries, int count = -1) {
    Bytes f(kGameTextIndexHeaderSize + kGameTextIndexEntrySize * entries.size());
    std::memcpy(f.data(), signature, 16);
    EncodeGameTextIndexCount(count < 0 ? static_cast<int>(entries.size()) : count, f.data() + 16);
    for (size_t k = 0; k < entries.size(); ++k)
        EncodeGameTextIndexEntry(entries[k], f.data() + kGameTextIndexHeaderSize + kGameTextIndexEntrySize * k);
    return f;
}

std::vector<std::string> Numbers(const std::string& path, const char* signature) {
    Entries entries;
    int count = 0;
    EXPECT_EQ(ReadGameTextIndex(path, signature, &count, &entries), GameTextIndexResult::kOk) << path;
    std::vector<std::string> numbers;
    for (const GameTextIndexEntry& e : entries) numbers.push_back(e.number);
    return numbers;
}

TEST(GameTextIndexEntryTest, OnlyEntriesAGameCouldHaveWrittenAreSound) {
    const struct {
        const char* what;
        std::function<void(GameTextIndexEntry&)> change;
        bool sound;
    } cases[] = {
        {"as the game writes it", [](GameTextIndexEntry&) {}, true},
        {"a letter in the number", [](GameTextIndexEntry& e) { e.number[5] = 'A'; }, false},
        {"a number of 7 digits", [](GameTextIndexEntry& e) { e.number = std::string("0000101") + '\0'; }, false},
        {"no title", [](GameTextIndexEntry& e) { e.title.clear(); }, false},
        {"a control byte in the title", [](GameTextIndexEntry& e) { e.title[4] = '\x01'; }, false},
        {"a deleted byte in the title", [](GameTextIndexEntry& e) { e.title[4] = '\x7F'; }, false},
        {"a letter of the single-byte set", [](GameTextIndexEntry& e) { e.title[19] = '\xC9'; }, true},
        {"the set's letters of 0x80-0x9F", [](GameTextIndexEntry& e) { e.title.replace(19, 3, "\x8A\x8C\x9F"); }, true},
        {"a byte the set leaves unassigned", [](GameTextIndexEntry& e) { e.title[19] = '\x81'; }, false},
        {"the last byte the set leaves unassigned", [](GameTextIndexEntry& e) { e.title[19] = '\x9D'; }, false},
        {"a title of the full 36", [](GameTextIndexEntry& e) { e.title = std::string(36, 'W'); }, true},
        {"the first exhibition", [](GameTextIndexEntry& e) { e.stage = kStageFirstExhibition; }, true},
        {"the championship", [](GameTextIndexEntry& e) { e.stage = kStageChampionship; }, true},
        {"stage 0", [](GameTextIndexEntry& e) { e.stage = 0; }, false},
        {"a stage past the season", [](GameTextIndexEntry& e) { e.stage = kStageSeasonComplete; }, false},
        {"a home team past the league", [](GameTextIndexEntry& e) { e.homeTeam = 32; }, false},
        {"a negative visitor", [](GameTextIndexEntry& e) { e.visitingTeam = -1; }, false},
        {"a team playing itself", [](GameTextIndexEntry& e) { e.visitingTeam = e.homeTeam; }, false},
    };
    for (const auto& c : cases) {
        GameTextIndexEntry e = Game("00000101");
        c.change(e);
        EXPECT_EQ(IsSoundGameTextEntry(e), c.sound) << c.what;
    }
}

// League A saved under key 00000001 with the texts of games 101 to 105; league B in play.
class GameTextIndexCheckTest : public fixture::SavedLeagueTest {
protected:
    void SetUp() override {
        SavedLeagueTest::SetUp();
        if (HasFatalFailure()) return;
        for (int n = 101; n <= 105; ++n)
            for (const char* ext : {kGameLogExt, kBoxScoreExt})
                WriteBytes(dir.File("00000" + std::to_string(n) + ext), {1});
        *a.settings = UniverseSettings();
        savedLeague = fixture::Fingerprint(a);
    }
    void WriteIndexes(const Bytes& log, const Bytes& box) {
        WriteBytes(base + kGameLogIndexExt, log);
        WriteBytes(base + kBoxScoreIndexExt, box);
    }
    // Loads the save into B: it must load as saved, whatever its indexes hold.
    LoadLosses Load() {
        LoadLosses losses;
        EXPECT_EQ(LoadSavedGame(b, logicB, "00000001", &losses), SaveFailure::kNone);
        const UniverseSettings settings = *b.settings;
        *b.settings = UniverseSettings();
        const int logs = b.counts->GameLogEntries(), boxes = b.counts->BoxScoreEntries();
        b.counts->SetGameLogEntries(a.counts->GameLogEntries());
        b.counts->SetBoxScoreEntries(a.counts->BoxScoreEntries());
        EXPECT_EQ(fixture::Fingerprint(b), savedLeague);
        b.counts->SetGameLogEntries(logs);
        b.counts->SetBoxScoreEntries(boxes);
        *b.settings = settings;
        return losses;
    }

    uint64_t savedLeague = 0;
};

TEST_F(GameTextIndexCheckTest, DamagedEntriesAreLeftOutOnceAndLaterGamesFollowTheSoundOnes) {
    GameTextIndexEntry noFile = Game("00000999"), garbled = Game("00000103"), badStage = Game("00000104");
    garbled.title[6] = '\x02';
    badStage.stage = 31;
    WriteIndexes(IndexBytes(kGameLogIndexSignature, {Game("00000101"), noFile, garbled, Game("00000102")}),
                 IndexBytes(kBoxScoreIndexSignature, {badStage, Game("00000105")}));
    const LoadLosses losses = Load();
    EXPECT_EQ(losses.damaged, 3);
    EXPECT_EQ(losses.Text(), kLeftOut);
    EXPECT_EQ(b.counts->GameLogEntries(), 2);
    EXPECT_EQ(b.counts->BoxScoreEntries(), 1);
    // Written again with the sound entries alone: the next game's entry goes right after them.
    EXPECT_EQ(Numbers(base + kGameLogIndexExt, kGameLogIndexSignature),
              (std::vector<std::string>{"00000101", "00000102"}));
    EXPECT_EQ(Numbers(base + kBoxScoreIndexExt, kBoxScoreIndexSignature), (std::vector<std::string>{"00000105"}));
    EXPECT_EQ(ReadBytes(base + kGameLogIndexExt).size(), 20u + 2 * 52);
    // Told once: loaded again, the save has nothing left to leave out.
    EXPECT_FALSE(Load().Any());
}

// The count against the file's size: one entry past the count is an append whose count never
// followed (it stays uncounted); more is a damaged count, and the entries held are taken; a
// count past the file's end loses the entries it claims beyond it.
TEST_F(GameTextIndexCheckTest, ACountThatDoesNotMatchTheFileIsRepaired) {
    const Entries three = {Game("00000101"), Game("00000102"), Game("00000103")};
    const struct {
        const char* what;
        int count;
        int loaded;  // the entries the game then counts
        int cutShort;
        bool rewritten;
    } cases[] = {
        {"as written", 3, 3, 0, false},          {"one entry past the count", 2, 2, 0, false},
        {"a count two short", 1, 3, 0, true},    {"a count of nothing", 0, 3, 0, true},
        {"a count past the end", 5, 3, 2, true},
    };
    for (const auto& c : cases) {
        const Bytes log = IndexBytes(kGameLogIndexSignature, three, c.count);
        WriteIndexes(log, IndexBytes(kBoxScoreIndexSignature, {}));
        const LoadLosses losses = Load();
        EXPECT_EQ(b.counts->GameLogEntries(), c.loaded) << c.what;
        EXPECT_EQ(losses.gameLogs, c.cutShort) << c.what;
        EXPECT_EQ(losses.damaged, 0) << c.what;
        EXPECT_EQ(ReadBytes(base + kGameLogIndexExt) != log, c.rewritten) << c.what;
        if (c.rewritten) {
            EXPECT_EQ(ReadBytes(base + kGameLogIndexExt), IndexBytes(kGameLogIndexSignature, three)) << c.what;
        }
    }
}

// A folder that will not take the index again: the save still loads, the file stays as it was,
// the game counts what the file counts, and the screens pass over the damaged entries.
TEST_F(GameTextIndexCheckTest, AnIndexThatCannotBeWrittenAgainStaysAsItWas) {
    GameTextIndexEntry garbled = Game("00000102");
    garbled.homeTeam = 40;
    const Bytes log = IndexBytes(kGameLogIndexSignature, {Game("00000101"), garbled, Game("00000103")});
    WriteIndexes(log, IndexBytes(kBoxScoreIndexSignature, {}));
    FileOps::Fault fault;
    fault.kinds = FileOps::kRename;
    fault.at = 1;
    fault.sticky = true;
    FileOps::SetFault(fault);
    const LoadLosses losses = Load();
    FileOps::ClearFault();
    EXPECT_EQ(losses.Text(), kLeftOut);
    EXPECT_EQ(ReadBytes(base + kGameLogIndexExt), log);
    EXPECT_EQ(b.counts->GameLogEntries(), 3);
    for (const std::string& name : fixture::FolderNames(dir.path))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << ": no temporary file is left";
}

}  // namespace
