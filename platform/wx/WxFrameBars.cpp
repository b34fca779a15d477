// The main frame's furniture in real windows: the menu bar (the toolkit's own), the tool bar
// drawn from its picture strip with tool tips and status-bar prompts, the rebar's bands, the
// status bar's panes, and the caption and border of the tool windows that live inside the
// view. Everything is drawn from the model and every click goes back to it.
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Bars.h"
#include "platform/Frame.h"
#include "platform/Gdi.h"
#include "platform/ToolBar.h"
#include "platform/WindowImpl.h"
#include "platform/wx/Text1252.h"
#include "platform/wx/WxBackend.h"
#include "platform/wx/WxDrawSink.h"
#include "platform/wx/WxInternal.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace {

// Draws the frame's bars and inner tool windows from their models and turns clicks, drags and menu
// choices into calls on those models. A window can outlive its model, so the model is looked up
// through Alive when it is needed. The bars repaint when ModelChanged finds a new Signature. Tool
// bar commands, menu commands and the close box are queued with CallAfter; the queued call keeps
// the host and checks it again before acting. The menu bar is built by AttachMenuBar, refreshed by
// SyncMenuBar, and its letters are handled last in HandleFrameKey.
bool Alive(const Host& h) { return h.model && CWnd::IsLive(h.model); }

wxColour Sys(int index) { return WxColour(GetSysColor(index)); }

// A raised (or sunken) edge one pixel wide, as the bars and borders draw them.
void Edge(wxDC& dc, const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight) {
    if (r.width <= 0 || r.height <= 0) return;
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
    // DrawLine leaves out its end point, so the + 1 here and below brings in the last pixel. In a
    // rectangle 10 wide at x = 0, GetRight is 9 and the line must run to 10.
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetTop());
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(r.GetRight(), r.GetTop() + 1, r.GetRight(), r.GetBottom() + 1);
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetRight(), r.GetBottom());
}

// A window that paints itself off screen first (no flicker) through PaintTo.
class BarWindow : public wxWindow, public SelfPainted {
public:
    BarWindow(HostPtr host, wxWindow* parent, const wxRect& r)
        : wxWindow(parent, wxID_ANY, r.GetPosition(), r.GetSize(), wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE),
          m_host(std::move(host)) {
        // The paint handler covers the whole client area, so wx must not erase it first; that
        // would bring the flicker back.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC pdc(this);
            wxSize sz = GetClientSize();
            if (sz.x <= 0 || sz.y <= 0) return;
            wxBitmap buf(sz.x, sz.y, 24);
            {
                // The memory DC has a block of its own so that it lets go of the bitmap before the
                // bitmap is drawn to the window.
                wxMemoryDC mdc(buf);
                PaintTo(mdc, sz);
            }
            pdc.DrawBitmap(buf, 0, 0, false);
            // Taken after painting, so that m_painted stands for what is on the screen.
            m_painted = Signature();
        });
    }
    // Cheap to call often. Something painted but left out of Signature shows its change only when
    // a repaint comes for another reason.
    void ModelChanged() override {
        if (Signature() != m_painted) Refresh(false);
    }

protected:
    // What the window shows, in a few words: a repaint is needed only when it changes.
    virtual std::string Signature() const = 0;
    HostPtr m_host;
    std::string m_painted;
};

// ---- tool bar ----------------------------------------------------------------------------------

class ToolBarWindow : public BarWindow {
public:
    // PaintTo and HitTest both walk the buttons with these sizes and must agree on them. A button
    // with a picture 16 wide takes 16 + 7 = 23 pixels, a separator 8.
    static constexpr int kButtonExtraX = 7, kButtonExtraY = 7, kSeparator = 8;

    ToolBarWindow(HostPtr host, wxWindow* parent, const wxRect& r) : BarWindow(std::move(host), parent, r) {
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { Hover(HitTest(e.GetPosition())); });
        Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
            // While a button is held down the capture keeps motion events coming, so the motion
            // handler goes on deciding what is hot.
            if (!HasCapture()) Hover(-1);
        });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
            int i = HitTest(e.GetPosition());
            // A press on a separator, on empty space or on a disabled button leaves m_pressed at
            // -1, and the release then does nothing.
            if (i < 0 || !Enabled(i)) return;
            m_pressed = i;
            // With the capture the release arrives here even if the pointer has left the bar.
            if (!HasCapture()) CaptureMouse();
            Refresh(false);
        });
        // The second press of a quick pair comes as a double click. It sets m_pressed like the
        // first one, so that its release runs the command again.
        Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
            int i = HitTest(e.GetPosition());
            if (i >= 0 && Enabled(i)) {
                m_pressed = i;
                Refresh(false);
            }
        });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
            if (HasCapture()) ReleaseMouse();
            // Copied out before m_pressed is cleared. The command runs only when the release is on
            // the button that was pressed, so dragging off it cancels.
            int pressed = m_pressed, at = HitTest(e.GetPosition());
            m_pressed = -1;
            Refresh(false);
            if (pressed < 0 || pressed != at) return;
            // The command may open a modal screen: it runs after this click has been handled.
            HostPtr host = m_host;
            UINT id = Bar() ? Bar()->GetItemID(pressed) : 0;
            // The bar may be destroyed while the command runs; the weak reference is null by then
            // and the hover update is left out.
            wxWeakRef<ToolBarWindow> self(this);
            wxTheApp->CallAfter([host, id, self] {
                auto* bar = Alive(*host) ? dynamic_cast<CToolBar*>(host->model) : nullptr;
                if (bar && id) bar->PressButton(id);
                DeliverPostedMessages();
                // The pointer may have left the bar while the command's screen was open: the
                // bar hears of it only now, and the button's prompt goes with it.
                if (self) self->HoverAtPointer();
            });
        });
        // When the capture is taken away no release will come, so the press is dropped here.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
            m_pressed = -1;
            Refresh(false);
        });
    }

    void PaintTo(wxDC& dc, wxSize size) override {
        const wxColour face = Sys(COLOR_BTNFACE);
        dc.SetBackground(wxBrush(face));
        dc.Clear();
        CToolBar* bar = Bar();
        if (!bar) return;
        const CSize button = bar->GetButtonSize();
        // The buttons are centred in the height: pictures 15 high make cells of 22, which start at
        // y = 3 in a bar 28 high. A bar lower than its cells starts them at 0.
        const int bh = button.cy + kButtonExtraY, top = std::max(0, (size.y - bh) / 2);
        PrepareImages(face);
        int x = 0;
        for (int i = 0; i < bar->GetCount(); ++i) {
            const CToolBar::Button& b = bar->Buttons()[static_cast<size_t>(i)];
            if (b.id == 0) {
                // A separator: an etched line in the middle of its gap.
                int cx = x + kSeparator / 2 - 1;
                dc.SetPen(wxPen(Sys(COLOR_BTNSHADOW)));
                dc.DrawLine(cx, top + 1, cx, top + bh - 1);
                dc.SetPen(wxPen(Sys(COLOR_BTNHIGHLIGHT)));
                dc.DrawLine(cx + 1, top + 1, cx + 1, top + bh - 1);
                x += kSeparator;
                continue;
            }
            const int bw = button.cx + kButtonExtraX;
            // The button looks pressed only while the pointer is still on it, so it rises again
            // when the pointer is dragged off.
            const bool enabled = Enabled(i), pressed = enabled && m_pressed == i && m_hot == i;
            wxRect cell(x, top, bw, bh);
            if (pressed) Edge(dc, cell, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
            else if (enabled && m_hot == i) Edge(dc, cell, Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNSHADOW));
            if (b.image >= 0 && b.image < static_cast<int>(m_images.size())) {
                const wxBitmap& pic =
                    enabled ? m_images[static_cast<size_t>(b.image)] : m_disabled[static_cast<size_t>(b.image)];
                int off = pressed ? 1 : 0;
                dc.DrawBitmap(pic, x + (bw - button.cx) / 2 + off, top + (bh - button.cy) / 2 + off, true);
            }
            x += bw;
        }
    }

    void HoverAtPointer() {
        const wxPoint p = ScreenToClient(wxGetMousePosition());
        // Hover returns early when the index has not changed; -2 equals neither an index nor -1,
        // so it goes through in either case.
        m_hot = -2;  // whatever the button, its prompt is shown again or cleared
        Hover(GetClientRect().Contains(p) ? HitTest(p) : -1);
    }

private:
    CToolBar* Bar() const { return Alive(*m_host) ? dynamic_cast<CToolBar*>(m_host->model) : nullptr; }
    bool Enabled(int i) const {
        CToolBar* bar = Bar();
        // A button is off if its own style says so or if the bar as a whole is disabled.
        return bar && !(bar->GetButtonStyle(i) & TBBS_DISABLED) && m_host->model->IsWindowEnabled();
    }
    std::string Signature() const override {
        // Button 2 hot, nothing pressed and two buttons of styles 0 and 4 give "2/-1:0,4,".
        std::string s = std::to_string(m_hot) + "/" + std::to_string(m_pressed) + ":";
        if (CToolBar* bar = Bar())
            for (const CToolBar::Button& b : bar->Buttons()) s += std::to_string(b.style) + ",";
        return s;
    }
    // Gives the button's index, or -1 for a separator and for the space after the last button.
    // Only x counts, so the pixels above and below a button belong to it. With pictures 16 wide, a
    // button, a separator and a button cover 0 to 22, 23 to 30 and 31 to 53: x = 25 gives -1 and x
    // = 31 gives 2.
    int HitTest(wxPoint p) const {
        CToolBar* bar = Bar();
        if (!bar) return -1;
        const CSize button = bar->GetButtonSize();
        int x = 0;
        for (int i = 0; i < bar->GetCount(); ++i) {
            int w = bar->GetItemID(i) == 0 ? kSeparator : button.cx + kButtonExtraX;
            if (p.x >= x && p.x < x + w) return bar->GetItemID(i) == 0 ? -1 : i;
            x += w;
        }
        return -1;
    }
    void Hover(int i) {
        if (i == m_hot) return;
        m_hot = i;
        Refresh(false);
        CToolBar* bar = Bar();
        if (!bar) return;
        // Id 0 stands for no button: it takes the tool tip down, and ShowPrompt gets it in place
        // of a command.
        UINT id = i >= 0 ? bar->GetItemID(i) : 0;
        if (bar->GetBarStyle() & CBRS_TOOLTIPS) {
            if (id) SetToolTip(ToWx(CToolBar::ToolTipOf(id)));
            else UnsetToolTip();
        }
        // Fly-by prompts: the button's long text in the status bar while the pointer rests on it.
        if (bar->GetBarStyle() & CBRS_FLYBY)
            if (auto* frame = dynamic_cast<CFrameWnd*>(bar->GetOwner()); frame && CWnd::IsLive(frame))
                frame->ShowPrompt(id);
    }
    // The strip cut into buttons: the strip's light grey is the button face, as tool-bar
    // pictures are drawn; the disabled pictures are the same, greyed.
    void PrepareImages(const wxColour& face) {
        CToolBar* bar = Bar();
        CBitmap* strip = bar ? bar->GetStrip() : nullptr;
        if (!strip || !strip->Data()) return;
        const BitmapData& data = *strip->Data();
        // m_generation holds the strip's generation plus one, so that its starting value of 0
        // cannot be taken for a strip of generation 0. The pictures are cut again only when the
        // strip has changed.
        if (m_generation == data.generation + 1 && !m_images.empty()) return;
        m_images.clear();
        m_disabled.clear();
        wxImage all = ImageOf(data).Copy();
        all.SetMaskColour(192, 192, 192);
        const CSize button = bar->GetButtonSize();
        // Only whole buttons are cut: a strip 100 wide with buttons of 16 gives 6 pictures and
        // leaves the last 4 pixels.
        for (int x = 0; x + button.cx <= all.GetWidth(); x += button.cx) {
            // The height is held to the strip's own, as GetSubImage needs a rectangle that lies
            // inside the image.
            wxImage cell = all.GetSubImage(wxRect(x, 0, button.cx, std::min(button.cy, all.GetHeight())));
            m_images.emplace_back(cell);
            // The grey is made from the mean of the face colour's parts: a face of 212, 208, 200
            // gives a brightness of 206.
            wxImage grey = cell.ConvertToDisabled(
                static_cast<unsigned char>(std::min(255, (face.Red() + face.Green() + face.Blue()) / 3)));
            m_disabled.emplace_back(grey);
        }
        m_generation = data.generation + 1;
    }

    // Indexes into the model's buttons, -1 for none.
    int m_hot = -1, m_pressed = -1;
    // The two run in parallel: a button's image number picks its picture in either.
    std::vector<wxBitmap> m_images, m_disabled;
    unsigned m_generation = 0;
};

// ---- rebar -------------------------------------------------------------------------------------

class ReBarWindow : public BarWindow {
public:
    static constexpr int kGripper = 10;
    ReBarWindow(HostPtr host, wxWindow* parent, const wxRect& r) : BarWindow(std::move(host), parent, r) {}
    void ModelChanged() override {
        // A band's window can be taken in only once it exists, so this is tried on each change;
        // windows already inside are left alone.
        AdoptBands();
        BarWindow::ModelChanged();
    }
    void PaintTo(wxDC& dc, wxSize size) override {
        dc.SetBackground(wxBrush(Sys(COLOR_BTNFACE)));
        dc.Clear();
        CReBar* rebar = Rebar();
        if (!rebar) return;
        const CRect own = rebar->ImplRef().rect;
        bool first = true;
        for (const CReBar::Band& band : rebar->Bands()) {
            // A band whose window is gone draws nothing and leaves first as it was, so the first
            // live band still gets no border on its left.
            if (!CWnd::IsLive(band.child)) continue;
            const CRect r = band.child->ImplRef().rect;
            // Both rectangles are in the same coordinates, so the difference is a place inside the
            // rebar. A child at 112 in a rebar at 2 gives gx = 100: the border is drawn at 98 and
            // 99 and the gripper from 102 to 104.
            const int gx = r.left - own.left - kGripper;
            if (!first) {
                // The etched border between two bands.
                dc.SetPen(wxPen(Sys(COLOR_BTNSHADOW)));
                dc.DrawLine(gx - 2, 1, gx - 2, size.y - 1);
                dc.SetPen(wxPen(Sys(COLOR_BTNHIGHLIGHT)));
                dc.DrawLine(gx - 1, 1, gx - 1, size.y - 1);
            }
            first = false;
            if (band.style & RBBS_GRIPPERALWAYS)
                Edge(dc, wxRect(gx + 2, 3, 3, size.y - 6), Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNSHADOW));
        }
        // The bar's lower edge against the view.
        dc.SetPen(wxPen(Sys(COLOR_BTNSHADOW)));
        dc.DrawLine(0, size.y - 2, size.x, size.y - 2);
        dc.SetPen(wxPen(Sys(COLOR_BTNHIGHLIGHT)));
        dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
    }

private:
    CReBar* Rebar() const { return Alive(*m_host) ? dynamic_cast<CReBar*>(m_host->model) : nullptr; }
    // The left edges are enough, since the borders and grippers are placed from them alone.
    std::string Signature() const override {
        std::string s;
        if (CReBar* rebar = Rebar())
            for (const CReBar::Band& band : rebar->Bands())
                if (CWnd::IsLive(band.child)) s += std::to_string(band.child->ImplRef().rect.left) + ",";
        return s;
    }
    // The bands are the frame's bars (the model keeps them as the frame's children): their
    // windows go inside the rebar's, so that they always show in front of it. The rebar sits
    // at the frame's top left corner, so their places stay the same.
    void AdoptBands() {
        CReBar* rebar = Rebar();
        if (!rebar) return;
        for (const CReBar::Band& band : rebar->Bands()) {
            HostPtr h = Wx().Find(band.child);
            wxWindow* w = h ? h->Placed() : nullptr;
            if (w && w->GetParent() != this) w->Reparent(this);
        }
    }
};

// ---- status bar --------------------------------------------------------------------------------

class StatusBarWindow : public BarWindow {
public:
    using BarWindow::BarWindow;
    void PaintTo(wxDC& dc, wxSize size) override {
        dc.SetBackground(wxBrush(Sys(COLOR_BTNFACE)));
        dc.Clear();
        CStatusBar* bar = Bar();
        if (!bar) return;
        dc.SetFont(WxFontFor(FontOfWindow(*bar)));
        dc.SetTextForeground(Sys(COLOR_BTNTEXT));
        dc.SetBackgroundMode(wxTRANSPARENT);
        for (int i = 0; i < bar->GetCount(); ++i) {
            UINT id, style;
            int width;
            bar->GetPaneInfo(i, id, style, width);
            CRect pr;
            bar->GetItemRect(i, &pr);
            wxRect r(pr.left, 2, pr.Width(), size.y - 3);
            // Every pane but the first starts two pixels later, which leaves a gap between
            // neighbours: a pane from 100 to 180 is drawn from 102 with a width of 78.
            if (i > 0) r.x += 2, r.width -= 2;
            if (r.width <= 2) continue;
            if (!(style & SBPS_NOBORDERS)) Edge(dc, r, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
            // A disabled pane keeps its border but shows no text.
            if (style & SBPS_DISABLED) continue;
            wxRect text = r.Deflate(3, 1);
            // A text longer than its pane is cut at the pane's edge and does not run into the next
            // one.
            wxDCClipper clip(dc, text);
            wxString s = ToWx(bar->GetPaneText(i));
            wxCoord tw = 0, th = 0;
            dc.GetTextExtent(s, &tw, &th);
            dc.DrawText(s, text.x, text.y + (text.height - th) / 2);
        }
    }

private:
    CStatusBar* Bar() const { return Alive(*m_host) ? dynamic_cast<CStatusBar*>(m_host->model) : nullptr; }
    std::string Signature() const override {
        std::string s;
        CStatusBar* bar = Bar();
        if (!bar) return s;
        for (int i = 0; i < bar->GetCount(); ++i) {
            UINT id, style;
            int width;
            bar->GetPaneInfo(i, id, style, width);
            // The control characters keep the parts apart. Without them the text "A1" with style 2
            // and the text "A" with style 12 would both begin "A12", and a change from one to the
            // other would go unseen.
            s += bar->GetPaneText(i) + '\x01' + std::to_string(style) + '\x01' + std::to_string(width) + '\x02';
        }
        return s;
    }
};

// ---- tool windows inside the view ----------------------------------------------------------------

struct DecorationMetrics {
    // Thicknesses in pixels: the outer border, the caption bar and the sunken edge round the
    // client area. 0 means the window has none.
    int frame = 0, caption = 0, edge = 0;
};

// Painting, hit tests, DecoratedRect and DecorationClientOffset all take their figures from here,
// so a change moves them together.
DecorationMetrics MetricsOf(const CWnd& w) {
    DecorationMetrics m;
    const DWORD style = w.GetStyle();
    m.frame = (style & WS_THICKFRAME) ? 4 : 3;
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so both must be set; a plain test for
    // non-zero would take a window with only a border for one with a caption.
    m.caption = (style & WS_CAPTION) == WS_CAPTION ? ((w.GetExStyle() & WS_EX_TOOLWINDOW) ? 17 : 22) : 0;
    m.edge = (w.GetExStyle() & WS_EX_CLIENTEDGE) ? 2 : 0;
    return m;
}

// The border, caption bar and close box of a child window with a caption. Dragging the
// caption moves the window, dragging a sizing border resizes it, the close box is the system
// menu's Close; each goes to the model, which moves the window back here.
class ToolWindowBorder : public wxWindow {
public:
    ToolWindowBorder(HostPtr host, wxWindow* parent, const wxRect& r)
        : wxWindow(parent, wxID_ANY, r.GetPosition(), r.GetSize(), wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE),
          m_host(std::move(host)) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            Paint(dc);
        });
        Bind(wxEVT_LEFT_DOWN, &ToolWindowBorder::OnDown, this);
        Bind(wxEVT_LEFT_DCLICK, &ToolWindowBorder::OnDown, this);
        Bind(wxEVT_LEFT_UP, &ToolWindowBorder::OnUp, this);
        Bind(wxEVT_MOTION, &ToolWindowBorder::OnMotion, this);
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_drag = Drag::None; });
        // A click anywhere inside brings the window to the top of its siblings.
        Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& e) {
            // Skipped so that wx's own handling of the child's focus still runs.
            e.Skip();
            RaiseChild(this);
        });
        // The window keeps inside its parent: a parent made smaller pushes it in, and as the
        // parent grows again it goes back to where it was put.
        m_home = r.GetPosition();
        // This window is the event sink, so wx drops the binding by itself when the window is
        // destroyed before its parent.
        parent->Bind(wxEVT_SIZE, &ToolWindowBorder::OnParentSize, this);
        // Put off because KeepInside moves the model, and MakeDecoration sets host->outer only
        // after this constructor has returned.
        CallAfter([this] { KeepInside(); });
    }

private:
    // What the held button is doing: OnDown sets it, OnMotion and Follow act on it, and OnUp or a
    // lost capture sets it back to None.
    enum class Drag { None, Move, Size, Close };
    // Bits, so that a corner is the sum of two: kLeft | kTop is 3.
    enum Edges { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

    CWnd* Model() const { return Alive(*m_host) ? m_host->model : nullptr; }
    DecorationMetrics Metrics() const { return Model() ? MetricsOf(*Model()) : DecorationMetrics{}; }
    wxRect CaptionRect() const {
        DecorationMetrics m = Metrics();
        wxSize s = GetClientSize();
        // The caption lies inside the border and is one pixel lower than its metric. A window 200
        // wide with a frame of 4 and a caption of 17 gives (4, 4, 192, 16).
        return wxRect(m.frame, m.frame, s.x - 2 * m.frame, m.caption - 1);
    }
    wxRect CloseRect() const {
        CWnd* w = Model();
        // Without a system menu the rectangle is empty: Paint draws no box and no press can fall
        // in it.
        if (!w || !(w->GetStyle() & WS_SYSMENU)) return wxRect();
        wxRect c = CaptionRect();
        // For the caption (4, 4, 192, 16) this gives h = 12 and bw = 14, and the box is (180, 6,
        // 14, 12).
        int h = std::max(8, c.height - 4), bw = h + 2;
        return wxRect(c.GetRight() - 1 - bw, c.y + 2, bw, h);
    }
    int EdgesAt(wxPoint p) const {
        CWnd* w = Model();
        // Only a window with a sizing border can be resized; for the rest the answer 0 makes a
        // press on the border do nothing.
        if (!w || !(w->GetStyle() & WS_THICKFRAME)) return 0;
        DecorationMetrics m = Metrics();
        wxSize s = GetClientSize();
        // With a frame of 4 an edge is 4 pixels deep and a corner reaches 16 along it. At (2, 10)
        // the left edge is hit, and as 10 is below 16 the top is added, so the drag sizes both
        // ways.
        const int grab = m.frame, corner = m.frame + 12;
        int e = 0;
        if (p.x < grab) e |= kLeft;
        if (p.x >= s.x - grab) e |= kRight;
        if (p.y < grab) e |= kTop;
        if (p.y >= s.y - grab) e |= kBottom;
        // Near a corner, a grab on one edge takes the other edge of the corner too.
        if (e & (kLeft | kRight)) {
            if (p.y < corner) e |= kTop;
            if (p.y >= s.y - corner) e |= kBottom;
        }
        if (e & (kTop | kBottom)) {
            if (p.x < corner) e |= kLeft;
            if (p.x >= s.x - corner) e |= kRight;
        }
        return e;
    }
    void Paint(wxDC& dc) {
        wxSize s = GetClientSize();
        dc.SetBackground(wxBrush(Sys(COLOR_BTNFACE)));
        dc.Clear();
        CWnd* w = Model();
        if (!w) return;
        DecorationMetrics m = Metrics();
        wxRect all(0, 0, s.x, s.y);
        Edge(dc, all, Sys(COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW));
        Edge(dc, all.Deflate(1), Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNSHADOW));
        if (m.caption > 0) {
            wxRect cap = CaptionRect();
            dc.GradientFillLinear(cap, wxColour(10, 36, 106), wxColour(166, 202, 240), wxRIGHT);
            FontSpec f;
            f.face = "Arial";
            f.height = -11;
            f.weight = 700;
            dc.SetFont(WxFontFor(f));
            dc.SetTextForeground(*wxWHITE);
            dc.SetBackgroundMode(wxTRANSPARENT);
            wxRect close = CloseRect();
            // The title's room ends before the close box, or at the caption's end if there is
            // none; the clipper below cuts what is longer.
            wxRect text(cap.x + 3, cap.y, (close.IsEmpty() ? cap.GetRight() : close.x) - cap.x - 5, cap.height);
            wxCoord tw = 0, th = 0;
            wxString title = ToWx(w->GetWindowText());
            dc.GetTextExtent(title, &tw, &th);
            {
                wxDCClipper clip(dc, text);
                dc.DrawText(title, text.x, text.y + (text.height - th) / 2);
            }
            if (!close.IsEmpty()) {
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.SetBrush(wxBrush(Sys(COLOR_BTNFACE)));
                dc.DrawRectangle(close);
                bool down = m_drag == Drag::Close && m_closeHot;
                if (down) Edge(dc, close, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
                else {
                    Edge(dc, close, Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_3DDKSHADOW));
                    Edge(dc, close.Deflate(1), Sys(COLOR_BTNFACE), Sys(COLOR_BTNSHADOW));
                }
                // The cross: two strokes two pixels wide.
                const int k = std::min(close.width, close.height) / 2 - 2,
                          cx = close.x + close.width / 2 - 1 + (down ? 1 : 0),
                          cy = close.y + close.height / 2 - 1 + (down ? 1 : 0);
                dc.SetPen(wxPen(*wxBLACK));
                // A box of 14 by 12 gives k = 4, so d runs from -3 to 3 and each stroke has seven
                // steps. A rectangle 2 by 1 is all outline, so the black pen colours it whatever
                // the brush is.
                for (int d = -k + 1; d < k; ++d) {
                    dc.DrawRectangle(cx + d, cy + d, 2, 1);
                    dc.DrawRectangle(cx + d, cy - d, 2, 1);
                }
            }
        }
        if (m.edge > 0) {
            wxPoint o = DecorationClientOffset(*w);
            wxSize c(s.x - 2 * o.x, s.y - o.y - (o.x));
            // The sunken edge is two lines drawn just outside the client area. In a window of 200
            // by 150 with a frame of 4, a caption of 17 and an edge of 2, the client is 188 by 121
            // at (6, 23) and the edge takes (4, 21, 192, 125).
            wxRect client(o.x - 2, o.y - 2, c.x + 4, c.y + 4);
            Edge(dc, client, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
            Edge(dc, client.Deflate(1), Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT));
        }
    }
    void OnDown(wxMouseEvent& e) {
        CWnd* w = Model();
        if (!w) return;
        // Done before the hit tests, so a press that starts no drag still brings the window to the
        // front.
        RaiseChild(this);
        wxPoint p = e.GetPosition();
        // Where the drag began on the screen; later the pointer's own place on the screen
        // counts, as the window moves under it.
        m_start = ClientToScreen(p);
        // Follow works from the rectangle at the press and not from the present one, so steps do
        // not add up, and a window stopped at a limit follows again when the pointer comes back.
        m_startRect = w->ImplRef().rect;
        // The close box lies inside the caption, so it must be tested before the caption;
        // otherwise a press on it would start a move.
        if (CloseRect().Contains(p)) {
            m_drag = Drag::Close;
            m_closeHot = true;
        } else if ((m_edges = EdgesAt(p)) != 0) {
            m_drag = Drag::Size;
        } else if (CaptionRect().Contains(p)) {
            m_drag = Drag::Move;
        } else {
            return;
        }
        if (!HasCapture()) CaptureMouse();
        Refresh(false);
    }
    void OnMotion(wxMouseEvent& e) {
        wxPoint p = e.GetPosition();
        if (m_drag == Drag::None) {
            int edges = EdgesAt(p);
            wxStockCursor c = wxCURSOR_ARROW;
            // The corners come first because a corner also has a left or right bit, which would
            // match the plain edge tests further down. Both bits must be set, hence the comparison
            // with the whole mask.
            if ((edges & (kLeft | kTop)) == (kLeft | kTop) || (edges & (kRight | kBottom)) == (kRight | kBottom))
                c = wxCURSOR_SIZENWSE;
            else if ((edges & (kRight | kTop)) == (kRight | kTop) || (edges & (kLeft | kBottom)) == (kLeft | kBottom))
                c = wxCURSOR_SIZENESW;
            else if (edges & (kLeft | kRight)) c = wxCURSOR_SIZEWE;
            else if (edges & (kTop | kBottom)) c = wxCURSOR_SIZENS;
            SetCursor(wxCursor(c));
            return;
        }
        if (m_drag == Drag::Close) {
            // The box rises when the pointer is dragged off it and sinks again when it returns,
            // which shows whether a release would close the window.
            bool hot = CloseRect().Contains(p);
            if (hot != m_closeHot) {
                m_closeHot = hot;
                Refresh(false);
            }
            return;
        }
        Follow();
    }
    // Moves or sizes the window to where the pointer is now.
    void Follow() {
        CWnd* w = Model();
        if (!w || (m_drag != Drag::Move && m_drag != Drag::Size)) return;
        wxPoint d = wxGetMousePosition() - m_start;
        CRect r = m_startRect;
        // Without a parent the limits are set so far out that they do not matter.
        CSize area(1 << 20, 1 << 20);
        if (CWnd* parent = w->GetParent()) {
            CRect pc;
            parent->GetClientRect(&pc);
            area = CSize(pc.Width(), pc.Height());
        }
        if (m_drag == Drag::Move) {
            // The caption stays within reach.
            int x = std::max(-r.Width() + 24, std::min<int>(area.cx - 24, r.left + d.x));
            // The top stays at 0 or below, and the whole caption stays above the parent's lower
            // edge. Sideways 24 pixels remain in view: a window 200 wide in a parent 500 wide can
            // have x from -176 to 476.
            int y = std::max(0, std::min<int>(area.cy - Metrics().caption, r.top + d.y));
            w->MoveWindow(x, y, r.Width(), r.Height(), TRUE);
            return;
        }
        const int minW = 60, minH = 24;
        // A moving edge stops at the least size measured from the opposite edge, which stays where
        // it was. With the right edge at 200 the left one stops at 140; the window does not start
        // to slide.
        if (m_edges & kLeft) r.left = std::min<int>(r.left + d.x, r.right - minW);
        if (m_edges & kRight) r.right = std::max<int>(r.right + d.x, r.left + minW);
        // The upper edge is also held at 0, so that sizing cannot take the caption out of the
        // parent's top.
        if (m_edges & kTop) r.top = std::max(0, std::min<int>(r.top + d.y, r.bottom - minH));
        if (m_edges & kBottom) r.bottom = std::max<int>(r.bottom + d.y, r.top + minH);
        w->MoveWindow(r.left, r.top, r.Width(), r.Height(), TRUE);
        DeliverPostedMessages();
    }
    void OnParentSize(wxSizeEvent& e) {
        e.Skip();
        KeepInside();
    }
    void KeepInside() {
        CWnd* w = Model();
        wxWindow* parent = GetParent();
        if (!w || !parent) return;
        const wxSize area = parent->GetClientSize(), outer = GetSize();
        // A parent with no area has no place to keep the window in; going on would move it to the
        // corner.
        if (area.x <= 0 || area.y <= 0) return;
        const CRect r = w->ImplRef().rect;
        // Worked out from m_home and not from the present place. With a home of 300 and a width of
        // 200, a parent of 400 puts x at 200, and one of 600 puts it back at 300. A window larger
        // than its parent goes to 0.
        const int x = std::max(0, std::min(m_home.x, area.x - outer.x));
        const int y = std::max(0, std::min(m_home.y, area.y - outer.y));
        // m_home is left alone here, as this move is not the user's. The comparison avoids a move
        // when the window is already in place.
        if (x != r.left || y != r.top) w->MoveWindow(x, y, r.Width(), r.Height(), TRUE);
    }
    void OnUp(wxMouseEvent& e) {
        // Brings the window to the place of the release, for which no motion event need have come.
        // It must run before m_drag is cleared.
        Follow();
        if (HasCapture()) ReleaseMouse();
        Drag was = m_drag;
        m_drag = Drag::None;
        if ((was == Drag::Move || was == Drag::Size) && Model()) {
            const CRect r = Model()->ImplRef().rect;
            // The end of a drag is the window's new home, to which KeepInside returns it.
            m_home = wxPoint(r.left, r.top);
        }
        Refresh(false);
        if (was == Drag::Close && CloseRect().Contains(e.GetPosition())) {
            HostPtr host = m_host;
            // Closing may destroy this window, so it waits until the handler has returned, and the
            // queued call holds the host and not this.
            wxTheApp->CallAfter([host] {
                if (Alive(*host)) host->model->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
                DeliverPostedMessages();
            });
        }
    }

    HostPtr m_host;
    wxPoint m_home;  // where the window was put, in its parent
    Drag m_drag = Drag::None;
    int m_edges = 0;
    bool m_closeHot = false;
    wxPoint m_start;
    CRect m_startRect;
};

// ---- the menu bar ------------------------------------------------------------------------------

// The toolkit's menu bar holds drop-down menus only; the frame's menu bar holds commands
// directly. Its items are therefore made with the toolkit library's own calls, looked up in
// the running program (the toolkit is linked with it).
struct MenuApi {
    // Untyped pointers take the place of the library's own types, so its headers are not needed.
    // Each signature must fit the function of that name, as the casts in Gtk() check nothing.
    void* (*itemNew)(const char*) = nullptr;
    void (*shellAppend)(void*, void*) = nullptr;
    void (*show)(void*) = nullptr;
    void (*setSensitive)(void*, int) = nullptr;
    int (*getSensitive)(void*) = nullptr;
    const char* (*getLabel)(void*) = nullptr;
    void (*activate)(void*) = nullptr;
    void (*activateInShell)(void* shell, void* item, int forceDeactivate) = nullptr;
    void* (*submenu)(void*) = nullptr;
    unsigned long (*connect)(void*, const char*, void (*)(), void*, void*, int) = nullptr;
    // Where an item is on the screen (optional: only tests ask).
    void (*allocation)(void* widget, int* rect) = nullptr;
    void* (*window)(void* widget) = nullptr;
    int (*origin)(void* gdkWindow, int* x, int* y) = nullptr;
    // The three calls for an item's place are not asked for here; Items tests them itself and
    // leaves the place out if one is missing.
    bool Ok() const {
        return itemNew && shellAppend && show && setSensitive && getSensitive && getLabel && activate &&
            activateInShell && submenu && connect;
    }
};

// The lookup runs once, at the first call, and later calls get the same table. A name that is not
// found leaves a null pointer, which Ok() brings to light before Build uses the table.
const MenuApi& Gtk() {
    static const MenuApi api = [] {
        MenuApi a;
        auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
        a.itemNew = reinterpret_cast<void* (*)(const char*)>(find("gtk_menu_item_new_with_mnemonic"));
        a.shellAppend = reinterpret_cast<void (*)(void*, void*)>(find("gtk_menu_shell_append"));
        a.show = reinterpret_cast<void (*)(void*)>(find("gtk_widget_show"));
        a.setSensitive = reinterpret_cast<void (*)(void*, int)>(find("gtk_widget_set_sensitive"));
        a.getSensitive = reinterpret_cast<int (*)(void*)>(find("gtk_widget_get_sensitive"));
        a.getLabel = reinterpret_cast<const char* (*)(void*)>(find("gtk_menu_item_get_label"));
        a.activate = reinterpret_cast<void (*)(void*)>(find("gtk_menu_item_activate"));
        a.activateInShell = reinterpret_cast<void (*)(void*, void*, int)>(find("gtk_menu_shell_activate_item"));
        a.submenu = reinterpret_cast<void* (*)(void*)>(find("gtk_menu_item_get_submenu"));
        a.allocation = reinterpret_cast<void (*)(void*, int*)>(find("gtk_widget_get_allocation"));
        a.window = reinterpret_cast<void* (*)(void*)>(find("gtk_widget_get_window"));
        a.origin = reinterpret_cast<int (*)(void*, int*, int*)>(find("gdk_window_get_origin"));
        a.connect = reinterpret_cast<unsigned long (*)(void*, const char*, void (*)(), void*, void*, int)>(
            find("g_signal_connect_data"));
        return a;
    }();
    return api;
}

// "&New Game" as the toolkit writes mnemonics: "_New Game".
std::string ToolkitMnemonic(const std::string& text) {
    std::string out;
    // "Save && E&xit_1" becomes "Save & E_xit__1": a doubled ampersand is a plain one, a single
    // one marks the next letter, and an underscore is doubled because a single one would be taken
    // as a mark.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            } else {
                out += '_';
            }
        } else if (text[i] == '_') {
            out += "__";
        } else {
            out += text[i];
        }
    }
    return out;
}

bool ItemEnabled(const CMenu::Item& item) { return !(item.flags & (MF_GRAYED | MF_DISABLED)); }

class ModelMenuBar : public wxMenuBar {
public:
    // The callbacks get a raw pointer to one of these. Each is held by a unique_ptr, so its
    // address stays the same as m_entries grows.
    struct Entry {
        ModelMenuBar* bar = nullptr;
        size_t index = 0;
        void* widget = nullptr;
        // The state last given to the widget. A new widget is sensitive, so true is right from the
        // start.
        bool sensitive = true;
    };
    explicit ModelMenuBar(HostPtr frame) : m_frame(std::move(frame)) {}

    // On false the bar may be half filled; AttachMenuBar then deletes it and does not attach it.
    bool Build(const CMenu& menu) {
        const MenuApi& gtk = Gtk();
        if (!gtk.Ok() || !GetHandle()) return false;
        for (size_t i = 0; i < menu.Items().size(); ++i) {
            const CMenu::Item& item = menu.Items()[i];
            auto e = std::make_unique<Entry>();
            e->bar = this;
            e->index = i;
            e->widget = gtk.itemNew(ToWx(ToolkitMnemonic(item.text)).utf8_str());
            if (!e->widget) return false;
            gtk.connect(e->widget, "activate", reinterpret_cast<void (*)()>(&ModelMenuBar::OnActivate), e.get(),
                        nullptr, 0);
            gtk.connect(e->widget, "button-release-event", reinterpret_cast<void (*)()>(&ModelMenuBar::OnRelease),
                        e.get(), nullptr, 0);
            gtk.show(e->widget);
            gtk.shellAppend(GetHandle(), e->widget);
            m_entries.push_back(std::move(e));
        }
        // New items are all enabled, so the model's greyed ones are set before the bar is shown.
        Sync();
        return true;
    }
    void Sync() {
        CMenu* menu = Menu();
        if (!menu) return;
        for (auto& e : m_entries) {
            // The model's menu may have become shorter since Build; entries past its end keep the
            // state they had.
            if (e->index >= menu->Items().size()) continue;
            bool on = ItemEnabled(menu->Items()[e->index]);
            if (on != e->sensitive) {
                Gtk().setSensitive(e->widget, on ? 1 : 0);
                e->sensitive = on;
            }
        }
    }
    std::vector<wxui::MenuBarItem> Items() const {
        std::vector<wxui::MenuBarItem> out;
        for (auto& e : m_entries) {
            const MenuApi& gtk = Gtk();
            const char* label = gtk.getLabel(e->widget);
            wxui::MenuBarItem item;
            item.label = label ? label : "";
            item.enabled = gtk.getSensitive(e->widget) != 0;
            // A window-less item is placed in its parent's window.
            void* window = gtk.window ? gtk.window(e->widget) : nullptr;
            // The library fills in x, y, width and height, in that order. Added to the origin of
            // the window, the first two give the place on the screen.
            int at[4] = {0, 0, 0, 0}, x = 0, y = 0;
            if (window && gtk.allocation && gtk.origin) {
                gtk.allocation(e->widget, at);
                gtk.origin(window, &x, &y);
                item.screenX = x + at[0];
                item.screenY = y + at[1];
                item.width = at[2];
                item.height = at[3];
            }
            out.push_back(item);
        }
        return out;
    }
    // True means only that the item exists. The command is queued through OnActivate like a click,
    // and Run still drops it if it is disabled by then.
    bool Activate(size_t index) {
        if (index >= m_entries.size()) return false;
        Gtk().activate(m_entries[index]->widget);
        return true;
    }

private:
    CMenu* Menu() const {
        auto* frame = Alive(*m_frame) ? dynamic_cast<CFrameWnd*>(m_frame->model) : nullptr;
        return frame ? frame->GetMenu() : nullptr;
    }
    // The toolkit's bar takes a quick click on an item as opening its menu and runs the item
    // only on a second click; a command of the bar runs on the first. The release stops here,
    // so the bar cannot run the item a second time after a slow click.
    static int OnRelease(void* widget, void* /*event*/, Entry* e) {
        const MenuApi& gtk = Gtk();
        // An item with its own submenu, or a greyed one, is left to the toolkit: 0 lets the event
        // go on, while 1 below ends it here.
        if (gtk.submenu(widget) || !gtk.getSensitive(widget)) return 0;
        gtk.activateInShell(e->bar->GetHandle(), widget, 1);
        return 1;
    }
    static void OnActivate(void* /*widget*/, Entry* e) {
        // The command runs once the toolkit has finished with the menu (it may open a screen).
        HostPtr frame = e->bar->m_frame;
        // The host and the index are copied and not the entry, since the bar and its entries may
        // be gone when the queued call runs.
        size_t index = e->index;
        wxTheApp->CallAfter([frame, index] { Run(frame, index); });
    }
    static void Run(const HostPtr& host, size_t index) {
        auto* frame = Alive(*host) ? dynamic_cast<CFrameWnd*>(host->model) : nullptr;
        CMenu* menu = frame ? frame->GetMenu() : nullptr;
        if (!menu || index >= menu->Items().size()) return;
        // The states as the model has them now, whatever the screen showed a moment ago.
        frame->UpdateCommandUI();
        // Read after UpdateCommandUI, so that the flags tested below are the new ones.
        const CMenu::Item& item = menu->Items()[index];
        if (item.flags & MF_POPUP) {
            // A drop-down is built afresh each time from the model. It can be a local because
            // PopupMenu returns only when the menu has closed.
            wxMenu popup;
            Fill(popup, item.popup);
            popup.Bind(wxEVT_MENU, [host](wxCommandEvent& e) {
                if (!Alive(*host)) return;
                // Fill gives the wx items the model's command ids, so the event's id goes into
                // WM_COMMAND as it is.
                host->model->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(e.GetId()), 0), 0);
                DeliverPostedMessages();
            });
            if (host->win) host->win->PopupMenu(&popup);
            return;
        }
        if (!ItemEnabled(item)) return;
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(item.id, 0), 0);
        DeliverPostedMessages();
    }
    static void Fill(wxMenu& menu, const std::vector<CMenu::Item>& items) {
        for (const CMenu::Item& item : items) {
            wxString text = ToWx(item.text);
            if (item.flags & MF_SEPARATOR) {
                menu.AppendSeparator();
            } else if (item.flags & MF_POPUP) {
                // AppendSubMenu hands the submenu to its parent menu, which deletes it.
                auto* sub = new wxMenu;
                Fill(*sub, item.popup);
                menu.AppendSubMenu(sub, text);
            } else {
                wxMenuItem* mi = (item.flags & MF_CHECKED) ? menu.AppendCheckItem(static_cast<int>(item.id), text)
                                                           : menu.Append(static_cast<int>(item.id), text);
                // Check works only on a checkable item, so the kind is chosen from the same flag
                // above.
                if (item.flags & MF_CHECKED) mi->Check(true);
                mi->Enable(ItemEnabled(item));
            }
        }
    }

    HostPtr m_frame;
    std::vector<std::unique_ptr<Entry>> m_entries;
};

// Null when the host's window is not a wxFrame or its menu bar is not a ModelMenuBar; callers then
// do nothing.
ModelMenuBar* MenuBarOf(const Host& frameHost) {
    auto* frame = dynamic_cast<wxFrame*>(frameHost.win);
    return frame ? dynamic_cast<ModelMenuBar*>(frame->GetMenuBar()) : nullptr;
}

}  // namespace

wxWindow* MakeBarWindow(const HostPtr& host, wxWindow* parent, const wxRect& r) {
    CWnd* m = host->model;
    if (dynamic_cast<CToolBar*>(m)) return new ToolBarWindow(host, parent, r);
    if (dynamic_cast<CReBar*>(m)) return new ReBarWindow(host, parent, r);
    if (dynamic_cast<CStatusBar*>(m)) return new StatusBarWindow(host, parent, r);
    // Null tells the caller that the model is none of the three bars.
    return nullptr;
}

bool NeedsDecoration(const CWnd& wnd) {
    return wnd.GetParent() && wnd.GetKind() == WndKind::Dialog && (wnd.GetStyle() & WS_CAPTION) == WS_CAPTION;
}

wxPoint DecorationClientOffset(const CWnd& wnd) {
    DecorationMetrics m = MetricsOf(wnd);
    // A sizing frame of 4, a tool window's caption of 17 and a client edge of 2 give (6, 23).
    return wxPoint(m.frame + m.edge, m.frame + m.caption + m.edge);
}

wxRect DecoratedRect(const CWnd& wnd, const wxRect& client) {
    DecorationMetrics m = MetricsOf(wnd);
    int side = m.frame + m.edge;
    // The given position becomes the outer corner and only the size grows: with the same metrics a
    // client of 188 by 121 needs 200 by 150.
    return wxRect(client.x, client.y, client.width + 2 * side, client.height + 2 * side + m.caption);
}

wxWindow* MakeDecoration(const HostPtr& host, wxWindow* parent, const wxRect& client) {
    auto* border = new ToolWindowBorder(host, parent, DecoratedRect(*host->model, client));
    host->outer = border;
    return border;
}

void AttachMenuBar(const HostPtr& frameHost, wxWindow* window) {
    auto* frame = dynamic_cast<wxFrame*>(window);
    auto* model = dynamic_cast<CFrameWnd*>(frameHost->model);
    CMenu* menu = model ? model->GetMenu() : nullptr;
    if (!frame || !menu || menu->GetMenuItemCount() == 0) return;
    auto* bar = new ModelMenuBar(frameHost);
    if (!bar->Build(*menu)) {
        std::fprintf(stderr, "toolkit: the menu bar cannot be made; its commands stay on the keyboard\n");
        // The bar is still ours at this point; once SetMenuBar has it, the frame owns it.
        delete bar;
        return;
    }
    frame->SetMenuBar(bar);
    // The bar takes its height from the window: the client area keeps the model's size.
    CRect r = frameHost->model->ImplRef().rect;
    frame->SetClientSize(r.Width(), r.Height());
}

void SyncMenuBar(Host& frameHost) {
    if (ModelMenuBar* bar = MenuBarOf(frameHost)) bar->Sync();
}

namespace {

// Alt and the marked letter of a command of the menu bar run that command, as its click does.
// The frame runs them itself: left to the toolkit, they reached the bar only when no control
// took the key first, and a list or a drop-down list takes every letter.
bool RunMenuMnemonic(CFrameWnd& frame, int ch) {
    CMenu* menu = frame.GetMenu();
    // The range is tested before isalnum, which is undefined for values outside those of an
    // unsigned char. Letters beyond ASCII therefore run no command here.
    if (!menu || ch <= 0 || ch >= 128 || !std::isalnum(ch)) return false;
    const char key = static_cast<char>(std::toupper(ch));
    for (const CMenu::Item& item : menu->Items()) {
        // The first item with the letter decides, even if it is greyed and a later one has the
        // same letter.
        if (MnemonicOf(item.text) != key) continue;
        // A drop-down menu opens in the toolkit's own bar.
        if (item.flags & MF_POPUP) return false;
        // The states as the model has them now; a greyed command takes the key and does nothing.
        frame.UpdateCommandUI();
        if (ItemEnabled(item)) {
            frame.SendMessage(WM_COMMAND, MAKEWPARAM(item.id, 0), 0);
            DeliverPostedMessages();
        }
        return true;
    }
    return false;
}

}  // namespace

bool HandleFrameKey(CWnd& top, int code, bool shift, bool alt, bool ctrl, int unicode) {
    auto* frame = dynamic_cast<CFrameWnd*>(&top);
    if (!frame) return false;
    // The frame's own key table comes first, so its keys work wherever the focus is. Then a
    // command window with the focus is asked, and the menu bar's letters come last.
    if (UINT vk = VirtualKeyOf(code)) {
        if (frame->TranslateKey(vk, ctrl, shift, alt)) {
            DeliverPostedMessages();
            return true;
        }
    }
    // Keys inside a command window are that window's (Escape, Return, Tab, its mnemonics).
    for (CWnd* w = CWnd::GetFocus(); w && w != &top; w = w->GetParent())
        if (w->GetKind() == WndKind::Dialog && w->GetParent() && w->GetParent() != &top) {
            // Only the nearest such window above the focus is asked; a dialog directly under the
            // frame is passed over. If the window is hidden or does not take the key, the menu bar
            // still gets it.
            if (w->IsWindowVisible() && HandleDialogKey(*w, code, shift, alt, ctrl, unicode)) return true;
            break;
        }
    // The typed character is used when it is plain ASCII, and otherwise the key code, so a key
    // that gives no such character can still match a letter.
    return alt && !ctrl && RunMenuMnemonic(*frame, unicode > 0 && unicode < 128 ? unicode : code);
}

namespace wxui {

std::vector<MenuBarItem> MenuBarItems(const CWnd* frame) {
    // The host is looked up only once the toolkit has started; before that, or for a window
    // without a host, the list is empty.
    HostPtr h = IsStarted() ? Wx().Find(frame) : nullptr;
    ModelMenuBar* bar = h ? MenuBarOf(*h) : nullptr;
    return bar ? bar->Items() : std::vector<MenuBarItem>{};
}

bool ActivateMenuBarItem(const CWnd* frame, int index) {
    HostPtr h = IsStarted() ? Wx().Find(frame) : nullptr;
    ModelMenuBar* bar = h ? MenuBarOf(*h) : nullptr;
    // The sign is tested before the cast, which would turn -1 into a very large index.
    return bar && index >= 0 && bar->Activate(static_cast<size_t>(index));
}

wxWindow* OuterWindowOf(const CWnd* wnd) {
    HostPtr h = IsStarted() ? Wx().Find(wnd) : nullptr;
    return h ? h->Placed() : nullptr;
}

}  // namespace wxui
