#pragma once
// CRecordBookDlg: the one design of the seven record-book screens. Each shows one plane of the
// record book for one scope (a team or the whole league): the best entry of every category, or
// the ranks of one category. A category combo and a team combo above the list choose what is
// shown; the list is read-only and its rows open nothing. Every screen opens at "All Records"
// for "-- All Teams --". Teams and opponents are named by their present home city, whatever
// city they played in when the record was set. The Almanac opens them; they change nothing.
//
// The screens differ in their plane, their categories and their columns, told by a layout
// (RecordBookScreens.h holds the seven):
//   individual planes (1 career, 2 single season, 3 and 4 single game): the player's name; an
//     empty rank shows "No Qualifiers" and its formatted zero; rank 0 is always listed;
//   team planes (5 team season, 6 and 7 team game): the team; the "allowed" categories keep
//     20000 less the value so that smaller ranks higher; an empty rank shows "No Qualifiers"
//     and "---", and only ranks that hold a record are listed for one category.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

struct RecordBookLayout {
    enum Kind {
        kCareer,  // plane 1: Category, Player, Record, Last Year
        kPlayerGame,  // planes 3 and 4: Category, Player, Record, Year, Team, Opp
        kPlayerSeason,  // plane 2: Category, Player, Record, Team, Year
        kTeamSeason,  // plane 5: Category, Team, Record, Year (tenths a game)
        kTeamGame,  // planes 6 and 7: Category, Team, Record, Opp, Year
    };
    UINT idd;
    const char* caption;
    int plane;  // 1-7
    Kind kind;
    const char* allRecords;  // the category combo's first item
    std::vector<const char*> categories;
    std::vector<int> tenthsCategories;  // categories whose values are kept in tenths
    std::vector<ReportColumn> columns;
    int columnTotal;
    int icon;  // every row's bullet
    const char* note;  // the line under the list, or nullptr
    int listHeight;  // dialog units
};

class CRecordBookDlg : public CHistoryScreenDlg {
public:
    enum { IDC_RECORDS = 1011, IDC_TEAM = 1127, IDC_CATEGORY = 1551 };
    static constexpr int kLeagueScope = 32;
    static constexpr int kRanks = 20;
    static constexpr const char* kAllTeams = "-- All Teams --";
    static constexpr const char* kNoQualifiers = "No Qualifiers";

    // The template is the screen's, made from its layout by MakeTemplate; both outlive it.
    CRecordBookDlg(const RecordBookLayout& layout, const DialogTemplate& tmpl);
    static DialogTemplate MakeTemplate(const RecordBookLayout& layout);
    const RecordBookLayout& Layout() const { return m_layout; }

    // ---- rules, callable without a window (the inputs set) ----
    // The scope shown (team 0-31, or 32 for the league) and the category combo's position
    // (0 every category, k + 1 category k).
    int Scope() const { return m_nScope; }
    int CategoryChoice() const { return m_nCategory; }
    void SetScope(int scope) { m_nScope = scope; }
    void SetCategoryChoice(int choice) { m_nCategory = choice; }
    // The team combo's texts: "City Nickname" for teams 0-31, then "-- All Teams --".
    std::vector<std::string> ScopeTexts() const;
    // The value's text in a category (after the conversion of an allowed category).
    std::string ValueText(int category, int value) const;
    // The cells of one rank of a category in the scope shown.
    std::vector<std::string> RankCells(int category, int rank) const;
    // The rows for the scope and category shown.
    std::vector<ReportRow> BuildRows() const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeCategory();
    afx_msg void OnSelChangeTeam();
    DECLARE_MESSAGE_MAP()

private:
    bool IsTeamPlane() const;
    // The stored word of a rank's row; 0 without a record book.
    int Stored(int category, int row, int rank) const;
    // The rank's value as shown: 20000 less the stored word on an allowed team category.
    int Value(int category, int rank) const;
    void FillList();

    const RecordBookLayout& m_layout;
    int m_nScope = kLeagueScope;
    int m_nCategory = 0;
    CMarrCombo m_cboCategory, m_cboTeam;
    CMarrBtn m_btnExit;
};
