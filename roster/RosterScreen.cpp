/*
 * Paints a dialog in the scheme its opener set. SetUpColors makes the brushes, OnCtlColor answers
 * with them, and OnDestroy releases them. Derived screens call the setup methods from their own
 * OnInitDialog.
 */
#include "roster/RosterScreen.h"

#include "controls/SchemeColors.h"
#include "platform/Gdi.h"

namespace {
constexpr int kBevel = 2;
}  // namespace

CRosterScreenDlg::CRosterScreenDlg(const DialogTemplate& tmpl) : CDialog(tmpl) {}

CRosterScreenDlg::~CRosterScreenDlg() = default;

BEGIN_MESSAGE_MAP(CRosterScreenDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

const ColorScheme& CRosterScreenDlg::Colors() const {
    // Static, so the returned reference outlives the call; it stands in when no opener set a
    // scheme.
    static const ColorScheme kNone{};
    return m_pColors ? *m_pColors : kNone;
}

void CRosterScreenDlg::SetUpColors() {
    const ColorScheme& c = Colors();
    m_brushes.Make(c);
    if (m_pColors) m_logic.m_pColors = m_pColors;
}

void CRosterScreenDlg::SetUpButton(CMarrBtn& button, int id) {
    const ColorScheme& c = Colors();
    button.SetUp(static_cast<UINT>(id), this, c.buttonFace, c.buttonText, c.disabledText, kBevel);
}

void CRosterScreenDlg::PrepareList(CMarrList& list) {
    LoadRowIcons(m_images);
    list.SetImageList(&m_images, LVSIL_SMALL);
    list.m_pColors = m_pColors;
}

HBRUSH CRosterScreenDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null brush means the scheme has no answer, and the default handling takes over.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CRosterScreenDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
