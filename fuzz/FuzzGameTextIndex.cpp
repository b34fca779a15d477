// The game-log and box-score indexes of a save (K.qlo, K.qbo) as the load, the schedule's game
// texts and Delete Game read them, and as the week's games append to them. A short index gives
// the whole entries it holds; an entry appended is read back after the ones before it; the
// load's check keeps only sound entries whose texts are there, in their order, and the index
// it writes again from them checks whole; and deleting a save with its game texts removes
// files of the universe folder named by 8 digits only.
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "league/LeagueLogic.h"
#include "season/GameTextIndex.h"
#include "storage/GameTextIndexCheck.h"
#include "storage/SavedGameFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = "00000001";

bool Same(const GameTextIndexEntry& a, const GameTextIndexEntry& b) {
    return a.number == b.number && a.title == b.title && a.stage == b.stage && a.year == b.year &&
        a.homeTeam == b.homeTeam && a.visitingTeam == b.visitingTeam;
}

std::vector<GameTextIndexEntry> Read(const std::string& path, const char* signature, GameTextIndexResult& result) {
    std::vector<GameTextIndexEntry> entries;
    int count = -1, claimed = -1;
    result = ReadGameTextIndex(path, signature, &count, &entries, &claimed);
    FUZZ_EXPECT(count == static_cast<int>(entries.size()));
    if (result == GameTextIndexResult::kOk) FUZZ_EXPECT(count == claimed);
    if (result == GameTextIndexResult::kShort) FUZZ_EXPECT(count < claimed);
    return entries;
}

// The next game's entry, as the week driver appends it.
void Append(const std::string& path, const char* signature, const std::vector<GameTextIndexEntry>& before) {
    static CLeagueLogic logic;
    GameTextIndexEntry entry;
    entry.number = "00000042";
    entry.title = "Week 03, 2004 -- ABC 07, at XYZ 21";
    entry.stage = 8;
    entry.year = 2004;
    entry.homeTeam = 3;
    entry.visitingTeam = 30;
    const int count = static_cast<int>(before.size()) + 1;
    if (!GameTextIndex::Write(logic, path, signature, count, entry)) return;
    GameTextIndexResult result;
    const std::vector<GameTextIndexEntry> after = Read(path, signature, result);
    FUZZ_EXPECT(result == GameTextIndexResult::kOk && after.size() == before.size() + 1);
    for (size_t i = 0; i < before.size(); ++i) FUZZ_EXPECT(Same(after[i], before[i]));
    FUZZ_EXPECT(Same(after.back(), entry));
}

// The load's check, with the texts of the first entries there.
void Check(const uint8_t* data, size_t size, const char* signature) {
    constexpr size_t kTexts = 16;
    const std::string universe = fuzz::ScratchPath("texts");
    std::error_code ec;
    fs::remove_all(universe, ec);
    fs::create_directories(universe, ec);
    const std::string path = fuzz::WriteScratchFile(std::string("texts/") + kKey + kGameLogIndexExt, data, size);
    int claimed = 0;
    std::vector<GameTextIndexEntry> held;
    ParseGameTextIndex(data, size, signature, claimed, held);
    for (size_t k = 0; k < held.size() && k < kTexts; ++k)
        if (IsSaveKey(held[k].number)) fuzz::WriteScratchFile("texts/" + held[k].number + kGameLogExt, data, 0);
    const GameTextIndexCheck check = CheckGameTextIndex(universe, path, signature, kGameLogExt);
    // Only an index that is not there is not checked: a damaged header costs the entries alone.
    FUZZ_EXPECT(check.status == GameTextIndexResult::kOk);
    FUZZ_EXPECT((check.headerDamaged || check.count <= claimed) && check.kept.size() + check.dropped <= held.size());
    for (const GameTextIndexEntry& e : check.kept)
        FUZZ_EXPECT(IsSoundGameTextEntry(e) && fs::exists(GameTextPath(universe, e.number, kGameLogExt)));
    FUZZ_EXPECT(WriteGameTextIndex(path, signature, check.kept));
    const GameTextIndexCheck again = CheckGameTextIndex(universe, path, signature, kGameLogExt);
    FUZZ_EXPECT(again.status == GameTextIndexResult::kOk && !again.NeedsRewrite() &&
                again.count == static_cast<int>(check.kept.size()) && again.kept.size() == check.kept.size());
    for (size_t k = 0; k < again.kept.size(); ++k) FUZZ_EXPECT(Same(again.kept[k], check.kept[k]));
}

// Delete Game with its texts, in a universe folder beside a file it must never touch.
void Delete(const uint8_t* data, size_t size) {
    const std::string universe = fuzz::ScratchPath("universe");
    std::error_code ec;
    fs::remove_all(universe, ec);
    fs::create_directories(universe, ec);
    const std::string outside = fuzz::WriteScratchFile("outside.qlg", data, 0);
    const std::string notNumbered = fuzz::WriteScratchFile("universe/1234567.qlg", data, 0);
    fuzz::WriteScratchFile(std::string("universe/") + kKey + kGameLogIndexExt, data, size);
    DeleteSaveFiles(universe, kKey, true);
    FUZZ_EXPECT(fs::exists(outside) && fs::exists(notNumbered));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* signature : {kGameLogIndexSignature, kBoxScoreIndexSignature}) {
        const std::string path = fuzz::WriteScratchFile(std::string(kKey) + ".index", data, size);
        GameTextIndexResult result;
        const std::vector<GameTextIndexEntry> entries = Read(path, signature, result);
        if (result == GameTextIndexResult::kOk || result == GameTextIndexResult::kShort)
            Append(path, signature, entries);
        Check(data, size, signature);
    }
    Delete(data, size);
    return 0;
}
