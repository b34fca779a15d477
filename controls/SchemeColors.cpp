/*
 * Answers colour requests with text colours and a brush, and owns the two brushes used. Make
 * copies the scheme and creates them, Answer only lends them, so a brush handed out is valid until
 * the next Make or Release.
 */
#include "controls/SchemeColors.h"

#include "platform/Gdi.h"
#include "platform/Messages.h"

HBRUSH SchemeCtlColor(CDC* dc, UINT ctlColor, const ColorScheme& colors, CBrush* backBrush, CBrush* editBrush) {
    switch (ctlColor) {
    case CTLCOLOR_EDIT:
        dc->SetTextColor(colors.buttonText);
        dc->SetBkColor(colors.buttonFace);
        return editBrush;
    case CTLCOLOR_STATIC:
        dc->SetTextColor(colors.buttonText);
        dc->SetBkColor(colors.background);
        return backBrush;
    case CTLCOLOR_DLG: return backBrush;
    default: return nullptr;
    }
}

void SchemeBrushes::Make(const ColorScheme& colors) {
    Release();
    m_colors = colors;
    m_pBack = new CBrush(colors.background);
    m_pFace = new CBrush(colors.buttonFace);
}

void SchemeBrushes::Release() {
    delete m_pBack;
    delete m_pFace;
    // Null pointers make a second Release harmless and let Answer detect missing brushes.
    m_pBack = m_pFace = nullptr;
}

HBRUSH SchemeBrushes::Answer(CDC* dc, UINT ctlColor, const ColorScheme* colors) const {
    if (!colors || !m_pBack) return nullptr;
    return SchemeCtlColor(dc, ctlColor, *colors, m_pBack, m_pFace);
}
