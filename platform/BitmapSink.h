#pragma once
// The surface of a memory device context: records every call like RecordingSink and paints
// it into the pixels of the bitmap selected into the DC, so pictures composed off screen
// (the stretched background, the scoreboard, the play diagram) can be checked pixel by
// pixel and handed to any surface as one block. Text is recorded and its opaque background
// painted; glyphs are not rasterised here.
#include <memory>

#include "platform/RecordingSink.h"

class BitmapSink : public RecordingSink {
public:
    BitmapSink();

    void SetTarget(std::shared_ptr<BitmapData> target);
    const std::shared_ptr<BitmapData>& Target() const { return m_target; }

    CRect Bounds() const override;
    int DeviceCaps(int index) const override;
    void SetClip(const CRect* clip) override;
    void FillRect(const CRect& rect, COLORREF color) override;
    void Rectangle(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) override;
    void Ellipse(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) override;
    void Line(CPoint from, CPoint to, const PenSpec& pen) override;
    void SetPixel(CPoint at, COLORREF color) override;
    void Text(const TextRun& run) override;
    void FocusRect(const CRect& rect) override;
    void Blit(const BlitArgs& args) override;

private:
    bool Visible(int x, int y) const;
    void Plot(int x, int y, COLORREF c);
    void Touch();

    std::shared_ptr<BitmapData> m_target;
    bool m_hasClip = false;
    CRect m_clip;
};
