/*
 * Describes the backfield screen as data: a dialog template with the controls, and a layout that
 * ties each drop-down to a depth slot or playing-time word and lists the checks made on OK. Both
 * are built once and handed to CDepthChartDlg, which does the work. The order of the checks
 * matters, because only the first failure is reported.
 */
#include "teamplan/DepthChartBackfieldDlg.h"

#include "ai/DepthChartWords.h"
#include "league/DepthRoles.h"

namespace {

using namespace DepthChartTemplate;
using D = CDepthChartBackfieldDlg;

// Three columns of boxes 87 wide (x 7, 101 and 195), the scouting report over the receivers
// on the right, the buttons along the bottom.
DialogTemplate MakeTemplate() {
    std::vector<DlgControl> c;
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 7, 87, 58}, "Quarterbacks"});
    for (int k = 0; k < 3; ++k) c.push_back(SlotCombo(D::IDC_QB1 + k, 13, 20 + 12 * k));
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 70, 87, 140}, "Running Backs"});
    for (int k = 0; k < 3; ++k) c.push_back(SlotCombo(D::IDC_RB1 + k, 13, 82 + 12 * k));
    c.push_back(Label("Third and Short", 13, 125));
    c.push_back(SlotCombo(D::IDC_THIRD_AND_SHORT, 13, 135));
    c.push_back(Label("Passing Down", 13, 153));
    c.push_back(SlotCombo(D::IDC_PASSING_DOWN, 13, 163));
    c.push_back(Label("Near Certain Pass", 13, 181));
    c.push_back(SlotCombo(D::IDC_NEAR_CERTAIN_PASS, 13, 191));
    // The labels follow the order of the ids from IDC_TIME_QB, which MakeLayout pairs with the
    // words from PlayingTimeWord::kQB.
    AddPlayingTime(c, {101, 7, 87, 94}, 18, D::IDC_TIME_QB, {"QB", "RB", "FB", "TE", "FL", "SE"});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {101, 104, 87, 45}, "Fullbacks"});
    for (int k = 0; k < 2; ++k) c.push_back(SlotCombo(D::IDC_FB1 + k, 108, 117 + 12 * k));
    c.push_back({IDC_STATIC, Ctl::GroupBox, {101, 153, 87, 57}, "Tight Ends"});
    for (int k = 0; k < 3; ++k) c.push_back(SlotCombo(D::IDC_TE1 + k, 107, 165 + 12 * k));
    AddPanel(c, {195, 7, 220, 161});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {196, 171, 87, 39}, "Flankers"});
    for (int k = 0; k < 2; ++k) c.push_back(SlotCombo(D::IDC_FL1 + k, 202, 181 + 12 * k));
    c.push_back({IDC_STATIC, Ctl::GroupBox, {291, 171, 87, 39}, "Split Ends"});
    for (int k = 0; k < 2; ++k) c.push_back(SlotCombo(D::IDC_SE1 + k, 297, 181 + 12 * k));
    AddButtons(c, 217);
    return {D::IDD, "Depth Chart - Backfield", {0, 0, 422, 238}, {"Arial", 8}, c, DS_CENTER};
}

DepthChartLayout MakeLayout() {
    DepthChartLayout l;
    // Position k in this list is paired with slot kQB1 + k, so the ids must stand in slot order;
    // IDC_FL1 at position 11, for instance, goes with kQB1 + 11.
    const int ids[] = {D::IDC_QB1, D::IDC_QB2, D::IDC_QB3, D::IDC_RB1, D::IDC_RB2, D::IDC_RB3, D::IDC_FB1, D::IDC_FB2,
                       D::IDC_TE1, D::IDC_TE2, D::IDC_TE3, D::IDC_FL1, D::IDC_FL2, D::IDC_SE1, D::IDC_SE2};
    for (int k = 0; k < 15; ++k) l.slots.push_back({ids[k], kQB1 + k});
    l.slots.push_back({D::IDC_THIRD_AND_SHORT, kShortYardageBack});
    l.slots.push_back({D::IDC_PASSING_DOWN, kPassingDownBack});
    l.slots.push_back({D::IDC_NEAR_CERTAIN_PASS, kCertainPassBack});
    for (int k = 0; k < 6; ++k) l.playingTime.push_back({D::IDC_TIME_QB + k, PlayingTimeWord::kQB + k});

    using C = DepthChartCheck;
    // Starters are compared across positions first. The same-player checks ignore empty slots,
    // which the Unfilled checks at the end report.
    l.checks = C::Starters({kQB1, kRB1, kFB1, kTE1, kFL1, kSE1},
                           {"Quarterback", "Running Back", "Fullback", "Tight End", "Flanker", "Split End"});
    l.checks.push_back(C::SamePosition({{kQB1, kQB2}, {kQB1, kQB3}, {kQB2, kQB3}}, "Quarterback"));
    l.checks.push_back(C::SamePosition({{kRB1, kRB2}, {kRB1, kRB3}, {kRB2, kRB3}}, "Running Back"));
    l.checks.push_back(C::SamePosition({{kFB1, kFB2}}, "Fullback"));
    l.checks.push_back(C::SamePosition({{kTE1, kTE2}, {kTE1, kTE3}, {kTE2, kTE3}}, "Tight End"));
    // Flankers and split ends are compared as one group, so four slots give six pairs. The pair of
    // starters, kFL1 and kSE1, is also covered by the starter check above, whose message comes
    // first.
    l.checks.push_back(C::SamePosition(
        {{kFL2, kSE1}, {kFL2, kSE2}, {kSE1, kSE2}, {kFL1, kFL2}, {kFL1, kSE1}, {kFL1, kSE2}}, "Wide Receiver"));
    l.checks.push_back(C::Unfilled({kQB1, kQB2, kQB3}, "Quarterback"));
    // The three situational backs must be filled but appear in no same-player check, so a running
    // back may hold one of these slots along with his regular one.
    l.checks.push_back(
        C::Unfilled({kRB1, kRB2, kRB3, kShortYardageBack, kPassingDownBack, kCertainPassBack}, "Running Back"));
    l.checks.push_back(C::Unfilled({kFB1, kFB2}, "Fullback"));
    l.checks.push_back(C::Unfilled({kTE1, kTE2, kTE3}, "Tight End"));
    l.checks.push_back(C::Unfilled({kFL1, kFL2, kSE1, kSE2}, "Wide Receiver"));
    return l;
}

}  // namespace

const DialogTemplate& CDepthChartBackfieldDlg::Template() {
    static const DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

const DepthChartLayout& CDepthChartBackfieldDlg::ScreenLayout() {
    // The static layout outlives the dialogs that are constructed from it.
    static const DepthChartLayout kLayout = MakeLayout();
    return kLayout;
}

CDepthChartBackfieldDlg::CDepthChartBackfieldDlg() : CDepthChartDlg(Template(), ScreenLayout()) {}
