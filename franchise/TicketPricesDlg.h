#pragma once
// CTicketPricesDlg: "Ticket Prices and Stadium Information", any team's seating, ticket prices
// and stadium facts: how its fans and public back it against the league, its stadium and the
// state of its stadium plans. In the ticket-price step of the off-season the user sets his own
// team's six prices here. The first stage button opens it in that step and the Almanac's
// "Stadium Overview" at any time; both hand in a copy of the user's stadium and ticket words
// and, when the changed flag is set (OK), write its prices back.
#include <memory>
#include <string>

#include "controls/MarrCombo.h"
#include "franchise/FranchiseScreen.h"
#include "franchise/TicketPrices.h"

class CTicketPricesDlg : public CFranchiseScreen {
public:
    enum { IDD = 190 };
    enum {
        IDC_STADIUM = 1011,
        IDC_SUPPORT = 1413,
        IDC_PLAN_STATUS = 1415,
        IDC_HOME_TOWN = 1417,
        IDC_VIEW_CITY = 1418,
        IDC_TEAM = 1419,
        IDC_SEATS = 1420,  // 1420-1423: upper deck, end zone, mezzanine, sidelines
        IDC_CLUB_SEATS = 1424,
        IDC_BOXES = 1425,
        IDC_PRICE = 1427,  // 1427-1432: the six prices in seat-kind order
        IDC_SPIN = 1438,  // 1438-1443: their spin buttons
    };
    static constexpr int kRowIcon = 110;

    CTicketPricesDlg();
    static const DialogTemplate& Template();

    // ---- In and out ----
    // The user's team words 1235-1284 (stadium and tickets); on OK its prices are the user's
    // new ones (word 1254 is carried through).
    int32_t m_anTeamBlock[TeamRecord::kFinanceBlockSize] = {};
    // Set by OK: the opener writes the copy's prices back.
    bool m_bChanged = false;
    // Fills the copy from the user's team record.
    void TakeUserTeamBlock();
    // Writes the copy's price words (1248-1254) into the user's team record.
    void WritePricesBack() const;

    // ---- The screen's state, for the opener and tests ----
    int ShownTeam() const { return m_nShownTeam; }
    bool Editable() const;
    const CTicketPriceSheet& Sheet() const { return *m_pSheet; }
    // The stadium facts rows (label, value) of a team.
    struct Fact {
        std::string label;
        std::string value;
    };
    std::vector<Fact> StadiumFacts(int team) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelChangeTeam();
    afx_msg void OnViewCity();
    afx_msg void OnSpin(UINT id, NMHDR* hdr, LRESULT* result);
    afx_msg void OnEditFocus(UINT id);
    afx_msg void OnEditLeft(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    const TeamRecord& Team(int team) const { return m_pBlocks->teams[static_cast<size_t>(team)]; }
    static constexpr int kPriceWord = TeamRecord::kTicketPrice - TeamRecord::kFinanceBlock;
    // Reads the user's six edits into the working prices (only while he can edit them);
    // false when one was refused.
    bool Validate();
    void ShowTeam();
    void ShowPrices();

    int m_nShownTeam = 0;
    std::unique_ptr<CTicketPriceSheet> m_pSheet;
    CMarrList m_lstStadium, m_lstSupport;
    CMarrCombo m_cboTeam;
    CMarrBtn m_buttons[3];
};
