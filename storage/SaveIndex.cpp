/*
 * Reads and changes the save index, a file with a short header followed by fixed-size slots, one
 * per save. Every change loads the whole file, edits the bytes in memory and writes them back
 * through an atomic file, under the universe guard. LoadBytes checks the header before anything
 * else uses the bytes, so the slot arithmetic elsewhere relies on its count. FirstFreeSaveCounter
 * picks the number for a new save from the entries and the files in the folder.
 */
#include "storage/SaveIndex.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "league/LeagueLogic.h"
#include "league/UniverseSettings.h"
#include "platform/Paths.h"
#include "platform/UniverseLock.h"
#include "storage/SavedGameFiles.h"

namespace {
// 16 bytes of signature, then the count in two bytes, low byte first.
constexpr size_t kHeader = 18;

size_t SlotOffset(int i) { return kHeader + static_cast<size_t>(kSaveIndexEntrySize) * i; }

// The file's bytes after checking its signature and count.
SaveIndexResult LoadBytes(const std::string& path, std::vector<unsigned char>& bytes, int& count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return SaveIndexResult::kMissing;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    // The length is tested before the comparison, so a very short file is reported as a bad
    // signature and never read past its end.
    if (bytes.size() < 16 || std::memcmp(bytes.data(), kSaveIndexSignature, 16) != 0)
        return SaveIndexResult::kBadSignature;
    if (bytes.size() < kHeader) return SaveIndexResult::kDamaged;
    count = CLeagueLogic::BytesToShort(bytes[16], bytes[17]);
    // Every counted slot must be present in full, which lets callers index them without further
    // checks. Bytes after the last counted slot are allowed.
    if (count < 0 || bytes.size() < SlotOffset(count)) return SaveIndexResult::kDamaged;
    return SaveIndexResult::kOk;
}

SaveIndexResult StoreBytes(CLeagueLogic& logic, const std::string& path, const std::vector<unsigned char>& bytes) {
    CAtomicFile file;
    FILE* fp = file.Open(path);
    if (!fp) return SaveIndexResult::kWriteFailed;
    for (unsigned char b : bytes) logic.PutByte(b, fp);
    // The new content takes the place of the old only at Commit; a failure is returned as
    // kWriteFailed.
    return file.Commit() ? SaveIndexResult::kOk : SaveIndexResult::kWriteFailed;
}

void SetCount(std::vector<unsigned char>& bytes, int count) {
    int low = 0, high = 0;
    CLeagueLogic::ShortToBytes(count, low, high);
    bytes[16] = static_cast<unsigned char>(low);
    bytes[17] = static_cast<unsigned char>(high);
}
}  // namespace

std::string SaveIndexPath(const UniverseSettings& settings) {
    return PathJoin(settings.Path(UniverseSettings::kUniverseFolder), kSaveIndexFileName);
}

SaveIndexResult ReadSaveIndex(const std::string& path, std::vector<SavedGameIndexEntry>* entries) {
    std::vector<unsigned char> bytes;
    int count = 0;
    const SaveIndexResult r = LoadBytes(path, bytes, count);
    // With null entries the call only checks the file. On a failure the caller's list is left as
    // it was.
    if (r != SaveIndexResult::kOk || !entries) return r;
    entries->clear();
    for (int i = 0; i < count; ++i) {
        const char* slot = reinterpret_cast<const char*>(bytes.data() + SlotOffset(i));
        SavedGameIndexEntry e;
        e.key.assign(slot, 8);
        // A description that fills its field has no terminating zero, so the length is bounded by
        // the field.
        e.description.assign(slot + 8, strnlen(slot + 8, kSaveDescriptionLength));
        entries->push_back(e);
    }
    return SaveIndexResult::kOk;
}

SaveIndexResult AppendSaveIndexEntry(CLeagueLogic& logic, const std::string& path, const std::string& key,
                                     const std::string& description) {
    // Read, changed and written back whole: no other program may change it in between.
    const UniverseGuard guard(SaveFolderOf(path));
    if (!guard) return SaveIndexResult::kWriteFailed;
    std::vector<unsigned char> bytes;
    int count = 0;
    SaveIndexResult r = LoadBytes(path, bytes, count);
    // Only a missing file starts a new, empty index; a damaged one is returned as an error and is
    // not overwritten.
    if (r == SaveIndexResult::kMissing) {
        bytes.assign(kHeader, 0);
        std::memcpy(bytes.data(), kSaveIndexSignature, 16);
        count = 0;
    } else if (r != SaveIndexResult::kOk) {
        return r;
    }
    if (count >= kSaveIndexMaxEntries) return SaveIndexResult::kFull;
    const size_t at = SlotOffset(count);
    // The slot after the last counted one may already exist, since a removal does not shorten the
    // file. It is cleared below so that no old bytes trail a shorter description.
    if (bytes.size() < at + kSaveIndexEntrySize) bytes.resize(at + kSaveIndexEntrySize, 0);
    std::fill(bytes.begin() + at, bytes.begin() + at + kSaveIndexEntrySize, 0);
    for (int i = 0; i < 8 && i < static_cast<int>(key.size()); ++i) bytes[at + i] = key[i];
    const size_t n = std::min<size_t>(description.size(), kSaveDescriptionLength);
    std::memcpy(bytes.data() + at + 8, description.data(), n);
    SetCount(bytes, count + 1);
    return StoreBytes(logic, path, bytes);
}

bool IndexLists(const std::vector<SavedGameIndexEntry>& entries, const std::string& key) {
    for (const SavedGameIndexEntry& e : entries)
        if (e.key == key) return true;
    return false;
}

SaveIndexResult RemoveSaveIndexEntry(CLeagueLogic& logic, const std::string& path, int row) {
    const UniverseGuard guard(SaveFolderOf(path));
    if (!guard) return SaveIndexResult::kWriteFailed;
    std::vector<unsigned char> bytes;
    int count = 0;
    const SaveIndexResult r = LoadBytes(path, bytes, count);
    if (r != SaveIndexResult::kOk) return r;
    if (row < 0 || row >= count) return SaveIndexResult::kDamaged;
    // Later slots move down by one and the freed last slot is zeroed. With 3 entries and row 0,
    // slots 1 and 2 move to 0 and 1, slot 2 is cleared and the count becomes 2. For the last row
    // the copy is empty. Order is kept, so the rows after the removed one drop by one.
    std::copy(bytes.begin() + SlotOffset(row + 1), bytes.begin() + SlotOffset(count), bytes.begin() + SlotOffset(row));
    std::fill(bytes.begin() + SlotOffset(count - 1), bytes.begin() + SlotOffset(count), 0);
    SetCount(bytes, count - 1);
    return StoreBytes(logic, path, bytes);
}

int FirstFreeSaveCounter(const std::string& universe, const std::vector<SavedGameIndexEntry>& index, int counter,
                         const std::string& ownKey) {
    std::set<std::string> used;
    for (const SavedGameIndexEntry& e : index) used.insert(e.key);
    // Files under the game's own key do not block it while the index does not list that key, so an
    // unlisted game can be saved under it. Once listed, the key is taken like any other.
    const bool ownListed = used.count(ownKey) > 0;
    for (const std::string& k : KeysWithFiles(universe))
        if (k != ownKey || ownListed) used.insert(k);
    // A start outside the range begins again at 1.
    if (counter < 1 || counter > kMaxSaveCounter) counter = 1;
    for (int tries = 0; tries < kMaxSaveCounter; ++tries) {
        // Tries each number once, wrapping from the highest to 1. With 5 and 6 used, a start at 5
        // gives 7.
        if (!used.count(FormatSaveKey(counter))) return counter;
        counter = counter >= kMaxSaveCounter ? 1 : counter + 1;
    }
    // Every number is taken.
    return -1;
}
