/*
 * Runs a message box with either an OK button or a Yes/No pair and leaves the answer in m_nResult:
 * 1 for Yes, 2 for No, 0 otherwise. The texts, m_nYesNo and m_pColors have to be set before the
 * dialog opens, because OnInitDialog reads them to choose the controls to show. It then has
 * FitToText enlarge the box around the chosen text control. The background brush belongs to the
 * dialog and lives from OnInitDialog to OnDestroy.
 */
#include "controls/MessageDlg.h"
#include "controls/SchemeColors.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Gdi.h"
#include "platform/MessageBox.h"
#include "platform/WinApp.h"

namespace {
constexpr int IDC_LARGE_TEXT = CMessageDlg::kLargeTextId;
constexpr int IDC_TITLE_FRAME = CMessageDlg::kTitleId;
constexpr int IDC_SMALL_TEXT = CMessageDlg::kSmallTextId;
constexpr int IDC_YES = CMessageDlg::kYesId;
constexpr int IDC_NO = CMessageDlg::kNoId;

// The two text controls overlap, and so do OK and the Yes/No pair; OnInitDialog hides one of each,
// so a new control must not rely on the space looking free.
const DialogTemplate kMessage = {
    CMessageDlg::IDD,
    "",
    {0, 0, 285, 109},
    {"Arial", 8},
    {
        // The picture sits inside the frame, left of the texts, centred on them.
        {CMessageDlg::kPicture, Ctl::Picture, {14, 20, 53, 53}, PictureText<CMessageDlg::kPicture>()},
        {IDC_TITLE_FRAME, Ctl::GroupBox, {7, 7, 271, 75}, ""},
        {IDC_SMALL_TEXT, Ctl::Static, {74, 22, 192, 45}, "", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX},
        {IDC_LARGE_TEXT, Ctl::Static, {74, 20, 192, 41}, "", SS_LEFT | SS_NOPREFIX},
        {IDOK, Ctl::Button, {108, 87, 69, 14}, "OK", BS_OWNERDRAW},
        {IDC_YES, Ctl::Button, {72, 87, 70, 14}, "&Yes", BS_OWNERDRAW},
        {IDC_NO, Ctl::Button, {142, 87, 70, 14}, "&No", BS_OWNERDRAW},
    },
    DS_CENTER,
    WS_EX_STATICEDGE | WS_EX_CLIENTEDGE};

// Copies at most size - 1 bytes and always terminates; a null src gives an empty string. With size
// 8 and a 10-character source, 7 bytes are copied and dst[7] gets the terminator. size must be at
// least 1, since size - 1 is converted to an unsigned type.
void CopyCut(char* dst, int size, const char* src) {
    size_t n = src ? std::strlen(src) : 0;
    if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
    if (n) std::memcpy(dst, src, n);
    dst[n] = '\0';
}
}  // namespace

const DialogTemplate& CMessageDlg::Template() { return kMessage; }

CMessageDlg::CMessageDlg(CWnd* parent) : CDialog(kMessage, parent) {}

CMessageDlg::~CMessageDlg() { delete m_pBackBrush; }

BEGIN_MESSAGE_MAP(CMessageDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_YES, &CMessageDlg::OnYes)
    ON_BN_CLICKED(IDC_NO, &CMessageDlg::OnNo)
END_MESSAGE_MAP()

void CMessageDlg::SetTexts(const char* text, const char* title) {
    CopyCut(m_szText, kTextSize, text);
    CopyCut(m_szTitle, kTitleSize, title);
}

BOOL CMessageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The box has no caption of its own: its title stands on the frame around the text.
    ModifyStyle(WS_CAPTION, 0);
    // Without a scheme the buttons take default-constructed colours, and OnCtlColor leaves
    // painting to the base class.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_stcLargeText.SubclassDlgItem(IDC_LARGE_TEXT, this);
    m_grpTitle.SubclassDlgItem(IDC_TITLE_FRAME, this);
    m_stcSmallText.SubclassDlgItem(IDC_SMALL_TEXT, this);
    m_btnOK.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnYes.SetUp(IDC_YES, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnNo.SetUp(IDC_NO, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    delete m_pBackBrush;
    m_pBackBrush = new CBrush(c.background);
    // Clears the answer of an earlier run, as OnOK doesn't set one.
    m_nResult = 0;
    if (m_nYesNo == 0) {
        m_btnYes.ShowWindow(SW_HIDE);
        m_btnNo.ShowWindow(SW_HIDE);
    } else {
        m_btnOK.ShowWindow(SW_HIDE);
    }
    // A text of exactly kSmallTextLimit characters already goes to the wrapping control.
    const bool large = std::strlen(m_szText) >= static_cast<size_t>(kSmallTextLimit);
    if (large) {
        m_stcLargeText.SetWindowText(m_szText);
        m_stcSmallText.ShowWindow(SW_HIDE);
    } else {
        m_stcSmallText.SetWindowText(m_szText);
        m_stcLargeText.ShowWindow(SW_HIDE);
    }
    m_grpTitle.SetWindowText(m_szTitle);
    FitToText(large ? m_stcLargeText : m_stcSmallText, large);
    NoteMessageShown(m_szTitle, m_szText, m_nYesNo ? MB_YESNO : MB_OK);
    return TRUE;
}

// The box grows with its text, up to the screen: as wide as its longest word (a path is one
// word, and is never cut) or, for a short text, its one line; as tall as the lines it wraps to.
// The frame grows with the text, the buttons stay below it, the picture beside its middle.
void CMessageDlg::FitToText(CStatic& shown, bool wraps) {
    CRect box, text;
    GetWindowRect(&box);
    shown.GetWindowRect(&text);
    // The text rectangle becomes client-relative, as MoveWindow expects for a child, while box
    // stays in screen coordinates.
    ScreenToClient(&text);
    const std::string s = m_szText;
    CClientDC dc(&shown);
    int widest = 0;
    if (!wraps) {
        widest = dc.GetTextExtent(s).cx;
    } else {
        size_t from = 0;
        while (from < s.size()) {
            // With no separator left, find_first_of returns npos and min turns it into the text's
            // end. For "ab cd" the words end at 2 and 5, then from becomes 6 and the loop stops.
            // Adjacent separators give an empty word, which is skipped.
            const size_t end = std::min(s.find_first_of(" \r\n", from), s.size());
            if (end > from) widest = std::max(widest, static_cast<int>(dc.GetTextExtent(s.substr(from, end - from)).cx));
            from = end + 1;
        }
    }
    // What the box needs besides the text. On a 1920-pixel screen, a 570-pixel box with a
    // 384-pixel text leaves 186, so the text may widen to 1734; it never gets narrower than the
    // template's.
    const int aroundX = box.Width() - text.Width(), aroundY = box.Height() - text.Height();
    const int width = std::max(text.Width(), std::min(widest, GetSystemMetrics(SM_CXSCREEN) - aroundX));
    int height = text.Height();
    if (wraps) {
        // DT_CALCRECT draws nothing and extends the rectangle's bottom to fit the lines wrapped at
        // this width.
        CRect needed(0, 0, width, 0);
        dc.DrawText(s, &needed, DT_CALCRECT | DT_WORDBREAK | DT_LEFT | DT_NOPREFIX);
        height = std::max(height, std::min(needed.Height(), GetSystemMetrics(SM_CYSCREEN) - aroundY));
    }
    const int dx = width - text.Width(), dy = height - text.Height();
    if (dx == 0 && dy == 0) return;
    shown.MoveWindow(text.left, text.top, width, height);
    auto move = [this](int id, int x, int y, int growX, int growY) {
        CWnd* item = GetDlgItem(id);
        if (!item) return;
        CRect r;
        item->GetWindowRect(&r);
        ScreenToClient(&r);
        item->MoveWindow(r.left + x, r.top + y, r.Width() + growX, r.Height() + growY);
    };
    move(IDC_TITLE_FRAME, 0, 0, dx, dy);
    move(kPicture, 0, dy / 2, 0, 0);
    // Half of dx keeps the buttons centred: with dx 100 and dy 40 they move 50 right and 40 down.
    for (int id : {IDOK, IDC_YES, IDC_NO}) move(id, dx / 2, dy, 0, 0);
    MoveWindow(box.left, box.top, box.Width() + dx, box.Height() + dy);
    // The box grew to the right and downwards, so it has to be centred again.
    CenterWindow();
}

HBRUSH CMessageDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (m_pColors && m_pBackBrush)
        if (HBRUSH b = SchemeCtlColor(dc, ctlColor, *m_pColors, m_pBackBrush, m_pBackBrush)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CMessageDlg::OnYes() {
    // Yes and No both close through CDialog::OnOK, so m_nResult is what tells them apart.
    m_nResult = 1;
    CDialog::OnOK();
}

void CMessageDlg::OnNo() {
    m_nResult = 2;
    CDialog::OnOK();
}

void CMessageDlg::OnOK() { CDialog::OnOK(); }

// Escape and closing the box answer 0, the same as OK.
void CMessageDlg::OnCancel() {
    m_nResult = 0;
    CDialog::OnCancel();
}

void CMessageDlg::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pBackBrush;
    // The null pointer keeps the destructor from deleting the brush twice.
    m_pBackBrush = nullptr;
}
