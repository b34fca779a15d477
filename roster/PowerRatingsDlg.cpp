/*
 * Rates the league's teams once when the window opens and shows them as two ranked lists, one for
 * each conference. The ratings go into m_ratings, indexed by team, and both lists are filled from
 * that one vector, so it has to be computed before either list. Rows stand in rating order, not
 * team order, so each carries its team number as item data. A click reads that number back and
 * passes it to the schedule callback.
 */
#include "roster/PowerRatingsDlg.h"

#include "platform/DataExchange.h"
#include "league/PowerRatings.h"

namespace {

constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP;

// The two conferences side by side, Exit centred under them.
const DialogTemplate kTemplate = {
    CPowerRatingsDlg::IDD,
    "Power Ratings",
    {0, 0, 380, 196},
    {"Arial", 8},
    {
        {CPowerRatingsDlg::IDC_AMERICAN, Ctl::ReportList, {7, 7, 180, 162}, "", kList, WS_EX_CLIENTEDGE},
        {CPowerRatingsDlg::IDC_NATIONAL, Ctl::ReportList, {193, 7, 180, 162}, "", kList, WS_EX_CLIENTEDGE},
        {IDOK, Ctl::Button, {160, 175, 60, 14}, "Exit", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

constexpr const char* kUserMarker = "**";

}  // namespace

const DialogTemplate& CPowerRatingsDlg::Template() { return kTemplate; }

CPowerRatingsDlg::CPowerRatingsDlg() : CRosterLeagueDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CPowerRatingsDlg, CRosterLeagueDlg)
    ON_NOTIFY(NM_CLICK, IDC_AMERICAN, &CPowerRatingsDlg::OnClickAmericanList)
    ON_NOTIFY(NM_CLICK, IDC_NATIONAL, &CPowerRatingsDlg::OnClickNationalList)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

std::vector<int> CPowerRatingsDlg::ComputeRatings() {
    // The calculation runs over the whole league first; only then are the two parts of a team's
    // rating read and blended. The result has exactly TeamCount() entries.
    CPowerRatings power(m_logic);
    power.ComputePowerRatings();
    std::vector<int> ratings(static_cast<size_t>(TeamCount()), 0);
    for (int t = 0; t < TeamCount(); ++t)
        ratings[static_cast<size_t>(t)] = power.BlendPowerRating(power.ResultsRating(t), power.StarterStrength(t));
    return ratings;
}

std::vector<int> CPowerRatingsDlg::ConferenceOrder(const std::vector<int>& ratings, const std::vector<int>& conferences,
                                                   int conference) {
    // Picks the best team not yet listed, pass after pass, until none of the conference is left.
    // The strict comparison keeps the lower team ahead on a tie: ratings 50, 70, 70 in one
    // conference give the order 1, 2, 0. If the vectors differ in length, the surplus entries are
    // ignored.
    const size_t teams = std::min(ratings.size(), conferences.size());
    std::vector<int> order;
    std::vector<bool> listed(teams, false);
    for (;;) {
        int best = -1;
        for (size_t t = 0; t < teams; ++t)
            if (!listed[t] && conferences[t] == conference &&
                (best < 0 || ratings[t] > ratings[static_cast<size_t>(best)]))
                best = static_cast<int>(t);
        if (best < 0) return order;
        listed[static_cast<size_t>(best)] = true;
        order.push_back(best);
    }
}

// The guards on m_pBlocks and its state let this run before a league is bound; no team is then
// marked as the user's.
std::string CPowerRatingsDlg::RowText(int team) const {
    const bool user = m_pBlocks && m_pBlocks->state && team == m_pBlocks->state->UserTeam();
    return (user ? kUserMarker : "") + TeamLabel(team);
}

// ---- the screen --------------------------------------------------------------------------------

void CPowerRatingsDlg::DoDataExchange(CDataExchange* dx) {
    CRosterLeagueDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_NATIONAL, m_lstNational);
    DDX_Control(dx, IDC_AMERICAN, m_lstAmerican);
}

BOOL CPowerRatingsDlg::OnInitDialog() {
    CRosterLeagueDlg::OnInitDialog();
    SetUpButton(m_btnExit, IDOK);
    SetUpColors();
    // Without a league the window still opens, with its button set up but both lists empty and
    // without columns.
    if (!BindLeague()) return TRUE;
    m_ratings = ComputeRatings();
    FillConference(m_lstAmerican, kAmerican);
    FillConference(m_lstNational, kNational);
    return TRUE;
}

// Expects m_ratings to be filled already. The two column widths, 120 and 135, are given against
// their sum of 255.
void CPowerRatingsDlg::FillConference(CMarrList& list, int conference) {
    PrepareList(list);
    list.m_nCellKind[kColRating] = kCellBarWithText;
    CRect client;
    list.GetClientRect(&client);
    list.InsertColumn(kColTeam, conference == kAmerican ? "American Conference" : "National Conference", LVCFMT_LEFT,
                      CLeagueLogic::ColumnWidth(120, 255, client, FALSE));
    list.InsertColumn(kColRating, "Rating", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(135, 255, client, FALSE));
    list.StyleColumnHeader(kColTeam);
    list.StyleColumnHeader(kColRating);

    std::vector<int> conferences;
    for (int t = 0; t < TeamCount(); ++t) conferences.push_back(m_pBlocks->settings->Conference(t));
    const int icon = conference == kAmerican ? kAmericanIcon : kNationalIcon;
    for (int team : ConferenceOrder(m_ratings, conferences, conference)) {
        const int item = list.InsertItem(list.GetItemCount(), RowText(team).c_str(), icon);
        // The team number travels with the row because the row's position says only its rank.
        list.SetItemData(item, static_cast<DWORD_PTR>(team));
        list.SetItemText(item, kColRating, std::to_string(m_ratings[static_cast<size_t>(team)]));
    }
    // For the last column this setting stretches it over the width left in the list, so no empty
    // strip remains on the right.
    list.SetColumnWidth(kColRating, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
}

// If no row is selected, team stays -1 and nothing opens; the same holds while no callback is set.
void CPowerRatingsDlg::OpenScheduleOf(const CMarrList& list) {
    // The last selected row names the team.
    int team = -1;
    for (int item = 0; item < list.GetItemCount(); ++item)
        if (list.GetItemState(item, LVIS_SELECTED)) team = static_cast<int>(list.GetItemData(item));
    if (team >= 0 && m_openTeamSchedule) m_openTeamSchedule(team);
}

void CPowerRatingsDlg::OnClickAmericanList(NMHDR*, LRESULT* result) {
    OpenScheduleOf(m_lstAmerican);
    *result = 0;
}

void CPowerRatingsDlg::OnClickNationalList(NMHDR*, LRESULT* result) {
    OpenScheduleOf(m_lstNational);
    *result = 0;
}
