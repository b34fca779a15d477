#include "franchise/EditNicknamesDlg.h"

#include "franchise/FranchiseTexts.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
constexpr int kBoxes = 8, kRowsPerBox = 4;

// The eight division boxes in three columns (AL North, South, East; AL West, NL North, South;
// NL East, West), each with its four teams by team number and the id of each row's city edit.
// The league keeps team t in division t / 4 of its own layout, which the standings screen names
// North, South, East, West in each conference; a box holds the teams of the division it names.
struct Box {
    const char* title;
    int column, row;
    int teams[kRowsPerBox];
    int firstCityEdit;  // rows every 2 ids on
};
const Box kBoxTable[kBoxes] = {
    {"AL North", 0, 0, {0, 1, 2, 3}, 1019},     {"AL South", 0, 1, {4, 5, 6, 7}, 1035},
    {"AL East", 0, 2, {8, 9, 10, 11}, 1083},    {"AL West", 1, 0, {12, 13, 14, 15}, 1043},
    {"NL North", 1, 1, {16, 17, 18, 19}, 1051}, {"NL South", 1, 2, {20, 21, 22, 23}, 1091},
    {"NL East", 2, 0, {24, 25, 26, 27}, 1059},  {"NL West", 2, 1, {28, 29, 30, 31}, 1067},
};
constexpr int kBoxX[3] = {7, 173, 339};
constexpr int kBoxY[3] = {7, 88, 169};
constexpr int kFirstRowY[3] = {19, 101, 181};
constexpr int kFirstEdit = 1019, kLastEdit = 1098;

DialogTemplate MakeTemplate() {
    DialogTemplate t{CEditNicknamesDlg::IDD, "Edit Team Nicknames", {0, 0, 508, 272}, {"Arial", 7}, {}, DS_CENTER};
    for (const Box& b : kBoxTable) {
        const int x = kBoxX[b.column];
        t.controls.push_back({IDC_STATIC, Ctl::GroupBox, {x, kBoxY[b.row], 162, 76}, b.title});
        for (int r = 0; r < kRowsPerBox; ++r) {
            const int y = kFirstRowY[b.row] + 14 * r;
            const int city = b.firstCityEdit + 2 * r;
            t.controls.push_back(
                {city, Ctl::Edit, {x + 5, y, 60, 13}, "", ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE});
            t.controls.push_back(
                {city + 1, Ctl::Edit, {x + 65, y, 92, 13}, "", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        }
    }
    t.controls.push_back({IDOK, Ctl::Button, {90, 251, 70, 14}, "OK", kButton});
    t.controls.push_back({IDCANCEL, Ctl::Button, {348, 251, 70, 14}, "Cancel", kButton});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

}  // namespace

const DialogTemplate& CEditNicknamesDlg::Template() { return kTemplate; }

CEditNicknamesDlg::CEditNicknamesDlg() : CFranchiseScreen(kTemplate) {}

BEGIN_MESSAGE_MAP(CEditNicknamesDlg, CFranchiseScreen)
    ON_CONTROL_RANGE(EN_CHANGE, kFirstEdit, kLastEdit, &CEditNicknamesDlg::OnChangeNickname)
    ON_CONTROL_RANGE(EN_SETFOCUS, kFirstEdit, kLastEdit, &CEditNicknamesDlg::OnSetFocusCity)
END_MESSAGE_MAP()

int CEditNicknamesDlg::TeamAt(int box, int row) { return kBoxTable[box].teams[row]; }

const char* CEditNicknamesDlg::BoxTitle(int box) { return kBoxTable[box].title; }

int CEditNicknamesDlg::CityEditOf(int team) {
    for (const Box& b : kBoxTable)
        for (int r = 0; r < kRowsPerBox; ++r)
            if (b.teams[r] == team) return b.firstCityEdit + 2 * r;
    return 0;
}

void CEditNicknamesDlg::TakeNames() {
    for (int t = 0; t < kTeams; ++t) {
        m_strCities[t] = CityNameOf(*m_pBlocks, m_anTeamCity[t]);
        m_strNicknames[t] = m_szNicknames[t];
    }
}

bool CEditNicknamesDlg::Apply(UniverseSettings& settings, CLeagueLogic& logic) const {
    for (int t = 0; t < kTeams; ++t) {
        settings.SetNickname(t, m_strNicknames[t].c_str());
        settings.SetNicknameLength(t, static_cast<int>(std::string(settings.Nickname(t)).size()));
    }
    logic.m_pSettings = &settings;
    return logic.WriteNicknameFile();
}

void CEditNicknamesDlg::DoDataExchange(CDataExchange* dx) {
    CFranchiseScreen::DoDataExchange(dx);
    for (int t = 0; t < kTeams; ++t) {
        const int city = CityEditOf(t);
        // The city names are shown, never read back: one longer than the editor's limit (read
        // from a file) cannot keep the user from confirming his nicknames.
        if (!dx->m_bSaveAndValidate) DDX_Text(dx, city, m_strCities[t]);
        DDX_Text(dx, city + 1, m_strNicknames[t]);
        DDV_MaxChars(dx, m_strNicknames[t], kNicknameLimit);
    }
}

BOOL CEditNicknamesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const int kButtons[] = {IDOK, IDCANCEL};
    InitCommon(m_buttons, kButtons, 2);
    for (bool& empty : m_bEmpty) empty = false;
    m_bConfirmed = false;
    UpdateOkButton();
    return TRUE;
}

void CEditNicknamesDlg::UpdateOkButton() {
    bool anyEmpty = false;
    for (bool empty : m_bEmpty) anyEmpty = anyEmpty || empty;
    Enable(IDOK, !anyEmpty);
}

void CEditNicknamesDlg::OnChangeNickname(UINT id) {
    // Nickname edits follow their city edits (odd offsets from the first city edit).
    if ((static_cast<int>(id) - kFirstEdit) % 2 != 1) return;
    for (int t = 0; t < kTeams; ++t)
        if (CityEditOf(t) + 1 == static_cast<int>(id)) m_bEmpty[t] = TextOf(static_cast<int>(id)).empty();
    UpdateOkButton();
}

void CEditNicknamesDlg::OnSetFocusCity(UINT id) {
    if ((static_cast<int>(id) - kFirstEdit) % 2 != 0) return;
    if (CWnd* edit = GetDlgItem(static_cast<int>(id))) edit->HideCaret();
}

void CEditNicknamesDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_bConfirmed = true;
    EndDialog(IDOK);
}
