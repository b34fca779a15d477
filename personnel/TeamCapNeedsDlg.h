#pragma once
// CTeamCapNeedsDlg: the league at a glance while the user shops for players: one row per team
// with its cap room, the money its draft picks will need, and its three biggest needs by unit,
// starters and reserves told apart. Read-only; it can print the list. The Free Agent Offers
// screen and the trade screen open it.
#include <string>
#include <vector>

#include "ai/ComputerManager.h"
#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

class CTeamCapNeedsDlg : public CDialog {
public:
    enum { IDD = 179 };
    enum { IDC_TEAMS = 1197, IDC_PRINT = 1198 };
    enum { kColTeam, kColCapRoom, kColDraftPicks, kColNeed1, kColNeed2, kColNeed3, kColumns };
    static constexpr int kRowIcon = 110;

    struct Row {
        int team = 0;
        std::string name;
        int capRoom = 0;  // $10,000, not below 0
        int draftMoney = 0;  // $10,000
        int need[3] = {};  // need indexes 0-27, -1 none
    };

    // Set by the opener before the modal run.
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    TeamNeedsTable* m_pNeeds = nullptr;  // the opener's; filled by this screen
    char m_szDisplayName[32][36] = {};  // city name, "**" first for the user's team

    CTeamCapNeedsDlg();
    ~CTeamCapNeedsDlg() override;
    static const DialogTemplate& Template();

    // ---- rules, callable without a window (the league must be bound: BindLeague) ----
    void BindLeague();
    // The three lowest scores of a team in order, lower index first on equal scores; -1 where
    // no score below 99,999 is left.
    static void BiggestNeeds(const int score[TeamNeedsTable::kScores], int need[3]);
    // "Start WR", "Resrv QB".
    static std::string NeedText(int need);
    // Computes the needs and builds one row per team.
    void BuildRows();
    static int CompareRows(const Row& a, const Row& b, int column);
    // The cells of a row as the list shows them.
    std::vector<std::string> Cells(const Row& row) const;
    // The printed lines of rows in the given order.
    std::vector<std::string> PrintLines(const std::vector<int>& order) const;

    const std::vector<Row>& Rows() const { return m_rows; }
    int SortColumn() const { return m_nSortColumn; }
    // The rows in the list's order (by team).
    std::vector<int> ListOrder() const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnPrint();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void SortList();

    CLeagueLogic m_logic;
    std::vector<Row> m_rows;
    int m_nSortColumn = kColCapRoom;
    SchemeBrushes m_brushes;
    CImageList m_images;
    CMarrBtn m_btnExit;
    CMarrBtn m_btnPrint;
};
