/*
 * Lets the user leave his team for one that will have him. ComputeAnswers works out every team's
 * answer once, from the prestiges and first season the opener has set, and keeps it in m_states.
 * The rows, the sorting, the Accept button and the final check all read that array, so it must be
 * filled before them. Accepting a job writes the new user team to the league state and closes the
 * dialog.
 */
#include "history/ChooseNewJobDlg.h"

#include <algorithm>
#include <cstring>

#include "history/StatText.h"
#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The teams above Accept Job (left) and Exit (right).
const DialogTemplate kTemplate = {
    CChooseNewJobDlg::IDD,
    "Choose a New Job",
    {0, 0, 260, 250},
    {"Arial", 8},
    {
        {CChooseNewJobDlg::IDC_TEAMS,
         Ctl::ReportList,
         {7, 7, 246, 216},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {CChooseNewJobDlg::IDC_ACCEPT_JOB, Ctl::Button, {7, 229, 70, 14}, "&Accept Job", kButton},
        {IDOK, Ctl::Button, {183, 229, 70, 14}, "E&xit", kButton},
    },
    DS_CENTER};

const std::vector<ReportColumn> kColumnSpecs = {{"Team", 140, LVCFMT_LEFT},
                                                {"Record", 80, LVCFMT_RIGHT},
                                                {"Champs", 80, LVCFMT_RIGHT},
                                                {"Amenable", 80, LVCFMT_CENTER}};
constexpr int kColumnTotal = 390;
// Indexed by the Amenable value: own team, not amenable, amenable.
const char* const kAnswerText[3] = {"---", "No", "Yes"};

// The handicap falls to nothing over the league's first twenty seasons.
constexpr int kHandicapSeasons = 20, kHandicapPerSeason = 3;
// How low a team's digit must be for each band of the margin.
constexpr int kNarrowMargin = 20, kWideMargin = 40;
constexpr int kNarrowDigits = 3, kMiddleDigits = 6, kWideDigits = 9;

}  // namespace

const DialogTemplate& CChooseNewJobDlg::Template() { return kTemplate; }

CChooseNewJobDlg::CChooseNewJobDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CChooseNewJobDlg, CHistoryScreenDlg)
    ON_BN_CLICKED(IDC_ACCEPT_JOB, &CChooseNewJobDlg::OnAcceptJob)
    ON_NOTIFY(NM_CLICK, IDC_TEAMS, &CChooseNewJobDlg::OnClickList)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TEAMS, &CChooseNewJobDlg::OnClickList)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_TEAMS, &CChooseNewJobDlg::OnColumnClick)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

int CChooseNewJobDlg::Handicap(int seasons) { return kHandicapPerSeason * std::max(0, kHandicapSeasons - seasons); }

CChooseNewJobDlg::Amenable CChooseNewJobDlg::Answer(int userPrestige, int handicap, int teamPrestige, int wins,
                                                    int losses, int playoffAppearances) {
    // A team at or above the user's reduced prestige refuses outright, whatever its results.
    const int margin = userPrestige - handicap - teamPrestige;
    if (margin <= 0) return kNotAmenable;
    // Takes the last digit of wins times losses plus playoff appearances; the product is 64-bit to
    // avoid overflow. With prestige 80, handicap 15 and a team at 40 the margin is 25, so digits
    // below 6 agree. A record of 50-46 with 3 appearances gives 2303, digit 3, and the team is
    // amenable.
    const int64_t digit = (static_cast<int64_t>(wins) * losses + playoffAppearances) % 10;
    // A margin of exactly 20 falls in the middle band and one of 40 in the wide band, where only
    // the digit 9 refuses.
    const int64_t limit = margin < kNarrowMargin ? kNarrowDigits : margin < kWideMargin ? kMiddleDigits : kWideDigits;
    return digit < limit ? kAmenable : kNotAmenable;
}

void CChooseNewJobDlg::ComputeAnswers() {
    const LeagueState& state = *m_pBlocks->state;
    const int user = state.UserTeam();
    const int handicap = Handicap(state.Year() - m_nFirstSeason);
    // A user team outside the table counts as prestige 0 instead of reading past the array.
    const int userPrestige = user >= 0 && user < kTeams ? m_anPrestige[user] : 0;
    const int teams = std::min(TeamCount(), static_cast<int>(m_pBlocks->teams.size()));
    // Runs over all kTeams slots, not just the teams in play, so that no stale answer remains;
    // slots beyond the league are not amenable.
    for (int t = 0; t < kTeams; ++t) {
        if (t == user || t >= teams) {
            m_states[t] = t == user ? kOwnTeam : kNotAmenable;
            continue;
        }
        const TeamRecord& r = m_pBlocks->teams[static_cast<size_t>(t)];
        m_states[t] = Answer(userPrestige, handicap, m_anPrestige[t], r.RegularSeasonWins(), r.RegularSeasonLosses(),
                             r.PlayoffAppearances());
    }
}

std::string CChooseNewJobDlg::DisplayName(int team) const {
    // A name may fill its whole slot with no ending zero, so the length is capped at the slot
    // size.
    return std::string(m_szDisplayNames[team], strnlen(m_szDisplayNames[team], kDisplayNameSlot));
}

std::vector<ReportRow> CChooseNewJobDlg::BuildRows() const {
    std::vector<ReportRow> rows;
    const int teams = std::min(TeamCount(), static_cast<int>(m_pBlocks->teams.size()));
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& r = m_pBlocks->teams[static_cast<size_t>(t)];
        // The item data is the team index, which still identifies the team once sorting has moved
        // its row.
        rows.push_back(
            {{DisplayName(t), StatText::Record(r.RegularSeasonWins(), r.RegularSeasonLosses(), r.RegularSeasonTies()),
              std::to_string(r.Championships()), kAnswerText[m_states[t]]},
             kFirstStateIcon + m_states[t],
             t});
    }
    return rows;
}

// The arguments are team indexes, not row positions. Names sort upward without regard to case,
// numbers downward.
int CChooseNewJobDlg::CompareRows(int a, int b) const {
    if (a < 0 || b < 0 || a >= kTeams || b >= kTeams) return 0;
    auto descending = [](int x, int y) { return x > y ? -1 : x < y ? 1 : 0; };
    const TeamRecord& p = m_pBlocks->teams[static_cast<size_t>(a)];
    const TeamRecord& q = m_pBlocks->teams[static_cast<size_t>(b)];
    switch (m_nSortColumn) {
    case kColTeam: return CompareNoCase(DisplayName(a), DisplayName(b));
    case kColRecord: return descending(p.RegularSeasonWins(), q.RegularSeasonWins());
    case kColChamps: return descending(p.Championships(), q.Championships());
    // The enum's values give the order: amenable teams (2), then those that refuse (1), then the
    // user's own (0).
    case kColAmenable: return descending(m_states[a], m_states[b]);
    default: return 0;
    }
}

// ---- the screen ------------------------------------------------------------------------------

void CChooseNewJobDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEAMS, m_list);
}

BOOL CChooseNewJobDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnExit, IDOK);
    SetUpButton(m_btnAccept, IDC_ACCEPT_JOB);
    // Accept starts disabled, and this comes before the early return, so with no league bound only
    // Exit can be used.
    m_btnAccept.EnableWindow(FALSE);
    if (!BindLeague() || m_pBlocks->teams.empty()) return TRUE;
    PrepareList(m_list);
    InsertReportColumns(m_list, kColumnSpecs, kColumnTotal);
    // The answers must come before the rows, which show them, and before the sort, which compares
    // them.
    ComputeAnswers();
    FillReportRows(m_list, BuildRows());
    m_nSortColumn = kColAmenable;
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    return TRUE;
}

int CChooseNewJobDlg::SelectedTeam() const { return LastSelectedItem(m_list); }

void CChooseNewJobDlg::UpdateAcceptButton() {
    const int team = SelectedTeam();
    m_btnAccept.EnableWindow(team >= 0 && team < kTeams && m_states[team] == kAmenable ? TRUE : FALSE);
}

// Serves both clicks and item changes, so moving the selection with the keyboard updates the
// button too.
void CChooseNewJobDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    UpdateAcceptButton();
}

void CChooseNewJobDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A column out of range keeps the previous order. Clicking the same column again doesn't
    // reverse it.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    *result = 0;
}

void CChooseNewJobDlg::OnAcceptJob() {
    if (m_pColors) m_logic.m_pColors = m_pColors;
    const int team = SelectedTeam();
    // Checks the answer again here, so the move doesn't depend on the button's state alone.
    if (team < 0 || team >= kTeams || m_states[team] != kAmenable) return;
    // Any reply but 1 leaves the user with his team and the screen open.
    if (m_logic.ShowMessage("Are you sure you want to change teams? This choice can not be reversed.",
                            "Confirm Team Change", 1) != 1)
        return;
    m_pBlocks->state->SetUserTeam(team);
    EndDialog(IDOK);
}
