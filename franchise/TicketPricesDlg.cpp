/*
 * Shows a team's seating, ticket prices, stadium facts and public support, and lets the user
 * change his own team's prices in the one phase that allows it. The prices pass through three
 * places: TakeUserTeamBlock copies the team's finance words into a block, OnInitDialog builds a
 * price sheet from that block, and the edits work on the sheet. OnOK puts the sheet back into the
 * block, and WritePricesBack carries the block's prices into the league. ShowTeam refills the
 * screen whenever another team is picked, while the sheet stays with the user's team.
 */
#include "franchise/TicketPricesDlg.h"

#include <algorithm>

#include "franchise/CityInfoDlg.h"
#include "franchise/FranchiseTexts.h"
#include "personnel/StaffScreen.h"
#include "platform/Edit.h"
#include "platform/RangeCtrls.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_TABSTOP;
constexpr DWORD kList = LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_OWNERDRAWFIXED;
constexpr int kSpinMiddle = 50;

const char* const kSectionNames[6] = {"Upper Deck", "End Zone", "Mezzanine", "Sidelines", "Club Seats", "Luxury Boxes"};

// The team and its home town across the top; the seating group with the four general sections
// on the left (seats, price per game) and the club seats and boxes on the right (number, price
// per season); below it the stadium facts, and beside them the fans' support and the city
// button; the plan's state and OK and Cancel at the bottom.
constexpr int kRowTop = 45, kRowStep = 14;
constexpr int kLeftLabel = 13, kLeftSeats = 90, kLeftPrice = 145, kRightLabel = 232, kRightNumber = 286,
              kRightPrice = 322;

DialogTemplate MakeTemplate() {
    DialogTemplate t{
        CTicketPricesDlg::IDD, "Ticket Prices and Stadium Information", {0, 0, 420, 266}, {"Arial", 8}, {}, DS_CENTER};
    auto add = [&t](int id, Ctl kind, DlgRect r, const char* text = "", DWORD style = 0, DWORD ex = 0) {
        t.controls.push_back({id, kind, r, text, style, ex});
    };
    add(CTicketPricesDlg::IDC_TEAM, Ctl::ComboBox, {7, 7, 190, 160}, "",
        CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP);
    add(IDC_STATIC, Ctl::Static, {205, 9, 44, 9}, "Home Town:");
    add(CTicketPricesDlg::IDC_HOME_TOWN, Ctl::Static, {251, 9, 162, 9});
    add(IDC_STATIC, Ctl::GroupBox, {7, 24, 406, 90}, "Seating and Ticket Prices");
    add(IDC_STATIC, Ctl::Static, {kLeftSeats, 34, 50, 9}, "# Seats");
    add(IDC_STATIC, Ctl::Static, {kLeftPrice, 34, 70, 9}, "Price per Game");
    add(IDC_STATIC, Ctl::Static, {kRightNumber, 34, 34, 9}, "Number");
    add(IDC_STATIC, Ctl::Static, {kRightPrice, 34, 66, 9}, "Price per Season");
    // Price and spin ids run on from their first id in seat-kind order, which lets the message map
    // catch them as ranges and the handlers get the kind by subtraction.
    for (int k = 0; k < kSeatKinds; ++k) {
        const bool left = k < 4;
        // Kinds 4 and 5 start again at the top of the right half: the boxes get 45 + 14 * (5 - 4)
        // = 59, level with the end zone.
        const int y = kRowTop + kRowStep * (left ? k : k - 4);
        add(IDC_STATIC, Ctl::Static, {left ? kLeftLabel : kRightLabel, y + 2, left ? 72 : 52, 9}, kSectionNames[k]);
        // ShowTeam fills the box count through IDC_BOXES, so that id has to be IDC_CLUB_SEATS + 1;
        // the four section counts likewise follow on from IDC_SEATS.
        const int countId = left ? CTicketPricesDlg::IDC_SEATS + k : CTicketPricesDlg::IDC_CLUB_SEATS + k - 4;
        add(countId, Ctl::Static, {left ? kLeftSeats : kRightNumber, y + 2, left ? 50 : 34, 9});
        const int priceX = left ? kLeftPrice : kRightPrice;
        add(CTicketPricesDlg::IDC_PRICE + k, Ctl::Edit, {priceX, y, 56, 12}, "", kEdit, WS_EX_CLIENTEDGE);
        add(CTicketPricesDlg::IDC_SPIN + k, Ctl::Spin, {priceX + 57, y, 9, 12});
    }
    add(IDC_STATIC, Ctl::GroupBox, {7, 118, 196, 110}, "Stadium");
    add(CTicketPricesDlg::IDC_STADIUM, Ctl::ReportList, {13, 129, 184, 94}, "", kList, WS_EX_CLIENTEDGE);
    // Wide enough that the fans' list shows "Public Support for New Stadium" whole in its
    // first column.
    add(IDC_STATIC, Ctl::GroupBox, {209, 118, 204, 46}, "Fans and Public");
    add(CTicketPricesDlg::IDC_SUPPORT, Ctl::ReportList, {215, 129, 192, 30}, "", kList, WS_EX_CLIENTEDGE);
    add(CTicketPricesDlg::IDC_VIEW_CITY, Ctl::Button, {253, 172, 116, 14}, "View &City Information", kButton);
    add(CTicketPricesDlg::IDC_PLAN_STATUS, Ctl::Static, {7, 232, 406, 9});
    add(IDOK, Ctl::Button, {130, 245, 70, 14}, "OK", kButton);
    add(IDCANCEL, Ctl::Button, {220, 245, 70, 14}, "Cancel", kButton);
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

}  // namespace

const DialogTemplate& CTicketPricesDlg::Template() { return kTemplate; }

CTicketPricesDlg::CTicketPricesDlg() : CFranchiseScreen(kTemplate) {}

BEGIN_MESSAGE_MAP(CTicketPricesDlg, CFranchiseScreen)
    ON_CBN_SELCHANGE(IDC_TEAM, &CTicketPricesDlg::OnSelChangeTeam)
    ON_BN_CLICKED(IDC_VIEW_CITY, &CTicketPricesDlg::OnViewCity)
    ON_NOTIFY_RANGE(UDN_DELTAPOS, IDC_SPIN, IDC_SPIN + kSeatKinds - 1, &CTicketPricesDlg::OnSpin)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_PRICE, IDC_PRICE + kSeatKinds - 1, &CTicketPricesDlg::OnEditFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_PRICE, IDC_PRICE + kSeatKinds - 1, &CTicketPricesDlg::OnEditLeft)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CTicketPricesDlg::TakeUserTeamBlock() {
    // The block has to be filled before the dialog opens, because OnInitDialog takes the starting
    // prices from it.
    const TeamRecord& team = m_pBlocks->teams[static_cast<size_t>(m_pBlocks->state->UserTeam())];
    for (int k = 0; k < TeamRecord::kFinanceBlockSize; ++k) m_anTeamBlock[k] = team[TeamRecord::kFinanceBlock + k];
}

void CTicketPricesDlg::WritePricesBack() const {
    TeamRecord& team = m_pBlocks->teams[static_cast<size_t>(m_pBlocks->state->UserTeam())];
    for (int k = 0; k <= kSeatKinds; ++k) team.SetTicketPrice(k, m_anTeamBlock[kPriceWord + k]);
}

bool CTicketPricesDlg::Editable() const {
    // Outside this phase, or with another team on screen, the edits are disabled and Validate
    // skips reading them.
    return m_pBlocks->state->Phase() == kPhaseBeforeFreeAgency && m_nShownTeam == m_pBlocks->state->UserTeam();
}

std::vector<CTicketPricesDlg::Fact> CTicketPricesDlg::StadiumFacts(int t) const {
    const TeamRecord& team = Team(t);
    const int year = m_pBlocks->state->Year();
    std::vector<Fact> facts = {{"Capacity", SeatCountText(team.Seats())},
                               {"Year Opened", std::to_string(team.StadiumOpened())},
                               {"Stadium Type", StadiumTypeName(team.StadiumType())}};
    // An attendance row appears only when there is a figure for it. In the year 2001 this one is
    // labelled "2000 Attendance", and the current season's row waits for the first home game
    // played.
    if (team.LastSeasonAttendance() > 0)
        facts.push_back({std::to_string(year - 1) + " Attendance", SeatCountText(team.LastSeasonAttendance())});
    if (const int now = SeasonAttendance(*m_pBlocks, t); now > 0)
        facts.push_back({std::to_string(year) + " Attendance", SeatCountText(now)});
    facts.push_back({"Stadium Condition", ConditionWord(team.StadiumCondition())});
    facts.push_back({"Turf Condition", ConditionWord(team.TurfCondition())});
    facts.push_back({"Parking Lot Condition", ConditionWord(team.ParkingCondition())});
    return facts;
}

// ---- screen ----------------------------------------------------------------------------------

BOOL CTicketPricesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const int kButtons[] = {IDOK, IDCANCEL, IDC_VIEW_CITY};
    InitCommon(m_buttons, kButtons, 3);
    m_bChanged = false;
    const int user = m_pBlocks->state->UserTeam();
    m_nShownTeam = std::clamp(user, 0, std::max(TeamCount() - 1, 0));

    m_cboTeam.SubclassDlgItem(IDC_TEAM, this);
    m_cboTeam.m_pColors = m_pColors;
    // The entries are added in team order, which lets SetCurSel take the team index.
    // OnSelChangeTeam looks the team up by this same text, so both places must build it alike.
    for (int t = 0; t < TeamCount(); ++t)
        m_cboTeam.AddString(CityNameOf(*m_pBlocks, m_anTeamCity[t]) + " " + m_szNicknames[t]);
    m_cboTeam.SetCurSel(m_nShownTeam);

    PrepareList(m_lstSupport, IDC_SUPPORT, true);
    PrepareList(m_lstStadium, IDC_STADIUM, true);
    CRect client;
    m_lstSupport.GetClientRect(&client);
    m_lstSupport.InsertColumn(0, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(160, 255, client, FALSE));
    m_lstSupport.InsertColumn(1, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(95, 255, client, FALSE));
    // The standing against the league is drawn as a rating badge with its word.
    m_lstSupport.m_nCellKind[1] = kCellRatingBadge;
    m_lstStadium.GetClientRect(&client);
    m_lstStadium.InsertColumn(0, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(50, 100, client, FALSE));
    m_lstStadium.InsertColumn(1, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(50, 100, client, FALSE));
    for (CMarrList* list : {&m_lstSupport, &m_lstStadium})
        for (int k = 0; k < 2; ++k) list->StyleColumnHeader(k);

    for (int k = 0; k < kSeatKinds; ++k) {
        static_cast<CEdit*>(GetDlgItem(IDC_PRICE + k))->LimitText(19);
        auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN + k));
        // The spin holds no price. It rests at 50 between 0 and 100 so that it has room to move
        // either way, and OnSpin uses only the direction.
        spin->SetRange(0, 100);
        spin->SetPos(kSpinMiddle);
    }
    const TeamRecord& own = Team(m_pBlocks->state->UserTeam());
    // The sheet belongs to the user's team whichever team is shown, and it is made before ShowTeam
    // because ShowPrices reads it.
    m_pSheet =
        std::make_unique<CTicketPriceSheet>(&m_anTeamBlock[kPriceWord], own.ClubSeats() > 0, own.LuxuryBoxes() > 0);
    ShowTeam();
    return TRUE;
}

void CTicketPricesDlg::ShowTeam() {
    const TeamRecord& team = Team(m_nShownTeam);
    m_lstSupport.DeleteAllItems();
    const std::pair<const char*, int> support[2] = {{"Fan Loyalty", TeamRecord::kFanLoyalty},
                                                    {"Public Support for New Stadium", TeamRecord::kPublicSupport}};
    for (const auto& [label, word] : support) {
        const int row = m_lstSupport.InsertItem(m_lstSupport.GetItemCount(), label, kRowIcon);
        m_lstSupport.SetItemText(row, 1, std::to_string(RelativeToLeague(*m_pBlocks, m_nShownTeam, word)).c_str());
    }
    m_lstStadium.DeleteAllItems();
    for (const Fact& f : StadiumFacts(m_nShownTeam)) {
        const int row = m_lstStadium.InsertItem(m_lstStadium.GetItemCount(), f.label.c_str(), kRowIcon);
        m_lstStadium.SetItemText(row, 1, f.value.c_str());
    }
    FitLastColumn(m_lstSupport, 1);
    FitLastColumn(m_lstStadium, 1);
    m_lstSupport.UpdateStripeBackground();
    m_lstStadium.UpdateStripeBackground();
    SetText(IDC_PLAN_STATUS, PlanStatusText(team));

    int sections[4];
    StadiumSections(team, sections);
    for (int s = 0; s < 4; ++s) SetText(IDC_SEATS + s, SeatCountText(sections[s]));
    SetText(IDC_CLUB_SEATS, SeatCountText(team.ClubSeats()));
    SetText(IDC_BOXES, std::to_string(team.LuxuryBoxes()));

    const bool editable = Editable();
    for (int k = 0; k < kSeatKinds; ++k) {
        // A kind the stadium does not have stays closed even in the right phase: its edit is
        // disabled and its spin hidden, and the sheet accepts a 0 there.
        const bool lacking =
            (k == kClubSeatPrice && team.ClubSeats() <= 0) || (k == kBoxPrice && team.LuxuryBoxes() <= 0);
        Enable(IDC_PRICE + k, editable && !lacking);
        Show(IDC_SPIN + k, editable && !lacking);
    }
    SetText(IDC_HOME_TOWN, CityNameOf(*m_pBlocks, team.City()));
    ShowPrices();
}

void CTicketPricesDlg::ShowPrices() {
    const bool user = m_nShownTeam == m_pBlocks->state->UserTeam();
    for (int k = 0; k < kSeatKinds; ++k) {
        // The user's team is read from the sheet so that changes not yet confirmed survive a look
        // at another team; the other teams come from their records.
        const int price = user ? m_pSheet->Price(k) : Team(m_nShownTeam).TicketPrice(k);
        SetText(IDC_PRICE + k, PriceText(price, k == kBoxPrice));
    }
}

bool CTicketPricesDlg::Validate() {
    // Must come before the edits are read: with another team shown they hold that team's prices,
    // which would otherwise go into the user's sheet. Returning true still lets OK close the
    // screen.
    if (!Editable()) return true;
    std::string texts[kSeatKinds];
    for (int k = 0; k < kSeatKinds; ++k) texts[k] = TextOf(IDC_PRICE + k);
    const CTicketPriceSheet::Refusal refusal = m_pSheet->Enter(texts);
    if (refusal) m_logic.ShowMessage(refusal.text.c_str(), refusal.title.c_str(), 0);
    // Rewrites all six edits even after a refusal. If the upper deck reads "50" and the end zone
    // "abc", 50 is kept, while the end zone and the four edits after it go back to their last
    // prices.
    ShowPrices();
    return !refusal;
}

void CTicketPricesDlg::OnSelChangeTeam() {
    // Runs while m_nShownTeam still names the user's team, since the edits hold his typed prices
    // until ShowTeam overwrites them. A refusal shows its message but does not stop the switch.
    if (m_nShownTeam == m_pBlocks->state->UserTeam()) Validate();
    const int sel = m_cboTeam.GetCurSel();
    if (sel < 0) return;
    const std::string chosen = m_cboTeam.GetLBText(sel);
    for (int t = 0; t < TeamCount(); ++t)
        if (CityNameOf(*m_pBlocks, m_anTeamCity[t]) + " " + m_szNicknames[t] == chosen) m_nShownTeam = t;
    ShowTeam();
}

void CTicketPricesDlg::OnSpin(UINT id, NMHDR* hdr, LRESULT* result) {
    // The spin's position is put back after each step, so its own move is refused.
    *result = 1;
    const int kind = static_cast<int>(id) - IDC_SPIN;
    // Takes the typed texts before stepping, as ShowPrices would otherwise wipe them out. With
    // "45" typed, a step up first takes 45 and then makes it 46; after a refusal no step is made.
    if (!Validate()) return;
    m_pSheet->Step(kind, reinterpret_cast<NMUPDOWN*>(hdr)->iDelta > 0);
    ShowPrices();
    static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(id)))->SetPos(kSpinMiddle);
}

void CTicketPricesDlg::OnEditFocus(UINT id) {
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(static_cast<int>(id)))) edit->SetSel(0, -1);
}

// A price the user typed shows as money once he leaves its edit, as the screen will take it
// ("45" reads "$45"). Only the text changes: the working prices are still taken by the
// validation of a spin, a team change or OK, and a text that cannot be taken stays as typed
// until that validation tells him why.
void CTicketPricesDlg::OnEditLeft(UINT id) {
    const int kind = static_cast<int>(id) - IDC_PRICE;
    // The sheet is null until near the end of OnInitDialog, so a focus message arriving earlier is
    // ignored.
    if (!m_pSheet || !Editable() || kind < 0 || kind >= kSeatKinds) return;
    std::string texts[kSeatKinds];
    // Enter judges all six texts, so the other five are filled from the sheet; an unfinished text
    // in another edit then cannot block this one.
    for (int k = 0; k < kSeatKinds; ++k)
        texts[k] = k == kind ? TextOf(static_cast<int>(id)) : PriceText(m_pSheet->Price(k), k == kBoxPrice);
    // Enter stores what it accepts, so it works on a copy and the real sheet keeps its prices.
    CTicketPriceSheet trial = *m_pSheet;
    if (trial.Enter(texts)) return;
    const std::string shown = PriceText(trial.Price(kind), kind == kBoxPrice);
    if (TextOf(static_cast<int>(id)) != shown) SetText(static_cast<int>(id), shown);
}

void CTicketPricesDlg::OnViewCity() {
    CCityInfoDlg info;
    info.TakeLeagueFrom(*this);
    info.m_nCity = Team(m_nShownTeam).City();
    info.DoModal();
}

void CTicketPricesDlg::OnOK() {
    if (!Validate()) return;
    // With another team on screen Validate reads nothing, and the sheet still supplies the user's
    // own prices here, including changes made before the switch.
    for (int k = 0; k < kSeatKinds; ++k) m_anTeamBlock[kPriceWord + k] = m_pSheet->Price(k);
    // Set even when no price differs from before: it records that the user confirmed, and the
    // league's own record is not changed here.
    m_bChanged = true;
    CDialog::OnOK();
}
