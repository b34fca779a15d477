// The shipped data's own invariants, checked on the install folder the build made from data/.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "app/InstallData.h"
#include "league/UniverseFiles.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "platform/ProgramIcon.h"
#include "storage/ScheduleTemplate.h"
#include "tools/qrvinstall/InstallBuilder.h"

namespace {
std::string InstallFolder() {
    const char* env = std::getenv("QRV_INSTALL_DIR");
    return env && env[0] ? env : QRV_BUILD_INSTALL_DIR;
}

class InstallFolder_ : public ::testing::Test {
protected:
    void SetUp() override {
        folder = InstallFolder();
        if (!Paths::FileExists(PathJoin(folder, kStateFileName))) GTEST_SKIP() << "no install folder at " << folder;
    }
    std::string folder;
};
using ShippedData = InstallFolder_;

constexpr int kFirstRegularWeek = 6, kLastRegularWeek = 22;

// The team (0-31) a template's team value names when the standings give place p of each
// division to its team (p + order) % 4.
int TeamOfValue(int value, int order) {
    if (!IsStandingsPlaceholder(value)) return value - 1;
    const int division = (value - 100) / 10 - 1, place = (value - 100) % 10 - 1;
    return 4 * division + (place + order) % 4;
}

ScheduleTemplate ReadTemplate(const std::string& folder, int n) {
    const std::string name = n == 0 ? kBaseScheduleFileName : YearlyTemplateFileName(n);
    ScheduleTemplate t;
    const TemplateFileResult r = ReadScheduleTemplate(
        PathJoin(folder, name), n == 0 ? ScheduleTemplateKind::kBase : ScheduleTemplateKind::kYearly, t);
    EXPECT_TRUE(r.Ok()) << name << ": " << r.detail;  // the reader checks the pairing
    return t;
}
}  // namespace

TEST_F(ShippedData, EveryFilePassesItsReader) {
    const std::vector<std::string> faults = VerifyInstallFolder(folder);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(ShippedData, StatesCoverEveryTownOnceAndSharesEndAt1000) {
    std::vector<StateRecord> states;
    std::vector<StateNameSlot> names;
    std::vector<StateAbbrevSlot> abbrevs;
    ASSERT_TRUE(ReadStateFile(PathJoin(folder, kStateFileName), states, names, abbrevs).Ok());
    std::vector<HomeTownEntry> towns;
    ASSERT_TRUE(ReadHomeTownFile(PathJoin(folder, kHomeTownFileName), states, towns).Ok());
    ASSERT_EQ(states.size(), 51u);
    EXPECT_EQ(states.back().CumulativeShare(), 1000);
    std::vector<int> owners(towns.size() + 1, 0);
    for (const StateRecord& s : states)
        for (int k = 0; k < 3; ++k)
            for (int id = s.TownRange(k, 0); id < s.TownRange(k, 0) + s.TownRange(k, 1); ++id) ++owners.at(id);
    for (size_t id = 1; id < owners.size(); ++id) EXPECT_EQ(owners[id], 1) << "town " << id;
}

TEST_F(ShippedData, EightDivisionsOfFourAndHomeCitiesMarked) {
    auto settings = std::make_unique<UniverseSettings>();
    std::vector<CityNameSlot> names;
    std::vector<CityAbbrevSlot> abbrevs;
    ASSERT_EQ(ReadCityNameFile(PathJoin(folder, "cities.qdt"), *settings, names, abbrevs), UniverseFileResult::kOk);
    ASSERT_EQ(ReadNicknameFile(PathJoin(folder, "nicks.qdt"), *settings), UniverseFileResult::kOk);
    std::map<int, int> perDivision;
    std::set<int> homeCities;
    for (int t = 0; t < 32; ++t) {
        const int division = (settings->Conference(t) - 1) * 4 + settings->Division(t) - 1;
        ++perDivision[division];
        // The yearly templates name the teams of division d as teams 4d+1 to 4d+4.
        EXPECT_EQ(division, t / 4) << "team " << t;
        homeCities.insert(settings->HomeCity(t));
    }
    EXPECT_EQ(perDivision.size(), 8u);
    for (const auto& d : perDivision) EXPECT_EQ(d.second, 4) << "division " << d.first;
    // A city's venue class is set exactly where a team plays.
    std::vector<CityRecord> cities;
    ASSERT_TRUE(ReadCityMarketFile(PathJoin(folder, kCityMarketFileName), settings->CityCount(), cities).Ok());
    for (int c = 0; c < settings->CityCount(); ++c)
        EXPECT_EQ(cities[c].VenueClass() > 0, homeCities.count(c) == 1) << names[c].c_str();
}

// A yearly template names some games by last season's standings places; the season rollover
// gives place p of division d to one of that division's teams (team t plays in division t / 4).
// Under every order tried, each team must play once in 16 of the 17 regular-season weeks.
TEST_F(ShippedData, EveryTeamPlaysSixteenGamesInEveryTemplate) {
    for (int n = 0; n <= kYearlyTemplates; ++n) {
        const std::string name = n == 0 ? kBaseScheduleFileName : YearlyTemplateFileName(n);
        const ScheduleTemplate t = ReadTemplate(folder, n);
        for (int order = 0; order < 4; ++order) {
            std::map<int, std::map<int, int>> games;  // team -> week -> entries
            for (const ScheduleTemplateEntry& e : t.entries) {
                EXPECT_LT(e.week, 23) << name << ": no playoff week in a template";
                if (e.week >= kFirstRegularWeek && e.week <= kLastRegularWeek)
                    ++games[TeamOfValue(e.team, order)][e.week];
            }
            ASSERT_EQ(games.size(), 32u) << name;
            for (const auto& team : games) {
                EXPECT_EQ(team.second.size(), 16u) << name << " order " << order << " team " << team.first;
                for (const auto& week : team.second)
                    EXPECT_EQ(week.second, 1)
                        << name << " order " << order << " team " << team.first << " week " << week.first;
            }
        }
    }
}

// No team plays more than three regular-season games in a row at home or on the road (its bye
// does not end the run), wherever it finished last season. The new game's schedule and the
// first yearly template keep the week orders the recorded seasons of the tests were played with.
TEST_F(ShippedData, YearlyTemplatesSendNoTeamOnALongRoadTrip) {
    constexpr int kLongestRun = 3;
    for (int n = 2; n <= kYearlyTemplates; ++n) {
        const ScheduleTemplate t = ReadTemplate(folder, n);
        for (int order = 0; order < 4; ++order) {
            std::map<int, std::map<int, int>> sites;  // team -> week -> site, in week order
            for (const ScheduleTemplateEntry& e : t.entries)
                if (e.week >= kFirstRegularWeek && e.week <= kLastRegularWeek)
                    sites[TeamOfValue(e.team, order)][e.week] = e.site;
            ASSERT_EQ(sites.size(), 32u) << YearlyTemplateFileName(n);
            for (const auto& team : sites) {
                int run = 0, last = -1, longest = 0;
                for (const auto& week : team.second) {
                    run = week.second == last ? run + 1 : 1;
                    last = week.second;
                    longest = std::max(longest, run);
                }
                EXPECT_LE(longest, kLongestRun)
                    << YearlyTemplateFileName(n) << " order " << order << " team " << team.first;
            }
        }
    }
}

TEST_F(ShippedData, EveryCollegeIdIsPresent) {
    SetLibraryFolder(folder);
    HMODULE schools = LoadLibraryA("Schoolset");
    ASSERT_NE(schools, nullptr);
    char buf[80];
    for (int id = 1; id <= 688; ++id) EXPECT_GT(LoadStringA(schools, static_cast<UINT>(id), buf, sizeof buf), 0) << id;
    FreeLibrary(schools);
}

// The windows' icons, as the desktop's icon theme holds them: every size the program offers the
// toolkit, each a PNG of that size, compressed (the 256-pixel picture is 262 KB stored raw).
TEST_F(ShippedData, TheIconsComeInEverySizeCompressed) {
    for (const char* name : {ProgramIcon::kGame, ProgramIcon::kEditor}) {
        const std::vector<std::string> files = ProgramIcon::Files(folder, name);
        ASSERT_EQ(files.size(), std::size(ProgramIcon::kSizes)) << name;
        for (size_t k = 0; k < files.size(); ++k) {
            std::ifstream in(files[k], std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ASSERT_GT(bytes.size(), 24u) << files[k];
            EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << files[k];
            auto word = [&bytes](size_t at) {
                return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
                    (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
            };
            const unsigned size = static_cast<unsigned>(ProgramIcon::kSizes[k]);
            EXPECT_EQ(word(16), size) << files[k];  // the header's width and height
            EXPECT_EQ(word(20), size) << files[k];
            EXPECT_LT(bytes.size(), size * size) << files[k] << ": a quarter of its raw pixels at most";
        }
    }
}
