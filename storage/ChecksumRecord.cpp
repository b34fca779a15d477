/*
 * Keeps a sealed list of save keys in two files that stand in for each other. ReadBoth settles
 * which keys are in force and notes which of the files already holds them. Enter and Remove work
 * on a copy of those keys under the universe lock and pass it with that note to Store, which
 * writes what is out of date. Format and Parse turn the keys into text and back, and a file that
 * Parse rejects counts as damaged.
 */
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

ReadResult ReadOne(const std::string& path, std::set<std::string>& keys) {
    keys.clear();
    std::string text;
    switch (SaveChecksums::ReadSmallFile(path, kMaxFileBytes, text)) {
    case SaveChecksums::ReadResult::kMissing: return ReadResult::kMissing;
    case SaveChecksums::ReadResult::kDamaged: return ReadResult::kDamaged;
    case SaveChecksums::ReadResult::kOk: break;
    }
    return Parse(text, keys) ? ReadResult::kOk : ReadResult::kDamaged;
}

// Both files as they are: the keys of the sound one (the record first), and whether each holds
// exactly those keys.
struct Held {
    ReadResult result = ReadResult::kMissing;
    std::set<std::string> keys;
    bool recordCurrent = false, copyCurrent = false;
};

Held ReadBoth(const std::string& universe) {
    Held h;
    std::set<std::string> copy;
    const ReadResult record = ReadOne(PathOf(universe), h.keys);
    const ReadResult second = ReadOne(CopyPathOf(universe), copy);
    if (record == ReadResult::kOk) h.result = ReadResult::kOk;
    else if (second == ReadResult::kOk) {
        h.result = ReadResult::kOk;
        h.keys = copy;
    } else {
        // Damage outranks absence: one file damaged and the other missing gives kDamaged, so the
        // universe is not mistaken for one that never had a record.
        h.result = record == ReadResult::kDamaged || second == ReadResult::kDamaged ? ReadResult::kDamaged
                                                                                    : ReadResult::kMissing;
        h.keys.clear();
    }
    h.recordCurrent = record == ReadResult::kOk;
    // Compared once h.keys is settled: if it was just taken from the copy, only the record needs
    // writing. A sound copy with other keys, as a stop between Store's two writes leaves it,
    // counts as out of date.
    h.copyCurrent = second == ReadResult::kOk && copy == h.keys;
    return h;
}

// The record, then its copy: a program stopped in between leaves the record in force.
bool Store(const std::string& universe, const std::set<std::string>& keys, const Held& was, bool changed) {
    const std::string text = Format(keys);
    if ((changed || !was.recordCurrent) && !CAtomicFile::WriteWhole(PathOf(universe), text.data(), text.size()))
        return false;
    return (!changed && was.copyCurrent) || CAtomicFile::WriteWhole(CopyPathOf(universe), text.data(), text.size());
}
}  // namespace

std::string PathOf(const std::string& universe) { return PathJoin(universe, kFileName); }
std::string CopyPathOf(const std::string& universe) { return PathJoin(universe, kCopyFileName); }

std::string Format(const std::set<std::string>& keys) {
    std::string lines;
    for (const std::string& key : keys) lines += key + "\r\n";
    return SaveChecksums::Sealed(lines);
}

bool Parse(const std::string& text, std::set<std::string>& keys) {
    keys.clear();
    std::string lines;
    if (!SaveChecksums::Unseal(text, lines)) return false;
    // Lines have a fixed length, so a wrong total is rejected before any cutting. No lines at all
    // is valid and gives an empty set.
    constexpr size_t kLine = kSaveKeyLength + 2;
    if (lines.size() % kLine != 0) return false;
    for (size_t at = 0; at < lines.size(); at += kLine) {
        const std::string key = lines.substr(at, kSaveKeyLength);
        // On failure the keys of the earlier lines stay in the set; ReadBoth replaces or clears
        // them.
        if (!IsSaveKey(key) || lines.compare(at + kSaveKeyLength, 2, "\r\n") != 0) return false;
        keys.insert(key);
    }
    return true;
}

ReadResult Read(const std::string& universe, std::set<std::string>& keys) {
    Held h = ReadBoth(universe);
    keys = std::move(h.keys);
    return h.result;
}

bool NeedsChecksums(const std::string& universe, const std::string& key) {
    std::set<std::string> keys;
    const ReadResult r = Read(universe, keys);
    return r == ReadResult::kDamaged || (r == ReadResult::kOk && keys.count(key) > 0);
}

bool Enter(const std::string& universe, const std::vector<std::string>& keys) {
    const UniverseGuard guard(universe);
    if (!guard) return false;
    Held h = ReadBoth(universe);
    if (h.result == ReadResult::kDamaged) return true;
    std::set<std::string> held = h.keys;
    bool changed = false;
    // The insert stands before the || so that it runs for every valid key; the other way round,
    // the first new key would stop the rest from being entered.
    for (const std::string& key : keys)
        if (IsSaveKey(key)) changed = held.insert(key).second || changed;
    if (h.result == ReadResult::kMissing && !changed) return true;
    return (!changed && h.recordCurrent && h.copyCurrent) || Store(universe, held, h, changed);
}

bool Remove(const std::string& universe, const std::string& key) {
    const UniverseGuard guard(universe);
    if (!guard) return false;
    Held h = ReadBoth(universe);
    // Without a sound file there is nothing to take the key from, which counts as success and
    // writes nothing.
    if (h.result != ReadResult::kOk) return true;
    std::set<std::string> held = h.keys;
    const bool changed = held.erase(key) > 0;
    // Even when the key was not listed, a file found out of date is written again here.
    return (!changed && h.recordCurrent && h.copyCurrent) || Store(universe, held, h, changed);
}

}  // namespace ChecksumRecord
