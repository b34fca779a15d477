/*
 * Turns in-memory tables into install data files in two stages. Each writer first runs over its
 * whole table and returns a text at the first bad record, so nothing on disk is touched until
 * every record has passed. It then hands WriteAtomically a lambda that puts the signature and the
 * records in file order. That helper owns the file, the output object and the final commit, so the
 * lambdas only emit data and report no errors themselves.
 */
#include "app/InstallDataWriter.h"
#include <functional>
#include "league/AtomicFile.h"
#include "league/LeagueLogic.h"

namespace {
// The range of a signed 16-bit word: 32767 passes, 32768 does not. It is applied to record values
// and also to the counts that are themselves stored as words.
bool IsWord(int v) { return v >= -32768 && v <= 32767; }

// Builds texts such as "state 3: value not 16-bit". Callers choose the base of the index: cities
// and plays are numbered from 0, states, towns and injuries from 1.
std::string Numbered(const char* what, int index, const std::string& problem) {
    return std::string(what) + " " + std::to_string(index) + ": " + problem;
}

// Writes the body through an atomic file; the old file survives any failure.
std::string WriteAtomically(const std::string& path, const std::function<void(CLeagueLogic&, FILE*)>& body) {
    CAtomicFile file;
    FILE* fp = file.Open(path);
    if (!fp) return "cannot create " + path;
    CLeagueLogic logic;
    body(logic, fp);
    // The flush has to come before the disk-full test, so that a failure in the last writes is
    // seen too. When the disk is full, Commit is not reached.
    logic.FlushFile(fp);
    if (logic.DiskFull() || !file.Commit()) return "cannot write " + path;
    return "";
}
}  // namespace

// Exactly 200 cities are accepted and 201 refused. After the signature and the count come 21 words
// per city, so two cities give 1 + 42 = 43 words.
std::string WriteCityMarketFile(const std::string& path, const std::vector<CityMarketValues>& cities) {
    if (static_cast<int>(cities.size()) > kMaxInstallCities) return "more than 200 cities";
    for (size_t c = 0; c < cities.size(); ++c) {
        const std::string problem = CheckCityMarketValues(cities[c]);
        if (!problem.empty()) return Numbered("city", static_cast<int>(c), problem);
    }
    return WriteAtomically(path, [&](CLeagueLogic& out, FILE* fp) {
        out.PutSignature(kCityMarketSignature, fp);
        out.PutWord(static_cast<int>(cities.size()), fp);  // not read back; the city count
        for (const CityMarketValues& city : cities)
            for (int k = 0; k < kCityMarketValues; ++k) out.PutWord(city.v[k], fp);
    });
}

std::string WriteStateFile(const std::string& path, const std::vector<StateRecord>& states,
                           const std::vector<StateNameSlot>& names, const std::vector<StateAbbrevSlot>& abbrevs) {
    // The three tables are parallel: entry s of each describes the same state, and the loops below
    // index them together.
    if (names.size() != states.size() || abbrevs.size() != states.size()) return "state tables differ in size";
    // A copy, because the name lengths are set from the names before the check while the caller's
    // table stays as it was.
    std::vector<StateRecord> sound = states;
    for (size_t s = 0; s < sound.size(); ++s) {
        sound[s].SetNameLength(names[s].Length());
        if (abbrevs[s].Length() != 2) return Numbered("state", static_cast<int>(s) + 1, "abbreviation not 2 letters");
        // Starts at 1, matching the writing loop, which puts words 1 to 16. The name length goes
        // out with the counted text instead.
        for (int k = 1; k < StateRecord::kWords; ++k)
            if (!IsWord(sound[s][k])) return Numbered("state", static_cast<int>(s) + 1, "value not 16-bit");
    }
    // Checks the table as a whole, so it has to wait until every name length is set. Its text is
    // returned without a state number added here.
    const std::string problem = CheckStates(sound);
    if (!problem.empty()) return problem;
    return WriteAtomically(path, [&](CLeagueLogic& out, FILE* fp) {
        out.PutSignature(kStateSignature, fp);
        for (size_t s = 0; s < sound.size(); ++s) {
            out.PutCountedText(names[s].c, sound[s].NameLength(), fp);
            out.PutChars(abbrevs[s].c, 2, fp);
            for (int k = 0; k < kStateValues; ++k) out.PutWord(sound[s][1 + k], fp);
        }
    });
}

// The scrambling depends on the town's position, so moving a town within the table changes the
// words stored for it. The check and the writing loop must use the same zero-based i, although
// messages show i + 1.
std::string WriteHomeTownFile(const std::string& path, const std::vector<HomeTownEntry>& towns) {
    const int count = static_cast<int>(towns.size());
    if (!IsWord(count)) return "too many towns";
    for (int i = 0; i < count; ++i) {
        const std::string problem = CheckHomeTown(towns[i]);
        if (!problem.empty()) return Numbered("town", i + 1, problem);
        // A coordinate that passes CheckHomeTown can still leave the 16-bit range once scrambled,
        // so the stored form is tested separately.
        if (!IsWord(ScrambleLatitude(towns[i].Latitude(), i)) || !IsWord(ScrambleLongitude(towns[i].Longitude(), i)))
            return Numbered("town", i + 1, "scrambled coordinate does not fit 16 bits");
    }
    return WriteAtomically(path, [&](CLeagueLogic& out, FILE* fp) {
        out.PutSignature(kHomeTownSignature, fp);
        out.PutWord(count, fp);
        for (int i = 0; i < count; ++i) {
            out.PutWord(ScrambleLatitude(towns[i].Latitude(), i), fp);
            out.PutWord(ScrambleLongitude(towns[i].Longitude(), i), fp);
        }
    });
}

std::string WritePlayCallFile(const std::string& path, const std::vector<PlayCall>& plays) {
    const int count = static_cast<int>(plays.size());
    if (!IsWord(count)) return "too many plays";
    for (int p = 0; p < count; ++p) {
        // Plays have no name, so every word from 0 on is checked and later written.
        for (int k = 0; k < PlayCall::kWords; ++k)
            if (!IsWord(plays[p][k])) return Numbered("play", p, "value not 16-bit");
        const std::string problem = CheckPlayCall(plays[p]);
        if (!problem.empty()) return Numbered("play", p, problem);
    }
    return WriteAtomically(path, [&](CLeagueLogic& out, FILE* fp) {
        out.PutSignature(kPlayCallSignature, fp);
        out.PutWord(count, fp);
        for (const PlayCall& play : plays)
            for (int k = 0; k < PlayCall::kWords; ++k) out.PutWord(play[k], fp);
    });
}

std::string WriteInjuryFile(const std::string& path, const std::vector<InjuryType>& types,
                            const std::vector<InjuryNameSlot>& names) {
    const int count = static_cast<int>(types.size());
    if (names.size() != types.size()) return "injury tables differ in size";
    if (!IsWord(count)) return "too many injuries";
    std::vector<InjuryType> sound = types;
    for (int i = 0; i < count; ++i) {
        // Set before CheckInjuryType runs, so that the check sees the length that will be written
        // and not the one the caller had in the record.
        sound[i].SetNameLength(names[i].Length());
        for (int k = 1; k < InjuryType::kWords; ++k)
            if (!IsWord(sound[i][k])) return Numbered("injury", i + 1, "value not 16-bit");
        // The check is given the size of the whole table as well as the record, so the same injury
        // type may pass in one table and fail in another.
        const std::string problem = CheckInjuryType(sound[i], count);
        if (!problem.empty()) return Numbered("injury", i + 1, problem);
    }
    return WriteAtomically(path, [&](CLeagueLogic& out, FILE* fp) {
        out.PutSignature(kInjurySignature, fp);
        out.PutWord(count, fp);
        for (int i = 0; i < count; ++i) {
            out.PutCountedText(names[i].c, sound[i].NameLength(), fp);
            for (int k = 0; k < kInjuryValues; ++k) out.PutWord(sound[i][1 + k], fp);
        }
    });
}
