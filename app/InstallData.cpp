/*
 * Loads the game's fixed data files into tables and checks them on the way in. Each reader opens
 * its file, tests the signature, reads records into local vectors, runs the matching Check
 * function, and swaps the vectors into the caller's only when everything has passed, so a failed
 * read leaves the caller's data as it was. Check functions answer an empty string for good data
 * and otherwise the first problem found, which becomes the detail of a Damaged result.
 * ReadStateToInjuryFiles runs four of the readers in order; states come first because the home
 * towns are checked against them.
 */
#include "app/InstallData.h"
#include <cstdio>
#include <memory>
#include "league/ByteReader.h"

namespace {
// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose, and
// every early return in the readers closes the file.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Builds details such as "state 12: name too long". States, towns and injuries are numbered from 1
// here, cities and plays from 0, as the callers pass them.
std::string Describe(const char* what, int index, const std::string& problem) {
    return std::string(what) + " " + std::to_string(index) + ": " + problem;
}

// Constants of the home-town scrambling: coordinate = base - stored - index +
// multiplier x ((index + 1) mod modulus), one set per axis.
constexpr int kLatitudeBase = 4711;
constexpr int kLatitudeMultiplier = 13;
constexpr int kLatitudeModulus = 17;
constexpr int kLongitudeBase = 9337;
constexpr int kLongitudeMultiplier = 7;
constexpr int kLongitudeModulus = 23;

constexpr int kMaxLatitude = 9000;  // hundredths of a degree
constexpr int kMaxLongitude = 18000;
constexpr int kShareTotal = 1000;  // thousandths
}  // namespace

InstallFileResult InstallFileResult::Missing() {
    InstallFileResult r;
    r.status = InstallFileStatus::kMissing;
    r.text = kInstallFileMissing;
    r.detail = "the file cannot be opened";
    return r;
}

InstallFileResult InstallFileResult::Damaged(const char* text, std::string detail) {
    InstallFileResult r;
    r.status = InstallFileStatus::kDamaged;
    r.text = text;
    r.detail = std::move(detail);
    return r;
}

// An empty folder gives the bare file name, which opens relative to the current directory; "data"
// and "data/" both give "data/" plus the name.
std::string InstallPath(const std::string& installFolder, const char* fileName) {
    if (installFolder.empty() || installFolder.back() == '/') return installFolder + fileName;
    return installFolder + "/" + fileName;
}

// --- Scrambling ---

int ScrambleLatitude(int latitude, int index) {
    // index is the town's zero-based position. Latitude 4000 at index 0 is stored as 4711 - 4000 -
    // 0 + 13 x 1 = 724, and the same sum on 724 gives 4000 again. The remainder wraps: at index 16
    // it is 17 mod 17 = 0, so the last term drops out.
    return kLatitudeBase - latitude - index + kLatitudeMultiplier * ((index + 1) % kLatitudeModulus);
}
int ScrambleLongitude(int longitude, int index) {
    return kLongitudeBase - longitude - index + kLongitudeMultiplier * ((index + 1) % kLongitudeModulus);
}
// The formula is its own inverse: base - stored - index + m x k gives back the coordinate.
int UnscrambleLatitude(int stored, int index) { return ScrambleLatitude(stored, index); }
int UnscrambleLongitude(int stored, int index) { return ScrambleLongitude(stored, index); }

// --- Checks ---

std::string CheckCityMarketValues(const CityMarketValues& values) {
    for (int k = 0; k < kCityMarketValues; ++k)
        if (!InRange(values.v[k], -32768, 32767)) return "value " + std::to_string(k) + " is not a 16-bit value";
    if (values.v[0] < 0) return "negative population";
    if (!InRange(values.v[18], 0, kRegions - 1)) return "region outside 0-8";
    if (!InRange(values.v[19], 1, StateRecord::kStates)) return "state outside 1-51";
    return "";
}

std::string CheckStates(const std::vector<StateRecord>& states) {
    if (static_cast<int>(states.size()) != StateRecord::kStates) return "not 51 states";
    int share = 0;
    for (int s = 0; s < StateRecord::kStates; ++s) {
        const StateRecord& st = states[s];
        if (!InRange(st.NameLength(), 0, StateNameSlot::kSize - 1)) return Describe("state", s + 1, "name too long");
        for (int k = 0; k < 3; ++k) {
            const int first = st.TownRange(k, 0), count = st.TownRange(k, 1);
            // first and count name a run of one-based town ids: first 100 with count 20 covers 100
            // to 119. An empty run is accepted whatever first holds. How many towns exist is not
            // known yet, so only the 16-bit limit is tested; CheckHomeTownCount does the rest.
            if (count < 0 || (count > 0 && (first < 1 || first + count - 1 > 32767)))
                return Describe("state", s + 1, "town range outside the town ids");
        }
        // The home-state draw walks the shares in order: they must climb to 1000 so that
        // every draw 0-999 finds a state.
        if (!InRange(st.CumulativeShare(), share, kShareTotal))
            return Describe("state", s + 1, "cumulative share falls or passes 1000");
        // The next state may not fall below this one. Equal shares are allowed and give a state no
        // draws: with 300, 300, 1000 the second state gets none and the third gets 300 to 999.
        share = st.CumulativeShare();
        // The state picture projects between two reference latitudes and two longitudes.
        if (st.RefLatitude(0) == st.RefLatitude(1) || st.RefLongitude(0) == st.RefLongitude(1))
            return Describe("state", s + 1, "reference coordinates coincide");
    }
    // A climb that stops at, say, 990 passes the loop but would leave draws 990 to 999 without a
    // state.
    if (share != kShareTotal) return "the last cumulative share is not 1000";
    return "";
}

std::string CheckHomeTownCount(const std::vector<StateRecord>& states, int towns) {
    for (size_t s = 0; s < states.size(); ++s)
        for (int k = 0; k < 3; ++k) {
            const int first = states[s].TownRange(k, 0), count = states[s].TownRange(k, 1);
            if (count > 0 && first + count - 1 > towns)
                return Describe("state", static_cast<int>(s) + 1,
                                "names town " + std::to_string(first + count - 1) + " of " + std::to_string(towns));
        }
    return "";
}

std::string CheckHomeTown(const HomeTownEntry& town) {
    // Works on the unscrambled values in hundredths of a degree: 9000 is 90 degrees, 18000 is 180.
    if (!InRange(town.Latitude(), -kMaxLatitude, kMaxLatitude)) return "latitude out of range";
    if (!InRange(town.Longitude(), -kMaxLongitude, kMaxLongitude)) return "longitude out of range";
    return "";
}

std::string CheckPlayCall(const PlayCall& play) {
    if (!InRange(play.Formation(), 0, kPlayFormationKeys - 1)) return "formation outside 0-35";
    if (!InRange(play.IsPass(), 0, 1)) return "neither run nor pass";
    if (!InRange(play.PlayType(), 0, kPlayKinds - 1)) return "play type outside 0-7";
    // The play-calling screens index lineup slots and name routes and depths by these words.
    if (!InRange(play.Carrier(), 0, 5) || !InRange(play.SecondaryReceiver(), 0, 5)) return "lineup slot outside 0-5";
    if (!InRange(play.PrimaryRoute(), 0, 7) || !InRange(play.SecondaryRoute(), 0, 7)) return "route outside 0-7";
    if (!InRange(play.SecondaryPassType(), 0, kPlayKinds - 1)) return "second pass type outside 0-7";
    if (!InRange(play.Finesse(), 0, 1) || !InRange(play.Shotgun(), 0, 1)) return "finesse or shotgun flag not 0 or 1";
    return "";
}

std::string CheckInjuryType(const InjuryType& type, int typeCount) {
    if (!InRange(type.NameLength(), 0, InjuryNameSlot::kSize - 1)) return "name too long";
    if (!InRange(type.Occasion(), 0, 3)) return "occasion outside 0-3";
    if (type.MinWeeks() < 0) return "negative weeks";
    // A maximum of kCodedWeeks or more is exempt from the comparison, so it may stand beside any
    // non-negative minimum.
    if (type.MaxWeeks() < kCodedWeeks && type.MaxWeeks() < type.MinWeeks()) return "most weeks below least weeks";
    if (!InRange(type.Condition(), 0, 100) || !InRange(type.CannotPlayAt(), 0, 100)) return "condition outside 0-100";
    if (!InRange(type.Severe(), 0, 1)) return "severe flag not 0 or 1";
    if (type.AggravationChance() < 0) return "negative aggravation chance";
    // The upper limit is included because injuries are numbered from 1 to typeCount; 0 is accepted
    // too. The target may come later in the file, so the whole count is needed, not the number
    // read so far.
    if (!InRange(type.AggravatesTo(), 0, typeCount)) return "aggravates to an unknown type";
    return "";
}

CityRecord CityRecordFromValues(const CityMarketValues& values) {
    CityRecord c;
    c.Clear();
    for (int k = 0; k <= 17; ++k) c[k] = values.v[k];
    // A tenth of the file's figure, rounded to the nearest: 12345 gives 12350 / 10 = 1235, where
    // plain integer division would give 1234. The rounding relies on value 0 not being negative,
    // which CheckCityMarketValues ensures. The loop above has copied value 0 unscaled, so this
    // comes after it.
    c.SetPopulation((values.v[0] + 5) / 10);
    c.SetRegion(values.v[18]);
    c.SetState(values.v[19]);
    c.SetReserved(values.v[20]);
    c.SetTrend(0);
    c.SetWantsFranchise(0);
    return c;
}

// --- Readers ---

InstallFileResult ReadCityMarketFile(const std::string& path, int cityCount, std::vector<CityRecord>& cities) {
    // Binary mode matters on Windows: text mode would translate line ends and take byte 26 as the
    // end of the file, which shifts or cuts the words read.
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return InstallFileResult::Missing();
    CByteReader r(f.get());
    if (!r.Signature(kCityMarketSignature)) return InstallFileResult::Damaged(kCityMarketDamaged, "wrong signature");
    // The count comes from the caller, not the file, so it is tested before sizing the vector; a
    // negative one cast to size_t would ask for an enormous allocation. Data after the last city
    // is not an error here.
    if (!InRange(cityCount, 0, kMaxInstallCities))
        return InstallFileResult::Damaged(kCityMarketDamaged, "city count outside 0-200");
    // Has to be read even so, to bring the reader to the first city's values.
    r.Word();  // not used
    std::vector<CityRecord> read(static_cast<size_t>(cityCount));
    for (int c = 0; c < cityCount; ++c) {
        CityMarketValues values;
        for (int k = 0; k < kCityMarketValues; ++k) values.v[k] = r.Word();
        if (!r.Ok()) return InstallFileResult::Damaged(kCityMarketDamaged, Describe("city", c, "the file ends early"));
        const std::string problem = CheckCityMarketValues(values);
        if (!problem.empty()) return InstallFileResult::Damaged(kCityMarketDamaged, Describe("city", c, problem));
        read[c] = CityRecordFromValues(values);
    }
    cities.swap(read);
    return InstallFileResult();
}

InstallFileResult ReadStateFile(const std::string& path, std::vector<StateRecord>& states,
                                std::vector<StateNameSlot>& names, std::vector<StateAbbrevSlot>& abbrevs) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return InstallFileResult::Missing();
    CByteReader r(f.get());
    if (!r.Signature(kStateSignature)) return InstallFileResult::Damaged(kStateDamaged, "wrong signature");
    const int n = StateRecord::kStates;
    std::vector<StateRecord> readStates(n);
    std::vector<StateNameSlot> readNames(n);
    std::vector<StateAbbrevSlot> readAbbrevs(n);
    for (int s = 0; s < n; ++s) {
        StateRecord& st = readStates[s];
        st.Clear();
        readNames[s].Clear();
        readAbbrevs[s].Clear();
        st.SetNameLength(r.CountedText(readNames[s].c, StateNameSlot::kSize));
        r.Chars(readAbbrevs[s].c, 2);
        for (int k = 0; k < kStateValues; ++k) st[1 + k] = r.Word();
        if (!r.Ok())
            return InstallFileResult::Damaged(kStateDamaged,
                                              Describe("state", s + 1, "name too long or the file ends early"));
    }
    if (!r.AtEnd()) return InstallFileResult::Damaged(kStateDamaged, "data after the 51st state");
    // Runs after the loop, as the cumulative shares can only be judged across all 51 states.
    const std::string problem = CheckStates(readStates);
    if (!problem.empty()) return InstallFileResult::Damaged(kStateDamaged, problem);
    // The three vectors are parallel, one index for a state's record, name and abbreviation, so
    // they are replaced together.
    states.swap(readStates);
    names.swap(readNames);
    abbrevs.swap(readAbbrevs);
    return InstallFileResult();
}

InstallFileResult ReadHomeTownFile(const std::string& path, const std::vector<StateRecord>& states,
                                   std::vector<HomeTownEntry>& towns) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return InstallFileResult::Missing();
    CByteReader r(f.get());
    if (!r.Signature(kHomeTownSignature)) return InstallFileResult::Damaged(kHomeTownDamaged, "wrong signature");
    const int count = r.Word();
    if (!r.Ok() || count < 0) return InstallFileResult::Damaged(kHomeTownDamaged, "no town count");
    // states must already be loaded: this finds a state that refers past the last town before any
    // town is read. An empty vector would pass without testing anything.
    const std::string shortfall = CheckHomeTownCount(states, count);
    if (!shortfall.empty()) return InstallFileResult::Damaged(kHomeTownDamaged, shortfall);
    std::vector<HomeTownEntry> read(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int lat = r.Word();
        const int lon = r.Word();
        if (!r.Ok())
            return InstallFileResult::Damaged(kHomeTownDamaged, Describe("town", i + 1, "the file ends early"));
        // Uses i, not i + 1: the scrambling works with the zero-based position, while messages
        // count towns from 1. A different index would give wrong coordinates.
        read[i].SetLatitude(UnscrambleLatitude(lat, i));
        read[i].SetLongitude(UnscrambleLongitude(lon, i));
        const std::string problem = CheckHomeTown(read[i]);
        if (!problem.empty()) return InstallFileResult::Damaged(kHomeTownDamaged, Describe("town", i + 1, problem));
    }
    if (!r.AtEnd()) return InstallFileResult::Damaged(kHomeTownDamaged, "data after the last town");
    towns.swap(read);
    return InstallFileResult();
}

InstallFileResult ReadPlayCallFile(const std::string& path, std::vector<PlayCall>& plays) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return InstallFileResult::Missing();
    CByteReader r(f.get());
    if (!r.Signature(kPlayCallSignature)) return InstallFileResult::Damaged(kPlayCallDamaged, "wrong signature");
    const int count = r.Word();
    // A negative count would turn into a huge size in the vector below.
    if (!r.Ok() || count < 0) return InstallFileResult::Damaged(kPlayCallDamaged, "no play count");
    std::vector<PlayCall> read(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p) {
        for (int k = 0; k < PlayCall::kWords; ++k) read[p][k] = r.Word();
        if (!r.Ok()) return InstallFileResult::Damaged(kPlayCallDamaged, Describe("play", p, "the file ends early"));
        const std::string problem = CheckPlayCall(read[p]);
        if (!problem.empty()) return InstallFileResult::Damaged(kPlayCallDamaged, Describe("play", p, problem));
    }
    if (!r.AtEnd()) return InstallFileResult::Damaged(kPlayCallDamaged, "data after the last play");
    plays.swap(read);
    return InstallFileResult();
}

InstallFileResult ReadInjuryFile(const std::string& path, std::vector<InjuryType>& types,
                                 std::vector<InjuryNameSlot>& names) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return InstallFileResult::Missing();
    CByteReader r(f.get());
    if (!r.Signature(kInjurySignature)) return InstallFileResult::Damaged(kInjuryDamaged, "wrong signature");
    const int count = r.Word();
    if (!r.Ok() || count < 0) return InstallFileResult::Damaged(kInjuryDamaged, "no injury count");
    std::vector<InjuryType> readTypes(static_cast<size_t>(count));
    std::vector<InjuryNameSlot> readNames(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        InjuryType& t = readTypes[i];
        t.Clear();
        readNames[i].Clear();
        t.SetNameLength(r.CountedText(readNames[i].c, InjuryNameSlot::kSize));
        for (int k = 0; k < kInjuryValues; ++k) t[1 + k] = r.Word();
        if (!r.Ok())
            return InstallFileResult::Damaged(kInjuryDamaged,
                                              Describe("injury", i + 1, "name too long or the file ends early"));
        const std::string problem = CheckInjuryType(t, count);
        if (!problem.empty()) return InstallFileResult::Damaged(kInjuryDamaged, Describe("injury", i + 1, problem));
    }
    if (!r.AtEnd()) return InstallFileResult::Damaged(kInjuryDamaged, "data after the last injury");
    types.swap(readTypes);
    names.swap(readNames);
    return InstallFileResult();
}

InstallFileResult ReadStateToInjuryFiles(const std::string& installFolder, InstallTables& t) {
    // Each file is read aside first so that a failure of one leaves its tables untouched.
    std::vector<StateRecord> states;
    std::vector<StateNameSlot> stateNames;
    std::vector<StateAbbrevSlot> stateAbbrevs;
    InstallFileResult r = ReadStateFile(InstallPath(installFolder, kStateFileName), states, stateNames, stateAbbrevs);
    if (!r.Ok()) return r;
    // The new states must be in t before the home towns are read, as those are checked against
    // t.states.
    t.states.swap(states);
    t.stateNames.swap(stateNames);
    t.stateAbbrevs.swap(stateAbbrevs);

    // From here on a failure leaves the earlier files' tables already replaced: a damaged injury
    // file returns with the new states, towns and plays in t. A caller must not take a failed
    // result to mean that nothing changed.
    r = ReadHomeTownFile(InstallPath(installFolder, kHomeTownFileName), t.states, t.homeTowns);
    if (!r.Ok()) return r;
    // Counts are set only after a successful read, from the vector's size, so the two agree.
    t.counts.SetHomeTowns(static_cast<int>(t.homeTowns.size()));

    r = ReadPlayCallFile(InstallPath(installFolder, kPlayCallFileName), t.playCalls);
    if (!r.Ok()) return r;
    t.counts.SetPlayCalls(static_cast<int>(t.playCalls.size()));

    r = ReadInjuryFile(InstallPath(installFolder, kInjuryFileName), t.injuryTypes, t.injuryNames);
    if (!r.Ok()) return r;
    t.counts.SetInjuryTypes(static_cast<int>(t.injuryTypes.size()));
    return r;
}
