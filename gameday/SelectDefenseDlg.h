#pragma once
// CSelectDefenseDlg: the user calls his defence for one snap or try while the engine waits.
// It shows the down and distance, the formation and strength the computer's offence has just
// called and the opposing skill players' statistics in this game, and offers a personnel
// package, a run or pass emphasis, a blitz count and the coverages that fit them. Clicking a
// coverage calls the defence and closes the screen; "Call Time Out" takes a time-out instead;
// "Have Coach Call Play" (or Escape) leaves the call to the coach. The Call Play bridge fills
// the inputs and reads the call back.
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "engine/GameState.h"
#include "gameday/ScreenScheme.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/ImageList.h"
#include "platform/RichEdit.h"

class CSelectDefenseDlg : public CDialog {
public:
    enum { IDD = 257 };
    enum {
        IDC_COVERAGES = 1011,
        IDC_REGULAR = 1040,
        IDC_GOAL_LINE = 1041,
        IDC_NICKEL = 1042,
        IDC_DIME = 1043,
        IDC_PREVENT = 1044,
        IDC_SITUATION = 1099,
        IDC_OFFENSE_FORMATION = 1100,
        IDC_AGGRESSIVE_RUN = 1479,
        IDC_RUN_DEFENSE = 1480,
        IDC_PASS_DEFENSE = 1481,
        IDC_AGGRESSIVE_PASS = 1482,
        IDC_OPPONENTS = 1557,
        IDC_CALL_TIME_OUT = 1558,
        IDC_NO_BLITZ = 1559,
        IDC_BLITZ_1 = 1560,
        IDC_BLITZ_2 = 1561,
        IDC_BLITZ_3 = 1562,
        IDC_TIME_OUT_TEXT = 1563,
    };
    // Personnel codes (the engine's order, not the buttons').
    enum { kRegular = 0, kNickel = 1, kDime = 2, kPrevent = 3, kGoalLine = 4 };
    // Coverage codes of the list: 0-14 scrimmage (coverage x 3 + double kind), 15-19 kicks.
    enum { kPuntReturn = 15, kPuntBlock, kFakePuntWatch, kKickBlock, kFakeKickWatch };
    static constexpr int kCoverageIcon = 114;

    struct CoverageRow {
        int code;
        const char* text;
    };

    CSelectDefenseDlg(CWnd* parent = nullptr);
    ~CSelectDefenseDlg() override;
    static const DialogTemplate& Template();

    // ---- Inputs (the bridge) ----
    // The league: team records (the user's front), last names and the colour scheme.
    CLeagueLogic m_logic;
    int m_possession = 0;  // the offence's side
    int m_offenseFormation = 0;  // 0-17, 18 a kicking unit
    int m_offenseStrengthRight = 0;
    int m_playKind = 0;  // 0 scrimmage, 1 punt, 2 field goal or extra point
    int m_userTeam = 0;
    int m_timeOutsLeft = 0;  // the defence's
    int m_clockRunning = 0, m_timeExpires = 0, m_twoMinuteWarning = 0;
    std::string m_situation;
    GameRosterEntry m_roster[92] = {};
    int m_lineups[2][11] = {};  // offence, defence
    // ---- The call, in (the user's last defence) and out ----
    int m_coverage = 0, m_doubleTeam = 0, m_doubleTeamSlot = 0, m_personnel = 0, m_blitzCount = 0;
    int m_runAggressive = 0, m_passAggressive = 0, m_emphasis = 0;
    // ---- Results ----
    int m_called = 0;
    int m_timeOutCalled = 0;

    // ---- rules ----
    // The coverages offered, in list order.
    static std::vector<CoverageRow> CoverageRows(int playKind, int blitzCount, int runAggressive, int emphasis,
                                                 int offenseFormation);
    // The offence's formation as the screen shows it.
    static std::string FormationText(int playKind, int formation, int strengthRight);
    // The clock and time-out advice.
    static std::string TimeOutText(int clockRunning, int timeOutsLeft, int timeExpires, int twoMinuteWarning);
    // Applies a coverage code to the call words (codes 15-19 leave the coverage as it was).
    void ApplyCoverage(int code);

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnPersonnel(UINT id);
    afx_msg void OnEmphasis(UINT id);
    afx_msg void OnBlitz(UINT id);
    afx_msg void OnCallTimeOut();
    afx_msg void OnClickCoverageList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnReturnCoverageList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnDisplayFocus();
    DECLARE_MESSAGE_MAP()

private:
    void RefreshCallControls();
    void ShowOpposingSkillPlayers();
    void CallSelectedCoverage();

    CMarrBtn m_buttons[15];
    SchemeBrushes m_brushes;
    CImageList m_images;
    CRichEditCtrl m_report;
};
