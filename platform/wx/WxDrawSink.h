#pragma once
// A drawing surface on a toolkit device context: what a CDC draws in a real window or on a
// printed page. Rectangles, lines along an axis, pixels and focus frames are filled pixel by
// pixel exactly (a button's bevel must show its exact greys); ellipses and slanted lines are
// left to the toolkit's antialiasing. Text is measured and drawn with the toolkit's glyphs in
// the face that stands for the font ("Arial" is drawn with Liberation Sans).
#include "platform/DrawSink.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/image.h>

class WxDrawSink : public DrawSink {
public:
    // The surface's (0, 0) is `origin` on dc; it is `size` pixels large and drawing never
    // leaves it. `defaultFont` is the font a fresh DC of the surface starts with.
    WxDrawSink(wxDC& dc, CPoint origin, CSize size, const FontSpec& defaultFont);
    ~WxDrawSink() override;

    CRect Bounds() const override;
    void SetClip(const CRect* clip) override;
    void FillRect(const CRect& rect, COLORREF color) override;
    void Rectangle(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) override;
    void Ellipse(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) override;
    void Line(CPoint from, CPoint to, const PenSpec& pen) override;
    void SetPixel(CPoint at, COLORREF color) override;
    void Text(const TextRun& run) override;
    void FocusRect(const CRect& rect) override;
    void Blit(const BlitArgs& args) override;
    CSize MeasureText(const std::string& text, const FontSpec& font) const override;
    TEXTMETRIC Metrics(const FontSpec& font) const override;
    FontSpec DefaultFont() const override { return m_defaultFont; }

private:
    void ApplyClip(const CRect* extra);
    void Fill(const CRect& surfaceRect, COLORREF color);
    wxImage ReadBack(const CRect& deviceRect);

    wxDC& m_dc;
    CPoint m_origin;
    CSize m_size;
    FontSpec m_defaultFont;
    bool m_hasClip = false;
    CRect m_clip;
};

// A surface that measures like a window but draws nothing: what a window DC outside of
// painting gets (the window repaints itself through its paint handler).
class WxMeasureSink : public DrawSink {
public:
    WxMeasureSink(CSize size, const FontSpec& defaultFont) : m_size(size), m_defaultFont(defaultFont) {}
    void Resize(CSize size) { m_size = size; }
    CRect Bounds() const override { return CRect(0, 0, m_size.cx, m_size.cy); }
    void SetClip(const CRect*) override {}
    void FillRect(const CRect&, COLORREF) override {}
    void Rectangle(const CRect&, const PenSpec&, const BrushSpec&) override {}
    void Ellipse(const CRect&, const PenSpec&, const BrushSpec&) override {}
    void Line(CPoint, CPoint, const PenSpec&) override {}
    void SetPixel(CPoint, COLORREF) override {}
    void Text(const TextRun&) override {}
    void FocusRect(const CRect&) override {}
    void Blit(const BlitArgs&) override {}
    CSize MeasureText(const std::string& text, const FontSpec& font) const override;
    TEXTMETRIC Metrics(const FontSpec& font) const override;
    FontSpec DefaultFont() const override { return m_defaultFont; }

private:
    CSize m_size;
    FontSpec m_defaultFont;
};

// ---- shared helpers of the toolkit drawing ----
wxColour WxColour(COLORREF color);
COLORREF FromWxColour(const wxColour& colour);
// The toolkit font that draws a font of the model (cached).
const wxFont& WxFontFor(const FontSpec& font);
// The face that stands for a face name of the model.
wxString FaceFor(const std::string& face);
// Text size and metrics on a device context (used by every surface, so that layout and
// drawing agree).
CSize WxTextExtent(wxDC& dc, const std::string& text, const FontSpec& font);
TEXTMETRIC WxTextMetrics(wxDC& dc, const FontSpec& font);
// A device context for measuring outside of painting.
wxDC& MeasuringDC();
// Pixels of a model bitmap as a toolkit image (cached by the bitmap's generation).
const wxImage& ImageOf(const BitmapData& data);
