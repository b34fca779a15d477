// Best-available staff hiring.
#include <gtest/gtest.h>
#include "ai/StaffHiring.h"
#include "league/LeagueBlocks.h"
#include "league/Random.h"

namespace {
// Checks how a team picks its coach: the best free one by his ratings, an employed one only when
// prestige and difficulty allow it, and a whole league staffed at once. Each test starts from
// unemployed coaches with equal regard for every team, changes ratings, teams or flags, seeds the
// random draws, calls the hiring function and reads the result back from the records.
struct Staff {
    LeagueBlocks b;
    CLeagueLogic logic;
    Staff() {
        b.NewGame();
        b.state->SetUserTeam(3);
        b.coaches.assign(4, CoachRecord{});
        for (CoachRecord& c : b.coaches) {
            c.Clear();
            c.SetTeam(kNoTeam);
            for (int t = 0; t < 32; ++t) c.SetRegard(t, 50);
        }
        b.counts->SetCoaches(4);
        logic.Attach(b);
    }
    // Words 4 to 17 are the fourteen that the hiring sum counts, so a coach given 9 in each of
    // them adds up to 126.
    void Ratings(int coach, int each) {
        for (int w = 4; w <= 17; ++w) b.coaches[coach][w] = each;
    }
};
}  // namespace

TEST(StaffHiring, BestFreeCoachEarliestOnTieNeverRetired) {
    Staff s;
    s.Ratings(0, 5);
    s.Ratings(1, 9);
    s.Ratings(2, 9);
    // The highest sum, 14 x 20 = 280, belongs to the retired coach, so a pick by ratings alone
    // would show. Coaches 1 and 2 tie on 126, and the lower index must win.
    s.Ratings(3, 20);
    s.b.coaches[3].SetRetired(1);
    SeedRandom(1);
    HireBestCoach(s.logic, TeamPrestige{}, 10);
    EXPECT_EQ(s.b.coaches[1].Team(), 10);
    EXPECT_EQ(s.b.coaches[1].Hired(), 1);
    EXPECT_TRUE(s.b.coaches[1].ContractYears() >= 1 && s.b.coaches[1].ContractYears() <= 5);
    EXPECT_EQ(s.b.coaches[2].Team(), kNoTeam);
    EXPECT_EQ(s.b.coaches[3].Team(), kNoTeam);
}

TEST(StaffHiring, EmployedCoachOnlyFromALessPrestigiousTeamAndNeverTheUsersAtLowestDifficulty) {
    for (int difficulty : {0, 1}) {
        for (int from : {3, 4}) {  // 3 is the user's team
            Staff s;
            s.b.state->SetDifficulty(difficulty);
            s.Ratings(0, 9);
            s.b.coaches[0].SetTeam(from);
            TeamPrestige prestige;
            prestige.value[10] = 50;
            int taken = 0;
            SeedRandom(1);
            for (int attempt = 0; attempt < 60; ++attempt) {
                // He goes back to his old team before each attempt; otherwise one success would be
                // counted again in every later round.
                s.b.coaches[0].SetTeam(from);
                HireBestCoach(s.logic, prestige, 10);
                taken += s.b.coaches[0].Team() == 10;
            }
            if (difficulty == 0 && from == 3) EXPECT_EQ(taken, 0);
            else EXPECT_GT(taken, 0) << difficulty << " " << from;
            // Equal prestige: never.
            s.b.coaches[0].SetTeam(from);
            HireBestCoach(s.logic, TeamPrestige{}, 10);
            EXPECT_EQ(s.b.coaches[0].Team(), from);
        }
    }
}

TEST(StaffHiring, NewLeagueStaffsEveryTeam) {
    Staff s;
    s.b.coaches.assign(40, CoachRecord{});
    s.b.scouts.assign(40, ScoutRecord{});
    for (int i = 0; i < 40; ++i) {
        s.b.coaches[i].Clear();
        s.b.coaches[i].SetTeam(kNoTeam);
        s.b.coaches[i][4] = i + 1;
        s.b.scouts[i].Clear();
        s.b.scouts[i].SetTeam(kNoTeam);
        s.b.scouts[i][4] = 40 - i;
    }
    s.b.counts->SetCoaches(40);
    s.b.counts->SetScouts(40);
    // The record vectors were replaced and the counts raised to 40, so the logic is attached again
    // before anyone is hired.
    s.logic.Attach(s.b);
    SeedRandom(3);
    HireNewLeagueStaff(s.logic);
    int coaches[32] = {}, scouts[32] = {};
    for (const CoachRecord& c : s.b.coaches)
        if (c.Team() != kNoTeam) ++coaches[c.Team()];
    for (const ScoutRecord& c : s.b.scouts)
        if (c.Team() != kNoTeam) ++scouts[c.Team()];
    // One coach and one scout give 1 + 10 x 1 = 11.
    for (int t = 0; t < 32; ++t) EXPECT_EQ(coaches[t] + 10 * scouts[t], 11) << t;
    // The eight worst coaches stay free.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.b.coaches[i].Team(), kNoTeam);
}
