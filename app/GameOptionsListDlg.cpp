/*
 * Fills a small list with four commands and runs the one whose row is clicked. kCommandTable pairs
 * each row's text with the method that opens its screen, so a click travels from OnClickList
 * through RunCommand to one of the Run methods. Each of those loads current values into a modal
 * dialog, runs it, and goes on only if the dialog's own flag confirms the change; it then stores
 * the result, saves through m_logic and refreshes windows where needed. AttachLogic must come
 * before m_logic is used.
 */
#include "app/GameOptionsListDlg.h"

#include <cstring>

#include "app/AlmanacDlg.h"
#include "app/EmailDlg.h"
#include "app/GameOptionsDlg.h"
#include "app/RosterCommandsDlg.h"
#include "app/SimulationDlg.h"
#include "franchise/EditCityNamesDlg.h"
#include "franchise/EditNicknamesDlg.h"
#include "history/GMHallOfFameDlg.h"
#include "platform/DataExchange.h"

namespace {
constexpr int kIcon = 116;

const DialogTemplate kOptionsList = {
    CGameOptionsListDlg::IDD,
    "Global Game Options",
    {0, 210, 130, 40},
    {"Arial", 8},
    {
        {CGameOptionsListDlg::IDC_LIST,
         Ctl::ReportList,
         {0, 0, 130, 40},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP},
    },
    WS_CHILD | WS_CAPTION | WS_THICKFRAME,
    WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE};

// The commands in row order.
const CommandEntry<CGameOptionsListDlg> kCommandTable[4] = {
    {"View General Manager Records", kIcon, &CGameOptionsListDlg::RunGMRecords},
    {"Edit Franchise Nicknames", kIcon, &CGameOptionsListDlg::RunEditNicknames},
    {"Edit City Names", kIcon, &CGameOptionsListDlg::RunEditCityNames},
    {"Edit Global Options", kIcon, &CGameOptionsListDlg::RunGlobalOptions},
};
}  // namespace

CGameOptionsListDlg::CGameOptionsListDlg() : CCommandWindow(kOptionsList) {}

BEGIN_MESSAGE_MAP(CGameOptionsListDlg, CCommandWindow)
    ON_WM_SIZE()
    ON_NOTIFY(NM_CLICK, IDC_LIST, &CGameOptionsListDlg::OnClickList)
END_MESSAGE_MAP()

void CGameOptionsListDlg::DoDataExchange(CDataExchange* dx) {
    CCommandWindow::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_list);
}

BOOL CGameOptionsListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitCommandList(m_list);
    return TRUE;
}

void CGameOptionsListDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    FitListToClient(m_list);
}

void CGameOptionsListDlg::FillList() {
    FillCommandList(m_list, 4, [](int row) {
        const CommandEntry<CGameOptionsListDlg>& c = kCommandTable[row];
        return CommandRow{c.text, c.icon, c.Built()};
    });
}

void CGameOptionsListDlg::OnClickList(NMHDR*, LRESULT* result) {
    RunCommand(SelectedCommand(m_list));
    *result = 0;
}

// The range test comes first, as kCommandTable[command] would otherwise read outside its four
// rows.
bool CGameOptionsListDlg::IsBuilt(int command) { return command >= 0 && command < 4 && kCommandTable[command].Built(); }

void CGameOptionsListDlg::RunCommand(int command) {
    if (IsBuilt(command)) (this->*kCommandTable[command].open)(command);
}

void CGameOptionsListDlg::RunGlobalOptions(int) {
    UniverseSettings& s = *Settings();
    CGameOptionsDlg dlg;
    dlg.m_nGameLogs = s.GameLogs();
    dlg.m_nBoxScores = s.BoxScores();
    dlg.m_bAutosave = s.AutoSave();
    dlg.m_bCoachDepthChart = s.CoachResetsDepthChart();
    dlg.m_bScoutsSign = s.ScoutsFillRoster();
    dlg.m_bCoachGamePlan = s.CoachResetsGamePlan();
    dlg.m_nSchemeIndex = s.SchemeIndex();
    // Seven colours of three ints each, red, green and blue, kept in a run that starts at
    // kCustomColours.
    for (int i = 0; i < 21; ++i) dlg.m_nCustomColors[i] = s[UniverseSettings::kCustomColours + i];
    dlg.m_pColors = m_pColors;
    dlg.DoModal();
    // The dialog changes its members as the user clicks, so after a cancel they must be dropped
    // here, before anything reaches the settings.
    if (dlg.m_bAccepted != 1) return;
    s.SetGameLogs(dlg.m_nGameLogs);
    s.SetBoxScores(dlg.m_nBoxScores);
    s.SetAutoSave(dlg.m_bAutosave);
    s.SetCoachResetsDepthChart(dlg.m_bCoachDepthChart);
    s.SetScoutsFillRoster(dlg.m_bScoutsSign);
    s.SetCoachResetsGamePlan(dlg.m_bCoachGamePlan);
    s.SetSchemeIndex(dlg.m_nSchemeIndex);
    for (int i = 0; i < 21; ++i) s[UniverseSettings::kCustomColours + i] = dlg.m_nCustomColors[i];
    AttachLogic();
    m_logic.WriteGmRecordsFile();
    // Follows the storing of the scheme index and custom colours, and comes before the ApplyColors
    // calls below, so that the windows recolour from the new scheme.
    m_logic.ApplyColorScheme();
    // A loaded league holds its own copy of options 0 to 5, which has to be brought in step with
    // the settings.
    if (m_bGameLoaded && m_pBlocks && m_pBlocks->state)
        for (int i = 0; i < 6; ++i) m_pBlocks->state->SetGlobalOption(i, s.Option(i));
    CCommandWindow* others[4] = {m_pRosterCommands, m_pSimulation, m_pEmail, m_pAlmanac};
    // A window that has not been created has no controls to recolour, hence the test on
    // m_bCreated.
    for (CCommandWindow* w : others)
        if (w && w->m_bCreated) w->ApplyColors();
    ApplyColors();
}

void CGameOptionsListDlg::RunGMRecords(int) {
    CGMHallOfFameDlg dlg;
    dlg.m_pColors = m_pColors;
    dlg.FillFromSettings(*Settings());
    dlg.DoModal();
    if (dlg.m_bErase != 1) return;
    Settings()->ClearGMRecords();
    AttachLogic();
    m_logic.WriteGmRecordsFile();
}

void CGameOptionsListDlg::RunEditNicknames(int) {
    if (!m_pBlocks) return;
    CEditNicknamesDlg dlg;
    dlg.m_pBlocks = m_pBlocks;
    dlg.m_pColors = m_pColors;
    // sizeof takes the dialog's arrays as the measure, so m_nTeamCities and m_szTeamNames must be
    // at least as large and laid out alike.
    std::memcpy(dlg.m_anTeamCity, m_nTeamCities, sizeof dlg.m_anTeamCity);
    std::memcpy(dlg.m_szNicknames, m_szTeamNames, sizeof dlg.m_szNicknames);
    dlg.TakeNames();
    dlg.DoModal();
    if (!dlg.m_bConfirmed) return;
    // A file that cannot be written is reported by the writer; the new names stay in play.
    AttachLogic();
    dlg.Apply(*Settings(), m_logic);
    // Every command window keeps its own copy of the nicknames.
    CCommandWindow* windows[5] = {this, m_pRosterCommands, m_pSimulation, m_pEmail, m_pAlmanac};
    // No m_bCreated test here, unlike the colour refresh: a window still to be created gets the
    // new names too. This window is in the list as well, so the next opening of the editor starts
    // from them.
    for (CCommandWindow* w : windows)
        if (w)
            for (int t = 0; t < kTeams; ++t) CopyToSlot(w->m_szTeamNames[t], kNameSlot, Settings()->Nickname(t));
}

void CGameOptionsListDlg::RunEditCityNames(int) {
    if (!m_pBlocks) return;
    CEditCityNamesDlg dlg;
    dlg.m_pBlocks = m_pBlocks;
    dlg.m_pColors = m_pColors;
    dlg.TakeNames(*m_pBlocks);
    dlg.DoModal();
    if (!dlg.m_bConfirmed) return;
    AttachLogic();
    dlg.Apply(*m_pBlocks, m_logic);
}

void CGameOptionsListDlg::ApplyColors() { ApplyColorsToCommandList(m_list); }
