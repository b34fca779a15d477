#pragma once
// CPlayerReportDlg, "Player Report": the one card on which the user looks at any player of the
// league and acts on the players of his own team. Every list that lists players opens it with
// its whole list in display order and the row clicked, so Prev and Next walk the opener's list.
//
// Two views: the information view (who he is, his scouting report as the user's scouts see it,
// his honors, and the roster actions: inactive roster, injured reserve, franchise designation,
// position, number and name changes, release) and the statistics view (his career in one of
// nine categories, a row per season). The contract button opens the contract screen to offer,
// negotiate or only show his contract. The opener reads back whether a player was changed, and
// whether an offer or a contract was recorded during free agency.
#include <functional>
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "platform/Edit.h"
#include "roster/NameLibraries.h"
#include "roster/RosterScreen.h"
#include "roster/StatisticsPages.h"

class CPlayerReportDlg;

// The screens the report opens that live in later folders; the shell hands them in. Until a
// screen is handed in, its button is drawn disabled and its link row is an ordinary row.
struct PlayerReportScreens {
    // The contract screen for the report's player, negotiating or only showing; true when it
    // recorded an offer or a contract.
    std::function<bool(CPlayerReportDlg& report, bool mayNegotiate)> contract;
    // The player's game lines of one season in the report's category.
    std::function<void(CPlayerReportDlg& report, int year)> seasonStatistics;
    // The player's home town.
    std::function<void(CPlayerReportDlg& report)> homeTown;
    // The salary levels of franchise players.
    std::function<void(CPlayerReportDlg& report)> franchiseSalaries;
    // The formations a quarterback knows: flag f for formation f, the goal-line formation (17)
    // always known.
    std::function<void(CPlayerReportDlg& report, const int (&known)[18])> knownFormations;
};

// What the opener reads back after the report.
struct PlayerReportOutcome {
    bool rosterChanged = false;
    bool freeAgencyOffer = false;
};

class CPlayerReportDlg : public CRosterScreenDlg {
public:
    enum { IDD = 181 };
    enum {
        IDC_STATISTICS = 1011,
        IDC_INFORMATION = 1012,
        IDC_TITLE = 1017,
        IDC_VIEW_STATISTICS = 1121,
        IDC_VIEW_INFORMATION = 1122,
        IDC_PREV = 1202,
        IDC_NEXT = 1203,
        IDC_CONTRACT = 1204,
        IDC_PASSING = 1205,  // the nine categories 1205-1213
        IDC_MISC = 1213,
        IDC_INACTIVE_ROSTER = 1214,
        IDC_INJURED_RESERVE = 1215,
        IDC_DESIGNATION = 1216,
        IDC_CHANGE_POSITION = 1217,
        IDC_CHANGE_NUMBER = 1218,
        IDC_RELEASE_PLAYER = 1219,
        IDC_SCOUTING_REPORT = 1220,
        IDC_INFORMATION_GROUP = 1221,
        IDC_SCOUTING_GROUP = 1222,
        IDC_HONORS_GROUP = 1223,
        IDC_HONORS = 1224,
        IDC_FRANCHISE_SALARIES = 1225,
        IDC_CHANGE_NAME = 1226,
    };
    enum View { kViewStatistics = 1, kViewInformation = 2 };
    // The six roster-action buttons, in the order of their ids.
    enum ActionButton {
        kInactiveRoster,
        kInjuredReserve,
        kDesignation,
        kChangePosition,
        kChangeNumber,
        kReleasePlayer,
        kActionButtons
    };
    static constexpr int kMaxListedPlayers = 5000;
    static constexpr int kIconRow = 109, kIconLastRow = 116;

    // ---- Inputs, set before the modal run (FillInputs sets all but the list) ----
    LeagueBlocks* m_pBlocks = nullptr;
    char m_szNicknames[32][30] = {};
    int m_nTeamCities[32] = {};  // each team's home city
    std::vector<int> m_anPlayers;  // the opener's list of player indexes, in its order
    int m_nListPosition = 0;  // the row the report opens on
    PlayerReportScreens m_screens;
    // ---- Results ----
    bool m_bRosterChanged = false;
    bool m_bFreeAgencyOffer = false;

    CPlayerReportDlg();
    static const DialogTemplate& Template();

    // The league, the colours and the nicknames and home cities of the league's teams.
    void FillInputs(LeagueBlocks& blocks, ColorScheme* colors);

    // ---- rules, callable without a window ----
    // Which roster actions and which contract button a player shows, from his words, the user's
    // team and the league's phase.
    struct ActionState {
        bool enabled[kActionButtons] = {};
        const char* inactiveCaption = "Inactive Roster";
        const char* injuredCaption = "Injured Reserve";
        const char* contractCaption = "N&egotiate Salary";
        bool contractEnabled = true;
        bool mayNegotiate = false;  // the contract screen offers or negotiates
    };
    static ActionState ComputeActionState(const LeagueBlocks& blocks, int player);
    // "Name Jr." as the report names the player.
    static std::string NameText(const LeagueBlocks& blocks, int player);

    // ---- state, for the screens it opens and for tests ----
    int Player() const { return m_nPlayer; }
    int CurrentView() const { return m_nView; }
    int Category() const { return m_nCategory; }
    const std::string& PlayerName() const { return m_strName; }
    std::string TitleText() const;
    // The label of team t of the league ("" for a slot above the team count).
    const std::string& TeamLabelOf(int team) const { return m_strTeamLabels[team]; }
    const std::string (&TeamLabels() const)[32] { return m_strTeamLabels; }
    std::string TeamAbbrev(int team) const;
    const std::vector<StatisticsRow>& StatisticsRows() const { return m_statRows; }

    CMarrList m_lstStatistics;
    CMarrList m_lstInformation;
    CMarrList m_lstScouting;
    CMarrList m_lstHonors;
    CEdit m_edtTitle;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPrev();
    afx_msg void OnNext();
    afx_msg void OnViewStatistics();
    afx_msg void OnViewPlayerInformation();
    afx_msg void OnCategory(UINT id);
    afx_msg void OnNegotiateSalary();
    afx_msg void OnFranchiseSalaries();
    afx_msg void OnClickStatisticsList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickInfoList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnSetFocusTitle();
    // The roster actions (roster/PlayerReportActions.cpp).
    afx_msg void OnInactiveRoster();
    afx_msg void OnInjuredReserve();
    afx_msg void OnDesignation();
    afx_msg void OnReleasePlayer();
    afx_msg void OnChangePosition();
    afx_msg void OnChangeNumber();
    afx_msg void OnChangeName();
    DECLARE_MESSAGE_MAP()

private:
    void SelectDefaultCategory();
    void ShowViewControls();
    void Refresh();
    void UpdateTitle();
    void UpdateActionButtons();
    void LatchCategory();
    void SetView(int view);
    void FillStatisticsPage();
    void FillInfoPage();
    void FillHonorsList();
    void FillScoutingReportList();
    void BuildTeamLabels();
    void StepTo(int position);

    int m_nPlayer = 0;
    int m_nView = kViewInformation;
    int m_nCategory = kCategoryPassing;
    bool m_bColumnsPresent = false;
    bool m_bMayNegotiate = false;
    std::string m_strName;
    std::string m_strTeamLabels[32];
    std::vector<StatisticsRow> m_statRows;
    CNameLibraries m_names;
    CFont m_fntTitle;
    CMarrBtn m_btnExit, m_btnPrev, m_btnNext, m_btnContract, m_btnFranchiseSalaries;
    CMarrBtn m_btnViewStatistics, m_btnViewInformation;
    CMarrBtn m_btnCategory[kCategories];
    CMarrBtn m_btnAction[kActionButtons];
    CMarrBtn m_btnChangeName;
};

// Runs the report over the players of a list, at `position`, with the screens the shell hands
// in; the opener's way in.
PlayerReportOutcome RunPlayerReport(LeagueBlocks& blocks, const std::vector<int>& players, int position,
                                    const PlayerReportScreens& screens);
