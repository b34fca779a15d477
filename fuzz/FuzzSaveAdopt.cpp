// Saves taken over from a universe folder that can no longer be written: that folder's
// saved-game index (quorv.qff) and a save's game-log index (K.qlo) come from outside. The old
// folder is only read; files are written only into the new universe folder, each named as a
// universe file or a save's or game text's 8-digit number.
#include <filesystem>
#include <map>

#include "fuzz/FuzzSupport.h"
#include "league/LeagueLogic.h"
#include "league/UniverseSettings.h"
#include "platform/Headless.h"
#include "storage/SaveIndex.h"
#include "storage/SaveIndexAdopt.h"
#include "storage/SavedGameFiles.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::vector<uint8_t>> Files(const std::string& folder) {
    std::map<std::string, std::vector<uint8_t>> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        files[entry.path().filename().string()] = fuzz::ReadWholeFile(entry.path().string());
    return files;
}

void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
    fuzz::WriteScratchFile(path, bytes.data(), bytes.size());
}

bool UniverseName(const std::string& name) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return false;
    const std::string base = name.substr(0, dot);
    return base == "quorv" || IsSaveKey(base);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    headless::Reset();
    const std::vector<std::vector<uint8_t>> parts = fuzz::SplitInput(data, size, 2);
    fuzz::ClearScratchFolder();
    const std::string from = fuzz::ScratchPath("old"), to = fuzz::ScratchPath("new");
    std::error_code ec;
    fs::create_directories(from, ec);
    fs::create_directories(to, ec);
    Put("old/quorv.qff", parts[0]);
    Put("old/00000001.qga", {1, 2, 3});
    Put("old/00000001.qrc", {4, 5, 6});
    Put("old/00000001.qlo", parts[1]);
    Put("old/00000001.2003", {7});
    Put("old/00000007.qlg", {'#', 'l', 'o', 'g'});
    Put("new/00000007.qlg", {'o', 't', 'h', 'e', 'r'});
    const auto before = Files(from);

    UniverseSettings settings;
    settings.SetPath(UniverseSettings::kUniverseFolder, to);
    settings.SetPath(UniverseSettings::kGMRecordsPath, to + "/quorv.qgr");
    settings.SetSaveCounter(1);
    settings.SetNextGameLog(1);
    settings.SetNextBoxScore(1);
    CLeagueLogic logic;
    logic.m_pSettings = &settings;
    std::vector<SavedGameIndexEntry> listed;
    ReadSaveIndex(from + "/quorv.qff", &listed);
    const AdoptionResult result = AdoptSavedGames(logic, settings, from);

    FUZZ_EXPECT(Files(from) == before);
    for (const auto& entry : fs::directory_iterator(fuzz::ScratchFolder(), ec))
        FUZZ_EXPECT(entry.path() == from || entry.path() == to);
    for (const auto& file : Files(to)) FUZZ_EXPECT(UniverseName(file.first));
    FUZZ_EXPECT(result.adopted + result.failed <= static_cast<int>(listed.size()));
    std::vector<SavedGameIndexEntry> ours;
    if (result.adopted > 0) FUZZ_EXPECT(ReadSaveIndex(to + "/quorv.qff", &ours) == SaveIndexResult::kOk);
    FUZZ_EXPECT(static_cast<int>(ours.size()) == result.adopted);
    return 0;
}
