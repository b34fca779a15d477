// How well the defence reads the called play: 1, plus what the offence's habits of the game give
// away (a formation, a run direction or pass depth, passes to the backs, finesse runs, each over
// its threshold), less the defensive coach's playcalling, halved late in the game; and each side's
// coaching edge from its coach's motivation.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

struct Habits {
    int formationUses = 0, typeUses = 0, backPasses = 0, finesseRuns = 0;
    bool finesse = false;
};

// Side 0 calls `type` (a pass when `pass`) from formation 0; the defence's coach calls plays at
// `playcalling` (160: both of his draws always come up; 0: never).
int Read(int playKind, bool pass, int type, const Habits& h, int playcalling, int period = 1, int minutes = 10) {
    GameFixture f;
    CGameWindowDlg& g = f.g();
    f.coaches[1].w[16] = playcalling;
    f.Situation(0, 50, 1, 10, period, minutes, 0);
    g.m_playKind = playKind;
    g.m_passCall = pass ? 1 : 0;
    g.m_playType = type;
    g.m_formation = 0;
    g.m_finesseRun = h.finesse ? 1 : 0;
    g.m_formationUses[0][0] = h.formationUses;
    if (type >= 0 && type < 8) (pass ? g.m_passDistanceUses : g.m_runDirectionUses)[0][type] = h.typeUses;
    g.m_backPasses[0] = h.backPasses;
    g.m_finesseInsideRuns[0] = g.m_finesseOutsideRuns[0] = h.finesseRuns;
    g.ComputeDefensiveRead();
    return g.m_defenseRead;
}

Habits Formation(int uses) {
    Habits h;
    h.formationUses = uses;
    return h;
}
Habits Type(int uses) {
    Habits h;
    h.typeUses = uses;
    return h;
}
Habits Backs(int passes) {
    Habits h;
    h.backPasses = passes;
    return h;
}
Habits Finesse(int runs) {
    Habits h;
    h.finesse = true;
    h.finesseRuns = runs;
    return h;
}

}  // namespace

TEST(DefensiveRead, HabitsPlaycallingAndTheLateGame) {
    struct Case {
        const char* name;
        int read, expected;
    };
    const Case cases[] = {
        {"a formation used 10 times", Read(0, false, 3, Formation(10), 0), 1},
        {"11 times: 1 + 2 / 2", Read(0, false, 3, Formation(11), 0), 2},
        {"12 times: 1 + 3 / 2", Read(0, false, 3, Formation(12), 0), 2},
        {"13 times: 1 + 4 / 2", Read(0, false, 3, Formation(13), 0), 3},
        {"inside left guard 7 times", Read(0, false, 3, Type(7), 0), 1},
        {"inside left guard 10 times: 1 + 3", Read(0, false, 3, Type(10), 0), 4},
        {"around left end 5 times: 1 + 1", Read(0, false, 0, Type(5), 0), 2},
        {"around right end 4 times", Read(0, false, 7, Type(4), 0), 1},
        {"40+ passes 4 times: 1 + 1", Read(0, true, 7, Type(4), 0), 2},
        {"0-4 yard passes 11 times", Read(0, true, 1, Type(11), 0), 1},
        {"0-4 yard passes 12 times: 1 + 1", Read(0, true, 1, Type(12), 0), 2},
        {"14 passes to the backs", Read(0, true, 2, Backs(14), 0), 1},
        {"15 passes to the backs: 1 + 2 / 2", Read(0, true, 2, Backs(15), 0), 2},
        {"17 passes to the backs: 1 + 4 / 2", Read(0, true, 2, Backs(17), 0), 3},
        {"passes to the backs do not show on a run", Read(0, false, 2, Backs(17), 0), 1},
        {"a fourth inside finesse run: 3 before", Read(0, false, 2, Finesse(3), 0), 1},
        {"a fifth inside finesse run: 1 + 1", Read(0, false, 2, Finesse(4), 0), 2},
        {"a third outside finesse run: 2 before", Read(0, false, 7, Finesse(2), 0), 1},
        {"a fourth outside finesse run: 1 + 2 x 3 - 4", Read(0, false, 7, Finesse(3), 0), 3},
        {"the coach's first draw: 2 - 1", Read(0, false, 3, Type(8), 160), 1},
        {"the coach's two draws: 5 - 2", Read(0, false, 3, Type(11), 160), 3},
        {"the second draw only above 3: 4 - 1", Read(0, false, 3, Type(10), 160), 3},
        {"fourth quarter, 1 minute: 4 / 2", Read(0, false, 3, Type(10), 0, 4, 1), 2},
        {"fourth quarter, 2 minutes", Read(0, false, 3, Type(10), 0, 4, 2), 4},
        {"overtime: 5 / 2", Read(0, false, 3, Type(11), 0, 5, 10), 2},
        {"a kneel-down is not read", Read(0, false, 8, Type(20), 0), 0},
        {"a field goal is not read", Read(2, false, 3, Type(20), 0), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read, c.expected) << c.name;
}

// Motivation 50 a coach: doubled when his side trails from the fourth quarter on or is level in
// the first, nothing when the game is decided by more than 14 late on, then / 12.
TEST(DefensiveRead, CoachingEdges) {
    struct Case {
        const char* name;
        int period, defenceLead, motivation, defence, offence;
    };
    const Case cases[] = {
        {"first quarter, level: 100 / 12", 1, 0, 50, 8, 8},
        {"first quarter, defence ahead by 3", 1, 3, 50, 4, 4},
        {"second quarter, level: 50 / 12", 2, 0, 50, 4, 4},
        {"third quarter, defence behind by 3", 3, -3, 50, 4, 4},
        {"fourth quarter, defence behind by 7", 4, -7, 50, 8, 4},
        {"fourth quarter, defence ahead by 14", 4, 14, 50, 4, 8},
        {"fourth quarter, defence ahead by 15", 4, 15, 50, 0, 0},
        {"overtime, defence behind by 3", 5, -3, 50, 8, 4},
        {"first quarter, level, motivation 11: 22 / 12", 1, 0, 11, 1, 1},
        {"first quarter, level, motivation 59: 118 / 12", 1, 0, 59, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.coaches[0].w[13] = f.coaches[1].w[13] = c.motivation;
        f.Situation(0, 50, 1, 10, c.period, 10, 0);
        g.m_score[1] = c.defenceLead > 0 ? c.defenceLead : 0;
        g.m_score[0] = c.defenceLead < 0 ? -c.defenceLead : 0;
        g.m_playKind = 0;
        g.m_playType = 3;
        g.ComputeDefensiveRead();
        g.ApplyOffensiveCoaching();
        EXPECT_EQ(g.m_coachingEdge[1], c.defence);
        EXPECT_EQ(g.m_coachingEdge[0], c.offence);
    }
}

// The offensive coach's playcalling o hides the play: one draw r, read - 1 when r < o / 3, and
// again when the read is still above 2 and r < o. At 300 both always come up; at 0 neither.
TEST(DefensiveRead, OffensivePlaycallingHidesThePlay) {
    struct Case {
        int playcalling, before, after;
    };
    const Case cases[] = {{300, 5, 3}, {300, 4, 2}, {300, 3, 2}, {0, 4, 4}, {0, 2, 2}};
    for (const Case& c : cases) {
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.coaches[0].w[15] = c.playcalling;
        f.Situation(0, 50, 1, 10);
        for (int k = 0; k < 50; ++k) {
            g.m_defenseRead = c.before;
            g.ApplyOffensiveCoaching();
            ASSERT_EQ(g.m_defenseRead, c.after) << "playcalling " << c.playcalling << ", read " << c.before;
        }
    }
}
