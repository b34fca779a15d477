#pragma once
// CPowerRatingsDlg, "Power Ratings": the teams of each conference ranked by a power rating that
// blends this season's results with the strength of each team's starters, the results counting
// more as the season goes on. The user's team stands out in red. Clicking a team opens its
// regular-season schedule. The Simulation window opens it while the league is in season; it
// changes nothing and hands nothing back.
#include <functional>
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "roster/RosterLeagueDlg.h"

class CPowerRatingsDlg : public CRosterLeagueDlg {
public:
    enum { IDD = 211 };
    enum { IDC_AMERICAN = 1011, IDC_NATIONAL = 1012 };
    enum Conference { kAmerican = 1, kNational = 2 };
    enum { kColTeam, kColRating, kColumns };
    static constexpr int kAmericanIcon = 114, kNationalIcon = 113;

    // Set by the opener: the schedule of a team, in its regular-season view. Until it is given
    // a click on a team opens nothing.
    std::function<void(int team)> m_openTeamSchedule;

    CPowerRatingsDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window (the league bound: BindLeague) ----
    // Every team's power rating (the league's teams; 0 above the team count).
    std::vector<int> ComputeRatings();
    // The teams of a conference, best rating first; on equal ratings the lower team first.
    static std::vector<int> ConferenceOrder(const std::vector<int>& ratings, const std::vector<int>& conferences,
                                            int conference);
    // "**" and the label for the user's team, the label alone for any other.
    std::string RowText(int team) const;

    const std::vector<int>& Ratings() const { return m_ratings; }

    CMarrList m_lstAmerican;
    CMarrList m_lstNational;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnClickAmericanList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickNationalList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillConference(CMarrList& list, int conference);
    void OpenScheduleOf(const CMarrList& list);

    std::vector<int> m_ratings;
    CMarrBtn m_btnExit;
};
