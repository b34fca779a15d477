#include "teamplan/OffensiveTendenciesDlg.h"

#include "ai/DepthChartWords.h"
#include "teamplan/SituationBounds.h"

namespace {

using D = COffensiveTendenciesDlg;
namespace F = OffensePlanField;

constexpr DWORD kDigits = ES_NUMBER | ES_AUTOHSCROLL;
constexpr DWORD kAnyText = ES_AUTOHSCROLL;
constexpr const char* kPercentTitle = "Invalid Percentage";

const char* const kCaptions[kGamePlanSituations] = {
    "Offensive Game Plan - Normal Situations",
    "Offensive Game Plan - Your Team Leads",
    "Offensive Game Plan - Your Team Leads, Fourth Quarter",
    "Offensive Game Plan - Normal Situations, Fourth Quarter",
    "Offensive Game Plan - Your Team Trails",
    "Offensive Game Plan - Your Team Trails Significantly",
    "Offensive Game Plan - Your Team Trails, Fourth Quarter",
    "Offensive Game Plan - Inside Opponent's Red Zone",
    "Offensive Game Plan - Inside Opponent's 3-Yard Line",
    "Offensive Game Plan - Inside Own 6-Yard Line",
};

constexpr const char* kBeforeLastQuarter =
    "This situation is superceded by the fourth quarter and the yardage situations.";
constexpr const char* kLastQuarter =
    "This situation is used in all fourth quarter situations within this point spread.";
constexpr const char* kFieldPosition = "This situation is superceded by the fourth quarter situations.";
constexpr const char* kBackedUp =
    "This situation is superceded by the fourth quarter situations when trailing in the game.";
const char* const kExplanations[kGamePlanSituations] = {
    kBeforeLastQuarter, kBeforeLastQuarter, kLastQuarter,   kLastQuarter,   kBeforeLastQuarter,
    kBeforeLastQuarter, kLastQuarter,       kFieldPosition, kFieldPosition, kBackedUp,
};

const char* const kDowns[4] = {"First Down", "Second Down", "Third Down", "Fourth Down"};
const char* const kDistances[4] = {"1-2", "3-7", "8-10", "11+"};
const char* const kRunDirections[8] = {"Around Left End",      "Outside Left Tackle", "Inside Left Tackle",
                                       "Inside Left Guard",    "Inside Right Guard",  "Inside Right Tackle",
                                       "Outside Right Tackle", "Around Right End"};
const char* const kPassDistances[8] = {"Screen Pass", "0-4 Yards",   "5-8 Yards",   "9-12 Yards",
                                       "13-18 Yards", "19-26 Yards", "27-39 Yards", "40+ Yards"};

DlgControl Text(const char* text, DlgRect r, DWORD style = SS_LEFT) {
    return {IDC_STATIC, Ctl::Static, r, text, style | SS_NOPREFIX};
}
DlgControl Field(int id, DlgRect r, DWORD style) { return {id, Ctl::Edit, r, "", style}; }

// The circumstances across the top; below them the run-percentage grid on the left and the
// run-direction and pass-distance groups side by side on the right, their notes under them and
// the three settings under the grid; the buttons along the bottom. Rows are 14 units apart.
DialogTemplate MakeTemplate() {
    std::vector<DlgControl> c;
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 4, 427, 40}, "Use these tendencies under these circumstances"});
    c.push_back(Text("Lead: from", {14, 17, 38, 8}));
    c.push_back(Field(D::IDC_LEAD_FROM, {54, 15, 24, 12}, kAnyText));
    c.push_back(Text("points to", {82, 17, 34, 8}));
    c.push_back(Field(D::IDC_LEAD_TO, {118, 15, 24, 12}, kAnyText));
    c.push_back(Text("points.        In fourth quarter, with less than", {146, 17, 156, 8}));
    c.push_back(Field(D::IDC_MINUTES, {304, 15, 18, 12}, kDigits));
    c.push_back(Text("minutes to play", {326, 17, 60, 8}));
    c.push_back({D::IDC_EXPLANATION, Ctl::Static, {14, 30, 412, 8}, "", SS_LEFT | SS_NOPREFIX});

    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 48, 196, 118}, "Percentage of Running Plays Called"});
    c.push_back(Text("Downs\\Yards to Go", {14, 59, 80, 8}));
    for (int b = 0; b < 4; ++b) c.push_back(Text(kDistances[b], {70 + 32 * b, 70, 26, 8}, SS_CENTER));
    for (int d = 0; d < 4; ++d) {
        c.push_back(Text(kDowns[d], {14, 82 + 14 * d, 52, 8}));
        for (int b = 0; b < 4; ++b)
            c.push_back(Field(D::IDC_RUN_PERCENT + 4 * d + b, {70 + 32 * b, 80 + 14 * d, 26, 12}, kDigits));
    }
    c.push_back(
        Text("These selections control the percentage of running plays your team will call in this down and "
             "yardage situation.",
             {14, 138, 182, 24}));

    c.push_back({IDC_STATIC, Ctl::GroupBox, {210, 48, 110, 122}, "Choose Run Direction"});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {324, 48, 110, 122}, "Choose Pass Distance"});
    for (int k = 0; k < 8; ++k) {
        c.push_back(Text(kRunDirections[k], {216, 62 + 13 * k, 70, 8}));
        c.push_back(Field(D::IDC_RUN_DIRECTION + k, {288, 60 + 13 * k, 28, 12}, kAnyText));
        c.push_back(Text(kPassDistances[k], {330, 62 + 13 * k, 64, 8}));
        c.push_back(Field(D::IDC_PASS_DISTANCE + k, {402, 60 + 13 * k, 28, 12}, kAnyText));
    }
    c.push_back(
        Text("These selections control the percentages of run plays run in specific directions, and the "
             "percentages of pass plays intended to travel specific distances.",
             {210, 174, 224, 24}));
    c.push_back(
        Text("These percentages should add up to 100.0. The game will ensure this happens by adjusting the "
             "values you entered when you exit this screen.",
             {210, 200, 224, 24}));

    const char* const settings[3] = {"Go for it on Fourth Down (50 = Average)",
                                     "Fullback Rushing Percentage (40 = maximum)", "Reverse Frequency (50 = Average)"};
    for (int k = 0; k < 3; ++k) {
        c.push_back(Text(settings[k], {14, 176 + 16 * k, 154, 8}));
        c.push_back(Field(D::IDC_GO_FOR_IT + k, {172, 174 + 16 * k, 26, 12}, kDigits));
    }

    c.push_back({D::IDC_RECOMMEND, Ctl::Button, {7, 232, 70, 14}, "Recommend", BS_OWNERDRAW});
    c.push_back({IDCANCEL, Ctl::Button, {84, 232, 70, 14}, "Cancel", BS_OWNERDRAW});
    c.push_back({IDOK, Ctl::Button, {161, 232, 70, 14}, "OK", BS_OWNERDRAW});
    c.push_back({D::IDC_SET_ALL, Ctl::Button, {284, 232, 150, 14}, "Set All Screens to this Default", BS_OWNERDRAW});
    return {D::IDD, "Offensive Tendencies", {0, 0, 441, 254}, {"Arial", 8}, c, DS_CENTER};
}

}  // namespace

const DialogTemplate& COffensiveTendenciesDlg::Template() {
    static const DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

COffensiveTendenciesDlg::COffensiveTendenciesDlg() : CGamePlanDlg(Template()) {}

BEGIN_MESSAGE_MAP(COffensiveTendenciesDlg, CGamePlanDlg)
    ON_BN_CLICKED(IDC_SET_ALL, &COffensiveTendenciesDlg::OnSetAllScreens)
END_MESSAGE_MAP()

const char* COffensiveTendenciesDlg::Caption(int situation) {
    return situation >= 0 && situation < kGamePlanSituations ? kCaptions[situation] : "";
}

const char* COffensiveTendenciesDlg::Explanation(int situation) {
    return situation >= 0 && situation < kGamePlanSituations ? kExplanations[situation] : "";
}

BOOL COffensiveTendenciesDlg::OnInitDialog() {
    CGamePlanDlg::OnInitDialog();
    if (m_nSituation < 0 || m_nSituation >= kGamePlanSituations) m_nSituation = kSituationNormal;
    for (int k = 0; k < 16; ++k) LimitField(IDC_RUN_PERCENT + k, 3);
    for (int k = 0; k < 8; ++k) LimitField(IDC_RUN_DIRECTION + k, 5), LimitField(IDC_PASS_DISTANCE + k, 5);
    for (int id : {IDC_GO_FOR_IT, IDC_FULLBACK_RUSHING, IDC_REVERSE, IDC_LEAD_FROM, IDC_LEAD_TO}) LimitField(id, 3);
    LimitField(IDC_MINUTES, 2);
    if (!OpenPlan({{&m_btnOK, IDOK},
                   {&m_btnCancel, IDCANCEL},
                   {&m_btnRecommend, IDC_RECOMMEND},
                   {&m_btnSetAll, IDC_SET_ALL}}))
        return TRUE;
    if (m_nSituation != kSituationNormal) GetDlgItem(IDC_SET_ALL)->ShowWindow(SW_HIDE);
    SetWindowText(Caption(m_nSituation));
    return TRUE;
}

void COffensiveTendenciesDlg::FillFields() {
    for (int k = 0; k < 16; ++k) ShowNumber(IDC_RUN_PERCENT + k, m_work[PlanWord(F::kRunPercent + k)]);
    for (int k = 0; k < 8; ++k) {
        ShowTenths(IDC_RUN_DIRECTION + k, m_work[PlanWord(F::kRunDirection + k)]);
        ShowTenths(IDC_PASS_DISTANCE + k, m_work[PlanWord(F::kPassDistance + k)]);
    }
    ShowNumber(IDC_GO_FOR_IT, m_work[PlanWord(F::kGoForIt)]);
    ShowNumber(IDC_FULLBACK_RUSHING, m_work[PlanWord(F::kFullbackRushing)]);
    ShowNumber(IDC_REVERSE, m_work[PlanWord(F::kReverse)]);
    ShowBound(IDC_LEAD_FROM, m_work[PlanWord(F::kLeadFrom)], LeadFromRange(m_nSituation).open);
    ShowBound(IDC_LEAD_TO, m_work[PlanWord(F::kLeadTo)], LeadToRange(m_nSituation).open);
    ShowBound(IDC_MINUTES, m_work[PlanWord(F::kMinutes)], MinutesRange(m_nSituation).open);
    SetDlgItemText(IDC_EXPLANATION, Explanation(m_nSituation));
}

bool COffensiveTendenciesDlg::ReadFields(std::string& text, const char*& title) {
    title = kPercentTitle;
    for (int k = 0; k < 16; ++k) {
        const int v = FieldNumber(IDC_RUN_PERCENT + k);
        if (v < 0 || v > 100) return text = "Rushing Percentages must range from 0 to 100", false;
        m_work[PlanWord(F::kRunPercent + k)] = v;
    }
    struct TenthsGroup {
        int firstId, firstField;
        const char* text;
    };
    const TenthsGroup groups[2] = {
        {IDC_RUN_DIRECTION, F::kRunDirection, "Run Direction Percentages must range from 0.0 to 100.0"},
        {IDC_PASS_DISTANCE, F::kPassDistance, "Pass Distance Percentages must range from 0.0 to 100.0"},
    };
    for (const TenthsGroup& g : groups) {
        int values[8];
        for (int k = 0; k < 8; ++k) {
            if (!ParseTenths(FieldText(g.firstId + k), values[k])) return text = g.text, false;
            m_work[PlanWord(g.firstField + k)] = values[k];
        }
        NormaliseTenths(values, 8);
        for (int k = 0; k < 8; ++k) m_work[PlanWord(g.firstField + k)] = values[k];
    }
    struct Setting {
        int id, field, top;
        const char* text;
    };
    const Setting settings[3] = {
        {IDC_GO_FOR_IT, F::kGoForIt, 100, "Fourth Down Attempts must range from 0 to 100"},
        {IDC_FULLBACK_RUSHING, F::kFullbackRushing, kMaxFullbackRushing,
         "Fullback Run Percentages must range from 0 to 40"},
        {IDC_REVERSE, F::kReverse, 100, "Reverse Attempts must range from 0 to 100"},
    };
    for (const Setting& s : settings) {
        const int v = FieldNumber(s.id);
        if (v < 0 || v > s.top) return text = s.text, false;
        m_work[PlanWord(s.field)] = v;
    }

    // Only the bounds the situation uses are read; the others keep what they hold.
    title = kBoundTitle;
    const int from = LeadFromRange(m_nSituation).open ? FieldNumber(IDC_LEAD_FROM) : m_work[PlanWord(F::kLeadFrom)];
    const int to = LeadToRange(m_nSituation).open ? FieldNumber(IDC_LEAD_TO) : m_work[PlanWord(F::kLeadTo)];
    const int minutes = MinutesRange(m_nSituation).open ? FieldNumber(IDC_MINUTES) : m_work[PlanWord(F::kMinutes)];
    text = FirstBoundFailure(m_nSituation, from, to, minutes);
    if (!text.empty()) return false;
    m_work[PlanWord(F::kLeadFrom)] = from;
    m_work[PlanWord(F::kLeadTo)] = to;
    m_work[PlanWord(F::kMinutes)] = minutes;
    return true;
}

void COffensiveTendenciesDlg::OnOK() {
    std::string text;
    const char* title = "";
    if (!ReadFields(text, title)) {
        Refuse(text.c_str(), title);
        return;
    }
    TeamRecord& team = UserRecord();
    for (int k = 0; k < TeamRecord::kOffensivePlanSize; ++k) team[PlanWord(k)] = m_work[PlanWord(k)];
    AdjoinNeighbourBounds(team, m_nSituation, kOffensiveBounds);
    if (m_bSetAll && m_nSituation == kSituationNormal)
        for (int s = 1; s < kGamePlanSituations; ++s)
            for (int k = 0; k < F::kLeadFrom; ++k) team.SetOffensivePlan(s, k, team.OffensivePlan(kSituationNormal, k));
    CGamePlanDlg::OnOK();
}

void COffensiveTendenciesDlg::OnSetAllScreens() {
    m_bSetAll = m_logic.ShowMessage(
                    "Setting this button will cause all your other offensive game plan screens to be reset to the "
                    "values indicated on this screen. Do you wish to proceed?",
                    "Confirm Selection", 1) == 1;
}
