/*
 * Builds and runs a personnel screen from a PersonnelScreen table, which gives the captions,
 * positions and formation numbers. The dialog keeps a reference to that table, so the table must
 * outlive it. The fifteen places are numbered 5k + p, for place p of the k-th formation shown, and
 * this number indexes the drop-downs, m_roles and PersonnelWord alike. ShowRecord fills the
 * controls from a record, either the user's own or the coach's recommendation. OnOK reads them
 * back, and the live record is written once both checks have passed.
 */
#include "teamplan/PersonnelFormationsDlg.h"

#include "ai/DepthChartWords.h"
#include "platform/DataExchange.h"
#include "platform/Edit.h"

namespace {

constexpr int kFormationsShown = 3;
constexpr int kFrameStep = 69;  // frames at y 7, 76 and 145
// There is no sorting style here, and none may be added: an item's index is used as its index in
// Choices.
constexpr DWORD kRoleComboStyle = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

struct RoleName {
    int role;
    const char* text;
};
// Needs an entry for each role that Choices offers, or that role would appear as a blank item.
constexpr RoleName kPersonnelRoleNames[] = {
    {3, "Running Back 1"},     {4, "Running Back 2"},    {5, "Running Back 3"},   {6, "Fullback 1"},
    {7, "Fullback 2"},         {8, "Tight End 1"},       {9, "Tight End 2"},      {10, "Tight End 3"},
    {11, "Flanker 1"},         {12, "Flanker 2"},        {13, "Split End 1"},     {14, "Split End 2"},
    {15, "Any Wide Receiver"}, {25, "Short Yardage RB"}, {26, "Passing Down RB"}, {27, "Certain Pass RB"},
};

// The ten ways to take two of five places, so no pair is compared twice and no place with itself.
constexpr std::pair<int, int> kPlacePairs[10] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2},
                                                 {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

}  // namespace

// ---- rules -------------------------------------------------------------------------------------

const char* CPersonnelFormationsDlg::RoleName(int role) {
    for (const auto& r : kPersonnelRoleNames)
        if (r.role == role) return r.text;
    return "";
}

const std::vector<int>& CPersonnelFormationsDlg::Choices(PersonnelChoices list) {
    // The outer order follows the PersonnelChoices values, the inner order is that of the
    // drop-down items. The first role of a list also serves as its default, so moving it changes
    // what an unset position shows.
    static const std::vector<int> kLists[5] = {
        {3, 4, 5, 25, 26, 27, 6, 7},  // running back
        {6, 7, 3, 4, 5, 8, 9, 10},  // fullback
        {8, 9, 10, 6, 7},  // tight end
        {11, 12, 13, 14, 15, 3, 4, 5},  // flanker
        {13, 14, 11, 12, 15, 3, 4, 5},  // split end
    };
    return kLists[list];
}

int CPersonnelFormationsDlg::ChoiceItem(PersonnelChoices list, int role) {
    const std::vector<int>& roles = Choices(list);
    // Item 0 is the answer both for the first role and for one that is not found. In the tight end
    // list role 6 gives item 3, while role 3 is not offered and gives item 0, Tight End 1.
    for (size_t i = 0; i < roles.size(); ++i)
        if (role > 0 && roles[i] == role) return static_cast<int>(i);
    return 0;
}

std::string CPersonnelFormationsDlg::FirstDuplicate(const PersonnelScreen& screen, const int roles[kPlaces]) {
    // Places are compared within one formation, so the same role may appear in two different
    // formations. Role 15 is compared like the others, so two places set to "Any Wide Receiver"
    // also count as a duplicate.
    for (int k = 0; k < kFormationsShown; ++k)
        for (const auto& [a, b] : kPlacePairs)
            if (roles[5 * k + a] == roles[5 * k + b])
                return std::string("You have the same player listed as starting in two positions in the ") +
                    screen.formations[k].phrase + ". Please move one of those players.";
    return "";
}

// Three frames of 408 x 66 stacked from y 7; in each, the line's text across the middle, each
// drop-down (66 wide) under its centred label and the finesse field at the right, its label
// ending just left of it, level with the field's foot; the buttons along the bottom.
DialogTemplate CPersonnelFormationsDlg::MakeTemplate(const PersonnelScreen& screen) {
    std::vector<DlgControl> c;
    for (int k = 0; k < kFormationsShown; ++k) {
        const PersonnelFormation& f = screen.formations[k];
        const int top = 7 + kFrameStep * k;
        c.push_back({IDC_STATIC, Ctl::GroupBox, {7, top, 408, 66}, f.caption});
        c.push_back({IDC_STATIC,
                     Ctl::Static,
                     {k == 0 ? 161 : 160, top + 8, 100, 8},
                     "LT    LG    C/QB    RG    RT",
                     SS_CENTER | SS_NOPREFIX});
        for (int p = 0; p < 5; ++p) {
            const PersonnelPosition& pos = f.positions[p];
            c.push_back({IDC_STATIC, Ctl::Static, {pos.x, top + pos.y - 9, 66, 8}, pos.label, SS_CENTER | SS_NOPREFIX});
            // The height of 100 is that of the opened list, not of the closed box. The id follows
            // the place number: k = 2 and p = 3 give 1139 + 13 = 1152.
            c.push_back({IDC_ROLE + 5 * k + p, Ctl::ComboBox, {pos.x, top + pos.y, 66, 100}, "", kRoleComboStyle});
        }
        // The label is placed from its right and lower edges, so its size may vary by formation.
        // With the default width 68 and two lines it starts at x 317 and top + 41, and ends at x
        // 385, two units before the field.
        c.push_back({IDC_STATIC,
                     Ctl::Static,
                     {385 - f.finesseLabelWidth, top + 57 - 8 * f.finesseLabelLines, f.finesseLabelWidth,
                      8 * f.finesseLabelLines},
                     f.finesseLabel,
                     SS_RIGHT | SS_NOPREFIX});
        c.push_back({IDC_FINESSE + k, Ctl::Edit, {387, top + 47, 24, 14}, "", ES_NUMBER | ES_AUTOHSCROLL});
    }
    c.push_back({IDOK, Ctl::Button, {50, 217, 70, 14}, "OK", BS_OWNERDRAW});
    c.push_back({IDC_RECOMMEND, Ctl::Button, {176, 217, 70, 14}, "Recommend", BS_OWNERDRAW});
    c.push_back({IDCANCEL, Ctl::Button, {302, 217, 70, 14}, "Cancel", BS_OWNERDRAW});
    return {screen.idd, screen.caption, {0, 0, 422, 238}, {"Arial", 8}, c, DS_CENTER};
}

// ---- the screen --------------------------------------------------------------------------------

CPersonnelFormationsDlg::CPersonnelFormationsDlg(const DialogTemplate& tmpl, const PersonnelScreen& screen)
    : CTeamPlanScreen(tmpl), m_screen(screen) {}

BEGIN_MESSAGE_MAP(CPersonnelFormationsDlg, CTeamPlanScreen)
    ON_BN_CLICKED(IDC_RECOMMEND, &CPersonnelFormationsDlg::OnRecommend)
END_MESSAGE_MAP()

int CPersonnelFormationsDlg::PersonnelWord(int place) const {
    // The division picks the formation and the remainder the place in it. Place 7 is place 2 of
    // the second formation shown; if that is formation 4, the word lies 5 x 4 + 2 = 22 past
    // kFormationPersonnel.
    return TeamRecord::kFormationPersonnel + 5 * m_screen.formations[place / 5].formation + place % 5;
}

int CPersonnelFormationsDlg::FinesseWord(int k) const {
    // Each formation has a plan block of kFormationPlanSize words, and the finesse share sits at
    // the same offset in each block.
    return TeamRecord::kFormationPlan + TeamRecord::kFormationPlanSize * m_screen.formations[k].formation +
        FormationPlanField::kFinesseRun;
}

void CPersonnelFormationsDlg::DoDataExchange(CDataExchange* dx) {
    CTeamPlanScreen::DoDataExchange(dx);
    for (int i = 0; i < kPlaces; ++i) DDX_Control(dx, IDC_ROLE + i, m_cboRole[i]);
}

BOOL CPersonnelFormationsDlg::OnInitDialog() {
    CTeamPlanScreen::OnInitDialog();
    // Three characters are enough for "100". The cast gives null when the control is absent or is
    // no edit field, and the limit is then skipped.
    for (int k = 0; k < kFormationsShown; ++k)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_FINESSE + k))) edit->SetLimitText(3);
    // If the setup fails, the drop-downs stay empty and no record is shown.
    if (!SetUpScreen({{&m_btnRecommend, IDC_RECOMMEND}, {&m_btnOK, IDOK}, {&m_btnCancel, IDCANCEL}})) return TRUE;
    for (int i = 0; i < kPlaces; ++i) {
        m_cboRole[i].m_pColors = m_pColors;
        // Items are added in the order of Choices, which lets ShowRecord and OnOK use the same
        // index for an item and its role.
        for (int role : Choices(Position(i).choices)) m_cboRole[i].AddString(RoleName(role));
    }
    // Must follow the loop above, since an item can be selected only once it is in the list.
    ShowRecord(UserRecord());
    return TRUE;
}

void CPersonnelFormationsDlg::ShowRecord(const TeamRecord& team) {
    for (int i = 0; i < kPlaces; ++i) {
        const PersonnelChoices list = Position(i).choices;
        const int item = ChoiceItem(list, team[PersonnelWord(i)]);
        // Takes the role actually shown, not the stored word. A word of 0 or a role outside the
        // list becomes the first choice here, and OK then writes that choice even if the user
        // touched nothing.
        m_roles[i] = Choices(list)[static_cast<size_t>(item)];
        m_cboRole[i].SetCurSel(item);
    }
    for (int k = 0; k < kFormationsShown; ++k) SetDlgItemText(IDC_FINESSE + k, std::to_string(team[FinesseWord(k)]));
}

// Replaces what the controls and m_roles hold, including unsaved edits; the words of the user's
// team are written in OnOK.
void CPersonnelFormationsDlg::OnRecommend() { ShowRecord(Recommendation(Coach::kDepthChart)); }

void CPersonnelFormationsDlg::OnOK() {
    int finesse[kFormationsShown];
    for (int k = 0; k < kFormationsShown; ++k) {
        // Kept in a local array until the roles have been checked too, so that a refusal writes
        // none of the percentages.
        finesse[k] = WholeNumber(GetDlgItemText(IDC_FINESSE + k));
        if (finesse[k] < 0 || finesse[k] > 100) {
            Refuse("Finesse run percentages must range from 0 to 100", "Invalid Percentage");
            return;
        }
    }
    for (int i = 0; i < kPlaces; ++i) {
        // A drop-down without a selection keeps the role it showed.
        const std::vector<int>& roles = Choices(Position(i).choices);
        const int item = m_cboRole[i].GetCurSel();
        if (item >= 0 && item < static_cast<int>(roles.size())) m_roles[i] = roles[static_cast<size_t>(item)];
    }
    // Runs after all fifteen selections are in m_roles, as it compares places with each other. On
    // a refusal m_roles keeps the new choices, matching what the drop-downs still show.
    const std::string duplicate = FirstDuplicate(m_screen, m_roles);
    if (!duplicate.empty()) {
        Refuse(duplicate.c_str(), "Depth Chart Error");
        return;
    }
    // Nothing from here on can refuse, so the fifteen roles and three percentages are written
    // together or not at all.
    TeamRecord& team = UserRecord();
    for (int i = 0; i < kPlaces; ++i) team[PersonnelWord(i)] = m_roles[i];
    for (int k = 0; k < kFormationsShown; ++k) team[FinesseWord(k)] = finesse[k];
    CTeamPlanScreen::OnOK();
}
