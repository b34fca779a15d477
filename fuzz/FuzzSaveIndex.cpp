// The saved-game index (quorv.qff) as the start-up, the Load screen and Save As read it. Every
// reader agrees on a sound index; one that is refused is left as it was by the commands that
// change the index; on a sound one an appended entry and a removed one change exactly that.
#include "app/StartupFiles.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Headless.h"
#include "storage/LoadSavedGameDlg.h"
#include "storage/SaveIndex.h"
#include "storage/SaveIndexList.h"
#include "storage/SavedGameFiles.h"

namespace {

std::vector<SavedGameIndexEntry> Entries(const std::string& path) {
    std::vector<SavedGameIndexEntry> entries;
    FUZZ_EXPECT(ReadSaveIndex(path, &entries) == SaveIndexResult::kOk);
    return entries;
}

bool Same(const SavedGameIndexEntry& a, const SavedGameIndexEntry& b) {
    return a.key == b.key && a.description == b.description;
}

// The Load screen on the index: the first save chosen by a double-click.
void ChooseFirst(const std::string& path, const std::vector<SavedGameIndexEntry>& entries) {
    headless::Reset();
    CLoadSavedGameDlg dlg;
    dlg.m_strIndexPath = path;
    headless::Driver drive;
    if (!entries.empty()) drive.DoubleClickRow(SaveIndexList::kListId, 0);
    drive.End(IDCANCEL);
    dlg.DoModal();
    if (entries.empty()) return;
    FUZZ_EXPECT(dlg.m_nChosen == 1);
    FUZZ_EXPECT(std::string(dlg.m_szKey, strnlen(dlg.m_szKey, 8)) ==
                entries[0].key.substr(0, strnlen(entries[0].key.c_str(), 8)));
    // A chosen key names files only when it is a key.
    FUZZ_EXPECT(SavePathOf("/u", dlg.m_szKey).empty() == !IsSaveKey(dlg.m_szKey));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CLeagueLogic logic;
    headless::Reset();
    const std::string path = fuzz::WriteScratchFile(kSaveIndexFileName, data, size);
    std::vector<SavedGameIndexEntry> entries;
    const SaveIndexResult read = ReadSaveIndex(path, &entries);
    int startupCount = 0;
    const StartupFileResult startup = ReadSavedGameCount(path, startupCount);
    FUZZ_EXPECT(read != SaveIndexResult::kOk ||
                (startup == StartupFileResult::kOk && startupCount == static_cast<int>(entries.size())));
    FirstFreeSaveCounter(fuzz::ScratchFolder(), entries, static_cast<int>(size), "00000001");
    if (read != SaveIndexResult::kOk) {
        FUZZ_EXPECT(AppendSaveIndexEntry(logic, path, "00000002", "refused") == read);
        FUZZ_EXPECT(RemoveSaveIndexEntry(logic, path, 0) == read);
        FUZZ_EXPECT(fuzz::ReadWholeFile(path) == std::vector<uint8_t>(data, data + size));
        return 0;
    }
    ChooseFirst(path, entries);

    const SavedGameIndexEntry added{"00000002", std::string(60, 'd')};
    if (AppendSaveIndexEntry(logic, path, added.key, added.description) == SaveIndexResult::kFull) return 0;
    std::vector<SavedGameIndexEntry> after = Entries(path);
    FUZZ_EXPECT(after.size() == entries.size() + 1);
    for (size_t i = 0; i < entries.size(); ++i) FUZZ_EXPECT(Same(after[i], entries[i]));
    FUZZ_EXPECT(after.back().key == added.key && after.back().description == added.description.substr(0, 48));

    FUZZ_EXPECT(RemoveSaveIndexEntry(logic, path, 0) == SaveIndexResult::kOk);
    const std::vector<SavedGameIndexEntry> removed = Entries(path);
    FUZZ_EXPECT(removed.size() == entries.size());
    for (size_t i = 0; i < removed.size(); ++i) FUZZ_EXPECT(Same(removed[i], after[i + 1]));
    return 0;
}
