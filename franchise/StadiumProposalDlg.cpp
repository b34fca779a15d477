/*
 * Runs the stadium proposal screen: it lays out the controls, passes the user's clicks and typed
 * figures to a CStadiumProposal, and redraws from it. The plan holds the whole draft, so handlers
 * change the plan first and then call UpdateControls, which rewrites the controls from it. Typed
 * text reaches the plan only through Validate, run when an edit loses focus, before a spin step
 * and before submission. OnOK draws the approval and leaves the outcome in m_result for the
 * opener; a cancelled or unchanged plan leaves it unsubmitted.
 */
#include "franchise/StadiumProposalDlg.h"

#include <algorithm>

#include "franchise/CityInfoDlg.h"
#include "franchise/CityRankingsDlg.h"
#include "franchise/FranchiseTexts.h"
#include "personnel/StaffScreen.h"
#include "platform/Edit.h"
#include "platform/RangeCtrls.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_TABSTOP;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;
// The middle of the 0 to 100 range, so a spin button has room to move either way at each click.
constexpr int kSpinMiddle = 50;

// These index both kButtonIds and m_buttons, so the two lists must keep the same order.
enum ButtonIndex { kOk, kCancel, kRenovationButton, kNewConstructionButton, kListCities, kCityInfo, kButtons };
const int kButtonIds[kButtons] = {IDOK,
                                  IDCANCEL,
                                  CStadiumProposalDlg::IDC_RENOVATION,
                                  CStadiumProposalDlg::IDC_NEW_CONSTRUCTION,
                                  CStadiumProposalDlg::IDC_LIST_CITIES,
                                  CStadiumProposalDlg::IDC_CITY_INFO};

// The proposal's own names of the stadium types.
const char* const kTypeNames[4] = {"Outdoor/Natural Grass", "Outdoor/Artificial Turf", "Dome/Artifical Turf",
                                   "Retractable Roof/Grass"};

// The four edits in the plan's field order, with their spin buttons.
const int kEditIds[CStadiumProposal::kFields] = {CStadiumProposalDlg::IDC_CAPACITY, CStadiumProposalDlg::IDC_CLUB_SEATS,
                                                 CStadiumProposalDlg::IDC_BOXES, CStadiumProposalDlg::IDC_CONTRIBUTION};
// The position of an id here is its CStadiumProposal::Field; OnSpin turns an id back into a field
// by searching this array.
const int kSpinIds[CStadiumProposal::kFields] = {
    CStadiumProposalDlg::IDC_CAPACITY_SPIN, CStadiumProposalDlg::IDC_CLUB_SEATS_SPIN,
    CStadiumProposalDlg::IDC_BOXES_SPIN, CStadiumProposalDlg::IDC_CONTRIBUTION_SPIN};

// The two plan buttons and the completion year on top; the plan (type, current and planned
// sizes, cost, contribution, request and the three options) on the left; the stadium facts
// and the choice of another city on the right; OK and Cancel below.
constexpr int kLabelX = 13, kCurrentX = 90, kPlannedX = 140, kSpinX = 201;
constexpr int kSizeTop = 66, kRowStep = 14;

// The title and the empty texts are only placeholders: OnInitDialog and UpdateControls fill them
// from the team and the plan.
DialogTemplate MakeTemplate() {
    DialogTemplate t{
        CStadiumProposalDlg::IDD, "Stadium Proposal - Team Name", {0, 0, 400, 208}, {"Arial", 8}, {}, DS_CENTER};
    // Collects the controls in the order of the calls; the text and both styles may be left out.
    auto add = [&t](int id, Ctl kind, DlgRect r, const char* text = "", DWORD style = 0, DWORD ex = 0) {
        t.controls.push_back({id, kind, r, text, style, ex});
    };
    add(CStadiumProposalDlg::IDC_RENOVATION, Ctl::Button, {7, 7, 80, 14}, "Renovation", kButton);
    add(CStadiumProposalDlg::IDC_NEW_CONSTRUCTION, Ctl::Button, {91, 7, 80, 14}, "New Construction", kButton);
    add(IDC_STATIC, Ctl::Static, {227, 10, 70, 9}, "Completion Date:");
    add(CStadiumProposalDlg::IDC_COMPLETION, Ctl::Static, {299, 10, 60, 9});

    add(IDC_STATIC, Ctl::GroupBox, {7, 26, 214, 154}, "Stadium Plan");
    add(IDC_STATIC, Ctl::Static, {kLabelX, 40, 70, 9}, "Stadium Type");
    add(CStadiumProposalDlg::IDC_TYPE, Ctl::ComboBox, {kCurrentX, 38, 124, 100}, "", kCombo);
    add(CStadiumProposalDlg::IDC_CURRENT_HEADING, Ctl::Static, {kCurrentX, 55, 44, 9}, "Current");
    add(IDC_STATIC, Ctl::Static, {kPlannedX, 55, 60, 9}, "Planned");
    // Same order as the first three entries of kEditIds and kSpinIds, because one loop index
    // serves all of them.
    const char* const sizes[3] = {"Capacity", "Club Seats", "Luxury Boxes"};
    const int currentIds[3] = {CStadiumProposalDlg::IDC_CURRENT_CAPACITY, CStadiumProposalDlg::IDC_CURRENT_CLUB_SEATS,
                               CStadiumProposalDlg::IDC_CURRENT_BOXES};
    for (int k = 0; k < 3; ++k) {
        // Gives rows at 66, 80 and 94. The contribution, the fourth field, is placed apart below
        // the cost because its edit is wider and it has no current value.
        const int y = kSizeTop + kRowStep * k;
        add(IDC_STATIC, Ctl::Static, {kLabelX, y + 2, 74, 9}, sizes[k]);
        add(currentIds[k], Ctl::Static, {kCurrentX, y + 2, 44, 9});
        add(kEditIds[k], Ctl::Edit, {kPlannedX, y, 60, 12}, "", kEdit, WS_EX_CLIENTEDGE);
        add(kSpinIds[k], Ctl::Spin, {kSpinX, y, 9, 12});
    }
    add(IDC_STATIC, Ctl::Static, {kLabelX, 112, 74, 9}, "Expected Cost");
    add(CStadiumProposalDlg::IDC_EXPECTED_COST, Ctl::Static, {kPlannedX - 30, 112, 90, 9}, "", SS_RIGHT);
    add(IDC_STATIC, Ctl::Static, {kLabelX, 128, 74, 9}, "Team Contribution");
    add(CStadiumProposalDlg::IDC_CONTRIBUTION, Ctl::Edit, {kPlannedX - 30, 126, 90, 12}, "", kEdit, WS_EX_CLIENTEDGE);
    add(CStadiumProposalDlg::IDC_CONTRIBUTION_SPIN, Ctl::Spin, {kSpinX, 126, 9, 12});
    add(IDC_STATIC, Ctl::Static, {kLabelX, 142, 74, 9}, "Request from Public");
    add(CStadiumProposalDlg::IDC_REQUEST, Ctl::Static, {kPlannedX - 30, 142, 90, 9}, "", SS_RIGHT);
    add(CStadiumProposalDlg::IDC_RENOVATE_TURF, Ctl::CheckBox, {kLabelX, 155, 100, 10}, "Renovate Stadium Turf",
        WS_TABSTOP);
    add(CStadiumProposalDlg::IDC_RENOVATE_PARKING, Ctl::CheckBox, {116, 155, 100, 10}, "Renovate Parking Lot",
        WS_TABSTOP);
    add(CStadiumProposalDlg::IDC_HIGH_QUALITY, Ctl::CheckBox, {kLabelX, 167, 200, 10},
        "Contract High-Quality Construction Firm", WS_TABSTOP);

    add(CStadiumProposalDlg::IDC_FACTS, Ctl::ReportList, {227, 26, 166, 84}, "",
        LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_OWNERDRAWFIXED, WS_EX_CLIENTEDGE);
    add(CStadiumProposalDlg::IDC_CITY_GROUP, Ctl::GroupBox, {227, 114, 166, 66}, "City Choice");
    add(CStadiumProposalDlg::IDC_MOVE, Ctl::CheckBox, {233, 126, 154, 10}, "Attempt to move to a new city", WS_TABSTOP);
    add(CStadiumProposalDlg::IDC_CITY, Ctl::ComboBox, {233, 140, 154, 120}, "", kCombo);
    add(CStadiumProposalDlg::IDC_LIST_CITIES, Ctl::Button, {233, 160, 74, 14}, "List Cities", kButton);
    add(CStadiumProposalDlg::IDC_CITY_INFO, Ctl::Button, {313, 160, 74, 14}, "City Information", kButton);

    add(IDOK, Ctl::Button, {120, 187, 70, 14}, "OK", kButton);
    add(IDCANCEL, Ctl::Button, {210, 187, 70, 14}, "Cancel", kButton);
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

}  // namespace

const DialogTemplate& CStadiumProposalDlg::Template() { return kTemplate; }

CStadiumProposalDlg::CStadiumProposalDlg() : CFranchiseScreen(kTemplate) {}

// The range entries cover every id between their two ends, so the four edit ids must be
// consecutive in field order, and so must the four spin ids, with no other control's id in
// between.
BEGIN_MESSAGE_MAP(CStadiumProposalDlg, CFranchiseScreen)
    ON_BN_CLICKED(IDC_RENOVATION, &CStadiumProposalDlg::OnRenovation)
    ON_BN_CLICKED(IDC_NEW_CONSTRUCTION, &CStadiumProposalDlg::OnNewConstruction)
    ON_CBN_SELCHANGE(IDC_TYPE, &CStadiumProposalDlg::OnSelChangeType)
    ON_BN_CLICKED(IDC_RENOVATE_TURF, &CStadiumProposalDlg::OnRenovateTurf)
    ON_BN_CLICKED(IDC_RENOVATE_PARKING, &CStadiumProposalDlg::OnRenovateParking)
    ON_BN_CLICKED(IDC_HIGH_QUALITY, &CStadiumProposalDlg::OnHighQuality)
    ON_BN_CLICKED(IDC_MOVE, &CStadiumProposalDlg::OnMove)
    ON_CBN_SELCHANGE(IDC_CITY, &CStadiumProposalDlg::OnSelChangeCity)
    ON_BN_CLICKED(IDC_LIST_CITIES, &CStadiumProposalDlg::OnListCities)
    ON_BN_CLICKED(IDC_CITY_INFO, &CStadiumProposalDlg::OnCityInfo)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_CAPACITY, IDC_CONTRIBUTION, &CStadiumProposalDlg::OnEditBlur)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_CAPACITY, IDC_CONTRIBUTION, &CStadiumProposalDlg::OnEditFocus)
    ON_NOTIFY_RANGE(UDN_DELTAPOS, IDC_CAPACITY_SPIN, IDC_CONTRIBUTION_SPIN, &CStadiumProposalDlg::OnSpin)
END_MESSAGE_MAP()

std::vector<std::pair<std::string, std::string>> CStadiumProposalDlg::Facts(const TeamRecord& team) {
    return {{"Year Stadium Opened", std::to_string(team.StadiumOpened())},
            {"Last Season's Ave. Attendance", SeatCountText(team.LastSeasonAttendance())},
            {"Public Support for Projects", PublicSupportWord(team.PublicSupport())},
            {"Stadium Condition", ConditionWord(team.StadiumCondition())},
            {"Turf Condition", ConditionWord(team.TurfCondition())},
            {"Parking Lot Condition", ConditionWord(team.ParkingCondition())}};
}

// The plan must exist before the first UpdateControls, which dereferences it; the lists must be
// filled before it too, since it selects the plan's type by index.
BOOL CStadiumProposalDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitCommon(m_buttons, kButtonIds, kButtons);
    const LeagueState& state = *m_pBlocks->state;
    const TeamRecord& team = m_pBlocks->teams[static_cast<size_t>(state.UserTeam())];
    // Starts a fresh draft as a renovation. The plan takes its figures from the team record here
    // and does not write back to it.
    m_pPlan = std::make_unique<CStadiumProposal>(team, state.Year());
    // Clears an earlier outcome, so the opener sees an unsubmitted plan unless OnOK submits one.
    m_result = {};

    PrepareList(m_lstFacts, IDC_FACTS, true);
    CRect client;
    m_lstFacts.GetClientRect(&client);
    // The label and value columns share the list's width 70 to 30; FitLastColumn then adjusts the
    // second once the rows are in.
    m_lstFacts.InsertColumn(0, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(70, 100, client, FALSE));
    m_lstFacts.InsertColumn(1, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(30, 100, client, FALSE));
    m_lstFacts.StyleColumnHeader(0);
    m_lstFacts.StyleColumnHeader(1);
    for (const auto& [label, value] : Facts(team)) {
        const int row = m_lstFacts.InsertItem(m_lstFacts.GetItemCount(), label.c_str(), kRowIcon);
        m_lstFacts.SetItemText(row, 1, value.c_str());
    }
    FitLastColumn(m_lstFacts, 1);
    m_lstFacts.UpdateStripeBackground();

    m_cboCity.SubclassDlgItem(IDC_CITY, this);
    m_cboCity.m_pColors = m_pColors;
    // Rows are added in city index order, which lets SelectDestination use a city index as a row
    // number.
    for (int c = 0; c < CityCount(); ++c) m_cboCity.AddString(CityNameOf(*m_pBlocks, c));
    // Row 0 matches the destination a new plan starts with.
    m_cboCity.SetCurSel(0);
    SetWindowText(("Stadium Proposal - " + m_strTeamName).c_str());
    m_cboType.SubclassDlgItem(IDC_TYPE, this);
    m_cboType.m_pColors = m_pColors;
    // The row number is the stadium type 0 to 3 that SetType and Type() use, so the names must
    // keep that order.
    for (const char* name : kTypeNames) m_cboType.AddString(name);
    for (int k = 0; k < CStadiumProposal::kFields; ++k) {
        auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kSpinIds[k]));
        spin->SetRange(0, 100);
        spin->SetPos(kSpinMiddle);
        static_cast<CEdit*>(GetDlgItem(kEditIds[k]))->LimitText(19);
    }
    // The current sizes are written once, as the draft never changes them; UpdateControls only
    // shows or hides them.
    SetText(IDC_CURRENT_CAPACITY, SeatCountText(team.Seats()));
    SetText(IDC_CURRENT_CLUB_SEATS, SeatCountText(team.ClubSeats()));
    SetText(IDC_CURRENT_BOXES, std::to_string(team.LuxuryBoxes()));
    // The group's title tells the user why the move box is disabled when the team may not move.
    SetText(IDC_CITY_GROUP, m_pPlan->MayMove() ? "City Choice" : "Not eligible to move team");
    UpdateControls();
    return TRUE;
}

void CStadiumProposalDlg::SetCheck(int id, bool checked) {
    if (auto* box = static_cast<CButton*>(GetDlgItem(id))) box->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

// Call after every change to the plan. It overwrites the four edits too, so typed text that
// Validate has not yet taken is lost.
void CStadiumProposalDlg::UpdateControls() {
    const CStadiumProposal& plan = *m_pPlan;
    const CStadiumProposal::ValueSet& v = plan.Working();
    SetText(IDC_CAPACITY, SeatCountText(v.capacity));
    SetText(IDC_CLUB_SEATS, SeatCountText(v.clubSeats));
    SetText(IDC_BOXES, std::to_string(v.boxes));
    SetText(IDC_CONTRIBUTION, MillionsText(v.contribution));
    SetText(IDC_EXPECTED_COST, MillionsText(plan.ExpectedCost()));
    SetText(IDC_REQUEST, MillionsText(plan.Request()));
    SetText(IDC_COMPLETION, std::to_string(plan.CompletionYear()));

    const bool renovation = plan.IsRenovation();
    m_cboType.SetCurSel(plan.Type());
    // A renovation keeps the present type, so the list can be used only for a new stadium or a
    // move.
    m_cboType.EnableWindow(renovation ? FALSE : TRUE);
    // Current sizes are a baseline for a renovation only; a new stadium is counted from nothing.
    for (int id : {IDC_CURRENT_HEADING, IDC_CURRENT_CAPACITY, IDC_CURRENT_CLUB_SEATS, IDC_CURRENT_BOXES})
        Show(id, renovation);
    Enable(IDC_RENOVATE_TURF, renovation);
    Enable(IDC_RENOVATE_PARKING, renovation);
    // A move brings new turf and parking with its stadium: the boxes are not asked.
    SetCheck(IDC_RENOVATE_TURF, renovation && plan.RenovateTurf());
    SetCheck(IDC_RENOVATE_PARKING, renovation && plan.RenovateParking());
    SetCheck(IDC_HIGH_QUALITY, plan.HighQuality());

    const bool move = plan.Move();
    SetCheck(IDC_MOVE, move);
    Enable(IDC_MOVE, plan.MayMove());
    // The latched look marks the kind on show. A move has the new construction kind, so that
    // button stays latched during a move although both are disabled.
    m_buttons[kRenovationButton].m_nMode =
        plan.Kind() == CStadiumProposal::kRenovation ? CMarrBtn::kModeLatched : CMarrBtn::kModeNormal;
    m_buttons[kNewConstructionButton].m_nMode =
        plan.Kind() == CStadiumProposal::kNewConstruction ? CMarrBtn::kModeLatched : CMarrBtn::kModeNormal;
    for (ButtonIndex b : {kRenovationButton, kNewConstructionButton}) {
        // Keeps the user from choosing another kind during a move, since the plan's two Choose
        // methods do not clear the move flag. Clearing the move box enables the buttons again.
        m_buttons[b].EnableWindow(move ? FALSE : TRUE);
        // Setting m_nMode only changes a field; the repaint has to be asked for.
        m_buttons[b].Invalidate();
    }
    // A destination matters only to a move, so the city controls follow the move box.
    for (int id : {IDC_CITY, IDC_LIST_CITIES, IDC_CITY_INFO}) Enable(id, move);
}

// Takes the text of all four edits into the plan and returns whether it was accepted. Callers must
// not go on to step or submit after false.
bool CStadiumProposalDlg::Validate() {
    // The message box below takes the focus from the edit, which can bring OnEditBlur back in
    // here; the flag stops a second check and a second message. The plan test covers focus changes
    // before OnInitDialog has made the plan.
    if (m_bValidating || !m_pPlan) return false;
    m_bValidating = true;
    std::string texts[CStadiumProposal::kFields];
    // All four are read even if one changed, because Enter takes them together or not at all.
    for (int k = 0; k < CStadiumProposal::kFields; ++k) texts[k] = TextOf(kEditIds[k]);
    const CStadiumProposal::Refusal refusal = m_pPlan->Enter(texts);
    if (refusal) m_logic.ShowMessage(refusal.text.c_str(), refusal.title.c_str(), 0);
    // A refused entry disappears: the plan's last valid values are shown again.
    UpdateControls();
    m_bValidating = false;
    return !refusal;
}

void CStadiumProposalDlg::OnEditBlur(UINT) { Validate(); }

void CStadiumProposalDlg::OnEditFocus(UINT id) {
    // Selects the whole text, so that typing replaces the old figure.
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(static_cast<int>(id)))) edit->SetSel(0, -1);
}

void CStadiumProposalDlg::OnSpin(UINT id, NMHDR* hdr, LRESULT* result) {
    // The spin's position is put back after each step, so its own move is refused.
    *result = 1;
    // An id that is not in the array gives kFields, which the next test turns away before it can
    // index a field.
    const int field =
        static_cast<int>(std::find(kSpinIds, kSpinIds + CStadiumProposal::kFields, static_cast<int>(id)) - kSpinIds);
    // Takes any typed figure first, so the step starts from what the edit shows; if that figure is
    // refused there is no step.
    if (field >= CStadiumProposal::kFields || !Validate()) return;
    // Only the sign of the delta counts: a larger delta still moves the field by one unit.
    m_pPlan->Step(static_cast<CStadiumProposal::Field>(field), reinterpret_cast<NMUPDOWN*>(hdr)->iDelta > 0);
    UpdateControls();
    static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(id)))->SetPos(kSpinMiddle);
}

void CStadiumProposalDlg::OnRenovation() {
    m_pPlan->ChooseRenovation();
    UpdateControls();
}

// Brings back the sizes this plan had when it was last on show, or 40,000 seats without club seats
// or boxes the first time.
void CStadiumProposalDlg::OnNewConstruction() {
    m_pPlan->ChooseNewConstruction();
    UpdateControls();
}

void CStadiumProposalDlg::OnSelChangeType() {
    m_pPlan->SetType(m_cboType.GetCurSel());
    UpdateControls();
}

// The plan's flag decides, not the box's own state: the box is set again from the plan after the
// toggle, so the two cannot drift apart.
void CStadiumProposalDlg::OnRenovateTurf() {
    m_pPlan->ToggleTurf();
    UpdateControls();
}

void CStadiumProposalDlg::OnRenovateParking() {
    m_pPlan->ToggleParking();
    UpdateControls();
}

void CStadiumProposalDlg::OnHighQuality() {
    m_pPlan->ToggleHighQuality();
    UpdateControls();
}

void CStadiumProposalDlg::OnMove() {
    // The new state comes from the plan rather than the box. If the plan refuses the move,
    // UpdateControls clears the box again.
    m_pPlan->SetMove(!m_pPlan->Move());
    UpdateControls();
}

// Sets the destination in the plan and the list together. An index outside the cities is ignored,
// so callers may pass on a dialog's answer unchecked.
void CStadiumProposalDlg::SelectDestination(int city) {
    if (city < 0 || city >= CityCount()) return;
    m_pPlan->SetDestination(city);
    m_cboCity.SetCurSel(city);
    UpdateControls();
}

void CStadiumProposalDlg::OnSelChangeCity() {
    const int sel = m_cboCity.GetCurSel();
    if (sel < 0) return;
    // Goes from the chosen row to a city by its name, not its row number; the first city with that
    // name is taken.
    const std::string chosen = m_cboCity.GetLBText(sel);
    for (int c = 0; c < CityCount(); ++c)
        if (CityNameOf(*m_pBlocks, c) == chosen) {
            m_pPlan->SetDestination(c);
            break;
        }
    UpdateControls();
}

void CStadiumProposalDlg::OnListCities() {
    CCityRankingsDlg rankings;
    // The child screen needs the league's data before DoModal runs it.
    rankings.TakeLeagueFrom(*this);
    rankings.DoModal();
    // A negative index means no city was clicked, and the earlier destination stays.
    if (rankings.m_nClickedCity >= 0) SelectDestination(rankings.m_nClickedCity);
}

void CStadiumProposalDlg::OnCityInfo() {
    const int sel = m_cboCity.GetCurSel();
    const std::string chosen = sel >= 0 ? m_cboCity.GetLBText(sel) : std::string();
    // The plan's destination is the fallback when no city matches the list's selection.
    int city = m_pPlan->Destination();
    for (int c = 0; c < CityCount(); ++c)
        if (CityNameOf(*m_pBlocks, c) == chosen) {
            city = c;
            break;
        }
    CCityInfoDlg info;
    info.TakeLeagueFrom(*this);
    info.m_nCity = city;
    info.DoModal();
    // Reads the city back after the dialog closes, so if it ended on another one, that becomes the
    // destination.
    SelectDestination(info.m_nCity);
}

// The order matters: the user confirms, the typed figures are checked, and only then is the
// approval drawn from the values the plan has accepted.
void CStadiumProposalDlg::OnOK() {
    if (m_logic.ShowMessage("Would you like to submit this stadium plan?", "Confirm Plan", 1) != 1) return;
    // A refused figure keeps the screen open with the last valid values shown, and nothing is
    // submitted.
    if (!Validate()) return;
    // A renovation that changes nothing closes the screen like any other, but m_result stays
    // unsubmitted.
    if (m_pPlan->ChangesAnything()) {
        const int destination = m_pPlan->Destination();
        // The score is looked up for any kind of plan, but BaseChance uses it only for a move. A
        // destination outside the cities counts as 0.
        const int wants = destination >= 0 && destination < CityCount()
            ? m_pBlocks->cities[static_cast<size_t>(destination)].WantsFranchise()
            : 0;
        // The one place where the approval is drawn; the opener gets this outcome and need not
        // draw again.
        m_result = m_pPlan->Submit(wants);
    }
    CDialog::OnOK();
}

void CStadiumProposalDlg::OnCancel() {
    // Clearing this one flag is enough to tell the opener that there is no plan to copy.
    m_result.submitted = false;
    CDialog::OnCancel();
}
