// Top-level windows (dialogs and frames) and panels: they paint their model and its windowless
// children, and pass the user's closing, moving, sizing and keys on to the model.
#include "platform/Wnd.h"
#include "platform/WindowImpl.h"
#include "platform/wx/Text1252.h"
#include "platform/wx/WxControlParts.h"

#include <type_traits>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/toplevel.h>

namespace {

// The program's icon, in every size it has (SetProgramIcons).
wxIconBundle& ProgramIcons() {
    static wxIconBundle icons;
    return icons;
}

template <class Base>
class ModelTop : public Base {
public:
    ModelTop(HostPtr host, wxWindow* parent, long style) : m_host(std::move(host)) {
        CWnd& m = *m_host->model;
        CRect r;
        m.GetWindowRect(&r);
        Base::Create(parent, wxID_ANY, ToWx(m.GetWindowText()), wxPoint(r.left, r.top), wxDefaultSize, style);
        this->SetBackgroundStyle(wxBG_STYLE_PAINT);
        this->SetClientSize(r.Width(), r.Height());
        if (!ProgramIcons().IsEmpty()) this->SetIcons(ProgramIcons());
        this->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintBuffered(*m_host, this); });
        this->Bind(wxEVT_CLOSE_WINDOW, &ModelTop::OnClose, this);
        this->Bind(wxEVT_CHAR_HOOK, &ModelTop::OnCharHook, this);
        this->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { ClickWindowless(*m_host, e.GetPosition()); });
        // A window that waits for a modal screen takes no keys: when the window manager makes it
        // active (a click on it, such as the second press of the double click whose first press
        // opened the screen), the screen comes back to the front with the keys, or Escape and
        // Return went nowhere until the user clicked the screen.
        this->Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
            e.Skip();
            if (!e.GetActive() || this->IsEnabled() || Wx().m_modal.empty()) return;
            wxTheApp->CallAfter([] { Wx().ReturnToModal(); });
        });
        // The toolkit stretches the only child of a top-level window over its whole client
        // area; a dialog's children keep the places the model gives them, so a dialog whose one
        // toolkit child is a button among painted texts keeps that button in its place.
        if (m.GetKind() == WndKind::Dialog) this->Bind(wxEVT_SIZE, [](wxSizeEvent&) {});
        // A dialog is never minimised, and never takes the main window with it: a window
        // manager that offers a minimise box anyway hides the dialog's whole family with it
        // (the main window and every screen over it), and without a panel nothing brought
        // them back. The family is shown again at once, the screen the user was in on top.
        if (m.GetKind() == WndKind::Dialog && !(m.GetStyle() & WS_MINIMIZEBOX))
            this->Bind(wxEVT_ICONIZE, [](wxIconizeEvent& e) {
                e.Skip();
                if (e.IsIconized()) wxTheApp->CallAfter([] { ShowFamilyAgain(); });
            });
        if (m.GetKind() != WndKind::Dialog)
            this->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
                e.Skip();
                // The user resized the frame: the model lays its bars and view out again.
                if (!Alive(*m_host) || !this->IsShown() || m_resizing) return;
                wxSize c = this->GetClientSize();
                CRect r = m_host->model->ImplRef().rect;
                if (c.x == r.Width() && c.y == r.Height()) return;
                m_resizing = true;
                m_host->model->MoveWindow(r.left, r.top, c.x, c.y, TRUE);
                m_resizing = false;
            });
        this->Bind(wxEVT_MOVE, [this](wxMoveEvent& e) {
            e.Skip();
            // The user moved the window: the model keeps its place (no change goes back).
            if (!Alive(*m_host) || !this->IsShown()) return;
            wxPoint p = this->GetScreenPosition();
            CRect& mr = m_host->model->ImplRef().rect;
            mr.OffsetRect(p.x - mr.left, p.y - mr.top);
        });
    }

    // A dialog's controls keep their template places: the toolkit would stretch a lone child
    // window (a screen whose other controls are drawn by the dialog itself) over the whole
    // client area.
    bool Layout() override {
        if constexpr (std::is_same<Base, wxDialog>::value) return false;
        else return Base::Layout();
    }

private:
    // Every top-level window of the program that is minimised is shown again, and the modal
    // screen under way comes back to the front with the keys.
    static void ShowFamilyAgain() {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* top = dynamic_cast<wxTopLevelWindow*>(w); top && top->IsShown() && top->IsIconized())
                top->Iconize(false);
        Wx().ReturnToModal();
    }
    void OnClose(wxCloseEvent& e) {
        if (!e.CanVeto()) {
            e.Skip();
            return;
        }
        e.Veto();
        // The close box is the system menu's Close, as the model knows it.
        if (Alive(*m_host)) m_host->model->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    }
    void OnCharHook(wxKeyEvent& e) {
        if (!Alive(*m_host)) return e.Skip();
        CWnd& m = *m_host->model;
        const int code = e.GetKeyCode(), unicode = static_cast<int>(e.GetUnicodeKey());
        // A frame's keys are its accelerators and the keys of the command window in focus;
        // everything else (the menu bar's mnemonics among them) is the toolkit's.
        bool used = m.GetKind() == WndKind::Dialog
            ? HandleDialogKey(m, code, e.ShiftDown(), e.AltDown(), e.ControlDown(), unicode)
            : HandleFrameKey(m, code, e.ShiftDown(), e.AltDown(), e.ControlDown(), unicode);
        if (!used) e.Skip();
    }
    HostPtr m_host;
    bool m_resizing = false;
};

class ModelPanel : public wxWindow {
public:
    ModelPanel(HostPtr host, wxWindow* parent, const wxRect& r)
        : wxWindow(parent, wxID_ANY, r.GetPosition(), r.GetSize(), wxFULL_REPAINT_ON_RESIZE | wxTAB_TRAVERSAL),
          m_host(std::move(host)) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintBuffered(*m_host, this); });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { ClickWindowless(*m_host, e.GetPosition()); });
    }

private:
    HostPtr m_host;
};

}  // namespace

void SetProgramIcons(const std::vector<std::string>& pngFiles) {
    wxIconBundle icons;
    for (const std::string& file : pngFiles) {
        wxIcon icon;
        if (icon.LoadFile(wxString::FromUTF8(file.c_str()), wxBITMAP_TYPE_PNG)) icons.AddIcon(icon);
    }
    ProgramIcons() = icons;
    SetDefaultWindowIcons(icons);
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(w)) {
            top->SetIcons(icons);
            RewriteWindowIcon(top);
        }
}

void FollowCaptionStyle(wxWindow* top, const CWnd& model) {
    auto* tlw = dynamic_cast<wxTopLevelWindow*>(top);
    // The window manager reads the decorations as the window first shows.
    if (!tlw || tlw->IsShown()) return;
    constexpr int kDecorBorder = 1 << 1, kDecorTitle = 1 << 3;
    if ((model.GetStyle() & WS_CAPTION) == WS_CAPTION) tlw->m_gdkDecor |= kDecorTitle;
    else tlw->m_gdkDecor = kDecorBorder;
}

wxWindow* MakeModelDialog(const HostPtr& host, wxWindow* parent, long style) {
    return new ModelTop<wxDialog>(host, parent, style);
}

wxWindow* MakeModelFrame(const HostPtr& host, wxWindow* parent, long style) {
    return new ModelTop<wxFrame>(host, parent, style);
}

wxWindow* MakeModelPanel(const HostPtr& host, wxWindow* parent, const wxRect& r) {
    return new ModelPanel(host, parent, r);
}
