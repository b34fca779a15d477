#pragma once
// CExpansionDraftDlg: the expansion draft screen. The first stage button opens it before the
// league's first season when the league was begun with the expansion draft, after every other
// team has exposed its five. It lists the exposed players as the user's scouts see them; a
// draft clock (timer 1102) makes the expansion team's picks by the computer rule, one every ten
// ticks (every tick at the fastest speed), and stops whenever the user manages the expansion
// team and is on the clock: he then picks from the list or hands his picks to his scout. Every
// pick goes straight into the player records. The screen cannot be left before the draft is
// completed; the opener reads m_nDraftState afterwards and moves the league on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "personnel/DraftScreen.h"
#include "personnel/ExpansionDraft.h"
#include "platform/RangeCtrls.h"

class CExpansionDraftDlg : public CDraftClockScreen {
public:
    enum { IDD = 193 };
    // Controls in template order.
    enum {
        IDC_BEGIN = 1291,
        IDC_SHOW_POSITION = 1297,
        IDC_PAUSE = 1292,
        IDC_PLAYERS = 1293,
        IDC_STATUS = 1290,
        IDC_PICK_LOG = 1289,
        IDC_SELECT_PLAYER = 1296,
        IDC_SCOUT_FINISH = 1051,
        IDC_PLAYER_INFORMATION = 1294,
        IDC_TEAM_ROSTER = 1295,
        IDC_SPEED = 1288,
    };
    enum { kColName, kColTeam, kColPos, kColExp, kColCurrent, kColFuture, kColSalary, kColumns };
    static constexpr UINT kClockTimer = 1102;
    // The clock's ticks within one selection: the status line turns through its three texts in
    // ticks 0-5, the computer picks at tick 6, tick 10 starts over.
    static constexpr int kPickTick = 6;
    static constexpr int kLastTick = 10;

    // One exposed player as the user's scouts see him.
    struct Row {
        int player = 0;
        int group = 0;
        int current = 0, future = 0;  // 0-100; the future is never below the current
        int salary = 0;  // this season's, $10,000
        int experience = 0;
        std::string name;  // ExpansionNameText
        std::string team;  // the city abbreviation of his team
    };

    CExpansionDraftDlg();
    ~CExpansionDraftDlg() override;
    static const DialogTemplate& Template();

    // ---- Inputs, set before DoModal (and the league's, CDraftScreen) ----
    // The player report over `players` at `position`, handed in by the shell (Player
    // Information stays disabled without it); true when it changed a player.
    std::function<bool(const std::vector<int>& players, int position)> m_openPlayerReport;
    // The roster screen of the user's team in the remembered view and sort column, which it
    // hands back (Team Roster stays disabled without it); true when it changed a player.
    std::function<bool(int& view, int& sortColumn)> m_openTeamRoster;
    // ---- In and out: the roster screen's remembered view and sort column ----
    int m_nRosterView = 0;
    int m_nRosterSortColumn = 1;
    // ---- Out ----
    int m_nDraftState = 1;  // 1 unfinished, 2 completed

    // ---- State (read by tests; the clock's in CDraftClockScreen) ----
    int m_nClockInterval = 1000;  // ms between ticks
    int m_nSortColumn = kColName;
    CExpansionDraft* Draft() { return m_pDraft.get(); }

    // ---- Rules, callable without a window ----
    // "2003 Expansion Draft, Round 4 of 20".
    static std::string Caption(int year, int round);
    // The list's order: texts ascending without regard to case, the group ascending, numbers
    // descending; below 0 puts a first.
    static int CompareRows(const Row& a, const Row& b, int column);
    // The exposed-player table: every exposed player of a team.
    void BuildRows();
    const std::vector<Row>& Rows() const { return m_rows; }
    const Row* RowOf(int player) const;
    bool UserManagesExpansionTeam() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnBeginDraft();
    afx_msg void OnPauseDraft();
    afx_msg void OnScoutFinishDraft();
    afx_msg void OnSelectPlayer();
    afx_msg void OnPlayerInformation();
    afx_msg void OnTeamRoster();
    afx_msg void OnShowPosition();
    afx_msg void OnClickPlayerList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnDoubleClickPlayerList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnColumnClickPlayerList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnTextFocus();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateDraftControls();
    void FillPlayerList();
    void SortList();
    void MakePick();
    // After a pick: the status line and the log tell it; the draft moves on.
    void AfterPick(const std::string& status);
    void AppendLog(const std::string& line);
    void StartClock();
    void StopClock();
    std::string PickText(int team, int player, bool withNickname) const;

    std::unique_ptr<CExpansionDraft> m_pDraft;
    std::vector<Row> m_rows;
    std::vector<int> m_rowOfPlayer;  // index into m_rows by player, -1 for none
    CSliderCtrl m_slider;
    CMarrBtn m_btnBegin, m_btnPause, m_btnSelect, m_btnScout, m_btnInformation, m_btnRoster, m_btnExit;
};
