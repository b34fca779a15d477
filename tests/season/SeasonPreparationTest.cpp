// A whole season of game-day preparation over a league of 32 teams: before every game every
// team must be ready for the engine.
#include "ai/AiInvariants.h"
#include "season/GameDayRoster.h"

#include <gtest/gtest.h>

namespace {

// The week's games are "played": results booked, a few players hurt, injuries count down.
void PlayWeek(AiLeague& L, int week) {
    for (int t = 0; t < 32; ++t) {
        ScheduleEntry& e = L.Week(t, week);
        if (e.HasGame()) e.SetGrade(1);
    }
    // Counts injuries down before new ones are dealt, so players hurt this week keep their full
    // term until the next call. A value of 1000 or more loses its 1000 here and drops by one as
    // well: 1003 becomes 2. The value 666 stays as it is, and a player who reaches 0 or less loses
    // his injury type.
    for (int i = 0; i < L.Players(); ++i) {
        PlayerRecord& p = L.P(i);
        if (p.WeeksOut() > 0) {
            const int left = p.WeeksOut() >= 1000 ? p.WeeksOut() - 1000 : p.WeeksOut();
            p.SetWeeksOut(left == 666 ? 666 : left - 1);
            if (p.WeeksOut() <= 0) p.SetInjuryTypeId(0);
        }
    }
    for (int t = 0; t < 32; ++t) {
        // Each draw is over the whole player pool and hurts someone only if it lands on a healthy,
        // active player of team t, so a draw often does nothing.
        for (int k = 0; k < 3; ++k) {
            const int i = CLeagueLogic::RandomRange(0, L.Players() - 1);
            PlayerRecord& p = L.P(i);
            if (p.Team() != t || p.RosterStatus() != kRosterActive || p.WeeksOut() != 0) continue;
            const int kind = CLeagueLogic::RandomRange(1, 2);
            const int weeks = CLeagueLogic::RandomRange(1, 3) == 3 ? CLeagueLogic::RandomRange(8, 30)
                                                                   : CLeagueLogic::RandomRange(1, 4);
            L.Injure(i, kind, weeks);
            if (CLeagueLogic::RandomRange(0, 9) == 0) p.SetWeeksOut(p.WeeksOut() + 1000);  // lasting damage
        }
    }
}

// Stage is week + 1 in the test below, so weeks 0 to 4 are preseason, the same border as week < 5
// in the roster check; stage 11 starts the last phase.
void SetPhaseFromStage(LeagueState& ls) {
    ls.SetPhase(ls.Stage() < 6 ? kPhasePreseason : ls.Stage() <= 10 ? kPhaseRegularSeason : kPhaseAfterDeadline);
}

}  // namespace

class SeasonPreparation : public ::testing::TestWithParam<unsigned> {};

TEST_P(SeasonPreparation, EveryTeamIsReadyBeforeEveryGame) {
    AiLeague L(GetParam());
    L.blocks.settings->SetCoachResetsDepthChart(1);
    L.blocks.settings->SetScoutsFillRoster(1);
    L.blocks.settings->SetCoachResetsGamePlan(1);
    L.NewGameSetUp();
    // The first playoff round: the top sixteen of the schedule's order meet.
    for (int k = 0; k < 8; ++k) L.SetGame(k, 15 - k, 22, 0);

    CGameDayRoster gameDay(L.logic);
    for (int week = 0; week <= 22; ++week) {
        L.State().SetStage(week + 1);
        SetPhaseFromStage(L.State());
        for (int t = 0; t < 32; ++t) {
            if (!L.Week(t, week).HasGame()) continue;
            if (t == L.State().UserTeam()) gameDay.PrepareUserSide(t);
            else gameDay.PrepareComputerSide(t);
        }
        // Checks run only after every team with a game is prepared, so harm that a later team's
        // preparation does to an earlier team shows up too.
        for (int t = 0; t < 32; ++t) {
            if (!L.Week(t, week).HasGame()) continue;
            SCOPED_TRACE("week " + std::to_string(week));
            EXPECT_EQ(AiInvariants::DepthChartFaults(L, t), "");
            EXPECT_EQ(AiInvariants::GamePlanFaults(L, t), "");
            EXPECT_EQ(AiInvariants::RosterFaults(L, t, week < 5), "");
        }
        PlayWeek(L, week);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonPreparation, ::testing::Values(2u, 11u, 12u));
