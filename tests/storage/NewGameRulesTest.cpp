// Draft valuation, rookie contracts and the options screen.
#include <gtest/gtest.h>
#include <memory>
#include "league/LeagueBlocks.h"
#include "league/Random.h"
#include "platform/Headless.h"
#include "storage/DraftValuation.h"
#include "storage/NewGameOptionsDlg.h"

namespace {
// A league of a few free players: enough for the valuation rules.
struct DraftFixture {
    LeagueBlocks b;
    CLeagueLogic logic;
    explicit DraftFixture(int players) {
        b.NewGame();
        b.state->SetYear(2010);
        b.state->SetSalaryCap(755);
        b.players.assign(players, PlayerRecord{});
        b.lastNames.assign(players, LastNameSlot{});
        b.firstNames.assign(players, FirstNameSlot{});
        for (int i = 0; i < players; ++i) {
            PlayerRecord& p = b.players[i];
            p.Clear();
            p.SetTeam(kTeamFreeAgent);
            p.SetPosition(2);
            p.SetPositionGroup(kGroupRB);
            p.SetOverall(500);
            p.SetFutureOverall(500);
            p.SetQuarterbackIndex(-1);
            b.lastNames[i].Set("Doe");
            b.firstNames[i].Set("Jon");
            p.SetLastNameLength(3);
            p.SetFirstNameLength(3);
        }
        b.counts->SetPlayers(players);
        logic.Attach(b);
    }
};
}  // namespace

TEST(DraftValuation, PreferenceFactorAndNeed) {
    DraftFixture f(1);
    CDraftRules rules(f.logic);
    rules.Start();
    // A running back valued 500 now and later: v = 500 x 97 / 100 at neutral experience... with
    // the potential/experience preference at 10 it is the mean of 500 and 485.
    struct Case {
        int weight, expectFactor;
    } cases[] = {{50, 100}, {49, 100}, {47, 99}, {0, 80}, {100, 120}, {150, 140}};
    for (const Case& c : cases) {
        DraftPreferences p;
        p[DraftPreferences::kRunningBacks] = c.weight;
        const int v = (10 * 500 + 10 * 485) / 20;
        EXPECT_EQ(rules.ScoreDraftCandidate(0, 0, p), v * (c.expectFactor * 90 / 100)) << c.weight;
    }
    // A second and third quarterback at neutral preferences: 69, then 60.
    f.b.players[0].SetPosition(1);
    f.b.players[0].SetPositionGroup(kGroupQB);
    DraftPreferences neutral;
    const int v = (10 * 500 + 10 * 485) / 20;
    EXPECT_EQ(rules.ScoreDraftCandidate(0, 0, neutral), v * 99);
    rules.SignDraftedPlayer(0, 0, 1, false);
    f.b.players[0].SetTeam(kTeamFreeAgent);
    EXPECT_EQ(rules.ScoreDraftCandidate(0, 0, neutral), v * 69);
    rules.SignDraftedPlayer(0, 0, 1, false);
    f.b.players[0].SetTeam(kTeamFreeAgent);
    EXPECT_EQ(rules.ScoreDraftCandidate(0, 0, neutral), v * 60);
    rules.SignDraftedPlayer(0, 0, 1, false);
    f.b.players[0].SetTeam(kTeamFreeAgent);
    EXPECT_FALSE(rules.IsCandidate(0, 0)) << "three quarterbacks fill the group";
    EXPECT_EQ(rules.ChooseDraftPick(0, neutral), CDraftRules::kNoPick);
}

TEST(DraftValuation, EqualScoresGoToTheLowerIndex) {
    DraftFixture f(4);
    CDraftRules rules(f.logic);
    rules.Start();
    DraftPreferences p;
    f.b.players[0].SetTeam(3);  // not free
    EXPECT_EQ(rules.ChooseDraftPick(0, p), 1);
    f.b.players[3].SetFutureOverall(520);
    EXPECT_EQ(rules.ChooseDraftPick(0, p), 3);
}

// The need values and the position fit decide more than the rating: a left tackle who blocks
// above his rating outranks a far better quarterback, and the punter and the kicker, valued at
// 16 and 11 against 53 and more for the depth of every other group, come last. Worked by hand at
// neutral preferences (factor 100, experience weight 10):
//   quarterback 577 now and later: f97 559, v (5770 + 5590) / 20 = 568, fit 100, need 99: 56232;
//   left tackle 500/500 blocking 600, more left than right tackle experience: f97 485, v 492,
//     fit 600 x 100 / 485 = 123 held to 120, + 10 = 130, v 639, need 90: 57510;
//   running back 450/450: v 443, need 90: 39870; punter and kicker 620/620: v 610 x 16 and x 11.
TEST(DraftValuation, NeedAndFitOutweighTheRating) {
    DraftFixture f(5);
    CDraftRules rules(f.logic);
    rules.Start();
    auto make = [&](int i, int position, int group, int now, int later) {
        PlayerRecord& p = f.b.players[i];
        p.SetPosition(position);
        p.SetPositionGroup(group);
        p.SetOverall(now);
        p.SetFutureOverall(later);
    };
    make(0, 1, 1, 577, 577);
    make(1, 7, 8, 500, 500);
    f.b.players[1][kAttrRunBlocking] = f.b.players[1][kAttrPassBlocking] = 600;
    f.b.players[1].SetPositionExperience(7, 10);
    make(2, 12, 9, 620, 620);
    make(3, 13, 10, 620, 620);
    make(4, 2, 2, 450, 450);
    DraftPreferences neutral;
    const int expected[5][2] = {{1, 57510}, {0, 56232}, {4, 39870}, {2, 610 * 16}, {3, 610 * 11}};
    for (const auto& pick : expected) {
        EXPECT_EQ(rules.ScoreDraftCandidate(0, pick[0], neutral), pick[1]) << "player " << pick[0];
        EXPECT_EQ(rules.ChooseDraftPick(0, neutral), pick[0]);
        rules.SignDraftedPlayer(pick[0], 0, 1, false);
    }
}

// A whole draft that values its candidates once picks as the scan over the pool does, pick
// for pick: a pool with many equal values, every group, quarterbacks of each style, random
// preferences, and groups filling up to their limits.
TEST(DraftValuation, ValuingCandidatesOncePicksAsTheScanDoes) {
    const int kPool = 700;
    DraftFixture f(kPool);
    SeedRandom(12);
    f.b.quarterbacks.assign(40, QuarterbackRecord{});
    f.b.counts->SetQuarterbacks(40);
    for (int q = 0; q < 40; ++q) f.b.quarterbacks[q].SetStyle(q % 4);
    f.logic.Attach(f.b);  // the quarterback block moved
    for (int t = 0; t < 32; ++t)
        for (int k = 1; k <= 3; ++k) f.b.teams[t].SetQbStylePreference(k, (t + k) % 3);
    auto any = [](int lo, int hi) { return CLeagueLogic::RandomRange(lo, hi); };
    for (int i = 0; i < kPool; ++i) {
        PlayerRecord& p = f.b.players[i];
        const int g = 1 + i % 16;
        p.SetPositionGroup(g);
        p.SetPosition(g == 8 && i % 3 == 0 ? 7 : any(1, 27));
        p.SetQuarterbackIndex(g == 1 ? i % 40 : -1);
        p.SetOverall(400 + 10 * any(0, 8));  // few distinct values: ties
        p.SetFutureOverall(400 + 10 * any(0, 8));
        p.SetLoyalty(any(0, 100));
        p.SetPopularity(any(0, 100));
        for (int a = kAttrRunBlocking; a <= kAttrRunBlocking + 20; ++a) p[a] = 400 + 20 * any(0, 6);
        p.SetPositionExperience(7, any(0, 100));
        p.SetPositionExperience(11, any(0, 100));
    }
    CDraftRules rules(f.logic);
    rules.Start();
    rules.ValueCandidatesOnce();
    DraftPreferences prefs[32];
    for (auto& p : prefs) RandomDraftPreferences(p);
    prefs[5] = DraftPreferences{};  // neutral
    int picks = 0;
    for (int round = 1; round <= CDraftRules::kRounds; ++round) {
        for (int team = 0; team < 32; ++team) {
            int best = -1, expected = CDraftRules::kNoPick;
            for (int i = 0; i < kPool; ++i) {
                if (!rules.IsCandidate(team, i)) continue;
                const int score = rules.ScoreDraftCandidate(team, i, prefs[team]);
                if (score > best) best = score, expected = i;
            }
            const int player = rules.ChooseDraftPick(team, prefs[team]);
            ASSERT_EQ(player, expected) << "round " << round << ", team " << team;
            if (player == CDraftRules::kNoPick) continue;
            rules.SignDraftedPlayer(player, team, round, false);
            ++picks;
        }
    }
    // Everybody is drafted but the 12 punters and 12 kickers beyond one a team (44 of each).
    EXPECT_EQ(picks, kPool - 2 * 12);
}

TEST(DraftValuation, RandomPreferencesTotal400) {
    SeedRandom(4);
    for (int k = 0; k < 200; ++k) {
        DraftPreferences p;
        RandomDraftPreferences(p);
        EXPECT_EQ(p.WeightSum(), 400);
        for (int t = 8; t < 14; ++t) EXPECT_TRUE(p[t] >= 7 && p[t] <= 13);
    }
}

TEST(RookieContracts, ScaleFromTheCapAndRaises) {
    CRookieContractScale scale;
    scale.Build(755);
    EXPECT_EQ(scale.Round(1).salary, 483);
    EXPECT_EQ(scale.Round(1).bonus, 362);
    const int expect[5] = {483, 603, 753, 941, 1173};
    for (int y = 0; y < 5; ++y) EXPECT_EQ(scale.Salary(1, y), expect[y]);
    EXPECT_EQ(scale.Round(24).bonus, 0);
    EXPECT_EQ(scale.Round(53).bonus, 0);
    EXPECT_EQ(scale.Round(39).maxYears, 2);
    EXPECT_EQ(scale.Round(38).maxYears, 3);
    // Divisors with exact quotients truncate exactly: 780 / 1.56 = 500.
    scale.Build(780);
    EXPECT_EQ(scale.Round(1).salary, 500);
}

TEST(RookieContracts, SigningWritesTheRecordAndTheFirstPick) {
    DraftFixture f(1);
    CDraftRules rules(f.logic);
    rules.Start();
    SeedRandom(8);
    rules.SignDraftedPlayer(0, 5, 1, true);
    const PlayerRecord& p = f.b.players[0];
    EXPECT_EQ(p.Team(), 5);
    EXPECT_TRUE(p.ContractYears() >= 4 && p.ContractYears() <= 6);
    EXPECT_EQ(p.Salary(1), 603);
    EXPECT_EQ(p.Bonus(p.ContractYears() - 1), 362);
    EXPECT_EQ(p.Salary(p.ContractYears()), 0);
    EXPECT_EQ(p.YearDrafted(), 2010);
    EXPECT_EQ(rules.Drafted(5, 2), 1);
    EXPECT_EQ(f.b.histories[0].FirstPickLastNameChar(0), 'D');
    EXPECT_EQ(f.b.histories[0].FirstPickLastNameChar(3), 0);
    EXPECT_EQ(f.b.histories[0].FirstPickTeam(), 5);
}

// ---- options screen ----

namespace {
struct OptionsRun {
    int accepted = -1, team = -1, position = -1;
    bool okAtStart = true, okAfterType = false, okAfterErase = true;
    std::string first, last;
    int latched[4] = {};
};
}  // namespace

TEST(NewGameOptions, NameEnablesOkAndTheChosenTeamIsTheEntrysTeam) {
    headless::Reset();
    CNewGameOptionsDlg dlg;
    for (int t = 0; t < 32; ++t) {
        std::snprintf(dlg.m_szNicknames[t], 30, "Nick%02d", 31 - t);  // sorted order differs from team order
        dlg.m_nHomeCity[t] = -1;
    }
    OptionsRun run;
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        run.okAtStart = w.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
        // Defaults: expansion draft, lowest difficulty, installed file, no chemistry.
        auto mode = [&](int id) { return static_cast<CMarrBtn*>(w.GetDlgItem(id))->m_nMode; };
        run.latched[0] = mode(CNewGameOptionsDlg::kDraftExpansionId);
        run.latched[1] = mode(CNewGameOptionsDlg::kDifficultyLowId);
        run.latched[2] = mode(CNewGameOptionsDlg::kAlternateFileNoId);
        run.latched[3] = mode(CNewGameOptionsDlg::kFullXFactorYesId);
    });
    drive.Type(CNewGameOptionsDlg::kLastNameId, "Smith").Do([&](CWnd& w) {
        run.okAfterType = w.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
    });
    drive.Type(CNewGameOptionsDlg::kLastNameId, "").Do([&](CWnd& w) {
        run.okAfterErase = w.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
    });
    drive.Type(CNewGameOptionsDlg::kFirstNameId, std::string(18, 'a'))
        .Type(CNewGameOptionsDlg::kLastNameId, std::string(20, 'b'));
    drive.SelectComboText(CNewGameOptionsDlg::kTeamId, " Nick24").Click(CNewGameOptionsDlg::kDraftCompleteId).End(IDOK);
    dlg.DoModal();
    EXPECT_FALSE(run.okAtStart);
    EXPECT_TRUE(run.okAfterType);
    EXPECT_FALSE(run.okAfterErase);
    EXPECT_EQ(run.latched[0], CMarrBtn::kModeLatched);
    EXPECT_EQ(run.latched[1], CMarrBtn::kModeLatched);
    EXPECT_EQ(run.latched[2], CMarrBtn::kModeLatched);
    EXPECT_EQ(run.latched[3], CMarrBtn::kModeLatched);
    EXPECT_EQ(dlg.m_bAccepted, 1);
    EXPECT_EQ(dlg.m_nChosenTeam, 7);
    EXPECT_EQ(dlg.m_nTeamListPosition, 24);
    EXPECT_EQ(dlg.m_nDraftMode, 1);
    // Both names together keep to the manager name's 36 characters.
    EXPECT_EQ(dlg.m_strFirstName.size() + 1 + dlg.m_strLastName.size(), 36u);
}

TEST(NewGameOptions, CancelLeavesAcceptedZero) {
    headless::Reset();
    CNewGameOptionsDlg dlg;
    headless::Driver drive;
    drive.Type(CNewGameOptionsDlg::kFirstNameId, "Al").Click(CNewGameOptionsDlg::kDifficultyHighId).End(IDCANCEL);
    dlg.DoModal();
    EXPECT_EQ(dlg.m_bAccepted, 0);
}
