// The in-game depth chart: its list of players and combos, the checks OK makes, the scout's
// recommendation that changes only the screen until OK, and the report beside the slots.
#include <gtest/gtest.h>

#include <string>

#include "WatchFixture.h"
#include "gameday/GameLeague.h"
#include "gameday/InGameDepthChartDlg.h"
#include "platform/Headless.h"

namespace {

// Holds a watched game and a depth chart dialog joined to its league data, without opening a
// screen. The members' order matters: g refers into f, so f must be built first. Two numberings
// meet here: a game entry is a place in m_roster, a dialog entry a place in the dialog's own list,
// and the helpers turn one into the other.
class DepthChartTest : public ::testing::Test {
protected:
    WatchFixture f{17, 1};
    CGameWindowDlg& g = f.g();
    CInGameDepthChartDlg dlg;
    // The team record keeps player ids while m_depth keeps game entries, hence IdOf.
    // BuildPlayerList comes last because it reads the slots, the bound league and the team number.
    void SetUp() override {
        headless::Reset();
        // The team's chart as the game dressed it, with a third tight end from the receivers.
        for (int slot = 0; slot < 63; ++slot) f.teams[1].SetDepthSlot(slot, IdOf(g.m_depth[1][slot]));
        f.teams[1].SetDepthSlot(kTE3, IdOf(f.EntryAt(1, 5, 1)));
        BindGameLeague(dlg.m_logic, g);
        dlg.m_userTeam = 1;
        dlg.BuildPlayerList();
    }
    void TearDown() override { headless::Reset(); }
    // An empty slot, a negative entry, becomes id 0 in the team record.
    int IdOf(int entry) const {
        return entry >= 0 ? f.players[static_cast<size_t>(g.m_roster[entry][kPlayer])].Id() : 0;
    }
    // Gives the dialog's entry for a game entry by way of the player's index, or -1 when the list
    // leaves that player out.
    int EntryOfPlayer(int entry) const {
        for (size_t i = 0; i < dlg.Entries().size(); ++i)
            if (dlg.Entries()[i].player == g.m_roster[entry][kPlayer]) return static_cast<int>(i);
        return -1;
    }
    // Combos are numbered as on the screen and slots by word, so the combo is translated first. A
    // negative game entry empties the slot.
    void Set(int combo, int gameEntry) {
        dlg.SetSlotEntry(CInGameDepthChartDlg::WordOfCombo(combo), gameEntry < 0 ? -1 : EntryOfPlayer(gameEntry));
    }
};

}  // namespace

TEST_F(DepthChartTest, PlayerListAndCombos) {
    const auto& e = dlg.Entries();
    ASSERT_EQ(e.size(), 200u) << "199 entries and the nobody entry";
    EXPECT_EQ(e[CInGameDepthChartDlg::kNobody].comboText, "   ");
    EXPECT_EQ(e[0].comboText, "QB 1 Last46");
    EXPECT_EQ(e[0].headingText, "1 First46 Last46 QB");
    // The first running-back combo: its own player first, then every back the slot kind allows.
    const std::vector<int> rb = dlg.ComboEntries(0);
    // Asserted because the first element is read next. That the slot's own player leads the list
    // lets the combo show the current choice at its top.
    ASSERT_GE(rb.size(), 3u);
    EXPECT_EQ(e[static_cast<size_t>(rb[0])].player, g.m_roster[f.EntryAt(1, 2, 0)][kPlayer]);
    for (int i : rb) EXPECT_NE(e[static_cast<size_t>(i)].group, kGroupQB);
    EXPECT_EQ(dlg.CheckChart(), "") << "the game's own chart is a good one";
}

TEST_F(DepthChartTest, InjuredPlayersMarkedOrLeftOut) {
    const int minor = f.EntryAt(1, 5, 0), out = f.EntryAt(1, 6, 1);
    PlayerRecord& m = f.players[static_cast<size_t>(g.m_roster[minor][kPlayer])];
    // One week is left of an injury of three: such a player stays in the list, with marks. The
    // other is out for 20 weeks and must not be listed.
    m.SetInjuryTypeId(1), m.SetInjuryWeeksAtStart(3), m.SetWeeksOut(1);
    PlayerRecord& o = f.players[static_cast<size_t>(g.m_roster[out][kPlayer])];
    o.SetInjuryTypeId(3), o.SetInjuryWeeksAtStart(20), o.SetWeeksOut(20);
    f.players[static_cast<size_t>(g.m_roster[f.EntryAt(1, 24, 0)][kPlayer])].SetRosterStatus(kRosterInactive);
    // The list is a copy made from the records, so the changes above show only after it is built
    // again.
    dlg.BuildPlayerList();
    EXPECT_EQ(EntryOfPlayer(out), -1) << "cannot play";
    EXPECT_EQ(EntryOfPlayer(f.EntryAt(1, 24, 0)), -1) << "inactive";
    const auto& entry = dlg.Entries()[static_cast<size_t>(EntryOfPlayer(minor))];
    EXPECT_EQ(entry.comboText, "**FL 11 Last56");
    EXPECT_EQ(entry.headingText, "11 x-First56 Last56 FL");
    EXPECT_EQ(dlg.ReportHeading(EntryOfPlayer(minor)), " 11 First56 Last56 FL - Injured");
    // The split end who cannot play left his slot empty: OK refuses until it is filled.
    EXPECT_EQ(dlg.SlotEntry(CInGameDepthChartDlg::WordOfCombo(11)), CInGameDepthChartDlg::kNobody);
    EXPECT_EQ(dlg.CheckChart(),
              "Not all Wide Receiver positions are filled. Please fill all positions in the depth chart before "
              "continuing. Use the scout recommendations button to fill the chart quickly.");
}

TEST_F(DepthChartTest, ChecksInTheirOrder) {
    const int rb1 = f.EntryAt(1, 2, 0), fb1 = f.EntryAt(1, 3, 0), te1 = f.EntryAt(1, 4, 0);
    const int fl1 = f.EntryAt(1, 5, 0), fl2 = f.EntryAt(1, 5, 1), se1 = f.EntryAt(1, 6, 0);
    const std::string again = " Please move another player into that position.";
    struct Case {
        int combo, entry;
        std::string message;
    };
    // The first four put a starter into a starting slot of another position, the next four put one
    // player twice at the same position, and the last two empty a slot. The first pair of messages
    // differs by the kind of clash, so a check made in the wrong turn gives the wrong text.
    const Case cases[] = {
        {3, rb1, "Your starting Running Back is also listed as starting elsewhere." + again},
        {5, fb1, "Your starting Fullback is also listed as starting elsewhere." + again},
        {8, te1, "Your starting Tight End is also listed as starting elsewhere." + again},
        {10, fl1, "Your starting Flanker is also listed as starting elsewhere." + again},
        {1, rb1, "You have the same Running Back at two positions in the depth chart." + again},
        {4, fb1, "You have the same Fullback at two positions in the depth chart." + again},
        {7, te1, "You have the same Tight End at two positions in the depth chart." + again},
        {11, fl1, "You have the same Wide Receiver at two positions in the depth chart." + again},
        {14, -1,
         "Not all Running Back positions are filled. Please fill all positions in the depth chart before "
         "continuing. Use the scout recommendations button to fill the chart quickly."},
        {6, -1,
         "Not all Tight End positions are filled. Please fill all positions in the depth chart before "
         "continuing. Use the scout recommendations button to fill the chart quickly."},
    };
    for (const Case& c : cases) {
        // Building again takes the slots back from the team record, which no case has changed, so
        // each case starts from a good chart with a single fault.
        dlg.BuildPlayerList();
        Set(c.combo, c.entry);
        EXPECT_EQ(dlg.CheckChart(), c.message) << c.combo;
    }
    // Allowed: a back who is also a situational back; a tight end who is a backup receiver.
    dlg.BuildPlayerList();
    Set(12, rb1);
    Set(9, f.EntryAt(1, 4, 1));
    EXPECT_EQ(dlg.CheckChart(), "");
    (void)fl2, (void)se1;
}

// OK writes the slots to the team record; Recommend followed by Cancel leaves it as it was.
TEST_F(DepthChartTest, OkWritesRecommendAndCancelDoNot) {
    // A full copy, taken before the scout's function can touch the record, to compare against
    // after both screens.
    const TeamRecord before = f.teams[1];
    // This scout writes straight into the team record, as it swaps the first two backs there. The
    // screen therefore has to show the result and still put the record back until OK is pressed.
    dlg.m_recommend = [&](int team) {
        // The scout's chart: the second back first.
        TeamRecord& t = f.teams[static_cast<size_t>(team)];
        const int first = t.DepthSlot(kRB1);
        t.SetDepthSlot(kRB1, t.DepthSlot(kRB2));
        t.SetDepthSlot(kRB2, first);
    };
    {
        CInGameDepthChartDlg screen;
        screen.m_logic = dlg.m_logic;
        screen.m_userTeam = 1;
        screen.m_recommend = dlg.m_recommend;
        // The steps are queued before DoModal and carried out while the screen is open, which is
        // why the chart is read in a Do step and kept in a variable outside.
        headless::Driver d;
        int first = -1;
        d.Click(CInGameDepthChartDlg::IDC_RECOMMEND).Do([&](CWnd& s) {
            auto& c = static_cast<CInGameDepthChartDlg&>(s);
            first = c.Entries()[static_cast<size_t>(c.SlotEntry(CInGameDepthChartDlg::WordOfCombo(0)))].id;
        });
        d.End(IDCANCEL);
        screen.DoModal();
        EXPECT_EQ(first, before.DepthSlot(kRB2)) << "the screen shows the scout's chart";
        EXPECT_EQ(screen.m_changed, 0);
        // All bytes of the record are compared, so a change to some field other than the two slots
        // would show as well.
        EXPECT_EQ(0, std::memcmp(&before, &f.teams[1], sizeof before)) << "the record is as it was";
    }
    CInGameDepthChartDlg screen;
    screen.m_logic = dlg.m_logic;
    screen.m_userTeam = 1;
    screen.m_recommend = dlg.m_recommend;
    headless::Driver d;
    // The cancelled screen left the record unchanged, so one press swaps the backs exactly once
    // from the chart in before. A swap left over from the first screen would be undone by this one
    // and the checks below would fail.
    d.Click(CInGameDepthChartDlg::IDC_RECOMMEND).End(IDOK);
    EXPECT_EQ(screen.DoModal(), IDOK);
    EXPECT_EQ(screen.m_changed, 1);
    EXPECT_EQ(f.teams[1].DepthSlot(kRB1), before.DepthSlot(kRB2));
    EXPECT_EQ(f.teams[1].DepthSlot(kRB2), before.DepthSlot(kRB1));
    EXPECT_EQ(f.teams[1].DepthSlot(kQB1), before.DepthSlot(kQB1)) << "the quarterbacks are not the screen's";
}

TEST_F(DepthChartTest, AFullRosterKeepsTheListToItsSize) {
    // 160 more players of the team (206 in all): the list stops at 199 entries, the nobody
    // entry after them.
    const size_t first = f.players.size();
    // Each new player is a copy of player 50, who is on this team, with an id of his own so that
    // the slots can tell them apart. Uniform numbers run from 1 to 99 and start again. The name
    // lists grow in step, because they are read by the player's index.
    for (int k = 0; k < 160; ++k) {
        PlayerRecord p = f.players[50];
        p.SetId(5000 + k);
        p.SetUniformNumber(k % 99 + 1);
        f.players.push_back(p);
        f.lastNames.push_back(f.lastNames[50]);
        f.firstNames.push_back(f.firstNames[50]);
    }
    f.counts.SetPlayers(static_cast<int>(f.players.size()));
    // push_back may move the vectors to new memory, so pointers bound in SetUp could point at
    // freed storage. Binding again and setting the three arrays and the count comes before the
    // list is built.
    BindGameLeague(dlg.m_logic, g);
    dlg.m_logic.m_pPlayers = f.players.data();
    dlg.m_logic.m_pLastNames = f.lastNames.data();
    dlg.m_logic.m_pFirstNames = f.firstNames.data();
    dlg.BuildPlayerList();
    int listed = 0;
    for (int i = 0; i < CInGameDepthChartDlg::kMaxEntries; ++i)
        listed += dlg.Entries()[static_cast<size_t>(i)].player >= 0;
    EXPECT_EQ(listed, 199);
    EXPECT_EQ(dlg.Entries()[CInGameDepthChartDlg::kNobody].player, -1);
    EXPECT_GT(first, 0u);
}

TEST_F(DepthChartTest, ReportRowsByPositionGroup) {
    const int qb = EntryOfPlayer(f.EntryAt(1, 1, 0)), cb = -1;
    const auto rows = dlg.ReportRows(qb);
    // Asserted first, since rows 12 and 13 are read below.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_STREQ(rows[0].name, "Screen Passes");
    EXPECT_STREQ(rows[12].name, "Scramble Frequency");
    EXPECT_STREQ(rows[13].name, "Avoid Fumbles");
    EXPECT_EQ(dlg.ReportRows(CInGameDepthChartDlg::kNobody).size(), 0u) << "nobody has no report";
    (void)cb;
}
