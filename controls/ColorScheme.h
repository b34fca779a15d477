#pragma once
#include "platform/Types.h"

// The seven colours every screen paints with. The rules object refills the block from the
// chosen scheme; screens read it when they open.
struct ColorScheme {
    COLORREF stripe1 = 0;  // list stripe 1
    COLORREF stripe2 = 0;  // list stripe 2
    COLORREF background = 0;
    COLORREF buttonFace = 0;
    COLORREF buttonText = 0;
    COLORREF disabledText = 0;
    COLORREF dropDownText = 0;

    static constexpr int kCount = 7;
    // Entry n (0-6) in the order above, for code that walks the scheme.
    COLORREF& Entry(int n) { return (&stripe1)[n]; }
    COLORREF Entry(int n) const { return (&stripe1)[n]; }
};
