// A stage played at once keeps, between its games, what each game would otherwise find afresh
// (the teams' lists, among others). Played game by game instead, every game finds it all anew:
// both ways must leave the same league behind, the user's games and the computer's roster moves
// of the preseason and the season included.
#include "season/SeasonLeague.h"
#include "season/WeekDriver.h"
#include "tools/autoplay/AutoplayLeague.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Snapshot {
    std::vector<PlayerRecord> players;
    std::vector<TeamRecord> teams;
    std::vector<ScheduleEntry> schedule;
};

// Plays the league's stages, each at once or one game at a time, keeping the league after each.
void PlayStages(CLeagueLogic& logic, LeagueBlocks& blocks, bool atOnce, int stages, std::vector<Snapshot>& out) {
    CWeekDriver driver(logic);
    driver.PrepareIfNeeded();
    for (int s = 0; s < stages && blocks.state->Stage() < kStageSeasonComplete; ++s) {
        const int stage = blocks.state->Stage();
        if (atOnce) {
            ASSERT_TRUE(driver.PlayStage());
        } else {
            for (int t = 0; t < static_cast<int>(blocks.state->TeamCount()); ++t)
                if (driver.ListedSide(t, stage - 1) && !blocks.schedule[ScheduleEntry::Index(t, stage - 1)].Played())
                    driver.PlayGame(t);
            ASSERT_TRUE(driver.StageFinished());
            driver.FinishStage();
        }
        out.push_back({blocks.players, blocks.teams, blocks.schedule});
    }
}

template <typename Record>
int FirstDifference(const std::vector<Record>& a, const std::vector<Record>& b) {
    if (a.size() != b.size()) return -2;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(a[i].w, b[i].w, sizeof a[i].w) != 0) return static_cast<int>(i);
    return -1;
}

void ExpectSame(const std::vector<Snapshot>& atOnce, const std::vector<Snapshot>& oneByOne) {
    ASSERT_EQ(atOnce.size(), oneByOne.size());
    for (size_t s = 0; s < atOnce.size(); ++s) {
        SCOPED_TRACE("after stage " + std::to_string(s + 1));
        EXPECT_EQ(FirstDifference(atOnce[s].players, oneByOne[s].players), -1);
        EXPECT_EQ(FirstDifference(atOnce[s].teams, oneByOne[s].teams), -1);
        EXPECT_EQ(FirstDifference(atOnce[s].schedule, oneByOne[s].schedule), -1);
    }
}

}  // namespace

// The user's team plays the first game. It is handed the quarterbacks of the last team to play,
// made the weakest of all and bearing every team a grudge, and its opponent that team's kickers,
// while no other kicker is free; the team of the second game gets its running backs, made the
// weakest too. Each lets some go who are still on the last team's depth chart: the kickers are
// signed by the last team, the quarterbacks by nobody.
TEST(StageGames, AStagePlayedAtOnceLeavesTheLeagueItsGamesPlayedOneByOneDo) {
    std::vector<Snapshot> runs[2];
    for (bool atOnce : {true, false}) {
        SeasonLeague L(23);
        const CWeekDriver look(L.logic);
        int first = -1, second = -1, last = -1;
        for (int t = 0; t < 32; ++t)
            if (look.ListedSide(t, L.State().Stage() - 1)) (first < 0 ? first : second < 0 ? second : last) = t;
        ASSERT_GE(last, 0);
        L.State().SetUserTeam(first);
        const int opponent = L.blocks.schedule[ScheduleEntry::Index(first, L.State().Stage() - 1)].Opponent();
        for (PlayerRecord& p : L.blocks.players) {
            const int g = p.PositionGroup();
            if (p.Team() == last && (g == kGroupQB || g == kGroupRB)) {
                p.SetTeam(g == kGroupQB ? first : second);
                for (int a = kAttrBreakawaySpeed; a <= kAttrSpecialTeams; ++a) p[a] = 380;
                if (g == kGroupQB)
                    for (int t = 0; t < 32; ++t) p.SetGrudge(t, 3);
            } else if (g == kGroupK && p.Team() == last) {
                p.SetTeam(opponent);
            } else if (g == kGroupK && p.Team() == kTeamFreeAgent) {
                p.SetTeam(kTeamRetiredFrom);
            }
        }
        // And every team's two first players share an id: charts are resolved by id.
        for (int t = 0; t < 32; ++t) {
            int shared = 0;
            for (PlayerRecord& p : L.blocks.players) {
                if (p.Team() != t) continue;
                if (shared == 0) shared = p.Id();
                else {
                    p.SetId(shared);
                    break;
                }
            }
        }
        PlayStages(L.logic, L.blocks, atOnce, 30, runs[atOnce ? 0 : 1]);
    }
    EXPECT_EQ(runs[0].size(), static_cast<size_t>(kStageSeasonComplete - 1));
    ExpectSame(runs[0], runs[1]);
}

TEST(StageGames, AStageOfANewLeaguePlayedAtOnceLeavesTheLeagueItsGamesPlayedOneByOneDo) {
    constexpr int kStages = 8;  // the exhibition weeks and the first weeks of the season
    std::vector<Snapshot> runs[2];
    for (bool atOnce : {true, false}) {
        AutoplayLeague L;
        AutoplayLeagueChoices choices;
        choices.seed = 17;
        choices.userTeam = 9;
        std::string error;
        if (!L.Build(choices, error) && error.rfind("no install folder", 0) == 0) GTEST_SKIP() << error;
        ASSERT_TRUE(error.empty()) << error;
        PlayStages(L.logic, L.blocks, atOnce, kStages, runs[atOnce ? 0 : 1]);
    }
    ExpectSame(runs[0], runs[1]);
}
