// The game-day roster checks of the user's team and the computer's injury replacements.
#include "ai/AiInvariants.h"
#include "season/GameDayRoster.h"
#include "ai/DepthChartWords.h"
#include "ai/TeamPlayers.h"

#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace DepthWord;

namespace {

// The user's team with a complete depth chart and 46 active players, ready to be checked.
struct UserTeam {
    AiLeague L{8};
    CGameDayRoster gameDay{L.logic};
    UserTeam() {
        headless::Reset();
        L.State().SetStage(8);
        CComputerCoach(L.logic).AutoDepthChart(0);
        CComputerManager(L.logic).ChooseActiveRoster(0);
        CComputerCoach(L.logic).AutoDepthChart(0);
    }
    std::string Check() {
        headless::Reset();
        gameDay.m_bStopRequest = false;
        gameDay.CheckUserRoster(0);
        const auto& shown = headless::Messages();
        EXPECT_EQ(gameDay.m_bStopRequest, !shown.empty());
        return shown.empty() ? "" : shown[0].title + ": " + shown[0].text;
    }
};

const char* const kClosing = " on your roster. Please sign players and adjust your depth chart before continuing.";

}  // namespace

TEST(CheckUserRoster, AReadyTeamPlays) {
    UserTeam u;
    ASSERT_EQ(u.L.CountOnTeam(0, 0), 46);
    // A complete chart of a 3-4 or 4-3 still fills the slots of the other front.
    for (int w = kFirst; w <= kLast; ++w)
        if (u.L.Team(0)[w] == 0) u.L.Team(0)[w] = u.L.Team(0)[kLCB];
    EXPECT_EQ(u.Check(), "");
}

TEST(CheckUserRoster, ShortGroupsAreNamedInOneMessage) {
    UserTeam u;
    // One active quarterback and no kicker.
    const std::vector<int> qbs = u.L.OnTeam(0, 1);
    u.L.P(qbs[1]).SetRosterStatus(kRosterInactive);
    u.L.P(qbs[2]).SetRosterStatus(kRosterInjuredReserve);
    u.L.P(u.L.OnTeam(0, 10)[0]).SetRosterStatus(kRosterInactive);
    EXPECT_EQ(u.Check(), std::string("Roster Error: You need at least 3 quarterbacks, 1 kickers") + kClosing);
}

TEST(CheckUserRoster, TheFrontSetsTheTackleAndLinebackerMinimums) {
    for (int front : {0, 1}) {
        UserTeam u;
        u.L.Team(0).SetFourThreeFront(front);
        // Two active tackles and two active inside linebackers.
        const std::vector<int> dts = u.L.OnTeam(0, 12), ilbs = u.L.OnTeam(0, 13);
        for (size_t k = 2; k < dts.size(); ++k) u.L.P(dts[k]).SetRosterStatus(kRosterInactive);
        for (size_t k = 2; k < ilbs.size(); ++k) u.L.P(ilbs[k]).SetRosterStatus(kRosterInactive);
        const std::string shortGroup = front == 0 ? "3 inside linebackers" : "3 defensive tackles";
        EXPECT_EQ(u.Check(), "Roster Error: You need at least " + shortGroup + kClosing) << front;
    }
}

TEST(CheckUserRoster, ActiveAndInactiveLimits) {
    UserTeam u;
    const std::vector<int> inactive = [&] {
        std::vector<int> v;
        for (int i : u.L.OnTeam(0))
            if (u.L.P(i).RosterStatus() == kRosterInactive) v.push_back(i);
        return v;
    }();
    ASSERT_EQ(inactive.size(), 7u);
    u.L.P(inactive[0]).SetRosterStatus(kRosterActive);
    EXPECT_EQ(u.Check(),
              "Roster Error: You can't have more than 46 players on your active roster during the season. Please "
              "adjust your roster by sending players to the inactive list, injured reserve or through release.");
    u.L.P(inactive[0]).SetRosterStatus(kRosterInactive);

    // Eight inactive: refused in the regular season only; fifteen in every stage.
    const std::vector<int> free = u.L.OnTeam(kTeamFreeAgent, 5);
    auto addInactive = [&](int n) {
        for (int k = 0; k < n; ++k) {
            u.L.P(free[k]).SetTeam(0);
            u.L.P(free[k]).SetRosterStatus(kRosterInactive);
        }
    };
    addInactive(1);
    const std::string eight =
        "Roster Error: You can't have more than 7 players inactive during the regular season. "
        "Please release players to reduce your roster.";
    EXPECT_EQ(u.Check(), eight);
    u.L.State().SetStage(5);
    EXPECT_EQ(u.Check(), "");
    addInactive(8);
    const std::string fifteen =
        "Roster Error: You can't have more than 14 players inactive during the pre-season. "
        "Please release players to reduce your roster.";
    EXPECT_EQ(u.Check(), fifteen);
    u.L.State().SetStage(8);
    EXPECT_EQ(u.Check(), fifteen);
}

TEST(CheckUserRoster, DepthChartFaultsAndTheCleanUp) {
    const std::string hurt =
        "Depth Chart Warning: Your depth chart contains a player too seriously injured to "
        "compete. Please adjust your depth chart before continuing.";
    const std::string gone =
        "Depth Chart Error: Your depth chart contains a player no longer active on your "
        "roster. Please adjust your depth chart before continuing.";
    const std::string empty =
        "Depth Chart Error: Your depth chart is not filled at every position. Please adjust your depth chart "
        "before continuing.";
    UserTeam u;
    TeamRecord& team = u.L.Team(0);
    for (int w = kFirst; w <= kLast; ++w)
        if (team[w] == 0) team[w] = team[kLCB];
    // A free agent of the group joins as active, so the roster itself stays valid.
    auto replaceOnRoster = [&](int group) {
        for (int i : u.L.OnTeam(kTeamFreeAgent, group)) {
            u.L.P(i).SetTeam(0);
            u.L.P(i).SetRosterStatus(kRosterActive);
            return;
        }
    };

    // A starter sent to injured reserve leaves his slots; the game is refused.
    const int reserve = u.L.PlayerById(team[kFL1]);
    u.L.P(reserve).SetRosterStatus(kRosterInjuredReserve);
    replaceOnRoster(5);
    EXPECT_EQ(u.Check(), gone);
    EXPECT_EQ(team[kFL1], 0);
    EXPECT_EQ(u.Check(), empty);  // the emptied slot stays empty
    team[kFL1] = team[kFL2];

    // A hurt starter is reported first; the slot of a released player is emptied all the same.
    const int injured = u.L.PlayerById(team[kRB1]);
    replaceOnRoster(16);
    u.L.P(u.L.PlayerById(team[kSS1])).SetTeam(kTeamFreeAgent);
    u.L.Injure(injured, AiLeague::kSerious, 4);
    EXPECT_EQ(u.Check(), hurt);
    EXPECT_EQ(team[kSS1], 0);
    EXPECT_EQ(team[kRB1], u.L.P(injured).Id());

    // A slot naming a player who no longer exists counts as no longer active.
    team[kSS1] = 987654;
    u.L.Injure(injured, 0, 0);
    EXPECT_EQ(u.Check(), gone);
    EXPECT_EQ(team[kSS1], 0);
}

TEST(AiPrepareGameRoster, ReplacesOnlyLongInjuriesWithoutCover) {
    AiLeague L(9);
    L.State().SetStage(15);
    CComputerManager(L.logic).ChooseActiveRoster(0);
    CGameDayRoster gameDay(L.logic);
    auto activeOf = [&](int group) {
        std::vector<int> v;
        for (int i : L.OnTeam(0, group))
            if (L.P(i).RosterStatus() == kRosterActive) v.push_back(i);
        return v;
    };
    auto inactiveOf = [&](int family0, int family1) {
        std::vector<int> v;
        for (int i : L.OnTeam(0))
            if (L.P(i).RosterStatus() == kRosterInactive &&
                (L.P(i).PositionGroup() == family0 || L.P(i).PositionGroup() == family1))
                v.push_back(i);
        return v;
    };
    // The kicker family (punters, kickers) has no inactive cover.
    ASSERT_TRUE(inactiveOf(9, 10).empty());
    const int kicker = activeOf(10)[0];
    const size_t before = L.OnTeam(0).size();

    // Six weeks out: left alone.
    L.Injure(kicker, AiLeague::kSerious, 6);
    gameDay.AiPrepareGameRoster(0);
    EXPECT_EQ(L.P(kicker).RosterStatus(), kRosterActive);
    EXPECT_EQ(L.OnTeam(0).size(), before);

    // Out for longer than the rest of the season (above 28 - 15): replaced, on injured reserve.
    // The lasting-damage mark is not counted as weeks.
    L.Injure(kicker, AiLeague::kSerious, 1006);
    gameDay.AiPrepareGameRoster(0);
    EXPECT_EQ(L.P(kicker).RosterStatus(), kRosterActive);
    L.Injure(kicker, AiLeague::kSerious, 14);
    gameDay.AiPrepareGameRoster(0);
    EXPECT_EQ(L.P(kicker).RosterStatus(), kRosterInjuredReserve);
    EXPECT_EQ(L.OnTeam(0, 10).size(), 2u);
    const int signedKicker = activeOf(10)[0];
    EXPECT_EQ(L.P(signedKicker).Salary(0), L.logic.MinSalary(L.P(signedKicker).Experience()));
    EXPECT_EQ(L.P(signedKicker).ContractYears(), 1);

    // A hurt player with a healthy inactive player of his family is covered.
    const std::vector<int> cover = inactiveOf(15, 16);
    ASSERT_FALSE(cover.empty());
    const int corner = activeOf(15)[0];
    L.Injure(corner, AiLeague::kSerious, 20);
    gameDay.AiPrepareGameRoster(0);
    EXPECT_EQ(L.P(corner).RosterStatus(), kRosterActive);
}

TEST(AiPrepareGameRoster, NoSigningWithoutCapRoomOrWithSixtyPlayers) {
    for (int limit : {0, 1}) {
        AiLeague L(9);
        L.State().SetStage(15);
        CComputerManager(L.logic).ChooseActiveRoster(0);
        if (limit == 0) {
            const std::vector<int> fa = L.OnTeam(kTeamFreeAgent, 2);
            for (int k = 0; k < 7; ++k) L.P(fa[k]).SetTeam(0);  // 60 players
        } else {
            L.P(L.OnTeam(0)[0]).SetSalary(0, 7500);  // far over the cap
        }
        const int kicker = L.OnTeam(0, 10)[0];
        L.Injure(kicker, AiLeague::kSerious, 20);
        const size_t before = L.OnTeam(0).size();
        CGameDayRoster(L.logic).AiPrepareGameRoster(0);
        EXPECT_EQ(L.OnTeam(0).size(), before);
        EXPECT_EQ(L.P(kicker).RosterStatus(), kRosterActive);
    }
}

// A replacement who is himself out, signed further on in the table, is met by the same walk and
// replaced in turn.
TEST(AiPrepareGameRoster, AHurtReplacementFurtherOnIsReplacedInTheSameWalk) {
    AiLeague L(9);
    L.State().SetStage(15);
    CComputerManager(L.logic).ChooseActiveRoster(0);
    const int kicker = L.OnTeam(0, 10)[0];
    // Two free-agent kickers, both out for the season; the others bear the team a grudge.
    const std::vector<int> fa = L.OnTeam(kTeamFreeAgent, 10);
    ASSERT_GE(fa.size(), 2u);
    ASSERT_LT(kicker, fa[0]);
    for (size_t k = 0; k < fa.size(); ++k) {
        if (k >= 2) {
            L.P(fa[k]).SetGrudge(0, 3);
            continue;
        }
        L.P(fa[k]).SetRosterStatus(kRosterActive);
        L.Injure(fa[k], AiLeague::kSerious, 20);
    }
    L.Injure(kicker, AiLeague::kSerious, 20);
    CGameDayRoster(L.logic).AiPrepareGameRoster(0);
    const std::vector<int> kickers = L.OnTeam(0, 10);
    ASSERT_EQ(kickers.size(), 3u);
    int reserve = 0;
    for (int i : kickers) reserve += L.P(i).RosterStatus() == kRosterInjuredReserve;
    EXPECT_EQ(reserve, 2);  // the kicker and the first replacement
}

// A team without a scout is judged with neutral defaults and prepared like any other.
TEST(GameDayPreparation, ATeamWithoutScoutIsPrepared) {
    AiLeague L(10);
    L.blocks.scouts[5].SetTeam(kNoTeam);
    L.NewGameSetUp();
    L.State().SetStage(8);
    L.State().SetPhase(kPhaseRegularSeason);
    CGameDayRoster(L.logic).PrepareComputerSide(5);
    EXPECT_EQ(AiInvariants::DepthChartFaults(L, 5), "");
    EXPECT_EQ(AiInvariants::GamePlanFaults(L, 5), "");
    EXPECT_EQ(AiInvariants::RosterFaults(L, 5, false), "");
}

// The week driver lists both sides of a game in one walk: once the first side's manager has
// let players go, the second side's list must hold the same free agents as a fresh list.
TEST(GameDayPreparation, TheSecondSideSeesThePlayersTheFirstSideReleased) {
    AiLeague L(6);
    L.State().SetStage(kStageFirstRegular + 4);
    L.State().SetPhase(kPhaseRegularSeason);
    // Two quarterbacks of team 2 join team 1: five, above the in-season maximum of three.
    const std::vector<int> moved = L.OnTeam(2, 1);
    for (size_t k = 0; k < 2; ++k) L.P(moved[k]).SetTeam(1);

    TeamPlayers lists[2];
    TeamPlayers::ListBoth(L.logic, 1, 0, lists[0], lists[1]);
    CGameDayRoster(L.logic).PrepareComputerSide(1, lists[0], PlayersInIdOrder(L.logic));
    auto freeAgents = [&](const TeamPlayers& t) {
        std::vector<int> out;
        for (int i : t.FreeAgents())
            if (L.P(i).Team() == kTeamFreeAgent) out.push_back(i);
        return out;
    };
    const TeamPlayers fresh(L.logic, 0);
    ASSERT_NE(freeAgents(lists[1]), freeAgents(fresh));  // team 1 released somebody
    lists[1].ReleasedFrom(L.logic, lists[0]);
    EXPECT_EQ(freeAgents(lists[1]), freeAgents(fresh));
    EXPECT_EQ(std::vector<int>(lists[1].begin(), lists[1].end()), std::vector<int>(fresh.begin(), fresh.end()));
}
