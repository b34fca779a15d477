// The amateur draft's rules: grades, the pick on the clock and its resumption, the computer's
// choice and its rule for fullbacks, punters and kickers, draft-day trades, and a whole draft.
#include <gtest/gtest.h>

#include <map>

#include "league/Random.h"
#include "ai/ComputerManager.h"
#include "personnel/AmateurDraft.h"
#include "personnel/AmateurDraftNeeds.h"
#include "personnel/DraftDayTrade.h"
#include "personnel/DraftLeague.h"

namespace {}  // namespace

// The future rating weighs five parts and the current one two, divided by 7 in whole numbers: for
// 40/39 that is 275 / 7 = 39. Only the part above 40 is stretched by 1.18, and the result is
// capped at 90.
TEST(AmateurDraftRules, GradesWorkedByHand) {
    struct Case {
        int current, future, grade;
    };
    const Case cases[] = {
        {20, 20, 20},  // (100 + 40) / 7
        {40, 39, 39},  // (195 + 80) / 7 = 39: no rise
        {50, 60, 60},  // (300 + 100) / 7 = 57: 40 + trunc(17 x 1.18)
        {10, 100, 75},  // held to 20 and 90: (450 + 40) / 7 = 70: 40 + trunc(30 x 1.18)
        {90, 90, 90},  // 40 + 59, at most 90
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAmateurDraft::DraftGrade(c.current, c.future), c.grade) << c.current << "/" << c.future;
}

// The values keep falling across the end of a round, from 56400 at 1-32 to 47400 at 2-1, while
// slots 10 and 11 of round 1 share 90000. Draft-day trades weigh veterans against a hundredth of
// these values.
TEST(AmateurDraftRules, SlotValues) {
    struct Case {
        int round, slot, value;
    };
    const Case cases[] = {
        {1, 1, 350000}, {1, 2, 260000}, {1, 3, 190000}, {1, 4, 150000}, {1, 10, 90000}, {1, 11, 90000}, {1, 32, 56400},
        {2, 1, 47400},  {3, 32, 18600}, {4, 1, 16890},  {5, 2, 12810},  {6, 32, 6844},  {7, 32, 3844},
    };
    for (const Case& c : cases) EXPECT_EQ(DraftSlotValue(c.round, c.slot), c.value) << c.round << "-" << c.slot;
}

TEST(AmateurDraftClock, ResumesAfterTheLastUsedPickPastForfeitedOnes) {
    DraftFixture L;
    REQUIRE_FIXTURE(L);
    struct Case {
        const char* what;
        // Applied to the league after it has been reset, so a case states only how it differs from
        // a fresh draft.
        std::function<void()> set;
        int round, slot;
        bool over;
    };
    // The expected place is the first slot after the last used one that a real team owns. With
    // slots 1 to 4 used and 5 forfeited that is 6; when no such slot is left, the round becomes 8
    // and the draft is over.
    const Case cases[] = {
        {"nothing used", [] {}, 1, 1, false},
        {"the first pick forfeited", [&] { L.SetOwner(1, 1, LeagueState::kPickForfeited); }, 1, 2, false},
        {"four used, the fifth forfeited",
         [&] {
             // The named slot itself is not marked: this uses slots 1 to 4 and leaves 5 to be
             // forfeited.
             L.UseEveryPickBefore(1, 5);
             L.SetOwner(1, 5, LeagueState::kPickForfeited);
         },
         1, 6, false},
        {"the first round used, round 2 opens with two forfeits",
         [&] {
             L.UseEveryPickBefore(2, 1);
             L.SetOwner(2, 1, LeagueState::kPickForfeited);
             L.SetOwner(2, 2, LeagueState::kPickForfeited);
         },
         2, 3, false},
        {"a pick owned by no team is passed over", [&] { L.SetOwner(1, 1, 77); }, 1, 2, false},
        {"everything used", [&] { L.UseEveryPickBefore(8, 1); }, 8, 1, true},
        {"the last picks forfeited",
         [&] {
             L.UseEveryPickBefore(7, 31);
             L.SetOwner(7, 31, LeagueState::kPickForfeited);
             L.SetOwner(7, 32, LeagueState::kPickForfeited);
         },
         8, 1, true},
    };
    for (const Case& c : cases) {
        // All cases share one league, so each pick goes back to the team in the draft order first;
        // otherwise the used and forfeited marks of the case before would carry over. DraftOrder
        // counts slots from 0, SetOwner from 1.
        for (int r = 1; r <= 7; ++r)
            for (int s = 1; s <= 32; ++s) L.SetOwner(r, s, L.State().DraftOrder(0, s - 1));
        c.set();
        CAmateurDraft draft(L.Logic());
        draft.Resume();
        EXPECT_EQ(draft.Round(), c.round) << c.what;
        // A finished draft has no slot to check; the 1 in those cases is a filler.
        if (!c.over) {
            EXPECT_EQ(draft.Slot(), c.slot) << c.what;
        }
        EXPECT_EQ(draft.Over(), c.over) << c.what;
    }
}

// Fullbacks, punters and kickers come in the first pass from round 4 on, and in rounds 4-6 only to
// a team without a promising player of the group. The pool holds two prospects: a kicker everybody
// rates at the top and a wide receiver everybody rates at the bottom; the team has neither.
TEST(AmateurDraftChoice, SpecialistsWaitForTheFourthRound) {
    DraftFixture L;
    REQUIRE_FIXTURE(L);
    const int team = 9;
    // Empties both groups on the team, so that it lacks receivers and kickers alike and its own
    // roster does not decide between the two prospects.
    for (int i = 0; i < L.Players(); ++i) {
        PlayerRecord& p = L.P(i);
        if (p.Team() == team && (p.PositionGroup() == kGroupWR || p.PositionGroup() == kGroupK))
            p.SetTeam(kTeamFreeAgent);
    }
    // Taken before the loop, which removes players from the pool by changing their team.
    const std::vector<int> pool = L.Pool();
    int kicker = -1, receiver = -1;
    // The first kicker and the first receiver stay; everyone else, further kickers and receivers
    // included, falls to the last branch and leaves the pool.
    for (int i : pool) {
        if (kicker < 0 && L.P(i).PositionGroup() == kGroupK) kicker = i;
        else if (receiver < 0 && L.P(i).PositionGroup() == kGroupWR) receiver = i;
        else L.P(i).SetTeam(kTeamFreeAgent);
    }
    ASSERT_GE(kicker, 0);
    ASSERT_GE(receiver, 0);
    L.RateAll(kicker, 625);
    L.RateAll(receiver, 375);
    struct Case {
        int round;
        bool promisingKicker;
        bool takesKicker;
    };
    // The kicker is rated far higher throughout, so the receiver wins only where the rule holds
    // the kicker back: in rounds 1 and 3, and in round 5 when the team already has a promising
    // one.
    const Case cases[] = {{1, false, false}, {3, false, false}, {4, false, true},
                          {6, false, true},  {7, false, true},  {5, true, false}};
    for (const Case& c : cases) {
        const int veteranKicker = L.FirstOfGroup(10, kTeamFreeAgent);
        ASSERT_GE(veteranKicker, 0);
        // A kicker in his first year with two contract years left counts as promising, which is
        // enough to block the choice in round 5.
        if (c.promisingKicker) {
            L.P(veteranKicker).SetTeam(team);
            L.P(veteranKicker).SetExperience(1);
            L.P(veteranKicker).SetContractYears(2);
        }
        // Gives every pick back to a team before marking the used ones, so that the cases can come
        // in any order of rounds.
        for (int r = 1; r <= 7; ++r)
            for (int s = 1; s <= 32; ++s) L.SetOwner(r, s, L.State().DraftOrder(0, s - 1));
        L.UseEveryPickBefore(c.round, 10);
        CAmateurDraft draft(L.Logic());
        draft.Resume();
        // Grading comes after Resume and before the choice, and is done anew for each case because
        // the draft object is new.
        draft.GradeProspects();
        ASSERT_EQ(draft.Round(), c.round);
        EXPECT_EQ(draft.ChooseProspect(team), c.takesKicker ? kicker : receiver) << "round " << c.round;
        // Undone so that the next case again starts with a team that has no kicker.
        if (c.promisingKicker) L.P(veteranKicker).SetTeam(kTeamFreeAgent);
    }
}

TEST(AmateurDraftChoice, AnEmptyPoolEndsTheDraft) {
    DraftFixture L;
    REQUIRE_FIXTURE(L);
    for (int i : L.Pool()) L.P(i).SetTeam(kTeamFreeAgent);
    // A forfeited slot among the open ones shows that ending the draft marks only picks that could
    // still be made.
    L.SetOwner(1, 3, LeagueState::kPickForfeited);
    CAmateurDraft draft(L.Logic());
    draft.Resume();
    const CAmateurDraft::Outcome o = draft.MakeComputerPick();
    EXPECT_EQ(o.kind, CAmateurDraft::Outcome::kPoolEmpty);
    EXPECT_TRUE(draft.Over());
    // One call closes the whole draft: every remaining slot becomes used, not just the one on the
    // clock.
    for (int r = 1; r <= 7; ++r)
        for (int s = 1; s <= 32; ++s) {
            const int expected = r == 1 && s == 3 ? LeagueState::kPickForfeited : CAmateurDraft::kPickUsed;
            EXPECT_EQ(L.Owner(r, s), expected) << r << "-" << s;
        }
}

TEST(AmateurDraftWhole, EveryPickUsedOnceAndSigned) {
    DraftFixture L;
    REQUIRE_FIXTURE(L);
    const int user = L.State().UserTeam();
    // The user's pick at slot 3 goes to team 20; team 20 forfeits its third-round pick.
    L.SetOwner(1, 3, 20);
    // SetPickOwner counts rounds from 0 and names the pick by team, so 2 is the third round;
    // SetOwner counts rounds from 1 and names the pick by slot.
    L.State().SetPickOwner(0, 2, 20, LeagueState::kPickForfeited);
    // Counted before the draft, which overwrites the owners. Values of 32 and above, such as the
    // forfeited mark, are not teams and are left out.
    std::map<int, int> held;  // team: picks it holds
    for (int r = 1; r <= 7; ++r)
        for (int s = 1; s <= 32; ++s)
            if (L.Owner(r, s) < 32) ++held[L.Owner(r, s)];
    const int year = L.State().Year();

    RunAmateurDraftByComputer(L.Logic());

    for (int r = 1; r <= 7; ++r)
        for (int s = 1; s <= 32; ++s)
            EXPECT_TRUE(L.Owner(r, s) == CAmateurDraft::kPickUsed || L.Owner(r, s) == LeagueState::kPickForfeited)
                << r << "-" << s;
    // Draft-day trades move picks between computer teams; the user's team never takes part.
    std::map<int, int> drafted;
    int total = 0;
    for (int i = 0; i < L.Players(); ++i) {
        const PlayerRecord& p = L.P(i);
        // Keeps only this draft's rookies: drafted this year and in their first season.
        if (p.YearDrafted() != year || p.Experience() != 1) continue;
        ++drafted[p.Team()];
        ++total;
        EXPECT_EQ(p.DraftingTeam(), p.Team());
        EXPECT_GE(p.DraftRound(), 1);
        EXPECT_LE(p.DraftRound(), 7);
        EXPECT_EQ(p.YearJoined(), year);
        EXPECT_EQ(p.YearLastContract(), year);
        EXPECT_GE(p.ContractYears(), 2);
        EXPECT_GT(p.Salary(0), 0);
        EXPECT_GT(p.UniformNumber(), 0);
    }
    // 224 slots less the one team 20 forfeited leave 223 players, so no slot went without a player
    // and nobody was counted for two.
    EXPECT_EQ(total, 32 * 7 - 1);
    // The count from before the draft still holds for the user because his picks are not traded;
    // for computer teams it may not.
    EXPECT_EQ(drafted[user], held[user]) << "the user's team drafts exactly its own picks";
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        if (e.Kind() != kTxnTradePlayer && e.Kind() != kTxnTradePick) continue;
        EXPECT_NE(e.Team(), user);
        EXPECT_NE(e.OtherTeam(), user);
    }
    const SeasonHistoryRecord& season = L.B().histories[0];
    EXPECT_GT(season.FirstPickGroup(), 0);
    EXPECT_NE(season.FirstPickLastNameChar(0), 0);
    EXPECT_GE(season.FirstPickTeam(), 0);
    EXPECT_LT(season.FirstPickTeam(), 32);
}

// A pick traded on draft day: found by offering picks until some partner takes one.
TEST(AmateurDraftTrade, VeteranForThePick) {
    DraftFixture L;
    REQUIRE_FIXTURE(L);
    const int user = L.State().UserTeam();
    const int prospect = L.Pool().front();
    int partner = -1, team = -1, round = 0, slot = 0;
    // A full copy of the players, because the trade call returns only the partner; the veteran is
    // found later by comparing teams.
    std::vector<PlayerRecord> before = L.B().players;
    int deadBefore[32][2];
    for (int t = 0; t < 32; ++t)
        deadBefore[t][0] = L.State().DeadMoney(t, 0), deadBefore[t][1] = L.State().DeadMoney(t, 1);
    // Rounds cycle by 3 and slots by 32, which share no factor, so 96 different picks come up
    // before one repeats: 1-1, 2-2, 3-3, 1-4 and so on. On success the loop ends with round, slot
    // and team still naming the traded pick.
    for (int k = 0; k < 400 && partner < 0; ++k) {
        round = 1 + k % 3;
        slot = 1 + k % 32;
        team = L.State().DraftOrder(0, slot - 1);
        if (team == user) continue;
        partner = TradePickForVeteran(L.Logic(), round, slot, team, prospect);
        if (partner < 0) {
            EXPECT_EQ(L.Owner(round, slot), team) << "a failed offer changes nothing";
        }
    }
    ASSERT_GE(partner, 0) << "no draft-day trade in 400 offers";
    EXPECT_NE(partner, user);
    EXPECT_NE(partner, team);
    EXPECT_EQ(L.Owner(round, slot), partner);
    int veteran = -1;
    // The traded veteran is the player who was with the partner before and is with the picking
    // team now.
    for (int i = 0; i < L.Players(); ++i)
        if (before[i].Team() == partner && L.P(i).Team() == team) veteran = i;
    ASSERT_GE(veteran, 0);
    const PlayerRecord& was = before[veteran];
    const PlayerRecord& v = L.P(veteran);
    EXPECT_NE(v.PositionGroup(), 1) << "never a quarterback";
    EXPECT_LT(was.WeeksOut(), 4);
    // The bonus does not travel with the player; what was left of it becomes the partner's dead
    // money, checked below.
    for (int y = 0; y < 7; ++y) EXPECT_EQ(v.Bonus(y), 0);
    // This year's bonus is charged to the current year and all later ones together to the next.
    // Bonuses of 100, 80 and 60 on a three-year contract add 100 and 140; a contract in its last
    // year adds nothing to the second.
    int later = 0;
    for (int y = 1; y < 7; ++y) later += was.Bonus(y);
    EXPECT_EQ(L.State().DeadMoney(partner, 0), deadBefore[partner][0] + was.Bonus(0));
    EXPECT_EQ(L.State().DeadMoney(partner, 1), deadBefore[partner][1] + (was.ContractYears() > 1 ? later : 0));
    EXPECT_EQ(v.YearLastContract(), 0);
    EXPECT_EQ(v.Attitude(), 0);
    // Each side judges the veteran by its own value. For pick 1-1 the measure is 350000 / 100 =
    // 3500: he must be worth less than 3500 to the partner who gives him up and at least 2800 to
    // the team that gets him.
    const int value = DraftSlotValue(round, slot) / 100;
    EXPECT_LT(L.Logic().PlayerTradeValue(partner, veteran), value);
    EXPECT_GE(L.Logic().PlayerTradeValue(team, veteran), value * 80 / 100);
    // Two entries: the veteran to the team, the pick to the partner.
    int kinds = 0;
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        if (e.Kind() == kTxnTradePlayer) {
            EXPECT_EQ(e.Team(), team);
            EXPECT_EQ(e.OtherTeam(), partner);
            EXPECT_EQ(e.Group(), v.PositionGroup());
            ++kinds;
        } else if (e.Kind() == kTxnTradePick) {
            EXPECT_EQ(e.Team(), partner);
            EXPECT_EQ(e.OtherTeam(), team);
            EXPECT_EQ(e.PickRound(), round);
            EXPECT_EQ(e.PickYear(), L.State().Year());
            ++kinds;
        }
    }
    // Exactly two also shows that the offers refused before this one left no entries in the log.
    EXPECT_EQ(kinds, 2);
}

// The draft remembers its teams' judgements from pick to pick; each choice must still be the
// one a draft opened afresh would make, and the kept needs row the needs table's own, through
// picks and draft-day trades.
TEST(AmateurDraftMemory, ChoicesAndNeedsMatchAFreshLookThroughPicksAndTrades) {
    DraftFixture L;
    REQUIRE_FIXTURE(L);
    // A fixed seed keeps the run repeatable, so that whether a trade comes up does not change from
    // run to run.
    SeedRandom(11);
    CAmateurDraft draft(L.Logic());
    draft.Resume();
    draft.GradeProspects();
    // Lives through the whole loop, so its rows are remembered from earlier picks; a table built
    // anew each time would test nothing.
    DraftTeamNeeds kept(L.Logic());
    int trades = 0;
    // A trade takes up a turn without using the slot, so 64 turns cover at most the first two
    // rounds.
    for (int pick = 0; pick < 64 && !draft.Over(); ++pick) {
        const int team = draft.TeamOnTheClock();
        // Opened from the league as it stands now, with no memory of earlier picks, and compared
        // before MakeComputerPick changes anything.
        CAmateurDraft fresh(L.Logic());
        fresh.Resume();
        fresh.GradeProspects();
        ASSERT_EQ(draft.ChooseProspect(team), fresh.ChooseProspect(team)) << "pick " << pick;

        TeamNeedsTable table;
        CComputerManager(L.Logic()).ComputeTeamNeeds(table);
        // All 32 teams are compared, not just the one on the clock, so a row that went stale for a
        // team nobody reported also shows up.
        for (int t = 0; t < 32; ++t) {
            int row[TeamNeedsTable::kScores];
            kept.Row(t, row);
            for (int e = 0; e < TeamNeedsTable::kScores; ++e)
                ASSERT_EQ(row[e], table.score[t][e]) << "pick " << pick << ", team " << t << ", entry " << e;
        }

        const CAmateurDraft::Outcome o = draft.MakeComputerPick();
        // The team's roster has just changed, so its remembered row must go before the next
        // comparison. In a trade the partner has lost a veteran, and his row must be dropped as
        // well.
        kept.Forget(o.team);
        if (o.kind == CAmateurDraft::Outcome::kTraded) {
            kept.Forget(o.partner);
            ++trades;
        }
    }
    // Without a trade the partner's part of the loop would never have run, and the test would pass
    // without covering it.
    EXPECT_GT(trades, 0) << "no draft-day trade came up: pick another seed";
}
