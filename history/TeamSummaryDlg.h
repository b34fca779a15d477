#pragma once
// CTeamSummaryDlg, "Team Summary": one team's current season on one page (TeamSummaryFigures.h):
// its facts and ranks, its schedule with results and its four leader lists. It opens on the
// user's team; the box switches to any other. A player row opens his report with the players
// of that list; a schedule row opens the opponent's schedule; Print prints the page. The
// Simulation window's "View Team Summary" opens it; it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/TeamSummaryFigures.h"

class CTeamSummaryDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 212 };
    enum {
        IDC_PASSING = 1011,
        IDC_RUSHING = 1012,
        IDC_TEAM = 1034,
        IDC_PRINT = 1129,
        IDC_DEFENSE = 1520,
        IDC_RANKS = 1521,
        IDC_SCHEDULE = 1522,
        IDC_RECEIVING = 1224,
    };

    // The team shown. The opener stores the user's team; the screen opens on the user's team in
    // any case, and the team box changes it.
    int m_nSelectedTeam = 0;

    CTeamSummaryDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    const TeamSummary::Figures& Figures() const { return m_figures; }
    std::vector<std::string> PrintLines() const;

    CMarrList m_lstPassing, m_lstRushing, m_lstReceiving, m_lstDefense, m_lstRanks, m_lstSchedule;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeTeam();
    afx_msg void OnClickLeaders(UINT id, NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickSchedule(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    void FillSummary();
    CMarrList* LeaderList(UINT id);

    TeamSummary::Figures m_figures;
    std::string m_labels[kTeams];
    CMarrCombo m_cboTeam;
    CMarrBtn m_btnExit, m_btnPrint;
};
