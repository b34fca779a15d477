#pragma once
// "The Vennick Edition Player File Editor": the editor program's main window. It finds the
// installation, reads the team and state names, and from it the user opens, saves and counts
// player files, adds players to either pool, edits or deletes them and sets the file's league
// settings; every other screen of the editor opens from here. Its working state lives in the
// session (CPlayerFileSession); this window asks the questions, runs the screens and shows the
// state.
#include <string>

#include "controls/MarrBtn.h"
#include "editor/program/ChoosePlayerDlg.h"
#include "editor/program/EditorInstall.h"
#include "editor/program/EditorLook.h"
#include "editor/program/PlayerFileSession.h"
#include "platform/Edit.h"

class CPlayerEditorDlg : public CEditorDialog {
public:
    enum { IDD = 102 };
    enum : int {
        IDC_EXIT = IDOK,
        IDC_OPEN = 1000,
        IDC_SAVE = 1001,
        IDC_SAVE_UNDER_NEW_NAME = 1002,
        IDC_NEW_PLAYER_FILE = 1003,
        IDC_CURRENT_FILE = 1004,
        IDC_STATISTICS = 1005,
        IDC_PLAYER_COUNT = 1006,
        IDC_ADD_TO_PLAYER_POOL = 1007,
        IDC_EDIT_PLAYER = 1008,
        IDC_MISCELLANEOUS = 1009,
        IDC_ADD_TO_DRAFT_POOL = 1010,
        // The desktop has no system menu a program can add to, so the About box has a button.
        IDC_ABOUT = 1011,
    };
    static constexpr const char* kFilter = "Quorvane Data Files (*.qdt)|*.qdt||";
    static constexpr const char* kConfirmTitle = "Confirm File Open";
    static constexpr const char* kConfirmText =
        "This will remove the active player file from memory. Any changes you have made will be lost. Would you "
        "like to proceed?";
    static constexpr const char* kExitTitle = "Confirm Exit";
    static constexpr const char* kExitText =
        "Your changes to the player file have not been saved. Do you want to exit and lose them?";

    explicit CPlayerEditorDlg(CWnd* parent = nullptr);

    // Out: the program's exit code (1 when the installation could not be read).
    int m_nExitCode = 0;

    const CPlayerFileSession& Session() const { return m_session; }
    const EditorInstall& Install() const { return m_install; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;  // Exit
    void OnCancel() override;  // the close box and Escape
    afx_msg void OnNewPlayerFile();
    afx_msg void OnOpenPlayerFile();
    afx_msg void OnSavePlayerFile();
    afx_msg void OnSaveUnderNewName();
    afx_msg void OnPlayerFileStatistics();
    afx_msg void OnAddToPlayerPool();
    afx_msg void OnAddToDraftPool();
    afx_msg void OnEditPlayer();
    afx_msg void OnMiscellaneousData();
    afx_msg void OnAbout();
    afx_msg void OnShownEditFocus();
    DECLARE_MESSAGE_MAP()

private:
    // Shows the session's state: the buttons it allows, the current file and the player count.
    void UpdateControls();
    void AddPlayer(bool draftPool);
    // True when the user may go on after the question New and Open ask about an opened file.
    bool ConfirmDiscard();
    bool ConfirmExit();
    void ShowFailure(const PlayerFileMessage& failure);

    EditorInstall m_install;
    CPlayerFileSession m_session;
    // What the Choose Player screen showed last.
    int m_nChoosePool = CChoosePlayerDlg::kRegularPool;
    int m_nChoosePosition = 0;
    int m_nChoosePlayer = 0;

    CMarrBtn m_btnNew, m_btnOpen, m_btnSave, m_btnSaveAs, m_btnStatistics;
    CMarrBtn m_btnAddPlayer, m_btnAddDraft, m_btnEdit, m_btnMisc, m_btnExit, m_btnAbout;
    CEdit m_edtCurrentFile, m_edtPlayerCount;
};
