#pragma once
// CTransactionReportDlg: the "Transaction Report", the league's transaction log of the year as
// one sortable list (player or pick or staff member, team, position, the move, its terms), the
// user's team's moves in red. The Roster Commands window opens it in any phase; it changes
// nothing. When the log is full the screen says so: moves made since were not recorded.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "personnel/StaffScreen.h"

class CStaffNames;

class CTransactionReportDlg : public CStaffScreenDlg {
public:
    enum { IDD = 186 };
    enum {
        IDC_TRANSACTIONS = 1011,
        IDC_LOG_FULL = 1012,
    };
    enum { kColPlayer, kColTeam, kColPos, kColTransaction, kColTerms, kColumns };

    // One listed entry: the texts it shows and its sort keys.
    struct Row {
        int entry = 0;  // its index in the log
        std::string player;  // without the colour marker
        std::string shown;  // "**" first for the user's team
        std::string team;  // city abbreviation
        std::string pos;
        std::string transaction;
        std::string terms;
        int icon = 0;
        int group = 0;  // entry word 39: position group, pick year, or 0 for staff
        int amount = 0;  // entry word 41
    };

    CTransactionReportDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The Transaction column's text and the row's picture, by kind (1-17).
    std::string TransactionText(const TransactionEntry& e) const;
    static int KindIcon(int kind);
    static bool KindHasTerms(int kind);
    // "$1.50 mil., 3 yrs.", "$450,000, 1yr.".
    static std::string TermsText(int amount, int years);
    // "2nd round choice, 2005".
    static std::string PickText(int round, int year);
    // The rows of the log's used entries in log order; staff names come from the libraries.
    void BuildRows(const CStaffNames& names);
    static int CompareRows(const Row& a, const Row& b, int column);
    const std::vector<Row>& Rows() const { return m_rows; }

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    Row BuildRow(const TransactionEntry& e, int entry, const CStaffNames& names) const;
    void FillList(const CStaffNames& names);

    std::vector<Row> m_rows;
    CMarrBtn m_btnExit;
};
