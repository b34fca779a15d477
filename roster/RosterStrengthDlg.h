#pragma once
// CRosterStrengthDlg, "Roster Strength": the league's teams side by side at one position group,
// as the user's scouts see the players: each team's starters and the average of its other
// active players, both rescaled so that the best team reads 100 and the worst 0. The user picks
// the group, sorts by any column and prints the table. The Roster Commands window opens it; it
// changes nothing and hands nothing back. Without a scout on the user's team it only says so.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "roster/GroupStrengths.h"
#include "roster/RosterLeagueDlg.h"

class CRosterStrengthDlg : public CRosterLeagueDlg {
public:
    enum { IDD = 174 };
    enum { IDC_STRENGTHS = 1011, IDC_PRINT = 1129, IDC_GROUP = 1139 };
    enum { kColTeam, kColStarters, kColReserves, kColumns };
    static constexpr int kRowIcon = 113;

    struct Row {
        int team = 0;
        std::string label;  // the team's label, without the user's marker
        int starters = 0;  // 0-100
        int reserves = 0;
    };

    CRosterStrengthDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window (the league bound: BindLeague) ----
    // One row per team of the league for the group, in team order.
    std::vector<Row> BuildRows(int group) const;
    // Team labels A to Z ignoring case; the strengths highest first; other columns tie.
    static int CompareRows(const Row& a, const Row& b, int column);
    // The printed report of the rows in the given order (row indexes).
    std::vector<std::string> PrintLines(const std::vector<int>& order) const;

    int Group() const { return m_nGroup; }
    int SortColumn() const { return m_nSortColumn; }
    const std::vector<Row>& Rows() const { return m_rows; }

    CMarrList m_list;
    CMarrCombo m_cboGroup;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeGroup();
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    void FillTable();
    void SortList();
    std::string RowText(const Row& row) const;

    int m_nGroup = 1;
    int m_nSortColumn = kColStarters;
    std::vector<Row> m_rows;
    CMarrBtn m_btnExit, m_btnPrint;
};
