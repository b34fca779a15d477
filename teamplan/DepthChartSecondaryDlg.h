#pragma once
// "Depth Chart - Secondary": the user's two starting cornerbacks, nickel and dime backs, the
// strong and free safeties with a backup each, and the four starters' playing time (the frame
// is CDepthChartDlg's). The four cornerback slots count as one position.
#include "teamplan/DepthChartDlg.h"

class CDepthChartSecondaryDlg : public CDepthChartDlg {
public:
    enum { IDD = 167 };
    enum : int {
        IDC_LCB = 1139,
        IDC_RCB,
        IDC_NICKEL,
        IDC_DIME,
        IDC_SS1,
        IDC_SS2,
        IDC_FS1,
        IDC_FS2,
        IDC_TIME_LCB = 1155,  // LCB, RCB, SS, FS: 1155-1158
    };

    CDepthChartSecondaryDlg();
    static const DialogTemplate& Template();
    static const DepthChartLayout& ScreenLayout();
};
