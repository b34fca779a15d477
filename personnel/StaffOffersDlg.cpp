/*
 * Shows the coaches and scouts who have an offer or were hired in this period, and ends the hiring
 * weeks. The window keeps no offers of its own: FillList copies the staff records into m_rows and
 * the list and is run again after a change, while CStaffHiringPeriod makes the changes. Handlers
 * that act on one man find him through SelectedRow. Ending or skipping weeks runs through
 * EndStage, and OnDestroy closes the period once its last week is over.
 */
#include "personnel/StaffOffersDlg.h"

#include <algorithm>
#include <memory>

#include "personnel/StaffListDlg.h"
#include "personnel/StaffNames.h"
#include "personnel/StaffProfileDlg.h"
#include "platform/DataExchange.h"
#include "platform/Loop.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;

// The list on top and the note under it; then two rows of buttons on a grid of 78 units: the
// profile, withdraw and list commands, then the week's commands and Exit.
const DialogTemplate kOffers = {
    CStaffOffersDlg::IDD,
    "Coach and Scout offers, Stage 1 of 3",
    {0, 0, 320, 238},
    {"Arial", 8},
    {
        {CStaffOffersDlg::IDC_OFFERS,
         Ctl::ReportList,
         {7, 7, 306, 172},
         "",
         LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP},
        {IDC_STATIC,
         Ctl::Static,
         {7, 183, 306, 9},
         "Highlighted entries are scouts and coaches to whom you've offered a contract."},
        {CStaffOffersDlg::IDC_VIEW, Ctl::Button, {7, 198, 72, 14}, "&View Scout", kButton},
        {CStaffOffersDlg::IDC_WITHDRAW_OFFER, Ctl::Button, {85, 198, 72, 14}, "&Withdraw Offer", kButton},
        {CStaffOffersDlg::IDC_LIST_SCOUTS, Ctl::Button, {163, 198, 72, 14}, "List &Scouts", kButton},
        {CStaffOffersDlg::IDC_LIST_COACHES, Ctl::Button, {241, 198, 72, 14}, "List &Coaches", kButton},
        {CStaffOffersDlg::IDC_END_STAGE, Ctl::Button, {7, 217, 72, 14}, "&End Stage", kButton},
        {CStaffOffersDlg::IDC_SKIP_REMAINING, Ctl::Button, {85, 217, 150, 14}, "Skip &Remaining Stages", kButton},
        {IDOK, Ctl::Button, {241, 217, 72, 14}, "E&xit", kButton},
    },
    DS_CENTER};

// OnInitDialog sets up m_buttons[i] with entry i and its loop repeats the 7, so a further button
// needs both changed.
const int kButtonIds[7] = {
    CStaffOffersDlg::IDC_VIEW,
    CStaffOffersDlg::IDC_WITHDRAW_OFFER,
    CStaffOffersDlg::IDC_LIST_SCOUTS,
    CStaffOffersDlg::IDC_LIST_COACHES,
    CStaffOffersDlg::IDC_END_STAGE,
    CStaffOffersDlg::IDC_SKIP_REMAINING,
    IDOK,
};

// The shares add up to the full 450. A column's kCol value is its index in the table, so the
// entries must follow that enum.
struct ColumnSpec {
    const char* header;
    int share;  // of 450
    int format;
};
// The Name column holds the longest name ListName makes (22 characters), with room the kind
// and offer texts leave over.
const ColumnSpec kColumnSpecs[CStaffOffersDlg::kColumns] = {
    {"Name", 160, LVCFMT_LEFT},       {"C/S", 50, LVCFMT_LEFT},    {"Offers", 60, LVCFMT_CENTER},
    {"High Offer", 130, LVCFMT_LEFT}, {"Team", 50, LVCFMT_CENTER},
};

constexpr const char* kMustHireCoach =
    "You may not skip the rest of the signing period without a head coach hired. Would you like a coach hired "
    "for you?";
constexpr const char* kMustHireScout =
    "You may not skip the rest of the signing period without a lead scout hired. Would you like a scout hired "
    "for you?";
constexpr const char* kSkipQuestion =
    "Are you sure you want to end the staff hiring period? Confirmation will allow your team to skip to the end "
    "of the last stage of this period.";

constexpr size_t kSortNameChars = 23;
constexpr int kYes = 1;

}  // namespace

const DialogTemplate& CStaffOffersDlg::Template() { return kOffers; }

CStaffOffersDlg::CStaffOffersDlg() : CStaffScreenDlg(kOffers) {}

BEGIN_MESSAGE_MAP(CStaffOffersDlg, CStaffScreenDlg)
    ON_WM_DESTROY()
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_OFFERS, &CStaffOffersDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_OFFERS, &CStaffOffersDlg::OnClickList)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OFFERS, &CStaffOffersDlg::OnClickList)
    ON_NOTIFY(NM_DBLCLK, IDC_OFFERS, &CStaffOffersDlg::OnDblClkList)
    ON_NOTIFY(NM_RETURN, IDC_OFFERS, &CStaffOffersDlg::OnDblClkList)
    ON_BN_CLICKED(IDC_VIEW, &CStaffOffersDlg::OnViewStaff)
    ON_BN_CLICKED(IDC_WITHDRAW_OFFER, &CStaffOffersDlg::OnWithdrawOffer)
    ON_BN_CLICKED(IDC_LIST_SCOUTS, &CStaffOffersDlg::OnListScouts)
    ON_BN_CLICKED(IDC_LIST_COACHES, &CStaffOffersDlg::OnListCoaches)
    ON_BN_CLICKED(IDC_END_STAGE, &CStaffOffersDlg::OnEndStage)
    ON_BN_CLICKED(IDC_SKIP_REMAINING, &CStaffOffersDlg::OnSkipRemainingStages)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

std::string CStaffOffersDlg::WeekCaption(int year, int subStage) {
    std::string text = std::to_string(year) + " Staff Hiring Period";
    // Sub-stage 2 gives ", Week 2 of 3", and from sub-stage 4 on the text ends in " End". The 3 is
    // written out here, so it must change along with kLastWeek.
    if (subStage < CStaffHiringPeriod::kEnded) return text + ", Week " + std::to_string(subStage) + " of 3";
    return text + " End";
}

std::string CStaffOffersDlg::HighOfferText(int amount, int years) {
    return ContractMoneyText(amount) + std::to_string(years) + " yrs.";
}

std::string CStaffOffersDlg::ListName(std::string last, std::string first) {
    // Names are cut only when the last name has more than ten letters: 14 and 12 letters become 10
    // and 10, or 22 characters with the comma and blank. A shorter last name leaves both as they
    // are, unlike ListName in the staff list.
    if (last.size() + first.size() > 20 && last.size() > 10) {
        if (first.size() > 10) first.resize(10);
        if (last.size() > 20 - first.size()) last.resize(20 - first.size());
    }
    return last + ", " + first;
}

// Rebuilds m_rows from both kinds, coaches first. A man is in when at least one of the 32 teams
// has an offer out to him or when he was hired this period; a contract alone doesn't list him.
void CStaffOffersDlg::BuildRows(const CStaffNames& names) {
    m_rows.clear();
    const int user = m_pBlocks->state->UserTeam();
    const int coachCount = m_pBlocks->counts->Coaches();
    auto add = [&](const auto& man, StaffKind kind, int index, int row) {
        bool offered = false;
        for (int t = 0; t < 32; ++t) offered |= man.OfferedSalary(t) > 0;
        if (!offered && man.Hired() != 1) return;
        Row r;
        r.row = row;
        r.kind = kind;
        r.man = index;
        const bool involved = (user >= 0 && user < 32 && man.OfferedSalary(user) > 0) || man.Team() == user;
        r.name = (involved ? "**" : "") + ListName(names.Last(man.LastNameId()), names.First(man.FirstNameId()));
        // Cut after the asterisks went on, so sorting by name keeps the user's men together as a
        // group.
        r.sortName = r.name.substr(0, kSortNameChars);
        int years = 0, team = kNoTeam;
        // For a hired man the signed contract is shown in place of an offer. His offer count stays
        // 0, which later gives the text "Hired" and puts him last when sorting by offers.
        if (man.Hired() == 1) {
            r.amount = man.Salary();
            years = man.ContractYears();
            team = man.Team();
        } else {
            for (int t = 0; t < 32; ++t) {
                if (man.OfferedSalary(t) <= 0) continue;
                ++r.offers;
                // Amount, years and team move together so that they describe one offer. The strict
                // comparison keeps the first of equal ones: if teams 3 and 9 both offer 250, team
                // 3 is shown.
                if (man.OfferedSalary(t) > r.amount)
                    r.amount = man.OfferedSalary(t), years = man.OfferedYears(t), team = t;
            }
        }
        r.offersText = r.offers > 0 ? std::to_string(r.offers) : "Hired";
        r.highOfferText = HighOfferText(r.amount, years);
        r.team = TeamCityAbbrev(team);
        m_rows.push_back(r);
    };
    // Here scouts are numbered after the coaches, the reverse of the staff list, so a row number
    // from one window can mean another man in the other.
    for (int i = 0; i < coachCount; ++i) add(m_pBlocks->coaches[static_cast<size_t>(i)], StaffKind::kCoach, i, i);
    for (int j = 0; j < m_pBlocks->counts->Scouts(); ++j)
        add(m_pBlocks->scouts[static_cast<size_t>(j)], StaffKind::kScout, j, coachCount + j);
}

int CStaffOffersDlg::CompareOfferRows(const Row& a, const Row& b, int column) {
    auto larger = [](int x, int y) { return x > y ? -1 : x < y ? 1 : 0; };
    switch (column) {
    case kColName: return CompareNoCase(a.sortName, b.sortName);
    // The larger value goes first, and kScout comes after kCoach in StaffKind, so scouts are
    // listed above coaches.
    case kColKind: return larger(static_cast<int>(a.kind), static_cast<int>(b.kind));
    case kColOffers: return larger(a.offers, b.offers);
    case kColHighOffer: return larger(a.amount, b.amount);
    case kColTeam: return CompareNoCase(a.team, b.team);
    default: return 0;
    }
}

// ---- the screen --------------------------------------------------------------------------------

void CStaffOffersDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_OFFERS, m_list);
}

BOOL CStaffOffersDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ColorScheme& c = SetUpColors();
    for (int i = 0; i < 7; ++i) m_buttons[i].SetUp(kButtonIds[i], this, c.buttonFace, c.buttonText, c.disabledText, 2);
    if (!BindLeague()) return TRUE;
    PrepareList(m_list);
    CRect client;
    m_list.GetClientRect(&client);
    for (int col = 0; col < kColumns; ++col) {
        const ColumnSpec& s = kColumnSpecs[col];
        m_list.InsertColumn(col, s.header, s.format, CLeagueLogic::ColumnWidth(s.share, 450, client, TRUE));
        m_list.StyleColumnHeader(col);
    }
    GetDlgItem(IDC_VIEW)->EnableWindow(FALSE);
    m_nSortColumn = kColKind;
    m_bSkipping = false;
    if (!FillList()) EndDialog(IDOK);
    return TRUE;
}

bool CStaffOffersDlg::FillList() {
    CStaffNames names;
    // The libraries are loaded before anything on screen is touched, so a failure leaves the
    // caption and the list as they were; callers close the window on false.
    if (!names.Load(*m_pBlocks->settings)) {
        ReportNameLibraryFailure(m_logic);
        return false;
    }
    const LeagueState& ls = *m_pBlocks->state;
    SetWindowText(WeekCaption(ls.Year(), ls.SubStage()).c_str());
    m_list.DeleteAllItems();
    BuildRows(names);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        const bool coach = r.kind == StaffKind::kCoach;
        const int item = m_list.InsertItem(static_cast<int>(i), r.name.c_str(), coach ? kIconCoach : kIconScout);
        m_list.SetItemData(item, static_cast<DWORD_PTR>(i));
        m_list.SetItemText(item, kColKind, coach ? "Coach" : "Scout");
        m_list.SetItemText(item, kColOffers, r.offersText);
        m_list.SetItemText(item, kColHighOffer, r.highOfferText);
        m_list.SetItemText(item, kColTeam, r.team);
    }
    FitLastColumn(m_list, kColTeam);
    m_list.UpdateStripeBackground();
    SortList();
    UpdateRowButtons();
    return true;
}

void CStaffOffersDlg::SortList() { SortListRows(m_list, m_rows, m_nSortColumn, &CompareOfferRows); }

void CStaffOffersDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(hdr);
    if (nm->iSubItem >= 0 && nm->iSubItem < kColumns) m_nSortColumn = nm->iSubItem;
    SortList();
    *result = 0;
}

// Returns null when nothing is selected or the item's data lies outside m_rows. The pointer leads
// into m_rows and is dead after the next FillList, so a caller must be done with it before
// refilling.
const CStaffOffersDlg::Row* CStaffOffersDlg::SelectedRow() const {
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (item < 0) return nullptr;
    const size_t row = static_cast<size_t>(m_list.GetItemData(item));
    return row < m_rows.size() ? &m_rows[row] : nullptr;
}

// The buttons that act on a row follow the selection; the week's commands end with the period.
void CStaffOffersDlg::UpdateRowButtons() {
    const Row* r = SelectedRow();
    CWnd* view = GetDlgItem(IDC_VIEW);
    bool withdraw = false;
    if (r) {
        view->SetWindowText(r->kind == StaffKind::kScout ? "&View Scout" : "&View Coach");
        const int user = m_pBlocks->state->UserTeam();
        if (user >= 0 && user < 32) {
            if (r->kind == StaffKind::kCoach) {
                const CoachRecord& c = m_pBlocks->coaches[static_cast<size_t>(r->man)];
                // Withdrawing needs an offer from the user's team and a man with no contract
                // years; once he has signed, the button goes off.
                withdraw = c.OfferedSalary(user) > 0 && c.ContractYears() == 0;
            } else {
                const ScoutRecord& s = m_pBlocks->scouts[static_cast<size_t>(r->man)];
                withdraw = s.OfferedSalary(user) > 0 && s.ContractYears() == 0;
            }
        }
    }
    view->EnableWindow(r != nullptr);
    GetDlgItem(IDC_WITHDRAW_OFFER)->EnableWindow(withdraw);
    const bool running = m_pBlocks->state->SubStage() < CStaffHiringPeriod::kEnded;
    GetDlgItem(IDC_END_STAGE)->EnableWindow(running);
    GetDlgItem(IDC_SKIP_REMAINING)->EnableWindow(running);
    KeepFocusOnEnabledButton();
}

// A button disabled while it has the focus would keep it, and the keyboard would be left with
// nothing to act on: the focus goes to the list, or else to Exit.
void CStaffOffersDlg::KeepFocusOnEnabledButton() {
    CWnd* focus = CWnd::GetFocus();
    if (!focus || focus->GetParent() != this || focus->IsWindowEnabled()) return;
    // An empty list offers nothing to move through, so Exit takes the focus then. The cast gives
    // both branches the same pointer type.
    GotoDlgCtrl(m_list.GetItemCount() > 0 ? static_cast<CWnd*>(&m_list) : GetDlgItem(IDOK));
}

void CStaffOffersDlg::OnClickList(NMHDR*, LRESULT* result) {
    // Reached from LVN_ITEMCHANGED as well as from a click, so moving the selection by keyboard
    // updates the buttons too.
    UpdateRowButtons();
    *result = 0;
}

void CStaffOffersDlg::OnDblClkList(NMHDR*, LRESULT* result) {
    OnViewStaff();
    *result = 0;
}

void CStaffOffersDlg::OnViewStaff() {
    const Row* selected = SelectedRow();
    if (!selected) return;
    const StaffKind kind = selected->kind;
    const int man = selected->man;
    std::unique_ptr<CStaffProfileDlg> profile;
    if (kind == StaffKind::kCoach) profile = std::make_unique<CViewCoachDlg>();
    else profile = std::make_unique<CViewScoutDlg>();
    CopyInputsTo(*profile);
    // The men of the selected kind in the order the list shows them.
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        const Row& r = m_rows[static_cast<size_t>(m_list.GetItemData(item))];
        // A profile window shows one kind, so the other kind is left out. With scout 4, coach 1
        // and scout 9 in the list and scout 9 chosen, the indexes are 4 and 9 and the position is
        // 1.
        if (r.kind != kind) continue;
        if (r.man == man) profile->m_nListPosition = static_cast<int>(profile->m_anStaffIndexes.size());
        profile->m_anStaffIndexes.push_back(r.man);
    }
    profile->DoModal();
    if (profile->m_bOfferMade == 1 && !FillList()) EndDialog(IDOK);
}

void CStaffOffersDlg::OnWithdrawOffer() {
    const Row* r = SelectedRow();
    if (!r) return;
    CStaffHiringPeriod(m_logic).WithdrawUserOffer(r->kind, r->man);
    if (!FillList()) EndDialog(IDOK);
}

void CStaffOffersDlg::OpenStaffList(int kind) {
    CStaffListDlg list;
    CopyInputsTo(list);
    list.m_nStaffKind = kind;
    list.DoModal();
    if (list.m_bOfferMade == 1 && !FillList()) EndDialog(IDOK);
}

void CStaffOffersDlg::OnListScouts() { OpenStaffList(CStaffListDlg::kScouts); }
void CStaffOffersDlg::OnListCoaches() { OpenStaffList(CStaffListDlg::kCoaches); }

// ---- ending weeks ------------------------------------------------------------------------------

bool CStaffOffersDlg::ConfirmStaffHired() {
    // Asks about each post that has no man under contract, coach first; one refusal stops the week
    // or the skip. A yes hires nobody here: the post stays open until CStaffHiringPeriod::EndStage
    // fills it at the period's end.
    CStaffHiringPeriod period(m_logic);
    const int user = m_pBlocks->state->UserTeam();
    if (!period.HasStaff(StaffKind::kCoach, user) && m_logic.ShowMessage(kMustHireCoach, "Must Hire Coach", 1) != kYes)
        return false;
    if (!period.HasStaff(StaffKind::kScout, user) && m_logic.ShowMessage(kMustHireScout, "Must Hire Scout", 1) != kYes)
        return false;
    return true;
}

void CStaffOffersDlg::EndStage() {
    LeagueState& ls = *m_pBlocks->state;
    if (ls.SubStage() >= CStaffHiringPeriod::kEnded) return;
    // The last week ends with every team staffed: the user's team may not leave it to chance
    // without saying so.
    if (ls.SubStage() == CStaffHiringPeriod::kLastWeek && !m_bSkipping && !ConfirmStaffHired()) return;
    {
        // This block ends its wait cursor before the refill, which may have to show a message.
        CWaitCursor wait;
        CStaffHiringPeriod(m_logic).EndStage();
    }
    // Cleared before the next test so that the last week of a skip goes on to the refill.
    if (ls.SubStage() >= CStaffHiringPeriod::kEnded) m_bSkipping = false;
    // While skipping, the weeks in between update just the caption. From week 1, EndStage runs
    // three times: the first two stop here and the third, reaching sub-stage 4, fills the list.
    if (m_bSkipping) {
        SetWindowText(WeekCaption(ls.Year(), ls.SubStage()).c_str());
        return;
    }
    if (!FillList()) EndDialog(IDOK);
}

void CStaffOffersDlg::OnEndStage() { EndStage(); }

void CStaffOffersDlg::OnSkipRemainingStages() {
    if (m_pBlocks->state->SubStage() >= CStaffHiringPeriod::kEnded) return;
    // Asked once before the first week is ended; m_bSkipping then keeps EndStage from asking again
    // at week 3.
    if (!ConfirmStaffHired()) return;
    if (m_logic.ShowMessage(kSkipQuestion, "Skip Remaining Stages", 1) != kYes) return;
    m_bSkipping = true;
    // The loop below relies on each EndStage moving the sub-stage on; without that it would not
    // finish.
    CWaitCursor wait;
    while (m_bSkipping && m_pBlocks->state->SubStage() < CStaffHiringPeriod::kEnded) EndStage();
}

// ---- closing -----------------------------------------------------------------------

// Every close ends the period once its last week is over: the offers go, and the men whose
// contracts ran out leave their former teams.
void CStaffOffersDlg::OnDestroy() {
    // The blocks may be absent when the window is destroyed after a failed bind. Before sub-stage
    // 4 nothing is cleared, so pending offers stay in the records for the next opening.
    if (m_pBlocks && m_pBlocks->state && m_pBlocks->state->SubStage() >= CStaffHiringPeriod::kEnded)
        CStaffHiringPeriod(m_logic).EndPeriod();
    CStaffScreenDlg::OnDestroy();
}
