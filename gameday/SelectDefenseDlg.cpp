/*
 * Runs the screen on which the user picks a defence and turns the picked row into the call fields.
 * An option button changes those fields, then RefreshCallControls latches the matching buttons and
 * rebuilds the coverage list through CoverageRows, so the list follows the options. A chosen row
 * passes its code to ApplyCoverage and ends the dialog. OnInitDialog clears both result flags; a
 * coverage, a time-out and the coach button all end with IDOK, so m_called and m_timeOutCalled
 * tell them apart.
 */
#include "gameday/SelectDefenseDlg.h"

#include "controls/RichTextPieces.h"
#include "gameday/SkillPlayerReport.h"
#include "platform/DataExchange.h"

namespace {

// Owner-drawn because CMarrBtn paints these buttons, including the latched look that marks the
// current choice.
constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The call's options in three columns of buttons (personnel, emphasis, blitz) under the two
// displays; the opposing players' report below them; the coverage list on the right with the
// time-out and coach buttons under it.
const DialogTemplate kSelectDefense = {
    CSelectDefenseDlg::IDD,
    "Select Defense",
    {0, 0, 460, 254},
    {"Arial", 8},
    {
        {CSelectDefenseDlg::IDC_SITUATION, Ctl::Edit, {7, 7, 200, 13}, "", ES_READONLY},
        {CSelectDefenseDlg::IDC_OFFENSE_FORMATION, Ctl::Edit, {213, 7, 240, 13}, "", ES_READONLY},
        {CSelectDefenseDlg::IDC_REGULAR, Ctl::Button, {7, 27, 90, 15}, "Regular Personnel", kButton},
        {CSelectDefenseDlg::IDC_GOAL_LINE, Ctl::Button, {7, 44, 90, 15}, "Goal-Line Personnel", kButton},
        {CSelectDefenseDlg::IDC_NICKEL, Ctl::Button, {7, 61, 90, 15}, "Nickel Personnel", kButton},
        {CSelectDefenseDlg::IDC_DIME, Ctl::Button, {7, 78, 90, 15}, "Dime Personnel", kButton},
        {CSelectDefenseDlg::IDC_PREVENT, Ctl::Button, {7, 95, 90, 15}, "Prevent Personnel", kButton},
        {CSelectDefenseDlg::IDC_AGGRESSIVE_RUN, Ctl::Button, {102, 27, 90, 15}, "Aggressive Run Defense", kButton},
        {CSelectDefenseDlg::IDC_RUN_DEFENSE, Ctl::Button, {102, 44, 90, 15}, "Run Defense", kButton},
        {CSelectDefenseDlg::IDC_PASS_DEFENSE, Ctl::Button, {102, 61, 90, 15}, "Pass Defense", kButton},
        {CSelectDefenseDlg::IDC_AGGRESSIVE_PASS, Ctl::Button, {102, 78, 90, 15}, "Aggressive Pass Defense", kButton},
        {CSelectDefenseDlg::IDC_NO_BLITZ, Ctl::Button, {197, 27, 90, 15}, "No Blitz", kButton},
        {CSelectDefenseDlg::IDC_BLITZ_1, Ctl::Button, {197, 44, 90, 15}, "Blitz 1 Defender", kButton},
        {CSelectDefenseDlg::IDC_BLITZ_2, Ctl::Button, {197, 61, 90, 15}, "Blitz 2 Defenders", kButton},
        {CSelectDefenseDlg::IDC_BLITZ_3, Ctl::Button, {197, 78, 90, 15}, "Blitz 3 Defenders", kButton},
        {CSelectDefenseDlg::IDC_OPPONENTS,
         Ctl::RichEdit,
         {7, 116, 280, 104},
         "",
         ES_MULTILINE | ES_READONLY | WS_VSCROLL},
        {CSelectDefenseDlg::IDC_TIME_OUT_TEXT, Ctl::Static, {7, 225, 280, 22}, ""},
        {CSelectDefenseDlg::IDC_COVERAGES,
         Ctl::ReportList,
         {294, 27, 159, 165},
         "",
         LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP},
        {CSelectDefenseDlg::IDC_CALL_TIME_OUT, Ctl::Button, {294, 199, 159, 15}, "Call Time Out", kButton},
        {IDOK, Ctl::Button, {294, 218, 159, 15}, "Have Coach Call Play", kButton},
    },
    DS_CENTER};

// The 15 buttons in set-up order; the 13 options after the first two.
const int kButtonIds[15] = {IDOK,
                            CSelectDefenseDlg::IDC_CALL_TIME_OUT,
                            CSelectDefenseDlg::IDC_REGULAR,
                            CSelectDefenseDlg::IDC_GOAL_LINE,
                            CSelectDefenseDlg::IDC_NICKEL,
                            CSelectDefenseDlg::IDC_DIME,
                            CSelectDefenseDlg::IDC_PREVENT,
                            CSelectDefenseDlg::IDC_AGGRESSIVE_RUN,
                            CSelectDefenseDlg::IDC_RUN_DEFENSE,
                            CSelectDefenseDlg::IDC_PASS_DEFENSE,
                            CSelectDefenseDlg::IDC_AGGRESSIVE_PASS,
                            CSelectDefenseDlg::IDC_NO_BLITZ,
                            CSelectDefenseDlg::IDC_BLITZ_1,
                            CSelectDefenseDlg::IDC_BLITZ_2,
                            CSelectDefenseDlg::IDC_BLITZ_3};
// Loops over the options start here, so the coach and time-out buttons are never latched or
// disabled with them.
constexpr int kFirstOption = 2;

// Personnel button of each personnel code.
const int kPersonnelIds[5] = {CSelectDefenseDlg::IDC_REGULAR, CSelectDefenseDlg::IDC_NICKEL,
                              CSelectDefenseDlg::IDC_DIME, CSelectDefenseDlg::IDC_PREVENT,
                              CSelectDefenseDlg::IDC_GOAL_LINE};

// Scrimmage coverages: the text, and when it is offered (blitzers below maxBlitz, no aggressive
// run defence, pass emphasis; a double coverage of the flanker or split end needs him).
struct CoverageSpec {
    const char* text;
    // A limit of 4 never excludes a row, as the buttons go no higher than 3.
    int maxBlitz;  // offered while the blitz count is below this
    bool calmRun;
    bool passEmphasis;
    int doubled;  // 0 none, 1 the flanker, 2 the split end
};
// The row index is the coverage code, which ApplyCoverage splits by 3, so each coverage needs its
// plain, FL and SE rows in that order. Row 7, for example, is coverage 2 with double 1: "2-Deep
// Zone, Double FL".
const CoverageSpec kCoverages[15] = {
    {"Loose Man-to-Man", 4, false, false, 0},
    {"Loose Man-to-Man, Double FL", 3, true, false, 1},
    {"Loose Man-to-Man, Double SE", 3, true, false, 2},
    {"Bump and Run", 4, false, false, 0},
    {"Bump and Run, Double FL", 3, true, false, 1},
    {"Bump and Run, Double SE", 3, true, false, 2},
    {"2-Deep Zone", 4, false, false, 0},
    {"2-Deep Zone, Double FL", 3, true, false, 1},
    {"2-Deep Zone, Double SE", 3, true, false, 2},
    {"3-Deep Zone", 3, false, false, 0},
    {"3-Deep Zone, Double FL", 3, true, false, 1},
    {"3-Deep Zone, Double SE", 3, true, false, 2},
    {"4-Deep Zone", 2, false, true, 0},
    {"4-Deep Zone, Double FL", 2, false, true, 1},
    {"4-Deep Zone, Double SE", 2, false, true, 2},
};

// Matches FillLabels, where formation 17 has a tight end in slot 4, the slot ApplyCoverage doubles
// for the flanker.
bool NoFlanker(int formation) { return formation == 17; }
// The same five formations get " (TE2)" in slot 5 from FillLabels; keep the two lists in step.
bool NoSplitEnd(int formation) {
    return formation == 1 || formation == 4 || formation == 7 || formation == 10 || formation == 17;
}

// The opposing players' labels by lineup slot, for the offence's formation.
void FillLabels(SkillReportInput& in, int formation) {
    // Only slots whose player differs from the usual one are overwritten; other formations leave
    // the labels as they came in.
    switch (formation) {
    case 15:
        in.labels[2] = " (WR4)";
        in.labels[3] = " (WR3)";
        break;
    case 16:
        in.labels[1] = " (WR5)";
        in.labels[2] = " (WR4)";
        in.labels[3] = " (WR3)";
        break;
    case 17:
        in.labels[4] = " (TE3)";
        in.labels[5] = " (TE2)";
        break;
    case 12:
    case 14: in.labels[2] = " (WR3)"; break;
    case 13: in.labels[2] = " (TE2)"; break;
    case 8:
    case 11: in.labels[3] = " (WR3)"; break;
    case 1:
    case 4:
    case 7:
    case 10: in.labels[5] = " (TE2)"; break;
    default: break;
    }
}

}  // namespace

const DialogTemplate& CSelectDefenseDlg::Template() { return kSelectDefense; }

CSelectDefenseDlg::CSelectDefenseDlg(CWnd* parent) : CDialog(kSelectDefense, parent) {}
CSelectDefenseDlg::~CSelectDefenseDlg() = default;

// The three command ranges depend on consecutive ids: 1040-1044, 1479-1482 and 1559-1562. An id
// added inside one of them would reach that group's handler.
BEGIN_MESSAGE_MAP(CSelectDefenseDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_COMMAND_RANGE(IDC_REGULAR, IDC_PREVENT, &CSelectDefenseDlg::OnPersonnel)
    ON_COMMAND_RANGE(IDC_AGGRESSIVE_RUN, IDC_AGGRESSIVE_PASS, &CSelectDefenseDlg::OnEmphasis)
    ON_COMMAND_RANGE(IDC_NO_BLITZ, IDC_BLITZ_3, &CSelectDefenseDlg::OnBlitz)
    ON_BN_CLICKED(IDC_CALL_TIME_OUT, &CSelectDefenseDlg::OnCallTimeOut)
    ON_NOTIFY(NM_CLICK, IDC_COVERAGES, &CSelectDefenseDlg::OnClickCoverageList)
    ON_NOTIFY(NM_RETURN, IDC_COVERAGES, &CSelectDefenseDlg::OnReturnCoverageList)
    ON_EN_SETFOCUS(IDC_SITUATION, &CSelectDefenseDlg::OnDisplayFocus)
    ON_EN_SETFOCUS(IDC_OFFENSE_FORMATION, &CSelectDefenseDlg::OnDisplayFocus)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

std::vector<CSelectDefenseDlg::CoverageRow> CSelectDefenseDlg::CoverageRows(int playKind, int blitzCount,
                                                                            int runAggressive, int emphasis,
                                                                            int formation) {
    // Kicks have fixed lists, so blitz, emphasis and formation play no part in them.
    if (playKind == 1)
        return {{kPuntReturn, "Punt Return"}, {kPuntBlock, "Punt Block"}, {kFakePuntWatch, "Fake Punt Watch"}};
    if (playKind == 2) return {{kKickBlock, "Kick Block"}, {kFakeKickWatch, "Fake Kick Watch"}};
    std::vector<CoverageRow> rows;
    for (int code = 0; code < 15; ++code) {
        const CoverageSpec& c = kCoverages[code];
        // With 2 blitzers the 4-Deep rows drop out; with 3, only codes 0, 3 and 6 remain, the
        // undoubled man, bump and 2-Deep coverages.
        if (blitzCount >= c.maxBlitz) continue;
        if (c.calmRun && runAggressive != 0) continue;
        if (c.passEmphasis && emphasis != 1) continue;
        // A double team is offered only if the formation has that receiver on the field.
        if (c.doubled == 1 && NoFlanker(formation)) continue;
        if (c.doubled == 2 && NoSplitEnd(formation)) continue;
        rows.push_back({code, c.text});
    }
    return rows;
}

std::string CSelectDefenseDlg::FormationText(int playKind, int formation, int strengthRight) {
    // Kicks return before the name lookup, because a kicking unit's formation code lies outside
    // the 0-17 scrimmage range.
    if (playKind == 1) return "Punt Formation";
    if (playKind == 2) return "Kick Formation";
    return std::string(CLeagueLogic::FormationName(formation)) + ", Strength = " + (strengthRight ? "Right" : "Left");
}

std::string CSelectDefenseDlg::TimeOutText(int clockRunning, int timeOutsLeft, int timeExpires, int twoMinuteWarning) {
    // With the clock stopped a time-out would save nothing, so the advice stays blank.
    if (clockRunning != 1) return "";
    std::string text =
        "You have " + std::to_string(timeOutsLeft) + " time out" + (timeOutsLeft == 1 ? "" : "s") + " remaining. ";
    if (timeExpires) text += "Time will expire if you do not call time out.";
    if (twoMinuteWarning) text += "The Two Minute Warning will be reached if you do not call time out.";
    return text;
}

void CSelectDefenseDlg::ApplyCoverage(int code) {
    // A negative code changes nothing, not even m_called.
    if (code < 0) return;
    if (code < 15) {
        // Undoes the code's coverage x 3 + double packing: code 7 gives coverage 2, double 1 and
        // slot 4; code 14 gives coverage 4, double 2 and slot 5. An undoubled code resets the slot
        // to 0, clearing a double team left from the last call.
        m_coverage = code / 3;
        const int doubled = code % 3;
        m_doubleTeam = doubled;
        m_doubleTeamSlot = doubled == 1 ? 4 : doubled == 2 ? 5 : 0;
    }
    // Kick codes get here too, so choosing a kick row also counts as the user's own call.
    m_called = 1;
}

// ---- the screen ------------------------------------------------------------------------------

void CSelectDefenseDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COVERAGES, m_list);
}

BOOL CSelectDefenseDlg::OnInitDialog() {
    // The base call comes first, since the code below works on the dialog's controls and on
    // m_list, which DoDataExchange attaches.
    CDialog::OnInitDialog();
    SetUpSchemeButtons(*this, m_buttons, kButtonIds, 15, m_logic.m_pColors);
    m_brushes.Make(m_logic.m_pColors);

    LoadRowIcons(m_images);
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.m_pColors = m_logic.m_pColors;
    m_list.m_nCellKind[1] = kCellCallView;
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, "Coverage", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(70, 100, client, FALSE));
    m_list.InsertColumn(1, "Call Play", LVCFMT_CENTER, CLeagueLogic::ColumnWidth(30, 100, client, FALSE));
    m_list.StyleColumnHeader(0);
    m_list.StyleColumnHeader(1);

    // Cleared on each opening so that a result from an earlier snap can't pass for this one.
    // Leaving without a choice keeps both at 0.
    m_called = 0;
    m_timeOutCalled = 0;
    SetDlgItemText(IDC_SITUATION, m_situation.c_str());
    SetDlgItemText(IDC_OFFENSE_FORMATION,
                   FormationText(m_playKind, m_offenseFormation, m_offenseStrengthRight).c_str());
    const TeamRecord* teams = m_logic.m_pTeams;
    // The range check guards the index into the 32 team records; without a usable record the title
    // falls back to "34".
    const bool fourThree = teams && m_userTeam >= 0 && m_userTeam < 32 && teams[m_userTeam].FourThreeFront() != 0;
    SetWindowText((std::string("Select Defense - Basic Format is ") + (fourThree ? "43" : "34")).c_str());
    GetDlgItem(IDC_CALL_TIME_OUT)->EnableWindow(m_timeOutsLeft > 0 && m_clockRunning == 1);
    SetDlgItemText(IDC_TIME_OUT_TEXT,
                   TimeOutText(m_clockRunning, m_timeOutsLeft, m_timeExpires, m_twoMinuteWarning).c_str());
    // The report control must be attached before ShowOpposingSkillPlayers writes into it.
    m_report.SubclassDlgItem(IDC_OPPONENTS, this);
    ShowOpposingSkillPlayers();
    RefreshCallControls();
    GotoDlgCtrl(&m_list);
    // FALSE keeps the focus just set on the list; TRUE would let the dialog manager move it to the
    // first tab stop.
    return FALSE;
}

void CSelectDefenseDlg::ShowOpposingSkillPlayers() {
    SkillReportInput in;
    in.roster = m_roster;
    in.side = m_possession;
    // Row 0 of m_lineups is the offence, whichever side has the ball; m_possession tells the
    // report which side that is.
    in.lineup = m_lineups[0];
    in.lastNames = m_logic.m_pLastNames;
    FillLabels(in, m_offenseFormation);
    const ColorScheme colors = m_logic.m_pColors ? *m_logic.m_pColors : ColorScheme{};
    CSkillPlayerReport::Write(m_report, CSkillPlayerReport::Build(in), colors.stripe1);
}

void CSelectDefenseDlg::RefreshCallControls() {
    // Every option returns to normal before the current ones are latched, which leaves one latched
    // button per group. On kicks they are all disabled and none is latched.
    for (int i = kFirstOption; i < 15; ++i) {
        m_buttons[i].m_nMode = CMarrBtn::kModeNormal;
        m_buttons[i].EnableWindow(m_playKind == 0);
    }
    // Searches by id because the order of the buttons differs from the order of the personnel
    // codes.
    auto latch = [&](int id) {
        for (int i = kFirstOption; i < 15; ++i)
            if (kButtonIds[i] == id) m_buttons[i].m_nMode = CMarrBtn::kModeLatched;
    };
    if (m_playKind == 0) {
        // An out-of-range personnel code or blitz count leaves its group unlatched instead of
        // indexing past the table.
        if (m_personnel >= 0 && m_personnel <= 4) latch(kPersonnelIds[m_personnel]);
        // Blitz ids are consecutive, so a count of 2 gives 1559 + 2 = 1561, IDC_BLITZ_2.
        if (m_blitzCount >= 0 && m_blitzCount <= 3) latch(IDC_NO_BLITZ + m_blitzCount);
        // The emphasis picks the run or pass pair, then that pair's own aggressive flag picks the
        // button within it.
        if (m_emphasis == 0) latch(m_runAggressive == 1 ? IDC_AGGRESSIVE_RUN : IDC_RUN_DEFENSE);
        else latch(m_passAggressive == 1 ? IDC_AGGRESSIVE_PASS : IDC_PASS_DEFENSE);
    }
    // Rebuilt from scratch, as any option can add or remove coverages.
    m_list.DeleteAllItems();
    const std::vector<CoverageRow> rows =
        CoverageRows(m_playKind, m_blitzCount, m_runAggressive, m_emphasis, m_offenseFormation);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int item = m_list.InsertItem(static_cast<int>(i), rows[i].text, kCoverageIcon);
        // Each row carries its code because filtering breaks the link between position and code:
        // with 3 blitzers, rows 0, 1 and 2 hold codes 0, 3 and 6.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(rows[i].code));
        m_list.SetItemText(item, 1, "0");
    }
    CRect client;
    m_list.GetClientRect(&client);
    // Stretches the second column over the width left by the first but never narrows it: with a
    // client width of 230 and a first column of 160, a second column of 65 grows to 70.
    m_list.SetColumnWidth(1, std::max(m_list.GetColumnWidth(1), client.Width() - m_list.GetColumnWidth(0)));
    m_list.UpdateStripeBackground();
    Invalidate();
}

HBRUSH CSelectDefenseDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null answer means the scheme has no brush for this control type, and the default handling
    // takes over.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CSelectDefenseDlg::OnDestroy() {
    CDialog::OnDestroy();
    // OnCtlColor hands these brushes out while the window paints, so they are kept until it is
    // destroyed.
    m_brushes.Release();
}

void CSelectDefenseDlg::OnPersonnel(UINT id) {
    // Looks the code up in reverse: the goal-line button is second on the screen but stands for
    // code 4.
    for (int code = 0; code < 5; ++code)
        if (kPersonnelIds[code] == static_cast<int>(id)) m_personnel = code;
    RefreshCallControls();
}

void CSelectDefenseDlg::OnEmphasis(UINT id) {
    // All three fields are set together, so the two aggressive flags can't both be 1. "Aggressive
    // Pass Defense" gives emphasis 1, run 0, pass 1; plain "Run Defense" gives all zeros.
    m_emphasis = id == IDC_PASS_DEFENSE || id == IDC_AGGRESSIVE_PASS ? 1 : 0;
    m_runAggressive = id == IDC_AGGRESSIVE_RUN ? 1 : 0;
    m_passAggressive = id == IDC_AGGRESSIVE_PASS ? 1 : 0;
    RefreshCallControls();
}

void CSelectDefenseDlg::OnBlitz(UINT id) {
    // The message map admits only the four blitz ids, which keeps the count within 0-3.
    m_blitzCount = static_cast<int>(id) - IDC_NO_BLITZ;
    RefreshCallControls();
}

void CSelectDefenseDlg::OnCallTimeOut() {
    // m_called stays 0 here, so a time-out is not taken for a defensive call.
    m_timeOutCalled = 1;
    EndDialog(IDOK);
}

void CSelectDefenseDlg::OnOK() {
    // Leaves the call to the coach; option changes made on the screen stay in the fields, so
    // m_called must be checked before they are used.
    m_called = 0;
    CDialog::OnOK();
}

void CSelectDefenseDlg::CallSelectedCoverage() {
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    // A click on the empty part of the list selects no row; the screen then stays open.
    if (item < 0) return;
    // The code is read and applied before the dialog ends, while the list still exists.
    ApplyCoverage(static_cast<int>(m_list.GetItemData(item)));
    EndDialog(IDOK);
}

void CSelectDefenseDlg::OnClickCoverageList(NMHDR*, LRESULT* result) {
    *result = 0;
    CallSelectedCoverage();
}

// The keyboard's way to the same call: a row chosen with the arrows, then Enter.
void CSelectDefenseDlg::OnReturnCoverageList(NMHDR*, LRESULT* result) {
    *result = 0;
    CallSelectedCoverage();
}

void CSelectDefenseDlg::OnDisplayFocus() {
    // Both read-only displays share this handler, so the focused window is asked for rather than
    // named; hiding the caret keeps them from looking editable.
    if (CWnd* focus = CWnd::GetFocus()) focus->HideCaret();
}
