#include "storage/SaveIndexAdopt.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "league/AtomicFile.h"
#include "league/LeagueLogic.h"
#include "league/UniverseSettings.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/UniverseLock.h"
#include "storage/AdoptionJournal.h"
#include "storage/ChecksumRecord.h"
#include "storage/SaveIndex.h"
#include "storage/SavedGameFiles.h"

namespace {

using Bytes = std::vector<char>;

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteAll(const std::string& path, const Bytes& bytes) {
    return CAtomicFile::WriteWhole(path, bytes.data(), bytes.size());
}

// What failed, on what, and why (the system's word for the error at hand).
std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + " (" + std::strerror(errno) + ")";
}

// The names of the folder's files that begin with 8 digits and a dot (saves' files and game
// texts), or with none when `keyed` is false.
std::vector<std::string> FileNames(const std::string& folder, bool keyed = true) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& e : std::filesystem::directory_iterator(folder, error)) {
        std::error_code kind;
        if (!e.is_regular_file(kind)) continue;
        const std::string name = e.path().filename().string();
        const bool isKeyed = name.size() > static_cast<size_t>(kSaveKeyLength) &&
            IsSaveKey(name.substr(0, kSaveKeyLength)) && name[kSaveKeyLength] == '.';
        if (isKeyed == keyed) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

int NextCounter(int counter) { return counter >= kMaxSaveCounter ? 1 : counter + 1; }

// The saves of other folders taken over before, as "<folder><TAB><key>".
std::set<std::string> ReadAdoptionList(const std::string& folder) {
    std::set<std::string> lines;
    std::ifstream in(PathJoin(folder, kAdoptionListFileName), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.insert(line);
    }
    return lines;
}

bool AddToAdoptionList(const std::string& folder, const std::string& line) {
    const std::string path = PathJoin(folder, kAdoptionListFileName);
    Bytes bytes = ReadAll(path);
    const std::string added = line + "\r\n";
    bytes.insert(bytes.end(), added.begin(), added.end());
    return WriteAll(path, bytes);
}

// A save taken over: "<old folder><TAB><old key><TAB><key here>" (earlier builds noted no key
// here).
std::string AdoptedMark(const std::string& from, const std::string& key, const std::string& here) {
    return from + '\t' + key + '\t' + here;
}

bool Adopted(const std::set<std::string>& list, const std::string& from, const std::string& key) {
    const std::string mark = from + '\t' + key;
    const auto at = list.lower_bound(mark);
    return at != list.end() && (*at == mark || at->compare(0, mark.size() + 1, mark + '\t') == 0);
}

// The keys here that saves of `from` were taken over as.
std::set<std::string> KeysAdoptedFrom(const std::set<std::string>& list, const std::string& from) {
    std::set<std::string> keys;
    for (const std::string& line : list)
        if (line.compare(0, from.size() + 1, from + '\t') == 0) {
            const size_t tab = line.find('\t', from.size() + 1);
            if (tab != std::string::npos) keys.insert(line.substr(tab + 1));
        }
    return keys;
}

// The staging folder, made private when it is made here.
bool MakeStaging(const std::string& to, std::string& failure) {
    const std::string stage = AdoptionJournal::StagingOf(to);
    struct stat st;
    if (::stat(stage.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    if (FileOps::MakeFolder(stage.c_str(), 0700) == 0) return true;
    if (errno == EEXIST) errno = ENOTDIR;  // a file of that name
    failure = Why("could not make the folder", stage);
    return false;
}

// Removes whatever the staging folder holds, and the folder once it is empty.
void ClearStaging(const std::string& to) {
    const std::string stage = AdoptionJournal::StagingOf(to);
    if (!Paths::FileExists(stage)) return;
    for (const std::string& name : FolderNames(stage))
        if (name != "." && name != "..") FileOps::Unlink(PathJoin(stage, name).c_str());
    ::rmdir(stage.c_str());
}

bool SameBytes(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_size == sb.st_size &&
        ReadAll(a) == ReadAll(b);
}

// The save listed here before this adoption that has the same game file and record book as save
// `key` of `from`, or "". Each save here stands for one old save only (`paired`): two old saves alike
// (a Save As of a save not played on) are two saves.
std::string HereAlready(const std::string& from, const std::string& key, const std::string& to,
                        const std::vector<SavedGameIndexEntry>& ours, std::vector<bool>& paired) {
    for (size_t i = 0; i < ours.size() && i < paired.size(); ++i) {
        const std::string& own = ours[i].key;
        if (!paired[i] && IsSaveKey(own) &&
            SameBytes(PathJoin(from, key + kGameFileExt), PathJoin(to, own + kGameFileExt)) &&
            SameBytes(PathJoin(from, key + kRecordBookExt), PathJoin(to, own + kRecordBookExt))) {
            paired[i] = true;
            return own;
        }
    }
    return "";
}

// Carries a written journal to its end; each step is skipped when it was done before.
bool CarryOut(CLeagueLogic& logic, UniverseSettings& s, const AdoptionJournal& j, std::string& failure) {
    const std::string to = s.Path(UniverseSettings::kUniverseFolder), stage = AdoptionJournal::StagingOf(to);
    for (const std::string& name : j.files) {
        const std::string staged = PathJoin(stage, name), target = PathJoin(to, name);
        if (Paths::FileExists(staged) && FileOps::Rename(staged.c_str(), target.c_str()) != 0) {
            failure = Why("could not move a copied file to", target);
            return false;
        }
    }
    const std::string ourIndex = PathJoin(to, kSaveIndexFileName);
    std::vector<SavedGameIndexEntry> ours;
    const SaveIndexResult read = ReadSaveIndex(ourIndex, &ours);
    if (read != SaveIndexResult::kOk && read != SaveIndexResult::kMissing) {
        failure = "the saved-game list " + ourIndex + " is damaged";
        return false;
    }
    if (!IndexLists(ours, j.newKey) && AppendSaveIndexEntry(logic, ourIndex, j.newKey, j.description) != SaveIndexResult::kOk) {
        failure = Why("could not write", ourIndex);
        return false;
    }
    if (j.checked && !ChecksumRecord::Enter(to, {j.newKey})) {
        failure = Why("could not write", PathJoin(to, ChecksumRecord::kFileName));
        return false;
    }
    if (!Adopted(ReadAdoptionList(to), j.from, j.oldKey) &&
        !AddToAdoptionList(to, AdoptedMark(j.from, j.oldKey, j.newKey))) {
        failure = Why("could not write", PathJoin(to, kAdoptionListFileName));
        return false;
    }
    const int key = std::atoi(j.newKey.c_str());
    if (s.SaveCounter() <= key) s.SetSaveCounter(NextCounter(key));
    s.SetNextGameLog(std::max(s.NextGameLog(), j.counters[1]));
    s.SetNextBoxScore(std::max(s.NextBoxScore(), j.counters[2]));
    const std::string journal = PathJoin(to, AdoptionJournal::kFileName);
    if (FileOps::Unlink(journal.c_str()) != 0 && errno != ENOENT) {
        failure = Why("could not remove", journal);
        return false;
    }
    ::rmdir(stage.c_str());
    return true;
}

// One taking-over of the saves of `from` into `to`, each staged before it is made visible.
class Adoption {
public:
    Adoption(UniverseSettings& settings, const std::string& from)
        : m_s(settings),
          m_from(from),
          m_to(settings.Path(UniverseSettings::kUniverseFolder)),
          m_stage(AdoptionJournal::StagingOf(m_to)),
          m_names(FileNames(from)) {}

    // Copies the files of save `oldKey` as save `newKey` into the staging folder: every file
    // named after the key, and the game texts that are not here; `staged` receives their names.
    // False when a copy failed: Undo then forgets the texts it took.
    bool CopySave(const std::string& oldKey, const std::string& newKey, std::vector<std::string>& staged) {
        m_kept = m_texts;
        for (int word : {UniverseSettings::kNextGameLog, UniverseSettings::kNextBoxScore})
            m_keptCounters[word] = m_s[word];
        const std::string source = PathJoin(m_from, oldKey);
        // A save is its game file and record book at least.
        for (const char* ext : {kGameFileExt, kRecordBookExt})
            if (!Copy(source + ext, newKey + ext, staged)) return false;
        for (const std::string& name : m_names) {
            const std::string rest = name.substr(kSaveKeyLength);
            if (name.compare(0, kSaveKeyLength, oldKey) != 0 || rest == kGameFileExt || rest == kRecordBookExt ||
                rest == kGameLogExt || rest == kBoxScoreExt)
                continue;
            if (rest == kGameLogIndexExt || rest == kBoxScoreIndexExt) {
                const bool log = rest == kGameLogIndexExt;
                if (!CopyIndex(source, newKey + rest, log ? kGameLogIndexSignature : kBoxScoreIndexSignature,
                               log ? kGameLogExt : kBoxScoreExt, staged))
                    return false;
                continue;
            }
            // The checksums name files by their year and kind, not by the key: they hold as they
            // are. A journal keeps the names it holds; the start-up's tidy-up judges it.
            if (!Copy(PathJoin(m_from, name), newKey + rest, staged)) return false;
        }
        return true;
    }

    void Undo() {
        m_texts = m_kept;
        for (const auto& c : m_keptCounters) m_s[c.first] = c.second;
    }

    const std::string& Failure() const { return m_failure; }

private:
    // Copies `from` into the staging folder as `name`.
    bool Copy(const std::string& from, const std::string& name, std::vector<std::string>& staged) {
        const std::string target = PathJoin(m_stage, name);
        if (CopyFileA(from.c_str(), target.c_str(), FALSE) == 0) {
            m_failure = Why(Paths::FileExists(from) ? "could not copy to" : "could not read",
                            Paths::FileExists(from) ? target : from);
            return false;
        }
        staged.push_back(name);
        return true;
    }

    // Whether a file of that name is here, or staged to come.
    bool Taken(const std::string& name) const {
        return Paths::FileExists(PathJoin(m_to, name)) || Paths::FileExists(PathJoin(m_stage, name));
    }

    // The number a game text of `from` has here: its own when that is free here or holds the
    // same text, else the next free number of the universe's counter for its kind. "" when it
    // could not be copied.
    std::string AdoptText(const std::string& number, const char* ext, std::vector<std::string>& staged) {
        std::map<std::string, std::string>& taken = m_texts[ext];
        const auto known = taken.find(number);
        if (known != taken.end()) return known->second;
        const bool log = std::strcmp(ext, kGameLogExt) == 0;
        const int word = log ? UniverseSettings::kNextGameLog : UniverseSettings::kNextBoxScore;
        const std::string source = GameTextPath(m_from, number, ext);
        if (!Paths::FileExists(source)) return taken[number] = number;  // lost before: nothing to copy
        std::string adopted = number;
        const std::string own = GameTextPath(m_to, number, ext);
        const bool sameHere = Paths::FileExists(own) && ReadAll(own) == ReadAll(source);
        if (!sameHere && Taken(number + ext)) {
            int n = std::max(1, static_cast<int>(m_s[word]));
            while (n <= 99999999 && Taken(FormatSaveKey(n) + ext)) ++n;
            if (n > 99999999) {
                m_failure = "no number is free for a game text in " + m_to;
                return "";
            }
            adopted = FormatSaveKey(n);
        }
        if (!sameHere && !Copy(source, adopted + ext, staged)) return "";
        // The game's own next texts must never land on a text of an adopted save.
        m_s[word] = std::max(static_cast<int>(m_s[word]), std::atoi(adopted.c_str()) + 1);
        return taken[number] = adopted;
    }

    // Copies an index, with the game texts it names; a number that changed is changed in the
    // copy. An index that cannot be read is copied as it is: the load judges it.
    bool CopyIndex(const std::string& source, const std::string& name, const char* signature, const char* textExt,
                   std::vector<std::string>& staged) {
        const std::string from = source + name.substr(kSaveKeyLength);
        if (!Paths::FileExists(from)) return true;
        Bytes bytes = ReadAll(from);
        int held = 0;
        const GameTextIndexResult r = ReadGameTextIndex(from, signature, &held, nullptr);
        if (r == GameTextIndexResult::kOk || r == GameTextIndexResult::kShort) {
            for (int k = 0; k < held; ++k) {
                const size_t at = kGameTextIndexHeaderSize + kGameTextIndexEntrySize * static_cast<size_t>(k);
                const std::string number(bytes.begin() + static_cast<long>(at),
                                         bytes.begin() + static_cast<long>(at) + 8);
                if (!IsSaveKey(number)) continue;
                const std::string adopted = AdoptText(number, textExt, staged);
                if (adopted.empty()) return false;
                std::memcpy(bytes.data() + at, adopted.data(), 8);
            }
        }
        const std::string target = PathJoin(m_stage, name);
        if (!WriteAll(target, bytes)) {
            m_failure = Why("could not write", target);
            return false;
        }
        staged.push_back(name);
        return true;
    }

    UniverseSettings& m_s;
    std::string m_from, m_to, m_stage;
    std::vector<std::string> m_names;  // the files of `from` that may belong to a save
    std::map<std::string, std::map<std::string, std::string>> m_texts, m_kept;  // by extension
    std::map<int, int> m_keptCounters;
    std::string m_failure;
};

}  // namespace

std::string AdoptionResult::Text(const std::string& from, const std::string& to) const {
    std::string text;
    if (adopted > 0)
        text = "Saved games are now kept in your own folder. " +
            (adopted == 1 ? std::string("The saved game in ") + from + " was"
                          : "The " + std::to_string(adopted) + " saved games in " + from + " were") +
            " copied to " + to +
            ", where they are kept and where new games are saved from now on; nothing was deleted in " + from + ".";
    if (failed > 0)
        text += std::string(text.empty() ? "" : " ") + std::to_string(failed) + " saved game" +
            (failed == 1 ? "" : "s") + " in " + from + " could not be copied to " + to +
            (failure.empty() ? std::string() : ": " + failure) + ". They are copied at the next start.";
    return text;
}

bool UniverseFolderAdopted(const std::string& to, const std::string& from) {
    return ReadAdoptionList(to).count(from) > 0;
}

bool CopyUniverseFilesLeftBehind(const std::string& from, const std::string& to) {
    const UniverseGuard guard(to);
    std::string failure;
    if (!guard || !MakeStaging(to, failure)) return false;
    bool ok = true;
    const std::string stage = AdoptionJournal::StagingOf(to);
    for (const std::string& name : FileNames(from, false)) {
        // The record of saves made with checksums names keys, which the saves may not keep
        // here: AdoptSavedGames enters each under the key it takes.
        if (name == kSaveIndexFileName || name == kAdoptionListFileName || name == ChecksumRecord::kFileName ||
            name == ChecksumRecord::kCopyFileName || name == UniverseLock::kFileName || name == AdoptionJournal::kFileName)
            continue;
        // Staged first, so that a copy cut off leaves nothing here that the next start keeps.
        const std::string target = PathJoin(to, name), staged = PathJoin(stage, name);
        if (!Paths::FileExists(target))
            ok = CopyFileA(PathJoin(from, name).c_str(), staged.c_str(), FALSE) &&
                FileOps::Rename(staged.c_str(), target.c_str()) == 0 && ok;
    }
    if (!Paths::FileExists(PathJoin(to, AdoptionJournal::kFileName))) ClearStaging(to);
    return ok;
}

bool NoteUniverseFolderAdopted(const std::string& to, const std::string& from) {
    const UniverseGuard guard(to);
    return guard && (UniverseFolderAdopted(to, from) || AddToAdoptionList(to, from));
}

bool SettleAdoption(CLeagueLogic& logic, UniverseSettings& settings) {
    const std::string to = settings.Path(UniverseSettings::kUniverseFolder);
    const UniverseGuard guard(to);
    if (!guard) return false;
    const int counters[3] = {settings.SaveCounter(), settings.NextGameLog(), settings.NextBoxScore()};
    bool settled = true;
    AdoptionJournal journal;
    const std::string journalPath = PathJoin(to, AdoptionJournal::kFileName);
    if (journal.Read(to)) {
        std::string failure;
        settled = CarryOut(logic, settings, journal, failure);
    } else if (Paths::FileExists(journalPath)) {
        // Not whole: the files it would name are still staged, and go with the rest.
        settled = FileOps::Unlink(journalPath.c_str()) == 0;
    }
    if (settled) ClearStaging(to);
    if (settings.SaveCounter() != counters[0] || settings.NextGameLog() != counters[1] ||
        settings.NextBoxScore() != counters[2]) {
        logic.m_pSettings = &settings;
        logic.WriteGmRecordsFile();
    }
    return settled;
}

AdoptionResult AdoptSavedGames(CLeagueLogic& logic, UniverseSettings& settings, const std::string& from) {
    AdoptionResult result;
    const std::string to = settings.Path(UniverseSettings::kUniverseFolder);
    std::vector<SavedGameIndexEntry> theirs, ours;
    if (from.empty() || from == to ||
        ReadSaveIndex(PathJoin(from, kSaveIndexFileName), &theirs) != SaveIndexResult::kOk)
        return result;
    const UniverseGuard guard(to);
    if (!guard) {
        result.failed = static_cast<int>(theirs.size());
        result.failure = "another program is using the saved games there";
        return result;
    }
    // One adoption at a time: one the program was stopped in is settled before the next.
    if (!SettleAdoption(logic, settings)) {
        result.failed = static_cast<int>(theirs.size());
        result.failure = "a copy made before could not be finished";
        return result;
    }
    const std::string ourIndex = PathJoin(to, kSaveIndexFileName);
    const SaveIndexResult own = ReadSaveIndex(ourIndex, &ours);
    if (own != SaveIndexResult::kOk && own != SaveIndexResult::kMissing) return result;
    const std::set<std::string> done = ReadAdoptionList(to);
    // A save the old folder knew to be made with checksums stays known for one under its new
    // key, so that it is not read unchecked here once its checksum file is gone.
    // A record damaged beyond both its copies may have named any of them: each is taken as made
    // with checksums, as the old folder's own load takes it.
    std::set<std::string> checked;
    const ChecksumRecord::ReadResult record = ChecksumRecord::Read(from, checked);
    if (record != ChecksumRecord::ReadResult::kOk) checked.clear();
    const bool allChecked = record == ChecksumRecord::ReadResult::kDamaged;
    const int counters[3] = {settings.SaveCounter(), settings.NextGameLog(), settings.NextBoxScore()};

    Adoption adoption(settings, from);
    // The saves here before, each paired with one old save at most: those taken over from it
    // before are paired already.
    std::vector<bool> paired(ours.size(), false);
    const std::set<std::string> adoptedHere = KeysAdoptedFrom(done, from);
    for (size_t i = 0; i < ours.size(); ++i) paired[i] = adoptedHere.count(ours[i].key) > 0;
    auto failed = [&](const std::string& why) {
        if (result.failure.empty()) result.failure = why;
        ++result.failed;
    };
    auto wanted = [&](const SavedGameIndexEntry& e) {
        return IsSaveKey(e.key) && !Adopted(done, from, e.key) &&
            Paths::FileExists(PathJoin(from, e.key + kGameFileExt));
    };
    for (size_t i = 0; i < theirs.size(); ++i) {
        const SavedGameIndexEntry& e = theirs[i];
        if (!wanted(e)) continue;
        // The same save is here already (a copy the list lost track of): noted, not copied.
        const std::string same = HereAlready(from, e.key, to, ours, paired);
        if (!same.empty()) {
            AddToAdoptionList(to, AdoptedMark(from, e.key, same));
            ++result.alreadyHere;
            continue;
        }
        const int own = std::atoi(e.key.c_str());
        int key = FirstFreeSaveCounter(to, ours, own, "");
        if (key != own) key = FirstFreeSaveCounter(to, ours, settings.SaveCounter(), "");
        if (key < 1) {
            failed("no save key is free in " + to);
            continue;
        }
        AdoptionJournal journal;
        journal.from = from;
        journal.oldKey = e.key;
        journal.newKey = FormatSaveKey(key);
        journal.description = e.description;
        std::string why;
        if (!MakeStaging(to, why)) {
            failed(why);
            continue;
        }
        if (!adoption.CopySave(e.key, journal.newKey, journal.files)) {
            adoption.Undo();
            ClearStaging(to);
            failed(adoption.Failure());
            continue;
        }
        for (const std::string& name : journal.files)
            journal.checked = journal.checked || name == journal.newKey + kChecksumExt;
        journal.checked = journal.checked || allChecked || checked.count(e.key) > 0;
        journal.counters[0] = NextCounter(key);
        journal.counters[1] = settings.NextGameLog();
        journal.counters[2] = settings.NextBoxScore();
        if (!journal.Write(to)) {
            why = Why("could not write", PathJoin(to, AdoptionJournal::kFileName));
            adoption.Undo();
            ClearStaging(to);
            failed(why);
            continue;
        }
        // From here the journal makes the save: stopped now, the next start carries it out.
        if (!CarryOut(logic, settings, journal, why)) {
            // The saves after it wait for the next start too.
            failed(why);
            for (size_t k = i + 1; k < theirs.size(); ++k) result.failed += wanted(theirs[k]) ? 1 : 0;
            break;
        }
        ours.push_back({journal.newKey, e.description});
        ++result.adopted;
    }
    if (settings.SaveCounter() != counters[0] || settings.NextGameLog() != counters[1] ||
        settings.NextBoxScore() != counters[2]) {
        logic.m_pSettings = &settings;
        logic.WriteGmRecordsFile();
    }
    return result;
}

std::string OthersUniverseFolderText(const std::string& to, const std::string& others) {
    if (others.empty()) return "";
    const std::string mark = others + "\tanother user's";
    if (ReadAdoptionList(to).count(mark)) return "";
    // Told once: a list that cannot note it only means it is told again.
    const UniverseGuard guard(to);
    if (guard) AddToAdoptionList(to, mark);
    return "The saved games in " + others +
        " belong to another user and were not copied: only your own saved games are kept in your folder, " + to +
        ", where new games are saved.";
}
