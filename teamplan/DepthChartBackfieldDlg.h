#pragma once
// "Depth Chart - Backfield": the user's quarterbacks, running backs, fullbacks, tight ends,
// flankers and split ends, the backs of third and short, passing downs and near-certain passes,
// and the six starters' playing time (the frame is CDepthChartDlg's).
#include "teamplan/DepthChartDlg.h"

class CDepthChartBackfieldDlg : public CDepthChartDlg {
public:
    enum { IDD = 164 };
    enum : int {
        IDC_QB1 = 1139,
        IDC_QB2,
        IDC_QB3,
        IDC_RB1,
        IDC_RB2,
        IDC_RB3,
        IDC_FB1,
        IDC_FB2,
        IDC_TE1,
        IDC_TE2,
        IDC_TE3,
        IDC_FL1,
        IDC_FL2,
        IDC_SE1,
        IDC_SE2,
        IDC_THIRD_AND_SHORT,
        IDC_TIME_QB = 1155,  // QB, RB, FB, TE, FL, SE: 1155-1160
        IDC_PASSING_DOWN = 1166,
        IDC_NEAR_CERTAIN_PASS = 1169,
    };
    static_assert(IDC_THIRD_AND_SHORT == 1154, "control ids of the template");

    CDepthChartBackfieldDlg();
    static const DialogTemplate& Template();
    static const DepthChartLayout& ScreenLayout();
};
