#pragma once
// The dispersal draft of a new league begun with "Begin with Complete Draft": the whole pool is
// drafted in 53 rounds of 32 picks in a snake order drawn when the screen opens. A draft clock
// (timer 1281) makes the computer teams' picks one a tick and stops whenever the user's team is
// on the clock; the user then picks from the list of free players or hands his picks to his
// scout. Everything the draft decides goes straight into the player records and the current
// season's history.
//
// CDispersalDraft is the draft itself (order, picks, advancing), usable without the screen;
// CDispersalDraftDlg is the screen over it.
#include <functional>
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/SchemeColors.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/RangeCtrls.h"
#include "platform/RichEdit.h"
#include "storage/DraftValuation.h"

class CImageList;

class CDispersalDraft {
public:
    static constexpr int kRounds = 53;
    static constexpr int kPicks = 32;

    explicit CDispersalDraft(CLeagueLogic& logic);

    // Builds the tables, frees every player, draws every team's preferences and the order.
    void Open();

    int Round() const { return m_nRound; }
    int Pick() const { return m_nPick; }
    bool Over() const { return m_nRound > kRounds; }
    // Odd rounds run through the order, even rounds back: the team at either end picks twice
    // in a row at the turn of a round.
    int TeamOnTheClock(int round, int pick) const;
    int TeamOnTheClock() const { return TeamOnTheClock(m_nRound, m_nPick); }
    // Picks from the current one (0 = now) until the team is on the clock, looking at most 100
    // picks ahead; -1 when the draft ends first.
    int PicksUntil(int team) const;

    // The computer rule's pick for the team on the clock (or -1: the pick passes); signs him.
    int MakeComputerPick();
    // The user's own pick: no roster limits.
    void MakePick(int player);
    // The next pick; after pick 32 the next round.
    void Advance();

    int Order(int slot) const { return m_order[slot]; }
    DraftPreferences& Preferences(int team) { return m_prefs[team]; }
    CDraftRules& Rules() { return m_rules; }

private:
    CDraftRules m_rules;
    DraftPreferences m_prefs[32];
    int m_order[32] = {};
    int m_nRound = 1;
    int m_nPick = 1;
};

// The whole dispersal draft without the screen: every pick, the user's team's too, by the
// computer rule (as the user's scout would make them).
void RunDispersalDraftByComputer(CLeagueLogic& logic);

class CDispersalDraftDlg : public CDialog {
public:
    enum { IDD = 150 };
    // Controls that drivers and tests reach.
    enum : int {
        kListId = 1011,
        kFirstFilterId = 1040,
        kBeginId = 1048,
        kPauseId = 1049,
        kSelectId = 1050,
        kScoutId = 1051,
        kSpeedId = 1052,
        kRostersId = 1053,
        kLogId = 1056,
        kNextChoiceId = 1058
    };
    static constexpr UINT kClockTimer = 1281;

    CDispersalDraftDlg();
    ~CDispersalDraftDlg() override;

    // ---- Inputs, set before DoModal ----
    LeagueBlocks* m_pBlocks = nullptr;  // every league and install block of the new league
    ColorScheme* m_pColors = nullptr;
    // The roster screen's remembered settings: in, and read back after the run.
    int m_nRosterSortColumn = 1;
    int m_nRosterView = 0;
    // The roster screen and the player report live in a later folder; the shell hands them in.
    std::function<void(CDispersalDraftDlg&)> m_viewRosters;
    std::function<void(CDispersalDraftDlg&, const std::vector<int>& players, int row)> m_playerReport;

    // ---- State (read by tests) ----
    int m_nDraftState = 1;  // 1 under way, 2 complete
    int m_bRunning = 0;
    int m_bScoutMode = 0;
    int m_bUserOnClock = 0;
    int m_nFilter = 1;  // 1-8
    int m_nSortColumn = 3;
    int m_nInterval = 1000;  // ms
    int m_bInTick = 0;
    COLORREF m_crComputerPick;
    COLORREF m_crUserPick;
    CDispersalDraft* Draft() { return m_pDraft.get(); }
    int UserTeam() const;

    // Row tables: one row per player of the league.
    struct Row {
        std::string name;  // "Last[ Jr], First"
        int position = 0, experience = 0, current = 0, future = 0;
    };
    const std::vector<Row>& Rows() const { return m_rows; }
    static int CompareRows(const Row& a, const Row& b, int column);
    // The log line of a pick.
    std::string LogLine(int round, int pick, int team, int player) const;

    static const DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnFilterGroup(UINT id);
    afx_msg void OnBeginDraft();
    afx_msg void OnPauseDraft();
    afx_msg void OnSelectPlayer();
    afx_msg void OnScoutFinishDraft();
    afx_msg void OnViewRosters();
    afx_msg void OnListClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnListDoubleClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnSliderReleased(NMHDR* hdr, LRESULT* result);
    afx_msg void OnLogFocus();
    DECLARE_MESSAGE_MAP()

private:
    void MakeNextPick();
    void MakeComputerPick();
    void AfterPick();
    void UpdateDraftStatus();
    void FillPlayerList();
    void SortList();
    void RemoveRow(int player);
    void AppendLog(const std::string& line, bool bold, COLORREF colour);
    int HighlightedRow() const;
    void StartClock();
    void StopClock();

    CLeagueLogic m_logic;
    std::unique_ptr<CDispersalDraft> m_pDraft;
    std::vector<Row> m_rows;
    CMarrList m_list;
    CRichEditCtrl m_log;
    CSliderCtrl m_slider;
    CMarrBtn m_btnFilter[8];
    CMarrBtn m_btnBegin, m_btnPause, m_btnSelect, m_btnScout, m_btnRosters, m_btnExit;
    SchemeBrushes m_brushes;
    CImageList* m_pImages = nullptr;
    long m_nLogEnd = 0;
};
