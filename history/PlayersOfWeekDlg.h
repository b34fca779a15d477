#pragma once
// CPlayersOfWeekDlg, "Players of the Week": the standout performances of the latest week of
// games (regular season and playoffs) with each player's position, team and a statistics line
// that fits his position. The best offensive performance (kickers count as offense) is the
// Offensive Player of the Week, drawn red; the best defensive one the Defensive Player of the
// Week, drawn blue; on equal scores the earlier entry. Every column sorts the list (by
// position, best first, when it opens); a row opens the player's report with the list's
// players in their order for Prev and Next. The Almanac opens it; it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CPlayersOfWeekDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 243 };
    enum { IDC_PLAYERS = 1011 };
    enum { kColName, kColPos, kColTeam, kColStatistics, kColumns };
    static constexpr int kIconOffense = 109, kIconDefense = 113, kIconOther = 116;

    // One listed performance (row number = item data).
    struct Slot {
        int player = -1;
        std::string lastName;
        int group = 0;
        std::string team;  // the team's short label
        int statsKey = 0;  // the group's value, groups in order first
    };

    CPlayersOfWeekDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The statistics line of an entry and its value within its group.
    static std::string StatisticsText(const WeekPerformanceEntry& e);
    static int StatisticsValue(const WeekPerformanceEntry& e);
    // The rows in table order, empty entries left out; fills the slots.
    std::vector<ReportRow> BuildRows();
    const std::vector<Slot>& Slots() const { return m_slots; }
    int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    int CompareRows(int a, int b) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<Slot> m_slots;
    int m_nSortColumn = kColStatistics;
    CMarrBtn m_btnExit;
};
