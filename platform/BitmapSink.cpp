/*
 * Turns drawing calls into pixel changes in a shared bitmap, after handing each call to
 * RecordingSink so that the log stays complete. The shapes work out which pixels they cover and
 * send them through Plot, while FocusRect and Blit, which need the old pixel, ask Visible
 * themselves; both ways drop points outside the bitmap or the clip. A drawing call that gets as
 * far as painting ends with Touch, so caches keyed on the generation see new content. Without a
 * target the calls are still recorded but change no pixels.
 */
#include "platform/BitmapSink.h"

#include <algorithm>
#include <cstdlib>

// The size given to the base is only a placeholder, since Bounds answers from the target.
BitmapSink::BitmapSink() : RecordingSink(1, 1) {}

// The bitmap is shared with its other holders, who see the drawing directly. The clip is not reset
// and goes on applying to the new target.
void BitmapSink::SetTarget(std::shared_ptr<BitmapData> target) { m_target = std::move(target); }

CRect BitmapSink::Bounds() const { return m_target ? CRect(0, 0, m_target->width, m_target->height) : CRect(); }

int BitmapSink::DeviceCaps(int index) const {
    if (index == BITSPIXEL) return m_target ? m_target->bitsPixel : 24;
    return DrawSink::DeviceCaps(index);
}

// Tests for a missing target first, so callers may use m_target freely once this returns true.
// PtInRect leaves out the clip's right and bottom edges.
bool BitmapSink::Visible(int x, int y) const {
    if (!m_target || !m_target->Contains(x, y)) return false;
    return !m_hasClip || m_clip.PtInRect(CPoint(x, y));
}

void BitmapSink::Plot(int x, int y, COLORREF c) {
    if (Visible(x, y)) m_target->Set(x, y, c);
}

void BitmapSink::Touch() {
    // A generation no bitmap has had: a bitmap made where a freed one lay (a picture composed
    // anew for each paint) never takes up the old one's, so no cached conversion of the old
    // pixels is shown for it.
    if (m_target) m_target->generation = NextBitmapGeneration();
}

void BitmapSink::SetClip(const CRect* clip) {
    RecordingSink::SetClip(clip);
    // A null clip lifts the restriction; m_clip keeps its old value, which is then not consulted.
    m_hasClip = clip != nullptr;
    if (clip) m_clip = *clip;
}

void BitmapSink::FillRect(const CRect& rect, COLORREF color) {
    RecordingSink::FillRect(rect, color);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) Plot(x, y, color);
    Touch();
}

void BitmapSink::Rectangle(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) {
    RecordingSink::Rectangle(rect, pen, brush);
    // With width 0 no pixel counts as edge below, so a null pen leaves the whole area to the
    // brush.
    int w = pen.IsNull() ? 0 : pen.width;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            // The border grows inwards: a 10 by 10 rectangle with a pen of 2 leaves 6 by 6 for the
            // brush.
            bool edge = x < rect.left + w || x >= rect.right - w || y < rect.top + w || y >= rect.bottom - w;
            if (edge) Plot(x, y, pen.color);
            else if (!brush.null) Plot(x, y, brush.color);
        }
    Touch();
}

namespace {
// Whether the pixel centre lies inside the ellipse inscribed in the rectangle shrunk by `inset`.
bool InEllipse(const CRect& r, int inset, int x, int y) {
    double rx = (r.Width() - 2.0 * inset) / 2.0, ry = (r.Height() - 2.0 * inset) / 2.0;
    // Avoids dividing by zero, and makes a pen as thick as the radius cover the whole ellipse,
    // because no pixel is then inside the inner one.
    if (rx <= 0 || ry <= 0) return false;
    double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}
}  // namespace

void BitmapSink::Ellipse(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) {
    RecordingSink::Ellipse(rect, pen, brush);
    int w = pen.IsNull() ? 0 : pen.width;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            if (!InEllipse(rect, 0, x, y)) continue;
            // Inside the outer ellipse but outside the one shrunk by the pen width is the outline.
            if (w > 0 && !InEllipse(rect, w, x, y)) Plot(x, y, pen.color);
            else if (!brush.null) Plot(x, y, brush.color);
        }
    Touch();
}

void BitmapSink::Line(CPoint from, CPoint to, const PenSpec& pen) {
    RecordingSink::Line(from, to, pen);
    if (pen.IsNull()) return;
    // Bresenham's algorithm in integers, with dy kept negative so one error term serves all
    // directions. From (0,0) to (3,1) err starts at 2 and the pixels are (0,0), (1,0) and (2,1);
    // the end point is left out, as GDI does.
    int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
    int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
    int err = dx + dy, x = from.x, y = from.y;
    // Centres the square brush on the line: width 3 covers offsets -1 to 1, while width 2 covers 0
    // to 1, leaning right and down.
    int half = (pen.width - 1) / 2;
    while (x != to.x || y != to.y) {
        for (int oy = -half; oy < pen.width - half; ++oy)
            for (int ox = -half; ox < pen.width - half; ++ox) Plot(x + ox, y + oy, pen.color);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    Touch();
}

void BitmapSink::SetPixel(CPoint at, COLORREF color) {
    RecordingSink::SetPixel(at, color);
    Plot(at.x, at.y, color);
    Touch();
}

void BitmapSink::Text(const TextRun& run) {
    RecordingSink::Text(run);
    // Transparent text changes no pixels, so the generation can stay as it is.
    if (run.style.bkMode != OPAQUE) return;
    CSize size = MeasureText(run.text, run.style.font);
    CRect cell(run.origin.x, run.origin.y, run.origin.x + size.cx, run.origin.y + size.cy);
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x)
            if (!run.clipped || run.clip.PtInRect(CPoint(x, y))) Plot(x, y, run.style.bkColor);
    Touch();
}

void BitmapSink::FocusRect(const CRect& rect) {
    RecordingSink::FocusRect(rect);
    // Every other pixel of the frame is inverted, so a second call restores the picture.
    auto flip = [this](int x, int y) {
        // The pattern follows absolute coordinates, not the rectangle's corner, so the same
        // rectangle hits the same pixels again. The exclusive or flips all three colour bytes.
        if (((x + y) & 1) == 0 && Visible(x, y)) m_target->Set(x, y, m_target->At(x, y) ^ 0xFFFFFFu);
    };
    for (int x = rect.left; x < rect.right; ++x) {
        flip(x, rect.top);
        // In a frame one pixel high the top and bottom rows are the same, and a second flip would
        // undo the first.
        if (rect.bottom - 1 > rect.top) flip(x, rect.bottom - 1);
    }
    // The corner rows were done above, so the sides start one below and stop one short.
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        flip(rect.left, y);
        if (rect.right - 1 > rect.left) flip(rect.right - 1, y);
    }
    Touch();
}

void BitmapSink::Blit(const BlitArgs& a) {
    RecordingSink::Blit(a);
    int dw = a.dst.Width(), dh = a.dst.Height();
    int sw = a.srcRect.Width(), sh = a.srcRect.Height();
    if (dw <= 0 || dh <= 0) return;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            int px = a.dst.left + x, py = a.dst.top + y;
            if (!Visible(px, py)) continue;
            COLORREF d = m_target->At(px, py);
            COLORREF s = 0;
            bool haveSource = false;
            if (a.src && sw > 0 && sh > 0) {
                // Nearest source pixel: one-to-one when the sizes agree, stretched otherwise.
                int sx = a.srcRect.left + static_cast<int>(static_cast<long long>(x) * sw / dw);
                // Stretching 2 source pixels over 4 picks 0, 0, 1, 1. The product is taken in long
                // long so large sizes do not overflow.
                int sy = a.srcRect.top + static_cast<int>(static_cast<long long>(y) * sh / dh);
                if (!a.src->Contains(sx, sy)) continue;
                // A nonzero mask pixel is transparent: the target keeps its colour or takes the
                // background colour, and the raster operation is skipped.
                if (a.mask && a.mask->Contains(sx, sy) && a.mask->At(sx, sy) != 0) {
                    if (a.background != CLR_NONE) m_target->Set(px, py, a.background);
                    continue;
                }
                s = a.src->At(sx, sy);
                haveSource = true;
            }
            if (a.blend > 0 && a.blendColor != CLR_NONE && haveSource) {
                // blend is the percentage of the blend colour: 200 mixed with 100 at 25 gives (200
                // * 75 + 100 * 25) / 100 = 175.
                auto mix = [&](int sc, int bc) { return (sc * (100 - a.blend) + bc * a.blend) / 100; };
                COLORREF b = PlainColor(a.blendColor);
                s = RGB(mix(GetRValue(s), GetRValue(b)), mix(GetGValue(s), GetGValue(b)),
                        mix(GetBValue(s), GetBValue(b)));
            }
            COLORREF out = d;
            // Without a source bitmap s is still 0 here, which does not matter to BLACKNESS and
            // WHITENESS.
            switch (a.rop) {
            case SRCCOPY: out = s; break;
            case SRCPAINT: out = d | s; break;
            case SRCAND: out = d & s; break;
            case SRCINVERT: out = d ^ s; break;
            case BLACKNESS: out = RGB(0, 0, 0); break;
            case WHITENESS: out = RGB(255, 255, 255); break;
            default: out = s; break;
            }
            m_target->Set(px, py, out);
        }
    Touch();
}
