/*
 * Lists the league's reports as rows of one table and opens the screen behind the row that is
 * clicked. The row number is the key throughout: it indexes kEntryTable, selects the rule in
 * IsAvailable, and is handed to the opener. A click goes from OnClickList through SelectedCommand
 * to RunCommand, which drops unbuilt entries, shows a refusal for unavailable ones and otherwise
 * calls the opener. The openers copy the league, colours and team data held by the window into a
 * local screen and run it, so the view must have set those members before a click.
 */
#include "app/AlmanacDlg.h"

#include <cstring>

#include "app/PlayerReportScreens.h"
#include "franchise/CityRankingsDlg.h"
#include "franchise/FranchiseValuesDlg.h"
#include "franchise/TicketPricesDlg.h"
#include "history/IndividualStatsDlg.h"
#include "history/TeamScheduleDlg.h"
#include "history/TeamStatsDlg.h"
#include "personnel/PastFirstSelectionsDlg.h"
#include "platform/DataExchange.h"

namespace {

const DialogTemplate kAlmanac = {
    CAlmanacDlg::IDD,
    "Almanac",
    {304, 0, 120, 220},
    {"Arial", 8},
    {
        {CAlmanacDlg::IDC_LIST,
         Ctl::ReportList,
         {0, 0, 120, 220},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP},
    },
    WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
    WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE};

// An entry: its command (text, icon and the screen it opens) and the refusal it meets while
// it is not available.
struct Entry {
    CommandEntry<CAlmanacDlg> command;
    // Refusal turns both pointers into strings, so every entry that IsAvailable can turn down
    // needs a title and a message here; null is for entries that are available in all cases.
    const char* title;  // refusal, when the entry can be unavailable
    const char* message;
};
// Rows must stand in the order of the Entry enum, because the enum value is the index. A row left
// out would still compile: later rows would shift onto wrong entries and the last one would have
// null text.
const Entry kEntryTable[CAlmanacDlg::kEntries] = {
    {{"Individual Statistics", 113, &CAlmanacDlg::OpenIndividualStats}, nullptr, nullptr},
    {{"Team Statistics", 113, &CAlmanacDlg::OpenTeamStats}, nullptr, nullptr},
    {{"Team versus Team", 113, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Team Performances", 113, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Quorvane Bowl Winners", 113, &CAlmanacDlg::OpenHistoryScreen},
     "Winners Unavailable",
     "Quorvane Bowl Winner Lists are not available until you have finished your first season."},
    {{"Career Records", 114, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Single-Season Records", 114, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Single-Game Records", 114, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Playoff Game Records", 114, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Team Single-Season Records", 114, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Team Single-Game Records", 114, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Team Playoff Game Records", 114, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Players of the Week", 116, &CAlmanacDlg::OpenHistoryScreen}, nullptr, nullptr},
    {{"Season Awards", 116, &CAlmanacDlg::OpenHistoryScreen},
     "Awards Unavailable",
     "Awards Lists are not available until the end of the first season."},
    {{"Player of the Year", 116, &CAlmanacDlg::OpenHistoryScreen},
     "Winners Unavailable",
     "Player of the Year Lists are not available until you have finished your first season."},
    {{"Coach of the Year", 116, &CAlmanacDlg::OpenHistoryScreen},
     "Winners Unavailable",
     "Coach of the Year Lists are not available until you have finished your first season."},
    {{"Legend of the Game", 116, &CAlmanacDlg::OpenHistoryScreen},
     "Legends Unavailable",
     "Legend of the Game Lists are not available until you have finished your first season."},
    {{"First Draft Pick", 116, &CAlmanacDlg::OpenFirstSelections}, nullptr, nullptr},
    {{"Hall of Fame", 116, &CAlmanacDlg::OpenHistoryScreen},
     "Hall of Fame Unavailable",
     "The Marrowick Hall of Fame is not open until the sixth season of simulation. Players are not eligible for "
     "induction until they have been retired for five years."},
    {{"Balance Sheet", 110, &CAlmanacDlg::OpenHistoryScreen},
     "Balance Sheets Unavailable",
     "Balance sheets are not available until you have finished your first season."},
    {{"Franchise Value", 110, &CAlmanacDlg::OpenFranchiseValues}, nullptr, nullptr},
    {{"Attendance Report", 110, &CAlmanacDlg::OpenHistoryScreen},
     "Reports Unavailable",
     "Attendance reports are not available until you have finished your first season."},
    {{"Stadium Overview", 110, &CAlmanacDlg::OpenStadiumOverview}, nullptr, nullptr},
    {{"City Information", 110, &CAlmanacDlg::OpenCityRankings}, nullptr, nullptr},
    {{"GM Performances", 115, &CAlmanacDlg::OpenHistoryScreen},
     "Records Unavailable",
     "General Manager Performance Lists are not available until you have finished your first season."},
};
}  // namespace

CAlmanacDlg::CAlmanacDlg() : CCommandWindow(kAlmanac) {}

BEGIN_MESSAGE_MAP(CAlmanacDlg, CCommandWindow)
    ON_WM_SIZE()
    ON_NOTIFY(NM_CLICK, IDC_LIST, &CAlmanacDlg::OnClickList)
END_MESSAGE_MAP()

const char* CAlmanacDlg::EntryText(int entry) {
    return entry >= 0 && entry < kEntries ? kEntryTable[entry].command.text : "";
}
int CAlmanacDlg::EntryIcon(int entry) { return entry >= 0 && entry < kEntries ? kEntryTable[entry].command.icon : 0; }
bool CAlmanacDlg::IsBuilt(int entry) { return entry >= 0 && entry < kEntries && kEntryTable[entry].command.Built(); }

// Most of the limited entries are closed while there is exactly one season history, which is the
// season in play, and open from the second. The season awards open earlier, once the first award
// is filled: with one history, a first award of 0 refuses and 5 allows. The Hall of Fame refuses
// at 5 histories and opens at 6.
bool CAlmanacDlg::IsAvailable(int entry, int histories, int firstAward) {
    switch (entry) {
    case kBowlWinners:
    case kPlayerOfYear:
    case kCoachOfYear:
    case kLegendOfGame:
    case kBalanceSheet:
    case kAttendanceReport:
    case kGMPerformances: return histories != 1;
    case kSeasonAwards: return !(histories == 1 && firstAward < 1);
    case kHallOfFame: return histories >= 6;
    default: return true;
    }
}

int CAlmanacDlg::Histories() const { return m_pBlocks ? m_pBlocks->counts->SeasonHistories() : 0; }

// Without blocks or histories the result is 0, which IsAvailable reads as no award given yet.
int CAlmanacDlg::FirstAward() const {
    if (!m_pBlocks || m_pBlocks->histories.empty()) return 0;
    return m_pBlocks->histories.front().Award(0, 0);
}

void CAlmanacDlg::DoDataExchange(CDataExchange* dx) {
    CCommandWindow::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_list);
}

BOOL CAlmanacDlg::OnInitDialog() {
    // The base call runs the data exchange that ties m_list to its control, so it must come before
    // the list is set up.
    CDialog::OnInitDialog();
    InitCommandList(m_list);
    return TRUE;
}

void CAlmanacDlg::OnSize(UINT type, int cx, int cy) {
    // A size message can arrive before the list is set up; FitListToClient returns early in that
    // case.
    CDialog::OnSize(type, cx, cy);
    FitListToClient(m_list);
}

void CAlmanacDlg::FillList() {
    // Both values are read once and captured, so all rows are judged by the same state of the
    // league.
    const int histories = Histories(), award = FirstAward();
    FillCommandList(m_list, kEntries, [histories, award](int e) {
        const CommandEntry<CAlmanacDlg>& entry = kEntryTable[e].command;
        // An unavailable entry keeps its row and gets the "##" mark, while an unbuilt one is
        // greyed through the last field. The two are independent: a marked row still answers a
        // click with its refusal.
        return CommandRow{IsAvailable(e, histories, award) ? entry.text : std::string("##") + entry.text, entry.icon,
                          entry.Built()};
    });
}

void CAlmanacDlg::OnClickList(NMHDR*, LRESULT* result) {
    // With no row selected the command is -1, which RunCommand drops through the range check in
    // IsBuilt.
    RunCommand(SelectedCommand(m_list));
    *result = 0;
}

CommandRefusal CAlmanacDlg::Refusal(int entry) const {
    // The empty refusal converts to false, so callers take it as permission to go on.
    if (entry < 0 || entry >= kEntries || IsAvailable(entry, Histories(), FirstAward())) return {};
    return {kEntryTable[entry].title, kEntryTable[entry].message};
}

void CAlmanacDlg::RunCommand(int entry) {
    // IsBuilt also rejects numbers outside the table, so the indexing further down stays in range.
    if (!IsBuilt(entry)) return;
    // Refuse shows its message through m_logic, which must first be pointed at the current league
    // and colours.
    AttachLogic();
    if (Refuse(Refusal(entry))) return;
    (this->*kEntryTable[entry].command.open)(entry);
}

void CAlmanacDlg::OpenFirstSelections(int) {
    CFirstSelectionsDlg selections;
    selections.m_pBlocks = m_pBlocks;
    selections.m_pColors = m_pColors;
    // The byte count is the size of the target array, so m_nTeamCities must be at least that
    // large. The same holds for the copies in GiveLeague.
    std::memcpy(selections.m_anTeamCity, m_nTeamCities, sizeof selections.m_anTeamCity);
    selections.DoModal();
}

// A template, so it accepts any screen type that has members with these names. The pointers are
// shared with the window, while the cities and nicknames are copied.
template <class Screen>
void CAlmanacDlg::GiveLeague(Screen& screen) const {
    screen.m_pBlocks = m_pBlocks;
    screen.m_pColors = m_pColors;
    std::memcpy(screen.m_anTeamCity, m_nTeamCities, sizeof screen.m_anTeamCity);
    std::memcpy(screen.m_szNicknames, m_szTeamNames, sizeof screen.m_szNicknames);
}

void CAlmanacDlg::OpenFranchiseValues(int) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    CFranchiseValuesDlg values;
    GiveLeague(values);
    // The callback runs while values.DoModal() is still on the stack, so the captured window
    // outlives it. The team and season part are set after FillInputs and before the schedule
    // opens.
    values.m_openTeamSchedule = [this](int team) {
        CTeamScheduleDlg schedule;
        schedule.FillInputs(*m_pBlocks, m_pColors, m_szTeamNames, m_nTeamCities);
        schedule.m_nTeam = team;
        schedule.m_nSeasonPart = kScheduleRegularSeason;
        schedule.DoModal();
    };
    values.DoModal();
}

void CAlmanacDlg::OpenStadiumOverview(int) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    CTicketPricesDlg overview;
    GiveLeague(overview);
    // The league must be handed over first, as the screen takes the user's team from it.
    overview.TakeUserTeamBlock();
    overview.DoModal();
    // Prices go back to the league after the screen has closed, and just when it reports a change.
    if (overview.m_bChanged) overview.WritePricesBack();
}

void CAlmanacDlg::OpenCityRankings(int) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    CCityRankingsDlg rankings;
    GiveLeague(rankings);
    rankings.DoModal();
}

void CAlmanacDlg::ApplyColors() { ApplyColorsToCommandList(m_list); }

// Dereferences m_pBlocks without a test, so each opener checks for a loaded league before calling
// it.
void CAlmanacDlg::FillScreenInputs(HistoryScreenInputs& screen) {
    screen.FillInputs(*m_pBlocks, m_pColors, m_szTeamNames, m_nTeamCities);
    // The callback captures the league pointer by value and so does not depend on this window.
    LeagueBlocks* blocks = m_pBlocks;
    screen.m_openPlayerReport = [blocks](const std::vector<int>& players, int position) {
        OpenPlayerReport(*blocks, players, position);
    };
}

void CAlmanacDlg::OpenIndividualStats(int) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    CIndividualStatsDlg stats;
    FillScreenInputs(stats);
    stats.DoModal();
}

void CAlmanacDlg::OpenTeamStats(int) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    CTeamStatsDlg stats;
    FillScreenInputs(stats);
    stats.DoModal();
}
