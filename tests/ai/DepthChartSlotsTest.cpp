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
// 37: 0 and 102) under which a team without a scout sees every value without error: an attribute
// of 375 + 5n is seen as 2n (0-100), and a player whose every value stands at 625 rates 100. A
// player's fit at a position is then his experience there, 25 more at his own position. The
// team's quarterback wishes (2, 0, 0) cost a quarterback of style 1 nothing, and its use of
// injured players (50) keeps the healthy at 100 % after the first week too.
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
        // A knock that leaves a player 80 % of his condition and lets him play.
        InjuryType knock{};
        knock.Clear();
        knock.SetCondition(80);
        knock.SetCannotPlayAt(0);
        blocks.injuryTypes = {knock};
        blocks.injuryNames.assign(1, InjuryNameSlot{});
        blocks.counts->SetInjuryTypes(1);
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

    // Puts a player at 80 % of his condition for a week.
    void Hurt(const std::string& label) {
        PlayerRecord& p = Player(label);
        p.SetInjuryTypeId(1);
        p.SetInjuryWeeksAtStart(1);
        p.SetWeeksOut(1);
    }

    TeamRecord& Team() { return blocks.teams[0]; }
    LeagueState& State() { return *blocks.state; }
    int Index(const std::string& label) const {
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i] == label) return static_cast<int>(i);
        ADD_FAILURE() << "no player " << label;
        return 0;
    }
    PlayerRecord& Player(const std::string& label) { return blocks.players[Index(label)]; }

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
    // LDE 65, RDE 40, NT 20, LDT 100, RDT 100
    {"DE-c", kGroupDE, LDE, 40, {{RDE, 40}, {NT, 20}, {LDT, 100}, {RDT, 100}}},
    {"DE-d", kGroupDE, RDE, 30},  // RDE 55
    {"DT-a", kGroupDT, NT, 90, {{LDT, 60}, {RDT, 50}}},  // NT 115, LDT 60, RDT 50
    {"DT-b", kGroupDT, NT, 80, {{LDT, 85}}},  // NT 105, LDT 85
    {"DT-c", kGroupDT, LDT, 70, {{NT, 70}, {LDE, 95}, {RDT, 90}}},  // LDT 95, NT 70, LDE 95, RDT 90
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
    {"S-d", kGroupS, FS, 30, {{SS, 20}, {SLB, 90}}},  // FS 55, SS 20, SLB 90: no linebacker
};

// The slots both fronts fill alike: ends, outside linebackers, secondary and the pass rushers.
// Starters come from their own group, the second strings from the groups natural to the slot.
const std::vector<Slot> kDefenceSlotsEitherFront = {
    {kLDE1, "LDE1", "DE-a"},  // LDE 115, chosen before the right end
    {kRDE1, "RDE1", "DE-b"},  // RDE 95; DE-a's 100 is taken
    {kRDE2, "RDE2", "DE-d"},  // RDE 55 of the ends and tackles left
    {kSLB1, "SLB1", "OLB-a"},  // SLB 115, chosen before the weak side
    {kSLB2, "SLB2", "ILB-d"},  // an inside linebacker's SLB 80 before OLB-c's 75; S-d is no linebacker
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
    {kPassLDT, "pass-rush LDT", "DE-c"},  // an end's LDT 100 before DT-c's 95, chosen before the right
    {kPassRDT, "pass-rush RDT", "DT-c"},  // RDT 90; DE-c's 100 rushes on the left already
};

// The 3-4: the two tackles best at nose tackle start, the next two ends or tackles by that fit
// back them up; the inside linebackers start strong and weak.
const std::vector<Slot> kDefenceSlots34 = {
    {kLDE2, "LDE2", "DT-c"},  // a tackle's LDE 95 before DE-c's 65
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
    {kLDE2, "LDE2", "DE-c"},  // LDE 65; DT-c starts at left tackle
    {kLDT1, "LDT1", "DT-c"},  // LDT 95
    {kLDT2, "LDT2", "DT-b"},  // LDT 85
    {kRDT1, "RDT1", "DT-d"},  // RDT 85; DT-c is taken
    {kRDT2, "RDT2", "DT-a"},  // RDT 50
    {kSILB1, "MLB1", "ILB-b"},  // MLB 90
    {kSILB2, "MLB2", "ILB-c"},  // MLB 85
    {kWILB1, "MLB3", "ILB-a"},  // MLB 80
    {kWILB2, "MLB4", "OLB-c"},  // MLB 0, the last linebacker
};

// Backs for the three situations and two kickers: a back's short-yardage score is what the team
// sees of his power inside and third-down running, his passing-down score pass blocking and route
// running, his certain-pass score pass blocking and blocking strength. A tight end scores best of
// all, but only backs and fullbacks stand in these slots.
const std::vector<Man> kBacksAndKickers = {
    {"TE-x", kGroupTE, TE, 0},  // short yardage 200, passing down 200, certain pass 200
    {"RB-a", kGroupRB, RB, 90, {}, {{kAttrPassBlocking, 60}}},  // 200, 160, 160
    // 180, 100, 100
    {"RB-b", kGroupRB, RB, 70, {}, {{kAttrPowerInside, 90}, {kAttrThirdDownRunning, 90}, {kAttrPassBlocking, 0}}},
    {"FB-a", kGroupFB, FB, 90, {}, {{kAttrThirdDownRunning, 50}, {kAttrBlockingStrength, 0}}},  // 150, 200, 100
    {"P-a", kGroupP, P, 40},  // P 65
    {"P-b", kGroupP, P, 60},  // P 85
    // Rates 94 (kickoff distance and hang time weigh 8 and 6 %): K 109, P 94; kickoff 120.
    {"K-a", kGroupK, K, 90, {{P, 100}}, {{kAttrKickoffDistance, 60}, {kAttrKickoffHangTime, 60}}},
    {"K-b", kGroupK, K, 70},  // K 95, kickoff 200
};

// The situational backs may be starters and may stand in two situations; the field-goal kicker is
// the best by his fit at kicker, the kickoff man the best by his kickoff distance and hang time.
const std::vector<Slot> kBacksAndKickersSlots = {
    {kShortYardageBack, "short-yardage back", "RB-a"},  // 200, a starter
    {kPassingDownBack, "passing-down back", "FB-a"},  // 200
    {kCertainPassBack, "certain-pass back", "RB-a"},  // 160, a second situation
    {kPunter, "punter", "P-b"},  // P 85; K-a's 94 does not count, he is no punter
    {kKicker, "field-goal kicker", "K-a"},  // K 109
    {kKickoff, "kickoff kicker", "K-b"},  // kickoff 200
};

// Returners: a player's punt-return score is what the team sees of his punt returns, his
// kick-return score his kick returns. Only backs, receivers, corners and safeties return; the
// quarterback and the tight end score best of all.
const std::vector<Man> kReturners = {
    {"QB-x", kGroupQB, QB, 0},  // 100, 100
    {"TE-x", kGroupTE, TE, 0},  // 100, 100
    {"WR-a", kGroupWR, FL, 0},  // 100, 100
    {"RB-a", kGroupRB, RB, 0, {}, {{kAttrPuntReturns, 94}, {kAttrKickReturns, 90}}},  // the only back: every
    // situation's
    {"CB-a", kGroupCB, LCB, 0, {}, {{kAttrPuntReturns, 90}, {kAttrKickReturns, 70}}},
    {"S-a", kGroupS, SS, 0, {}, {{kAttrPuntReturns, 80}, {kAttrKickReturns, 92}}},
};

// The two punt returners differ, as do the two kickoff returners; a punt returner and a
// situational back may return kickoffs.
const std::vector<Slot> kReturnerSlots = {
    {kPR1, "punt returner 1", "WR-a"},  // 100
    {kPR2, "punt returner 2", "RB-a"},  // 94: a situational back returns punts too; WR-a is taken
    {kKR1, "kick returner 1", "WR-a"},  // 100: the first punt returner returns kickoffs too
    {kKR2, "kick returner 2", "S-a"},  // 92 before RB-a's 90; WR-a is taken
};

// Units for the short rosters. Starters at their own positions (fit 115); the spares each best
// at the slot they are meant for, so that a roster's spares fill its second strings in order.
const std::vector<Man> kLinemen = {
    {"T-L", kGroupT, LT, 90}, {"T-R", kGroupT, RT, 90}, {"G-L", kGroupG, LG, 90},
    {"G-R", kGroupG, RG, 90}, {"C-1", kGroupC, C, 90},
};
const Man kLineSpares[] = {
    {"S1", kGroupC, C, 0, {{LT, 90}}},
    {"S2", kGroupC, C, 0, {{RT, 90}}},
    {"S3", kGroupC, C, 0, {{LG, 90}}},
    {"S4", kGroupC, C, 0, {{RG, 90}}},
};
// DT-1 is the first nose tackle of a 3-4 and the left tackle of a 4-3, DT-2 the second nose
// tackle and the right tackle.
const std::vector<Man> kFront = {
    {"DE-L", kGroupDE, LDE, 90},
    {"DE-R", kGroupDE, RDE, 90},
    {"DT-1", kGroupDT, NT, 90, {{LDT, 90}}},
    {"DT-2", kGroupDT, NT, 80, {{RDT, 90}}},
};
const Man kFrontSpares[] = {
    {"X1", kGroupDT, LDT, 0, {{LDE, 90}}},  // second left end
    {"X2", kGroupDT, LDT, 0, {{RDE, 90}}},  // second right end
    {"X3", kGroupDT, LDT, 50, {{NT, 50}}},  // third tackle: LDT 75, NT 50
    {"X4", kGroupDT, RDT, 40, {{NT, 40}}},  // fourth tackle: RDT 65, NT 40
};
// ILB-1 is the strong inside linebacker of a 3-4 and the first middle linebacker of a 4-3.
const std::vector<Man> kLinebackers = {
    {"OLB-S", kGroupOLB, SLB, 90},
    {"OLB-W", kGroupOLB, WLB, 90},
    {"ILB-1", kGroupILB, SILB, 90, {{MLB, 90}}},
    {"ILB-2", kGroupILB, WILB, 90, {{MLB, 80}}},
};
const Man kLinebackerSpares[] = {
    {"L1", kGroupOLB, SLB, 50},  // SLB 75
    {"L2", kGroupILB, SILB, 50, {{MLB, 50}}},  // SILB 75, MLB 50
    {"L3", kGroupOLB, WLB, 50},  // WLB 75
    {"L4", kGroupILB, WILB, 50, {{MLB, 40}}},  // WILB 75, MLB 40
};
const std::vector<Man> kSecondary = {
    {"CB-L", kGroupCB, LCB, 90},
    {"CB-R", kGroupCB, RCB, 90},
    {"S-S", kGroupS, SS, 90},
    {"S-F", kGroupS, FS, 90},
};
const Man kSecondarySpares[] = {
    {"Y1", kGroupCB, LCB, 50}, {"Y2", kGroupCB, RCB, 50}, {"Y3", kGroupS, SS, 50}, {"Y4", kGroupS, FS, 50}};

std::vector<Man> Units(std::initializer_list<std::vector<Man>> units) {
    std::vector<Man> men;
    for (const std::vector<Man>& unit : units) men.insert(men.end(), unit.begin(), unit.end());
    return men;
}
std::vector<Man> First(const Man (&spares)[4], int n) { return {spares, spares + n}; }

// A short roster, its front, and what the slots its shortage leaves hold after the fill-ins.
struct Shortage {
    const char* name;
    int fourThree;
    std::vector<Man> men;
    std::vector<Slot> slots;
};

const Shortage kShortages[] = {
    // The backfield.
    {"one back, one fullback, one tight end",
     0,
     {{"R", kGroupRB, RB, 90}, {"F", kGroupFB, FB, 90}, {"T", kGroupTE, TE, 90}},
     {{kRB2, "RB2", "-"},
      {kRB3, "RB3", "F"},  // from FB1
      {kFB2, "FB2", "-"},  // no third back, no tight end to take it from
      {kTE2, "TE2", "-"},
      {kTE3, "TE3", "F"}}},  // from FB1, FB2 being empty
    {"one back, one fullback, two tight ends",
     0,
     {{"R", kGroupRB, RB, 90}, {"F", kGroupFB, FB, 90}, {"T1", kGroupTE, TE, 90}, {"T2", kGroupTE, TE, 80}},
     {{kRB3, "RB3", "F"},  // from FB1
      {kFB2, "FB2", "T2"},  // from TE2
      {kTE2, "TE2", "T2"},
      {kTE3, "TE3", "F"}}},  // from FB1: FB2 was still empty when TE3 looked at it
    {"three backs, three receivers",
     0,
     {{"R1", kGroupRB, RB, 90},
      {"R2", kGroupRB, RB, 80},
      {"R3", kGroupRB, RB, 70},
      {"F", kGroupFB, FB, 90},
      {"T", kGroupTE, TE, 90},
      {"W1", kGroupWR, FL, 90},
      {"W2", kGroupWR, SE, 90},
      {"W3", kGroupWR, FL, 80}},
     {{kRB2, "RB2", "R2"},
      {kRB3, "RB3", "F"},  // from FB1
      {kFB2, "FB2", "R3"},  // a back may stand in at fullback
      {kTE2, "TE2", "-"},
      {kTE3, "TE3", "R3"},  // from FB2
      {kFL2, "FL2", "W3"},
      {kSE2, "SE2", "W3"}}},  // from FL2
    {"a fullback left for both third strings",
     0,
     {{"R1", kGroupRB, RB, 90},
      {"R2", kGroupRB, RB, 80},
      {"F1", kGroupFB, FB, 90},
      {"T1", kGroupTE, TE, 90},
      {"T2", kGroupTE, TE, 80},
      {"TE-y", kGroupTE, TE, 0, {{FB, 90}}},  // TE 25, FB 90
      {"FB-x", kGroupFB, FB, 50}},  // FB 75
     {{kFB2, "FB2", "TE-y"},
      {kRB3, "RB3", "FB-x"},  // RB 0
      {kTE3, "TE3", "TE-y"}}},  // FB-x is taken: from FB2
    // The offensive line, second strings chosen left tackle, right tackle, left guard, right
    // guard, center.
    {"five linemen",
     0,
     kLinemen,
     {{kLT2, "LT2", "T-R"},  // from RT1
      {kRT2, "RT2", "G-L"},  // from LG1
      {kLG2, "LG2", "-"},
      {kRG2, "RG2", "C-1"},  // from C1
      {kC2, "C2", "G-R"}}},  // from RG1
    {"six linemen",
     0,
     Units({kLinemen, First(kLineSpares, 1)}),
     {{kLT2, "LT2", "S1"},
      {kRT2, "RT2", "S1"},  // from LT2
      {kLG2, "LG2", "S1"},  // from LT2
      {kRG2, "RG2", "C-1"},  // from C1
      {kC2, "C2", "G-R"}}},  // from RG1
    {"eight linemen",
     0,
     Units({kLinemen, First(kLineSpares, 3)}),
     {{kLT2, "LT2", "S1"},
      {kRT2, "RT2", "S2"},
      {kLG2, "LG2", "S3"},
      {kRG2, "RG2", "S3"},  // from LG2
      {kC2, "C2", "S3"}}},  // from LG2, RG2 being empty when C2 looked at it
    {"nine linemen",
     0,
     Units({kLinemen, First(kLineSpares, 4)}),
     {{kRG2, "RG2", "S4"}, {kC2, "C2", "S4"}}},  // from RG2
    // The 3-4 front.
    {"3-4, four linemen",
     0,
     Units({kFront, Units({kLinebackers, First(kLinebackerSpares, 4)}), kSecondary}),
     {{kLDE2, "LDE2", "-"},
      {kRDE2, "RDE2", "-"},
      {kRDT1, "NT3", "DT-2"},  // from NT2
      {kRDT2, "NT4", "DE-R"}}},  // from RDE1
    {"3-4, five linemen",
     0,
     Units({kFront, First(kFrontSpares, 1), kLinebackers, First(kLinebackerSpares, 4)}),
     {{kLDE2, "LDE2", "X1"},
      {kRDE2, "RDE2", "X1"},  // from LDE2
      {kRDT1, "NT3", "DT-2"},  // from NT2
      {kRDT2, "NT4", "X1"}}},  // from LDE2
    // The 4-3 front.
    {"4-3, four linemen",
     1,
     Units({kFront, kLinebackers, First(kLinebackerSpares, 4)}),
     {{kLDE2, "LDE2", "-"},
      {kLDT2, "LDT2", "DT-2"},  // from RDT1
      {kRDT2, "RDT2", "L1"},  // from SLB2: nothing in the front to take it from
      {kRDE2, "RDE2", "-"}}},
    {"4-3, five linemen",
     1,
     Units({kFront, First(kFrontSpares, 1), kLinebackers, First(kLinebackerSpares, 4)}),
     {{kLDE2, "LDE2", "X1"},
      {kLDT2, "LDT2", "DT-2"},  // from RDT1
      {kRDT2, "RDT2", "X1"},  // from LDE2, LDT2 having been empty
      {kRDE2, "RDE2", "X1"}}},  // from LDE2
    {"4-3, seven linemen",
     1,
     Units({kFront, First(kFrontSpares, 3), kLinebackers, First(kLinebackerSpares, 4)}),
     {{kLDE2, "LDE2", "X1"}, {kRDE2, "RDE2", "X2"}, {kLDT2, "LDT2", "X3"}, {kRDT2, "RDT2", "X3"}}},  // from LDT2
    {"4-3, one tackle",
     1,
     Units({{{"DE-L", kGroupDE, LDE, 90},
             {"DE-R", kGroupDE, RDE, 90},
             {"DT-1", kGroupDT, LDT, 90},
             {"DE-3", kGroupDE, LDE, 50}},
            kLinebackers,
            First(kLinebackerSpares, 4)}),
     {{kLDE2, "LDE2", "DE-3"},
      {kLDT2, "LDT2", "DE-3"},  // from LDE2, RDT1 being empty
      {kRDT1, "RDT1", "DE-3"},  // from RDE2
      {kRDT2, "RDT2", "DE-3"},  // from LDE2
      {kRDE2, "RDE2", "DE-3"}}},  // from LDE2
    // The 3-4 linebackers, with a full front.
    {"3-4, four linebackers",
     0,
     Units({kFront, First(kFrontSpares, 4), kLinebackers}),
     {{kSLB2, "SLB2", "X3"},  // from NT3
      {kSILB2, "SILB2", "ILB-2"},  // from WILB1
      {kWILB2, "WILB2", "X3"},  // from SLB2
      {kWLB2, "WLB2", "X4"}}},  // from NT4
    {"3-4, five linebackers",
     0,
     Units({kFront, First(kFrontSpares, 4), kLinebackers, First(kLinebackerSpares, 1)}),
     {{kSLB2, "SLB2", "L1"},
      {kSILB2, "SILB2", "ILB-2"},  // from WILB1
      {kWILB2, "WILB2", "L1"},  // from SLB2
      {kWLB2, "WLB2", "L1"}}},  // from SLB2
    {"3-4, six linebackers",
     0,
     Units({kFront, First(kFrontSpares, 4), kLinebackers, First(kLinebackerSpares, 2)}),
     {{kSLB2, "SLB2", "L1"},
      {kSILB2, "SILB2", "L2"},
      {kWILB2, "WILB2", "L2"},  // from SILB2
      {kWLB2, "WLB2", "L1"}}},  // from SLB2
    // The 4-3 linebackers, with a full front.
    {"4-3, four linebackers",
     1,
     Units({kFront, First(kFrontSpares, 4), kLinebackers}),
     {{kSLB2, "SLB2", "ILB-2"},  // from MLB2
      {kWILB1, "MLB3", "ILB-2"},  // from MLB2
      {kWILB2, "MLB4", "ILB-2"},  // from MLB2
      {kWLB2, "WLB2", "X3"}}},  // from LDT2
    {"4-3, five linebackers",
     1,
     Units({kFront, First(kFrontSpares, 4), kLinebackers, First(kLinebackerSpares, 1)}),
     {{kSLB2, "SLB2", "L1"},
      {kWILB1, "MLB3", "ILB-2"},  // from MLB2
      {kWILB2, "MLB4", "ILB-2"},  // from MLB2
      {kWLB2, "WLB2", "L1"}}},  // from SLB2
    {"4-3, one inside linebacker",
     1,
     Units({kFront, First(kFrontSpares, 4), {kLinebackers[0], kLinebackers[1], kLinebackers[2]}}),
     {{kSLB2, "SLB2", "-"},
      {kSILB2, "MLB2", "-"},
      {kWILB1, "MLB3", "-"},
      {kWILB2, "MLB4", "X4"},  // from RDT2
      {kWLB2, "WLB2", "X3"}}},  // from LDT2
    // The secondary, with a full front seven.
    {"four defensive backs",
     0,
     Units({kFront, First(kFrontSpares, 4), kLinebackers, First(kLinebackerSpares, 4), kSecondary}),
     {{kNickel, "nickel", "-"},
      {kDime, "dime", "S-F"},  // from FS1
      {kSS2, "SS2", "S-F"},  // from FS1
      {kFS2, "FS2", "-"}}},
    {"six defensive backs",
     0,
     Units({kFront, First(kFrontSpares, 4), kLinebackers, First(kLinebackerSpares, 4), kSecondary,
            First(kSecondarySpares, 2)}),
     {{kNickel, "nickel", "Y1"},
      {kDime, "dime", "Y2"},
      {kSS2, "SS2", "S-F"},  // from FS1
      {kFS2, "FS2", "Y2"}}},  // from dime
    {"four defensive backs, two linebackers to spare",
     0,
     Units({kFront,
            First(kFrontSpares, 4),
            kLinebackers,
            First(kLinebackerSpares, 4),
            kSecondary,
            {{"O5", kGroupOLB, SLB, 20, {{SS, 60}}}, {"O6", kGroupOLB, WLB, 20, {{FS, 60}}}}}),
     {{kNickel, "nickel", "-"},
      {kDime, "dime", "O6"},  // from FS2
      {kSS2, "SS2", "O5"},  // an outside linebacker may stand in at safety
      {kFS2, "FS2", "O6"}}},
    {"four defensive backs, a linebacker to spare",
     0,
     Units({kFront,
            First(kFrontSpares, 4),
            kLinebackers,
            First(kLinebackerSpares, 4),
            kSecondary,
            {{"O5", kGroupOLB, SLB, 20, {{SS, 60}}}}}),
     {{kDime, "dime", "S-F"},  // from FS1
      {kSS2, "SS2", "O5"},
      {kFS2, "FS2", "O5"}}},  // from SS2
};

// The playing time of each role in the hand-made offence and defence: 1-9 by the gap between
// its starter's fit and his backup's (quarterback: 6 - (21 - gap) / 7 below a gap of 21, else
// (gap - 21) / 30 + 7; every other role: 5 - (24 - gap) / 6 below 21, else (gap - 24) / 20 + 6).
struct Time {
    int word;
    const char* role;
    int playingTime;
};
const std::vector<Time> kOffenceTimes = {
    {PlayingTimeWord::kQB, "QB", 5},  // 115 - 105
    {PlayingTimeWord::kRB, "RB", 5},  // 115 - 95
    {PlayingTimeWord::kFB, "FB", 1},  // 95 - 95
    {PlayingTimeWord::kTE, "TE", 5},  // 115 - 95
    {PlayingTimeWord::kFL, "FL", 5},  // 105 - 85
    {PlayingTimeWord::kSE, "SE", 6},  // 95 - 65
    {PlayingTimeWord::kLT, "LT", 6},  // 115 - 80
    {PlayingTimeWord::kLG, "LG", 8},  // 115 - 40
    {PlayingTimeWord::kC, "C", 9},  // 115 - 20
    {PlayingTimeWord::kRG, "RG", 6},  // 95 - 60
    {PlayingTimeWord::kRT, "RT", 6},  // 95 - 55
};
const std::vector<Time> kDefenceTimes34 = {
    {PlayingTimeWord::kLE, "LE", 5},  // 115 - 95
    {PlayingTimeWord::kLT34NT, "NT", 7},  // 115 - 60
    {PlayingTimeWord::kRTackle, "second NT", 9},  // 105 - 20
    {PlayingTimeWord::kRE, "RE", 6},  // 95 - 55
    {PlayingTimeWord::kSLB, "SLB", 6},  // 115 - 80
    {PlayingTimeWord::kSILB, "SILB", 7},  // 115 - 60
    {PlayingTimeWord::kWILB, "WILB", 8},  // 95 - 20
    {PlayingTimeWord::kWLB, "WLB", 6},  // 95 - 55
    {PlayingTimeWord::kLCB, "LCB", 6},  // 115 - 80
    {PlayingTimeWord::kRCB, "RCB", 6},  // 95 - 55
    {PlayingTimeWord::kSS, "SS", 9},  // 115 - 20
    {PlayingTimeWord::kFS, "FS", 7},  // 95 - 40
};
const std::vector<Time> kDefenceTimes43 = {
    {PlayingTimeWord::kLE, "LE", 7},  // 115 - 65
    {PlayingTimeWord::kLT34NT, "LDT", 3},  // 95 - 85
    {PlayingTimeWord::kRTackle, "RDT", 6},  // 85 - 50
    {PlayingTimeWord::kRE, "RE", 6},  // 95 - 55
    {PlayingTimeWord::kSLB, "SLB", 6},  // 115 - 80
    {PlayingTimeWord::kSILB, "MLB", 3},  // 90 - 80
    {PlayingTimeWord::kWILB, "second MLB", 9},  // 85 - 0
    {PlayingTimeWord::kWLB, "WLB", 6},  // 95 - 55
    {PlayingTimeWord::kLCB, "LCB", 6},  // 115 - 80
    {PlayingTimeWord::kRCB, "RCB", 6},  // 95 - 55
    {PlayingTimeWord::kSS, "SS", 9},  // 115 - 20
    {PlayingTimeWord::kFS, "FS", 7},  // 95 - 40
};

void ExpectTimes(const HandTeam& team, const std::vector<Time>& times) {
    for (const Time& time : times)
        EXPECT_EQ(time.playingTime, team.blocks.teams[0][time.word])
            << "playing time of " << time.role << " (word " << time.word << ")";
}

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
    ExpectTimes(team, kOffenceTimes);
}

TEST(DepthChartSlots, DefenceByFront) {
    for (const int fourThree : {0, 1}) {
        SCOPED_TRACE(fourThree ? "4-3 front" : "3-4 front");
        HandTeam team(kDefence);
        team.Team().SetFourThreeFront(fourThree);
        team.Chart();
        ExpectSlots(team, kDefenceSlotsEitherFront);
        ExpectSlots(team, fourThree ? kDefenceSlots43 : kDefenceSlots34);
        ExpectTimes(team, fourThree ? kDefenceTimes43 : kDefenceTimes34);
    }
}

TEST(DepthChartSlots, SituationalBacksAndKickers) {
    HandTeam team(kBacksAndKickers);
    team.Chart();
    ExpectSlots(team, kBacksAndKickersSlots);
    // With the better kickoffs too, the field-goal kicker kicks off as well.
    team.Player("K-b")[kAttrKickoffDistance] = 375 + 50 * 5 / 2;
    team.Player("K-b")[kAttrKickoffHangTime] = 375 + 50 * 5 / 2;
    team.Chart();
    ExpectSlots(team, {{kKicker, "field-goal kicker", "K-a"}, {kKickoff, "kickoff kicker", "K-a"}});
}

TEST(DepthChartSlots, PuntAndKickReturners) {
    HandTeam team(kReturners);
    team.Chart();
    ExpectSlots(team,
                {{kShortYardageBack, "short-yardage back", "RB-a"}, {kCertainPassBack, "certain-pass back", "RB-a"}});
    ExpectSlots(team, kReturnerSlots);
}

// Where a position runs short, the empty slots take a player from a neighbouring slot, in the
// order of the fill-ins.
TEST(DepthChartSlots, FillInsWhereAPositionIsShort) {
    for (const Shortage& shortage : kShortages) {
        SCOPED_TRACE(shortage.name);
        HandTeam team(shortage.men);
        team.Team().SetFourThreeFront(shortage.fourThree);
        team.Chart();
        ExpectSlots(team, shortage.slots);
    }
}

// A pass rusher scores what the team sees of his pass-rush technique and strength, and twice his
// fit at the position.
TEST(DepthChartSlots, PassRushersByRushAndFit) {
    HandTeam team({
        {"DE-s", kGroupDE, LDE, 100, {}, {{kAttrPassRushTechnique, 0}, {kAttrPassRushStrength, 0}}},  // rates 55
        {"DE-q", kGroupDE, LDE, 33, {}, {{kAttrPassRushTechnique, 80}, {kAttrPassRushStrength, 80}}},  // rates 91
        {"DE-p", kGroupDE, LDE, 0},
    });
    team.Chart();
    ExpectSlots(team,
                {
                    {kLDE1, "LDE1", "DE-s"},  // LDE 100 x 55 / 100 + 25 = 80, before 55 and 25
                    {kPassLDE, "pass-rush LDE", "DE-q"},  // 160 + 2 x 55 before 200 + 2 x 25, 0 + 2 x 80
                    {kPassRDE, "pass-rush RDE", "DE-p"},  // RDE fit 0: 200 before 0
                });
}

// What a player's fit at a position is made of, each case deciding one slot between two players.
TEST(DepthChartSlots, WhatAFitIsMadeOf) {
    struct Case {
        const char* rule;
        int phase, stage, injuredPlayerUse;
        std::vector<Man> men;
        const char* hurt;  // the player at 80 % of his condition, "" none
        Slot slot;
    };
    const Case cases[] = {
        {"in season the own position counts 25 more",
         kPhaseEndSeason,
         kStageFirstExhibition,
         50,
         {{"B", kGroupRB, FB, 0, {{RB, 89}}}, {"A", kGroupRB, RB, 65}},
         "",
         {kRB1, "RB1", "A"}},  // 89 < 90
        {"in season the own position counts 25 more, no more",
         kPhaseEndSeason,
         kStageFirstExhibition,
         50,
         {{"B", kGroupRB, FB, 0, {{RB, 90}}}, {"A", kGroupRB, RB, 65}},
         "",
         {kRB1, "RB1", "B"}},  // 90 = 90: first
        {"in the off-season the own position counts 7 more",
         kPhaseBeforeFreeAgency,
         kStageFirstExhibition,
         50,
         {{"B", kGroupRB, FB, 0, {{RB, 71}}}, {"A", kGroupRB, RB, 65}},
         "",
         {kRB1, "RB1", "A"}},  // 71 < 72
        {"in the off-season the own position counts 7 more, no more",
         kPhaseBeforeFreeAgency,
         kStageFirstExhibition,
         50,
         {{"B", kGroupRB, FB, 0, {{RB, 72}}}, {"A", kGroupRB, RB, 65}},
         "",
         {kRB1, "RB1", "B"}},  // 72 = 72: first
        {"a hurt player's fit is scaled by his condition",
         kPhasePreseason,
         kStageFirstExhibition,
         50,
         {{"H", kGroupRB, RB, 75}, {"A", kGroupRB, RB, 56}},
         "H",
         {kRB1, "RB1", "A"}},  // 100 x 80 % < 81
        {"a hurt player's fit is scaled by his condition, no more",
         kPhasePreseason,
         kStageFirstExhibition,
         50,
         {{"H", kGroupRB, RB, 75}, {"A", kGroupRB, RB, 55}},
         "H",
         {kRB1, "RB1", "H"}},  // 80 = 80: first
        {"a fit above 1 scales to 2 at least, a fit of 1 stays",
         kPhasePreseason,
         kStageFirstExhibition + 1,
         0,
         {{"C", kGroupRB, FB, 0, {{RB, 1}}}, {"B", kGroupRB, FB, 0, {{RB, 2}}}},
         "",
         {kRB1, "RB1", "B"}},  // 1 < 2
        {"a rating of 0 leaves the own-position bonus alone",
         kPhasePreseason,
         kStageFirstExhibition,
         50,
         {{"Q0", kGroupQB, QB, 100, {}, {}, 0}, {"Q1", kGroupQB, QB, 1}},
         "",
         {kQB1, "QB1", "Q1"}},  // 25 < 26
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        HandTeam team(c.men);
        team.State().SetPhase(c.phase);
        team.State().SetStage(c.stage);
        team.Team().SetInjuredPlayerUse(c.injuredPlayerUse);
        if (*c.hurt) team.Hurt(c.hurt);
        team.Chart();
        ExpectSlots(team, {c.slot});
    }
}

// A quarterback's fit loses what his passing style costs against each of the team's three
// wishes. Against a quarterback without a style (who rates 0, so his fit is his own-position 25),
// one of style s with experience e fits e + 25 - cost: he starts from e = cost + 1 on, not at
// e = cost. The two other wishes stand where the style costs nothing.
TEST(DepthChartSlots, QuarterbackStyleAgainstTheTeamsWishes) {
    struct Case {
        int style, wish, value, cost;
    };
    const Case cases[] = {
        {1, 1, 0, 6}, {1, 1, 1, 2}, {1, 1, 2, 0}, {1, 2, 0, 0}, {1, 2, 1, 2}, {1, 2, 2, 4}, {1, 3, 0, 0},
        {1, 3, 1, 0}, {1, 3, 2, 0}, {2, 1, 0, 0}, {2, 1, 1, 4}, {2, 1, 2, 2}, {2, 2, 0, 0}, {2, 2, 1, 2},
        {2, 2, 2, 4}, {2, 3, 0, 4}, {2, 3, 1, 2}, {2, 3, 2, 0}, {3, 1, 0, 0}, {3, 1, 1, 2}, {3, 1, 2, 4},
        {3, 2, 0, 6}, {3, 2, 1, 2}, {3, 2, 2, 0}, {3, 3, 0, 0}, {3, 3, 1, 1}, {3, 3, 2, 2},
    };
    // The wishes 1-3 at which each style costs nothing.
    const int kFree[4][3] = {{}, {2, 0, 0}, {0, 0, 2}, {0, 2, 0}};
    HandTeam team({{"Q0", kGroupQB, QB, 100, {}, {}, 0}, {"Qs", kGroupQB, QB, 0}});
    for (const Case& c : cases) {
        for (const int extra : {0, 1}) {
            SCOPED_TRACE("style " + std::to_string(c.style) + " against wish " + std::to_string(c.wish) + " = " +
                         std::to_string(c.value) + ", experience " + std::to_string(c.cost + extra));
            team.blocks.quarterbacks[1].SetStyle(c.style);
            team.Player("Qs").SetPositionExperience(QB, c.cost + extra);
            for (int w = 1; w <= 3; ++w) team.Team().SetQbStylePreference(w, kFree[c.style][w - 1]);
            team.Team().SetQbStylePreference(c.wish, c.value);
            team.Chart();
            ExpectSlots(team, {{kQB1, "QB1", extra ? "Qs" : "Q0"}});
        }
    }
}

// Playing time from the gap between a role's starter and his backup, both at their own position,
// with the team-wide factor of the weeks after the first: 75 + half the team's use of injured
// players, per cent.
TEST(DepthChartSlots, PlayingTimeByTheGap) {
    struct Case {
        int group, position;
        int stage, injuredPlayerUse;
        int starter, backup;  // experience
        int playingTime;
    };
    const Case cases[] = {
        {kGroupQB, QB, 1, 50, 0, 0, 3},  // gap 0: 6 - 21 / 7
        {kGroupQB, QB, 1, 50, 7, 0, 4},  // 6 - 14 / 7
        {kGroupQB, QB, 1, 50, 8, 0, 5},  // 6 - 13 / 7
        {kGroupQB, QB, 1, 50, 20, 0, 6},  {kGroupQB, QB, 1, 50, 21, 0, 7},  // 0 / 30 + 7
        {kGroupQB, QB, 1, 50, 50, 0, 7},  {kGroupQB, QB, 1, 50, 51, 0, 8},
        {kGroupQB, QB, 1, 50, 81, 0, 9},  {kGroupQB, QB, 1, 50, 100, 0, 9},
        {kGroupRB, RB, 1, 50, 0, 0, 1},  // gap 0: 5 - 24 / 6
        {kGroupRB, RB, 1, 50, 5, 0, 2},  // 5 - 19 / 6
        {kGroupRB, RB, 1, 50, 18, 0, 4},  // 5 - 6 / 6
        {kGroupRB, RB, 1, 50, 19, 0, 5},  {kGroupRB, RB, 1, 50, 20, 0, 5},
        {kGroupRB, RB, 1, 50, 21, 0, 6},  // -3 / 20 + 6
        {kGroupRB, RB, 1, 50, 43, 0, 6},  {kGroupRB, RB, 1, 50, 44, 0, 7},
        {kGroupRB, RB, 1, 50, 100, 0, 9},  // 76 / 20 + 6
        {kGroupQB, QB, 1, 0, 81, 0, 9},  // the first week counts every player at 100 %
        {kGroupQB, QB, 2, 0, 81, 0, 8},  // 75 %: 79 - 18
        {kGroupQB, QB, 2, 0, 67, 0, 8},  // 75 %: 69 - 18
        {kGroupQB, QB, 2, 60, 76, 0, 8},  // 105 %: 106 - 26
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + ", week " + std::to_string(c.stage) + ", injured use " +
                     std::to_string(c.injuredPlayerUse) + ", experience " + std::to_string(c.starter) + " and " +
                     std::to_string(c.backup));
        HandTeam team({{"starter", c.group, c.position, c.starter}, {"backup", c.group, c.position, c.backup}});
        team.State().SetStage(c.stage);
        team.Team().SetInjuredPlayerUse(c.injuredPlayerUse);
        team.Chart();
        EXPECT_EQ(c.playingTime, team.Team().PlayingTime(c.group == kGroupQB ? 0 : 1))
            << (c.group == kGroupQB ? "quarterback" : "running back") << " playing time";
    }
    // A fullback behind the starting back fits better than he does: the least playing time.
    HandTeam team({{"R", kGroupRB, RB, 0}, {"F1", kGroupFB, FB, 90}, {"F2", kGroupFB, FB, 0, {{RB, 40}}}});
    team.Chart();
    ExpectSlots(team, {{kRB1, "RB1", "R"}, {kRB2, "RB2", "F2"}});
    EXPECT_EQ(1, team.Team().PlayingTime(1)) << "gap 25 - 40: 5 - 39 / 6, at least 1";
}

// Every formation's personnel (the depth slots, 0-62, of its five places) and its share of
// finesse runs.
TEST(DepthChartSlots, FormationPersonnelAndFinesseRuns) {
    const int kPersonnel[18][5] = {
        {3, 6, 8, 11, 13},   {3, 6, 8, 11, 9},    {3, 6, 8, 11, 13},  {3, 6, 8, 11, 13},  {3, 6, 8, 11, 9},
        {3, 6, 8, 11, 13},   {3, 6, 8, 11, 13},   {3, 6, 8, 11, 9},   {3, 6, 12, 11, 13}, {3, 6, 8, 11, 13},
        {3, 6, 8, 11, 9},    {3, 6, 12, 11, 13},  {3, 12, 8, 11, 13}, {3, 9, 8, 11, 13},  {3, 12, 8, 11, 13},
        {3, 14, 12, 11, 13}, {3, 14, 12, 11, 13}, {3, 6, 8, 9, 10},
    };
    const int kFinesse[18] = {12, 5, 22, 15, 5, 25, 13, 6, 21, 14, 7, 23, 10, 4, 7, 2, 1, 3};
    HandTeam team(kOffence);
    team.Chart();
    for (int f = 0; f < 18; ++f) {
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(kPersonnel[f][k], team.Team().FormationPersonnel(f, k)) << "formation " << f << ", place " << k;
        EXPECT_EQ(kFinesse[f], team.Team().FormationPlan(f, FormationPlanField::kFinesseRun)) << "formation " << f;
    }
}

// The words the chart's slots and playing times are kept in.
TEST(DepthChartSlots, SlotAndPlayingTimeWords) {
    const int kSlotWords[] = {
        kQB1,
        kQB2,
        kQB3,
        kRB1,
        kRB2,
        kRB3,
        kFB1,
        kFB2,
        kTE1,
        kTE2,
        kTE3,
        kFL1,
        kFL2,
        kSE1,
        kSE2,
        kLT1,
        kLT2,
        kLG1,
        kLG2,
        kC1,
        kC2,
        kRG1,
        kRG2,
        kRT1,
        kRT2,
        kShortYardageBack,
        kPassingDownBack,
        kCertainPassBack,
        kPunter,
        kKicker,
        kKickoff,
        kPR1,
        kPR2,
        kKR1,
        kKR2,
        kLDE1,
        kLDE2,
        kLDT1,
        kLDT2,
        kRDT1,
        kRDT2,
        kRDE1,
        kRDE2,
        kPassLDE,
        kPassLDT,
        kPassRDT,
        kPassRDE,
        kSLB1,
        kSLB2,
        kSILB1,
        kSILB2,
        kWILB1,
        kWILB2,
        kWLB1,
        kWLB2,
        kLCB,
        kRCB,
        kNickel,
        kDime,
        kSS1,
        kSS2,
        kFS1,
        kFS2,
    };
    static_assert(sizeof kSlotWords / sizeof kSlotWords[0] == kSlots, "every slot");
    for (int s = 0; s < kSlots; ++s) EXPECT_EQ(877 + s, kSlotWords[s]) << "depth slot " << s;
    const int kTimeWords[] = {
        PlayingTimeWord::kQB,     PlayingTimeWord::kRB,      PlayingTimeWord::kFB,  PlayingTimeWord::kTE,
        PlayingTimeWord::kFL,     PlayingTimeWord::kSE,      PlayingTimeWord::kLT,  PlayingTimeWord::kLG,
        PlayingTimeWord::kC,      PlayingTimeWord::kRG,      PlayingTimeWord::kRT,  PlayingTimeWord::kLE,
        PlayingTimeWord::kLT34NT, PlayingTimeWord::kRTackle, PlayingTimeWord::kRE,  PlayingTimeWord::kSLB,
        PlayingTimeWord::kSILB,   PlayingTimeWord::kWILB,    PlayingTimeWord::kWLB, PlayingTimeWord::kLCB,
        PlayingTimeWord::kRCB,    PlayingTimeWord::kSS,      PlayingTimeWord::kFS,
    };
    for (int k = 0; k < 23; ++k) EXPECT_EQ(1030 + k, kTimeWords[k]) << "playing-time word " << k;
}
