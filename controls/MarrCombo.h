#pragma once
// CMarrCombo: the drop-down selection box of the screens. Entries are drawn on alternating
// stripes of the two list colours in the drop-down text colour. An entry may begin with a
// two-character status marker ("**" 1, "$$" 2, "##" 3, "&&" 4, "%%" 5) that is never shown:
// with pictures on it picks a small status picture drawn before the entry, and sorting
// ignores it.
#include <string>

#include "controls/ColorScheme.h"
#include "platform/ComboBox.h"

class CDC;

class CMarrCombo : public CComboBox {
public:
    CMarrCombo();
    ~CMarrCombo() override;

    int m_bNoPictures = 1;  // 0: status picture before each entry
    ColorScheme* m_pColors = nullptr;

    // Status pictures, 12 pixels apart.
    static constexpr UINT kStatusPictures = 167;

    // The marker number of a text (0 without one) and the text without it.
    static int MarkerOf(const std::string& text);
    static std::string Shown(const std::string& text);

    int CompareItem(LPCOMPAREITEMSTRUCT cis) override;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

    // Draws entry `index` with the text it holds in `rect`.
    void DrawEntry(CDC* dc, int index, const std::string& text, CRect rect, UINT state);
};
