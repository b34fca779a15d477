// The depth-chart screens: their check lists and the order in which the first failure is
// found, the listed players and their texts, what each drop-down offers, the playing time, and
// what OK, Recommend and Cancel leave in the user's team record.
#include <functional>
#include <memory>

#include "TeamPlanFixture.h"
#include "ai/DepthChartWords.h"
#include "teamplan/DepthChartBackfieldDlg.h"
#include "teamplan/DepthChartDefensiveFrontDlg.h"
#include "teamplan/DepthChartLineSpecialTeamsDlg.h"
#include "teamplan/DepthChartSecondaryDlg.h"
#include "league/ScoutingAttributes.h"

namespace {

using Dlg = CDepthChartDlg;
// Turns a word of the team record into the slot index that DepthSlot() and the row arrays take;
// kFirst itself becomes 0.
constexpr int S(int word) { return word - DepthWord::kFirst; }

// The four helpers below spell out the whole message, so the tests also pin its wording. Their
// argument is the position or group name that the failing check carries.
std::string StarterText(const char* position) {
    return std::string("Your starting ") + position +
        " is also listed as starting elsewhere. Please move another player into that position.";
}
std::string SameText(const char* position) {
    return std::string("You have the same ") + position +
        " at two positions in the depth chart. Please move another player into that position.";
}
std::string UnfilledText(const char* group) {
    return std::string("Not all ") + group +
        " positions are filled. Please fill all positions in the depth chart before continuing. Use the scout "
        "recommendations button to fill the chart quickly.";
}
// Kept apart from StarterText because a lineman may start and also play in passing situations; the
// passing slots are compared among themselves.
std::string PassingText(const char* position) {
    return std::string("Your ") + position +
        " in passing situations is also listed as playing elsewhere in passing situations. Please move another "
        "player into that position.";
}

// Lets the case tables name a screen by value, since each screen is a dialog class of its own.
enum class Screen { kBackfield, kLine, kFront, kSecondary };

// The default branch serves kSecondary and gives the function a return on every path. Make() below
// follows the same pattern and must be extended together with this one.
const DepthChartLayout& LayoutOf(Screen s) {
    switch (s) {
    case Screen::kBackfield: return CDepthChartBackfieldDlg::ScreenLayout();
    case Screen::kLine: return CDepthChartLineSpecialTeamsDlg::ScreenLayout();
    case Screen::kFront: return CDepthChartDefensiveFrontDlg::ScreenLayout();
    default: return CDepthChartSecondaryDlg::ScreenLayout();
    }
}

// Returns a new dialog for each call, so that no selection carries over from one run to the next.
std::unique_ptr<Dlg> Make(Screen s) {
    switch (s) {
    case Screen::kBackfield: return std::make_unique<CDepthChartBackfieldDlg>();
    case Screen::kLine: return std::make_unique<CDepthChartLineSpecialTeamsDlg>();
    case Screen::kFront: return std::make_unique<CDepthChartDefensiveFrontDlg>();
    default: return std::make_unique<CDepthChartSecondaryDlg>();
    }
}

// A change to a full chart (every slot of the screen on its own row): slot `to` takes the row
// of slot `from`, or is emptied when `from` is -1.
struct Edit {
    // Both are slot indices, as S() gives them, and not full words or control numbers.
    int to, from;
};

// Each case starts from a chart that passes and breaks it in one or two places. Where two places
// are broken, the expected text shows which check comes first.
TEST(DepthChartChecks, TheFirstFailingCheckOfEachScreenIsReported) {
    using namespace DepthWord;
    const struct {
        Screen screen;
        std::vector<Edit> edits;
        // An empty text means that all checks pass.
        std::string expected;
        const char* what;
    } cases[] = {
        {Screen::kBackfield, {}, "", "a full chart of different players"},
        {Screen::kBackfield, {{S(kFB1), S(kRB1)}}, StarterText("Running Back"), "a fullback starting twice"},
        {Screen::kBackfield, {{S(kShortYardageBack), S(kRB1)}}, "", "the situational backs are not compared"},
        {Screen::kBackfield, {{S(kFB2), S(kRB2)}}, "", "no pair holds two back-ups"},
        {Screen::kBackfield, {{S(kQB2), S(kQB1)}, {S(kSE1), S(kFL1)}}, StarterText("Flanker"), "starters before pairs"},
        {Screen::kBackfield, {{S(kQB3), S(kQB2)}}, SameText("Quarterback"), "quarterbacks 2 and 3"},
        {Screen::kBackfield, {{S(kQB3), -1}, {S(kSE2), S(kFL2)}}, SameText("Wide Receiver"), "pairs before gaps"},
        {Screen::kBackfield, {{S(kCertainPassBack), -1}}, UnfilledText("Running Back"), "an empty situational back"},
        {Screen::kLine, {{S(kRG1), S(kLG1)}}, StarterText("Left Guard"), "a guard on both sides"},
        {Screen::kLine, {{S(kRT2), S(kLT1)}}, "", "a starter backing up elsewhere"},
        {Screen::kLine, {{S(kKicker), S(kPunter)}, {S(kKickoff), S(kPunter)}}, "", "one kicker for every kick"},
        {Screen::kLine, {{S(kKR1), S(kPR1)}}, "", "one returner for punts and kickoffs"},
        {Screen::kLine, {{S(kPR2), S(kPR1)}}, SameText("Punt Returner"), "the same punt returner twice"},
        {Screen::kLine, {{S(kKicker), -1}}, UnfilledText("Kicking"), "no field-goal kicker"},
        {Screen::kFront,
         {{S(kRDE1), S(kLDE1)}, {S(kLDT2), S(kLDT1)}},
         StarterText("Left End"),
         "the first check in table order"},
        {Screen::kFront, {{S(kPassLDE), S(kLDE1)}, {S(kRDE2), S(kLDE1)}}, "", "starter also in passing situations"},
        {Screen::kFront, {{S(kPassRDT), S(kPassLDE)}}, PassingText("Left End"), "passing-situation linemen"},
        {Screen::kFront, {{S(kPassRDE), S(kPassRDT)}}, PassingText("Right Tackle"), "the last passing pair"},
        {Screen::kFront,
         {{S(kWILB1), S(kSLB1)}, {S(kPassRDE), S(kPassLDT)}},
         PassingText("Left Tackle"),
         "passing linemen before the linebackers"},
        {Screen::kFront, {{S(kWILB1), S(kSLB1)}}, StarterText("Strong-Side Linebacker"), "linebacker starters"},
        {Screen::kFront, {{S(kRDT2), -1}}, UnfilledText("Right Defensive Tackle"), "a 4-3 box left empty"},
        {Screen::kSecondary, {{S(kDime), S(kNickel)}}, SameText("Cornerback"), "nickel and dime"},
        {Screen::kSecondary, {{S(kDime), S(kRCB)}}, SameText("Cornerback"), "right corner and dime"},
        {Screen::kSecondary, {{S(kFS1), S(kLCB)}}, StarterText("Left Cornerback"), "two starters"},
        {Screen::kSecondary, {{S(kSS1), S(kNickel)}}, "", "a nickel back at safety"},
        {Screen::kSecondary, {{S(kFS2), S(kSS2)}}, "", "one back-up for both safeties"},
        {Screen::kSecondary, {{S(kSS2), -1}}, UnfilledText("Strong Safety"), "no back-up strong safety"},
    };
    // The checks take plain row numbers, so no league, player or open dialog is needed here.
    for (const auto& c : cases) {
        const DepthChartLayout& layout = LayoutOf(c.screen);
        int rows[DepthWord::kSlots];
        // The array covers the slots of all four screens while a layout fills only its own; the
        // rest must hold a defined value, and blank is the one that stands for no player.
        std::fill(rows, rows + DepthWord::kSlots, Dlg::kBlankRow);
        // The position k in the layout serves as a row number, which makes every slot of the
        // screen a different player.
        for (size_t k = 0; k < layout.slots.size(); ++k) rows[layout.slots[k].slot] = static_cast<int>(k);
        // Edits are applied in order on the same array, so a later one reads what an earlier one
        // left. For {kQB3, kQB2} the third quarterback takes the second one's row, and the pair
        // check reports "Quarterback".
        for (const Edit& e : c.edits) rows[e.to] = e.from < 0 ? Dlg::kBlankRow : rows[e.from];
        EXPECT_EQ(Dlg::FirstFailure(layout.checks, rows), c.expected) << c.what;
    }
}

// Blank slots all hold the same row number. A plain comparison would take them for one player and
// report a duplicate, so the pair checks have to pass over blanks and leave the report to the
// check for gaps.
TEST(DepthChartChecks, TwoEmptySlotsAreNotTheSamePlayer) {
    const DepthChartLayout& layout = CDepthChartSecondaryDlg::ScreenLayout();
    int rows[DepthWord::kSlots];
    std::fill(rows, rows + DepthWord::kSlots, Dlg::kBlankRow);
    EXPECT_EQ(Dlg::FirstFailure(layout.checks, rows), UnfilledText("Cornerback"));
}

TEST(DepthChartRules, PlayingTimeItemsAndTheShortRosterWarning) {
    // The list runs from "9 (Most)" down to "1 (Least)", so the item is 9 less the time: 7 would
    // be item 2. Times outside 1 to 9, such as 0, 10 and -3, fall back to item 4, the average of
    // 5.
    const int cases[][2] = {{9, 0}, {5, 4}, {1, 8}, {0, 4}, {10, 4}, {-3, 4}};
    for (const auto& c : cases) EXPECT_EQ(Dlg::PlayingTimeItem(c[0]), c[1]) << "time " << c[0];
    // 46 active players are enough and give no text, whatever the flag; 45 is the first count that
    // warns.
    EXPECT_EQ(Dlg::ShortRosterWarning(46, true), "");
    EXPECT_EQ(Dlg::ShortRosterWarning(45, false),
              "You need to increase your roster to 46 active players before you'll be able to play your team's next "
              "game.");
    // With the flag set the text also points to the game options, and this part alone is looked
    // for.
    EXPECT_NE(Dlg::ShortRosterWarning(45, true).find("use the game options to uncheck"), std::string::npos);
}

class DepthChartListTest : public ::testing::Test {
protected:
    // L has to be declared before user, because members are initialised in the order of
    // declaration and user is read from L.
    TeamPlanLeague L;
    std::vector<int> user = L.OnTeam(TeamPlanLeague::kUser);
};

// The six chosen players get the same low number so that the top of the list shows both the order
// among equals and who is left out.
TEST_F(DepthChartListTest, PlayersAreListedByNumberWithTheirInjuriesAndShortNames) {
    // Three players share number 7; one is inactive, one cannot play, one plays hurt.
    const int a = user[0], b = user[1], c = user[2], out = user[3], inactive = user[4], hurt = user[5];
    // This gives numbers from 20 to 89, all above the 7 set next, so the six stay ahead of the
    // rest of the team. Everyone is made active first, so that roster status leaves out no one but
    // the man changed below.
    for (int i : user) L.P(i).SetUniformNumber(20 + i % 70), L.P(i).SetRosterStatus(kRosterActive);
    for (int i : {a, b, c, out, inactive, hurt}) L.P(i).SetUniformNumber(7);
    L.P(inactive).SetRosterStatus(kRosterInactive);
    // The severity decides who is listed: a serious injury keeps this man off the chart, while the
    // minor one below leaves the player on it with a mark.
    L.Injure(out, AiLeague::kSerious, 3);
    L.Injure(hurt, AiLeague::kMinor, 2);
    // 16 letters are cut to 12; with the 14 of the first name that is still 26, over the limit of
    // 20, so the first name keeps 8: "Christop".
    L.blocks.lastNames[static_cast<size_t>(a)].Set("Abcdefghijklmnop");
    L.blocks.firstNames[static_cast<size_t>(a)].Set("Christopherson");
    L.P(a).SetPosition(1);

    const std::vector<DepthChartRow> rows = Dlg::BuildRows(L.logic, TeamPlanLeague::kUser);
    // Rows 0 to 3 are read next, so a shorter list must stop the test here.
    ASSERT_GE(rows.size(), 4u);
    // Players with the same number keep the order in which the team lists them: a, b, c, then the
    // one who plays hurt.
    EXPECT_EQ(rows[0].player, a);
    EXPECT_EQ(rows[1].player, b);
    EXPECT_EQ(rows[2].player, c);
    EXPECT_EQ(rows[3].player, hurt) << "the inactive man and the one who cannot play are not listed";
    for (const DepthChartRow& r : rows) EXPECT_EQ(L.P(r.player).Team(), TeamPlanLeague::kUser);
    // Two fewer than the team: the inactive man and the seriously hurt one. A third player missing
    // would fail here even with the first four rows right.
    EXPECT_EQ(rows.size(), user.size() - 2);
    // Less-or-equal is needed because numbers can repeat, as the shared 7 does.
    for (size_t r = 1; r < rows.size(); ++r)
        EXPECT_LE(L.P(rows[r - 1].player).UniformNumber(), L.P(rows[r].player).UniformNumber());

    EXPECT_EQ(rows[0].comboText, "QB 7 Abcdefghijkl") << "last name cut to 12";
    EXPECT_EQ(rows[0].infoText, "7 Christop Abcdefghijkl QB") << "first name cut to 20 - 12";
    // The mark depends on the status the league logic works out, so it is asked for instead of
    // assumed. Status 0 would mean no injury and would wrongly fall through to "##" below.
    const int status = L.logic.InjuryStatus(hurt);
    ASSERT_GE(status, 1);
    EXPECT_EQ(rows[3].comboText.substr(0, 2), status == 1 ? "**" : status == 2 ? "$$" : "##");
    // The info text has the same "x-" for any status, while the drop-down text tells the degrees
    // apart by its first two characters.
    EXPECT_EQ(rows[3].infoText.substr(0, 4), "7 x-");
    EXPECT_EQ(rows[3].id, L.P(hurt).Id());
    EXPECT_EQ(rows[3].group, L.P(hurt).PositionGroup());
}

class DepthChartScreenTest : public ::testing::Test {
protected:
    // Runs the screen with `steps` on its driver; then Cancel unless a step ended it.
    int Run(Dlg& dlg, const std::function<void(headless::Driver&)>& steps) {
        // The steps are queued before the screen opens and play while L.Run() is inside the
        // dialog. Lambdas given to Do() therefore run later, and whatever they capture by
        // reference must live until Run() returns.
        headless::Driver drive;
        steps(drive);
        return L.Run(dlg);
    }
    // The cast is unchecked; it holds because the steps using it receive the depth-chart dialog
    // that Run() was given.
    static Dlg& As(CWnd& w) { return static_cast<Dlg&>(w); }

    TeamPlanLeague L;
};

// Checks the whole way from record to screen and back: the stored chart is shown, and OK without
// any change writes it again.
TEST_F(DepthChartScreenTest, OpensOnTheStoredChartWithTheFirstSlotInThePanel) {
    TeamRecord& team = L.User();
    // A time in range is shown as item 9 - 7 = 2 and must come back from OK unchanged.
    team.SetPlayingTime(0, 7);
    team.SetPlayingTime(1, 0);  // out of range: shown as average
    CDepthChartBackfieldDlg dlg;
    bool checked = false;
    Run(dlg, [&](headless::Driver& d) {
        d.Do([&](CWnd& w) {
            Dlg& s = As(w);
            for (size_t k = 0; k < s.Layout().slots.size(); ++k) {
                const int row = s.SelectedRow(static_cast<int>(k));
                // A failed ASSERT leaves only the lambda, not the test. The flag set as the
                // lambda's last step is what shows that it ran to its end.
                ASSERT_LT(row, Dlg::kBlankRow) << "slot " << k;
                // The record stores player ids, whereas the screen works with row numbers, so the
                // row is turned into an id before comparing.
                EXPECT_EQ(s.Rows()[static_cast<size_t>(row)].id, team.DepthSlot(s.Layout().slots[k].slot));
                // The current holder is put at the top of his own drop-down, which is why the
                // opening selection is item 0 in every slot.
                EXPECT_EQ(s.ItemRows(static_cast<int>(k)).front(), row) << "the holder is item 0";
                EXPECT_EQ(s.m_cboSlot[k].GetCurSel(), 0);
            }
            EXPECT_EQ(s.PanelRow(), s.SelectedRow(0)) << "the focused first slot shows its player";
            const DepthChartRow& qb = s.Rows()[static_cast<size_t>(s.SelectedRow(0))];
            // The panel puts a blank in front of the row's info text.
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_INFO), " " + qb.infoText);
            EXPECT_EQ(s.m_lstAttributes.GetItemCount(), 14) << "a quarterback's fourteen attributes";
            // Items count from 0, so 12 is the thirteenth row: Scramble Frequency follows the
            // twelve passing attributes.
            EXPECT_EQ(s.m_lstAttributes.GetItemText(12, 0), "Scramble Frequency");
            EXPECT_EQ(s.m_cboTime[0].GetCurSel(), 2);
            EXPECT_EQ(s.m_cboTime[1].GetCurSel(), 4);
            EXPECT_EQ(s.m_cboTime[1].GetLBText(4), "5 (Average)");
            checked = true;
        });
        d.End(IDOK);
    });
    EXPECT_TRUE(checked);
    // No message at all means that the roster was large enough on opening and that the chart
    // passed every check on OK.
    EXPECT_TRUE(headless::Messages().empty()) << LastMessage();
    EXPECT_EQ(team.PlayingTime(0), 7);
    // The 0 set at the start is replaced by the fallback value: OK writes what the drop-downs
    // show, even where the user touched nothing.
    EXPECT_EQ(team.PlayingTime(1), 5) << "the average the screen showed is what OK stores";
}

TEST_F(DepthChartScreenTest, TheRatingBarShowsGrowthOnlyAboveTheCurrentValue) {
    // Two numbers travel in one: the growth of 55 - 40 = 15 in units of 100000, and the current 40
    // below it, giving 1500040. Without growth, or with a lower future value, the result is just
    // the current value.
    EXPECT_EQ(RatingBarValue(40, 55), 15 * 100000 + 40);
    EXPECT_EQ(RatingBarValue(40, 40), 40);
    EXPECT_EQ(RatingBarValue(40, 30), 40);
}

// Covers two reasons for a blank slot, inactive and seriously hurt, along with the warning for a
// short roster. All of them leave the stored ids in the record untouched.
TEST_F(DepthChartScreenTest, LeftOrUnfitPlayersOpenBlankAndOkRefusesUntilFilled) {
    TeamRecord& team = L.User();
    const std::vector<int> qbs = L.OnTeam(TeamPlanLeague::kUser, 1);
    ASSERT_EQ(qbs.size(), 3u);
    // The second and third quarterbacks are looked up through the chart, as the order of OnTeam()
    // need not be that of the slots.
    const int qb2 = L.PlayerById(team.DepthSlot(S(DepthWord::kQB2)));
    const int qb3 = L.PlayerById(team.DepthSlot(S(DepthWord::kQB3)));
    L.P(qb2).SetRosterStatus(kRosterInactive);
    L.Injure(qb3, AiLeague::kSerious, 4);
    // Eight players made inactive leave 45 active: the warning shows first, the screen opens.
    int inactive = 0;
    // Safeties go first because no backfield slot admits them, so the other slots of this screen
    // stay filled.
    for (int i : L.OnTeam(TeamPlanLeague::kUser))
        if (L.P(i).RosterStatus() == kRosterActive && L.P(i).PositionGroup() == kGroupS && inactive < 8) {
            L.P(i).SetRosterStatus(kRosterInactive);
            ++inactive;
        }
    // Tops up to eight from the defensive groups if there were too few active safeties. The
    // counter carries on from the loop above, so the total never passes eight.
    for (int i : L.OnTeam(TeamPlanLeague::kUser))
        if (L.P(i).RosterStatus() == kRosterActive && inactive < 8 && L.P(i).PositionGroup() >= kGroupDE) {
            L.P(i).SetRosterStatus(kRosterInactive);
            ++inactive;
        }
    const int active = L.CountOnTeam(TeamPlanLeague::kUser, 0);
    ASSERT_LT(active, 46);
    // Taken after the set-up and just before the screen opens, so that any difference at the end
    // comes from the screen.
    const TeamRecord before = team;
    // Settles which form of the warning appears: with 0, the text without the hint about game
    // options is expected below.
    L.blocks.settings->SetScoutsFillRoster(0);

    headless::Driver warning;  // the short-roster message during the opening
    CDepthChartBackfieldDlg dlg;
    bool stillOpen = false;
    Run(dlg, [&](headless::Driver& d) {
        d.Do([&](CWnd& w) {
            // Slots 1 and 2 belong to the second and third quarterback. Their ids are still in the
            // record, but neither man is in the list, so no row can be found for them.
            EXPECT_EQ(As(w).SelectedRow(1), Dlg::kBlankRow);
            EXPECT_EQ(As(w).SelectedRow(2), Dlg::kBlankRow);
            EXPECT_EQ(As(w).m_cboSlot[1].GetLBText(0), Dlg::kBlankText);
        });
        d.End(IDOK);
        // Queued after OK, so it sees the dialog as the refusal left it.
        d.Do([&](CWnd& w) { stillOpen = !static_cast<CDialog&>(w).HasEnded(); });
    });
    ASSERT_GE(headless::Messages().size(), 2u);
    EXPECT_EQ(headless::Messages()[0].title, "Depth Chart Error");
    // The first message comes from opening the screen and the last from OK, so they are checked
    // separately. The size check above keeps index 0 valid.
    EXPECT_EQ(headless::Messages()[0].text, Dlg::ShortRosterWarning(active, false));
    // Both back-up slots are blank, yet the report is about a gap and not about the same
    // quarterback twice.
    EXPECT_EQ(LastMessage(), "Depth Chart Error: " + UnfilledText("Quarterback"));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(TeamPlanLeague::Changed(before, team).empty());
}

// Each case asks whether one group turns up in one drop-down; the negative cases matter as much,
// since a list offering everybody would pass all the others.
TEST_F(DepthChartScreenTest, EachDropDownOffersTheGroupsItsSlotTakes) {
    // Team 0 holds players of every group, so that each can be looked for.
    const struct {
        Screen screen;
        // The control number identifies the slot, so the cases do not depend on its place in the
        // layout.
        int control;
        int group;
        bool offered;
    } cases[] = {
        {Screen::kBackfield, CDepthChartBackfieldDlg::IDC_FB1, 4, true},
        {Screen::kBackfield, CDepthChartBackfieldDlg::IDC_RB1, 4, false},
        {Screen::kBackfield, CDepthChartBackfieldDlg::IDC_FL2, 2, true},
        {Screen::kBackfield, CDepthChartBackfieldDlg::IDC_SE1, 5, true},
        {Screen::kBackfield, CDepthChartBackfieldDlg::IDC_NEAR_CERTAIN_PASS, 3, true},
        {Screen::kBackfield, CDepthChartBackfieldDlg::IDC_PASSING_DOWN, 5, false},
        {Screen::kBackfield, CDepthChartBackfieldDlg::IDC_THIRD_AND_SHORT, 4, false},
        {Screen::kLine, CDepthChartLineSpecialTeamsDlg::IDC_C2, 8, true},
        {Screen::kLine, CDepthChartLineSpecialTeamsDlg::IDC_LT1, 12, false},
        {Screen::kLine, CDepthChartLineSpecialTeamsDlg::IDC_PUNTS, 10, true},
        {Screen::kLine, CDepthChartLineSpecialTeamsDlg::IDC_KR2, 15, true},
        {Screen::kLine, CDepthChartLineSpecialTeamsDlg::IDC_PR1, 14, false},
        {Screen::kFront, CDepthChartDefensiveFrontDlg::IDC_WLB2, 16, true},
        {Screen::kFront, CDepthChartDefensiveFrontDlg::IDC_SILB1, 16, false},
        {Screen::kFront, CDepthChartDefensiveFrontDlg::IDC_PASS_RDE, 14, true},
        {Screen::kFront, CDepthChartDefensiveFrontDlg::IDC_LDT2, 14, false},
        {Screen::kFront, CDepthChartDefensiveFrontDlg::IDC_WILB2, 11, true},
        {Screen::kSecondary, CDepthChartSecondaryDlg::IDC_FS2, 14, true},
        {Screen::kSecondary, CDepthChartSecondaryDlg::IDC_DIME, 14, false},
        {Screen::kSecondary, CDepthChartSecondaryDlg::IDC_NICKEL, 16, true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Dlg> dlg = Make(c.screen);
        // Declared outside the steps because they are set while the dialog runs and read after it
        // has closed.
        bool offered = false, found = false;
        Run(*dlg, [&](headless::Driver& d) {
            d.Do([&](CWnd& w) {
                const Dlg& s = As(w);
                for (size_t k = 0; k < s.Layout().slots.size(); ++k) {
                    if (s.Layout().slots[k].control != c.control) continue;
                    found = true;
                    const std::vector<int>& items = s.ItemRows(static_cast<int>(k));
                    // Item 0 is the current holder, so the search starts at 1 and judges the
                    // players offered in his place.
                    for (size_t i = 1; i < items.size(); ++i)
                        offered = offered || s.Rows()[static_cast<size_t>(items[i])].group == c.group;
                }
            });
        });
        // Without this, a control missing from the layout would leave offered at false and let
        // every negative case pass unnoticed.
        EXPECT_TRUE(found) << "control " << c.control;
        EXPECT_EQ(offered, c.offered) << "control " << c.control << ", group " << c.group;
    }
}

TEST_F(DepthChartScreenTest, OkStoresTheChosenPlayersAndPlayingTimeOfItsOwnWordsOnly) {
    TeamRecord& team = L.User();
    // A copy, because OK writes into the live record that team refers to. The lambdas below also
    // use it to find the quarterbacks by their old ids.
    const TeamRecord before = team;
    CDepthChartBackfieldDlg dlg;
    // Stays 0 if the second quarterback is not among the offered players; the assertion after the
    // run then stops the test.
    int chosen = 0;
    Run(dlg, [&](headless::Driver& d) {
        // The quarterbacks trade places: the second one starts, the starter backs him up.
        d.Do([&](CWnd& w) {
            const Dlg& s = As(w);
            const auto& items = s.ItemRows(0);
            for (size_t i = 1; i < items.size(); ++i)
                if (s.Rows()[static_cast<size_t>(items[i])].id == before.DepthSlot(S(DepthWord::kQB2))) {
                    // The combo box takes the position in its own list, i, and not the row number
                    // that items[i] holds.
                    headless::SelectCombo(w, CDepthChartBackfieldDlg::IDC_QB1, static_cast<int>(i));
                    chosen = s.Rows()[static_cast<size_t>(items[i])].id;
                }
            // At this point the same man stands in both slots. The second choice completes the
            // trade before OK runs its checks, which would otherwise refuse the pair.
            const auto& second = s.ItemRows(1);
            for (size_t i = 1; i < second.size(); ++i)
                if (s.Rows()[static_cast<size_t>(second[i])].id == before.DepthSlot(S(DepthWord::kQB1)))
                    headless::SelectCombo(w, CDepthChartBackfieldDlg::IDC_QB2, static_cast<int>(i));
            // The panel follows the latest choice, here the second drop-down, and no longer the
            // first slot it opened on.
            EXPECT_EQ(s.PanelRow(), s.SelectedRow(1)) << "a choice shows its player";
        });
        // Item 0 is stored as 9 and item 8 as 1, the reverse of 9 less the time used for showing
        // it.
        d.SelectCombo(CDepthChartBackfieldDlg::IDC_TIME_QB, 0);  // "9 (Most)"
        d.SelectCombo(CDepthChartBackfieldDlg::IDC_TIME_QB + 5, 8);  // "1 (Least)"
        d.End(IDOK);
    });
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
    EXPECT_EQ(team.DepthSlot(S(DepthWord::kQB1)), before.DepthSlot(S(DepthWord::kQB2)));
    EXPECT_EQ(team.DepthSlot(S(DepthWord::kQB2)), before.DepthSlot(S(DepthWord::kQB1)));
    EXPECT_EQ(team[PlayingTimeWord::kQB], 9);
    EXPECT_EQ(team[PlayingTimeWord::kSE], 1);
    // Any word outside these four fails, so the untouched slots and times of this screen and the
    // words of the other three must come back exactly as they were.
    for (int w : TeamPlanLeague::Changed(before, team))
        EXPECT_TRUE(w == DepthWord::kQB1 || w == DepthWord::kQB2 || w == PlayingTimeWord::kQB ||
                    w == PlayingTimeWord::kSE)
            << "word " << w;
}

// Recommend then Cancel leaves the record as it was; Recommend then OK stores the automatic
// depth chart's words of the screen and nothing else, on each of the four screens.
TEST_F(DepthChartScreenTest, RecommendFillsTheScreenAndOnlyOkStoresItsShare) {
    // The chart is first made to differ from the coach's, otherwise Recommend would change nothing
    // and the test would prove little. Neighbouring slots are swapped in pairs; with an odd number
    // of slots the last one stays.
    TeamRecord& team = L.User();
    // The user's own chart: every screen's slots and times turned around from the coach's.
    for (int s = 0; s + 1 < DepthWord::kSlots; s += 2)
        std::swap(team[DepthWord::kFirst + s], team[DepthWord::kFirst + s + 1]);
    // Mirrors the scale, so 9 becomes 1 and 3 becomes 7, while 5 stays 5. The 23 times are those
    // of all four screens: 6 + 5 + 8 + 4.
    for (int k = 0; k < 23; ++k) team.SetPlayingTime(k, 10 - team.PlayingTime(k));
    // Starts as a copy so that the variable exists outside the block, which then replaces it with
    // the coach's result.
    TeamRecord recommended = team;
    {
        CLeagueLogic logic;
        logic.Attach(L.blocks);
        TeamRecord& live = L.User();
        // The coach writes straight into the live record. It is saved first, read off as the
        // expected chart and then put back, so that the screens still open on the user's own
        // chart.
        const TeamRecord saved = live;
        CComputerCoach(logic).AutoDepthChart(TeamPlanLeague::kUser);
        recommended = live;
        live = saved;
    }
    for (Screen screen : {Screen::kBackfield, Screen::kLine, Screen::kFront, Screen::kSecondary}) {
        const TeamRecord before = team;
        std::unique_ptr<Dlg> cancelled = Make(screen);
        // Recommend has to change the drop-downs alone; if it wrote into the record itself, Cancel
        // could not leave it unchanged.
        Run(*cancelled, [](headless::Driver& d) { d.Click(Dlg::IDC_RECOMMEND).End(IDCANCEL); });
        EXPECT_TRUE(TeamPlanLeague::Changed(before, team).empty()) << "Recommend, then Cancel";

        std::unique_ptr<Dlg> accepted = Make(screen);
        Run(*accepted, [](headless::Driver& d) { d.Click(Dlg::IDC_RECOMMEND).End(IDOK); });
        EXPECT_EQ(accepted->GetModalResult(), IDOK) << LastMessage();
        std::vector<int> own;
        // Slots are offsets and need kFirst added; playing-time rows already hold their full word.
        for (const DepthChartSlot& s : accepted->Layout().slots) own.push_back(DepthWord::kFirst + s.slot);
        for (const PlayingTimeRow& p : accepted->Layout().playingTime) own.push_back(p.word);
        // The two loops complement each other: this one demands the coach's value in each word of
        // the screen, the next rejects a change in a word of another screen.
        for (int w : own) EXPECT_EQ(team[w], recommended[w]) << "word " << w;
        for (int w : TeamPlanLeague::Changed(before, team))
            EXPECT_NE(std::find(own.begin(), own.end(), w), own.end()) << "word " << w << " is not the screen's";
        // Puts the user's chart back, so each screen is tested from the same start and not on top
        // of the last one's result.
        team = before;
    }
}

// Unlike the blank slots above, the refusal here comes from a choice made on the screen, and the
// user then leaves with Cancel.
TEST_F(DepthChartScreenTest, ARefusedOkKeepsTheScreenOpenAndWritesNothing) {
    TeamRecord& team = L.User();
    const TeamRecord before = team;
    CDepthChartSecondaryDlg dlg;
    bool stillOpen = false;
    Run(dlg, [&](headless::Driver& d) {
        // The dime back becomes the nickel back too.
        d.Do([&](CWnd& w) {
            const Dlg& s = As(w);
            // Index 2 is the nickel drop-down and 3 the dime, by their order in the layout. The
            // row number is kept because the item lists hold row numbers too.
            const int nickel = s.SelectedRow(2);
            const auto& items = s.ItemRows(3);
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i] == nickel)
                    headless::SelectCombo(w, CDepthChartSecondaryDlg::IDC_DIME, static_cast<int>(i));
        });
        d.End(IDOK);
        d.Do([&](CWnd& w) { stillOpen = !static_cast<CDialog&>(w).HasEnded(); });
        // The refused OK leaves the dialog running, so it has to be closed; the result checked
        // below is then IDCANCEL and not a leftover IDOK.
        d.End(IDCANCEL);
    });
    // Nickel and dime now hold the same row, which the pair check reports under the common name
    // "Cornerback".
    EXPECT_EQ(LastMessage(), "Depth Chart Error: " + SameText("Cornerback"));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
    EXPECT_TRUE(TeamPlanLeague::Changed(before, team).empty());
}

}  // namespace
