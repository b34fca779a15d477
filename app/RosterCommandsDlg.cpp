/*
 * Shows a list of roster, depth-chart and game-plan commands and opens the screen of the one
 * clicked. One table holds each command's text, icon and handler, and the command number is its
 * row, so the table and the class's command constants must stay in the same order. A click passes
 * through RunCommand, which checks the command, asks Refusal for a reason not to open it, and then
 * calls the handler. The handlers copy the window's league, colours and team names into a dialog
 * and run it, relying on RunCommand having checked the league pointer.
 */
#include "app/RosterCommandsDlg.h"

#include <cstring>
#include <memory>

#include "app/RosterScreens.h"
#include "app/TradeScreen.h"
#include "league/TextSlot.h"
#include "history/TeamUnitsReportDlg.h"
#include "personnel/DraftInfoDlg.h"
#include "personnel/DraftStage.h"
#include "personnel/StaffListDlg.h"
#include "personnel/TransactionReportDlg.h"
#include "platform/DataExchange.h"
#include "teamplan/DefensiveTendenciesDlg.h"
#include "teamplan/DepthChartBackfieldDlg.h"
#include "teamplan/DepthChartDefensiveFrontDlg.h"
#include "teamplan/DepthChartLineSpecialTeamsDlg.h"
#include "teamplan/DepthChartSecondaryDlg.h"
#include "teamplan/FormationUseDlg.h"
#include "teamplan/MiscTendenciesDlg.h"
#include "teamplan/OffensiveTendenciesDlg.h"
#include "teamplan/PersonnelIFormationsDlg.h"
#include "teamplan/PersonnelMiscFormationsDlg.h"
#include "teamplan/PersonnelProFormationsDlg.h"
#include "teamplan/PersonnelSingleBackFormationsDlg.h"
#include "teamplan/PersonnelStrongFormationsDlg.h"
#include "teamplan/PersonnelWeakFormationsDlg.h"

namespace {
// Icon numbers for the table: gold for the roster and league commands, light blue for the depth
// charts, personnel and game plans.
constexpr int kGold = 111, kLightBlue = 115;

// A single list fills the whole window. It has no column header, allows one selected row and is
// drawn by its owner.
const DialogTemplate kRosterCommands = {
    CRosterCommandsDlg::IDD,
    "Roster Commands",
    {0, 0, 130, 190},
    {"Arial", 8},
    {
        {CRosterCommandsDlg::IDC_LIST,
         Ctl::ReportList,
         {0, 0, 130, 190},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP},
    },
    WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
    WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE};

// The commands in row order, each with the screen it opens.
const CommandEntry<CRosterCommandsDlg> kCommandTable[CRosterCommandsDlg::kCommands] = {
    {"View Rosters", kGold, &CRosterCommandsDlg::OpenRosterScreen},
    {"View Staff", kGold, &CRosterCommandsDlg::OpenPersonnelScreen},
    {"View Roster Strengths", kGold, &CRosterCommandsDlg::OpenRosterScreen},
    {"View Team Cohesion", kGold, &CRosterCommandsDlg::OpenTeamUnitsReport},
    {"View Average Age", kGold, &CRosterCommandsDlg::OpenTeamUnitsReport},
    {"Execute Trades", kGold, &CRosterCommandsDlg::OpenTrades},
    {"View Transaction Log", kGold, &CRosterCommandsDlg::OpenPersonnelScreen},
    {"View Draft Order", kGold, &CRosterCommandsDlg::OpenDraftOrder},
    {"Depth Chart - Backfield", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Depth Chart - Offensive Line", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Depth Chart - Defensive Front", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Depth Chart - Secondary", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Personnel - I Formations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Personnel - Pro Formations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Personnel - Weak Formations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Personnel - Strong Formations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Personnel - Single-Back Formations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Personnel - Miscellaneous Formations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - Normal Situations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - With Lead", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - Fourth Quarter Lead", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - Normal Fourth Quarter", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - With Deficit", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - With Large Deficit", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - Fourth Quarter Deficit", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - Opponent's Red Zone", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - Inside Opponent's 3", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Offensive Game Plan - Inside Own 6", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Formation Use - Extreme Passing Situations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Formation Use - Passing Situations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Formation Use - Slight Passing Situations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Formation Use - Slight Running Situations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Formation Use - Running Situations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Formation Use - Extreme Running Situations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Game Plan - Miscellaneous Settings", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - Normal Situations", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - With Lead", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - Fourth Quarter Lead", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - Normal Fourth Quarter", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - With Deficit", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - With Large Deficit", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - Fourth Quarter Deficit", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - Own Red Zone", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - Inside Own 3", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
    {"Defensive Game Plan - Inside Opponent's 6", kLightBlue, &CRosterCommandsDlg::OpenTeamPlanScreen},
};

// The fewest active players a position group needs before the depth charts open.
struct GroupMinimum {
    // Plural, since it is placed after the number in the shortage message.
    const char* name;
    int minimum;
    // Takes the place of the other minimum when the team does not play a four-man front.
    int threeFour;
};
// Indexed by position group, 1 to 16; entry 0 just fills the gap so that the group number can be
// used directly. The two columns differ in two rows: a three-four front needs 2 defensive tackles
// instead of 3, and 3 inside linebackers instead of 2.
const GroupMinimum kMinimums[17] = {{"", 0, 0},
                                    {"quarterbacks", 3, 3},
                                    {"running backs", 3, 3},
                                    {"fullbacks", 2, 2},
                                    {"tight ends", 2, 2},
                                    {"wide receivers", 4, 4},
                                    {"centers", 2, 2},
                                    {"offensive guards", 3, 3},
                                    {"offensive tackles", 3, 3},
                                    {"punters", 1, 1},
                                    {"kickers", 1, 1},
                                    {"defensive ends", 3, 3},
                                    {"defensive tackles", 3, 2},
                                    {"inside linebackers", 2, 3},
                                    {"outside linebackers", 3, 3},
                                    {"cornerbacks", 4, 4},
                                    {"safeties", 3, 3}};

// The depth-chart, personnel and game-plan screen of a command from the first depth chart on,
// with its situation or band.
std::unique_ptr<CTeamPlanScreen> TeamPlanScreen(int command) {
    using C = CRosterCommandsDlg;
    // These commands have a screen class each. The ranges after the switch share one class per
    // range and differ in the number handed to it.
    switch (command) {
    case C::kFirstDepthChart: return std::make_unique<CDepthChartBackfieldDlg>();
    case C::kFirstDepthChart + 1: return std::make_unique<CDepthChartLineSpecialTeamsDlg>();
    case C::kFirstDepthChart + 2: return std::make_unique<CDepthChartDefensiveFrontDlg>();
    case C::kLastDepthChart: return std::make_unique<CDepthChartSecondaryDlg>();
    case C::kFirstPersonnel: return std::make_unique<CPersonnelIFormationsDlg>();
    case C::kFirstPersonnel + 1: return std::make_unique<CPersonnelProFormationsDlg>();
    case C::kFirstPersonnel + 2: return std::make_unique<CPersonnelWeakFormationsDlg>();
    case C::kFirstPersonnel + 3: return std::make_unique<CPersonnelStrongFormationsDlg>();
    case C::kFirstPersonnel + 4: return std::make_unique<CPersonnelSingleBackFormationsDlg>();
    case C::kLastPersonnel: return std::make_unique<CPersonnelMiscFormationsDlg>();
    case C::kMiscellaneousPlan: return std::make_unique<CMiscTendenciesDlg>();
    default: break;
    }
    // The situation is the command's distance from the start of its range, counted from 0: the
    // third offensive plan in the table gets situation 2. Reordering those rows would change which
    // plan is edited.
    if (command >= C::kFirstOffensivePlan && command <= C::kLastOffensivePlan) {
        auto screen = std::make_unique<COffensiveTendenciesDlg>();
        screen->m_nSituation = command - C::kFirstOffensivePlan;
        return screen;
    }
    // The same counting from 0 picks the formation-use band.
    if (command >= C::kFirstFormationUse && command <= C::kLastFormationUse) {
        auto screen = std::make_unique<CFormationUseDlg>();
        screen->m_nBand = command - C::kFirstFormationUse;
        return screen;
    }
    // Defensive situations are counted from their own first command, so they start again at 0.
    if (command >= C::kFirstDefensivePlan && command <= C::kLastDefensivePlan) {
        auto screen = std::make_unique<CDefensiveTendenciesDlg>();
        screen->m_nSituation = command - C::kFirstDefensivePlan;
        return screen;
    }
    // A command outside the team-plan ranges has no screen here, and OpenTeamPlanScreen then opens
    // nothing.
    return nullptr;
}
}  // namespace

CRosterCommandsDlg::CRosterCommandsDlg() : CCommandWindow(kRosterCommands) {}

// A single click in the list is enough to run a command.
BEGIN_MESSAGE_MAP(CRosterCommandsDlg, CCommandWindow)
    ON_WM_SIZE()
    ON_NOTIFY(NM_CLICK, IDC_LIST, &CRosterCommandsDlg::OnClickList)
END_MESSAGE_MAP()

const char* CRosterCommandsDlg::CommandText(int command) {
    // A number outside the table gives an empty text instead of reading past its end.
    return command >= 0 && command < kCommands ? kCommandTable[command].text : "";
}

int CRosterCommandsDlg::CommandIcon(int command) {
    // Icon 0 stands for a number outside the table.
    return command >= 0 && command < kCommands ? kCommandTable[command].icon : 0;
}

// False also for a number outside the table, which lets RunCommand index the table after this one
// test.
bool CRosterCommandsDlg::IsBuilt(int command) {
    return command >= 0 && command < kCommands && kCommandTable[command].Built();
}

// Decides how FillList shows a row. Trades depend on four separate phases; everything from the
// first depth chart on is open from the preseason until just before the end-of-season phase; the
// other commands do not depend on the phase. The refusal of a click is worked out separately in
// Refusal, so a change of these phases has to be considered there as well.
bool CRosterCommandsDlg::IsAvailable(int command, int phase) {
    if (command == kTrades)
        return phase == kPhasePreseason || phase == kPhaseRegularSeason || phase == kPhaseFreeAgency ||
            phase == kPhaseBeforeTrainingCamp;
    if (command >= kFirstDepthChart) return phase >= kPhasePreseason && phase < kPhaseEndSeason;
    return true;
}

// Counts the team's active players by position group in one pass over the league's players. The
// caller's array needs 17 places; place 0 stays at zero.
void CRosterCommandsDlg::CountActivePlayers(const LeagueBlocks& blocks, int team, int counts[17]) {
    for (int g = 0; g < 17; ++g) counts[g] = 0;
    for (const PlayerRecord& p : blocks.players) {
        // Players of the team with another roster status do not count, which is why the shortage
        // message also suggests activating players.
        if (p.Team() != team || p.RosterStatus() != kRosterActive) continue;
        const int g = p.PositionGroup();
        // A group outside 1 to 16 is passed over, as it would otherwise write outside the array.
        if (g >= 1 && g <= 16) ++counts[g];
    }
}

// Returns an empty text when each group has enough. Otherwise it lists the number required, not
// the number missing: with 2 quarterbacks and 1 tight end, and enough of the rest, the list reads
// "3 quarterbacks, 2 tight ends".
std::string CRosterCommandsDlg::DepthChartShortage(const int counts[17], bool threeFourFront) {
    std::string list;
    for (int g = 1; g <= 16; ++g) {
        const int minimum = threeFourFront ? kMinimums[g].threeFour : kMinimums[g].minimum;
        if (counts[g] >= minimum) continue;
        // The separator goes before each item but the first, so none is left at the end.
        if (!list.empty()) list += ", ";
        list += std::to_string(minimum) + " " + kMinimums[g].name;
    }
    if (list.empty()) return "";
    return "You need at least " + list +
        " on your roster. Please add or activate players before adjusting your depth chart.";
}

void CRosterCommandsDlg::DoDataExchange(CDataExchange* dx) {
    CCommandWindow::DoDataExchange(dx);
    // Ties the member to the list control of the template, so that the other methods can work with
    // it.
    DDX_Control(dx, IDC_LIST, m_list);
}

BOOL CRosterCommandsDlg::OnInitDialog() {
    // The base call comes first because the data exchange it runs binds the list that is set up
    // next.
    CDialog::OnInitDialog();
    InitCommandList(m_list);
    return TRUE;
}

void CRosterCommandsDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // Keeps the list as large as the window, whose frame the user can drag.
    FitListToClient(m_list);
}

void CRosterCommandsDlg::FillList() {
    // Without a loaded game the phase counts as 0, and the rows are still filled in.
    const int phase = m_bGameLoaded && m_pBlocks && m_pBlocks->state ? m_pBlocks->state->Phase() : 0;
    FillCommandList(m_list, kCommands, [phase](int c) {
        const char* text = kCommandTable[c].text;
        // An unavailable command keeps its row, with "##" in front of its text, so that row
        // numbers and command numbers go on matching.
        return CommandRow{IsAvailable(c, phase) ? text : std::string("##") + text, CommandIcon(c), IsBuilt(c)};
    });
}

void CRosterCommandsDlg::OnClickList(NMHDR*, LRESULT* result) {
    // The selected row is the command number. A number outside the table is stopped by RunCommand.
    RunCommand(SelectedCommand(m_list));
    *result = 0;
}

// Gives the title and text of the reason a command may not open now, or an empty refusal when it
// may. The tests go from the narrow ranges to the wide one.
CommandRefusal CRosterCommandsDlg::Refusal(int command) const {
    // Nothing can be judged without a league or a known command, so there is no refusal;
    // RunCommand has already turned such cases away.
    if (command < 0 || command >= kCommands || !m_pBlocks || !m_pBlocks->state) return {};
    const int phase = m_pBlocks->state->Phase();
    if (command == kTrades && !IsAvailable(kTrades, phase))
        return {"Trading Access",
                "Trading may only take place before the trading deadline during the season, and during free agency or "
                "after the amateur draft begins"};
    if (command >= kFirstDepthChart && command <= kLastDepthChart) {
        // The season test comes before the player count, so after the season the user reads about
        // the phase and not about a shortage.
        if (phase >= kPhaseEndSeason)
            return {"Depth Chart Access", "Depth Charts may only be viewed or changed during the season"};
        const int user = m_pBlocks->state->UserTeam();
        int counts[17];
        CountActivePlayers(*m_pBlocks, user, counts);
        // The user's number is checked before it is used as an index; outside the teams, the
        // four-three minimums apply. The choice matters with 2 defensive tackles, which are enough
        // for a three-four front and one too few for a four-three.
        const bool threeFour = user >= 0 && user < static_cast<int>(m_pBlocks->teams.size()) &&
            m_pBlocks->teams[static_cast<size_t>(user)].FourThreeFront() == 0;
        const std::string shortage = DepthChartShortage(counts, threeFour);
        if (!shortage.empty()) return {"Depth Chart Error", shortage};
    }
    if (command >= kFirstPersonnel && command <= kLastPersonnel && phase >= kPhaseEndSeason)
        return {"Formation Access", "Formation Personnel may only be viewed or changed during the season"};
    // Has no upper limit, so it covers all commands from the first offensive plan to the end of
    // the table, including formation use, the miscellaneous settings and the defensive plans.
    if (command >= kFirstOffensivePlan && phase >= kPhaseEndSeason)
        return {"Game Plan Access", "Game Plans may only be viewed or changed during the season"};
    return {};
}

// The one way from a click to a screen. The tests for a built command and a present league come
// first, because the handlers use the league pointer without testing it again.
void CRosterCommandsDlg::RunCommand(int command) {
    if (!IsBuilt(command) || !m_pBlocks || !m_pBlocks->state) return;
    // Done before Refuse, which may have a message to show.
    AttachLogic();
    if (Refuse(Refusal(command))) return;
    (this->*kCommandTable[command].open)(command);
}

// View Staff (scouts first) and View Transaction Log, with the window's team names and cities.
void CRosterCommandsDlg::OpenPersonnelScreen(int command) {
    // Written against the inputs both dialogs share, so the staff list and the transaction report
    // are filled alike.
    auto fill = [this](StaffScreenInputs& in) {
        in.m_pBlocks = m_pBlocks;
        in.m_pColors = m_pColors;
        // The byte counts come from the destination arrays; the window's arrays must match them in
        // layout.
        std::memcpy(in.m_szNicknames, m_szTeamNames, sizeof in.m_szNicknames);
        std::memcpy(in.m_nTeamCities, m_nTeamCities, sizeof in.m_nTeamCities);
    };
    if (command == kStaff) {
        CStaffListDlg staff;
        fill(staff);
        staff.m_nStaffKind = CStaffListDlg::kScouts;
        staff.DoModal();
    } else {
        // Reached for the transaction log, the other command the table sends here.
        CTransactionReportDlg report;
        fill(report);
        report.DoModal();
    }
}

// View Rosters, in the view and sort column it had last, and View Roster Strengths.
void CRosterCommandsDlg::OpenRosterScreen(int command) {
    // The view and sort column are the window's own members, so they last from one visit to the
    // next.
    if (command == kRosters) OpenRoster(*m_pBlocks, m_nRosterView, m_nRosterSortColumn);
    else OpenRosterStrength(*m_pBlocks);
}

// View Draft Order: the draft information with the window's team cities and the draft's place
// names.
void CRosterCommandsDlg::OpenDraftOrder(int) {
    CDraftInfoDlg order;
    order.m_pBlocks = m_pBlocks;
    order.m_pColors = m_pColors;
    std::memcpy(order.m_anTeamCity, m_nTeamCities, sizeof order.m_anTeamCity);
    // Each place name is copied with the size of its slot, worked out from the league and the
    // window's cities.
    for (int t = 0; t < kTeams; ++t)
        CopyToSlot(order.m_szTeamPlace[t], sizeof order.m_szTeamPlace[t],
                   DraftTeamPlace(*m_pBlocks, m_nTeamCities, t).c_str());
    order.DoModal();
}

// Execute Trades: the trade screen with nothing in the trade, against the first other team.
void CRosterCommandsDlg::OpenTrades(int) { OpenTradeScreen(*m_pBlocks, m_pColors, TradeScreenOpening{}); }

// The depth-chart, personnel and game-plan screens of the user's team.
void CRosterCommandsDlg::OpenTeamPlanScreen(int command) {
    // The pointer is null for a command without a team-plan screen. Otherwise it owns the screen,
    // which is destroyed at the end of this block, after it has closed.
    if (std::unique_ptr<CTeamPlanScreen> screen = TeamPlanScreen(command)) {
        screen->m_pBlocks = m_pBlocks;
        screen->m_pColors = m_pColors;
        screen->DoModal();
    }
}

// Colours the list, the window's one control.
void CRosterCommandsDlg::ApplyColors() { ApplyColorsToCommandList(m_list); }

// View Team Cohesion and View Average Age, each team named by its label.
void CRosterCommandsDlg::OpenTeamUnitsReport(int command) {
    // Takes a temporary of either report class, so both share the filling. The temporary lives
    // until the call is over, and thus for as long as the screen is open.
    auto run = [this](CTeamUnitsReportDlg&& report) {
        report.FillInputs(*m_pBlocks, m_pColors, m_szTeamNames, m_nTeamCities);
        // The label goes into a display name of its own, beside the plain team names passed above.
        for (int t = 0; t < kTeams; ++t)
            CopyToSlot(report.m_szDisplayNames[t], CTeamUnitsReportDlg::kDisplayNameSlot, TeamLabel(t).c_str());
        report.DoModal();
    };
    // This is the row of View Team Cohesion in the command table, counted from 0. If rows are
    // inserted or moved before it, this number has to follow, or the two reports change places or
    // the wrong one opens.
    constexpr int kTeamCohesion = 3;  // the command before View Average Age
    if (command == kTeamCohesion) run(CTeamCohesionDlg());
    else run(CAverageAgeDlg());
}
