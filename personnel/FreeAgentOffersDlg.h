#pragma once
// CFreeAgentOffersDlg: the free-agency period's screen. It lists every free agent who has an
// offer or signed last week, with his best offer and status, shows the user's cap room, and
// opens the player report (where offers are made), the rosters, the scouts' recommendations and
// the team cap and needs list. Withdraw Offer takes back the user's offer; End Stage plays one
// free-agency week, Skip Remaining Stages plays the rest. The Continue Free Agency stage button
// opens it in phase 5 and reads the roster screen's settings back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "personnel/FreeAgencyWeek.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

class CFreeAgentOffersDlg : public CDialog {
public:
    enum { IDD = 203 };
    enum {
        IDC_WITHDRAW_OFFER = 1365,
        IDC_END_STAGE = 1368,
        IDC_SKIP_REMAINING = 1369,
        IDC_OFFERS = 1370,
        IDC_PLAYER_INFO = 1458,
        IDC_ROOM_UNDER_CAP = 1460,
        IDC_RECOMMEND = 1461,
        IDC_ROSTERS = 1465,
        IDC_CAP_NEEDS = 1466,
    };
    enum { kColName, kColPos, kColExp, kColGrade, kColHighOffer, kColTeam, kColStatus, kColumns };
    // Status values, in the order the Status column sorts them (highest first).
    enum { kStatusSigned = 1, kStatusPending = 2, kStatusOverCap = 4 };

    // One listed offer sheet: its cells and its sort keys.
    struct Row {
        int sheet = 0;
        int player = 0;
        std::string name;  // "**" first when the row concerns the user
        int group = 0;
        int experience = 0;
        int grade = 0;
        int amount = 0;
        int status = 0;
        std::string highOffer;  // the best offer's terms, or "---"
        std::string team;  // the best offer's city abbreviation, or "---"
        std::string sortTeam;  // "ZZZ" for an over-cap row
    };

    // Set by the opener before the modal run.
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    char m_szTeamName[32][30] = {};  // the team nicknames
    int m_anTeamCity[32] = {};
    // In and out: the roster screen's last view and sort column.
    int m_nRosterView = 0;
    int m_nRosterSort = 0;
    // Screens of other folders, opened through the opener. Each button stays disabled while
    // its opener is empty.
    // The player report over `players` at `position`; true when it made an offer or contract in
    // free agency. While none is given, Player Info opens the contract screen of the selected
    // player, where the report's contract button leads.
    std::function<bool(const std::vector<int>& players, int position)> m_openPlayerReport;
    // The roster screen of the user's team with the view and sort column (both handed back);
    // true when it changed a player.
    std::function<bool(int& view, int& sort)> m_openRosters;
    // The scouts' recommendations of free agents; true when an offer was made through them.
    std::function<bool()> m_openRecommendations;

    CFreeAgentOffersDlg();
    ~CFreeAgentOffersDlg() override;
    static const DialogTemplate& Template();

    // ---- rules, callable without a window (the league must be bound: BindLeague) ----
    void BindLeague();
    // "2005 Free Agency Period, Week 3 of 20", or "... End" once the period is over.
    static std::string Caption(int year, int week);
    // A sheet's grade 20-90 (shown as 2.0-9.0), by the scouts of a team chosen from the player.
    int Grade(int player) const;
    // The grade of a scouted current and future rating, and as the Grade column shows it.
    static int GradeOf(int current, int future);
    static std::string GradeText(int grade);
    // The listed sheets in sheet order.
    void BuildRows();
    static int CompareRows(const Row& a, const Row& b, int column);
    // The list's order of two listed sheets by the sort column.
    int CompareSheets(int a, int b) const;
    // Takes back the user's offer on a sheet; the player bears a grudge for it.
    void WithdrawOffer(int sheet);
    // The name as the Name column shows it (cut when long).
    static std::string RowName(const std::string& last, const std::string& first, bool junior);

    const std::vector<Row>& Rows() const { return m_rows; }
    CFreeAgencyWeek& Week() { return *m_pWeek; }

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnPlayerInfo();
    afx_msg void OnRosters();
    afx_msg void OnRecommend();
    afx_msg void OnCapNeeds();
    afx_msg void OnWithdrawOffer();
    afx_msg void OnEndStage();
    afx_msg void OnSkipRemainingStages();
    afx_msg void OnListClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnListDoubleClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void ShowCaption();
    void SortList();
    void UpdateButtons();
    void KeepFocusOnEnabledButton();
    void PlayWeek();
    int SelectedSheet() const;
    const Row* RowOfSheet(int sheet) const;
    bool OpenContractScreen(int player);

    CLeagueLogic m_logic;
    std::unique_ptr<CFreeAgencyWeek> m_pWeek;
    std::vector<Row> m_rows;
    std::vector<int> m_rowOfSheet;  // the row of each sheet, -1 when not listed
    std::vector<int> m_grade;  // by sheet, fixed when the screen opens
    int m_nSortColumn = 1;
    bool m_bSkipping = false;
    SchemeBrushes m_brushes;
    CImageList m_images;
    CMarrBtn m_buttons[8];
};
