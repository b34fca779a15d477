#pragma once
// CGMPerformanceDlg, "Your Performance as General Manager": for every finished season, newest
// first, the owner's year-end grades of the user (evaluation, team performance, roster,
// profit, franchise value), the team he ran, its record and how far it went in the playoffs.
// Print prints the list. The Almanac's "GM Performances" opens it once a season has finished;
// it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CGMPerformanceDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 231 };
    enum { IDC_SEASONS = 1011, IDC_PRINT = 1129 };
    enum {
        kColYear,
        kColTeam,
        kColEvaluation,
        kColPerform,
        kColRoster,
        kColProfit,
        kColFranchise,
        kColRecord,
        kColPlayoffs,
        kColumns
    };
    static constexpr int kIconSeason = 111;

    CGMPerformanceDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // "GM Performance for Lee Tester of the Bexley Gulls".
    std::string Caption() const;
    // The text of a playoff result 0-5 ("None" .. "Bowl Winner").
    static const char* PlayoffText(int result);
    // One row per finished season, the last one first.
    std::vector<ReportRow> BuildRows() const;
    std::vector<std::string> PrintLines(const std::vector<ReportRow>& rows) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    CMarrBtn m_btnExit, m_btnPrint;
};
