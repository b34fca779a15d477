// Our drawn push button: pressed while the mouse or the space bar holds it, clicked on release.
#include "platform/Wnd.h"
#include "platform/wx/WxControlParts.h"

namespace {

class DrawnButton : public DrawnControl {
public:
    DrawnButton(HostPtr host, wxWindow* parent, const wxRect& r)
        : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
        Bind(wxEVT_LEFT_DOWN, &DrawnButton::OnDown, this);
        // The toolkit reports the second press of a quick pair as a double click; without this
        // binding that press would be lost.
        Bind(wxEVT_LEFT_DCLICK, &DrawnButton::OnDown, this);
        Bind(wxEVT_LEFT_UP, &DrawnButton::OnUp, this);
        Bind(wxEVT_MOTION, &DrawnButton::OnMotion, this);
        // Losing the capture ends the press without a click.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { Release(false); });
        Bind(wxEVT_KEY_DOWN, &DrawnButton::OnKeyDown, this);
        Bind(wxEVT_KEY_UP, &DrawnButton::OnKeyUp, this);
    }

private:
    void SetPushed(bool on) {
        // The model hears only of changes, so repeated moves or key repeats send nothing.
        if (Alive(*m_host) && m_pushed != on) {
            m_pushed = on;
            m_host->model->SendMessage(BM_SETSTATE, on ? 1 : 0);
        }
    }
    void OnDown(wxMouseEvent& e) {
        PressScope press(m_bornInPress, e, *this);
        if (press.Stray()) return;
        if (!Alive(*m_host) || !m_host->model->IsWindowEnabled()) return;
        SetFocus();
        FocusToModel(*m_host);
        // Moving the focus can run the model's handlers, which may end it, so it is checked again
        // before the press starts.
        if (!Alive(*m_host)) return;
        m_tracking = true;
        if (!HasCapture()) CaptureMouse();
        SetPushed(true);
    }
    void OnMotion(wxMouseEvent& e) {
        // Dragging off the button lifts it and dragging back presses it again, while tracking goes
        // on.
        if (m_tracking) SetPushed(GetClientRect().Contains(e.GetPosition()));
    }
    void OnUp(wxMouseEvent& e) {
        if (!m_tracking) return;
        ReleaseScope click;  // the screen the click brings up belongs to its press
        Release(GetClientRect().Contains(e.GetPosition()));
    }
    void Release(bool click) {
        m_tracking = false;
        if (HasCapture()) ReleaseMouse();
        SetPushed(false);
        // The click comes last, after capture and pushed state are cleared, because its handler
        // may open another window or end the model. SetPushed also sends a message, hence the new
        // check.
        if (click && Alive(*m_host)) m_host->model->SendMessage(BM_CLICK);
    }
    void OnKeyDown(wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_SPACE && Alive(*m_host)) {
            m_space = true;
            SetPushed(true);
            return;
        }
        e.Skip();
    }
    void OnKeyUp(wxKeyEvent& e) {
        // Only a space pressed on this button clicks; one pressed elsewhere and let go here is
        // passed on.
        if (e.GetKeyCode() == WXK_SPACE && m_space) {
            m_space = false;
            SetPushed(false);
            if (Alive(*m_host)) m_host->model->SendMessage(BM_CLICK);
            return;
        }
        e.Skip();
    }
    bool m_tracking = false;
    bool m_pushed = false;
    bool m_space = false;
};

}  // namespace

wxWindow* MakeDrawnButton(const HostPtr& host, wxWindow* parent, const wxRect& r) {
    return new DrawnButton(host, parent, r);
}
