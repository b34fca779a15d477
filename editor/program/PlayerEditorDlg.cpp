/*
 * Drives the editor from one window whose buttons run commands on m_session, which holds the open
 * player file and decides which commands are allowed. OnInitDialog loads the installation first,
 * since the session, the pictures and the child dialogs depend on it; if that fails, the window
 * closes with exit code 1. Commands that open a child dialog fill its public members, run it
 * modally and read its result members afterwards. Handlers that may change the session end in
 * UpdateControls, which brings buttons and fields back in line with it. Replacing the file and
 * leaving the editor each ask the user first when something could be lost.
 */
#include "editor/program/PlayerEditorDlg.h"

#include "editor/program/EditorAboutDlg.h"
#include "editor/program/MiscDataDlg.h"
#include "editor/program/PlayerFileStatsDlg.h"
#include "editor/program/PlayerInfoDlg.h"
#include "platform/CommonDialogs.h"
#include "platform/DataExchange.h"
#include "platform/GdiObjects.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "platform/ProgramIcon.h"

namespace {
// The file's name and size over the player commands (two columns of 130 units), the help line,
// the file commands in the same columns, and About and Exit at the bottom.
const DialogTemplate kTemplate = {
    CPlayerEditorDlg::IDD,
    "The Vennick Edition Player File Editor",
    {0, 0, 282, 196},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::Static, {9, 10, 70, 8}, "Current Player File:"},
        {CPlayerEditorDlg::IDC_CURRENT_FILE, Ctl::Edit, {80, 8, 193, 12}, "", ES_READONLY | ES_AUTOHSCROLL},
        {IDC_STATIC, Ctl::Static, {9, 26, 130, 8}, "Number of Players (2500 maximum):"},
        {CPlayerEditorDlg::IDC_PLAYER_COUNT, Ctl::Edit, {140, 24, 40, 12}, "", ES_READONLY | ES_CENTER},
        {CPlayerEditorDlg::IDC_ADD_TO_PLAYER_POOL,
         Ctl::Button,
         {9, 44, 130, 16},
         "&Add to Player Pool",
         BS_OWNERDRAW | WS_TABSTOP},
        {CPlayerEditorDlg::IDC_EDIT_PLAYER, Ctl::Button, {143, 44, 130, 16}, "&Edit Player", BS_OWNERDRAW | WS_TABSTOP},
        {CPlayerEditorDlg::IDC_ADD_TO_DRAFT_POOL,
         Ctl::Button,
         {9, 64, 130, 16},
         "Add to &Draft Pool",
         BS_OWNERDRAW | WS_TABSTOP},
        {CPlayerEditorDlg::IDC_MISCELLANEOUS,
         Ctl::Button,
         {143, 64, 130, 16},
         "&Miscellaneous Data",
         BS_OWNERDRAW | WS_TABSTOP},
        {IDC_STATIC,
         Ctl::Static,
         {9, 88, 264, 8},
         "Press F1 at any time for help understanding the current screen.",
         SS_CENTER},
        {CPlayerEditorDlg::IDC_NEW_PLAYER_FILE,
         Ctl::Button,
         {9, 104, 130, 16},
         "&New Player File",
         BS_OWNERDRAW | WS_TABSTOP},
        {CPlayerEditorDlg::IDC_OPEN, Ctl::Button, {143, 104, 130, 16}, "&Open Player File", BS_OWNERDRAW | WS_TABSTOP},
        {CPlayerEditorDlg::IDC_SAVE, Ctl::Button, {9, 124, 130, 16}, "&Save Player File", BS_OWNERDRAW | WS_TABSTOP},
        {CPlayerEditorDlg::IDC_SAVE_UNDER_NEW_NAME,
         Ctl::Button,
         {143, 124, 130, 16},
         "Save Player File &Under New Name",
         BS_OWNERDRAW | WS_TABSTOP},
        {CPlayerEditorDlg::IDC_STATISTICS,
         Ctl::Button,
         {76, 144, 130, 16},
         "&Player File Statistics",
         BS_OWNERDRAW | WS_TABSTOP},
        {CPlayerEditorDlg::IDC_ABOUT, Ctl::Button, {9, 172, 130, 16}, "A&bout the Editor", BS_OWNERDRAW | WS_TABSTOP},
        {CPlayerEditorDlg::IDC_EXIT, Ctl::Button, {143, 172, 130, 16}, "E&xit", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER | WS_MINIMIZEBOX};

// The message's title decides its icon: a load error gets the stop sign, a refused save the
// exclamation mark, and any other title no icon at all.
UINT IconOf(const PlayerFileMessage& m) {
    return m.title == CPlayerFile::kLoadErrorTitle            ? MB_ICONSTOP
        : m.title == CPlayerFileSession::kSaveNotAllowedTitle ? MB_ICONEXCLAMATION
                                                              : 0;
}
}  // namespace

CPlayerEditorDlg::CPlayerEditorDlg(CWnd* parent) : CEditorDialog(kTemplate, parent) {}

BEGIN_MESSAGE_MAP(CPlayerEditorDlg, CEditorDialog)
    ON_BN_CLICKED(IDC_NEW_PLAYER_FILE, &CPlayerEditorDlg::OnNewPlayerFile)
    ON_BN_CLICKED(IDC_OPEN, &CPlayerEditorDlg::OnOpenPlayerFile)
    ON_BN_CLICKED(IDC_SAVE, &CPlayerEditorDlg::OnSavePlayerFile)
    ON_BN_CLICKED(IDC_SAVE_UNDER_NEW_NAME, &CPlayerEditorDlg::OnSaveUnderNewName)
    ON_BN_CLICKED(IDC_STATISTICS, &CPlayerEditorDlg::OnPlayerFileStatistics)
    ON_BN_CLICKED(IDC_ADD_TO_PLAYER_POOL, &CPlayerEditorDlg::OnAddToPlayerPool)
    ON_BN_CLICKED(IDC_ADD_TO_DRAFT_POOL, &CPlayerEditorDlg::OnAddToDraftPool)
    ON_BN_CLICKED(IDC_EDIT_PLAYER, &CPlayerEditorDlg::OnEditPlayer)
    ON_BN_CLICKED(IDC_MISCELLANEOUS, &CPlayerEditorDlg::OnMiscellaneousData)
    ON_BN_CLICKED(IDC_ABOUT, &CPlayerEditorDlg::OnAbout)
    ON_EN_SETFOCUS(IDC_CURRENT_FILE, &CPlayerEditorDlg::OnShownEditFocus)
    ON_EN_SETFOCUS(IDC_PLAYER_COUNT, &CPlayerEditorDlg::OnShownEditFocus)
END_MESSAGE_MAP()

BOOL CPlayerEditorDlg::OnInitDialog() {
    // The base call comes first because the buttons and edits set up below must already exist as
    // controls.
    CEditorDialog::OnInitDialog();
    SetUpLook({{&m_btnNew, IDC_NEW_PLAYER_FILE},
               {&m_btnOpen, IDC_OPEN},
               {&m_btnSave, IDC_SAVE},
               {&m_btnSaveAs, IDC_SAVE_UNDER_NEW_NAME},
               {&m_btnStatistics, IDC_STATISTICS},
               {&m_btnAddPlayer, IDC_ADD_TO_PLAYER_POOL},
               {&m_btnAddDraft, IDC_ADD_TO_DRAFT_POOL},
               {&m_btnEdit, IDC_EDIT_PLAYER},
               {&m_btnMisc, IDC_MISCELLANEOUS},
               {&m_btnExit, IDC_EXIT},
               {&m_btnAbout, IDC_ABOUT}});
    // Attaching the two edits to members lets the code below change their style and hide their
    // carets.
    m_edtCurrentFile.SubclassDlgItem(IDC_CURRENT_FILE, this);
    m_edtPlayerCount.SubclassDlgItem(IDC_PLAYER_COUNT, this);
    // The two fields only show: Tab passes them by.
    m_edtCurrentFile.ModifyStyle(WS_TABSTOP, 0);
    m_edtPlayerCount.ModifyStyle(WS_TABSTOP, 0);
    // Cleared before loading, so that only the failure path below leaves a code other than 0.
    m_nExitCode = 0;

    EditorStartupFailure failure;
    // On failure the rest of the setup is skipped, because it needs the folders that Load fills
    // in. The application reads m_nExitCode once DoModal has returned.
    if (!EditorStartup::Load(m_install, failure)) {
        Message(failure.text, failure.title.c_str(), MB_OK | MB_ICONSTOP);
        m_nExitCode = 1;
        EndDialog(IDABORT);
        return TRUE;
    }
    SetLibraryFolder(m_install.installFolder);
    SetPictureFolder(PathJoin({m_install.installFolder, "pictures", "editor"}));
    ProgramIcon::Set(ProgramIcon::Files(m_install.installFolder, ProgramIcon::kEditor));
    // The universe folder is ensured before the session is given its path.
    Paths::EnsureFolder(m_install.universeFolder);
    m_session.Begin(m_install.installFolder, m_install.universeFolder);
    // The session gets a pointer to the names and not a copy, so m_install.teamNames must stay in
    // place as long as the session uses it.
    m_session.m_pTeamNames = m_install.teamNames;
    // Starting values for the player chooser; OnEditPlayer later replaces them with wherever the
    // user left it.
    m_nChoosePool = CChoosePlayerDlg::kRegularPool;
    m_nChoosePosition = m_nChoosePlayer = 0;
    // The buttons get their enabled state before one of them is given the focus.
    UpdateControls();
    GotoDlgCtrl(&m_btnAddPlayer);
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the
    // first control that takes Tab.
    return FALSE;
}

// Copies the session's state to the window and decides nothing itself, so it can be called after
// any command, whether it succeeded or not. Both add buttons follow the single flag c.add. New,
// Open, About and Exit are not touched here and stay available.
void CPlayerEditorDlg::UpdateControls() {
    const CPlayerFileSession::Commands& c = m_session.m_commands;
    m_btnSave.EnableWindow(c.save);
    m_btnSaveAs.EnableWindow(c.saveUnderNewName);
    m_btnStatistics.EnableWindow(c.statistics);
    m_btnAddPlayer.EnableWindow(c.add);
    m_btnAddDraft.EnableWindow(c.add);
    m_btnEdit.EnableWindow(c.editPlayer);
    m_btnMisc.EnableWindow(c.miscellaneous);
    m_edtCurrentFile.SetWindowText(m_session.m_strCurrentFile);
    m_edtPlayerCount.SetWindowText(std::to_string(m_session.m_file.m_nPlayers));
    // The two fields only show; they never show a caret.
    m_edtCurrentFile.HideCaret();
    m_edtPlayerCount.HideCaret();
}

// An edit shows a caret when it gets the focus, for instance by a click, so it is hidden again at
// that moment. One handler serves both fields without being told which one was entered; hiding the
// caret of the field that does not own it has no effect.
void CPlayerEditorDlg::OnShownEditFocus() {
    m_edtCurrentFile.HideCaret();
    m_edtPlayerCount.HideCaret();
}

void CPlayerEditorDlg::ShowFailure(const PlayerFileMessage& failure) {
    Message(failure.text, failure.title.c_str(), MB_OK | IconOf(failure));
}

// True when the current file may be replaced. The question depends on a file being opened, not on
// unsaved changes, so it also appears for an opened file that was not changed. With no file
// opened, nothing is asked.
bool CPlayerEditorDlg::ConfirmDiscard() {
    return !m_session.m_bFileOpened || Message(kConfirmText, kConfirmTitle, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// Unlike ConfirmDiscard this asks only when there are unsaved changes. No is the default button,
// so pressing Enter by habit keeps the editor open.
bool CPlayerEditorDlg::ConfirmExit() {
    return !m_session.m_bUnsaved ||
        Message(kExitText, kExitTitle, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

// OnOK and OnCancel both ask before calling the base, so neither way of closing the dialog skips
// the question. When the user answers No, the base is not called and the window stays.
void CPlayerEditorDlg::OnOK() {
    if (ConfirmExit()) CEditorDialog::OnOK();
}

void CPlayerEditorDlg::OnCancel() {
    if (ConfirmExit()) CEditorDialog::OnCancel();
}

void CPlayerEditorDlg::OnNewPlayerFile() {
    if (!ConfirmDiscard()) return;
    m_session.New();
    UpdateControls();
}

void CPlayerEditorDlg::OnOpenPlayerFile() {
    // Asked before the file dialog appears, so a No leaves the session untouched, as does
    // cancelling the file dialog.
    if (!ConfirmDiscard()) return;
    // The dialog starts at the installed file, refuses names that do not exist and adds "qdt" to a
    // name typed without an extension.
    CFileDialog dialog(TRUE, "qdt", m_session.m_strInstalledFile.c_str(),
                       OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST, kFilter, this);
    if (dialog.DoModal() != IDOK) return;
    PlayerFileMessage failure;
    if (!m_session.Open(dialog.GetPathName(), &failure)) {
        ShowFailure(failure);
        return;
    }
    UpdateControls();
}

// The controls are updated after a failure too, so the window shows the session's state whatever
// the save came to.
void CPlayerEditorDlg::OnSavePlayerFile() {
    PlayerFileMessage failure;
    if (!m_session.Save(&failure)) ShowFailure(failure);
    UpdateControls();
}

void CPlayerEditorDlg::OnSaveUnderNewName() {
    // Proposes the current save path. The dialog itself asks before an existing file is
    // overwritten, so no question is needed here.
    CFileDialog dialog(FALSE, "qdt", m_session.m_strSavePath.c_str(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR, kFilter, this);
    if (dialog.DoModal() != IDOK) return;
    PlayerFileMessage failure;
    if (!m_session.SaveUnderNewName(dialog.GetPathName(), &failure)) ShowFailure(failure);
    UpdateControls();
}

void CPlayerEditorDlg::OnPlayerFileStatistics() {
    CPlayerFileStatsDlg dlg(this);
    // The figures are worked out once, before the dialog opens, and the dialog shows that result.
    dlg.m_figures = CPlayerFileStatsDlg::Compute(m_session.m_file);
    dlg.DoModal();
}

// Serves both pools. The dialog works on a fresh record held in its own member, so cancelling adds
// nothing to the file.
void CPlayerEditorDlg::AddPlayer(bool draftPool) {
    CPlayerInfoDlg info(this);
    info.m_record = m_session.NewRecord(draftPool);
    info.m_bDraftPool = draftPool;
    info.m_pInstall = &m_install;
    info.m_nStartYear = m_session.m_file.m_nStartYear;
    info.DoModal();
    // Add runs only after the dialog's OK, but AddFinished follows in either case and must come
    // after Add.
    if (info.m_nResult == 1) m_session.Add(info.m_record, info.m_strLastName, info.m_strFirstName);
    m_session.AddFinished();
    UpdateControls();
}

void CPlayerEditorDlg::OnAddToPlayerPool() { AddPlayer(false); }

void CPlayerEditorDlg::OnAddToDraftPool() { AddPlayer(true); }

void CPlayerEditorDlg::OnEditPlayer() {
    CChoosePlayerDlg choose(this);
    // The chooser gets a pointer to the session's own file, so no player data is copied back
    // afterwards.
    choose.m_pFile = &m_session.m_file;
    choose.m_pInstall = &m_install;
    choose.m_nPool = m_nChoosePool;
    choose.m_nPosition = m_nChoosePosition;
    choose.m_nPlayer = m_nChoosePlayer;
    choose.DoModal();
    // Taken back whatever the result, so the next opening starts at the same pool, position and
    // player even after a cancel.
    m_nChoosePool = choose.m_nPool;
    m_nChoosePosition = choose.m_nPosition;
    m_nChoosePlayer = choose.m_nPlayer;
    // The session is told what happened to the file; with any other result it is told nothing.
    if (choose.m_nResult == CChoosePlayerDlg::kEdited) m_session.Edited();
    else if (choose.m_nResult == CChoosePlayerDlg::kDeleted) m_session.Deleted();
    UpdateControls();
}

void CPlayerEditorDlg::OnMiscellaneousData() {
    CPlayerFile& file = m_session.m_file;
    CMiscDataDlg dlg(this);
    // The dialog gets copies, so a cancel leaves the file's settings as they were.
    dlg.m_nStartYear = file.m_nStartYear;
    dlg.m_nSalaryCap = file.m_nSalaryCap;
    for (int s = 0; s < CPlayerFile::kDraftSlots; ++s) dlg.m_nDraftOrder[s] = file.m_nDraftOrder[s];
    dlg.m_pTeamNames = m_install.teamNames;
    // Taken from the file at each opening, since players may have been added, edited or deleted
    // since the last one.
    dlg.m_births = file.BirthYears();
    dlg.DoModal();
    if (dlg.m_nResult != 1) return;
    // The comparison must come before the file's values are overwritten, or nothing would ever
    // differ. Raising the cap from 711 to 720 gives true, and the loop over the draft order cannot
    // turn that back to false. OK without any change passes false to the session.
    bool changed = dlg.m_nStartYear != file.m_nStartYear || dlg.m_nSalaryCap != file.m_nSalaryCap;
    for (int s = 0; s < CPlayerFile::kDraftSlots; ++s)
        changed = changed || dlg.m_nDraftOrder[s] != file.m_nDraftOrder[s];
    file.m_nStartYear = dlg.m_nStartYear;
    file.m_nSalaryCap = dlg.m_nSalaryCap;
    for (int s = 0; s < CPlayerFile::kDraftSlots; ++s) file.m_nDraftOrder[s] = dlg.m_nDraftOrder[s];
    m_session.SettingsChanged(changed);
    UpdateControls();
}

void CPlayerEditorDlg::OnAbout() {
    CEditorAboutDlg about(this);
    about.DoModal();
}
