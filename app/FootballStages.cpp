// The stage pane and the three stage buttons of the dialog bar. In season the first button
// brings up the Simulation window, whose "Simulate Games" plays the stages; the off-season
// steps each belong to screens of their own, and a button whose step this program does not
// carry out yet shows its caption but stays disabled.
#include "app/Football.h"
#include "app/ShellResources.h"
#include "platform/Bars.h"
#include "season/StageBar.h"

bool CFootball::StageActionAvailable(int button) const {
    if (!m_bGameLoaded || !m_blocks.LeagueLoaded()) return false;
    const int phase = m_blocks.state->Phase();
    return button == 1 && phase >= kPhasePreseason && phase <= kPhaseAfterDeadline;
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

void CFootball::OnStageButton1() {
    if (!StageActionAvailable(1)) return;
    OnSimulationCommands();
}

void CFootball::OnStageButton2() {
    if (!StageActionAvailable(2)) return;
}

void CFootball::OnStageButton3() {
    if (!StageActionAvailable(3)) return;
}
