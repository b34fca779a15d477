// The view's file commands: New Game, Load Game, Save Game, Save Game As and Delete Game. A new
// or loaded league is built aside and takes the place of the one in play only when all of it
// was made or read; a failure shows its message and leaves the league in play as it was.
#include <cstring>

#include "app/Football.h"
#include "app/LeagueServices.h"
#include "app/MainFrame.h"
#include "app/RosterCommandsDlg.h"
#include "app/ShellResources.h"
#include "platform/CommonDialogs.h"
#include "platform/Loop.h"
#include "storage/LoadGame.h"
#include "storage/NewLeague.h"
#include "storage/SaveGame.h"

namespace {
// The control id of the progress bar a long job puts over the status bar's message pane.
constexpr UINT kProgressId = 1;
}  // namespace

SavedGameFlags CFootball::FileFlags() const {
    SavedGameFlags f;
    f.gameLoaded = m_bGameLoaded != 0;
    f.hasSave = m_bHasSave != 0;
    f.savesExist = m_bSavesExist != 0;
    return f;
}

void CFootball::TakeFileFlags(const SavedGameFlags& f) {
    m_bGameLoaded = f.gameLoaded ? 1 : 0;
    m_bHasSave = f.hasSave ? 1 : 0;
    m_bSavesExist = f.savesExist ? 1 : 0;
}

void CFootball::ShowNewLeague() {
    m_logic.Attach(m_blocks);
    m_bInGameBackground = 1;
    RebuildBackground();
    RefreshCommandWindows();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE);
}

void CFootball::BeginLongJob(const char* text) {
    if (m_bLongJob) return;
    m_bLongJob = true;
    BeginWaitCursor();
    CFrameWnd* frame = GetParentFrame();
    CStatusBar* bar = frame ? frame->FindStatusBar() : nullptr;
    if (!bar) return;
    bar->SetPaneText(bar->CommandToIndex(ID_INDICATOR_STAGE), text);
    CRect pane;
    bar->GetItemRect(0, &pane);
    m_progress.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, pane, bar, kProgressId);
    m_progress.SetRange32(0, 1000);
    m_progress.SetPos(0);
}

void CFootball::EndLongJob() {
    if (!m_bLongJob) return;
    m_bLongJob = false;
    if (m_progress.GetSafeHwnd()) m_progress.DestroyWindow();
    EndWaitCursor();
}

// ---- New Game --------------------------------------------------------------------------------

void CFootball::OnFileNew() {
    NewGameCommand cmd;
    cmd.view = &m_blocks;
    cmd.leagueLoaded = m_bGameLoaded && m_blocks.LeagueLoaded();
    cmd.services = MakeNewLeagueServices();
    // The wait cursor and the progress bar come up with the first step of the build, after
    // the options screen, the question and the choice of the player file. The bar repaints, but
    // the build takes no input: a click or key waits until the league is built, so no command
    // (New Game, Load, Exit) can start in the middle of it.
    cmd.services.progress = [this](int value) {
        BeginLongJob("Beginning New Game");
        if (m_progress.GetSafeHwnd()) m_progress.SetPos(value);
        RepaintWaitingWindows();
    };
    cmd.chooseFile = [](const std::string& installed) {
        CFileDialog dlg(TRUE, "qdt", installed.c_str(), OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR,
                        "Quorvane Data Files (*.qdt)|*.qdt||");
        // Whatever the dialog's end, its path is the file: a cancel keeps the installed one.
        return dlg.DoModal() == IDOK ? dlg.GetPathName() : installed;
    };
    for (int k = 0; k < 4; ++k) cmd.request.firstNameCount[k] = m_logic.m_nFirstNameCount[k];
    for (int k = 0; k < 2; ++k) cmd.request.lastNameCount[k] = m_logic.m_nLastNameCount[k];
    if (m_pRosterCommands) {
        m_nRosterSortColumn = m_pRosterCommands->m_nRosterSortColumn;
        m_nRosterView = m_pRosterCommands->m_nRosterView;
    }
    cmd.request.rosterSortColumn = m_nRosterSortColumn;
    cmd.request.rosterView = m_nRosterView;
    const bool built = RunNewGameCommand(cmd);
    EndLongJob();
    // The blocks' vectors may have moved even when the command only read them.
    m_logic.Attach(m_blocks);
    if (!built) return;
    for (int t = 0; t < 32; ++t) m_preferences[t] = cmd.preferences[t];
    m_nRosterSortColumn = cmd.request.rosterSortColumn;
    m_nRosterView = cmd.request.rosterView;
    if (m_pRosterCommands) {
        m_pRosterCommands->m_nRosterSortColumn = m_nRosterSortColumn;
        m_pRosterCommands->m_nRosterView = m_nRosterView;
    }
    m_bGameLoaded = 1;
    m_bHasSave = 0;
    ShowNewLeague();
}

// ---- Load Game -------------------------------------------------------------------------------

void CFootball::OnUpdateFileOpen(CCmdUI* ui) { ui->Enable(m_bSavesExist ? TRUE : FALSE); }

void CFootball::OnFileOpen() {
    SavedGameFlags flags = FileFlags();
    const LoadCommandResult result = LoadGameCommand(m_blocks, m_logic, flags);
    TakeFileFlags(flags);
    m_logic.Attach(m_blocks);
    if (result == LoadCommandResult::kLoaded) ShowNewLeague();
}

// ---- Save, Save As, Delete -------------------------------------------------------------------

void CFootball::OnFileSave() { SaveGame(); }

bool CFootball::SaveGame() {
    if (!m_bGameLoaded || !m_blocks.LeagueLoaded()) return false;
    SavedGameFlags flags = FileFlags();
    bool saved = false;
    if (flags.hasSave) {
        CWaitCursor wait;
        saved = SaveGameCommand(m_blocks, m_logic, flags);
    } else {
        saved = SaveGameCommand(m_blocks, m_logic, flags);  // Save Game As, with its screen
    }
    TakeFileFlags(flags);
    RefreshCommandWindows();
    return saved;
}

bool CFootball::SaveBeforeExit() {
    if (!m_bGameLoaded || !m_blocks.LeagueLoaded()) return true;
    if (SaveGame()) return true;
    // A failed save has shown its own message; a cancelled one none.
    m_logic.ShowMessage(
        "The game was not saved, so it is still running. Save it, or choose Exit Game to leave without "
        "saving.",
        "Save Game and Exit", 0);
    return false;
}

void CFootball::OnFileSaveAs() {
    if (!m_bGameLoaded || !m_blocks.LeagueLoaded()) return;
    SavedGameFlags flags = FileFlags();
    SaveGameAsCommand(m_blocks, m_logic, flags);
    TakeFileFlags(flags);
    RefreshCommandWindows();
}

void CFootball::OnUpdateDeleteGame(CCmdUI* ui) { ui->Enable(m_bSavesExist ? TRUE : FALSE); }

void CFootball::OnDeleteGame() {
    SavedGameFlags flags = FileFlags();
    DeleteGameCommand(m_blocks, m_logic, flags);
    TakeFileFlags(flags);
    RefreshCommandWindows();
}
