// The player data file (players.qdt, and any file the editor opens) as the editor and the new
// league read it. A refused file changes nothing of the editor's table; a file that reads is
// written back byte for byte by the editor; the new league's reader agrees with the editor's,
// and the id it repairs never makes two players share one.
#include <set>

#include "league/PlayerFile.h"
#include "fuzz/FuzzSupport.h"
#include "storage/PlayerPoolImport.h"

namespace {

bool SameTable(const CPlayerFile& a, const CPlayerFile& b) {
    return a.m_nPlayers == b.m_nPlayers && a.m_nStartYear == b.m_nStartYear && a.m_nSalaryCap == b.m_nSalaryCap &&
        fuzz::SameBytes(a.m_nDraftOrder, b.m_nDraftOrder) && fuzz::SameBytes(a.m_players, b.m_players) &&
        fuzz::SameBytes(a.m_lastNames, b.m_lastNames) && fuzz::SameBytes(a.m_firstNames, b.m_firstNames);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const CPlayerFile empty;
    const std::string path = fuzz::WriteScratchFile("players.qdt", data, size);
    CPlayerFile editor = empty;
    PlayerFileMessage failure;
    const bool read = editor.Read(path, &failure);
    if (!read) {
        FUZZ_EXPECT(SameTable(editor, empty));
        FUZZ_EXPECT(!failure.title.empty() && !failure.text.empty());
    } else {
        FUZZ_EXPECT(editor.Encode() == std::vector<unsigned char>(data, data + size));
    }

    CPlayerFile pool;
    NewGameMessage message;
    const bool imported = ReadPlayerPoolFile(path, pool, &message);
    FUZZ_EXPECT(imported == (read && DraftOrderIsPermutation(editor)));
    if (!imported) return 0;
    CountPlayerPool(pool);
    const std::vector<int> ids = ImportedPlayerIds(pool);
    FUZZ_EXPECT(static_cast<int>(ids.size()) == pool.m_nPlayers);
    // The repair of a known id changes at most one, to an id no player of the file holds.
    std::set<int> fileIds;
    for (int i = 0; i < pool.m_nPlayers; ++i) fileIds.insert(pool.m_players[static_cast<size_t>(i)].Id());
    int changed = 0;
    for (int i = 0; i < pool.m_nPlayers; ++i) {
        if (ids[static_cast<size_t>(i)] == pool.m_players[static_cast<size_t>(i)].Id()) continue;
        ++changed;
        FUZZ_EXPECT(fileIds.count(ids[static_cast<size_t>(i)]) == 0);
    }
    FUZZ_EXPECT(changed <= 1);
    return 0;
}
