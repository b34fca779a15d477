/*
 * Loads and saves the three universe files and picks the folder they live in. Each reader parses
 * into scratch storage and hands the result over only after the last check, so a failure leaves
 * the caller's data as it was. Each writer passes a Put method to WriteUniverseFile, which opens
 * an atomic file, lets the method fill it and commits it. A Put method and its reader must keep
 * the same fields in the same order and encoding, so change them together. Read the city names
 * before the nicknames, because the nickname reader checks home cities against the city count in
 * the settings.
 */
#include "league/UniverseFiles.h"
#include "league/AtomicFile.h"
#include <cstdint>
#include <dirent.h>
#include <sys/stat.h>
#include <cstdio>
#include <memory>
#include "league/ByteReader.h"
#include "league/LeagueLogic.h"

namespace {
// Closes the file on every return path of a reader; unique_ptr does not call it for a null
// pointer, so a failed fopen needs no special care.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

constexpr int kMaxCounter = 99999999;  // save keys and text-file numbers are 8 digits

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Option words that select something must hold one of their choices.
bool OptionsSound(const UniverseSettings& s) {
    for (int word = 0; word <= 40; ++word)
        if (!UniverseOptionInRange(word, s[word])) return false;
    return true;
}
}  // namespace

bool UniverseOptionInRange(int word, int32_t value) {
    static const struct {
        // Both bounds are inclusive and the row number is the settings word: row 6 lets the colour
        // scheme be 0-14, row 11 the user's team 0-31. Word 15 accepts any value through its full
        // range, and words 16-19 fall through to the final true.
        int lo, hi;
    } kRanges[16] = {{0, 2}, {0, 2}, {0, 1}, {0, 1},  {0, 1}, {0, 1}, {0, 14}, {0, 1},
                     {0, 1}, {0, 3}, {0, 2}, {0, 31}, {0, 1}, {0, 1}, {0, 2},  {INT32_MIN, INT32_MAX}};
    if (word >= 0 && word < 16) return value >= kRanges[word].lo && value <= kRanges[word].hi;
    if (word >= UniverseSettings::kCustomColours && word <= 40) return InRange(value, 0, 255);
    return true;
}

UniverseFileResult ReadGmRecordsFile(const std::string& path, UniverseSettings& settings) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return UniverseFileResult::kMissing;
    CByteReader r(f.get());
    if (!r.Signature(kGmRecordsSignature)) return UniverseFileResult::kBadSignature;

    // Starts as a copy of the current settings, so that what this file does not hold, such as
    // paths and nicknames, survives the assignment at the end.
    auto s = std::make_unique<UniverseSettings>(settings);
    char text[UniverseSettings::kGMNameSlot];
    for (int i = 0; i < UniverseSettings::kGMRecords && r.Ok(); ++i) {
        int n = r.CountedText(text, UniverseSettings::kGMNameSlot);
        s->SetGMName(i, text, n);
        s->SetGMRating(i, r.Word());
        s->SetGMSeason(i, r.Word());
        s->SetGMDifficulty(i, r.Word());
        s->SetGMWins(i, r.Word());
        s->SetGMLosses(i, r.Word());
        s->SetGMTies(i, r.Word());
        s->SetGMSaveNumber(i, r.Word());
        n = r.CountedText(text, UniverseSettings::kGMTeamSlot);
        s->SetGMTeam(i, text, n);
        n = r.CountedText(text, UniverseSettings::kGMDateSlot);
        s->SetGMDate(i, text, n);
    }
    s->SetSaveCounter(r.HighFirst());
    s->SetNextGameLog(r.HighFirst());
    s->SetNextBoxScore(r.HighFirst());
    for (int word = 0; word <= 40; ++word) (*s)[word] = r.Word();
    // Checked before the ranges, since values taken after a failed read mean nothing.
    if (!r.Ok()) return UniverseFileResult::kDamaged;
    if (!InRange(s->SaveCounter(), 0, kMaxCounter) || !InRange(s->NextGameLog(), 0, kMaxCounter) ||
        !InRange(s->NextBoxScore(), 0, kMaxCounter) || !OptionsSound(*s))
        return UniverseFileResult::kDamaged;
    // The career id is not stored in the file; it is derived here, once the counter is known to be
    // in range.
    s->SetCareerId(s->SaveCounter());
    settings = *s;
    return UniverseFileResult::kOk;
}

UniverseFileResult ReadNicknameFile(const std::string& path, UniverseSettings& settings) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return UniverseFileResult::kMissing;
    CByteReader r(f.get());
    if (!r.Signature(kNicknameSignature)) return UniverseFileResult::kBadSignature;

    auto s = std::make_unique<UniverseSettings>(settings);
    // With no city count loaded yet, the largest possible one is the limit, so home cities 0-199
    // pass.
    const int cities = settings.CityCount() > 0 ? settings.CityCount() : UniverseSettings::kMaxCities;
    char text[UniverseSettings::kNicknameSlot];
    for (int t = 0; t < UniverseSettings::kTeams && r.Ok(); ++t) {
        const int n = r.CountedText(text, UniverseSettings::kNicknameSlot);
        s->SetNickname(t, text, n);
        s->SetConference(t, r.Word());
        s->SetDivision(t, r.Word());
        s->SetFirstSeason(t, r.Word());
        s->SetHomeCity(t, r.Word());
        // A bad home city goes through the reader's own state, so it ends the loop and is reported
        // as damage just like a short file.
        r.Check(InRange(s->HomeCity(t), 0, cities - 1));
    }
    if (!r.Ok()) return UniverseFileResult::kDamaged;
    settings = *s;
    return UniverseFileResult::kOk;
}

UniverseFileResult ReadCityNameFile(const std::string& path, UniverseSettings& settings,
                                    std::vector<CityNameSlot>& names, std::vector<CityAbbrevSlot>& abbrevs) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return UniverseFileResult::kMissing;
    CByteReader r(f.get());
    if (!r.Signature(kCityNameSignature)) return UniverseFileResult::kBadSignature;

    const int count = r.Length(UniverseSettings::kMaxCities);
    // The arrays are sized before Ok() is asked, so Length must give a usable size even for a
    // damaged file.
    std::vector<int> lengths(static_cast<size_t>(count));
    std::vector<CityNameSlot> newNames(static_cast<size_t>(count), CityNameSlot{});
    std::vector<CityAbbrevSlot> newAbbrevs(static_cast<size_t>(count), CityAbbrevSlot{});
    for (int c = 0; c < count && r.Ok(); ++c) {
        lengths[c] = r.CountedText(newNames[c].c, CityNameSlot::kSize);
        r.Chars(newAbbrevs[c].c, 3);
        // The file holds exactly three characters with no terminator, so it is added here.
        newAbbrevs[c].c[3] = '\0';
    }
    if (!r.Ok()) return UniverseFileResult::kDamaged;
    settings.SetCityCount(count);
    // Lengths past the new count are zeroed, or a shorter list would leave old ones behind: after
    // going from 200 cities to 150, entries 150-199 become 0.
    for (int c = 0; c < UniverseSettings::kMaxCities; ++c) settings.SetCityNameLength(c, c < count ? lengths[c] : 0);
    // The old elements now belong to the local vectors and die on return, so pointers into the
    // caller's former arrays must be fetched again.
    names.swap(newNames);
    abbrevs.swap(newAbbrevs);
    return UniverseFileResult::kOk;
}

// --- The folder ---

namespace {
// Whether the folder holds a file (not only sub-folders); false when it cannot be read.
bool HoldsAFile(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    bool found = false;
    while (const dirent* e = ::readdir(dir)) {
        struct stat st;
        // The "." and ".." entries are directories and fail this test; stat follows links, so a
        // link to a regular file counts as a file.
        if (::stat(PathJoin(folder, e->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}
}  // namespace

UniverseFolderChoice ChooseUniverseFolder(const std::string& installFolder) {
    UniverseFolderChoice choice;
    // Set before the early return, so the caller has it in every case. At most one of the other
    // two names is filled, and both stay empty when there is nothing to report.
    choice.folder = Paths::UniverseFolder();
    const std::string inInstall = PathJoin(installFolder, "universe");
    // An install folder inside the data folder may hold the user's universe itself.
    if (choice.folder.empty() || installFolder.empty() || !HoldsAFile(inInstall) ||
        Paths::SameFile(inInstall, choice.folder))
        return choice;
    (Paths::OwnedByUser(inInstall) ? choice.leftBehind : choice.othersFolder) = inInstall;
    return choice;
}

// --- Writers ---

bool CLeagueLogic::WriteUniverseFile(const char* path, void (CLeagueLogic::*body)(FILE*)) {
    CAtomicFile file;
    // A null or empty path takes the same way out as a file that cannot be opened, message
    // included.
    FILE* fp = path && path[0] ? file.Open(path) : nullptr;
    if (!fp) {
        // Later in play a failed write must not end the program: the last good file stays.
        ShowMessage("Unable to create data files. Please restart system and/or reinstall game.",
                    "Data File Creation Error", 0);
        return false;
    }
    (this->*body)(fp);
    FlushFile(fp);
    // The body returns nothing, so this answer alone decides whether the write succeeded.
    if (!file.Commit()) {
        ReportWriteFailure();
        return false;
    }
    return true;
}

namespace {
// Limits a stored length to what its slot can hold, leaving room for the terminator. For a
// 40-character slot, -1 becomes 0, 39 stays and 50 becomes 39, so a wrong length word cannot make
// the writer run past the slot.
int SlotLength(int length, int slotSize) { return length < 0 ? 0 : (length > slotSize - 1 ? slotSize - 1 : length); }
}  // namespace

void CLeagueLogic::PutGmRecords(FILE* fp) {
    const UniverseSettings& s = *m_pSettings;
    PutSignature(kGmRecordsSignature, fp);
    for (int i = 0; i < UniverseSettings::kGMRecords; ++i) {
        PutCountedText(s.GMName(i), SlotLength(s.GMNameLength(i), UniverseSettings::kGMNameSlot), fp);
        PutWord(s.GMRating(i), fp);
        PutWord(s.GMSeason(i), fp);
        PutWord(s.GMDifficulty(i), fp);
        PutWord(s.GMWins(i), fp);
        PutWord(s.GMLosses(i), fp);
        PutWord(s.GMTies(i), fp);
        PutWord(s.GMSaveNumber(i), fp);
        PutCountedText(s.GMTeam(i), SlotLength(s.GMTeamLength(i), UniverseSettings::kGMTeamSlot), fp);
        PutCountedText(s.GMDate(i), SlotLength(s.GMDateLength(i), UniverseSettings::kGMDateSlot), fp);
    }
    // The three counters use another encoding than the words around them; the reader takes them
    // with HighFirst to match.
    PutHighFirst(s.SaveCounter(), fp);
    PutHighFirst(s.NextGameLog(), fp);
    PutHighFirst(s.NextBoxScore(), fp);
    for (int word = 0; word <= 40; ++word) PutWord(s[word], fp);
}

void CLeagueLogic::PutNicknames(FILE* fp) {
    const UniverseSettings& s = *m_pSettings;
    PutSignature(kNicknameSignature, fp);
    // Always writes all 32 teams, whatever the team count says, because the reader expects that
    // many and no count is stored.
    for (int t = 0; t < UniverseSettings::kTeams; ++t) {
        PutCountedText(s.Nickname(t), SlotLength(s.NicknameLength(t), UniverseSettings::kNicknameSlot), fp);
        PutWord(s.Conference(t), fp);
        PutWord(s.Division(t), fp);
        PutWord(s.FirstSeason(t), fp);
        PutWord(s.HomeCity(t), fp);
    }
}

void CLeagueLogic::PutCityNames(FILE* fp) {
    const UniverseSettings& s = *m_pSettings;
    // The count indexes the city blocks unchecked here; WriteCityNameFile makes sure beforehand
    // that they exist.
    const int count = s.CityCount();
    PutSignature(kCityNameSignature, fp);
    PutWord(count, fp);
    for (int c = 0; c < count; ++c) {
        PutCountedText(m_pCityNames[c].c, SlotLength(s.CityNameLength(c), CityNameSlot::kSize), fp);
        PutChars(m_pCityAbbrevs[c].c, 3, fp);
    }
}

bool CLeagueLogic::WriteGmRecordsFile() {
    return m_pSettings &&
        WriteUniverseFile(m_pSettings->Path(UniverseSettings::kGMRecordsPath), &CLeagueLogic::PutGmRecords);
}

bool CLeagueLogic::WriteNicknameFile() {
    return m_pSettings &&
        WriteUniverseFile(m_pSettings->Path(UniverseSettings::kNicknameFilePath), &CLeagueLogic::PutNicknames);
}

bool CLeagueLogic::WriteCityNameFile() {
    if (!m_pSettings) return false;
    // These checks come before the file is opened, so a refusal leaves the file on disk alone and
    // shows no message. A count of 0 passes without city blocks and gives a file of just the
    // signature and a zero.
    const int count = m_pSettings->CityCount();
    // The city blocks must exist for every city the count names.
    if (count < 0 || count > UniverseSettings::kMaxCities || (count > 0 && (!m_pCityNames || !m_pCityAbbrevs)))
        return false;
    return WriteUniverseFile(m_pSettings->Path(UniverseSettings::kCityNameFilePath), &CLeagueLogic::PutCityNames);
}
