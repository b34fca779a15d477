/*
 * Lays out and runs the screen for one situation's defensive plan. The numbers live in m_work,
 * where PlanWord gives the word of a plan field: FillFields copies them into the edit fields, and
 * ReadFields checks the typed text and copies it back. The cornerback orientation takes another
 * path: its two buttons write m_work at once through Orient, and ReadFields leaves it alone.
 * Control ids, label tables and plan fields are matched by position, so a change of order in one
 * must be made in the others too.
 */
#include "teamplan/DefensiveTendenciesDlg.h"

#include "ai/DepthChartWords.h"

namespace {

using D = CDefensiveTendenciesDlg;
namespace F = DefensePlanField;

using namespace SituationPlanTemplate;

constexpr const char* kPercentTitle = "Invalid Percentage";
constexpr int kFieldChars = 6;  // how much of a field OK reads

// Indexed directly by the situation number, so the order must follow the numbering of the
// situations.
const char* const kCaptions[kGamePlanSituations] = {
    "Defensive Game Plan - Normal Situations",
    "Defensive Game Plan - Your Team Leads",
    "Defensive Game Plan - Your Team Leads, Fourth Quarter",
    "Defensive Game Plan - Normal Situations, Fourth Quarter",
    "Defensive Game Plan - Your Team Trails",
    "Defensive Game Plan - Your Team Trails Significantly",
    "Defensive Game Plan - Your Team Trails, Fourth Quarter",
    "Defensive Game Plan - Inside Own Red Zone",
    "Defensive Game Plan - Inside Own 3-Yard Line",
    "Defensive Game Plan - Inside Opponent's 6-Yard Line",
};

// The double-team settings' captions by orientation: by side of formation, by receiver covered.
const char* const kDoubleTeamLabels[2][2] = {{"Double-Team on Strong Side", "Double-Team on Weak Side"},
                                             {"Double-Team top WR", "Double-Team second WR"}};

// Label k stands beside control IDC_PACKAGES + k, which shows plan field kGoalLine + k. The next
// two tables pair with IDC_COVERAGES and IDC_SETTINGS in the same way, so reordering a table alone
// would put its labels beside the wrong numbers.
const char* const kPackages[3] = {"Goal-Line Package", "Nickel Package", "Dime Package"};
const char* const kCoverages[5] = {"Man to Man (Loose)", "Bump and Run", "2-Deep Zone", "3-Deep Zone", "4-Deep Zone"};
const char* const kSettings[4] = {"Aggressive Run Defense", "Aggressive Pass Defense", "Blitz Frequency",
                                  "Blitz Multiple Players"};

// A column of labelled fields in a group box: fields 26 wide at the right, rows 14 apart.
void AddFieldGroup(std::vector<DlgControl>& c, const char* caption, DlgRect box, int firstId, const char* const* labels,
                   int count) {
    c.push_back({IDC_STATIC, Ctl::GroupBox, box, caption});
    for (int k = 0; k < count; ++k) {
        // The label is 8 high and the field 12, so the field starts 2 higher to share its centre
        // line. In the packages box (x 7, width 200) the label runs from 13 to 173 and the field
        // from 175 to 201, 6 short of the box's edge at 207.
        c.push_back(Text(labels[k], {box.x + 6, box.y + 14 + 14 * k, box.cx - 40, 8}));
        c.push_back(Field(firstId + k, {box.x + box.cx - 32, box.y + 12 + 14 * k, 26, 12}, kDigits));
    }
}

// The circumstances across the top as on the offensive screen; the run-percentage grid and the
// packages on the left; coverages and settings side by side on the right, the cornerbacks'
// orientation under them; the buttons along the bottom.
DialogTemplate MakeTemplate() {
    std::vector<DlgControl> c;
    AddCircumstances(c, 457, D::IDC_LEAD_FROM, D::IDC_LEAD_TO, D::IDC_MINUTES, D::IDC_EXPLANATION);
    AddRunGrid(c, 90, "Percentage of Running Plays Expected", D::IDC_RUN_PERCENT);
    AddFieldGroup(c, "Personnel Packages", {7, 144, 200, 56}, D::IDC_PACKAGES, kPackages, 3);
    AddFieldGroup(c, "Pass Coverages", {214, 48, 112, 84}, D::IDC_COVERAGES, kCoverages, 5);
    AddFieldGroup(c, "Defensive Settings", {330, 48, 134, 84}, D::IDC_SETTINGS, kSettings, 4);

    c.push_back({IDC_STATIC, Ctl::GroupBox, {214, 136, 250, 64}, "Cornerback Orientation"});
    c.push_back({D::IDC_ORIENT_SIDE, Ctl::Button, {220, 148, 118, 14}, "Orient CB by Side of Formation", BS_OWNERDRAW});
    c.push_back({D::IDC_ORIENT_RECEIVER, Ctl::Button, {342, 148, 116, 14}, "Orient CB by WR Covered", BS_OWNERDRAW});
    // The two double-team labels start empty and carry ids of their own because their wording
    // depends on the orientation; ShowOrientation fills them in.
    c.push_back(Text("", {220, 168, 110, 8}, SS_LEFT, D::IDC_DOUBLE_TEAM1_LABEL));
    c.push_back(Field(D::IDC_DOUBLE_TEAM1, {342, 166, 26, 12}, kDigits));
    c.push_back(Text("", {220, 184, 110, 8}, SS_LEFT, D::IDC_DOUBLE_TEAM2_LABEL));
    c.push_back(Field(D::IDC_DOUBLE_TEAM2, {342, 182, 26, 12}, kDigits));

    AddButtons(c, 210, 464, D::IDC_RECOMMEND, D::IDC_SET_ALL);
    return {D::IDD, "Defensive Tendencies", {0, 0, 471, 232}, {"Arial", 8}, c, DS_CENTER};
}

}  // namespace

const DialogTemplate& CDefensiveTendenciesDlg::Template() {
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // class does not dangle.
    static const DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

// The base class gets the ids of the three bound fields here, which is why ShowBounds and
// ReadBounds are later called without them.
CDefensiveTendenciesDlg::CDefensiveTendenciesDlg()
    : CSituationPlanDlg(Template(), kDefensiveBounds, {IDC_LEAD_FROM, IDC_LEAD_TO, IDC_MINUTES}, IDC_SET_ALL,
                        "defensive") {}

BEGIN_MESSAGE_MAP(CDefensiveTendenciesDlg, CSituationPlanDlg)
    ON_BN_CLICKED(IDC_ORIENT_SIDE, &CDefensiveTendenciesDlg::OnOrientBySide)
    ON_BN_CLICKED(IDC_ORIENT_RECEIVER, &CDefensiveTendenciesDlg::OnOrientByReceiver)
    ON_BN_CLICKED(IDC_SET_ALL, &CDefensiveTendenciesDlg::OnSetAllScreens)
END_MESSAGE_MAP()

const char* CDefensiveTendenciesDlg::Caption(int situation) {
    // A situation outside the table gives an empty caption instead of a read past its end.
    return situation >= 0 && situation < kGamePlanSituations ? kCaptions[situation] : "";
}

void CDefensiveTendenciesDlg::NormaliseCoverages(int shares[5]) {
    // Shares of 30, 30, 30, 0 and 0 add up to 90 and are cut to 33, 33, 33, 0 and 0. That makes
    // 99, so the first share gets the missing 1 and ends at 34. Each cut loses less than 1, so
    // with shares of 0 or more the first gains at most 4.
    int sum = 0;
    for (int k = 0; k < 5; ++k) sum += shares[k];
    if (sum > 0) {
        int scaled = 0;
        // The new share is stored and added in one expression. The divisor was summed beforehand,
        // so overwriting the shares in place does not affect the later ones.
        for (int k = 0; k < 5; ++k) scaled += shares[k] = shares[k] * 100 / sum;
        shares[0] += 100 - scaled;
    } else {
        // A sum of zero cannot be divided by, so this case is kept apart.
        shares[0] += 100;
    }
}

BOOL CDefensiveTendenciesDlg::OnInitDialog() {
    CSituationPlanDlg::OnInitDialog();
    OpenSituation();
    // Percentages need three characters for 100; the minutes field gets two.
    for (CWnd* child : GetChildren())
        if (child->GetKind() == WndKind::Edit)
            LimitField(child->GetDlgCtrlID(), child->GetDlgCtrlID() == IDC_MINUTES ? 2 : 3);
    // When the plan cannot be opened, the caption is left alone and the method ends early. TRUE
    // lets the dialog manager set the initial focus.
    if (!OpenPlan({{&m_btnOK, IDOK},
                   {&m_btnCancel, IDCANCEL},
                   {&m_btnRecommend, IDC_RECOMMEND},
                   {&m_btnSetAll, IDC_SET_ALL},
                   {&m_btnBySide, IDC_ORIENT_SIDE},
                   {&m_btnByReceiver, IDC_ORIENT_RECEIVER}}))
        return TRUE;
    SetWindowText(Caption(m_nSituation));
    return TRUE;
}

void CDefensiveTendenciesDlg::FillFields() {
    // The 16 run fields are consecutive both as controls and as plan fields, so one offset serves
    // for both; the loops below rely on the same.
    for (int k = 0; k < 16; ++k) ShowNumber(IDC_RUN_PERCENT + k, m_work[PlanWord(F::kRunPercent + k)]);
    for (int k = 0; k < 3; ++k) ShowNumber(IDC_PACKAGES + k, m_work[PlanWord(F::kGoalLine + k)]);
    for (int k = 0; k < 5; ++k) ShowNumber(IDC_COVERAGES + k, m_work[PlanWord(F::kCoverage + k)]);
    for (int k = 0; k < 4; ++k) ShowNumber(IDC_SETTINGS + k, m_work[PlanWord(F::kAggressiveRun + k)]);
    ShowNumber(IDC_DOUBLE_TEAM1, m_work[PlanWord(F::kDoubleTeam1)]);
    ShowNumber(IDC_DOUBLE_TEAM2, m_work[PlanWord(F::kDoubleTeam2)]);
    ShowBounds();
    SetDlgItemText(IDC_EXPLANATION, SituationExplanation(m_nSituation));
    ShowOrientation();
}

void CDefensiveTendenciesDlg::ShowOrientation() {
    // Any nonzero word counts as orientation by receiver, and reducing it to 0 or 1 keeps the
    // index into kDoubleTeamLabels in range.
    const int byReceiver = m_work[PlanWord(F::kCornerbackOrientation)] != 0 ? 1 : 0;
    m_btnBySide.SetLatched(!byReceiver);
    m_btnByReceiver.SetLatched(byReceiver);
    SetDlgItemText(IDC_DOUBLE_TEAM1_LABEL, kDoubleTeamLabels[byReceiver][0]);
    SetDlgItemText(IDC_DOUBLE_TEAM2_LABEL, kDoubleTeamLabels[byReceiver][1]);
    Invalidate();
}

void CDefensiveTendenciesDlg::Orient(int orientation) {
    // The stored word is reduced to 0 or 1 before comparing, so pressing the button that is
    // already latched changes nothing.
    const int now = m_work[PlanWord(F::kCornerbackOrientation)] != 0 ? 1 : 0;
    if (now == orientation) return;
    // Only the buttons and labels are refreshed afterwards, not the edit fields, so numbers typed
    // but not yet read stay on the screen.
    m_work[PlanWord(F::kCornerbackOrientation)] = orientation;
    ShowOrientation();
}

void CDefensiveTendenciesDlg::OnOrientBySide() { Orient(0); }

void CDefensiveTendenciesDlg::OnOrientByReceiver() { Orient(1); }

void CDefensiveTendenciesDlg::OnSetAllScreens() { AskSetAll(); }

// Returns true with an empty text when all fields are accepted, otherwise false with the message
// and its title. Values are stored as they are read, so a refusal leaves the earlier fields
// already in m_work.
bool CDefensiveTendenciesDlg::ReadFields(std::string& text, const char*& title) {
    auto read = [this](int id) { return WholeNumber(FieldText(id).substr(0, kFieldChars)); };
    struct Group {
        int firstId, firstField, count;
        const char* text;
    };
    const Group groups[4] = {
        {IDC_RUN_PERCENT, F::kRunPercent, 16, "Rushing Percentages must range from 0 to 100"},
        {IDC_PACKAGES, F::kGoalLine, 3, "Personnel Package Percentages must range from 0 to 100"},
        {IDC_COVERAGES, F::kCoverage, 5, "Pass Coverage Percentages must range from 0 to 100"},
        {IDC_SETTINGS, F::kAggressiveRun, 4, "Defensive Settings Percentages must range from 0 to 100"},
    };
    title = kPercentTitle;
    for (const Group& g : groups)
        for (int k = 0; k < g.count; ++k) {
            const int v = read(g.firstId + k);
            // The comma expression sets the message and then returns false.
            if (v < 0 || v > 100) return text = g.text, false;
            m_work[PlanWord(g.firstField + k)] = v;
        }
    // Scaling waits until all five shares have passed the range check, since each result depends
    // on the sum. Entries of 100, 100, 0, 0 and 0 are stored as 50, 50, 0, 0 and 0.
    int shares[5];
    for (int k = 0; k < 5; ++k) shares[k] = m_work[PlanWord(F::kCoverage + k)];
    NormaliseCoverages(shares);
    for (int k = 0; k < 5; ++k) m_work[PlanWord(F::kCoverage + k)] = shares[k];
    // The double-team settings are independent percentages and take no part in the coverage total.
    for (int k = 0; k < 2; ++k) {
        const int v = read(IDC_DOUBLE_TEAM1 + k);
        if (v < 0 || v > 100) return text = "Coverage Settings Percentages must range from 0 to 100", false;
        m_work[PlanWord(F::kDoubleTeam1 + k)] = v;
    }

    // From here a refusal concerns the bounds, so the title changes before they are read.
    title = kBoundTitle;
    text = ReadBounds(kFieldChars);
    return text.empty();
}
