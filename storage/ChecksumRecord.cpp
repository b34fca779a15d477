#include "storage/ChecksumRecord.h"

#include <cstdio>

#include "league/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/UniverseLock.h"
#include "storage/SaveChecksums.h"
#include "storage/SavedGameFiles.h"

namespace ChecksumRecord {

namespace {
constexpr size_t kMaxFileBytes = 1 << 20;  // 10 bytes a save: every key the index can list

bool Store(const std::string& universe, const std::set<std::string>& keys) {
    const std::string text = Format(keys);
    return CAtomicFile::WriteWhole(PathOf(universe), text.data(), text.size());
}
}  // namespace

std::string PathOf(const std::string& universe) { return PathJoin(universe, kFileName); }

std::string Format(const std::set<std::string>& keys) {
    std::string lines;
    for (const std::string& key : keys) lines += key + "\r\n";
    return SaveChecksums::Sealed(lines);
}

bool Parse(const std::string& text, std::set<std::string>& keys) {
    keys.clear();
    std::string lines;
    if (!SaveChecksums::Unseal(text, lines)) return false;
    constexpr size_t kLine = kSaveKeyLength + 2;
    if (lines.size() % kLine != 0) return false;
    for (size_t at = 0; at < lines.size(); at += kLine) {
        const std::string key = lines.substr(at, kSaveKeyLength);
        if (!IsSaveKey(key) || lines.compare(at + kSaveKeyLength, 2, "\r\n") != 0) return false;
        keys.insert(key);
    }
    return true;
}

ReadResult Read(const std::string& universe, std::set<std::string>& keys) {
    keys.clear();
    std::string text;
    switch (SaveChecksums::ReadSmallFile(PathOf(universe), kMaxFileBytes, text)) {
    case SaveChecksums::ReadResult::kMissing: return ReadResult::kMissing;
    case SaveChecksums::ReadResult::kDamaged: return ReadResult::kDamaged;
    case SaveChecksums::ReadResult::kOk: break;
    }
    return Parse(text, keys) ? ReadResult::kOk : ReadResult::kDamaged;
}

bool NeedsChecksums(const std::string& universe, const std::string& key) {
    std::set<std::string> keys;
    const ReadResult r = Read(universe, keys);
    return r == ReadResult::kDamaged || (r == ReadResult::kOk && keys.count(key) > 0);
}

bool Enter(const std::string& universe, const std::vector<std::string>& keys) {
    const UniverseGuard guard(universe); if (!guard) return false;
    std::set<std::string> held;
    const ReadResult r = Read(universe, held);
    if (r != ReadResult::kOk) held.clear();
    bool changed = r == ReadResult::kDamaged;
    for (const std::string& key : keys)
        if (IsSaveKey(key)) changed = held.insert(key).second || changed;
    return !changed || Store(universe, held);
}

bool Remove(const std::string& universe, const std::string& key) {
    const UniverseGuard guard(universe); if (!guard) return false;
    std::set<std::string> held;
    if (Read(universe, held) != ReadResult::kOk || held.erase(key) == 0) return true;
    return Store(universe, held);
}

}  // namespace ChecksumRecord
