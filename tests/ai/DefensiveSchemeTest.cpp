// The defensive front, positions that follow it, the chart's sides and position changes.
#include "ai/AiFixture.h"
#include "league/PositionCodes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace DepthWord;

namespace {

using namespace PositionCode;

// Binary mode keeps each "\r\n" as written, which the log comparison below depends on. A file that
// can't be opened yields an empty string, so a missing log fails that comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(DefensiveFront, NoInsideLinebackersNorTacklesPlaysFourThree) {
    AiLeague L(5);
    for (int g : {12, 13})
        for (int i : L.OnTeam(0, g)) L.P(i).SetTeam(5);
    // Each step starts from the front opposite to the one expected, so the coach has to change the
    // setting: 0 must become 1 here, and that 1 must go back to 0 once the tackles return.
    L.Team(0).SetFourThreeFront(0);
    CComputerCoach coach(L.logic);
    coach.ChooseDefensiveFront(0);
    EXPECT_EQ(L.Team(0).FourThreeFront(), 1);  // 0 is not greater than 0 + 12

    // Tackles and no inside linebackers: two rated tackles outweigh twelve points.
    for (int i : L.OnTeam(5, 12)) L.P(i).SetTeam(0);
    coach.ChooseDefensiveFront(0);
    EXPECT_EQ(L.Team(0).FourThreeFront(), 0);
}

// Each case leaves three players of the group on the team, so their ratings alone decide who is
// best on each side.
TEST(DefensiveFront, PositionsFollowTheFront) {
    AiLeague L(5);
    CComputerCoach coach(L.logic);
    const std::vector<int> dts = L.OnTeam(0, 12), ilbs = L.OnTeam(0, 13);
    ASSERT_GE(dts.size(), 3u);
    ASSERT_GE(ilbs.size(), 3u);
    struct Case {
        int front;
        int positions[3];  // the three tackles or inside linebackers
        int overall[3];
        int group;
        int expected[3];
    };
    // The player who moves has no say in the choice. The middle linebacker rated 600 finds 500
    // against 500, and the tie sends him to the strong side; with 510 against 500 he goes weak. A
    // nose tackle goes left on a tie in the same way.
    const Case cases[] = {
        // 3-4: tackles become nose tackles; a middle linebacker joins the weak side only when
        // the best strong inside linebacker is rated higher.
        {0, {LDT, RDT, NT}, {500, 500, 500}, 12, {NT, NT, NT}},
        {0, {SILB, WILB, MLB}, {510, 500, 400}, 13, {SILB, WILB, WILB}},
        {0, {SILB, WILB, MLB}, {500, 500, 600}, 13, {SILB, WILB, SILB}},
        // 4-3: inside linebackers become middle linebackers; a nose tackle goes right only when
        // the best left tackle is rated higher.
        {1, {SILB, WILB, MLB}, {500, 500, 500}, 13, {MLB, MLB, MLB}},
        {1, {LDT, RDT, NT}, {520, 500, 600}, 12, {LDT, RDT, RDT}},
        {1, {LDT, RDT, NT}, {500, 500, 600}, 12, {LDT, RDT, LDT}},
    };
    for (const Case& c : cases) {
        const std::vector<int>& players = c.group == 12 ? dts : ilbs;
        for (size_t k = 3; k < players.size(); ++k) L.P(players[k]).SetTeam(5);
        for (int k = 0; k < 3; ++k) {
            // Position and rating are set anew for each case, since the previous call may have
            // rewritten the positions of the same players.
            L.P(players[k]).SetPosition(c.positions[k]);
            L.P(players[k]).SetOverall(c.overall[k]);
        }
        L.Team(0).SetFourThreeFront(c.front);
        coach.AdaptPositionsToScheme(0);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(L.P(players[k]).Position(), c.expected[k]) << "front " << c.front << " player " << k;
    }
}

TEST(DefensiveFront, SidesAreSwappedOnlyWhenBothStartersAreOnTheWrongSide) {
    AiLeague L(5);
    CComputerCoach coach(L.logic);
    TeamRecord& team = L.Team(0);
    const std::vector<int> tackles = L.OnTeam(0, 8), dts = L.OnTeam(0, 12);
    const int a = tackles[0], b = tackles[1], c = tackles[2];
    auto id = [&](int i) { return L.P(i).Id(); };
    struct Case {
        int posA, posB;
        bool swapped;
    };
    // In the second case only the left starter is out of place. Swapping would just put the other
    // right tackle on the left, so the chart must stay as it is.
    for (const Case& k : {Case{RT, LT, true}, Case{RT, RT, false}, Case{LT, RT, false}}) {
        L.P(a).SetPosition(k.posA);
        L.P(b).SetPosition(k.posB);
        // All four slots are refilled on each pass, because a swap changes both starters and the
        // second string.
        team[kLT1] = id(a);
        team[kRT1] = id(b);
        team[kLT2] = id(b);  // the right starter also backs up the left
        team[kRT2] = id(c);
        coach.AlignDepthChartSides(0);
        EXPECT_EQ(team[kLT1], k.swapped ? id(b) : id(a));
        EXPECT_EQ(team[kRT1], k.swapped ? id(a) : id(b));
        if (k.swapped) {
            // The new left starter no longer backs himself up.
            EXPECT_EQ(team[kLT2], id(c));
            // The right backup keeps his slot while also filling the left one, so after a swap one
            // man backs up both tackles.
            EXPECT_EQ(team[kRT2], id(c));
        }
    }
    // The defensive tackle pair only in a 4-3.
    L.P(dts[0]).SetPosition(RDT);
    L.P(dts[1]).SetPosition(LDT);
    // Both tackles stand on the wrong side in both passes, so the front alone decides whether they
    // trade places.
    for (int front : {0, 1}) {
        team.SetFourThreeFront(front);
        team[kLDT1] = id(dts[0]);
        team[kRDT1] = id(dts[1]);
        coach.AlignDepthChartSides(0);
        EXPECT_EQ(team[kLDT1], front == 1 ? id(dts[1]) : id(dts[0])) << "front " << front;
    }
}

TEST(PositionChange, KeepsEverythingBetweenTwinPositionsAndWritesTheChangeLog) {
    AiLeague L(5);
    CComputerCoach coach(L.logic);
    const int wr = L.OnTeam(0, 5)[0];
    L.P(wr).SetPosition(FL);
    L.P(wr).SetPositionExperience(SE, 61);
    // This is a copy, since the change edits the player's record in place.
    const PlayerRecord before = L.P(wr);
    coach.ChangePlayerPosition(wr, SE);
    for (int w = 0; w < PlayerRecord::kWords; ++w) {
        // These two words are exempt from the comparison. The new position and the experience
        // taken over from it, 61, are checked by name after the loop.
        if (w == 5 || w == 21) continue;
        EXPECT_EQ(L.P(wr)[w], before[w]) << "word " << w;
    }
    EXPECT_EQ(L.P(wr).Position(), SE);
    EXPECT_EQ(L.P(wr).CurrentPositionExperience(), 61);

    const int guard = L.OnTeam(0, 7)[0];
    L.P(guard).SetPosition(RG);
    coach.ChangePlayerPosition(guard, C);
    EXPECT_EQ(L.P(guard).PositionGroup(), 6);

    const std::string log = ReadFile(L.folder + "/change.log");
    const std::string first = std::string(L.blocks.firstNames[wr].c_str()) + " " + L.blocks.lastNames[wr].c_str();
    const std::string second =
        std::string(L.blocks.firstNames[guard].c_str()) + " " + L.blocks.lastNames[guard].c_str();
    // An entry gives the old position, then the new one in parentheses, then a blank line.
    // Comparing the whole file also shows that the second change is appended and that nothing else
    // is logged, so the log must start out empty.
    EXPECT_EQ(log, "CHANGE: " + first + " FL (SE)\r\n\r\nCHANGE: " + second + " RG (C)\r\n\r\n");
}

TEST(PositionChange, AMoveToAnotherUnitReRatesThePlayer) {
    AiLeague L(5);
    const int cb = L.OnTeam(0, 15)[0];
    const PlayerRecord before = L.P(cb);
    CComputerCoach(L.logic).ChangePlayerPosition(cb, 2);  // cornerback to running back
    EXPECT_EQ(L.P(cb).PositionGroup(), 2);
    int changed = 0;
    for (int w = 95; w <= 113; ++w) {
        EXPECT_GE(L.P(cb)[w], 375);
        EXPECT_LE(L.P(cb)[w], 625);
        // A new rating may happen to equal the old one, so a single difference among the nineteen
        // words is enough.
        changed += L.P(cb)[w] != before[w];
    }
    EXPECT_GT(changed, 0);
    EXPECT_GE(L.P(cb).Overall(), 375);
    EXPECT_LE(L.P(cb).Overall(), 625);
    // The defensive attributes are not the new unit's: they stay.
    EXPECT_EQ(L.P(cb)[kAttrManToManDefense], before[kAttrManToManDefense]);
}

TEST(PositionChange, StartersAreMovedToTheirSlotsPositions) {
    AiLeague L(5);
    CComputerCoach coach(L.logic);
    // The chart comes first because it supplies the starters; the positions are spoiled
    // afterwards, so that they no longer match the slots.
    coach.AutoDepthChart(0);
    TeamRecord& team = L.Team(0);
    const int lt = L.PlayerById(team[kLT1]);
    L.P(lt).SetPosition(RT);
    // In a 4-3 the strong inside linebacker's slot belongs to a middle linebacker. In a 3-4 the
    // position set below would already be right and the check would prove nothing.
    team.SetFourThreeFront(1);
    const int mlb = L.PlayerById(team[kSILB1]);
    L.P(mlb).SetPosition(SILB);
    coach.MatchStarterPositions(0);
    EXPECT_EQ(L.P(lt).Position(), LT);
    EXPECT_EQ(L.P(mlb).Position(), MLB);
}
