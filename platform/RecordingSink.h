#pragma once
// The headless drawing surface: every call is kept, with its arguments, in order, so a test
// can check an owner-drawn control call by call.
//
//   RecordingSink sink(200, 40);
//   CDC dc(&sink);
//   button.DrawItem(...);                       // draws through dc
//   const DrawCall& fill = sink.First(DrawOp::FillRect);
//   EXPECT_EQ(fill.color, RGB(0, 0, 0));
//   EXPECT_EQ(sink.Texts(), std::vector<std::string>{"OK"});
#include <string>
#include <vector>

#include "platform/DrawSink.h"

enum class DrawOp {
    Clip,  // rect = new clip; flags = 0 when the clip was removed
    FillRect,  // rect, color
    Rectangle,  // rect, pen, brush
    Ellipse,  // rect, pen, brush
    Line,  // from, to, pen
    Pixel,  // from, color
    TextOut,  // from = origin, text, rect = the line's cell, color = text colour, ...
    DrawText,  // from = origin of this line, text shown, rect = caller's rectangle, flags
    FocusRect,  // rect
    Blit,  // rect = destination, srcRect, flags = raster operation, source
    Image,  // an image-list image: rect = destination, index, flags = draw style, source
    StartDoc,  // text = document title
    StartPage,
    EndPage,
    EndDoc,
    AbortDoc,
};

const char* DrawOpName(DrawOp op);

struct DrawCall {
    DrawOp op = DrawOp::FillRect;
    CRect rect;
    CPoint from, to;
    std::string text;
    COLORREF color = 0;  // fill colour, pixel colour or text colour
    COLORREF bkColor = 0;  // text background colour
    int bkMode = 0;  // text background mode
    UINT flags = 0;  // DrawText format, raster operation or image style
    PenSpec pen;
    BrushSpec brush;
    FontSpec font;
    bool clipped = false;  // text: clipped to `clip`
    CRect clip;
    CRect srcRect;
    int index = -1;  // image index
    int sourceId = 0;  // picture number of the source bitmap, 0 if none
    std::string source;  // file or label of the source bitmap
    bool masked = false;
    int blend = 0;

    std::string Describe() const;  // one readable line, for failure messages
};

class RecordingSink : public DrawSink {
public:
    explicit RecordingSink(int width = 640, int height = 480) : m_bounds(0, 0, width, height) {}

    CRect Bounds() const override { return m_bounds; }
    void SetBounds(const CRect& r) { m_bounds = r; }
    void SetClip(const CRect* clip) override;
    void FillRect(const CRect& rect, COLORREF color) override;
    void Rectangle(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) override;
    void Ellipse(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) override;
    void Line(CPoint from, CPoint to, const PenSpec& pen) override;
    void SetPixel(CPoint at, COLORREF color) override;
    void Text(const TextRun& run) override;
    void FocusRect(const CRect& rect) override;
    void Blit(const BlitArgs& args) override;
    int StartDoc(const std::string& title) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;

    // Reading the record.
    const std::vector<DrawCall>& Calls() const { return m_calls; }
    size_t Size() const { return m_calls.size(); }
    void Clear() { m_calls.clear(); }
    size_t Count(DrawOp op) const;
    std::vector<DrawCall> All(DrawOp op) const;
    // The n-th call (0-based) of that kind; fails the caller's expectations loudly by
    // throwing std::out_of_range when there is none.
    const DrawCall& Nth(DrawOp op, size_t n) const;
    const DrawCall& First(DrawOp op) const { return Nth(op, 0); }
    const DrawCall& Last(DrawOp op) const;
    bool Has(DrawOp op) const { return Count(op) > 0; }
    // Texts of every TextOut and DrawText call, in order.
    std::vector<std::string> Texts() const;
    // The first text call showing exactly this text, or null.
    const DrawCall* FindText(const std::string& text) const;
    // Whole record, one call a line.
    std::string Dump() const;

protected:
    void Record(DrawCall call) { m_calls.push_back(std::move(call)); }

private:
    // A step of a print job: recorded, and always succeeds (the job's title on StartDoc).
    int RecordPrintStep(DrawOp op, const std::string& title = std::string());

    CRect m_bounds;
    std::vector<DrawCall> m_calls;
};
