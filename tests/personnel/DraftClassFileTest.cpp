// The draft class file: the rating conversion worked by hand, the import of a small file into a
// league from the shipped install data, and the files it refuses without changing the league.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "personnel/DraftClass.h"
#include "personnel/DraftClassFile.h"
#include "personnel/DraftLeague.h"

namespace {

using Entry = DraftClassEntry;

// Writes a draft class file: the signature, the count (which may differ from the entries
// written) and the entries, every value two bytes, low byte first.
std::string WriteClassFile(const std::string& name, const std::vector<Entry>& entries, int count = -1,
                           const char* signature = kDraftClassSignature) {
    static const ScratchDir dir;
    const std::string path = dir.File(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(signature, 1, 16, f);
    auto put = [f](int v) {
        std::fputc(v & 0xFF, f);
        std::fputc((v >> 8) & 0xFF, f);
    };
    put(count < -1 || count >= 0 ? count : static_cast<int>(entries.size()));
    for (const Entry& e : entries)
        for (int16_t v : e.v) put(v);
    std::fclose(f);
    return path;
}

struct ImportLeague : DraftLeague {
    // A prospect of the position code with every rating at `rating`, a valid name and a home
    // town of the league.
    Entry Prospect(int code, int rating = 500) {
        Entry e;
        for (int16_t& v : e.v) v = static_cast<int16_t>(rating);
        e.v[Entry::kLastName] = 1;
        e.v[Entry::kFirstName] = 1;
        e.v[Entry::kPositionCode] = static_cast<int16_t>(code);
        e.v[Entry::kHeight] = 602;
        e.v[Entry::kWeight] = 230;
        e.v[Entry::kBirthYear] = static_cast<int16_t>(State().Year() - 22);
        e.v[Entry::kCollege] = 5;
        e.v[Entry::kHomeTown] = static_cast<int16_t>(P(0).HomeTown());
        e.v[Entry::kIntelligence] = 77;
        e.v[Entry::kInjuries] = 3;
        return e;
    }
    bool Import(const std::string& path) { return ImportDraftClass(B(), Logic(), path); }
    // Ids of the players outside the pool, in order.
    std::vector<int> KeptIds() {
        std::vector<int> ids;
        for (int i = 0; i < Players(); ++i)
            if (!P(i).InDraftPool()) ids.push_back(P(i).Id());
        return ids;
    }
};

}  // namespace

TEST(DraftClassFileRules, ConvertedRatingsWorkedByHand) {
    struct Case {
        int rating, group;
        bool old;
        int stored;
    };
    const Case cases[] = {
        // x 150: f 147 - 50 / 6 = 139, h 66, f 91, 150 x 91 / 100 = 136.
        {525, 7, false, 511},
        // x 25: f 144, h 115 + 5 / 4 = 116, f 167, 25 x 167 / 100 = 41.
        {400, 7, false, 416},
        {375, 7, false, 375},
        {300, 7, false, 375},
        // Skill set, young: f 147 - 50 / 9 = 142, h 66, f 93, x 139.
        {525, 1, false, 514},
        // Skill set, old: f 150 - trunc(50 / 10.71) = 146, f 96, x 144.
        {525, 5, true, 519},
        // Old, not the skill set: f 150 - trunc(50 / 6.52) = 143, f 94, x 141.
        {525, 8, true, 516},
        // x 50, old: f 132, h 105, f 138, x 69.
        {425, 11, true, 444},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertImportedRating(c.rating, c.group, c.old), c.stored)
            << c.rating << " group " << c.group << (c.old ? " old" : " young");
    // Far above the scale the factors turn negative; what is stored stays on the scale.
    for (int v : {626, 700, 1000, 5000, 32767})
        for (bool old : {false, true}) {
            const int stored = ConvertImportedRating(v, 7, old);
            EXPECT_GE(stored, 375) << v;
            EXPECT_LE(stored, 625) << v;
        }
}

TEST(DraftClassFileRules, PositionCodesAndRatingValues) {
    struct Case {
        int code, coin, group;
    };
    const Case cases[] = {{1, 0, 1},   {12, 1, 12}, {13, 0, 13}, {13, 1, 14}, {14, 0, 15},
                          {15, 0, 16}, {0, 0, 0},   {16, 0, 0},  {-1, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(GroupOfPositionCode(c.code, c.coin), c.group) << c.code;
    // Courage and big-play receiving lie in the file in the opposite order to the record.
    EXPECT_EQ(AttributeWordOfValue(27), kAttrCourage);
    EXPECT_EQ(AttributeWordOfValue(28), kAttrBigPlayReceiving);
    EXPECT_EQ(AttributeWordOfValue(47), kAttrEndurance);
    EXPECT_EQ(AttributeWordOfValue(46), kAttrSpecialTeams);
}

TEST(DraftClassImport, FileProspectsReplaceThePool) {
    ImportLeague L;
    REQUIRE_DRAFT_LEAGUE(L);
    ASSERT_TRUE(L.MakeClass());
    ASSERT_FALSE(L.Pool().empty());
    const std::vector<int> kept = L.KeptIds();
    const int keptQbs = [&] {
        int n = 0;
        for (int i = 0; i < L.Players(); ++i) n += !L.P(i).InDraftPool() && L.P(i).HasQuarterbackRecord();
        return n;
    }();
    const int highestId = L.State().HighestPlayerId();
    Entry qb = L.Prospect(1, 525);
    qb.v[27] = 600;  // courage
    qb.v[28] = 400;  // big-play receiving
    const Entry lb = L.Prospect(13);
    const Entry kicker = L.Prospect(10);
    ASSERT_TRUE(L.Import(WriteClassFile("draft_ok.qaf", {qb, lb, kicker})));

    EXPECT_EQ(L.KeptIds(), kept) << "everybody outside the pool stays, in order";
    const std::vector<int> pool = L.Pool();
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool.front(), static_cast<int>(kept.size())) << "the file's prospects follow the kept players";
    EXPECT_EQ(L.B().counts->Quarterbacks(), keptQbs + 1);
    EXPECT_EQ(L.State().DraftClassImported(), 1);
    EXPECT_EQ(L.State().HighestPlayerId(), highestId + 3);
    EXPECT_EQ(static_cast<int>(L.B().seasonLines.size()), L.Players() * PlayerSeasonLine::kLinesPerPlayer);

    const PlayerRecord& q = L.P(pool[0]);
    EXPECT_EQ(q.PositionGroup(), 1);
    EXPECT_EQ(q.Id(), highestId + 1);
    EXPECT_EQ(q.Height(), 74);
    EXPECT_EQ(q.Weight(), 230);
    EXPECT_EQ(q.Experience(), 1);
    EXPECT_EQ(q.College(), 5);
    EXPECT_EQ(q.Intelligence(), 77);
    EXPECT_EQ(q.CareerInjuries(), 3);
    EXPECT_EQ(q.HomeState(), L.P(0).HomeState());
    EXPECT_EQ(q.Attribute(kAttrCourage), ConvertImportedRating(600, 1, false));
    EXPECT_EQ(q.Attribute(kAttrBigPlayReceiving), ConvertImportedRating(400, 1, false));
    // Potential: 22 for a quarterback, -1 at 22, (74 x 31 + 230 x 17) mod 39 - 19 = 3 - 19.
    EXPECT_EQ(q.CurrentPositionExperience(), 5);
    ASSERT_TRUE(q.HasQuarterbackRecord());
    const QuarterbackRecord& passing = L.B().quarterbacks[q.QuarterbackIndex()];
    for (int k = QuarterbackRecord::kScreenPasses; k < QuarterbackRecord::kSenseRush; ++k)
        EXPECT_EQ(passing.Attribute(k), 514) << "passing rating " << k;
    for (int k :
         {QuarterbackRecord::kSenseRush, QuarterbackRecord::kReadDefense, QuarterbackRecord::kTwoMinuteOffense}) {
        EXPECT_GE(passing.Attribute(k), 400) << "drawn " << k;
        EXPECT_LE(passing.Attribute(k), 600) << "drawn " << k;
    }
    EXPECT_LE(L.P(pool[2]).QuarterbackIndex(), -1);

    // What the file does not carry: drawn about the family's average for the groups that use
    // it, the bottom of the scale for the others.
    const PlayerRecord& linebacker = L.P(pool[1]);
    EXPECT_TRUE(linebacker.PositionGroup() == kGroupILB || linebacker.PositionGroup() == kGroupOLB);
    const int average = ConvertImportedRating(500, linebacker.PositionGroup(), false);
    for (PlayerAttribute a :
         {kAttrPassRushStrength, kAttrBumpAndRunDefense, kAttrPlayDiagnosis, kAttrPunishingHitter}) {
        EXPECT_GE(linebacker.Attribute(a), average - 66) << a;
        EXPECT_LE(linebacker.Attribute(a), average + 66) << a;
    }
    for (PlayerAttribute a : {kAttrSpeedToOutside, kAttrAdjustToBall, kAttrBlockingStrength})
        EXPECT_EQ(linebacker.Attribute(a), 375) << a;
    for (PlayerAttribute a : {kAttrPassRushStrength, kAttrBumpAndRunDefense, kAttrPlayDiagnosis, kAttrPunishingHitter,
                              kAttrSpeedToOutside, kAttrAdjustToBall, kAttrBlockingStrength})
        EXPECT_EQ(L.P(pool[2]).Attribute(a), 375) << "kicker " << a;
}

TEST(DraftClassImport, EmptyFileEmptiesThePoolAndStillMarksTheYear) {
    ImportLeague L;
    REQUIRE_DRAFT_LEAGUE(L);
    ASSERT_TRUE(L.MakeClass());
    const size_t kept = L.KeptIds().size();
    ASSERT_TRUE(L.Import(WriteClassFile("draft_empty.qaf", {})));
    EXPECT_TRUE(L.Pool().empty());
    EXPECT_EQ(static_cast<size_t>(L.Players()), kept);
    EXPECT_EQ(L.State().DraftClassImported(), 1);
    EXPECT_FALSE(CDraftClass(L.B(), L.Logic()).Due());
}

TEST(DraftClassImport, BadFilesAreRefusedWhole) {
    ImportLeague L;
    REQUIRE_DRAFT_LEAGUE(L);
    ASSERT_TRUE(L.MakeClass());
    const int players = L.Players();
    const std::vector<int> pool = L.Pool();
    const int highestId = L.State().HighestPlayerId();
    const Entry good = L.Prospect(5);
    auto with = [&](int value, int v) {
        Entry e = good;
        e.v[value] = static_cast<int16_t>(v);
        return e;
    };
    struct Case {
        const char* what;
        std::string path;
        const char* text;  // the start of the message
    };
    const Case cases[] = {
        {"another signature", WriteClassFile("draft_sig.qaf", {good}, -1, "ADraftDataFile03"),
         kImportDraftIncompatible},
        {"a negative count", WriteClassFile("draft_neg.qaf", {good}, -2), "The draft file you've chosen is damaged"},
        {"a count beyond the file", WriteClassFile("draft_short.qaf", {good, good}, 3),
         "The draft file you've chosen is damaged"},
        {"position code 16", WriteClassFile("draft_code16.qaf", {good, with(Entry::kPositionCode, 16)}),
         "The draft file you've chosen is damaged"},
        {"position code 0", WriteClassFile("draft_code0.qaf", {with(Entry::kPositionCode, 0)}),
         "The draft file you've chosen is damaged"},
        {"a last name the library lacks", WriteClassFile("draft_last.qaf", {with(Entry::kLastName, 32000)}),
         "The draft file you've chosen is damaged"},
        {"a first name below the library", WriteClassFile("draft_first.qaf", {with(Entry::kFirstName, -4)}),
         "The draft file you've chosen is damaged"},
        {"a home town beyond every state", WriteClassFile("draft_town.qaf", {with(Entry::kHomeTown, 32000)}),
         "The draft file you've chosen is damaged"},
        {"a home town before every state", WriteClassFile("draft_town0.qaf", {with(Entry::kHomeTown, 0)}),
         "The draft file you've chosen is damaged"},
        // With the players beyond the pool, more than the 32,767 players a save counts.
        {"more prospects than a save holds",
         WriteClassFile(
             "draft_many.qaf",
             std::vector<Entry>(static_cast<size_t>(32768 - (players - static_cast<int>(pool.size()))), good)),
         "The draft file you've chosen is damaged"},
    };
    for (const Case& c : cases) {
        headless::Reset();
        EXPECT_FALSE(L.Import(c.path)) << c.what;
        ASSERT_EQ(headless::Messages().size(), 1u) << c.what;
        EXPECT_EQ(headless::Messages()[0].title, kImportDraftErrorTitle) << c.what;
        EXPECT_EQ(headless::Messages()[0].text.rfind(c.text, 0), 0u) << c.what << ": " << headless::Messages()[0].text;
        EXPECT_EQ(L.Players(), players) << c.what;
        EXPECT_EQ(L.Pool(), pool) << c.what;
        EXPECT_EQ(L.State().HighestPlayerId(), highestId) << c.what;
        EXPECT_EQ(L.State().DraftClassImported(), 0) << c.what;
    }
    headless::Reset();
    EXPECT_FALSE(L.Import("/nonexistent/folder/class.qaf"));
    EXPECT_TRUE(headless::Messages().empty()) << "a file that does not open is passed over";
}
