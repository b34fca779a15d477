// Sliders are our own widget: the toolkit's slider has a fixed height larger than the screens
// give their sliders, so it covered the labels above and the sliders below. Ours fits its
// rectangle: a sunken channel, a thumb and tick marks on the side the style names.
#include <algorithm>

#include "platform/DC.h"
#include "platform/RangeCtrls.h"
#include "platform/wx/WxInternal.h"

namespace {

constexpr DWORD kTicksOnTop = 0x4;  // ticks above (left of a vertical slider) instead of below
constexpr int kTickLength = 3;
constexpr int kThumbLength = 11;    // along the channel
constexpr int kMinTickSpacing = 3;  // pixels between ticks, so that they read as marks

// Where the parts of a slider lie, measured along the channel and across it; `Place` turns
// such a rectangle into client coordinates.
struct Layout {
    bool vertical = false;
    bool ticksBefore = false, ticksAfter = false;
    int length = 0;           // client size along the channel
    int thickness = 0;        // client size across it
    int first = 0, last = 0;  // where the lowest and the highest positions put the thumb's centre
    int thumbFrom = 0, thumbTo = 0;  // across
    int lo = 0, hi = 0;

    CRect Place(int alongFrom, int alongTo, int acrossFrom, int acrossTo) const {
        return vertical ? CRect(acrossFrom, alongFrom, acrossTo, alongTo) : CRect(alongFrom, acrossFrom, alongTo, acrossTo);
    }
    int Along(int pos) const {
        if (hi <= lo) return first;
        return first + static_cast<int>(static_cast<long long>(pos - lo) * (last - first) / (hi - lo));
    }
    int PosAt(int along) const {
        if (hi <= lo || last <= first) return lo;
        int p = lo + static_cast<int>((static_cast<long long>(along - first) * (hi - lo) * 2 + (last - first)) /
                                      (2LL * (last - first)));
        return std::max(lo, std::min(hi, p));
    }
};

Layout LayoutOf(const CSliderCtrl& s, CSize size) {
    Layout l;
    DWORD style = s.GetStyle();
    l.vertical = (style & TBS_VERT) != 0;
    l.length = l.vertical ? size.cy : size.cx;
    l.thickness = l.vertical ? size.cx : size.cy;
    bool ticks = !(style & TBS_NOTICKS);
    l.ticksBefore = ticks && ((style & TBS_BOTH) || (style & kTicksOnTop));
    l.ticksAfter = ticks && ((style & TBS_BOTH) || !(style & kTicksOnTop));
    int band = kTickLength + 1;
    l.thumbFrom = l.ticksBefore ? band : 1;
    l.thumbTo = l.thickness - (l.ticksAfter ? band : 1);
    if (l.thumbTo - l.thumbFrom < 8) {  // too thin for the ticks: the thumb takes the whole width
        l.ticksBefore = l.ticksAfter = false;
        l.thumbFrom = 0;
        l.thumbTo = l.thickness;
    }
    int margin = kThumbLength / 2 + 2;
    l.first = margin;
    l.last = std::max(margin, l.length - margin - 1);
    l.lo = s.GetRangeMin();
    l.hi = s.GetRangeMax();
    return l;
}

// The positions that get a tick: both ends, and with TBS_AUTOTICKS every multiple of the
// control's tick frequency from the lowest position. Where those would sit closer than the
// screen can show apart, only every so many of them are drawn (still multiples of it).
std::vector<int> TickPositions(const CSliderCtrl& s, const Layout& l) {
    std::vector<int> out;
    if (l.hi <= l.lo) return {l.lo};
    out.push_back(l.lo);
    const int freq = s.GetTicFreq();
    if ((s.GetStyle() & TBS_AUTOTICKS) && freq > 0) {
        const long long span = l.last - l.first, range = l.hi - l.lo;
        long long every = span > 0 ? (kMinTickSpacing * range + span * freq - 1) / (span * freq) : range;
        long long step = std::max(1LL, every) * freq;
        for (long long p = l.lo + step; p < l.hi; p += step) out.push_back(static_cast<int>(p));
    }
    out.push_back(l.hi);
    return out;
}

}  // namespace

CRect SliderThumbRect(const CSliderCtrl& s, CSize size, int pos) {
    Layout l = LayoutOf(s, size);
    int c = l.Along(pos);
    return l.Place(c - kThumbLength / 2, c - kThumbLength / 2 + kThumbLength, l.thumbFrom, l.thumbTo);
}

int SliderPosAt(const CSliderCtrl& s, CSize size, CPoint client) {
    Layout l = LayoutOf(s, size);
    return l.PosAt(l.vertical ? client.y : client.x);
}

void PaintSlider(CSliderCtrl& s, CDC& dc, CSize size, int pos, bool focused) {
    CRect all(0, 0, size.cx, size.cy);
    // A slider is coloured like a static: the parent's answer fills it and colours the ticks.
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    HBRUSH brush = RequestCtlColor(s, dc);
    if (brush && brush->IsCreated()) dc.FillRect(&all, brush);
    else dc.FillSolidRect(&all, GetSysColor(COLOR_BTNFACE));
    COLORREF tickColour = brush ? dc.GetTextColor() : GetSysColor(COLOR_BTNTEXT);

    Layout l = LayoutOf(s, size);
    int mid = (l.thumbFrom + l.thumbTo) / 2;
    CRect channel = l.Place(l.first - 2, l.last + 3, mid - 2, mid + 2);
    dc.FillSolidRect(&channel, GetSysColor(COLOR_WINDOW));
    dc.Draw3dRect(&channel, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));

    for (int p : TickPositions(s, l)) {
        int at = l.Along(p);
        if (l.ticksBefore) {
            CRect t = l.Place(at, at + 1, l.thumbFrom - 1 - kTickLength, l.thumbFrom - 1);
            dc.FillSolidRect(&t, tickColour);
        }
        if (l.ticksAfter) {
            CRect t = l.Place(at, at + 1, l.thumbTo + 1, l.thumbTo + 1 + kTickLength);
            dc.FillSolidRect(&t, tickColour);
        }
    }

    CRect thumb = SliderThumbRect(s, size, pos);
    dc.FillSolidRect(&thumb, s.IsWindowEnabled() ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_3DLIGHT));
    dc.Draw3dRect(&thumb, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    CRect inner = thumb;
    inner.DeflateRect(1, 1);
    dc.Draw3dRect(&inner, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNSHADOW));
    if (focused) dc.DrawFocusRect(&all);
}
