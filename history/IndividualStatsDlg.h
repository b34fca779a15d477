#pragma once
// CIndividualStatsDlg, "Individual Statistics": the current season's statistics of the league's
// players, one category page at a time (IndividualStatCategories.h). The user shows qualifying
// players only or every player with activity in the category, all teams or one chosen team,
// sorts by any column, opens a player's report by clicking his row and prints the page. The
// Almanac's first entry opens it; it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/IndividualStatCategories.h"

class CIndividualStatsDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 228 };
    enum {
        IDC_STATS = 1011,
        IDC_PRINT = 1129,
        IDC_PASSING = 1531,  // the nine category buttons 1531-1539 in category order
        IDC_RUSHING,
        IDC_RECEIVING,
        IDC_RETURNS,
        IDC_KICKING,
        IDC_DEFENSE,
        IDC_PASS_COVER,
        IDC_BLOCKING,
        IDC_MISC,
        IDC_TEAM = 1544,
        IDC_VIEW_QUALIFIERS = 1545,
        IDC_VIEW_ALL_PLAYERS = 1546,
        IDC_VIEW_ALL_TEAMS = 1547,
        IDC_VIEW_ONE_TEAM = 1548,
    };
    static_assert(IDC_MISC == IDC_PASSING + kCategories - 1, "one button a category");
    enum QualifierFilter { kQualifiersOnly = 1, kAllPlayers = 2 };
    enum TeamFilter { kAllTeams = 1, kOneTeam = 2 };
    static constexpr int kIconGroupBase = 80;  // a row's icon: 80 + the player's position group

    CIndividualStatsDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window (the league must be bound: Prepare) ----
    // Team texts and abbreviations, every team's games played and every player's display name.
    void Prepare();
    // Changes of the screen's state as its buttons make them: a new category takes its page's
    // default sort, a filter or team change keeps the sort.
    void SetCategory(int category);
    void SetQualifierFilter(int filter) { m_nQualifierFilter = filter; }
    void SetTeamFilter(int filter) { m_nTeamFilter = filter; }
    void SetChosenTeam(int team) { m_nChosenTeam = team; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    int Category() const { return m_nCategory; }
    int QualifierFilterShown() const { return m_nQualifierFilter; }
    int TeamFilterShown() const { return m_nTeamFilter; }
    int ChosenTeam() const { return m_nChosenTeam; }
    int SortColumn() const { return m_nSortColumn; }

    // Team t's games of the regular season and the playoffs played so far.
    int TeamGames(int team) const { return team >= 0 && team < kTeams ? m_nTeamGames[team] : 0; }
    const std::string& DisplayName(int player) const { return m_displayNames[static_cast<size_t>(player)]; }
    const std::string& TeamText(int team) const { return m_teamTexts[team]; }
    // The players the page lists now, in player order; their computed figures are filled.
    std::vector<int> ListedPlayers();
    // The cells of a listed player's row.
    std::vector<std::string> RowCells(int player) const;
    // The list's order by the sort column: below 0 puts a first.
    int CompareRows(int a, int b) const;
    // The printed page with the rows in the given order.
    std::vector<std::string> PrintLines(const std::vector<int>& order) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnCategory(UINT id);
    afx_msg void OnViewQualifiers();
    afx_msg void OnViewAllPlayers();
    afx_msg void OnViewAllTeams();
    afx_msg void OnViewOneTeam();
    afx_msg void OnSelChangeTeam();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void SortList();
    // Latches the buttons of the category and filters shown and enables the team choice.
    void UpdateControls();
    const PlayerRecord& Player(int p) const { return m_pBlocks->players[static_cast<size_t>(p)]; }
    bool OnLeagueTeam(int p) const;

    int m_nCategory = kCategoryPassing;
    int m_nQualifierFilter = kQualifiersOnly;
    int m_nTeamFilter = kAllTeams;
    int m_nChosenTeam = 0;
    int m_nSortColumn = 14;
    int m_nTeamGames[kTeams] = {};
    std::string m_teamTexts[kTeams];
    std::string m_teamAbbrevs[kTeams];
    std::vector<std::string> m_displayNames;
    std::vector<IndividualStatRow> m_rows;
    CMarrCombo m_cboTeam;
    CMarrBtn m_btnExit, m_btnPrint;
    CMarrBtn m_btnQualifiers, m_btnAllPlayers, m_btnAllTeams, m_btnOneTeam;
    CMarrBtn m_btnCategory[kCategories];
};
