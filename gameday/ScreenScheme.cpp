#include "gameday/ScreenScheme.h"

#include "controls/SchemeColors.h"
#include "platform/Dialog.h"
#include "platform/ImageList.h"

void CSchemeBrushes::Create(const ColorScheme* colors) {
    Release();
    m_colors = colors ? *colors : ColorScheme{};
    m_pBack = new CBrush(m_colors.background);
    m_pFace = new CBrush(m_colors.buttonFace);
}

void CSchemeBrushes::Release() {
    delete m_pBack;
    delete m_pFace;
    m_pBack = m_pFace = nullptr;
}

HBRUSH CSchemeBrushes::Answer(CDC* dc, UINT ctlColor) const {
    if (!m_pBack) return nullptr;
    return SchemeCtlColor(dc, ctlColor, m_colors, m_pBack, m_pFace);
}

void SetUpSchemeButtons(CDialog& dlg, CMarrBtn* buttons, const int* ids, int count, const ColorScheme* colors) {
    const ColorScheme c = colors ? *colors : ColorScheme{};
    for (int i = 0; i < count; ++i)
        buttons[i].SetUp(static_cast<UINT>(ids[i]), &dlg, c.buttonFace, c.buttonText, c.disabledText, 2);
}
