#include "storage/SaveIndexAdopt.h"

#include <algorithm>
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
#include "platform/Paths.h"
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

bool Copy(const std::string& from, const std::string& to) { return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0; }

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

// One taking-over of the saves of `from` into `to`.
class Adoption {
public:
    Adoption(UniverseSettings& settings, const std::string& from)
        : m_s(settings),
          m_from(from),
          m_to(settings.Path(UniverseSettings::kUniverseFolder)),
          m_names(FileNames(from)) {}

    // Copies the files of save `oldKey` as save `newKey`: every file named after the key, the
    // game texts aside; `written` receives the files of the save (not the game texts, which
    // later saves may share). False when a copy failed.
    bool CopySave(const std::string& oldKey, const std::string& newKey, std::vector<std::string>& written) {
        const std::string source = PathJoin(m_from, oldKey), target = PathJoin(m_to, newKey);
        // A save is its game file and record book at least.
        for (const char* ext : {kGameFileExt, kRecordBookExt}) {
            if (!Copy(source + ext, target + ext)) return false;
            written.push_back(target + ext);
        }
        for (const std::string& name : m_names) {
            const std::string rest = name.substr(kSaveKeyLength);
            if (name.compare(0, kSaveKeyLength, oldKey) != 0 || rest == kGameFileExt || rest == kRecordBookExt ||
                rest == kGameLogExt || rest == kBoxScoreExt)
                continue;
            if (rest == kGameLogIndexExt || rest == kBoxScoreIndexExt) {
                const bool log = rest == kGameLogIndexExt;
                if (!CopyIndex(source, target, rest.c_str(), log ? kGameLogIndexSignature : kBoxScoreIndexSignature,
                               log ? kGameLogExt : kBoxScoreExt, written))
                    return false;
                continue;
            }
            // The checksums name files by their year and kind, not by the key: they hold as they
            // are. A journal keeps the names it holds; the start-up's tidy-up judges it.
            if (!Copy(PathJoin(m_from, name), target + rest)) return false;
            written.push_back(target + rest);
        }
        return true;
    }

private:
    // The number a game text of `from` has here: its own when that is free here or holds the
    // same text, else the next free number of the universe's counter for its kind. "" when it
    // could not be copied.
    std::string AdoptText(const std::string& number, const char* ext) {
        std::map<std::string, std::string>& taken = m_texts[ext];
        const auto known = taken.find(number);
        if (known != taken.end()) return known->second;
        const bool log = std::strcmp(ext, kGameLogExt) == 0;
        const int word = log ? UniverseSettings::kNextGameLog : UniverseSettings::kNextBoxScore;
        const std::string source = GameTextPath(m_from, number, ext);
        if (!Paths::FileExists(source)) return taken[number] = number;  // lost before: nothing to copy
        std::string adopted = number;
        const std::string own = GameTextPath(m_to, number, ext);
        if (Paths::FileExists(own) && ReadAll(own) != ReadAll(source)) {
            int n = std::max(1, static_cast<int>(m_s[word]));
            while (n <= 99999999 && Paths::FileExists(GameTextPath(m_to, FormatSaveKey(n), ext))) ++n;
            if (n > 99999999) return "";
            adopted = FormatSaveKey(n);
        }
        const std::string target = GameTextPath(m_to, adopted, ext);
        if (!Paths::FileExists(target) && !Copy(source, target)) return "";
        // The game's own next texts must never land on a text of an adopted save.
        m_s[word] = std::max(static_cast<int>(m_s[word]), std::atoi(adopted.c_str()) + 1);
        return taken[number] = adopted;
    }

    // Copies an index, with the game texts it names; a number that changed is changed in the
    // copy. An index that cannot be read is copied as it is: the load judges it.
    bool CopyIndex(const std::string& source, const std::string& target, const char* indexExt, const char* signature,
                   const char* textExt, std::vector<std::string>& written) {
        const std::string from = source + indexExt, to = target + indexExt;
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
                const std::string adopted = AdoptText(number, textExt);
                if (adopted.empty()) return false;
                std::memcpy(bytes.data() + at, adopted.data(), 8);
            }
        }
        if (!WriteAll(to, bytes)) return false;
        written.push_back(to);
        return true;
    }

    UniverseSettings& m_s;
    std::string m_from, m_to;
    std::vector<std::string> m_names;  // the files of `from` that may belong to a save
    std::map<std::string, std::map<std::string, std::string>> m_texts;  // by extension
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
            ". Please make room on the disk: they are copied at the next start.";
    return text;
}

bool UniverseFolderAdopted(const std::string& to, const std::string& from) {
    return ReadAdoptionList(to).count(from) > 0;
}

bool CopyUniverseFilesLeftBehind(const std::string& from, const std::string& to) {
    bool ok = true;
    for (const std::string& name : FileNames(from, false)) {
        // The record of saves made with checksums names keys, which the saves may not keep
        // here: AdoptSavedGames enters each under the key it takes.
        if (name == kSaveIndexFileName || name == kAdoptionListFileName || name == ChecksumRecord::kFileName ||
            name == ChecksumRecord::kCopyFileName)
            continue;
        const std::string target = PathJoin(to, name);
        if (!Paths::FileExists(target)) ok = Copy(PathJoin(from, name), target) && ok;
    }
    return ok;
}

bool NoteUniverseFolderAdopted(const std::string& to, const std::string& from) {
    return UniverseFolderAdopted(to, from) || AddToAdoptionList(to, from);
}

AdoptionResult AdoptSavedGames(CLeagueLogic& logic, UniverseSettings& settings, const std::string& from) {
    AdoptionResult result;
    const std::string to = settings.Path(UniverseSettings::kUniverseFolder);
    std::vector<SavedGameIndexEntry> theirs, ours;
    if (from.empty() || from == to ||
        ReadSaveIndex(PathJoin(from, kSaveIndexFileName), &theirs) != SaveIndexResult::kOk)
        return result;
    const std::string ourIndex = PathJoin(to, kSaveIndexFileName);
    const SaveIndexResult own = ReadSaveIndex(ourIndex, &ours);
    if (own != SaveIndexResult::kOk && own != SaveIndexResult::kMissing) return result;
    const std::set<std::string> done = ReadAdoptionList(to);
    // A save the old folder knew to be made with checksums stays known for one under its new
    // key, so that it is not read unchecked here once its checksum file is gone.
    std::set<std::string> checked;
    if (ChecksumRecord::Read(from, checked) != ChecksumRecord::ReadResult::kOk) checked.clear();
    const int counters[3] = {settings.SaveCounter(), settings.NextGameLog(), settings.NextBoxScore()};

    Adoption adoption(settings, from);
    for (const SavedGameIndexEntry& e : theirs) {
        const std::string mark = from + '\t' + e.key;
        if (!IsSaveKey(e.key) || done.count(mark) || !Paths::FileExists(PathJoin(from, e.key + kGameFileExt))) continue;
        const int wanted = std::atoi(e.key.c_str());
        int key = FirstFreeSaveCounter(to, ours, wanted, "");
        if (key != wanted) key = FirstFreeSaveCounter(to, ours, settings.SaveCounter(), "");
        const std::string newKey = FormatSaveKey(key);
        std::vector<std::string> written;
        if (key < 1 || !adoption.CopySave(e.key, newKey, written) ||
            AppendSaveIndexEntry(logic, ourIndex, newKey, e.description) != SaveIndexResult::kOk) {
            for (const std::string& f : written) DeleteFileA(f.c_str());
            ++result.failed;
            continue;
        }
        if (checked.count(e.key) || Paths::FileExists(PathJoin(to, newKey + kChecksumExt)))
            ChecksumRecord::Enter(to, {newKey});
        // Listed now: a list that cannot note it only means it is offered again next time.
        AddToAdoptionList(to, mark);
        ours.push_back({newKey, e.description});
        if (settings.SaveCounter() <= key) settings.SetSaveCounter(NextCounter(key));
        ++result.adopted;
    }
    if (settings.SaveCounter() != counters[0] || settings.NextGameLog() != counters[1] ||
        settings.NextBoxScore() != counters[2]) {
        logic.m_pSettings = &settings;
        logic.WriteGmRecordsFile();
    }
    return result;
}
