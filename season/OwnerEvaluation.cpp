// The owner's evaluation of every general manager.
#include "season/OwnerEvaluation.h"

#include <algorithm>

#include "league/FranchiseValues.h"

namespace {
constexpr int kLowStart = 999999;
constexpr int kTeamPerformanceTop = 90;  // the best team that did not reach the final
}  // namespace

int TeamPerformanceScore(int rank, int teams) {
    if (rank == kChampionRank) return 100;
    if (rank == kRunnerUpRank) return 95;
    if (rank >= kRunnerUpRank || teams < 2) return 0;
    // Two teams at least are needed for the division. Rank 17 of 32 gives 15 x 100 / 31 = 48, and
    // nine tenths of that, cut to a whole number, is 43.
    const int share = (teams - rank) * 100 / (teams - 1);
    return std::clamp(static_cast<int>(share * 0.9), 0, kTeamPerformanceTop);
}

int LeagueScaleScore(const int* values, int teams, int t) {
    if (teams < 1) return 0;
    // The top starts at 0, so when every value is negative nobody reaches 100: with -30 and -10
    // the average is -20, and the better team gets 50 + 10 x 50 / 20 = 75.
    long long lo = values[0], hi = 0, sum = 0;
    for (int k = 0; k < teams; ++k) {
        lo = std::min<long long>(lo, values[k]);
        hi = std::max<long long>(hi, values[k]);
        sum += values[k];
    }
    const long long average = sum / teams;
    const long long a = average - lo, b = hi - lo, m = values[t] - lo;
    long long score;
    if (m < a) score = a > 0 ? m * 50 / a : 0;
    else score = b - a > 0 ? 50 + (m - a) * 50 / (b - a) : 50;
    return static_cast<int>(std::clamp<long long>(score, 0, 100));
}

int MarketHandicapScore(const CLeagueLogic& logic, int team) {
    const LeagueState& state = *logic.m_pLeagueState;
    const int teams = std::clamp(static_cast<int>(state.TeamCount()), 0, 32);
    const int age = std::min(20, static_cast<int>(state.Year() - logic.m_pSettings->FirstSeason(0)));
    // The weight of fans and market fades by 5 a season, from 100 in the first to 0 after twenty.
    const int w = 100 - 5 * std::max(0, age);
    const TeamRecord& own = logic.m_pTeams[team];
    const int economy = 100 - CityEconomyRating(logic, own.City());

    // Support against the league: weak loyalty and a small market count for the handicap.
    auto against = [&](int (TeamRecord::*word)() const) {
        int hi = 0, lo = kLowStart;
        for (int t = 0; t < teams; ++t) {
            hi = std::max(hi, static_cast<int>((logic.m_pTeams[t].*word)()));
            lo = std::min(lo, static_cast<int>((logic.m_pTeams[t].*word)()));
        }
        // With no spread between the teams the middle value stands in, which also avoids dividing
        // by zero.
        const int s = hi <= lo ? 50 : static_cast<int>(((own.*word)() - lo) * 100LL / (hi - lo));
        return 100 - s;
    };
    const int support = (against(&TeamRecord::FanLoyalty) + against(&TeamRecord::MarketFactor)) / 2;
    // Halved, so that the two difficulty steps fit within 100: economy 60, support 40 and weight
    // 80 give 9200 / 180 = 51, then 25, and 75 at difficulty 2.
    int f = std::clamp((economy * 100 + support * w) / (w + 100), 0, 100) / 2;
    if (state.Difficulty() > 0) f += 25;
    if (state.Difficulty() == 2) f += 25;
    return f;
}

int GraceRaised(int score, int grace) { return score + grace * (100 - score) / 100; }

int YearEndScore(const GeneralManagerScores& s) {
    // The weights add up to 13: performance 90, value 50, profit 60 and strength 70 give 830 / 13
    // = 63.
    const int score = (3 * s.teamPerformance + 5 * s.franchiseValue + 4 * s.profitLoss + s.rosterStrength) / 13;
    return std::clamp(score, 5, 100);
}

void EvaluateGeneralManagers(CLeagueLogic& logic, const CStandings& standings) {
    // Must run before the loop below, which reads the strengths it refreshes.
    logic.ComputeRosterStrengths();
    const int teams = std::clamp(static_cast<int>(logic.m_pLeagueState->TeamCount()), 0, 32);
    SeasonHistoryRecord& season = logic.m_pSeasonHistories[0];
    // Both lists are filled before any team is graded, since each score depends on the whole
    // league's lowest, average and highest.
    int values[32] = {}, profits[32] = {};
    for (int t = 0; t < teams; ++t) {
        values[t] = season.FranchiseValue(t);
        profits[t] = season.Profit(t);
    }
    // An allowance of 10 becomes 25, which lifts a money score of 40 to 40 + 25 x 60 / 100 = 55.
    const int grace = static_cast<int>(logic.m_pLeagueState->OwnerGrace() * 2.5);
    for (int t = 0; t < teams; ++t) {
        GeneralManagerScores s;
        s.profitLoss = GraceRaised(LeagueScaleScore(profits, teams, t), grace);
        s.franchiseValue = GraceRaised(LeagueScaleScore(values, teams, t), grace);
        s.teamPerformance = TeamPerformanceScore(standings.m_table[t].LeagueRank(), teams);
        s.rosterStrength = logic.m_nRosterStrength[t];
        season.SetFranchiseValueScore(t, s.franchiseValue);
        season.SetProfitScore(t, s.profitLoss);
        season.SetPerformanceScore(t, s.teamPerformance);
        season.SetRosterStrengthScore(t, s.rosterStrength);
        season.SetEvaluation(t, YearEndScore(s));
    }
}

GeneralManagerScores StoredScores(const SeasonHistoryRecord& season, int team) {
    GeneralManagerScores s;
    s.franchiseValue = season.FranchiseValueScore(team);
    s.profitLoss = season.ProfitScore(team);
    s.rosterStrength = season.RosterStrengthScore(team);
    s.teamPerformance = season.PerformanceScore(team);
    // The year-end score is read back as stored, not worked out again from the four parts.
    s.yearEnd = season.Evaluation(team);
    return s;
}
