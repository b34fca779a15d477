/*
 * Lets the user change the start year, salary cap and draft order on the caller's copies. Opening
 * fills each pick's list with the same sorted team names and selects the team that the loaded
 * order gives it. A new selection goes into m_nDraftOrder at once, while the year and cap stay in
 * their edits until OnOK has checked them. The lists know teams by name and the order knows them
 * by number, so names are matched back to numbers in both directions. The caller fills the public
 * members before DoModal and takes them back only when m_nResult is 1.
 */
#include "editor/program/MiscDataDlg.h"

#include "platform/DataExchange.h"
#include "platform/Edit.h"

namespace {
// Picks 1-11, 12-22 and 23-32 run down three columns 130 units apart, one list every 14 units.
constexpr int kColumnFirstPick[3] = {1, 12, 23};
// Ids run on within a column and jump between columns: picks 1-11 are 1009-1019, picks 12-22 are
// 1031-1041 and picks 23-32 are 1053-1062.
constexpr int kColumnFirstId[3] = {1009, 1031, 1053};

DialogTemplate MakeTemplate() {
    DialogTemplate t{CMiscDataDlg::IDD, "Set Miscellaneous Data", {0, 0, 404, 264}, {"Arial", 8}, {}, DS_CENTER};
    auto& c = t.controls;
    c.push_back({IDC_STATIC, Ctl::Static, {10, 10, 230, 8}, "Year Simulation Begins:"});
    c.push_back({CMiscDataDlg::IDC_START_YEAR, Ctl::Edit, {244, 8, 40, 12}, "", ES_NUMBER | WS_TABSTOP});
    c.push_back({IDC_STATIC,
                 Ctl::Static,
                 {10, 26, 230, 8},
                 "Salary Cap (in $100,000 blocks, i.e. 711 is equal to $71,100,000):"});
    c.push_back({CMiscDataDlg::IDC_SALARY_CAP, Ctl::Edit, {244, 24, 40, 12}, "", ES_NUMBER | WS_TABSTOP});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 42, 390, 172}, "Initial Draft Order"});
    for (int pick = 1; pick <= CMiscDataDlg::kPicks; ++pick) {
        // Pick 14 falls in column 1, row 2, so its list stands at x = 14 + 128 = 142 and y = 56 +
        // 28 = 84.
        const int column = pick >= 23 ? 2 : pick >= 12 ? 1 : 0;
        const int row = pick - kColumnFirstPick[column];
        c.push_back({CMiscDataDlg::PickListId(pick),
                     Ctl::ComboBox,
                     {14 + 128 * column, 56 + 14 * row, 122, 160},
                     "",
                     CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP});
    }
    c.push_back({IDC_STATIC,
                 Ctl::Static,
                 {10, 218, 384, 18},
                 "Be very careful when changing the data on this screen, especially the salary cap. Unusual values in "
                 "any field may make the game unstable or force the AI to make unusually poor decisions."});
    c.push_back({IDOK, Ctl::Button, {126, 242, 70, 15}, "OK", BS_OWNERDRAW | WS_TABSTOP});
    c.push_back({IDCANCEL, Ctl::Button, {208, 242, 70, 15}, "Cancel", BS_OWNERDRAW | WS_TABSTOP});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();
}  // namespace

// Pick 25 is in column 2, so its id is 1053 + 25 - 23 = 1055.
int CMiscDataDlg::PickListId(int pick) {
    const int column = pick >= 23 ? 2 : pick >= 12 ? 1 : 0;
    return kColumnFirstId[column] + pick - kColumnFirstPick[column];
}

// Searches through PickListId itself, so the two directions cannot disagree.
int CMiscDataDlg::PickOfList(int id) {
    for (int pick = 1; pick <= kPicks; ++pick)
        if (PickListId(pick) == id) return pick;
    return 0;
}

CMiscDataDlg::CMiscDataDlg(CWnd* parent) : CEditorDialog(kTemplate, parent) {
    // Slot s starts with team s + 1, an order in which each team picks exactly once.
    for (int s = 0; s < kPicks; ++s) m_nDraftOrder[s] = s + 1;
}

BEGIN_MESSAGE_MAP(CMiscDataDlg, CEditorDialog)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 1009, 1062, &CMiscDataDlg::OnSelChangePick)
END_MESSAGE_MAP()

void CMiscDataDlg::DoDataExchange(CDataExchange* dx) {
    CEditorDialog::DoDataExchange(dx);
    for (int pick = 1; pick <= kPicks; ++pick) DDX_Control(dx, PickListId(pick), m_cboPicks[pick - 1]);
}

// A missing name table or a number outside the teams gives an empty name, so callers need no check
// of their own.
std::string CMiscDataDlg::TeamName(int team) const {
    return m_pTeamNames && team >= 1 && team <= kPicks ? m_pTeamNames[team - 1] : "";
}

BOOL CMiscDataDlg::OnInitDialog() {
    // The base call runs the data exchange that attaches m_cboPicks, so it must come before the
    // lists are filled.
    CEditorDialog::OnInitDialog();
    SetUpLook({{&m_btnOK, IDOK}, {&m_btnCancel, IDCANCEL}});
    m_nResult = 0;
    for (int pick = 1; pick <= kPicks; ++pick) {
        CTileCombo& list = m_cboPicks[pick - 1];
        list.m_nTile = pick;
        for (int team = 1; team <= kPicks; ++team) list.AddString(TeamName(team));
    }
    // The lists hold the same names sorted the same way, so the first one's order serves for all
    // of them.
    for (int k = 0; k < kPicks; ++k) m_strSorted[k] = m_cboPicks[0].GetLBText(k);
    for (int s = 0; s < kPicks; ++s) {
        // An entry that names no team (only in a file the editor did not write) shows place 0.
        const std::string name = TeamName(m_nDraftOrder[s]);
        int place = 0;
        for (int k = 0; k < kPicks; ++k)
            if (!name.empty() && m_strSorted[k] == name) place = k;
        // This changes only what is shown: m_nDraftOrder keeps its loaded number until the user
        // selects a team.
        m_cboPicks[s].SetCurSel(place);
    }
    // Four digits are enough for 9999 and five for 30000; OnOK still has to refuse values such as
    // 99999.
    static_cast<CEdit*>(GetDlgItem(IDC_START_YEAR))->SetLimitText(4);
    static_cast<CEdit*>(GetDlgItem(IDC_SALARY_CAP))->SetLimitText(5);
    SetDlgItemInt(IDC_START_YEAR, static_cast<UINT>(m_nStartYear));
    SetDlgItemInt(IDC_SALARY_CAP, static_cast<UINT>(m_nSalaryCap));
    return TRUE;
}

// The place in a sorted list is no team number, so the selected name is looked up among the teams.
// Id 1013 is pick 5 and changes m_nDraftOrder[4]. Two picks may name the same team for a while,
// since only OnOK checks the whole order.
void CMiscDataDlg::OnSelChangePick(UINT id) {
    const int pick = PickOfList(static_cast<int>(id));
    // The message map's range also spans the unused ids between the columns, such as 1025.
    if (pick == 0) return;
    const int place = m_cboPicks[pick - 1].GetCurSel();
    if (place < 0) return;
    const std::string name = m_cboPicks[pick - 1].GetLBText(place);
    for (int team = 1; team <= kPicks; ++team)
        if (TeamName(team) == name) m_nDraftOrder[pick - 1] = team;  // the later team wins a shared name
}

std::string CMiscDataDlg::BirthYearsText(CPlayerFile::YearSpan births) {
    const CPlayerFile::YearSpan years = CPlayerFile::StartYearsFor(births);
    return "The players in this file were born from " + std::to_string(births.first) + " to " +
        std::to_string(births.last) + ", so the year must be set between " + std::to_string(years.first) + " and " +
        std::to_string(years.last);
}

// The first check that fails shows its message and returns without the base call, so the dialog
// stays open with the entries as typed. An empty edit counts as 0 and fails its range check.
void CMiscDataDlg::OnOK() {
    const int year = EditNumber(IDC_START_YEAR);
    if (year < kFirstYear || year > kLastYear) {
        Message(kYearText, kYearTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A year the players' births do not allow would make every later save and every player's
    // OK fail on their birth years.
    if (!m_births.Empty()) {
        const CPlayerFile::YearSpan allowed = CPlayerFile::StartYearsFor(m_births);
        if (year < allowed.first || year > allowed.last) {
            Message(BirthYearsText(m_births), kYearTitle, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    const int cap = EditNumber(IDC_SALARY_CAP);
    if (cap < kLeastCap || cap > kMostCap) {
        Message(kCapText, kCapTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A team picking twice leaves another without a pick in every round of the new league.
    const int fault = CPlayerFile::DraftOrderFault(m_nDraftOrder);
    // A positive fault is the number of the team that picks more than once; a negative one means a
    // slot without a valid team.
    if (fault != 0) {
        const std::string what = fault > 0
            ? "The " + TeamName(fault) + " pick more than once in the initial draft order."
            : "A pick of the initial draft order names no team.";
        Message(what + " Every team must pick exactly once.", kOrderTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Year and cap are stored only after every check has passed, and the base call that closes the
    // dialog comes last.
    m_nStartYear = year;
    m_nSalaryCap = cap;
    m_nResult = 1;
    CEditorDialog::OnOK();
}
