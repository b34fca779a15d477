/*
 * Asks how to leave the game and gives the answer in two flags. OnInitDialog clears m_bExit and
 * m_bSave, the two exit buttons set them before closing, and returning to the game leaves both at
 * 0, so they are to be read after the dialog has ended. The background is black, from a brush the
 * dialog owns, with a picture drawn over it.
 */
#include "app/ExitDlg.h"

#include "platform/Gdi.h"

namespace {
constexpr int IDC_SAVE_EXIT = 3;
constexpr UINT kExitPicture = 204;

const DialogTemplate kExit = {CExitDlg::IDD,
                              "Exit Quorvane Football",
                              {0, 0, 250, 50},
                              {"Arial", 8},
                              // The buttons stand one above the other between the picture's two
                              // footballs, which stay in full view at either side.
                              {
                                  {IDOK, Ctl::Button, {80, 2, 90, 14}, "Exit Game", BS_OWNERDRAW},
                                  {IDCANCEL, Ctl::Button, {80, 18, 90, 14}, "Return to Game", BS_OWNERDRAW},
                                  {IDC_SAVE_EXIT, Ctl::Button, {80, 34, 90, 14}, "Save Game and Exit", BS_OWNERDRAW},
                              },
                              DS_CENTER};
}  // namespace

CExitDlg::CExitDlg() : CDialog(kExit, nullptr) {}

// Frees the brush if OnDestroy didn't run; after OnDestroy the pointer is null and this does
// nothing.
CExitDlg::~CExitDlg() { delete m_pBackBrush; }

BEGIN_MESSAGE_MAP(CExitDlg, CDialog)
    ON_BN_CLICKED(IDC_SAVE_EXIT, &CExitDlg::OnSaveAndExit)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CExitDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const COLORREF face = RGB(0, 0, 0), text = RGB(255, 255, 255), grey = RGB(127, 127, 127);
    m_btnSaveExit.SetUp(IDC_SAVE_EXIT, this, face, text, grey, 2);
    m_btnExit.SetUp(IDOK, this, face, text, grey, 2);
    m_btnReturn.SetUp(IDCANCEL, this, face, text, grey, 2);
    // Frees a brush left from an earlier start of the same dialog object, which would otherwise
    // leak.
    delete m_pBackBrush;
    m_pBackBrush = new CBrush(RGB(0, 0, 0));
    m_bExit = 0;
    m_bSave = 0;
    return TRUE;
}

HBRUSH CExitDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_EDIT || ctlColor == CTLCOLOR_STATIC) {
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkColor(RGB(0, 0, 0));
        return m_pBackBrush;
    }
    if (ctlColor == CTLCOLOR_DLG) return m_pBackBrush;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CExitDlg::OnPaint() {
    CPaintDC dc(this);
    CBitmap picture;
    // Without the picture the dialog stays plain black. The paint DC already exists here, so the
    // paint request counts as handled.
    if (!picture.LoadBitmap(kExitPicture)) return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&picture);
    CRect client;
    GetClientRect(&client);
    // The picture is laid over the black background by OR, so its black parts let it show.
    dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCPAINT);
    // Puts the DC's first bitmap back, as a bitmap should not be deleted while it is selected.
    memory.SelectObject(old);
}

void CExitDlg::OnOK() {
    m_bExit = 1;
    m_bSave = 0;
    CDialog::OnOK();
}

// Closes with the same result as a plain exit, so m_bSave alone tells the two apart.
void CExitDlg::OnSaveAndExit() {
    m_bExit = 1;
    m_bSave = 1;
    CDialog::OnOK();
}

void CExitDlg::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pBackBrush;
    m_pBackBrush = nullptr;
}
