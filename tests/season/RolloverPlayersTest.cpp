// The rollover's steps over the players, the archive, the staff and the franchises' business:
// retirements and healing, contract years, the Legend of the Game and the Hall of Fame, the
// season archive and the compacted player table, coaches, scouts and agents, balance sheets,
// stadiums, cities and moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/LeagueBlocks.h"
#include "league/Random.h"
#include "ScratchDir.h"
#include "platform/NameLibrary.h"
#include "season/FranchiseBusiness.h"
#include "season/HallOfFameVote.h"
#include "season/Retirements.h"
#include "season/SeasonArchive.h"
#include "season/StaffYearEnd.h"
#include "storage/SeasonArchiveFile.h"
#include "LastingDamageCheck.h"
#include "SeasonFixture.h"

namespace {

// MakePlayer writes the same number as position group and as position, so these serve both
// purposes in the tests below.
constexpr int kQB = 1, kWR = 5, kKicker = 10;

// A player of the fixture's year 2004: group, team, experience and age at his entry (21 + the
// seasons he played keeps him inside the league's own count of seasons).
PlayerRecord& MakePlayer(SeasonFixture& f, int i, int group, int team, int experience) {
    // The reference points into the fixture, so a test can go on changing the player after the
    // call. Clear comes first because a slot may be used twice: the healing test makes player 0
    // again after his injury has healed.
    PlayerRecord& p = f.P(i);
    p.Clear();
    p.SetId(100 + i);
    p.SetPositionGroup(group);
    p.SetPosition(group);
    p.SetTeam(team);
    p.SetExperience(experience);
    // With 4 seasons played the birth year is 2004 - 21 - 4 = 1979, so the player is 25 in 2004. A
    // test that needs a gap between age and experience overwrites this year afterwards.
    p.SetBirthYear(2004 - 21 - experience);
    // An index of 0 would name the first quarterback record, so "none" has to be -1. Players of
    // group kQB start without a record too.
    p.SetQuarterbackIndex(-1);
    p.SetOverall(500);
    return p;
}

// How many of n players made alike retire.
template <class Make>
int Retirees(int n, Make make) {
    // One fixture holds all n players, and they are all made before the first decision is taken.
    SeasonFixture f(n);
    for (int i = 0; i < n; ++i) make(f, i);
    int retired = 0;
    // The answer is added as a number, so a player who retires counts one.
    for (int i = 0; i < n; ++i) retired += DecidesToRetire(f.logic, i);
    return retired;
}

// The chances are tested by counting retirees among many equal players, the fixed rules by
// demanding all of them or none. Each case sets games, seasons and position so that the rule under
// test is the one that decides.
TEST(Retirements, RulesByGamesCareerAndPosition) {
    // The fixed seed makes the draws repeat from run to run. Another seed, or another number of
    // draws before a case, shifts the counts inside their tolerances.
    SeedRandom(11);
    const int n = 4000;
    // A free agent who played no game retires with a chance of 6 in 8 every season.
    const int idle = Retirees(n, [](SeasonFixture& f, int i) { MakePlayer(f, i, kWR, kTeamFreeAgent, 2); });
    // The expected count is 4000 * 6 / 8 = 3000, give or take 100. The standard deviation of such
    // a count is about 27, so the tolerance leaves room for chance but not for a different rate.
    EXPECT_NEAR(idle, n * 6 / 8, n / 40);
    // On a club, no game with 14 seasons always ends the career; with 13 (a quarterback at his
    // expected length) it does not by that rule.
    EXPECT_EQ(Retirees(200, [](SeasonFixture& f, int i) { MakePlayer(f, i, kWR, 3, 14); }), 200);
    EXPECT_EQ(Retirees(200, [](SeasonFixture& f, int i) { MakePlayer(f, i, kQB, 3, 13); }), 0);
    // Twenty seasons (years outside the league past 25 count) always end it.
    EXPECT_EQ(Retirees(200,
                       [](SeasonFixture& f, int i) {
                           // MakePlayer alone would make him 37, with no years outside the league
                           // past 25. The next line overwrites that birth year.
                           PlayerRecord& p = MakePlayer(f, i, kQB, 3, 16);
                           // Born in 1959 he is 45 in 2004. Taking off 25 and his 16 seasons
                           // leaves 4 more years, and 16 + 4 = 20.
                           p.SetBirthYear(2004 - 16 - 29);  // 4 years past 25: 20 seasons
                           // With ten games on record, the rules for a player without a game
                           // cannot be what ends this career.
                           p.SetSeasonTotal(kStatGamesPlayed, 10);
                       }),
              200);
    // A kicker who played (expected career 16) never retires at 15 or 16 seasons; at 6 to 14 by
    // the last rule only, one in 100 at most.
    for (int seasons : {15, 16})
        EXPECT_EQ(Retirees(2000, [&](SeasonFixture& f, int i) { MakePlayer(f, i, kKicker, 3, seasons)[134] = 16; }), 0)
            << seasons;
    // Word 134 holds the games of the season. At one in 100 about 20 of the 2000 would go, and the
    // limit of 2000 / 50 = 40 allows twice that.
    EXPECT_LT(Retirees(2000, [](SeasonFixture& f, int i) { MakePlayer(f, i, kKicker, 3, 8)[134] = 6; }), 2000 / 50);
    // Beyond the expected length + 5 only one in 6 stays (a quarterback of 19 seasons).
    const int old = Retirees(n, [](SeasonFixture& f, int i) { MakePlayer(f, i, kQB, 3, 19)[134] = 16; });
    // A quarterback's expected length is 13, so 19 seasons lie beyond 13 + 5 = 18. Five in six of
    // 4000 are 3333, with a tolerance of 133.
    EXPECT_NEAR(old, n * 5 / 6, n / 30);
}

// Healing is tried on three values of weeks out: one that ends at 0 with possible lasting damage,
// one that stays as it is, and one that leaves some weeks for the new season.
TEST(Retirements, OffseasonHealingAndLastingDamage) {
    SeedRandom(5);
    const int n = 700;
    SeasonFixture f(n);
    // AddInjuryType returns a number that counts from 1, which is why the table is read at lasting
    // - 1. A type of 0 on a player means that he has no injury.
    const int lasting = f.AddInjuryType("Knee", 0, 0);
    f.injuryTypes[lasting - 1].SetSevere(1);
    // The injury table has changed since the fixture was built, so the logic is bound to the
    // tables again before it looks the type up.
    f.Bind();
    int damaged = 0;
    for (int i = 0; i < n; ++i) {
        PlayerRecord& p = MakePlayer(f, i, kWR, 3, 4);
        // These 37 words get one known value before the healing, so that a loss can be told from
        // an attribute that was low to begin with.
        for (int w = 95; w <= 131; ++w) p[w] = 500;
        p.SetInjuryTypeId(lasting);
        p.SetInjuryWeeksAtStart(8);
        // Unlike the 40 weeks tried further down, which leave at least 15, a value of 1010 must
        // come back as 0 for each of the 700 players, and the injury type must go with it.
        p.SetWeeksOut(1010);
        // The call draws random numbers, so whether damage stays differs from player to player
        // although they are made alike.
        HealOverOffseason(f.logic, i);
        EXPECT_EQ(p.WeeksOut(), 0);
        EXPECT_EQ(p.InjuryTypeId(), 0);
        // The helper does two jobs: it holds the record to the permitted bounds and reports
        // whether this player was damaged at all.
        if (ExpectLastingDamageWithinBounds(p)) ++damaged;
    }
    // Four in seven of 700 are 400, with a tolerance of 35. The standard deviation is about 13.
    EXPECT_NEAR(damaged, n * 4 / 7, n / 20);

    // Slot 0 still holds the player healed in the loop. MakePlayer clears him, so the old damage
    // plays no part here.
    PlayerRecord& p = MakePlayer(f, 0, kWR, 3, 4);
    p.SetInjuryTypeId(lasting);
    p.SetWeeksOut(666);
    HealOverOffseason(f.logic, 0);
    EXPECT_EQ(p.WeeksOut(), 666) << "an open-ended injury never heals here";
    // The same player goes on with the same injury type, which the open-ended case left in place.
    p.SetWeeksOut(40);
    HealOverOffseason(f.logic, 0);
    // The off-season takes at most 25 of the 40 weeks. As weeks remain, the type has to stay as
    // well, or the player would be out without an injury to name.
    EXPECT_GE(p.WeeksOut(), 15);
    EXPECT_EQ(p.InjuryTypeId(), lasting);
}

// Three contracts are moved by one year: one whose salaries meet the minimums, one that a reached
// target ends early, and one that simply runs out.
TEST(Retirements, ContractYearsMoveUpWithMinimumsAndVoidedYears) {
    SeasonFixture f(3);
    // The minimums are looked up once and handed to each call. The index is the number of seasons
    // played, from 0 to 24.
    int minimum[25];
    for (int e = 0; e < 25; ++e) minimum[e] = f.logic.MinSalary(e);
    // A second-year player: the next year's salary was below the third-year minimum.
    PlayerRecord& young = MakePlayer(f, 0, kWR, 4, 1);
    young.SetContractYears(4);
    // The 30 belongs to the year just played and drops out, and the others move down one place.
    // The second entry lies 5 below the minimum for two seasons, the experience this player has
    // next year.
    const int salaries[4] = {30, minimum[2] - 5, 0, minimum[3] + 40};
    // Bonuses of 10, 11, 12 and 13 tell the years apart, so Bonus(0) is 11 after the move.
    for (int k = 0; k < 4; ++k) young.SetSalary(k, salaries[k]), young.SetBonus(k, 10 + k);
    MoveContractYear(f.logic, 0, minimum);
    EXPECT_EQ(young.ContractYears(), 3);
    // The salary that arrives here is minimum[2] - 5, and it is raised to the minimum.
    EXPECT_EQ(young.Salary(0), minimum[2]);
    EXPECT_EQ(young.Salary(1), 0) << "a year without salary stays without";
    // This salary is already above its minimum, so it moves down unchanged.
    EXPECT_EQ(young.Salary(2), minimum[3] + 40);
    EXPECT_EQ(young.Bonus(0), 11);

    // A receiver past 900 yards voids a year that carries that target: the contract ends.
    PlayerRecord& receiver = MakePlayer(f, 1, kWR, 4, 5);
    receiver.SetContractYears(3);
    // The bonus shares are 30, 31 and 32. As they differ, the dead money at the end shows which
    // year was charged.
    for (int k = 0; k < 3; ++k) receiver.SetSalary(k, 200), receiver.SetBonus(k, 30 + k);
    // Index 1 is the coming year, the one that would become the first year after the move.
    receiver.SetClause(1, 8);  // "900 Receiving Yards"
    receiver.SetClause(2, 9);
    receiver.SetSeasonTotal(kStatReceivingYards, 950);
    // The targets are asked for before the move, because ending the contract clears the words that
    // hold the clauses.
    EXPECT_TRUE(TargetReached(receiver, 8));
    // The same 950 yards that reach target 8 are not enough for target 9, so the clause on the
    // last year is not what ends the contract.
    EXPECT_FALSE(TargetReached(receiver, 9));
    EXPECT_FALSE(TargetReached(receiver, 25));
    // The club starts with 100, which shows that the charge is added and does not replace what is
    // there: 100 + 31 = 131.
    f.state->SetDeadMoney(4, 0, 100);
    MoveContractYear(f.logic, 1, minimum);
    EXPECT_EQ(receiver.ContractYears(), 0);
    // The ended contract leaves nothing behind in these 21 words, including the third year, whose
    // own target was not reached.
    for (int w = 43; w <= 63; ++w) EXPECT_EQ(receiver[w], 0) << w;
    EXPECT_EQ(f.state->DeadMoney(4, 0), 131) << "the voided year's bonus share";

    // A contract in its last year has no following year to move down, so the count and the salary
    // both end at 0.
    PlayerRecord& last = MakePlayer(f, 2, kWR, 4, 5);
    last.SetContractYears(1);
    last.SetSalary(0, 300);
    MoveContractYear(f.logic, 2, minimum);
    EXPECT_EQ(last.ContractYears(), 0);
    EXPECT_EQ(last.Salary(0), 0);
}

// Retirees of different kinds are settled in one call together with a franchise player and a Hall
// of Fame member, since the step passes over the whole player table and must treat each by his
// state.
TEST(Retirements, RetireesLeaveTheirClubsAndTheHallOfFameCounts) {
    SeasonFixture f(5);
    const int threshold = HallOfFameThreshold(kQB);
    PlayerRecord& veteran = MakePlayer(f, 0, kQB, 4, 15);
    veteran.SetContractYears(3);
    // Shares of 20, 21 and 22. The first belongs to the season just played, so the club is left
    // with 21 + 22 = 43.
    for (int k = 0; k < 3; ++k) veteran.SetBonus(k, 20 + k);
    veteran.SetYearJoined(1995);
    veteran.SetCareerGamesPlayed(200);
    veteran.SetCareerGamesStarted(180);
    // Popularity counts twice toward the total: -100 + 2 * 50 = 0 leaves one and a half times the
    // threshold.
    veteran.SetHallOfFamePoints(threshold * 3 / 2 - 100);
    veteran.SetPopularity(50);  // 1.5 x the threshold
    PlayerRecord& loyal = MakePlayer(f, 1, kWR, 6, 12);
    loyal.SetYearJoined(1975);  // twenty seasons more with his club outweigh 180 starts
    loyal.SetCareerGamesPlayed(150);
    // By the same sum, -60 + 2 * 30 = 0 puts him on the threshold itself, and election needs more
    // than that.
    loyal.SetHallOfFamePoints(HallOfFameThreshold(kWR) - 60);
    loyal.SetPopularity(30);  // exactly the threshold: not elected
    PlayerRecord& drifter = MakePlayer(f, 2, kWR, kTeamFreeAgent, 3);
    // He has no contract years, so his designation of 2 has to fall to 1. He is not retiring and
    // gains a season.
    MakePlayer(f, 3, kWR, 7, 3).SetDesignation(2);
    // He is already in the Hall of Fame when the step runs, so his experience of 9 must not grow.
    PlayerRecord& member = MakePlayer(f, 4, kWR, kTeamHallOfFame, 9);
    f.Name(0, "Al", "Veteran");
    f.Name(1, "Bo", "Loyal");
    f.Name(2, "Cy", "Drifter");
    for (int i : {0, 1, 2}) {  // retiring: the team word keeps the club he leaves
        // The club is saved before the next line adds kRetiringFrom to the team word. In the other
        // order the saved number would carry that offset too.
        f.P(i).SetOfferIndex(f.P(i).Team());
        f.P(i).SetTeam(f.P(i).Team() + kRetiringFrom);
    }

    // The result is the row of the Legend of the Game in the player table, not his id. Row 1 is
    // the receiver with the long stay at his club.
    const int legend = SettleRetireesAndContracts(f.logic);
    EXPECT_EQ(legend, 1);
    EXPECT_EQ(f.state->DeadMoney(4, 0), 21 + 22) << "the bonus shares of the years he leaves";
    EXPECT_EQ(veteran.Team(), kRetired);
    // An elected retiree's points are replaced by 10000 plus his vote. One and a half times the
    // threshold gives the full vote of 100.
    EXPECT_EQ(veteran.HallOfFamePoints(), 10000 + 100);
    // Retirees who miss election end with 0 points, so a value above 10000 marks the elected for
    // the step that fills the Hall of Fame.
    EXPECT_EQ(loyal.HallOfFamePoints(), 0);
    EXPECT_EQ(drifter.HallOfFamePoints(), 0);
    EXPECT_EQ(veteran.ContractYears(), 0);
    EXPECT_EQ(veteran[kAttrSpecialTeams], 0);
    EXPECT_EQ(veteran.Experience(), 15) << "retirees gain no season";
    EXPECT_EQ(f.P(3).Designation(), 1) << "a franchise player without years is a free agent of the off-season";
    EXPECT_EQ(f.P(3).Experience(), 4);
    EXPECT_EQ(member.Experience(), 9);
    // Only the retirements from a club or the draft pool are logged.
    EXPECT_EQ(f.state->Transaction(0).Kind(), kTxnRetired);
    // The log names the club he left, although his team word says kRetired by now.
    EXPECT_EQ(f.state->Transaction(0).Team(), 4);
    EXPECT_EQ(f.state->Transaction(0).LastName(), "Veteran");
    EXPECT_EQ(f.state->Transaction(1).Team(), 6);
    EXPECT_EQ(f.state->Transaction(2).Kind(), kTxnNone);

    SeasonHistoryRecord h{};
    h.Clear();
    RecordLegend(f.logic, legend, h);
    EXPECT_EQ(h.LegendLastNameChar(0), 'L');
    // Names are stored one character at a time. "Loyal" fills places 0 to 4, and a 0 ends it at
    // place 5.
    EXPECT_EQ(h.LegendLastNameChar(5), 0);
    EXPECT_EQ(h.LegendFirstNameChar(1), 'o');
    EXPECT_EQ(h.LegendTeam(), 6);
    // The record still holds the legend written above, so this shows that a row of -1 clears the
    // name.
    RecordLegend(f.logic, -1, h);
    EXPECT_EQ(h.LegendLastNameChar(0), 0) << "no retiree, no legend";
    // The vote runs from 80 just above the threshold to 100 at one and a half times the threshold.
    EXPECT_EQ(HallOfFameVote(threshold + threshold / 2, threshold), 100);
    EXPECT_EQ(HallOfFameVote(threshold + 1, threshold), 80);
}

// A league of LeagueBlocks for the steps that rebuild tables: n players of team 2, each with
// his 16 lines.
struct BlocksLeague {
    explicit BlocksLeague(int n) {
        // NewGame comes first, because the lines after it write into the state of these blocks.
        blocks.NewGame();
        blocks.state->SetYear(2005);
        blocks.state->SetTeamCount(32);
        std::vector<PlayerRecord> players(n);
        std::vector<LastNameSlot> last(n);
        std::vector<FirstNameSlot> first(n);
        // The quarterback table stays empty, which fits the index of -1 that each player gets.
        std::vector<QuarterbackRecord> qbs;
        for (int i = 0; i < n; ++i) {
            players[i].Clear();
            // Ids start at 500 so that an id cannot be mistaken for a row: the player in row 1 has
            // id 501.
            players[i].SetId(500 + i);
            players[i].SetTeam(2);
            players[i].SetPositionGroup(kWR);
            players[i].SetQuarterbackIndex(-1);
            last[i].Set(("Last" + std::to_string(i)).c_str());
            first[i].Set("First");
        }
        blocks.AppendPlayers(players, last, first, qbs);
        // The logic is attached after the players are in. Tests that append coaches, scouts or
        // agents attach it again for the same reason.
        logic.Attach(blocks);
    }
    // The blocks stand before the logic that is attached to them. Members are destroyed in reverse
    // order, so the logic goes first.
    LeagueBlocks blocks;
    CLeagueLogic logic;
};

TEST(HallOfFame, ElectedRetireesJoinForTheTeamOfMostGames) {
    BlocksLeague L(3);
    LeagueBlocks& b = L.blocks;
    PlayerRecord& star = b.players[1];
    star.SetTeam(kRetired);
    // The points carry the vote: 10093 - 10000 = 93.
    star.SetHallOfFamePoints(10093);
    star.SetJunior(1);
    for (int k = 0; k < 16; ++k) {
        // Rows 16 to 31 are the lines of player 1. With one game each, team 9 gets 6 games and
        // team 3 gets 10, so team 3 wins although its lines come later.
        b.seasonLines[16 + k].SetTeam(k < 6 ? 9 : 3);
        b.seasonLines[16 + k][kStatGamesPlayed] = 1;
    }
    b.players[2].SetTeam(kRetired);  // retired, not elected
    EXPECT_EQ(ElectHallOfFame(b, L.logic), 1);
    ASSERT_EQ(b.hallOfFame.size(), 1u);
    EXPECT_EQ(b.counts->HallOfFame(), 1);
    const HallOfFameEntry& e = b.hallOfFame[0];
    EXPECT_EQ(e.PlayerId(), 501);
    // The league stands in 2005 and the entry is dated four years later. The mail below is
    // therefore empty for 2008 and names him for 2009.
    EXPECT_EQ(e.Year(), 2009);
    EXPECT_EQ(e.Vote(), 93);
    EXPECT_EQ(e.Team(), 3);
    EXPECT_EQ(e.Junior(), 1);
    // Moving him to the Hall of Fame team also takes him out of the retired, who are removed from
    // the player table later.
    EXPECT_EQ(star.Team(), kTeamHallOfFame);
    EXPECT_EQ(b.players[2].Team(), kRetired);

    EXPECT_EQ(HallOfFameMailBody(L.logic, b.hallOfFame.data(), 1, 2008), "");
    EXPECT_EQ(HallOfFameMailBody(L.logic, b.hallOfFame.data(), 1, 2009),
              "Please welcome the following player for induction into the Hall of Fame this season:\r\n"
              "     First Last1 Jr.\r\n\r\n");
    // Copies are changed here, so the entry in the league's own table stays as the election wrote
    // it.
    std::vector<HallOfFameEntry> two = {e, e};
    // The name is looked up by id. Player 500 was not elected, but the mail goes by the entries it
    // is given.
    two[1].SetPlayerId(500);
    two[1].SetJunior(0);
    EXPECT_EQ(HallOfFameMailBody(L.logic, two.data(), 2, 2009),
              "Please welcome the following players for induction into the Hall of Fame this season:\r\n"
              "     First Last1 Jr.\r\n     First Last0\r\n\r\n");
}

TEST(SeasonArchive, WideCountsReadBackAndBadBlocksAreRefused) {
    const ScratchDir scratch;
    const std::string dir = scratch.path;
    // The archive's path is the save key followed by a dot and the year. A name such as "save" is
    // no key and gives an empty path.
    const std::string path = SeasonArchivePath(dir + "/00000012", 2010);
    EXPECT_EQ(path, dir + "/00000012.2010");
    EXPECT_EQ(SeasonArchivePath(dir + "/save", 2010), "") << "only a save key names an archive";

    // The count is one block of 16 lines past 32768, so it does not fit into a single part of the
    // header.
    std::vector<PlayerSeasonLine> lines(32768 + 16);
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i].Reset(2010);
        // The remainder is cast before 500 is taken off, since an unsigned subtraction would wrap.
        // The values run from -500 to 499, so negative yards are stored as well.
        lines[i][kStatRushYards] = static_cast<int>(i % 1000) - 500;
    }
    CLeagueLogic writer;
    ASSERT_TRUE(WriteSeasonArchive(path, lines, writer));
    std::ifstream raw(path, std::ios::binary);
    unsigned char header[20];
    raw.read(reinterpret_cast<char*>(header), 20);
    // Bytes 16 to 19 hold the line count as two 16-bit parts, low byte first: 1 * 32768 + 16 =
    // 32784.
    EXPECT_EQ(header[16] | header[17] << 8, 16) << "the low part";
    EXPECT_EQ(header[18] | header[19] << 8, 1) << "the high part counts 32,768s";

    CSeasonArchiveReader archive;
    ASSERT_EQ(archive.Open(path), SeasonArchiveStatus::kOk);
    EXPECT_EQ(archive.LineCount(), 32768 + 16);
    PlayerSeasonLine read[16];
    // This is the last block of the file, beginning exactly where the high part of the count is
    // needed.
    ASSERT_EQ(archive.Read(32768, 16, read), SeasonArchiveStatus::kOk);
    EXPECT_EQ(read[3][kStatRushYards], lines[32771][kStatRushYards]);
    EXPECT_EQ(read[3].Team(), kTeamFreeAgent);
    // A block from 32769 would end at 32785, one line past the count. The whole read is refused,
    // not shortened.
    EXPECT_EQ(archive.Read(32769, 16, read), SeasonArchiveStatus::kDamaged) << "past the last line";
    EXPECT_EQ(archive.Read(-1, 16, read), SeasonArchiveStatus::kDamaged);

    // One missing byte is enough to contradict the count in the header, and Open reports it before
    // a block is read.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
    EXPECT_EQ(archive.Open(path), SeasonArchiveStatus::kDamaged) << "a file shorter than its count";
    EXPECT_EQ(archive.Open(dir + "/00000012.1999"), SeasonArchiveStatus::kMissing);
}

// The season is linked first and the retirees removed after. Five players cover the cases: one who
// played, one who sat out, a retiree, a quarterback, and a receiver with an old quarterback index
// and a full list of links.
TEST(SeasonArchive, LinksOnlyForPlayersWhoPlayedAndATableWithoutRetirees) {
    BlocksLeague L(5);
    LeagueBlocks& b = L.blocks;
    std::vector<QuarterbackRecord> qb(1);
    qb[0].Clear();
    // 555 marks the record, so it can be recognised after the tables are rebuilt.
    qb[0][0] = 555;
    b.quarterbacks = qb;
    // The stored count has to follow the table by hand here, because the vector was replaced
    // directly.
    b.counts->SetQuarterbacks(1);
    b.players[0][134] = 12;  // played
    b.players[0][135] = 9;
    b.players[1][134] = 0;  // sat out the season
    b.players[2].SetTeam(kRetired);
    b.players[2][134] = 16;
    b.players[3].SetPositionGroup(kQB);
    b.players[3].SetQuarterbackIndex(0);
    b.players[3][134] = 3;
    b.players[4].SetQuarterbackIndex(0);  // moved away from quarterback: keeps no record
    b.players[4].SetArchivedSeasons(PlayerRecord::kMaxArchivedSeasons);
    b.players[4][134] = 8;
    // The state is already in the new season, so the year to be linked is passed separately as
    // 2005.
    b.state->SetYear(2006);

    // The links name lines of the table as it was archived, with the retirees still in it. After
    // the removal the rows have moved and the first lines would come out wrong.
    LinkArchivedSeason(b, 2005);
    RemoveRetiredPlayers(b);
    ASSERT_EQ(b.players.size(), 4u);
    EXPECT_EQ(b.counts->Players(), 4);
    const PlayerRecord& played = b.players[0];
    EXPECT_EQ(played.ArchivedSeasons(), 1);
    EXPECT_EQ(played.ArchiveYear(0), 2005);
    EXPECT_EQ(played.ArchiveFirstLine(0), 0);
    EXPECT_EQ(played.GamesPlayedLastSeason(), 12);
    EXPECT_EQ(played.GamesStartedLastSeason(), 9);
    // The season's own count is emptied once its value is kept as last season's.
    EXPECT_EQ(played[134], 0);
    EXPECT_EQ(b.players[1].ArchivedSeasons(), 0) << "no link for a season without a game";
    const PlayerRecord& quarterback = b.players[2];
    EXPECT_EQ(quarterback.Id(), 503);
    // He stood in row 3 of the old table, so his archived lines start at 3 * 16 = 48. In the new
    // table he is in row 2 and starts at 32.
    EXPECT_EQ(quarterback.ArchiveFirstLine(0), 48) << "his block of the old table";
    EXPECT_EQ(quarterback.FirstSeasonLine(), 32);
    ASSERT_EQ(quarterback.QuarterbackIndex(), 0);
    EXPECT_EQ(b.quarterbacks.size(), 1u);
    EXPECT_EQ(b.quarterbacks[0][0], 555);
    // Both he and the quarterback pointed at record 0. The record stays with the player who is
    // still a quarterback.
    EXPECT_EQ(b.players[3].QuarterbackIndex(), -1);
    EXPECT_EQ(b.players[3].ArchivedSeasons(), PlayerRecord::kMaxArchivedSeasons) << "no 21st link";
    // The name tables have a row per player and must close up in step, or names would shift to
    // other players.
    EXPECT_STREQ(b.lastNames[2].c_str(), "Last3");
    ASSERT_EQ(b.seasonLines.size(), 64u);
    // The lines are made anew for 4 * 16 = 64 rows, with the new season's year and no team.
    EXPECT_EQ(b.seasonLines[63].Year(), 2006);
    EXPECT_EQ(b.seasonLines[63].Team(), kTeamFreeAgent);
}

// Four coaches and one scout stand for the outcomes of a year: retirement, a running contract, a
// new asking salary, and a record left alone.
TEST(StaffYearEnd, CoachesAndScoutsAgeRetireAndAskForSalaries) {
    SeedRandom(2);
    BlocksLeague L(0);
    LeagueBlocks& b = L.blocks;
    b.state->SetSalaryCap(780);
    std::vector<CoachRecord> coaches(4);
    for (auto& c : coaches) {
        c.Clear();
        c.SetTeam(kNoTeam);
        // These 14 words start at one value, so a change in the retired coach would show.
        for (int w = 4; w <= 17; ++w) c[w] = 60;
    }
    coaches[0].SetAge(77);  // no team: always retires
    coaches[1].SetAge(60);  // with a team and a contract: stays
    coaches[1].SetTeam(5);
    coaches[1].SetContractYears(3);
    coaches[1].SetSalary(321);
    coaches[2].SetAge(45);
    // With nothing in these words he asks for the lowest salary, a thirteenth of the cap: 780 / 13
    // = 60.
    for (int w = 4; w <= 17; ++w) coaches[2][w] = 0;  // asks for the least
    coaches[3].SetAge(70);
    coaches[3].SetRetired(1);
    b.AppendCoaches(coaches);
    std::vector<ScoutRecord> scouts(1);
    scouts[0].Clear();
    scouts[0].SetTeam(kNoTeam);
    scouts[0].SetAge(73);
    b.AppendScouts(scouts);
    // Both staff tables were filled after the league was built, so the logic has to be attached to
    // them again.
    L.logic.Attach(b);

    AgeCoaches(b, L.logic);
    AgeScouts(b, L.logic);
    EXPECT_EQ(b.coaches[0].Retired(), 1);
    EXPECT_EQ(b.coaches[0].Age(), 78);
    EXPECT_EQ(b.coaches[1].Retired(), 0);
    EXPECT_EQ(b.coaches[1].Team(), 5);
    EXPECT_EQ(b.coaches[1].ContractYears(), 2);
    EXPECT_EQ(b.coaches[1].Salary(), 321) << "a contract keeps its salary";
    EXPECT_EQ(b.coaches[2].Salary(), 780 / 13);
    for (int w = 4; w <= 17; ++w) EXPECT_EQ(b.coaches[3][w], 60) << "a retired coach no longer changes";
    // The table started with four coaches and retired ones keep their rows, so two to four
    // newcomers were added.
    EXPECT_GE(b.coaches.size(), 6u);
    EXPECT_LE(b.coaches.size(), 8u);
    // The stored count has to grow with the table.
    EXPECT_EQ(static_cast<int>(b.coaches.size()), b.counts->Coaches());
    // Newcomers are added at the end and start without a team.
    EXPECT_EQ(b.coaches.back().Team(), kNoTeam);
    EXPECT_EQ(b.scouts[0].Retired(), 1);
    EXPECT_GE(b.scouts.size(), 3u);
    EXPECT_EQ(CoachAskingSalary(b.coaches[2], 780), 60);
}

// First the agents age and one is replaced in his row, then twenty years of a strict coach are
// played on the team preferences.
TEST(StaffYearEnd, OldAgentsAreReplacedAndDisciplineFollowsTheCoach) {
    SeedRandom(4);
    BlocksLeague L(6);
    LeagueBlocks& b = L.blocks;
    b.agents.assign(3, AgentRecord{});
    for (auto& a : b.agents) {
        a.Clear();
        a.SetAge(40);
        a.SetWeight(4);
    }
    b.agents[1].SetAge(75);
    b.counts->SetAgents(3);
    // Each agent gets two of the six players, so the replaced agent has clients whose links must
    // stay within the table.
    for (int i = 0; i < 6; ++i) b.players[i].SetAgent(i % 3);
    L.logic.Attach(b);
    ReplaceOldAgents(L.logic);
    EXPECT_LE(b.agents[1].Age(), 59) << "a new agent takes the old one's place";
    EXPECT_EQ(b.agents[0].Age(), 41) << "an agent who stays is a year older";
    EXPECT_EQ(b.agents[2].Age(), 41);
    for (const PlayerRecord& p : b.players) {
        EXPECT_GE(p.Agent(), 0);
        EXPECT_LT(p.Agent(), 3);
    }
    int clients = 0;
    for (const AgentRecord& a : b.agents) clients += a.Clients();
    EXPECT_EQ(clients, 0) << "the clients are counted by the rollover once the retirees are gone";

    std::vector<CoachRecord> coach(1);
    coach[0].Clear();
    coach[0].SetTeam(1);
    coach[0].SetDiscipline(84);
    b.AppendCoaches(coach);
    L.logic.Attach(b);
    for (int t = 0; t < 32; ++t)
        for (int k = 0; k < 4; ++k) b.teams[t].SetPreferenceValue(k, 50);
    // Team 2 has no coach in this league. Its value starts just above 10, so a drift downward
    // would soon meet the floor.
    b.teams[2].SetPreferenceValue(0, 12);
    // At no more than 4 a year, a value of 50 needs at least ten years to reach 90, so twenty
    // years give the upper limit a chance to matter.
    for (int year = 0; year < 20; ++year) {
        const int before = b.teams[1].PreferenceValue(3);
        FollowCoachDiscipline(L.logic);
        EXPECT_GE(b.teams[1].PreferenceValue(3), before) << "a disciplinarian only raises them";
        EXPECT_LE(b.teams[1].PreferenceValue(3), std::min(90, before + 4));
        EXPECT_GE(b.teams[2].PreferenceValue(0), 10);
    }
}

TEST(StaffYearEnd, CoachOfTheYearComesFromTheEvaluationAndTheLibraries) {
    const ScratchDir scratch;
    const std::filesystem::path dir = scratch.path;
    // The name libraries are looked up in this folder, so it has to be set before LoadLibraryA is
    // called.
    SetLibraryFolder(dir.string());
    // A line holds an id, a tab and the name. The stream is a temporary and closes at the end of
    // the statement, so the file is complete before it is loaded.
    std::ofstream(dir / "Givenset.txt", std::ios::binary) << "7\tBartholomew-Christopher\n";
    std::ofstream(dir / "Surnset.txt", std::ios::binary) << "9\tAbbott\n";
    HMODULE first = LoadLibraryA("Givenset"), last = LoadLibraryA("Surnset");
    ASSERT_TRUE(first && last);

    SeasonFixture f;
    SeasonHistoryRecord& h = f.histories[0];
    // The evaluation counts once and the performance one and a half times: 60 + 75 = 135 here and
    // 75 + 60 = 135 for team 9.
    h.SetEvaluation(4, 60), h.SetPerformanceScore(4, 50);  // 135
    h.SetEvaluation(9, 75), h.SetPerformanceScore(9, 40);  // 135: the lower team wins
    f.coaches.assign(2, CoachRecord{});
    for (auto& c : f.coaches) c.Clear(), c.SetTeam(4), c.SetLastNameId(9), c.SetFirstNameId(7);
    // The first coach gets a last name id that the library does not hold. The 'A' of "Abbott" can
    // then come from the second coach alone.
    f.coaches[0].SetLastNameId(1);
    f.Bind();
    EXPECT_EQ(CoachOfYearTeam(f.logic), 4);
    RecordCoachOfYear(f.logic, first, last);
    EXPECT_EQ(h.CoachOfYearTeam(), 4);
    EXPECT_EQ(h.CoachOfYearLastNameChar(0), 'A') << "the last of the team's coaches";
    EXPECT_EQ(h.CoachOfYearLastNameChar(6), 0);
    EXPECT_EQ(h.CoachOfYearFirstNameChar(14), 'r');
    EXPECT_EQ(h.CoachOfYearFirstNameChar(15), 0) << "15 characters of the first name";

    // A winning team without a head coach names nobody: not the first coach of the table, who
    // coached another team or none. The team stays recorded.
    for (auto& c : f.coaches) c.SetTeam(7), c.SetLastNameId(9);
    // The coaches now belong to team 7 while team 4 still wins the comparison, so no coach
    // matches.
    f.Bind();
    RecordCoachOfYear(f.logic, first, last);
    EXPECT_EQ(h.CoachOfYearTeam(), 4);
    // The record still held "Abbott" from the first call, so the old name must be cleared and not
    // just left unwritten.
    EXPECT_EQ(h.CoachOfYearLastNameChar(0), 0) << "a team without a head coach names nobody";
    EXPECT_EQ(h.CoachOfYearFirstNameChar(0), 0);
    f.coaches.clear();
    f.Bind();
    RecordCoachOfYear(f.logic, first, last);
    EXPECT_EQ(h.CoachOfYearLastNameChar(0), 0) << "nor does a league without coaches";
    FreeLibrary(first);
    FreeLibrary(last);
    // The folder is set through a free function and would otherwise carry over into tests that run
    // later.
    SetLibraryFolder("");
}

// One team gets two home games with round numbers, so that each line of its sheet can be worked
// out by hand in whole-number arithmetic.
TEST(FranchiseBusiness, BalanceSheetOfTheSeason) {
    SeasonFixture f;
    f.state->SetSalaryCap(750);
    TeamRecord& team = f.teams[3];
    team.SetMarketFactor(100);
    team.SetFanLoyalty(60);
    team.SetStadiumOpened(1804);  // 200 years old: no advertising
    team.SetParkingCondition(3);
    team.SetStadiumCondition(5);
    team.SetSeats(650);
    for (int w : {6, 8}) {
        f.Schedule(w, 3, 7);
        f.Cell(3, w).SetSite(0);
        f.Cell(3, w).SetGrade(150);
        // Two games of 600 give a total of 1200 for parking and concessions and an average of 600
        // for the attendance.
        f.Cell(3, w).SetAttendance(600);
    }
    f.Cell(3, 0).SetTicketDemand(500);
    f.Cell(3, 1).SetTicketDemand(60);
    // Tickets and salaries are in the history before the call. The sheet takes them over into the
    // profit beside the lines it works out itself.
    f.histories[0].SetTeamTable(kLineTickets, 3, 5000);
    f.histories[0].SetTeamTable(kLineSalaries, 3, 7000);
    WriteBalanceSheets(f.logic);
    const SeasonHistoryRecord& h = f.histories[0];
    EXPECT_EQ(h.Attendance(3), 600);
    EXPECT_EQ(team.LastSeasonAttendance(), 600);
    EXPECT_EQ(team.SeasonTicketsSold(), 300);
    // 13,200,000 / 90000 is 146.67, cut to 146. That is the number the profit below uses.
    EXPECT_EQ(h.TeamTable(kLineParking, 3), 1200 * 100 * 110 / 90000);
    // The order of the divisions matters for the rounding in general; here it is 224 after the
    // first and 448 at the end.
    EXPECT_EQ(h.TeamTable(kLineConcessions, 3), 1200 * 56 * 100 / 30000 * 200 / 100);
    EXPECT_EQ(h.TeamTable(kLineAdvertising, 3), 0);
    EXPECT_EQ(h.TeamTable(kLineTelevision, 3), 3000);
    // 1,980,000 / 800 = 2475, a cost that is taken off together with the salaries.
    EXPECT_EQ(h.TeamTable(kLineMaintenance, 3), 300 * 100 * 66 / 800);
    // 8594 of income less 9475 of costs is a loss of 881, so the profit must be able to go below
    // 0.
    EXPECT_EQ(h.Profit(3), 3000 + 5000 + 146 + 448 - 7000 - 2475);
    // Team 7 played both games away, and attendance is credited to the home team.
    EXPECT_EQ(h.Attendance(7), 0) << "no home game played";
    EXPECT_EQ(h.TeamTable(kLineParking, 7), 0);
    EXPECT_EQ(h.Attendance(31), 0);
}

TEST(FranchiseBusiness, FinishedStadiumsMovesAndCities) {
    SeedRandom(9);
    SeasonFixture f;
    f.state->SetYear(2006);
    f.state->SetUserTeam(2);
    auto plan = [&](int t, int kind, int seats) {
        TeamRecord& team = f.teams[t];
        team.SetSeats(600);
        team.SetPublicSupport(60);
        team.SetFanLoyalty(50);
        team.SetStadiumPlan(1);
        // The planned year is the current one, so each of the three plans is finished in this
        // call.
        team.SetPlannedStadiumYear(2006);
        team.SetPlanKind(kind);
        // Slot 0 holds the seats in hundreds and slot 1 the luxury boxes: 652 appears in the mail
        // as 65,200.
        team.SetPlannedStadium(0, seats);
        team.SetPlannedStadium(1, 120);
    };
    plan(1, 1, 600);  // a renovation that keeps the capacity, without extras
    plan(2, 2, 652);  // the user's new stadium
    plan(3, 1, 640);  // a renovation that grows
    KeepUpStadiums(f.logic);
    // The plain renovation costs 17 points of support. The two projects that add seats use it up
    // entirely.
    EXPECT_EQ(f.teams[1].PublicSupport(), 60 - 17);
    EXPECT_EQ(f.teams[2].PublicSupport(), 0);
    EXPECT_EQ(f.teams[3].PublicSupport(), 0);
    EXPECT_EQ(f.teams[2].Seats(), 652);
    EXPECT_EQ(f.teams[2].StadiumOpened(), 2006);
    // The plan is cleared, so the same stadium is not finished again the year after.
    EXPECT_EQ(f.teams[1].StadiumPlan(), 0);
    EXPECT_EQ(f.state->MailCount(), 1) << "only the user hears of his stadium";
    EXPECT_STREQ(f.state->MailSubject(0), "New Stadium");
    EXPECT_NE(std::string(f.state->MailBody(0)).find("stadium is 65,200\r\nand it has 120 luxury boxes.\r\n"),
              std::string::npos);

    f.cityNames.assign(40, CityNameSlot{});
    f.cityNames[5].Set("Oldtown");
    f.cityNames[33].Set("Newtown");
    // The city names have just been replaced, and the mail about the move reads them through the
    // logic.
    f.Bind();
    f.settings->SetNickname(6, "Rovers");
    f.teams[6].SetCity(5);
    f.teams[6].SetMoveState(1);
    f.teams[6].SetMoveYear(2006);
    f.teams[6].SetMoveCity(33);
    f.teams[6].SetMoveStadium(0, 700);
    // The new city's wish for a team is 80, the middle of the range that the fans' loyalty must
    // fall into after the move.
    f.cities[33].SetWantsFranchise(80);
    MoveFranchises(f.logic);
    EXPECT_EQ(f.teams[6].City(), 33);
    EXPECT_EQ(f.teams[6].Seats(), 700);
    EXPECT_GE(f.teams[6].FanLoyalty(), 70);
    EXPECT_LE(f.teams[6].FanLoyalty(), 90);
    EXPECT_EQ(f.teams[6].MoveState(), 0);
    // This is the second mail, after the one about the stadium. The user has team 2, so a move is
    // announced even when it concerns another team.
    EXPECT_STREQ(f.state->MailBody(1),
                 "The Rovers are leaving Oldtown and moving to Newtown this season, to play in a brand new "
                 "stadium.\r\n");

    for (int c = 0; c < 40; ++c) {
        f.cities[c].SetPopulation(2000);
        // Growth is measured against 100. City 0 stands still, and the others at 120 gain 20
        // thousandths: 2000 + 40 = 2040.
        f.cities[c].SetGrowth(c == 0 ? 100 : 120);
        f.cities[c].SetPoverty(200);
        f.cities[c].SetIncome(500);
        f.cities[c].SetCompetition(50);
    }
    DriftCities(f.logic);
    EXPECT_EQ(f.cities[0].Population(), 2000) << "no growth keeps the population";
    EXPECT_NEAR(f.cities[0].Poverty(), 200, 2);
    EXPECT_EQ(f.cities[1].Population(), 2000 + 2000 * 20 / 1000);
}

TEST(FranchiseBusiness, FansFollowTheFinalPlace) {
    const struct {
        int slot;
        FanDrift drift;
    } rows[] = {{0, {-5, -3, -8, -4}}, {5, {-5, -3, -8, -4}}, {6, {-4, -1, -6, -2}}, {15, {-3, 0, -5, 1}},
                {16, {-1, 2, -1, 5}},  {25, {0, 3, 2, 7}},    {29, {1, 4, 4, 9}},    {30, {3, 6, 6, 11}}};
    // The rows sit on both sides of the steps: slots 0 and 5 share one set of bounds, 6 begins the
    // next, and 15 and 16 lie on either side of another.
    for (const auto& r : rows) {
        const FanDrift d = FanDriftOfSlot(r.slot);
        EXPECT_EQ(d.loyaltyLo, r.drift.loyaltyLo) << r.slot;
        EXPECT_EQ(d.supportHi, r.drift.supportHi) << r.slot;
    }
    SeedRandom(1);
    SeasonFixture f;
    // Slot s of the first round goes to team 31 - s, so team 31 picks first and counts as the
    // worst team.
    for (int s = 0; s < 32; ++s) f.state->SetDraftOrder(0, s, 31 - s);  // team 0 picks last: the champion
    // A loyalty of 98 lies close enough to 100 for the champion's gain to run into the limit.
    for (auto& t : f.teams) t.SetFanLoyalty(98), t.SetPublicSupport(50), t.SetStadiumType(2);
    MoveFansByPlace(f.logic);
    EXPECT_EQ(f.teams[0].FanLoyalty(), 100) << "the champion's fans, held to 100";
    EXPECT_GE(f.teams[0].PublicSupport(), 60);
    // Team 31 holds slot 0, whose loyalty drift runs from -5 to -3: 98 becomes 93 to 95.
    EXPECT_LE(f.teams[31].FanLoyalty(), 95);
    EXPECT_GE(f.teams[31].FanLoyalty(), 93);
}

}  // namespace
