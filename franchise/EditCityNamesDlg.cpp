/*
 * Lets the user rename cities and their abbreviations on private copies, which reach the league
 * only when the caller applies them. TakeNames must fill the copies before the dialog opens.
 * Change stores the edited texts for the selected city and enables OK, and OK merely records the
 * confirmation. Apply then writes the changed cities into the league blocks and saves the name
 * file.
 */
#include "franchise/EditCityNamesDlg.h"

#include <algorithm>

#include "platform/Edit.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The city list is sorted by the control, so a position in it is not a city index; SelectByChoice
// translates by text.
const DialogTemplate kTemplate = {
    CEditCityNamesDlg::IDD,
    "Edit City Names and Abbreviations",
    {0, 0, 280, 158},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::GroupBox, {52, 7, 176, 33}, "Choose City"},
        {CEditCityNamesDlg::IDC_CITY,
         Ctl::ComboBox,
         {60, 19, 160, 150},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
        {IDC_STATIC, Ctl::GroupBox, {7, 43, 266, 53}, "Enter new name and/or abbreviation"},
        {CEditCityNamesDlg::IDC_NAME, Ctl::Edit, {15, 55, 180, 14}, "", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {CEditCityNamesDlg::IDC_ABBREVIATION,
         Ctl::Edit,
         {203, 55, 62, 14},
         "",
         ES_AUTOHSCROLL | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {CEditCityNamesDlg::IDC_CHANGE, Ctl::Button, {105, 74, 70, 14}, "Change", kButton},
        {IDC_STATIC,
         Ctl::Static,
         {14, 99, 251, 32},
         "The city name is the name used for a team placed in the selected city. Abbreviations must have three "
         "characters. If you prefer a two-character abbreviation, such as SD for San Diego, use the space character "
         "as the first character."},
        {IDOK, Ctl::Button, {25, 136, 70, 14}, "OK", kButton},
        {IDCANCEL, Ctl::Button, {185, 136, 70, 14}, "Cancel", kButton},
    },
    DS_CENTER};

}  // namespace

const DialogTemplate& CEditCityNamesDlg::Template() { return kTemplate; }

CEditCityNamesDlg::CEditCityNamesDlg() : CFranchiseScreen(kTemplate) {}

BEGIN_MESSAGE_MAP(CEditCityNamesDlg, CFranchiseScreen)
    ON_CBN_SELCHANGE(IDC_CITY, &CEditCityNamesDlg::OnSelChangeCity)
    ON_EN_CHANGE(IDC_NAME, &CEditCityNamesDlg::OnChangeName)
    ON_EN_CHANGE(IDC_ABBREVIATION, &CEditCityNamesDlg::OnChangeAbbreviation)
    ON_BN_CLICKED(IDC_CHANGE, &CEditCityNamesDlg::OnChangeButton)
END_MESSAGE_MAP()

void CEditCityNamesDlg::TakeNames(const LeagueBlocks& blocks) {
    // The count is the smallest of the settings' number, both name tables and the dialog's own
    // arrays, so every loop up to m_nCities stays inside all of them.
    m_nCities = std::clamp(static_cast<int>(blocks.settings->CityCount()), 0,
                           static_cast<int>(std::min(blocks.cityNames.size(), blocks.cityAbbrevs.size())));
    m_nCities = std::min(m_nCities, kMaxCities);
    for (int c = 0; c < m_nCities; ++c) {
        CopyToSlot(m_szNames[c], 30, blocks.cityNames[static_cast<size_t>(c)].c_str());
        CopyToSlot(m_szAbbreviations[c], 5, blocks.cityAbbrevs[static_cast<size_t>(c)].c_str());
    }
}

bool CEditCityNamesDlg::Apply(LeagueBlocks& blocks, CLeagueLogic& logic) const {
    for (int c = 0; c < m_nCities; ++c) {
        // m_nChanged serves twice: above 0 it marks a renamed city, and its value is stored as the
        // new name length.
        if (m_nChanged[c] <= 0) continue;
        blocks.cityNames[static_cast<size_t>(c)].Set(m_szNames[c]);
        blocks.settings->SetCityNameLength(c, m_nChanged[c]);
        blocks.cityAbbrevs[static_cast<size_t>(c)].Set(m_szAbbreviations[c], 3);
    }
    // The blocks are attached after the edits and before the write. The file is written even if no
    // city changed, and the result is that of the write.
    logic.Attach(blocks);
    return logic.WriteCityNameFile();
}

std::string CEditCityNamesDlg::ChoiceText(int city) const {
    return std::string(m_szNames[city]) + " (" + m_szAbbreviations[city] + ")";
}

BOOL CEditCityNamesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const int kButtons[] = {IDOK, IDCANCEL, IDC_CHANGE};
    InitCommon(m_buttons, kButtons, 3);
    // The limit applies to typing only; SetText can still put a longer name into the box.
    static_cast<CEdit*>(GetDlgItem(IDC_NAME))->LimitText(kNameLimit);
    static_cast<CEdit*>(GetDlgItem(IDC_ABBREVIATION))->LimitText(kAbbreviationLimit);
    m_cboCity.SubclassDlgItem(IDC_CITY, this);
    m_cboCity.m_pColors = m_pColors;
    for (int c = 0; c < m_nCities; ++c) {
        // These texts are the key for finding a city again, so they are kept unchanged while the
        // dialog is open.
        m_strChoices[c] = ChoiceText(c);
        m_cboCity.AddString(m_strChoices[c]);
        m_nChanged[c] = 0;
    }
    m_bConfirmed = false;
    m_cboCity.SetCurSel(0);
    SelectByChoice();
    // Both buttons are disabled after SelectByChoice, because loading valid texts enables Change.
    Enable(IDOK, false);
    Enable(IDC_CHANGE, false);
    return TRUE;
}

void CEditCityNamesDlg::SelectByChoice() {
    const int sel = m_cboCity.GetCurSel();
    if (sel < 0) return;
    // The choice keeps the texts it opened with, so a renamed city is still found by its old
    // text and shows its new name.
    const std::string chosen = m_cboCity.GetLBText(sel);
    for (int c = 0; c < m_nCities; ++c)
        if (m_strChoices[c] == chosen) m_nSelected = c;
    SetText(IDC_NAME, m_szNames[m_nSelected]);
    SetText(IDC_ABBREVIATION, m_szAbbreviations[m_nSelected]);
    // The two handlers are called directly so that the validity flags match the texts just loaded.
    OnChangeName();
    OnChangeAbbreviation();
}

void CEditCityNamesDlg::OnSelChangeCity() {
    SelectByChoice();
    // A newly chosen city has nothing to change until the user edits one of its texts, so the
    // enabling done by SelectByChoice is undone.
    Enable(IDC_CHANGE, false);
}

void CEditCityNamesDlg::UpdateChangeButton() { Enable(IDC_CHANGE, m_bNameValid && m_bAbbreviationValid); }

void CEditCityNamesDlg::OnChangeName() {
    m_bNameValid = !TextOf(IDC_NAME).empty();
    UpdateChangeButton();
}

void CEditCityNamesDlg::OnChangeAbbreviation() {
    // Spaces count as characters, so " SD" is long enough where "SD" is not.
    m_bAbbreviationValid = TextOf(IDC_ABBREVIATION).size() >= kAbbreviationLimit;
    UpdateChangeButton();
}

void CEditCityNamesDlg::OnChangeButton() {
    if (m_nCities == 0) return;
    // At most 29 characters are taken, leaving one place in the 30-character slot for the
    // terminator.
    const std::string name = TextOf(IDC_NAME).substr(0, 29);
    m_nChanged[m_nSelected] = CopyToSlot(m_szNames[m_nSelected], 30, name.c_str());
    CopyToSlot(m_szAbbreviations[m_nSelected], 5, TextOf(IDC_ABBREVIATION).c_str(), kAbbreviationLimit);
    // One stored change is enough for OK, and it stays enabled when the user moves on to other
    // cities.
    Enable(IDOK, true);
}

void CEditCityNamesDlg::OnOK() {
    // The changes were taken by Change; a name longer than the editor lets the user type (one
    // read from a file) never keeps him from confirming them.
    m_bConfirmed = true;
    CDialog::OnOK();
}
