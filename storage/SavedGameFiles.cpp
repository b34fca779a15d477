#include "storage/SavedGameFiles.h"

#include <dirent.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "platform/Paths.h"
#include "platform/UniverseLock.h"
#include "storage/ChecksumRecord.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveJournal.h"

namespace {
bool AllDigits(const std::string& s, size_t from) {
    if (from >= s.size()) return false;
    for (size_t i = from; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = readdir(dir)) names.emplace_back(e->d_name);
    closedir(dir);
    return names;
}

int DeleteIfThere(const std::string& path) { return DeleteFileA(path.c_str()) ? 1 : 0; }

bool EndsWithDigits(const std::string& s, size_t from) { return from < s.size() && AllDigits(s, from); }

// A file the universe folder holds for good: a universe file (quorv.<ext>) or a file of a save
// or a game text (<8 digits>.<ext>). Their names have no second point.
bool IsUniverseFileName(const std::string& name) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos || dot + 1 >= name.size() || name.find('.', dot + 1) != std::string::npos)
        return false;
    const std::string base = name.substr(0, dot);
    return base == "quorv" || IsSaveKey(base);
}

// A temporary file of a write (<file>.tmpXXXXXX) or of a copy (<file>.copy<process>) of a
// universe folder file. Sets `of` to that file's name.
bool IsTemporaryName(const std::string& name, std::string& of) {
    const size_t tmp =
        name.size() - std::min(name.size(), std::strlen(CAtomicFile::kTemporaryMark) + CAtomicFile::kTemporarySuffix);
    if (CAtomicFile::IsTemporaryOf(name, name.substr(0, tmp)) && IsUniverseFileName(name.substr(0, tmp))) {
        of = name.substr(0, tmp);
        return true;
    }
    const size_t copy = name.rfind(".copy");
    if (copy != std::string::npos && EndsWithDigits(name, copy + 5) && IsUniverseFileName(name.substr(0, copy))) {
        of = name.substr(0, copy);
        return true;
    }
    return false;
}

// Deletes the text files an index names, then the index itself.
void DeleteIndexedTexts(const std::string& universe, const std::string& index, const char* signature, const char* ext,
                        DeleteReport& report) {
    std::vector<GameTextIndexEntry> entries;
    int count = 0;
    const GameTextIndexResult r = ReadGameTextIndex(index, signature, &count, &entries);
    if (r == GameTextIndexResult::kMissing) return;
    // A damaged index still names the games it holds before the damage.
    for (const GameTextIndexEntry& e : entries) {
        const std::string path = GameTextPath(universe, e.number, ext);
        if (path.empty()) {
            ++report.skippedNames;
            continue;
        }
        report.filesDeleted += DeleteIfThere(path);
    }
    report.filesDeleted += DeleteIfThere(index);
}
}  // namespace

bool IsSaveKey(const std::string& text) {
    return text.size() == static_cast<size_t>(kSaveKeyLength) && AllDigits(text, 0);
}

std::string FormatSaveKey(int number) {
    if (number < 0 || number > 99999999) return "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08d", number);
    return buf;
}

std::string SaveKeyOfPath(const std::string& savePath) {
    if (savePath.size() < static_cast<size_t>(kSaveKeyLength)) return "";
    const std::string key = savePath.substr(savePath.size() - kSaveKeyLength);
    return IsSaveKey(key) ? key : "";
}

std::string SavePathOf(const std::string& universe, const std::string& key) {
    return IsSaveKey(key) ? PathJoin(universe, key) : "";
}

std::string SaveFolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GameTextPath(const std::string& universe, const std::string& number, const char* ext) {
    return IsSaveKey(number) ? PathJoin(universe, number + ext) : "";
}

std::vector<std::string> ListSeasonArchives(const std::string& universe, const std::string& key) {
    std::vector<std::string> found;
    if (!IsSaveKey(key)) return found;
    for (const std::string& name : FolderNames(universe)) {
        if (name.size() > static_cast<size_t>(kSaveKeyLength) + 1 && name.compare(0, kSaveKeyLength, key) == 0 &&
            name[kSaveKeyLength] == '.' && AllDigits(name, kSaveKeyLength + 1))
            found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> KeysWithFiles(const std::string& universe) {
    std::set<std::string> keys;
    for (const std::string& name : FolderNames(universe)) {
        if (name.size() > static_cast<size_t>(kSaveKeyLength) + 1 && name[kSaveKeyLength] == '.') {
            const std::string key = name.substr(0, kSaveKeyLength);
            if (IsSaveKey(key)) keys.insert(key);
        }
    }
    return std::vector<std::string>(keys.begin(), keys.end());
}

GameTextIndexResult ParseGameTextIndex(const unsigned char* data, size_t size, const char* signature, int& claimed,
                                       std::vector<GameTextIndexEntry>& held) {
    constexpr size_t kHeader = kGameTextIndexHeaderSize, kEntry = kGameTextIndexEntrySize;
    claimed = 0;
    held.clear();
    CByteReader r(data, size);
    if (!r.Signature(signature)) return GameTextIndexResult::kBadSignature;
    const int32_t n = r.Wide();
    if (!r.Ok() || n < 0) return GameTextIndexResult::kDamaged;
    claimed = n;
    held.reserve((size - kHeader) / kEntry);
    for (size_t at = kHeader; at + kEntry <= size; at += kEntry) {
        const char* e = reinterpret_cast<const char*>(data + at);
        CByteReader words(data + at + 44, 8);
        GameTextIndexEntry entry;
        entry.number.assign(e, 8);
        entry.title.assign(e + 8, strnlen(e + 8, 36));
        entry.stage = words.Word();
        entry.year = words.Word();
        entry.homeTeam = words.Word();
        entry.visitingTeam = words.Word();
        held.push_back(std::move(entry));
    }
    return GameTextIndexResult::kOk;
}

GameTextIndexResult ReadGameTextIndex(const std::string& path, const char* signature, int* count,
                                      std::vector<GameTextIndexEntry>* entries, int* claimed) {
    if (count) *count = 0;
    if (claimed) *claimed = 0;
    SaveChecksums::FileBytes bytes;
    if (!SaveChecksums::ReadFile(path, bytes, nullptr)) return GameTextIndexResult::kMissing;
    int n = 0;
    std::vector<GameTextIndexEntry> held;
    const GameTextIndexResult r = ParseGameTextIndex(bytes.data.get(), bytes.size, signature, n, held);
    if (r != GameTextIndexResult::kOk) return r;
    if (claimed) *claimed = n;
    const bool cutShort = held.size() < static_cast<size_t>(n);
    if (!cutShort) held.resize(static_cast<size_t>(n));
    if (count) *count = static_cast<int>(held.size());
    if (entries) *entries = std::move(held);
    return cutShort ? GameTextIndexResult::kShort : GameTextIndexResult::kOk;
}

DeleteReport DeleteSaveFiles(const std::string& universe, const std::string& key, bool deleteLogs) {
    const UniverseGuard guard(universe); if (!guard) return DeleteReport();
    DeleteReport report;
    const std::string base = SavePathOf(universe, key);
    if (base.empty()) return report;
    report.filesDeleted += DeleteIfThere(base + kGameFileExt);
    report.filesDeleted += DeleteIfThere(base + kRecordBookExt);
    report.filesDeleted += DeleteIfThere(base + kJournalExt);
    report.filesDeleted += DeleteIfThere(base + kChecksumExt);
    ChecksumRecord::Remove(universe, key);
    for (const std::string& name : FolderNames(universe)) {
        std::string of;
        if (IsTemporaryName(name, of) && of.compare(0, kSaveKeyLength + 1, key + ".") == 0)
            report.filesDeleted += DeleteIfThere(PathJoin(universe, name));
    }
    for (const std::string& name : ListSeasonArchives(universe, key))
        report.filesDeleted += DeleteIfThere(PathJoin(universe, name));
    if (deleteLogs) {
        DeleteIndexedTexts(universe, base + kGameLogIndexExt, kGameLogIndexSignature, kGameLogExt, report);
        DeleteIndexedTexts(universe, base + kBoxScoreIndexExt, kBoxScoreIndexSignature, kBoxScoreExt, report);
    }
    return report;
}

std::vector<std::pair<std::string, std::string>> SaveAsCopies(const std::string& universe, const std::string& fromKey,
                                                              const std::string& toKey) {
    std::vector<std::pair<std::string, std::string>> copies;
    const std::string from = SavePathOf(universe, fromKey);
    const std::string to = SavePathOf(universe, toKey);
    if (from.empty() || to.empty() || from == to) return copies;
    for (const char* ext : {kGameLogIndexExt, kBoxScoreIndexExt})
        if (Paths::FileExists(from + ext)) copies.emplace_back(from + ext, to + ext);
    for (const std::string& name : ListSeasonArchives(universe, fromKey))
        copies.emplace_back(PathJoin(universe, name), to + name.substr(kSaveKeyLength));
    return copies;
}

int TidyUniverseFolder(const std::string& universe) {
    const UniverseGuard guard(universe); if (!guard) return 0;
    // A save to settle has a journal, or a backup or mark left by a save that never ended.
    std::set<std::string> unsettled, pending;
    for (const std::string& name : FolderNames(universe)) {
        const std::string key = name.substr(0, kSaveKeyLength), rest = name.substr(key.size());
        bool kept = false;
        for (const char* ext : {kGameFileExt, kRecordBookExt, kChecksumExt})
            for (const char* suffix : {kBackupSuffix, kAbsentSuffix})
                kept = kept || rest == ext + std::string(CAtomicFile::kTemporaryMark) + suffix;
        if (IsSaveKey(key) && (rest == kJournalExt || kept)) unsettled.insert(key);
    }
    for (const std::string& key : unsettled)
        if (!FinishSaveJournal(PathJoin(universe, key), true)) pending.insert(key);
    int removed = 0;
    std::vector<std::string> checked;
    for (const std::string& name : FolderNames(universe)) {
        std::string of;
        const std::string key = name.substr(0, kSaveKeyLength);
        if (IsTemporaryName(name, of) && !pending.count(of.substr(0, kSaveKeyLength)))
            removed += DeleteIfThere(PathJoin(universe, name));
        else if (IsSaveKey(key) && name == key + kChecksumExt) checked.push_back(key);
    }
    // Saves whose checksums were written before the record was kept are entered here.
    ChecksumRecord::Enter(universe, checked);
    return removed;
}
