#include "editor/program/EditorLook.h"

#include <cstdlib>

#include "controls/SchemeColors.h"
#include "platform/Gdi.h"

namespace EditorLook {
const ColorScheme& Scheme() {
    static const ColorScheme scheme = [] {
        ColorScheme s;
        s.stripe1 = RGB(255, 255, 191);
        s.stripe2 = RGB(255, 255, 223);
        s.background = kBackground;
        s.buttonFace = kEditBackground;  // what edits are drawn on
        s.buttonText = kText;
        s.disabledText = kDisabledText;
        s.dropDownText = kText;
        return s;
    }();
    return scheme;
}

int NumberOf(const std::string& text) {
    // Edits hold at most a few digits, so the value always fits.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}
}  // namespace EditorLook

CEditorDialog::CEditorDialog(const DialogTemplate& tmpl, CWnd* parent) : CDialog(tmpl, parent) {}

CEditorDialog::~CEditorDialog() { FreeBrushes(); }

BEGIN_MESSAGE_MAP(CEditorDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CEditorDialog::SetUpLook(std::initializer_list<std::pair<CMarrBtn*, int>> buttons) {
    using namespace EditorLook;
    for (const auto& [button, id] : buttons)
        button->SetUp(static_cast<UINT>(id), this, kButtonFace, kText, kDisabledText, kBevel);
    FreeBrushes();
    m_pBackBrush = new CBrush(kBackground);
    m_pEditBrush = new CBrush(kEditBackground);
}

HBRUSH CEditorDialog::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (m_pBackBrush)
        if (HBRUSH b = SchemeCtlColor(dc, ctlColor, EditorLook::Scheme(), m_pBackBrush, m_pEditBrush)) {
            // The toolkit writes an edit's text in the colour asked for, disabled or not: a
            // disabled edit takes the disabled buttons' text colour, or it would look like one
            // that takes typing.
            if (wnd && wnd->GetKind() == WndKind::Edit && !wnd->IsWindowEnabled())
                dc->SetTextColor(EditorLook::kDisabledText);
            return b;
        }
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CEditorDialog::OnDestroy() {
    CDialog::OnDestroy();
    FreeBrushes();
}

void CEditorDialog::FreeBrushes() {
    delete m_pBackBrush;
    delete m_pEditBrush;
    m_pBackBrush = m_pEditBrush = nullptr;
}
