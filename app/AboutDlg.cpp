/*
 * Shows a box of pictures and credits on a cream ground, with one button that opens a web address
 * through the shell and one that closes the box. The template lays out the controls, then
 * OnInitDialog styles the buttons, the title and the background. The background brush is shared
 * state: OnInitDialog creates it, OnCtlColor lends it out for painting, and OnDestroy or the
 * destructor deletes it.
 */
#include "app/AboutDlg.h"

#include "app/ShellResources.h"
#include "platform/Gdi.h"
#include "platform/Shell.h"

namespace {
constexpr int IDC_WEB_SITE = CAboutDlg::kWebSiteId;
constexpr int IDC_TITLE = CAboutDlg::kTitleId;
const COLORREF kCream = RGB(255, 248, 208);
const COLORREF kDark = RGB(24, 16, 48);
const COLORREF kRed = RGB(200, 16, 32);

const DialogTemplate kAbout = {
    CAboutDlg::IDD,
    "About Quorv4",
    {0, 0, 422, 238},
    {"Arial", 8},
    {
        {IDC_TITLE, Ctl::Edit, {7, 7, 408, 20}, "", ES_CENTER | ES_READONLY},
        {CAboutDlg::kBallPicture, Ctl::Picture, {7, 35, 130, 92}, PictureText<CAboutDlg::kBallPicture>()},
        {CAboutDlg::kHelmetPicture, Ctl::Picture, {146, 35, 130, 92}, PictureText<CAboutDlg::kHelmetPicture>()},
        {CAboutDlg::kGoalPostsPicture, Ctl::Picture, {285, 35, 130, 92}, PictureText<CAboutDlg::kGoalPostsPicture>()},
        {IDC_STATIC, Ctl::Static, {7, 135, 408, 10}, "Quorv4 version 4.0 for Linux", SS_CENTER},
        {IDC_STATIC,
         Ctl::Static,
         {7, 150, 408, 30},
         "A management simulation of professional American football. Design, programming, data and "
         "pictures: the Quorv4 project team. Built with C++ and wxWidgets.",
         SS_CENTER},
        {IDC_STATIC,
         Ctl::Static,
         {7, 183, 408, 20},
         "Questions, reports and news: see the project's web page.",
         SS_CENTER},
        {IDC_WEB_SITE, Ctl::Button, {105, 212, 100, 14}, "Visit Web Site", BS_OWNERDRAW},
        {IDOK, Ctl::Button, {217, 212, 100, 14}, "Exit", BS_OWNERDRAW},
    },
    DS_CENTER};
}  // namespace

CAboutDlg::CAboutDlg() : CDialog(kAbout, nullptr) {}

CAboutDlg::~CAboutDlg() { delete m_pBackBrush; }

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_BN_CLICKED(IDC_WEB_SITE, &CAboutDlg::OnWebSite)
    ON_EN_SETFOCUS(IDC_TITLE, &CAboutDlg::OnTitleFocus)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CAboutDlg::OnInitDialog() {
    // The base call comes first, since the controls must exist before they are looked up by id
    // below.
    CDialog::OnInitDialog();
    m_btnWebSite.SetUp(IDC_WEB_SITE, this, kCream, kDark, kRed, 2);
    m_btnExit.SetUp(IDOK, this, kCream, kDark, kRed, 2);
    delete m_pBackBrush;
    m_pBackBrush = new CBrush(kCream);
    m_edtTitle.SubclassDlgItem(IDC_TITLE, this);
    // Frees a font left from an earlier showing of the same object. The size below is in tenths of
    // a point, so 140 gives 14 points.
    m_fntTitle.DeleteObject();
    m_fntTitle.CreatePointFont(140, "Arial");
    m_edtTitle.SetFont(&m_fntTitle);
    m_edtTitle.SetWindowText(kAppTitle);
    return TRUE;
}

void CAboutDlg::OnWebSite() { ShellExecuteA(this, "open", kWebAddress, nullptr, nullptr, SW_SHOWNORMAL); }

// A read-only edit still takes the focus and would show a blinking caret in the title.
void CAboutDlg::OnTitleFocus() { m_edtTitle.HideCaret(); }

HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_EDIT || ctlColor == CTLCOLOR_STATIC) {
        // These colours cover the text cells and the returned brush the rest of the control, so
        // both use the same cream.
        dc->SetTextColor(kDark);
        dc->SetBkColor(kCream);
        return m_pBackBrush;
    }
    if (ctlColor == CTLCOLOR_DLG) return m_pBackBrush;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CAboutDlg::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pBackBrush;
    // Null keeps the destructor from deleting the brush a second time.
    m_pBackBrush = nullptr;
}
