/*
 * Shows and reads the offensive plan of the situation in m_nSituation. Both directions go through
 * PlanWord, which turns a plan field into the matching word of the working copy, so the same code
 * serves all ten situations. The situation must be settled before the fields are filled, which
 * fixes the order of calls in OnInitDialog. FillFields copies words to controls, and ReadFields
 * checks the controls and stores them back, handing the first error to its caller as a text and a
 * title. Fields and words are paired by offset, so the order of control ids, labels and plan
 * fields must stay in step.
 */
#include "teamplan/OffensiveTendenciesDlg.h"

#include "ai/DepthChartWords.h"

namespace {

using D = COffensiveTendenciesDlg;
namespace F = OffensePlanField;

using namespace SituationPlanTemplate;

constexpr const char* kPercentTitle = "Invalid Percentage";

// Indexed by the situation number, so the order here is the numbering of the situations.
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

// Entry k labels field IDC_RUN_DIRECTION + k and plan word kRunDirection + k; the pass distances
// below follow the same scheme.
const char* const kRunDirections[8] = {"Around Left End",      "Outside Left Tackle", "Inside Left Tackle",
                                       "Inside Left Guard",    "Inside Right Guard",  "Inside Right Tackle",
                                       "Outside Right Tackle", "Around Right End"};
const char* const kPassDistances[8] = {"Screen Pass", "0-4 Yards",   "5-8 Yards",   "9-12 Yards",
                                       "13-18 Yards", "19-26 Yards", "27-39 Yards", "40+ Yards"};

// The circumstances across the top; below them the run-percentage grid on the left and the
// run-direction and pass-distance groups side by side on the right, their notes under them and
// the three settings under the grid; the buttons along the bottom. Rows are 14 units apart.
DialogTemplate MakeTemplate() {
    std::vector<DlgControl> c;
    AddCircumstances(c, 427, D::IDC_LEAD_FROM, D::IDC_LEAD_TO, D::IDC_MINUTES, D::IDC_EXPLANATION);
    AddRunGrid(c, 118, "Percentage of Running Plays Called", D::IDC_RUN_PERCENT);
    c.push_back(
        Text("These selections control the percentage of running plays your team will call in this down and "
             "yardage situation.",
             {14, 138, 182, 24}));

    c.push_back({IDC_STATIC, Ctl::GroupBox, {210, 48, 110, 122}, "Choose Run Direction"});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {324, 48, 110, 122}, "Choose Pass Distance"});
    // One pass lays out both groups, since each has eight rows. Row k = 7 has its labels at y 153
    // and its fields at y 151, which end at 163, inside the boxes that reach down to 170.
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

    // The order must follow the ids 1093 to 1095, because the loop below reaches the fields as
    // IDC_GO_FOR_IT + k.
    const char* const settings[3] = {"Go for it on Fourth Down (50 = Average)",
                                     "Fullback Rushing Percentage (40 = maximum)", "Reverse Frequency (50 = Average)"};
    for (int k = 0; k < 3; ++k) {
        c.push_back(Text(settings[k], {14, 176 + 16 * k, 154, 8}));
        c.push_back(Field(D::IDC_GO_FOR_IT + k, {172, 174 + 16 * k, 26, 12}, kDigits));
    }

    AddButtons(c, 232, 434, D::IDC_RECOMMEND, D::IDC_SET_ALL);
    return {D::IDD, "Offensive Tendencies", {0, 0, 441, 254}, {"Arial", 8}, c, DS_CENTER};
}

}  // namespace

const DialogTemplate& COffensiveTendenciesDlg::Template() {
    // A static local, so each dialog is constructed from the same template and the reference never
    // dangles.
    static const DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

COffensiveTendenciesDlg::COffensiveTendenciesDlg()
    : CSituationPlanDlg(Template(), kOffensiveBounds, {IDC_LEAD_FROM, IDC_LEAD_TO, IDC_MINUTES}, IDC_SET_ALL,
                        "offensive") {}

BEGIN_MESSAGE_MAP(COffensiveTendenciesDlg, CSituationPlanDlg)
    ON_BN_CLICKED(IDC_SET_ALL, &COffensiveTendenciesDlg::OnSetAllScreens)
END_MESSAGE_MAP()

const char* COffensiveTendenciesDlg::Caption(int situation) {
    // A number outside the table gives an empty title instead of a read past its end.
    return situation >= 0 && situation < kGamePlanSituations ? kCaptions[situation] : "";
}

BOOL COffensiveTendenciesDlg::OnInitDialog() {
    CSituationPlanDlg::OnInitDialog();
    // Comes before OpenPlan, as the fields shown there depend on the situation through PlanWord
    // and m_nSituation.
    OpenSituation();
    for (int k = 0; k < 16; ++k) LimitField(IDC_RUN_PERCENT + k, 3);
    // Tenths fields take five characters, enough for "100.0", against three for the whole
    // percentages.
    for (int k = 0; k < 8; ++k) LimitField(IDC_RUN_DIRECTION + k, 5), LimitField(IDC_PASS_DISTANCE + k, 5);
    for (int id : {IDC_GO_FOR_IT, IDC_FULLBACK_RUSHING, IDC_REVERSE, IDC_LEAD_FROM, IDC_LEAD_TO}) LimitField(id, 3);
    LimitField(IDC_MINUTES, 2);
    // When the plan cannot be opened, the situation's title is not set and the setup ends here.
    if (!OpenPlan({{&m_btnOK, IDOK},
                   {&m_btnCancel, IDCANCEL},
                   {&m_btnRecommend, IDC_RECOMMEND},
                   {&m_btnSetAll, IDC_SET_ALL}}))
        return TRUE;
    SetWindowText(Caption(m_nSituation));
    return TRUE;
}

void COffensiveTendenciesDlg::FillFields() {
    // The sixteen run percentages are whole numbers, while the directions and distances below are
    // stored in tenths and need ShowTenths: a word of 125 appears as "12.5".
    for (int k = 0; k < 16; ++k) ShowNumber(IDC_RUN_PERCENT + k, m_work[PlanWord(F::kRunPercent + k)]);
    for (int k = 0; k < 8; ++k) {
        ShowTenths(IDC_RUN_DIRECTION + k, m_work[PlanWord(F::kRunDirection + k)]);
        ShowTenths(IDC_PASS_DISTANCE + k, m_work[PlanWord(F::kPassDistance + k)]);
    }
    ShowNumber(IDC_GO_FOR_IT, m_work[PlanWord(F::kGoForIt)]);
    ShowNumber(IDC_FULLBACK_RUSHING, m_work[PlanWord(F::kFullbackRushing)]);
    ShowNumber(IDC_REVERSE, m_work[PlanWord(F::kReverse)]);
    ShowBounds();
    SetDlgItemText(IDC_EXPLANATION, SituationExplanation(m_nSituation));
}

// Checks the screen from the run grid to the bounds and stops at the first error. Values go into
// m_work as they pass, so after a refusal the working copy holds a mix of new and old words. A
// false result tells the caller to show text under title; with true, text is empty.
bool COffensiveTendenciesDlg::ReadFields(std::string& text, const char*& title) {
    title = kPercentTitle;
    for (int k = 0; k < 16; ++k) {
        const int v = FieldNumber(IDC_RUN_PERCENT + k);
        // The comma operator sets the message first and then returns false; the other checks use
        // the same form.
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
    // Both groups share one rule, but each is scaled on its own, so run directions and pass
    // distances each come to 1000 tenths.
    for (const TenthsGroup& g : groups) {
        int values[8];
        for (int k = 0; k < 8; ++k) {
            if (!ParseTenths(FieldText(g.firstId + k), values[k])) return text = g.text, false;
            m_work[PlanWord(g.firstField + k)] = values[k];
        }
        // The typed values act as weights. With 1.0, 2.0, 4.0 and five zeros the tenths 10, 20 and
        // 40 become 142, 285 and 571. The 2 lost by cutting go to the first, giving 14.4, 28.5 and
        // 57.1. Eight zeros put the full 100.0 on the first entry, Around Left End or Screen Pass.
        NormaliseTenths(values, 8);
        for (int k = 0; k < 8; ++k) m_work[PlanWord(g.firstField + k)] = values[k];
    }
    struct Setting {
        int id, field, top;
        const char* text;
    };
    // Each setting carries its own upper limit. The messages spell the limits out as text, so a
    // change of kMaxFullbackRushing needs its message and the label in MakeTemplate changed too.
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

    // Bound errors have their own title, so it is switched before ReadBounds runs. An empty text
    // from ReadBounds means that the bounds passed.
    title = kBoundTitle;
    text = ReadBounds();
    return text.empty();
}

void COffensiveTendenciesDlg::OnSetAllScreens() { AskSetAll(); }
