/*
 * Lists the saves of one index file and hands back the key of the row that is double-clicked. The
 * opener sets m_strIndexPath and m_pColors before running the screen and reads m_nChosen and
 * m_szKey after it. OnInitDialog prepares the colours and controls, then FillList reads the index
 * into the list; with nothing to choose from, the screen ends at once. The Exit button leaves
 * m_nChosen at 0.
 */
#include "storage/LoadSavedGameDlg.h"
#include "controls/SchemeColors.h"

#include <cstring>

#include "platform/DC.h"
#include "storage/SaveIndex.h"
#include "storage/SaveIndexList.h"

namespace {
const DialogTemplate kLoadSavedGame = {
    CLoadSavedGameDlg::IDD,
    "Load Saved Game",
    {0, 0, 260, 196},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::Static, {7, 7, 246, 10}, "Double-click an entry to load a saved game."},
        {SaveIndexList::kListId,
         Ctl::ReportList,
         {7, 20, 246, 148},
         "",
         LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER},
        {IDOK, Ctl::Button, {95, 175, 70, 14}, "Exit", BS_OWNERDRAW},
    },
    DS_CENTER};

const char* const kNoSaves = "There are no saved games files available";
}  // namespace

const DialogTemplate& CLoadSavedGameDlg::Template() { return kLoadSavedGame; }

CLoadSavedGameDlg::CLoadSavedGameDlg() : CDialog(kLoadSavedGame) {}

CLoadSavedGameDlg::~CLoadSavedGameDlg() { delete m_pBackBrush; }

BEGIN_MESSAGE_MAP(CLoadSavedGameDlg, CDialog)
    ON_NOTIFY(NM_DBLCLK, SaveIndexList::kListId, &CLoadSavedGameDlg::OnListDoubleClick)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CLoadSavedGameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_logic.m_pColors = m_pColors;
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    delete m_pBackBrush;
    m_pBackBrush = new CBrush(c.background);
    m_list.SubclassDlgItem(SaveIndexList::kListId, this);
    SaveIndexList::SetUp(m_list, m_images, m_pColors);
    m_nChosen = 0;
    m_szKey[0] = '\0';
    // The results were cleared just above, so a screen that ends here reports no choice.
    if (!FillList()) EndDialog(IDOK);
    return TRUE;
}

bool CLoadSavedGameDlg::FillList() {
    std::vector<SavedGameIndexEntry> entries;
    if (!SaveIndexList::Read(m_logic, m_strIndexPath, kNoSaves, entries)) return false;
    m_nCount = static_cast<int>(entries.size());
    SaveIndexList::Fill(m_list, entries, SaveIndexList::kLoadRowImage);
    if (m_nCount == 0) {
        m_logic.ShowMessage(kNoSaves, "Please Begin a New Game", 0);
        return false;
    }
    return true;
}

void CLoadSavedGameDlg::OnListDoubleClick(NMHDR*, LRESULT*) {
    const int row = SaveIndexList::SelectedRow(m_list);
    if (row < 0) return;
    char key[10] = {};
    m_list.GetItemText(row, 1, key, sizeof key);
    // The key is the text of column 1 and is kept as exactly eight characters; the zero-filled
    // buffer makes a shorter text end in zeros rather than stray bytes.
    std::memcpy(m_szKey, key, 8);
    m_szKey[8] = '\0';
    m_nChosen = 1;
    EndDialog(IDOK);
}

HBRUSH CLoadSavedGameDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // Without a scheme, or once OnDestroy has dropped the brush, colouring falls back to the base
    // dialog.
    if (m_pColors && m_pBackBrush)
        if (HBRUSH b = SchemeCtlColor(dc, ctlColor, *m_pColors, m_pBackBrush, nullptr)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CLoadSavedGameDlg::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pBackBrush;
    // Nulling the pointer keeps the destructor from deleting the same brush twice.
    m_pBackBrush = nullptr;
}
