#pragma once
// How often the user's offence lines up in each of the 18 formations when the game plan's run
// percentage falls in one band: one weight per formation, in tenths, kept at a total of 100.0.
// The roster-commands window opens it for one of its six formation-use commands.
#include "controls/MarrBtn.h"
#include "teamplan/GamePlanDlg.h"

class CFormationUseDlg : public CGamePlanDlg {
public:
    enum { IDD = 162 };
    enum : int {
        IDC_FORMATION = 1104,  // formation f's field is 1104 + f, 1104-1121
        IDC_EXPLANATION = 1099,
    };

    CFormationUseDlg();
    static const DialogTemplate& Template();

    // ---- in ----
    int m_nBand = kBandExtremePassing;  // RunTendencyBand 0-5

    static const char* Caption(int band);
    static const char* Explanation(int band);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void FillFields() override;

private:
    int WeightWord(int formation) const {
        return TeamRecord::kFormationPlan + TeamRecord::kFormationPlanSize * formation + m_nBand;
    }

    CMarrBtn m_btnOK, m_btnCancel, m_btnRecommend;
};
