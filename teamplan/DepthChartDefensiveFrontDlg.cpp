/*
 * Describes the defensive front screen as data for CDepthChartDlg: where the controls stand, which
 * depth slot or playing-time word each drop-down edits, and which checks OK makes. Most slots are
 * paired with controls by counting up from the left end, but the weak-side linebackers break the
 * run of ids and are listed singly. The checks are put together in the order in which their
 * messages should take precedence.
 */
#include "teamplan/DepthChartDefensiveFrontDlg.h"

#include "ai/DepthChartWords.h"
#include "league/DepthRoles.h"

namespace {

using namespace DepthChartTemplate;
using D = CDepthChartDefensiveFrontDlg;

// The four line boxes (starter, backup and, under "Passing Situations", the passing-down
// lineman) in the two left columns, the playing time over the right ends, the scouting report
// top right and the four linebacker boxes under it.
DialogTemplate MakeTemplate() {
    std::vector<DlgControl> c;
    // The backup's control is taken to be the starter's id plus one, which holds for the four line
    // positions. The passing-down control is passed separately.
    auto line = [&c](const char* caption, int x, int y, int starter, int passing) {
        c.push_back({IDC_STATIC, Ctl::GroupBox, {x, y, 87, 62}, caption});
        c.push_back(SlotCombo(starter, x + 6, y + 10));
        c.push_back(SlotCombo(starter + 1, x + 6, y + 22));
        c.push_back(Label("Passing Situations", x + 6, y + 36));
        c.push_back(SlotCombo(passing, x + 6, y + 45));
    };
    // Both ids are passed because the weak-side backups do not follow their starters: IDC_WILB1 +
    // 1 is IDC_WLB1, not IDC_WILB2.
    auto backers = [&c](const char* caption, int x, int y, int starter, int backup) {
        c.push_back({IDC_STATIC, Ctl::GroupBox, {x, y, 101, 39}, caption});
        c.push_back(SlotCombo(starter, x + 13, y + 10));
        c.push_back(SlotCombo(backup, x + 13, y + 22));
    };
    line("Left Ends", 7, 7, D::IDC_LDE1, D::IDC_PASS_LDE);
    line("Left/Nose Tackles", 7, 70, D::IDC_LDT1, D::IDC_PASS_LDT);
    line("Right Tackles (43 Only)", 7, 133, D::IDC_RDT1, D::IDC_PASS_RDT);
    AddPlayingTime(c, {101, 7, 87, 125}, 19, D::IDC_TIME_LDE,
                   {"LDE", "LDT", "RDT", "RDE", "SLB", "SILB", "WILB", "WLB"});
    line("Right Ends", 101, 133, D::IDC_RDE1, D::IDC_PASS_RDE);
    AddPanel(c, {195, 7, 220, 125});
    backers("Strong-Side Linebackers", 195, 133, D::IDC_SLB1, D::IDC_SLB2);
    backers("Weak Inside LBs (34 Only)", 303, 133, D::IDC_WILB1, D::IDC_WILB2);
    backers("Strong Inside/Middle LBs", 195, 173, D::IDC_SILB1, D::IDC_SILB2);
    backers("Weak-Side Linebackers", 303, 173, D::IDC_WLB1, D::IDC_WLB2);
    AddButtons(c, 217);
    return {D::IDD, "Depth Chart - Defensive Front", {0, 0, 422, 238}, {"Arial", 8}, c, DS_CENTER};
}

DepthChartLayout MakeLayout() {
    DepthChartLayout l;
    // Sixteen ids from IDC_LDE1 to IDC_SILB2 run parallel to the slots from kLDE1. At k = 8, for
    // example, IDC_PASS_LDE is paired with slot kLDE1 + 8, so neither sequence can be reordered
    // alone.
    for (int k = 0; k < 16; ++k) l.slots.push_back({D::IDC_LDE1 + k, kLDE1 + k});
    l.slots.push_back({D::IDC_WILB1, kWILB1});
    l.slots.push_back({D::IDC_WILB2, kWILB2});
    l.slots.push_back({D::IDC_WLB1, kWLB1});
    l.slots.push_back({D::IDC_WLB2, kWLB2});
    for (int k = 0; k < 8; ++k) l.playingTime.push_back({D::IDC_TIME_LDE + k, PlayingTimeWord::kLE + k});

    using C = DepthChartCheck;
    // The eight starters are compared in two halves, with the passing-situation linemen between.
    const std::vector<int> starters = {kLDE1, kLDT1, kRDT1, kRDE1, kSLB1, kSILB1, kWILB1, kWLB1};
    const std::vector<const char*> positions = {"Left End",
                                                "Left Tackle",
                                                "Right Tackle",
                                                "Right End",
                                                "Strong-Side Linebacker",
                                                "Strong-Side Inside Linebacker",
                                                "Weak-Side Inside Linebacker",
                                                "Weak-Side Linebacker"};
    // Eight starters give seven checks, each comparing one starter with those after him. The first
    // four have a lineman as their subject, though they also compare him with the linebackers.
    const std::vector<C> starterChecks = C::Starters(starters, positions);
    l.checks.assign(starterChecks.begin(), starterChecks.begin() + 4);
    const int passing[4] = {kPassLDE, kPassLDT, kPassRDT, kPassRDE};
    // Each passing-down lineman is compared with the later ones, giving 3, 2 and 1 pairs; the last
    // has nobody left to compare with. The names fit because the first four entries of positions
    // are the linemen in this same order.
    for (int i = 0; i < 3; ++i) {
        C check{C::kSamePlayer, {}, {}, ""};
        for (int j = i + 1; j < 4; ++j) check.pairs.push_back({passing[i], passing[j]});
        check.text = std::string("Your ") + positions[static_cast<size_t>(i)] +
            " in passing situations is also listed as playing elsewhere in passing situations. Please move another "
            "player into that position.";
        l.checks.push_back(check);
    }
    l.checks.insert(l.checks.end(), starterChecks.begin() + 4, starterChecks.end());
    const int firsts[8] = {kLDE1, kLDT1, kRDT1, kRDE1, kSLB1, kSILB1, kWILB1, kWLB1};
    // The backup is taken as the slot right after the starter. A starter is not compared with the
    // passing-down slots, so a lineman may keep his place in passing situations.
    for (int k = 0; k < 8; ++k)
        l.checks.push_back(C::SamePosition({{firsts[k], firsts[k] + 1}}, positions[static_cast<size_t>(k)]));
    // Together these eight checks name all 20 slots of the screen, so none can be left empty on
    // OK.
    l.checks.push_back(C::Unfilled({kLDE1, kLDE2, kPassLDE}, "Left Defensive End"));
    l.checks.push_back(C::Unfilled({kLDT1, kLDT2, kPassLDT}, "Left Defensive Tackle"));
    l.checks.push_back(C::Unfilled({kRDT1, kRDT2, kPassRDT}, "Right Defensive Tackle"));
    l.checks.push_back(C::Unfilled({kRDE1, kRDE2, kPassRDE}, "Right Defensive End"));
    l.checks.push_back(C::Unfilled({kSLB1, kSLB2}, "Strong-Side Linebacker"));
    l.checks.push_back(C::Unfilled({kSILB1, kSILB2}, "Strong-Side Inside Linebacker"));
    l.checks.push_back(C::Unfilled({kWILB1, kWILB2}, "Weak-Side Inside Linebacker"));
    l.checks.push_back(C::Unfilled({kWLB1, kWLB2}, "Weak-Side Linebacker"));
    return l;
}

}  // namespace

const DialogTemplate& CDepthChartDefensiveFrontDlg::Template() {
    static const DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

const DepthChartLayout& CDepthChartDefensiveFrontDlg::ScreenLayout() {
    // Built on first use and shared by later instances of the screen.
    static const DepthChartLayout kLayout = MakeLayout();
    return kLayout;
}

CDepthChartDefensiveFrontDlg::CDepthChartDefensiveFrontDlg() : CDepthChartDlg(Template(), ScreenLayout()) {}
