#pragma once
// CTeamUnitsReportDlg: the one pattern of the two league-wide lists with a row a team and a
// number a unit, opened by the Roster Commands window: the average age of each team's active
// players (CAverageAgeDlg) and each team's four cohesion ratings (CTeamCohesionDlg). The
// user's team is drawn red; every column sorts the list, names alphabetically and numbers
// largest first; rows open nothing. Each report tells its columns and how a team's numbers
// are worked out and written; it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CTeamUnitsReportDlg : public CHistoryScreenDlg {
public:
    enum { IDC_TEAMS = 1011 };
    static constexpr int kDisplayNameSlot = 64;
    static constexpr int kMaxValues = 5;
    static constexpr int kIconTeam = 113;

    // What a report tells the pattern.
    struct Report {
        std::vector<ReportColumn> columns;  // "Team" and one column a value
        int columnTotal;
        int openingSort;  // the column sorted when it opens
        int valueCellKind;  // the list's cell kind of the value columns (0 plain text)
    };

    // Set by the opener (and the inputs of every history screen): one display name per team,
    // its city's name with the nickname's first letter where two teams share a city.
    char m_szDisplayNames[kTeams][kDisplayNameSlot] = {};

    CTeamUnitsReportDlg(const DialogTemplate& tmpl, const Report& report);
    // A report's template: the list above Exit.
    static DialogTemplate MakeTemplate(UINT idd, const char* caption);

    // ---- rules, callable without a window ----
    // Works out every team's values (the sort keys) and their texts.
    virtual void ComputeValues() = 0;
    // The rows in team order, item data the team.
    std::vector<ReportRow> BuildRows() const;
    int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    int CompareRows(int a, int b) const;
    int Key(int team, int value) const { return m_keys[team][value]; }

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    int m_keys[kTeams][kMaxValues] = {};
    std::string m_texts[kTeams][kMaxValues];

private:
    int Values() const { return static_cast<int>(m_report.columns.size()) - 1; }
    std::string Name(int team) const;

    const Report& m_report;
    int m_nSortColumn = 1;
    CMarrBtn m_btnExit;
};

// CAverageAgeDlg, "Average Player Age": the average age (this year less the birth year) of each
// team's active players in the backfield, the offensive line, the defensive front and the
// secondary and of all of them, punters and kickers counted only in the last; oldest team
// first when it opens. Players on injured reserve, inactive or suspended do not count.
class CAverageAgeDlg : public CTeamUnitsReportDlg {
public:
    enum { IDD = 176 };
    enum { kColTeam, kColBackfield, kColOffensiveLine, kColDefensiveFront, kColSecondary, kColAllPlayers };
    CAverageAgeDlg();
    static const DialogTemplate& Template();
    // The unit column of a position group, or 0 for none (punters, kickers).
    static int UnitOfGroup(int group);
    void ComputeValues() override;
};

// CTeamCohesionDlg, "Team Cohesion Ratings": each team's four cohesion ratings (passing,
// offensive line, defensive front, secondary; the league's best 100) with their grade words;
// the best passing team first when it opens.
class CTeamCohesionDlg : public CTeamUnitsReportDlg {
public:
    enum { IDD = 175 };
    enum { kColTeam, kColPassing, kColOffensiveLine, kColDefensiveFront, kColSecondary };
    static constexpr int kRatingGradeCell = kCellRatingBadge;
    CTeamCohesionDlg();
    static const DialogTemplate& Template();
    void ComputeValues() override;
};
