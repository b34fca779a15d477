#pragma once
// "New Game Options": the user's name, his team and the seven options of a new league, each a
// row of owner-drawn buttons of which the chosen one stays latched; every click shows the
// choice's help text in the legend. The screen only collects values: the New Game command
// reads them back when the accepted flag is 1.
#include <string>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "league/TextSlot.h"
#include "platform/Dialog.h"

class CNewGameOptionsDlg : public CDialog {
public:
    enum { IDD = 145 };
    // Controls that drivers and tests reach.
    enum : int {
        kLegendId = 1007,
        kMoveYesId = 1014,  // hiring and firing of general managers
        kMoveNoId = 1015,
        kFirstNameId = 1021,
        kLastNameId = 1022,
        kDifficultyLowId = 1023,
        kDifficultyNormalId = 1024,
        kDifficultyHighId = 1025,
        kChemistryYesId = 1026,
        kChemistryNoId = 1027,
        kDraftExpansionId = 1028,
        kDraftCompleteId = 1029,
        kAlternateFileYesId = 1030,
        kAlternateFileNoId = 1031,
        kDraftPreferenceId = 1032,
        kDraftNoneId = 1033,
        kTeamId = 1034,
        kFullXFactorYesId = 1037,
        kFullXFactorNoId = 1038,
    };
    static constexpr int kNameChars = 18;  // each name edit
    static constexpr int kManagerNameChars = 36;  // what the saved game keeps of "First Last"

    explicit CNewGameOptionsDlg(CWnd* parent = nullptr);

    // ---- in and out ----
    std::string m_strFirstName, m_strLastName;  // out
    int m_nDraftMode = 0;
    int m_nDifficulty = 0;
    int m_nChemistry = 0;
    int m_nAltFile = 0;
    int m_nFullXFactor = 1;
    int m_nGmMovement = 1;
    int m_nChosenTeam = 0;  // out: the team of the selected entry
    int m_nTeamListPosition = 0;  // in: the entry to select; out: the selected entry
    int m_bAccepted = 0;  // out
    // ---- in ----
    char m_szNicknames[32][30] = {};
    int m_nHomeCity[32] = {};
    const CityNameSlot* m_pCityNames = nullptr;
    int m_nCityCount = 0;
    ColorScheme* m_pColors = nullptr;

    // Per team: home city, a space, nickname.
    std::string m_strListText[32];

    static const char* LegendText(int button);
    static const DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnOptionButton(UINT id);
    afx_msg void OnEditName();
    afx_msg void OnSelChangeTeam();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateOptionButtons();
    void LimitNames();
    void ChooseTeamOfSelection();
    CMarrBtn m_btn[17];
    CMarrCombo m_cmbTeam;
    SchemeBrushes m_brushes;
};
