// Unit leaders, player compatibility and the points of a team's draft picks.
#include "league/LeagueLogic.h"
#include "league/ListedPlayers.h"

namespace {

// Unit of each position group 0-16 (0 none: quarterbacks and kickers).
constexpr int kUnit[17] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 0, 0, 4, 4, 4, 4, 5, 5};

// A group outside 0-16 is treated like one without a unit, which keeps the table lookup in bounds.
int UnitOf(int group) { return group >= 0 && group <= 16 ? kUnit[group] : 0; }

// Sign compatibility: for the first player's sign, two signs that count +1
// and one that counts -1.
struct SignRow {
    int plus1, plus2, minus;
};
// Row 0 is filler so that a sign from 1 to 12 is its own index. The table is symmetric: 1 lists 3
// and 8, and both list 1; 1 and 11 name each other as minus. PlayerCompatibility reads only the
// first player's row, so an edit to one side must be made on the other too.
constexpr SignRow kSigns[13] = {
    {0, 0, 0},   {3, 8, 11}, {4, 12, 7}, {1, 8, 6},  {2, 12, 9}, {6, 9, 10}, {5, 9, 3},
    {10, 11, 2}, {1, 3, 12}, {5, 6, 4},  {7, 11, 5}, {7, 10, 1}, {2, 4, 8},
};

}  // namespace

int CLeagueLogic::SharedUnit(int groupA, int groupB) const {
    const int unit = UnitOf(groupA);
    // Two groups without a unit do not share one: a pair of quarterbacks gives 0, not a match.
    return unit != 0 && unit == UnitOf(groupB) ? unit : 0;
}

namespace {
// A player's claim to lead his unit: leadership weighed by experience (eight seasons and up
// count as eight).
int LeaderScore(const PlayerRecord& p) {
    int e = p.Experience();
    if (e > 8) e = 8;
    // Four seasons is the neutral point at 100. Each season less costs 18, each one more adds 9,
    // so the factor runs from 28 for a rookie to 136 at eight. Leadership 50 scores 320 after two
    // seasons (factor 64) and 680 after eight.
    const int factor = e < 5 ? 100 - (4 - e) * 18 : (e - 4) * 9 + 100;
    return p.Leadership() * factor / 10;
}
}  // namespace

int CLeagueLogic::FindUnitLeader(int team, int group) const {
    if (UnitOf(group) == 0) return -1;
    const int players = m_pCounts->Players();
    int leader = -1;
    int bestScore = 0;
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p.Team() != team || SharedUnit(p.PositionGroup(), group) <= 0) continue;
        const int score = LeaderScore(p);
        // Strictly greater, from a start of 0: a tie keeps the lower index, and a player who
        // scores 0 never leads, so the result can be -1 even when the unit has players.
        if (score > bestScore) {
            bestScore = score;
            leader = i;
        }
    }
    return leader;
}

void CLeagueLogic::FindUnitLeaders(int team, int leaders[17], const std::vector<int>* listed) const {
    // The groups of a unit share its leader: the first best of the unit, as FindUnitLeader finds.
    int leader[6] = {-1, -1, -1, -1, -1, -1};
    // Indexed by unit 1-5; slot 0 is never filled because players without a unit are turned away
    // first.
    int bestScore[6] = {};
    const int players = m_pCounts->Players();
    auto consider = [&](int i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p.Team() != team) return;
        const int unit = UnitOf(p.PositionGroup());
        if (unit == 0) return;
        const int score = LeaderScore(p);
        if (score > bestScore[unit]) {
            bestScore[unit] = score;
            leader[unit] = i;
        }
    };
    ForEachListedPlayer(listed, players, consider);
    for (int g = 0; g <= 16; ++g) leaders[g] = UnitOf(g) == 0 ? -1 : leader[UnitOf(g)];
}

int CLeagueLogic::PlayerCompatibility(int a, int b) const {
    const int signA = m_pPlayers[a].Sign();
    const int signB = m_pPlayers[b].Sign();
    int r = 0;
    // Any other sign leaves r at 0, and the pair is neutral whatever their strength.
    if (signA >= 1 && signA <= 12) {
        const SignRow& row = kSigns[signA];
        if (signB == row.plus1 || signB == row.plus2) r = 1;
        else if (signB == row.minus) r = -1;
    }
    // The signs give the direction and the summed strengths the size, from -4 to 4. Strengths 70
    // and 65 make 135, so 3, or -3 for opposed signs; a sum below 31 gives 0.
    const int s = m_pPlayers[a].PersonalityStrength() + m_pPlayers[b].PersonalityStrength();
    int magnitude = 0;
    if (s >= 161) magnitude = 4;
    else if (s >= 131) magnitude = 3;
    else if (s >= 81) magnitude = 2;
    else if (s >= 31) magnitude = 1;
    return magnitude * r;
}

int CLeagueLogic::PickPointsAt(int round, int n) {
    switch (round) {
    case 1:
        if (n <= 3) return 14;
        if (n <= 5) return 10;
        if (n <= 9) return 8;
        if (n <= 14) return 7;
        if (n <= 19) return 6;
        return 5;
    case 2: return n <= 15 ? 4 : 3;
    case 3: return 2;
    default: return 1;
    }
}

int CLeagueLogic::DraftPickPoints(int team, int pickOut, int pickIn) const {
    int teams = m_pLeagueState->TeamCount();
    if (teams > 32) teams = 32;
    int points = 0;
    for (int r = 0; r < 7; ++r) {
        for (int p = 0; p < teams; ++p) {
            // Picks are coded from zero, round times 100 plus place: the fifth pick of round 2 is
            // 104. PickPointsAt counts both from one, hence the added ones below.
            const int code = r * 100 + p;
            const int issuedTo = m_pLeagueState->DraftOrder(0, p);
            const int owner = issuedTo >= 0 && issuedTo < 32 ? m_pLeagueState->PickOwner(0, r, issuedTo) : -1;
            bool counts = owner == team || (pickIn >= 0 && pickIn == code);
            // Tested last, so a pick given away does not count even if the team owns it or pickIn
            // names it too.
            if (pickOut >= 0 && pickOut == code) counts = false;
            if (counts) points += PickPointsAt(r + 1, p + 1);
        }
    }
    return points;
}
