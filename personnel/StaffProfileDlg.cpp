/*
 * Shows one coach or scout at a time from the index list in m_anStaffIndexes and lets the user
 * step through the men and make a contract offer. Both kinds share the code, and m_kind picks the
 * layout, the record array and the wording. ShowMan loads the man at m_nListPosition and seeds
 * m_nOfferSalary and m_nOfferYears, which ShowOfferFields writes to the edit boxes and
 * ReadOfferFields parses back. The submit button and the spin arrows both read the fields first,
 * so typed text counts before anything acts on it. CStaffHiringPeriod judges and stores the offer;
 * this code only turns its answer into a message.
 */
#include "personnel/StaffProfileDlg.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "personnel/StaffNames.h"
#include "platform/DataExchange.h"
#include "platform/RangeCtrls.h"

namespace {

// Windows does no painting for an owner-drawn button, so each button with this style has a
// matching SetUp call in OnInitDialog.
constexpr DWORD kButton = BS_OWNERDRAW;
// The header is hidden, but the lists still have two columns, a label and a value, which
// OnInitDialog inserts.
constexpr DWORD kNoHeaderList = LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_OWNERDRAWFIXED;

// The ratings list rows: the rating words from word 4 on, labelled. A scout has the first nine.
const char* const kRatingLabels[14] = {
    "Quarterbacks",
    "Running Backs",
    "Receivers",
    "Offensive Linemen",
    "Kickers",
    "Defensive Linemen",
    "Linebackers",
    "Secondary",
    "Young Talent",
    "Motivation",
    "Discipline",
    "Offensive Playcalling",
    "Defensive Playcalling",
    "Injury Avoidance",
};

// Both screens: the name over the Performance group on the left, the Reputation group (one row
// a rating) on the right; the coach's team, price and contract lines sit under the Performance
// group, the scout's shorter groups have them as one band under both. Then the Make Offer group
// across the dialog, the note under it, and Prev, Next and Exit at the bottom.
DialogTemplate MakeTemplate(StaffKind kind) {
    // The two templates use different control ids for the years edit and its spin, so later code
    // must get them through YearsId and YearsSpinId.
    const bool coach = kind == StaffKind::kCoach;
    const int yearsId = coach ? CStaffProfileDlg::IDC_COACH_YEARS : CStaffProfileDlg::IDC_SCOUT_YEARS;
    const int yearsSpinId = coach ? CStaffProfileDlg::IDC_COACH_YEARS_SPIN : CStaffProfileDlg::IDC_SCOUT_YEARS_SPIN;
    const int repHeight = coach ? 142 : 99;  // the Reputation group: 14 or 9 rows
    // The offer group starts just below whatever ends lowest above it. For a coach that is the
    // Reputation group, 7 + 142 = 149, so 155 leaves 6 units. For a scout the group ends at 7 + 99
    // = 106, the contract band runs from 112 to 121, and the offer group follows at 126. Changing
    // a row count means changing repHeight and this value together.
    const int offerTop = coach ? 155 : 126;
    DialogTemplate t;
    t.id = coach ? static_cast<UINT>(CViewCoachDlg::IDD) : static_cast<UINT>(CViewScoutDlg::IDD);
    t.caption = coach ? "View Coach" : "View Scout";
    // The bottom buttons start at offerTop + 60 and are 14 high, so 81 leaves a 7 unit margin: the
    // coach dialog is 236 high and the scout dialog 207.
    t.rect = {0, 0, 345, offerTop + 81};
    t.font = {"Arial", 8};
    t.style = DS_CENTER;
    auto& c = t.controls;
    c.push_back({CStaffProfileDlg::IDC_NAME, Ctl::Edit, {7, 7, 145, 18}, "", ES_CENTER | ES_READONLY});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 29, 145, 55}, "Performance"});
    c.push_back({CStaffProfileDlg::IDC_PERFORMANCE, Ctl::ReportList, {13, 40, 133, 38}, "", kNoHeaderList});
    c.push_back({IDC_STATIC, Ctl::GroupBox, {158, 7, 180, repHeight}, "Reputation"});
    // The list starts 11 units below the group's top and stops 6 above its bottom. For a coach it
    // is 125 high and ends at 143, inside a group that ends at 149.
    c.push_back({CStaffProfileDlg::IDC_REPUTATION, Ctl::ReportList, {164, 18, 168, repHeight - 17}, "", kNoHeaderList});
    if (coach) {
        c.push_back({IDC_STATIC, Ctl::Static, {7, 91, 24, 9}, "Team:"});
        c.push_back({CStaffProfileDlg::IDC_TEAM, Ctl::Static, {33, 91, 119, 9}, ""});
        c.push_back({CStaffProfileDlg::IDC_SALARY_LABEL, Ctl::Static, {7, 103, 50, 9}, "Salary:"});
        c.push_back({CStaffProfileDlg::IDC_SALARY_VALUE, Ctl::Static, {59, 103, 93, 9}, ""});
        c.push_back({IDC_STATIC, Ctl::Static, {7, 115, 66, 9}, "Years on Contract:"});
        c.push_back({CStaffProfileDlg::IDC_CONTRACT_YEARS, Ctl::Static, {75, 115, 77, 9}, ""});
    } else {
        c.push_back({IDC_STATIC, Ctl::Static, {7, 112, 22, 9}, "Team:"});
        c.push_back({CStaffProfileDlg::IDC_TEAM, Ctl::Static, {29, 112, 110, 9}, ""});
        c.push_back({CStaffProfileDlg::IDC_SALARY_LABEL, Ctl::Static, {143, 112, 46, 9}, "Salary:"});
        c.push_back({CStaffProfileDlg::IDC_SALARY_VALUE, Ctl::Static, {189, 112, 68, 9}, ""});
        c.push_back({IDC_STATIC, Ctl::Static, {261, 112, 64, 9}, "Years on Contract:"});
        c.push_back({CStaffProfileDlg::IDC_CONTRACT_YEARS, Ctl::Static, {325, 112, 13, 9}, ""});
    }
    // Everything in the offer group hangs from this top edge. The labels sit 2 units lower to line
    // up with the text in the edits, and the 14 high button starts 1 unit higher to centre on the
    // 12 high edits.
    const int row = offerTop + 12;
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, offerTop, 331, 32}, "Make Offer"});
    c.push_back({IDC_STATIC, Ctl::Static, {13, row + 2, 20, 9}, "Years"});
    c.push_back({yearsId, Ctl::Edit, {35, row, 16, 12}, "", ES_CENTER | WS_TABSTOP});
    c.push_back({yearsSpinId, Ctl::Spin, {51, row, 10, 12}, ""});
    c.push_back({IDC_STATIC, Ctl::Static, {71, row + 2, 24, 9}, "Salary"});
    c.push_back({CStaffProfileDlg::IDC_SALARY, Ctl::Edit, {97, row, 70, 12}, "", ES_AUTOHSCROLL | WS_TABSTOP});
    c.push_back({CStaffProfileDlg::IDC_SALARY_SPIN, Ctl::Spin, {167, row, 10, 12}, ""});
    c.push_back({CStaffProfileDlg::IDC_SUBMIT_OFFER, Ctl::Button, {258, row - 1, 74, 14}, "&Submit Offer", kButton});
    c.push_back({IDC_STATIC,
                 Ctl::Static,
                 {7, offerTop + 36, 331, 18},
                 coach ? "Your team's coaching staff costs are typically set at seven times the salary of your head "
                         "coach. The salary is a yearly amount, not the contract's total value."
                       : "Your team's scouting costs are typically set at 45 times the salary of your lead scout. "
                         "The value above is the scout's yearly salary, not the full contract amount."});
    const int buttons = offerTop + 60;
    c.push_back({CStaffProfileDlg::IDC_PREV, Ctl::Button, {7, buttons, 72, 14}, "&Prev", kButton});
    c.push_back({CStaffProfileDlg::IDC_NEXT, Ctl::Button, {85, buttons, 72, 14}, "&Next", kButton});
    c.push_back({IDOK, Ctl::Button, {266, buttons, 72, 14}, "E&xit", kButton});
    return t;
}

// Both templates are built once at program start, and Template returns references to them. A
// profile dialog must therefore not be constructed from another file's static initialiser, which
// could run first.
const DialogTemplate kCoachProfile = MakeTemplate(StaffKind::kCoach);
const DialogTemplate kScoutProfile = MakeTemplate(StaffKind::kScout);

// The most a typed salary may come to, in dollars. It keeps the result of ReadSalaryText at 30,000
// units or less, well inside an int.
constexpr long long kMostDollars = 300000000;
// The ShowMessage result that counts as agreement when an accepted offer is to be finalized; with
// another result nothing is signed.
constexpr int kYes = 1;

}  // namespace

const DialogTemplate& CStaffProfileDlg::Template(StaffKind kind) {
    return kind == StaffKind::kCoach ? kCoachProfile : kScoutProfile;
}

// The kind is fixed here for the dialog's life, so the indexes in m_anStaffIndexes must all belong
// to that one kind: the same number means a different man in the other array.
CStaffProfileDlg::CStaffProfileDlg(StaffKind kind) : CStaffScreenDlg(Template(kind)), m_kind(kind) {}

int CStaffProfileDlg::YearsId() const { return m_kind == StaffKind::kCoach ? IDC_COACH_YEARS : IDC_SCOUT_YEARS; }

int CStaffProfileDlg::YearsSpinId() const {
    return m_kind == StaffKind::kCoach ? IDC_COACH_YEARS_SPIN : IDC_SCOUT_YEARS_SPIN;
}

// Both years spins share a handler because a dialog holds only one of them. Exit has no entry
// here: it carries IDOK and is left to the base class.
BEGIN_MESSAGE_MAP(CStaffProfileDlg, CStaffScreenDlg)
    ON_BN_CLICKED(IDC_SUBMIT_OFFER, &CStaffProfileDlg::OnSubmitOffer)
    ON_BN_CLICKED(IDC_NEXT, &CStaffProfileDlg::OnNext)
    ON_BN_CLICKED(IDC_PREV, &CStaffProfileDlg::OnPrev)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SALARY_SPIN, &CStaffProfileDlg::OnDeltaPosSalary)
    ON_NOTIFY(UDN_DELTAPOS, IDC_COACH_YEARS_SPIN, &CStaffProfileDlg::OnDeltaPosYears)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SCOUT_YEARS_SPIN, &CStaffProfileDlg::OnDeltaPosYears)
    ON_EN_SETFOCUS(IDC_NAME, &CStaffProfileDlg::OnNameFocus)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

bool CStaffProfileDlg::ReadSalaryText(const std::string& text, int& units) {
    // Accepts digits, commas anywhere and a dollar sign in first place only; a space, a decimal
    // point or a minus sign fails. ShowOfferFields fills the same edit with FormatMoney's text, so
    // that format has to stay readable here. On failure units is left untouched.
    long long dollars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '$' && i == 0) continue;
        if (ch == ',') continue;
        if (ch < '0' || ch > '9') return false;
        dollars = dollars * 10 + (ch - '0');
        // Testing after each digit keeps the running total small, so even a very long string of
        // digits cannot overflow.
        if (dollars > kMostDollars) return false;
    }
    // Catches an empty string, a lone dollar sign and all zeros alike.
    if (dollars == 0) return false;
    // Salaries are kept in units of 10,000 dollars and the remainder is dropped: "$1,255,000"
    // gives 125 units, the same as "$1,250,000".
    units = static_cast<int>(dollars / 10000);
    return true;
}

// Ties appear only when there are some: "10-6", but "10-5-1".
std::string CStaffProfileDlg::RecordText(int wins, int losses, int ties) {
    std::string text = std::to_string(wins) + "-" + std::to_string(losses);
    if (ties > 0) text += "-" + std::to_string(ties);
    return text;
}

// Copies a coach's or a scout's record into one common struct, so the rest of the screen need not
// care which it is. The generic lambda works because both record types have the same accessor
// names. The values fill ManWords by position, so their order must follow the order of its
// members. The index is not checked here.
CStaffProfileDlg::ManWords CStaffProfileDlg::Words(int man) const {
    auto words = [](const auto& s) {
        return ManWords{s.LastNameId(),    s.FirstNameId(), s.Team(),
                        s.Salary(),        s.Age(),         s.Wins(),
                        s.Losses(),        s.Ties(),        s.PlayoffAppearances(),
                        s.Championships(), s.Retired(),     s.ContractYears()};
    };
    if (m_kind == StaffKind::kCoach) return words(m_pBlocks->coaches[static_cast<size_t>(man)]);
    return words(m_pBlocks->scouts[static_cast<size_t>(man)]);
}

// An offer can be made only in the staff hiring phase, to a man who is not retired and has no
// contract years left. A man still listed with a team counts as open once his years reach 0.
bool CStaffProfileDlg::OfferOpen(int man) const {
    const ManWords w = Words(man);
    return m_pBlocks->state->Phase() == kPhaseStaffHiring && w.retired != 1 && w.contractYears < 1;
}

std::string CStaffProfileDlg::Message(const char* before, const char* after) const {
    return std::string(before) + (m_kind == StaffKind::kCoach ? "coach" : "scout") + after;
}

// ---- the screen --------------------------------------------------------------------------------

void CStaffProfileDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PERFORMANCE, m_lstPerformance);
    DDX_Control(dx, IDC_REPUTATION, m_lstReputation);
    DDX_Control(dx, IDC_NAME, m_edtName);
}

BOOL CStaffProfileDlg::OnInitDialog() {
    // The base call comes first because it runs DoDataExchange, which attaches the lists and the
    // name edit used below.
    CDialog::OnInitDialog();
    const ColorScheme& c = SetUpColors();
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnPrev.SetUp(IDC_PREV, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnNext.SetUp(IDC_NEXT, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnSubmit.SetUp(IDC_SUBMIT_OFFER, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    // Cleared only here, so once an offer goes through it stays 1 while the user steps on to other
    // men.
    m_bOfferMade = 0;
    if (!BindLeague()) return TRUE;
    // This test has to precede the clamp: with an empty list the upper bound would be -1, below
    // the lower bound, which std::clamp does not allow.
    if (m_anStaffIndexes.empty()) {
        EndDialog(IDOK);
        return TRUE;
    }
    m_nListPosition = std::clamp(m_nListPosition, 0, static_cast<int>(m_anStaffIndexes.size()) - 1);
    UpdateStepButtons();

    // Column widths in percent, label then value: 40 and 60 for Performance, 50 and 50 for
    // Reputation.
    const int shares[2][2] = {{40, 60}, {50, 50}};
    CMarrList* lists[2] = {&m_lstPerformance, &m_lstReputation};
    for (int k = 0; k < 2; ++k) {
        CMarrList& list = *lists[k];
        PrepareList(list);
        list.m_bNoSelection = 1;
        CRect client;
        list.GetClientRect(&client);
        for (int col = 0; col < 2; ++col) {
            list.InsertColumn(col, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(shares[k][col], 100, client, FALSE));
            list.StyleColumnHeader(col);
        }
    }
    m_lstReputation.m_nCellKind[1] = kCellGradeBadge;

    m_edtName.SetReadOnly(TRUE);
    // The font is a member because the edit goes on using it after this method returns. The size
    // is in tenths of a point, so 140 is 14 point.
    m_fntName.DeleteObject();
    m_fntName.CreatePointFont(140, "Arial");
    m_edtName.SetFont(&m_fntName);
    // One character is enough for 1 to 5 years, and 12 just fit the largest salary ReadSalaryText
    // takes, "$300,000,000".
    static_cast<CEdit*>(GetDlgItem(YearsId()))->SetLimitText(1);
    static_cast<CEdit*>(GetDlgItem(IDC_SALARY))->SetLimitText(12);
    // The spins hold no offer value of their own. The amounts live in m_nOfferSalary and
    // m_nOfferYears, and the arrows only report a direction.
    for (int spin : {YearsSpinId(), static_cast<int>(IDC_SALARY_SPIN)}) {
        auto* s = static_cast<CSpinButtonCtrl*>(GetDlgItem(spin));
        s->SetRange(0, 100);
        s->SetPos(50);
    }
    ShowMan();
    // The dialog opens on Next (or Exit), not on the read-only name.
    CWnd* next = GetDlgItem(IDC_NEXT);
    GotoDlgCtrl(next->IsWindowEnabled() ? next : GetDlgItem(IDOK));
    // FALSE tells the dialog manager that the focus is already placed; TRUE would move it to the
    // first tab stop.
    return FALSE;
}

// Has to run after each change of m_nListPosition. With a single man in the list both buttons are
// disabled.
void CStaffProfileDlg::UpdateStepButtons() {
    const int last = static_cast<int>(m_anStaffIndexes.size()) - 1;
    GetDlgItem(IDC_PREV)->EnableWindow(m_nListPosition > 0);
    GetDlgItem(IDC_NEXT)->EnableWindow(m_nListPosition < last);
    // The focus leaves a step button that has just been disabled for the other one, or Exit.
    CWnd* focus = CWnd::GetFocus();
    // A disabled window that keeps the focus leaves the keyboard dead. Stepping to the last of two
    // men with Next disables Next, so the focus goes to Prev. Focus outside this dialog's own
    // controls is left alone.
    if (focus && focus->GetParent() == this && !focus->IsWindowEnabled()) {
        CWnd* other = GetDlgItem(focus->GetDlgCtrlID() == IDC_NEXT ? IDC_PREV : IDC_NEXT);
        GotoDlgCtrl(other && other->IsWindowEnabled() ? other : GetDlgItem(IDOK));
    }
}

// Fills the whole screen for the man at m_nListPosition, which must already be in range. It also
// resets the offer to his own figures, so amounts typed for the previous man are dropped.
void CStaffProfileDlg::ShowMan() {
    m_nStaffIndex = m_anStaffIndexes[static_cast<size_t>(m_nListPosition)];
    CStaffNames names;
    if (!names.Load(*m_pBlocks->settings)) {
        ReportNameLibraryFailure(m_logic);
        EndDialog(IDOK);
        return;
    }
    const ManWords w = Words(m_nStaffIndex);
    m_edtName.SetWindowText((names.First(w.firstNameId) + " " + names.Last(w.lastNameId)).c_str());
    // While this is false, ShowOfferFields also fills the price label and value. It is set to true
    // after that first call, so later edits of the offer leave the man's own price on screen.
    m_bShownOnce = false;
    m_nOfferSalary = w.salary;

    std::string team;
    // Retirement is tested first, so a retired man shows as such whatever his team word holds. The
    // range test that follows must come before the last branch, which uses the team number as an
    // index into the nicknames.
    if (w.retired == 1) {
        team = "Retired";
        m_nOfferYears = 0;
    } else if (w.team >= kNoTeam || w.team < 0) {
        team = "Available";
        m_nOfferYears = 3;
    } else {
        // The length is capped at 30 so that a nickname filling its space with no terminating zero
        // is not read past its end.
        team = TeamCityName(w.team) + " " + std::string(m_szNicknames[w.team], strnlen(m_szNicknames[w.team], 30));
        m_nOfferYears = w.contractYears;
        // An expired contract would start the offer at 0 years, which ReadOfferFields refuses, so
        // it starts at 3 as for an available man.
        if (w.contractYears == 0) {
            team += " (Expired)";
            m_nOfferYears = 3;
        }
    }
    GetDlgItem(IDC_TEAM)->SetWindowText(team.c_str());

    const bool open = OfferOpen(m_nStaffIndex);
    for (int id : {static_cast<int>(IDC_SUBMIT_OFFER), static_cast<int>(IDC_SALARY), static_cast<int>(IDC_SALARY_SPIN),
                   YearsId(), YearsSpinId()})
        GetDlgItem(id)->EnableWindow(open);

    m_lstPerformance.DeleteAllItems();
    const std::string performance[4][2] = {
        {"Age", w.retired == 1 ? "Retired" : std::to_string(w.age)},
        {"Record", RecordText(w.wins, w.losses, w.ties)},
        {"Playoffs", std::to_string(w.playoffs)},
        {"Bowl Wins", std::to_string(w.bowls)},
    };
    for (int r = 0; r < 4; ++r) {
        const int item = m_lstPerformance.InsertItem(r, performance[r][0].c_str(), kIconPerformance);
        m_lstPerformance.SetItemText(item, 1, performance[r][1]);
    }
    // On the last column this setting stretches the width to fill the rest of the list.
    m_lstPerformance.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    m_lstPerformance.UpdateStripeBackground();
    GetDlgItem(IDC_CONTRACT_YEARS)->SetWindowText(w.retired == 1 ? "-" : std::to_string(w.contractYears).c_str());

    ShowOfferFields();
    m_bShownOnce = true;

    m_lstReputation.DeleteAllItems();
    // These counts match the group heights in MakeTemplate and must not exceed the 14 entries of
    // kRatingLabels.
    const int ratings = m_kind == StaffKind::kCoach ? 14 : 9;
    // The coach's further ratings (motivation to injury avoidance) run on from the scouting areas.
    for (int r = 0; r < ratings; ++r) {
        const int value = m_kind == StaffKind::kCoach ? m_pBlocks->coaches[static_cast<size_t>(m_nStaffIndex)].Rating(r)
                                                      : m_pBlocks->scouts[static_cast<size_t>(m_nStaffIndex)].Rating(r);
        const int item = m_lstReputation.InsertItem(r, kRatingLabels[r], kIconRating);
        m_lstReputation.SetItemText(item, 1, std::to_string(value));
    }
    m_lstReputation.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    m_lstReputation.UpdateStripeBackground();
}

// Writes the offer held in the members to the edits. Callers change m_nOfferSalary or
// m_nOfferYears first and then call this, so the text and the members agree.
void CStaffProfileDlg::ShowOfferFields() {
    const ManWords w = Words(m_nStaffIndex);
    const std::string money = m_logic.FormatMoney(m_nOfferSalary);
    const bool hiring = m_pBlocks->state->Phase() == kPhaseStaffHiring;
    CWnd* salary = GetDlgItem(IDC_SALARY);
    if (!m_bShownOnce) {
        GetDlgItem(IDC_SALARY_LABEL)->SetWindowText(w.team >= kNoTeam ? "Asking Price: " : "Salary:");
        GetDlgItem(IDC_SALARY_VALUE)->SetWindowText(w.retired == 1 ? "---" : money.c_str());
        if (hiring) salary->SetWindowText(money.c_str());
    } else {
        salary->SetWindowText(money.c_str());
    }
    CWnd* years = GetDlgItem(YearsId());
    years->SetWindowText(std::to_string(m_nOfferYears).c_str());
    // Comes last so that it overrides the text set above. A man with 2 years left gets "2" in the
    // years edit and then a blank, since no offer can be made to him.
    if (!OfferOpen(m_nStaffIndex)) {
        salary->SetWindowText(" ");
        years->SetWindowText(" ");
    }
}

// Parses both edits into the offer members and sets m_bOfferValid. Years are checked first; if
// they fail, the salary text is not read, and the redraw replaces it with the last salary held.
// Each failure shows a message and puts a usable default back in the bad field.
void CStaffProfileDlg::ReadOfferFields() {
    const std::string yearsText = GetDlgItem(YearsId())->GetWindowText().substr(0, 1);
    // atoi gives 0 for a letter or a blank, so those fail the range test just as an empty field
    // does.
    const int years = yearsText.empty() ? 0 : std::atoi(yearsText.c_str());
    if (years < 1 || years > 5) {
        m_logic.ShowMessage(Message("Please select a valid number of contract years (1-5) to offer this ").c_str(),
                            "Invalid Contract Offer", 0);
        m_nOfferYears = 3;
        m_bOfferValid = false;
        ShowOfferFields();
        return;
    }
    m_nOfferYears = years;
    m_bOfferValid = false;
    int units = 0;
    if (!ReadSalaryText(GetDlgItem(IDC_SALARY)->GetWindowText().substr(0, 18), units)) {
        m_logic.ShowMessage(Message("Please select a valid value to offer this ").c_str(), "Invalid Contract Offer", 0);
        // A bad salary falls back to the man's own figure, while the years just read are kept.
        m_nOfferSalary = Words(m_nStaffIndex).salary;
        ShowOfferFields();
        return;
    }
    m_nOfferSalary = units;
    m_bOfferValid = true;
    // Redraws on success too, so the user sees the amount that will really be offered after
    // rounding down to whole units, not the text as typed.
    ShowOfferFields();
}

// Nothing is stored until JudgeUserOffer has answered, and only the last two cases store an offer.
// The judgement takes the salary but not the years, so contract length has no part in it.
void CStaffProfileDlg::OnSubmitOffer() {
    ReadOfferFields();
    if (!m_bOfferValid) return;
    CStaffHiringPeriod period(m_logic);
    using Answer = CStaffHiringPeriod::OfferAnswer;
    switch (period.JudgeUserOffer(m_kind, m_nStaffIndex, m_nOfferSalary)) {
    case Answer::kAlreadyHired:
        m_logic.ShowMessage(Message("You've already hired a ", " during this period.").c_str(), "Offer Ignored", 0);
        return;
    case Answer::kAlreadyYours:
        m_logic.ShowMessage(
            Message("This ", " already works for your team. You can't renegotiate his contract.").c_str(),
            "Offer Ignored", 0);
        return;
    case Answer::kRetired:
        m_logic.ShowMessage(Message("This ", " is retired and enjoying life away from football.").c_str(),
                            "Offer Rejected", 0);
        return;
    case Answer::kPendingElsewhere:
        m_logic.ShowMessage(Message("You already have a pending offer to another ", ".").c_str(), "Offer Rejected", 0);
        return;
    case Answer::kRejected:
        m_logic.ShowMessage(Message("The ", " rejects this offer.").c_str(), "Offer Rejected", 0);
        return;
    case Answer::kAcceptable:
        // Any answer but Yes returns before AcceptUserOffer, leaving the records and m_bOfferMade
        // as they were.
        if (m_logic.ShowMessage("We accept your offer. Please select the YES button to finalize our contact.",
                                "Offer Accepted", 1) != kYes)
            return;
        period.AcceptUserOffer(m_kind, m_nStaffIndex, m_nOfferSalary, m_nOfferYears);
        m_bOfferMade = 1;
        return;
    // No confirmation is asked here: the offer is recorded first, and the message only tells the
    // user that the decision comes later.
    case Answer::kPending:
        period.MakeUserOffer(m_kind, m_nStaffIndex, m_nOfferSalary, m_nOfferYears);
        m_bOfferMade = 1;
        m_logic.ShowMessage("This offer will be accepted or rejected by the end of the hiring period.",
                            "Offer Submitted", 0);
        return;
    }
}

// The up arrow raises the offer by one step and the down arrow lowers it; the spin itself stays
// in the middle of its range so that both arrows always work.
void CStaffProfileDlg::OnDeltaPosSalary(NMHDR* hdr, LRESULT* result) {
    // Reading the fields first makes the step start from what the user has typed: with 125 units
    // in the box, the up arrow gives 126, which is 10,000 dollars more. If the text was bad, the
    // step applies to the restored default. A result of 1 cancels the spin's own move.
    const auto* nm = reinterpret_cast<const NMUPDOWN*>(hdr);
    *result = 1;
    ReadOfferFields();
    // At kMaxSalary the up arrow does nothing. A larger amount typed by hand is not pulled down
    // here, only kept from rising.
    if (nm->iDelta > 0 && m_nOfferSalary + 1 <= kMaxSalary) ++m_nOfferSalary;
    if (nm->iDelta < 0 && m_nOfferSalary > 0) --m_nOfferSalary;
    ShowOfferFields();
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SALARY_SPIN))->SetPos(50);
}

void CStaffProfileDlg::OnDeltaPosYears(NMHDR* hdr, LRESULT* result) {
    // Works like the salary arrows but stays within 1 to 5, the range ReadOfferFields accepts: up
    // at 5 and down at 1 leave the years as they are.
    const auto* nm = reinterpret_cast<const NMUPDOWN*>(hdr);
    *result = 1;
    ReadOfferFields();
    if (nm->iDelta > 0 && m_nOfferYears < 5) ++m_nOfferYears;
    if (nm->iDelta < 0 && m_nOfferYears > 1) --m_nOfferYears;
    ShowOfferFields();
    static_cast<CSpinButtonCtrl*>(GetDlgItem(YearsSpinId()))->SetPos(50);
}

// The position moves first because both calls after it read it. The guard keeps ShowMan from
// indexing past the end of the list.
void CStaffProfileDlg::OnNext() {
    if (m_nListPosition + 1 >= static_cast<int>(m_anStaffIndexes.size())) return;
    ++m_nListPosition;
    UpdateStepButtons();
    ShowMan();
}

// Mirrors OnNext and stops at position 0 rather than wrapping round to the last man.
void CStaffProfileDlg::OnPrev() {
    if (m_nListPosition <= 0) return;
    --m_nListPosition;
    UpdateStepButtons();
    ShowMan();
}

// A read-only edit still takes the focus and shows a caret, which would make the name look
// editable.
void CStaffProfileDlg::OnNameFocus() { m_edtName.HideCaret(); }
