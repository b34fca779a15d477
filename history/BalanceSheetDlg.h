#pragma once
// CBalanceSheetDlg, "Balance Sheet": one team's revenues, costs and profit of one past season
// beside the season before, with the change of every line. A year box and a team box choose
// the season (the last finished one) and the team (the user's) when it opens; each keeps its
// choice when the other changes. The Almanac opens it once a season has finished; it changes
// nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CBalanceSheetDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 253 };
    enum { IDC_LINES = 1011, IDC_TEAM = 1127, IDC_YEAR = 1128 };
    enum { kColCategory, kColYear, kColYearBefore, kColTrend, kColumns };
    static constexpr int kLines = 16;
    static constexpr int kIconRevenue = 110, kIconCost = 109, kIconProfit = 116;

    CBalanceSheetDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    int Histories() const;
    // The team and the season shown (1 the last finished one).
    int Team() const { return m_nTeam; }
    int Back() const { return m_nBack; }
    void Show(int team, int back);
    // A line's value for the team in season `back` ($10,000).
    int LineValue(int line, int back) const;
    // The sixteen rows of the team and season shown.
    std::vector<ReportRow> BuildRows();

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeYear();
    afx_msg void OnSelChangeTeam();
    DECLARE_MESSAGE_MAP()

private:
    std::string Money(int amount);
    void FillSheet();

    int m_nTeam = 0;
    int m_nBack = 1;
    CMarrCombo m_cboYear, m_cboTeam;
    CMarrBtn m_btnExit;
};
