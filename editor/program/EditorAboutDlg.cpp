/*
 * Shows the about box from a fixed template, with two enlarged title lines and a button that opens
 * the web address. The title font is a member because the controls only borrow it: OnInitDialog
 * creates it and OnDestroy frees it.
 */
#include "editor/program/EditorAboutDlg.h"

#include "platform/Shell.h"

namespace {
// The two title lines over the picture, the help line and the two buttons under it.
const DialogTemplate kTemplate = {
    CEditorAboutDlg::IDD,
    "About The Vennick Edition Player Editor",
    {0, 0, 300, 190},
    {"Arial", 8},
    {
        {CEditorAboutDlg::IDC_TITLE, Ctl::Static, {7, 8, 286, 16}, "Quorvane Football: The Vennick Edition", SS_CENTER},
        {CEditorAboutDlg::IDC_SUBTITLE, Ctl::Static, {7, 26, 286, 16}, "Player File Editor", SS_CENTER},
        {CEditorAboutDlg::IDC_PICTURE, Ctl::Picture, {90, 48, 120, 90}, PictureText<CEditorAboutDlg::IDC_PICTURE>()},
        {IDC_STATIC, Ctl::Static, {7, 146, 286, 8}, "For more information, hit the F1 key on any screen", SS_CENTER},
        {CEditorAboutDlg::IDC_WEB_ADDRESS,
         Ctl::Button,
         {30, 164, 130, 15},
         CEditorAboutDlg::kWebAddress,
         BS_OWNERDRAW | WS_TABSTOP},
        {IDOK, Ctl::Button, {176, 164, 94, 15}, "Exit", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};
}  // namespace

CEditorAboutDlg::CEditorAboutDlg(CWnd* parent) : CEditorDialog(kTemplate, parent) {}

BEGIN_MESSAGE_MAP(CEditorAboutDlg, CEditorDialog)
    ON_BN_CLICKED(IDC_WEB_ADDRESS, &CEditorAboutDlg::OnWebAddress)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CEditorAboutDlg::OnInitDialog() {
    CEditorDialog::OnInitDialog();
    SetUpLook({{&m_btnWeb, IDC_WEB_ADDRESS}, {&m_btnExit, IDOK}});
    // Releases a font left from an earlier opening, so that the object can take a new one.
    m_fntTitle.DeleteObject();
    // The size is in tenths of a point, so 140 means 14 points.
    m_fntTitle.CreatePointFont(140, "Arial");
    GetDlgItem(IDC_TITLE)->SetFont(&m_fntTitle);
    GetDlgItem(IDC_SUBTITLE)->SetFont(&m_fntTitle);
    return TRUE;
}

// The "open" verb leaves the choice of program to the system's registered handler for the address.
void CEditorAboutDlg::OnWebAddress() { ShellExecuteA(this, "open", kWebAddress, nullptr, nullptr, SW_SHOWNORMAL); }

void CEditorAboutDlg::OnDestroy() {
    CEditorDialog::OnDestroy();
    // Freed only at destruction, since the title lines draw with it while the box is open.
    m_fntTitle.DeleteObject();
}
