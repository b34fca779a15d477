/*
 * Writes a team preference file, loads it for a given league year and checks the resulting team
 * records. SoundPrefs gives a template that passes the checks, the tests change a few words of it,
 * and Load takes it through a file in a scratch folder. Some words are copied to the record,
 * others are adjusted to the league year or drawn at random, and a file with a word out of range
 * is refused as a whole. The damage test builds its files byte by byte, to break the layout as
 * well as the values.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "ai/DepthChartWords.h"
#include "app/TestByteFile.h"
#include "league/Random.h"
#include "league/TestFiles.h"
#include "storage/TeamPrefs.h"

namespace {
// File words of a team (see TeamPrefsTeamWord).
constexpr int kOpened = 101, kTurf = 105, kPlan = 108, kPlanYear = 109, kPlanKind = 110;

std::unique_ptr<TeamPrefsTemplate> SoundPrefs() {
    auto p = std::make_unique<TeamPrefsTemplate>();
    for (int t = 0; t < kTeamPrefsTeams; ++t) {
        // 50 serves as a neutral value, but not for words with a narrow range: the front, the
        // stadium type and the plan are refused at 2, 4 and 3, so they get small values below.
        for (int k = 0; k < kTeamPrefsWords; ++k) p->words[t][k] = 50;
        p->words[t][99] = 1;
        p->words[t][100] = 2;
        p->words[t][kOpened] = 1980;
        p->words[t][kPlan] = 0;
        p->words[t][114] = 0;
    }
    return p;
}

struct Loaded {
    TemplateFileResult result;
    std::vector<TeamRecord> teams;
};

Loaded Load(const TeamPrefsTemplate& prefs, int year) {
    ScratchDir dir;
    // EXPECT rather than ASSERT, because an ASSERT can't be used in a function that returns a
    // value. If the write fails, the test goes on to the load.
    EXPECT_EQ(WriteTeamPrefsFile(dir.File(kTeamPrefsFileName), prefs), "");
    auto settings = std::make_unique<UniverseSettings>();
    // Each team gets a different city, so that a record filled from the wrong team shows: team 3
    // must end up with 103.
    for (int t = 0; t < 32; ++t) settings->SetHomeCity(t, 100 + t);
    Loaded l;
    l.result = LoadTeamPrefs(dir.path, year, *settings, l.teams);
    return l;
}
}  // namespace

TEST(TeamPrefs, TemplateWordsLandInTheirTeamWords) {
    auto p = SoundPrefs();
    // The values set here differ from the baseline, so a word that lands in the wrong place is
    // noticed. Words 16 and 50 both end in kGoForIt, but of different situations.
    p->words[3][0] = 61;  // offensive plan, situation 0, first down and 1-2 yards
    p->words[3][16] = 44;  // situation 0, fourth down
    p->words[3][50] = 45;  // situation 4, fourth down
    p->words[3][83] = 62;  // defensive plan, situation 4
    p->words[3][99] = 0;  // the 3-4 front
    p->words[3][119] = 2;
    const Loaded l = Load(*p, 2004);
    ASSERT_TRUE(l.result.Ok()) << l.result.detail;
    ASSERT_EQ(l.teams.size(), 32u);
    const TeamRecord& team = l.teams[3];
    namespace O = OffensePlanField;
    EXPECT_EQ(team.OffensivePlan(kSituationNormal, O::kRunPercent), 61);
    EXPECT_EQ(team.OffensivePlan(kSituationNormal, O::kGoForIt), 44);
    EXPECT_EQ(team.OffensivePlan(kSituationDeficit, O::kGoForIt), 45);
    EXPECT_EQ(team.DefensivePlan(kSituationDeficit, DefensePlanField::kRunPercent), 62);
    EXPECT_EQ(team.FourThreeFront(), 0);
    EXPECT_EQ(team.QbStylePreference(3), 2);
    EXPECT_EQ(team.City(), 103);
    EXPECT_EQ(team.OffensivePlan(kSituationNormal, O::kFullbackRushing),
              0);  // words the template does not give start at 0
    // None of these minutes stands in the template, so the load itself supplies them.
    const int camp[7] = {150, 140, 190, 180, 60, 110, 160};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(team.CampMinutes(i), camp[i]);
}

TEST(TeamPrefs, NewLeagueAdjustsStadiumWords) {
    // A fixed seed makes the draws the same on each run, so the range checks below can't fail by
    // chance now and then.
    SeedRandom(11);
    auto p = SoundPrefs();
    // The years sit at the edges of the condition bands: 1996 and 1995 on either side of one, 1961
    // and 1960 of the other. 2010 lies after the league year 2004.
    const int opened[] = {1996, 1995, 1961, 1960, 2010};
    for (int t = 0; t < 5; ++t) p->words[t][kOpened] = opened[t];
    p->words[0][kTurf] = 7;
    p->words[1][kPlan] = 1;  // approved with no kind: becomes a new stadium
    p->words[1][kPlanKind] = 0;
    p->words[2][kPlan] = 1;
    p->words[2][kPlanKind] = 1;
    p->words[3][kPlanYear] = 2004;  // not after the league year
    p->words[4][kPlanYear] = 2006;
    // Many leagues, so that each draw shows its whole range.
    int lo[5] = {9, 9, 9, 9, 9}, hi[5] = {-1, -1, -1, -1, -1};
    // Each pass loads the same template anew, so only the random draws differ. The starting values
    // 9 and -1 lie outside the possible conditions and give way to the first draw.
    for (int run = 0; run < 60; ++run) {
        const Loaded l = Load(*p, 2004);
        ASSERT_TRUE(l.result.Ok());
        for (int t = 0; t < 5; ++t) {
            lo[t] = std::min(lo[t], l.teams[t].StadiumCondition());
            hi[t] = std::max(hi[t], l.teams[t].StadiumCondition());
        }
        for (const TeamRecord& team : l.teams) {
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(team.PreferenceValue(i) >= 20 && team.PreferenceValue(i) <= 80);
            EXPECT_TRUE(team.ParkingCondition() >= 0 && team.ParkingCondition() <= 5);
        }
        EXPECT_EQ(l.teams[0].TurfCondition(), 3);
        EXPECT_EQ(l.teams[1].PlanKind(), 2);
        EXPECT_EQ(l.teams[2].PlanKind(), 1);
        // A planned year must lie after the league year: 2004 moves to 2005, while team 4 keeps
        // its 2006.
        EXPECT_EQ(l.teams[3].PlannedStadiumYear(), 2005);
        EXPECT_EQ(l.teams[4].PlannedStadiumYear(), 2006);
        EXPECT_EQ(l.teams[4].StadiumOpened(), 2004);  // opened after the league year
        EXPECT_EQ(l.teams[0].StadiumOpened(), 1996);
    }
    // Condition by the year opened as read: after 1995 3-5, 1961-1995 1-5, up to 1960 0-4.
    EXPECT_EQ(lo[0], 3);
    EXPECT_EQ(hi[0], 5);
    EXPECT_EQ(lo[1], 1);
    EXPECT_EQ(hi[1], 5);
    // A low of 1 puts 1961 in the middle band; team 3, opened one year earlier, gets down to 0.
    EXPECT_EQ(lo[2], 1);
    EXPECT_EQ(lo[3], 0);
    EXPECT_EQ(hi[3], 4);
    EXPECT_EQ(lo[4], 3);
}

TEST(TeamPrefs, DamagedFilesAreRefusedWhole) {
    ScratchDir dir;
    const std::string path = dir.File(kTeamPrefsFileName);
    auto sound = [] {
        ByteFile b;
        b.Signature(kTeamPrefsSignature);
        auto p = SoundPrefs();
        for (int t = 0; t < 32; ++t)
            for (int k = 0; k < kTeamPrefsWords; ++k) b.Word(p->words[t][k]);
        return b;
    };
    auto patched = [&](int team, int word, int value) {
        ByteFile b = sound();
        // The words start after the 16 signature bytes, two bytes each, team after team. Word 99
        // of team 0 is thus at 16 + 2 * 99 = 214.
        SetWordAt(b.bytes, 16 + 2 * (team * kTeamPrefsWords + word), value);
        return b;
    };
    struct Case {
        const char* what;
        ByteFile file;
    };
    std::vector<Case> cases = {
        {"run percentage 101", patched(5, 20, 101)}, {"negative expected run percentage", patched(31, 98, -1)},
        {"defensive front 2", patched(0, 99, 2)},    {"stadium type 4", patched(7, 100, 4)},
        {"stadium plan 3", patched(7, 108, 3)},
    };
    {
        ByteFile b = sound();
        // Taking one byte leaves the last word half there, the smallest way for a file to be
        // short.
        b.bytes.pop_back();
        cases.push_back({"ends early", b});
    }
    {
        ByteFile b = sound();
        b.Word(0);
        cases.push_back({"data after the last team", b});
    }
    {
        ByteFile b = sound();
        // Byte 15 is the last one before the words begin, so the whole signature has to be
        // compared.
        b.bytes[15] = '5';
        cases.push_back({"signature", b});
    }
    auto settings = std::make_unique<UniverseSettings>();
    for (const Case& c : cases) {
        ASSERT_TRUE(c.file.Save(path));
        // A successful load gives 32 records, so a size still at 2 shows that the refused file did
        // not replace them.
        std::vector<TeamRecord> teams(2);
        const TemplateFileResult r = LoadTeamPrefs(dir.path, 2004, *settings, teams);
        EXPECT_EQ(r.status, TemplateFileStatus::kDamaged) << c.what;
        EXPECT_STREQ(r.text, "The team preference database has been corrupted") << c.what;
        EXPECT_EQ(teams.size(), 2u) << c.what;
    }
    std::vector<TeamRecord> teams;
    // A folder that does not exist counts as a missing file, not a damaged one.
    const TemplateFileResult r = LoadTeamPrefs(dir.path + "/none", 2004, *settings, teams);
    EXPECT_EQ(r.status, TemplateFileStatus::kMissing);
    EXPECT_STREQ(r.text, "The data file containing team preferences is missing");
}
