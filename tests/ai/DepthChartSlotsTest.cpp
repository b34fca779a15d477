// The coaches' depth chart slot by slot, on teams made by hand: for each slot the player its rule
// chooses, the order among the slots of one position, who may stand in two slots and who not,
// and the fill-ins where a position runs short.
#include "ai/ComputerCoach.h"
#include "ai/DepthChartWords.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/PositionCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace DepthWord;
using namespace PositionCode;

namespace {

// A player of a hand-made team. Every attribute and quarterback rating stands at 625 unless
// `seen` says otherwise.
struct Man {
    const char* label;
    int group;
    int position;  // his own position
    int experience;  // at his own position, 0-100
    std::vector<std::pair<int, int>> elsewhere = {};  // position, experience there
    std::vector<std::pair<int, int>> seen = {};  // attribute word, value the team sees (0-100, even)
    int style = 1;  // a quarterback's passing style
};

// A team of hand-made players, team 0 of a league of nothing else, in the preseason's first week
// with a 3-4 front. The team has no scout, and its players carry the hidden values (words 36 and
// 37: 0 and 102) under which a team without a scout sees every value as it is: an attribute of
// 375 + 5n is seen as 2n, and a player whose every value stands at 625 rates 100. A player's fit
// at a position is then his experience there, 25 more at his own position. The team's
// quarterback wishes (2, 0, 0) cost a quarterback of style 1 nothing.
class HandTeam {
public:
    explicit HandTeam(const std::vector<Man>& men) {
        blocks.NewGame();
        LeagueState& state = *blocks.state;
        state.SetYear(2004);
        state.SetPhase(kPhasePreseason);
        state.SetStage(kStageFirstExhibition);
        for (TeamRecord& team : blocks.teams) team.Clear();
        Team().SetQbStylePreference(1, 2);
        Team().SetQbStylePreference(2, 0);
        Team().SetQbStylePreference(3, 0);
        Team().SetInjuredPlayerUse(50);
        Team().SetFourThreeFront(0);
        for (const Man& man : men) Add(man);
    }

    void Add(const Man& man) {
        PlayerRecord p{};
        p.Clear();
        p.SetId(static_cast<int>(blocks.players.size()) + 1);
        p.SetTeam(0);
        p.SetPositionGroup(man.group);
        p.SetPosition(man.position);
        p.SetExperience(5);
        p.SetCurrentPositionExperience(100);
        p.SetHidden(0, 0);
        p.SetHidden(1, 0);
        p.SetHidden(2, 102);
        p.SetQuarterbackIndex(-1);
        for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) p[w] = 625;
        for (const auto& [word, value] : man.seen) p[word] = 375 + value * 5 / 2;
        p.SetPositionExperience(man.position, man.experience);
        for (const auto& [position, experience] : man.elsewhere) p.SetPositionExperience(position, experience);
        if (man.group == kGroupQB) {
            QuarterbackRecord q{};
            q.Clear();
            for (int w = 0; w <= 12; ++w) q[w] = 625;
            q.SetStyle(man.style);
            p.SetQuarterbackIndex(static_cast<int>(blocks.quarterbacks.size()));
            blocks.quarterbacks.push_back(q);
        }
        blocks.players.push_back(p);
        blocks.lastNames.emplace_back();
        blocks.firstNames.emplace_back();
        labels.push_back(man.label);
    }

    // The coaches' depth chart of the team as it stands.
    void Chart() {
        blocks.counts->SetPlayers(static_cast<int>(blocks.players.size()));
        blocks.counts->SetQuarterbacks(static_cast<int>(blocks.quarterbacks.size()));
        logic.Attach(blocks);
        CComputerCoach(logic).AutoDepthChart(0);
    }

    // The label of the player a depth-chart word holds; "-" when it is empty.
    std::string InSlot(int word) const {
        const int id = blocks.teams[0][word];
        if (id == 0) return "-";
        return id >= 1 && id <= static_cast<int>(labels.size()) ? labels[id - 1] : "id " + std::to_string(id);
    }

    TeamRecord& Team() { return blocks.teams[0]; }
    LeagueState& State() { return *blocks.state; }
    PlayerRecord& Player(const std::string& label) {
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i] == label) return blocks.players[i];
        ADD_FAILURE() << "no player " << label;
        return blocks.players[0];
    }
    int Index(const std::string& label) const {
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i] == label) return static_cast<int>(i);
        return -1;
    }

    LeagueBlocks blocks;
    CLeagueLogic logic;
    std::vector<std::string> labels;  // by player index
};

// A depth-chart slot and the label of the player it should hold ("-": empty).
struct Slot {
    int word;
    const char* name;
    const char* player;
};

void ExpectSlots(const HandTeam& team, const std::vector<Slot>& slots) {
    for (const Slot& slot : slots)
        EXPECT_EQ(slot.player, team.InSlot(slot.word)) << "depth slot " << slot.name << " (word " << slot.word << ")";
}

// An offence of 25 with every player's fit at hand (own position +25): each starter is the best
// of his own group at his position, each second and third string the best that may fill the slot,
// in the order the roles are filled.
const std::vector<Man> kOffence = {
    {"QB-a", kGroupQB, QB, 90},  // QB 115
    {"QB-b", kGroupQB, QB, 80},  // QB 105
    {"QB-c", kGroupQB, QB, 70},  // QB 95
    {"RB-a", kGroupRB, RB, 90},  // RB 115
    {"RB-b", kGroupRB, RB, 70},  // RB 95
    {"RB-c", kGroupRB, RB, 40, {{QB, 100}}},  // RB 65; no quarterback for all his QB 100
    {"FB-a", kGroupFB, FB, 70},  // FB 95
    {"FB-b", kGroupFB, FB, 60, {{TE, 50}}},  // FB 85, TE 50
    {"TE-a", kGroupTE, TE, 90},  // TE 115
    {"TE-b", kGroupTE, TE, 70, {{FB, 100}}},  // TE 95, FB 100: no fullback starter
    {"TE-c", kGroupTE, TE, 50, {{FB, 95}}},  // TE 75, FB 95
    {"WR-a", kGroupWR, FL, 80, {{SE, 100}}},  // FL 105, SE 100: the flanker is chosen first
    {"WR-b", kGroupWR, SE, 70},  // SE 95
    {"WR-c", kGroupWR, FL, 60, {{SE, 50}}},  // FL 85, SE 50
    {"WR-d", kGroupWR, SE, 40},  // SE 65
    {"T-a", kGroupT, LT, 90, {{RT, 100}}},  // LT 115, RT 100: the left tackle is chosen first
    {"T-b", kGroupT, RT, 70},  // RT 95
    {"T-c", kGroupT, LT, 50, {{RT, 40}, {C, 20}}},  // LT 75, RT 40, C 20
    {"T-d", kGroupT, RT, 30},  // RT 55
    {"G-a", kGroupG, LG, 90, {{RG, 100}}},  // LG 115, RG 100: the left guard is chosen first
    {"G-b", kGroupG, RG, 70},  // RG 95
    {"G-c", kGroupG, LG, 50, {{LT, 80}}},  // LG 75, LT 80
    {"G-d", kGroupG, RG, 30, {{LG, 40}}},  // RG 55, LG 40
    {"C-a", kGroupC, C, 90},  // C 115
    {"C-b", kGroupC, C, 60, {{RG, 60}}},  // C 85, RG 60
};

// Each slot of that offence: starters first, role by role, each of his own group; then the
// second strings in the same order, then the third.
const std::vector<Slot> kOffenceSlots = {
    {kQB1, "QB1", "QB-a"},  // QB 115
    {kQB2, "QB2", "QB-b"},  // 105; RB-c's QB 100 does not count: he is no quarterback
    {kQB3, "QB3", "QB-c"},  // 95
    {kRB1, "RB1", "RB-a"},  // RB 115
    {kRB2, "RB2", "RB-b"},  // 95, the best back or fullback left
    {kRB3, "RB3", "RB-c"},  // 65, before FB-b's 0
    {kFB1, "FB1", "FB-a"},  // FB 95: only a fullback starts there, TE-b's FB 100 does not count
    {kFB2, "FB2", "TE-c"},  // FB 95, the best back, fullback or tight end left
    {kTE1, "TE1", "TE-a"},  // TE 115
    {kTE2, "TE2", "TE-b"},  // TE 95, chosen before the second fullback
    {kTE3, "TE3", "FB-b"},  // TE 50: a fullback may stand in at tight end
    {kFL1, "FL1", "WR-a"},  // FL 105, chosen before the split end
    {kFL2, "FL2", "WR-c"},  // FL 85
    {kSE1, "SE1", "WR-b"},  // SE 95; WR-a's 100 is taken
    {kSE2, "SE2", "WR-d"},  // SE 65
    {kLT1, "LT1", "T-a"},  // LT 115, chosen before the right tackle
    {kLT2, "LT2", "G-c"},  // a guard's LT 80 before T-c's 75
    {kLG1, "LG1", "G-a"},  // LG 115, chosen before the right guard
    {kLG2, "LG2", "G-d"},  // LG 40
    {kC1, "C1", "C-a"},  // C 115
    {kC2, "C2", "T-c"},  // C 20, the last lineman
    {kRG1, "RG1", "G-b"},  // RG 95; G-a's 100 is taken
    {kRG2, "RG2", "C-b"},  // a center's RG 60
    {kRT1, "RT1", "T-b"},  // RT 95; T-a's 100 is taken
    {kRT2, "RT2", "T-d"},  // RT 55
};

// A defence of 24 with every player's fit at hand (own position +25).
const std::vector<Man> kDefence = {
    {"DE-a", kGroupDE, LDE, 90, {{RDE, 100}}},  // LDE 115, RDE 100: the left end is chosen first
    {"DE-b", kGroupDE, RDE, 70},  // RDE 95
    {"DE-c", kGroupDE, LDE, 50, {{RDE, 40}, {NT, 20}}},  // LDE 75, RDE 40, NT 20
    {"DE-d", kGroupDE, RDE, 30},  // RDE 55
    {"DT-a", kGroupDT, NT, 90, {{LDT, 60}, {RDT, 50}}},  // NT 115, LDT 60, RDT 50
    {"DT-b", kGroupDT, NT, 80, {{LDT, 85}}},  // NT 105, LDT 85
    {"DT-c", kGroupDT, LDT, 70, {{NT, 70}, {LDE, 80}, {RDT, 90}}},  // LDT 95, NT 70, LDE 80, RDT 90
    {"DT-d", kGroupDT, RDT, 60, {{NT, 60}}},  // RDT 85, NT 60
    {"OLB-a", kGroupOLB, SLB, 90, {{WLB, 100}}},  // SLB 115, WLB 100: strong side chosen first
    {"OLB-b", kGroupOLB, WLB, 70},  // WLB 95
    {"OLB-c", kGroupOLB, SLB, 50, {{SILB, 60}}},  // SLB 75, SILB 60
    {"OLB-d", kGroupOLB, WLB, 30},  // WLB 55
    {"ILB-a", kGroupILB, SILB, 90, {{WILB, 100}, {MLB, 80}}},  // SILB 115, WILB 100, MLB 80
    {"ILB-b", kGroupILB, WILB, 70, {{MLB, 90}}},  // WILB 95, MLB 90
    {"ILB-c", kGroupILB, MLB, 60, {{SILB, 50}, {WILB, 20}}},  // MLB 85, SILB 50, WILB 20
    {"ILB-d", kGroupILB, MLB, 40, {{WILB, 30}, {SLB, 80}}},  // MLB 65, WILB 30, SLB 80
    {"CB-a", kGroupCB, LCB, 90, {{RCB, 100}}},  // LCB 115, RCB 100: the left corner is chosen first
    {"CB-b", kGroupCB, RCB, 70},  // RCB 95
    {"CB-c", kGroupCB, LCB, 50, {{FS, 40}}},  // LCB 75, FS 40
    {"CB-d", kGroupCB, RCB, 30},  // RCB 55
    {"S-a", kGroupS, SS, 90, {{FS, 100}}},  // SS 115, FS 100: the strong safety is chosen first
    {"S-b", kGroupS, FS, 70},  // FS 95
    {"S-c", kGroupS, SS, 50, {{LCB, 80}}},  // SS 75, LCB 80
    {"S-d", kGroupS, FS, 30, {{SS, 20}}},  // FS 55, SS 20
};

// The slots both fronts fill alike: ends, outside linebackers, secondary and the pass rushers.
// Starters come from their own group, the second strings from the groups natural to the slot.
const std::vector<Slot> kDefenceSlotsEitherFront = {
    {kLDE1, "LDE1", "DE-a"},  // LDE 115, chosen before the right end
    {kRDE1, "RDE1", "DE-b"},  // RDE 95; DE-a's 100 is taken
    {kRDE2, "RDE2", "DE-d"},  // RDE 55 of the ends and tackles left
    {kSLB1, "SLB1", "OLB-a"},  // SLB 115, chosen before the weak side
    {kSLB2, "SLB2", "ILB-d"},  // an inside linebacker's SLB 80 before OLB-c's 75
    {kWLB1, "WLB1", "OLB-b"},  // WLB 95; OLB-a's 100 is taken
    {kWLB2, "WLB2", "OLB-d"},  // WLB 55
    {kLCB, "LCB", "CB-a"},  // LCB 115, chosen before the right corner
    {kRCB, "RCB", "CB-b"},  // RCB 95; CB-a's 100 is taken
    {kNickel, "nickel", "S-c"},  // a safety's LCB 80 before CB-c's 75
    {kDime, "dime", "CB-d"},  // RCB 55
    {kSS1, "SS1", "S-a"},  // SS 115, chosen before the free safety
    {kSS2, "SS2", "S-d"},  // SS 20
    {kFS1, "FS1", "S-b"},  // FS 95; S-a's 100 is taken
    {kFS2, "FS2", "CB-c"},  // a corner's FS 40
    {kPassLDE, "pass-rush LDE", "DE-a"},  // a starter rushes too: LDE 115
    {kPassRDE, "pass-rush RDE", "DE-b"},  // RDE 95; DE-a rushes on the left already
    {kPassLDT, "pass-rush LDT", "DT-c"},  // LDT 95 of the ends and tackles left
    {kPassRDT, "pass-rush RDT", "DT-d"},  // RDT 85; DT-c's 90 rushes on the left already
};

// The 3-4: the two tackles best at nose tackle start, the next two ends or tackles by that fit
// back them up; the inside linebackers start strong and weak.
const std::vector<Slot> kDefenceSlots34 = {
    {kLDE2, "LDE2", "DT-c"},  // a tackle's LDE 80 before DE-c's 75
    {kLDT1, "NT1", "DT-a"},  // NT 115
    {kLDT2, "NT2", "DT-b"},  // NT 105
    {kRDT1, "NT3", "DT-d"},  // NT 60 of the ends and tackles left
    {kRDT2, "NT4", "DE-c"},  // NT 20
    {kSILB1, "SILB1", "ILB-a"},  // SILB 115, chosen before the weak inside linebacker
    {kSILB2, "SILB2", "OLB-c"},  // an outside linebacker's SILB 60 before ILB-c's 50
    {kWILB1, "WILB1", "ILB-b"},  // WILB 95; ILB-a's 100 is taken
    {kWILB2, "WILB2", "ILB-c"},  // WILB 20
};

// The 4-3: left and right tackles start; the two inside linebackers best at middle linebacker
// start, the next two inside or outside linebackers by that fit back them up.
const std::vector<Slot> kDefenceSlots43 = {
    {kLDE2, "LDE2", "DE-c"},  // LDE 75; DT-c starts at left tackle
    {kLDT1, "LDT1", "DT-c"},  // LDT 95
    {kLDT2, "LDT2", "DT-b"},  // LDT 85
    {kRDT1, "RDT1", "DT-d"},  // RDT 85; DT-c is taken
    {kRDT2, "RDT2", "DT-a"},  // RDT 50
    {kSILB1, "MLB1", "ILB-b"},  // MLB 90
    {kSILB2, "MLB2", "ILB-c"},  // MLB 85
    {kWILB1, "MLB3", "ILB-a"},  // MLB 80
    {kWILB2, "MLB4", "OLB-c"},  // MLB 0, the last linebacker
};

}  // namespace

// The team sees its hand-made players as they were made: the rest of this file counts on it.
TEST(DepthChartSlots, TheTeamSeesItsPlayersAsMade) {
    HandTeam team(
        {{"QB", kGroupQB, QB, 0}, {"RB", kGroupRB, RB, 0, {}, {{kAttrPuntReturns, 94}}}, {"S", kGroupS, SS, 0}});
    team.Chart();
    EXPECT_EQ(100, team.logic.ScoutedRating(0, team.Index("QB")));
    EXPECT_EQ(100, team.logic.ScoutedRating(0, team.Index("S")));
    EXPECT_EQ(94, team.logic.ScoutedAttribute(0, team.Index("RB"), kAttrPuntReturns));
    EXPECT_EQ(100, team.logic.ScoutedAttribute(0, team.Index("RB"), kAttrPassBlocking));
    EXPECT_EQ((98 * 100 + 2 * 94) / 100, team.logic.ScoutedRating(0, team.Index("RB"))) << "punt returns weigh 2 %";
}

TEST(DepthChartSlots, OffenceStartersThenSecondThenThirdString) {
    HandTeam team(kOffence);
    team.Chart();
    ExpectSlots(team, kOffenceSlots);
}

TEST(DepthChartSlots, DefenceByFront) {
    for (const int fourThree : {0, 1}) {
        SCOPED_TRACE(fourThree ? "4-3 front" : "3-4 front");
        HandTeam team(kDefence);
        team.Team().SetFourThreeFront(fourThree);
        team.Chart();
        ExpectSlots(team, kDefenceSlotsEitherFront);
        ExpectSlots(team, fourThree ? kDefenceSlots43 : kDefenceSlots34);
    }
}
