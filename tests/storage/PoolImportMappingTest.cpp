// One record of the player data file as a new league takes it, by the draft mode: the mapped
// words (experience one more, hall-of-fame points halved, teams one less), the fixed starting
// values, and the team, uniform, contract and first year with the team of each mode.
#include <gtest/gtest.h>

#include "league/LeagueBlocks.h"
#include "league/PlayerFile.h"
#include "league/Random.h"
#include "platform/Headless.h"
#include "storage/PlayerPoolImport.h"

namespace {

struct ImportCase {
    const char* name;
    int mode;  // 0 the file's teams before the draft, 3 before the season, 1 a draft of everyone
    int teamBeforeDraft, teamBeforeSeason, draftingTeam;
    int team, uniform, contractYears, yearJoined;  // expected
};

}  // namespace

TEST(PoolImportMapping, OneRecordByDraftMode) {
    constexpr int kYear = 2006;
    const ImportCase cases[] = {
        // Teams 1-32 become 0-31; the teams differ, so mode 0 leaves the contract out.
        {"mode 0, moved in the off-season", 0, 5, 7, 5, 4, 23, 0, 2001},
        {"mode 0, same team", 0, 5, 5, 5, 4, 23, 3, 2001},
        // Mode 3 always takes the contract; joining a new team dates from the league year.
        {"mode 3, moved in the off-season", 3, 5, 7, 5, 6, 23, 3, kYear},
        {"mode 3, same team", 3, 5, 5, 5, 4, 23, 3, 2001},
        {"mode 3, free agent before the season", 3, 5, 99, 5, 99, 23, 3, 0},
        {"mode 3, team 0 before the season", 3, 5, 0, 5, 99, 23, 3, 0},
        // A draft-pool player keeps no number in mode 0; drafting team 49 stays 49.
        {"mode 0, draft pool", 0, 49, 49, 49, 49, 0, 3, 2001},
        {"mode 0, team 0", 0, 0, 0, 99, 99, 23, 3, 2001},
        // Every other mode drafts everyone again: no team, number or contract.
        {"mode 1", 1, 5, 5, 5, 99, 0, 0, 0},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.name);
        headless::Reset();
        SeedRandom(5);
        CPlayerFile file;
        file.m_nPlayers = 1;
        file.m_nStartYear = kYear;
        file.SetNames(0, "Runner", "Rob");
        PlayerFileRecord& r = file.m_players[0];
        r.SetId(100);
        r.SetUniformNumber(23);
        r.SetPosition(2);
        r.SetPositionGroup(2);
        r.SetHeight(70);
        r.SetWeight(210);
        r.SetBirthday(512);
        r.SetBirthYear(1980);
        r.SetHomeTown(5);
        r.SetState(7);
        r.SetExperience(3);
        r.SetCollege(9);
        r.SetTeamBeforeDraft(c.teamBeforeDraft);
        r.SetTeamBeforeSeason(c.teamBeforeSeason);
        r.SetYearDrafted(2000);
        r.SetDraftRound(2);
        r.SetDraftingTeam(c.draftingTeam);
        r.SetYearSigned(2001);
        r.SetGamesPlayed(16);
        r.SetGamesStarted(12);
        r.SetHallOfFamePoints(45);
        r.SetTier(5);
        r.SetPotential(80);
        r.SetContractYears(3);
        for (int k = 0; k < 3; ++k) r[PlayerFileRecord::SalaryWord(k)] = 100 + 10 * k, r[PlayerFileRecord::BonusWord(k)] = 10;

        LeagueBlocks b;
        b.NewGame();
        b.state->SetYear(kYear);
        b.players.assign(1, PlayerRecord{});
        b.lastNames.assign(1, LastNameSlot{});
        b.firstNames.assign(1, FirstNameSlot{});
        b.counts->SetPlayers(1);
        CLeagueLogic logic;
        logic.Attach(b);
        int nextQb = 0;
        ImportPoolPlayer(logic, file, 0, 100, c.mode, nextQb);

        const PlayerRecord& p = b.players[0];
        EXPECT_EQ(100, p.Id());
        EXPECT_EQ(4, p.Experience()) << "the file counts seasons played, the league the coming one too";
        EXPECT_EQ(22, p.HallOfFamePoints()) << "45 halved";
        EXPECT_EQ(c.draftingTeam >= 49 ? c.draftingTeam : c.draftingTeam - 1, p.DraftingTeam());
        EXPECT_EQ(2000, p.YearDrafted());
        EXPECT_EQ(2, p.DraftRound());
        EXPECT_EQ(16, p.GamesPlayedLastSeason());
        EXPECT_EQ(12, p.GamesStartedLastSeason());
        EXPECT_EQ(80, p.CurrentPositionExperience());
        EXPECT_EQ(70, p.Height());
        EXPECT_EQ(1980, p.BirthYear());
        EXPECT_EQ(512, p.Birthday());
        for (int w : {65, 66, 67}) EXPECT_EQ(100, p[w]) << "word " << w;
        EXPECT_EQ(-1, p.OfferIndex());
        EXPECT_EQ(-1, p.QuarterbackIndex());
        EXPECT_GE(p.RecoveryRate(), 6);
        EXPECT_LE(p.RecoveryRate(), 26);

        EXPECT_EQ(c.team, p.Team());
        EXPECT_EQ(c.uniform, p.UniformNumber());
        EXPECT_EQ(c.contractYears, p.ContractYears());
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(c.contractYears ? 100 + 10 * k : 0, p.Salary(k)) << "year " << k + 1;
            EXPECT_EQ(c.contractYears ? 10 : 0, p.Bonus(k)) << "year " << k + 1;
        }
        EXPECT_EQ(c.yearJoined, p.YearJoined());
    }
}

// A new player whose future overall comes out below 500 is half as popular as the same draws
// would make a better one: the personality is drawn before the ratings, so with the same seed
// both draw the same popularity and only the weaker one loses half of it.
TEST(PoolImportMapping, AWeakProspectIsHalfAsPopular) {
    int popularity[2] = {}, future[2] = {};
    for (int strong = 0; strong < 2; ++strong) {
        headless::Reset();
        LeagueBlocks b;
        b.NewGame();
        b.settings->SetFullXFactor(0);
        b.players.assign(1, PlayerRecord{});
        b.counts->SetPlayers(1);
        CLeagueLogic logic;
        logic.Attach(b);
        PlayerRecord& p = b.players[0];
        p.Clear();
        p.SetPosition(2);
        p.SetPositionGroup(2);
        p.SetBirthday(512);
        p.SetBirthYear(1980);
        p.SetExperience(3);
        p.SetCurrentPositionExperience(100);
        p.SetQuarterbackIndex(-1);
        p.SetOverall(9);  // the talent tier: a popular player
        for (int w = 95; w <= 131; ++w) p[w] = strong ? 9 : 3;  // bands: 600-625 or 450-475
        SeedRandom(21);
        DeriveNewPlayerWords(logic, 0);
        popularity[strong] = p.Popularity();
        future[strong] = p.FutureOverall();
    }
    ASSERT_LT(future[0], 500);
    ASSERT_GE(future[0], 450);
    ASSERT_GE(future[1], 500);
    EXPECT_GT(popularity[1], 1);
    EXPECT_EQ(popularity[1] / 2, popularity[0]);
}
