#pragma once
// CContractDlg: Negotiate Player Contract. One player's current contract, his agent's demand
// and a working offer that the user edits season by season, with the cap cost of each season
// and the offers other teams have made him in free agency. Submit Offer hands the offer to the
// agent (CContractOffer). The player report's contract button opens it; when the opener allows
// no negotiation it only shows the contract. The opener reads m_bContractDone afterwards.
#include <memory>
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "personnel/ContractOffer.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

class CContractDlg : public CDialog {
public:
    enum { IDD = 189 };
    enum {
        IDC_SUBMIT_OFFER = 1225,
        IDC_NEW_OFFER = 1226,  // 1226 the bonus, 1227-1233 seasons 1-7
        IDC_SPIN = 1234,  // beside each New Offer edit, 1234-1241
        IDC_REQUESTING = 1242,  // 1242 the bonus, 1243-1249 seasons 1-7
        IDC_CURRENT_SALARY = 1250,  // seasons 1-7
        IDC_CURRENT_BONUS = 1257,  // seasons 1-7
        IDC_CAP_COST = 1264,  // seasons 1-7
        IDC_CURRENT_SALARY_HEADER = 1271,
        IDC_CURRENT_BONUS_HEADER = 1272,
        IDC_MAX_CAP_VALUE = 1273,
        IDC_TITLE = 1274,
        IDC_OTHER_OFFERS = 1275,
        IDC_TOTAL_VALUE = 1276,
        IDC_INCENTIVE = 1278,
        IDC_VOIDABLE = 1279,
        IDC_VOIDABLE_HEADER = 1280,
        IDC_DESIRE = 1579,
    };
    static constexpr int kAmounts = 8;  // the bonus and seasons 1-7
    // The Voidable column's statics of seasons 1-7.
    static constexpr int kVoidableIds[7] = {1287, 1286, 1281, 1282, 1283, 1284, 1285};
    static constexpr int kRowIcon = 110;

    // Set by the opener before the modal run.
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    int m_anTeamCity[32] = {};
    char m_szPlayerTitle[64] = {};  // name, two blanks, position
    int m_nPlayer = 0;
    bool m_bMayNegotiate = false;
    // Read by the opener: an accepted contract or a confirmed pending offer.
    bool m_bContractDone = false;

    CContractDlg();
    static const DialogTemplate& Template();

    // The offer being worked on (while the screen is open).
    CContractOffer* Offer() { return m_pOffer.get(); }
    // The Other Offers rows of the player's offer sheet, in team order.
    static std::vector<std::string> OtherOfferRows(const LeagueBlocks& blocks, const int teamCities[32], int player);
    // "Player has indicated a desire to sign in stage 3", or "".
    static std::string DesireText(const LeagueBlocks& blocks, int player);

protected:
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnSubmitOffer();
    afx_msg void OnVoidable();
    afx_msg void OnIncentiveChange();
    afx_msg void OnTitleFocus();
    afx_msg void OnListFocus(NMHDR* hdr, LRESULT* result);
    afx_msg void OnSpin(UINT id, NMHDR* hdr, LRESULT* result);
    afx_msg void OnEditFocus(UINT id);
    afx_msg void OnEditBlur(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // Reads the eight New Offer edits into the working offer; false when one was refused.
    bool ParseEdits();
    void ResetToDemand();
    void ShowDemand();
    void ShowCurrentContract();
    void ShowOffer();
    void FillOtherOffers();
    void ShowViewOnly();
    void SetText(int id, const std::string& text);

    std::unique_ptr<CContractOffer> m_pOffer;
    CLeagueLogic m_logic;
    bool m_bVoidable = false;
    int m_nIncentive = 0;  // the chosen incentive, 0 none
    bool m_bParsing = false;
    bool m_bParsed = false;
    int m_nUnderContract = 0;
    SchemeBrushes m_brushes;
    CFont m_fntTitle;
    CImageList m_images;
    CMarrBtn m_btnExit;
    CMarrBtn m_btnSubmit;
    CMarrCombo m_cboIncentive;
    CMarrList m_lstOffers;
};
