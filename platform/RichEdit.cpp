/*
 * Models a rich-text edit control: the window holds the plain text, and RichState holds a colour
 * and bold format for each character of it. ReplaceSel and WM_SETTEXT change both together; the
 * other methods index the formats by text position, so the two lengths must stay equal. To append
 * coloured text, a caller moves the caret with SetSel, sets the typing format with
 * SetSelectionCharFormat and inserts with ReplaceSel.
 */
#include "platform/RichEdit.h"

#include <algorithm>

#include "platform/WindowImpl.h"

namespace {
struct Format {
    COLORREF color = 0;
    bool autoColor = true;
    bool bold = false;
    bool operator==(const Format& o) const { return color == o.color && autoColor == o.autoColor && bold == o.bold; }
};
struct RichState : ControlState {
    std::vector<Format> formats;  // one per character of the window text
    Format typing;  // what the next inserted text gets
    Format deflt;
    long selStart = 0, selEnd = 0;
    COLORREF background = RGB(255, 255, 255);
    std::vector<LONG> tabs;
    int firstLine = 0;
    DWORD eventMask = 0;
    long limit = 32767;
};
RichState& S(const CRichEditCtrl& r) { return StateOf<RichState>(r); }

// Changes only what dwMask names, so setting bold leaves the colour alone.
void Apply(Format& f, const CHARFORMAT& cf) {
    if (cf.dwMask & CFM_COLOR) {
        f.autoColor = (cf.dwEffects & CFE_AUTOCOLOR) != 0;
        f.color = cf.crTextColor;
    }
    if (cf.dwMask & CFM_BOLD) f.bold = (cf.dwEffects & CFE_BOLD) != 0;
}
}  // namespace

BOOL AfxInitRichEdit() { return TRUE; }
BOOL AfxInitRichEdit2() { return TRUE; }

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("RichEdit20A", "", style, rect, parent, id);
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
    if (readOnly) ModifyStyle(0, ES_READONLY);
    else ModifyStyle(ES_READONLY, 0);
    return TRUE;
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL sysColor, COLORREF color) {
    auto& s = S(*this);
    COLORREF old = s.background;
    s.background = sysColor ? RGB(255, 255, 255) : color;
    Invalidate();
    return old;
}
COLORREF CRichEditCtrl::GetBackgroundColor() const { return S(*this).background; }

void CRichEditCtrl::SetSel(long start, long end) {
    auto& s = S(*this);
    long len = GetTextLength();
    if (start < 0) {
        s.selStart = s.selEnd = len;  // (-1, -1): the caret goes to the end
        return;
    }
    // Clamped to the text and put in order: with 10 characters, (8, 3) selects 3 to 8 and (0, -1)
    // selects everything.
    if (end < 0 || end > len) end = len;
    start = std::min(start, len);
    s.selStart = std::min(start, end);
    s.selEnd = std::max(start, end);
    // A caret inside the text takes on the format of the character before it. At either end the
    // typing format stays as it was.
    if (s.selStart < len && s.selStart == s.selEnd && s.selStart > 0)
        s.typing = s.formats[static_cast<size_t>(s.selStart - 1)];
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
    start = S(*this).selStart;
    end = S(*this).selEnd;
}

void CRichEditCtrl::ReplaceSel(const char* text, BOOL) {
    auto& s = S(*this);
    std::string& t = ImplRef().text;
    std::string ins = text ? text : "";
    long a = std::min<long>(s.selStart, static_cast<long>(t.size()));
    long b = std::min<long>(s.selEnd, static_cast<long>(t.size()));
    t.replace(static_cast<size_t>(a), static_cast<size_t>(b - a), ins);
    // The formats get the same edit as the text. With 2 to 5 selected and 4 characters inserted,
    // three formats go, four copies of the typing format come in at 2, and the caret lands at 6.
    s.formats.erase(s.formats.begin() + a, s.formats.begin() + b);
    s.formats.insert(s.formats.begin() + a, ins.size(), s.typing);
    s.selStart = s.selEnd = a + static_cast<long>(ins.size());
    NotifyChanged(WindowChange::Text);
    Invalidate();
    // Sent last, so a parent that reads the control in its handler finds text, formats and caret
    // in step.
    if (s.eventMask & ENM_CHANGE) NotifyParentCommand(EN_CHANGE);
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf) {
    auto& s = S(*this);
    // With no selection the text keeps its look; the format waits for the next insertion, unless
    // SetSel moves the caret into the text first.
    if (s.selStart == s.selEnd) {
        Apply(s.typing, cf);
        return TRUE;
    }
    for (long i = s.selStart; i < s.selEnd && i < static_cast<long>(s.formats.size()); ++i)
        Apply(s.formats[static_cast<size_t>(i)], cf);
    Invalidate();
    return TRUE;
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const {
    auto& s = S(*this);
    // A selection of mixed formats is reported by its first character alone.
    const Format& f = (s.selStart < s.selEnd) ? s.formats[static_cast<size_t>(s.selStart)] : s.typing;
    cf.dwMask = CFM_COLOR | CFM_BOLD;
    cf.dwEffects = (f.bold ? CFE_BOLD : 0) | (f.autoColor ? CFE_AUTOCOLOR : 0);
    cf.crTextColor = f.color;
    return cf.dwMask;
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf) {
    auto& s = S(*this);
    Apply(s.deflt, cf);
    // Existing characters keep their formats, and so does typing among them; otherwise the new
    // default takes effect at the next WM_SETTEXT.
    if (GetTextLength() == 0) s.typing = s.deflt;
    return TRUE;
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf) {
    if (pf.dwMask & PFM_TABSTOPS) {
        // The cap also matters to GetParaFormat, which copies the whole list into the caller's
        // rgxTabs without a check of its own.
        int n = std::max<int>(0, std::min<int>(pf.cTabCount, MAX_TAB_STOPS));
        S(*this).tabs.assign(pf.rgxTabs, pf.rgxTabs + n);
        Invalidate();
    }
    return TRUE;
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const {
    auto& tabs = S(*this).tabs;
    pf.dwMask = PFM_TABSTOPS;
    pf.cTabCount = static_cast<SHORT>(tabs.size());
    std::copy(tabs.begin(), tabs.end(), pf.rgxTabs);
    return pf.dwMask;
}

long CRichEditCtrl::GetTextLength() const { return static_cast<long>(ImplRef().text.size()); }

int CRichEditCtrl::GetLineCount() const {
    const std::string& t = ImplRef().text;
    // Only newlines count, not wrapping: "a\nb\n" has 3 lines, the last one empty.
    return 1 + static_cast<int>(std::count(t.begin(), t.end(), '\n'));
}

int CRichEditCtrl::GetFirstVisibleLine() const { return S(*this).firstLine; }

void CRichEditCtrl::LineScroll(int lines, int) {
    auto& s = S(*this);
    // Stays between the first and the last line: with 5 lines, scrolling from 3 by 4 stops at 4.
    s.firstLine = std::max(0, std::min(s.firstLine + lines, GetLineCount() - 1));
    Invalidate();
}

int CRichEditCtrl::LineIndex(int line) const {
    const std::string& t = ImplRef().text;
    // A negative line asks for the caret's line, found by counting the newlines before selEnd.
    if (line < 0) {
        long caret = S(*this).selEnd;
        line = static_cast<int>(
            std::count(t.begin(), t.begin() + std::min<long>(caret, static_cast<long>(t.size())), '\n'));
    }
    int at = 0;
    for (int l = 0; l < line; ++l) {
        size_t nl = t.find('\n', static_cast<size_t>(at));
        if (nl == std::string::npos) return -1;
        at = static_cast<int>(nl + 1);
    }
    return at;
}

DWORD CRichEditCtrl::SetEventMask(DWORD mask) {
    DWORD old = S(*this).eventMask;
    S(*this).eventMask = mask;
    return old;
}
DWORD CRichEditCtrl::GetEventMask() const { return S(*this).eventMask; }
void CRichEditCtrl::LimitText(long max) { S(*this).limit = max ? max : 32767; }

std::string CRichEditCtrl::GetSelText() const {
    auto& s = S(*this);
    return ImplRef().text.substr(static_cast<size_t>(s.selStart), static_cast<size_t>(s.selEnd - s.selStart));
}

std::vector<CRichEditCtrl::Run> CRichEditCtrl::GetRuns() const {
    auto& s = S(*this);
    const std::string& t = ImplRef().text;
    std::vector<Run> runs;
    for (size_t i = 0; i < t.size(); ++i) {
        const Format& f = s.formats[i];
        // A new run starts only where the format changes, so the runs joined together give back
        // the full text.
        if (runs.empty() || !(Format{runs.back().color, runs.back().autoColor, runs.back().bold} == f))
            runs.push_back({"", f.color, f.autoColor, f.bold});
        runs.back().text += t[i];
    }
    return runs;
}

std::vector<LONG> CRichEditCtrl::GetTabStops() const { return S(*this).tabs; }

LRESULT CRichEditCtrl::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SETTEXT) {
        const char* t = reinterpret_cast<const char*>(lParam);
        auto& s = S(*this);
        ImplRef().text = t ? t : "";
        // New text drops all earlier formatting. Selection and scroll position return to the
        // start, since the old ones may lie beyond the new text.
        s.formats.assign(ImplRef().text.size(), s.deflt);
        s.typing = s.deflt;
        s.selStart = s.selEnd = 0;
        s.firstLine = 0;
        NotifyChanged(WindowChange::Text);
        Invalidate();
        return TRUE;
    }
    return CWnd::DefWindowProc(msg, wParam, lParam);
}
