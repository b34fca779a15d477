#pragma once
// Coloured text in a read-only rich text: the e-mail pane, the dispersal draft's log and the
// game text viewer all add their lines piece by piece, each piece bold or not in its colour.
#include <string>

#include "platform/RichEdit.h"

// Gives the selection (or the caret, for what is typed next) the style: bold or not, the colour.
void SetSelectionStyle(CRichEditCtrl& text, bool bold, COLORREF color);
// Puts the piece at position `end` in the style and returns the text's new end.
long AppendStyledPiece(CRichEditCtrl& text, long end, const std::string& piece, bool bold, COLORREF color);
