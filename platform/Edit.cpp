/*
 * Keeps an edit box as one string in the window's model plus an EditState with the selection,
 * limit, modified flag and first visible line. Selection ends are character offsets into that
 * string, with selEnd serving as the caret. Typing is filtered and cut to the limit by TypeText,
 * then spliced in by ReplaceSel, which moves the caret and notifies the parent. WM_SETTEXT instead
 * swaps the whole string and resets the state. Line queries work out the line starts anew from the
 * text on each call, so no line table has to be kept in step.
 */
#include "platform/Edit.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <cctype>

#include "platform/WindowImpl.h"

namespace {
struct EditState : ControlState {
    UINT limit = 30000;
    int selStart = 0;
    int selEnd = 0;
    bool modified = false;
    int firstLine = 0;
};

// Offsets at which the lines begin. "ab\r\ncd" gives {0, 4}; an empty text gives {0}, so there is
// at least one line, and a final '\n' opens an empty last line.
std::vector<int> LineStarts(const std::string& t) {
    std::vector<int> starts{0};
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n') starts.push_back(static_cast<int>(i + 1));
    return starts;
}
}  // namespace

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("EDIT", "", style, rect, parent, id);
}

void CEdit::SetLimitText(UINT max) { SendMessage(EM_SETLIMITTEXT, max); }
UINT CEdit::GetLimitText() const { return StateOf<EditState>(*this).limit; }

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    // The style bit is the only record of the read-only state. TypeText tests it; ReplaceSel does
    // not, so the program can still change the text.
    if (readOnly) ModifyStyle(0, ES_READONLY);
    else ModifyStyle(ES_READONLY, 0);
    return TRUE;
}

void CEdit::SetSel(int start, int end, BOOL) {
    auto& s = StateOf<EditState>(*this);
    int len = GetWindowTextLength();
    if (start < 0) {
        // -1 removes the selection, leaving the caret at the end of the old one.
        s.selStart = s.selEnd = std::min(s.selEnd, len);
        return;
    }
    // A negative or too large end means the end of the text, so (0, -1) selects everything. The
    // pair is stored in ascending order, (4, 2) as 2..4, because ReplaceSel uses the difference as
    // a length.
    if (end < 0 || end > len) end = len;
    start = std::min(start, len);
    s.selStart = std::min(start, end);
    s.selEnd = std::max(start, end);
}

void CEdit::SetSel(DWORD selection, BOOL noScroll) {
    // The words are widened as signed 16-bit numbers, so 0xFFFF arrives as -1 and keeps its
    // special meaning.
    SetSel(static_cast<SHORT>(LOWORD(selection)), static_cast<SHORT>(HIWORD(selection)), noScroll);
}

void CEdit::GetSel(int& start, int& end) const {
    auto& s = StateOf<EditState>(*this);
    start = s.selStart;
    end = s.selEnd;
}

DWORD CEdit::GetSel() const {
    auto& s = StateOf<EditState>(*this);
    return static_cast<DWORD>(MAKELONG(static_cast<unsigned>(s.selStart), static_cast<unsigned>(s.selEnd)));
}

void CEdit::ReplaceSel(const char* text, BOOL) {
    auto& s = StateOf<EditState>(*this);
    std::string t = GetWindowText();
    int a = std::min(s.selStart, static_cast<int>(t.size()));
    int b = std::min(s.selEnd, static_cast<int>(t.size()));
    std::string ins = text ? text : "";
    t.replace(static_cast<size_t>(a), static_cast<size_t>(b - a), ins);
    // Stored directly, not through WM_SETTEXT, whose handler would reset the caret, the modified
    // flag and the first line.
    ImplRef().text = t;
    s.selStart = s.selEnd = a + static_cast<int>(ins.size());
    // Text and caret are both in place before anyone is told, so a handler that reads the box sees
    // the new state.
    NotifyChanged(WindowChange::Text);
    Invalidate();
    NotifyParentCommand(EN_UPDATE);
    NotifyParentCommand(EN_CHANGE);
}

void CEdit::Clear() {
    auto& s = StateOf<EditState>(*this);
    if (s.selStart != s.selEnd) ReplaceSel("");
}

BOOL CEdit::GetModify() const { return StateOf<EditState>(*this).modified ? TRUE : FALSE; }
void CEdit::SetModify(BOOL modified) { StateOf<EditState>(*this).modified = modified != FALSE; }

int CEdit::GetLineCount() const { return static_cast<int>(LineStarts(GetWindowText()).size()); }

int CEdit::LineIndex(int line) const {
    std::string t = GetWindowText();
    auto starts = LineStarts(t);
    if (line < 0) {
        int caret = StateOf<EditState>(*this).selEnd;
        line = 0;
        for (size_t i = 0; i < starts.size(); ++i)
            if (starts[i] <= caret) line = static_cast<int>(i);
    }
    return line < static_cast<int>(starts.size()) ? starts[static_cast<size_t>(line)] : -1;
}

// Takes a character offset, not a line number, and measures the line around it without its break.
// In "ab\r\ncd", offset 1 finds start 0 and the '\n' at 3, steps back over the '\r' and returns 2.
int CEdit::LineLength(int charIndex) const {
    std::string t = GetWindowText();
    if (charIndex < 0) charIndex = StateOf<EditState>(*this).selEnd;
    auto starts = LineStarts(t);
    int start = 0;
    for (int s : starts)
        if (s <= charIndex) start = s;
    size_t end = t.find('\n', static_cast<size_t>(start));
    if (end == std::string::npos) end = t.size();
    if (end > static_cast<size_t>(start) && t[end - 1] == '\r') --end;
    return static_cast<int>(end) - start;
}

int CEdit::GetLine(int line, char* buf, int maxCount) const {
    int start = LineIndex(line);
    if (start < 0 || !buf || maxCount <= 0) return 0;
    int len = std::min(LineLength(start), maxCount);
    std::string t = GetWindowText();
    std::copy(t.begin() + start, t.begin() + start + len, buf);
    return len;  // not terminated, as the edit box does
}

int CEdit::GetFirstVisibleLine() const { return StateOf<EditState>(*this).firstLine; }

void CEdit::LineScroll(int lines, int) {
    auto& s = StateOf<EditState>(*this);
    // The line count is at least 1, so the upper bound cannot drop below 0.
    s.firstLine = std::max(0, std::min(s.firstLine + lines, GetLineCount() - 1));
    Invalidate();
}

void CEdit::TypeText(const std::string& typed) {
    if (!IsWindowEnabled() || (GetStyle() & ES_READONLY)) return;
    DWORD style = GetStyle();
    std::string text;
    for (char c : typed) {
        unsigned char u = static_cast<unsigned char>(c);
        if ((style & ES_NUMBER) && !std::isdigit(u)) continue;
        if (!(style & ES_MULTILINE) && (c == '\r' || c == '\n')) continue;
        if (style & ES_UPPERCASE) c = AsciiUpper(c);
        if (style & ES_LOWERCASE) c = AsciiLower(c);
        text += c;
    }
    auto& s = StateOf<EditState>(*this);
    int len = GetWindowTextLength();
    int selLen = std::max(0, std::min(s.selEnd, len) - std::min(s.selStart, len));
    // Selected characters give their room back: limit 10, length 10 and 3 selected leave room for
    // 3. The result is signed because WM_SETTEXT and ReplaceSel ignore the limit, so the text may
    // already exceed it.
    long long room = static_cast<long long>(s.limit) - (len - selLen);
    bool cut = false;
    if (room < static_cast<long long>(text.size())) {
        text.resize(static_cast<size_t>(std::max(0LL, room)));
        cut = true;
    }
    if (!text.empty() || selLen > 0) {
        ReplaceSel(text.c_str());
        // ReplaceSel leaves this flag alone, so the mark of a user's change is set here.
        s.modified = true;
    }
    if (cut) NotifyParentCommand(EN_MAXTEXT);
}

LRESULT CEdit::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case EM_SETLIMITTEXT: {
        UINT n = static_cast<UINT>(wParam);
        // Zero asks for the largest limit, not for a box that takes nothing.
        StateOf<EditState>(*this).limit = n == 0 ? 0x7FFFFFFE : n;
        return 0;
    }
    case WM_SETTEXT: {
        const char* t = reinterpret_cast<const char*>(lParam);
        ImplRef().text = t ? t : "";
        auto& s = StateOf<EditState>(*this);
        s.selStart = s.selEnd = 0;
        s.modified = false;
        s.firstLine = 0;
        NotifyChanged(WindowChange::Text);
        Invalidate();
        if (!(GetStyle() & ES_MULTILINE)) {
            NotifyParentCommand(EN_UPDATE);
            NotifyParentCommand(EN_CHANGE);
        }
        return TRUE;
    }
    case WM_SETFOCUS: NotifyParentCommand(EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParentCommand(EN_KILLFOCUS); return 0;
    default: return CWnd::DefWindowProc(msg, wParam, lParam);
    }
}
