#pragma once
// What every screen of the game window shares: its owner-drawn buttons in the scheme's button
// colours with a bevel of 2, and the background and button-face brushes its colour answers use.
#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "platform/GdiObjects.h"

class CDialog;

class CSchemeBrushes {
public:
    ~CSchemeBrushes() { Release(); }
    // Makes the two brushes of the scheme (a missing scheme paints with the default colours).
    void Create(const ColorScheme* colors);
    void Release();
    // The answer to a colour request: edits the button text on the face, statics the button
    // text on the background, the dialog the background; null for anything else.
    HBRUSH Answer(CDC* dc, UINT ctlColor) const;

private:
    ColorScheme m_colors;
    CBrush* m_pBack = nullptr;
    CBrush* m_pFace = nullptr;
};

// Takes over the dialog's buttons with these ids as owner-drawn buttons in the scheme's colours.
void SetUpSchemeButtons(CDialog& dlg, CMarrBtn* buttons, const int* ids, int count, const ColorScheme* colors);
