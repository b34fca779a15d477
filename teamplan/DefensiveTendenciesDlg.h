#pragma once
// The defensive game plan of one situation of the user's team: the run percentages it expects
// by down and distance, the personnel packages, the shares of five pass coverages (kept at a
// total of 100), four defensive settings, the cornerbacks' orientation with its two double-team
// settings, and the score margin and fourth-quarter minutes in which the plan applies. The
// roster-commands window opens it for one of its ten defensive game-plan commands. On the
// normal situations' screen, "Set All Screens to this Default" also copies the plan (bounds
// apart) to the nine others on OK.
#include "controls/MarrBtn.h"
#include "teamplan/SituationPlanDlg.h"

class CDefensiveTendenciesDlg : public CSituationPlanDlg {
public:
    enum { IDD = 161 };
    enum : int {
        IDC_RUN_PERCENT = 1060,  // 16 fields, 1060-1075 in plan-word order
        IDC_PACKAGES = 1076,  // goal line, nickel, dime: 1076-1078
        IDC_COVERAGES = 1079,  // man to man (loose), bump and run, 2-, 3- and 4-deep zone: 1079-1083
        IDC_SETTINGS = 1085,  // aggressive run and pass defence, blitz frequency, multiple: 1085-1088
        IDC_DOUBLE_TEAM1 = 1090,
        IDC_DOUBLE_TEAM2 = 1091,
        IDC_LEAD_FROM = 1092,
        IDC_LEAD_TO = 1093,
        IDC_MINUTES = 1094,
        IDC_SET_ALL = 1089,
        IDC_EXPLANATION = 1099,
        IDC_ORIENT_SIDE = 1100,
        IDC_ORIENT_RECEIVER = 1101,
        IDC_DOUBLE_TEAM1_LABEL = 1102,
        IDC_DOUBLE_TEAM2_LABEL = 1103,
    };

    CDefensiveTendenciesDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    static const char* Caption(int situation);
    // Scales the five coverage shares to a total of 100 (each x 100 / sum, cut toward zero) and
    // gives the rest to the first; five zeros become 100 man to man.
    static void NormaliseCoverages(int shares[5]);

protected:
    BOOL OnInitDialog() override;
    void FillFields() override;
    afx_msg void OnOrientBySide();
    afx_msg void OnOrientByReceiver();
    afx_msg void OnSetAllScreens();
    DECLARE_MESSAGE_MAP()

private:
    void ShowOrientation();
    void Orient(int orientation);
    bool ReadFields(std::string& text, const char*& title) override;
    CMarrBtn m_btnOK, m_btnCancel, m_btnRecommend, m_btnSetAll, m_btnBySide, m_btnByReceiver;
};
