#pragma once
// "Depth Chart - Defensive Front": the user's ends, tackles (the left one the nose tackle of a
// 3-4) and four linebackers, each with a backup, the four linemen of passing situations, and
// the eight starters' playing time (the frame is CDepthChartDlg's). Every slot is shown and
// required in both fronts; only the captions mark the boxes one front leaves unused.
#include "teamplan/DepthChartDlg.h"

class CDepthChartDefensiveFrontDlg : public CDepthChartDlg {
public:
    enum { IDD = 166 };
    enum : int {
        IDC_LDE1 = 1139,
        IDC_LDE2,
        IDC_LDT1,
        IDC_LDT2,
        IDC_RDT1,
        IDC_RDT2,
        IDC_RDE1,
        IDC_RDE2,
        IDC_PASS_LDE,
        IDC_PASS_LDT,
        IDC_PASS_RDT,
        IDC_PASS_RDE,
        IDC_SLB1,
        IDC_SLB2,
        IDC_SILB1,
        IDC_SILB2,
        IDC_TIME_LDE = 1155,  // LDE, LDT, RDT, RDE, SLB, SILB, WILB, WLB: 1155-1162
        IDC_WILB1 = 1166,
        IDC_WILB2 = 1120,
        IDC_WLB1 = 1167,
        IDC_WLB2 = 1121,
    };
    static_assert(IDC_SILB2 == 1154, "control ids of the template");

    CDepthChartDefensiveFrontDlg();
    static const DialogTemplate& Template();
    static const DepthChartLayout& ScreenLayout();
};
