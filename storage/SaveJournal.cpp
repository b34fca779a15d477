#include "storage/SaveJournal.h"

#include <fcntl.h>
#include <cerrno>
#include <cstdio>

#include "league/AtomicFile.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "storage/ChecksumRecord.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveIndex.h"
#include "storage/SavedGameFiles.h"

namespace {

constexpr const char* kJournalHeader = "save journal 3";
constexpr size_t kMaxJournalBytes = 1 << 16;  // a copy line for every season a league can hold

// The three files a save replaces, in the order they are backed up and put back.
enum Part { kGame, kBook, kSums, kParts };
const char* const kPartExts[kParts] = {kGameFileExt, kRecordBookExt, kChecksumExt};

std::string BackupPath(const std::string& savePath, int part) {
    return savePath + kPartExts[part] + CAtomicFile::kTemporaryMark + kBackupSuffix;
}
std::string AbsentPath(const std::string& savePath, int part) {
    return savePath + kPartExts[part] + CAtomicFile::kTemporaryMark + kAbsentSuffix;
}
// Whether the folder holds a backup or a mark of the file at part: a save that never ended.
bool KeptThere(const std::string& savePath, int part) {
    return Paths::FileExists(BackupPath(savePath, part)) || Paths::FileExists(AbsentPath(savePath, part));
}

bool* BackupFlag(SaveJournal& j, int part) {
    bool* flags[kParts] = {&j.gameBackup, &j.bookBackup, &j.sumsBackup};
    return flags[part];
}
bool HadBackup(const SaveJournal& j, int part) {
    const bool flags[kParts] = {j.gameBackup, j.bookBackup, j.sumsBackup};
    return flags[part];
}

// Removes the file when it is there; false only when it is there and stays.
bool RemoveIfThere(const std::string& path) {
    return !Paths::FileExists(path) || FileOps::Unlink(path.c_str()) == 0 || !Paths::FileExists(path);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) return {};
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words(1);
    for (char c : line) {
        if (c == ' ') words.emplace_back();
        else words.back() += c;
    }
    return words;
}

// A file a Save As copies to its key: K.qlo, K.qbo or a season archive K.<digits>.
bool IsCopyOf(const std::string& name, const std::string& key) {
    if (name == key + kGameLogIndexExt || name == key + kBoxScoreIndexExt) return true;
    return name.size() > key.size() + 1 && name.compare(0, key.size() + 1, key + ".") == 0 &&
        name.find_first_not_of("0123456789", key.size() + 1) == std::string::npos;
}

bool TempLine(const std::vector<std::string>& words, const char* tag, const std::string& of, std::string& temp,
              std::string& digest) {
    if (words.size() != 3 || words[0] != tag) return false;
    temp = words[1];
    digest = words[2];
    return CAtomicFile::IsTemporaryOf(temp, of) && temp != of + CAtomicFile::kTemporaryMark + kBackupSuffix &&
        temp != of + CAtomicFile::kTemporaryMark + kAbsentSuffix && SaveChecksums::IsDigest(digest);
}

std::string ReadJournalText(const std::string& savePath, bool& there) {
    std::string text;
    there = SaveChecksums::ReadSmallFile(savePath + kJournalExt, kMaxJournalBytes, text) !=
        SaveChecksums::ReadResult::kMissing;
    return text;
}

// The journal the program wrote before saves had checksums: the two temporary files' names,
// each on its line, and nothing else.
bool IsOlderForm(const std::string& text, const std::string& key, SaveJournal& journal) {
    const std::vector<std::string> lines = Lines(text);
    if (lines.size() != 2 || !CAtomicFile::IsTemporaryOf(lines[0], key + kGameFileExt) ||
        !CAtomicFile::IsTemporaryOf(lines[1], key + kRecordBookExt))
        return false;
    journal = SaveJournal();
    journal.gameTemp = lines[0];
    journal.bookTemp = lines[1];
    return true;
}

// An older journal's save was made once the journal was written: its renames are finished.
bool FinishForward(const std::string& savePath, const SaveJournal& journal) {
    const std::string folder = SaveFolderOf(savePath);
    const std::pair<std::string, const char*> renames[2] = {{journal.gameTemp, kGameFileExt},
                                                            {journal.bookTemp, kRecordBookExt}};
    for (const auto& r : renames) {
        const std::string temp = PathJoin(folder, r.first);
        if (Paths::FileExists(temp) && FileOps::Rename(temp.c_str(), (savePath + r.second).c_str()) != 0) return false;
    }
    return RemoveIfThere(savePath + kJournalExt);
}

// Whether the checksum file holds the digests of the game file and record book as they are: the
// save in place is whole, whichever it is.
bool Proven(const std::string& savePath) {
    SaveChecksums::Sums held;
    std::string game, book;
    return SaveChecksums::Read(savePath, held) == SaveChecksums::ReadResult::kOk &&
        SaveChecksums::OfFile(savePath + kGameFileExt, game) && game == held.game &&
        SaveChecksums::OfFile(savePath + kRecordBookExt, book) && book == held.book;
}

enum class Listing { kListed, kUnlisted, kUnknown };

// Whether the save index of the save's folder lists its key; kUnknown when the index is
// missing or cannot be read.
Listing ListingOf(const std::string& savePath) {
    std::vector<SavedGameIndexEntry> entries;
    if (ReadSaveIndex(PathJoin(SaveFolderOf(savePath), kSaveIndexFileName), &entries) != SaveIndexResult::kOk)
        return Listing::kUnknown;
    return IndexLists(entries, SaveKeyOfPath(savePath)) ? Listing::kListed : Listing::kUnlisted;
}

// Puts every backup the folder holds back over its file, and removes every file marked as one
// the save did not find. What to put back is taken from the folder, never from a journal: a
// journal cannot make a way back go. `there` tells which parts had either.
bool PutBackups(const std::string& savePath, bool there[kParts]) {
    for (int part = 0; part < kParts; ++part) {
        const std::string backup = BackupPath(savePath, part), absent = AbsentPath(savePath, part);
        const std::string file = savePath + kPartExts[part];
        there[part] = true;
        if (Paths::FileExists(backup)) {
            // A file the save never replaced only loses its second name; a replaced one is
            // renamed back (two names of one file: the rename would leave both).
            if (!Paths::SameFile(backup, file) && FileOps::Rename(backup.c_str(), file.c_str()) != 0) return false;
            if (!RemoveIfThere(backup)) return false;
        } else if (Paths::FileExists(absent)) {
            if (!RemoveIfThere(file) || !RemoveIfThere(absent)) return false;
        } else {
            there[part] = false;
        }
    }
    return true;
}

// Whether the file at part is the one the journal's save wrote there.
bool IsNew(const std::string& savePath, const SaveJournal& j, int part) {
    if (part == kSums) {
        SaveChecksums::Sums sums;
        return SaveChecksums::Read(savePath, sums) == SaveChecksums::ReadResult::kOk && sums.game == j.gameDigest &&
            sums.book == j.bookDigest;
    }
    std::string digest;
    return SaveChecksums::OfFile(savePath + kPartExts[part], digest) &&
        digest == (part == kGame ? j.gameDigest : j.bookDigest);
}

// The backups and marks of every part; false at the first that stays.
bool RemoveBackups(const std::string& savePath) {
    for (int part = 0; part < kParts; ++part)
        if (!RemoveIfThere(BackupPath(savePath, part)) || !RemoveIfThere(AbsentPath(savePath, part))) return false;
    return true;
}

bool RemoveBackupsAndJournal(const std::string& savePath) {
    return RemoveBackups(savePath) && RemoveIfThere(savePath + kJournalExt);
}

// Whether every backup the journal names is there, or its file is still the one it kept.
bool BackupsThere(const std::string& savePath, const SaveJournal& j) {
    for (int part = 0; part < kParts; ++part)
        if (HadBackup(j, part) && !Paths::FileExists(BackupPath(savePath, part)) && IsNew(savePath, j, part))
            return false;
    return true;
}

// The save's journal cannot be followed (damaged, cut short, missing, or naming a backup that
// went) while backups or a journal are there. The save in place stays when it is proven and may
// be a save; otherwise the backups go back, and a key the index does not list loses its files.
bool SettleWithoutJournal(const std::string& savePath, Listing listing, bool atStartUp) {
    if (listing != Listing::kUnlisted && Proven(savePath)) return RemoveBackupsAndJournal(savePath);
    bool there[kParts];
    if (!PutBackups(savePath, there)) return false;
    if (listing == Listing::kUnlisted) {
        if (atStartUp) {
            const std::string universe = SaveFolderOf(savePath), key = SaveKeyOfPath(savePath);
            DeleteSaveFiles(universe, key, false);
            for (const char* ext : {kGameLogIndexExt, kBoxScoreIndexExt})
                if (!RemoveIfThere(savePath + ext)) return false;
        }
        for (int part = 0; part < kParts; ++part)
            if (!RemoveIfThere(savePath + kPartExts[part])) return false;
    }
    return RemoveIfThere(savePath + kJournalExt);
}

}  // namespace

std::string FormatSaveJournal(const std::string& key, const SaveJournal& j) {
    auto backup = [&key](bool kept, const char* ext) {
        return kept ? key + ext + CAtomicFile::kTemporaryMark + kBackupSuffix : std::string("-");
    };
    std::string lines = std::string(kJournalHeader) + "\r\n";
    lines += "game " + j.gameTemp + " " + j.gameDigest + "\r\n";
    lines += "book " + j.bookTemp + " " + j.bookDigest + "\r\n";
    lines += "backups " + backup(j.gameBackup, kGameFileExt) + " " + backup(j.bookBackup, kRecordBookExt) + " " +
        backup(j.sumsBackup, kChecksumExt) + "\r\n";
    for (const std::string& copy : j.copies) lines += "copy " + copy + "\r\n";
    if (j.listed) lines += "listed\r\n";
    return SaveChecksums::Sealed(lines);
}

bool ParseSaveJournal(const std::string& text, const std::string& key, SaveJournal& j) {
    j = SaveJournal();
    std::string body;
    if (!IsSaveKey(key) || !SaveChecksums::Unseal(text, body)) return false;
    const std::vector<std::string> lines = Lines(body);
    if (lines.size() < 4 || lines[0] != kJournalHeader ||
        !TempLine(Words(lines[1]), "game", key + kGameFileExt, j.gameTemp, j.gameDigest) ||
        !TempLine(Words(lines[2]), "book", key + kRecordBookExt, j.bookTemp, j.bookDigest))
        return false;
    const std::vector<std::string> backups = Words(lines[3]);
    if (backups.size() != 1 + kParts || backups[0] != "backups") return false;
    for (int part = 0; part < kParts; ++part) {
        const std::string& name = backups[1 + part];
        *BackupFlag(j, part) = name != "-";
        if (name != "-" && name != key + kPartExts[part] + CAtomicFile::kTemporaryMark + kBackupSuffix) return false;
    }
    size_t at = 4;
    for (; at < lines.size() && lines[at].compare(0, 5, "copy ") == 0; ++at) {
        const std::string name = lines[at].substr(5);
        if (!IsCopyOf(name, key)) return false;
        j.copies.push_back(name);
    }
    if (at < lines.size() && lines[at] == "listed") {
        j.listed = true;
        ++at;
    }
    return at == lines.size();
}

bool BackUpSaveFiles(const std::string& savePath, SaveJournal& journal) {
    journal.gameBackup = journal.bookBackup = journal.sumsBackup = false;
    for (int part = 0; part < kParts; ++part) {
        const std::string file = savePath + kPartExts[part];
        bool& kept = *BackupFlag(journal, part);
        bool marked = false;
        if (Paths::FileExists(file)) {
            // A second name costs nothing; a folder that cannot give one gets a copy. A backup
            // already there is never replaced: the save that left it was not settled.
            const std::string backup = BackupPath(savePath, part);
            kept = FileOps::Link(file.c_str(), backup.c_str()) == 0 ||
                ((errno == EPERM || errno == ENOTSUP || errno == EMLINK) &&
                 CopyFileA(file.c_str(), backup.c_str(), TRUE));
        } else {
            // An empty mark says the save found no such file: undone, the file goes.
            const int fd = FileOps::Open(AbsentPath(savePath, part).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            marked = fd >= 0 && FileOps::Close(fd) == 0;
        }
        if (!kept && !marked) {
            for (int made = 0; made < part; ++made) {
                RemoveIfThere(BackupPath(savePath, made));
                RemoveIfThere(AbsentPath(savePath, made));
            }
            RemoveIfThere(AbsentPath(savePath, part));
            journal.gameBackup = journal.bookBackup = journal.sumsBackup = false;
            return false;
        }
    }
    return true;
}

bool WriteSaveJournal(const std::string& savePath, const SaveJournal& journal) {
    const std::string text = FormatSaveJournal(SaveKeyOfPath(savePath), journal);
    return CAtomicFile::WriteWhole(savePath + kJournalExt, text.data(), text.size());
}

bool RollBackSave(const std::string& savePath, const SaveJournal& j) {
    // A file whose backup went astray while it is the new one cannot be put back.
    if (!BackupsThere(savePath, j)) return false;
    bool there[kParts];
    if (!PutBackups(savePath, there)) return false;
    // The save had no such file before: the new one goes, and only when it is the new one.
    for (int part = 0; part < kParts; ++part) {
        const std::string file = savePath + kPartExts[part];
        if (!there[part] && !HadBackup(j, part) && Paths::FileExists(file) && IsNew(savePath, j, part) &&
            FileOps::Unlink(file.c_str()) != 0)
            return false;
    }
    // A Save As's copies, unless its key is a listed save (then they are that save's own files).
    const std::string folder = SaveFolderOf(savePath);
    if (!j.copies.empty() && ListingOf(savePath) != Listing::kListed)
        for (const std::string& name : j.copies)
            if (!RemoveIfThere(PathJoin(folder, name))) return false;
    for (const std::string* temp : {&j.gameTemp, &j.bookTemp})
        if (!temp->empty() && !RemoveIfThere(PathJoin(folder, FileNameOf(*temp)))) return false;
    return RemoveIfThere(savePath + kJournalExt);
}

void CloseSaveJournal(const std::string& savePath, const SaveJournal& j) {
    const std::string folder = SaveFolderOf(savePath);
    RemoveBackups(savePath);
    for (const std::string* temp : {&j.gameTemp, &j.bookTemp})
        if (!temp->empty()) RemoveIfThere(PathJoin(folder, FileNameOf(*temp)));
    // What is left goes at the next start: without the journal they are plain temporary files.
    RemoveIfThere(savePath + kJournalExt);
}

bool FinishSaveJournal(const std::string& savePath, bool atStartUp) {
    bool journalThere = false;
    const std::string text = ReadJournalText(savePath, journalThere);
    bool backups = false;
    for (int part = 0; part < kParts; ++part) backups = backups || KeptThere(savePath, part);
    if (!journalThere && !backups) return true;
    const std::string key = SaveKeyOfPath(savePath);
    // At start-up no game is in play: a key the save index does not list holds no save, and all
    // an unfinished save left of it goes, whatever its journal says.
    const Listing listing = ListingOf(savePath);
    if (atStartUp && listing == Listing::kUnlisted) return SettleWithoutJournal(savePath, listing, atStartUp);
    // An older journal belongs to a save without checksums, never to one made with them.
    SaveJournal journal;
    if (journalThere && !backups && IsOlderForm(text, key, journal) &&
        !Paths::FileExists(SaveChecksums::PathOf(savePath)) &&
        !ChecksumRecord::NeedsChecksums(SaveFolderOf(savePath), key))
        return FinishForward(savePath, journal);
    if (!journalThere || !ParseSaveJournal(text, key, journal) || !BackupsThere(savePath, journal))
        return SettleWithoutJournal(savePath, listing, atStartUp);
    // A save is made when its checksums hold the files in place; a Save As once it is listed too.
    if (!Proven(savePath) || (journal.listed && listing != Listing::kListed)) return RollBackSave(savePath, journal);
    CloseSaveJournal(savePath, journal);
    return true;
}
