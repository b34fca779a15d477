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
