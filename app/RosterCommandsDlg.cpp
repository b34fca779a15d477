#include "app/RosterCommandsDlg.h"

#include <cstring>
#include <memory>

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
constexpr int IDC_LIST = 1011;
constexpr int kGold = 111, kLightBlue = 115;

const DialogTemplate kRosterCommands = {
    CRosterCommandsDlg::IDD,
    "Roster Commands",
    {0, 0, 130, 190},
    {"Arial", 8},
    {
        {IDC_LIST,
         Ctl::ReportList,
         {0, 0, 130, 190},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP},
    },
    WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
    WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE};

const char* const kTexts[CRosterCommandsDlg::kCommands] = {"View Rosters",
                                                           "View Staff",
                                                           "View Roster Strengths",
                                                           "View Team Cohesion",
                                                           "View Average Age",
                                                           "Execute Trades",
                                                           "View Transaction Log",
                                                           "View Draft Order",
                                                           "Depth Chart - Backfield",
                                                           "Depth Chart - Offensive Line",
                                                           "Depth Chart - Defensive Front",
                                                           "Depth Chart - Secondary",
                                                           "Personnel - I Formations",
                                                           "Personnel - Pro Formations",
                                                           "Personnel - Weak Formations",
                                                           "Personnel - Strong Formations",
                                                           "Personnel - Single-Back Formations",
                                                           "Personnel - Miscellaneous Formations",
                                                           "Offensive Game Plan - Normal Situations",
                                                           "Offensive Game Plan - With Lead",
                                                           "Offensive Game Plan - Fourth Quarter Lead",
                                                           "Offensive Game Plan - Normal Fourth Quarter",
                                                           "Offensive Game Plan - With Deficit",
                                                           "Offensive Game Plan - With Large Deficit",
                                                           "Offensive Game Plan - Fourth Quarter Deficit",
                                                           "Offensive Game Plan - Opponent's Red Zone",
                                                           "Offensive Game Plan - Inside Opponent's 3",
                                                           "Offensive Game Plan - Inside Own 6",
                                                           "Formation Use - Extreme Passing Situations",
                                                           "Formation Use - Passing Situations",
                                                           "Formation Use - Slight Passing Situations",
                                                           "Formation Use - Slight Running Situations",
                                                           "Formation Use - Running Situations",
                                                           "Formation Use - Extreme Running Situations",
                                                           "Game Plan - Miscellaneous Settings",
                                                           "Defensive Game Plan - Normal Situations",
                                                           "Defensive Game Plan - With Lead",
                                                           "Defensive Game Plan - Fourth Quarter Lead",
                                                           "Defensive Game Plan - Normal Fourth Quarter",
                                                           "Defensive Game Plan - With Deficit",
                                                           "Defensive Game Plan - With Large Deficit",
                                                           "Defensive Game Plan - Fourth Quarter Deficit",
                                                           "Defensive Game Plan - Own Red Zone",
                                                           "Defensive Game Plan - Inside Own 3",
                                                           "Defensive Game Plan - Inside Opponent's 6"};

struct GroupMinimum {
    const char* name;
    int minimum;
    int threeFour;
};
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

// The depth-chart, personnel and game-plan screen of commands 8-44, with its situation or band.
std::unique_ptr<CTeamPlanScreen> TeamPlanScreen(int command) {
    switch (command) {
    case 8: return std::make_unique<CDepthChartBackfieldDlg>();
    case 9: return std::make_unique<CDepthChartLineSpecialTeamsDlg>();
    case 10: return std::make_unique<CDepthChartDefensiveFrontDlg>();
    case 11: return std::make_unique<CDepthChartSecondaryDlg>();
    case 12: return std::make_unique<CPersonnelIFormationsDlg>();
    case 13: return std::make_unique<CPersonnelProFormationsDlg>();
    case 14: return std::make_unique<CPersonnelWeakFormationsDlg>();
    case 15: return std::make_unique<CPersonnelStrongFormationsDlg>();
    case 16: return std::make_unique<CPersonnelSingleBackFormationsDlg>();
    case 17: return std::make_unique<CPersonnelMiscFormationsDlg>();
    case 34: return std::make_unique<CMiscTendenciesDlg>();
    default: break;
    }
    if (command >= 18 && command <= 27) {
        auto screen = std::make_unique<COffensiveTendenciesDlg>();
        screen->m_nSituation = command - 18;
        return screen;
    }
    if (command >= 28 && command <= 33) {
        auto screen = std::make_unique<CFormationUseDlg>();
        screen->m_nBand = command - 28;
        return screen;
    }
    if (command >= 35 && command <= 44) {
        auto screen = std::make_unique<CDefensiveTendenciesDlg>();
        screen->m_nSituation = command - 35;
        return screen;
    }
    return nullptr;
}
}  // namespace

CRosterCommandsDlg::CRosterCommandsDlg() : CCommandWindow(kRosterCommands) {}

BEGIN_MESSAGE_MAP(CRosterCommandsDlg, CCommandWindow)
    ON_WM_SIZE()
    ON_NOTIFY(NM_CLICK, IDC_LIST, &CRosterCommandsDlg::OnClickList)
END_MESSAGE_MAP()

const char* CRosterCommandsDlg::CommandText(int command) {
    return command >= 0 && command < kCommands ? kTexts[command] : "";
}

int CRosterCommandsDlg::CommandIcon(int command) { return command < 8 ? kGold : kLightBlue; }

bool CRosterCommandsDlg::IsAvailable(int command, int phase) {
    if (command == 5) return phase == 0 || phase == 1 || phase == 5 || phase == 7;
    if (command >= 8) return phase >= 0 && phase < 3;
    return true;
}

void CRosterCommandsDlg::CountActivePlayers(const LeagueBlocks& blocks, int team, int counts[17]) {
    for (int g = 0; g < 17; ++g) counts[g] = 0;
    for (const PlayerRecord& p : blocks.players) {
        if (p.Team() != team || p.RosterStatus() != 0) continue;
        const int g = p.PositionGroup();
        if (g >= 1 && g <= 16) ++counts[g];
    }
}

std::string CRosterCommandsDlg::DepthChartShortage(const int counts[17], bool threeFourFront) {
    std::string list;
    for (int g = 1; g <= 16; ++g) {
        const int minimum = threeFourFront ? kMinimums[g].threeFour : kMinimums[g].minimum;
        if (counts[g] >= minimum) continue;
        if (!list.empty()) list += ", ";
        list += std::to_string(minimum) + " " + kMinimums[g].name;
    }
    if (list.empty()) return "";
    return "You need at least " + list +
        " on your roster. Please add or activate players before adjusting your depth chart.";
}

void CRosterCommandsDlg::DoDataExchange(CDataExchange* dx) {
    CCommandWindow::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_list);
}

BOOL CRosterCommandsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitCommandList(m_list);
    return TRUE;
}

void CRosterCommandsDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    FitListToClient(m_list);
}

void CRosterCommandsDlg::FillList() {
    const int phase = m_bGameLoaded && m_pBlocks && m_pBlocks->state ? m_pBlocks->state->Phase() : 0;
    FillCommandList(m_list, kCommands, [phase](int c) {
        return CommandRow{IsAvailable(c, phase) ? kTexts[c] : std::string("##") + kTexts[c], CommandIcon(c)};
    });
}

void CRosterCommandsDlg::OnClickList(NMHDR*, LRESULT* result) {
    RunCommand(SelectedCommand(m_list));
    *result = 0;
}

void CRosterCommandsDlg::RunCommand(int command) {
    if (command < 0 || command >= kCommands || !m_pBlocks || !m_pBlocks->state) return;
    const LeagueState& state = *m_pBlocks->state;
    const int user = state.UserTeam();
    AttachLogic();
    const int phase = state.Phase();
    if (command == 5 && !IsAvailable(5, phase)) {
        m_logic.ShowMessage(
            "Trading may only take place before the trading deadline during the season, and during "
            "free agency or after the amateur draft begins",
            "Trading Access", 0);
        return;
    }
    if (command >= 8 && command <= 11) {
        if (phase >= 3) {
            m_logic.ShowMessage("Depth Charts may only be viewed or changed during the season", "Depth Chart Access",
                                0);
            return;
        }
        int counts[17];
        CountActivePlayers(*m_pBlocks, user, counts);
        const bool threeFour = user >= 0 && user < static_cast<int>(m_pBlocks->teams.size()) &&
            m_pBlocks->teams[static_cast<size_t>(user)].FourThreeFront() == 0;
        const std::string shortage = DepthChartShortage(counts, threeFour);
        if (!shortage.empty()) {
            m_logic.ShowMessage(shortage.c_str(), "Depth Chart Error", 0);
            return;
        }
    }
    if (command >= 12 && command <= 17 && phase >= 3) {
        m_logic.ShowMessage("Formation Personnel may only be viewed or changed during the season", "Formation Access",
                            0);
        return;
    }
    if (command >= 18 && phase >= 3) {
        m_logic.ShowMessage("Game Plans may only be viewed or changed during the season", "Game Plan Access", 0);
        return;
    }
    if (command == 1 || command == 6) {
        OpenPersonnelScreen(command);
        return;
    }
    if (std::unique_ptr<CTeamPlanScreen> screen = TeamPlanScreen(command)) {
        screen->m_pBlocks = m_pBlocks;
        screen->m_pColors = m_pColors;
        screen->DoModal();
        return;
    }
    // The screens themselves come with the roster, personnel and history screens; until they
    // are wired an allowed command opens nothing.
}

// View Staff (scouts first) and View Transaction Log, with the window's team names and cities.
void CRosterCommandsDlg::OpenPersonnelScreen(int command) {
    auto fill = [this](StaffScreenInputs& in) {
        in.m_pBlocks = m_pBlocks;
        in.m_pColors = m_pColors;
        std::memcpy(in.m_szNicknames, m_szTeamNames, sizeof in.m_szNicknames);
        std::memcpy(in.m_nTeamCities, m_nTeamCities, sizeof in.m_nTeamCities);
    };
    if (command == 1) {
        CStaffListDlg staff;
        fill(staff);
        staff.m_nStaffKind = CStaffListDlg::kScouts;
        staff.DoModal();
    } else {
        CTransactionReportDlg report;
        fill(report);
        report.DoModal();
    }
}

void CRosterCommandsDlg::ApplyColors() { ApplyColorsToCommandList(m_list); }
