/*
 * Lets the user weigh eight position groups against each other and set six traits on sliders, and
 * leaves the result in m_nValues: indexes 0-7 hold the weights, 8-13 the traits. A released
 * position slider stores its new value, then RebalancePositionWeights shifts the unlocked others
 * to bring the eight back to the target. A trait slider changes its own value alone.
 * UpdateControls copies m_nValues and m_bLocked to the controls after a change, so a handler has
 * to read its slider before calling it.
 */
#include "storage/DraftPreferencesDlg.h"
#include "controls/SchemeColors.h"

#include <algorithm>

#include "platform/Gdi.h"

namespace {
constexpr int kWeights = DraftPreferences::kWeights;
constexpr int kValues = DraftPreferences::kValues;

// Label k belongs to m_nValues[k], so the order here must match the value indexes: eight position
// groups first, then the six traits.
const char* const kLabels[kValues] = {
    ">>> Quarterbacks >>>",
    ">>> Running Backs >>>",
    ">>> Receivers >>>",
    ">>> Offensive Linemen >>>",
    ">>> Kickers >>>",
    ">>> Defensive Linemen >>>",
    ">>> Linebackers >>>",
    ">>>Secondary >>>",
    "Reserves <<<>>> Starters",
    "Potential <<<>>> Experience",
    ">>> Loyalty >>>",
    "Run Defense <<<>>> Pass Defense",
    "Run Blocking <<<>>> Pass Blocking",
    ">>> Fan Popularity >>>",
};

// Both groups share one grid: labels from x 14, sliders from 148 to 268, the lock boxes from
// 274; a row every 15 units with its label centred on the slider.
DialogTemplate MakeTemplate() {
    DialogTemplate t{CDraftPreferencesDlg::IDD, "Set Draft Preferences", {0, 0, 330, 318}, {"Arial", 8}, {}, DS_CENTER};
    t.controls.push_back({IDC_STATIC, Ctl::GroupBox, {7, 7, 316, 158}, "Position Emphasis"});
    t.controls.push_back({IDC_STATIC,
                          Ctl::Static,
                          {14, 18, 302, 18},
                          "Use the position sliders to set the relative value you place on drafting talent in each "
                          "position group. Use the Lock buttons to lock a level in place while you change other "
                          "skill levels."});
    for (int k = 0; k < kWeights; ++k) {
        const int y = 40 + 15 * k;
        t.controls.push_back({IDC_STATIC, Ctl::Static, {14, y + 3, 130, 8}, kLabels[k]});
        // Control ids run on by k from the first of their group. The message map's id ranges and
        // the handlers' subtraction both depend on that.
        t.controls.push_back(
            {CDraftPreferencesDlg::kFirstPositionSlider + k, Ctl::Slider, {148, y, 120, 13}, "", TBS_AUTOTICKS});
        t.controls.push_back({CDraftPreferencesDlg::kFirstLock + k, Ctl::CheckBox, {274, y + 1, 40, 11}, "Lock"});
    }
    t.controls.push_back({IDC_STATIC, Ctl::GroupBox, {7, 170, 316, 120}, "Additional Traits"});
    t.controls.push_back({IDC_STATIC,
                          Ctl::Static,
                          {14, 181, 302, 9},
                          "Use the position sliders to set relative importance of each of the following traits:"});
    for (int k = kWeights; k < kValues; ++k) {
        const int y = 194 + 15 * (k - kWeights);
        t.controls.push_back({IDC_STATIC, Ctl::Static, {14, y + 3, 130, 8}, kLabels[k]});
        t.controls.push_back({CDraftPreferencesDlg::kFirstTraitSlider + (k - kWeights),
                              Ctl::Slider,
                              {148, y, 120, 13},
                              "",
                              TBS_AUTOTICKS});
    }
    t.controls.push_back({IDOK, Ctl::Button, {130, 297, 70, 14}, "Continue", BS_OWNERDRAW});
    return t;
}
// Built once at static initialisation; the constructor and Template() share this one object.
const DialogTemplate kTemplate = MakeTemplate();
}  // namespace

const DialogTemplate& CDraftPreferencesDlg::Template() { return kTemplate; }

CDraftPreferencesDlg::CDraftPreferencesDlg() : CDialog(kTemplate) {}

BEGIN_MESSAGE_MAP(CDraftPreferencesDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, CDraftPreferencesDlg::kFirstLock, CDraftPreferencesDlg::kFirstLock + 7,
                     &CDraftPreferencesDlg::OnLock)
    ON_NOTIFY_RANGE(NM_RELEASEDCAPTURE, CDraftPreferencesDlg::kFirstPositionSlider,
                    CDraftPreferencesDlg::kFirstPositionSlider + 7, &CDraftPreferencesDlg::OnPositionSlider)
    ON_NOTIFY_RANGE(NM_RELEASEDCAPTURE, CDraftPreferencesDlg::kFirstTraitSlider,
                    CDraftPreferencesDlg::kFirstTraitSlider + 5, &CDraftPreferencesDlg::OnTraitSlider)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CDraftPreferencesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    // Without a colour scheme a default one stands in, so the set-up below needs no null check.
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_btnContinue.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    for (int k = 0; k < kValues; ++k) {
        // Opening the screen overwrites whatever m_nValues held. Eight weights of 50 make the
        // total of 400, and 10 is the middle of a trait's 0-20 range.
        m_nValues[k] = k < kWeights ? 50 : 10;
        const bool weight = k < kWeights;
        m_sliders[k].SubclassDlgItem(weight ? kFirstPositionSlider + k : kFirstTraitSlider + k - kWeights, this);
        m_sliders[k].SetRange(0, weight ? 100 : 20);
        m_sliders[k].SetTicFreq(weight ? 10 : 2);
    }
    std::fill(std::begin(m_bLocked), std::end(m_bLocked), 0);
    m_nNext = 1;
    m_nTarget = DraftPreferences::kWeightTotal;
    // The weights already add up, so this changes none of them; it is what first puts the values
    // on the sliders.
    RebalancePositionWeights();
    return TRUE;
}

void CDraftPreferencesDlg::OnLock(UINT id) {
    const int k = static_cast<int>(id) - kFirstLock;
    m_bLocked[k] = !m_bLocked[k];
    UpdateControls();
}

void CDraftPreferencesDlg::OnPositionSlider(UINT id, NMHDR*, LRESULT* result) {
    const int k = static_cast<int>(id) - kFirstPositionSlider;
    m_nLastMoved = k;
    // May become 8 for the last slider; RebalancePositionWeights wraps that round to 0.
    m_nNext = k + 1;
    m_nValues[k] = m_sliders[k].GetPos();
    RebalancePositionWeights();
    *result = 0;
}

void CDraftPreferencesDlg::OnTraitSlider(UINT id, NMHDR*, LRESULT* result) {
    // Trait ids count from 0 but their values sit behind the weights: id 1117 is trait 2 and lands
    // in m_nValues[10].
    const int j = kWeights + static_cast<int>(id) - kFirstTraitSlider;
    m_nValues[j] = m_sliders[j].GetPos();
    UpdateControls();
    *result = 0;
}

void CDraftPreferencesDlg::RebalancePositionWeights() {
    for (int i = 0; i < kWeights; ++i) {
        int k = m_nNext + i;
        if (k > 7) k -= 8;
        // The moved slider keeps the user's value during this pass, and locked ones are left as
        // they are.
        if (k == m_nLastMoved || m_bLocked[k]) continue;
        int others = 0;
        for (int j = 0; j < kWeights; ++j)
            if (j != k) others += m_nValues[j];
        // Gives slider k whatever the other seven leave of the target. With all at 50 and slider 0
        // moved to 80, slider 1 sees 380 elsewhere and drops to 20; slider 2 then sees 350 and
        // stays at 50.
        m_nValues[k] = std::clamp(m_nTarget - others, 0, 100);
    }
    int total = 0;
    for (int j = 0; j < kWeights; ++j) total += m_nValues[j];
    // Reached with a difference only when the unlocked sliders could not absorb it. If the other
    // seven are locked at 50 and the moved one was set to 80, the total is 430 and it goes back to
    // 400 - 350 = 50.
    if (total > m_nTarget) m_nValues[m_nLastMoved] = m_nTarget - (total - m_nValues[m_nLastMoved]);
    else if (total < m_nTarget) m_nValues[m_nLastMoved] += m_nTarget - total;
    UpdateControls();
}

void CDraftPreferencesDlg::UpdateControls() {
    // Lets RebalancePositionWeights work on the values alone while no window exists.
    if (!GetSafeHwnd()) return;
    for (int k = 0; k < kWeights; ++k) {
        CheckDlgButton(kFirstLock + k, m_bLocked[k] ? BST_CHECKED : BST_UNCHECKED);
        // A locked slider is disabled as well, so the user cannot drag a weight that the
        // rebalancing holds fixed.
        m_sliders[k].EnableWindow(!m_bLocked[k]);
    }
    for (int k = 0; k < kValues; ++k) m_sliders[k].SetPos(m_nValues[k]);
}

HBRUSH CDraftPreferencesDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CDraftPreferencesDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
