#pragma once
// CStaffListDlg: "Hire/View Scouts and Coaches", the league's scouts or its coaches with their
// team, career record, winning percentage, playoff appearances, bowl wins, salary, age and
// contract. A click on a row (or Return) opens that man's profile, stepping through the list in
// its shown order; during the staff hiring period the user makes his offers there. Opened by the
// staff offers screen and by the Roster Commands window's "View Staff"; it changes nothing itself.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "personnel/StaffScreen.h"

class CStaffNames;

class CStaffListDlg : public CStaffScreenDlg {
public:
    enum { IDD = 201 };
    enum {
        IDC_VIEW_SCOUTS = 1407,
        IDC_VIEW_COACHES = 1408,
        IDC_STAFF = 1405,
    };
    enum {
        kColName,
        kColTeam,
        kColRecord,
        kColPct,
        kColPlayoffs,
        kColBowls,
        kColSalary,
        kColAge,
        kColContract,
        kColumns
    };
    // The kind shown (m_nStaffKind).
    static constexpr int kScouts = 0, kCoaches = 2;
    static constexpr int kIconCoach = 110, kIconScout = 114;

    // One listed man. His row number is his scout index, or the scout count plus his coach
    // index.
    struct Row {
        int row = 0;
        int man = 0;
        std::string shown, sortName;
        std::string team;  // the team cell ("   " without a team)
        std::string teamKey;  // its sort text ("ZZZ" without a team)
        std::string record, pct, playoffsText, bowlsText, salaryText, ageText, contractText;
        int salary = 0, wins = 0, pct1000 = 0, playoffs = 0, bowls = 0, age = 0, contract = 0;
    };

    // ---- Input besides the common ones: the kind shown first ----
    int m_nStaffKind = kScouts;
    // ---- Out: 1 once a profile opened from the list recorded an offer ----
    int m_bOfferMade = 0;

    CStaffListDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // Winning percentage in thousandths: (1000 wins + 500 ties) / games, 0 without a win or tie.
    static int WinningPercentage(int wins, int losses, int ties);
    // ".667", "1.000", ".000".
    static std::string PercentageText(int pct1000);
    // "Last, First" cut to 20 letters of names when both together are longer.
    static std::string ListName(std::string last, std::string first);
    void BuildRows(const CStaffNames& names);
    static int CompareStaffRows(const Row& a, const Row& b, int column);
    const std::vector<Row>& Rows() const { return m_rows; }
    int SortColumn() const { return m_nSortColumn; }

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnViewScouts();
    afx_msg void OnViewCoaches();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool FillList();
    void SortList();
    void ShowKind(int kind);
    bool Coaches() const { return m_nStaffKind >= kCoaches; }

    int m_nSortColumn = kColName;
    std::vector<Row> m_rows;
    CMarrBtn m_btnScouts, m_btnCoaches, m_btnExit;
};
