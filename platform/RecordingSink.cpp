/*
 * Supplies the default answers of a drawing surface and a sink that, in place of painting, turns
 * each drawing call into a DrawCall record. The drawing methods fill in the fields that matter for
 * their operation and pass the record to Record. The query methods then scan m_calls, by operation
 * or by text, and Dump writes the calls out as lines through DrawCall::Describe. Several fields
 * are shared between operations, so op must be looked at before flags, color or from are read.
 */
#include "platform/RecordingSink.h"

#include <cstdio>
#include <stdexcept>

// ---------------------------------------------------------------------------------------------
// DrawSink defaults

int DrawSink::DeviceCaps(int index) const {
    // Bounds is virtual, so a subclass that overrides only its bounds also gets matching
    // resolution and physical size. Both are the same here, which means that no unprintable margin
    // is reported.
    CRect b = Bounds();
    switch (index) {
    case HORZRES:
    case PHYSICALWIDTH: return b.Width();
    case VERTRES:
    case PHYSICALHEIGHT: return b.Height();
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}

CSize DrawSink::MeasureText(const std::string& text, const FontSpec& font) const {
    return FontMetrics::TextExtent(font, text);
}

TEXTMETRIC DrawSink::Metrics(const FontSpec& font) const { return FontMetrics::Metrics(font); }

FontSpec DrawSink::DefaultFont() const { return FontSpec(); }

// By default the print steps do nothing and return 0, which differs from both the 1 of an accepted
// step and the -1 that PrintJobSink gives for a refused one.
int DrawSink::StartDoc(const std::string&) { return 0; }
int DrawSink::StartPage() { return 0; }
int DrawSink::EndPage() { return 0; }
int DrawSink::EndDoc() { return 0; }
int DrawSink::AbortDoc() { return 0; }

// ---------------------------------------------------------------------------------------------

const char* DrawOpName(DrawOp op) {
    switch (op) {
    case DrawOp::Clip: return "Clip";
    case DrawOp::FillRect: return "FillRect";
    case DrawOp::Rectangle: return "Rectangle";
    case DrawOp::Ellipse: return "Ellipse";
    case DrawOp::Line: return "Line";
    case DrawOp::Pixel: return "Pixel";
    case DrawOp::TextOut: return "TextOut";
    case DrawOp::DrawText: return "DrawText";
    case DrawOp::FocusRect: return "FocusRect";
    case DrawOp::Blit: return "Blit";
    case DrawOp::Image: return "Image";
    case DrawOp::StartDoc: return "StartDoc";
    case DrawOp::StartPage: return "StartPage";
    case DrawOp::EndPage: return "EndPage";
    case DrawOp::EndDoc: return "EndDoc";
    case DrawOp::AbortDoc: return "AbortDoc";
    }
    // Reached only by a value that is none of the cases above; with no default label, a compiler
    // can warn when a new DrawOp is left out of the switch.
    return "?";
}

namespace {
std::string RectText(const CRect& r) {
    // Four ints of at most 11 characters each, with the punctuation and the final zero, need 50
    // bytes, so 64 hold any rectangle.
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%d,%d,%d,%d)", r.left, r.top, r.right, r.bottom);
    return buf;
}
std::string ColorText(COLORREF c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "rgb(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}
}  // namespace

// Gives the operation's name followed by the fields that tell its calls apart. Font, clip,
// background, mask and blend are left out, so two calls that differ only in those read the same;
// compare the fields themselves for them.
std::string DrawCall::Describe() const {
    std::string s = DrawOpName(op);
    char buf[128];
    switch (op) {
    case DrawOp::FillRect: s += " " + RectText(rect) + " " + ColorText(color); break;
    case DrawOp::Rectangle:
    case DrawOp::Ellipse:
        s += " " + RectText(rect) + " pen " + (pen.IsNull() ? "null" : ColorText(pen.color)) + " brush " +
            (brush.null ? "null" : ColorText(brush.color));
        break;
    case DrawOp::Line:
        std::snprintf(buf, sizeof buf, " (%d,%d)-(%d,%d) ", from.x, from.y, to.x, to.y);
        s += buf + ColorText(pen.color);
        break;
    case DrawOp::Pixel:
        std::snprintf(buf, sizeof buf, " (%d,%d) ", from.x, from.y);
        s += buf + ColorText(color);
        break;
    case DrawOp::TextOut:
    case DrawOp::DrawText:
        std::snprintf(buf, sizeof buf, " at (%d,%d) flags 0x%x ", from.x, from.y, flags);
        // The text is joined as a string and not printed into buf, so its length is not bound by
        // the buffer. The same goes for source below.
        s += " \"" + text + "\"" + buf + RectText(rect) + " " + ColorText(color);
        break;
    case DrawOp::Blit:
    case DrawOp::Image:
        // For an Image the number after "rop" is the image style, because Blit stores either one
        // in flags.
        std::snprintf(buf, sizeof buf, " src %d index %d rop 0x%x ", sourceId, index, flags);
        s += " " + RectText(rect) + " from " + RectText(srcRect) + buf + source;
        break;
    case DrawOp::Clip:
    case DrawOp::FocusRect: s += " " + RectText(rect); break;
    case DrawOp::StartDoc: s += " \"" + text + "\""; break;
    // StartPage, EndPage, EndDoc and AbortDoc have nothing to add to their name.
    default: break;
    }
    return s;
}

void RecordingSink::SetClip(const CRect* clip) {
    DrawCall c;
    c.op = DrawOp::Clip;
    if (clip) c.rect = *clip;
    // The flag tells removing the clip (0) from clipping to an empty rectangle (1), which rect
    // alone may not show. Describe does not print it.
    c.flags = clip ? 1 : 0;
    Record(c);
}

void RecordingSink::FillRect(const CRect& rect, COLORREF color) {
    DrawCall c;
    c.op = DrawOp::FillRect;
    c.rect = rect;
    c.color = color;
    Record(c);
}

void RecordingSink::Rectangle(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) {
    DrawCall c;
    c.op = DrawOp::Rectangle;
    c.rect = rect;
    c.pen = pen;
    c.brush = brush;
    Record(c);
}

void RecordingSink::Ellipse(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) {
    DrawCall c;
    c.op = DrawOp::Ellipse;
    c.rect = rect;
    c.pen = pen;
    c.brush = brush;
    Record(c);
}

void RecordingSink::Line(CPoint from, CPoint to, const PenSpec& pen) {
    DrawCall c;
    c.op = DrawOp::Line;
    c.from = from;
    c.to = to;
    c.pen = pen;
    // The pen's colour is repeated here, so a search by color finds lines as well as fills.
    c.color = pen.color;
    Record(c);
}

void RecordingSink::SetPixel(CPoint at, COLORREF color) {
    DrawCall c;
    c.op = DrawOp::Pixel;
    c.from = at;
    c.color = color;
    Record(c);
}

void RecordingSink::Text(const TextRun& run) {
    DrawCall c;
    // Both kinds of text fill the same fields; only op keeps them apart, which is why the text
    // queries below test for both.
    c.op = run.kind == TextKind::DrawText ? DrawOp::DrawText : DrawOp::TextOut;
    c.from = run.origin;
    c.text = run.text;
    c.rect = run.layout;
    c.flags = run.format;
    c.color = run.style.textColor;
    c.bkColor = run.style.bkColor;
    c.bkMode = run.style.bkMode;
    c.font = run.style.font;
    c.clipped = run.clipped;
    c.clip = run.clip;
    Record(c);
}

void RecordingSink::FocusRect(const CRect& rect) {
    DrawCall c;
    c.op = DrawOp::FocusRect;
    c.rect = rect;
    Record(c);
}

void RecordingSink::Blit(const BlitArgs& args) {
    DrawCall c;
    // An index of 0 or more marks a picture from an image list: index 0 is recorded as Image, -1
    // as Blit.
    c.op = args.imageIndex >= 0 ? DrawOp::Image : DrawOp::Blit;
    c.rect = args.dst;
    c.srcRect = args.srcRect;
    c.flags = args.imageIndex >= 0 ? args.imageStyle : args.rop;
    c.index = args.imageIndex;
    // Without a source bitmap the record keeps the default sourceId and source.
    if (args.src) {
        c.sourceId = args.src->resourceId;
        c.source = args.src->source;
    }
    // Only the presence of a mask is kept, not the mask.
    c.masked = args.mask != nullptr;
    c.blend = args.blend;
    c.color = args.background;
    Record(c);
}

// Records a print step and reports success whatever the order of the steps; checking the order is
// left to subclasses such as PrintJobSink, which ignores this result. Only StartDoc passes a
// title.
int RecordingSink::RecordPrintStep(DrawOp op, const std::string& title) {
    DrawCall c;
    c.op = op;
    c.text = title;
    Record(c);
    return 1;
}

int RecordingSink::StartDoc(const std::string& title) { return RecordPrintStep(DrawOp::StartDoc, title); }
int RecordingSink::StartPage() { return RecordPrintStep(DrawOp::StartPage); }
int RecordingSink::EndPage() { return RecordPrintStep(DrawOp::EndPage); }
int RecordingSink::EndDoc() { return RecordPrintStep(DrawOp::EndDoc); }
int RecordingSink::AbortDoc() { return RecordPrintStep(DrawOp::AbortDoc); }

size_t RecordingSink::Count(DrawOp op) const {
    size_t n = 0;
    for (const auto& c : m_calls)
        if (c.op == op) ++n;
    return n;
}

// Returns copies, which stay valid whatever happens to the recording, unlike the references from
// Nth and Last.
std::vector<DrawCall> RecordingSink::All(DrawOp op) const {
    std::vector<DrawCall> out;
    for (const auto& c : m_calls)
        if (c.op == op) out.push_back(c);
    return out;
}

const DrawCall& RecordingSink::Nth(DrawOp op, size_t n) const {
    for (const auto& c : m_calls)
        if (c.op == op && n-- == 0) return c;
    // Too few matches throw, so a caller need not test the result; the message names the operation
    // looked for.
    throw std::out_of_range(std::string("no such drawing call: ") + DrawOpName(op));
}

const DrawCall& RecordingSink::Last(DrawOp op) const {
    // Searches from the end, so it stops at the most recent match; like Nth it throws if there is
    // none.
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it)
        if (it->op == op) return *it;
    throw std::out_of_range(std::string("no such drawing call: ") + DrawOpName(op));
}

std::vector<std::string> RecordingSink::Texts() const {
    std::vector<std::string> out;
    for (const auto& c : m_calls)
        if (c.op == DrawOp::TextOut || c.op == DrawOp::DrawText) out.push_back(c.text);
    return out;
}

const DrawCall* RecordingSink::FindText(const std::string& text) const {
    for (const auto& c : m_calls)
        if ((c.op == DrawOp::TextOut || c.op == DrawOp::DrawText) && c.text == text) return &c;
    return nullptr;
}

std::string RecordingSink::Dump() const {
    std::string s;
    for (const auto& c : m_calls) s += c.Describe() + "\n";
    return s;
}
