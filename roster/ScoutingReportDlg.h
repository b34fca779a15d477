#pragma once
// CScoutingReportDlg, "Scouting Report": one team summed up for the coming game: its 22
// starters with a rating and each one's biggest strength as the team's own scouts see him, its
// rushing by direction and passing by range and what its defense allows of both, and its
// injured players with their game status. The team box switches to any team of the league; a
// click on a starter or an injured player opens his report. The Simulation window opens it in
// season, on the user's next opponent; it changes nothing and hands nothing back.
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "roster/RosterLeagueDlg.h"

class CScoutingReportDlg : public CRosterLeagueDlg {
public:
    enum { IDD = 213 };
    enum {
        IDC_OFFENSE = 1011,
        IDC_DEFENSE = 1012,
        IDC_TEAM = 1034,
        IDC_RUSHING_OFFENSE = 1220,
        IDC_RUSHING_DEFENSE = 1224,
        IDC_PASSING_OFFENSE = 1520,
        IDC_PASSING_DEFENSE = 1521,
        IDC_INJURED = 1522,
    };
    enum { kColName, kColPos, kColScout, kColStrength };
    enum { kColStatLabel, kColAttempts, kColCompletions };  // rushing: label, attempts, yards, average
    static constexpr int kOffenseIcon = 114, kDefenseIcon = 113, kInjuredIcon = 109;
    static constexpr int kOwnStatsIcon = 110, kAllowedStatsIcon = 111;

    // ---- Input: the team shown first (ScoutingReport::FirstShownTeam) ----
    int m_nShownTeam = 0;

    CScoutingReportDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // "City Nickname" of a league team.
    std::string TeamText(int team) const;
    // The team whose text that is, or -1.
    int TeamOfText(const std::string& text) const;
    // First name, a blank, the last name and " Jr.".
    std::string PlayerName(int player) const;

    int ShownTeam() const { return m_nShownTeam; }
    // How many times the report was built (opening included).
    int Builds() const { return m_nBuilds; }

    CMarrList m_lstOffense, m_lstDefense, m_lstRushingOffense, m_lstRushingDefense, m_lstPassingOffense,
        m_lstPassingDefense, m_lstInjured;
    CMarrCombo m_cboTeam;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeTeam();
    afx_msg void OnClickOffenseList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickDefenseList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickInjuredList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void SetUpLists();
    void BuildReport();
    void FillStarters();
    void FillInjured();
    void FillStatistics();
    void OpenReport(const CMarrList& list);

    int m_nBuilds = 0;
    CMarrBtn m_btnExit;
};
