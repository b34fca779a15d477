#pragma once
// "Choose Player": the players of the regular pool by position, or of the draft pool by
// position group; the chosen one is edited in the Player Information screen or deleted. Edit
// Player in the main window opens it and keeps the pool, position and player it hands back for
// the next visit; the result tells what changed.
#include <vector>

#include "controls/MarrBtn.h"
#include "league/PlayerFile.h"
#include "editor/program/EditorInstall.h"
#include "editor/program/EditorLook.h"
#include "editor/program/TileCombo.h"

class CChoosePlayerDlg : public CEditorDialog {
public:
    enum { IDD = 132 };
    enum : int {
        IDC_EDIT_PLAYER = IDOK,
        IDC_POSITIONS = 1012,
        IDC_REGULAR_POOL = 1013,
        IDC_DRAFT_POOL = 1014,
        IDC_PLAYERS = 1015,
        IDC_DELETE_PLAYER = 1016,
        IDC_DONE = 1017,  // "OK"
    };
    enum { kRegularPool = 0, kDraftPool = 1 };
    enum { kNothingChanged = 0, kEdited = 1, kDeleted = 2 };
    static constexpr int kNoSlot = 9999;

    static constexpr const char* kNonePlayers = "None in Pool";
    static constexpr const char* kDeleteTitle = "Confirm Player Deletion";
    static constexpr const char* kDeleteText =
        "This will delete the player from the player file. This change is permanent. Would you like to proceed?";

    explicit CChoosePlayerDlg(CWnd* parent = nullptr);

    // In and out: the pool, the position or group (place in the first list) and the player
    // (place in the second).
    int m_nPool = kRegularPool;
    int m_nPosition = 0;
    int m_nPlayer = 0;
    // In: the player table and the installation.
    CPlayerFile* m_pFile = nullptr;
    const EditorInstall* m_pInstall = nullptr;
    // Out: what changed.
    int m_nResult = kNothingChanged;

    // Whether slot's player is listed for the pool at a place of the first list.
    static bool Listed(const PlayerFileRecord& r, int pool, int place);
    // The slot of each place of the player list.
    const std::vector<int>& Slots() const { return m_slots; }

    void FillPlayerLists();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;  // Edit Player
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnRegularPool();
    afx_msg void OnDraftPool();
    afx_msg void OnSelChangePositions();
    afx_msg void OnSelChangePlayers();
    afx_msg void OnDeletePlayer();
    afx_msg void OnDone();
    DECLARE_MESSAGE_MAP()

private:
    int SelectedSlot() const;
    CMarrBtn m_btnEdit, m_btnRegular, m_btnDraft, m_btnDelete, m_btnDone;
    CTileCombo m_cboPositions, m_cboPlayers;
    std::vector<int> m_slots;
};
