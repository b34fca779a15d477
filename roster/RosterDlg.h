#pragma once
// CRosterDlg, "Roster": the players of one team, or the free agents shown as the team
// " Free Agents", in one of six views (standard, the scouts' overview, contracts, injuries,
// personality, attitude), with the team's cap summary under the list. The user switches teams
// and views, sorts by any column, prints the list, opens a player's report (Prev and Next walk
// the list as shown) and asks his scouts for recommendations. The Roster Commands window and
// the draft and free-agency screens open it on the user's team; each keeps the view and the
// sort column it hands back, and the free-agency screen reads whether an offer was made.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "platform/Edit.h"
#include "roster/NameLibraries.h"
#include "roster/RosterLeagueDlg.h"
#include "roster/RosterSummary.h"
#include "roster/RosterTable.h"

class CRosterDlg : public CRosterLeagueDlg {
public:
    enum { IDD = 152 };
    enum {
        IDC_PLAYERS = 1011,
        IDC_STANDARD_VIEW = 1121,  // the six view buttons 1121-1126, by RosterView
        IDC_SCOUT_OVERVIEW = 1122,
        IDC_CONTRACT_VIEW = 1123,
        IDC_INJURY_REPORT = 1124,
        IDC_PERSONALITY_VIEW = 1125,
        IDC_ATTITUDE_ADVISORY = 1126,
        IDC_TEAM = 1127,
        IDC_ACTIVE_PLAYERS = 1128,
        IDC_PRINT = 1129,
        IDC_RECOMMEND = 1130,
        IDC_SALARY_CAP = 1131,
        IDC_ROOM_UNDER_CAP = 1132,
        IDC_LOST_NEXT_YEAR = 1133,
        IDC_LOST_CAP_ROOM = 1134,
        IDC_USED_NEXT_YEAR = 1135,
        IDC_MAX_FOR_NEW_PLAYER = 1136,
        IDC_UNDER_CONTRACT = 1137,
    };
    static constexpr int kFreeAgents = RosterTable::kFreeAgents;

    // ---- Input: the team shown first (every opener passes the user's team) ----
    int m_nShownTeam = 0;
    // ---- In and out: the view (RosterView) and the sort column ----
    int m_nView = kViewStandard;
    int m_nSortColumn = 1;
    // ---- Results: a report opened here changed a player, or recorded a free-agency offer ----
    bool m_bRosterChanged = false;
    bool m_bFreeAgencyOffer = false;

    CRosterDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // Team t's name in the selector: its city and nickname; " Free Agents" for the free agents.
    std::string TeamName(int team) const;
    // The window title of the view for the shown team.
    std::string TitleText();

    int ShownTeam() const { return m_nShownTeam; }
    int ScoutingTeam() const { return m_nScoutingTeam; }
    const std::vector<RosterRow>& Rows() const { return m_rows; }
    const RosterCapSummary& Summary() const { return m_summary; }
    // The rows in the list's order (row indexes).
    std::vector<int> ListOrder() const;
    // The printed roster as it stands.
    std::vector<std::string> PrintLines() const;

    CMarrList m_list;
    CMarrCombo m_cboTeam;
    CEdit m_edtUnderContract, m_edtActive, m_edtSalaryCap, m_edtRoom, m_edtLostNextYear, m_edtLostCapRoom,
        m_edtUsedNextYear, m_edtMaxForNewPlayer;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnViewButton(UINT id);
    afx_msg void OnSelChangeTeam();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnRecommendPlayer();
    afx_msg void OnPrint();
    afx_msg void OnCapEditSetFocus(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    bool Chemistry() const;
    void FillList();
    void SetColumns();
    void ShowSummary();
    void SortList();
    void LatchViewButton();
    void SelectPlayer(int player);
    void Rebind();

    int m_nScoutingTeam = 0;
    std::vector<RosterRow> m_rows;
    RosterCapSummary m_summary;
    CNameLibraries m_names;
    CMarrBtn m_btnExit, m_btnPrint, m_btnRecommend;
    CMarrBtn m_btnView[kRosterViews];
};

// The roster screen on the user's team in the view and sort column given, which it hands back.
struct RosterOutcome {
    bool rosterChanged = false;
    bool freeAgencyOffer = false;
};
RosterOutcome RunRoster(LeagueBlocks& blocks, const PlayerReportScreens& screens, int& view, int& sortColumn);
