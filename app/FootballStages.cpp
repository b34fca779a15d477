// The stage pane and the three stage buttons of the dialog bar. The buttons' actions are the
// league year's (CLeagueYear); the view hands it the Simulation window, the command windows'
// refresh, File Save and the wait cursor, and keeps the roster screen's remembered settings.
#include "app/Football.h"
#include "app/LeagueYear.h"
#include "app/RosterCommandsDlg.h"
#include "app/ShellResources.h"
#include "platform/Backend.h"
#include "platform/Bars.h"
#include "season/StageBar.h"
#include "storage/SaveGame.h"

bool CFootball::StageActionAvailable(int button) const {
    if (!m_bGameLoaded || !m_blocks.LeagueLoaded()) return false;
    return CLeagueYear::Available(m_blocks, button);
}

void CFootball::PressStageButton(int button) {
    if (!StageActionAvailable(button)) return;
    LeagueYearHost host;
    host.openSimulation = [this] { OnSimulationCommands(); };
    host.refreshCommandWindows = [this] { RefreshCommandWindows(); };
    host.saveGame = [this] {
        SavedGameFlags flags = FileFlags();
        const bool saved = SaveGameCommand(m_blocks, m_logic, flags);
        TakeFileFlags(flags);
        return saved;
    };
    host.waitCursor = [](bool on) { CurrentBackend().WaitCursor(on); };
    // The roster screen keeps its view and sort column wherever it was opened last: from the
    // Roster Commands window or from a step's screen.
    if (m_pRosterCommands) {
        m_nRosterSortColumn = m_pRosterCommands->m_nRosterSortColumn;
        m_nRosterView = m_pRosterCommands->m_nRosterView;
    }
    host.rosterSortColumn = m_nRosterSortColumn;
    host.rosterView = m_nRosterView;
    CLeagueYear(m_blocks, m_logic, host).Press(button);
    m_nRosterSortColumn = host.rosterSortColumn;
    m_nRosterView = host.rosterView;
    if (m_pRosterCommands) {
        m_pRosterCommands->m_nRosterSortColumn = m_nRosterSortColumn;
        m_pRosterCommands->m_nRosterView = m_nRosterView;
    }
}

void CFootball::OnUpdateStageBar(CCmdUI* ui) {
    ui->Enable(TRUE);
    const bool loaded = m_bGameLoaded && m_blocks.LeagueLoaded();
    const StageBarText bar = StageBar(loaded ? m_blocks.state.get() : nullptr, loaded, m_bSavesExist == 1);
    // A long job writes its own text into the pane.
    if (!m_bLongJob) ui->SetText(bar.status.c_str());
    CFrameWnd* frame = GetParentFrame();
    CDialogBar* dialogBar = frame ? frame->FindDialogBar() : nullptr;
    if (!dialogBar) return;
    const UINT ids[3] = {IDC_STAGE_BUTTON1, IDC_STAGE_BUTTON2, IDC_STAGE_BUTTON3};
    for (int i = 0; i < 3; ++i) {
        CWnd* button = dialogBar->GetDlgItem(static_cast<int>(ids[i]));
        if (!button) continue;
        if (bar.button[i].empty()) {
            button->ShowWindow(SW_HIDE);
            continue;
        }
        if (button->GetWindowText() != bar.button[i]) button->SetWindowText(bar.button[i].c_str());
        button->ShowWindow(SW_SHOW);
    }
}

void CFootball::OnUpdateStageButton(CCmdUI* ui) {
    const int button = ui->m_nID == IDC_STAGE_BUTTON1 ? 1 : ui->m_nID == IDC_STAGE_BUTTON2 ? 2 : 3;
    ui->Enable(StageActionAvailable(button) ? TRUE : FALSE);
}

void CFootball::OnStageButton1() { PressStageButton(1); }

void CFootball::OnStageButton2() { PressStageButton(2); }

void CFootball::OnStageButton3() { PressStageButton(3); }
