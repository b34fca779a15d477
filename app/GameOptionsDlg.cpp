#include "app/GameOptionsDlg.h"
#include "controls/SchemeColors.h"

#include "league/LeagueLogic.h"
#include "platform/CommonDialogs.h"
#include "platform/DataExchange.h"
#include "platform/Gdi.h"

namespace {
constexpr int IDC_LEGEND = 1007;
constexpr int IDC_SCHEME = 1009;
// The option buttons in the order of m_btnOptions.
const int kOptionIds[14] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1008, 1010, 1011, 1014, 1015, 1012, 1013};

const DialogTemplate kOptions = {
    CGameOptionsDlg::IDD,
    "Global Game Options",
    {0, 0, 330, 264},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::GroupBox, {7, 7, 155, 32}, "Game Logs"},
        {1000, Ctl::Button, {14, 19, 46, 14}, "Don't Save", BS_OWNERDRAW},
        {1001, Ctl::Button, {62, 19, 46, 14}, "Your Team", BS_OWNERDRAW},
        {1002, Ctl::Button, {110, 19, 46, 14}, "Save All", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::GroupBox, {168, 7, 155, 32}, "Box Scores"},
        {1003, Ctl::Button, {175, 19, 46, 14}, "Don't Save", BS_OWNERDRAW},
        {1004, Ctl::Button, {223, 19, 46, 14}, "Your Team", BS_OWNERDRAW},
        {1005, Ctl::Button, {271, 19, 46, 14}, "Save All", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 48, 200, 8}, "Autosave after each season"},
        {1006, Ctl::Button, {223, 45, 46, 14}, "Yes", BS_OWNERDRAW},
        {1008, Ctl::Button, {271, 45, 46, 14}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 66, 200, 8}, "Coach resets depth chart prior to each game"},
        {1010, Ctl::Button, {223, 63, 46, 14}, "Yes", BS_OWNERDRAW},
        {1011, Ctl::Button, {271, 63, 46, 14}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 84, 200, 8}, "Coach resets game plan prior to each game"},
        {1014, Ctl::Button, {223, 81, 46, 14}, "Yes", BS_OWNERDRAW},
        {1015, Ctl::Button, {271, 81, 46, 14}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 102, 200, 8}, "Scouts automatically sign players to fill roster"},
        {1012, Ctl::Button, {223, 99, 46, 14}, "Yes", BS_OWNERDRAW},
        {1013, Ctl::Button, {271, 99, 46, 14}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::GroupBox, {7, 119, 316, 70}, "Color Scheme"},
        {IDC_SCHEME, Ctl::ComboBox, {14, 131, 302, 120}, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
        {3, Ctl::Button, {14, 150, 74, 14}, "List Color One", BS_OWNERDRAW},
        {4, Ctl::Button, {90, 150, 74, 14}, "List Color Two", BS_OWNERDRAW},
        {5, Ctl::Button, {166, 150, 74, 14}, "Screen Background", BS_OWNERDRAW},
        {6, Ctl::Button, {242, 150, 74, 14}, "Button Background", BS_OWNERDRAW},
        {7, Ctl::Button, {14, 168, 74, 14}, "Screen Text", BS_OWNERDRAW},
        {8, Ctl::Button, {90, 168, 74, 14}, "Inactive Text", BS_OWNERDRAW},
        {9, Ctl::Button, {166, 168, 74, 14}, "Drop-Down Text", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::GroupBox, {7, 193, 316, 44}, "Information about Global Game Options"},
        {IDC_LEGEND, Ctl::Static, {14, 205, 302, 28}, "Legend"},
        {IDOK, Ctl::Button, {196, 243, 60, 14}, "OK", BS_OWNERDRAW},
        {IDCANCEL, Ctl::Button, {263, 243, 60, 14}, "Cancel", BS_OWNERDRAW},
    },
    DS_CENTER};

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
    {1006,
     "Set this button to indicate that you want the game to automatically save your progress at the end of "
     "each season."},
    {1008,
     "Set this button to indicate that you do not want the game to automatically save your progress at the "
     "end of each season."},
    {1010,
     "Set this button to indicate that you want your coach to set your team's depth chart prior to each "
     "game. Note that this will override any depth chart changes you make on your own."},
    {1011,
     "Set this button to indicate that you do not want your coach to set your team's depth chart prior to "
     "each game. You will not be able to simulate your team's games until you fill all positions on the "
     "depth chart."},
    {1003, "Set this button to save hard disk space by not saving the box scores from simulated games."},
    {1004,
     "Set this button to save the box score for every simulated game played by the team you control. Other "
     "box scores will not be saved."},
    {1005,
     "Set this button to save a box score for every simulated game played by every team. Note that this can "
     "quickly take up a lot of hard disk space."},
    {1000,
     "Set this button to save hard disk space by not saving the play-by-play descriptions from simulated "
     "games."},
    {1001,
     "Set this button to save the play-by-play description for every simulated game played by the team you "
     "control. Other game logs will not be saved."},
    {1002,
     "Set this button to save a play-by-play description for every simulated game played by every team. "
     "Note that this can quickly take up a lot of hard disk space."},
    {1014,
     "Set this button to indicate that you want your coach to set your team's game plan prior to each game. "
     "Note that this will override any game plan changes you make on your own."},
    {1015,
     "Set this button to indicate that you do not want your coach to set your team's game plan prior to each "
     "game."},
    {1012,
     "Set this button to indicate that you want to allow your scouts to sign players to fill your roster. "
     "The only signings they will make will involve first-year players to allow you to field 46 active "
     "players for a game."},
    {1013,
     "Set this button to indicate that you do not want to allow your scouts to sign players to fill your "
     "roster."},
    {3, kListColorHelp},
    {4, kListColorHelp},
    {5, "Select this button to choose the color used for screen backgrounds."},
    {6, "Select this button to choose the color used for button backgrounds."},
    {7,
     "Select this button to choose the color used for text on each screen. This color should contrast with the "
     "background and is not used when drawing lists."},
    {8,
     "Select this button to choose the color used for the text of inactive screen elements, such as a disabled "
     "button."},
    {9, "Select this button to choose the color used for the text used inside drop-down selection boxes."},
};
}  // namespace

const char* CGameOptionsDlg::HelpText(int id) {
    for (const Help& h : kHelp)
        if (h.id == id) return h.text;
    return "";
}

CGameOptionsDlg::CGameOptionsDlg() : CDialog(kOptions, nullptr) {}

CGameOptionsDlg::~CGameOptionsDlg() { delete m_pBackBrush; }

BEGIN_MESSAGE_MAP(CGameOptionsDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 1000, 1015, &CGameOptionsDlg::OnOption)
    ON_CONTROL_RANGE(BN_CLICKED, 3, 9, &CGameOptionsDlg::OnColor)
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
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    for (int i = 0; i < 14; ++i)
        m_btnOptions[i].SetUp(static_cast<UINT>(kOptionIds[i]), this, c.buttonFace, c.buttonText, c.disabledText, 2);
    for (int i = 0; i < 7; ++i)
        m_btnColors[i].SetUp(static_cast<UINT>(3 + i), this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnOK.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnCancel.SetUp(IDCANCEL, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    delete m_pBackBrush;
    m_pBackBrush = new CBrush(c.background);
    m_bAccepted = 0;
    m_cboScheme.m_pColors = m_pColors;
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

void CGameOptionsDlg::ShowOptionStates() {
    auto latch = [](CMarrBtn& b, bool chosen) { b.m_nMode = chosen ? 2 : 1; };
    for (int v = 0; v < 3; ++v) {
        latch(m_btnOptions[v], m_nGameLogs == v);
        latch(m_btnOptions[3 + v], m_nBoxScores == v);
    }
    const int* flags[4] = {&m_bAutosave, &m_bCoachDepthChart, &m_bCoachGamePlan, &m_bScoutsSign};
    for (int k = 0; k < 4; ++k) {
        latch(m_btnOptions[6 + 2 * k], *flags[k] == 1);
        latch(m_btnOptions[7 + 2 * k], *flags[k] != 1);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CGameOptionsDlg::OnOption(UINT id) {
    switch (id) {
    case 1000:
    case 1001:
    case 1002: m_nGameLogs = static_cast<int>(id) - 1000; break;
    case 1003:
    case 1004:
    case 1005: m_nBoxScores = static_cast<int>(id) - 1003; break;
    case 1006: m_bAutosave = 1; break;
    case 1008: m_bAutosave = 0; break;
    case 1010: m_bCoachDepthChart = 1; break;
    case 1011: m_bCoachDepthChart = 0; break;
    case 1012: m_bScoutsSign = 1; break;
    case 1013: m_bScoutsSign = 0; break;
    case 1014: m_bCoachGamePlan = 1; break;
    case 1015: m_bCoachGamePlan = 0; break;
    default: return;  // the legend and the scheme list share the range
    }
    ShowHelp(static_cast<int>(id));
    ShowOptionStates();
}

void CGameOptionsDlg::OnColor(UINT id) {
    const int c = static_cast<int>(id) - 3;
    ShowHelp(static_cast<int>(id));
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
    if (sel < 0) return;
    m_nSchemeIndex = sel;
    EnableColorButtons(sel == CLeagueLogic::kCustomScheme);
}

HBRUSH CGameOptionsDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    static const ColorScheme kNone{};
    if (HBRUSH b = SchemeCtlColor(dc, ctlColor, m_pColors ? *m_pColors : kNone, m_pBackBrush, m_pBackBrush)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CGameOptionsDlg::OnOK() {
    m_bAccepted = 1;
    CDialog::OnOK();
}

void CGameOptionsDlg::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pBackBrush;
    m_pBackBrush = nullptr;
}
