#pragma once
// What every team must show before a game: a complete depth chart of eligible, able players, a
// game plan inside the ranges the engine reads, 46 active players, rosters inside the group
// bounds, the cap and the roster limit. Each check returns the faults it found as text.
#include "ai/AiFixture.h"

#include <sstream>
#include <string>

namespace AiInvariants {

// The slots the game reads for the team's front: the right tackles only in a 4-3, the weak
// inside linebackers only in a 3-4.
inline bool EngineReads(const TeamRecord& team, int word) {
    const bool fourThree = team.FourThreeFront() == 1;
    if (word == DepthWord::kRDT1 || word == DepthWord::kRDT2) return fourThree;
    if (word == DepthWord::kWILB1 || word == DepthWord::kWILB2) return !fourThree;
    return true;
}

// Every slot the game reads holds an active player of the team who can play. A slot is empty,
// or holds a stand-in of a group its kind does not admit (the coaches' fill-ins), only when the
// team has no active, able player left whom the slot admits and who stands nowhere else.
inline std::string DepthChartFaults(AiLeague& L, int t) {
    std::ostringstream out;
    const TeamRecord& team = L.Team(t);
    auto inChart = [&](int id) {
        for (int w = DepthWord::kFirst; w <= DepthWord::kLast; ++w)
            if (team[w] == id) return true;
        return false;
    };
    auto spareAdmitted = [&](int kind) {
        for (int i = 0; i < L.Players(); ++i) {
            const PlayerRecord& p = L.P(i);
            if (p.Team() == t && p.RosterStatus() == kRosterActive && L.logic.InjuryStatus(i) < kStatusOut &&
                L.logic.CanFillSlot(kind, p.PositionGroup()) == 1 && !inChart(p.Id()))
                return true;
        }
        return false;
    };
    for (int w = DepthWord::kFirst; w <= DepthWord::kLast; ++w) {
        if (!EngineReads(team, w)) continue;
        const int id = team[w];
        const int p = id != 0 ? L.PlayerById(id) : -1;
        if (p >= 0) {
            const PlayerRecord& pl = L.P(p);
            if (pl.Team() != t || pl.RosterStatus() != kRosterActive)
                out << "team " << t << " word " << w << " holds a player not active on the team; ";
            if (L.logic.InjuryStatus(p) >= kStatusOut)
                out << "team " << t << " word " << w << " holds a player who cannot play; ";
            if (L.logic.CanFillSlot(DepthSlotKind(w), pl.PositionGroup()) == 1) continue;
        }
        if (spareAdmitted(DepthSlotKind(w)))
            out << "team " << t << " word " << w << (p < 0 ? " empty" : " holds a stand-in")
                << " while an admitted player is spare; ";
    }
    return out.str();
}

inline std::string GamePlanFaults(AiLeague& L, int t) {
    std::ostringstream out;
    const TeamRecord& team = L.Team(t);
    auto range = [&](const char* what, int s, int v, int lo, int hi) {
        if (v < lo || v > hi) out << "team " << t << " " << what << " situation " << s << " = " << v << "; ";
    };
    namespace O = OffensePlanField;
    namespace D = DefensePlanField;
    for (int s = 0; s < kGamePlanSituations; ++s) {
        for (int k = 0; k < 16; ++k) {
            range("offensive run %", s, team.OffensivePlan(s, O::kRunPercent + k), 0, 100);
            range("defensive run %", s, team.DefensivePlan(s, D::kRunPercent + k), 0, 100);
        }
        int dir = 0, pass = 0;
        for (int k = 0; k < 8; ++k) {
            range("run direction", s, team.OffensivePlan(s, O::kRunDirection + k), 1, 1000);
            range("pass distance", s, team.OffensivePlan(s, O::kPassDistance + k), 0, 1000);
            dir += team.OffensivePlan(s, O::kRunDirection + k);
            pass += team.OffensivePlan(s, O::kPassDistance + k);
        }
        range("run direction total", s, dir, 1, 2000);
        range("pass distance total", s, pass, 1, 2000);
        range("go for it", s, team.OffensivePlan(s, O::kGoForIt), 0, 100);
        range("fullback rushing", s, team.OffensivePlan(s, O::kFullbackRushing), 0, 40);
        range("reverse", s, team.OffensivePlan(s, O::kReverse), 0, 100);
        range("lead from", s, team.OffensivePlan(s, O::kLeadFrom), -99, 99);
        range("lead to", s, team.OffensivePlan(s, O::kLeadTo), -99, 99);
        range("minutes", s, team.OffensivePlan(s, O::kMinutes), 0, 15);
        for (int k : {D::kGoalLine, D::kNickel, D::kDime}) range("package", s, team.DefensivePlan(s, k), 0, 100);
        int coverage = 0;
        for (int k = 0; k < 5; ++k) {
            range("coverage", s, team.DefensivePlan(s, D::kCoverage + k), 0, 100);
            coverage += team.DefensivePlan(s, D::kCoverage + k);
        }
        range("coverage total", s, coverage, 1, 200);
        for (int k = D::kAggressiveRun; k <= D::kDoubleTeam2; ++k)
            range("defensive setting", s, team.DefensivePlan(s, k), 0, 100);
        range("cornerback orientation", s, team.DefensivePlan(s, D::kCornerbackOrientation), 0, 1);
    }
    for (int f = 0; f < TeamRecord::kFormations; ++f) {
        for (int b = kBandExtremePassing; b <= kBandExtremeRunning; ++b)
            range("formation weight", f, team.FormationPlan(f, FormationPlanField::kBandWeight + b), 0, 1000);
        range("finesse run", f, team.FormationPlan(f, FormationPlanField::kFinesseRun), 0, 100);
        for (int k = 0; k < 5; ++k) {
            const int slot = team.FormationPersonnel(f, k);
            if (!(slot >= 3 && slot <= 15) && !(slot >= 25 && slot <= 27))
                out << "team " << t << " formation " << f << " personnel " << k << " = " << slot << "; ";
        }
    }
    int blitz = 0;
    for (int k = 0; k < 10; ++k) {
        range("blitzer", k, team.BlitzShare(k), 0, 1000);
        blitz += team.BlitzShare(k);
    }
    range("blitz total", 0, blitz, 1000, 1000);
    range("injured players", 0, team.InjuredPlayerUse(), 0, 100);
    range("fake kicks", 0, team.FakeKicks(), 0, 100);
    for (int k = 0; k < 23; ++k) range("playing time", k, team.PlayingTime(k), 1, 9);
    return out.str();
}

// Rosters: 46 active, group counts between the game-day minimums and the high maximums (players
// who cannot play aside), the cap and the roster limit (53 in season, 60 in the preseason).
inline std::string RosterFaults(AiLeague& L, int t, bool preseason) {
    static constexpr int kHighMax[17] = {0, 4, 4, 2, 3, 6, 3, 4, 5, 1, 1, 5, 4, 4, 5, 6, 4};
    static constexpr int kGameDayMin[17] = {0, 3, 3, 2, 2, 4, 2, 3, 3, 1, 1, 3, 3, 2, 3, 4, 3};
    std::ostringstream out;
    int active = 0, onRoster = 0, activeByGroup[17] = {}, rosterByGroup[17] = {}, unable[17] = {};
    for (int i = 0; i < L.Players(); ++i) {
        const PlayerRecord& p = L.P(i);
        if (p.Team() != t || p.RosterStatus() == kRosterInjuredReserve || p.RosterStatus() == kRosterSuspended)
            continue;
        ++onRoster;
        ++rosterByGroup[p.PositionGroup()];
        unable[p.PositionGroup()] += L.logic.InjuryStatus(i) >= kStatusOut;
        if (p.RosterStatus() == kRosterActive) {
            ++active;
            ++activeByGroup[p.PositionGroup()];
        }
    }
    if (active != 46) out << "team " << t << " has " << active << " active; ";
    if (onRoster > (preseason ? 60 : 53)) out << "team " << t << " carries " << onRoster << "; ";
    const bool threeMan = L.Team(t).FourThreeFront() == 0;
    for (int g = 1; g <= 16; ++g) {
        int minimum = kGameDayMin[g], maximum = kHighMax[g];
        if (threeMan && g == 12) {
            minimum = 2;
            maximum = 3;
        }
        if (threeMan && g == 13) {
            minimum = 3;
            maximum = 4;
        }
        if (!threeMan && g == 13) maximum = 3;
        if (activeByGroup[g] < minimum)
            out << "team " << t << " group " << g << " has " << activeByGroup[g] << " active; ";
        // Signings for players who cannot play may take a group above its maximum.
        if (rosterByGroup[g] - unable[g] > maximum)
            out << "team " << t << " group " << g << " carries " << rosterByGroup[g] << "; ";
    }
    // In season a club short of players who can play signs them at the minimum whatever its
    // cap; that may take it a few minimum salaries over, never more.
    const int allowed = preseason ? 0 : 3 * L.logic.MinSalary(24);
    if (L.logic.CapRoom(t) < -allowed) out << "team " << t << " is over the cap by " << -L.logic.CapRoom(t) << "; ";
    return out.str();
}

}  // namespace AiInvariants
