/*
 * Runs a dialog modally while a timer leads it through its stages and takes the pictures.
 * RunAndShoot blocks in DoModal, and Runner::Notify polls from inside that modal loop: each stage
 * acts, waits for its condition and waits until the display is up to date, with the results
 * written into the caller's ShotRun. MatchWithModel decides the last wait by comparing the
 * captured screen with a fresh rendering of the window. The remaining functions measure colours in
 * a picture or list where the controls lie.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Dialog.h"
#include "platform/wx/WxBackend.h"
#include "tools/screens/ScreenShots.h"

#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/window.h>

namespace screens {

namespace {
// wxImage keeps three bytes per pixel (red, green, blue), row after row. There is no bounds check,
// so callers clip their coordinates first.
const unsigned char* Pixel(const wxImage& img, int x, int y) {
    return img.GetData() + 3 * (static_cast<size_t>(y) * img.GetWidth() + x);
}

// Steps of a run, driven by a toolkit timer from inside the dialog's own event loop: the
// dialog shows, then each stage acts, gets ready and is drawn and shot in turn.
class Runner : public wxTimer {
public:
    // Only the pointers are copied; the ShotRun objects stay the caller's and must live until the
    // modal run ends.
    Runner(CDialog& dlg, const std::vector<ShotRun*>& stages, std::function<void(CDialog&)> close)
        : m_dlg(dlg), m_stages(stages), m_close(std::move(close)) {}

    void Notify() override {
        // While m_busy is set, an action is queued but has not begun, and checking for readiness
        // now would be too early.
        if (m_busy || m_step == Step::Done) return;
        ShotRun& run = *m_stages[m_stage];
        // Waiting is counted in timer ticks and starts again at each step. With 20 ms ticks and a
        // limit of 8000, tick 400 still passes and tick 401 fails.
        m_waitedMs += GetInterval();
        if (m_waitedMs > run.limitMs) {
            Fail(m_step == Step::Shown       ? "the screen did not show"
                     : m_step == Step::Ready ? "the screen did not get ready"
                                             : "the screen was not drawn");
            return;
        }
        switch (m_step) {
        case Step::Shown: {
            wxWindow* w = wxui::WindowOf(&m_dlg);
            if (!w || !w->IsShownOnScreen()) return;
            Enter();
            return;
        }
        case Step::Ready:
            // The stage's action or the user may have closed the dialog in the meantime.
            if (!m_dlg.GetSafeHwnd()) {
                Fail("the screen closed");
                return;
            }
            if (run.ready && !run.ready()) return;
            Next(Step::Drawn);
            return;
        case Step::Drawn: {
            // Paints what is still invalid at once, so that the display can catch up with the
            // model before the capture.
            if (wxWindow* w = wxui::WindowOf(&m_dlg)) w->Update();
            wxImage shot = wxui::CaptureScreen();
            if (!shot.IsOk()) return;
            // Stored before the test, so that after a timeout the run still holds the last share
            // reached.
            run.match = MatchWithModel(shot, &m_dlg);
            if (run.match < run.drawnMatch) return;
            for (const CWnd* w : run.alsoDrawn)
                if (MatchWithModel(shot, w) < run.drawnMatch) return;
            if (!run.png.empty()) {
                // GetSubImage needs a rectangle inside the image, and the dialog may reach past
                // the edge of the screen.
                wxRect r = ScreenRectOf(&m_dlg).Intersect(wxRect(0, 0, shot.GetWidth(), shot.GetHeight()));
                if (r.IsEmpty() || !shot.GetSubImage(r).SaveFile(run.png, wxBITMAP_TYPE_PNG))
                    run.failure = "could not save " + run.png;
            }
            run.children = DescribeChildren(m_dlg);
            if (run.look) run.look(shot);
            // The next stage begins with its action; the wait for the dialog to show is needed
            // only once.
            if (m_stage + 1 < m_stages.size()) {
                ++m_stage;
                Enter();
                return;
            }
            // The runner is done and stopped before closing, so a tick that still arrives returns
            // at the top of Notify. Here run is the last stage, which is why its keepOpen decides.
            Next(Step::Done);
            Stop();
            if (!run.keepOpen) Close();
            return;
        }
        case Step::Done: return;
        }
    }

private:
    enum class Step { Shown, Ready, Drawn, Done };
    void Next(Step s) {
        m_step = s;
        m_waitedMs = 0;
    }
    // The current stage begins: its action runs from the event loop, so that it may run a
    // nested modal loop.
    void Enter() {
        Next(Step::Ready);
        ShotRun& run = *m_stages[m_stage];
        if (!run.act) return;
        // m_busy covers only the time until the queued action starts. It is cleared before act
        // runs, because act may open a nested modal loop in which the ticks must go on working to
        // drive this stage.
        m_busy = true;
        wxTheApp->CallAfter([this, &run] {
            m_busy = false;
            run.act();
        });
    }
    void Fail(const char* what) {
        m_stages[m_stage]->failure = what;
        m_step = Step::Done;
        Stop();
        Close();
    }
    void Close() {
        // A dialog that has already closed must not be ended a second time.
        if (!m_dlg.GetSafeHwnd()) return;
        if (m_close) m_close(m_dlg);
        else m_dlg.EndDialog(IDCANCEL);
    }

    CDialog& m_dlg;
    std::vector<ShotRun*> m_stages;
    std::function<void(CDialog&)> m_close;
    size_t m_stage = 0;
    Step m_step = Step::Shown;
    bool m_busy = false;
    int m_waitedMs = 0;
};
}  // namespace

wxRect ScreenRectOf(const CWnd* wnd) {
    wxWindow* w = wxui::WindowOf(wnd);
    return w ? w->GetScreenRect() : wxRect();
}

double MatchWithModel(const wxImage& shot, const CWnd* wnd) {
    wxWindow* w = wxui::WindowOf(wnd);
    wxImage model = wxui::RenderWindow(wnd);
    if (!w || !model.IsOk() || !shot.IsOk()) return 0;
    // The model image starts at the client area's corner, so the children's screen positions are
    // shifted by it to share the model's coordinates.
    const wxPoint at = w->ClientToScreen(wxPoint(0, 0));
    std::vector<wxRect> children;
    for (wxWindow* c : w->GetChildren())
        if (c->IsShown()) children.push_back(wxRect(c->GetScreenPosition() - at, c->GetSize()));
    long same = 0, total = 0;
    for (int y = 0; y < model.GetHeight(); ++y)
        for (int x = 0; x < model.GetWidth(); ++x) {
            if (std::any_of(children.begin(), children.end(), [&](const wxRect& r) { return r.Contains(x, y); }))
                continue;
            ++total;
            // Pixels off the screen count in the total but never as equal. A childless window with
            // a tenth of its area off the screen reaches 0.90 at most and so misses the default of
            // 0.98.
            const int sx = at.x + x, sy = at.y + y;
            if (sx < 0 || sy < 0 || sx >= shot.GetWidth() || sy >= shot.GetHeight()) continue;
            const unsigned char* a = Pixel(shot, sx, sy);
            const unsigned char* b = Pixel(model, x, y);
            if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) ++same;
        }
    // A window wholly covered by its children has a total of 0; the 1 avoids the division by zero
    // and the result is 0.
    return static_cast<double>(same) / std::max(1L, total);
}

// The colour has red in its lowest byte, so 0x0000FF is pure red. The share is taken of the part
// of the rectangle inside the image, and is 0 when nothing is inside.
double ShareOf(const wxImage& img, wxRect r, unsigned long c) {
    r.Intersect(wxRect(0, 0, img.GetWidth(), img.GetHeight()));
    if (r.IsEmpty()) return 0;
    long hits = 0;
    for (int y = r.y; y <= r.GetBottom(); ++y)
        for (int x = r.x; x <= r.GetRight(); ++x) {
            const unsigned char* p = Pixel(img, x, y);
            if (p[0] == (c & 0xff) && p[1] == ((c >> 8) & 0xff) && p[2] == ((c >> 16) & 0xff)) ++hits;
        }
    return static_cast<double>(hits) / (static_cast<double>(r.width) * r.height);
}

int InkPixels(const wxImage& img, wxRect r, unsigned long background) {
    r.Intersect(wxRect(0, 0, img.GetWidth(), img.GetHeight()));
    int n = 0;
    for (int y = r.y; y <= r.GetBottom(); ++y)
        for (int x = r.x; x <= r.GetRight(); ++x) {
            const unsigned char* p = Pixel(img, x, y);
            const int d = std::abs(p[0] - static_cast<int>(background & 0xff)) +
                std::abs(p[1] - static_cast<int>((background >> 8) & 0xff)) +
                std::abs(p[2] - static_cast<int>((background >> 16) & 0xff));
            // The three channel distances are summed. On white, a grey of 175 gives 3 * 80 = 240
            // and does not count, while a grey of 128 gives 381 and does, so faint edges of
            // letters are left out.
            if (d > 240) ++n;
        }
    return n;
}

std::string DescribeChildren(const CDialog& dlg) {
    std::string out;
    wxWindow* top = wxui::WindowOf(&dlg);
    // Both rectangles are given relative to the dialog's client corner, so the model's and the
    // toolkit's numbers can be compared directly.
    const wxPoint origin = top ? top->ClientToScreen(wxPoint(0, 0)) : wxPoint();
    for (CWnd* c : dlg.GetChildren()) {
        CRect r;
        c->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        char line[400];
        std::snprintf(line, sizeof line, "%5d model %4d,%4d %4dx%-4d", c->GetDlgCtrlID(), r.left, r.top, r.Width(),
                      r.Height());
        out += line;
        if (wxWindow* w = wxui::WindowOf(c)) {
            const wxRect s = w->GetScreenRect();
            std::snprintf(line, sizeof line, "  shown %4d,%4d %4dx%-4d%s", s.x - origin.x, s.y - origin.y, s.width,
                          s.height, w->IsShown() ? "" : " hidden");
            out += line;
        } else {
            out += "  (painted by the dialog)";
        }
        // The text is added outside the fixed buffer, so its length is not limited.
        out += "  \"" + c->GetWindowText() + "\"\n";
    }
    return out;
}

void RunAndShoot(CDialog& dlg, ShotRun& run, std::function<void(CDialog&)> close) {
    RunAndShoot(dlg, std::vector<ShotRun*>{&run}, std::move(close));
}

void RunAndShoot(CDialog& dlg, const std::vector<ShotRun*>& stages, std::function<void(CDialog&)> close) {
    // The runner reads its first stage on the first tick, so an empty list must not open the
    // dialog.
    if (stages.empty()) return;
    Runner runner(dlg, stages, std::move(close));
    // Started before DoModal because that call returns only when the dialog closes; the ticks
    // arrive in its loop.
    runner.Start(20);
    dlg.DoModal();
    // The dialog may close before the last stage is done, and then the timer is still running.
    runner.Stop();
}

}  // namespace screens
