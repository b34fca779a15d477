#pragma once
// What every screen of the game window shares: its owner-drawn buttons in the scheme's button
// colours with a bevel of 2, and the background and button-face brushes its colour answers use
// (SchemeBrushes, made from the game's scheme or, without one, the default colours).
#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "controls/SchemeColors.h"

class CDialog;

// Takes over the dialog's buttons with these ids as owner-drawn buttons in the scheme's colours.
void SetUpSchemeButtons(CDialog& dlg, CMarrBtn* buttons, const int* ids, int count, const ColorScheme* colors);
