#pragma once
// CSecretCodeDlg: the hidden "Enter Secret Code" dialog (Ctrl+Shift+F10, only with a league).
// Each of 96 code words names a team and an effect: raise or lower the ratings of all its
// players, or set its fan loyalty to 100.
#include <string>
#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"

class CSecretCodeDlg : public CDialog {
public:
    enum { IDD = 269 };
    enum Effect { kRaise = 0, kLower = 1, kLoyalty = 2 };

    CSecretCodeDlg();

    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;

    // The team and effect of a code word (whole, case-sensitive); false for none.
    static bool LookUp(const std::string& word, int& team, int& effect);
    // Applies an effect to the league's records; false when the team is not in the league.
    static bool Apply(LeagueBlocks& blocks, int team, int effect);

    CMarrBtn m_btnOK;
    CEdit m_edtCode;
    CLeagueLogic m_logic;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    SchemeBrushes m_brushes;
};
