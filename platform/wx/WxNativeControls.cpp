// The native controls (edits, rich text, check boxes, radio and push buttons, progress bars,
// plain combo boxes): made from the model, kept in step with it, and what the user does with
// them goes back to it.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DC.h"
#include "platform/Edit.h"
#include "platform/RangeCtrls.h"
#include "platform/RichEdit.h"
#include "platform/WindowImpl.h"
#include "platform/wx/Text1252.h"
#include "platform/wx/WxControlParts.h"
#include "platform/wx/WxDrawSink.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

namespace {

// The colours a control's parent answers for it; false when it leaves the defaults.
bool AskCtlColors(CWnd& wnd, wxColour& text, wxColour& back) {
    WxMeasureSink scratch(CSize(1, 1), FontOfWindow(wnd));
    CDC dc(&scratch);
    HBRUSH brush = RequestCtlColor(wnd, dc);
    if (!brush) return false;
    text = WxColour(dc.GetTextColor());
    back = brush->IsCreated() ? WxColour(brush->Traits().null ? dc.GetBkColor() : brush->Traits().color)
                              : WxColour(dc.GetBkColor());
    if (wnd.GetKind() == WndKind::Edit) back = WxColour(dc.GetBkColor());
    return true;
}

std::string ToModelLines(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string FromModelLines(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}

struct NativeGuard {
    static bool& Busy() {
        static bool busy = false;
        return busy;
    }
    bool was;
    NativeGuard() : was(Busy()) { Busy() = true; }
    ~NativeGuard() { Busy() = was; }
};

void EditToModel(Host& h, wxTextCtrl* t) {
    if (NativeGuard::Busy() || !Alive(h)) return;
    NativeGuard guard;
    bool multi = (h.model->GetStyle() & ES_MULTILINE) != 0;
    std::string typed = FromWx(t->GetValue());
    if (multi) typed = ToModelLines(typed);
    if (typed == h.model->GetWindowText()) return;
    // What the user typed goes through the box's own rules (limit, digits only, case).
    if (auto* edit = dynamic_cast<CEdit*>(h.model)) {
        edit->SetSel(0, -1);
        edit->TypeText(typed);
    } else {
        h.model->SetWindowText(typed);
    }
    DeliverPostedMessages();
    if (!Alive(h)) return;
    std::string now = h.model->GetWindowText();
    if (now != typed) {
        long at = t->GetInsertionPoint();
        t->ChangeValue(ToWx(multi ? FromModelLines(now) : now));
        t->SetInsertionPoint(std::min<long>(at, t->GetLastPosition()));
    }
}

// What a rich text box shows: its runs, tabs and background, and the line on top.
int g_richTextFillings = 0;

struct ShownText : wxClientData {
    std::vector<CRichEditCtrl::Run> runs;
    std::vector<LONG> tabs;
    COLORREF background = 0;
    int firstLine = 0;
};

bool SameFormat(const CRichEditCtrl::Run& a, const CRichEditCtrl::Run& b) {
    return a.color == b.color && a.autoColor == b.autoColor && a.bold == b.bold;
}

// Where the text `now` goes on from the text `shown`: true when it only added text at the end
// (to the last run shown, in its format, or in runs after it), with the run and the offset in
// it where the new text starts.
bool GoesOnFrom(const std::vector<CRichEditCtrl::Run>& shown, const std::vector<CRichEditCtrl::Run>& now,
                size_t& run, size_t& at) {
    run = at = 0;
    if (shown.empty()) return true;
    if (now.size() < shown.size()) return false;
    const size_t last = shown.size() - 1;
    for (size_t i = 0; i < last; ++i)
        if (!SameFormat(shown[i], now[i]) || shown[i].text != now[i].text) return false;
    if (!SameFormat(shown[last], now[last]) || now[last].text.compare(0, shown[last].text.size(), shown[last].text) != 0)
        return false;
    run = last;
    at = shown[last].text.size();
    return true;
}

// A log or a box score is written a line at a time: each line is added to what the box shows,
// so a text of n lines costs n lines of work, not n fillings of the whole box (a long box score
// took seconds to open). Any other change fills the box again.
void SyncRichText(Host& h, wxTextCtrl* t) {
    auto* rich = dynamic_cast<CRichEditCtrl*>(h.model);
    if (!rich) return;
    auto now = std::make_unique<ShownText>();
    now->runs = rich->GetRuns();
    now->tabs = rich->GetTabStops();
    now->background = rich->GetBackgroundColor();
    now->firstLine = rich->GetFirstVisibleLine();
    const auto* before = static_cast<ShownText*>(t->GetClientObject());
    const bool sameLook = before && before->tabs == now->tabs && before->background == now->background;
    size_t run = 0, at = 0;
    const bool goesOn = sameLook && GoesOnFrom(before->runs, now->runs, run, at);
    const bool sameText = goesOn && run + 1 >= now->runs.size() &&
        (now->runs.empty() || at == now->runs.back().text.size());
    if (sameText && before->firstLine == now->firstLine) return;
    const int firstLine = now->firstLine;
    t->SetClientObject(now.release());
    const auto& shown = static_cast<ShownText*>(t->GetClientObject())->runs;
    // The line the model scrolled to goes on top (as far as the text reaches: a log scrolled
    // past its end shows its newest lines).
    if (sameText) {
        ScrollTextToLine(t, firstLine);
        return;
    }
    t->Freeze();
    if (!goesOn) {
        ++g_richTextFillings;
        t->Clear();
        t->SetBackgroundColour(WxColour(rich->GetBackgroundColor()));
        run = at = 0;
    }
    wxArrayInt tabs;
    for (LONG tw : rich->GetTabStops()) tabs.Add(static_cast<int>(tw * 254 / 1440));  // tenths of a millimetre
    const wxFont base = WxFontFor(FontOfWindow(*h.model));
    for (size_t i = run; i < shown.size(); ++i) {
        const CRichEditCtrl::Run& r = shown[i];
        wxTextAttr attr(r.autoColor ? *wxBLACK : WxColour(r.color), WxColour(rich->GetBackgroundColor()));
        wxFont f = base;
        if (r.bold) f.MakeBold();
        attr.SetFont(f);
        if (!tabs.empty()) attr.SetTabs(tabs);
        t->SetDefaultStyle(attr);
        t->AppendText(ToWx(FromModelLines(i == run ? r.text.substr(at) : r.text)));
    }
    t->Thaw();
    // A text shown from its first line keeps its insertion point there: left at the end of the
    // appended text, it would pull the view down to the last line. (A log scrolled on keeps it
    // at its end, with its newest lines.)
    if (firstLine == 0) t->SetInsertionPoint(0);
    if (!ScrollTextToLine(t, firstLine)) t->ShowPosition(0);
}

}  // namespace

int RichTextFillings() { return g_richTextFillings; }

namespace {
// A text box shows its caret unless its model hid it; a read-only rich text box (a log, a box
// score) is only read, and a caret in it would offer typing that goes nowhere.
bool CaretShown(const CWnd& m) {
    if (m.IsCaretHidden()) return false;
    return !(m.GetKind() == WndKind::RichEdit && (m.GetStyle() & ES_READONLY));
}
}  // namespace

void ApplyCtlColors(Host& h) {
    if (!Alive(h) || !h.win) return;
    // Rich text does not ask its parent: it keeps the background set on it.
    if (h.kind == WndKind::RichEdit) return;
    wxColour text, back;
    if (!AskCtlColors(*h.model, text, back)) return;
    bool changed = h.win->GetForegroundColour() != text || h.win->GetBackgroundColour() != back;
    if (h.win->GetForegroundColour() != text) h.win->SetForegroundColour(text);
    if (h.win->GetBackgroundColour() != back) h.win->SetBackgroundColour(back);
    if (changed && h.kind == WndKind::Edit) SetTextBoxColours(h.win, text, back);
}

wxWindow* MakeNative(const HostPtr& host, wxWindow* parent, const wxRect& r) {
    CWnd& m = *host->model;
    DWORD style = m.GetStyle();
    wxWindow* w = nullptr;
    Host* h = host.get();
    switch (m.GetKind()) {
    case WndKind::Edit:
    case WndKind::RichEdit: {
        bool rich = m.GetKind() == WndKind::RichEdit;
        long s = wxTE_NOHIDESEL;
        if (style & ES_MULTILINE) s |= wxTE_MULTILINE;
        if (style & ES_READONLY) s |= wxTE_READONLY;
        if (style & ES_PASSWORD) s |= wxTE_PASSWORD;
        if (style & ES_CENTER) s |= wxTE_CENTRE;
        else if (style & ES_RIGHT) s |= wxTE_RIGHT;
        if (rich) s |= wxTE_RICH2 | wxTE_MULTILINE;
        s |= (style & WS_BORDER) || (m.GetExStyle() & WS_EX_CLIENTEDGE) ? wxBORDER_SUNKEN : wxBORDER_NONE;
        auto* t = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, r.GetPosition(), r.GetSize(), s);
        if (!rich) {
            std::string text = m.GetWindowText();
            t->ChangeValue(ToWx((style & ES_MULTILINE) ? FromModelLines(text) : text));
            t->Bind(wxEVT_TEXT, [h, t](wxCommandEvent&) { EditToModel(*h, t); });
        }
        w = t;
        break;
    }
    case WndKind::Button: {
        DWORD type = style & BS_TYPEMASK;
        wxString label = ToWx(m.GetWindowText());
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
            long s = (type == BS_3STATE || type == BS_AUTO3STATE) ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER
                                                                  : wxCHK_2STATE;
            auto* c = new wxCheckBox(parent, wxID_ANY, label, r.GetPosition(), r.GetSize(), s);
            c->Bind(wxEVT_CHECKBOX, [h](wxCommandEvent&) {
                if (!Alive(*h)) return;
                h->model->SendMessage(BM_CLICK);
                DeliverPostedMessages();
                if (Alive(*h)) SyncNative(*h, WindowChange::Content);
            });
            w = c;
        } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
            // The model keeps the groups; the toolkit's own grouping stays out of it.
            auto* c = new wxRadioButton(parent, wxID_ANY, label, r.GetPosition(), r.GetSize(), wxRB_SINGLE);
            c->Bind(wxEVT_RADIOBUTTON, [h](wxCommandEvent&) {
                if (!Alive(*h)) return;
                h->model->SendMessage(BM_CLICK);
                DeliverPostedMessages();
                if (Alive(*h)) SyncNative(*h, WindowChange::Content);
            });
            w = c;
        } else {
            auto* b = new wxButton(parent, wxID_ANY, label, r.GetPosition(), r.GetSize());
            b->Bind(wxEVT_BUTTON, [h](wxCommandEvent&) {
                if (!Alive(*h)) return;
                h->model->SendMessage(BM_CLICK);
                DeliverPostedMessages();
            });
            w = b;
        }
        break;
    }
    case WndKind::Spin: {
        auto* s = new wxSpinButton(parent, wxID_ANY, r.GetPosition(), r.GetSize(),
                                   (style & UDS_HORZ) ? wxSP_HORIZONTAL : wxSP_VERTICAL);
        // Both arrows stay usable; the model keeps the position.
        s->SetRange(0, 2);
        s->SetValue(1);
        auto press = [h, s](wxSpinEvent& e, int delta) {
            e.Veto();
            s->SetValue(1);
            auto* model = Alive(*h) ? dynamic_cast<CSpinButtonCtrl*>(h->model) : nullptr;
            if (!model) return;
            model->Press(delta);
            DeliverPostedMessages();
        };
        s->Bind(wxEVT_SPIN_UP, [press](wxSpinEvent& e) { press(e, 1); });
        s->Bind(wxEVT_SPIN_DOWN, [press](wxSpinEvent& e) { press(e, -1); });
        w = s;
        break;
    }
    case WndKind::Progress:
        w = new wxGauge(parent, wxID_ANY, 100, r.GetPosition(), r.GetSize(),
                        (style & PBS_VERTICAL) ? wxGA_VERTICAL : wxGA_HORIZONTAL);
        break;
    case WndKind::ComboBox: {
        auto* c = new wxChoice(parent, wxID_ANY, r.GetPosition(), wxSize(r.GetWidth(), -1));
        c->Bind(wxEVT_CHOICE, [h, c](wxCommandEvent&) {
            auto* box = Alive(*h) ? dynamic_cast<CComboBox*>(h->model) : nullptr;
            if (!box || NativeGuard::Busy()) return;
            NativeGuard guard;
            box->Choose(c->GetSelection());
            DeliverPostedMessages();
        });
        w = c;
        break;
    }
    default: break;
    }
    if (!w) return nullptr;
    w->SetFont(WxFontFor(FontOfWindow(m)));
    if (wxRect placed = NativePlacement(m, *w); placed != r) w->SetSize(placed);
    w->Bind(wxEVT_SET_FOCUS, [h, w](wxFocusEvent& e) {
        e.Skip();
        FocusToModel(*h);
        // The model hides a text's caret as it gets the focus (a read-only pane).
        if (Alive(*h) && (h->kind == WndKind::Edit || h->kind == WndKind::RichEdit))
            ShowTextCaret(w, CaretShown(*h->model));
    });
    if (m.GetKind() == WndKind::Edit || m.GetKind() == WndKind::RichEdit) ShowTextCaret(w, CaretShown(m));
    return w;
}

void SyncNative(Host& h, WindowChange what) {
    if (!Alive(h) || !h.win || NativeGuard::Busy()) return;
    NativeGuard guard;
    CWnd& m = *h.model;
    if (what == WindowChange::Font) h.win->SetFont(WxFontFor(FontOfWindow(m)));
    switch (m.GetKind()) {
    case WndKind::Edit: {
        auto* t = static_cast<wxTextCtrl*>(h.win);
        bool multi = (m.GetStyle() & ES_MULTILINE) != 0;
        wxString want = ToWx(multi ? FromModelLines(m.GetWindowText()) : m.GetWindowText());
        if (t->GetValue() != want) t->ChangeValue(want);
        t->SetEditable(!(m.GetStyle() & ES_READONLY));
        break;
    }
    case WndKind::RichEdit: SyncRichText(h, static_cast<wxTextCtrl*>(h.win)); break;
    case WndKind::Button: {
        wxString label = ToWx(m.GetWindowText());
        if (h.win->GetLabel() != label) h.win->SetLabel(label);
        int check = static_cast<int>(m.SendMessage(BM_GETCHECK));
        if (auto* c = dynamic_cast<wxCheckBox*>(h.win))
            c->Set3StateValue(check == BST_CHECKED             ? wxCHK_CHECKED
                                  : check == BST_INDETERMINATE ? wxCHK_UNDETERMINED
                                                               : wxCHK_UNCHECKED);
        else if (auto* rb = dynamic_cast<wxRadioButton*>(h.win)) rb->SetValue(check == BST_CHECKED);
        break;
    }
    case WndKind::Progress:
        if (auto* p = dynamic_cast<CProgressCtrl*>(&m)) {
            int lo = 0, hi = 100;
            p->GetRange(lo, hi);
            auto* g = static_cast<wxGauge*>(h.win);
            int range = std::max(1, hi - lo);
            if (g->GetRange() != range) g->SetRange(range);
            int v = std::max(0, std::min(range, p->GetPos() - lo));
            if (g->GetValue() != v) g->SetValue(v);
        }
        break;
    case WndKind::ComboBox:
        if (auto* box = dynamic_cast<CComboBox*>(&m)) {
            auto* c = static_cast<wxChoice*>(h.win);
            wxArrayString items;
            for (int i = 0; i < box->GetCount(); ++i) items.Add(ToWx(box->GetLBText(i)));
            if (c->GetStrings() != items) c->Set(items);
            if (c->GetSelection() != box->GetCurSel()) c->SetSelection(box->GetCurSel());
        }
        break;
    default: break;
    }
}
