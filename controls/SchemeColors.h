#pragma once
// Every screen answers the colour requests of its controls the same way: edit controls draw
// the button text on the button face, static controls the button text on the background, and
// the dialog itself is filled with the background brush.
#include "controls/ColorScheme.h"
#include "platform/Types.h"

// Answers one colour request from the scheme and the screen's brushes; null for a kind of
// control the scheme does not colour (the caller then asks the framework).
HBRUSH SchemeCtlColor(CDC* dc, UINT ctlColor, const ColorScheme& colors, CBrush* backBrush, CBrush* editBrush);
