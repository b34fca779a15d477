#include "storage/SavedGameFiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/UniverseLock.h"
#include "storage/ChecksumRecord.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveDelete.h"
#include "storage/SaveJournal.h"

namespace {
bool AllDigits(const std::string& s, size_t from) {
    if (from >= s.size()) return false;
    for (size_t i = from; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

int DeleteIfThere(const std::string& path) { return DeleteFileA(path.c_str()) ? 1 : 0; }

// Removes a file of a delete: one that is not there is skipped; one that stays is reported with
// the system's reason. False when it stays.
bool RemoveReported(const std::string& path, DeleteReport& report) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return true;
    if (FileOps::Unlink(path.c_str()) == 0) {
        ++report.filesDeleted;
        return true;
    }
    if (errno == ENOENT) return true;
    report.failures.push_back(FileNameOf(path) + ": " + std::strerror(errno));
    return false;
}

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

// The game numbers that the indexes of ext of every other key of the folder name: their texts
// are shared by a Save As and stay with the save that still names them.
std::set<std::string> NamedElsewhere(const std::string& universe, const std::string& key, const char* indexExt,
                                     const char* signature) {
    std::set<std::string> named;
    for (const std::string& name : FolderNames(universe)) {
        const std::string other = name.substr(0, kSaveKeyLength);
        if (other == key || !IsSaveKey(other) || name != other + indexExt) continue;
        std::vector<GameTextIndexEntry> entries;
        ReadGameTextIndex(PathJoin(universe, name), signature, nullptr, &entries);
        for (const GameTextIndexEntry& e : entries) named.insert(e.number);
    }
    return named;
}

// Deletes the text files an index names that no other save's index names, then the index
// itself once every one of them went (so that a later try still finds the rest).
bool DeleteIndexedTexts(const std::string& universe, const std::string& key, const char* indexExt,
                        const char* signature, const char* ext, DeleteReport& report) {
    const std::string index = PathJoin(universe, key + indexExt);
    std::vector<GameTextIndexEntry> entries;
    int count = 0;
    const GameTextIndexResult r = ReadGameTextIndex(index, signature, &count, &entries);
    if (r == GameTextIndexResult::kMissing) return true;
    const std::set<std::string> kept = NamedElsewhere(universe, key, indexExt, signature);
    // A damaged index still names the games it holds before the damage.
    bool all = true;
    for (const GameTextIndexEntry& e : entries) {
        const std::string path = GameTextPath(universe, e.number, ext);
        if (path.empty()) {
            ++report.skippedNames;
            continue;
        }
        if (!kept.count(e.number)) all = RemoveReported(path, report) && all;
    }
    if (all) return RemoveReported(index, report);
    // Kept, so that the next try still finds the texts that stayed.
    report.failures.push_back(FileNameOf(index) + ": kept until the game texts it names are deleted");
    return false;
}

// A season archive's new file under its temporary name, whose digest the save's checksums took
// before the program stopped short of its rename, is renamed into place. True when it was.
bool PutArchiveInPlace(const std::string& universe, const std::string& temp, const std::string& of) {
    const std::string key = of.substr(0, kSaveKeyLength);
    if (of.size() <= key.size() + 1 || of[key.size()] != '.' || !AllDigits(of, key.size() + 1) || !IsSaveKey(key))
        return false;
    SaveChecksums::Sums sums;
    if (SaveChecksums::Read(PathJoin(universe, key), sums) != SaveChecksums::ReadResult::kOk) return false;
    const auto listed = sums.archives.find(std::atoi(of.c_str() + key.size() + 1));
    std::string digest;
    if (listed == sums.archives.end() || !SaveChecksums::OfFile(PathJoin(universe, temp), digest) ||
        digest != listed->second)
        return false;
    const std::string archive = PathJoin(universe, of);
    if (SaveChecksums::OfFile(archive, digest) && digest == listed->second) return false;
    return FileOps::Rename(PathJoin(universe, temp).c_str(), archive.c_str()) == 0;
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

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = readdir(dir)) names.emplace_back(e->d_name);
    closedir(dir);
    return names;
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
    const bool signed_ = r.Signature(signature);
    const int32_t n = r.Wide();
    const GameTextIndexResult result = !signed_ ? GameTextIndexResult::kBadSignature
        : !r.Ok() || n < 0                      ? GameTextIndexResult::kDamaged
                                                : GameTextIndexResult::kOk;
    if (result == GameTextIndexResult::kOk) claimed = n;
    if (size < kHeader) return result;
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
    return result;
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
    if (r != GameTextIndexResult::kOk) {
        // A damaged header: the whole entries behind it are what the file still names.
        if (entries && r == GameTextIndexResult::kDamaged) *entries = std::move(held);
        return r;
    }
    if (claimed) *claimed = n;
    const bool cutShort = held.size() < static_cast<size_t>(n);
    if (!cutShort) held.resize(static_cast<size_t>(n));
    if (count) *count = static_cast<int>(held.size());
    if (entries) *entries = std::move(held);
    return cutShort ? GameTextIndexResult::kShort : GameTextIndexResult::kOk;
}

DeleteReport DeleteSaveFiles(const std::string& universe, const std::string& key, bool deleteLogs) {
    DeleteReport report;
    const UniverseGuard guard(universe);
    if (!guard) {
        // Another program holds the folder: every file stays, and the delete says so.
        report.failures.push_back(universe + ": " + UniverseLock::BusyText(universe));
        return report;
    }
    const std::string base = SavePathOf(universe, key);
    if (base.empty()) return report;
    // The texts and indexes first, the game file late and the record of checksums and the mark
    // last: a delete stopped on the way leaves its mark, and the next start goes on from it.
    bool all = true;
    if (deleteLogs) {
        all = DeleteIndexedTexts(universe, key, kGameLogIndexExt, kGameLogIndexSignature, kGameLogExt, report) && all;
        all =
            DeleteIndexedTexts(universe, key, kBoxScoreIndexExt, kBoxScoreIndexSignature, kBoxScoreExt, report) && all;
    }
    for (const std::string& name : ListSeasonArchives(universe, key))
        all = RemoveReported(PathJoin(universe, name), report) && all;
    for (const std::string& name : FolderNames(universe)) {
        std::string of;
        if (IsTemporaryName(name, of) && of.compare(0, kSaveKeyLength + 1, key + ".") == 0)
            all = RemoveReported(PathJoin(universe, name), report) && all;
    }
    for (const char* ext : {kJournalExt, kRecordBookExt, kGameFileExt, kChecksumExt})
        all = RemoveReported(base + ext, report) && all;
    if (!all) return report;
    if (!ChecksumRecord::Remove(universe, key)) {
        report.failures.push_back(std::string(ChecksumRecord::kFileName) + ": " + std::strerror(errno ? errno : EIO));
        return report;
    }
    RemoveReported(base + kDeleteMarkExt, report);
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

int TidyUniverseFolder(const std::string& universe, std::vector<std::string>* failures) {
    const UniverseGuard guard(universe);
    if (!guard) return 0;
    // A delete that was stopped goes on first: its save's files may carry a journal too.
    FinishStoppedDeletes(universe, failures);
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
        if (IsTemporaryName(name, of) && !pending.count(of.substr(0, kSaveKeyLength))) {
            if (!PutArchiveInPlace(universe, name, of)) removed += DeleteIfThere(PathJoin(universe, name));
        } else if (IsSaveKey(key) && name == key + kChecksumExt) checked.push_back(key);
    }
    // Saves whose checksums were written before the record was kept are entered here.
    ChecksumRecord::Enter(universe, checked);
    return removed;
}
