/*
 * Shows one player of a list at a time, either as a statistics table or as information, scouting
 * and honors lists, with buttons to act on him. RunPlayerReport fills the inputs and runs the
 * dialog; OnInitDialog then drops unusable list entries and settles the current player, on whom
 * the later methods rely. Stepping, switching views and most actions end in Refresh, which refills
 * only the visible view and then recomputes the buttons from the league data. Other screens are
 * reached through callbacks in m_screens, and an absent callback disables its button or link.
 * Changes are gathered in two flags that RunPlayerReport hands back once the dialog closes.
 */
#include "roster/PlayerReportDlg.h"

#include <algorithm>
#include <cstring>

#include "league/TeamLabels.h"
#include "platform/DataExchange.h"
#include "roster/AgentProfileDlg.h"
#include "roster/PlayerInfoPage.h"
#include "roster/ScoutingAndHonors.h"
#include "roster/SeasonRows.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP;
// Category buttons have consecutive ids starting here, and categories are numbered from 1, so
// category c belongs to id kCategoryIds + c - 1. The captions below follow the same order.
constexpr int kCategoryIds = CPlayerReportDlg::IDC_PASSING;
constexpr const char* kCategoryCaptions[kCategories] = {"P&assing", "R&ushing",    "&Receiving", "Return&s", "&Kicking",
                                                        "&Defense", "Pass &Cover", "&Blocking",  "&Misc."};
// The order must match both the ids counted from IDC_INACTIVE_ROSTER and the indexes of
// ActionState::enabled, since one loop counter serves all three.
constexpr const char* kActionCaptions[CPlayerReportDlg::kActionButtons] = {
    "Inactive Roster", "Injured Reserve", "Designation", "Change Position", "Change Number", "Release Player"};
constexpr const char* kActivate = "Activate Player";
constexpr const char* kViewContract = "Vi&ew Contract";
constexpr const char* kOfferContract = "Off&er Contract";
constexpr const char* kNegotiateSalary = "N&egotiate Salary";

// 422 x 262: the title at the top left and the two view buttons at the top right; under them
// one row of buttons, the nine categories or the seven actions; then the statistics list, or the
// Player Information group on the left beside the Scouting Report and Honors groups; along the
// bottom the contract button, Franchise Salaries, Exit, Prev and Next. Buttons are 14 high.
DialogTemplate MakeTemplate() {
    using R = CPlayerReportDlg;
    DialogTemplate t{R::IDD, "Player Report", {0, 0, 422, 262}, {"Arial", 8}, {}, DS_CENTER};
    auto& c = t.controls;
    c.push_back({R::IDC_TITLE, Ctl::Edit, {7, 7, 204, 20}, "", ES_CENTER | ES_MULTILINE | ES_READONLY});
    c.push_back({R::IDC_VIEW_STATISTICS, Ctl::Button, {231, 7, 90, 14}, "&View Statistics", kButton});
    c.push_back({R::IDC_VIEW_INFORMATION, Ctl::Button, {325, 7, 90, 14}, "View Player &Information", kButton});
    for (int k = 0; k < kCategories; ++k)
        c.push_back({kCategoryIds + k, Ctl::Button, {7 + 45 * k, 31, 44, 14}, kCategoryCaptions[k], kButton, 0, true});
    // Six buttons at a step of 58 put the last at x = 297, ending at 353, which leaves room for
    // Change Name at 355 in the same row.
    for (int k = 0; k < R::kActionButtons; ++k)
        c.push_back({R::IDC_INACTIVE_ROSTER + k, Ctl::Button, {7 + 58 * k, 31, 56, 14}, kActionCaptions[k], kButton});
    c.push_back({R::IDC_CHANGE_NAME, Ctl::Button, {355, 31, 60, 14}, "Change Name", kButton});
    c.push_back({R::IDC_STATISTICS, Ctl::ReportList, {7, 49, 408, 188}, "", kList, WS_EX_CLIENTEDGE, true});
    c.push_back({R::IDC_INFORMATION_GROUP, Ctl::GroupBox, {7, 49, 200, 188}, "Player Information"});
    c.push_back({R::IDC_INFORMATION, Ctl::ReportList, {13, 60, 188, 171}, "", kList | LVS_NOCOLUMNHEADER});
    c.push_back({R::IDC_SCOUTING_GROUP, Ctl::GroupBox, {213, 49, 202, 140}, "Scouting Report"});
    c.push_back({R::IDC_SCOUTING_REPORT, Ctl::ReportList, {219, 60, 190, 123}, "", kList | LVS_NOCOLUMNHEADER});
    c.push_back({R::IDC_HONORS_GROUP, Ctl::GroupBox, {213, 193, 202, 44}, "Honors"});
    c.push_back({R::IDC_HONORS, Ctl::ReportList, {219, 204, 190, 27}, "", kList | LVS_NOCOLUMNHEADER});
    c.push_back({R::IDC_CONTRACT, Ctl::Button, {7, 242, 80, 14}, kNegotiateSalary, kButton});
    c.push_back({R::IDC_FRANCHISE_SALARIES, Ctl::Button, {89, 242, 80, 14}, "&Franchise Salaries", kButton});
    c.push_back({IDOK, Ctl::Button, {171, 242, 80, 14}, "E&xit", kButton});
    c.push_back({R::IDC_PREV, Ctl::Button, {253, 242, 80, 14}, "&Prev", kButton});
    c.push_back({R::IDC_NEXT, Ctl::Button, {335, 242, 80, 14}, "&Next", kButton});
    return t;
}
// Built once during static initialization; the constructor and Template() both refer to this one
// object.
const DialogTemplate kTemplate = MakeTemplate();

// The controls of each view; the rest (title, view buttons, the bottom row) show in both.
constexpr int kInformationOnly[] = {CPlayerReportDlg::IDC_INACTIVE_ROSTER, CPlayerReportDlg::IDC_INJURED_RESERVE,
                                    CPlayerReportDlg::IDC_DESIGNATION,     CPlayerReportDlg::IDC_CHANGE_POSITION,
                                    CPlayerReportDlg::IDC_CHANGE_NUMBER,   CPlayerReportDlg::IDC_RELEASE_PLAYER,
                                    CPlayerReportDlg::IDC_CHANGE_NAME,     CPlayerReportDlg::IDC_INFORMATION_GROUP,
                                    CPlayerReportDlg::IDC_INFORMATION,     CPlayerReportDlg::IDC_SCOUTING_GROUP,
                                    CPlayerReportDlg::IDC_SCOUTING_REPORT, CPlayerReportDlg::IDC_HONORS_GROUP,
                                    CPlayerReportDlg::IDC_HONORS};

constexpr int kOffTheRoster = 60;  // contracted players that close a roster to offers

}  // namespace

const DialogTemplate& CPlayerReportDlg::Template() { return kTemplate; }

CPlayerReportDlg::CPlayerReportDlg() : CRosterScreenDlg(kTemplate) {}

// The category buttons share one handler through an id range, so no other button's id may fall
// between IDC_PASSING and IDC_MISC.
BEGIN_MESSAGE_MAP(CPlayerReportDlg, CRosterScreenDlg)
    ON_BN_CLICKED(IDC_PREV, &CPlayerReportDlg::OnPrev)
    ON_BN_CLICKED(IDC_NEXT, &CPlayerReportDlg::OnNext)
    ON_BN_CLICKED(IDC_VIEW_STATISTICS, &CPlayerReportDlg::OnViewStatistics)
    ON_BN_CLICKED(IDC_VIEW_INFORMATION, &CPlayerReportDlg::OnViewPlayerInformation)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PASSING, IDC_MISC, &CPlayerReportDlg::OnCategory)
    ON_BN_CLICKED(IDC_CONTRACT, &CPlayerReportDlg::OnNegotiateSalary)
    ON_BN_CLICKED(IDC_FRANCHISE_SALARIES, &CPlayerReportDlg::OnFranchiseSalaries)
    ON_BN_CLICKED(IDC_INACTIVE_ROSTER, &CPlayerReportDlg::OnInactiveRoster)
    ON_BN_CLICKED(IDC_INJURED_RESERVE, &CPlayerReportDlg::OnInjuredReserve)
    ON_BN_CLICKED(IDC_DESIGNATION, &CPlayerReportDlg::OnDesignation)
    ON_BN_CLICKED(IDC_CHANGE_POSITION, &CPlayerReportDlg::OnChangePosition)
    ON_BN_CLICKED(IDC_CHANGE_NUMBER, &CPlayerReportDlg::OnChangeNumber)
    ON_BN_CLICKED(IDC_RELEASE_PLAYER, &CPlayerReportDlg::OnReleasePlayer)
    ON_BN_CLICKED(IDC_CHANGE_NAME, &CPlayerReportDlg::OnChangeName)
    ON_NOTIFY(NM_CLICK, IDC_STATISTICS, &CPlayerReportDlg::OnClickStatisticsList)
    ON_NOTIFY(NM_CLICK, IDC_INFORMATION, &CPlayerReportDlg::OnClickInfoList)
    ON_EN_SETFOCUS(IDC_TITLE, &CPlayerReportDlg::OnSetFocusTitle)
END_MESSAGE_MAP()

void CPlayerReportDlg::FillInputs(LeagueBlocks& blocks, ColorScheme* colors) {
    // Must run before the dialog opens: OnInitDialog builds the team labels from the nicknames and
    // cities gathered here.
    m_pBlocks = &blocks;
    m_pColors = colors;
    // The count is held to the 32 slots of the arrays, and a league without state gives 0, so that
    // no settings or team records are read.
    const int teams = blocks.state ? std::clamp(blocks.state->TeamCount(), 0, 32) : 0;
    // Every slot is cleared first, so slots past the league's teams hold an empty nickname and
    // city 0 rather than values from an earlier fill.
    for (int t = 0; t < 32; ++t) {
        std::memset(m_szNicknames[t], 0, sizeof m_szNicknames[t]);
        m_nTeamCities[t] = 0;
        if (t >= teams) continue;
        CopyToSlot(m_szNicknames[t], sizeof m_szNicknames[t], blocks.settings->Nickname(t));
        if (static_cast<size_t>(t) < blocks.teams.size())
            m_nTeamCities[t] = blocks.teams[static_cast<size_t>(t)].City();
    }
}

// ---- rules -------------------------------------------------------------------------------------

CPlayerReportDlg::ActionState CPlayerReportDlg::ComputeActionState(const LeagueBlocks& blocks, int player) {
    // Needs a loaded state and a valid player index; neither is checked. The rules run in order
    // and later ones override earlier ones: team and contract first, then roster status, roster
    // size, injuries, the franchise rule and last the phase of the year.
    const LeagueState& ls = *blocks.state;
    const PlayerRecord& p = blocks.players[static_cast<size_t>(player)];
    const int user = ls.UserTeam();
    const int phase = ls.Phase();
    const int team = p.Team();
    const bool expired = p.Designation() == kDesignationExpired;
    ActionState s;
    // Sets all six action buttons at once. After the branches on the player's team have called it,
    // the remaining rules only switch single buttons off, never on.
    auto setSix = [&s](bool on) { std::fill(std::begin(s.enabled), std::end(s.enabled), on); };

    // Another team's player is only looked at, unless his contract ran out after five years; a
    // retired player or a hall-of-famer has no contract to show.
    if (team != user && !(expired && p.Experience() >= 5) && team != kTeamFreeAgent) {
        setSix(false);
        s.contractCaption = kViewContract;
        s.mayNegotiate = false;
        // Team codes from kTeamRetiredFrom upward leave the contract button disabled. Returning
        // here also skips the roster-size and phase rules below.
        s.contractEnabled = team < kTeamRetiredFrom;
        return s;
    }
    // This branch holds the user's own players and other teams' players with an expired contract
    // and at least five years of experience. For the latter setSix disables all six actions, yet
    // the contract can still be offered: with four years he was turned away above, with five he
    // arrives here.
    if (team < kTeamFreeAgent) {
        setSix(team == user);
        s.mayNegotiate = true;
        if (expired) {
            s.contractCaption = kOfferContract;
        } else if (p.YearLastContract() == ls.Year()) {
            // A player whose last contract dates from the current year can have it viewed but not
            // negotiated again.
            s.contractCaption = kViewContract;
            s.mayNegotiate = false;
        } else {
            s.contractCaption = kNegotiateSalary;
        }
        if (expired) s.enabled[kInactiveRoster] = false;
        // Injured reserve is open only to a player who is out for at least one week.
        if (p.WeeksOut() == 0) s.enabled[kInjuredReserve] = false;
        switch (p.RosterStatus()) {
        case 1:  // on injured reserve: he stays there
        case 3:  // suspended
            s.injuredCaption = kActivate;
            // The caption changes to the activate text but the button is disabled, so it tells the
            // player's status without offering a way back.
            s.enabled[kInjuredReserve] = s.enabled[kInactiveRoster] = false;
            break;
        case 2:  // inactive: the same button activates him
            s.inactiveCaption = kActivate;
            // The inactive button itself is left alone here, so it stays usable for activation
            // unless an expired contract has already disabled it.
            s.enabled[kDesignation] = s.enabled[kInjuredReserve] = false;
            break;
        default: break;
        }
    } else {
        setSix(false);
        if (team == kTeamFreeAgent) {
            s.mayNegotiate = true;
            s.contractCaption = kOfferContract;
        } else {
            s.contractCaption = kViewContract;
            s.mayNegotiate = false;
            // Not a free agent and not on a team: there is no contract to open, so the button is
            // disabled as well.
            s.contractEnabled = false;
        }
    }

    // Counts the user's players with contract years left, inactive ones included; those on injured
    // reserve or suspended take no place.
    int contracted = 0;
    for (const PlayerRecord& q : blocks.players)
        contracted += q.Team() == user && q.ContractYears() > 0 && q.RosterStatus() != kRosterInjuredReserve &&
            q.RosterStatus() != kRosterSuspended;
    // At 59 counted players a free agent can still be made an offer; at 60 his contract can only
    // be viewed. Players whose team is not the free agent code are unaffected by this limit.
    if (contracted >= kOffTheRoster && team == kTeamFreeAgent) {
        s.contractCaption = kViewContract;
        s.mayNegotiate = false;
    }
    // With the inactive button already off, the designation is the only one of the six actions
    // that can remain for a player whose contract has expired.
    if (expired)
        for (int b : {kInjuredReserve, kReleasePlayer, kChangePosition, kChangeNumber}) s.enabled[b] = false;
    // An injured player cannot be released, however short his absence.
    if (p.WeeksOut() > 0) s.enabled[kReleasePlayer] = false;
    if (phase == kPhaseEndSeason) s.enabled[kReleasePlayer] = false;

    // One franchise player per team: a designation already held by anyone on the user's team
    // blocks another.
    bool franchiseNamed = false;
    for (const PlayerRecord& q : blocks.players)
        franchiseNamed = franchiseNamed || (q.Team() == user && q.Designation() == kDesignationFranchise);
    // All three conditions must hold for a designation: the phase before free agency, no contract
    // years left, and no franchise player named yet.
    if (phase != kPhaseBeforeFreeAgency || p.ContractYears() != 0 || franchiseNamed) s.enabled[kDesignation] = false;

    // The phase is tested last so that it overrides any offer or negotiation caption chosen above.
    // In the second group of phases the contract can still be looked at; once the career is over
    // even that is disabled.
    if (phase == kPhaseCareerOver) {
        s.contractCaption = "No Contract";
        s.mayNegotiate = false;
        s.contractEnabled = false;
    } else if (phase == kPhaseEndSeason || phase == kPhaseBeforeFreeAgency || phase == kPhaseAmateurDraft ||
               phase >= kPhaseBeforeExpansionDraft) {
        s.contractCaption = kViewContract;
        s.mayNegotiate = false;
    }
    return s;
}

// Reads the name straight from the blocks, so a changed name appears the next time this is called.
// The index is not checked.
std::string CPlayerReportDlg::NameText(const LeagueBlocks& blocks, int player) {
    const size_t p = static_cast<size_t>(player);
    std::string name = std::string(blocks.firstNames[p].c_str()) + " " + blocks.lastNames[p].c_str();
    if (blocks.players[p].Junior() == 1) name += " Jr.";
    return name;
}

std::string CPlayerReportDlg::TitleText() const {
    const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(m_nPlayer)];
    // Uses the cached m_strName, which is why UpdateTitle refreshes the name before asking for
    // this text. The parts are separated by two spaces.
    return std::to_string(p.UniformNumber()) + "  " + m_strName + "  " + CLeagueLogic::PositionAbbrev(p.Position());
}

// Both the team number and the city number are checked, so a team code outside the league, or a
// city without an abbreviation, gives dashes instead of reading past a table.
std::string CPlayerReportDlg::TeamAbbrev(int team) const {
    const int teams = std::clamp(m_pBlocks->state->TeamCount(), 0, 32);
    if (team < 0 || team >= teams) return "---";
    const int city = m_nTeamCities[team];
    if (city < 0 || static_cast<size_t>(city) >= m_pBlocks->cityAbbrevs.size()) return "---";
    return m_pBlocks->cityAbbrevs[static_cast<size_t>(city)].c_str();
}

// ---- the screen --------------------------------------------------------------------------------

void CPlayerReportDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // OnInitDialog uses these members right after the base class call, so the controls must be
    // bound by then.
    DDX_Control(dx, IDC_STATISTICS, m_lstStatistics);
    DDX_Control(dx, IDC_INFORMATION, m_lstInformation);
    DDX_Control(dx, IDC_SCOUTING_REPORT, m_lstScouting);
    DDX_Control(dx, IDC_HONORS, m_lstHonors);
    DDX_Control(dx, IDC_TITLE, m_edtTitle);
}

BOOL CPlayerReportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnExit, IDOK);
    SetUpButton(m_btnContract, IDC_CONTRACT);
    SetUpButton(m_btnPrev, IDC_PREV);
    SetUpButton(m_btnNext, IDC_NEXT);
    for (int k = 0; k < kCategories; ++k) SetUpButton(m_btnCategory[k], kCategoryIds + k);
    for (int k = 0; k < kActionButtons; ++k) SetUpButton(m_btnAction[k], IDC_INACTIVE_ROSTER + k);
    SetUpButton(m_btnChangeName, IDC_CHANGE_NAME);
    SetUpButton(m_btnViewStatistics, IDC_VIEW_STATISTICS);
    SetUpButton(m_btnViewInformation, IDC_VIEW_INFORMATION);
    SetUpButton(m_btnFranchiseSalaries, IDC_FRANCHISE_SALARIES);
    // Cleared before the list is examined, so even a report that closes at once returns no
    // changes.
    m_bRosterChanged = m_bFreeAgencyOffer = m_bMayNegotiate = m_bColumnsPresent = false;

    // Only players of the league can be shown; the report opens on the opener's row.
    std::vector<int> listed;
    // The start position has to be translated because skipped entries shift the rest. With entries
    // 5, -1, 9 and start 2, the kept list is 5, 9 and the position becomes 1. If the start entry
    // is itself skipped, the nearest kept entry before it is used, or the first kept one if there
    // is none.
    int position = 0;
    // Missing blocks or state count as no players, so every entry is dropped and the empty-list
    // exit below is taken before either pointer is used.
    const int players = m_pBlocks && m_pBlocks->state ? static_cast<int>(m_pBlocks->players.size()) : 0;
    for (size_t k = 0; k < m_anPlayers.size() && listed.size() < kMaxListedPlayers; ++k) {
        if (m_anPlayers[k] < 0 || m_anPlayers[k] >= players) continue;
        if (static_cast<int>(k) <= m_nListPosition) position = static_cast<int>(listed.size());
        listed.push_back(m_anPlayers[k]);
    }
    if (listed.empty()) {
        // Everything after this point may rely on at least one listed player with a valid index.
        EndDialog(IDOK);
        return TRUE;
    }
    m_anPlayers = listed;
    m_nListPosition = std::clamp(position, 0, static_cast<int>(listed.size()) - 1);
    m_nPlayer = m_anPlayers[static_cast<size_t>(m_nListPosition)];
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    BuildTeamLabels();

    for (CMarrList* list : {&m_lstStatistics, &m_lstInformation, &m_lstScouting, &m_lstHonors}) PrepareList(*list);
    CRect client;
    m_lstInformation.GetClientRect(&client);
    // The first two numbers are the column's share and the total of the shares: here 40 and 60 of
    // 100, in the scouting list 110 and 125 of 235.
    m_lstInformation.InsertColumn(0, "Attribute", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(40, 100, client, TRUE));
    m_lstInformation.InsertColumn(1, "Info", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(60, 100, client, TRUE));
    m_lstScouting.GetClientRect(&client);
    m_lstScouting.InsertColumn(0, "Attribute", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(110, 235, client, FALSE));
    m_lstScouting.InsertColumn(1, "Rating", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(125, 235, client, FALSE));
    m_lstHonors.GetClientRect(&client);
    m_lstHonors.InsertColumn(0, "Year", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(15, 100, client, FALSE));
    m_lstHonors.InsertColumn(1, "Honor", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(85, 100, client, FALSE));
    for (CMarrList* list : {&m_lstInformation, &m_lstScouting, &m_lstHonors}) {
        for (int col = 0; col < 2; ++col) list->StyleColumnHeader(col);
        // For the last column of a report list this setting stretches it over the width that
        // remains, which also absorbs rounding in the shares.
        list->SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
        list->UpdateStripeBackground();
    }

    // A font object can hold only one font, so any earlier one is released before a new one is
    // created. The size is given in tenths of a point: 140 is 14 points.
    m_fntTitle.DeleteObject();
    m_fntTitle.CreatePointFont(140, "Arial");
    m_edtTitle.SetFont(&m_fntTitle);

    // Set directly instead of through SetView, which returns early when the view is already the
    // requested one and would then skip the filling done below.
    m_nView = kViewInformation;
    m_btnViewStatistics.SetLatched(false);
    m_btnViewInformation.SetLatched(true);
    const int last = static_cast<int>(m_anPlayers.size()) - 1;
    GetDlgItem(IDC_PREV)->EnableWindow(m_nListPosition > 0);
    GetDlgItem(IDC_NEXT)->EnableWindow(m_nListPosition < last);
    GetDlgItem(IDC_FRANCHISE_SALARIES)->EnableWindow(static_cast<bool>(m_screens.franchiseSalaries));
    // The category is chosen before the first fill, because the statistics page refuses to fill
    // without a valid one.
    SelectDefaultCategory();
    ShowViewControls();
    Refresh();
    // The card opens on Next (or Exit), not on the read-only title.
    CWnd* next = GetDlgItem(IDC_NEXT);
    GotoDlgCtrl(next->IsWindowEnabled() ? next : GetDlgItem(IDOK));
    // FALSE tells the dialog manager that the focus has already been set; TRUE would move it to
    // the first control that takes the keyboard.
    return FALSE;
}

void CPlayerReportDlg::BuildTeamLabels() {
    for (int t = 0; t < 32; ++t) m_strTeamLabels[t] = TeamLabel(*m_pBlocks, m_nTeamCities, m_szNicknames, t);
}

void CPlayerReportDlg::SelectDefaultCategory() {
    // Chosen from the player's position group, so that he opens on the statistics that fit his
    // position.
    m_nCategory = DefaultStatCategory(m_pBlocks->players[static_cast<size_t>(m_nPlayer)].PositionGroup());
    LatchCategory();
}

void CPlayerReportDlg::LatchCategory() {
    // Exactly one button stays latched; the 1 is added because categories count from 1 and buttons
    // from 0.
    for (int k = 0; k < kCategories; ++k) m_btnCategory[k].SetLatched(k + 1 == m_nCategory);
    Invalidate();
}

void CPlayerReportDlg::ShowViewControls() {
    const bool statistics = m_nView == kViewStatistics;
    for (int k = 0; k < kCategories; ++k) GetDlgItem(kCategoryIds + k)->ShowWindow(statistics ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_STATISTICS)->ShowWindow(statistics ? SW_SHOW : SW_HIDE);
    for (int id : kInformationOnly) GetDlgItem(id)->ShowWindow(statistics ? SW_HIDE : SW_SHOW);
    // A hidden control cannot keep the keyboard: it goes to the other view button.
    CWnd* focus = CWnd::GetFocus();
    // Only a focus directly inside this dialog is moved. The test comes after the controls have
    // been hidden, since it depends on their new visibility.
    if (focus && focus->GetParent() == this && !focus->IsWindowVisible())
        GotoDlgCtrl(GetDlgItem(statistics ? IDC_VIEW_INFORMATION : IDC_VIEW_STATISTICS));
}

void CPlayerReportDlg::UpdateTitle() {
    m_strName = NameText(*m_pBlocks, m_nPlayer);
    m_edtTitle.SetWindowText(TitleText().c_str());
}

// The view that is hidden is not refilled and may hold old rows; SetView calls this again when it
// is brought up, so it is never shown stale.
void CPlayerReportDlg::Refresh() {
    UpdateTitle();
    if (m_nView == kViewStatistics) {
        FillStatisticsPage();
    } else {
        FillInfoPage();
        FillHonorsList();
        if (m_pBlocks->players[static_cast<size_t>(m_nPlayer)].Team() < kTeamHallOfFame) {
            FillScoutingReportList();
        } else {
            // Without a scouting report the list is emptied, or the rows of the player shown
            // before would remain.
            m_lstScouting.DeleteAllItems();
            m_lstScouting.UpdateStripeBackground();
        }
    }
    UpdateActionButtons();
}

void CPlayerReportDlg::UpdateActionButtons() {
    // Everything is recomputed from the league data, so any handler that changes the player needs
    // only to call Refresh.
    const ActionState s = ComputeActionState(*m_pBlocks, m_nPlayer);
    for (int k = 0; k < kActionButtons; ++k) GetDlgItem(IDC_INACTIVE_ROSTER + k)->EnableWindow(s.enabled[k]);
    GetDlgItem(IDC_INACTIVE_ROSTER)->SetWindowText(s.inactiveCaption);
    GetDlgItem(IDC_INJURED_RESERVE)->SetWindowText(s.injuredCaption);
    GetDlgItem(IDC_CONTRACT)->SetWindowText(s.contractCaption);
    // Needs both the rules' consent and an opener that supplied a contract screen.
    GetDlgItem(IDC_CONTRACT)->EnableWindow(s.contractEnabled && static_cast<bool>(m_screens.contract));
    // Kept for OnNegotiateSalary, which passes it on so that the contract screen knows whether it
    // is for viewing only.
    m_bMayNegotiate = s.mayNegotiate;
    // A button that has just been disabled hands the keyboard to Exit.
    CWnd* focus = CWnd::GetFocus();
    if (focus && focus->GetParent() == this && !focus->IsWindowEnabled()) GotoDlgCtrl(GetDlgItem(IDOK));
}

// Relies on the list not being empty, as OnInitDialog ensures; otherwise the upper bound of the
// clamp would be -1.
void CPlayerReportDlg::StepTo(int position) {
    const int last = static_cast<int>(m_anPlayers.size()) - 1;
    m_nListPosition = std::clamp(position, 0, last);
    m_nPlayer = m_anPlayers[static_cast<size_t>(m_nListPosition)];
    // The buttons are enabled before the focus moves, so that the one about to receive the
    // keyboard is already usable.
    GetDlgItem(IDC_PREV)->EnableWindow(m_nListPosition > 0);
    GetDlgItem(IDC_NEXT)->EnableWindow(m_nListPosition < last);
    // At either end of the list the keyboard moves to the step button still enabled.
    if (m_nListPosition == 0 && last > 0) GotoDlgCtrl(GetDlgItem(IDC_NEXT));
    // The test on last leaves a list of one player alone, where both step buttons are disabled. In
    // a list of two, each step lands on an end and the keyboard changes sides each time.
    if (m_nListPosition == last && last > 0) GotoDlgCtrl(GetDlgItem(IDC_PREV));
    // A category picked by hand is not carried over to the next player. It must be set before
    // Refresh, which may fill the statistics page from it.
    SelectDefaultCategory();
    Refresh();
}

void CPlayerReportDlg::OnPrev() {
    if (m_nListPosition > 0) StepTo(m_nListPosition - 1);
}

void CPlayerReportDlg::OnNext() {
    if (m_nListPosition + 1 < static_cast<int>(m_anPlayers.size())) StepTo(m_nListPosition + 1);
}

// The latches are set even when the view does not change, so a click on the active view's button
// leaves it latched; only a real change pays for refilling.
void CPlayerReportDlg::SetView(int view) {
    m_btnViewStatistics.SetLatched(view == kViewStatistics);
    m_btnViewInformation.SetLatched(view == kViewInformation);
    Invalidate();
    if (m_nView == view) return;
    m_nView = view;
    ShowViewControls();
    Refresh();
}

void CPlayerReportDlg::OnViewStatistics() { SetView(kViewStatistics); }

void CPlayerReportDlg::OnViewPlayerInformation() { SetView(kViewInformation); }

void CPlayerReportDlg::OnCategory(UINT id) {
    // Turns the button id into the category number: IDC_PASSING gives 1 and the last of the nine
    // buttons gives 9.
    const int category = static_cast<int>(id) - kCategoryIds + 1;
    if (category < 1 || category > kCategories) return;
    const bool changed = category != m_nCategory;
    m_nCategory = category;
    LatchCategory();
    if (changed) FillStatisticsPage();
}

// Rebuilds columns as well as rows, because each category has its own headings and widths.
void CPlayerReportDlg::FillStatisticsPage() {
    if (m_nCategory < 1 || m_nCategory > kCategories) return;
    CMarrList& list = m_lstStatistics;
    CRect client;
    list.GetClientRect(&client);
    list.DeleteAllItems();
    // Every page's columns go, however many the last page had.
    if (m_bColumnsPresent)
        for (int col = kMostStatColumns - 1; col >= 0; --col) list.DeleteColumn(col);
    // Remembers that the next fill has columns to remove. They are deleted from the highest index
    // down, since removing a column shifts those after it.
    m_bColumnsPresent = true;
    const std::vector<StatColumn> columns = StatisticsColumns(m_nCategory);
    // The column widths are shares of this total, scaled to the width of the list.
    const int total = StatisticsWidthTotal(m_nCategory);
    for (size_t col = 0; col < columns.size(); ++col) {
        const int format = col == 0 ? LVCFMT_LEFT : col == 1 ? LVCFMT_CENTER : LVCFMT_RIGHT;
        list.InsertColumn(static_cast<int>(col), columns[col].heading, format,
                          CLeagueLogic::ColumnWidth(columns[col].width, total, client, FALSE));
        list.StyleColumnHeader(static_cast<int>(col));
    }
    // The rows are built anew for the current player, and team numbers become abbreviations
    // through TeamAbbrev, which copes with codes outside the league.
    m_statRows = BuildSeasonRows(m_logic, m_nPlayer, [this](int team) { return TeamAbbrev(team); });
    int item = 0;
    for (const StatisticsRow& row : m_statRows) {
        // The item data is what OnClickStatisticsList later reads as the year to open. InsertItem
        // returns the index actually used, and the texts are written to that.
        item = list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, item, "", 0, 0,
                               row.lastRow ? kIconLastRow : kIconRow, row.itemData);
        const std::vector<std::string> cells = StatisticsCells(m_nCategory, row);
        for (size_t col = 0; col < cells.size(); ++col) list.SetItemText(item, static_cast<int>(col), cells[col]);
        ++item;
    }
    // Scrolls to the bottom, so that a long career opens on its last rows.
    if (item > 0) list.EnsureVisible(item - 1, FALSE);
    list.UpdateStripeBackground();
}

void CPlayerReportDlg::FillInfoPage() {
    const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(m_nPlayer)];
    InfoTexts texts;
    // Zero marks a home outside the country; other values count from 1, so state 1 is entry 0 of
    // the abbreviations. A value past the table leaves the text after the comma empty.
    if (p.HomeState() == 0) {
        texts.homeTown = "Outside of United States";
    } else {
        const int state = p.HomeState() - 1;
        texts.homeTown = m_names.Text(m_logic, CNameLibraries::kHomeTowns, p.HomeTown()) + ", " +
            (state >= 0 && static_cast<size_t>(state) < m_pBlocks->stateAbbrevs.size()
                 ? m_pBlocks->stateAbbrevs[static_cast<size_t>(state)].c_str()
                 : "");
    }
    texts.college = m_names.Text(m_logic, CNameLibraries::kColleges, p.College());
    // An agent is looked up only for team codes below kTeamHallOfFame and a valid agent index;
    // otherwise the agent text stays empty.
    if (p.Team() < kTeamHallOfFame && p.Agent() >= 0 && static_cast<size_t>(p.Agent()) < m_pBlocks->agents.size()) {
        const AgentRecord& agent = m_pBlocks->agents[static_cast<size_t>(p.Agent())];
        texts.agent = m_names.Text(m_logic, CNameLibraries::kFirstNames, agent.FirstNameId()) + " " +
            m_names.Text(m_logic, CNameLibraries::kLastNames, agent.LastNameId());
    }
    // Tells the row builder which rows can lead somewhere, depending on the screens the opener
    // supplied.
    InfoLinks links;
    links.homeTown = static_cast<bool>(m_screens.homeTown);
    links.formations = static_cast<bool>(m_screens.knownFormations);
    // The team number indexes the arrays unchecked and must lie between 0 and 31; only the city
    // number is tested, and an unknown city gives an empty name.
    const auto teamName = [this](int team) {
        const int city = m_nTeamCities[team];
        const std::string cityName = city >= 0 && static_cast<size_t>(city) < m_pBlocks->cityNames.size()
            ? m_pBlocks->cityNames[static_cast<size_t>(city)].c_str()
            : "";
        // Reads at most 30 characters, so the copy ends even if the slot has no terminator within
        // them.
        return cityName + " " + std::string(m_szNicknames[team], strnlen(m_szNicknames[team], 30));
    };

    CMarrList& list = m_lstInformation;
    list.DeleteAllItems();
    int item = 0;
    for (const InfoRow& row : BuildInfoRows(m_logic, m_nPlayer, texts, teamName, links)) {
        // The row's code is stored as item data, and OnClickInfoList chooses its action by it, not
        // by the row's place in the list.
        item = list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, item, row.label.c_str(), 0, 0, row.icon, row.code);
        list.SetItemText(item, 1, row.value);
        ++item;
    }
    list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
}

void CPlayerReportDlg::FillHonorsList() {
    CMarrList& list = m_lstHonors;
    list.DeleteAllItems();
    // This list has no click handler, so its rows are not selectable; the scouting list is treated
    // the same way.
    list.m_bNoSelection = 1;
    int item = 0;
    for (const HonorRow& row : BuildHonorRows(m_logic, m_nPlayer)) {
        item = list.InsertItem(item, std::to_string(row.year).c_str(), kHonorIcon);
        list.SetItemText(item, 1, row.honor);
        ++item;
    }
    list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
}

void CPlayerReportDlg::FillScoutingReportList() {
    CMarrList& list = m_lstScouting;
    list.DeleteAllItems();
    // Switches the rating column to the kind of cell that draws a bar together with its text; set
    // before the rows go in.
    list.m_nCellKind[1] = kCellBarWithText;
    list.m_bNoSelection = 1;
    int item = 0;
    // Every player is rated by the user's own scouts, whatever team he is on.
    for (const ScoutingRow& row : BuildScoutingRows(m_logic, m_pBlocks->state->UserTeam(), m_nPlayer)) {
        item = list.InsertItem(item, row.label.c_str(), row.icon);
        list.SetItemText(item, 1, row.value);
        ++item;
    }
    list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
}

void CPlayerReportDlg::OnNegotiateSalary() {
    if (!m_screens.contract) return;
    // A true answer means that the contract screen changed something. During free agency that is
    // also reported as an offer, separately from the roster change. The refresh below follows
    // either answer.
    if (m_screens.contract(*this, m_bMayNegotiate)) {
        m_bRosterChanged = true;
        if (m_pBlocks->state->Phase() == kPhaseFreeAgency) m_bFreeAgencyOffer = true;
    }
    Refresh();
}

void CPlayerReportDlg::OnFranchiseSalaries() {
    if (m_screens.franchiseSalaries) m_screens.franchiseSalaries(*this);
}

void CPlayerReportDlg::OnClickStatisticsList(NMHDR*, LRESULT* result) {
    *result = 0;
    // Gives -1 when no row is selected, as after a click on the empty part of the list.
    const int row = m_lstStatistics.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return;
    const int year = static_cast<int>(m_lstStatistics.GetItemData(row));
    // The career row carries 0 and opens nothing.
    if (year < 1 || !m_screens.seasonStatistics) return;
    m_screens.seasonStatistics(*this, year);
}

void CPlayerReportDlg::OnClickInfoList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = m_lstInformation.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return;
    const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(m_nPlayer)];
    switch (static_cast<int>(m_lstInformation.GetItemData(row))) {
    case kInfoFormationsCode: {
        // The record flag is tested before the index is used. A negative index becomes a very
        // large unsigned number and fails the size test too.
        if (!m_screens.knownFormations || !p.HasQuarterbackRecord() ||
            static_cast<size_t>(p.QuarterbackIndex()) >= m_pBlocks->quarterbacks.size())
            return;
        const QuarterbackRecord& qb = m_pBlocks->quarterbacks[static_cast<size_t>(p.QuarterbackIndex())];
        // Slots 0 to 16 come from the quarterback's record, and only a stored value of 1 counts as
        // known; slot 17 is filled in separately.
        int known[18] = {};
        for (int f = 0; f < 17; ++f) known[f] = qb.KnowsFormation(f) == 1;
        known[17] = 1;  // every quarterback knows the goal-line formation
        m_screens.knownFormations(*this, known);
        return;
    }
    case kInfoAgentCode: {
        CAgentProfileDlg profile;
        profile.m_pBlocks = m_pBlocks;
        profile.m_pColors = m_pColors;
        profile.m_nAgent = p.Agent();
        // The labels are copied one by one, each cut to 63 characters, so the profile holds its
        // own shortened texts.
        for (int t = 0; t < 32; ++t) profile.m_strTeamLabels[t] = m_strTeamLabels[t].substr(0, 63);
        profile.DoModal();
        return;
    }
    case kInfoHomeTownCode:
        if (m_screens.homeTown) m_screens.homeTown(*this);
        return;
    default: return;
    }
}

// Windows shows a caret in a focused edit control even if it is read-only; it is hidden because
// nothing can be typed in the title.
void CPlayerReportDlg::OnSetFocusTitle() { m_edtTitle.HideCaret(); }

// Entry point for openers. Without a loaded league or any players it returns an untouched outcome
// and shows nothing.
PlayerReportOutcome RunPlayerReport(LeagueBlocks& blocks, const std::vector<int>& players, int position,
                                    const PlayerReportScreens& screens) {
    PlayerReportOutcome outcome;
    if (!blocks.LeagueLoaded() || players.empty()) return outcome;
    CPlayerReportDlg report;
    // The report only borrows the colours; they stay owned by the blocks, which must outlive the
    // dialog.
    report.FillInputs(blocks, blocks.colours.get());
    report.m_anPlayers = players;
    // Passed on unchecked, because OnInitDialog fits it to the entries it keeps.
    report.m_nListPosition = position;
    report.m_screens = screens;
    report.DoModal();
    // Read only after DoModal has returned, since the handlers set these flags while the dialog is
    // open.
    outcome.rosterChanged = report.m_bRosterChanged;
    outcome.freeAgencyOffer = report.m_bFreeAgencyOffer;
    return outcome;
}
