/*
 * Checks the salary-cap sums on small rosters, where the fixture's cap gives a total of 7500.
 * Contracts are written through one helper and the room left is compared with a sum worked by
 * hand. CapRoom also leaves RoomForSigning behind as a field, so it is read after the call for the
 * same team.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

namespace {

void Contract(PlayerRecord& p, int team, int years, int salary, int bonus, int nextSalary = 0, int nextBonus = 0) {
    p.SetTeam(team);
    p.SetContractYears(years);
    p.SetSalary(0, salary);
    p.SetBonus(0, bonus);
    p.SetSalary(1, nextSalary);
    p.SetBonus(1, nextBonus);
}

}  // namespace

TEST(CapRoom, MinSalaryByExperience) {
    RulesFixture f;  // cap 750 -> C = 7500
    const int expected[][2] = {{0, 25}, {1, 25},  {2, 32},  {3, 40},  {4, 48},  {5, 56}, {7, 56},
                               {8, 69}, {10, 69}, {11, 79}, {24, 79}, {30, 79}, {-1, 25}};
    for (const auto& e : expected) EXPECT_EQ(e[1], f.logic.MinSalary(e[0])) << "experience " << e[0];
}

TEST(CapRoom, OnlyTheLargest53FiguresCount) {
    RulesFixture f(62);
    for (int i = 0; i < 60; ++i) Contract(f.P(i), 2, 2, 100 + i, 0);
    Contract(f.P(60), 2, 0, 5000, 0);  // no contract years: costs nothing
    Contract(f.P(61), 2, 3, 0, 0);  // figure 0 never takes a place
    (*f.state)[120 + 2 * 2] = 40;  // dead money this season
    // Figures run from 100 to 159, so the top 53 are 107 to 159: 7049, or 7089 with the dead
    // money. That leaves 411, and 518 for a signing.
    long long top = 0;
    for (int i = 7; i < 60; ++i) top += 100 + i;
    EXPECT_EQ(7500 - (top + 40), f.logic.CapRoom(2));
    // Full places: a signing replaces the 53rd (figure 107).
    const int room = 7500 - static_cast<int>(top + 40);
    EXPECT_EQ(room >= 1 ? room + 107 : 107, f.logic.RoomForSigning);
}

TEST(CapRoom, RoomForSigningWhenOverTheCapWithFullPlaces) {
    RulesFixture f(53);
    for (int i = 0; i < 53; ++i) Contract(f.P(i), 0, 1, 200, 0);
    EXPECT_EQ(7500 - 53 * 200, f.logic.CapRoom(0));
    // The room is -3100, so a signing gets just the figure it pushes out.
    EXPECT_EQ(200, f.logic.RoomForSigning);
}

TEST(CapRoom, FewerThan53PlacesGiveRoomAsIs) {
    RulesFixture f(2);
    Contract(f.P(0), 0, 2, 300, 50);
    Contract(f.P(1), 1, 2, 300, 50);
    EXPECT_EQ(7500 - 350, f.logic.CapRoom(0));
    EXPECT_EQ(7500 - 350, f.logic.RoomForSigning);
}

TEST(CapRoom, NextYearIgnoresLastContractYear) {
    RulesFixture f(3);
    // In his last year: the 999 and 9 must stay out of the total of 505.
    Contract(f.P(0), 0, 1, 300, 50, 999, 9);
    Contract(f.P(1), 0, 2, 300, 50, 320, 50);
    Contract(f.P(2), 0, 3, 100, 0, 110, 10);
    f.state->SetDeadMoney(0, 1, 15);  // team 0's dead money of next year
    EXPECT_EQ(320 + 50 + 110 + 10 + 15, f.logic.NextYearCapTotal(0));
}

TEST(CapRoom, ReleaseLeavesBonusShareAsDeadMoney) {
    RulesFixture f(2);
    Contract(f.P(0), 0, 3, 400, 100);
    Contract(f.P(1), 0, 3, 200, 0);
    EXPECT_EQ(7500 - 700, f.logic.CapRoom(0));
    // After the team come five slots for players leaving and five for players arriving, with -1
    // for an empty one. Player 0's salary of 400 goes, his bonus of 100 stays.
    EXPECT_EQ(7500 - 200 - 100, f.logic.CapRoomAfterTrade(0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1));
}

TEST(CapRoom, IncomingSalaryCountsForTheRestOfTheSeason) {
    RulesFixture f(2);
    Contract(f.P(0), 5, 3, 170, 30);  // another team's player
    // His bonus of 30 is not charged. From stage 5 to 22 the figures fit 170 x (22 - stage) / 17:
    // stage 6 gives 160, stage 15 gives 70.
    struct Case {
        int stage, figure;
    } cases[] = {{1, 170}, {5, 170}, {6, 160}, {15, 70}, {22, 0}, {26, 0}};
    for (const Case& c : cases) {
        f.state->SetStage(c.stage);
        EXPECT_EQ(7500 - c.figure, f.logic.CapRoomAfterTrade(0, -1, -1, -1, -1, -1, 0, -1, -1, -1, -1))
            << "stage " << c.stage;
    }
}

TEST(CapRoom, WithContractCountsThePlayerAtTheGivenFigure) {
    RulesFixture f(3);
    Contract(f.P(0), 0, 2, 300, 0);
    Contract(f.P(1), 99, 0, 0, 0);
    Contract(f.P(2), 0, 2, 500, 0);
    EXPECT_EQ(7500 - 300 - 500 - 250, f.logic.CapRoomWithContract(0, 1, 250));
    // Re-signing one of his own players at a new figure replaces the old one.
    EXPECT_EQ(7500 - 300 - 100, f.logic.CapRoomWithContract(0, 2, 100));
}
