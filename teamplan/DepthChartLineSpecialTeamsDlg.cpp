/*
 * Builds the control template and the slot, playing-time and check tables with which
 * CDepthChartDlg runs the offensive line and special teams screen. MakeTemplate places the
 * drop-downs, and MakeLayout ties the same control ids to depth-chart slots and playing-time
 * words, so the two must agree on the ids. Each runs once, on the first call of Template or
 * ScreenLayout, and the constructor hands both results to the frame. The class adds no behaviour
 * of its own.
 */
#include "teamplan/DepthChartLineSpecialTeamsDlg.h"

#include "ai/DepthChartWords.h"
#include "league/DepthRoles.h"

namespace {

using namespace DepthChartTemplate;
using D = CDepthChartLineSpecialTeamsDlg;

// The line down the left column (left tackle to right guard, then the punter), the playing
// time, right tackles and kickers in the middle, the scouting report over the returners.
DialogTemplate MakeTemplate() {
    std::vector<DlgControl> c;
    // The second drop-down takes firstId + 1, so a position's two ids must be consecutive. In a
    // box at y 50 the drop-downs stand at 60 and 72.
    auto pair = [&c](const char* caption, DlgRect box, int firstId, int x) {
        c.push_back({IDC_STATIC, Ctl::GroupBox, box, caption});
        for (int k = 0; k < 2; ++k) c.push_back(SlotCombo(firstId + k, x, box.y + 10 + 12 * k));
    };
    auto single = [&c](const char* caption, DlgRect box, int id, int x) {
        c.push_back({IDC_STATIC, Ctl::GroupBox, box, caption});
        c.push_back(SlotCombo(id, x, box.y + 11));
    };
    pair("Left Tackles", {7, 7, 87, 40}, D::IDC_LT1, 13);
    pair("Left Guards", {7, 50, 87, 40}, D::IDC_LG1, 13);
    pair("Centers", {7, 93, 87, 40}, D::IDC_C1, 13);
    pair("Right Guards", {7, 136, 87, 40}, D::IDC_RG1, 14);
    single("Punts", {7, 179, 87, 31}, D::IDC_PUNTS, 14);
    // The labels must stand in the order of the ids counted up from IDC_TIME_LT, or a time would
    // be shown beside the wrong starter.
    AddPlayingTime(c, {101, 7, 87, 83}, 19, D::IDC_TIME_LT, {"LT", "LG", "C", "RG", "RT"});
    pair("Right Tackles", {101, 93, 87, 40}, D::IDC_RT1, 107);
    single("Field Goals", {101, 145, 87, 31}, D::IDC_FIELD_GOALS, 107);
    single("Kickoffs", {101, 179, 87, 31}, D::IDC_KICKOFFS, 107);
    AddPanel(c, {195, 7, 220, 161});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {196, 171, 87, 39}, "Punt Returners"});
    c.push_back(SlotCombo(D::IDC_PR1, 202, 181));
    c.push_back(SlotCombo(D::IDC_PR2, 202, 193));
    // pair() cannot build this box: IDC_KR1 + 1 is 1155, which is IDC_TIME_LT, while IDC_KR2 is
    // 1166.
    c.push_back({IDC_STATIC, Ctl::GroupBox, {291, 171, 87, 39}, "Kickoff Returners"});
    c.push_back(SlotCombo(D::IDC_KR1, 297, 181));
    c.push_back(SlotCombo(D::IDC_KR2, 297, 193));
    AddButtons(c, 217);
    return {D::IDD, "Depth Chart - Offensive Line/Special Teams", {0, 0, 422, 238}, {"Arial", 8}, c, DS_CENTER};
}

DepthChartLayout MakeLayout() {
    DepthChartLayout l;
    // Control ids and slots must run in step from LT1 to RT2: k = 3 ties control 1142, IDC_LG2, to
    // slot kLT1 + 3.
    for (int k = 0; k < 10; ++k) l.slots.push_back({D::IDC_LT1 + k, kLT1 + k});
    l.slots.push_back({D::IDC_PUNTS, kPunterRole});
    l.slots.push_back({D::IDC_FIELD_GOALS, kPlaceKickerRole});
    l.slots.push_back({D::IDC_KICKOFFS, kKickoffKickerRole});
    l.slots.push_back({D::IDC_PR1, kPR1});
    l.slots.push_back({D::IDC_PR2, kPR2});
    l.slots.push_back({D::IDC_KR1, kKR1});
    l.slots.push_back({D::IDC_KR2, kKR2});
    for (int k = 0; k < 5; ++k) l.playingTime.push_back({D::IDC_TIME_LT + k, PlayingTimeWord::kLT + k});

    using C = DepthChartCheck;
    // Starters are compared only with each other, so the first left tackle may also be the second
    // left guard. The first failure is the one shown, so duplicates are reported before empty
    // slots.
    l.checks = C::Starters({kLT1, kLG1, kC1, kRG1, kRT1},
                           {"Left Tackle", "Left Guard", "Center", "Right Guard", "Right Tackle"});
    // Two empty slots pass a same-player check; the Unfilled checks below catch them.
    l.checks.push_back(C::SamePosition({{kLT1, kLT2}}, "Left Tackle"));
    l.checks.push_back(C::SamePosition({{kLG1, kLG2}}, "Left Guard"));
    l.checks.push_back(C::SamePosition({{kC1, kC2}}, "Center"));
    l.checks.push_back(C::SamePosition({{kRG1, kRG2}}, "Right Guard"));
    l.checks.push_back(C::SamePosition({{kRT1, kRT2}}, "Right Tackle"));
    l.checks.push_back(C::SamePosition({{kPR1, kPR2}}, "Punt Returner"));
    l.checks.push_back(C::SamePosition({{kKR1, kKR2}}, "Kick Returner"));
    l.checks.push_back(C::Unfilled({kLT1, kLT2}, "Left Tackle"));
    l.checks.push_back(C::Unfilled({kLG1, kLG2}, "Left Guard"));
    l.checks.push_back(C::Unfilled({kC1, kC2}, "Center"));
    l.checks.push_back(C::Unfilled({kRG1, kRG2}, "Right Guard"));
    l.checks.push_back(C::Unfilled({kRT1, kRT2}, "Right Tackle"));
    // The kicking slots are not compared with each other, so one player may hold all three, but
    // none may stay empty.
    l.checks.push_back(C::Unfilled({kPunterRole, kPlaceKickerRole, kKickoffKickerRole}, "Kicking"));
    l.checks.push_back(C::Unfilled({kPR1, kPR2}, "Punt Returner"));
    l.checks.push_back(C::Unfilled({kKR1, kKR2}, "Kick Returner"));
    return l;
}

}  // namespace

const DialogTemplate& CDepthChartLineSpecialTeamsDlg::Template() {
    static const DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

const DepthChartLayout& CDepthChartLineSpecialTeamsDlg::ScreenLayout() {
    static const DepthChartLayout kLayout = MakeLayout();
    return kLayout;
}

CDepthChartLineSpecialTeamsDlg::CDepthChartLineSpecialTeamsDlg() : CDepthChartDlg(Template(), ScreenLayout()) {}
