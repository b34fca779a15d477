/*
 * Attaches each button object to the control id at the same index, using default colours when
 * colors is null.
 */
#include "gameday/ScreenScheme.h"

#include "platform/Dialog.h"
#include "platform/ImageList.h"

void SetUpSchemeButtons(CDialog& dlg, CMarrBtn* buttons, const int* ids, int count, const ColorScheme* colors) {
    const ColorScheme c = colors ? *colors : ColorScheme{};
    for (int i = 0; i < count; ++i)
        buttons[i].SetUp(static_cast<UINT>(ids[i]), &dlg, c.buttonFace, c.buttonText, c.disabledText, 2);
}
