#pragma once
// CUniformNumberDlg, "New Uniform Number": the numbers nobody on the user's team wears (the
// player's own counts as worn), decade by decade in the order the player's position group
// favours, lowest number of a decade first. The player report opens it and gives the player the
// chosen number when the screen hands one back.
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "roster/RosterScreen.h"

class CUniformNumberDlg : public CRosterScreenDlg {
public:
    enum { IDD = 182 };
    enum { IDC_NUMBER = 1224 };
    static constexpr int kNumbers = 100;

    // ---- Inputs: the player's position group and the numbers already worn ----
    int m_nGroup = 0;
    bool m_bTaken[kNumbers] = {};
    // ---- Results: the number, confirmed only when one was chosen ----
    int m_nNumber = 0;
    bool m_bConfirmed = false;

    CUniformNumberDlg();
    static const DialogTemplate& Template();

    // The free numbers in the order the list offers them.
    static std::vector<int> FreeNumbers(int group, const bool (&taken)[kNumbers]);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CMarrCombo m_cboNumber;
    CMarrBtn m_btnOK, m_btnCancel;
};
