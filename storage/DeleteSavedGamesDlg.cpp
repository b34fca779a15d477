/*
 * Runs the screen that lists the saved games and deletes the highlighted one. Delete Game arrives
 * in OnOK and goes through DeleteSelectedSave, which asks first, has DeleteSave do the work and
 * report on it, and then fills the list again. A list row doubles as the number of the index
 * entry, so the list has to be filled anew after a deletion before another row is used. Failing to
 * read or change the index closes the screen, and the opener finds what happened in the two result
 * fields.
 */
#include "storage/DeleteSavedGamesDlg.h"
#include "controls/SchemeColors.h"

#include <vector>

#include "platform/DC.h"
#include "platform/Loop.h"
#include "storage/SaveDelete.h"
#include "storage/SaveIndex.h"
#include "storage/SaveIndexList.h"
#include "storage/SavedGameFiles.h"

namespace {
const DialogTemplate kDeleteSavedGames = {
    CDeleteSavedGamesDlg::IDD,
    "Delete Saved Games",
    {0, 0, 260, 214},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::Static, {7, 7, 246, 10}, "Highlight a saved game and click the Delete Game button"},
        {SaveIndexList::kListId,
         Ctl::ReportList,
         {7, 20, 246, 148},
         "",
         LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER},
        {CDeleteSavedGamesDlg::kDeleteLogsId,
         Ctl::CheckBox,
         {7, 173, 246, 10},
         "Delete associated box scores and game logs"},
        {IDOK, Ctl::Button, {55, 192, 70, 14}, "Delete Game", BS_OWNERDRAW},
        {IDCANCEL, Ctl::Button, {135, 192, 70, 14}, "Exit", BS_OWNERDRAW},
    },
    DS_CENTER};

const char* const kConfirmPlain = "Are you sure you want to delete this saved game? This choice cannot be reversed.";
const char* const kConfirmWithLogs =
    "Are you sure you want to delete this saved game? In addition, deleting associated box scores, "
    "game logs and game profiles will delete them from all saved games that include the game that "
    "generated them. This choice cannot be reversed.";
}  // namespace

const DialogTemplate& CDeleteSavedGamesDlg::Template() { return kDeleteSavedGames; }

CDeleteSavedGamesDlg::CDeleteSavedGamesDlg() : CDialog(kDeleteSavedGames) {}

CDeleteSavedGamesDlg::~CDeleteSavedGamesDlg() { delete m_pBackBrush; }

BEGIN_MESSAGE_MAP(CDeleteSavedGamesDlg, CDialog)
    ON_BN_CLICKED(CDeleteSavedGamesDlg::kDeleteLogsId, &CDeleteSavedGamesDlg::OnDeleteLogsClicked)
    ON_NOTIFY(NM_CLICK, SaveIndexList::kListId, &CDeleteSavedGamesDlg::OnListClick)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CDeleteSavedGamesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // An empty scheme lets the buttons and the brush below take their colours without a null test
    // each; OnCtlColor tests m_pColors for itself.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_logic.m_pColors = m_pColors;
    m_btnDelete.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnExit.SetUp(IDCANCEL, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    // Null on the first run, which delete accepts; a brush left from an earlier run of the same
    // object is freed here.
    delete m_pBackBrush;
    m_pBackBrush = new CBrush(c.background);
    m_nCurrentSaveDeleted = 0;
    m_nNoSavesLeft = 0;
    m_nDeleteLogs = 0;
    CheckDlgButton(kDeleteLogsId, BST_UNCHECKED);
    m_list.SubclassDlgItem(SaveIndexList::kListId, this);
    SaveIndexList::SetUp(m_list, m_images, m_pColors);
    m_btnDelete.EnableWindow(FALSE);
    // FillList has already shown its message, so the screen just ends.
    if (!FillList()) EndDialog(IDOK);
    return TRUE;
}

bool CDeleteSavedGamesDlg::FillList() {
    m_list.DeleteAllItems();
    std::vector<SavedGameIndexEntry> entries;
    if (!SaveIndexList::Read(m_logic, m_strIndexPath, "There are no saved games available", entries)) return false;
    m_nCount = static_cast<int>(entries.size());
    // An index without entries closes the screen only if it was empty from the start. After the
    // last save was deleted here, m_nNoSavesLeft is 1 and the empty list stays up.
    if (m_nCount == 0 && m_nNoSavesLeft == 0) {
        m_logic.ShowMessage("There are no saved game files available", "Please Begin a New Game", 0);
        return false;
    }
    SaveIndexList::Fill(m_list, entries, SaveIndexList::kDeleteRowImage);
    return true;
}

void CDeleteSavedGamesDlg::OnListClick(NMHDR*, LRESULT*) {
    // A click that leaves no row selected greys the button again.
    m_btnDelete.EnableWindow(SaveIndexList::SelectedRow(m_list) >= 0 ? TRUE : FALSE);
}

void CDeleteSavedGamesDlg::OnDeleteLogsClicked() {
    // The field holds the choice and the box is set from it, so the two agree whatever the control
    // did with the click itself.
    m_nDeleteLogs = m_nDeleteLogs ? 0 : 1;
    CheckDlgButton(kDeleteLogsId, m_nDeleteLogs ? BST_CHECKED : BST_UNCHECKED);
}

// The base class is not called, since it would close the screen after one deletion.
void CDeleteSavedGamesDlg::OnOK() { DeleteSelectedSave(); }

void CDeleteSavedGamesDlg::DeleteSelectedSave() {
    const int row = SaveIndexList::SelectedRow(m_list);
    if (row < 0) return;
    // Only the answer 1 goes on; any other leaves the save alone. The longer question is asked
    // when the logs go too, because other saves can share them.
    if (m_logic.ShowMessage(m_nDeleteLogs ? kConfirmWithLogs : kConfirmPlain, "Delete Saved Game", 1) != 1) return;
    // False means that the index could not be changed or the delete not begun. Files that merely
    // stayed behind count as true, since the entry is gone and the list must show that.
    if (!DeleteSave(row)) {
        EndDialog(IDOK);
        return;
    }
    if (!FillList()) EndDialog(IDOK);
}

bool CDeleteSavedGamesDlg::DeleteSave(int row) {
    CWaitCursor wait;
    const DeleteOutcome out = DeleteSavedGame(m_logic, m_strUniverseFolder, m_strIndexPath, row, m_nDeleteLogs != 0);
    if (out.status == DeleteOutcome::kIndexFailed) {
        m_logic.ShowMessage("Can not alter saved game manager", "Delete Game Error", 0);
        return false;
    }
    if (out.status == DeleteOutcome::kNotStarted) {
        const std::string text = "The saved game was not deleted: its delete could not be noted in the file " +
            out.failure + ". Nothing was changed.";
        m_logic.ShowMessage(text.c_str(), "Delete Game Error", 0);
        return false;
    }
    // Reached only once the entry has left the index, so the opener is never told of a deletion
    // that did not happen. The saves are compared by key, not by path.
    if (m_nHasSave == 1 && SaveKeyOfPath(m_strCurrentSavePath) == out.key) m_nCurrentSaveDeleted = 1;
    if (out.lastEntry) m_nNoSavesLeft = 1;
    // The highlighted row no longer stands for a save; the next click on a row enables the button
    // again.
    m_btnDelete.EnableWindow(FALSE);

    // Files are found only by a real key and by real game numbers; anything else is left alone.
    if (out.status == DeleteOutcome::kNoFiles) {
        m_logic.ShowMessage("The saved game's name is damaged. Its entry was removed, but no files were deleted.",
                            "Delete Game Error", 0);
        return true;
    }
    if (!out.report.failures.empty()) {
        std::string text = "The saved game was removed from the list, but these of its files could not be deleted:";
        for (const std::string& f : out.report.failures) text += "\n" + f;
        text += "\nThey will be deleted when the game is started again.";
        m_logic.ShowMessage(text.c_str(), "Delete Game Error", 0);
    }
    // Separate from the failures above: both messages appear when some files could not be deleted
    // and other entries had damaged names.
    if (out.report.skippedNames > 0)
        m_logic.ShowMessage(
            "Some box score or game log entries of this saved game were damaged. "
            "Their files were not deleted.",
            "Delete Game Error", 0);
    return true;
}

HBRUSH CDeleteSavedGamesDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // Without a scheme, or once OnDestroy has freed the brush, the base class answers.
    if (m_pColors && m_pBackBrush)
        if (HBRUSH b = SchemeCtlColor(dc, ctlColor, *m_pColors, m_pBackBrush, nullptr)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CDeleteSavedGamesDlg::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pBackBrush;
    // The destructor deletes the same pointer, so it must be null by then.
    m_pBackBrush = nullptr;
}
