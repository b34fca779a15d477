#pragma once
// The game-plan settings of the user's team that belong to no situation: the use of injured
// players and of fake kicks, the defensive front (3-4 or 4-3, two latched buttons) and the
// blitz shares of ten defenders (tenths, kept at a total of 100.0). The roster-commands window
// opens it with "Game Plan - Miscellaneous Settings".
#include "controls/MarrBtn.h"
#include "teamplan/GamePlanDlg.h"

class CMiscTendenciesDlg : public CGamePlanDlg {
public:
    enum { IDD = 163 };
    enum : int {
        IDC_THREE_FOUR = 1105,
        IDC_FOUR_THREE = 1106,
        IDC_INJURED_PLAYERS = 1107,
        IDC_BLITZ = 1108,  // ten fields, 1108-1117, in the order of the blitz words
        IDC_FAKE_KICKS = 1361,
    };

    CMiscTendenciesDlg();
    static const DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void FillFields() override;
    afx_msg void On34Defense();
    afx_msg void On43Defense();
    DECLARE_MESSAGE_MAP()

private:
    void ShowFront();

    CMarrBtn m_btnOK, m_btnCancel, m_btnRecommend, m_btn34, m_btn43;
};
