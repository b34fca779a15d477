/*
 * Adds styled text to a rich edit control by moving the caret, setting the format there and
 * inserting, each step relying on the selection left before it.
 */
#include "controls/RichTextPieces.h"

void SetSelectionStyle(CRichEditCtrl& text, bool bold, COLORREF color) {
    CHARFORMAT cf;
    cf.dwMask = CFM_BOLD | CFM_COLOR;
    cf.dwEffects = bold ? CFE_BOLD : 0;
    cf.crTextColor = color;
    text.SetSelectionCharFormat(cf);
}

long AppendStyledPiece(CRichEditCtrl& text, long end, const std::string& piece, bool bold, COLORREF color) {
    text.SetSel(end, end);
    SetSelectionStyle(text, bold, color);
    text.ReplaceSel(piece.c_str());
    return text.GetTextLength();
}
