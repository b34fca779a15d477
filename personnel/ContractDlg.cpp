/*
 * Lays out the negotiation grid and keeps it in step with one CContractOffer, which holds the
 * agent's demand, the working offer and the figures worked out from it. Typed amounts reach that
 * offer only through ParseEdits, which runs when an edit loses the focus, before a spin step and
 * before a submit; ShowOffer then writes the offer back into the edits with its costs and total.
 * The chosen incentive is kept apart in m_nIncentive and copied into the offer. OnInitDialog
 * attaches the league logic before it creates the offer, and closes the screen at once when there
 * is no league or no such player. Without permission to negotiate the same setup runs, and
 * ShowViewOnly then blanks and disables the offer's side.
 */
#include "personnel/ContractDlg.h"

#include <algorithm>

#include "controls/SchemeColors.h"
#include "personnel/FreeAgencyWeek.h"
#include "personnel/PersonnelLists.h"
#include "platform/RangeCtrls.h"

namespace {

using Sheet = FreeAgentOfferRecord;
using Offer = CContractOffer;
// Owner-drawn, because both buttons are CMarrBtn objects that OnInitDialog sets up with the
// scheme's colors.
constexpr DWORD kButton = BS_OWNERDRAW;

// Indexed like the offer's amounts: 0 is the bonus, 1-7 the seasons. The order must match the
// control ids counted up from IDC_NEW_OFFER.
const char* const kRowLabels[CContractDlg::kAmounts] = {"Signing Bonus", "This Season",   "Second Season",
                                                        "Third Season",  "Fourth Season", "Fifth Season",
                                                        "Sixth Season",  "Seventh Season"};

constexpr const char* kInvalidTitle = "Invalid Contract Offer";
// The spin buttons hold no amount. Each rests in the middle of its 0-100 range, so that both
// arrows always have room to move and report a step.
constexpr int kSpinMiddle = 50;

// The grid's columns (dialog units): row labels, the current contract (salary, bonus share,
// voidable incentive), the agent's demand, the New Offer edit with its spin button, and the
// cap cost. Row k (0 the bonus, 1-7 the seasons) lies at kGridTop + kRowStep x k.
constexpr int kLabelX = 7, kSalaryX = 68, kBonusX = 125, kVoidableX = 182, kRequestX = 257, kOfferX = 314, kSpinX = 370,
              kCostX = 383;
// Row 3 lies at 96 + 15 x 3 = 141. The last row, 7, lies at 201 and its edit of height 12 ends at
// 213, just above the note at 218; a larger step or another row needs the controls below moved
// too.
constexpr int kGridTop = 96, kRowStep = 15, kHeaderY = 84;

DialogTemplate MakeTemplate() {
    DialogTemplate t{CContractDlg::IDD, "Negotiate Player Contract", {0, 0, 448, 262}, {"Arial", 8}, {}, DS_CENTER};
    auto add = [&t](int id, Ctl kind, DlgRect r, const char* text = "", DWORD style = 0, DWORD ex = 0) {
        t.controls.push_back({id, kind, r, text, style, ex});
    };
    // The player, the room, the offer's value and its voidable last season on the left; his
    // wish to sign and the other clubs' offers on the right.
    add(CContractDlg::IDC_TITLE, Ctl::Edit, {7, 7, 210, 16}, "", ES_READONLY);
    add(IDC_STATIC, Ctl::Static, {7, 30, 104, 9}, "Maximum Cap Value Available");
    add(CContractDlg::IDC_MAX_CAP_VALUE, Ctl::Edit, {113, 28, 104, 12}, "", ES_READONLY);
    add(IDC_STATIC, Ctl::Static, {7, 46, 104, 9}, "Total Value of Offer");
    add(CContractDlg::IDC_TOTAL_VALUE, Ctl::Edit, {113, 44, 104, 12}, "", ES_READONLY);
    // The check box is as wide as the toolkit needs for its box and label in this font; any
    // narrower and the toolkit squeezes it below its least size on every layout.
    add(CContractDlg::IDC_VOIDABLE, Ctl::CheckBox, {7, 63, 92, 10}, "Last Season Voidable");
    add(CContractDlg::IDC_INCENTIVE, Ctl::ComboBox, {101, 61, 116, 120}, "",
        CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL);
    add(CContractDlg::IDC_DESIRE, Ctl::Static, {225, 7, 216, 9});
    add(IDC_STATIC, Ctl::GroupBox, {225, 18, 216, 58}, "Other Offers");
    add(CContractDlg::IDC_OTHER_OFFERS, Ctl::ReportList, {231, 29, 204, 42}, "",
        LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_OWNERDRAWFIXED, WS_EX_CLIENTEDGE);

    add(CContractDlg::IDC_CURRENT_SALARY_HEADER, Ctl::Static, {kSalaryX, kHeaderY, 54, 9}, "Current Salary");
    add(CContractDlg::IDC_CURRENT_BONUS_HEADER, Ctl::Static, {kBonusX, kHeaderY, 54, 9}, "Current Bonus");
    add(CContractDlg::IDC_VOIDABLE_HEADER, Ctl::Static, {kVoidableX, kHeaderY, 72, 9}, "Voidable");
    add(IDC_STATIC, Ctl::Static, {kRequestX, kHeaderY, 54, 9}, "Requesting");
    add(IDC_STATIC, Ctl::Static, {kOfferX, kHeaderY, 56, 9}, "New Offer");
    add(IDC_STATIC, Ctl::Static, {kCostX, kHeaderY, 58, 9}, "Cap Cost");
    // The bonus row has no current contract and no cap cost, so those columns start at season 1
    // and count from k - 1, while the others count from k. Season 3 thus uses current salary 1252
    // and cap cost 1266, but requesting 1245, edit 1229 and spin 1237. The texts sit two units
    // lower than the edits to line up with the text inside them.
    for (int k = 0; k < CContractDlg::kAmounts; ++k) {
        const int y = kGridTop + kRowStep * k;
        add(IDC_STATIC, Ctl::Static, {kLabelX, y + 2, 58, 9}, kRowLabels[k]);
        if (k > 0) {
            add(CContractDlg::IDC_CURRENT_SALARY + k - 1, Ctl::Static, {kSalaryX, y + 2, 54, 9});
            add(CContractDlg::IDC_CURRENT_BONUS + k - 1, Ctl::Static, {kBonusX, y + 2, 54, 9});
            // These ids do not run in season order, so they come from the table and cannot be
            // counted up from a first id: season 1 is 1287, season 3 is 1281.
            add(CContractDlg::kVoidableIds[k - 1], Ctl::Static, {kVoidableX, y + 2, 72, 9});
        }
        add(CContractDlg::IDC_REQUESTING + k, Ctl::Static, {kRequestX, y + 2, 54, 9});
        add(CContractDlg::IDC_NEW_OFFER + k, Ctl::Edit, {kOfferX, y, 56, 12}, "", ES_AUTOHSCROLL | WS_TABSTOP);
        add(CContractDlg::IDC_SPIN + k, Ctl::Spin, {kSpinX, y, 9, 12});
        if (k > 0) add(CContractDlg::IDC_CAP_COST + k - 1, Ctl::Static, {kCostX, y + 2, 58, 9});
    }
    add(IDC_STATIC, Ctl::Static, {7, 218, 434, 18},
        "If the voidable option is checked, the last season of the contract is voided if the player reaches the "
        "chosen incentive in the next to last season. The cap cost of a season is the salary, plus a pro-rated "
        "portion of the total bonus.");
    add(CContractDlg::IDC_SUBMIT_OFFER, Ctl::Button, {152, 241, 70, 14}, "&Submit Offer", kButton);
    add(IDOK, Ctl::Button, {226, 241, 70, 14}, "E&xit", kButton);
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

}  // namespace

const DialogTemplate& CContractDlg::Template() { return kTemplate; }

CContractDlg::CContractDlg() : CDialog(kTemplate) {}

// The three ranges cover eight ids each, kAmounts of them, so + 7 must change along with the
// number of rows. Exit has no entry here, which leaves IDOK to the base dialog.
BEGIN_MESSAGE_MAP(CContractDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_SUBMIT_OFFER, &CContractDlg::OnSubmitOffer)
    ON_BN_CLICKED(IDC_VOIDABLE, &CContractDlg::OnVoidable)
    ON_CBN_SELCHANGE(IDC_INCENTIVE, &CContractDlg::OnIncentiveChange)
    ON_EN_SETFOCUS(IDC_TITLE, &CContractDlg::OnTitleFocus)
    ON_NOTIFY(NM_SETFOCUS, IDC_OTHER_OFFERS, &CContractDlg::OnListFocus)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_NEW_OFFER, IDC_NEW_OFFER + 7, &CContractDlg::OnEditFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_NEW_OFFER, IDC_NEW_OFFER + 7, &CContractDlg::OnEditBlur)
    ON_NOTIFY_RANGE(UDN_DELTAPOS, IDC_SPIN, IDC_SPIN + 7, &CContractDlg::OnSpin)
END_MESSAGE_MAP()

// ---- texts -----------------------------------------------------------------------------------

std::vector<std::string> CContractDlg::OtherOfferRows(const LeagueBlocks& blocks, const int teamCities[32],
                                                      int player) {
    std::vector<std::string> rows;
    // The cast is needed only because the lookup takes a non-const league; the sheet is just read
    // here.
    const FreeAgentOfferRecord* sheet = OfferSheetOf(const_cast<LeagueBlocks&>(blocks), player);
    if (!sheet) return rows;
    // The team cities are an array of 32, so the count is held to that whatever the league says.
    const int teams = std::clamp(static_cast<int>(blocks.state->TeamCount()), 0, 32);
    const int user = blocks.state->UserTeam();
    for (int t = 0; t < teams; ++t) {
        if (!sheet->HasOfferFrom(t)) continue;
        // Two asterisks mark the user's own offer among the rows. The last argument says whether
        // the offer carries an incentive, which makes its last season voidable.
        rows.push_back((t == user ? "**" : "") + TeamCityAbbrev(blocks, teamCities, t) + " - " +
                       OfferTermsText(sheet->Offer(t, Sheet::kTotal), sheet->Offer(t, Sheet::kSeasons),
                                      sheet->Offer(t, Sheet::kIncentive) > 0));
    }
    return rows;
}

std::string CContractDlg::DesireText(const LeagueBlocks& blocks, int player) {
    const LeagueState& ls = *blocks.state;
    const PlayerRecord& p = blocks.players[static_cast<size_t>(player)];
    if (ls.Phase() != kPhaseFreeAgency || p.ContractYears() != 0) return "";
    const int stage = DesireToSignStage(p, player);
    // The wish is shown only while its stage is still ahead: with stage 3 the text appears in
    // sub-stage 2 and is gone from sub-stage 3 on. A stage of 0 or less means no wish to show.
    if (stage <= 0 || ls.SubStage() >= stage) return "";
    return "Player has indicated a desire to sign in stage " + std::to_string(stage);
}

// ---- the screen ------------------------------------------------------------------------------

BOOL CContractDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    // The opener may leave the colors unset; the default scheme stands in so that the buttons and
    // brushes below have something to read.
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnSubmit.SetUp(IDC_SUBMIT_OFFER, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    m_bContractDone = false;
    m_bParsing = false;
    m_bParsed = false;
    // m_pOffer is still empty when this exit is taken, which is why ParseEdits and OnSpin test it
    // before use.
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded() || m_nPlayer < 0 ||
        static_cast<size_t>(m_nPlayer) >= m_pBlocks->players.size()) {
        EndDialog(IDOK);
        return TRUE;
    }
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;

    CWnd* title = GetDlgItem(IDC_TITLE);
    // The old font is released first, so that the same dialog object can be opened more than once.
    // The size is in tenths of a point: 160 is 16 points.
    m_fntTitle.DeleteObject();
    m_fntTitle.CreatePointFont(160, "Arial");
    title->SetFont(&m_fntTitle);
    title->SetWindowText(m_szPlayerTitle);
    // The offer works with m_logic, so this must come after Attach.
    m_pOffer = std::make_unique<CContractOffer>(*m_pBlocks, m_logic, m_nPlayer);
    m_nUnderContract = UserPlayersUnderContract(*m_pBlocks);

    m_lstOffers.SubclassDlgItem(IDC_OTHER_OFFERS, this);
    m_lstOffers.m_pColors = m_pColors;
    m_lstOffers.m_bNoSelection = 1;
    UseIconStrip(m_lstOffers, m_images);
    CRect client;
    m_lstOffers.GetClientRect(&client);
    m_lstOffers.InsertColumn(0, "", LVCFMT_LEFT, client.Width() * 95 / 100);
    // The second column takes what the rounded-down 95 percent leaves, so the two fill the width
    // exactly: a width of 301 gives 285 and 16.
    m_lstOffers.InsertColumn(1, "", LVCFMT_LEFT, client.Width() - client.Width() * 95 / 100);

    // The room has to be worked out before maxCapValue is read for the next line.
    m_pOffer->ComputeRoom();
    SetText(IDC_MAX_CAP_VALUE, m_logic.FormatMoney(m_pOffer->maxCapValue));
    SetText(IDC_DESIRE, DesireText(*m_pBlocks, m_nPlayer));

    for (int k = 0; k < kAmounts; ++k) {
        auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_NEW_OFFER + k));
        edit->LimitText(12);
        auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN + k));
        spin->SetRange(0, 100);
        spin->SetPos(kSpinMiddle);
    }
    m_cboIncentive.SubclassDlgItem(IDC_INCENTIVE, this);
    m_cboIncentive.m_pColors = m_pColors;
    // Entry 0 stands for no incentive and must exist before ResetToDemand, which selects it. The
    // position's own incentives are added only when the user may negotiate.
    m_cboIncentive.AddString(Offer::IncentiveName(0));
    ResetToDemand();
    if (m_bMayNegotiate) {
        int first = 0, last = 0;
        Offer::IncentiveRange(m_pBlocks->players[static_cast<size_t>(m_nPlayer)].PositionGroup(), first, last);
        // When the range comes back as 0, the test for k >= 1 keeps the loop from adding the
        // no-incentive entry a second time.
        for (int k = first; k >= 1 && k <= last; ++k) m_cboIncentive.AddString(Offer::IncentiveName(k));
        m_cboIncentive.SetCurSel(0);
        // The keyboard starts on the bonus, the first amount of the offer.
        GotoDlgCtrl(GetDlgItem(IDC_NEW_OFFER));
        // FALSE tells the dialog that the focus has already been placed, so it does not move it to
        // the first control.
        return FALSE;
    }
    // This comes after ResetToDemand, which has filled the current contract and the other offers;
    // those stay, and only the demand and the offer are blanked.
    ShowViewOnly();
    return FALSE;
}

HBRUSH CContractDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CContractDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
    // The offer lives only as long as the window, so Offer() gives null afterwards.
    // m_bContractDone stays for the opener to read.
    m_pOffer.reset();
}

void CContractDlg::SetText(int id, const std::string& text) {
    if (CWnd* w = GetDlgItem(id)) w->SetWindowText(text.c_str());
}

void CContractDlg::ShowCurrentContract() {
    const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(m_nPlayer)];
    // Both tests are needed: the player must be on a team, not a free agent, and have contract
    // years left. Otherwise the headers are emptied along with the salary and bonus cells.
    const bool shown = p.Team() < kTeamFreeAgent && p.ContractYears() > 0;
    SetText(IDC_CURRENT_SALARY_HEADER, shown ? "Current Salary" : "");
    SetText(IDC_CURRENT_BONUS_HEADER, shown ? "Current Bonus" : "");
    SetText(IDC_VOIDABLE_HEADER, shown ? "Voidable" : "");
    // A season is shown while every season up to it has a salary.
    bool running = shown;
    for (int s = 1; s <= Offer::kSeasons; ++s) {
        running = running && p.Salary(s - 1) > 0;
        SetText(IDC_CURRENT_SALARY + s - 1, running ? m_logic.FormatMoney(p.Salary(s - 1)) : "");
        SetText(IDC_CURRENT_BONUS + s - 1, running ? m_logic.FormatMoney(p.Bonus(s - 1)) : "");
        SetText(kVoidableIds[s - 1], p.Clause(s - 1) > 0 ? Offer::IncentiveName(p.Clause(s - 1)) : "");
    }
}

void CContractDlg::ResetToDemand() {
    m_pOffer->ResetToDemand();
    ShowDemand();
}

// Shows the demand without touching the offer's amounts, so OnSubmitOffer can use it to show them
// just as Judge left them. The voidable choice is cleared on the screen and in m_nIncentive;
// ParseEdits carries that 0 into the offer before the next submit.
void CContractDlg::ShowDemand() {
    ShowCurrentContract();
    m_bVoidable = false;
    m_nIncentive = 0;
    static_cast<CButton*>(GetDlgItem(IDC_VOIDABLE))->SetCheck(BST_UNCHECKED);
    m_cboIncentive.SetCurSel(0);
    m_cboIncentive.EnableWindow(FALSE);
    // The demand runs until its first season without a salary.
    SetText(IDC_REQUESTING, m_logic.FormatMoney(m_pOffer->demandBonus));
    bool running = true;
    for (int s = 1; s <= Offer::kSeasons; ++s) {
        const int salary = m_pOffer->demandSalary[s - 1];
        // Season 1 is shown even with a salary of 0. With 0, 500, 0, 700 the first two seasons
        // appear and the rest stay blank, since running never turns true again.
        running = running && (s == 1 || salary > 0);
        SetText(IDC_REQUESTING + s, running ? m_logic.FormatMoney(salary) : "");
    }
    ShowOffer();
    FillOtherOffers();
}

// Writes every amount back, not just the changed one, because a new bonus can alter the cap cost
// of several seasons. Text that was typed but not yet parsed is lost, so ParseEdits must come
// first wherever it matters.
void CContractDlg::ShowOffer() {
    for (int k = 0; k < kAmounts; ++k) SetText(IDC_NEW_OFFER + k, m_logic.FormatMoney(m_pOffer->offer[k]));
    for (int s = 1; s <= Offer::kSeasons; ++s)
        SetText(IDC_CAP_COST + s - 1, m_logic.FormatMoney(m_pOffer->SeasonCapCost(s)));
    SetText(IDC_TOTAL_VALUE,
            std::string(m_logic.FormatMoney(m_pOffer->TotalValue())) + ", " +
                std::to_string(m_pOffer->SeasonsWithSalary()) + " yrs.");
}

// Rebuilds the list from the offer sheet, so it can be called again once a submitted offer has
// been recorded. The column is sized last because its width is measured from the rows.
void CContractDlg::FillOtherOffers() {
    m_lstOffers.DeleteAllItems();
    const std::vector<std::string> rows = OtherOfferRows(*m_pBlocks, m_anTeamCity, m_nPlayer);
    for (size_t i = 0; i < rows.size(); ++i) m_lstOffers.InsertItem(static_cast<int>(i), rows[i].c_str(), kRowIcon);
    m_lstOffers.SetColumnWidth(0, LVSCW_AUTOSIZE);
    m_lstOffers.UpdateStripeBackground();
}

void CContractDlg::ShowViewOnly() {
    for (int k = 0; k < kAmounts; ++k) {
        SetText(IDC_REQUESTING + k, "");
        SetText(IDC_NEW_OFFER + k, "");
        GetDlgItem(IDC_NEW_OFFER + k)->EnableWindow(FALSE);
        GetDlgItem(IDC_SPIN + k)->EnableWindow(FALSE);
    }
    for (int s = 1; s <= Offer::kSeasons; ++s) {
        SetText(IDC_CAP_COST + s - 1, "");
        GetDlgItem(IDC_CAP_COST + s - 1)->EnableWindow(FALSE);
    }
    GetDlgItem(IDC_SUBMIT_OFFER)->EnableWindow(FALSE);
    GetDlgItem(IDC_VOIDABLE)->EnableWindow(FALSE);
    static_cast<CButton*>(GetDlgItem(IDC_VOIDABLE))->SetCheck(BST_UNCHECKED);
    m_cboIncentive.SetCurSel(0);
    m_cboIncentive.EnableWindow(FALSE);
    // The limit is met from 60 players on: 59 leaves the field blank, 60 shows the text.
    SetText(IDC_TOTAL_VALUE, m_nUnderContract > 59 ? "Reached limit of 60 under contract" : "");
    // The edits are disabled by now, so the focus goes to Exit, which can still be used.
    if (CWnd* exit = GetDlgItem(IDOK)) GotoDlgCtrl(exit);
}

bool CContractDlg::ParseEdits() {
    // A message box takes the focus from the edit, which calls OnEditBlur and so this method
    // again. m_bParsing turns that inner call away; without it one bad amount could bring up a
    // second message.
    if (m_bParsing || !m_pOffer || !m_bMayNegotiate) return false;
    m_bParsing = true;
    m_bParsed = false;
    bool ok = true;
    // Amounts are stored one by one and the loop stops at the first refusal. If season 3 is
    // unreadable, the bonus and seasons 1 and 2 are already in the offer, and ShowOffer puts the
    // earlier amounts back into season 3 and those after it.
    for (int k = 0; k < kAmounts && ok; ++k) {
        int units = 0;
        const CContractOffer::Parse result = Offer::ParseAmount(GetDlgItem(IDC_NEW_OFFER + k)->GetWindowText(), units);
        if (result == CContractOffer::Parse::kInvalid) {
            m_logic.ShowMessage("Please select a valid value to offer this player", kInvalidTitle, 0);
            ShowOffer();
            ok = false;
        } else if (result == CContractOffer::Parse::kExcessive) {
            m_logic.ShowMessage(
                "Please select a valid amount to offer this player. Values of more than $2,000,000,000 are excessive.",
                kInvalidTitle, 0);
            // An excessive amount costs more than an unreadable one: the whole offer goes back to
            // the demand, and the voidable choice is cleared with it.
            ResetToDemand();
            ok = false;
        } else {
            m_pOffer->offer[k] = units;
        }
    }
    if (ok) {
        m_pOffer->offer[Offer::kIncentive] = m_nIncentive;
        ShowOffer();
        m_bParsed = true;
    }
    m_bParsing = false;
    return ok;
}

void CContractDlg::OnEditFocus(UINT id) {
    // Selects the whole amount, so that typing replaces it.
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(static_cast<int>(id)))) edit->SetSel(0, -1);
}

void CContractDlg::OnEditBlur(UINT) { ParseEdits(); }

void CContractDlg::OnSpin(UINT id, NMHDR* hdr, LRESULT* result) {
    *result = 0;
    if (!m_pOffer || !m_bMayNegotiate) return;
    const int k = static_cast<int>(id) - IDC_SPIN;
    const int delta = reinterpret_cast<NMUPDOWN*>(hdr)->iDelta;
    // Text still being typed is taken in first, so the step starts from what the edit shows. If
    // any of the eight amounts is refused, no step is made.
    if (!ParseEdits() || k < 0 || k >= kAmounts) return;
    // The up arrow raises the amount by $10,000, the down arrow lowers it.
    int& amount = m_pOffer->offer[k];
    // Only the sign of the delta counts, so a held arrow that reports larger steps still moves one
    // unit at a time. The down arrow at 0 stays at 0.
    amount = std::clamp(amount + (delta > 0 ? 1 : -1), 0, Offer::kMaxUnits);
    ShowOffer();
    static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(id)))->SetPos(kSpinMiddle);
    // The position is put back after the spin moves it, so the change is refused here.
    *result = 1;
}

void CContractDlg::OnVoidable() {
    // The flag is what counts, and the check box is set to match it. Checking the box only opens
    // the list; the incentive stays 0 until one is chosen.
    m_bVoidable = !m_bVoidable;
    static_cast<CButton*>(GetDlgItem(IDC_VOIDABLE))->SetCheck(m_bVoidable ? BST_CHECKED : BST_UNCHECKED);
    m_cboIncentive.EnableWindow(m_bVoidable ? TRUE : FALSE);
    if (!m_bVoidable) {
        m_cboIncentive.SetCurSel(0);
        m_nIncentive = 0;
        m_pOffer->offer[Offer::kIncentive] = 0;
    }
}

void CContractDlg::OnIncentiveChange() {
    const int sel = m_cboIncentive.GetCurSel();
    // The list position is not the incentive's number: with a range that starts at 5, entry 1 is
    // incentive 5. The number is therefore looked up from the entry's text, and no selection
    // counts as none.
    m_nIncentive = sel >= 0 ? Offer::IncentiveIndex(m_cboIncentive.GetLBText(sel)) : 0;
    m_pOffer->offer[Offer::kIncentive] = m_nIncentive;
}

// A read-only edit still gets a caret with the focus; the title should look like plain text.
void CContractDlg::OnTitleFocus() { GetDlgItem(IDC_TITLE)->HideCaret(); }

void CContractDlg::OnListFocus(NMHDR*, LRESULT* result) {
    *result = 0;
    m_lstOffers.HideCaret();
}

void CContractDlg::OnSubmitOffer() {
    // Judge works on the stored offer, so the edits are read once more, and nothing is submitted
    // while one of them is refused.
    if (!ParseEdits()) return;
    const CContractOffer::Answer answer = m_pOffer->Judge();
    switch (answer.check) {
    case CContractOffer::Check::kBelowMinimum: ShowDemand(); break;
    case CContractOffer::Check::kPending:
        // A confirmed pending offer keeps the screen open and refreshes the list of offers, while
        // a confirmed acceptance closes it. Unconfirmed, either one leaves the offer as it is for
        // further changes.
        if (answer.confirmed) {
            m_bContractDone = true;
            FillOtherOffers();
        }
        break;
    case CContractOffer::Check::kAccepted:
        if (answer.confirmed) {
            m_bContractDone = true;
            EndDialog(IDOK);
        }
        break;
    default: break;
    }
}
