// Computer roster management, the active roster, releases and signings.
#include "ai/AiFixture.h"
#include "ai/TransactionLog.h"
#include "league/RulesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int LoggedKinds(const LeagueState& ls, int kind, int team, int group = 0) {
    int n = 0;
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = ls.Transaction(i);
        n += e.Kind() == kind && e.Team() == team && (group == 0 || e.Group() == group);
    }
    return n;
}

// Gives team t a roster worth `room` below the cap: every salary but the first player's is set
// to the minimum, the first player's takes up the rest.
void SetCapRoom(AiLeague& L, int t, int room) {
    const std::vector<int> players = L.OnTeam(t);
    int total = 0;
    for (size_t k = 1; k < players.size(); ++k) {
        PlayerRecord& p = L.P(players[k]);
        p.SetContractYears(1);
        p.SetSalary(0, 25);
        p.SetBonus(0, 0);
        total += 25;
    }
    PlayerRecord& first = L.P(players[0]);
    first.SetContractYears(1);
    first.SetBonus(0, 0);
    first.SetSalary(0, L.State().SalaryCap() * 10 - total - room);
}

}  // namespace

TEST(ActiveRoster, TheWeakestAboveTheQuotasGoInactiveUntil46Remain) {
    AiLeague L(6);
    CComputerManager manager(L.logic);
    const std::vector<int> roster = L.OnTeam(0);
    ASSERT_EQ(roster.size(), 53u);
    const int hurt = L.OnTeam(0, 2)[0];
    L.Injure(hurt, AiLeague::kSerious, 3);  // cannot play: value 0, first to sit
    const int reserve = L.OnTeam(0, 15)[0];
    L.P(reserve).SetRosterStatus(kRosterInjuredReserve);  // injured reserve keeps its status
    const int suspended = L.OnTeam(0, 16)[0];
    L.P(suspended).SetRosterStatus(kRosterSuspended);
    manager.ChooseActiveRoster(0);
    EXPECT_EQ(L.CountOnTeam(0, 0), 46);
    EXPECT_EQ(L.CountOnTeam(0, 2), 5);
    EXPECT_EQ(L.P(hurt).RosterStatus(), kRosterInactive);
    EXPECT_EQ(L.P(reserve).RosterStatus(), kRosterInjuredReserve);
    EXPECT_EQ(L.P(suspended).RosterStatus(), kRosterSuspended);

    // Fewer than 46 eligible players all dress.
    for (size_t k = 0; k < 10; ++k) L.P(roster[k]).SetRosterStatus(kRosterInjuredReserve);
    manager.ChooseActiveRoster(0);
    EXPECT_EQ(L.CountOnTeam(0, 2), 0);
}

// Each group's active quota under both fronts, with one team built player by player: every
// group at its quota, one group g changed, and the extra players of a filler group that push
// the roster to 47 rows, one of them to sit.
TEST(ActiveRoster, EachGroupKeepsItsQuotaActiveUnderEitherFront) {
    //                       QB RB FB TE WR C  G  T  P  K DE DT ILB OLB CB S
    const int fourMan[17] = {0, 3, 3, 2, 2, 4, 2, 3, 3, 1, 1, 3, 3, 2, 3, 4, 3};
    const int threeMan[17] = {0, 3, 3, 2, 2, 4, 2, 3, 3, 1, 1, 3, 2, 3, 3, 4, 3};
    for (const int front : {1, 0}) {
        const int* quota = front ? fourMan : threeMan;
        for (int g = 1; g <= 16; ++g) {
            for (const bool overQuota : {true, false}) {
                SCOPED_TRACE(std::string(front ? "four-man" : "three-man") + " front, group " + std::to_string(g) +
                             (overQuota ? ", one over its quota" : ", at its quota"));
                RulesFixture f(60);
                f.teams[0].SetFourThreeFront(front);
                const int filler = g == 5 ? 15 : 5;
                int next = 0;
                auto add = [&](int group, int overall) {
                    PlayerRecord& p = f.P(next);
                    p.SetTeam(0), p.SetPositionGroup(group), p.SetOverall(overall);
                    return next++;
                };
                // The players of g are the team's weakest; over its quota, the last of them the
                // weakest of all. At its quota the filler group holds five more, and one more
                // than four of them when g is over.
                std::vector<int> ofGroup;
                for (int k = 0; k < quota[g]; ++k) ofGroup.push_back(add(g, 380));
                const int extra = overQuota ? add(g, 370) : -1;
                for (int h = 1; h <= 16; ++h)
                    if (h != g)
                        for (int k = 0; k < quota[h]; ++k) add(h, 600);
                for (int k = 0; k < (overQuota ? 4 : 5); ++k) add(filler, 600);
                ASSERT_EQ(next, 47);
                f.Bind();
                CComputerManager(f.logic).ChooseActiveRoster(0);
                int inactive = 0;
                for (int i = 0; i < next; ++i) inactive += f.P(i).RosterStatus() == kRosterInactive;
                EXPECT_EQ(inactive, 1);
                for (int i : ofGroup) EXPECT_EQ(f.P(i).RosterStatus(), kRosterActive) << "player " << i;
                if (overQuota) {
                    EXPECT_EQ(f.P(extra).RosterStatus(), kRosterInactive);
                }
            }
        }
    }
}

TEST(ReleaseToFitCap, UnderOrAtTheCapReleasesNobody) {
    AiLeague L(6);
    CComputerManager manager(L.logic);
    for (int room : {0, 100}) {
        SetCapRoom(L, 0, room);
        L.P(L.OnTeam(0)[5]).SetRosterStatus(kRosterInactive);
        const size_t before = L.OnTeam(0).size();
        manager.ReleaseToFitCap(0);
        EXPECT_EQ(L.OnTeam(0).size(), before);
    }
}

TEST(ReleaseToFitCap, ReleasesTheWeakestOfAnInactivePlayersGroupAndBooksDeadMoney) {
    AiLeague L(6);
    CComputerManager manager(L.logic);
    SetCapRoom(L, 0, -10);
    const std::vector<int> backs = L.OnTeam(0, 2);
    // The inactive back is the best of his group: a weaker active back is the one to go.
    int weakest = backs[0], strongest = backs[0];
    auto value = [&](int i) { return L.logic.ScoutedRating(0, i) + L.logic.ScoutedFutureRating(0, i); };
    for (int i : backs) {
        L.P(i).SetDraftRound(0);
        if (value(i) < value(weakest)) weakest = i;
        if (value(i) > value(strongest)) strongest = i;
    }
    ASSERT_NE(weakest, strongest);
    L.P(strongest).SetRosterStatus(kRosterInactive);
    PlayerRecord& w = L.P(weakest);
    w.SetContractYears(3);
    for (int y = 0; y < 3; ++y) w.SetBonus(y, 10);
    const int deadNow = L.State().DeadMoney(0, 0), deadNext = L.State().DeadMoney(0, 1);
    manager.ReleaseToFitCap(0);
    EXPECT_EQ(w.Team(), kTeamFreeAgent);
    EXPECT_EQ(w.Grudge(0), 3);
    EXPECT_EQ(w.ContractYears(), 0);
    EXPECT_EQ(L.State().DeadMoney(0, 0), deadNow + 10);
    EXPECT_EQ(L.State().DeadMoney(0, 1), deadNext + 20);  // three years left: later shares follow
    EXPECT_EQ(LoggedKinds(L.State(), kTxnReleased, 0), 1);
}

TEST(ReleaseToFitCap, WithOneContractYearLeftOnlyThisSeasonsShareIsDeadMoney) {
    AiLeague L(6);
    CComputerManager manager(L.logic);
    const std::vector<int> backs = L.OnTeam(0, 2);
    // 10 over the cap once the backs' bonus shares of this season count.
    SetCapRoom(L, 0, -10 + 7 * static_cast<int>(backs.size()));
    for (int i : backs) L.P(i).SetDraftRound(0);
    for (int i : backs) L.P(i).SetRosterStatus(kRosterInactive);
    const int deadNow = L.State().DeadMoney(0, 0), deadNext = L.State().DeadMoney(0, 1);
    for (int i : backs) {
        L.P(i).SetContractYears(1);
        for (int y = 0; y < 7; ++y) L.P(i).SetBonus(y, 7);  // shares left behind in later years
    }
    manager.ReleaseToFitCap(0);
    int released = 0;
    for (int i : backs) released += L.P(i).Team() == kTeamFreeAgent;
    ASSERT_EQ(released, 1) << "one release makes the room";
    EXPECT_EQ(L.State().DeadMoney(0, 0), deadNow + 7);
    EXPECT_EQ(L.State().DeadMoney(0, 1), deadNext) << "nothing for next season with no year left after this one";
}

TEST(ReleaseToFitCap, AYoungHighPickCountsFiftyMore) {
    AiLeague L(6);
    CComputerManager manager(L.logic);
    SetCapRoom(L, 0, -10);
    const std::vector<int> backs = L.OnTeam(0, 2);
    auto value = [&](int i) { return L.logic.ScoutedRating(0, i) + L.logic.ScoutedFutureRating(0, i); };
    int weakest = backs[0];
    for (int i : backs) {
        L.P(i).SetDraftRound(0);
        if (value(i) < value(weakest)) weakest = i;
    }
    L.P(weakest).SetDraftRound(1);
    L.P(weakest).SetExperience(2);
    L.P(backs[0] == weakest ? backs[1] : backs[0]).SetRosterStatus(kRosterInactive);
    manager.ReleaseToFitCap(0);
    EXPECT_EQ(L.P(weakest).Team(), 0);
}

TEST(RosterManagement, InjuredReserveOnlyInSeasonOneAGroupNeverOpenEnded) {
    for (int mode : {CComputerManager::kModePreseason, CComputerManager::kModeSeason}) {
        AiLeague L(6);
        CComputerManager manager(L.logic);
        L.State().SetStage(mode == CComputerManager::kModeSeason ? 10 : 3);
        const std::vector<int> kickers = L.OnTeam(0, 10);
        const std::vector<int> qbs = L.OnTeam(0, 1);
        L.Injure(kickers[0], AiLeague::kSerious, 20);
        // Two of three quarterbacks out long: one goes to injured reserve, the longest out.
        L.Injure(qbs[0], AiLeague::kSerious, 14);
        L.Injure(qbs[1], AiLeague::kSerious, 18);
        // An open-ended injury never goes to injured reserve.
        const std::vector<int> punters = L.OnTeam(0, 9);
        L.Injure(punters[0], AiLeague::kSerious, 20);
        L.P(punters[0]).SetWeeksOut(666);

        manager.AiManageRoster(0, mode);
        const bool season = mode == CComputerManager::kModeSeason;
        EXPECT_EQ(L.P(kickers[0]).RosterStatus() == kRosterInjuredReserve, season);
        EXPECT_EQ(L.P(qbs[1]).RosterStatus() == kRosterInjuredReserve, season);
        EXPECT_NE(L.P(qbs[0]).RosterStatus(), kRosterInjuredReserve);
        EXPECT_NE(L.P(punters[0]).RosterStatus(), kRosterInjuredReserve);
        EXPECT_EQ(LoggedKinds(L.State(), kTxnInjuredReserve, 0), season ? 2 : 0);
    }
}

TEST(RosterManagement, AGroupBelowItsEssentialMinimumSignsWithoutCapRoom) {
    AiLeague L(6);
    CComputerManager manager(L.logic);
    L.State().SetStage(kStageFirstRegular + 4);
    L.State().SetPhase(kPhaseRegularSeason);
    SetCapRoom(L, 0, -500);
    // Two of four cornerbacks gone: below the essential five, so two are signed anyway.
    const std::vector<int> corners = L.OnTeam(0, 15);
    for (size_t k = 0; k < 2; ++k) L.P(corners[k]).SetTeam(120);
    const std::vector<int> ends = L.OnTeam(0, 11);
    L.P(ends[0]).SetTeam(120);  // three ends left of essential four: signed too
    manager.AiManageRoster(0, CComputerManager::kModeSeason);
    EXPECT_EQ(L.OnTeam(0, 15).size(), 5u);
    EXPECT_EQ(L.OnTeam(0, 11).size(), 4u);
    for (int i : L.OnTeam(0, 15)) {
        if (std::find(corners.begin(), corners.end(), i) == corners.end()) {
            EXPECT_EQ(L.P(i).Salary(0), L.logic.MinSalary(L.P(i).Experience()));
        }
    }
}

TEST(RosterManagement, GroupsAboveTheirMaximumReleaseTheLowestKeepScore) {
    AiLeague L(6);
    CComputerManager manager(L.logic);
    L.State().SetStage(kStageFirstRegular + 4);
    // Two extra quarterbacks from the free agents: five, above the in-season maximum of three.
    int added = 0;
    for (int i : L.OnTeam(kTeamFreeAgent, 1)) {
        if (added == 2) break;
        L.P(i).SetTeam(0);
        L.P(i).SetContractYears(1);
        L.P(i).SetSalary(0, 25);
        ++added;
    }
    manager.AiManageRoster(0, CComputerManager::kModeSeason);
    EXPECT_EQ(L.OnTeam(0, 1).size(), 3u);
    EXPECT_EQ(LoggedKinds(L.State(), kTxnReleased, 0, 1), 2);
}

// Every group one above its high maximum and no free agent to sign: a season call cuts each
// group to its low maximum, a preseason call with cap room to its high maximum.
TEST(RosterManagement, EachGroupIsCutToTheMaximumOfTheModeAndFront) {
    //                       QB RB FB TE WR C  G  T  P  K DE DT ILB OLB CB S
    const int lowMax[17] = {0, 3, 4, 2, 3, 5, 2, 4, 4, 1, 1, 4, 4, 3, 4, 5, 4};
    const int highMax[17] = {0, 4, 4, 2, 3, 6, 3, 4, 5, 1, 1, 5, 4, 3, 5, 6, 4};
    for (const int front : {1, 0}) {
        for (const int mode : {CComputerManager::kModeSeason, CComputerManager::kModePreseason}) {
            SCOPED_TRACE(std::string(front ? "four-man" : "three-man") + " front, " +
                         (mode == CComputerManager::kModeSeason ? "season" : "preseason"));
            int low[17], high[17];
            std::copy(lowMax, lowMax + 17, low);
            std::copy(highMax, highMax + 17, high);
            if (front == 0) low[12] = high[12] = 3, low[13] = high[13] = 4;
            int players = 0;
            for (int g = 1; g <= 16; ++g) players += high[g] + 1;
            RulesFixture f(players, 1);
            f.scouts[0].SetTeam(0);
            f.teams[0].SetFourThreeFront(front);
            int next = 0;
            for (int g = 1; g <= 16; ++g)
                for (int k = 0; k <= high[g]; ++k) {
                    PlayerRecord& p = f.P(next++);
                    p.SetTeam(0), p.SetPositionGroup(g), p.SetPosition(g), p.SetExperience(4);
                    p.SetContractYears(1);  // paid nothing: the cap is never tight
                    for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) p[w] = 450 + 5 * k;
                }
            CComputerManager(f.logic).AiManageRoster(0, mode);
            for (int g = 1; g <= 16; ++g) {
                int count = 0;
                for (int i = 0; i < players; ++i) count += f.P(i).Team() == 0 && f.P(i).PositionGroup() == g;
                EXPECT_EQ(count, mode == CComputerManager::kModeSeason ? low[g] : high[g]) << "group " << g;
            }
        }
    }
}

TEST(FreeAgentSearch, GrudgesBudgetAndYouth) {
    AiLeague L(6);
    CComputerManager manager(L.logic);
    const int best = manager.FindBestFreeAgent(4, 0, 0);
    ASSERT_GE(best, 0);
    EXPECT_EQ(L.P(best).IsFreeAgent(), true);
    EXPECT_EQ(L.P(best).PositionGroup(), 4);
    // A grudge of 3 against the club keeps him away from it, not from others.
    L.P(best).SetGrudge(0, 3);
    EXPECT_NE(manager.FindBestFreeAgent(4, 0, 0), best);
    EXPECT_EQ(manager.FindBestFreeAgent(4, 1, 0), best);

    // With the budget spent: the best young healthy free agent, then the best of all.
    SetCapRoom(L, 0, -100);
    const int young = manager.FindBestFreeAgent(4, 0, 0);
    ASSERT_GE(young, 0);
    EXPECT_LT(L.P(young).Experience(), 2);
    EXPECT_EQ(L.P(young).WeeksOut(), 0);
    for (int i : L.OnTeam(kTeamFreeAgent, 4))
        if (L.P(i).Experience() < 2) L.P(i).SetExperience(5);
    const int any = manager.FindBestFreeAgent(4, 0, 0);
    EXPECT_GE(any, 0);
    for (int i : L.OnTeam(kTeamFreeAgent, 4)) L.P(i).SetGrudge(0, 5);
    EXPECT_EQ(manager.FindBestFreeAgent(4, 0, 0), -1);
}

TEST(TransactionLog, FirstFreeEntryNamesCutKindLastFullLogCounted) {
    auto ls = LeagueState::Create();
    ls->Transaction(0).SetKind(kTxnReleased);
    TransactionFields f;
    f.kind = kTxnSignedFreeAgent;
    f.team = 4;
    f.group = 7;
    f.years = 1;
    f.amount = 45;
    // Full-length names stay inside their fields.
    ASSERT_TRUE(RecordTransaction(*ls, "Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwxyz", f));
    const TransactionEntry& e = ls->Transaction(1);
    EXPECT_EQ(e.LastName(), "Abcdefghijklmnopqrs");
    EXPECT_EQ(e.FirstName(), "Abcdefghijklmnopq");
    EXPECT_EQ(e.Kind(), kTxnSignedFreeAgent);
    EXPECT_EQ(e.Team(), 4);
    EXPECT_EQ(e.Group(), 7);
    EXPECT_EQ(e.Years(), 1);
    EXPECT_EQ(e.Salary(), 45);

    for (int i = 0; i < LeagueState::kTransactions; ++i) ls->Transaction(i).SetKind(kTxnReleased);
    const int skipped = SkippedTransactions();
    EXPECT_FALSE(RecordTransaction(*ls, "Late", "Move", f));
    EXPECT_EQ(SkippedTransactions(), skipped + 1);
}
