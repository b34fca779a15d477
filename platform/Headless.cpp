/*
 * Plays modal runs from scripted drivers and keeps timers, messages and drawing in memory, so
 * screens run without a display or real time. A Driver queues itself when constructed; a dialog or
 * box that opens pops the front one, plays or searches its steps and adds to the run records. Time
 * stands still until Advance moves it, firing due timers and delivering posted messages. All of
 * this lives in the one backend object behind Headless(), so state carries over from one run to
 * the next until Reset clears it.
 */
#include "platform/Headless.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/WindowImpl.h"

#include "platform/Gdi.h"

namespace headless {

namespace {

// due is an absolute clock value and elapse the interval added to it after each firing. order
// grows with each TimerSet call and settles which of two timers due at the same moment goes first.
struct Timer {
    UINT elapse = 10;
    DWORD due = 0;
    unsigned long long order = 0;
    CWnd::TIMERPROC proc = nullptr;
};

class HeadlessBackend : public Backend {
public:
    // Not owned: the drivers belong to whoever declared them, and ~Driver takes a still queued one
    // out.
    std::deque<Driver*> drivers;
    std::vector<ShownMessage> messages;
    std::vector<ModalRecord> runs;
    std::map<std::pair<const CWnd*, UINT_PTR>, Timer> timers;
    unsigned long long timerOrder = 0;
    DWORD now = 0;
    int waitDepth = 0;
    std::map<const CWnd*, std::unique_ptr<RecordingSink>> sinks;

    // The driver leaves the queue before its steps run, so a box opened by one of those steps gets
    // the next driver and not this one again. Null means the run has no script and falls back to
    // its closing answer.
    Driver* TakeDriver() {
        if (drivers.empty()) return nullptr;
        Driver* d = drivers.front();
        drivers.pop_front();
        d->MarkTaken();
        return d;
    }

    // Timers and sinks are keyed by window address. Dropping them here keeps a later window at the
    // same address from inheriting them.
    void WindowDestroyed(CWnd* wnd) override {
        for (auto it = timers.begin(); it != timers.end();)
            it = it->first.first == wnd ? timers.erase(it) : std::next(it);
        sinks.erase(wnd);
    }

    // Carries timers and recorded drawing over when another CWnd object takes the window's place.
    // Timers keep their due time and order, so the switch neither delays nor reorders them.
    void WindowSubclassed(CWnd* from, CWnd* to) override {
        // Map keys are const, so entries are taken out first and inserted again under the new
        // address after the loop, which then never walks over entries it has just added.
        std::vector<std::pair<UINT_PTR, Timer>> moved;
        for (auto it = timers.begin(); it != timers.end();) {
            if (it->first.first == from) {
                moved.emplace_back(it->first.second, it->second);
                it = timers.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& m : moved) timers[{to, m.first}] = m.second;
        auto it = sinks.find(from);
        if (it != sinks.end()) {
            auto sink = std::move(it->second);
            sinks.erase(it);
            sinks[to] = std::move(sink);
        }
    }

    // The sink is created at the first request with the client size and reused afterwards. Its
    // bounds are refreshed on each call, so a resized window draws within its current client area.
    DrawSink* Surface(CWnd* wnd) override {
        auto& s = sinks[wnd];
        CRect client;
        wnd->GetClientRect(&client);
        if (!s) s = std::make_unique<RecordingSink>(client.Width(), client.Height());
        s->SetBounds(client);
        return s.get();
    }

    void RunModal(CDialog& dlg) override {
        ModalRecord rec;
        rec.what = "dialog " + std::to_string(dlg.GetDlgCtrlID()) + " \"" + dlg.GetWindowText() + "\"";
        Driver* d = TakeDriver();
        rec.hadDriver = d != nullptr;
        // The record goes in before the steps run, so an outer dialog precedes the boxes it opens.
        // It is reached by index later because nested runs append to the vector and may reallocate
        // it.
        size_t index = runs.size();
        runs.push_back(rec);
        if (d) {
            for (const Driver::Step& step : d->Steps()) {
                // Tested before each step, since the previous one may have ended or destroyed the
                // dialog; the steps left over are then neither run nor counted.
                if (dlg.HasEnded() || !CWnd::IsLive(&dlg)) break;
                d->CountStep();
                if (step.kind == Driver::Step::Action) step.run(dlg);
                else if (step.kind == Driver::Step::Reply) End(dlg, step.id);
                else throw DriverError("a common-dialog answer was given to " + rec.what);
                // Lets the next step see the effect of messages this one posted.
                DeliverPostedMessages();
            }
        }
        // Out of steps, or no driver: send what Escape would, so the dialog's own cancel handler
        // gets its chance first. A handler that refuses to close leads to the forced end below.
        if (!dlg.HasEnded() && CWnd::IsLive(&dlg)) dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        if (!dlg.HasEnded()) {
            runs[index].forcedEnd = true;
            dlg.EndDialog(IDCANCEL);
        }
        runs[index].result = dlg.GetModalResult();
    }

    static bool HasButton(UINT type, int id) {
        switch (type & MB_TYPEMASK) {
        case MB_OK: return id == IDOK;
        case MB_OKCANCEL: return id == IDOK || id == IDCANCEL;
        case MB_ABORTRETRYIGNORE: return id == IDABORT || id == IDRETRY || id == IDIGNORE;
        case MB_YESNOCANCEL: return id == IDYES || id == IDNO || id == IDCANCEL;
        case MB_YESNO: return id == IDYES || id == IDNO;
        case MB_RETRYCANCEL: return id == IDRETRY || id == IDCANCEL;
        default: return id == IDOK;
        }
    }

    // The default covers the types with a Cancel button.
    static int CloseAnswer(UINT type) {
        switch (type & MB_TYPEMASK) {
        case MB_OK: return IDOK;
        case MB_YESNO: return IDNO;
        case MB_ABORTRETRYIGNORE: return IDABORT;
        default: return IDCANCEL;
        }
    }

    int MessageBox(CWnd*, const std::string& text, const std::string& caption, UINT type) override {
        Driver* d = TakeDriver();
        // The closing answer stands unless the driver holds a Reply step. The first Reply decides;
        // steps of other kinds are passed over without being counted.
        int answer = CloseAnswer(type);
        if (d) {
            for (const Driver::Step& step : d->Steps())
                if (step.kind == Driver::Step::Reply) {
                    d->CountStep();
                    answer = step.id;
                    // Escape on a box with only OK answers OK.
                    if (answer == IDCANCEL && (type & MB_TYPEMASK) == MB_OK) answer = IDOK;
                    // Checked after the Escape mapping, so IDCANCEL passes on an MB_OK box but
                    // throws on an MB_YESNO one. The throw comes before the box is recorded.
                    if (!HasButton(type, answer))
                        throw DriverError("message box \"" + caption + "\" / \"" + text + "\" has no button " +
                                          std::to_string(step.id));
                    break;
                }
        }
        messages.push_back({caption, text, type, answer, false});
        runs.push_back({"message box \"" + caption + "\"", d != nullptr, false, answer});
        return answer;
    }

    // For dialogs the program shows itself: this adds a message with answer 0, but takes no driver
    // and adds no run record, as the dialog's own modal run does both.
    void MessageShown(const std::string& title, const std::string& text, UINT type) override {
        messages.push_back({title, text, type, 0, true});
    }

    // Finds the first step of the wanted kind and counts just that one. The pointer leads into the
    // driver's own step list, so it must be used while the driver lives. Null, for no driver or no
    // match, makes the common dialogs answer IDCANCEL and leave the request as it came.
    const Driver::Step* AnswerStep(Driver* d, Driver::Step::Kind kind) {
        if (!d) return nullptr;
        for (const Driver::Step& step : d->Steps())
            if (step.kind == kind) {
                d->CountStep();
                return &step;
            }
        return nullptr;
    }

    int FileDialog(CWnd*, FileDialogRequest& request) override {
        Driver* d = TakeDriver();
        const Driver::Step* s = AnswerStep(d, Driver::Step::File);
        int r = s ? IDOK : IDCANCEL;
        if (s) request.fileName = s->text;
        runs.push_back({request.open ? "file open dialog" : "file save dialog", d != nullptr, false, r});
        return r;
    }

    int ColorDialog(CWnd*, ColorDialogRequest& request) override {
        Driver* d = TakeDriver();
        const Driver::Step* s = AnswerStep(d, Driver::Step::Color);
        int r = s ? IDOK : IDCANCEL;
        if (s) request.color = s->color;
        runs.push_back({"colour dialog", d != nullptr, false, r});
        return r;
    }

    int PrintDialog(CWnd*, PrintDialogRequest& request) override {
        Driver* d = TakeDriver();
        const Driver::Step* s = AnswerStep(d, Driver::Step::PrintJob);
        int r = s ? IDOK : IDCANCEL;
        if (s) request.copies = s->copies;
        runs.push_back({"print dialog", d != nullptr, false, r});
        return r;
    }

    // Setting an existing id again restarts it: the interval, callback and order are replaced and
    // the due time counts from now. Intervals below 10 ms are raised to 10, which also keeps
    // Advance from looping forever on an interval of 0.
    void TimerSet(CWnd* wnd, UINT_PTR id, UINT elapse, CWnd::TIMERPROC proc) override {
        Timer& t = timers[{wnd, id}];
        t.elapse = std::max<UINT>(elapse, 10);
        t.due = now + t.elapse;
        t.order = ++timerOrder;
        t.proc = proc;
    }

    bool TimerKilled(CWnd* wnd, UINT_PTR id) override { return timers.erase({wnd, id}) > 0; }

    DWORD TickCount() override { return now; }

    void WaitCursor(bool on) override {
        // An "off" without a matching "on" is ignored, so the depth stays at 0 or above.
        if (on) ++waitDepth;
        else if (waitDepth > 0) --waitDepth;
    }

    // Fires the earliest due timer again and again until none is due by the target, so timers
    // interleave as they would in real time. From clock 0 with intervals 10 and 25, Advance(30)
    // fires at 10, 20, 25 and 30; a timer due exactly at the target still fires.
    void Advance(DWORD ms) {
        DWORD target = now + ms;
        for (;;) {
            // The search starts over on each round because a handler may have set or killed
            // timers.
            auto next = timers.end();
            for (auto it = timers.begin(); it != timers.end(); ++it) {
                if (it->second.due > target) continue;
                if (next == timers.end() || it->second.due < next->second.due ||
                    (it->second.due == next->second.due && it->second.order < next->second.order))
                    next = it;
            }
            if (next == timers.end()) break;
            CWnd* wnd = const_cast<CWnd*>(next->first.first);
            UINT_PTR id = next->first.second;
            now = std::max(now, next->second.due);
            // Rescheduled, and the callback copied, before the handler runs: the handler may kill
            // this timer, which would leave the iterator dangling. Adding to the old due time
            // keeps the firings evenly spaced.
            next->second.due += next->second.elapse;
            CWnd::TIMERPROC proc = next->second.proc;
            if (proc) proc(wnd, WM_TIMER, id, now);
            else if (CWnd::IsLive(wnd)) wnd->SendMessage(WM_TIMER, id);
            DeliverPostedMessages();
        }
        now = target;
    }
};

// Built at first use, so a Driver constructed during static initialisation still finds its queue.
HeadlessBackend& Headless() {
    static HeadlessBackend backend;
    return backend;
}

}  // namespace

Backend& TheBackend() { return Headless(); }

// ---- Driver -----------------------------------------------------------------------------------

Driver::Driver() { Headless().drivers.push_back(this); }

// A driver no run has taken is still queued and would leave a dangling pointer behind. For one
// already taken, nothing matches and the queue is unchanged.
Driver::~Driver() {
    auto& q = Headless().drivers;
    q.erase(std::remove(q.begin(), q.end(), this), q.end());
}

Driver& Driver::Add(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}

// Wraps a callback as an Action step. It runs later, inside RunModal, so the builders below
// capture their arguments by value.
static Driver::Step ActionStep(std::string what, std::function<void(CWnd&)> run) {
    Driver::Step s;
    s.kind = Driver::Step::Action;
    s.what = std::move(what);
    s.run = std::move(run);
    return s;
}

// The headless:: prefix is needed: inside the class a plain Click would name this member and not
// the free function that acts on the window.
Driver& Driver::Click(int id) {
    return Add(ActionStep("click " + std::to_string(id), [id](CWnd& w) { headless::Click(w, id); }));
}
Driver& Driver::Type(int id, const std::string& text) {
    return Add(ActionStep("type in " + std::to_string(id), [id, text](CWnd& w) { headless::Type(w, id, text); }));
}
Driver& Driver::Focus(int id) {
    return Add(ActionStep("focus " + std::to_string(id), [id](CWnd& w) { headless::Focus(w, id); }));
}
Driver& Driver::ClickRow(int id, int row, int column) {
    return Add(ActionStep("click row", [=](CWnd& w) { headless::ClickRow(w, id, row, column); }));
}
Driver& Driver::DoubleClickRow(int id, int row, int column) {
    return Add(ActionStep("double-click row", [=](CWnd& w) { headless::DoubleClickRow(w, id, row, column); }));
}
Driver& Driver::ColumnClick(int id, int column) {
    return Add(ActionStep("column click", [=](CWnd& w) { headless::ColumnClick(w, id, column); }));
}
Driver& Driver::ListKey(int id, UINT vkey) {
    return Add(ActionStep("list key", [=](CWnd& w) { headless::ListKey(w, id, vkey); }));
}
Driver& Driver::ListReturn(int id) {
    return Add(ActionStep("list return", [=](CWnd& w) { headless::ListReturn(w, id); }));
}
Driver& Driver::SelectCombo(int id, int index) {
    return Add(ActionStep("select combo", [=](CWnd& w) { headless::SelectCombo(w, id, index); }));
}
Driver& Driver::SelectComboText(int id, const std::string& text) {
    return Add(ActionStep("select combo text", [=](CWnd& w) { headless::SelectComboText(w, id, text); }));
}
Driver& Driver::Slide(int id, int pos) {
    return Add(ActionStep("slide", [=](CWnd& w) { headless::Slide(w, id, pos); }));
}
Driver& Driver::Spin(int id, int delta) {
    return Add(ActionStep("spin", [=](CWnd& w) { headless::Spin(w, id, delta); }));
}
Driver& Driver::Advance(DWORD ms) {
    return Add(ActionStep("advance", [ms](CWnd&) { AdvanceClock(ms); }));
}
Driver& Driver::SysCommand(UINT command) {
    return Add(ActionStep("system command", [command](CWnd& w) { headless::SysCommand(w, command); }));
}
Driver& Driver::Do(std::function<void(CWnd&)> step, const std::string& what) {
    return Add(ActionStep(what, std::move(step)));
}
// One step serves both uses: in a dialog RunModal passes the id to the free End function, while in
// a message box the id is the answer itself.
Driver& Driver::End(int id) {
    Step s;
    s.kind = Step::Reply;
    s.what = "end " + std::to_string(id);
    s.id = id;
    return Add(std::move(s));
}
Driver& Driver::Answer(int id) { return End(id); }
// Only a file dialog accepts this step; a dialog run that reaches it throws DriverError, and a
// message box skips it.
Driver& Driver::ChooseFile(const std::string& path) {
    Step s;
    s.kind = Step::File;
    s.what = "choose file";
    s.text = path;
    return Add(std::move(s));
}
Driver& Driver::ChooseColor(COLORREF color) {
    Step s;
    s.kind = Step::Color;
    s.what = "choose colour";
    s.color = color;
    return Add(std::move(s));
}
Driver& Driver::Print(int copies) {
    Step s;
    s.kind = Step::PrintJob;
    s.what = "print";
    s.copies = copies;
    return Add(std::move(s));
}

// ---- clock and records ----------------------------------------------------------------------

void AdvanceClock(DWORD ms) { Headless().Advance(ms); }
DWORD Now() { return Headless().now; }
bool HasTimer(const CWnd* wnd, UINT_PTR id) { return Headless().timers.count({wnd, id}) > 0; }
size_t TimerCount() { return Headless().timers.size(); }
const std::vector<ShownMessage>& Messages() { return Headless().messages; }
const std::vector<ModalRecord>& ModalRuns() { return Headless().runs; }
int PendingDrivers() { return static_cast<int>(Headless().drivers.size()); }
int WaitCursorDepth() { return Headless().waitDepth; }

// Looks up with find, so asking about an unpainted window creates no sink. The backend owns the
// result, which is gone once the window is destroyed or Reset is called.
RecordingSink* SinkOf(const CWnd* wnd) {
    auto it = Headless().sinks.find(wnd);
    return it == Headless().sinks.end() ? nullptr : it->second.get();
}

void Paint(CWnd& wnd) {
    // Cleared first, so the sink ends up holding this paint alone and not earlier drawing as well.
    if (RecordingSink* s = SinkOf(&wnd)) s->Clear();
    wnd.Invalidate();
    wnd.UpdateWindow();
    for (CWnd* child : wnd.GetChildren())
        if (CWnd::IsLive(child) && (child->GetStyle() & WS_VISIBLE)) Paint(*child);
}

// The handler sets its colours on the DC it is given, so the request has to come before the
// getters. The scratch sink keeps this query out of the window's recorded drawing.
ColorAnswer AskColor(CWnd& wnd) {
    RecordingSink scratch;
    CDC dc(&scratch);
    ColorAnswer a;
    a.kind = CtlColorKindOf(wnd);
    a.brush = RequestCtlColor(wnd, dc);
    a.text = dc.GetTextColor();
    a.background = dc.GetBkColor();
    a.bkMode = dc.GetBkMode();
    return a;
}

// Queued drivers are forgotten, not deleted, and their destructors cope with being absent from the
// queue. timerOrder runs on, which is harmless because order values are only compared with each
// other.
void Reset() {
    auto& h = Headless();
    h.drivers.clear();
    h.messages.clear();
    h.runs.clear();
    h.timers.clear();
    h.now = 0;
    h.waitDepth = 0;
    h.sinks.clear();
}

}  // namespace headless
