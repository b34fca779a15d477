// Training camp, once a year as the preseason begins. Every computer club gets its daily schedule:
// the default day, its minutes shifted between sections by the club's four style values. Then
// the camp works on the players of every club, the user's by the schedule he set: time at team
// functions moves loyalty, every player gains experience at his position, and quarterbacks learn
// formations in the film room, or forget one when they spend too little time there. A league's
// first camp only sets the schedules: its players came straight from the league's making.
#include "ai/ComputerCoach.h"

#include <algorithm>

namespace {

// Camp sections in the order of the team record's camp words.
enum CampSection { kFilm, kRunning, kPassing, kDefense, kSpecialTeams, kDrills, kTeamFunctions, kSections };
static_assert(kSections == TeamRecord::kCampSections, "one word a camp section");

// A style value that moves minutes between sections; a value of 1 moves nothing. Every row
// keeps the day's total; defense and special teams keep their defaults.
struct StyleShift {
    int style;  // 0-3: team words 1293-1296
    int value;  // 0 or 2
    int minutes[kSections];
};
constexpr StyleShift kStyleShifts[] = {
    {0, 0, {0, +12, -12, 0, 0, 0, 0}}, {0, 2, {0, -10, +15, 0, 0, 0, -5}}, {1, 0, {-3, +7, -4, 0, 0, 0, 0}},
    {1, 2, {+3, -6, +3, 0, 0, 0, 0}},  {2, 0, {+5, 0, -7, 0, 0, +2, 0}},   {2, 2, {-5, 0, +7, 0, 0, 0, -2}},
    {3, 0, {+3, 0, -8, 0, 0, +5, 0}},  {3, 2, {-5, 0, +9, 0, 0, -4, 0}},
};

constexpr int kQuarterbackGroup = 1;
constexpr int kCampFormations = 17;
constexpr int kMostLearned = 2;  // formations a quarterback can learn in one camp
constexpr int kMostRating = 100;

// A club's schedule from the default day and its style.
void SetComputerSchedule(TeamRecord& team) {
    int minutes[kSections];
    std::copy(TeamRecord::kDefaultCampMinutes, TeamRecord::kDefaultCampMinutes + kSections, minutes);
    for (const StyleShift& row : kStyleShifts) {
        if (team.QbStylePreference(row.style) != row.value) continue;
        for (int s = 0; s < kSections; ++s) minutes[s] += row.minutes[s];
    }
    for (int s = 0; s < kSections; ++s) team.SetCampMinutes(s, minutes[s]);
}

// Draws a formation; a known one is forgotten.
void ForgetFormation(QuarterbackRecord& qb) {
    const int f = CLeagueLogic::RandomRange(0, kCampFormations - 1);
    if (qb.KnowsFormation(f) != 1) return;
    qb.SetKnowsFormation(f, 0);
    qb.SetFormationsKnown(qb.FormationsKnown() - 1);
}

// Film-room learning, at most two new formations, then perhaps one forgotten: the less film
// time, the likelier.
void StudyFilm(QuarterbackRecord& qb, int intelligence, int filmFactor) {
    const int hi = (200 - filmFactor) * 7 / 100 + 2 - intelligence / 24;
    int learned = 0;
    for (int f = 0; f < kCampFormations && learned < kMostLearned; ++f) {
        if (qb.KnowsFormation(f) == 1) continue;
        if (CLeagueLogic::RandomRange(0, hi) != 1) continue;
        qb.SetKnowsFormation(f, 1);
        qb.SetFormationsKnown(qb.FormationsKnown() + 1);
        ++learned;
    }
    const bool forgets = (filmFactor <= 100 && CLeagueLogic::RandomRange(0, 15) == 1) ||
        (filmFactor < 90 && CLeagueLogic::RandomRange(0, 12) == 1) ||
        (filmFactor < 75 && CLeagueLogic::RandomRange(0, 2) == 1);
    if (forgets) ForgetFormation(qb);
}

}  // namespace

int CComputerCoach::CampLoyaltyFactor(int teamFunctionMinutes) {
    const int f = teamFunctionMinutes * 5 / 8;  // minutes / 1.6
    const int eased = f > 100 ? 100 + (f - 100) / 8 : 100 - (100 - f) / 8;
    return std::clamp(eased, 94, 107);
}

int CComputerCoach::CampFilmFactor(int filmMinutes) {
    const int g = filmMinutes * 2 / 3;  // minutes / 1.5
    const int eased = g > 100 ? 100 + (g - 100) / 2 : 100 - (100 - g) / 2;
    return std::clamp(eased, 60, 140);
}

int CComputerCoach::CampExperienceGain(const PlayerRecord& p, int year) {
    const long long mix = static_cast<long long>(p.Hidden(0)) * year + static_cast<long long>(p.Hidden(1)) * 33;
    return static_cast<int>((mix % 5 + 5) % 5) + 5;
}

void CComputerCoach::RunTrainingCamp() {
    CLeagueLogic& L = m_logic;
    const LeagueState& ls = *L.m_pLeagueState;
    const int user = ls.UserTeam();
    const int teams = std::min(ls.TeamCount(), TeamRecord::kTeams);
    for (int t = 0; t < teams; ++t)
        if (t != user) SetComputerSchedule(L.m_pTeams[t]);

    if (L.m_pCounts->SeasonHistories() <= 1) return;
    const int players = L.m_pCounts->Players();
    const int quarterbacks = L.m_pCounts->Quarterbacks();
    for (int i = 0; i < players; ++i) {
        PlayerRecord& p = L.m_pPlayers[i];
        if (!p.OnTeam() || p.Team() >= teams) continue;
        const TeamRecord& team = L.m_pTeams[p.Team()];

        if (CLeagueLogic::RandomRange(0, 4) < 2) {
            const long long loyalty =
                static_cast<long long>(p.Loyalty()) * CampLoyaltyFactor(team.CampMinutes(kTeamFunctions)) / 100;
            p.SetLoyalty(static_cast<int>(std::min<long long>(loyalty, kMostRating)));
        }

        const int position = p.Position();
        if (position >= 1 && position <= CLeagueLogic::kPositions) {
            const int experience =
                std::min(p.PositionExperience(position) + CampExperienceGain(p, ls.Year()), kMostRating);
            p.SetPositionExperience(position, experience);
            p.SetCurrentPositionExperience(experience);
        }

        const int qb = p.QuarterbackIndex();
        if (p.PositionGroup() != kQuarterbackGroup || qb < 0 || qb >= quarterbacks) continue;
        StudyFilm(L.m_pQuarterbacks[qb], p.Intelligence(), CampFilmFactor(team.CampMinutes(kFilm)));
    }
}
