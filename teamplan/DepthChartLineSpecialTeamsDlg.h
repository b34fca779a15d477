#pragma once
// "Depth Chart - Offensive Line/Special Teams": the user's two left tackles, left guards,
// centers, right guards and right tackles, the punter, field-goal and kickoff kickers, two punt
// and two kickoff returners, and the five starting linemen's playing time (the frame is
// CDepthChartDlg's).
#include "teamplan/DepthChartDlg.h"

class CDepthChartLineSpecialTeamsDlg : public CDepthChartDlg {
public:
    enum { IDD = 165 };
    enum : int {
        IDC_LT1 = 1139,
        IDC_LT2,
        IDC_LG1,
        IDC_LG2,
        IDC_C1,
        IDC_C2,
        IDC_RG1,
        IDC_RG2,
        IDC_RT1,
        IDC_RT2,
        IDC_PUNTS,
        IDC_FIELD_GOALS,
        IDC_KICKOFFS,
        IDC_PR1,
        IDC_PR2,
        IDC_KR1,
        IDC_TIME_LT = 1155,  // LT, LG, C, RG, RT: 1155-1159
        IDC_KR2 = 1166,
    };
    static_assert(IDC_KR1 == 1154, "control ids of the template");

    CDepthChartLineSpecialTeamsDlg();
    static const DialogTemplate& Template();
    static const DepthChartLayout& ScreenLayout();
};
