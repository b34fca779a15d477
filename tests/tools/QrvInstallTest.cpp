/*
 * Builds install folders from the small fixture tables and checks the result from four sides: the
 * readers' values, the messages for faulty sources, the verifier's findings on damaged files, and
 * the registered path. Each test makes its own Fixture, so nothing written or spoiled carries
 * over. BuildError runs the build and turns a source fault into text, with an empty string for
 * success, and the later checks depend on that success.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "FixtureData.h"
#include "app/InstallData.h"
#include "app/TestByteFile.h"
#include "league/TestFiles.h"
#include "league/UniverseFiles.h"
#include "platform/NameLibrary.h"
#include "platform/Registry.h"
#include "tools/qrvinstall/InstallBuilder.h"
#include "tools/qrvinstall/SourceTable.h"

namespace {
// Member order matters: data and install are initialised from scratch, so it must be declared
// first. The constructor makes the subfolders before the tables because WriteText cannot create
// them. It only names the install folder and leaves it to the build.
struct Fixture {
    ScratchDir scratch;
    std::string data = scratch.File("data");
    std::string install = scratch.File("install");
    Fixture() {
        std::filesystem::create_directories(data + "/schedules");
        std::filesystem::create_directories(data + "/names");
        WriteFixtureData(data);
    }
};

// Catches SourceError alone; another kind of exception escapes and fails the test instead of
// passing as a source message.
std::string BuildError(const Fixture& f) {
    try {
        BuildInstallFolder(f.data, f.install);
    } catch (const SourceError& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(QrvInstall, BuildsAFolderThatEveryReaderAccepts) {
    Fixture f;
    ASSERT_EQ(BuildError(f), "");
    const std::vector<std::string> faults = VerifyInstallFolder(f.install);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();

    // Names reach the game as Windows-1252.
    auto settings = std::make_unique<UniverseSettings>();
    std::vector<CityNameSlot> names;
    std::vector<CityAbbrevSlot> abbrevs;
    ASSERT_EQ(ReadCityNameFile(f.install + "/cities.qdt", *settings, names, abbrevs), UniverseFileResult::kOk);
    // The two UTF-8 bytes C3 A9 in the source must arrive as the single byte E9.
    EXPECT_STREQ(names[1].c_str(),
                 "Montr\xE9"
                 "al");
    EXPECT_STREQ(abbrevs[0].c_str(), "SPR");
    ASSERT_EQ(ReadNicknameFile(f.install + "/nicks.qdt", *settings), UniverseFileResult::kOk);
    EXPECT_STREQ(settings->Nickname(31), "Team31");
    // The fixture gives team t the home city t % 2, so team 31 has city 1.
    EXPECT_EQ(settings->HomeCity(31), 1);

    std::vector<CityRecord> cities;
    ASSERT_TRUE(ReadCityMarketFile(f.install + "/" + kCityMarketFileName, 2, cities).Ok());
    // The source says 8004 thousand; the record holds tens of thousands, so the last digit is
    // lost.
    EXPECT_EQ(cities[0].Population(), 800);
    EXPECT_EQ(cities[0].State(), 3);  // "AC" is the third state
    EXPECT_EQ(cities[1].Longitude(), 7356);

    // The name stores answer the library ids with their counts.
    SetLibraryFolder(f.install);
    char buf[80];
    HMODULE given = LoadLibraryA("Givenset");
    ASSERT_NE(given, nullptr);
    LoadStringA(given, 999, buf, sizeof buf);
    // Id 999 answers with the size of the first given-name list. It is 3 because the repeated
    // Aaron counts as an entry of its own.
    EXPECT_STREQ(buf, "3");
    LoadStringA(given, 1001, buf, sizeof buf);
    // The second list starts at 1001, and 3999 below holds the count of the fourth.
    EXPECT_STREQ(buf, "Abram");
    LoadStringA(given, 3999, buf, sizeof buf);
    EXPECT_STREQ(buf, "1");
    FreeLibrary(given);
    HMODULE sur = LoadLibraryA("Surnset");
    LoadStringA(sur, 9999, buf, sizeof buf);
    // Surnames are laid out differently: the second list starts at 1001 but keeps its count at
    // 9999.
    EXPECT_STREQ(buf, "1");
    LoadStringA(sur, 1001, buf, sizeof buf);
    EXPECT_STREQ(buf, "Abernathy");
    FreeLibrary(sur);
    HMODULE towns = LoadLibraryA("Townset");
    LoadStringA(towns, 51, buf, sizeof buf);
    EXPECT_STREQ(buf, "Town 51");
    FreeLibrary(towns);
}

TEST(QrvInstall, FaultsInTheSourcesStopTheBuildAndSayWhere) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> spoil;
        const char* expected;  // part of the message
    };
    const std::vector<Case> cases = {
        {"unknown state of a city",
         [](const std::string& d) {
             // The fixture's states run from AA to BY, so ZZ matches none.
             WriteText(d + "/cities.csv",
                       "index,name,abbr,country,pop_thousands,growth,income_100usd,"
                       "poverty_tenths_pct,entertainment,sep_high_f,sep_low_f,sep_humidity_pct,"
                       "dec_high_f,dec_low_f,dec_humidity_pct,days_90f,snow_days,storm_days,"
                       "elevation_ft,lat_centideg,lon_centideg_west,has_team,region,state\n"
                       "0,A,AAA,US,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,ZZ\n");
         },
         "cities.csv line 2, column state"},
        {"a row with a missing field",
         [](const std::string& d) {
             // The row has 10 fields under 11 headings.
             WriteText(d + "/injuries.csv",
                       "id,name,occasion,min_weeks,max_weeks,frequency,condition_pct,"
                       "cannot_play_at_or_below,severe,aggravation_chance,aggravates_to\n"
                       "1,Bruise,0,1,1,60,85,60,0,0\n");
         },
         "injuries.csv line 2"},
        {"a value beyond 16 bits",
         [](const std::string& d) {
             // 40000 would fit an unsigned 16-bit field, but the signed limit is 32767.
             WriteText(d + "/playbook.csv",
                       "key,pass,kind,primary_slot,primary_route,secondary_type,"
                       "secondary_slot,secondary_route,finesse,shotgun,reserved\n"
                       "3,1,2,1,4,0,0,0,0,0,40000\n");
         },
         "playbook.csv line 2"},
        {"a play kind out of range",
         [](const std::string& d) {
             WriteText(d + "/playbook.csv",
                       "key,pass,kind,primary_slot,primary_route,secondary_type,"
                       "secondary_slot,secondary_route,finesse,shotgun,reserved\n"
                       "3,1,9,1,4,0,0,0,0,0,0\n");
         },
         "play type"},
        {"a receiver outside the lineup",
         [](const std::string& d) {
             // Only the secondary slot, 9, is out of range; the primary slot keeps the fixture's
             // valid 1.
             WriteText(d + "/playbook.csv",
                       "key,pass,kind,primary_slot,primary_route,secondary_type,"
                       "secondary_slot,secondary_route,finesse,shotgun,reserved\n"
                       "3,1,2,1,4,2,9,1,0,0,0\n");
         },
         "lineup slot"},
        {"a game listed for one team only",
         [](const std::string& d) {
             // The row for 121 that should mirror this game is left out.
             WriteText(d + "/schedules/sched04.csv", "team,week,site,div_game,conf_game,opponent\n111,7,0,0,1,121\n");
         },
         "sched04.csv"},
        {"a name Windows-1252 cannot hold",
         [](const std::string& d) {
             // Windows-1252 has the second letter, U+00F3, but neither U+0141 nor U+017A.
             WriteText(d + "/names/surnames1.txt",
                       "Smith\n\xC5\x81\xC3\xB3"
                       "d\xC5\xBA\n");
         },
         "surnames1.txt line 2"},
        {"a last name too long for its slot",
         [](const std::string& d) { WriteText(d + "/names/surnames2.txt", std::string(20, 'x') + "\n"); },
         "surnames2.txt line 1"},
        {"towns missing for a state range",
         [](const std::string& d) {
             // Town 1 still satisfies state 1, so the first gap is town 2, which state 2's range
             // claims.
             WriteText(d + "/hometowns.csv",
                       "id,name,state,state_id,lat_centideg,lon_centideg_west,population\n"
                       "1,Only,AA,1,3700,8700,5000\n");
         },
         "state 2"},
        {"no team preferences", [](const std::string& d) { std::remove((d + "/prefs.csv").c_str()); }, "prefs.csv"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps an earlier fault from stopping the build first.
        Fixture f;
        c.spoil(f.data);
        const std::string error = BuildError(f);
        // A build that wrongly succeeds fails here too, since an empty message cannot contain the
        // expected text.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

TEST(QrvInstall, VerifyingFindsADamagedInstallFile) {
    Fixture f;
    ASSERT_EQ(BuildError(f), "");
    // Dropping one byte leaves the file present but too short, while the template removed next is
    // absent altogether. Both must be reported, in this order, so verifying has to go on after its
    // first finding.
    PatchFile(f.install + "/" + kPlayCallFileName, [](std::vector<unsigned char>& b) { b.pop_back(); });
    std::remove((f.install + "/sched09.qdt").c_str());
    const std::vector<std::string> faults = VerifyInstallFolder(f.install);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("The play calling database has been corrupted"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("A schedule data file is missing"), std::string::npos) << faults[1];
}

TEST(QrvInstall, RegistersTheFolderAsTheInstallation) {
    Fixture f;
    ASSERT_EQ(BuildError(f), "");
    const char* old = std::getenv("QRV_REGISTRY_ROOT");
    // Copied because setenv may invalidate the text getenv returned; afterwards old serves only to
    // tell whether the variable was set.
    const std::string saved = old ? old : "";
    // Must come before registering, so that the value is written to the scratch registry.
    setenv("QRV_REGISTRY_ROOT", f.scratch.File("registry").c_str(), 1);
    // The trailing /. makes the path differ from its resolved form, which is what the registry
    // must hold.
    EXPECT_EQ(RegisterInstallFolder(f.install + "/."), "");
    std::string value;
    EXPECT_TRUE(Registry::ReadString(HKEY_LOCAL_MACHINE, "Software\\Marrowick Software\\The Vennick Edition",
                                     "Full Path", value));
    char resolved[4096];
    ASSERT_NE(realpath(f.install.c_str(), resolved), nullptr);
    EXPECT_EQ(value, resolved);
    // A variable that was unset before is removed again, not left as an empty string.
    if (old) setenv("QRV_REGISTRY_ROOT", saved.c_str(), 1);
    else unsetenv("QRV_REGISTRY_ROOT");
}
