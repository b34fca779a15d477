#pragma once
// CHallOfFameDlg, "Marrowick Hall of Fame": the players inducted into the league's hall of
// fame, with position, team, year of induction and vote; the latest inductions first when it
// opens. Every column sorts the list; a row opens the player's report, the listed players in
// their order for Prev and Next. An inductee who is no longer in the league's player block is
// listed as "Unknown" and opens nothing. The Almanac opens it from the sixth season on; it
// changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CHallOfFameDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 251 };
    enum { IDC_INDUCTEES = 1011 };
    enum { kColName, kColPos, kColTeam, kColYear, kColVote, kColumns };
    static constexpr int kIconInductee = 104;
    static constexpr const char* kUnknown = "Unknown";

    // One listed entry (item data = its entry number).
    struct Inductee {
        int player = -1;  // -1 when no player has the entry's id
        std::string lastName;
        int group = 0;
        std::string city;
        int year = 0;
        int vote = 0;
    };

    CHallOfFameDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The entries inducted by the current year, in entry order.
    std::vector<ReportRow> BuildRows();
    const Inductee& InducteeOf(int entry) const { return m_inductees[static_cast<size_t>(entry)]; }
    int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    int CompareRows(int a, int b) const;
    // The players the report walks for rows in this order, and the place of `entry` among
    // them (-1 when its player is unknown).
    std::vector<int> ReportPlayers(const std::vector<int>& order, int entry, int* position) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<Inductee> m_inductees;  // by entry number
    int m_nSortColumn = kColYear;
    CMarrBtn m_btnExit;
};
