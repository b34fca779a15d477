// The weekly top players: each team flags its best players of every group up to the group's
// quota (the four-man and the three-man line differ at defensive tackle and inside
// linebacker), scored by current overall + player index modulo 29, the earlier player winning
// a tie; a player out two weeks or more is never flagged, whatever his roster status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeasonFixture.h"
#include "season/SeasonRecords.h"

namespace {

// Quota by group 1-16 (QB RB FB TE WR C G T P K DE DT ILB OLB CB S).
constexpr int kFourMan[17] = {0, 2, 2, 2, 2, 4, 2, 3, 3, 1, 1, 3, 3, 2, 3, 3, 3};
constexpr int kThreeMan[17] = {0, 2, 2, 2, 2, 4, 2, 3, 3, 1, 1, 3, 2, 3, 3, 3, 3};

struct LeadersLeague : SeasonFixture {
    LeadersLeague() : SeasonFixture(200) {}
    int next = 0;
    int Add(int team, int group, int overall, int weeksOut = 0, int rosterStatus = 0) {
        PlayerRecord& p = P(next);
        p.SetTeam(team);
        p.SetPositionGroup(group);
        p.SetOverall(overall);
        p.SetWeeksOut(weeksOut);
        p.SetRosterStatus(rosterStatus);
        return next++;
    }
};

TEST(WeeklyLeaders, QuotaOfEachGroupForBothFrontsAndOnlyPlayersOutUnderTwoWeeks) {
    LeadersLeague f;
    f.teams[3].SetFourThreeFront(0);
    struct Expect {
        int player;
        bool flagged;
        std::string what;
    };
    std::vector<Expect> expected;
    for (int team : {2, 3}) {
        const int* quota = team == 2 ? kFourMan : kThreeMan;
        for (int g = 1; g <= 16; ++g) {
            const std::string where = "team " + std::to_string(team) + " group " + std::to_string(g);
            // The overalls lie 40 apart, more than the index can add, except where said.
            expected.push_back({f.Add(team, g, 620, 2), false, where + ": the best, out two weeks"});
            expected.push_back({f.Add(team, g, 610, 1, 2), true, where + ": out one week and inactive"});
            for (int k = 0; k < quota[g]; ++k)
                expected.push_back({f.Add(team, g, 500 - 40 * k), k < quota[g] - 1, where + ": healthy no. " + std::to_string(k)});
        }
    }
    // Ties and the index's share, with one punter and one kicker flagged a team.
    f.next = 150;
    expected.push_back({f.Add(4, 10, 500), false, "kicker 150: 500 + 5"});
    expected.push_back({f.Add(4, 10, 500), true, "kicker 151: 500 + 6"});
    expected.push_back({f.Add(4, 9, 501), true, "punter 152: 501 + 7, first of a tie"});
    expected.push_back({f.Add(4, 9, 500), false, "punter 153: 500 + 8, second of a tie"});
    f.next = 173;
    expected.push_back({f.Add(5, 9, 500), true, "punter 173: 500 + 28"});
    expected.push_back({f.Add(5, 9, 527), false, "punter 174: 527 + 0"});
    // Last week's flags go.
    const int hurt = f.Add(6, 5, 600, 3);
    f.P(hurt).SetWeeklyLeader(1);
    const int free = f.Add(kTeamFreeAgent, 5, 600);
    f.P(free).SetWeeklyLeader(1);
    expected.push_back({hurt, false, "out three weeks, flagged last week"});
    expected.push_back({free, false, "a free agent flagged last week"});

    CSeasonRecordBooks(f.logic, nullptr).FlagWeeklyLeaders();
    for (const Expect& e : expected)
        EXPECT_EQ(f.P(e.player).WeeklyLeader(), e.flagged ? 1 : 0) << e.what << " (player " << e.player << ")";
}

}  // namespace
