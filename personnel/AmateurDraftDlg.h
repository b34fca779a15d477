#pragma once
// CAmateurDraftDlg: the Amateur Draft screen, where the seven-round draft takes place and,
// before it (in free agency), a preview of the coming class. It lists the prospects with the
// user's scouting ratings and a league draft grade, the pick on the clock in its status line
// and every pick in a running log. A draft clock (timer 1100) makes the computer teams' picks,
// one every ten ticks (every tick at the fastest speed), and stops whenever the user's team is
// on the clock: he then picks from the list, or hands his picks to his scout. The screen may be
// left whenever the clock is stopped; every pick made so far stays, and opening the screen again
// resumes the draft. The amateur-draft stage opens it and reads m_bDraftCompleted afterwards.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "personnel/AmateurDraft.h"
#include "personnel/DraftScreen.h"
#include "platform/RangeCtrls.h"

class CAmateurDraftDlg : public CDraftClockScreen {
public:
    enum { IDD = 202 };
    // Controls in template order.
    enum {
        IDC_BEGIN = 1450,
        IDC_PAUSE = 1451,
        IDC_SHOW_POSITION = 1455,
        IDC_VIEW_DRAFT_ORDER = 1456,
        IDC_PROSPECTS = 1448,
        IDC_STATUS = 1457,
        IDC_PICK_LOG = 1449,
        IDC_SELECT_PLAYER = 1296,
        IDC_SCOUT_FINISH = 1051,
        IDC_PLAYER_INFORMATION = 1453,
        IDC_TEAM_ROSTER = 1454,
        IDC_OFFER_TRADE = 1452,
        IDC_SPEED = 1288,
    };
    enum { kColName, kColPos, kColHeight, kColWeight, kColCurrent, kColFuture, kColGrade, kColCollege, kColumns };
    static constexpr UINT kClockTimer = 1100;
    // The clock's wait of one interval before it names the user on the clock or the draft
    // completed: a one-shot timer, so that the screen stays alive meanwhile.
    static constexpr UINT kWaitTimer = 1101;
    // The clock's ticks within one selection: the status line turns through its three banners in
    // ticks 0-5, the computer picks at tick 6, tick 10 starts over.
    static constexpr int kPickTick = 6;
    static constexpr int kLastTick = 10;
    static constexpr int kFastestInterval = 10;  // ms, the slider at its end
    static constexpr int kPlaceSlot = 36;
    static constexpr COLORREF kOtherPickColor = RGB(15, 15, 15);
    static constexpr COLORREF kUserPickColor = RGB(47, 47, 255);

    // One prospect as the user's scouts see him.
    struct Row {
        int group = 0, height = 0, weight = 0;
        int current = 0, future = 0;  // 0-100; the future is never below the current
        int grade = 0;  // 20-90
        std::string name;  // "Last[ Jr.], First", cut to fit
        std::string college;  // at most 21 characters
    };

    CAmateurDraftDlg();
    ~CAmateurDraftDlg() override;
    static const DialogTemplate& Template();

    // ---- Inputs, set before DoModal (and the league's, CDraftScreen) ----
    char m_szTeamPlace[32][kPlaceSlot] = {};  // the name by which the draft names each team
    // The roster screen, the player report and the trade screen live elsewhere; the opener hands
    // them in, and their buttons stay disabled without them. The trade screen answers whether a
    // trade was made.
    std::function<void(CAmateurDraftDlg&)> m_openTeamRoster;
    std::function<void(CAmateurDraftDlg&, const std::vector<int>& players, int row)> m_openPlayerReport;
    std::function<bool(CAmateurDraftDlg&)> m_openTrade;
    // ---- In and out: the roster screen's remembered sort column and view ----
    int m_nRosterSortColumn = 1;
    int m_nRosterView = 0;
    // ---- Out ----
    bool m_bDraftCompleted = false;

    // ---- State (read by tests; the clock's in CDraftClockScreen) ----
    int m_nClockInterval = 1000;  // ms between ticks
    int m_nSortColumn = kColFuture;
    CAmateurDraft* Draft() { return m_pDraft.get(); }
    bool Preview() const;

    // ---- Rules, callable without a window ----
    // "2004 Amateur Draft, Round 3", "... Preview", "... Completed".
    static std::string Caption(int year, bool preview, int round, bool over);
    // The list's order: texts ascending without regard to case, the group ascending, numbers
    // descending; below 0 puts a first.
    static int CompareRows(const Row& a, const Row& b, int column);
    // The prospect table: one row per player of the league, filled for the prospects.
    void BuildRows();
    const std::vector<Row>& Rows() const { return m_rows; }
    // What the status line and the log say of a pick of the player by the team.
    std::string PickText(int team, int player) const;
    const char* Place(int team) const;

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
    afx_msg void OnOfferTrade();
    afx_msg void OnPlayerInformation();
    afx_msg void OnTeamRoster();
    afx_msg void OnViewDraftOrder();
    afx_msg void OnShowPosition();
    afx_msg void OnClickProspectList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnDoubleClickProspectList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnColumnClickProspectList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnTextFocus();
    DECLARE_MESSAGE_MAP()

private:
    // What the screen writes into the status line when its one-interval wait ends.
    enum class Waiting { kNothing, kUserOnClock, kCompleted };

    void UpdateDraftControls();
    void UpdateSelectionButtons();
    void FillProspectList();
    void SortList();
    void ClockTick();
    void MakePick();
    // Everything a recorded pick shows: the status line, the log, the list; then the draft goes
    // on, stops for the user's team or ends.
    void AfterPick(int team, int player, int round, int slot, bool userStyle);
    void CompleteDraft();
    void WaitThenShow(Waiting what);
    void AppendLog(const std::string& line, bool user);
    void StartClock();
    void StopClock();
    void AdjustClockToSlider();
    std::string UserOnClockText() const;

    std::unique_ptr<CAmateurDraft> m_pDraft;
    std::vector<Row> m_rows;
    CSliderCtrl m_slider;
    CMarrBtn m_btnBegin, m_btnPause, m_btnDraftOrder, m_btnSelect, m_btnScout, m_btnInformation, m_btnRoster,
        m_btnTrade, m_btnExit;
    Waiting m_waiting = Waiting::kNothing;
};
