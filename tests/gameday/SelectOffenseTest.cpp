// Select Offense: the formations a quarterback knows, the quarterback list and its change flags,
// the skill players picked for a formation, the play list and its names, the stamina report,
// and the screen's buttons as a user meets them.
#include <gtest/gtest.h>

#include "WatchFixture.h"
#include "gameday/CallPlay.h"
#include "gameday/InGameDepthChartDlg.h"
#include "gameday/OffensivePlayDlg.h"
#include "gameday/SelectOffenseDlg.h"
#include "platform/Headless.h"

namespace {

// The test framework builds a new object for each test, so edits to rosters, injuries and depth
// slots do not reach the next one.
class SelectOffenseTest : public ::testing::Test {
protected:
    // The user's team (the visitors, side 1) has the ball.
    WatchFixture f{29, 1};
    // Members are initialised in the order of their declaration, so this reference has to stay
    // below the fixture it points into.
    CGameWindowDlg& g = f.g();
    CSelectOffenseDlg dlg;
    // The situation is set before PrepareOffense because the dialog is filled from the game as it
    // stands at that call.
    void SetUp() override {
        headless::Reset();
        f.Situation(1, 40, 1, 10, 1, 10, 0);
        CCallPlay(g, nullptr).PrepareOffense(dlg);
    }
    void TearDown() override { headless::Reset(); }
    // Gives the roster entry in a depth slot of side 1, not a player index. An empty slot gives a
    // negative number, which must not be used to index the roster.
    int Depth(int slot) const { return dlg.m_depth[1][slot]; }
    // Goes from depth slot to roster entry, to player, to quarterback record. It returns a
    // reference, so a test's changes land in the data the dialog reads.
    QuarterbackRecord& QbOf(int slot) {
        return f.quarterbacks[static_cast<size_t>(
            f.players[static_cast<size_t>(g.m_roster[Depth(slot)][kPlayer])].QuarterbackIndex())];
    }
};

// Builds a play with one receiver or one runner. A pass ignores the finesse argument and a run
// ignores the route.
PlayCall Play(int pass, int type, int slot, int route = 0, int finesse = 0, int shotgun = 0) {
    return pass ? WatchFixture::Pass(0, type, slot, route, 0, 0, 0, shotgun)
                : WatchFixture::Run(0, type, slot, finesse, shotgun);
}

}  // namespace

// A run's number is the runner's digit followed by the play type: 2 for slot 1, 3 for the
// fullback, 5 for the flanker, so the flanker with type 7 is 57. A quarterback's run has no number
// and names the gap instead.
TEST(SelectOffenseRules, PlayNames) {
    struct Case {
        PlayCall play;
        int formation;
        const char* name;
    };
    // The last three values are the second receiver's pass type, slot and route: type 7 is Deep,
    // slot 5 the split end, route 5 Fly. The same play is named under formations 0 and 4 to show
    // that the receiver's name follows the formation passed in.
    PlayCall twoReceivers = WatchFixture::Pass(0, 3, 4, 1, 7, 5, 5);
    PlayCall shotgunTwo = WatchFixture::Pass(15, 0, 2, 6, 2, 3, 2, 1);
    // The digit belongs to the slot and the name to the formation: slot 1 in formation 16 reads
    // WR5 but still runs a 21. Route 0 has no word, which leaves "TE -Scr".
    const Case cases[] = {
        {Play(0, 4, 1), 0, "RB 24 Blast"},
        {Play(0, 3, 2), 3, "FB 33 Blast"},
        {Play(0, 2, 1, 0, 1), 0, "RB 22 Counter"},
        {Play(0, 0, 1), 9, "RB 20 Sweep"},
        {Play(0, 6, 1), 9, "RB 26 Sprint"},
        {Play(0, 5, 1), 9, "RB 25 Smash"},
        {Play(0, 7, 4, 0, 1), 0, "FL 57 Reverse"},
        {Play(0, 3, 0), 17, "QB Run Inside LG"},
        {Play(0, 4, 0, 0, 1), 16, "QB Draw Inside RG"},
        {Play(0, 5, 0), 16, "QB Run Inside RT"},
        {Play(0, 1, 1, 0, 1, 1), 16, "Shotgun, WR5 21 Trap"},
        {twoReceivers, 0, "FL Curl-11, SE Fly-Deep"},
        {twoReceivers, 4, "FL Curl-11, TE2 Fly-Deep"},
        {shotgunTwo, 15, "Shotgun, FL2 Right-Scr, SE2 Cross-7"},
        {Play(1, 0, 3, 0), 17, "TE -Scr"},
    };
    for (const Case& c : cases) EXPECT_EQ(CSelectOffenseDlg::BuildPlayName(c.play, c.formation), c.name) << c.name;
}

TEST(SelectOffenseRules, SlotNamesByFormation) {
    // The function returns C strings, so the characters have to be compared and not the pointers.
    EXPECT_STREQ(CSelectOffenseDlg::SlotAbbrev(0, 5), "SE");
    EXPECT_STREQ(CSelectOffenseDlg::SlotAbbrev(7, 5), "TE2");
    EXPECT_STREQ(CSelectOffenseDlg::SlotAbbrev(11, 3), "FL2");
    EXPECT_STREQ(CSelectOffenseDlg::SlotAbbrev(16, 1), "WR5");
    EXPECT_STREQ(CSelectOffenseDlg::SlotAbbrev(17, 4), "TE3");
    EXPECT_STREQ(CSelectOffenseDlg::SlotAbbrev(18, 1), "") << "the kicking units have none";
    EXPECT_STREQ(CSelectOffenseDlg::SlotAbbrev(19, 0), "");
}

// A quarterback who does not know the remembered formation opens the screen on the lowest one he
// knows; the goal-line formation and the kicking units are always there.
TEST_F(SelectOffenseTest, FormationsTheQuarterbackKnows) {
    QuarterbackRecord& q = QbOf(0);
    // Only formations 0 to 16 are a matter of the quarterback's knowledge; 17 to 19 have no flag
    // set here and must come out allowed all the same.
    for (int k = 0; k <= 16; ++k) q.SetKnowsFormation(k, k >= 5 ? 1 : 0);
    dlg.m_formation = 2;
    // True reports that the formation had to be changed. From 2 the choice moves to 5, the lowest
    // one allowed.
    EXPECT_TRUE(dlg.UpdateFormationAvailability());
    EXPECT_EQ(dlg.m_formation, 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(dlg.m_formationAllowed[k], 0);
    for (int k = 5; k < 20; ++k) EXPECT_EQ(dlg.m_formationAllowed[k], 1);
    // With all 17 flags cleared the same rule of the lowest allowed formation ends at 17.
    for (int k = 0; k <= 16; ++k) q.SetKnowsFormation(k, 0);
    dlg.m_formation = 3;
    EXPECT_TRUE(dlg.UpdateFormationAvailability());
    EXPECT_EQ(dlg.m_formation, 17) << "only the goal-line formation and the kicks are left";
    EXPECT_EQ(dlg.m_playKind, 0);
    // The call just before has already moved the formation to 17, so this one finds nothing to
    // change.
    EXPECT_FALSE(dlg.UpdateFormationAvailability()) << "a formation he knows stays";
}

// A set flag means that man is passed over: 1,1 stands for the third quarterback and 1,0 for the
// second. A clear flag 0 means the starter, whatever flag 1 holds.
TEST_F(SelectOffenseTest, QuarterbackChangeFlags) {
    dlg.ChooseQuarterback(2);
    EXPECT_EQ(dlg.m_quarterbackFlags[1][0], 1);
    EXPECT_EQ(dlg.m_quarterbackFlags[1][1], 1);
    EXPECT_EQ(dlg.m_quarterbackFlags[1][2], 0);
    EXPECT_EQ(dlg.m_lineups[0][0], Depth(kQB3));
    // Has to come after the choice of the third man, because only then is there a set flag 1 to be
    // left over.
    dlg.ChooseQuarterback(0);
    EXPECT_EQ(dlg.m_quarterbackFlags[1][0], 0);
    EXPECT_EQ(dlg.m_quarterbackFlags[1][1], 1) << "choosing the starter again clears flag 0 only";
    EXPECT_EQ(dlg.m_lineups[0][0], Depth(kQB1));
    // Flag 1 is still set from the first choice, so choosing the second man must clear it;
    // otherwise the pair would mean the third.
    dlg.ChooseQuarterback(1);
    EXPECT_EQ(dlg.m_quarterbackFlags[1][0], 1);
    EXPECT_EQ(dlg.m_quarterbackFlags[1][1], 0);
    EXPECT_EQ(CSelectOffenseDlg::QuarterbackSlot(dlg.m_quarterbackFlags[1]), 1);
    EXPECT_EQ(dlg.m_quarterbackFlags[0][0], 0) << "the other side's flags are not touched";
}

TEST_F(SelectOffenseTest, QuarterbackListWithInjuries) {
    // The second quarterback carries a small injury, the third one he cannot play with.
    PlayerRecord& second = f.players[static_cast<size_t>(g.m_roster[Depth(kQB2)][kPlayer])];
    // One week out of an injury that began at three keeps him on the list, marked Probable; twenty
    // out of twenty takes the third man off.
    second.SetInjuryTypeId(1);
    second.SetInjuryWeeksAtStart(3);
    second.SetWeeksOut(1);
    PlayerRecord& third = f.players[static_cast<size_t>(g.m_roster[Depth(kQB3)][kPlayer])];
    third.SetInjuryTypeId(3);
    third.SetInjuryWeeksAtStart(20);
    third.SetWeeksOut(20);
    // A row carries its quarterback slot beside the text, because leaving a man out makes row
    // numbers and slots differ.
    std::vector<CSelectOffenseDlg::QuarterbackRow> rows = dlg.QuarterbackRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].slot, 0);
    EXPECT_EQ(rows[0].text, "1 First46 Last46");
    EXPECT_EQ(rows[1].slot, 1);
    EXPECT_EQ(rows[1].text, "2 First47 Last47 (Probable)");
    dlg.m_qbSlot = 2;  // the man on the field is listed even when he cannot play
    rows = dlg.QuarterbackRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].text, "3 First48 Last48 (Very Doubtful)");
}

TEST_F(SelectOffenseTest, SkillPlayersForTheFormationAndSituation) {
    // Formation, down and distance are all set by hand, since each of them influences who is
    // picked. First and 10 gives the plain starters.
    dlg.m_formation = 0;
    dlg.m_down = 1;
    dlg.m_toGo = 10;
    dlg.AssignSkillPositions();
    EXPECT_EQ(dlg.m_lineups[0][1], Depth(kRB1));
    EXPECT_EQ(dlg.m_lineups[0][2], Depth(kFB1));
    EXPECT_EQ(dlg.m_lineups[0][3], Depth(kTE1));
    EXPECT_EQ(dlg.m_lineups[0][4], Depth(kFL1));
    EXPECT_EQ(dlg.m_lineups[0][5], Depth(kSE1));
    // Down and distance work together on the back in slot 1: third and 2 takes the short-yardage
    // back, third and 12 the certain-pass back, second and 15 the passing-down back.
    dlg.m_down = 3;
    dlg.m_toGo = 2;
    dlg.AssignSkillPositions();
    EXPECT_EQ(dlg.m_lineups[0][1], Depth(kShortYardageBack)) << "third and 2";
    dlg.m_toGo = 12;
    dlg.AssignSkillPositions();
    EXPECT_EQ(dlg.m_lineups[0][1], Depth(kCertainPassBack)) << "third and 12";
    dlg.m_down = 2;
    dlg.m_toGo = 15;
    dlg.AssignSkillPositions();
    EXPECT_EQ(dlg.m_lineups[0][1], Depth(kPassingDownBack)) << "second and 15";
    // A tired starter gives way to the first fresh fallback.
    dlg.m_down = 1;
    // First and 10 would give the first back again, so a different man in slot 1 can only come
    // from his condition.
    dlg.m_toGo = 10;
    dlg.m_fatigueLimit = 60;
    // 55 is under the limit of 60, so he counts as tired. He stays so for the rest of the test,
    // including the picks for formations 1 and 15.
    dlg.m_roster[Depth(kRB1)][kCondition] = 55;
    dlg.AssignSkillPositions();
    EXPECT_EQ(dlg.m_lineups[0][1], Depth(kRB2));
    // The formation's personnel words: the two-tight-end I puts the second tight end in slot 5.
    dlg.m_formation = 1;
    dlg.AssignSkillPositions();
    EXPECT_EQ(dlg.m_lineups[0][5], Depth(kTE2));
    // Slot 3 of the four-receiver formation asks for any receiver (personnel 15): the first
    // fresh one not yet picked, in roster order.
    dlg.m_formation = 15;
    dlg.AssignSkillPositions();
    // The group is checked and not the man, as any fresh tight end or wide receiver satisfies this
    // slot.
    const int slot3 = dlg.m_lineups[0][3];
    EXPECT_TRUE(dlg.m_roster[slot3][kPositionGroup] == kGroupTE || dlg.m_roster[slot3][kPositionGroup] == kGroupWR);
    // Compares the ten pairs of slots 1 to 5. A man already picked has to be skipped when a later
    // slot draws from the same group.
    for (int s = 1; s <= 5; ++s)
        for (int t = s + 1; t <= 5; ++t) EXPECT_NE(dlg.m_lineups[0][s], dlg.m_lineups[0][t]) << "one man a slot";
}

TEST_F(SelectOffenseTest, PlayListRows) {
    dlg.m_formation = 0;
    dlg.m_passCall = 0;
    // The strength filters the runs, so the list holds those to one side only, followed by the
    // special play, which comes last.
    dlg.m_strengthRight = 0;
    std::vector<CSelectOffenseDlg::PlayRow> rows = dlg.PlayRows();
    ASSERT_EQ(rows.size(), 4u) << "three runs to the left and the kneel-down";
    EXPECT_EQ(rows[0].code, 0);
    EXPECT_EQ(rows[0].name, "RB 23 Blast");
    EXPECT_EQ(rows.back().code, CSelectOffenseDlg::kSpecialPlay);
    EXPECT_EQ(rows.back().name, "Kneel Down");
    dlg.m_strengthRight = 1;
    rows = dlg.PlayRows();
    // The code is the play's place in the book and not its row: the three runs to the left take 0
    // to 2, so the first to the right is 3.
    EXPECT_EQ(rows[0].code, 3) << "runs to the right have their own key";
    EXPECT_EQ(rows[0].name, "RB 24 Blast");
    dlg.m_passCall = 1;
    // Type 0 brings the short passes and type 3 the longer ones. The special play of a pass call
    // is the spike in place of the kneel-down.
    dlg.m_playType = 0;
    rows = dlg.PlayRows();
    ASSERT_EQ(rows.size(), 3u) << "the two short passes and the spike";
    EXPECT_EQ(rows[0].name, "TE Curl-2, FL Slant-7");
    EXPECT_EQ(rows.back().name, "Spike Ball");
    dlg.m_playType = 3;
    EXPECT_EQ(dlg.PlayRows().size(), 3u) << "the two longer passes and the spike";
    // The unit and the play kind are changed together; the kind is what turns the list into the
    // kick and its two fakes.
    dlg.m_formation = CSelectOffenseDlg::kPuntUnit;
    dlg.m_playKind = 1;
    rows = dlg.PlayRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, "Fake Punt Pass");
    dlg.m_formation = CSelectOffenseDlg::kFieldGoalUnit;
    dlg.m_playKind = 2;
    EXPECT_EQ(dlg.PlayRows().size(), 3u);
    dlg.m_isTry = 1;
    rows = dlg.PlayRows();
    ASSERT_EQ(rows.size(), 1u) << "a try has no fakes";
    EXPECT_EQ(rows[0].name, "Field Goal/PAT");
    // Without any play of the formation in the book only the kneel-down is left.
    f.counts.SetPlayCalls(0);
    dlg.m_formation = 0;
    dlg.m_playKind = 0;
    dlg.m_passCall = 0;
    rows = dlg.PlayRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Kneel Down");
}

TEST_F(SelectOffenseTest, CallingARow) {
    // The play kind decides how a row's code is read: as a place in the book here, as a kick or a
    // fake further down.
    dlg.m_playKind = 0;
    // The call is copied field by field: type 4 is the 15-yard pass, receiver 4 the flanker, route
    // 4 the slant; then receiver 3, the tight end, with route 1, the curl, and type 2 for 7 yards.
    dlg.CallPlayRow(38);  // Pro: FL slant -15 with the tight end's curl -7 second
    EXPECT_EQ(dlg.m_called, 1);
    EXPECT_EQ(dlg.m_passCall, 1);
    EXPECT_EQ(dlg.m_playType, 4);
    EXPECT_EQ(dlg.m_callPrimaryReceiver, 4);
    EXPECT_EQ(dlg.m_callPrimaryRoute, 4);
    EXPECT_EQ(dlg.m_callSecondaryReceiver, 3);
    EXPECT_EQ(dlg.m_callSecondaryRoute, 1);
    EXPECT_EQ(dlg.m_callSecondaryPassType, 2);
    // Follows a pass on the same dialog, so the pass flag must be cleared and not merely left
    // alone.
    dlg.CallPlayRow(2);  // a finesse run
    EXPECT_EQ(dlg.m_passCall, 0);
    EXPECT_EQ(dlg.m_finesseRun, 1);
    EXPECT_EQ(dlg.m_callRunner, 1);
    dlg.CallPlayRow(CSelectOffenseDlg::kSpecialPlay);
    EXPECT_EQ(dlg.m_playType, 8) << "the kneel-down";
    dlg.m_playKind = 2;
    // The fake is stored as 1 for a run and 2 for a pass.
    dlg.CallPlayRow(CSelectOffenseDlg::kFakeRun);
    EXPECT_EQ(dlg.m_fakeKick, 1);
    dlg.CallPlayRow(CSelectOffenseDlg::kFakePass);
    EXPECT_EQ(dlg.m_fakeKick, 2);
}

TEST_F(SelectOffenseTest, StaminaMarks) {
    // A fullback of endurance 260 has no carries in him: FULL before his first, NONE after it.
    const int fullback = Depth(kFB1);
    f.players[static_cast<size_t>(dlg.m_roster[fullback][kPlayer])][kAttrEndurance] = 260;
    dlg.m_formation = 0;
    // Places him in the lineup by hand, so that his line carries the (FB) label searched for
    // below.
    dlg.m_lineups[0][2] = fullback;
    // Builds the report anew at each call, so a change to the roster shows at once. A man who is
    // not found gives an empty string, which makes the expectation fail.
    auto lineOf = [&](const std::string& name) {
        for (const SkillReportLine& l : dlg.StaminaReport())
            if (l.text.find(name) != std::string::npos && l.text.find("\tFULL") + l.text.find("\tNONE") != 0)
                return l.text;
        return std::string();
    };
    const std::string name = f.lastNames[static_cast<size_t>(dlg.m_roster[fullback][kPlayer])].c_str();
    EXPECT_NE(lineOf(name).find("(FB)\t0\t0\t0.0\t0\tFULL"), std::string::npos) << lineOf(name);
    // With no carries in him the first one already exceeds what he has, so the mark goes from FULL
    // straight to NONE.
    dlg.m_roster[fullback][kRushAttempts] = 1;
    dlg.m_roster[fullback][kRushYards] = -1;
    EXPECT_NE(lineOf(name).find("(FB)\t1\t-1\t-1.0\t0\tNONE"), std::string::npos) << lineOf(name);
    // The arguments are carries, the carries he has in him, and the quarter. Zero of zero must
    // give FULL without a division by zero.
    EXPECT_EQ(CSkillPlayerReport::StaminaMark(0, 0, 1), std::string("FULL"));
    EXPECT_EQ(CSkillPlayerReport::StaminaMark(5, 20, 3), std::string("FULL")) << "25 per cent";
    // In the first quarter 20 counts as 10, so 5 carries are 50 per cent; in the third the same 5
    // are 25 per cent.
    EXPECT_EQ(CSkillPlayerReport::StaminaMark(5, 20, 1), std::string("GOOD")) << "halved in the first half";
    // 17 of 20 is 85 per cent, 19 of 20 is 95, and 26 of 20 is 130, beyond what he has.
    EXPECT_EQ(CSkillPlayerReport::StaminaMark(17, 20, 4), std::string("FAIR"));
    EXPECT_EQ(CSkillPlayerReport::StaminaMark(19, 20, 4), std::string("POOR"));
    EXPECT_EQ(CSkillPlayerReport::StaminaMark(26, 20, 4), std::string("NONE"));
}

// The screen as a user meets it: the remembered call latched, the run and pass buttons off on a
// kick, the describe cell opening the offensive play (whose choice comes back), the depth chart
// accepted and mapped back, and a play called.
TEST_F(SelectOffenseTest, TheScreen) {
    headless::Driver drive;
    bool latchedRun = false, kickOff = false;
    int describedSlot1 = -1;
    drive
        .Do([&](CWnd& s) {
            auto& d = static_cast<CSelectOffenseDlg&>(s);
            auto button = [&](int id) { return static_cast<CMarrBtn*>(s.GetDlgItem(id)); };
            // One button from each group must show the remembered call, while the pass button
            // stays released because the call is a run.
            latchedRun = button(CSelectOffenseDlg::IDC_RUN_PLAY)->m_nMode == CMarrBtn::kModeLatched &&
                button(CSelectOffenseDlg::IDC_FIRST_FORMATION)->m_nMode == CMarrBtn::kModeLatched &&
                button(CSelectOffenseDlg::IDC_STRENGTH_LEFT)->m_nMode == CMarrBtn::kModeLatched &&
                button(CSelectOffenseDlg::IDC_SHORT_PASS)->m_nMode == CMarrBtn::kModeNormal;
            EXPECT_EQ(d.m_list.GetItemCount(), 4);
            // The cell's text separates a play that can be described, "1", from one that cannot,
            // "2".
            EXPECT_EQ(d.m_list.GetItemText(0, CSelectOffenseDlg::kColDescribe), "1");
            EXPECT_EQ(d.m_list.GetItemText(3, CSelectOffenseDlg::kColDescribe), "2") << "no describe for a kneel-down";
        })
        .Click(CSelectOffenseDlg::IDC_PUNT_UNIT)
        .Do([&](CWnd& s) {
            // Read while the punt unit is chosen; the next click returns to an ordinary formation,
            // which the later steps need to get a list of plays.
            kickOff = !s.GetDlgItem(CSelectOffenseDlg::IDC_RUN_PLAY)->IsWindowEnabled() &&
                !s.GetDlgItem(CSelectOffenseDlg::IDC_MEDIUM_LONG_PASS)->IsWindowEnabled();
        })
        .Click(CSelectOffenseDlg::IDC_FIRST_FORMATION + 3)
        .Do([&](CWnd& s) {
            // Describe the first play and put the third back in the first slot.
            headless::Driver play;
            // The play's screen opens inside the click below, so its script has to be ready before
            // that click.
            play.Do([&](CWnd& p) {
                auto& o = static_cast<COffensivePlayDlg&>(p);
                // The combo is selected by position among the candidates, so the third back is
                // searched for by roster entry instead of assuming his place.
                for (size_t i = 0; i < o.Candidates().size(); ++i)
                    if (o.Candidates()[i].entry == Depth(kRB3))
                        headless::SelectCombo(p, COffensivePlayDlg::IDC_FIRST_SLOT, static_cast<int>(i));
            });
            // Returns only when the play's screen has closed, so the lineup read next already
            // holds the choice made there.
            headless::ClickRow(s, CSelectOffenseDlg::IDC_PLAYS, 0, CSelectOffenseDlg::kColDescribe);
            describedSlot1 = static_cast<CSelectOffenseDlg&>(s).m_lineups[0][1];
        })
        .ClickRow(CSelectOffenseDlg::IDC_PLAYS, 1, CSelectOffenseDlg::kColName)
        .ClickRow(CSelectOffenseDlg::IDC_PLAYS, 1, CSelectOffenseDlg::kColCallPlay);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(latchedRun);
    EXPECT_TRUE(kickOff);
    EXPECT_EQ(describedSlot1, Depth(kRB3));
    EXPECT_EQ(dlg.m_called, 1);
    EXPECT_EQ(dlg.m_formation, 3);
    EXPECT_EQ(dlg.m_lineups[0][1], Depth(kRB3)) << "the user's back plays";
}

TEST_F(SelectOffenseTest, EscapeAndTheCoachLeaveTheCallToHim) {
    // Both ways of leaving must give the same result: no call and no time out.
    for (int end : {IDOK, IDCANCEL}) {
        // A fresh dialog for each ending, so that the second pass does not inherit anything from
        // the first.
        CSelectOffenseDlg screen;
        CCallPlay(g, nullptr).PrepareOffense(screen);
        headless::Driver d;
        // A formation is changed first, to show that a change alone does not amount to a call.
        d.Click(CSelectOffenseDlg::IDC_FIRST_FORMATION + 5).End(end);
        screen.DoModal();
        EXPECT_EQ(screen.m_called, 0) << end;
        EXPECT_EQ(screen.m_timeOutCalled, 0) << end;
    }
}

TEST_F(SelectOffenseTest, TheDepthChartsChangesReachTheLineup) {
    // The team record's chart: the third back made the first.
    TeamRecord& team = f.teams[1];
    // The team record stores player ids while the dialog stores roster entries, so each slot is
    // translated through the roster; an empty slot becomes id 0.
    for (int slot = 0; slot < 63; ++slot) {
        const int e = Depth(slot);
        team.SetDepthSlot(slot, e >= 0 ? f.players[static_cast<size_t>(g.m_roster[e][kPlayer])].Id() : 0);
    }
    // The chart has no third tight end: the second flanker stands in, so that it can be saved.
    team.SetDepthSlot(kTE3, f.players[static_cast<size_t>(g.m_roster[Depth(kFL2)][kPlayer])].Id());
    // Both entries are taken before the chart runs, since afterwards the same slots give the
    // exchanged men.
    const int third = Depth(kRB3), first = Depth(kRB1);
    headless::Driver drive;
    drive.Do([&](CWnd& s) {
        headless::Driver chart;
        chart.Do([&](CWnd& c) {
            auto& depth = static_cast<CInGameDepthChartDlg&>(c);
            // The third man is copied up before his own slot is emptied; in the other order the
            // first slot would receive -1.
            depth.SetSlotEntry(CInGameDepthChartDlg::WordOfCombo(0),
                               depth.SlotEntry(CInGameDepthChartDlg::WordOfCombo(2)));
            depth.SetSlotEntry(CInGameDepthChartDlg::WordOfCombo(2), -1);
        });
        chart.Do([&](CWnd& c) {
            // The third slot is empty now: OK refuses; fill it with the old starter.
            headless::End(c, IDOK);
            auto& depth = static_cast<CInGameDepthChartDlg&>(c);
            // A slot takes a position in the chart's own list and not a roster entry, so the old
            // starter is found there by his player number.
            for (size_t i = 0; i < depth.Entries().size(); ++i)
                if (depth.Entries()[i].player == g.m_roster[first][kPlayer])
                    depth.SetSlotEntry(CInGameDepthChartDlg::WordOfCombo(2), static_cast<int>(i));
        });
        // The second OK closes the chart, as every slot is filled again.
        chart.End(IDOK);
        // Opens the chart and plays its whole script before returning, so that script is complete
        // by this point.
        headless::Click(s, CSelectOffenseDlg::IDC_DEPTH_CHART);
    });
    // The offense screen itself is cancelled, yet the accepted chart must keep its effect on the
    // depth, the lineup and the team record.
    drive.End(IDCANCEL);
    dlg.DoModal();
    EXPECT_EQ(dlg.m_depth[1][kRB1], third);
    EXPECT_EQ(dlg.m_depth[1][kRB3], first);
    EXPECT_EQ(dlg.m_lineups[0][1], third) << "the skill players were picked again";
    EXPECT_EQ(team.DepthSlot(kRB1), f.players[static_cast<size_t>(g.m_roster[third][kPlayer])].Id());
}
