/*
 * Collects the choices for a new game: the manager's name, the team and six option settings, each
 * made with a group of buttons. The table kOptions drives the buttons: a click finds its entry,
 * stores the entry's value in the dialog member it names, shows its legend and latches the buttons
 * anew from the members. The team goes from the sorted list into m_nChosenTeam through the item
 * data of the selected row. Choices reach the members as they are clicked, so the opener must look
 * at m_bAccepted to know whether the screen was confirmed.
 */
#include "storage/NewGameOptionsDlg.h"
#include "controls/SchemeColors.h"

#include <algorithm>

#include "platform/DataExchange.h"
#include "platform/Edit.h"
#include "platform/Gdi.h"

namespace {
using D = CNewGameOptionsDlg;
// Short names for the class's control ids, so that the template, the option table and the message
// map below all use the same numbers as the class.
enum {
    IDC_LEGEND = D::kLegendId,
    IDC_MOVE_YES = D::kMoveYesId,
    IDC_MOVE_NO = D::kMoveNoId,
    IDC_FIRST_NAME = D::kFirstNameId,
    IDC_LAST_NAME = D::kLastNameId,
    IDC_DIFF_LOW = D::kDifficultyLowId,
    IDC_DIFF_NORMAL = D::kDifficultyNormalId,
    IDC_DIFF_HIGH = D::kDifficultyHighId,
    IDC_CHEM_YES = D::kChemistryYesId,
    IDC_CHEM_NO = D::kChemistryNoId,
    IDC_DRAFT_EXPANSION = D::kDraftExpansionId,
    IDC_DRAFT_COMPLETE = D::kDraftCompleteId,
    IDC_ALT_YES = D::kAlternateFileYesId,
    IDC_ALT_NO = D::kAlternateFileNoId,
    IDC_DRAFT_PREFERENCE = D::kDraftPreferenceId,
    IDC_DRAFT_NONE = D::kDraftNoneId,
    IDC_TEAM = D::kTeamId,
    IDC_XF_YES = D::kFullXFactorYesId,
    IDC_XF_NO = D::kFullXFactorNoId,
};

constexpr const char* kOpeningLegend =
    "Enter your name and set the buttons to indicate your choices for a new game of The Vennick Edition. Once a "
    "new game is started, these settings can not be changed.";
// Starts with a space because LegendText appends it directly to the legend of a difficulty button.
constexpr const char* kDifficultyTail =
    " The difficulty level determines how much your decisions affect your team's financial performance as well as "
    "many off-field concerns.";

// The team list has CBS_SORT, so a row number in it is not a team number. The legend has
// SS_NOPREFIX, which makes an ampersand in its text show as written. The word "Legend" is a filler
// that OnInitDialog replaces with the opening text.
const DialogTemplate kTemplate = {
    CNewGameOptionsDlg::IDD,
    "New Game Options",
    {0, 0, 422, 236},
    {"Arial", 8},
    {
        // Every row sits on one grid: labels from x 14, the name edit and the team list from 76,
        // and the option buttons in the four columns of the draft row (14, 114, 214, 314), all 13
        // units high with their labels centred beside them.
        {IDC_STATIC, Ctl::GroupBox, {7, 4, 408, 46}, "Enter GM Information"},
        {IDC_STATIC, Ctl::Static, {14, 17, 58, 8}, "First Name"},
        {IDC_FIRST_NAME, Ctl::Edit, {76, 15, 132, 12}, "", ES_AUTOHSCROLL},
        {IDC_STATIC, Ctl::Static, {214, 17, 40, 8}, "Last Name"},
        {IDC_LAST_NAME, Ctl::Edit, {256, 15, 152, 12}, "", ES_AUTOHSCROLL},
        {IDC_STATIC, Ctl::Static, {14, 33, 60, 8}, "Choose your team"},
        {IDC_TEAM,
         Ctl::ComboBox,
         {76, 31, 132, 120},
         "",
         CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | WS_VSCROLL},
        {IDC_STATIC, Ctl::GroupBox, {7, 53, 408, 118}, "New Game Options"},
        {IDC_DRAFT_EXPANSION, Ctl::Button, {14, 65, 96, 13}, "Begin with Expansion Draft", BS_OWNERDRAW},
        {IDC_DRAFT_COMPLETE, Ctl::Button, {114, 65, 96, 13}, "Begin with Complete Draft", BS_OWNERDRAW},
        {IDC_DRAFT_PREFERENCE, Ctl::Button, {214, 65, 96, 13}, "Begin with Preference Draft", BS_OWNERDRAW},
        {IDC_DRAFT_NONE, Ctl::Button, {314, 65, 94, 13}, "Begin without Draft", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 87, 196, 8}, "Begin game using alternate player file"},
        {IDC_ALT_YES, Ctl::Button, {214, 84, 96, 13}, "Yes", BS_OWNERDRAW},
        {IDC_ALT_NO, Ctl::Button, {314, 84, 94, 13}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 103, 196, 8}, "Use Full X-Factor when loading player file"},
        {IDC_XF_YES, Ctl::Button, {214, 100, 96, 13}, "Yes", BS_OWNERDRAW},
        {IDC_XF_NO, Ctl::Button, {314, 100, 94, 13}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 119, 196, 8}, "Include personality profiles and team chemistry"},
        {IDC_CHEM_YES, Ctl::Button, {214, 116, 96, 13}, "Yes", BS_OWNERDRAW},
        {IDC_CHEM_NO, Ctl::Button, {314, 116, 94, 13}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 135, 196, 8}, "Allow hiring and firing of general managers"},
        {IDC_MOVE_YES, Ctl::Button, {214, 132, 96, 13}, "Yes", BS_OWNERDRAW},
        {IDC_MOVE_NO, Ctl::Button, {314, 132, 94, 13}, "No", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::Static, {14, 153, 96, 8}, "Choose Difficulty Level"},
        {IDC_DIFF_LOW, Ctl::Button, {114, 150, 96, 13}, "Main Street, USA", BS_OWNERDRAW},
        {IDC_DIFF_NORMAL, Ctl::Button, {214, 150, 96, 13}, "Fifth Avenue", BS_OWNERDRAW},
        {IDC_DIFF_HIGH, Ctl::Button, {314, 150, 94, 13}, "Wall Street", BS_OWNERDRAW},
        {IDC_STATIC, Ctl::GroupBox, {7, 174, 408, 38}, "Information about New Game Options"},
        {IDC_LEGEND, Ctl::Static, {14, 184, 394, 26}, "Legend", SS_LEFT | SS_NOPREFIX},
        {IDOK, Ctl::Button, {136, 216, 70, 14}, "OK", BS_OWNERDRAW},
        {IDCANCEL, Ctl::Button, {216, 216, 70, 14}, "Cancel", BS_OWNERDRAW},
    },
    DS_CENTER};

// The option buttons with the member each sets and its value.
struct OptionButton {
    int id;
    // A pointer to a member, applied to the open dialog with this->*, which lets one loop serve
    // all the settings without a switch over the ids.
    int CNewGameOptionsDlg::*member;
    int value;
    const char* legend;
};
// Entries that name the same member form one group, and their values differ, so at most one button
// of a group can be latched. A new choice needs an entry here, a control in the template, a place
// in the button array of OnInitDialog and an id inside the click range of the message map.
const OptionButton kOptions[] = {
    {IDC_DRAFT_EXPANSION, &CNewGameOptionsDlg::m_nDraftMode, 0,
     "Set this button to begin a new game of Quorvane Football with the expansion draft for the 32nd team. The game "
     "will progress with free agency, then training camp before the initial season. Rosters will be set to where "
     "they were at the end of the last season."},
    {IDC_DRAFT_COMPLETE, &CNewGameOptionsDlg::m_nDraftMode, 1,
     "Set this button to begin a new game of Quorvane Football with a complete round-by-round draft of all players. "
     "After the draft, the game will begin at the start of the initial season."},
    {IDC_DRAFT_PREFERENCE, &CNewGameOptionsDlg::m_nDraftMode, 2,
     "Set this button to begin a new game of Quorvane Football with a preference draft of all players. You will set "
     "your draft preferences on the next screen, and all players will be drafted automatically. After the draft, "
     "the game will begin at the start of the initial season."},
    {IDC_DRAFT_NONE, &CNewGameOptionsDlg::m_nDraftMode, 3,
     "Set this button to begin a new game of Quorvane Football without a draft. All players will be ready for the "
     "initial season."},
    {IDC_DIFF_LOW, &CNewGameOptionsDlg::m_nDifficulty, 0,
     "Set this button to set the difficulty rating to its lowest level."},
    {IDC_DIFF_NORMAL, &CNewGameOptionsDlg::m_nDifficulty, 1,
     "Set this button to set the difficulty rating to its normal level."},
    {IDC_DIFF_HIGH, &CNewGameOptionsDlg::m_nDifficulty, 2,
     "Set this button to set the difficulty rating to its highest level."},
    {IDC_CHEM_YES, &CNewGameOptionsDlg::m_nChemistry, 1,
     "Set this button to include personality profiles and team chemistry in the game. To get the most out of your "
     "team, your players must like each other."},
    {IDC_CHEM_NO, &CNewGameOptionsDlg::m_nChemistry, 0,
     "Set this button to remove personality profiles and team chemistry from the game."},
    {IDC_ALT_YES, &CNewGameOptionsDlg::m_nAltFile, 1,
     "Set this button if you want to begin the game using a different player file than the one included with the "
     "game. You will be prompted to enter the name of the player file on the next screen."},
    {IDC_ALT_NO, &CNewGameOptionsDlg::m_nAltFile, 0,
     "Set this button if you want to begin the game using the player file included with the game."},
    {IDC_XF_YES, &CNewGameOptionsDlg::m_nFullXFactor, 1,
     "Set this button to indicate that the game should use the full X-factor when loading the player file. This "
     "maximizes player talent differential when beginning a new career."},
    {IDC_XF_NO, &CNewGameOptionsDlg::m_nFullXFactor, 0,
     "Set this button to indicate that the game should not use the full X-factor when loading the player file. This "
     "means players will receive ratings much closer to those set in the player file."},
    {IDC_MOVE_YES, &CNewGameOptionsDlg::m_nGmMovement, 1,
     "Set this button to indicate that you want to allow general manager movement within the game. You will be able "
     "to seek new opportunities from the Game Menu."},
    {IDC_MOVE_NO, &CNewGameOptionsDlg::m_nGmMovement, 0,
     "Set this button to indicate that you do not want to allow general manager movement within the game. You will "
     "not be able to change teams, nor can you be fired."},
};
constexpr int kOptionCount = sizeof(kOptions) / sizeof(kOptions[0]);
}  // namespace

const DialogTemplate& CNewGameOptionsDlg::Template() { return kTemplate; }

// Gives the text for a button, or the opening legend for an id that is not in the table. The
// pointer stays valid after the call: it leads to a string literal or to one of the static
// strings, which the caller must not free.
const char* CNewGameOptionsDlg::LegendText(int button) {
    static std::string difficulty[3];
    for (int k = 0; k < kOptionCount; ++k) {
        if (kOptions[k].id != button) continue;
        if (kOptions[k].member == &CNewGameOptionsDlg::m_nDifficulty) {
            // Each difficulty value has its own slot, so building one text leaves a pointer to
            // another intact. The button for "Wall Street" has value 2 and uses difficulty[2],
            // which is why the values of this group must stay within 0 to 2.
            difficulty[kOptions[k].value] = std::string(kOptions[k].legend) + kDifficultyTail;
            return difficulty[kOptions[k].value].c_str();
        }
        return kOptions[k].legend;
    }
    return kOpeningLegend;
}

CNewGameOptionsDlg::CNewGameOptionsDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

// The click range runs over the id numbers from IDC_MOVE_YES to IDC_XF_NO, so an option button
// whose id lies outside it would never reach OnOptionButton. An id inside it that is no option
// does no harm, since the handler ignores ids missing from the table.
BEGIN_MESSAGE_MAP(CNewGameOptionsDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_MOVE_YES, IDC_XF_NO, &CNewGameOptionsDlg::OnOptionButton)
    ON_EN_CHANGE(IDC_FIRST_NAME, &CNewGameOptionsDlg::OnEditName)
    ON_EN_CHANGE(IDC_LAST_NAME, &CNewGameOptionsDlg::OnEditName)
    ON_CBN_SELCHANGE(IDC_TEAM, &CNewGameOptionsDlg::OnSelChangeTeam)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CNewGameOptionsDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // Ties m_cmbTeam to its control; OnInitDialog can fill the list only after this exchange has
    // run.
    DDX_Control(dx, IDC_TEAM, m_cmbTeam);
    DDX_Text(dx, IDC_FIRST_NAME, m_strFirstName);
    // Each length check directly follows the exchange of the text it checks, so that it applies to
    // that edit box.
    DDV_MaxChars(dx, m_strFirstName, kNameChars);
    DDX_Text(dx, IDC_LAST_NAME, m_strLastName);
    DDV_MaxChars(dx, m_strLastName, kNameChars);
}

BOOL CNewGameOptionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    // The fifteen option buttons with OK and Cancel. Their order is free, because
    // UpdateOptionButtons finds a button's setting by its control id and not by its place in
    // m_btn. The count 17 is repeated in both loops over m_btn and must change with this list.
    const int ids[17] = {
        IDOK,        IDC_DRAFT_EXPANSION, IDC_DRAFT_COMPLETE, IDC_DRAFT_PREFERENCE, IDC_DRAFT_NONE,  IDC_CHEM_YES,
        IDC_CHEM_NO, IDC_ALT_YES,         IDC_ALT_NO,         IDC_DIFF_LOW,         IDC_DIFF_NORMAL, IDC_DIFF_HIGH,
        IDCANCEL,    IDC_MOVE_YES,        IDC_MOVE_NO,        IDC_XF_YES,           IDC_XF_NO};
    for (int k = 0; k < 17; ++k) m_btn[k].SetUp(ids[k], this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    m_cmbTeam.m_pColors = m_pColors;

    // The list sorts its entries; each keeps its team in its item data, so two teams with the
    // same text are still told apart.
    for (int t = 0; t < 32; ++t) {
        const int city = m_nHomeCity[t];
        // A missing name table or a city number outside it gives an empty name, so the row shows a
        // space and the nickname instead of reading out of bounds.
        const char* cityName = m_pCityNames && city >= 0 && city < m_nCityCount ? m_pCityNames[city].c_str() : "";
        // The nickname is read up to its terminator or 30 characters, whichever comes first, so a
        // name that fills its field needs no terminator.
        m_strListText[t] = std::string(cityName) + " " + std::string(m_szNicknames[t], strnlen(m_szNicknames[t], 30));
        const int index = m_cmbTeam.AddString(m_strListText[t]);
        // Set straight after the insertion, while the index is still right: a later team that
        // sorts earlier pushes this row down, and its item data moves with it.
        m_cmbTeam.SetItemData(index, static_cast<DWORD_PTR>(t));
    }
    // m_nTeamListPosition is a row of the sorted list, not a team. A position of -1 becomes row 0
    // and one of 40 becomes row 31.
    m_cmbTeam.SetCurSel(std::clamp(m_nTeamListPosition, 0, 31));
    // Selecting a row from code sends no change notice, so the team is taken over by hand;
    // otherwise m_nChosenTeam could disagree with the row shown.
    ChooseTeamOfSelection();

    m_bAccepted = 0;
    // Latches the buttons from the values the members hold on opening, so these are the choices
    // shown first.
    UpdateOptionButtons();
    LimitNames();
    // OK stays off until OnEditName finds a character in either name box.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    SetDlgItemText(IDC_LEGEND, kOpeningLegend);
    return TRUE;
}

void CNewGameOptionsDlg::OnOK() {
    // OnInitDialog set this to 0, so a screen left without OK still reads as not accepted.
    m_bAccepted = 1;
    CDialog::OnOK();
}

void CNewGameOptionsDlg::OnOptionButton(UINT id) {
    for (const OptionButton& o : kOptions) {
        if (o.id != static_cast<int>(id)) continue;
        // Stored at once, not on OK. A click on "Begin with Preference Draft", for example, puts 2
        // in m_nDraftMode, and the call below then releases the button latched before it.
        this->*o.member = o.value;
        SetDlgItemText(IDC_LEGEND, LegendText(o.id));
        UpdateOptionButtons();
        return;
    }
}

void CNewGameOptionsDlg::UpdateOptionButtons() {
    // Sets every option button afresh, so the group's previous choice is released without being
    // remembered. With m_nDifficulty at 1 only "Fifth Avenue" is latched among the three. OK and
    // Cancel match no table entry and are left alone.
    for (int k = 0; k < 17; ++k) {
        const int id = m_btn[k].GetDlgCtrlID();
        for (const OptionButton& o : kOptions)
            if (o.id == id) m_btn[k].SetLatched(this->*o.member == o.value);
    }
    Invalidate();
}

// Each name takes 18 characters, and together with the space between them they stay within
// the 36 characters the manager's name keeps.
void CNewGameOptionsDlg::LimitNames() {
    auto* first = static_cast<CEdit*>(GetDlgItem(IDC_FIRST_NAME));
    auto* last = static_cast<CEdit*>(GetDlgItem(IDC_LAST_NAME));
    const int firstLen = first->GetWindowTextLength(), lastLen = last->GetWindowTextLength();
    // The 1 taken off is the space between the names. With a last name of 18 characters the first
    // may have 36 - 1 - 18 = 17; with one of 10 the sum allows 25 and the cap of 18 holds. Each
    // limit depends on the other box, so both are set again after an edit to either.
    first->SetLimitText(static_cast<UINT>(std::min(kNameChars, kManagerNameChars - 1 - lastLen)));
    last->SetLimitText(static_cast<UINT>(std::min(kNameChars, kManagerNameChars - 1 - firstLen)));
}

void CNewGameOptionsDlg::OnEditName() {
    LimitNames();
    // One name is enough; emptying both boxes turns OK off again.
    const bool any =
        GetDlgItem(IDC_FIRST_NAME)->GetWindowTextLength() > 0 || GetDlgItem(IDC_LAST_NAME)->GetWindowTextLength() > 0;
    GetDlgItem(IDOK)->EnableWindow(any);
}

void CNewGameOptionsDlg::ChooseTeamOfSelection() {
    m_nTeamListPosition = m_cmbTeam.GetCurSel();
    // With no row selected GetCurSel gives a negative number; the team chosen before is then kept,
    // though the position is overwritten.
    if (m_nTeamListPosition >= 0) m_nChosenTeam = static_cast<int>(m_cmbTeam.GetItemData(m_nTeamListPosition));
}

void CNewGameOptionsDlg::OnSelChangeTeam() { ChooseTeamOfSelection(); }

HBRUSH CNewGameOptionsDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null answer means the scheme has no brush for this control, and the base dialog decides.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CNewGameOptionsDlg::OnDestroy() {
    CDialog::OnDestroy();
    // Gives back the brushes that OnInitDialog made, once the base class has handled the message.
    m_brushes.Release();
}
