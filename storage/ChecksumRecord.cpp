#include "storage/ChecksumRecord.h"

#include <cstdio>

#include "league/AtomicFile.h"
#include "platform/Paths.h"
#include "storage/SaveChecksums.h"
#include "storage/SavedGameFiles.h"

namespace ChecksumRecord {

namespace {
constexpr size_t kMaxFileBytes = 1 << 20;  // 10 bytes a save: every key the index can list

bool Store(const std::string& universe, const std::set<std::string>& keys) {
    const std::string text = Format(keys);
    CAtomicFile file;
    FILE* fp = file.Open(PathOf(universe));
    return fp && std::fwrite(text.data(), 1, text.size(), fp) == text.size() && file.Commit();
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
    FILE* fp = std::fopen(PathOf(universe).c_str(), "rb");
    if (!fp) return ReadResult::kMissing;
    std::string text(kMaxFileBytes + 1, '\0');
    const size_t n = std::fread(&text[0], 1, text.size(), fp);
    const bool readError = std::ferror(fp) != 0;
    std::fclose(fp);
    text.resize(n);
    if (readError || n > kMaxFileBytes || !Parse(text, keys)) return ReadResult::kDamaged;
    return ReadResult::kOk;
}

bool NeedsChecksums(const std::string& universe, const std::string& key) {
    std::set<std::string> keys;
    const ReadResult r = Read(universe, keys);
    return r == ReadResult::kDamaged || (r == ReadResult::kOk && keys.count(key) > 0);
}

bool Enter(const std::string& universe, const std::vector<std::string>& keys) {
    std::set<std::string> held;
    const ReadResult r = Read(universe, held);
    if (r != ReadResult::kOk) held.clear();
    bool changed = r == ReadResult::kDamaged;
    for (const std::string& key : keys)
        if (IsSaveKey(key)) changed = held.insert(key).second || changed;
    return !changed || Store(universe, held);
}

bool Remove(const std::string& universe, const std::string& key) {
    std::set<std::string> held;
    if (Read(universe, held) != ReadResult::kOk || held.erase(key) == 0) return true;
    return Store(universe, held);
}

}  // namespace ChecksumRecord
