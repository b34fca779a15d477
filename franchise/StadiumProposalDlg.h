#pragma once
// CStadiumProposalDlg: "Stadium Proposal", where the user drafts a plan for his team's
// stadium: a renovation of the present one, a new stadium in his city, or a new stadium in
// another city (a move). The plan is priced as it is edited and its entries are held to what a
// stadium may be (CStadiumProposal); OK submits it with its approval chance, and the county
// votes on it after the amateur draft. The second stage button opens it in the staff-hiring
// step; the opener copies a submitted plan into the team's plan words.
#include <memory>
#include <string>

#include "controls/MarrCombo.h"
#include "franchise/FranchiseScreen.h"
#include "franchise/StadiumProposal.h"

class CStadiumProposalDlg : public CFranchiseScreen {
public:
    enum { IDD = 194 };
    enum {
        IDC_FACTS = 1011,
        IDC_TYPE = 1301,
        IDC_COMPLETION = 1302,
        IDC_CURRENT_CAPACITY = 1303,
        IDC_CURRENT_CLUB_SEATS = 1304,
        IDC_CAPACITY = 1305,
        IDC_CAPACITY_SPIN = 1306,
        IDC_CURRENT_BOXES = 1307,
        IDC_CLUB_SEATS = 1308,
        IDC_CLUB_SEATS_SPIN = 1309,
        IDC_CURRENT_HEADING = 1310,
        IDC_BOXES = 1311,
        IDC_BOXES_SPIN = 1312,
        IDC_EXPECTED_COST = 1322,
        IDC_CONTRIBUTION = 1323,
        IDC_CONTRIBUTION_SPIN = 1324,
        IDC_MOVE = 1325,
        IDC_CITY_GROUP = 1326,
        IDC_LIST_CITIES = 1327,
        IDC_CITY_INFO = 1328,
        IDC_CITY = 1329,
        IDC_REQUEST = 1330,
        IDC_RENOVATION = 1331,
        IDC_NEW_CONSTRUCTION = 1332,
        IDC_RENOVATE_TURF = 1334,
        IDC_RENOVATE_PARKING = 1335,
        IDC_HIGH_QUALITY = 1336,
    };
    static constexpr int kRowIcon = 110;

    CStadiumProposalDlg();
    static const DialogTemplate& Template();

    // ---- Inputs ----
    std::string m_strTeamName;  // the home city's name, a blank and the nickname

    // ---- Result, read by the opener ----
    CStadiumProposal::Result m_result;

    // The plan being drafted (while the screen is open).
    CStadiumProposal* Plan() { return m_pPlan.get(); }
    // The stadium facts rows (label, value) of the user's team.
    static std::vector<std::pair<std::string, std::string>> Facts(const TeamRecord& team);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnRenovation();
    afx_msg void OnNewConstruction();
    afx_msg void OnSelChangeType();
    afx_msg void OnRenovateTurf();
    afx_msg void OnRenovateParking();
    afx_msg void OnHighQuality();
    afx_msg void OnMove();
    afx_msg void OnSelChangeCity();
    afx_msg void OnListCities();
    afx_msg void OnCityInfo();
    afx_msg void OnEditBlur(UINT id);
    afx_msg void OnEditFocus(UINT id);
    afx_msg void OnSpin(UINT id, NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // Reads the four edits into the plan; false (after the message) when one was refused.
    bool Validate();
    // Shows the plan's state: its figures, the latched plan button, what may be used.
    void UpdateControls();
    void SelectDestination(int city);
    void SetCheck(int id, bool checked);

    std::unique_ptr<CStadiumProposal> m_pPlan;
    bool m_bValidating = false;
    CMarrList m_lstFacts;
    CMarrCombo m_cboType, m_cboCity;
    CMarrBtn m_buttons[6];
};
