/*
 * Shows the global options screen and edits a working copy of the settings held in the dialog's
 * own public members. kChoices ties each option button to a member and a value: a click goes
 * through OnOption, which stores the value, shows the matching help text and updates the option
 * buttons from the members. The custom-colour buttons go through OnColor into m_nCustomColors, and
 * the scheme list decides whether those buttons are enabled. Edits reach the members at once, even
 * if later cancelled, so the opener must fill them before DoModal and read them back only when
 * OnOK has set m_bAccepted.
 */
#include "app/GameOptionsDlg.h"
#include "controls/SchemeColors.h"

#include "league/LeagueLogic.h"
#include "platform/CommonDialogs.h"
#include "platform/DataExchange.h"
#include "platform/Gdi.h"

namespace {
using D = CGameOptionsDlg;

// Positions are in dialog units. The option and colour buttons are owner-drawn, so Windows keeps
// no checked state for them; the latched look comes from m_nMode in ShowOptionStates. The 120
// given as the combo box's height covers its dropped-down list, not just the closed field.
// CBS_HASSTRINGS makes the owner-drawn list keep the text passed to AddString.
const DialogTemplate kOptions = {
    CGameOptionsDlg::IDD,
    "Global Game Options",
    {0, 0, 330, 264},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::GroupBox, {7, 7, 155, 32}, "Game Logs"},
        {D::IDC_LOGS_NONE, Ctl::Button, {14, 19, 46, 14}, "Don't Save", BS_OWNERDRAW},
        {D::IDC_LOGS_TEAM, Ctl::Button, {62, 19, 46, 14}, "Your Team", BS_OWNERDRAW},
        {D::IDC_LOGS_ALL, Ctl::Button, {110, 19, 46, 14}, "Save All", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::GroupBox, {168, 7, 155, 32}, "Box Scores"},
        {D::IDC_BOX_NONE, Ctl::Button, {175, 19, 46, 14}, "Don't Save", BS_OWNERDRAW},
        {D::IDC_BOX_TEAM, Ctl::Button, {223, 19, 46, 14}, "Your Team", BS_OWNERDRAW},
        {D::IDC_BOX_ALL, Ctl::Button, {271, 19, 46, 14}, "Save All", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 48, 200, 8}, "Autosave after each season"},
        {D::IDC_AUTOSAVE_YES, Ctl::Button, {223, 45, 46, 14}, "Yes", BS_OWNERDRAW},
        {D::IDC_AUTOSAVE_NO, Ctl::Button, {271, 45, 46, 14}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 66, 200, 8}, "Coach resets depth chart prior to each game"},
        {D::IDC_DEPTH_CHART_YES, Ctl::Button, {223, 63, 46, 14}, "Yes", BS_OWNERDRAW},
        {D::IDC_DEPTH_CHART_NO, Ctl::Button, {271, 63, 46, 14}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 84, 200, 8}, "Coach resets game plan prior to each game"},
        {D::IDC_GAME_PLAN_YES, Ctl::Button, {223, 81, 46, 14}, "Yes", BS_OWNERDRAW},
        {D::IDC_GAME_PLAN_NO, Ctl::Button, {271, 81, 46, 14}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 102, 200, 8}, "Scouts automatically sign players to fill roster"},
        {D::IDC_SCOUTS_SIGN_YES, Ctl::Button, {223, 99, 46, 14}, "Yes", BS_OWNERDRAW},
        {D::IDC_SCOUTS_SIGN_NO, Ctl::Button, {271, 99, 46, 14}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::GroupBox, {7, 119, 316, 70}, "Color Scheme"},
        {D::IDC_SCHEME, Ctl::ComboBox, {14, 131, 302, 120}, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
        {D::IDC_LIST_COLOR_ONE, Ctl::Button, {14, 150, 74, 14}, "List Color One", BS_OWNERDRAW},
        {D::IDC_LIST_COLOR_TWO, Ctl::Button, {90, 150, 74, 14}, "List Color Two", BS_OWNERDRAW},
        {D::IDC_BACKGROUND_COLOR, Ctl::Button, {166, 150, 74, 14}, "Screen Background", BS_OWNERDRAW},
        {D::IDC_BUTTON_COLOR, Ctl::Button, {242, 150, 74, 14}, "Button Background", BS_OWNERDRAW},
        {D::IDC_TEXT_COLOR, Ctl::Button, {14, 168, 74, 14}, "Screen Text", BS_OWNERDRAW},
        {D::IDC_INACTIVE_TEXT_COLOR, Ctl::Button, {90, 168, 74, 14}, "Inactive Text", BS_OWNERDRAW},
        {D::IDC_DROP_DOWN_TEXT_COLOR, Ctl::Button, {166, 168, 74, 14}, "Drop-Down Text", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::GroupBox, {7, 193, 316, 44}, "Information about Global Game Options"},
        {D::IDC_LEGEND, Ctl::Static, {14, 205, 302, 28}, "Legend"},
        {IDOK, Ctl::Button, {196, 243, 60, 14}, "OK", BS_OWNERDRAW},
        {IDCANCEL, Ctl::Button, {263, 243, 60, 14}, "Cancel", BS_OWNERDRAW},
    },
    DS_CENTER};

// One row per option button, in the order of m_btnOptions: the value it chooses for its
// member. A yes/no row latches its "No" button for any value but 1.
struct Choice {
    int id;
    int CGameOptionsDlg::*member;
    int value;
    bool yesNo;
};
// The ids are not in step with the rows (the game plan rows, 1014 and 1015, come before the scouts
// rows, 1012 and 1013), so a button's id must be looked up here and never worked out from its
// index. The count of 14 is repeated in the loops over m_btnOptions and in that array's size;
// change them together.
const Choice kChoices[14] = {
    {D::IDC_LOGS_NONE, &D::m_nGameLogs, 0, false},
    {D::IDC_LOGS_TEAM, &D::m_nGameLogs, 1, false},
    {D::IDC_LOGS_ALL, &D::m_nGameLogs, 2, false},
    {D::IDC_BOX_NONE, &D::m_nBoxScores, 0, false},
    {D::IDC_BOX_TEAM, &D::m_nBoxScores, 1, false},
    {D::IDC_BOX_ALL, &D::m_nBoxScores, 2, false},
    {D::IDC_AUTOSAVE_YES, &D::m_bAutosave, 1, true},
    {D::IDC_AUTOSAVE_NO, &D::m_bAutosave, 0, true},
    {D::IDC_DEPTH_CHART_YES, &D::m_bCoachDepthChart, 1, true},
    {D::IDC_DEPTH_CHART_NO, &D::m_bCoachDepthChart, 0, true},
    {D::IDC_GAME_PLAN_YES, &D::m_bCoachGamePlan, 1, true},
    {D::IDC_GAME_PLAN_NO, &D::m_bCoachGamePlan, 0, true},
    {D::IDC_SCOUTS_SIGN_YES, &D::m_bScoutsSign, 1, true},
    {D::IDC_SCOUTS_SIGN_NO, &D::m_bScoutsSign, 0, true},
};

struct Help {
    int id;
    const char* text;
};
const char* const kListColorHelp =
    "Select this button to choose one of the two colors used for bars when drawing lists. You should always "
    "choose a light color to ensure visible text.";
const Help kHelp[] = {
    {0,
     "Set these buttons to control options that apply every time you run a game of Quorvane Football. These "
     "options may be changed at any time."},
    {D::IDC_AUTOSAVE_YES,
     "Set this button to indicate that you want the game to automatically save your progress at the end of "
     "each season."},
    {D::IDC_AUTOSAVE_NO,
     "Set this button to indicate that you do not want the game to automatically save your progress at the "
     "end of each season."},
    {D::IDC_DEPTH_CHART_YES,
     "Set this button to indicate that you want your coach to set your team's depth chart prior to each "
     "game. Note that this will override any depth chart changes you make on your own."},
    {D::IDC_DEPTH_CHART_NO,
     "Set this button to indicate that you do not want your coach to set your team's depth chart prior to "
     "each game. You will not be able to simulate your team's games until you fill all positions on the "
     "depth chart."},
    {D::IDC_BOX_NONE, "Set this button to save hard disk space by not saving the box scores from simulated games."},
    {D::IDC_BOX_TEAM,
     "Set this button to save the box score for every simulated game played by the team you control. Other "
     "box scores will not be saved."},
    {D::IDC_BOX_ALL,
     "Set this button to save a box score for every simulated game played by every team. Note that this can "
     "quickly take up a lot of hard disk space."},
    {D::IDC_LOGS_NONE,
     "Set this button to save hard disk space by not saving the play-by-play descriptions from simulated "
     "games."},
    {D::IDC_LOGS_TEAM,
     "Set this button to save the play-by-play description for every simulated game played by the team you "
     "control. Other game logs will not be saved."},
    {D::IDC_LOGS_ALL,
     "Set this button to save a play-by-play description for every simulated game played by every team. "
     "Note that this can quickly take up a lot of hard disk space."},
    {D::IDC_GAME_PLAN_YES,
     "Set this button to indicate that you want your coach to set your team's game plan prior to each game. "
     "Note that this will override any game plan changes you make on your own."},
    {D::IDC_GAME_PLAN_NO,
     "Set this button to indicate that you do not want your coach to set your team's game plan prior to each "
     "game."},
    {D::IDC_SCOUTS_SIGN_YES,
     "Set this button to indicate that you want to allow your scouts to sign players to fill your roster. "
     "The only signings they will make will involve first-year players to allow you to field 46 active "
     "players for a game."},
    {D::IDC_SCOUTS_SIGN_NO,
     "Set this button to indicate that you do not want to allow your scouts to sign players to fill your "
     "roster."},
    {D::IDC_LIST_COLOR_ONE, kListColorHelp},
    {D::IDC_LIST_COLOR_TWO, kListColorHelp},
    {D::IDC_BACKGROUND_COLOR, "Select this button to choose the color used for screen backgrounds."},
    {D::IDC_BUTTON_COLOR, "Select this button to choose the color used for button backgrounds."},
    {D::IDC_TEXT_COLOR,
     "Select this button to choose the color used for text on each screen. This color should contrast with the "
     "background and is not used when drawing lists."},
    {D::IDC_INACTIVE_TEXT_COLOR,
     "Select this button to choose the color used for the text of inactive screen elements, such as a disabled "
     "button."},
    {D::IDC_DROP_DOWN_TEXT_COLOR,
     "Select this button to choose the color used for the text used inside drop-down selection boxes."},
};
}  // namespace

// Searches kHelp from the top, so the first entry for an id wins. The empty string for an unlisted
// id makes ShowHelp blank the legend rather than leave the previous button's text.
const char* CGameOptionsDlg::HelpText(int id) {
    for (const Help& h : kHelp)
        if (h.id == id) return h.text;
    return "";
}

CGameOptionsDlg::CGameOptionsDlg() : CDialog(kOptions, nullptr) {}

CGameOptionsDlg::~CGameOptionsDlg() { delete m_pBackBrush; }

// The first range, 1000 to 1015, also takes in the legend and the scheme list, which OnOption
// filters out. The second, 3 to 9, holds the seven colour buttons and starts just above IDOK and
// IDCANCEL, which are 1 and 2.
BEGIN_MESSAGE_MAP(CGameOptionsDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_FIRST_OPTION, IDC_LAST_OPTION, &CGameOptionsDlg::OnOption)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_LIST_COLOR_ONE, IDC_DROP_DOWN_TEXT_COLOR, &CGameOptionsDlg::OnColor)
    ON_CBN_SELCHANGE(IDC_SCHEME, &CGameOptionsDlg::OnSchemeChange)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CGameOptionsDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SCHEME, m_cboScheme);
    DDX_Control(dx, IDC_LEGEND, m_stcLegend);
}

BOOL CGameOptionsDlg::OnInitDialog() {
    // Must come first: the base call runs DoDataExchange, and before that m_cboScheme and
    // m_stcLegend have no window to work on.
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    for (int i = 0; i < 14; ++i)
        m_btnOptions[i].SetUp(static_cast<UINT>(kChoices[i].id), this, c.buttonFace, c.buttonText, c.disabledText, 2);
    // The colour ids run without a gap from 3 to 9, so button i is IDC_LIST_COLOR_ONE + i; OnColor
    // reverses this sum.
    for (int i = 0; i < 7; ++i)
        m_btnColors[i].SetUp(static_cast<UINT>(IDC_LIST_COLOR_ONE + i), this, c.buttonFace, c.buttonText,
                             c.disabledText, 2);
    m_btnOK.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnCancel.SetUp(IDCANCEL, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    delete m_pBackBrush;
    m_pBackBrush = new CBrush(c.background);
    m_bAccepted = 0;
    m_cboScheme.m_pColors = m_pColors;
    // Names are added in scheme order and the list has no CBS_SORT, so the row number is the
    // scheme number. SetCurSel below and OnSchemeChange both depend on that.
    for (int s = 0; s < CLeagueLogic::kSchemes; ++s) m_cboScheme.AddString(CLeagueLogic::SchemeName(s));
    m_cboScheme.SetCurSel(m_nSchemeIndex);
    EnableColorButtons(m_nSchemeIndex == CLeagueLogic::kCustomScheme);
    ShowOptionStates();
    ShowHelp(0);
    return TRUE;
}

void CGameOptionsDlg::ShowHelp(int id) { m_stcLegend.SetWindowText(HelpText(id)); }

void CGameOptionsDlg::EnableColorButtons(BOOL enable) {
    for (CMarrBtn& b : m_btnColors) b.EnableWindow(enable);
}

// Derives the look of all 14 buttons from the members, so a row cannot show two choices at once
// and the button that was latched before is released without being tracked.
void CGameOptionsDlg::ShowOptionStates() {
    for (int i = 0; i < 14; ++i) {
        const Choice& choice = kChoices[i];
        const int now = this->*choice.member;
        // Yes/no example: a stored 5 makes now == 1 false, so Yes (false == true) stays up and No
        // (false == false) latches. In a three-way row a stored 2 latches only the button with
        // value 2, and a value outside 0 to 2 latches none.
        const bool chosen = choice.yesNo ? (now == 1) == (choice.value == 1) : now == choice.value;
        m_btnOptions[i].m_nMode = chosen ? CMarrBtn::kModeLatched : CMarrBtn::kModeUnlatched;
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CGameOptionsDlg::OnOption(UINT id) {
    // The legend and the scheme list share the range: only the option buttons choose.
    for (const Choice& choice : kChoices) {
        if (choice.id != static_cast<int>(id)) continue;
        this->*choice.member = choice.value;
        ShowHelp(choice.id);
        ShowOptionStates();
        return;
    }
}

void CGameOptionsDlg::OnColor(UINT id) {
    // Turns the id into a colour number, three ints per colour: the screen background button, id
    // 5, gives c = 2 and uses elements 6, 7 and 8 for red, green and blue.
    const int c = static_cast<int>(id) - IDC_LIST_COLOR_ONE;
    ShowHelp(static_cast<int>(id));
    // The mask keeps each stored int within one byte, since RGB packs three bytes into a COLORREF;
    // 256 would become 0.
    const COLORREF start =
        RGB(m_nCustomColors[3 * c] & 0xFF, m_nCustomColors[3 * c + 1] & 0xFF, m_nCustomColors[3 * c + 2] & 0xFF);
    CColorDialog picker(start, CC_FULLOPEN, this);
    // A cancelled picker answers the colour it started with.
    const COLORREF chosen = picker.DoModal() == IDOK ? picker.GetColor() : start;
    m_nCustomColors[3 * c] = GetRValue(chosen);
    m_nCustomColors[3 * c + 1] = GetGValue(chosen);
    m_nCustomColors[3 * c + 2] = GetBValue(chosen);
}

void CGameOptionsDlg::OnSchemeChange() {
    const int sel = m_cboScheme.GetCurSel();
    // GetCurSel answers -1 when no row is selected; the previous scheme is then kept.
    if (sel < 0) return;
    // Only the index is noted. The dialog goes on painting with m_pColors, and the opener applies
    // the new scheme after OK.
    m_nSchemeIndex = sel;
    EnableColorButtons(sel == CLeagueLogic::kCustomScheme);
}

HBRUSH CGameOptionsDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    static const ColorScheme kNone{};
    // The brush stays owned by the dialog: Windows only borrows the returned handle, so
    // m_pBackBrush must live as long as controls are painted. A null result hands the control to
    // the default handling.
    if (HBRUSH b = SchemeCtlColor(dc, ctlColor, m_pColors ? *m_pColors : kNone, m_pBackBrush, m_pBackBrush)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CGameOptionsDlg::OnOK() {
    // Set before the base call closes the dialog; the opener tests this flag, not DoModal's
    // result.
    m_bAccepted = 1;
    CDialog::OnOK();
}

void CGameOptionsDlg::OnDestroy() {
    CDialog::OnDestroy();
    // Deleted after the base handling, and nulled so that the destructor or a second opening does
    // not delete it again.
    delete m_pBackBrush;
    m_pBackBrush = nullptr;
}
