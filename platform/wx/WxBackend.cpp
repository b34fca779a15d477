#include "platform/wx/WxBackend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/Printing.h"
#include "platform/WinApp.h"
#include "platform/WindowImpl.h"
#include "platform/wx/Text1252.h"
#include "platform/wx/WxDrawSink.h"
#include "platform/wx/WxControlParts.h"
#include "platform/wx/WxInternal.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#ifdef QRV_HAVE_XLIB
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef Status
#undef None
#undef Bool
#endif

// ---- timers -------------------------------------------------------------------------------------

struct WxBackend::Timer : wxTimer {
    CWnd* wnd = nullptr;
    UINT_PTR id = 0;
    CWnd::TIMERPROC proc = nullptr;
    void Notify() override {
        if (proc) proc(wnd, WM_TIMER, id, Wx().TickCount());
        else if (CWnd::IsLive(wnd)) wnd->SendMessage(WM_TIMER, id);
        DeliverPostedMessages();
    }
};

struct WxBackend::ModalRun {
    CDialog* dlg = nullptr;
    wxGUIEventLoop* loop = nullptr;
};

namespace {
WxBackend* g_wx = nullptr;
const auto g_start = std::chrono::steady_clock::now();

class QrvApp : public wxApp {
public:
    bool OnInit() override { return true; }
    // The model decides when the program ends, not the last window closing.
    int OnExit() override { return 0; }
};

FontSpec SpecOfDialogFont(const DialogFont& font) {
    FontSpec f;
    f.face = font.face ? font.face : "Arial";
    int pt = font.pointSize > 0 ? font.pointSize : 8;
    f.height = -((pt * 96 + 36) / 72);
    f.weight = font.weight;
    f.italic = font.italic;
    return f;
}
}  // namespace

WxBackend& Wx() { return *g_wx; }

WxBackend::WxBackend() = default;
WxBackend::~WxBackend() {
    for (auto& t : m_timers) t.second->Stop();
}

// ---- windows ------------------------------------------------------------------------------------

CWnd* WxBackend::ModelOf(const wxWindow* window) const {
    for (const auto& h : m_hosts)
        if (h.second->win == window || h.second->outer == window) return h.second->model;
    return nullptr;
}

HostPtr WxBackend::Find(const CWnd* wnd) const {
    auto it = m_hosts.find(wnd);
    return it == m_hosts.end() ? nullptr : it->second;
}

wxWindow* WxBackend::TopWindowFor(CWnd* wnd) const {
    for (CWnd* w = wnd; w; w = w->GetParent() ? w->GetParent() : w->GetOwner()) {
        if (!CWnd::IsLive(w)) break;
        HostPtr h = Find(w);
        if (h && h->win) return wxGetTopLevelParent(h->win);
        if (!w->GetParent() && !w->GetOwner()) break;
    }
    // A box or common dialog opened with no window of its own belongs to the screen the user is
    // in: over the main window, it handed the keys to that (disabled) window when it closed,
    // and the screen that opened it stayed inactive until clicked.
    for (auto run = m_modal.rbegin(); run != m_modal.rend(); ++run) {
        if (!CWnd::IsLive((*run)->dlg)) continue;
        HostPtr h = Find((*run)->dlg);
        if (h && h->win && h->win->IsShown()) return wxGetTopLevelParent(h->win);
    }
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

void WxBackend::CreateHost(CWnd* wnd) {
    if (m_hosts.count(wnd) || !CWnd::IsLive(wnd)) return;
    CWnd* parent = wnd->GetParent();
    wxWindow* wxParent = nullptr;
    if (parent) {
        HostPtr p = Find(parent);
        if (!p) return;  // made with its parent
        // Children of a window painted by its parent sit on the nearest real window.
        for (CWnd* up = parent; up && !wxParent; up = up->GetParent()) {
            HostPtr u = Find(up);
            if (u && u->win) wxParent = u->win;
        }
        if (!wxParent) return;
    } else {
        wxParent = wnd->GetOwner() ? TopWindowFor(wnd->GetOwner()) : nullptr;
    }
    auto host = std::make_shared<Host>();
    host->model = wnd;
    host->kind = wnd->GetKind();
    host->role = RoleFor(*wnd);
    m_hosts[wnd] = host;
    host->win = MakeHostWindow(host, wxParent);
    // Children the window made for itself before we knew it (a list's header).
    for (CWnd* c : wnd->GetChildren()) CreateHost(c);
}

void WxBackend::WindowCreated(CWnd* wnd) { CreateHost(wnd); }

void WxBackend::WindowDestroyed(CWnd* wnd) {
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->first.first == wnd) {
            it->second->Stop();
            m_deadTimers.push_back(std::move(it->second));
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
    m_idleSinks.erase(wnd);
    auto it = m_hosts.find(wnd);
    if (it == m_hosts.end()) return;
    HostPtr host = it->second;
    m_hosts.erase(it);
    host->model = nullptr;
    if (!host->win) {
        if (CWnd* p = wnd->GetParent())
            if (HostPtr ph = Find(p); ph && ph->win) ph->win->Refresh(false);
        return;
    }
    wxWindow* w = host->Placed();
    host->win = nullptr;
    host->outer = nullptr;
    w->Hide();
    // The window may be in the middle of one of its own handlers: delete it later.
    if (w->IsTopLevel()) w->Destroy();
    else if (wxTheApp) wxTheApp->ScheduleForDestruction(w);
}

void WxBackend::Rehost(CWnd* wnd) {
    auto it = m_hosts.find(wnd);
    if (it == m_hosts.end()) return;
    HostPtr old = it->second;
    m_hosts.erase(it);
    old->model = nullptr;
    if (wxWindow* w = old->Placed()) {
        old->win = old->outer = nullptr;
        w->Hide();
        if (wxTheApp) wxTheApp->ScheduleForDestruction(w);
    }
    CreateHost(wnd);
}

void WxBackend::WindowSubclassed(CWnd* from, CWnd* to) {
    auto it = m_hosts.find(from);
    if (it != m_hosts.end()) {
        HostPtr h = it->second;
        m_hosts.erase(it);
        h->model = to;
        m_hosts[to] = h;
    }
    std::vector<std::pair<UINT_PTR, std::unique_ptr<Timer>>> moved;
    for (auto t = m_timers.begin(); t != m_timers.end();) {
        if (t->first.first == from) {
            t->second->wnd = to;
            moved.emplace_back(t->first.second, std::move(t->second));
            t = m_timers.erase(t);
        } else {
            ++t;
        }
    }
    for (auto& m : moved) m_timers[{to, m.first}] = std::move(m.second);
    auto s = m_idleSinks.find(from);
    if (s != m_idleSinks.end()) {
        m_idleSinks[to] = std::move(s->second);
        m_idleSinks.erase(from);
    }
}

void WxBackend::RepaintFocusLook(CWnd* wnd) {
    if (!wnd || !CWnd::IsLive(wnd)) return;
    if (HostPtr h = Find(wnd); h && h->win) h->win->Refresh(false);
}

void WxBackend::WindowChanged(CWnd* wnd, WindowChange what) {
    if (what == WindowChange::Focus) {
        // Drawn controls show the model's focus (a button's focus frame, a combo's chosen
        // entry): the window that had it and the one that has it now are painted again. The
        // toolkit's own focus events do not serve: they do not come while the top window is
        // without the input focus.
        RepaintFocusLook(m_focusShown);
        RepaintFocusLook(wnd);
        m_focusShown = wnd;
    }
    HostPtr h = Find(wnd);
    if (!h) return;
    if (what == WindowChange::Style && h->role != Host::Role::Top && RoleFor(*wnd) != h->role &&
        wnd->GetChildren().empty()) {
        // A control that changed its kind (a push button made owner-drawn after it was
        // created): it gets the toolkit window of its new kind.
        Rehost(wnd);
        return;
    }
    if (!h->win) {
        // Painted by the parent: the parent shows the change.
        if (CWnd* p = wnd->GetParent()) Invalidated(p);
        return;
    }
    wxWindow* w = h->win;
    switch (what) {
    case WindowChange::Visible: {
        bool show = (wnd->GetStyle() & WS_VISIBLE) != 0;
        if (show && h->role == Host::Role::Top) {
            if (!w->IsShown()) h->focusBefore = wxWindow::FindFocus();
            w->Show(true);
            w->Raise();
            // The focus the model gave a control before the window showed.
            CWnd* f = CWnd::GetFocus();
            for (CWnd* up = f; up; up = up->GetParent())
                if (up == wnd) {
                    HostPtr fh = Find(f);
                    if (fh && fh->win && fh->win->IsShownOnScreen()) {
                        m_settingFocus = true;
                        fh->win->SetFocus();
                        m_settingFocus = false;
                    }
                    break;
                }
        } else {
            h->Placed()->Show(show);
        }
        break;
    }
    case WindowChange::Enabled: w->Enable(wnd->IsWindowEnabled() != FALSE); break;
    case WindowChange::Rect: {
        CRect r;
        wnd->GetWindowRect(&r);
        if (h->role == Host::Role::Top) {
            w->SetPosition(wxPoint(r.left, r.top));
            w->SetClientSize(r.Width(), r.Height());
        } else if (h->outer) {
            wxRect c = PlacementOf(*wnd);
            h->outer->SetSize(DecoratedRect(*wnd, c));
            w->SetSize(wxRect(DecorationClientOffset(*wnd), c.GetSize()));
            h->outer->Refresh(false);
        } else {
            w->SetSize(h->role == Host::Role::Native ? NativePlacement(*wnd, *w) : PlacementOf(*wnd));
        }
        break;
    }
    case WindowChange::Text:
        if (h->role == Host::Role::Top) {
            if (auto* tlw = dynamic_cast<wxTopLevelWindow*>(w)) tlw->SetTitle(ToWx(wnd->GetWindowText()));
        } else if (h->role == Host::Role::Native) {
            SyncNative(*h, what);
        }
        w->Refresh(false);
        break;
    case WindowChange::Focus:
        // A window that is not on the screen (a control of a hidden command window, of a
        // dialog not shown yet) never gets the toolkit's focus: its window would take the
        // keys meant for the one on top and lose them. A dialog takes its model's focus
        // when it shows.
        if (!m_settingFocus && CWnd::GetFocus() == wnd && w->IsShownOnScreen()) {
            m_settingFocus = true;
            w->SetFocus();
            m_settingFocus = false;
        }
        break;
    default:
        if (h->role == Host::Role::Native) SyncNative(*h, what);
        if (h->role == Host::Role::Top && what == WindowChange::Content) SyncMenuBar(*h);
        if (h->role == Host::Role::Top && what == WindowChange::Style) FollowCaptionStyle(w, *wnd);
        if (auto* self = dynamic_cast<SelfPainted*>(w)) self->ModelChanged();
        else w->Refresh(false);
        if (what == WindowChange::Style && h->role != Host::Role::Top) {
            // A style change may have made the window visible (a bar made from a template).
            bool show = (wnd->GetStyle() & WS_VISIBLE) != 0;
            if (h->Placed()->IsShown() != show) h->Placed()->Show(show);
            if (h->outer) h->outer->Refresh(false);
        }
        break;
    }
}

void WxBackend::Invalidated(CWnd* wnd) {
    HostPtr h = Find(wnd);
    if (!h) return;
    // A window that asks to be repainted while it paints is being painted whole right now
    // (the toolkit validates the whole window as the paint starts); another paint would
    // only repeat this one, forever.
    if (h->win && m_sinks.count(wnd)) return;
    if (h->win) {
        if (h->role == Host::Role::Native) SyncNative(*h, WindowChange::Style);
        if (auto* self = dynamic_cast<SelfPainted*>(h->win)) self->ModelChanged();
        else h->win->Refresh(false);
    } else if (CWnd* p = wnd->GetParent()) {
        Invalidated(p);
    }
}

void WxBackend::PushSink(CWnd* wnd, DrawSink* sink) { m_sinks[wnd].push_back(sink); }

void WxBackend::PopSink(CWnd* wnd) {
    auto it = m_sinks.find(wnd);
    if (it == m_sinks.end()) return;
    it->second.pop_back();
    if (it->second.empty()) m_sinks.erase(it);
}

DrawSink* WxBackend::Surface(CWnd* wnd) {
    auto it = m_sinks.find(wnd);
    if (it != m_sinks.end() && !it->second.empty()) return it->second.back();
    // Drawing outside of painting: the window paints itself again through its handler.
    CRect client;
    wnd->GetClientRect(&client);
    auto& idle = m_idleSinks[wnd];
    if (!idle) idle = std::make_unique<WxMeasureSink>(CSize(client.Width(), client.Height()), FontOfWindow(*wnd));
    static_cast<WxMeasureSink*>(idle.get())->Resize(CSize(client.Width(), client.Height()));
    if (HostPtr h = Find(wnd); h && h->win) h->win->Refresh(false);
    return idle.get();
}

CSize WxBackend::DialogBaseUnits(const DialogFont& font) {
    FontSpec f = SpecOfDialogFont(font);
    CSize letters = WxTextExtent(MeasuringDC(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", f);
    return {(letters.cx / 26 + 1) / 2, WxTextMetrics(MeasuringDC(), f).tmHeight};
}

int WxBackend::TextWidth(const DialogFont& font, const std::string& text) {
    return WxTextExtent(MeasuringDC(), text, SpecOfDialogFont(font)).cx;
}

// ---- modal runs -----------------------------------------------------------------------------------

namespace {
// A tool tip on show stays over the dialog that opened under it (the tool bar's, whose button
// opened the dialog): every window gives its tip up; the windows that have them set them again
// as the pointer moves onto one of their parts.
void CloseToolTips(wxWindow* w) {
    if (w->GetToolTip()) w->UnsetToolTip();
    for (wxWindow* child : w->GetChildren()) CloseToolTips(child);
}
}  // namespace

void WxBackend::RunModal(CDialog& dlg) {
    HostPtr h = Find(&dlg);
    if (!h || !h->win) {
        dlg.EndDialog(IDCANCEL);
        return;
    }
    for (wxWindow* top : wxTopLevelWindows) CloseToolTips(top);
    ModalRun run;
    run.dlg = &dlg;
    wxGUIEventLoop loop;
    run.loop = &loop;
    m_modal.push_back(&run);
    // Where the keys went before the dialog showed, and the window it opened over.
    wxWeakRef<wxWindow> focusBefore = h->focusBefore;
    wxWeakRef<wxWindow> under(h->win->GetParent() ? wxGetTopLevelParent(h->win->GetParent()) : nullptr);
    if (!under && focusBefore) under = wxGetTopLevelParent(focusBefore);
    // A dialog opened with no parent window belongs to the one it opened over: the window
    // manager keeps it above that window, so a click there cannot bury the box it waits for.
    // With the keys nowhere, that is the dialog running further out, else the main window.
    if (!h->win->GetParent()) {
        auto shown = [&](wxWindow* w) { return w && w != h->win && w->IsShown() ? w : nullptr; };
        wxWindow* owner = shown(under);
        if (!owner && m_modal.size() > 1)
            if (HostPtr outer = Find(m_modal[m_modal.size() - 2]->dlg); outer && outer->win)
                owner = shown(wxGetTopLevelParent(outer->win));
        if (!owner && wxTheApp) owner = shown(wxTheApp->GetTopWindow());
        if (owner) SetTransientOwner(h->win, owner);
    }
    {
        // Every other top-level window waits while the dialog runs.
        wxWindowDisabler others(h->win);
        h->win->Raise();
        if (!dlg.HasEnded() && CWnd::IsLive(&dlg)) loop.Run();
    }
    m_modal.pop_back();
    // The keys go back where they were (or to the window the dialog opened over): a window
    // with nothing in focus would let them fall through, its accelerators and all.
    if (focusBefore && focusBefore->IsShownOnScreen()) focusBefore->SetFocus();
    else if (under && under->IsShown()) under->SetFocus();
    // A dialog further out that ended while this one ran leaves its loop now.
    if (!m_modal.empty() && m_modal.back()->dlg->HasEnded() && m_modal.back()->loop->IsRunning())
        m_modal.back()->loop->Exit();
}

void WxBackend::ReturnToModal() {
    for (auto run = m_modal.rbegin(); run != m_modal.rend(); ++run) {
        CDialog* dlg = (*run)->dlg;
        if (!CWnd::IsLive(dlg) || dlg->HasEnded()) continue;
        HostPtr h = Find(dlg);
        if (!h || !h->win || !h->win->IsShown()) return;
        wxWindow* top = wxGetTopLevelParent(h->win);
        top->Raise();
        wxWindow* keys = top;
        for (CWnd* f = CWnd::GetFocus(); f; f = f->GetParent())
            if (f == dlg) {
                HostPtr fh = Find(CWnd::GetFocus());
                if (fh && fh->win && fh->win->IsShownOnScreen()) keys = fh->win;
                break;
            }
        m_settingFocus = true;
        keys->SetFocus();
        m_settingFocus = false;
        return;
    }
}

void WxBackend::EndModal(CDialog& dlg) {
    for (ModalRun* run : m_modal)
        if (run->dlg == &dlg && run->loop && run->loop->IsRunning() && wxEventLoopBase::GetActive() == run->loop)
            run->loop->Exit();
}

// ---- time and the loop ----------------------------------------------------------------------------

void WxBackend::TimerSet(CWnd* wnd, UINT_PTR id, UINT elapse, CWnd::TIMERPROC proc) {
    auto& t = m_timers[{wnd, id}];
    if (!t) t = std::make_unique<Timer>();
    t->wnd = wnd;
    t->id = id;
    t->proc = proc;
    t->Start(static_cast<int>(std::max<UINT>(elapse, 10)));
}

bool WxBackend::TimerKilled(CWnd* wnd, UINT_PTR id) {
    auto it = m_timers.find({wnd, id});
    if (it == m_timers.end()) return false;
    it->second->Stop();
    // A timer may be killed from its own tick: its object goes later.
    m_deadTimers.push_back(std::move(it->second));
    m_timers.erase(it);
    if (m_deadTimers.size() > 64 && wxTheApp)
        wxTheApp->CallAfter([this] {
            if (m_deadTimers.size() > 64) m_deadTimers.erase(m_deadTimers.begin(), m_deadTimers.end() - 8);
        });
    return true;
}

DWORD WxBackend::TickCount() {
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_start).count());
}

void WxBackend::Sleep(DWORD ms) { wxMilliSleep(ms); }

void WxBackend::MessagePosted() {
    if (m_deliveryQueued || !wxTheApp) return;
    m_deliveryQueued = true;
    wxTheApp->CallAfter([this] {
        m_deliveryQueued = false;
        if (m_repaintOnly) {
            m_deliveryHeld = true;
            return;
        }
        DeliverPostedMessages();
    });
}

void WxBackend::PumpMessages() {
    // A long job shows what it changed so far: every window paints what waits to be painted,
    // now. The user's input waits for the job's end, as it would while a command runs: taken
    // here it could start another command in the middle of this one.
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown()) w->Update();
}

void WxBackend::RepaintWindows() {
    // Only the appearance category: keys and clicks and timers stay queued for the event loop,
    // and the model's posted messages are held until it runs again.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop || m_repaintOnly) return;
    m_repaintOnly = true;
    loop->YieldFor(wxEVT_CATEGORY_UI);
    m_repaintOnly = false;
    if (m_deliveryHeld) {
        m_deliveryHeld = false;
        MessagePosted();
    }
}

void WxBackend::WaitCursor(bool on) {
    if (on) {
        if (m_busy++ == 0) wxBeginBusyCursor();
    } else if (m_busy > 0 && --m_busy == 0) {
        wxEndBusyCursor();
    }
}

// ---- starting and driving -----------------------------------------------------------------------

namespace wxui {

bool Start(int& argc, char** argv) {
    if (g_wx) return true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    // Scroll bars that are always there, so a list shows that it scrolls.
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    // A failed toolkit check is reported, never shown as a dialog that waits for a user.
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            std::fprintf(stderr, "wx check failed: %s:%d %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
                         static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
                         static_cast<const char*>(msg.utf8_str()));
        });
    wxApp::SetInstance(new QrvApp);
    if (!wxEntryStart(argc, argv)) return false;
    if (!wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        return false;
    }
    wxTheApp->SetExitOnFrameDelete(false);
    // The toolkit's own chatter (focus bookkeeping and the like) stays out of the error
    // stream; its warnings and errors still go there, never into a box that waits for a user.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);
    wxLog::SetVerbose(false);
    // Whenever the loop has nothing to do, the frame's commands are brought up to date (the
    // tool bar, the stage buttons, the status panes, the menu), as the program's idle time does.
    wxTheApp->Bind(wxEVT_IDLE, [](wxIdleEvent& e) {
        e.Skip();
        static bool busy = false;
        CWinApp* app = AfxGetApp();
        if (busy || !app || !CWnd::IsLive(app->m_pMainWnd)) return;
        busy = true;
        app->OnIdle(0);
        busy = false;
    });
    wxInitAllImageHandlers();
    g_wx = new WxBackend;
    SetBackend(g_wx);
    InstallPrinterSinkFactory();
    return true;
}

bool IsStarted() { return g_wx != nullptr; }

void Stop() {
    if (!g_wx) return;
    SetBackend(nullptr);
    SetPrinterSinkFactory(nullptr);
    PumpFor(50);
    delete g_wx;
    g_wx = nullptr;
    wxTheApp->OnExit();
    wxEntryCleanup();
}

int RunMainLoop() { return wxTheApp ? wxTheApp->MainLoop() : 1; }

void Quit() {
    if (wxTheApp) wxTheApp->ExitMainLoop();
}

bool PumpUntil(const std::function<bool()>& condition, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        if (wxTheApp) wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

wxWindow* WindowOf(const CWnd* wnd) {
    if (!g_wx) return nullptr;
    HostPtr h = g_wx->Find(wnd);
    return h ? h->win : nullptr;
}

CWnd* ModelOf(const wxWindow* window) { return g_wx && window ? g_wx->ModelOf(window) : nullptr; }

wxImage CaptureScreen() {
#ifdef QRV_HAVE_XLIB
    // The X server's own pixels: what a person sees, whoever drew them.
    if (Display* display = XOpenDisplay(nullptr)) {
        Window root = DefaultRootWindow(display);
        XWindowAttributes attrs;
        XGetWindowAttributes(display, root, &attrs);
        XSync(display, False);
        wxImage out;
        if (XImage* img = XGetImage(display, root, 0, 0, static_cast<unsigned>(attrs.width),
                                    static_cast<unsigned>(attrs.height), AllPlanes, ZPixmap)) {
            out.Create(attrs.width, attrs.height, false);
            unsigned char* p = out.GetData();
            auto shift = [](unsigned long mask) {
                int s = 0;
                while (mask && !(mask & 1)) {
                    mask >>= 1;
                    ++s;
                }
                return s;
            };
            int rs = shift(img->red_mask), gs = shift(img->green_mask), bs = shift(img->blue_mask);
            for (int y = 0; y < attrs.height; ++y)
                for (int x = 0; x < attrs.width; ++x) {
                    unsigned long px = XGetPixel(img, x, y);
                    *p++ = static_cast<unsigned char>((px & img->red_mask) >> rs);
                    *p++ = static_cast<unsigned char>((px & img->green_mask) >> gs);
                    *p++ = static_cast<unsigned char>((px & img->blue_mask) >> bs);
                }
            XDestroyImage(img);
        }
        XCloseDisplay(display);
        if (out.IsOk()) return out;
    }
#endif
    wxScreenDC screen;
    wxSize size = screen.GetSize();
    wxBitmap bmp(size.x, size.y, 24);
    wxMemoryDC mem(bmp);
    mem.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    mem.SelectObject(wxNullBitmap);
    return bmp.ConvertToImage();
}

wxImage RenderWindow(const CWnd* wnd) {
    HostPtr h = g_wx ? g_wx->Find(wnd) : nullptr;
    if (!h || !h->win) return wxImage();
    wxSize size = h->win->GetClientSize();
    wxBitmap bmp(std::max(1, size.x), std::max(1, size.y), 24);
    {
        wxMemoryDC mem(bmp);
        PaintHost(*h, mem, size);
    }
    return bmp.ConvertToImage();
}

}  // namespace wxui
