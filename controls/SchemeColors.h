#pragma once
// Every screen answers the colour requests of its controls the same way: edit controls draw
// the button text on the button face, static controls the button text on the background, and
// the dialog itself is filled with the background brush.
#include "controls/ColorScheme.h"
#include "platform/Types.h"

// Answers one colour request from the scheme and the screen's brushes; null for a kind of
// control the scheme does not colour (the caller then asks the framework).
HBRUSH SchemeCtlColor(CDC* dc, UINT ctlColor, const ColorScheme& colors, CBrush* backBrush, CBrush* editBrush);

// The two brushes a screen answers those requests with, made from its scheme when it opens and
// freed when it closes (or is made again).
class SchemeBrushes {
public:
    SchemeBrushes() = default;
    SchemeBrushes(const SchemeBrushes&) = delete;
    SchemeBrushes& operator=(const SchemeBrushes&) = delete;
    ~SchemeBrushes() { Release(); }

    void Make(const ColorScheme& colors);
    // The same from a scheme that may be missing: then the default colours' brushes.
    void Make(const ColorScheme* colors) { Make(colors ? *colors : ColorScheme{}); }
    void Release();
    // The answer to a colour request; null before Make, without a scheme, or for a kind of
    // control the scheme does not colour.
    HBRUSH Answer(CDC* dc, UINT ctlColor, const ColorScheme* colors) const;
    // The answer in the colours the brushes were made of.
    HBRUSH Answer(CDC* dc, UINT ctlColor) const { return Answer(dc, ctlColor, &m_colors); }

private:
    ColorScheme m_colors;
    CBrush* m_pBack = nullptr;
    CBrush* m_pFace = nullptr;
};
