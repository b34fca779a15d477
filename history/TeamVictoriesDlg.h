#pragma once
// CTeamVictoriesDlg, "Team Victories and Playoff Performances": every team's history over all
// the league's seasons in one list: its regular-season record and winning share, its playoff
// appearances, record and share, its championship-game appearances and championships. Every
// column sorts the list (most regular-season wins first when it opens); a team row opens that
// team's schedule; Print prints the list in its order. The Almanac's "Team Performances" opens
// it; it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CTeamVictoriesDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 232 };
    enum { IDC_TEAMS = 1011, IDC_PRINT = 1129 };
    enum {
        kColTeam,
        kColSeason,
        kColSeasonPct,
        kColPlayoffs,
        kColPlayoffRecord,
        kColPlayoffPct,
        kColBowls,
        kColChamps,
        kColumns
    };
    static constexpr int kIconTeam = 115;

    CTeamVictoriesDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // One row per team in team order, item data the team.
    std::vector<ReportRow> BuildRows() const;
    int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    // Below 0 puts team a first under the sort column.
    int CompareRows(int a, int b) const;
    std::vector<std::string> PrintLines(const std::vector<int>& order) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    // A team's key under a numeric column.
    int Key(int team, int column) const;
    std::vector<std::string> RowCells(int team) const;
    void SortList();

    int m_nSortColumn = kColSeason;
    CMarrBtn m_btnExit, m_btnPrint;
};
