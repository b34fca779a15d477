#pragma once
// CStandingsDlg, "Standings": the league table of one season in eight small lists, one a
// division, its four teams in place order with their record, winning percentage, points and
// conference and division records, and a coloured ball for the playoff race. It shows the
// current season's exhibition or regular-season standings, worked out from the schedule when
// the screen opens, or the final regular-season standings of a past season from the season
// history. A team row opens that team's schedule; Print prints the table. The Simulation
// window's "View Full Standings" and "View Exhibition Standings" open it.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "season/Standings.h"

class CStandingsDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 210 };
    enum {
        IDC_NC_NORTH = 1012,
        IDC_NC_SOUTH = 1014,
        IDC_AC_SOUTH = 1015,
        IDC_NC_EAST = 1016,
        IDC_AC_WEST = 1017,
        IDC_NC_WEST = 1018,
        IDC_SEASON = 1128,
        IDC_PRINT = 1129,
        IDC_AC_NORTH = 1517,
        IDC_AC_EAST = 1518,
    };
    static constexpr int kDivisions = 8;
    // The list of each division 0-7 (conference 1 North, South, East, West, then conference 2).
    static constexpr int kListIds[kDivisions] = {IDC_AC_NORTH, IDC_AC_SOUTH, IDC_AC_EAST, IDC_AC_WEST,
                                                 IDC_NC_NORTH, IDC_NC_SOUTH, IDC_NC_EAST, IDC_NC_WEST};
    enum {
        kColTeam,
        kColWins,
        kColLosses,
        kColTies,
        kColPct,
        kColPointsFor,
        kColPointsAgainst,
        kColConf,
        kColDiv,
        kColumns
    };

    // Set by the opener (and the inputs of every history screen): 1 the regular-season
    // standings, 0 the exhibition standings.
    int m_nRegularSeason = 1;

    CStandingsDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window (the league must be bound: BindStandings) ----
    void BindStandings();
    static const char* DivisionName(int division);
    // "2004 Regular Season Standings", "2004 Exhibition Standings".
    static std::string Caption(int year, bool regularSeason);
    // Shows a season: 0 the current one (as worked out when the screen opened), i the season i
    // years back from the season history.
    void ShowSeason(int back);
    int SeasonShown() const { return m_nSeasonShown; }
    const StandingsRecord& Shown(int team) const { return m_shown[team]; }
    // The teams of a division in place order.
    std::vector<int> DivisionTeams(int division) const;
    // The list cells of a team's row.
    std::vector<std::string> RowCells(int team) const;
    std::vector<std::string> PrintLines() const;

    CMarrList m_lists[kDivisions];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeSeason();
    afx_msg void OnClickDivisionList(UINT id, NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    void FillDivisionLists();

    CStandings m_standings;
    StandingsRecord m_shown[kTeams] = {};
    int m_nSeasonShown = 0;
    std::string m_labels[kTeams];
    CMarrCombo m_cboSeason;
    CMarrBtn m_btnExit, m_btnPrint;
};
