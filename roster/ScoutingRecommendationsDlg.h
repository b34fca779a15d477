#pragma once
// CScoutingRecommendationsDlg, "Scouting Recommendations": the user tells his scouts what kind of
// player he looks for (position, experience, free agents or other teams' players, current value
// or future potential, a salary or request range) and Search lists the twenty they rate best.
// A click on a listed player opens his report, where the user can act on him. The roster
// screen and the free-agency offers screen open it; the opener reads back whether a report
// changed a roster or recorded a free-agency offer.
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "roster/RosterLeagueDlg.h"
#include "roster/ScoutingSearch.h"

class CScoutingRecommendationsDlg : public CRosterLeagueDlg {
public:
    enum { IDD = 178 };
    enum {
        IDC_POSITION = 1187,
        IDC_EXPERIENCE_FROM = 1188,
        IDC_EXPERIENCE_TO = 1189,
        IDC_SEARCH = 1190,
        IDC_RESULTS = 1192,
        IDC_RANK = 1193,
        IDC_AMOUNT_FROM = 1194,
        IDC_AMOUNT_TO = 1195,
        IDC_SOURCE = 1196,
    };
    enum { kColName, kColPos, kColTeam, kColumns };

    // ---- In and out: the "Select from" choice (ScoutingCriteria::Source); each Search keeps
    // the box's choice here ----
    int m_nSource = ScoutingCriteria::kCurrentRosters;
    // ---- Results ----
    bool m_bRosterChanged = false;
    bool m_bFreeAgencyOffer = false;

    CScoutingRecommendationsDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window (the league bound: BindLeague) ----
    // The name as the list shows it, cut to 20 characters when long.
    std::string NameText(int player) const;
    // "City Nickname" for a player of one of the league's teams, "Free Agent" for anyone else.
    std::string TeamText(int player) const;

    // The criteria the boxes show.
    ScoutingCriteria Criteria() const;
    // The players listed by the last Search, best first.
    const std::vector<int>& Results() const { return m_results; }

    CMarrList m_list;
    CMarrCombo m_cboPosition, m_cboExperienceFrom, m_cboExperienceTo, m_cboSource, m_cboRank, m_cboAmountFrom,
        m_cboAmountTo;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSearch();
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillCombos();

    std::vector<int> m_results;
    CMarrBtn m_btnExit, m_btnSearch;
};
