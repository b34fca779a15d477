/*
 * Lets the user pick a player by pool and position and edit or delete that player in the player
 * file object. A change of pool or position is stored in the members, and FillPlayerLists then
 * rebuilds both lists from them, together with m_slots, which maps each place in the player list
 * to a slot of the file. The edit and delete commands find their player through that map, so list
 * and map must always be filled together. Both write straight into m_pFile and note the change in
 * m_nResult.
 */
#include "editor/program/ChoosePlayerDlg.h"

#include <algorithm>
#include <string>

#include "league/PlayerFileCodes.h"
#include "editor/program/PlayerInfoDlg.h"
#include "platform/DataExchange.h"

namespace {
// There is no CBS_SORT here: the entries must stay in the order they were added, because m_slots
// is indexed by place.
constexpr DWORD kList = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP;

// The pool buttons over the two lists, the three commands under them, all on one 86-unit grid.
const DialogTemplate kTemplate = {
    CChoosePlayerDlg::IDD,
    "Choose Player",
    {0, 0, 268, 104},
    {"Arial", 8},
    {
        {CChoosePlayerDlg::IDC_REGULAR_POOL, Ctl::Button, {7, 7, 82, 15}, "Regular Pool", BS_OWNERDRAW | WS_TABSTOP},
        {CChoosePlayerDlg::IDC_DRAFT_POOL, Ctl::Button, {93, 7, 82, 15}, "Draft Pool", BS_OWNERDRAW | WS_TABSTOP},
        {IDC_STATIC, Ctl::Static, {7, 31, 60, 8}, "Position"},
        {CChoosePlayerDlg::IDC_POSITIONS, Ctl::ComboBox, {70, 29, 191, 180}, "", kList},
        {IDC_STATIC, Ctl::Static, {7, 51, 60, 8}, "Player"},
        {CChoosePlayerDlg::IDC_PLAYERS, Ctl::ComboBox, {70, 49, 191, 180}, "", kList},
        {CChoosePlayerDlg::IDC_EDIT_PLAYER, Ctl::Button, {7, 79, 82, 15}, "Edit Player", BS_OWNERDRAW | WS_TABSTOP},
        {CChoosePlayerDlg::IDC_DELETE_PLAYER,
         Ctl::Button,
         {93, 79, 82, 15},
         "Delete Player",
         BS_OWNERDRAW | WS_TABSTOP},
        {CChoosePlayerDlg::IDC_DONE, Ctl::Button, {179, 79, 82, 15}, "OK", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};
}  // namespace

CChoosePlayerDlg::CChoosePlayerDlg(CWnd* parent) : CEditorDialog(kTemplate, parent) {}

BEGIN_MESSAGE_MAP(CChoosePlayerDlg, CEditorDialog)
    ON_BN_CLICKED(IDC_REGULAR_POOL, &CChoosePlayerDlg::OnRegularPool)
    ON_BN_CLICKED(IDC_DRAFT_POOL, &CChoosePlayerDlg::OnDraftPool)
    ON_BN_CLICKED(IDC_DELETE_PLAYER, &CChoosePlayerDlg::OnDeletePlayer)
    ON_BN_CLICKED(IDC_DONE, &CChoosePlayerDlg::OnDone)
    ON_CBN_SELCHANGE(IDC_POSITIONS, &CChoosePlayerDlg::OnSelChangePositions)
    ON_CBN_SELCHANGE(IDC_PLAYERS, &CChoosePlayerDlg::OnSelChangePlayers)
END_MESSAGE_MAP()

bool CChoosePlayerDlg::Listed(const PlayerFileRecord& r, int pool, int place) {
    // Places count from 0, positions and groups from 1. Place 0 therefore lists position 1 of the
    // regular pool, or group 1 of the draft pool.
    if (!r.InUse()) return false;
    if (pool == kDraftPool) return r.InDraftPool() && PlayerFileCodes::GroupOf(r.Position()) - 1 == place;
    return !r.InDraftPool() && r.Position() == place + 1;
}

void CChoosePlayerDlg::DoDataExchange(CDataExchange* dx) {
    CEditorDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_POSITIONS, m_cboPositions);
    DDX_Control(dx, IDC_PLAYERS, m_cboPlayers);
}

BOOL CChoosePlayerDlg::OnInitDialog() {
    CEditorDialog::OnInitDialog();
    SetUpLook({{&m_btnEdit, IDC_EDIT_PLAYER},
               {&m_btnRegular, IDC_REGULAR_POOL},
               {&m_btnDraft, IDC_DRAFT_POOL},
               {&m_btnDelete, IDC_DELETE_PLAYER},
               {&m_btnDone, IDC_DONE}});
    // Only the result is reset, so a second visit does not report the first one's change; pool,
    // position and player stay as the caller set them.
    m_nResult = kNothingChanged;
    FillPlayerLists();
    return TRUE;
}

void CChoosePlayerDlg::FillPlayerLists() {
    const bool draft = m_nPool == kDraftPool;
    m_cboPositions.ResetContent();
    const int places = draft ? PlayerFileCodes::kGroups : PlayerFileCodes::kPositions;
    for (int k = 1; k <= places; ++k)
        m_cboPositions.AddString(draft ? PlayerFileCodes::GroupListName(k) : PlayerFileCodes::PositionListName(k));
    m_btnDraft.SetLatched(draft);
    m_btnRegular.SetLatched(!draft);
    m_cboPositions.m_nTile = draft ? CTileCombo::kGroupTiles : CTileCombo::kPositionTiles;
    // The place may come from the caller and lie outside this pool's list; with 5 entries, a
    // stored 7 becomes 4.
    m_nPosition = std::clamp(m_nPosition, 0, places - 1);
    m_cboPositions.SetCurSel(m_nPosition);

    m_cboPlayers.ResetContent();
    // Every place starts as kNoSlot, so the "None in Pool" entry at place 0 leads to no player.
    m_slots.assign(CPlayerFile::kMaxPlayers, kNoSlot);
    int listed = 0;
    if (m_pFile)
        for (int slot = 0; slot < CPlayerFile::kMaxPlayers; ++slot) {
            const PlayerFileRecord& r = m_pFile->m_players[static_cast<size_t>(slot)];
            if (!Listed(r, m_nPool, m_nPosition)) continue;
            m_cboPlayers.AddString(std::to_string(r.Id()) + " - " + m_pFile->FirstName(slot) + " " +
                                   m_pFile->LastName(slot));
            // Written in step with AddString: if slots 3 and 8 are the first two listed, places 0
            // and 1 hold 3 and 8.
            m_slots[static_cast<size_t>(listed++)] = slot;
        }
    const bool any = listed > 0;
    if (!any) {
        m_cboPlayers.AddString(kNonePlayers);
        m_cboPlayers.SetCurSel(0);
    } else {
        // An edit can move the last listed player away. With three listed and place 2 chosen, two
        // remain and the choice falls back to place 1.
        m_nPlayer = std::clamp(m_nPlayer, 0, listed - 1);
        m_cboPlayers.SetCurSel(m_nPlayer);
    }
    GetDlgItem(IDC_EDIT_PLAYER)->EnableWindow(any);
    GetDlgItem(IDC_DELETE_PLAYER)->EnableWindow(any);
    m_cboPlayers.EnableWindow(any);
    Invalidate();
}

void CChoosePlayerDlg::OnRegularPool() {
    m_nPool = kRegularPool;
    // The old places belong to the other pool's lists, so both start again at the top.
    m_nPosition = m_nPlayer = 0;
    FillPlayerLists();
}

void CChoosePlayerDlg::OnDraftPool() {
    m_nPool = kDraftPool;
    m_nPosition = m_nPlayer = 0;
    FillPlayerLists();
}

void CChoosePlayerDlg::OnSelChangePositions() {
    const int place = m_cboPositions.GetCurSel();
    // A negative place means that nothing is selected.
    if (place < 0) return;
    m_nPosition = place;
    m_nPlayer = 0;
    FillPlayerLists();
}

void CChoosePlayerDlg::OnSelChangePlayers() {
    const int place = m_cboPlayers.GetCurSel();
    // The lists do not depend on the chosen player, so storing the place is enough.
    if (place >= 0) m_nPlayer = place;
}

int CChoosePlayerDlg::SelectedSlot() const {
    const int place = m_cboPlayers.GetCurSel();
    if (place < 0 || place >= static_cast<int>(m_slots.size())) return kNoSlot;
    return m_slots[static_cast<size_t>(place)];
}

// The screen stays open after an edit, and its list is filled again at once so that a new name
// or number shows; a player moved to another position leaves the list.
void CChoosePlayerDlg::OnOK() {
    const int slot = SelectedSlot();
    // Edit Player carries IDOK, so this handler opens the editor instead of closing the screen.
    // Without a listed player or a file it does nothing.
    if (slot == kNoSlot || !m_pFile) return;
    CPlayerInfoDlg info(this);
    // The editor works on copies of the record and names, so leaving it without accepting changes
    // nothing in the file.
    info.m_record = m_pFile->m_players[static_cast<size_t>(slot)];
    info.m_strLastName = m_pFile->LastName(slot);
    info.m_strFirstName = m_pFile->FirstName(slot);
    info.m_bDraftPool = m_nPool == kDraftPool;
    info.m_pInstall = m_pInstall;
    info.m_nStartYear = m_pFile->m_nStartYear;
    info.DoModal();
    if (info.m_nResult != 1) return;
    // The record and the names are stored separately and must both be written back for the same
    // slot.
    m_pFile->m_players[static_cast<size_t>(slot)] = info.m_record;
    m_pFile->SetNames(slot, info.m_strLastName.c_str(), info.m_strFirstName.c_str());
    m_nResult = kEdited;
    FillPlayerLists();
}

void CChoosePlayerDlg::OnDeletePlayer() {
    const int slot = SelectedSlot();
    if (slot == kNoSlot || !m_pFile) return;
    if (Message(kDeleteText, kDeleteTitle, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    // Replaces an earlier kEdited from the same visit, so the caller sees only the deletion.
    m_nResult = kDeleted;
    // The slot is emptied in place, so the other players keep their slot numbers.
    m_pFile->m_players[static_cast<size_t>(slot)].Clear();
    m_pFile->m_lastNames[static_cast<size_t>(slot)].Clear();
    m_pFile->m_firstNames[static_cast<size_t>(slot)].Clear();
    // Closing with IDCANCEL does not mean that nothing happened; m_nResult tells the deletion.
    EndDialog(IDCANCEL);
}

// The button captioned "OK" needs an id of its own, because IDOK belongs to Edit Player.
void CChoosePlayerDlg::OnDone() { EndDialog(IDOK); }
