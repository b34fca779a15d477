/*
 * Asks for the description of a new save and hands it back in m_strDescription, with m_nOK telling
 * whether the user confirmed. OnInitDialog fills the edit field with a default made from the
 * nickname and the current time, and each edit then enables or disables the save button. The
 * opener must set the colours and nickname before DoModal.
 */
#include "storage/SaveGameAsDlg.h"
#include "controls/SchemeColors.h"

#include <cstdio>

#include "platform/DC.h"
#include "storage/SaveIndex.h"

namespace {
const DialogTemplate kSaveGameAs = {
    CSaveGameAsDlg::IDD,
    "Save Game As",
    {0, 0, 250, 78},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::GroupBox, {7, 7, 236, 38}, "Game Description"},
        {CSaveGameAsDlg::kDescriptionId, Ctl::Edit, {15, 21, 220, 14}, "", ES_AUTOHSCROLL},
        {IDOK, Ctl::Button, {51, 55, 70, 14}, "Save Game", BS_OWNERDRAW},
        {IDCANCEL, Ctl::Button, {129, 55, 70, 14}, "Cancel", BS_OWNERDRAW},
    },
    DS_CENTER};
}  // namespace

const DialogTemplate& CSaveGameAsDlg::Template() { return kSaveGameAs; }

CSaveGameAsDlg::CSaveGameAsDlg() : CDialog(kSaveGameAs) {}

BEGIN_MESSAGE_MAP(CSaveGameAsDlg, CDialog)
    ON_EN_UPDATE(CSaveGameAsDlg::kDescriptionId, &CSaveGameAsDlg::OnDescriptionChanged)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

std::string CSaveGameAsDlg::DefaultDescription(const std::string& nickname, std::time_t when) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm t{};
    localtime_r(&when, &t);
    char buf[64];
    // The text begins with a space so that it joins straight onto the nickname. tm_year counts
    // from 1900, so 103 prints as 2003.
    std::snprintf(buf, sizeof buf, " on %s %s %2d, %04d", kDays[t.tm_wday % 7], kMonths[t.tm_mon % 12], t.tm_mday,
                  t.tm_year + 1900);
    return nickname + buf;
}

BOOL CSaveGameAsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_logic.m_pColors = m_pColors;
    m_btnSave.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnCancel.SetUp(IDCANCEL, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    // Cleared on opening, so leaving by Cancel reports 0.
    m_nOK = 0;
    SetDlgItemText(kDescriptionId, DefaultDescription(m_strNickname, std::time(nullptr)).c_str());
    // Called directly to bring the save button into line with the text just set.
    OnDescriptionChanged();
    return TRUE;
}

void CSaveGameAsDlg::OnDescriptionChanged() {
    if (CWnd* save = GetDlgItem(IDOK)) save->EnableWindow(GetDlgItemText(kDescriptionId).empty() ? FALSE : TRUE);
}

void CSaveGameAsDlg::OnOK() {
    const std::string text = GetDlgItemText(kDescriptionId);
    // Checked here as well as on the button, so an empty description is never accepted.
    if (text.empty()) return;
    // Cut to what an index entry can hold: of 60 characters the first 48 are kept.
    m_strDescription = text.substr(0, kSaveDescriptionLength);
    m_nOK = 1;
    CDialog::OnOK();
}

HBRUSH CSaveGameAsDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // Without a brush from the scheme, the base class chooses the colours.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CSaveGameAsDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
