// Coach of the Year, staff and agents at a season's end.
#include "season/StaffYearEnd.h"

#include <algorithm>

namespace {

// Carries coaches, scouts and agents over the turn of the year: it names the Coach of the Year,
// ages and retires staff, adds newcomers, resets asking salaries and lets team preferences follow
// the coach. The functions work on the same league tables through the logic, and random draws
// decide most outcomes. RecordCoachOfYear belongs before AgeCoaches, which can take the winner off
// his team, and FollowCoachDiscipline after it.
int Draw(int lo, int hi) { return CLeagueLogic::RandomRange(lo, hi); }

constexpr int kLibraryText = 81;  // library strings are at most 80 characters
constexpr int kNoAgent = 999;  // a client whose agent retired, waiting for a new one

// How much a coach's or scout's rating falls this year (a draw; negative: it rises).
int RatingDecline(int age, int oldDeclineTop) {
    // Under 50 the ranges lean negative, so ratings tend to grow; from 50 to 59 they balance, and
    // after that they lean towards a fall. A rating of 70 with a draw of 5 becomes 65.
    if (age > 59) return Draw(-1, oldDeclineTop);
    if (age >= 50) return Draw(-3, 3);
    if (age >= 40) return Draw(-3, 2);
    return Draw(-4, 2);
}

void WriteNameWords(SeasonHistoryRecord& h, int first, const char* text, int max) {
    int k = 0;
    // One character per word, taken as unsigned so that codes above 127 do not turn negative. The
    // closing 0 may land at first + max, so the field needs max + 1 words.
    for (; k < max && text[k]; ++k) h[first + k] = static_cast<unsigned char>(text[k]);
    h[first + k] = 0;
}

std::string LibraryText(HMODULE library, int id) {
    // The zeroed buffer makes a null library or a missing string come back as empty text.
    char buffer[kLibraryText] = {};
    if (library) LoadStringA(library, static_cast<UINT>(id), buffer, sizeof buffer);
    return buffer;
}

}  // namespace

int CoachOfYearTeam(const CLeagueLogic& logic) {
    const SeasonHistoryRecord& h = logic.m_pSeasonHistories[0];
    const int teams = std::clamp(static_cast<int>(logic.m_pLeagueState->TeamCount()), 1, 32);
    int best = 0, bestScore = 0;
    for (int t = 0; t < teams; ++t) {
        // An evaluation of 60 and a performance score of 31 give 60 + 46 = 106, the half being cut
        // off. Team 0 sets the first mark even with a negative score, and a tie keeps the lower
        // team number.
        const int score = h.Evaluation(t) + static_cast<int>(h.PerformanceScore(t) * 1.5);
        if (t == 0 || score > bestScore) best = t, bestScore = score;
    }
    return best;
}

void RecordCoachOfYear(CLeagueLogic& logic, HMODULE firstNames, HMODULE lastNames) {
    SeasonHistoryRecord& h = logic.m_pSeasonHistories[0];
    const int team = CoachOfYearTeam(logic);
    h.SetCoachOfYearTeam(team);
    const CoachRecord* coach = nullptr;
    // If several coaches carry the team number, the last one counts. With none, the team is still
    // recorded and both names are empty.
    for (int i = 0; i < logic.m_pCounts->Coaches(); ++i)
        if (logic.m_pCoaches[i].Team() == team) coach = &logic.m_pCoaches[i];
    const std::string last = coach ? LibraryText(lastNames, coach->LastNameId()) : "";
    const std::string first = coach ? LibraryText(firstNames, coach->FirstNameId()) : "";
    WriteNameWords(h, SeasonHistoryRecord::kCoachOfYearLastNameChar, last.c_str(),
                   SeasonHistoryRecord::kHonourLastNameChars);
    WriteNameWords(h, SeasonHistoryRecord::kCoachOfYearFirstNameChar, first.c_str(),
                   SeasonHistoryRecord::kHonourFirstNameChars);
}

int CoachAskingSalary(const CoachRecord& c, int cap) {
    // Widened so that cap times worth cannot overflow an int. A cap of 711 and a worth of 80 draw
    // between 379 and 711, and no salary falls below 711 / 13 = 54.
    const long long s = c.Worth();
    const int salary = Draw(static_cast<int>(cap * s / 150), static_cast<int>(cap * s / 80));
    return std::max(salary, cap / 13);
}

int ScoutAskingSalary(const ScoutRecord& sc, int cap) {
    const long long s = sc.Worth();
    const int salary = Draw(static_cast<int>(cap * s / 1500), static_cast<int>(cap * s / 800));
    return std::max(salary, cap / 108);
}

void AgeCoaches(LeagueBlocks& blocks, CLeagueLogic& logic) {
    const int newcomers = Draw(2, 4);
    for (CoachRecord& c : blocks.coaches) {
        // The contract year comes off first, so a coach whose last year just ended can retire in
        // this same pass. One still under contract to a team stays, whatever his age.
        if (c.ContractYears() > 0) c.SetContractYears(c.ContractYears() - 1);
        if (c.Age() > 59 && c.Retired() == 0 && (c.Team() == kNoTeam || c.ContractYears() == 0) &&
            (Draw(0, 9) == 1 || c.Age() > 76)) {
            c.SetRetired(1);
            c.SetTeam(kNoTeam);
        }
        if (c.Retired() == 0)
            for (int w = 4; w <= 17; ++w) c[w] = std::clamp(c[w] - RatingDecline(c.Age(), 7), 0, 99);
        c.SetAge(c.Age() + 1);
        c.SetHired(0);
    }
    const int old = static_cast<int>(blocks.coaches.size());
    // Newcomers are added after the loop, so they are not aged in their first year. The logic is
    // attached to the grown table before GenerateCoaches fills the new records from index `old`.
    blocks.AppendCoaches(std::vector<CoachRecord>(newcomers, CoachRecord{}));
    logic.Attach(blocks);
    logic.GenerateCoaches(old, newcomers);
    const int cap = logic.m_pLeagueState->SalaryCap();
    for (CoachRecord& c : blocks.coaches)
        if (c.Retired() == 0 && c.ContractYears() == 0) c.SetSalary(CoachAskingSalary(c, cap));
}

void AgeScouts(LeagueBlocks& blocks, CLeagueLogic& logic) {
    const int newcomers = Draw(2, 4);
    for (ScoutRecord& s : blocks.scouts) {
        if (s.ContractYears() > 0) s.SetContractYears(s.ContractYears() - 1);
        if (s.Age() > 55 && s.Retired() == 0 && (s.Team() == kNoTeam || s.ContractYears() == 0) &&
            (Draw(0, 9) == 1 || s.Age() > 72)) {
            s.SetRetired(1);
            s.SetTeam(kNoTeam);
        }
        if (s.Retired() == 0)
            for (int w = 4; w <= 12; ++w) s[w] = std::clamp(s[w] - RatingDecline(s.Age(), 6), 0, 99);
        s.SetAge(s.Age() + 1);
        s.SetHired(0);
    }
    const int old = static_cast<int>(blocks.scouts.size());
    blocks.AppendScouts(std::vector<ScoutRecord>(newcomers, ScoutRecord{}));
    logic.Attach(blocks);
    logic.GenerateScouts(old, newcomers);
    const int cap = logic.m_pLeagueState->SalaryCap();
    // The small raise comes before the asking salaries, which replace it for scouts out of
    // contract.
    for (ScoutRecord& s : blocks.scouts) s.SetSalary(s.Salary() + Draw(0, 2));
    for (ScoutRecord& s : blocks.scouts)
        if (s.Retired() == 0 && s.ContractYears() == 0) s.SetSalary(ScoutAskingSalary(s, cap));
}

void ReplaceOldAgents(CLeagueLogic& logic) {
    const int agents = logic.m_pCounts->Agents(), players = logic.m_pCounts->Players();
    for (int a = 0; a < agents; ++a) {
        const int age = logic.m_pAgents[a].Age();
        const bool retires = (age > 54 && Draw(0, 10) == 0) || age > 74;
        if (!retires) {
            // The agents move on by a year with the rest of the league, as the coaches and
            // scouts do: without it they never grew old enough to be replaced for age.
            logic.m_pAgents[a].SetAge(age + 1);
            continue;
        }
        // The new agent takes over slot a, so the old clients are marked with kNoAgent or they
        // would pass to him. They get new agents only after the loop, once every slot is settled.
        logic.GenerateAgents(a, 1);
        for (int i = 0; i < players; ++i)
            if (logic.m_pPlayers[i].Agent() == a) logic.m_pPlayers[i].SetAgent(kNoAgent);
    }
    for (int i = 0; i < players; ++i)
        if (logic.m_pPlayers[i].Agent() == kNoAgent) logic.m_pPlayers[i].SetAgent(logic.RandomAgent());
}

void FollowCoachDiscipline(CLeagueLogic& logic) {
    const int teams = std::clamp(static_cast<int>(logic.m_pLeagueState->TeamCount()), 0, 32);
    for (int t = 0; t < teams; ++t) {
        int discipline = 0;
        for (int i = 0; i < logic.m_pCounts->Coaches(); ++i)
            if (logic.m_pCoaches[i].Team() == t) discipline = logic.m_pCoaches[i].Discipline();
        // A discipline of 99 gives 4 and a shift between 0 and 4; 50 gives 2 and a shift between
        // -2 and 2. A team without a coach counts as 0, so its preferences drift down, though not
        // below 10.
        const int v = discipline / 21;
        TeamRecord& team = logic.m_pTeams[t];
        for (int k = 0; k < 4; ++k)
            team.SetPreferenceValue(k, std::clamp(team.PreferenceValue(k) + Draw(v - 4, v), 10, 90));
    }
}
