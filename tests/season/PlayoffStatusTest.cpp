// The playoff-status markers at their edges. A team's score is 10 a win and 5 a tie; the best it
// can reach adds 10 for each of its 16 games still to play. A division winner has clinched when
// no rival can reach its score, a wild card when no team of its conference outside the playoff
// places can, and a team outside them is out when it cannot reach the second wild card's score;
// having played all 16 settles each of them.
#include "season/Standings.h"
#include "SeasonFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Record {
    int team, won, lost, tied;
};
struct Expected {
    int team, status;
};

// The race of conference 1: each of its teams plays all its games against the conference-2
// team of the same place (team + 16), so that every record is set team by team. A team the
// case names no record for loses all 16.
struct Race {
    SeasonFixture league;
    CStandings standings{league.logic};

    explicit Race(const std::vector<Record>& records, int stage) {
        for (int t = 0; t < 16; ++t) {
            Record r{t, 0, 16, 0};
            for (const Record& given : records)
                if (given.team == t) r = given;
            int week = ScheduleEntry::kFirstRegularWeek;
            for (int g = 0; g < r.won; ++g) league.Result(week++, t, t + 16, 1, 0);
            for (int g = 0; g < r.lost; ++g) league.Result(week++, t, t + 16, 0, 1);
            for (int g = 0; g < r.tied; ++g) league.Result(week++, t, t + 16, 0, 0);
        }
        league.state->SetStage(stage);
        SeedRandom(1);  // the coin flips among the teams that lost every game
        standings.ComputeStandings();
    }
};

constexpr int kMidSeason = 20;

}  // namespace

TEST(PlayoffStatus, EachMarkerAtItsEdges) {
    struct Case {
        const char* what;
        std::vector<Record> records;
        std::vector<Expected> expected;
        int stage = kMidSeason;
    } cases[] = {
        // Division 0: team 0 leads at 12-2 (score 120, two games left); team 1 chases.
        {"a rival who can pass the leader", {{0, 12, 2, 0}, {1, 11, 3, 0}}, {{0, kStatusLeadsDivision}}},
        {"a rival who can draw level with the leader", {{0, 12, 2, 0}, {1, 10, 4, 0}}, {{0, kStatusLeadsDivision}}},
        {"a rival who can draw level with four games to play",
         {{0, 12, 2, 0}, {1, 8, 4, 0}},
         {{0, kStatusLeadsDivision}}},
        {"a rival lower in the division who can draw level",
         {{0, 12, 2, 0}, {1, 9, 5, 0}, {2, 5, 4, 0}},
         {{0, kStatusLeadsDivision}}},
        {"every rival a tie short of the leader",
         {{0, 12, 2, 0}, {1, 9, 4, 1}},
         {{0, kStatusClinchedDivision}, {1, kStatusClinchedWildCard}}},
        {"every rival a game short, a team of another division can pass the leader",
         {{0, 12, 2, 0}, {1, 9, 5, 0}, {5, 11, 3, 0}},
         {{0, kStatusClinchedDivision}, {5, kStatusClinchedDivision}}},
        {"the leader has played all 16 and a rival can still draw level",
         {{0, 12, 4, 0}, {1, 10, 4, 0}},
         {{0, kStatusClinchedDivision}}},

        // Division winners 0, 4, 8 and 12 unbeaten; the wild cards team 1 at 11-3 (110) and
        // team 5 at 10-4 (100), the cut-off; team 9 chases them.
        {"the chaser can reach the cut-off exactly",
         {{0, 16, 0, 0}, {4, 16, 0, 0}, {8, 16, 0, 0}, {12, 16, 0, 0}, {1, 11, 3, 0}, {5, 10, 4, 0}, {9, 8, 6, 0}},
         {{9, kStatusNone}, {5, kStatusWildCard}, {1, kStatusClinchedWildCard}, {0, kStatusClinchedDivision}}},
        {"the chaser can reach the cut-off exactly with four games to play",
         {{0, 16, 0, 0}, {4, 16, 0, 0}, {8, 16, 0, 0}, {12, 16, 0, 0}, {1, 11, 3, 0}, {5, 10, 4, 0}, {9, 6, 6, 0}},
         {{9, kStatusNone}, {5, kStatusWildCard}, {1, kStatusClinchedWildCard}}},
        {"the chaser falls a tie short of the cut-off",
         {{0, 16, 0, 0}, {4, 16, 0, 0}, {8, 16, 0, 0}, {12, 16, 0, 0}, {1, 11, 3, 0}, {5, 10, 4, 0}, {9, 7, 6, 1}},
         {{9, kStatusEliminated}, {5, kStatusClinchedWildCard}, {1, kStatusClinchedWildCard}}},
        {"the chaser falls a game short of the cut-off",
         {{0, 16, 0, 0}, {4, 16, 0, 0}, {8, 16, 0, 0}, {12, 16, 0, 0}, {1, 11, 3, 0}, {5, 10, 4, 0}, {9, 7, 7, 0}},
         {{9, kStatusEliminated}, {5, kStatusClinchedWildCard}, {1, kStatusClinchedWildCard}}},
        {"the chaser can reach the first wild card's score",
         {{0, 16, 0, 0}, {4, 16, 0, 0}, {8, 16, 0, 0}, {12, 16, 0, 0}, {1, 11, 3, 0}, {5, 10, 4, 0}, {9, 9, 5, 0}},
         {{9, kStatusNone}, {5, kStatusWildCard}, {1, kStatusWildCard}}},
        {"the chaser has played all 16 and could only draw level",
         {{0, 16, 0, 0}, {4, 16, 0, 0}, {8, 16, 0, 0}, {12, 16, 0, 0}, {1, 11, 3, 0}, {5, 10, 4, 0}, {9, 10, 6, 0}},
         {{9, kStatusEliminated}, {5, kStatusWildCard}}},
        {"the second wild card has played all 16 and the chaser can still draw level",
         {{0, 16, 0, 0}, {4, 16, 0, 0}, {8, 16, 0, 0}, {12, 16, 0, 0}, {1, 11, 3, 0}, {5, 10, 6, 0}, {9, 8, 6, 0}},
         {{9, kStatusNone}, {5, kStatusClinchedWildCard}}},

        // The markers are worked out only once the first regular-season week is played.
        {"before the first regular-season week",
         {{0, 16, 0, 0}, {4, 16, 0, 0}, {8, 16, 0, 0}, {12, 16, 0, 0}, {1, 11, 3, 0}, {5, 10, 4, 0}, {9, 7, 7, 0}},
         {{0, kStatusNone}, {1, kStatusNone}, {5, kStatusNone}, {9, kStatusNone}},
         kStageFirstRegular},
        {"after the first regular-season week",
         {{0, 16, 0, 0}, {4, 16, 0, 0}, {8, 16, 0, 0}, {12, 16, 0, 0}, {1, 11, 3, 0}, {5, 10, 4, 0}, {9, 7, 7, 0}},
         {{0, kStatusClinchedDivision}, {1, kStatusClinchedWildCard}, {9, kStatusEliminated}},
         kStageFirstRegular + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Race race(c.records, c.stage);
        for (const Expected& e : c.expected)
            EXPECT_EQ(race.standings.m_table[e.team].Status(), e.status) << "team " << e.team;
    }
}
