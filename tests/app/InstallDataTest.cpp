/*
 * Checks the readers and writers of the data files shipped with the game (city market, states,
 * home towns, play calls and injuries) by passing real bytes through a scratch folder. Sound
 * tables go out through a writer and back through a reader. Damaged files are put together word by
 * word with ByteFile and must be refused with the output tables unchanged. StateFixture links the
 * state and home town tests: its 51 states own towns 1 to 102, and the home town reader checks its
 * file against those ranges, so it needs the state records first.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "app/InstallData.h"
#include "app/InstallDataWriter.h"
#include "app/TestByteFile.h"
#include "league/TestFiles.h"

namespace {
// 51 sound states: state s owns towns 2s+1 and 2s+2 in its first range; shares climb to 1000.
struct StateFixture {
    // The three vectors run in parallel: index s in each describes the same state, and both the
    // writer and Bytes() rely on that.
    std::vector<StateRecord> records;
    std::vector<StateNameSlot> names;
    std::vector<StateAbbrevSlot> abbrevs;

    StateFixture() {
        for (int s = 0; s < StateRecord::kStates; ++s) {
            StateRecord r;
            r.Clear();
            // The population equals the index, so a record that comes back in the wrong place
            // shows up: entry 10 must read 10.
            r.SetPopulation(s);
            // Part 0 of a range is its first town id, counted from 1, and part 1 is the number of
            // towns. State 50 therefore gets 101 and 2, which makes town 102 the last one owned.
            r.SetTownRange(0, 0, 2 * s + 1);
            r.SetTownRange(0, 1, 2);
            // Shares are cumulative, must not fall and must end at exactly 1000. Steps of 19 reach
            // 950 at state 49, and the last state jumps to 1000.
            r.SetCumulativeShare(s == StateRecord::kStates - 1 ? 1000 : 19 * (s + 1));
            r.SetRefLatitude(0, 4000);
            r.SetRefLatitude(1, 3500);
            r.SetRefLongitude(0, 9000);
            r.SetRefLongitude(1, 8500);
            // Gives 10, 60, 110 and 160, four different values, so swapped positions would be
            // noticed.
            for (int k = 0; k < 4; ++k) r.SetPicturePosition(k, 10 + 50 * k);
            records.push_back(r);
            StateNameSlot n;
            n.Clear();
            n.Set(("State " + std::to_string(s + 1)).c_str());
            names.push_back(n);
            StateAbbrevSlot a;
            a.Clear();
            // Two letters counted in base 26 keep the abbreviations distinct: state 27 has 27 / 26
            // = 1 and 27 % 26 = 1, hence "BB".
            a.c[0] = static_cast<char>('A' + s / 26);
            a.c[1] = static_cast<char>('A' + s % 26);
            abbrevs.push_back(a);
        }
    }
    // The state file's bytes, with one state's share changed (for damage the writer refuses).
    ByteFile Bytes(int badState = -1, int badShare = 0) const {
        // Builds the file without the writer, because the writer refuses bad shares. There is no
        // count word after the signature: the 51 states follow directly, each as a name, two
        // letters and words 1 to 16 of its record. Word 8 is the cumulative share, the one that
        // badState replaces; the default of -1 matches no state and leaves the file sound.
        ByteFile b;
        b.Signature(kStateSignature);
        for (int s = 0; s < StateRecord::kStates; ++s) {
            b.Text(names[s].c_str()).Chars(abbrevs[s].c, 2);
            for (int k = 1; k <= 16; ++k) b.Word(s == badState && k == 8 ? badShare : records[s][k]);
        }
        return b;
    }
};

// Fills each value with 100 plus its position, so that a checked field reveals which file value it
// came from: a latitude of 115 is value 15. Population, region, state and the reserved word are
// then set on their own.
CityMarketValues City(int populationThousands, int region, int state) {
    CityMarketValues v{};
    for (int k = 0; k < kCityMarketValues; ++k) v.v[k] = 100 + k;
    v.v[0] = populationThousands;
    v.v[18] = region;
    v.v[19] = state;
    v.v[20] = 77;
    return v;
}

// Fixes the fields that the tests do not vary at acceptable values. aggravatesTo is a type number
// counted from 1, so it may not exceed the number of injuries in the file; 0 names no type.
InjuryType Injury(int occasion, int minWeeks, int maxWeeks, int aggravatesTo) {
    InjuryType t;
    t.Clear();
    t.SetOccasion(occasion);
    t.SetMinWeeks(minWeeks);
    t.SetMaxWeeks(maxWeeks);
    t.SetFrequency(10);
    t.SetCondition(70);
    t.SetCannotPlayAt(50);
    t.SetSevere(0);
    t.SetAggravationChance(2);
    t.SetAggravatesTo(aggravatesTo);
    return t;
}

InjuryNameSlot Name40(const std::string& s) {
    InjuryNameSlot n;
    n.Clear();
    n.Set(s.c_str());
    return n;
}
}  // namespace

TEST(InstallData, CityMarketRoundTripKeepsTheGameWords) {
    ScratchDir dir;
    const std::string path = dir.File(kCityMarketFileName);
    // Region 8 and state 51 are the highest accepted values; the damaged-file test shows 9 and 52
    // being refused.
    ASSERT_EQ(WriteCityMarketFile(path, {City(8004, 3, 14), City(8005, 8, 51), City(12, 0, 1)}), "");

    std::vector<CityRecord> cities;
    ASSERT_TRUE(ReadCityMarketFile(path, 2, cities).Ok());  // a longer file: only the count is read
    ASSERT_EQ(cities.size(), 2u);
    // The game keeps the population in units ten times larger than the file's, rounded to the
    // nearest: 8004 becomes 800, while 8005 becomes 801.
    EXPECT_EQ(cities[0].Population(), 800);
    EXPECT_EQ(cities[1].Population(), 801);
    EXPECT_EQ(cities[0].Region(), 3);
    EXPECT_EQ(cities[0].State(), 14);
    EXPECT_EQ(cities[0].Reserved(), 77);
    // No value written for this city is zero, so these two zeros are set on reading rather than
    // copied from the file.
    EXPECT_EQ(cities[0].Trend(), 0);
    EXPECT_EQ(cities[0].WantsFranchise(), 0);
    EXPECT_EQ(cities[0].Latitude(), 115);
    EXPECT_EQ(cities[0].VenueClass(), 117);
}

TEST(InstallData, StatesHomeTownsPlaysAndInjuriesRoundTrip) {
    ScratchDir dir;
    StateFixture st;
    ASSERT_EQ(WriteStateFile(dir.File(kStateFileName), st.records, st.names, st.abbrevs), "");
    std::vector<HomeTownEntry> towns(2 * StateRecord::kStates);
    for (size_t i = 0; i < towns.size(); ++i) {
        // Each town gets its own coordinates, so an entry unscrambled with another town's index,
        // or stored in the wrong place, would not match.
        towns[i].SetLatitude(2500 + static_cast<int>(i));
        towns[i].SetLongitude(-15000 + 7 * static_cast<int>(i));
    }
    ASSERT_EQ(WriteHomeTownFile(dir.File(kHomeTownFileName), towns), "");
    PlayCall play;
    // Alternating 0 and 1 keeps the flag words valid, since a pass flag of 2 is refused. It also
    // leaves word 10 at 0, which is checked after reading.
    for (int k = 0; k < PlayCall::kWords; ++k) play[k] = k % 2;
    // Formation 35 and play type 7 are the top of their ranges; 36 and 8 are refused as damage.
    play.SetFormation(35);
    play.SetPlayType(7);
    ASSERT_EQ(WritePlayCallFile(dir.File(kPlayCallFileName), {play}), "");
    // The second injury sits on several limits at once: occasion 3 is the last one allowed, and 39
    // characters is the longest name. The first aggravates to type 2, which is valid only because
    // the file holds two types.
    ASSERT_EQ(WriteInjuryFile(dir.File(kInjuryFileName), {Injury(0, 2, 4, 2), Injury(3, 60, 666, 0)},
                              {Name40("Sprained ankle"), Name40(std::string(39, 'x'))}),
              "");

    std::vector<StateRecord> states;
    std::vector<StateNameSlot> stateNames;
    std::vector<StateAbbrevSlot> stateAbbrevs;
    std::vector<HomeTownEntry> readTowns;
    std::vector<PlayCall> plays;
    std::vector<InjuryType> injuries;
    std::vector<InjuryNameSlot> injuryNames;
    LeagueCounts counts;
    // The bundle refers to the local tables, so the read fills them in place and the checks below
    // look at them directly.
    InstallTables tables{states, stateNames, stateAbbrevs, readTowns, plays, injuries, injuryNames, counts};
    // The folder holds no city market file, and this call does not need one: that file has its own
    // reader, which takes the city count from the caller.
    const InstallFileResult r = ReadStateToInjuryFiles(dir.path, tables);
    ASSERT_TRUE(r.Ok()) << r.detail;

    ASSERT_EQ(states.size(), 51u);
    EXPECT_STREQ(stateNames[50].c_str(), "State 51");
    // The fixture never sets a name length; it is worked out from the text on the way through the
    // file. "State 51" has 8 characters.
    EXPECT_EQ(states[50].NameLength(), 8);
    EXPECT_STREQ(stateAbbrevs[27].c_str(), "BB");
    EXPECT_EQ(states[50].CumulativeShare(), 1000);
    EXPECT_EQ(states[10].Population(), 10);
    EXPECT_EQ(states[10].PicturePosition(3), 160);
    // Town id 1 is entry 0; the coordinates come back unscrambled.
    ASSERT_EQ(counts.HomeTowns(), 102);
    EXPECT_EQ(readTowns[0].Latitude(), 2500);
    EXPECT_EQ(readTowns[101].Longitude(), -15000 + 7 * 101);
    ASSERT_EQ(counts.PlayCalls(), 1);
    EXPECT_EQ(plays[0].Formation(), 35);
    EXPECT_EQ(plays[0].Word10(), 0);
    ASSERT_EQ(counts.InjuryTypes(), 2);
    EXPECT_STREQ(injuryNames[0].c_str(), "Sprained ankle");
    EXPECT_EQ(injuries[0].NameLength(), 14);
    EXPECT_EQ(injuries[1].NameLength(), 39);
    EXPECT_EQ(injuries[1].MaxWeeks(), 666);
    EXPECT_EQ(injuries[0].AggravatesTo(), 2);
}

TEST(InstallData, ScramblingHidesTheCoordinatesAndIsUndoneExactly) {
    // The entry index is part of the scrambling, so undoing it takes the same index. The functions
    // do no range check of their own: 18000 passes through the latitude pair too, though the file
    // reader refuses a latitude of 9001.
    for (int i : {0, 1, 16, 17, 22, 4857, 30000})
        for (int c : {-18000, -1, 0, 3352, 9000, 18000}) {
            EXPECT_EQ(UnscrambleLatitude(ScrambleLatitude(c, i), i), c);
            EXPECT_EQ(UnscrambleLongitude(ScrambleLongitude(c, i), i), c);
        }
    EXPECT_NE(ScrambleLatitude(3352, 0), 3352);
    // Subtracting the index from the coordinate would make both sides equal: 3352 - 5 = 3347 and
    // 3352 - 6 + 1 = 3347.
    EXPECT_NE(ScrambleLatitude(3352, 5), ScrambleLatitude(3352, 6) + 1);  // not a plain offset
}

TEST(InstallData, MissingFilesAreReportedAsMissing) {
    ScratchDir dir;
    std::vector<CityRecord> cities;
    std::vector<StateRecord> states;
    std::vector<StateNameSlot> sn;
    std::vector<StateAbbrevSlot> sa;
    std::vector<HomeTownEntry> towns;
    std::vector<PlayCall> plays;
    std::vector<InjuryType> types;
    std::vector<InjuryNameSlot> names;
    // The folder is empty, and the state table handed to the home town reader is empty too. A
    // missing file must still be reported as missing, not as damage.
    const InstallFileResult results[] = {
        ReadCityMarketFile(dir.File(kCityMarketFileName), 1, cities),
        ReadStateFile(dir.File(kStateFileName), states, sn, sa),
        ReadHomeTownFile(dir.File(kHomeTownFileName), states, towns),
        ReadPlayCallFile(dir.File(kPlayCallFileName), plays),
        ReadInjuryFile(dir.File(kInjuryFileName), types, names),
    };
    for (const InstallFileResult& r : results) {
        EXPECT_EQ(r.status, InstallFileStatus::kMissing);
        EXPECT_STREQ(r.text, "A data file shipped with the game is missing");
    }
    EXPECT_STREQ(kInstallMessageTitle, "Please Reinstall Game");
}

// Every damaged file is refused whole with its own message, and the tables stay as they were.
TEST(InstallData, DamagedCityMarketFiles) {
    ScratchDir dir;
    const std::string path = dir.File(kCityMarketFileName);
    // count is the number of cities the caller asks for, separate from the count word inside the
    // file.
    struct Case {
        const char* what;
        ByteFile file;
        int count;
    };
    // Writes one whole city of 21 words, with only region and state open to change, so a case can
    // break either one alone.
    auto city = [](ByteFile& b, int region, int state) {
        for (int k = 0; k < 18; ++k) b.Word(1000);
        b.Word(region).Word(state).Word(0);
    };
    std::vector<Case> cases;
    {
        ByteFile b;
        b.Signature("citiesDataFile04").Word(1);
        city(b, 0, 1);
        cases.push_back({"signature differs in case", b, 1});
    }
    {
        ByteFile b;
        b.Signature(kCityMarketSignature).Word(2);
        city(b, 0, 1);
        cases.push_back({"ends before the last city", b, 2});
    }
    {
        ByteFile b;
        b.Signature(kCityMarketSignature).Word(1);
        city(b, 9, 1);
        cases.push_back({"region 9", b, 1});
    }
    {
        ByteFile b;
        b.Signature(kCityMarketSignature).Word(1);
        city(b, 0, 52);
        cases.push_back({"state 52", b, 1});
    }
    {
        ByteFile b;
        // All 201 cities are present and sound, so only the limit of 200 can cause the refusal.
        b.Signature(kCityMarketSignature).Word(201);
        for (int c = 0; c < 201; ++c) city(b, 0, 1);
        cases.push_back({"more than 200 cities", b, 201});
    }
    for (const Case& c : cases) {
        ASSERT_TRUE(c.file.Save(path));
        // Three entries and a population of 42 serve as markers: a refused read must neither
        // resize the table nor overwrite what is in it.
        std::vector<CityRecord> cities(3);
        cities[0].SetPopulation(42);
        const InstallFileResult r = ReadCityMarketFile(path, c.count, cities);
        EXPECT_EQ(r.status, InstallFileStatus::kDamaged) << c.what;
        EXPECT_STREQ(r.text, "The city information database has been corrupted") << c.what;
        EXPECT_EQ(cities.size(), 3u) << c.what;
        EXPECT_EQ(cities[0].Population(), 42) << c.what;
    }
}

TEST(InstallData, DamagedStateFiles) {
    ScratchDir dir;
    const std::string path = dir.File(kStateFileName);
    const StateFixture st;
    struct Case {
        const char* what;
        ByteFile file;
    };
    std::vector<Case> cases;
    // State 20 drops to 5 after state 19 reached 19 * 20 = 380.
    cases.push_back({"shares fall", st.Bytes(20, 5)});
    // 999 still lies above the 950 before it, so the shares climb and only the rule that the last
    // one is 1000 is broken.
    cases.push_back({"last share below 1000", st.Bytes(50, 999)});
    {
        ByteFile b = st.Bytes();
        b.bytes.pop_back();
        cases.push_back({"ends early", b});
    }
    {
        ByteFile b = st.Bytes();
        // With no count in the file, data left over after the 51st state is the only sign of an
        // extra record.
        b.Word(0);
        cases.push_back({"a 52nd record", b});
    }
    {
        ByteFile b;
        b.Signature(kStateSignature).Text(std::string(20, 'N'));  // a name beyond 19 characters
        cases.push_back({"name too long", b});
    }
    {
        ByteFile b = st.Bytes();
        b.bytes[0] = 'X';
        cases.push_back({"signature", b});
    }
    for (const Case& c : cases) {
        ASSERT_TRUE(c.file.Save(path));
        std::vector<StateRecord> states;
        std::vector<StateNameSlot> names;
        std::vector<StateAbbrevSlot> abbrevs;
        const InstallFileResult r = ReadStateFile(path, states, names, abbrevs);
        EXPECT_EQ(r.status, InstallFileStatus::kDamaged) << c.what;
        EXPECT_STREQ(r.text, "The state information database has been corrupted") << c.what;
        EXPECT_TRUE(states.empty() && names.empty() && abbrevs.empty()) << c.what;
    }
    // The writer refuses what the reader would refuse.
    StateFixture bad;
    // 990 keeps the shares climbing but misses the final 1000. The writer reports a refusal as a
    // non-empty text; an empty one means success.
    bad.records[50].SetCumulativeShare(990);
    EXPECT_NE(WriteStateFile(path, bad.records, bad.names, bad.abbrevs), "");
}

TEST(InstallData, DamagedHomeTownFiles) {
    ScratchDir dir;
    const std::string path = dir.File(kHomeTownFileName);
    const StateFixture st;  // names towns 1-102
    // Builds a file whose count word matches its towns. Each coordinate is scrambled with its own
    // entry index, as the reader expects, and only the last latitude can be varied.
    auto towns = [](int count, int lastLatitude) {
        ByteFile b;
        b.Signature(kHomeTownSignature).Word(count);
        for (int i = 0; i < count; ++i)
            b.Word(ScrambleLatitude(i == count - 1 ? lastLatitude : 3000, i)).Word(ScrambleLongitude(9000, i));
        return b;
    };
    struct Case {
        const char* what;
        ByteFile file;
    };
    std::vector<Case> cases;
    // The file agrees with itself here. It is refused because state 51 owns towns 101 and 102, and
    // the second is not there.
    cases.push_back({"towns missing for a state range", towns(101, 3000)});
    // Coordinates are in hundredths of a degree, so 9001 is just past 90 degrees.
    cases.push_back({"latitude beyond the pole", towns(102, 9001)});
    {
        ByteFile b = towns(102, 3000);
        b.bytes.resize(b.bytes.size() - 2);
        cases.push_back({"ends early", b});
    }
    {
        ByteFile b = towns(102, 3000);
        b.Word(1);
        cases.push_back({"data after the last town", b});
    }
    for (const Case& c : cases) {
        ASSERT_TRUE(c.file.Save(path));
        std::vector<HomeTownEntry> read(1);
        const InstallFileResult r = ReadHomeTownFile(path, st.records, read);
        EXPECT_EQ(r.status, InstallFileStatus::kDamaged) << c.what;
        EXPECT_STREQ(r.text, "The home town database has been corrupted") << c.what;
        EXPECT_EQ(read.size(), 1u) << c.what;
    }
    // The same builder with nothing changed must be accepted, which shows that the refusals above
    // come from the damage and not from the way the file is built.
    ASSERT_TRUE(towns(102, 3000).Save(path));
    std::vector<HomeTownEntry> read;
    EXPECT_TRUE(ReadHomeTownFile(path, st.records, read).Ok());
}

TEST(InstallData, DamagedPlayCallAndInjuryFiles) {
    ScratchDir dir;
    // A play is 11 words: formation, pass flag, play type and eight more left at zero.
    auto play = [](ByteFile& b, int formation, int pass, int type) {
        b.Word(formation).Word(pass).Word(type);
        for (int k = 3; k < 11; ++k) b.Word(0);
    };
    // count goes into the header while exactly one play is written, so a count of 2 makes the file
    // end too soon. extra adds a word after that play.
    struct PlayCase {
        const char* what;
        int formation, pass, type, count, extra;
    };
    const PlayCase playCases[] = {
        {"formation 36", 36, 0, 0, 1, 0},
        {"pass flag 2", 0, 2, 0, 1, 0},
        {"play type 8", 0, 1, 8, 1, 0},
        {"count above the plays", 0, 0, 0, 2, 0},
        {"data after the last play", 0, 0, 0, 1, 1},
    };
    for (const PlayCase& c : playCases) {
        ByteFile b;
        b.Signature(kPlayCallSignature).Word(c.count);
        play(b, c.formation, c.pass, c.type);
        if (c.extra) b.Word(0);
        ASSERT_TRUE(b.Save(dir.File(kPlayCallFileName)));
        std::vector<PlayCall> plays;
        const InstallFileResult r = ReadPlayCallFile(dir.File(kPlayCallFileName), plays);
        EXPECT_EQ(r.status, InstallFileStatus::kDamaged) << c.what;
        EXPECT_STREQ(r.text, "The play calling database has been corrupted") << c.what;
        EXPECT_TRUE(plays.empty()) << c.what;
    }

    struct InjuryCase {
        const char* what;
        int nameLength, occasion, minWeeks, maxWeeks, aggravatesTo;
    };
    const InjuryCase injuryCases[] = {
        {"name of 40 characters", 40, 0, 1, 2, 0},
        {"occasion 4", 5, 4, 1, 2, 0},
        {"most weeks below least", 5, 0, 3, 2, 0},
        {"aggravates to type 2 of 1", 5, 0, 1, 2, 2},
    };
    for (const InjuryCase& c : injuryCases) {
        ByteFile b;
        b.Signature(kInjurySignature).Word(1).Text(std::string(c.nameLength, 'x'));
        // Nine words follow the name. The first three and the last come from the case; the rest
        // stay fixed so that they cannot cause the refusal.
        b.Word(c.occasion)
            .Word(c.minWeeks)
            .Word(c.maxWeeks)
            .Word(5)
            .Word(80)
            .Word(50)
            .Word(0)
            .Word(1)
            .Word(c.aggravatesTo);
        ASSERT_TRUE(b.Save(dir.File(kInjuryFileName)));
        std::vector<InjuryType> types;
        std::vector<InjuryNameSlot> names;
        const InstallFileResult r = ReadInjuryFile(dir.File(kInjuryFileName), types, names);
        EXPECT_EQ(r.status, InstallFileStatus::kDamaged) << c.what;
        EXPECT_STREQ(r.text, "The injury information database has been corrupted") << c.what;
        EXPECT_TRUE(types.empty() && names.empty()) << c.what;
    }
    // A coded length (666 and more) may lie below the least weeks.
    ByteFile b;
    b.Signature(kInjurySignature).Word(1).Text("Neck");
    // The least is 700 weeks and the most is 666, which passes, whereas 3 and 2 above were
    // refused: the comparison applies only to real lengths below 666.
    b.Word(0).Word(700).Word(666).Word(5).Word(80).Word(50).Word(1).Word(0).Word(0);
    ASSERT_TRUE(b.Save(dir.File(kInjuryFileName)));
    std::vector<InjuryType> types;
    std::vector<InjuryNameSlot> names;
    EXPECT_TRUE(ReadInjuryFile(dir.File(kInjuryFileName), types, names).Ok());
}

TEST(InstallData, StartupReadingStopsAtTheFirstBadFile) {
    ScratchDir dir;
    StateFixture st;
    ASSERT_EQ(WriteStateFile(dir.File(kStateFileName), st.records, st.names, st.abbrevs), "");
    // The coordinates do not matter here, but the number does: with fewer than 102 towns the read
    // would stop at this file as damaged, before reaching the missing one.
    ASSERT_EQ(WriteHomeTownFile(dir.File(kHomeTownFileName), std::vector<HomeTownEntry>(102)), "");
    // No play-call file.
    std::vector<StateRecord> states;
    std::vector<StateNameSlot> sn;
    std::vector<StateAbbrevSlot> sa;
    std::vector<HomeTownEntry> towns;
    std::vector<PlayCall> plays;
    std::vector<InjuryType> injuries;
    std::vector<InjuryNameSlot> names;
    LeagueCounts counts;
    InstallTables tables{states, sn, sa, towns, plays, injuries, names, counts};
    const InstallFileResult r = ReadStateToInjuryFiles(dir.path, tables);
    EXPECT_EQ(r.status, InstallFileStatus::kMissing);
    // Tables read before the failure stay filled; nothing is rolled back, so a caller has to go by
    // the status and not by whether a table has entries.
    EXPECT_EQ(states.size(), 51u);
    EXPECT_EQ(counts.HomeTowns(), 102);
    EXPECT_EQ(counts.PlayCalls(), 0);
    EXPECT_EQ(counts.InjuryTypes(), 0);
}
