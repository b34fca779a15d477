/*
 * Shows and edits one run-percentage band's weights for the formations, held in tenths of a
 * percent. Opening the screen settles the band, then OpenPlan loads the working record m_work and
 * calls FillFields to show it. OK parses the fields, scales them to a total of 1000 tenths and
 * writes that band's weights to the user's team record. The formation number f links label, edit
 * field and weight word, so their orders must stay the same.
 */
#include "teamplan/FormationUseDlg.h"

namespace {

using D = CFormationUseDlg;
constexpr int kBands = 6;

// Indexed by band, like kRunRanges below; the two tables must keep the same order.
const char* const kCaptions[kBands] = {
    "Formation Usage - Extreme Passing Situations", "Formation Usage - Passing Situations",
    "Formation Usage - Slight Passing Situations",  "Formation Usage - Slight Running Situations",
    "Formation Usage - Running Situations",         "Formation Usage - Extreme Running Situations",
};
const char* const kRunRanges[kBands] = {"0% to 9%",   "10% to 29%", "30% to 45%",
                                        "46% to 60%", "61% to 85%", "86% to 100%"};

// The position in this table is the formation number used for the field id and the weight word, so
// moving a label alone would misname a stored weight.
const char* const kLabels[TeamRecord::kFormations] = {
    "I-Formation, Normal",
    "I-Formation, TE Pairs",
    "I-Formation, WR moves to Slot",
    "Pro Formation, Normal",
    "Pro Formation, TE Pairs",
    "Pro Formation, WR moves to Slot",
    "Weak Formation, Normal",
    "Weak Formation, TE Pairs",
    "Weak Formation, Three WR",
    "Strong Formation, Normal",
    "Strong Formation, TE Pairs",
    "Strong Formation, Three WR",
    "Single-Back Formation, Normal",
    "Single-Back Formation, TE Pairs",
    "Single-Back Formation, Trips WR",
    "Single-Back Formation, Four WR",
    "Five WR Spread Formation",
    "Goal-Line Formation, 3TE",
};

DlgControl Text(const char* text, DlgRect r, int id = IDC_STATIC) {
    return {id, Ctl::Static, r, text, SS_LEFT | SS_NOPREFIX};
}

// The band's explanation at the top, the formations in two columns of nine (labels 150 wide,
// fields 28), the two notes, the buttons along the bottom.
DialogTemplate MakeTemplate() {
    std::vector<DlgControl> c;
    c.push_back(Text("", {7, 7, 426, 16}, D::IDC_EXPLANATION));
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 28, 426, 134}, "Formations"});
    for (int f = 0; f < TeamRecord::kFormations; ++f) {
        // Formations 0-8 fill the left column and 9-17 the right: f = 10 lands at x 224, y 42 + 13
        // = 55.
        const int x = f < 9 ? 14 : 224, y = 42 + 13 * (f % 9);
        c.push_back(Text(kLabels[f], {x, y + 2, 150, 8}));
        c.push_back({D::IDC_FORMATION + f, Ctl::Edit, {x + 154, y, 28, 12}, "", ES_AUTOHSCROLL});
    }
    c.push_back(
        Text("If your quarterback does not have the ability to run a specific formation, the game will ignore "
             "that value when choosing a formation. All quarterbacks know how to run the goal-line formation.",
             {7, 166, 426, 16}));
    c.push_back(
        Text("These percentages should add up to 100.0. The game will ensure this happens by adjusting the "
             "values you entered when you exit this screen.",
             {7, 186, 426, 16}));
    c.push_back({IDOK, Ctl::Button, {92, 208, 70, 14}, "OK", BS_OWNERDRAW});
    c.push_back({D::IDC_RECOMMEND, Ctl::Button, {185, 208, 70, 14}, "Recommend", BS_OWNERDRAW});
    c.push_back({IDCANCEL, Ctl::Button, {278, 208, 70, 14}, "Cancel", BS_OWNERDRAW});
    return {D::IDD, "Use of Formations", {0, 0, 440, 230}, {"Arial", 8}, c, DS_CENTER};
}

}  // namespace

const DialogTemplate& CFormationUseDlg::Template() {
    static const DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

CFormationUseDlg::CFormationUseDlg() : CGamePlanDlg(Template()) {}

const char* CFormationUseDlg::Caption(int band) { return band >= 0 && band < kBands ? kCaptions[band] : ""; }

const char* CFormationUseDlg::Explanation(int band) {
    // Each text is built on first request and not changed afterwards, so the returned pointer
    // stays valid after the call.
    static std::string texts[kBands];
    if (band < 0 || band >= kBands) return "";
    if (texts[band].empty())
        texts[band] = std::string(
                          "This screen controls the percentage of plays you run the following formations, when "
                          "the run percentage specified in your game plan ranges from ") +
            kRunRanges[band] + ".";
    return texts[band].c_str();
}

BOOL CFormationUseDlg::OnInitDialog() {
    CGamePlanDlg::OnInitDialog();
    // The band must be in range before OpenPlan, because FillFields uses it to pick the weight
    // words.
    if (m_nBand < 0 || m_nBand >= kBands) m_nBand = kBandExtremePassing;
    // Five characters are just enough for "100.0".
    for (int f = 0; f < TeamRecord::kFormations; ++f) LimitField(IDC_FORMATION + f, 5);
    if (!OpenPlan({{&m_btnOK, IDOK}, {&m_btnCancel, IDCANCEL}, {&m_btnRecommend, IDC_RECOMMEND}})) return TRUE;
    SetWindowText(Caption(m_nBand));
    return TRUE;
}

void CFormationUseDlg::FillFields() {
    for (int f = 0; f < TeamRecord::kFormations; ++f) ShowTenths(IDC_FORMATION + f, m_work[WeightWord(f)]);
    SetDlgItemText(IDC_EXPLANATION, Explanation(m_nBand));
}

void CFormationUseDlg::OnOK() {
    int weights[TeamRecord::kFormations];
    // The first field that cannot be parsed ends the OK before the team record is written. A blank
    // field parses as 0.0.
    for (int f = 0; f < TeamRecord::kFormations; ++f) {
        if (!ParseTenths(FieldText(IDC_FORMATION + f), weights[f])) {
            Refuse("Formation Percentages must range from 0.0 to 100.0", "Invalid Percentage");
            return;
        }
        m_work[WeightWord(f)] = weights[f];
    }
    // Fields of 50.0, 50.0 and 50.0 with the rest 0.0 become 33.4, 33.3 and 33.3. If all are zero,
    // formation 0 gets the full 100.0.
    NormaliseTenths(weights, TeamRecord::kFormations);
    TeamRecord& team = UserRecord();
    // Only this band's words are copied. After Recommend the working record holds a whole
    // recommended plan, and the rest of it must not reach the team here.
    for (int f = 0; f < TeamRecord::kFormations; ++f) team[WeightWord(f)] = m_work[WeightWord(f)] = weights[f];
    CGamePlanDlg::OnOK();
}
