#pragma once
// CTeamStatsDlg, "Team Statistics": the current regular season's statistics of every team and
// the league totals, one page of TeamStatTable.h at a time. Every column sorts the list, the
// totals row always last; the user's team is drawn red. A team row opens that team's schedule;
// Print prints the page shown. The Almanac's "Team Statistics" opens it; it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/TeamStatTable.h"

class CTeamStatsDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 229 };
    enum {
        IDC_STATS = 1011,
        IDC_PRINT = 1129,
        IDC_RUSHING_OFFENSE = 1531,  // the page buttons 1531-1537, page = id - 1530
        IDC_RUSHING_DEFENSE,
        IDC_SCORING_TURNOVERS,
        IDC_THIRD_DOWN_PENALTY,
        IDC_RED_ZONE,
        IDC_PASSING_OFFENSE,
        IDC_PASSING_DEFENSE,
    };
    static_assert(IDC_PASSING_DEFENSE == IDC_RUSHING_OFFENSE + TeamStats::kPages - 1, "one button a page");
    static constexpr int kIconTeam = 109, kIconTotals = 114;

    CTeamStatsDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The table, the row labels and sort names.
    void BuildTable();
    // A page button: the page and its default sort, or nothing when the page is shown.
    void ShowPage(int page);
    int Page() const { return m_nPage; }
    int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    const TeamStats::Table& Table() const { return m_table; }
    // The cells of row r (a team, or the totals row) on the page shown.
    std::vector<std::string> RowCells(int r) const;
    // The list's order: below 0 puts row a first.
    int CompareRows(int a, int b) const;
    // The rows of the list: the teams in team order, then the totals row.
    std::vector<int> ListRows() const;
    std::vector<std::string> PrintLines(const std::vector<int>& order) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPageButton(UINT id);
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    void FillCategory();
    void SortList();
    void LatchPageButton();

    TeamStats::Table m_table;
    std::string m_labels[TeamStats::kMaxTeams + 1];
    std::string m_sortNames[TeamStats::kMaxTeams + 1];
    int m_nPage = 1;
    int m_nSortColumn = 4;
    CMarrBtn m_btnExit, m_btnPrint;
    CMarrBtn m_btnPages[TeamStats::kPages];
};
