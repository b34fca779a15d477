// The defensive front, the positions that follow it, and the depth chart's sides and
// positions kept in line with the players who stand in it.
#include "ai/ComputerCoach.h"
#include "league/ScoutedRatings.h"
#include "ai/DepthChartWords.h"
#include "league/PositionCodes.h"

#include <algorithm>
#include <utility>

using namespace DepthWord;

namespace {

using namespace PositionCode;

// The sum of the three best scouted ratings of a group among the team's active players, taken
// by passes that each take the highest rating not yet taken (a rating of 0 is never taken).
void BestThree(const CLeagueLogic& L, int team, int group, int best[3]) {
    // -1 matches no player index, so nobody is excluded on the first pass. A group with fewer than
    // three rated players leaves zeros in the remaining places.
    int taken[3] = {-1, -1, -1};
    const TeamScoutView scout(L, team);
    for (int k = 0; k < 3; ++k) {
        best[k] = 0;
        const int players = L.m_pCounts->Players();
        for (int i = 0; i < players; ++i) {
            const PlayerRecord& p = L.m_pPlayers[i];
            if (p.Team() != team || p.RosterStatus() != kRosterActive || p.PositionGroup() != group) continue;
            if (i == taken[0] || i == taken[1]) continue;
            const int r = scout.Rating(i);
            // The strict comparison gives a tie to the first player in player order.
            if (r > best[k]) {
                best[k] = r;
                taken[k] = i;
            }
        }
    }
}

// One left and right pair of the chart: the words of both starters, the position that belongs to
// each side, and the words of their backups, 0 where the pair has none.
struct SidePair {
    int left, right, leftPos, rightPos, left2, right2;
    int front;  // -1 always, 0 only in a 3-4, 1 only in a 4-3
};
constexpr SidePair kSidePairs[] = {
    {kLT1, kRT1, LT, RT, kLT2, kRT2, -1},
    {kLG1, kRG1, LG, RG, kLG2, kRG2, -1},
    {kFL1, kSE1, FL, SE, kFL2, kSE2, -1},
    {kLDE1, kRDE1, LDE, RDE, kLDE2, kRDE2, -1},
    {kLDT1, kRDT1, LDT, RDT, kLDT2, kRDT2, 1},
    {kSLB1, kWLB1, SLB, WLB, kSLB2, kWLB2, -1},
    {kSILB1, kWILB1, SILB, WILB, kSILB2, kWILB2, 0},
    {kPassLDE, kPassRDE, LDE, RDE, 0, 0, -1},
    {kPassLDT, kPassRDT, LDT, RDT, 0, 0, 1},
    {kSS1, kFS1, SS, FS, kSS2, kFS2, -1},
    {kLCB, kRCB, LCB, RCB, 0, 0, -1},
};

struct SlotPosition {
    int word, position;
};
// These slots mean the same in both fronts; the two short tables below cover the slots whose
// position depends on the front.
constexpr SlotPosition kStarterPositions[] = {
    {kFL1, FL},  {kSE1, SE},   {kLT1, LT},   {kLG1, LG},   {kC1, C},     {kRG1, RG},
    {kRT1, RT},  {kLDE1, LDE}, {kRDE1, RDE}, {kSLB1, SLB}, {kWLB1, WLB}, {kLCB, LCB},
    {kRCB, RCB}, {kSS1, SS},   {kFS1, FS},   {kRB1, RB},   {kFB1, FB},   {kTE1, TE},
};
constexpr SlotPosition kFourThreePositions[] = {{kLDT1, LDT}, {kRDT1, RDT}, {kSILB1, MLB}};
// In a 3-4 the left tackle slot holds the nose tackle and the inside linebackers have a slot each,
// while a 4-3 uses the first of those for its middle linebacker.
constexpr SlotPosition kThreeFourPositions[] = {{kLDT1, NT}, {kSILB1, SILB}, {kWILB1, WILB}};

}  // namespace

void CComputerCoach::ChooseDefensiveFront(int t) {
    int linebackers[3], tackles[3];
    BestThree(m_logic, t, 13, linebackers);
    BestThree(m_logic, t, 12, tackles);
    // The two best tackles must beat the three best linebackers by more than 12. Tackles of 40 and
    // 25 against linebackers of 30 and 20 give 65 > 62 and a 3-4; equality keeps the 4-3.
    const bool threeFour = tackles[0] + tackles[1] > linebackers[0] + linebackers[1] + linebackers[2] + 12;
    m_logic.m_pTeams[t].SetFourThreeFront(threeFour ? 0 : 1);
}

// Positions that exist only in the other front are converted to this one's. The front must
// therefore be set before this runs.
void CComputerCoach::AdaptPositionsToScheme(int t) {
    CLeagueLogic& L = m_logic;
    const int players = L.m_pCounts->Players();
    // The best ratings are taken before anyone is converted, so all converted players are compared
    // with the same figures and go to the same side.
    int best[28] = {};
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() == t && p.Position() >= 1 && p.Position() <= 27)
            best[p.Position()] = std::max(best[p.Position()], p.Overall());
    }
    const bool threeFour = L.m_pTeams[t].FourThreeFront() == 0;
    for (int i = 0; i < players; ++i) {
        PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() != t) continue;
        const int pos = p.Position();
        if (threeFour) {
            if (pos == LDT || pos == RDT) p.SetPosition(NT);
            else if (pos == MLB) p.SetPosition(best[SILB] > best[WILB] ? WILB : SILB);
        } else {
            if (pos == SILB || pos == WILB) p.SetPosition(MLB);
            else if (pos == NT) p.SetPosition(best[LDT] > best[RDT] ? RDT : LDT);
        }
    }
}

void CComputerCoach::AlignDepthChartSides(int t) {
    CLeagueLogic& L = m_logic;
    TeamRecord& team = L.m_pTeams[t];
    int index[kSlots];
    ResolveDepthChart(L, t, true, index);
    int position[kSlots];
    // Empty slots and players of other clubs get position 0, so a pair with a gap is not swapped.
    // The positions are read once, which is enough because no slot stands in two rows of the
    // table.
    for (int s = 0; s < kSlots; ++s) position[s] = index[s] >= 0 ? L.m_pPlayers[index[s]].Position() : 0;
    auto pos = [&](int word) { return position[word - kFirst]; };

    const int front = team.FourThreeFront() == 1 ? 1 : 0;
    for (const SidePair& rule : kSidePairs) {
        if (rule.front >= 0 && rule.front != front) continue;
        // Both starters must stand on each other's side; if only one is out of place the pair is
        // left alone.
        if (pos(rule.left) != rule.rightPos || pos(rule.right) != rule.leftPos) continue;
        std::swap(team[rule.left], team[rule.right]);
        if (rule.left2 == 0) continue;
        // The new starter must not also stand behind himself.
        const int L1 = team[rule.left], R1 = team[rule.right];
        // Say 20 and 10 now start left and right, with 20 and 10 also behind them. The left backup
        // becomes 10, and the next line, reading that new value, makes the right backup 20.
        if (L1 == team[rule.left2]) team[rule.left2] = team[rule.right2] == L1 ? R1 : team[rule.right2];
        if (R1 == team[rule.right2]) team[rule.right2] = team[rule.left2] == R1 ? L1 : team[rule.left2];
    }
}

// Here the chart stays and the players change position to fit it. Run after AlignDepthChartSides,
// starters who were merely on the wrong sides have been swapped and need no change.
void CComputerCoach::MatchStarterPositions(int t) {
    CLeagueLogic& L = m_logic;
    int index[kSlots];
    ResolveDepthChart(L, t, true, index);
    int position[kSlots];
    for (int s = 0; s < kSlots; ++s) position[s] = index[s] >= 0 ? L.m_pPlayers[index[s]].Position() : 0;

    auto match = [&](const SlotPosition& sp) {
        const int s = sp.word - kFirst;
        // An empty slot or a player of another club has index -1 and is passed over.
        if (index[s] >= 0 && position[s] != sp.position) ChangePlayerPosition(index[s], sp.position);
    };
    for (const SlotPosition& sp : kStarterPositions) match(sp);
    if (L.m_pTeams[t].FourThreeFront() == 1)
        for (const SlotPosition& sp : kFourThreePositions) match(sp);
    else
        for (const SlotPosition& sp : kThreeFourPositions) match(sp);
}
