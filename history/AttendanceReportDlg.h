#pragma once
// CAttendanceReportDlg, "Attendance Report": every team's average home attendance of one past
// season, its share of the stadium's seats and its change from the season before. A year box
// chooses the season (the last finished one when it opens); every column sorts the list (the
// best attendance first when it opens); a team row opens that team's schedule. The Almanac
// opens it once a season has finished; it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CAttendanceReportDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 252 };
    enum { IDC_TEAMS = 1011, IDC_YEAR = 1128 };
    enum { kColTeam, kColAttendance, kColCapacity, kColTrend, kColumns };
    static constexpr int kIconTeam = 113;
    static constexpr int kNoTrend = -9999;  // the trend key of a season without one before it

    // A team's row: its text as shown and the keys of the numeric columns.
    struct Row {
        std::string team;
        int keys[kColumns] = {};
    };

    CAttendanceReportDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The season-history records the report may show (at least 1), and the years of the box:
    // last year first, down to the oldest kept.
    int Histories() const;
    std::vector<int> Years() const;
    // The rows of season `back` (1 the last finished one), item data the team.
    std::vector<ReportRow> BuildRows(int back);
    const Row& RowOf(int team) const { return m_rows[team]; }
    int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    int CompareRows(int a, int b) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeYear();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillYear(int back);

    Row m_rows[kTeams];
    int m_nSortColumn = kColAttendance;
    CMarrCombo m_cboYear;
    CMarrBtn m_btnExit;
};
