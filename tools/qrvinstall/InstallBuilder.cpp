/*
 * Builds the install folder from the CSV and text sources, reads a finished folder back to check
 * it, and records its path in the registry. BuildInstallFolder loads a source into memory, checks
 * it and writes the matching install file before it turns to the next; faults there travel as
 * SourceError. VerifyInstallFolder works from the install files alone and gathers its faults in a
 * list, so one run can report several. RegisterInstallFolder returns its fault as text. States are
 * loaded first, because cities refer to them by abbreviation and the number of home towns is
 * checked against their records.
 */
#include "tools/qrvinstall/InstallBuilder.h"
#include <climits>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include "app/InstallData.h"
#include "app/InstallDataWriter.h"
#include "league/AtomicFile.h"
#include "league/LeagueLogic.h"
#include "league/UniverseFiles.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "storage/ScheduleTemplate.h"
#include "storage/TeamPrefs.h"
#include "tools/qrvinstall/SourceTable.h"

namespace {
constexpr int kTeams = 32;
// The name stores are read here into buffers of 80 characters, which leaves 79 for the text and
// one for the ending null.
constexpr int kLibraryTextMax = 79;
constexpr int kCityNameMax = CityNameSlot::kSize - 1;
constexpr int kStateNameMax = StateNameSlot::kSize - 1;
constexpr int kInjuryNameMax = InjuryNameSlot::kSize - 1;
constexpr int kFirstNameMax = FirstNameSlot::kSize - 1;
constexpr int kLastNameMax = LastNameSlot::kSize - 1;

// Bridges two ways of reporting: the writers and checks return a fault text, empty on success,
// while the build stops by exception.
void Require(const std::string& fault) {
    if (!fault.empty()) throw SourceError(fault);
}

std::string Source(const std::string& folder, const std::string& name) { return PathJoin(folder, name); }

// --- Sources ---

struct StateSources {
    // The three vectors run in step, with state id n at index n - 1. The map gives the id itself,
    // 1-51, not the index.
    std::vector<StateRecord> records;
    std::vector<StateNameSlot> names;
    std::vector<StateAbbrevSlot> abbrevs;
    std::map<std::string, int> idByAbbrev;
};

StateSources LoadStates(const std::string& data) {
    const CSourceTable t = CSourceTable::LoadCsv(Source(data, "states.csv"));
    if (t.Rows() != StateRecord::kStates) throw SourceError("states.csv: not 51 states");
    StateSources s;
    // Words 2-16. The map's west longitude (word 11) is drawn on the column of word 16 and its
    // east longitude (word 12) on that of word 15, as the home-town screen places its marker.
    static const char* const kWordColumns[] = {
        "range1_first", "range1_count",          "range2_first",  "range2_count",  "range3_first",
        "range3_count", "cum_share_thousandths", "map_lat_north", "map_lat_south", "map_lon_west",
        "map_lon_east", "pic_y_north",           "pic_y_south",   "pic_x_east",    "pic_x_west"};
    for (int r = 0; r < t.Rows(); ++r) {
        // Later code finds a state by position, so the id column has to agree with the row: row 0
        // must hold id 1.
        if (t.Int(r, "id") != r + 1) throw SourceError(t.Where(r, "id") + ": ids must run 1-51 in order");
        StateRecord rec;
        rec.Clear();
        // The source value is divided by ten with the remainder dropped, so 12345 is stored as
        // 1234. The upper limit 327670 becomes 32767, the largest signed 16-bit number.
        rec.SetPopulation(t.Int(r, "population_k", 0, 327670) / 10);
        // The order of kWordColumns decides the target word: k = 0 fills word 2 and k = 14 fills
        // word 16. Moving a name in that table moves its data in the record.
        for (int k = 0; k < 15; ++k) rec[2 + k] = t.Int(r, kWordColumns[k]);
        StateNameSlot name;
        name.Clear();
        name.Set(t.Name(r, "name", kStateNameMax).c_str());
        const std::string abbrev = t.Name(r, "abbr", 2);
        // The length limit passed to Name stops longer texts, and this test stops shorter ones.
        if (abbrev.size() != 2) throw SourceError(t.Where(r, "abbr") + ": not two letters");
        StateAbbrevSlot ab;
        ab.Clear();
        ab.Set(abbrev.c_str());
        // emplace refuses a key it already holds. A second state with the same abbreviation would
        // leave the state of a city in cities.csv unclear.
        if (!s.idByAbbrev.emplace(abbrev, r + 1).second) throw SourceError(t.Where(r, "abbr") + ": appears twice");
        s.records.push_back(rec);
        s.names.push_back(name);
        s.abbrevs.push_back(ab);
    }
    return s;
}

struct CitySources {
    // Parallel vectors: index i in all three is the city whose index column is i.
    std::vector<CityMarketValues> market;
    std::vector<CityNameSlot> names;
    std::vector<CityAbbrevSlot> abbrevs;
};

CitySources LoadCities(const std::string& data, const StateSources& states) {
    const CSourceTable t = CSourceTable::LoadCsv(Source(data, "cities.csv"));
    if (t.Rows() < 1 || t.Rows() > kMaxInstallCities) throw SourceError("cities.csv: 1-200 cities needed");
    static const char* const kValueColumns[18] = {
        "pop_thousands", "growth",           "income_100usd", "poverty_tenths_pct", "entertainment",     "sep_high_f",
        "sep_low_f",     "sep_humidity_pct", "dec_high_f",    "dec_low_f",          "dec_humidity_pct",  "days_90f",
        "snow_days",     "storm_days",       "elevation_ft",  "lat_centideg",       "lon_centideg_west", "has_team"};
    CitySources c;
    for (int r = 0; r < t.Rows(); ++r) {
        // City indexes start at 0, unlike the state, town and injury ids, and nicknames.csv points
        // at a home city by this number.
        if (t.Int(r, "index") != r) throw SourceError(t.Where(r, "index") + ": indexes must run from 0 in order");
        CityMarketValues v{};
        // Columns 0-17 go to the value of the same number. The region, the state id and a fixed 0
        // follow in 18, 19 and 20, so the order of kValueColumns is part of the record layout.
        for (int k = 0; k < 18; ++k) v.v[k] = t.Int(r, kValueColumns[k]);
        v.v[18] = t.Int(r, "region", 0, kRegions - 1);
        // The source names the state by abbreviation, and the record keeps its id from 1 to 51.
        // This is why LoadStates has to run before the cities are loaded.
        const auto state = states.idByAbbrev.find(t.Text(r, "state"));
        if (state == states.idByAbbrev.end()) throw SourceError(t.Where(r, "state") + ": unknown state");
        v.v[19] = state->second;
        v.v[20] = 0;
        // Runs after values 18-20 are set, so the check sees the whole record and not a
        // half-filled one.
        const std::string fault = CheckCityMarketValues(v);
        if (!fault.empty()) throw SourceError(t.Where(r, "name") + ": " + fault);
        CityNameSlot name;
        name.Clear();
        name.Set(t.Name(r, "name", kCityNameMax).c_str());
        const std::string abbrev = t.Name(r, "abbr", 3);
        if (abbrev.size() != 3) throw SourceError(t.Where(r, "abbr") + ": not three letters");
        CityAbbrevSlot ab;
        ab.Clear();
        ab.Set(abbrev.c_str());
        c.market.push_back(v);
        c.names.push_back(name);
        c.abbrevs.push_back(ab);
    }
    return c;
}

struct TownSources {
    // Entry i and name i belong to the same town, id i + 1. The two go to different files, the
    // coordinates to the home-town file and the names to Townset, and the id is what joins them
    // again.
    std::vector<HomeTownEntry> entries;
    std::vector<std::string> names;
};

TownSources LoadTowns(const std::string& data) {
    const CSourceTable t = CSourceTable::LoadCsv(Source(data, "hometowns.csv"));
    TownSources s;
    for (int r = 0; r < t.Rows(); ++r) {
        // Ids without gaps keep the coordinates and the Townset strings in step, since both are
        // numbered by position when they are written.
        if (t.Int(r, "id") != r + 1) throw SourceError(t.Where(r, "id") + ": ids must run from 1 in order");
        HomeTownEntry e;
        e.SetLatitude(t.Int(r, "lat_centideg"));
        e.SetLongitude(t.Int(r, "lon_centideg_west"));
        const std::string fault = CheckHomeTown(e);
        if (!fault.empty()) throw SourceError(t.Where(r, "id") + ": " + fault);
        s.entries.push_back(e);
        s.names.push_back(t.Name(r, "name", kLibraryTextMax));
    }
    return s;
}

void LoadPlayCalls(const std::string& data, std::vector<PlayCall>& plays) {
    const CSourceTable t = CSourceTable::LoadCsv(Source(data, "playbook.csv"));
    // Cells are read by position and not by column name, so a wrong number of columns must be
    // refused before any row is read.
    if (t.Columns() != PlayCall::kWords) throw SourceError("playbook.csv: 11 columns needed");
    for (int r = 0; r < t.Rows(); ++r) {
        PlayCall p;
        for (int k = 0; k < PlayCall::kWords; ++k) p[k] = t.Int(r, k);
        const std::string fault = CheckPlayCall(p);
        if (!fault.empty()) throw SourceError(t.Where(r, "key") + ": " + fault);
        plays.push_back(p);
    }
}

void LoadInjuries(const std::string& data, std::vector<InjuryType>& types, std::vector<InjuryNameSlot>& names) {
    const CSourceTable t = CSourceTable::LoadCsv(Source(data, "injuries.csv"));
    static const char* const kColumns[kInjuryValues] = {"occasion",  "min_weeks",          "max_weeks",
                                                        "frequency", "condition_pct",      "cannot_play_at_or_below",
                                                        "severe",    "aggravation_chance", "aggravates_to"};
    for (int r = 0; r < t.Rows(); ++r) {
        if (t.Int(r, "id") != r + 1) throw SourceError(t.Where(r, "id") + ": ids must run from 1 in order");
        InjuryNameSlot name;
        name.Clear();
        InjuryType type;
        type.Clear();
        // Set returns the length that goes into the record, so the name and its length are stored
        // in one step and cannot differ.
        type.SetNameLength(name.Set(t.Name(r, "name", kInjuryNameMax).c_str()));
        // Column k fills word 1 + k, so kColumns must keep the order of the record.
        for (int k = 0; k < kInjuryValues; ++k) type[1 + k] = t.Int(r, kColumns[k]);
        types.push_back(type);
        names.push_back(name);
    }
    // A second pass, because the check needs the number of all injury types, which is not known
    // until the last row is loaded. Types and rows share their index, so i also finds the source
    // row for the message.
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string fault = CheckInjuryType(types[i], static_cast<int>(types.size()));
        if (!fault.empty()) throw SourceError(t.Where(static_cast<int>(i), "id") + ": " + fault);
    }
}

ScheduleTemplate LoadSchedule(const std::string& path) {
    const CSourceTable t = CSourceTable::LoadCsv(path);
    // Copies the rows without judging them. The checks come with WriteScheduleTemplate, which is
    // told whether the template is the base or a yearly one.
    ScheduleTemplate s;
    for (int r = 0; r < t.Rows(); ++r) {
        ScheduleTemplateEntry e;
        e.team = t.Int(r, "team");
        e.week = t.Int(r, "week");
        e.site = t.Int(r, "site");
        // The file stores the division flag before the conference flag.
        e.division = t.Int(r, "div_game");
        e.conference = t.Int(r, "conf_game");
        e.opponent = t.Int(r, "opponent");
        s.entries.push_back(e);
    }
    return s;
}

void LoadPrefs(const std::string& data, TeamPrefsTemplate& prefs) {
    const CSourceTable t = CSourceTable::LoadCsv(Source(data, "prefs.csv"));
    // The values are taken by position after the team column, so the table's shape is checked
    // first: 32 rows of 1 + 120 columns.
    if (t.Rows() != kTeamPrefsTeams || t.Columns() != 1 + kTeamPrefsWords)
        throw SourceError("prefs.csv: 32 rows of a team and 120 values needed");
    for (int r = 0; r < t.Rows(); ++r) {
        // The row number alone decides which team gets the words, so a row out of order would hand
        // one team's values to another.
        if (t.Int(r, "team") != r) throw SourceError(t.Where(r, "team") + ": teams must run 0-31 in order");
        for (int k = 0; k < kTeamPrefsWords; ++k) prefs.words[r][k] = t.Int(r, 1 + k);
    }
}

// --- Name stores ---

using NameStore = std::vector<std::pair<int, std::string>>;

// Numbers the names from firstId on and stores their count as text under countId. With firstId
// 2001, countId 2999 and 300 names, the ids run 2001-2300 and 2999 holds "300". A countId of 0
// means the list has no count entry.
void AddList(NameStore& store, int firstId, int countId, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) store.emplace_back(firstId + static_cast<int>(i), names[i]);
    if (countId > 0) store.emplace_back(countId, std::to_string(names.size()));
}

void WriteNameStore(const std::string& path, const NameStore& store) {
    // Ids are compared before the file is opened, so a clash leaves the store on disk untouched. A
    // clash would arise if one list ran into another's ids or into a count id.
    std::set<int> ids;
    for (const auto& entry : store)
        if (!ids.insert(entry.first).second)
            throw SourceError(path + ": string id " + std::to_string(entry.first) + " twice");
    CAtomicFile file;
    FILE* fp = file.Open(path);
    if (!fp) throw SourceError("cannot create " + path);
    // One string per line: the id, a tab, the text and a CRLF.
    for (const auto& entry : store) std::fprintf(fp, "%d\t%s\r\n", entry.first, entry.second.c_str());
    if (!file.Commit()) throw SourceError("cannot write " + path);
}

// A list whose ids run from base + 1 and whose count sits at countId must stay below it.
std::vector<std::string> LoadList(const std::string& data, const char* file, int maxLen, int room) {
    std::vector<std::string> names = LoadNameList(Source(data, std::string("names/") + file), maxLen);
    // room is the largest number of names that ends before the count id. For a list from 1001 with
    // its count at 1999 that is 998; with the count at 9999 it is 8998, so the last name can sit
    // at 9998.
    if (names.empty() || static_cast<int>(names.size()) > room)
        throw SourceError(std::string("names/") + file + ": needs 1-" + std::to_string(room) + " names");
    return names;
}

void WriteNameStores(const std::string& data, const std::string& install, const TownSources& towns) {
    NameStore given;
    for (int k = 0; k < 4; ++k) {
        const std::string file = "given" + std::to_string(k + 1) + ".txt";
        // Each list gets its own block of a thousand ids: k = 3 has its names from 3001 and its
        // count at 3999. The same numbers stand in VerifyNameStores and in
        // PoolWorld::LoadInstallFolder and must change together.
        AddList(given, 1000 * k + 1, 1000 * k + 999, LoadList(data, file.c_str(), kFirstNameMax, 998));
    }
    WriteNameStore(PathJoin(install, "Givenset.txt"), given);

    NameStore sur;
    AddList(sur, 1, 999, LoadList(data, "surnames1.txt", kLastNameMax, 998));
    // The second list's count sits at id 9999, which is never drawn as a name.
    AddList(sur, 1001, 9999, LoadList(data, "surnames2.txt", kLastNameMax, 8998));
    WriteNameStore(PathJoin(install, "Surnset.txt"), sur);

    NameStore schools;
    // Colleges have no count entry, as countId is 0; a reader has to know by other means where the
    // list ends.
    AddList(schools, 1, 0, LoadList(data, "colleges.txt", kLibraryTextMax, 32767));
    WriteNameStore(PathJoin(install, "Schoolset.txt"), schools);

    NameStore townNames;
    // The town names also go without a count. Their number is that of the entries in the home-town
    // file, which VerifyNameStores is given to test them.
    AddList(townNames, 1, 0, towns.names);
    WriteNameStore(PathJoin(install, "Townset.txt"), townNames);
}

// --- The universe files' install copies ---

void WriteCityAndNicknameCopies(const std::string& data, const std::string& install, const CitySources& cities) {
    auto settings = std::make_unique<UniverseSettings>();
    // Working copies, since cities is const here and the writer object below is handed plain
    // pointers to the data.
    std::vector<CityNameSlot> names = cities.names;
    std::vector<CityAbbrevSlot> abbrevs = cities.abbrevs;
    const int cityCount = static_cast<int>(names.size());
    settings->SetCityCount(cityCount);
    for (int c = 0; c < cityCount; ++c) settings->SetCityNameLength(c, names[c].Length());

    const CSourceTable t = CSourceTable::LoadCsv(Source(data, "nicknames.csv"));
    if (t.Rows() != kTeams) throw SourceError("nicknames.csv: 32 teams needed");
    for (int r = 0; r < kTeams; ++r) {
        if (t.Int(r, "team") != r) throw SourceError(t.Where(r, "team") + ": teams must run 0-31 in order");
        settings->SetNickname(r, t.Name(r, "nickname", UniverseSettings::kNicknameSlot - 1).c_str());
        settings->SetConference(r, t.Int(r, "conference"));
        settings->SetDivision(r, t.Int(r, "division"));
        settings->SetFirstSeason(r, t.Int(r, "first_season"));
        // The limit ties a team to a city that was really loaded: with 50 cities the index may be
        // 0-49.
        settings->SetHomeCity(r, t.Int(r, "home_city_index", 0, cityCount - 1));
    }
    // The two write calls below take no path, so the target files must be set in the settings
    // beforehand.
    if (!settings->SetPath(UniverseSettings::kCityNameFilePath, PathJoin(install, "cities.qdt")) ||
        !settings->SetPath(UniverseSettings::kNicknameFilePath, PathJoin(install, "nicks.qdt")))
        throw SourceError("install folder path too long");
    // The logic object borrows the settings and both vectors. They are declared before it and so
    // outlive it, and the vectors must not grow once data() has been taken.
    CLeagueLogic logic;
    logic.m_pSettings = settings.get();
    logic.m_pCityNames = names.data();
    logic.m_pCityAbbrevs = abbrevs.data();
    if (!logic.WriteCityNameFile()) throw SourceError("cannot write cities.qdt");
    if (!logic.WriteNicknameFile()) throw SourceError("cannot write nicks.qdt");
}
}  // namespace

// Runs the sources in a fixed order and writes as it goes. The first fault throws and ends the
// build, and files written before it stay in the folder, so a folder is complete when this returns
// normally.
void BuildInstallFolder(const std::string& data, const std::string& install) {
    if (!Paths::EnsureFolder(install)) throw SourceError("cannot create " + install);

    const StateSources states = LoadStates(data);
    Require(WriteStateFile(PathJoin(install, kStateFileName), states.records, states.names, states.abbrevs));

    const CitySources cities = LoadCities(data, states);
    Require(WriteCityMarketFile(PathJoin(install, kCityMarketFileName), cities.market));
    WriteCityAndNicknameCopies(data, install, cities);

    const TownSources towns = LoadTowns(data);
    // The states' town ranges must fit the number of towns loaded, so this needs both sources and
    // comes before the home-town file is written.
    Require(CheckHomeTownCount(states.records, static_cast<int>(towns.entries.size())));
    Require(WriteHomeTownFile(PathJoin(install, kHomeTownFileName), towns.entries));

    std::vector<PlayCall> plays;
    LoadPlayCalls(data, plays);
    Require(WritePlayCallFile(PathJoin(install, kPlayCallFileName), plays));

    std::vector<InjuryType> injuries;
    std::vector<InjuryNameSlot> injuryNames;
    LoadInjuries(data, injuries, injuryNames);
    Require(WriteInjuryFile(PathJoin(install, kInjuryFileName), injuries, injuryNames));

    const std::string base = Source(data, "schedules/schedu.csv");
    Require(WriteScheduleTemplate(PathJoin(install, kBaseScheduleFileName), LoadSchedule(base),
                                  ScheduleTemplateKind::kBase));
    for (int n = 1; n <= kYearlyTemplates; ++n) {
        const std::string name = YearlyTemplateFileName(n);
        // The last four characters of the template's name are replaced by ".csv", so source and
        // install file share the rest of their name.
        const std::string src = Source(data, "schedules/" + name.substr(0, name.size() - 4) + ".csv");
        const std::string fault =
            WriteScheduleTemplate(PathJoin(install, name), LoadSchedule(src), ScheduleTemplateKind::kYearly);
        // Thrown here and not through Require so that the message can name the source; with
        // several yearly templates the fault text alone would not show which one is meant.
        if (!fault.empty()) throw SourceError(src + ": " + fault);
    }

    auto prefs = std::make_unique<TeamPrefsTemplate>();
    LoadPrefs(data, *prefs);
    Require(WriteTeamPrefsFile(PathJoin(install, kTeamPrefsFileName), *prefs));

    WriteNameStores(data, install, towns);
}

namespace {
// Checks a name store: every id from first to first + count - 1 answers a text.
void CheckStore(HMODULE lib, const char* store, int first, int count, std::vector<std::string>& faults) {
    // Stops at the first id without text, so a truncated list adds one fault and not one per
    // missing name. With first 1001 and count 300 it tests ids 1001-1300; a count of 0 tests
    // nothing.
    char buf[80];
    for (int id = first; id < first + count; ++id)
        if (LoadStringA(lib, static_cast<UINT>(id), buf, sizeof buf) <= 0) {
            faults.push_back(std::string(store) + ": no text for id " + std::to_string(id));
            return;
        }
}

// Returns 0 both for a missing string and for one that is no number, and the caller reports any
// count below 1.
int CountString(HMODULE lib, int id) {
    char buf[80];
    return LoadStringA(lib, static_cast<UINT>(id), buf, sizeof buf) > 0 ? std::atoi(buf) : 0;
}

void VerifyNameStores(const std::string& install, int townCount, std::vector<std::string>& faults) {
    SetLibraryFolder(install);
    struct List {
        const char* store;
        int first, countId;
    };
    // First name id and count id of the lists, as WriteNameStores lays them out.
    static const List kLists[] = {{"Givenset", 1, 999},     {"Givenset", 1001, 1999}, {"Givenset", 2001, 2999},
                                  {"Givenset", 3001, 3999}, {"Surnset", 1, 999},      {"Surnset", 1001, 9999}};
    for (const List& list : kLists) {
        HMODULE lib = LoadLibraryA(list.store);
        if (!lib) {
            faults.push_back(std::string(list.store) + ": cannot be loaded");
            continue;
        }
        // The count is read from the store itself, and then that many ids must answer. This shows
        // that the stored count and the strings agree, not that the number matches the sources.
        const int count = CountString(lib, list.countId);
        if (count < 1) faults.push_back(std::string(list.store) + ": no count at " + std::to_string(list.countId));
        else CheckStore(lib, list.store, list.first, count, faults);
        FreeLibrary(lib);
    }
    // These two stores hold no count, so the least they must do is answer id 1.
    for (const char* store : {"Schoolset", "Townset"}) {
        HMODULE lib = LoadLibraryA(store);
        if (!lib) {
            faults.push_back(std::string(store) + ": cannot be loaded");
            continue;
        }
        char buf[80];
        if (LoadStringA(lib, 1, buf, sizeof buf) <= 0) faults.push_back(std::string(store) + ": empty");
        // Every home town of the coordinates file has its name.
        if (std::string(store) == "Townset") CheckStore(lib, store, 1, townCount, faults);
        FreeLibrary(lib);
    }
}

// The two overloads give the same wording for the two result types that the readers return.
std::string Failed(const char* file, const InstallFileResult& r) {
    return std::string(file) + ": " + r.text + " (" + r.detail + ")";
}
std::string Failed(const std::string& file, const TemplateFileResult& r) {
    return file + ": " + r.text + " (" + r.detail + ")";
}
}  // namespace

// Reads the folder with the readers for its files and goes on after a fault. An empty list means
// that no reader or store test objected.
std::vector<std::string> VerifyInstallFolder(const std::string& install) {
    std::vector<std::string> faults;
    auto settings = std::make_unique<UniverseSettings>();
    std::vector<CityNameSlot> cityNames;
    std::vector<CityAbbrevSlot> cityAbbrevs;
    if (ReadCityNameFile(PathJoin(install, "cities.qdt"), *settings, cityNames, cityAbbrevs) != UniverseFileResult::kOk)
        faults.push_back("cities.qdt: The city name database has been corrupted or is missing");

    std::vector<CityRecord> cities;
    // Needs the city count that ReadCityNameFile put into the settings, so the city names have to
    // be read before the market file.
    InstallFileResult r = ReadCityMarketFile(PathJoin(install, kCityMarketFileName), settings->CityCount(), cities);
    if (!r.Ok()) faults.push_back(Failed(kCityMarketFileName, r));

    if (ReadNicknameFile(PathJoin(install, "nicks.qdt"), *settings) != UniverseFileResult::kOk)
        faults.push_back("nicks.qdt: The team name database has been corrupted or is missing");

    std::vector<StateRecord> states;
    std::vector<StateNameSlot> stateNames;
    std::vector<StateAbbrevSlot> stateAbbrevs;
    std::vector<HomeTownEntry> towns;
    std::vector<PlayCall> plays;
    std::vector<InjuryType> injuries;
    std::vector<InjuryNameSlot> injuryNames;
    LeagueCounts counts;
    // Bundles the locals above for one reader that fills them all. The counts are used again at
    // the end, where the number of home towns sets how many Townset ids are tested.
    InstallTables tables{states, stateNames, stateAbbrevs, towns, plays, injuries, injuryNames, counts};
    r = ReadStateToInjuryFiles(install, tables);
    if (!r.Ok()) faults.push_back(Failed("states, home towns, play calls or injuries", r));

    std::vector<ScheduleEntry> schedule;
    TemplateFileResult tr = LoadBaseSchedule(install, schedule);
    if (!tr.Ok()) faults.push_back(Failed(kBaseScheduleFileName, tr));
    for (int n = 1; n <= kYearlyTemplates; ++n) {
        // A fresh template for each file, so entries of one year cannot carry over into the next.
        ScheduleTemplate t;
        const std::string name = YearlyTemplateFileName(n);
        tr = ReadScheduleTemplate(PathJoin(install, name), ScheduleTemplateKind::kYearly, t);
        if (!tr.Ok()) faults.push_back(Failed(name, tr));
    }
    auto prefs = std::make_unique<TeamPrefsTemplate>();
    tr = ReadTeamPrefsFile(PathJoin(install, kTeamPrefsFileName), *prefs);
    if (!tr.Ok()) faults.push_back(Failed(kTeamPrefsFileName, tr));

    VerifyNameStores(install, counts.HomeTowns(), faults);
    return faults;
}

std::string RegisterInstallFolder(const std::string& installFolder) {
    char resolved[PATH_MAX];
    // realpath gives an absolute path with links and dots resolved, and fails when the folder does
    // not exist. A relative path in the registry would depend on the directory a program is
    // started from.
    if (!realpath(installFolder.c_str(), resolved)) return "cannot resolve " + installFolder;
    const std::string folder = resolved;
    // The resolved path is measured, not the argument: a short "./install" can grow well past the
    // limit. The test comes before the write, so a path that is too long leaves the registry value
    // as it was.
    if (static_cast<int>(folder.size()) > kMaxInstallFolderLength)
        return "the install folder path is longer than " + std::to_string(kMaxInstallFolderLength) + " characters";
    if (!Registry::WriteString(HKEY_LOCAL_MACHINE, kInstallRegistryKey, kInstallRegistryValue, folder))
        return "cannot write the registry value \"" + std::string(kInstallRegistryValue) + "\"";
    return "";
}
