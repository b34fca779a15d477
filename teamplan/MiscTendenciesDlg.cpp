/*
 * Edits two whole-number settings, the defensive front and ten blitz shares through the working
 * copy m_work. FillFields moves the copy into the controls, while the front buttons change the
 * copy at once and ShowFront redraws them from it. The number fields are read back just in OnOK.
 * OnOK checks them, brings the shares to a total of 1000 tenths, and then copies this screen's
 * values into the live record. Until that last step a refusal or Cancel leaves the live record as
 * it was.
 */
#include "teamplan/MiscTendenciesDlg.h"

namespace {

using D = CMiscTendenciesDlg;
constexpr int kBlitzers = 10;

// The position k ties everything together: label k stands beside field IDC_BLITZ + k, which shows
// and sets BlitzShare(k). Reordering the labels alone would put the words beside the wrong shares.
const char* const kBlitzLabels[kBlitzers] = {
    "Blitz SLB to the outside",
    "Blitz SLB to the inside",
    "Blitz SILB (MLB)",
    "Blitz WILB",
    "Blitz WLB to the outside",
    "Blitz WLB to the inside",
    "Blitz LCB",
    "Blitz RCB",
    "Blitz SS",
    "Blitz FS",
};

DlgControl Text(const char* text, DlgRect r) { return {IDC_STATIC, Ctl::Static, r, text, SS_LEFT | SS_NOPREFIX}; }

// The two settings and the front buttons on the left, the blitzers in two columns on the right
// (strong-side and odd words left), the two notes across, the buttons along the bottom.
DialogTemplate MakeTemplate() {
    std::vector<DlgControl> c;
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 7, 200, 46}, "Miscellaneous Settings (50 = Average)"});
    c.push_back(Text("Use of Injured Players", {14, 22, 120, 8}));
    c.push_back({D::IDC_INJURED_PLAYERS, Ctl::Edit, {170, 20, 26, 12}, "", ES_NUMBER | ES_AUTOHSCROLL});
    c.push_back(Text("Use of Fake Kicks", {14, 36, 120, 8}));
    c.push_back({D::IDC_FAKE_KICKS, Ctl::Edit, {170, 34, 26, 12}, "", ES_NUMBER | ES_AUTOHSCROLL});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 58, 200, 34}, "Choose Defensive Front"});
    c.push_back({D::IDC_THREE_FOUR, Ctl::Button, {14, 71, 88, 14}, "34 Defense", BS_OWNERDRAW});
    c.push_back({D::IDC_FOUR_THREE, Ctl::Button, {112, 71, 88, 14}, "43 Defense", BS_OWNERDRAW});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {214, 7, 238, 85}, "Choose Blitzers"});
    for (int k = 0; k < kBlitzers; ++k) {
        // Even k goes to the left column and odd k to the right, two to a row: k = 3 gives x 336
        // and y 33, beside k = 2 at x 220.
        const int x = k % 2 == 0 ? 220 : 336, y = 20 + 13 * (k / 2);
        c.push_back(Text(kBlitzLabels[k], {x, y + 2, 80, 8}));
        c.push_back({D::IDC_BLITZ + k, Ctl::Edit, {x + 82, y, 30, 12}, "", ES_AUTOHSCROLL});
    }
    c.push_back(
        Text("Blitzes should add to 100.0 percent. The game will ensure these values add up to 100.0 when you "
             "click OK and exit this screen. These values do not affect the blitz frequency values on the "
             "defensive situation screens.",
             {7, 98, 445, 24}));
    c.push_back(
        Text("If you are running a 43 defense, the game will ignore the value you set for the weak inside "
             "linebacker (WILB).",
             {7, 124, 445, 8}));
    c.push_back({IDOK, Ctl::Button, {102, 140, 70, 14}, "OK", BS_OWNERDRAW});
    c.push_back({D::IDC_RECOMMEND, Ctl::Button, {195, 140, 70, 14}, "Recommend", BS_OWNERDRAW});
    c.push_back({IDCANCEL, Ctl::Button, {288, 140, 70, 14}, "Cancel", BS_OWNERDRAW});
    return {D::IDD, "Miscellaneous Game Plan Tendencies", {0, 0, 459, 162}, {"Arial", 8}, c, DS_CENTER};
}

}  // namespace

const DialogTemplate& CMiscTendenciesDlg::Template() {
    // Built on the first call and kept for the life of the program, so the reference handed to the
    // base constructor stays valid.
    static const DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

CMiscTendenciesDlg::CMiscTendenciesDlg() : CGamePlanDlg(Template()) {}

BEGIN_MESSAGE_MAP(CMiscTendenciesDlg, CGamePlanDlg)
    ON_BN_CLICKED(IDC_THREE_FOUR, &CMiscTendenciesDlg::On34Defense)
    ON_BN_CLICKED(IDC_FOUR_THREE, &CMiscTendenciesDlg::On43Defense)
END_MESSAGE_MAP()

BOOL CMiscTendenciesDlg::OnInitDialog() {
    CGamePlanDlg::OnInitDialog();
    LimitField(IDC_INJURED_PLAYERS, 3);
    LimitField(IDC_FAKE_KICKS, 3);
    // Five characters are enough for "100.0", the longest value in the normal form; the
    // whole-number fields above need three for "100".
    for (int k = 0; k < kBlitzers; ++k) LimitField(IDC_BLITZ + k, 5);
    OpenPlan({{&m_btnOK, IDOK},
              {&m_btnCancel, IDCANCEL},
              {&m_btnRecommend, IDC_RECOMMEND},
              {&m_btn34, IDC_THREE_FOUR},
              {&m_btn43, IDC_FOUR_THREE}});
    return TRUE;
}

void CMiscTendenciesDlg::FillFields() {
    ShowNumber(IDC_INJURED_PLAYERS, m_work.InjuredPlayerUse());
    ShowNumber(IDC_FAKE_KICKS, m_work.FakeKicks());
    for (int k = 0; k < kBlitzers; ++k) ShowTenths(IDC_BLITZ + k, m_work.BlitzShare(k));
    ShowFront();
}

void CMiscTendenciesDlg::ShowFront() {
    // Any value but 0 latches the 4-3 button, so exactly one of the two is latched after each
    // call.
    const bool fourThree = m_work.FourThreeFront() != 0;
    m_btn34.SetLatched(!fourThree);
    m_btn43.SetLatched(fourThree);
    Invalidate();
}

void CMiscTendenciesDlg::On34Defense() {
    // A click on the front already chosen ends here without a redraw. Otherwise the change goes
    // into m_work alone and reaches the team on OK.
    if (m_work.FourThreeFront() != 1) return;
    m_work.SetFourThreeFront(0);
    ShowFront();
}

void CMiscTendenciesDlg::On43Defense() {
    if (m_work.FourThreeFront() != 0) return;
    m_work.SetFourThreeFront(1);
    ShowFront();
}

void CMiscTendenciesDlg::OnOK() {
    const int injured = FieldNumber(IDC_INJURED_PLAYERS), fakes = FieldNumber(IDC_FAKE_KICKS);
    if (injured < 0 || injured > 100 || fakes < 0 || fakes > 100) {
        Refuse("Miscellaneous Settings must range from 0 to 100", "Invalid Percentage");
        return;
    }
    // The two settings enter the working copy before the blitz shares are checked. A bad share
    // below therefore leaves them changed in m_work, but not in the live record.
    m_work.SetInjuredPlayerUse(injured);
    m_work.SetFakeKicks(fakes);
    int shares[kBlitzers];
    for (int k = 0; k < kBlitzers; ++k) {
        // A share is held in tenths, so "12.5" arrives as 125. The first bad field stops the loop,
        // and no share has been stored by then.
        if (!ParseTenths(FieldText(IDC_BLITZ + k), shares[k])) {
            Refuse("Blitz Percentages must range from 0.0 to 100.0", "Invalid Percentage");
            return;
        }
    }
    // Typed shares need not add up. If three fields hold 1.0 and the rest 0, the tenths 10, 10 and
    // 10 become 333 each, and the missing 1 goes to the first field: 33.4, 33.3 and 33.3 when the
    // first of them is field 0.
    NormaliseTenths(shares, kBlitzers);
    for (int k = 0; k < kBlitzers; ++k) m_work.SetBlitzShare(k, shares[k]);
    // Values are copied one by one rather than as a whole record, so other differences between
    // m_work and the live team are not carried over by this function.
    TeamRecord& team = UserRecord();
    team.SetInjuredPlayerUse(m_work.InjuredPlayerUse());
    team.SetFourThreeFront(m_work.FourThreeFront());
    team.SetFakeKicks(m_work.FakeKicks());
    for (int k = 0; k < kBlitzers; ++k) team.SetBlitzShare(k, m_work.BlitzShare(k));
    CGamePlanDlg::OnOK();
}
