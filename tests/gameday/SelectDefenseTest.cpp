// Select Defense: the coverages each call allows, what a coverage sets, the report of the
// opposing skill players, and the screen's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WatchFixture.h"
#include "gameday/CallPlay.h"
#include "gameday/SelectDefenseDlg.h"
#include "gameday/SkillPlayerReport.h"
#include "platform/Headless.h"

namespace {

// Keeps only the wording of each row, so a case can compare content and order in a single
// equality; the other members of a row are not looked at.
std::vector<std::string> Texts(const std::vector<CSelectDefenseDlg::CoverageRow>& rows) {
    std::vector<std::string> t;
    for (const auto& r : rows) t.push_back(r.text);
    return t;
}

}  // namespace

// Each case pins the exact rows and their order. Blitz 3 leaves nothing deeper than 2-deep, blitz
// 2 still allows 3-deep, and 4-deep survives blitz 1. Formation 4 offers the flanker's double team
// but not the split end's, and formation 17 offers neither.
TEST(SelectDefenseRules, CoveragesOffered) {
    using V = std::vector<std::string>;
    // The fields stand in the argument order of CoverageRows. All five are plain ints, so the
    // compiler would accept two swapped values without a word.
    struct Case {
        int kind, blitz, runAggressive, emphasis, formation;
        V rows;
    };
    const Case cases[] = {
        {0, 3, 0, 0, 0, V{"Loose Man-to-Man", "Bump and Run", "2-Deep Zone"}},
        {0, 0, 1, 0, 0, V{"Loose Man-to-Man", "Bump and Run", "2-Deep Zone", "3-Deep Zone"}},
        {0, 1, 0, 1, 17, V{"Loose Man-to-Man", "Bump and Run", "2-Deep Zone", "3-Deep Zone", "4-Deep Zone"}},
        {0, 2, 0, 1, 4,
         V{"Loose Man-to-Man", "Loose Man-to-Man, Double FL", "Bump and Run", "Bump and Run, Double FL", "2-Deep Zone",
           "2-Deep Zone, Double FL", "3-Deep Zone", "3-Deep Zone, Double FL"}},
        {1, 0, 0, 0, 0, V{"Punt Return", "Punt Block", "Fake Punt Watch"}},
        {2, 3, 1, 1, 0, V{"Kick Block", "Fake Kick Watch"}},
    };
    // The five inputs are printed with a failure because all the cases share this one expectation.
    for (const Case& c : cases)
        EXPECT_EQ(Texts(CSelectDefenseDlg::CoverageRows(c.kind, c.blitz, c.runAggressive, c.emphasis, c.formation)),
                  c.rows)
            << c.kind << " " << c.blitz << " " << c.runAggressive << " " << c.emphasis << " " << c.formation;
    // Five coverages, each plain, with the flanker doubled and with the split end doubled: 5 x 3 =
    // 15 rows.
    EXPECT_EQ(CSelectDefenseDlg::CoverageRows(0, 0, 0, 1, 0).size(), 15u) << "everything";
}

// A code packs two choices as 3 x coverage + double team, so dividing by 3 gives the coverage and
// the remainder says who is doubled: 0 nobody, 1 the flanker, 2 the split end.
TEST(SelectDefenseRules, CoverageCodesSetTheCall) {
    CSelectDefenseDlg d;
    // 10 = 3 x 3 + 1: coverage 3 with double team 1, which is lineup slot 4.
    d.ApplyCoverage(10);  // 3-deep, double the flanker
    EXPECT_EQ(d.m_coverage, 3);
    EXPECT_EQ(d.m_doubleTeam, 1);
    EXPECT_EQ(d.m_doubleTeamSlot, 4);
    EXPECT_EQ(d.m_called, 1);
    // 5 = 3 x 1 + 2: coverage 1 with double team 2, which is lineup slot 5.
    d.ApplyCoverage(5);  // bump and run, double the split end
    EXPECT_EQ(d.m_coverage, 1);
    EXPECT_EQ(d.m_doubleTeam, 2);
    EXPECT_EQ(d.m_doubleTeamSlot, 5);
    // The values expected after this are those left by code 5, so this call has to follow that one
    // on the same dialog.
    d.ApplyCoverage(CSelectDefenseDlg::kPuntBlock);
    EXPECT_EQ(d.m_coverage, 1) << "a kick's row keeps the coverage as it was";
    EXPECT_EQ(d.m_doubleTeamSlot, 5);
}

TEST(SelectDefenseRules, TextsOfTheScreen) {
    EXPECT_EQ(CSelectDefenseDlg::FormationText(0, 14, 1), "Single-Back Formation, Trips WR, Strength = Right");
    // On a kick the play kind alone decides the text; the formation number plays no part in it.
    EXPECT_EQ(CSelectDefenseDlg::FormationText(1, 0, 0), "Punt Formation");
    EXPECT_EQ(CSelectDefenseDlg::FormationText(2, 18, 0), "Kick Formation");
    EXPECT_EQ(CSelectDefenseDlg::TimeOutText(1, 1, 1, 0),
              "You have 1 time out remaining. Time will expire if you do not call time out.");
    EXPECT_EQ(CSelectDefenseDlg::TimeOutText(0, 3, 1, 1), "");
}

TEST(SkillReport, AveragesAndOrder) {
    // An integer division of -1 by 2 gives 0 and would lose the sign, hence a case between 0 and
    // -1.
    EXPECT_EQ(CSkillPlayerReport::Average(-1, 2), "-0.5");
    EXPECT_EQ(CSkillPlayerReport::Average(-7, 2), "-3.5");
    EXPECT_EQ(CSkillPlayerReport::Average(82, 21), "3.9");
    // A player without an attempt has a zero divisor and must still get a printable average.
    EXPECT_EQ(CSkillPlayerReport::Average(0, 0), "0.0");
    WatchFixture f;
    CGameWindowDlg& g = f.g();
    // Side 1 has the ball in the four-receiver formation: backs 1 with 5 carries and 2 with 5
    // (the lower entry first), a quarterback who came in without a throw.
    const int back = f.EntryAt(1, 2, 0), other = f.EntryAt(1, 2, 1), qb2 = f.EntryAt(1, 1, 1);
    // Both backs get 5 carries, so only the tie rule can order them; the negative yards also check
    // the sign in the average, -3 / 5 = -0.6.
    g.m_roster[other][kRushAttempts] = 5;
    g.m_roster[other][kRushYards] = -3;
    g.m_roster[back][kRushAttempts] = 5;
    g.m_roster[back][kRushYards] = 20;
    // He is not in the lineup and has no throw, so this flag is what brings him into the passing
    // list.
    g.m_roster[qb2][kAppearedFlag] = 1;
    // Six slots are named; the language sets the remaining five to 0.
    int lineup[11] = {f.EntryAt(1, 1, 0), back, f.EntryAt(1, 5, 0), f.EntryAt(1, 5, 1), f.EntryAt(1, 6, 0),
                      f.EntryAt(1, 6, 1)};
    SkillReportInput in;
    in.roster = g.m_roster;
    in.side = 1;
    in.lineup = lineup;
    in.lastNames = f.lastNames.data();
    // Slots 2 and 3 get their own labels here, while the quarterback, back, flanker and split end
    // keep the default ones seen in the expected text.
    in.labels[2] = " (WR4)";
    in.labels[3] = " (WR3)";
    const std::vector<SkillReportLine> lines = CSkillPlayerReport::Build(in);
    std::vector<std::string> text;
    for (const auto& l : lines) text.push_back(l.text);
    // Tabs part the columns, and the later headings begin with a line break that makes the blank
    // line between sections. A man outside the lineup, such as Last50, has no position label.
    const std::vector<std::string> expected = {
        "Rushing\tAtt\tYards\tAve\tTD\r\n",
        "4 Last49 (RB)\t5\t20\t4.0\t0\r\n",
        "5 Last50\t5\t-3\t-0.6\t0\r\n",
        "\r\nPassing\tAtt\tComp\tYards\tAvg\tTD\tInt\r\n",
        "1 Last46 (QB)\t0\t0\t0\t0.0\t0\t0\r\n",
        "2 Last47\t0\t0\t0\t0.0\t0\t0\r\n",
        "\r\nReceiving\tCatch\tYards\tAve\tTD\r\n",
        "11 Last56 (WR4)\t0\t0\t0.0\t0\r\n",
        "12 Last57 (WR3)\t0\t0\t0.0\t0\r\n",
        "13 Last58 (FL)\t0\t0\t0.0\t0\r\n",
        "14 Last59 (SE)\t0\t0\t0.0\t0\r\n",
    };
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(lines[0].heading);
    EXPECT_FALSE(lines[1].heading);
}

// The screen: the caption names the user's front; a change of personnel, emphasis or blitz
// rebuilds the list and latches its button; a kick disables them; a click on any column of a
// row calls the defence.
TEST(SelectDefenseScreen, ButtonsListAndCall) {
    // The headless platform is driven through free functions and not through an object, so the
    // test resets it at both ends.
    headless::Reset();
    WatchFixture f(3, 0);
    CGameWindowDlg& g = f.g();
    f.Situation(1, 40, 1, 10, 1, 10, 0);
    CSelectDefenseDlg dlg;
    // Play kind and formation are set after this call, so that the row counts below do not depend
    // on what the preparation chose.
    CCallPlay(g, nullptr).PrepareDefense(dlg);
    dlg.m_playKind = 0;
    dlg.m_offenseFormation = 0;
    std::string caption;
    int before = 0, after = 0;
    bool latched = false;
    // The steps are only recorded here and run in order inside DoModal. They capture locals by
    // reference, so those must be declared earlier and outlive the dialog.
    headless::Driver drive;
    drive
        .Do([&](CWnd& s) {
            caption = s.GetWindowText();
            before = static_cast<CSelectDefenseDlg&>(s).m_list.GetItemCount();
        })
        .Click(CSelectDefenseDlg::IDC_BLITZ_3)
        .Do([&](CWnd& s) {
            auto& d = static_cast<CSelectDefenseDlg&>(s);
            after = d.m_list.GetItemCount();
            // Blitz and personnel are separate groups: a new blitz releases No Blitz but leaves
            // the Regular button latched.
            latched = static_cast<CMarrBtn*>(s.GetDlgItem(CSelectDefenseDlg::IDC_BLITZ_3))->m_nMode ==
                    CMarrBtn::kModeLatched &&
                static_cast<CMarrBtn*>(s.GetDlgItem(CSelectDefenseDlg::IDC_NO_BLITZ))->m_nMode ==
                    CMarrBtn::kModeNormal &&
                static_cast<CMarrBtn*>(s.GetDlgItem(CSelectDefenseDlg::IDC_REGULAR))->m_nMode == CMarrBtn::kModeLatched;
            EXPECT_EQ(d.m_list.GetNextItem(-1, LVNI_SELECTED), -1) << "the selection is lost";
        })
        .ClickRow(CSelectDefenseDlg::IDC_COVERAGES, 1, 0);
    // No step ends the dialog explicitly; the click on a row makes the call and closes it.
    dlg.DoModal();
    EXPECT_EQ(caption, "Select Defense - Basic Format is 43");
    // Four coverages with three rows each, 4 x 3 = 12; with the 4-deep rows it would be 15.
    EXPECT_EQ(before, 12) << "run emphasis without blitz: no 4-deep rows";
    EXPECT_EQ(after, 3);
    EXPECT_TRUE(latched);
    EXPECT_EQ(dlg.m_called, 1);
    EXPECT_EQ(dlg.m_coverage, 1) << "the second row: bump and run";
    EXPECT_EQ(dlg.m_blitzCount, 3);

    CSelectDefenseDlg kick;
    CCallPlay(g, nullptr).PrepareDefense(kick);
    kick.m_playKind = 1;
    // The front changes after PrepareDefense and the caption still shows it, so the screen takes
    // the front when it opens.
    f.teams[0].SetFourThreeFront(0);
    bool disabled = false;
    headless::Driver drive2;
    drive2.Do([&](CWnd& s) {
        disabled = !s.GetDlgItem(CSelectDefenseDlg::IDC_DIME)->IsWindowEnabled() &&
            !s.GetDlgItem(CSelectDefenseDlg::IDC_NO_BLITZ)->IsWindowEnabled();
        caption = s.GetWindowText();
        EXPECT_EQ(s.GetDlgItemText(CSelectDefenseDlg::IDC_OFFENSE_FORMATION), "Punt Formation");
    });
    // Row 2 is the third kick row, Fake Punt Watch. Column 1 is clicked here and column 0 above,
    // since either must make the call.
    drive2.ClickRow(CSelectDefenseDlg::IDC_COVERAGES, 2, 1);
    // A value other than 0 is set before the screen runs, so that a kick row overwriting the
    // coverage would show.
    kick.m_coverage = 2;
    kick.DoModal();
    EXPECT_TRUE(disabled);
    EXPECT_EQ(caption, "Select Defense - Basic Format is 34");
    EXPECT_EQ(kick.m_called, 1) << "Fake Punt Watch is a call";
    EXPECT_EQ(kick.m_coverage, 2) << "with the coverage words unchanged";
    headless::Reset();
}
