// Best-available staff hiring for coaches and scouts.
#include "ai/StaffHiring.h"
#include "league/TeamOrder.h"

namespace {
// The parts in which coaches and scouts differ.
template <class Staff>
struct StaffKind;

// Supplies what HireBest needs to know about coaches: which ratings to add up, the odds of winning
// over an employed one, and how a hiring is written to the record.
template <>
struct StaffKind<CoachRecord> {
    // The nine area ratings and the coaching figures after them.
    static constexpr int kFirstRating = CoachRecord::kRating, kLastRating = CoachRecord::kInjuryAvoidance;
    static constexpr int kDrawTop = 5;  // one chance in six
    static int Retired(const CoachRecord& c) { return c.Retired(); }
    static int Regard(const CoachRecord& c, int t) { return c.Regard(t); }
    static void Hire(CoachRecord& c, int team, int years) {
        c.SetTeam(team);
        c.SetContractYears(years);
        c.SetHired(1);
    }
};

template <>
struct StaffKind<ScoutRecord> {
    // The scouts' sum ends at the young talent rating, so it covers fewer figures than the
    // coaches' sum.
    static constexpr int kFirstRating = ScoutRecord::kRating, kLastRating = ScoutRecord::kRating + kAreaYoungTalent;
    static constexpr int kDrawTop = 4;  // one chance in five
    static int Retired(const ScoutRecord& s) { return s.Retired(); }
    static int Regard(const ScoutRecord& s, int t) { return s.Regard(t); }
    static void Hire(ScoutRecord& s, int team, int years) {
        s.SetTeam(team);
        s.SetContractYears(years);
        s.SetHired(1);
    }
};

// Walks the block once and remembers the best candidate; the record changes only after the walk. A
// null block, or a team outside 0-31, changes nothing.
template <class Staff>
void HireBest(CLeagueLogic& logic, const TeamPrestige& prestige, Staff* staff, int count, int team) {
    using Kind = StaffKind<Staff>;
    if (!staff || team < 0 || team > 31) return;
    const int userTeam = logic.m_pLeagueState ? logic.m_pLeagueState->UserTeam() : -1;
    const int difficulty = logic.m_pLeagueState ? logic.m_pLeagueState->Difficulty() : 0;
    // Starting at 0 means that someone whose ratings add up to 0 is never hired.
    int best = 0;
    int choice = -1;
    for (int i = 0; i < count; ++i) {
        const Staff& s = staff[i];
        int sum = 0;
        for (int w = Kind::kFirstRating; w <= Kind::kLastRating; ++w) sum += s[w];
        // Only a sum above the best so far is looked at: the earliest of equal sums stays.
        if (sum <= best) continue;
        bool candidate;
        const int other = s.Team();
        if (other == kNoTeam) {
            candidate = Kind::Retired(s) == 0;
        } else if (other < 0 || other > 31 || other == team) {
            candidate = false;
        } else {
            // The draw comes only after prestige and regard favour the move, so hopeless cases
            // spend no random number. With prestige 60 against 55 and regard 20 against 80, 5 +
            // (-60 / 10) = -1 and he stays. At difficulty 0 the user's staff cannot be taken,
            // though the draw is still made.
            candidate = prestige.value[other] < prestige.value[team] &&
                (prestige.value[team] - prestige.value[other]) + (Kind::Regard(s, team) - Kind::Regard(s, other)) / 10 >
                    0 &&
                CLeagueLogic::RandomRange(0, Kind::kDrawTop) == 1 && (difficulty > 0 || other != userTeam);
        }
        // Only an accepted candidate raises the bar, so a better-rated one who refuses does not
        // block those after him.
        if (candidate) {
            choice = i;
            best = sum;
        }
    }
    if (choice >= 0) Kind::Hire(staff[choice], team, CLeagueLogic::RandomRange(1, 5));
}

}  // namespace

// Without the counts record the block is treated as empty and nobody is hired.
void HireBestCoach(CLeagueLogic& logic, const TeamPrestige& prestige, int team) {
    HireBest(logic, prestige, logic.m_pCoaches, logic.m_pCounts ? logic.m_pCounts->Coaches() : 0, team);
}

void HireBestScout(CLeagueLogic& logic, const TeamPrestige& prestige, int team) {
    HireBest(logic, prestige, logic.m_pScouts, logic.m_pCounts ? logic.m_pCounts->Scouts() : 0, team);
}

void HireNewLeagueStaff(CLeagueLogic& logic) {
    const TeamPrestige none;
    // Each hired coach has a team from then on, and with equal prestige he cannot be lured away,
    // so the teams drawn later choose from those who remain.
    ForEachTeamInRandomOrder([&](int team) { HireBestCoach(logic, none, team); });
    ForEachTeamInRandomOrder([&](int team) { HireBestScout(logic, none, team); });
}
