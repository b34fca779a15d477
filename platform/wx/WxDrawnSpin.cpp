// Our drawn spin button: the toolkit's cannot be made as narrow as the screens place theirs.
#include "platform/DC.h"
#include "platform/RangeCtrls.h"
#include "platform/wx/WxControlParts.h"

namespace {

// Treats a spin button as two equal halves: a press in one sends the model a step of 1 or -1, and
// PaintSpin draws an arrow in each. OnDown and PaintSpin both split the area by UDS_HORZ, so a
// change to the split must be made in both.
class DrawnSpin : public DrawnControl {
public:
    DrawnSpin(HostPtr host, wxWindow* parent, const wxRect& r)
        : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
        Bind(wxEVT_LEFT_DOWN, &DrawnSpin::OnDown, this);
        // The second press of a quick pair arrives as a double click; without this binding it
        // would be lost.
        Bind(wxEVT_LEFT_DCLICK, &DrawnSpin::OnDown, this);
    }
    bool AcceptsFocus() const override { return false; }

private:
    void OnDown(wxMouseEvent& e) {
        auto* spin = Alive(*m_host) ? dynamic_cast<CSpinButtonCtrl*>(m_host->model) : nullptr;
        if (!spin || !spin->IsWindowEnabled()) return;
        bool horizontal = (spin->GetStyle() & UDS_HORZ) != 0;
        wxSize sz = GetClientSize();
        // Up is the right half or the upper half. In a button 20 wide, x = 10 already counts as
        // right.
        bool up = horizontal ? e.GetX() >= sz.x / 2 : e.GetY() < sz.y / 2;
        spin->Press(up ? 1 : -1);
        DeliverPostedMessages();
    }
};

}  // namespace

wxWindow* MakeDrawnSpin(const HostPtr& host, wxWindow* parent, const wxRect& r) {
    return new DrawnSpin(host, parent, r);
}

void PaintSpin(CSpinButtonCtrl& spin, CDC& dc, CSize size) {
    bool horizontal = (spin.GetStyle() & UDS_HORZ) != 0;
    COLORREF arrow = spin.IsWindowEnabled() ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT);
    for (int half = 0; half < 2; ++half) {
        CRect r = horizontal ? CRect(half * size.cx / 2, 0, (half + 1) * size.cx / 2, size.cy)
                             : CRect(0, half * size.cy / 2, size.cx, (half + 1) * size.cy / 2);
        dc.FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(&r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        CPoint c = r.CenterPoint();
        for (int k = 0; k < 3; ++k) {
            // Three lines of 5, 3 and 1 pixels make the arrow; each lies one pixel nearer the tip.
            int len = 5 - 2 * k;
            if (horizontal) {
                int x = half == 0 ? c.x - 1 + k : c.x + 1 - k;  // left, right
                dc.FillSolidRect(x, c.y - len / 2, 1, len, arrow);
            } else {
                int y = half == 0 ? c.y + 1 - k : c.y - 1 + k;  // up, down
                dc.FillSolidRect(c.x - len / 2, y, len, 1, arrow);
            }
        }
    }
}
