// Painting a host window: its model (lists, spins, sliders and combo boxes through their
// family's painting, other windows through their own WM_PAINT) and the windowless children
// its parent paints (group boxes, pictures, frames and text).
#include <algorithm>
#include <cstdlib>

#include "platform/ComboBox.h"
#include "platform/DC.h"
#include "platform/Gdi.h"
#include "platform/ListCtrl.h"
#include "platform/RangeCtrls.h"
#include "platform/Static.h"
#include "platform/WindowImpl.h"
#include "platform/wx/WxControlParts.h"
#include "platform/wx/WxDrawSink.h"

namespace {

// The frame starts half a text height down, so the caption straddles its top line: a text 16 high
// puts the line at 8.
void PaintGroupBox(CWnd& box, CDC& dc, CSize size) {
    HBRUSH brush = RequestCtlColor(box, dc);
    std::string text = box.GetWindowText();
    CSize ext = dc.GetTextExtent(text.empty() ? std::string("X") : text);
    int top = ext.cy / 2;
    CRect frame(0, top, size.cx, size.cy);
    dc.Draw3dRect(&frame, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    // The second rectangle, one pixel in and with the two colours swapped, turns the outline into
    // an etched groove.
    frame.DeflateRect(1, 1);
    dc.Draw3dRect(&frame, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    if (text.empty()) return;
    // With a box 200 wide and a text 50 wide the strip runs from 8 to 62 and the text starts at
    // 10, leaving two pixels on either side. A long caption is cut four pixels short of the right
    // edge.
    CRect caption(8, 0, std::min<int>(size.cx - 4, 8 + ext.cx + 4), ext.cy);
    // The strip must be filled before the text: it wipes out the frame line behind the caption,
    // which is then drawn with a transparent background.
    if (brush) dc.FillRect(&caption, brush);
    else dc.FillSolidRect(&caption, GetSysColor(COLOR_BTNFACE));
    dc.SetBkMode(TRANSPARENT);
    caption.left += 2;
    dc.DrawText(text, &caption, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}

// The picture is named by a decimal resource number. A name that does not start with a positive
// number draws nothing, and the bitmap is drawn at its own size, not stretched to the control.
void PaintPicture(CStatic& pic, CDC& dc) {
    std::string name = pic.GetBitmapResource();
    int id = std::atoi(name.c_str());
    if (id <= 0) return;
    CBitmap bmp;
    if (!bmp.LoadBitmap(static_cast<UINT>(id))) return;
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap* old = mem.SelectObject(&bmp);
    BITMAP info;
    bmp.GetBitmap(&info);
    dc.BitBlt(0, 0, info.bmWidth, info.bmHeight, &mem, 0, 0, SRCCOPY);
    // The bitmap is deselected before it and the memory DC go out of scope, since GDI does not let
    // a selected bitmap be deleted.
    mem.SelectObject(old);
}

void PaintWindowless(CWnd& c, WxDrawSink& sink, CSize size) {
    CDC dc(&sink);
    // RoleFor makes only group boxes windowless among the buttons, so the kind alone decides here.
    if (c.GetKind() == WndKind::Button) {
        PaintGroupBox(c, dc, size);
        return;
    }
    DWORD type = c.GetStyle() & SS_TYPEMASK;
    if (auto* pic = dynamic_cast<CStatic*>(&c); pic && type == SS_BITMAP) {
        PaintPicture(*pic, dc);
        return;
    }
    if (type == SS_ETCHEDFRAME) {
        CRect r(0, 0, size.cx, size.cy);
        dc.Draw3dRect(&r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    if (type == SS_BLACKFRAME || type == SS_BLACKRECT) {
        CRect r(0, 0, size.cx, size.cy);
        if (type == SS_BLACKRECT) dc.FillSolidRect(&r, RGB(0, 0, 0));
        else dc.Draw3dRect(&r, RGB(0, 0, 0), RGB(0, 0, 0));
        return;
    }
    // Everything else, text included, paints through its own handler, for which PaintHost has
    // already pushed the sink.
    c.SendMessage(WM_PAINT);
}

}  // namespace

void PaintHost(Host& h, wxDC& dc, wxSize size) {
    // A window that paints itself takes over completely: no background is cleared and no
    // windowless children are drawn after it.
    if (auto* self = dynamic_cast<SelfPainted*>(h.win)) {
        self->PaintTo(dc, size);
        return;
    }
    dc.SetBackground(wxBrush(WxColour(GetSysColor(COLOR_BTNFACE))));
    dc.Clear();
    // The check comes after the clearing, so a host that has lost its model still shows a plain
    // face-coloured area.
    if (!Alive(h)) return;
    CWnd& m = *h.model;
    CSize sz(size.x, size.y);
    {
        // The inner block ends this sink before the children get theirs on the same DC.
        WxDrawSink sink(dc, CPoint(0, 0), sz, FontOfWindow(m));
        Wx().PushSink(&m, &sink);
        CDC cdc(&sink);
        CRect all(0, 0, sz.cx, sz.cy);
        if (auto* list = dynamic_cast<CListCtrl*>(&m)) {
            cdc.FillSolidRect(&all, list->GetBkColor());
            // Only an owner-drawn list in report view paints through its own handler.
            if ((m.GetStyle() & LVS_OWNERDRAWFIXED) && (m.GetStyle() & LVS_TYPEMASK) == LVS_REPORT)
                m.SendMessage(WM_PAINT);
            else PaintPlainList(*list, cdc);
        } else if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(&m)) {
            PaintSpin(*spin, cdc, sz);
        } else if (auto* slider = dynamic_cast<CSliderCtrl*>(&m)) {
            PaintSlider(*slider, cdc, sz, slider->GetPos(), h.win && wxWindow::FindFocus() == h.win);
        } else if (auto* box = dynamic_cast<CComboBox*>(&m)) {
            PaintComboBox(*box, cdc, sz, IsDroppedDown(h.win));
        } else {
            if (m.GetKind() == WndKind::Header) cdc.FillSolidRect(&all, GetSysColor(COLOR_BTNFACE));
            // A dialog is erased with the brush it answers for itself before it paints (a
            // screen that paints a picture over its background relies on it).
            if (m.GetKind() == WndKind::Dialog)
                if (HBRUSH brush = RequestCtlColor(m, cdc); brush && CWnd::IsLive(&m)) cdc.FillRect(&all, brush);
            // Either handler may destroy the window, so it is checked again before each further
            // use. Painting follows whatever the erase message returned.
            if (m.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&cdc)) && CWnd::IsLive(&m))
                m.SendMessage(WM_PAINT);
            else if (CWnd::IsLive(&m)) m.SendMessage(WM_PAINT);
        }
        Wx().PopSink(&m);
    }
    // Messages sent above may have ended the model, whose child list is read next.
    if (!CWnd::IsLive(&m) || (h.role != Host::Role::Top && h.role != Host::Role::Panel)) return;
    for (CWnd* c : m.GetChildren()) {
        HostPtr ch = Wx().Find(c);
        // Native controls ask their parent for their colours when it paints, as they would
        // when they paint themselves.
        if (ch && ch->role == Host::Role::Native) ApplyCtlColors(*ch);
        if (!ch || ch->role != Host::Role::Windowless || !(c->GetStyle() & WS_VISIBLE)) continue;
        CRect r = c->ImplRef().rect;
        // The sink is placed at the child's corner, so the child paints from 0,0: a rectangle from
        // 10,20 to 110,60 gives a 100 by 40 area at 10,20.
        WxDrawSink sink(dc, CPoint(r.left, r.top), CSize(r.Width(), r.Height()), FontOfWindow(*c));
        Wx().PushSink(c, &sink);
        PaintWindowless(*c, sink, CSize(r.Width(), r.Height()));
        Wx().PopSink(c);
    }
}
