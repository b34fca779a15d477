// The tie-break chains step by step. Each case is a group of teams level on every step before
// the one it is about; there the last team of the group is ahead, and the first team is ahead on
// every later step (and on the steps the chain must not look at), so that a step dropped, two
// steps taken in the other order, or a step of the other chain hands the group to the first
// team. The record words the chains compare are set on the table once it is built; what goes
// by the games (head to head, common games, net points) is played.
#include "season/Standings.h"
#include "SeasonFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

enum Step {
    kWinningPercentage,
    kHeadToHead,
    kDivisionPercentage,
    kConferencePercentage,
    kCommonGames,
    kStrengthOfVictory,
    kStrengthOfSchedule,
    kConferenceCombinedRanking,
    kCombinedRanking,
    kDivisionNetPoints,
    kConferenceNetPoints,
    kNetPoints,
    kNetTouchdowns,
    kSteps
};
const char* const kStepNames[kSteps] = {
    "winning percentage", "head to head",        "division percentage",   "conference percentage",
    "common games",       "strength of victory", "strength of schedule",  "conference combined ranking",
    "combined ranking",   "division net points", "conference net points", "net points",
    "net touchdowns",
};

// The record word of each step that compares one, and the change that puts a team ahead on it
// (the combined rankings rank the smaller sum first); 0 for the steps that go by the games.
struct StepWord {
    int word, ahead;
};
constexpr StepWord kStepWords[kSteps] = {
    {StandingsRecord::kPercentage, 1},
    {0, 0},
    {StandingsRecord::kDivisionPercentage, 1},
    {StandingsRecord::kConferencePercentage, 1},
    {0, 0},
    {StandingsRecord::kStrengthOfVictory, 1},
    {StandingsRecord::kStrengthOfSchedule, 1},
    {StandingsRecord::kConferenceCombinedRanking, -1},
    {StandingsRecord::kCombinedRanking, -1},
    {0, 0},
    {0, 0},
    {0, 0},
    {StandingsRecord::kNetTouchdowns, 1},
};

// What every team of a group shows on the record words before any is put ahead.
constexpr int kLevelPercentage = 500, kLevelRanking = 20;

// The opponents a team meets to be ahead on one kind of net points and level on the others:
// the division net points by a win over a division mate and a loss to a conference team of
// another division, the conference net points by a win over a conference team of another
// division and a loss to a team of the other conference, the net points by a win over a team of
// the other conference. All different, so that none becomes a common opponent.
struct NetOpponents {
    int team, divisionWin, conferenceLoss, conferenceWin, otherLoss, otherWin;
};
constexpr NetOpponents kNetOpponents[] = {
    {0, 3, 7, 6, 24, 28},    {1, 3, 12, 14, 25, 29}, {2, 3, 13, 15, 26, 30},
    {3, -1, -1, -1, -1, 31}, {4, -1, 10, 9, 26, 30}, {8, -1, -1, 5, 27, 31},
};
// Weeks of the games that put a team ahead; the common games take weeks 6-9.
constexpr int kHeadToHeadWeek = 5, kFirstCommonWeek = 6;
constexpr int kDivisionWinWeek = 10, kConferenceLossWeek = 11, kConferenceWinWeek = 12, kOtherLossWeek = 13,
              kOtherWinWeek = 14;
constexpr int kNetMargin = 20, kOtherMargin = 30;  // points of those games

struct Chain {
    const char* name;
    bool division;  // the division chain, else the ranking chain
    std::vector<int> teams;  // in argument order
    std::vector<Step> steps;  // in the chain's order; the coin flip follows the last
    std::vector<Step> ignored;  // steps the chain must not look at
    int commonGames;  // the common opponents each team meets: the step's minimum
};

const std::vector<Step> kDivisionSteps = {
    kWinningPercentage,    kHeadToHead,        kDivisionPercentage, kCommonGames,
    kConferencePercentage, kStrengthOfVictory, kStrengthOfSchedule, kConferenceCombinedRanking,
    kCombinedRanking,      kDivisionNetPoints, kNetPoints,          kNetTouchdowns,
};
// Four teams of one division have no division mate left to win division net points from.
const std::vector<Step> kFullDivisionSteps = {
    kWinningPercentage,    kHeadToHead,        kDivisionPercentage, kCommonGames,
    kConferencePercentage, kStrengthOfVictory, kStrengthOfSchedule, kConferenceCombinedRanking,
    kCombinedRanking,      kNetPoints,         kNetTouchdowns,
};
const std::vector<Step> kConferenceSteps = {
    kWinningPercentage,
    kHeadToHead,
    kConferencePercentage,
    kCommonGames,
    kStrengthOfVictory,
    kStrengthOfSchedule,
    kConferenceCombinedRanking,
    kCombinedRanking,
    kConferenceNetPoints,
    kNetPoints,
    kNetTouchdowns,
};

const Chain kChains[] = {
    {"division, two teams", true, {0, 1}, kDivisionSteps, {kConferenceNetPoints}, 1},
    {"division, three teams", true, {0, 1, 2}, kDivisionSteps, {kConferenceNetPoints}, 4},
    {"division, four teams", true, {0, 1, 2, 3}, kFullDivisionSteps, {kConferenceNetPoints}, 4},
    {"ranking, two teams of one conference",
     false,
     {0, 4},
     kConferenceSteps,
     {kDivisionPercentage, kDivisionNetPoints},
     4},
    {"ranking, three teams of one conference",
     false,
     {0, 4, 8},
     kConferenceSteps,
     {kDivisionPercentage, kDivisionNetPoints},
     4},
    {"ranking, two teams of different conferences",
     false,
     {0, 16},
     {kWinningPercentage, kStrengthOfSchedule},
     {kHeadToHead, kDivisionPercentage, kConferencePercentage, kCommonGames, kStrengthOfVictory,
      kConferenceCombinedRanking, kCombinedRanking, kDivisionNetPoints, kConferenceNetPoints, kNetPoints,
      kNetTouchdowns},
     4},
};

// A group of teams on an empty schedule, put ahead step by step, then handed to its chain.
class Group {
public:
    Group(const Chain& chain, int commonGames) : m_chain(chain), m_nCommonGames(commonGames) {}

    void Ahead(int team, Step step) { m_ahead.emplace_back(team, step); }
    // A record word set outright once the words are level.
    void SetWord(int team, int word, int value) { m_words.push_back({team, word, value}); }

    // The team the chain ranks first; with a seed, the generator is seeded just before.
    int First(int seed = 0) {
        for (const auto& [team, step] : m_ahead) Play(team, step);
        m_standings.ComputeStandings();
        for (int t : m_chain.teams) {
            StandingsRecord& s = m_standings.m_table[t];
            s.SetPercentage(kLevelPercentage);
            s.SetConferencePercentage(kLevelPercentage);
            s.SetDivisionPercentage(kLevelPercentage);
            s.SetStrengthOfVictory(kLevelPercentage);
            s.SetStrengthOfSchedule(kLevelPercentage);
            s.SetCombinedRanking(kLevelRanking);
            s.SetConferenceCombinedRanking(kLevelRanking);
            s.SetNetTouchdowns(0);
        }
        for (const auto& [team, step] : m_ahead)
            if (kStepWords[step].ahead != 0) m_standings.m_table[team][kStepWords[step].word] += kStepWords[step].ahead;
        for (const Word& w : m_words) m_standings.m_table[w.team][w.word] = w.value;
        if (seed != 0) SeedRandom(static_cast<uint32_t>(seed));
        return Break(m_chain.teams);
    }

    int Break(const std::vector<int>& t) {
        CStandings& s = m_standings;
        switch (t.size()) {
        case 2: return m_chain.division ? s.DivisionTieBreak2(t[0], t[1]) : s.RankingTieBreak2(t[0], t[1]);
        case 3: return m_chain.division ? s.DivisionTieBreak3(t[0], t[1], t[2]) : s.RankingTieBreak3(t[0], t[1], t[2]);
        case 4:
            return m_chain.division ? s.DivisionTieBreak4(t[0], t[1], t[2], t[3])
                                    : s.RankingTieBreak4(t[0], t[1], t[2], t[3]);
        case 5: return s.RankingTieBreak5(t[0], t[1], t[2], t[3], t[4]);
        default: ADD_FAILURE() << "no chain for " << t.size() << " teams"; return -1;
        }
    }

    SeasonFixture m_league;
    CStandings m_standings{m_league.logic};

private:
    const NetOpponents& OpponentsOf(int team) const {
        for (const NetOpponents& o : kNetOpponents)
            if (o.team == team) return o;
        ADD_FAILURE() << "no net-points opponents for team " << team;
        return kNetOpponents[0];
    }
    // A game against a team outside the group: won by the margin, or lost by minus it.
    void Meet(int week, int team, int opponent, int margin) {
        EXPECT_TRUE(opponent >= 0 &&
                    std::find(m_chain.teams.begin(), m_chain.teams.end(), opponent) == m_chain.teams.end())
            << "team " << team << " needs an opponent outside the group";
        m_league.Result(week, team, opponent, std::max(margin, 0), std::max(-margin, 0));
    }

    void Play(int team, Step step) {
        const std::vector<int>& teams = m_chain.teams;
        switch (step) {
        case kHeadToHead:
            // Two teams: the one beats the other; more: the one beats the second of the group.
            m_league.Result(kHeadToHeadWeek, team, teams.size() == 2 && team == teams[1] ? teams[0] : teams[1], 1, 0);
            break;
        case kCommonGames:
            // Every team meets the same opponents; the one wins each by a point, the others lose.
            for (int i = 0; i < m_nCommonGames; ++i)
                for (size_t g = 0; g < teams.size(); ++g) {
                    const int week = kFirstCommonWeek + (i + static_cast<int>(g)) % 4;
                    const int opponent = (m_chain.division ? 8 : 12) + i;
                    m_league.Result(week, teams[g], opponent, teams[g] == team ? 1 : 0, teams[g] == team ? 0 : 1);
                }
            break;
        case kDivisionNetPoints:
            Meet(kDivisionWinWeek, team, OpponentsOf(team).divisionWin, kNetMargin);
            Meet(kConferenceLossWeek, team, OpponentsOf(team).conferenceLoss, -kNetMargin);
            break;
        case kConferenceNetPoints:
            Meet(kConferenceWinWeek, team, OpponentsOf(team).conferenceWin, kNetMargin);
            Meet(kOtherLossWeek, team, OpponentsOf(team).otherLoss, -kNetMargin);
            break;
        case kNetPoints: Meet(kOtherWinWeek, team, OpponentsOf(team).otherWin, kOtherMargin); break;
        default: break;
        }
    }

    struct Word {
        int team, word, value;
    };
    const Chain& m_chain;
    int m_nCommonGames;
    std::vector<std::pair<int, Step>> m_ahead;
    std::vector<Word> m_words;
};

}  // namespace

TEST(TieBreakSteps, EachStepDecidesWhereTheEarlierOnesAreLevel) {
    for (const Chain& chain : kChains) {
        const int last = chain.teams.back(), first = chain.teams.front();
        for (size_t k = 0; k < chain.steps.size(); ++k) {
            SCOPED_TRACE(std::string(chain.name) + ", decided by " + kStepNames[chain.steps[k]]);
            Group group(chain, chain.commonGames);
            group.Ahead(last, chain.steps[k]);
            for (size_t j = k + 1; j < chain.steps.size(); ++j) group.Ahead(first, chain.steps[j]);
            for (Step s : chain.ignored) group.Ahead(first, s);
            EXPECT_EQ(group.First(), last);
        }
        // Level on every step: the coin flip picks the team at its position in the argument list,
        // each position in turn over enough seeds.
        SCOPED_TRACE(std::string(chain.name) + ", decided by the coin flip");
        std::vector<bool> drawn(chain.teams.size());
        for (int k = 1; k <= 16; ++k) {
            const int seed = k << 16;  // seeds whose first draws spread over the range
            SeedRandom(static_cast<uint32_t>(seed));
            const int position = CLeagueLogic::RandomRange(0, static_cast<int>(chain.teams.size()) - 1);
            Group group(chain, chain.commonGames);
            for (Step s : chain.ignored) group.Ahead(first, s);
            EXPECT_EQ(group.First(seed), chain.teams[static_cast<size_t>(position)]) << "seed " << seed;
            drawn[static_cast<size_t>(position)] = true;
        }
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), true), static_cast<long>(drawn.size()));
    }
}

TEST(TieBreakSteps, CommonGamesCountOnlyFromTheirMinimum) {
    // One common game fewer than the chain asks for: the step is passed over, and the next
    // step, where the first team is ahead, decides.
    for (const Chain& chain : kChains) {
        const auto common = std::find(chain.steps.begin(), chain.steps.end(), kCommonGames);
        if (common == chain.steps.end() || chain.commonGames < 2) continue;
        SCOPED_TRACE(std::string(chain.name) + ", " + std::to_string(chain.commonGames - 1) + " common games");
        Group group(chain, chain.commonGames - 1);
        group.Ahead(chain.teams.back(), kCommonGames);
        for (auto s = common + 1; s != chain.steps.end(); ++s) group.Ahead(chain.teams.front(), *s);
        EXPECT_EQ(group.First(), chain.teams.front());
    }
}

TEST(TieBreakSteps, ATiedPairWithinFourStartsAgainAtTheTwoTeamSteps) {
    // Over the games among the four, teams 3 and 0 both go 2-1, team 2 1-1 and team 1 0-2; of
    // the pair, team 3 won their meeting, while team 0 has the better division percentage,
    // the four-team step after the head-to-head record.
    Group group(kChains[2], 0);
    SeasonFixture& league = group.m_league;
    league.Result(5, 3, 0, 1, 0);
    league.Result(6, 3, 1, 1, 0);
    league.Result(7, 2, 3, 1, 0);
    league.Result(8, 0, 1, 1, 0);
    league.Result(9, 0, 2, 1, 0);
    group.Ahead(0, kDivisionPercentage);
    EXPECT_EQ(group.First(), 3);
}

TEST(TieBreakSteps, TeamsOfBothConferencesAreSplitAndTheBestOfEachMeet) {
    // All level on winning percentage. Each conference's part is settled by its own chain
    // (the head-to-head games below), and the two winners then by strength of schedule alone,
    // whatever the strength of schedule of the teams their parts left behind.
    struct Case {
        const char* what;
        std::vector<int> teams;
        std::vector<std::pair<int, int>> wins;  // winner, loser
        std::vector<std::pair<int, int>> schedule;  // team, strength of schedule
        int first;
    } cases[] = {
        {"three teams, the second conference's one team goes through",
         {0, 4, 16},
         {{0, 4}},
         {{0, 500}, {4, 520}, {16, 510}},
         16},
        {"three teams, the first conference's winner goes through",
         {0, 4, 16},
         {{4, 0}},
         {{0, 530}, {4, 520}, {16, 510}},
         4},
        {"five teams, each part has a winner",
         {0, 4, 8, 16, 20},
         {{8, 0}, {8, 4}, {20, 16}},
         {{0, 600}, {4, 600}, {8, 500}, {16, 600}, {20, 501}},
         20},
        {"five teams, the first part's winner has the stronger schedule",
         {0, 4, 8, 16, 20},
         {{8, 0}, {8, 4}, {20, 16}},
         {{0, 600}, {4, 600}, {8, 502}, {16, 600}, {20, 501}},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Chain chain{"both conferences", false, c.teams, {}, {}, 0};
        Group group(chain, 0);
        int week = 5;
        for (const auto& [winner, loser] : c.wins) group.m_league.Result(week++, winner, loser, 1, 0);
        for (const auto& [team, strength] : c.schedule)
            group.SetWord(team, StandingsRecord::kStrengthOfSchedule, strength);
        EXPECT_EQ(group.First(), c.first);
    }
}

TEST(TieBreakSteps, TheMeetingsAndCommonGamesThatCount) {
    // Each case plays the games below and puts a team ahead on the step after the one the case
    // is about: the team that should come first where that step leaves the group level, the
    // other where it decides.
    struct Game {
        int week, team, opponent, pointsFor, pointsAgainst;
    };
    // Teams 0, 1 and 2 meet teams 8-11 once each, team 1 losing all four; the others' results
    // by opponent: 1 a win, 0 a tie, -1 a loss.
    auto commonRecords = [](const int(&first)[4], const int(&last)[4]) {
        std::vector<Game> games;
        for (int g = 0; g < 3; ++g)
            for (int i = 0; i < 4; ++i) {
                const int result = g == 0 ? first[i] : g == 2 ? last[i] : -1;
                games.push_back({6 + (i + g) % 4, g, 8 + i, result > 0, result < 0});
            }
        return games;
    };
    struct Case {
        const char* what;
        const Chain& chain;
        std::vector<Game> games;
        Step next;
        int ahead;  // on the next step
        int first;
    } cases[] = {
        {"two split meetings leave the head to head level",
         kChains[0],
         {{5, 0, 1, 1, 0}, {6, 1, 0, 1, 0}},
         kDivisionPercentage,
         1,
         1},
        {"a tied meeting leaves the head to head level", kChains[0], {{5, 0, 1, 0, 0}}, kDivisionPercentage, 1, 1},
        {"only the games against opponents both met are common: 1-1 against 0-2",
         kChains[0],
         {{6, 1, 8, 1, 0},
          {7, 1, 9, 0, 1},
          {6, 0, 9, 0, 1},
          {7, 0, 8, 0, 1},
          {8, 0, 10, 1, 0},
          {9, 0, 11, 1, 0},
          {10, 0, 12, 1, 0}},
         kConferencePercentage,
         0,
         1},
        {"a tie is half a win in the head-to-head record: 1-0 (1000) against 0-0-1 (500)",
         kChains[1],
         {{5, 0, 1, 0, 0}, {6, 2, 1, 1, 0}},
         kDivisionPercentage,
         0,
         2},
        {"a tie is half a win in the common games: 3-1 (750) against 1-0-3 (625)", kChains[1],
         commonRecords({1, 0, 0, 0}, {1, 1, 1, -1}), kConferencePercentage, 0, 2},
        {"a tie is half a win in the common games: 1-3 (250) against 0-1-3 (375)", kChains[1],
         commonRecords({0, 0, 0, -1}, {1, -1, -1, -1}), kConferencePercentage, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Group group(c.chain, 0);
        for (const Game& g : c.games) group.m_league.Result(g.week, g.team, g.opponent, g.pointsFor, g.pointsAgainst);
        group.Ahead(c.ahead, c.next);
        EXPECT_EQ(group.First(), c.first);
    }
}
