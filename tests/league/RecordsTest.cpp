/*
 * Pins the league's records to fixed word positions by writing through a named setter and reading
 * the raw word by index, or the other way through a getter. Many probes use a high row or slot,
 * where a wrong base or stride shows up. Other tests cover default values, the cutting of long
 * texts, and the block container, whose players, names, quarterback records and season lines must
 * stay in step when players are added or dropped.
 */
#include <gtest/gtest.h>
#include <string>
#include "league/LeagueBlocks.h"

TEST(Records, AccessorsReachTheDocumentedWords) {
    PlayerRecord p{};
    p.SetTeam(7);
    p.SetQuarterbackIndex(-1);
    // Salaries start at word 43, so index 6 lands on 43 + 6 = 49.
    p.SetSalary(6, 123);
    p.SetPositionExperience(27, 88);
    p.SetSeasonTotal(kStatPoints, 12);
    EXPECT_EQ(p[9], 7);
    EXPECT_EQ(p[237], -1);
    EXPECT_EQ(p[49], 123);
    EXPECT_EQ(p[94], 88);
    EXPECT_EQ(p[189], 12);

    TeamRecord t{};
    // Slot 62 is word 877 + 62 = 939. The value 40000 exceeds a signed 16-bit word, so the record
    // must hold it in full.
    t.SetDepthSlot(62, 40000);
    t.SetDefensivePlan(9, 33, 5);
    t.SetFormationPersonnel(17, 4, 15);
    EXPECT_EQ(t[939], 40000);
    EXPECT_EQ(t[863], 5);
    EXPECT_EQ(t[1029], 15);

    ScheduleEntry e{};
    // Kind and temperature share one code, and the negative temperature checks that its sign
    // survives the packing.
    e.SetWeather(ScheduleEntry::WeatherCode(-5, 2));
    EXPECT_EQ(e.WeatherKind(), 2);
    EXPECT_EQ(e.Temperature(), -5);
    e.SetDivisionGame(1);
    e.SetConferenceGame(1);
    EXPECT_EQ(e[2], 1);
    EXPECT_EQ(e[3], 1);

    CoachRecord c{};
    // A coach's offers are two parallel tables by team: salaries from word 60 and years from word
    // 92, so team 31 uses 91 and 123. Withdrawing has to clear both.
    c.SetOfferedSalary(31, 9);
    c.SetOfferedYears(31, 3);
    EXPECT_EQ(c[91], 9);
    EXPECT_EQ(c[123], 3);
    c.WithdrawOffer(31);
    EXPECT_EQ(c[91] + c[123], 0);
    ScoutRecord s{};
    s.SetOfferedYears(31, 2);
    EXPECT_EQ(s[118], 2);
}

// A high round number marks a supplemental pick: 27 stands for supplemental round 2, while 3 is an
// ordinary round.
TEST(Records, SupplementalPickRound) {
    PlayerRecord p{};
    p.SetDraftRound(3);
    EXPECT_FALSE(p.IsSupplementalPick());
    p.SetDraftRound(27);
    EXPECT_TRUE(p.IsSupplementalPick());
    EXPECT_EQ(p.SupplementalRound(), 2);
}

TEST(LeagueStateTest, ConstructionDefaults) {
    auto s = LeagueState::Create();
    EXPECT_EQ(s->Year(), 2002);
    EXPECT_EQ(s->TeamCount(), 32);
    EXPECT_EQ(s->Chemistry(), 1);
    const int options[6] = {0, 0, 1, 1, 1, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s->GlobalOption(i), options[i]) << i;
    EXPECT_EQ(s->MailCount(), 0);
    EXPECT_EQ(s->Transaction(1999).Kind(), 0);
}

TEST(LeagueStateTest, DraftTablesFollowTheirWordLayout) {
    auto s = LeagueState::Create();
    s->SetDraftOrder(6, 31, 5);
    EXPECT_EQ((*s)[663], 5);
    // The first index of the pick owners counts from 1: (1, 0, 0) is word 664, right after the
    // draft order, and (2, 6, 31) is 664 + 224 + 6 x 32 + 31 = 1111, the last word before the
    // transactions.
    s->SetPickOwner(2, 6, 31, LeagueState::kPickForfeited);
    EXPECT_EQ((*s)[1111], 89);
    s->SetPickOwner(1, 0, 0, 3);
    EXPECT_EQ((*s)[664], 3);
    s->SetDeadMoney(31, 1, -40000);
    EXPECT_EQ((*s)[183], -40000);
}

TEST(LeagueStateTest, TransactionNamesAreCutToTheirWords) {
    auto s = LeagueState::Create();
    TransactionEntry& e = s->Transaction(1999);
    e.SetNames("Abcdefghijklmnopqrstuvwxyz", "Firstnamethatistoolong");
    EXPECT_EQ(e.LastName(), "Abcdefghijklmnopqrs");
    EXPECT_EQ(e.FirstName(), "Firstnamethatisto");
    // Each character takes a word of its own, and the last name opens the entry. Entries are 42
    // words long, with the salary in word 41: 1112 + 42 x 1999 + 41 = 85111.
    EXPECT_EQ((*s)[1112 + 42 * 1999], 'A');
    e.SetSalary(70000);
    EXPECT_EQ((*s)[85111], 70000);
}

TEST(LeagueStateTest, MailSlotsRoundTripAndCutTexts) {
    auto s = LeagueState::Create();
    MailSlot m;
    m.used = true;
    m.sender = std::string(60, 's');
    m.subject = "Trade Offer";
    m.body = std::string(2500, 'b');
    m.caption = "View Trade";
    for (int v = 0; v < 7; ++v) m.values[v] = v + 1;
    s->SetMail(19, m);
    MailSlot back = s->Mail(19);
    EXPECT_EQ(back.sender.size(), 39u);
    EXPECT_EQ(back.body.size(), 1999u);
    EXPECT_EQ(back.subject, "Trade Offer");
    EXPECT_EQ(back.caption, "View Trade");
    // MailValue counts from 1 while the values array counts from 0, so value 3 is values[2], which
    // the loop set to 3.
    EXPECT_EQ(s->MailValue(19, 3), 3);
    EXPECT_EQ((*s)[96162], 7);  // value 7 of slot 19 is the block's last word
    EXPECT_EQ((*s)[85123 + 19], 1);
}

TEST(UniverseSettingsTest, ConstructionDefaults) {
    UniverseSettings u;
    EXPECT_EQ(u.GameLogs(), 0);
    EXPECT_EQ(u.BoxScores(), 0);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(u.Option(i), 1);
    EXPECT_EQ(u.SchemeIndex(), 0);
    EXPECT_EQ(u.ManagerMovement(), 1);
    EXPECT_EQ(u.FullXFactor(), 1);
    EXPECT_EQ(u.TeamCount(), 32);
    EXPECT_EQ(u.CareerId(), 1);
    EXPECT_EQ(u.SaveCounter(), 1);
    EXPECT_EQ(u.NextGameLog(), 1);
    EXPECT_EQ(u.NextBoxScore(), 1);
    EXPECT_EQ(u.CustomColour(6, 0), 207);
    EXPECT_EQ(u[40], 0);
}

TEST(UniverseSettingsTest, TextsAreCutToTheirSlots) {
    UniverseSettings u;
    // The last team's slot is used, since an overrun there would leave the nickname table instead
    // of spilling into another nickname.
    u.SetNickname(31, std::string(45, 'n').c_str());
    EXPECT_EQ(u.NicknameLength(31), 29);
    EXPECT_EQ(std::string(u.Nickname(31)).size(), 29u);
    EXPECT_EQ(u[610], 0);  // the next range (first seasons) is untouched
    GMRecordEntry e;
    e.name = std::string(50, 'x');
    e.date = std::string(50, 'd');
    e.rating = 77;
    u.SetGMRecord(19, e);
    GMRecordEntry back = u.GMRecord(19);
    EXPECT_EQ(back.name.size(), 39u);
    EXPECT_EQ(back.date.size(), 29u);
    EXPECT_EQ(back.rating, 77);
    EXPECT_EQ(u[1458], 0);  // the first-name library path after the dates is untouched
    // Unlike the names, a path that is too long is refused, not cut; 255 characters is the longest
    // accepted.
    EXPECT_FALSE(u.SetPath(UniverseSettings::kInstallFolder, std::string(256, 'p')));
    EXPECT_TRUE(u.SetPath(UniverseSettings::kInstallFolder, std::string(255, 'p')));
    EXPECT_EQ(u[1778], 0);
}

// One character over the limit: the last is dropped, length reports what was kept, and the
// terminator sits at index 36, so the buffer needs 37 places.
TEST(ManagerNameTest, HeldToTheSavedWidth) {
    ManagerName m;
    m.Set("Abcdefghijklmnopqr Stuvwxyzabcdefghi");  // 18 + 1 + 18 = 37 characters
    EXPECT_EQ(m.length, 36);
    EXPECT_EQ(m.text[36], '\0');
}

// Starts each test with three players, ids 100 to 102, of whom only the middle one has a
// quarterback record.
class BlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.NewGame();
        // Set before the players are added, because their fresh season lines carry the state's
        // year.
        b.state->SetYear(2005);
        std::vector<PlayerRecord> ps(3, PlayerRecord{});
        std::vector<LastNameSlot> last(3);
        std::vector<FirstNameSlot> first(3);
        std::vector<QuarterbackRecord> qbs(1, QuarterbackRecord{});
        for (int i = 0; i < 3; ++i) {
            ps[i].SetId(100 + i);
            // A zeroed record would point at quarterback record 0, so -1 has to be set to say
            // there is none.
            ps[i].SetQuarterbackIndex(-1);
            last[i].Set(("Last" + std::to_string(i)).c_str());
            first[i].Set(("First" + std::to_string(i)).c_str());
        }
        ps[1].SetQuarterbackIndex(0);
        qbs[0].SetStyle(2);
        b.AppendPlayers(ps, last, first, qbs);
    }
    LeagueBlocks b;
};

TEST_F(BlocksTest, NewGameHasNoOffersNorHallOfFame) {
    EXPECT_TRUE(b.offers.empty());
    EXPECT_TRUE(b.hallOfFame.empty());
    EXPECT_EQ(b.counts->Offers(), 0);
    EXPECT_EQ(b.counts->HallOfFame(), 0);
    EXPECT_EQ(b.counts->SeasonHistories(), 1);
    EXPECT_EQ(b.schedule.size(), 32u * 26u);
}

// A quarterback index in an added batch refers to that batch's own records. Player 200 arrives
// with index 0 and must be shifted past the one record already held, while player 101 keeps his.
TEST_F(BlocksTest, GrowingKeepsExistingPlayersAndFreshensLines) {
    // Leaves a mark in an existing player's line, so the loop below shows that growing resets all
    // lines, not just the new ones.
    b.seasonLines[5].SetStat(kStatRushYards, 99);
    std::vector<PlayerRecord> more(2, PlayerRecord{});
    more[0].SetId(200);
    more[0].SetQuarterbackIndex(0);
    more[1].SetId(201);
    more[1].SetQuarterbackIndex(-1);
    std::vector<QuarterbackRecord> qbs(1, QuarterbackRecord{});
    qbs[0].SetStyle(3);
    b.AppendPlayers(more, {LastNameSlot{}, LastNameSlot{}}, {FirstNameSlot{}, FirstNameSlot{}}, qbs);

    ASSERT_EQ(b.counts->Players(), 5);
    EXPECT_EQ(b.players[1].Id(), 101);
    EXPECT_STREQ(b.lastNames[2].c_str(), "Last2");
    EXPECT_EQ(b.quarterbacks[b.players[1].QuarterbackIndex()].Style(), 2);
    EXPECT_EQ(b.quarterbacks[b.players[3].QuarterbackIndex()].Style(), 3);
    EXPECT_EQ(b.counts->Quarterbacks(), 2);
    EXPECT_EQ(b.counts->SeasonLines(), 16 * 5);
    for (const PlayerSeasonLine& l : b.seasonLines) {
        EXPECT_EQ(l.Year(), 2005);
        EXPECT_EQ(l.Team(), 99);
        EXPECT_EQ(l.Stat(kStatRushYards), 0);
    }
    // Each player owns 16 consecutive lines, so player 4 starts at 4 x 16 = 64.
    EXPECT_EQ(b.players[4].FirstSeasonLine(), 64);
}

TEST_F(BlocksTest, DroppingPlayersCompactsQuarterbackRecords) {
    // The predicate gets the player's index, not his id. Players 1 and 2 move down to 0 and 1 with
    // their names, the quarterback link stays valid, and two players leave 2 x 16 = 32 lines.
    b.KeepPlayers([](int i) { return i != 0; });
    ASSERT_EQ(b.counts->Players(), 2);
    EXPECT_EQ(b.players[0].Id(), 101);
    EXPECT_STREQ(b.firstNames[0].c_str(), "First1");
    EXPECT_EQ(b.players[0].QuarterbackIndex(), 0);
    EXPECT_EQ(b.players[1].QuarterbackIndex(), -1);
    EXPECT_EQ(b.counts->SeasonLines(), 32);
}

TEST(SeasonHistoryTest, NeutralGamesAndFullTable) {
    auto h = std::make_unique<SeasonHistoryRecord>();
    h->Clear();
    EXPECT_TRUE(h->AddGame(26, 17, 3, 24, 9, 700, true, 1070));
    EXPECT_EQ(h->GameRow(0, 5), 10700);
    // Starts at 1 because the game above already took row 0; this fills the table exactly.
    for (int k = 1; k < SeasonHistoryRecord::kGameRows; ++k) ASSERT_TRUE(h->AddGame(6, 0, 0, 0, 1, 0, false, 0));
    // A full table refuses the game and returns false, and word 5845 must still be zero
    // afterwards.
    EXPECT_FALSE(h->AddGame(6, 0, 0, 0, 1, 0, false, 0));
    EXPECT_EQ((*h)[5845], 0);
}
