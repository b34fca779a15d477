// Sliders are our own widget: the toolkit's slider has a fixed height larger than the screens
// give their sliders, so it covered the labels above and the sliders below. Ours fits its
// rectangle: a sunken channel, a thumb and tick marks on the side the style names.
#include <algorithm>

#include "platform/DC.h"
#include "platform/RangeCtrls.h"
#include "platform/wx/WxControlParts.h"

namespace {

constexpr DWORD kTicksOnTop = 0x4;  // ticks above (left of a vertical slider) instead of below
constexpr int kTickLength = 3;
constexpr int kThumbLength = 11;  // along the channel
constexpr int kMinTickSpacing = 3;  // pixels between ticks, so that they read as marks

// Where the parts of a slider lie, measured along the channel and across it; `Place` turns
// such a rectangle into client coordinates.
struct Layout {
    bool vertical = false;
    bool ticksBefore = false, ticksAfter = false;
    int length = 0;  // client size along the channel
    int thickness = 0;  // client size across it
    int first = 0, last = 0;  // where the lowest and the highest positions put the thumb's centre
    int thumbFrom = 0, thumbTo = 0;  // across
    int lo = 0, hi = 0;

    CRect Place(int alongFrom, int alongTo, int acrossFrom, int acrossTo) const {
        return vertical ? CRect(acrossFrom, alongFrom, acrossTo, alongTo)
                        : CRect(alongFrom, acrossFrom, alongTo, acrossTo);
    }
    int Along(int pos) const {
        if (hi <= lo) return first;
        return first + static_cast<int>(static_cast<long long>(pos - lo) * (last - first) / (hi - lo));
    }
    int PosAt(int along) const {
        if (hi <= lo || last <= first) return lo;
        int p = lo +
            static_cast<int>((static_cast<long long>(along - first) * (hi - lo) * 2 + (last - first)) /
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

namespace {

// Dragging the thumb moves it with the pointer; letting go tells the parent the whole drag
// (CSliderCtrl::Drag). A click beside the thumb moves it a page towards the click; the arrow,
// page, Home and End keys move it as well.
class DrawnSlider : public DrawnControl {
public:
    DrawnSlider(HostPtr host, wxWindow* parent, const wxRect& r)
        : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
        Bind(wxEVT_LEFT_DOWN, &DrawnSlider::OnDown, this);
        Bind(wxEVT_LEFT_DCLICK, &DrawnSlider::OnDown, this);
        Bind(wxEVT_MOTION, &DrawnSlider::OnMove, this);
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
            // A quick drag may bring its release with no motion before it (the toolkit gathers
            // motion up): the thumb goes where the button was let go.
            OnMove(e);
            EndDrag();
        });
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
        Bind(wxEVT_KEY_DOWN, &DrawnSlider::OnKey, this);
        Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
            e.Skip();
            Refresh(false);
        });
        Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
            e.Skip();
            Refresh(false);
        });
    }

private:
    CSliderCtrl* Slider() const { return Alive(*m_host) ? dynamic_cast<CSliderCtrl*>(m_host->model) : nullptr; }
    CSize Size() const { return CSize(GetClientSize().x, GetClientSize().y); }
    void MoveTo(int pos) {
        CSliderCtrl* s = Slider();
        if (!s || pos == s->GetPos()) return;
        s->Drag(pos);
        DeliverPostedMessages();
    }
    void OnDown(wxMouseEvent& e) {
        CSliderCtrl* s = Slider();
        if (!s || !s->IsWindowEnabled()) return;
        SetFocus();
        FocusToModel(*m_host);
        if (!(s = Slider())) return;
        CPoint at(e.GetX(), e.GetY());
        CRect thumb = SliderThumbRect(*s, Size(), s->GetPos());
        if (thumb.PtInRect(at)) {
            CPoint centre = thumb.CenterPoint();
            m_grab = (s->GetStyle() & TBS_VERT) ? at.y - centre.y : at.x - centre.x;
            m_dragging = true;
            if (!HasCapture()) CaptureMouse();
            return;
        }
        int page = s->GetPageSize();
        MoveTo(s->GetPos() + (SliderPosAt(*s, Size(), at) < s->GetPos() ? -page : page));
    }
    void OnMove(wxMouseEvent& e) {
        CSliderCtrl* s = Slider();
        if (!m_dragging || !s) return;
        bool vertical = (s->GetStyle() & TBS_VERT) != 0;
        CPoint at(e.GetX() - (vertical ? 0 : m_grab), e.GetY() - (vertical ? m_grab : 0));
        int pos = SliderPosAt(*s, Size(), at);
        if (pos != s->GetPos()) s->SetPos(pos);
    }
    void EndDrag() {
        if (!m_dragging) return;
        m_dragging = false;
        if (HasCapture()) ReleaseMouse();
        if (CSliderCtrl* s = Slider()) {
            s->Drag(s->GetPos());
            DeliverPostedMessages();
        }
    }
    void OnKey(wxKeyEvent& e) {
        CSliderCtrl* s = Slider();
        if (!s || !s->IsWindowEnabled()) return e.Skip();
        int lo = s->GetRangeMin(), hi = s->GetRangeMax(), pos = s->GetPos();
        int page = s->GetPageSize(), line = s->GetLineSize();
        switch (e.GetKeyCode()) {
        case WXK_LEFT:
        case WXK_UP: MoveTo(pos - line); break;
        case WXK_RIGHT:
        case WXK_DOWN: MoveTo(pos + line); break;
        case WXK_PAGEUP: MoveTo(pos - page); break;
        case WXK_PAGEDOWN: MoveTo(pos + page); break;
        case WXK_HOME: MoveTo(lo); break;
        case WXK_END: MoveTo(hi); break;
        default: e.Skip();
        }
    }
    bool m_dragging = false;
    int m_grab = 0;
};

}  // namespace

wxWindow* MakeDrawnSlider(const HostPtr& host, wxWindow* parent, const wxRect& r) {
    return new DrawnSlider(host, parent, r);
}
