#pragma once
// The drawing seam: everything a device context can put on a surface, in device pixels,
// with the pen, brush, font and colours passed in each call. A CDC keeps the selection state
// and does the text layout; a sink only paints (or records) what it is told.
//
// Sinks of this layer: RecordingSink (headless; records every call), BitmapSink (a memory
// DC: records and paints into the selected bitmap's pixels) and PrintJobSink (a headless
// print job: text becomes lines and pages). A toolkit backend adds its own sinks for windows
// and printers; it only overrides what it needs (text measurement defaults to the fixed font
// tables, so layout stays the same until a backend measures real glyphs).
#include <string>

#include "platform/FontMetrics.h"
#include "platform/GdiObjects.h"
#include "platform/Types.h"

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Raster operations of the block copies.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;  // destination OR source
constexpr DWORD SRCAND = 0x008800C6;  // destination AND source
constexpr DWORD SRCINVERT = 0x00660046;  // destination XOR source
constexpr DWORD PATCOPY = 0x00F00021;  // the current brush
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Device capability indexes.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;

struct TextStyle {
    FontSpec font;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
};

enum class TextKind { TextOut, DrawText };

// One line of text, already laid out: `origin` is the top-left corner of the line's cell.
struct TextRun {
    TextKind kind = TextKind::TextOut;
    CPoint origin;
    std::string text;  // the characters shown (prefixes removed, ellipsis applied)
    CRect layout;  // DrawText: the rectangle given by the caller; TextOut: the line's cell
    UINT format = 0;  // DrawText flags
    bool clipped = false;  // true: nothing outside `clip` may be painted
    CRect clip;
    TextStyle style;
};

// A block copy from a bitmap's pixels. `dst` and `srcRect` may differ in size (stretching).
struct BlitArgs {
    CRect dst;
    const BitmapData* src = nullptr;
    CRect srcRect;
    DWORD rop = SRCCOPY;
    // Image-list drawing: pixels whose mask is white are not drawn; `blend` mixes the image
    // halfway (50) or a quarter (25) toward `blendColor`.
    const BitmapData* mask = nullptr;
    int blend = 0;
    COLORREF blendColor = CLR_NONE;
    COLORREF background = CLR_NONE;  // filled behind the image when not CLR_NONE
    int imageIndex = -1;  // image-list index when drawn from an image list
    UINT imageStyle = 0;
};

class DrawSink {
public:
    virtual ~DrawSink() = default;

    // The surface, in device pixels (its top-left is 0, 0).
    virtual CRect Bounds() const = 0;
    virtual int DeviceCaps(int index) const;

    // The clip rectangle for the following calls; null removes it.
    virtual void SetClip(const CRect* clip) = 0;

    virtual void FillRect(const CRect& rect, COLORREF color) = 0;
    // Outline with the pen inside the rectangle (right and bottom edges excluded), interior
    // with the brush.
    virtual void Rectangle(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) = 0;
    virtual void Ellipse(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) = 0;
    // From `from` up to but not including `to`.
    virtual void Line(CPoint from, CPoint to, const PenSpec& pen) = 0;
    virtual void SetPixel(CPoint at, COLORREF color) = 0;
    virtual void Text(const TextRun& run) = 0;
    // The dotted focus frame; drawing it twice removes it.
    virtual void FocusRect(const CRect& rect) = 0;
    virtual void Blit(const BlitArgs& args) = 0;

    virtual CSize MeasureText(const std::string& text, const FontSpec& font) const;
    virtual TEXTMETRIC Metrics(const FontSpec& font) const;
    // The font a fresh DC of this surface starts with (the device's system font).
    virtual FontSpec DefaultFont() const;

    // Documents and pages; only printer surfaces have them. Results are > 0 on success.
    virtual int StartDoc(const std::string& title);
    virtual int StartPage();
    virtual int EndPage();
    virtual int EndDoc();
    virtual int AbortDoc();
};
