#include "storage/SavedGameFiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "storage/SaveChecksums.h"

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

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
        sa.st_ino == sb.st_ino;
}

// The journal of a save, either form. False unless it names temporary files of the save's own
// game file and record book (and, in the newer form, two digests).
bool ReadJournal(const std::string& savePath, SaveJournal& journal, bool& olderForm) {
    FILE* fp = std::fopen((savePath + kJournalExt).c_str(), "rb");
    if (!fp) return false;
    char text[1024];
    const size_t n = std::fread(text, 1, sizeof text, fp);
    std::fclose(fp);
    if (n >= sizeof text) return false;
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == '\n') lines.emplace_back();
        else if (text[i] != '\r') lines.back() += text[i];
    }
    if (!lines.back().empty()) return false;  // cut off inside a line
    lines.pop_back();
    const std::string key = FileNameOf(savePath);
    const std::string game = key + kGameFileExt, book = key + kRecordBookExt;
    olderForm = lines.size() == 2;
    if (!olderForm && lines.size() != 6) return false;
    journal = SaveJournal();
    journal.gameTemp = lines[0];
    journal.bookTemp = lines[1];
    if (!CAtomicFile::IsTemporaryOf(journal.gameTemp, game) || !CAtomicFile::IsTemporaryOf(journal.bookTemp, book))
        return false;
    if (olderForm) return true;
    journal.gameBackup = lines[2] == "-" ? "" : lines[2];
    journal.bookBackup = lines[3] == "-" ? "" : lines[3];
    journal.gameDigest = lines[4];
    journal.bookDigest = lines[5];
    return (journal.gameBackup.empty() || CAtomicFile::IsTemporaryOf(journal.gameBackup, game)) &&
        (journal.bookBackup.empty() || CAtomicFile::IsTemporaryOf(journal.bookBackup, book)) &&
        SaveChecksums::IsDigest(journal.gameDigest) && SaveChecksums::IsDigest(journal.bookDigest);
}

bool RemoveJournal(const std::string& savePath) {
    const std::string journal = savePath + kJournalExt;
    return FileOps::Unlink(journal.c_str()) == 0 || !Paths::FileExists(journal);
}

// A journal of the older form: its save was made once the journal was written.
bool FinishForward(const std::string& savePath, const SaveJournal& journal) {
    const std::string folder = FolderOf(savePath);
    const std::pair<std::string, const char*> renames[2] = {{journal.gameTemp, kGameFileExt},
                                                            {journal.bookTemp, kRecordBookExt}};
    for (const auto& r : renames) {
        const std::string temp = PathJoin(folder, r.first);
        if (Paths::FileExists(temp) && FileOps::Rename(temp.c_str(), (savePath + r.second).c_str()) != 0) return false;
    }
    // Checksums of an earlier save would not match the pair it put in place.
    const std::string sums = SaveChecksums::PathOf(savePath);
    if (Paths::FileExists(sums) && FileOps::Unlink(sums.c_str()) != 0) return false;
    return RemoveJournal(savePath);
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

GameTextIndexResult ReadGameTextIndex(const std::string& path, const char* signature, int* count,
                                      std::vector<GameTextIndexEntry>* entries, int* claimed) {
    if (count) *count = 0;
    if (claimed) *claimed = 0;
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return GameTextIndexResult::kMissing;
    CByteReader r(fp);
    if (!r.Signature(signature)) {
        std::fclose(fp);
        return GameTextIndexResult::kBadSignature;
    }
    const int32_t n = r.Wide();
    if (!r.Ok() || n < 0) {
        std::fclose(fp);
        return GameTextIndexResult::kDamaged;
    }
    if (claimed) *claimed = n;
    int read = 0;
    for (; read < n; ++read) {
        GameTextIndexEntry e;
        char number[8], title[37] = {};
        r.Chars(number, 8);
        r.Chars(title, 36);
        e.stage = r.Word();
        e.year = r.Word();
        e.homeTeam = r.Word();
        e.visitingTeam = r.Word();
        if (!r.Ok()) break;
        if (entries) {
            e.number.assign(number, 8);
            e.title = title;
            entries->push_back(e);
        }
    }
    std::fclose(fp);
    if (count) *count = read;
    return read < n ? GameTextIndexResult::kShort : GameTextIndexResult::kOk;
}

DeleteReport DeleteSaveFiles(const std::string& universe, const std::string& key, bool deleteLogs) {
    DeleteReport report;
    const std::string base = SavePathOf(universe, key);
    if (base.empty()) return report;
    report.filesDeleted += DeleteIfThere(base + kGameFileExt);
    report.filesDeleted += DeleteIfThere(base + kRecordBookExt);
    report.filesDeleted += DeleteIfThere(base + kJournalExt);
    report.filesDeleted += DeleteIfThere(base + kChecksumExt);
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

bool CopySaveFiles(const std::string& universe, const std::string& fromKey, const std::string& toKey,
                   std::vector<std::string>* created) {
    const std::string from = SavePathOf(universe, fromKey);
    const std::string to = SavePathOf(universe, toKey);
    if (from.empty() || to.empty()) return false;
    if (from == to) return true;  // a new game saved under its own key: nothing to copy
    std::vector<std::pair<std::string, std::string>> copies = {
        {from + kGameLogIndexExt, to + kGameLogIndexExt},
        {from + kBoxScoreIndexExt, to + kBoxScoreIndexExt},
    };
    for (const std::string& name : ListSeasonArchives(universe, fromKey))
        copies.emplace_back(PathJoin(universe, name), to + name.substr(kSaveKeyLength));
    for (const auto& c : copies) {
        if (!Paths::FileExists(c.first)) continue;
        if (!CopyFileA(c.first.c_str(), c.second.c_str(), FALSE)) return false;
        if (created) created->push_back(c.second);
    }
    return true;
}

bool BackUpSaveFiles(const std::string& savePath, SaveJournal& journal) {
    std::string* names[2] = {&journal.gameBackup, &journal.bookBackup};
    const char* exts[2] = {kGameFileExt, kRecordBookExt};
    for (int k = 0; k < 2; ++k) {
        names[k]->clear();
        const std::string file = savePath + exts[k];
        if (!Paths::FileExists(file)) continue;
        const std::string backup = file + CAtomicFile::kTemporaryMark + kBackupSuffix;
        if (Paths::FileExists(backup)) FileOps::Unlink(backup.c_str());
        // A second name costs nothing; a folder that cannot give one gets a copy.
        const bool kept = FileOps::Link(file.c_str(), backup.c_str()) == 0 ||
            ((errno == EPERM || errno == ENOTSUP || errno == EMLINK) && CopyFileA(file.c_str(), backup.c_str(), TRUE));
        if (!kept) {
            if (k == 1 && !journal.gameBackup.empty())
                FileOps::Unlink(PathJoin(FolderOf(savePath), journal.gameBackup).c_str());
            journal.gameBackup.clear();
            return false;
        }
        *names[k] = FileNameOf(backup);
    }
    return true;
}

bool WriteSaveJournal(const std::string& savePath, const SaveJournal& j) {
    auto orDash = [](const std::string& name) { return name.empty() ? std::string("-") : name; };
    const std::string text = FileNameOf(j.gameTemp) + "\r\n" + FileNameOf(j.bookTemp) + "\r\n" + orDash(j.gameBackup) +
        "\r\n" + orDash(j.bookBackup) + "\r\n" + j.gameDigest + "\r\n" + j.bookDigest + "\r\n";
    CAtomicFile journal;
    FILE* fp = journal.Open(savePath + kJournalExt);
    return fp && std::fputs(text.c_str(), fp) != EOF && journal.Commit();
}

bool RollBackSave(const std::string& savePath, const SaveJournal& j) {
    const std::string folder = FolderOf(savePath);
    struct Part {
        const std::string& backup;
        const std::string& temp;
        const std::string& digest;
        const char* ext;
    };
    const Part parts[2] = {{j.gameBackup, j.gameTemp, j.gameDigest, kGameFileExt},
                           {j.bookBackup, j.bookTemp, j.bookDigest, kRecordBookExt}};
    for (const Part& p : parts) {
        const std::string file = savePath + p.ext;
        if (!p.backup.empty()) {
            const std::string backup = PathJoin(folder, FileNameOf(p.backup));
            if (!Paths::FileExists(backup)) continue;  // already put back
            // A file the save never replaced only loses its second name; a replaced one is
            // renamed back (two names of one file: the rename would leave both).
            if (!SameFile(backup, file) && FileOps::Rename(backup.c_str(), file.c_str()) != 0) return false;
            if (Paths::FileExists(backup) && FileOps::Unlink(backup.c_str()) != 0) return false;
        } else {
            // The save had no such file before: the new one goes, and only when it is the new one.
            std::string digest;
            if (Paths::FileExists(file) && SaveChecksums::OfFile(file, digest) && digest == p.digest &&
                FileOps::Unlink(file.c_str()) != 0)
                return false;
        }
    }
    for (const Part& p : parts) {
        const std::string temp = PathJoin(folder, FileNameOf(p.temp));
        if (Paths::FileExists(temp) && FileOps::Unlink(temp.c_str()) != 0) return false;
    }
    return RemoveJournal(savePath);
}

void CloseSaveJournal(const std::string& savePath, const SaveJournal& j) {
    const std::string folder = FolderOf(savePath);
    for (const std::string* name : {&j.gameBackup, &j.bookBackup, &j.gameTemp, &j.bookTemp}) {
        const std::string path = PathJoin(folder, FileNameOf(*name));
        if (!name->empty() && Paths::FileExists(path)) FileOps::Unlink(path.c_str());
    }
    // What is left goes at the next start: without the journal they are plain temporary files.
    RemoveJournal(savePath);
}

bool FinishSaveJournal(const std::string& savePath) {
    if (!Paths::FileExists(savePath + kJournalExt)) return true;
    SaveJournal journal;
    bool olderForm = false;
    if (!ReadJournal(savePath, journal, olderForm)) return RemoveJournal(savePath);
    if (olderForm) return FinishForward(savePath, journal);
    SaveChecksums::Sums sums;
    const bool made = SaveChecksums::Read(savePath, sums) == SaveChecksums::ReadResult::kOk &&
        sums.game == journal.gameDigest && sums.book == journal.bookDigest;
    if (!made) return RollBackSave(savePath, journal);
    CloseSaveJournal(savePath, journal);
    return true;
}

int TidyUniverseFolder(const std::string& universe) {
    std::set<std::string> pending;
    for (const std::string& name : FolderNames(universe)) {
        const std::string key = name.substr(0, kSaveKeyLength);
        if (name.size() == static_cast<size_t>(kSaveKeyLength) + 4 && IsSaveKey(key) &&
            name.compare(kSaveKeyLength, std::string::npos, kJournalExt) == 0 &&
            !FinishSaveJournal(PathJoin(universe, key)))
            pending.insert(key);
    }
    int removed = 0;
    for (const std::string& name : FolderNames(universe)) {
        std::string of;
        if (IsTemporaryName(name, of) && !pending.count(of.substr(0, kSaveKeyLength)))
            removed += DeleteIfThere(PathJoin(universe, name));
    }
    return removed;
}
