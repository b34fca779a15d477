#pragma once
// CSelectOffenseDlg: the user calls his offence's play for one snap or try while the engine
// waits. He picks a formation (the 18 scrimmage formations, the field-goal unit or the punt
// unit), a strength side, a run or a pass and its depth; he may change the quarterback, open
// the in-game depth chart, have a play described and swap its skill players (the Offensive
// Play screen), go without a huddle, take a time-out, or leave the call to the coach ("Have
// Coach Call Play", or Escape). The list shows the plays of the install play book that fit the
// formation, strength and run or pass choice; a play's "Call Play" cell calls it and closes the
// screen. The screen works on copies of the rosters, depth charts, quarterback flags and
// lineups; the Call Play bridge writes them back with the call.
#include <functional>
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "engine/GameState.h"
#include "gameday/ScreenScheme.h"
#include "gameday/SkillPlayerReport.h"
#include "league/LeagueLogic.h"
#include "platform/Button.h"
#include "platform/Dialog.h"
#include "platform/ImageList.h"
#include "platform/RichEdit.h"

class CSelectOffenseDlg : public CDialog {
public:
    enum { IDD = 258 };
    enum {
        IDC_PLAYS = 1011,
        IDC_SITUATION = 1099,
        IDC_FIRST_FORMATION = 1104,  // 1104-1121 the scrimmage formations 0-17
        IDC_FIELD_GOAL_UNIT = 1122,
        IDC_PUNT_UNIT = 1123,
        IDC_STRENGTH_LEFT = 1205,
        IDC_STRENGTH_RIGHT = 1206,
        IDC_SKILL_PLAYERS = 1557,
        IDC_CALL_TIME_OUT = 1558,
        IDC_RUN_PLAY = 1559,
        IDC_SHORT_PASS = 1560,
        IDC_MEDIUM_LONG_PASS = 1561,
        IDC_TIME_OUT_TEXT = 1563,
        IDC_NO_HUDDLE = 1564,
        IDC_QUARTERBACK = 1565,
        IDC_DEPTH_CHART = 1581,
    };
    enum { kColName, kColDescribe, kColCallPlay };
    static constexpr int kFieldGoalUnit = 18, kPuntUnit = 19;
    static constexpr int kPlayIcon = 113;
    // Row codes below 0 of the play list: the kick or the kneel-down / spike, and the fakes.
    enum { kSpecialPlay = -1, kFakePass = -2, kFakeRun = -3 };

    struct PlayRow {
        int code;  // play-book record, or a special code
        std::string name;
    };

    CSelectOffenseDlg(CWnd* parent = nullptr);
    ~CSelectOffenseDlg() override;
    static const DialogTemplate& Template();

    // ---- Inputs (the bridge) ----
    // The league (players, quarterback records, teams, names, injury types, scouts for the
    // depth chart's reports, the colour scheme) and the install play book.
    CLeagueLogic m_logic;
    PlayCall* m_pPlayCalls = nullptr;
    // The in-game depth chart's scout recommendation (the computer coach, a later folder).
    std::function<void(int team)> m_recommendDepthChart;
    int m_possession = 0;  // the user's side
    int m_period = 1, m_down = 1, m_toGo = 10, m_fatigueLimit = 1, m_seconds = 0;
    int m_userTeam = 0, m_timeOutsLeft = 0;
    int m_clockRunning = 0, m_timeExpires = 0, m_twoMinuteWarning = 0;
    int m_isTry = 0;
    std::string m_situation;
    // ---- Copies, in and out ----
    GameRosterEntry m_roster[92] = {};
    int m_depth[2][84] = {};
    int m_quarterbackFlags[2][3] = {};
    int m_lineups[2][11] = {};  // offence, defence
    // ---- The call, in and out ----
    int m_formation = 0, m_playKind = 0, m_fakeKick = 0, m_passCall = 0, m_playType = 0;
    int m_finesseRun = 0, m_shotgun = 0, m_hurryUp = 0, m_strengthRight = 0;
    int m_callRunner = 0, m_callPrimaryReceiver = 0, m_callPrimaryRoute = 0;
    int m_callSecondaryReceiver = 0, m_callSecondaryRoute = 0, m_callSecondaryPassType = 0;
    // ---- Results ----
    int m_called = 0;
    int m_timeOutCalled = 0;
    // ---- Screen state ----
    int m_qbSlot = 0, m_qbPlayer = -1, m_qbRecord = -1;
    int m_comboSlots[3] = {-1, -1, -1};
    int m_formationAllowed[20] = {};

    // ---- rules (callable without a window once the inputs are set) ----
    // The quarterback's depth slot from the side's change flags.
    static int QuarterbackSlot(const int flags[3]);
    // Puts the quarterback of the depth slot on the field and sets the side's change flags.
    void ChooseQuarterback(int slot);
    // The formations the quarterback on the field knows (17 and the kicking units always);
    // moves the formation to the lowest allowed one when needed. True when it moved.
    bool UpdateFormationAvailability();
    // Picks offensive lineup slots 1-5 for the scrimmage formation from the user's side.
    void AssignSkillPositions();
    // The play list's rows for the current formation, strength and run or pass choice.
    std::vector<PlayRow> PlayRows() const;
    // The play book's name of a play in a formation: "RB 24 Blast", "FL Curl-11, SE Fly-Deep".
    static std::string BuildPlayName(const PlayCall& play, int formation);
    // The short slot names of a formation (lineup slots 0-5), "" for the kicking units.
    static const char* SlotAbbrev(int formation, int slot);
    // Makes the call of a play-list row (the kick, kneel-down or spike for special codes).
    void CallPlayRow(int code);
    // The clock and time-out advice.
    std::string TimeOutText() const;
    // The report of the user's skill players with their stamina marks.
    std::vector<SkillReportLine> StaminaReport() const;
    // The quarterback list: rows and the depth slot of each.
    struct QuarterbackRow {
        int slot;
        std::string text;
    };
    std::vector<QuarterbackRow> QuarterbackRows();
    // After the in-game depth chart was accepted: the side's depth copy from the team record.
    void MapDepthChartFromTeam();
    int PlayCallCount() const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnRunPlay();
    afx_msg void OnShortPass();
    afx_msg void OnMediumLongPass();
    afx_msg void OnFormation(UINT id);
    afx_msg void OnFieldGoalUnit();
    afx_msg void OnPuntUnit();
    afx_msg void OnStrengthLeft();
    afx_msg void OnStrengthRight();
    afx_msg void OnNoHuddle();
    afx_msg void OnSelectQuarterback();
    afx_msg void OnDepthChart();
    afx_msg void OnCallTimeOut();
    afx_msg void OnClickPlayList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnReturnPlayList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnSituationFocus();
    DECLARE_MESSAGE_MAP()

private:
    void Refresh();
    void RefreshCallButtons();
    void FillPlayList();
    void FillQuarterbackList();
    void ShowSkillPlayerStamina();
    void DescribePlay(int code);
    int Side() const { return m_possession == 1 ? 1 : 0; }
    int DepthEntry(int slot) const;
    bool HoldsPlayer(int entry) const;

    CMarrBtn m_buttons[28];
    CMarrCombo m_quarterbacks;
    CButton m_noHuddle;
    CRichEditCtrl m_report;
    SchemeBrushes m_brushes;
    CImageList m_images;
};
