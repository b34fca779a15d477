#pragma once
// CTeamVsTeamDlg, "Team vs Team Records": the all-time head-to-head record of one team against
// each other team of the league (regular-season and playoff games of every season), with the
// winning share, and a last row for its record against all teams together. The team is chosen
// in a combo box and starts as the user's team. Every column sorts the list and the all-teams
// row stays last; an opponent's row opens that opponent's schedule; Print prints the list in
// its order. The Almanac's "Team versus Team" opens it; it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CTeamVsTeamDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 230 };
    enum { IDC_RECORDS = 1011, IDC_PRINT = 1129, IDC_TEAM = 1540 };
    enum { kColTeam, kColWins, kColLosses, kColTies, kColPct, kColumns };
    static constexpr int kAllTeamsRow = 32;
    // The all-teams row carries this on each of its figures so that it sorts last.
    static constexpr int kTotalsOffset = 1000000;
    static constexpr int kIconOpponent = 113, kIconAllTeams = 112;

    CTeamVsTeamDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The teams' labels ("City Nickname") and sort names; the user's team is shown.
    void BuildLabels();
    int Team() const { return m_nTeam; }
    // Shows another team; false when it is the one shown (nothing changes).
    bool ShowTeam(int team);
    // The team whose label is the text (the last of equal ones), or -1.
    int TeamOfLabel(const std::string& label) const;
    // The record table of the team shown: rows 0-31 by opponent, row 32 all teams (offset).
    void BuildRecords();
    // Row r's figures: wins, losses, ties and winning share.
    const int* Figures(int r) const { return m_records[r]; }
    // The rows of the list: every opponent in team order, then all teams.
    std::vector<ReportRow> BuildRows() const;
    int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    int CompareRows(int a, int b) const;
    std::vector<std::string> PrintLines(const std::vector<int>& order) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeTeam();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string> RowCells(int r) const;
    void FillRecords();

    std::string m_labels[kAllTeamsRow + 1];
    std::string m_sortNames[kAllTeamsRow + 1];
    int m_records[kAllTeamsRow + 1][4] = {};
    int m_nTeam = 0;
    int m_nSortColumn = kColPct;
    CMarrCombo m_cboTeam;
    CMarrBtn m_btnExit, m_btnPrint;
};
