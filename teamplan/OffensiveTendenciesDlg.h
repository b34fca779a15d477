#pragma once
// The offensive game plan of one situation of the user's team: run percentages by down and
// distance, the weights of eight run directions and eight pass distances (tenths, kept at a
// total of 100.0), the fourth-down, fullback and reverse settings, and the score margin and
// fourth-quarter minutes in which the plan applies. The roster-commands window opens it for
// one of its ten offensive game-plan commands. On the normal situations' screen, "Set All
// Screens to this Default" also copies the plan (bounds apart) to the nine others on OK.
#include "controls/MarrBtn.h"
#include "teamplan/SituationPlanDlg.h"

class COffensiveTendenciesDlg : public CSituationPlanDlg {
public:
    enum { IDD = 160 };
    enum : int {
        IDC_RUN_PERCENT = 1060,  // 16 fields, 1060-1075 in plan-word order
        IDC_RUN_DIRECTION = 1076,  // 8 fields, 1076-1083
        IDC_PASS_DISTANCE = 1085,  // 8 fields, 1085-1092
        IDC_GO_FOR_IT = 1093,
        IDC_FULLBACK_RUSHING = 1094,
        IDC_REVERSE = 1095,
        IDC_LEAD_FROM = 1096,
        IDC_LEAD_TO = 1097,
        IDC_MINUTES = 1098,
        IDC_EXPLANATION = 1099,
        IDC_SET_ALL = 1100,
    };
    static constexpr int kMaxFullbackRushing = 40;  // the engine's top share

    COffensiveTendenciesDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    static const char* Caption(int situation);

protected:
    BOOL OnInitDialog() override;
    void FillFields() override;
    afx_msg void OnSetAllScreens();
    DECLARE_MESSAGE_MAP()

private:
    bool ReadFields(std::string& text, const char*& title) override;

    CMarrBtn m_btnOK, m_btnCancel, m_btnRecommend, m_btnSetAll;
};
