/*
 * Draws on a wxDC and measures text the same way for drawing and for layout. Callers pass surface
 * coordinates; the drawing methods add m_origin on the way to the DC, while ReadBack takes device
 * coordinates. Upright lines, frames, pixels, text backgrounds and focus dots go through Fill, and
 * ApplyClip rebuilds the clip from the surface bounds, the clip given to SetClip and a text run's
 * own. Fonts, metrics and bitmap images come from shared caches without locks, so calls have to
 * stay on one thread.
 */
#include "platform/wx/WxDrawSink.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "platform/wx/Text1252.h"

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

// ---- helpers ------------------------------------------------------------------------------------

namespace {
CRect Normalized(CRect r) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

// Rects that are apart or only touch give CRect() instead of one with crossed edges.
CRect Intersection(const CRect& a, const CRect& b) {
    CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    return r.IsRectEmpty() ? CRect() : r;
}
}  // namespace

wxColour WxColour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

COLORREF FromWxColour(const wxColour& c) { return RGB(c.Red(), c.Green(), c.Blue()); }

wxString FaceFor(const std::string& face) {
    std::string f;
    for (char c : face) f += static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    if (f.find("courier") != std::string::npos || f.find("mono") != std::string::npos || f == "fixedsys" ||
        f == "terminal")
        return "Liberation Mono";
    // "serif" counts only at the start of the name, so "MS Sans Serif" passes this test and gets
    // the sans face.
    if (f.find("times") != std::string::npos || f.find("serif") == 0 || f == "georgia") return "Liberation Serif";
    // Arial, MS Sans Serif, Tahoma and any face we do not ship: the sans face with Arial's metrics.
    return "Liberation Sans";
}

namespace {
// Key of both font caches. A field that changes a font's look or size has to be in both ties, or
// two different fonts would share one entry.
struct FontKey {
    std::string face;
    int em, weight;
    bool italic, underline, strike;
    bool operator<(const FontKey& o) const {
        return std::tie(face, em, weight, italic, underline, strike) <
            std::tie(o.face, o.em, o.weight, o.italic, o.underline, o.strike);
    }
};
}  // namespace

const wxFont& WxFontFor(const FontSpec& spec) {
    // Kept until the process ends: toolkit objects must not be destroyed after the toolkit.
    static auto& cache = *new std::map<FontKey, wxFont>;
    // The key holds the em in pixels, so specs that come to the same em share a font. An em of 16
    // becomes 12 points below.
    FontKey key{spec.face, FontMetrics::EmPixels(spec), spec.weight, spec.italic, spec.underline, spec.strikeOut};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // Sizes are in points at 96 dots per inch, the resolution the toolkit lays text out at, so
    // that the em is the model's pixel height.
    wxFontInfo info(key.em * 0.75);
    info.FaceName(FaceFor(spec.face)).Italic(spec.italic).Underlined(spec.underline).Strikethrough(spec.strikeOut);
    // Zero or less means normal weight; other values are held to 100 to 900, so 50 becomes 100 and
    // 1000 becomes 900.
    info.Weight(spec.weight <= 0 ? wxFONTWEIGHT_NORMAL : std::min(900, std::max(100, spec.weight)));
    // A map does not move its entries and nothing is erased here, so callers may keep the
    // reference.
    return cache.emplace(key, wxFont(info)).first->second;
}

// Empty text is measured as a space to get the line height, then reported with width 0. The font
// stays selected in dc afterwards.
CSize WxTextExtent(wxDC& dc, const std::string& text, const FontSpec& font) {
    wxCoord w = 0, h = 0;
    dc.SetFont(WxFontFor(font));
    dc.GetTextExtent(text.empty() ? wxString(" ") : ToWx(text), &w, &h);
    if (text.empty()) w = 0;
    return CSize(w, h);
}

// Cached by font alone: dc is used only the first time a font is asked for, and later calls get
// the same numbers whatever DC they pass.
TEXTMETRIC WxTextMetrics(wxDC& dc, const FontSpec& font) {
    static std::map<FontKey, TEXTMETRIC> cache;
    FontKey key{font.face, FontMetrics::EmPixels(font), font.weight, font.italic, font.underline, font.strikeOut};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    dc.SetFont(WxFontFor(font));
    wxCoord w = 0, h = 0, descent = 0, leading = 0;
    dc.GetTextExtent("Xg", &w, &h, &descent, &leading);
    wxCoord letters = 0, lh = 0, widest = 0;
    dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &letters, &lh);
    dc.GetTextExtent("W", &widest, &lh);
    TEXTMETRIC tm;
    tm.tmHeight = h;
    tm.tmDescent = descent;
    tm.tmAscent = h - descent;
    // What the line height has beyond the em: a height of 18 for an em of 16 gives 2.
    tm.tmInternalLeading = std::max<LONG>(0, h - FontMetrics::EmPixels(font));
    tm.tmExternalLeading = leading;
    // Mean width of the 52 letters, rounded to nearest: 400 pixels give 426 / 52 = 8.
    tm.tmAveCharWidth = (letters + 26) / 52;
    tm.tmMaxCharWidth = widest;
    tm.tmWeight = font.weight;
    tm.tmItalic = font.italic;
    tm.tmUnderlined = font.underline;
    tm.tmStruckOut = font.strikeOut;
    return cache.emplace(key, tm).first->second;
}

wxDC& MeasuringDC() {
    // Both live as long as the program: the toolkit is never shut down before its end.
    static wxBitmap* bitmap = new wxBitmap(4, 4, 24);
    static wxMemoryDC* dc = new wxMemoryDC(*bitmap);
    return *dc;
}

// Entries are found by the bitmap's address and used only while generation and size still match,
// so code that changes pixels in place must change the generation too. Copy what you need from the
// result before the next call, which may rebuild or drop the entry.
const wxImage& ImageOf(const BitmapData& data) {
    struct Entry {
        unsigned generation;
        int width, height;
        wxImage image;
    };
    static auto& cache = *new std::unordered_map<const BitmapData*, Entry>;
    auto it = cache.find(&data);
    if (it != cache.end() && it->second.generation == data.generation && it->second.width == data.width &&
        it->second.height == data.height && it->second.image.IsOk())
        return it->second.image;
    // The whole cache goes at once when it has grown past 256 entries, which ends the references
    // returned earlier.
    if (cache.size() > 256) cache.clear();
    // The toolkit needs at least one pixel each way; for a bitmap without pixels the loops write
    // nothing.
    wxImage img(std::max(1, data.width), std::max(1, data.height), false);
    unsigned char* p = img.GetData();
    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x) {
            COLORREF c = data.At(x, y);
            *p++ = GetRValue(c);
            *p++ = GetGValue(c);
            *p++ = GetBValue(c);
        }
    Entry& e = cache[&data];
    e = Entry{data.generation, data.width, data.height, img};
    return e.image;
}

// ---- WxDrawSink ---------------------------------------------------------------------------------

WxDrawSink::WxDrawSink(wxDC& dc, CPoint origin, CSize size, const FontSpec& defaultFont)
    : m_dc(dc), m_origin(origin), m_size(size), m_defaultFont(defaultFont) {
    // Clips to the bounds at once, so drawing is confined even if SetClip is never called.
    ApplyClip(nullptr);
}

// The DC is borrowed, so the clip is taken off again for whoever uses it next; font, pen and brush
// stay as last set.
WxDrawSink::~WxDrawSink() {
    if (auto* gcdc = dynamic_cast<wxGCDC*>(&m_dc)) gcdc->GetGraphicsContext()->ResetClip();
    else m_dc.DestroyClippingRegion();
}

CRect WxDrawSink::Bounds() const { return CRect(0, 0, m_size.cx, m_size.cy); }

// Starts from the bounds each time, so a narrower clip can be widened again. On a 100 by 50
// surface, a set clip of (10,10,200,40) and an extra of (0,0,30,30) leave (10,10,30,30).
void WxDrawSink::ApplyClip(const CRect* extra) {
    CRect r = Bounds();
    if (m_hasClip) r = Intersection(r, m_clip);
    if (extra) r = Intersection(r, *extra);
    // An empty clip still has to clip everything away.
    if (r.IsRectEmpty()) r = CRect(0, 0, 0, 0);
    if (auto* gcdc = dynamic_cast<wxGCDC*>(&m_dc)) {
        // A DC over a graphics context of our own (a PDF page) has no size of its own: the
        // DC's clip reset would clip to nothing, so clip the context itself.
        wxGraphicsContext* gc = gcdc->GetGraphicsContext();
        gc->ResetClip();
        gc->Clip(m_origin.x + r.left, m_origin.y + r.top, std::max(0, r.Width()), std::max(0, r.Height()));
        return;
    }
    // SetClippingRegion intersects with the region already there, so the old one must go first.
    m_dc.DestroyClippingRegion();
    m_dc.SetClippingRegion(m_origin.x + r.left, m_origin.y + r.top, std::max(0, r.Width()), std::max(0, r.Height()));
}

// Null drops the caller's clip but not the surface bounds. The rect is copied and need not outlive
// the call.
void WxDrawSink::SetClip(const CRect* clip) {
    m_hasClip = clip != nullptr;
    if (clip) m_clip = *clip;
    ApplyClip(nullptr);
}

// Right and bottom are exclusive. The pen is transparent so that no outline is added to the filled
// pixels. Crossed edges draw nothing, so callers normalize first.
void WxDrawSink::Fill(const CRect& r, COLORREF color) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(WxColour(color)));
    m_dc.DrawRectangle(m_origin.x + r.left, m_origin.y + r.top, r.Width(), r.Height());
}

void WxDrawSink::FillRect(const CRect& rect, COLORREF color) {
    CRect r = Normalized(rect);
    Fill(r, color);
}

// The brush covers the whole rect first and the four bars go over it, inside the edges: a pen of 2
// on a rect from 0 to 10 takes 0 to 2 and 8 to 10.
void WxDrawSink::Rectangle(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) {
    CRect r = Normalized(rect);
    if (!brush.null) Fill(r, brush.color);
    if (pen.IsNull()) return;
    int w = std::max(1, pen.width);
    Fill(CRect(r.left, r.top, r.right, r.top + w), pen.color);
    Fill(CRect(r.left, r.bottom - w, r.right, r.bottom), pen.color);
    Fill(CRect(r.left, r.top, r.left + w, r.bottom), pen.color);
    Fill(CRect(r.right - w, r.top, r.right, r.bottom), pen.color);
}

void WxDrawSink::Ellipse(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) {
    CRect r = Normalized(rect);
    if (r.Width() < 1 || r.Height() < 1) return;
    m_dc.SetPen(pen.IsNull() ? *wxTRANSPARENT_PEN : wxPen(WxColour(pen.color), std::max(1, pen.width)));
    m_dc.SetBrush(brush.null ? *wxTRANSPARENT_BRUSH : wxBrush(WxColour(brush.color)));
    m_dc.DrawEllipse(m_origin.x + r.left, m_origin.y + r.top, std::max(1, r.Width() - 1), std::max(1, r.Height() - 1));
}

void WxDrawSink::Line(CPoint from, CPoint to, const PenSpec& pen) {
    if (pen.IsNull()) return;
    int w = std::max(1, pen.width);
    // The end point is not drawn.
    if (from.y == to.y) {
        if (from.x == to.x) return;
        // Running backwards, both ends shift by one to keep the start and leave out the end: from
        // 10 to 4 fills pixels 5 to 10.
        int a = from.x < to.x ? from.x : to.x + 1, b = from.x < to.x ? to.x : from.x + 1;
        // Width is centred on the line, with the odd pixel below: at y 10, width 3 fills rows 9 to
        // 11 and width 2 fills rows 10 and 11.
        Fill(CRect(a, from.y - (w - 1) / 2, b, from.y - (w - 1) / 2 + w), pen.color);
        return;
    }
    if (from.x == to.x) {
        int a = from.y < to.y ? from.y : to.y + 1, b = from.y < to.y ? to.y : from.y + 1;
        Fill(CRect(from.x - (w - 1) / 2, a, from.x - (w - 1) / 2 + w, b), pen.color);
        return;
    }
    m_dc.SetPen(wxPen(WxColour(pen.color), w));
    m_dc.DrawLine(m_origin.x + from.x, m_origin.y + from.y, m_origin.x + to.x, m_origin.y + to.y);
}

void WxDrawSink::SetPixel(CPoint at, COLORREF color) { Fill(CRect(at.x, at.y, at.x + 1, at.y + 1), color); }

void WxDrawSink::Text(const TextRun& run) {
    if (run.text.empty()) return;
    if (run.clipped) ApplyClip(&run.clip);
    CSize ext = WxTextExtent(m_dc, run.text, run.style.font);
    // The background is filled here over the measured extent, so the toolkit's own text background
    // stays off below.
    if (run.style.bkMode == OPAQUE)
        Fill(CRect(run.origin.x, run.origin.y, run.origin.x + ext.cx, run.origin.y + ext.cy), run.style.bkColor);
    m_dc.SetFont(WxFontFor(run.style.font));
    m_dc.SetTextForeground(WxColour(run.style.textColor));
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.DrawText(ToWx(run.text), m_origin.x + run.origin.x, m_origin.y + run.origin.y);
    // Back to the lasting clip, or later drawing would be cut to this run.
    if (run.clipped) ApplyClip(nullptr);
}

// Takes device coordinates, so callers add m_origin themselves. An invalid image means nothing
// could be read, which they must check.
wxImage WxDrawSink::ReadBack(const CRect& r) {
    // Only a memory DC has pixels to read; parts outside it read as black.
    wxSize dcSize = m_dc.GetSize();
    CRect avail = Intersection(r, CRect(0, 0, dcSize.x, dcSize.y));
    if (r.IsRectEmpty() || avail.IsRectEmpty()) return wxImage();
    wxRect area(avail.left, avail.top, avail.Width(), avail.Height());
    wxBitmap bmp = m_dc.GetAsBitmap(&area);
    if (!bmp.IsOk()) return wxImage();
    wxImage part = bmp.ConvertToImage();
    if (avail == r) return part;
    // Starts out black; the readable part goes in at its offset, so a rect starting at x -3 gets
    // its pixels from column 3 on.
    wxImage whole(r.Width(), r.Height(), true);
    whole.Paste(part, avail.left - r.left, avail.top - r.top);
    return whole;
}

void WxDrawSink::FocusRect(const CRect& rect) {
    CRect r = Normalized(rect);
    if (r.Width() < 1 || r.Height() < 1) return;
    // A dotted frame that inverts what is under it, so drawing it twice removes it.
    CRect dev(r.left + m_origin.x, r.top + m_origin.y, r.right + m_origin.x, r.bottom + m_origin.y);
    // Read once before any dot is drawn, so each dot inverts the original pixel. Without readable
    // pixels no frame appears.
    wxImage under = ReadBack(dev);
    if (!under.IsOk()) return;
    auto dot = [&](int x, int y) {
        // Parity follows surface coordinates, so the same rect hits the same pixels again: 192
        // turns to 63 and back to 192.
        if (((x + y) & 1) != 0) return;
        unsigned char* p = under.GetData() + 3 * (static_cast<size_t>(y - r.top) * under.GetWidth() + (x - r.left));
        Fill(CRect(x, y, x + 1, y + 1), RGB(255 - p[0], 255 - p[1], 255 - p[2]));
    };
    if (under.GetWidth() != r.Width() || under.GetHeight() != r.Height()) return;
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
}

void WxDrawSink::Blit(const BlitArgs& a) {
    CRect dst = Normalized(a.dst);
    if (!a.src || dst.IsRectEmpty()) return;
    CRect sr = Normalized(a.srcRect);
    CRect part = Intersection(sr, CRect(0, 0, a.src->width, a.src->height));
    if (part.IsRectEmpty()) return;
    // Fills the whole target, including what the bitmap does not reach.
    if (a.background != CLR_NONE) Fill(dst, a.background);
    // The sub-image is a copy, so the blending and alpha below leave the cached image untouched.
    wxImage img = ImageOf(*a.src).GetSubImage(wxRect(part.left, part.top, part.Width(), part.Height()));
    // Parts of the source rectangle outside the bitmap draw nothing; scale the part that is in.
    int dx = dst.left + (part.left - sr.left) * dst.Width() / std::max(1, sr.Width());
    // A source from -10 to 30 onto a target from 0 to 80 loses its first 10 pixels: it starts at
    // 10 * 80 / 40 = 20 and is 30 * 80 / 40 = 60 long.
    int dy = dst.top + (part.top - sr.top) * dst.Height() / std::max(1, sr.Height());
    int dw = part.Width() * dst.Width() / std::max(1, sr.Width());
    int dh = part.Height() * dst.Height() / std::max(1, sr.Height());
    if (dw < 1 || dh < 1) return;
    if (a.mask || a.blend > 0) {
        img.InitAlpha();
        for (int y = 0; y < img.GetHeight(); ++y)
            for (int x = 0; x < img.GetWidth(); ++x) {
                // White in the mask means transparent. Pixels the mask does not cover stay opaque.
                if (a.mask && a.mask->Contains(part.left + x, part.top + y) &&
                    PlainColor(a.mask->At(part.left + x, part.top + y)) == RGB(255, 255, 255))
                    img.SetAlpha(x, y, 0);
                if (a.blend > 0 && a.blendColor != CLR_NONE) {
                    // A percentage: at 25, a channel of 200 blended towards 0 becomes 150.
                    int f = a.blend;
                    COLORREF b = a.blendColor;
                    img.SetRGB(x, y, (img.GetRed(x, y) * (100 - f) + GetRValue(b) * f) / 100,
                               (img.GetGreen(x, y) * (100 - f) + GetGValue(b) * f) / 100,
                               (img.GetBlue(x, y) * (100 - f) + GetBValue(b) * f) / 100);
                }
            }
    }
    // Scaled only now because the mask is looked up by unscaled source pixels.
    if (dw != img.GetWidth() || dh != img.GetHeight()) img = img.Scale(dw, dh, wxIMAGE_QUALITY_NORMAL);
    // DrawBitmap only copies, so these modes are worked out here against what is already on the
    // target, background fill included. If that cannot be read, the source is drawn plainly.
    if (a.rop == SRCPAINT || a.rop == SRCAND || a.rop == SRCINVERT) {
        wxImage under = ReadBack(CRect(dx + m_origin.x, dy + m_origin.y, dx + m_origin.x + dw, dy + m_origin.y + dh));
        if (under.IsOk() && under.GetWidth() == dw && under.GetHeight() == dh) {
            unsigned char* s = img.GetData();
            const unsigned char* d = under.GetData();
            for (size_t i = 0, n = static_cast<size_t>(dw) * dh * 3; i < n; ++i)
                s[i] = a.rop == SRCPAINT ? (s[i] | d[i]) : a.rop == SRCAND ? (s[i] & d[i]) : (s[i] ^ d[i]);
        }
    }
    m_dc.DrawBitmap(wxBitmap(img), m_origin.x + dx, m_origin.y + dy, img.HasAlpha());
}

// Shares WxTextExtent with Text, so layout and drawing agree. Though const, it changes the font
// selected in the DC.
CSize WxDrawSink::MeasureText(const std::string& text, const FontSpec& font) const {
    return WxTextExtent(m_dc, text, font);
}

TEXTMETRIC WxDrawSink::Metrics(const FontSpec& font) const { return WxTextMetrics(m_dc, font); }

CSize WxMeasureSink::MeasureText(const std::string& text, const FontSpec& font) const {
    return WxTextExtent(MeasuringDC(), text, font);
}

TEXTMETRIC WxMeasureSink::Metrics(const FontSpec& font) const { return WxTextMetrics(MeasuringDC(), font); }
