// A whole season played by the week driver, stage by stage, checked after every stage.
#include "season/SeasonInvariants.h"
#include "season/WeekDriver.h"
#include "season/SeasonLeague.h"

#include "engine/GameWindowDlg.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

TEST(WholeSeason, PlaysFromTheFirstExhibitionWeekToTheChampionship) {
    SeasonLeague L(11, true);
    CWeekDriver driver(L.logic);
    driver.PrepareIfNeeded();
    for (int guard = 0; guard < 30 && L.State().Stage() < kStageSeasonComplete; ++guard) {
        const int stage = L.State().Stage();
        ASSERT_TRUE(driver.PlayStage());
        ASSERT_EQ(L.State().Stage(), stage + 1);
        const auto faults = SeasonInvariants::Check(L.logic);
        for (const auto& f : faults) ADD_FAILURE() << "after stage " << stage << ": " << f;
        if (!faults.empty()) break;
    }
    EXPECT_EQ(L.State().Stage(), kStageSeasonComplete);
    EXPECT_TRUE(driver.m_bSeasonComplete);
    const SeasonHistoryRecord& h = L.blocks.histories[0];
    const int champion = h[6];
    ASSERT_GE(champion, 0);
    EXPECT_EQ(h.PlayoffResult(champion), 5);
    EXPECT_EQ(L.blocks.teams[champion].Championships(), 1);
    EXPECT_NE(h.Award(0, 0), 0);  // a most valuable player was named
    // 5 x 16 exhibition + 16 x 16 regular + 4 + 4 + 2 + 1 playoff games, each indexed twice.
    EXPECT_EQ(L.blocks.counts->GameLogEntries(), 80 + 256 + 11);
    EXPECT_EQ(L.blocks.counts->BoxScoreEntries(), 80 + 256 + 11);
}

// The game's depth charts name dressed players only: a role the team left empty, or filled with
// a man who is not dressed, is empty (-1) in the game, so the kicking units fall back on the
// other kicker or punter and never on a side's first roster entry.
TEST(WholeSeason, GameDepthChartsHoldOnlyDressedPlayersInTheirRoles) {
    SeasonLeague L(5, true);
    CWeekDriver driver(L.logic);
    int games = 0, kicks = 0;
    std::vector<std::string> faults;
    driver.m_afterGame = [&](const CGameWindowDlg& g) {
        ++games;
        for (int side = 0; side < 2; ++side) {
            const TeamRecord& team = L.blocks.teams[g.m_sideTeam[side]];
            for (int role = 0; role < 84; ++role) {
                const int e = g.m_depth[side][role];
                if (e == -1) continue;
                const bool named = role < TeamRecord::kDepthSlots && g.EntrySide(e) == side &&
                    g.m_roster[e][kPlayer] >= 0 &&
                    team.DepthSlot(role) == L.blocks.players[g.m_roster[e][kPlayer]].Id();
                if (!named)
                    faults.push_back("side " + std::to_string(side) + " role " + std::to_string(role) +
                                     " holds entry " + std::to_string(e));
            }
            for (int e = side * 46; e < side * 46 + 46; ++e)
                kicks += g.m_roster[e][kPunts] + g.m_roster[e][kFieldGoalsAttempted];
        }
        for (const std::string& f : SeasonInvariants::CheckGameKickers(g)) faults.push_back(f);
    };
    driver.PrepareIfNeeded();
    ASSERT_TRUE(driver.PlayStage());
    EXPECT_GT(games, 0);
    EXPECT_GT(kicks, 0);
    for (size_t k = 0; k < faults.size() && k < 5; ++k) ADD_FAILURE() << faults[k];
}

TEST(SeasonInvariants, KickersCheckNamesAnyoneElseWhoKicksWhileASpecialistIsAble) {
    struct Case {
        int punterCondition, quarterbackPunts, kickerCondition, quarterbackKicks;
        size_t faults;
    } cases[] = {
        {100, 0, 100, 0, 0},  // the specialists did the kicking
        {100, 2, 0, 0, 1},  // the punter was able: the quarterback should not have punted
        {0, 2, 100, 0, 1},  // nor with an able kicker on the side
        {0, 2, 0, 1, 0},  // both hurt: anybody may kick
        {100, 1, 100, 1, 1},  // one line per player
    };
    for (const Case& c : cases) {
        auto g = std::make_unique<CGameWindowDlg>();
        for (auto& e : g->m_roster) e[kPlayer] = -1;
        auto dress = [&](int e, int group, int condition) {
            g->m_roster[e][kPlayer] = e;
            g->m_roster[e][kPositionGroup] = group;
            g->m_roster[e][kCondition] = condition;
        };
        dress(46, kGroupQB, 100);
        dress(47, kGroupP, c.punterCondition);
        dress(48, kGroupK, c.kickerCondition);
        g->m_roster[46][kPunts] = c.quarterbackPunts;
        g->m_roster[46][kExtraPointsAttempted] = c.quarterbackKicks;
        EXPECT_EQ(SeasonInvariants::CheckGameKickers(*g).size(), c.faults)
            << c.punterCondition << " " << c.quarterbackPunts << " " << c.kickerCondition << " " << c.quarterbackKicks;
    }
}
