/*
 * Supplies the controls, slots, playing-time rows and OK checks of the secondary screen to
 * CDepthChartDlg, which runs it. MakeTemplate and MakeLayout share the control ids, so a change to
 * an id's order affects both. Their results are built on first use, kept in function statics and
 * passed on by the constructor.
 */
#include "teamplan/DepthChartSecondaryDlg.h"

#include "ai/DepthChartWords.h"
#include "league/DepthRoles.h"

namespace {

using namespace DepthChartTemplate;
using D = CDepthChartSecondaryDlg;

// The four cornerback boxes down the left, the playing time and the safeties in the middle,
// the scouting report on the right.
DialogTemplate MakeTemplate() {
    std::vector<DlgControl> c;
    auto single = [&c](const char* caption, DlgRect box, int id) {
        c.push_back({IDC_STATIC, Ctl::GroupBox, box, caption});
        c.push_back(SlotCombo(id, box.x + 6, box.y + 12));
    };
    // The backup's id must directly follow the starter's. A box at y 83 puts the drop-downs at 96
    // and 108.
    auto pair = [&c](const char* caption, DlgRect box, int starter) {
        c.push_back({IDC_STATIC, Ctl::GroupBox, box, caption});
        c.push_back(SlotCombo(starter, box.x + 6, box.y + 13));
        c.push_back(SlotCombo(starter + 1, box.x + 6, box.y + 25));
    };
    single("Left/Top Cornerback", {7, 7, 87, 34}, D::IDC_LCB);
    single("Right/2nd Cornerback", {7, 45, 87, 34}, D::IDC_RCB);
    single("Nickel Cornerback", {7, 83, 87, 33}, D::IDC_NICKEL);
    single("Dime Back", {7, 121, 87, 33}, D::IDC_DIME);
    AddPlayingTime(c, {101, 7, 87, 72}, 19, D::IDC_TIME_LCB, {"LCB", "RCB", "SS", "FS"});
    pair("Strong Safeties", {101, 83, 87, 45}, D::IDC_SS1);
    pair("Free Safeties", {101, 133, 87, 45}, D::IDC_FS1);
    AddPanel(c, {195, 7, 220, 171});
    AddButtons(c, 185);
    return {D::IDD, "Depth Chart - Secondary", {0, 0, 422, 206}, {"Arial", 8}, c, DS_CENTER};
}

DepthChartLayout MakeLayout() {
    DepthChartLayout l;
    // One run covers all eight slots because ids and roles both go LCB, RCB, nickel, dime, SS1,
    // SS2, FS1, FS2; reordering either side alone would store players in the wrong slots.
    for (int k = 0; k < 8; ++k) l.slots.push_back({D::IDC_LCB + k, kLCB + k});
    for (int k = 0; k < 4; ++k) l.playingTime.push_back({D::IDC_TIME_LCB + k, PlayingTimeWord::kLCB + k});

    using C = DepthChartCheck;
    // This already compares the left with the right cornerback, which is why that pair is absent
    // from the cornerback checks below.
    l.checks =
        C::Starters({kLCB, kRCB, kSS1, kFS1}, {"Left Cornerback", "Right Cornerback", "Strong Safety", "Free Safety"});
    // With the next check this makes five pairs; the starters' check adds the sixth, so any two of
    // the four cornerback slots are compared.
    l.checks.push_back(
        C::SamePosition({{kLCB, kNickelBack}, {kLCB, kDimeBack}, {kNickelBack, kDimeBack}}, "Cornerback"));
    l.checks.push_back(C::SamePosition({{kRCB, kNickelBack}, {kRCB, kDimeBack}}, "Cornerback"));
    l.checks.push_back(C::SamePosition({{kSS1, kSS2}}, "Strong Safety"));
    l.checks.push_back(C::SamePosition({{kFS1, kFS2}}, "Free Safety"));
    l.checks.push_back(C::Unfilled({kLCB, kRCB, kNickelBack, kDimeBack}, "Cornerback"));
    l.checks.push_back(C::Unfilled({kSS1, kSS2}, "Strong Safety"));
    l.checks.push_back(C::Unfilled({kFS1, kFS2}, "Free Safety"));
    return l;
}

}  // namespace

const DialogTemplate& CDepthChartSecondaryDlg::Template() {
    static const DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

const DepthChartLayout& CDepthChartSecondaryDlg::ScreenLayout() {
    static const DepthChartLayout kLayout = MakeLayout();
    return kLayout;
}

CDepthChartSecondaryDlg::CDepthChartSecondaryDlg() : CDepthChartDlg(Template(), ScreenLayout()) {}
