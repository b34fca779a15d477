#pragma once
// CFranchiseValuesDlg: "Franchise Values", every team's franchise rated on its stadium (0-99),
// roster (0-100), fans' support (0-99) and city economy (0-100), and the money value these make
// at the league's salary cap, worked out afresh each time it opens. The list sorts by any
// column and prints; a team's row opens its schedule. The Almanac's "Franchise Value" opens it;
// it changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "franchise/FranchiseScreen.h"

class CFranchiseValuesDlg : public CFranchiseScreen {
public:
    enum { IDD = 254 };
    enum { IDC_TEAMS = 1011, IDC_PRINT = 1129 };
    enum { kColTeam, kColStadium, kColRoster, kColSupport, kColEconomy, kColValue, kColumns };
    static constexpr int kRowIcon = 109;

    CFranchiseValuesDlg();
    static const DialogTemplate& Template();

    // Opens a team's schedule for a clicked row. The schedule is a history screen, above this
    // library, so the caller that opens this screen hands it in; without one a row opens nothing.
    std::function<void(int team)> m_openTeamSchedule;

    // ---- Rules, callable without a window ----
    struct Row {
        std::string label;
        int stadium = 0, roster = 0, support = 0, economy = 0;
        int value = 0;  // $10,000
        int Column(int column) const;
    };
    // The stadium condition's weight in the stadium rating: 50 for Poor up to 160 for Excellent.
    static int ConditionFactor(int condition);
    // Every team's stadium rating against the league's.
    static void StadiumRatings(const LeagueBlocks& blocks, int teams, int ratings[32]);
    // The franchise value in $10,000 of the four ratings at a salary cap in $100,000.
    static int FranchiseValue(int stadium, int roster, int support, int economy, int salaryCap);
    // "$319,950,000" for 31,995 units of $10,000; "$0" for 0.
    static std::string ValueText(int units);
    // The rows of the league's teams in team order (the roster strengths computed first).
    std::vector<Row> BuildRows();
    // Below 0 puts a first: the team's label ascending (case ignored), the numbers descending.
    static int CompareRows(const Row& a, const Row& b, int column);
    // The printed lines: the heading, then a line for every row in the list's order.
    std::vector<std::string> PrintLines() const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    void SortRows();

    std::vector<Row> m_rows;
    int m_nSortColumn = kColValue;
    CMarrList m_list;
    CMarrBtn m_buttons[2];
};
