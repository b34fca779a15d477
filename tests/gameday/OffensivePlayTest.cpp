// The Offensive Play screen: its candidates and their condition, the sentence that describes a
// play, the substitutions (and the duplicate a user may make), and the diagram's layout.
#include <gtest/gtest.h>

#include "WatchFixture.h"
#include "gameday/GameLeague.h"
#include "gameday/OffensivePlayDlg.h"
#include "platform/Headless.h"

namespace {

class OffensivePlayTest : public ::testing::Test {
protected:
    WatchFixture f{13, 1};
    CGameWindowDlg& g = f.g();
    COffensivePlayDlg dlg;
    void SetUp() override {
        headless::Reset();
        BindGameLeague(dlg.m_logic, g);
        dlg.m_pPlayCalls = f.playBook.data();
        dlg.m_side = 1;
        dlg.m_quarter = 3;
        std::copy(g.m_roster, g.m_roster + 92, dlg.m_roster);
        for (int s = 1; s <= 5; ++s) dlg.m_lineups[0][s] = -1;
        dlg.m_lineups[0][1] = f.EntryAt(1, 2, 0);
        dlg.m_lineups[0][2] = f.EntryAt(1, 3, 0);
        dlg.m_lineups[0][3] = f.EntryAt(1, 4, 0);
        dlg.m_lineups[0][4] = f.EntryAt(1, 5, 0);
        dlg.m_lineups[0][5] = f.EntryAt(1, 6, 0);
    }
    void TearDown() override { headless::Reset(); }
};

}  // namespace

TEST(OffensivePlayRules, ConditionClasses) {
    struct Case {
        int group, rating, uses, quarter, expected;
    };
    const Case cases[] = {
        {kGroupRB, 460, 0, 1, 4},  // no carries: full
        {kGroupRB, 460, 9, 3, 4},  // capacity (460 - 240) / 11 = 20, load 45
        {kGroupRB, 460, 10, 3, 3},  // load 50
        {kGroupRB, 460, 10, 1, 1},  // the first half halves the capacity: load 100
        {kGroupFB, 500, 7, 3, 3},  // capacity (500 - 240) / 25 = 10, load 70
        {kGroupTE, 470, 13, 3, 0},  // capacity (470 - 260) / 21 = 10, load 130
        {kGroupWR, 600, 12, 4, 3},  // capacity (600 - 260) / 17 = 20, load 60
        {kGroupWR, 600, 18, 4, 2},  // load 90
        {kGroupWR, 260, 1, 3, 0},  // capacity 0: load 200
    };
    for (const Case& c : cases)
        EXPECT_EQ(COffensivePlayDlg::ConditionClass(c.group, c.rating, c.uses, c.quarter), c.expected)
            << c.group << " " << c.rating << " " << c.uses << " " << c.quarter;
}

TEST_F(OffensivePlayTest, CandidatesBackfieldAndReceiversOnlyWhoCanPlay) {
    // A running back who cannot play is not offered; one with a small injury is marked.
    const int hurt = f.EntryAt(1, 2, 2), sore = f.EntryAt(1, 2, 1);
    PlayerRecord& h = f.players[static_cast<size_t>(g.m_roster[hurt][kPlayer])];
    h.SetInjuryTypeId(3), h.SetInjuryWeeksAtStart(20), h.SetWeeksOut(20);
    PlayerRecord& s = f.players[static_cast<size_t>(g.m_roster[sore][kPlayer])];
    s.SetInjuryTypeId(1), s.SetInjuryWeeksAtStart(3), s.SetWeeksOut(1);
    dlg.m_roster[sore][kRushAttempts] = 12;  // capacity (500 - 240) / 11 = 23: load 52
    dlg.BuildCandidates();
    const auto& c = dlg.Candidates();
    ASSERT_EQ(c.size(), 10u) << "two backs, two fullbacks, two tight ends, four receivers";
    EXPECT_EQ(c[0].text, "4 RB First49 Last49 (full)");
    EXPECT_EQ(c[1].text, "o - 5 RB First50 Last50 (good)");
    EXPECT_EQ(c[2].text, "7 FB First52 Last52 (full)");
    for (const auto& cand : c) EXPECT_NE(cand.entry, hurt);
    EXPECT_EQ(dlg.SelectedRow(1), 0);
    EXPECT_EQ(dlg.SelectedRow(5), 8) << "the first split end";
}

TEST_F(OffensivePlayTest, Descriptions) {
    struct Case {
        PlayCall play;
        int formation;
        const char* text;
    };
    const Case cases[] = {
        {WatchFixture::Run(0, 0, 1), 0, "I-Formation, Normal. The Running Back runs a sweep around left end."},
        {WatchFixture::Run(0, 3, 2), 3, "Pro Formation, Normal. The Fullback runs inside the left guard."},
        {WatchFixture::Run(0, 6, 1, 1, 1), 16,
         "Five WR Spread Formation, Quarterback in Shotgun Position. The Wide Receiver Five runs a trap (a finesse "
         "play) outside the right tackle."},
        {WatchFixture::Pass(0, 4, 4, 4, 2, 5, 3), 1,
         "I-Formation, TE Pairs. The Flanker runs a slant (post) route from 13 to 18 yards as the primary receiver. "
         "The Tight End Two runs an out route to the sideline from five to eight yards as the secondary receiver."},
        {WatchFixture::Pass(0, 0, 1, 6), 0,
         "I-Formation, Normal. The Running Back runs a screen route to the right side as the primary receiver. "},
    };
    for (const Case& c : cases) {
        f.playBook[0] = c.play;
        dlg.m_playIndex = 0;
        dlg.m_formation = c.formation;
        EXPECT_EQ(dlg.Description(), c.text);
    }
}

TEST_F(OffensivePlayTest, SubstitutionsAndTheDuplicate) {
    dlg.BuildCandidates();
    const int fullback = 3;  // rows: the three backs, then the fullbacks
    EXPECT_TRUE(dlg.SelectRow(1, 1));
    EXPECT_EQ(dlg.m_lineups[0][1], dlg.Candidates()[1].entry);
    const int before[6] = {
        0, dlg.m_lineups[0][1], dlg.m_lineups[0][2], dlg.m_lineups[0][3], dlg.m_lineups[0][4], dlg.m_lineups[0][5]};
    // The fullback put in the first slot too: the message, and the lineup as it was.
    EXPECT_FALSE(dlg.SelectRow(1, fullback));
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Duplicate Entry");
    EXPECT_EQ(headless::Messages()[0].text,
              "You have placed the same player in more than one position in this formation. Position changes will be "
              "ignored.");
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(dlg.m_lineups[0][s], before[s]) << s;
    EXPECT_EQ(dlg.SelectedRow(1), fullback) << "the list keeps showing the duplicate";
    // A list showing nobody keeps its slot's player (no row -1 in the lineup).
    EXPECT_TRUE(dlg.SelectRow(1, -1));
    EXPECT_EQ(dlg.m_lineups[0][1], before[1]);
}

TEST_F(OffensivePlayTest, DiagramLayoutAndPieces) {
    // The points the layout gives for formation 0 and its mirror, and for the Pro.
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(0, 0), CPoint(184, 148));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(0, 2), CPoint(184, 223));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(0, 4), CPoint(184, 192));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(0, 5), CPoint(94, 117));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(0, 6), CPoint(37, 148));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(0, 7), CPoint(333, 117));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(18, 5), CPoint(276, 117));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(18, 6), CPoint(333, 148));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(18, 7), CPoint(37, 117));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(3, 1), CPoint(184, 192));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(3, 2), CPoint(226, 192));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(3, 3), CPoint(226, 192));
    EXPECT_EQ(COffensivePlayDlg::LayoutPoint(3, 4), CPoint(144, 192));
    // A run lights its hole; the tiles show the players' numbers.
    f.playBook[0] = WatchFixture::Run(0, 6, 1);
    dlg.m_playIndex = 0;
    dlg.m_formation = 0;
    dlg.m_quarterbackNumber = 12;
    dlg.BuildCandidates();
    std::vector<DiagramPiece> pieces = dlg.DiagramPieces();
    bool lit = false, qb = false, mark = false;
    for (const DiagramPiece& p : pieces) {
        lit |= p.picture == COffensivePlayDlg::kHolesPicture && p.srcY == 26 && p.x == 261 && p.width == 27;
        qb |= p.picture == COffensivePlayDlg::kTilePicture && p.x == 184 && p.y == 148 && p.srcX == 2 * 29 &&
            p.srcY == 29;
        mark |= p.picture == 0 && p.x == 184 + 4 && p.y == 223 + 29 && p.width == 22 && p.height == 2;
    }
    EXPECT_TRUE(lit && qb && mark);
    // A deep pass: a stem from y 69 and its route on top; a screen to the left at its place.
    f.playBook[0] = WatchFixture::Pass(0, 7, 5, 5, 0, 1, 7);
    pieces = dlg.DiagramPieces();
    bool stem = false, fly = false, screen = false;
    for (const DiagramPiece& p : pieces) {
        stem |= p.picture == COffensivePlayDlg::kRoutePicture && p.y == 69 && p.x == 333 + 4 + 7 && p.height == 40;
        fly |= p.picture == COffensivePlayDlg::kRoutePicture && p.srcX == 4 * 60 && p.y == 69 - 60 && p.rop == SRCAND;
        screen |= p.picture == COffensivePlayDlg::kRoutePicture && p.x == 40 && p.y == 181;
    }
    EXPECT_TRUE(stem && fly && screen);
}
