#pragma once
// Edit boxes: single or multi-line, with a text limit, read-only, number-only.
//
// The program setting the text (SetWindowText, ReplaceSel) notifies the parent with EN_UPDATE
// and EN_CHANGE, except SetWindowText on a multi-line edit, which notifies nothing. A user's
// typing (TypeText, which the headless driver uses) replaces the selection with the text as
// the box accepts it: only digits in a number-only box, case folded for ES_UPPERCASE /
// ES_LOWERCASE, no line breaks in a single-line box, cut at the limit (EN_MAXTEXT), nothing
// at all in a read-only or disabled box.
#include <string>
#include "platform/Wnd.h"

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetLimitText(UINT max);
    void LimitText(int max = 0) { SetLimitText(static_cast<UINT>(max)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(const char* text, BOOL canUndo = FALSE);
    void Clear();
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    int GetLineCount() const;
    int LineIndex(int line = -1) const;
    int LineLength(int charIndex = -1) const;
    int GetLine(int line, char* buf, int maxCount) const;
    int GetFirstVisibleLine() const;
    void LineScroll(int lines, int chars = 0);

    // What a user typing the text does (the selection is replaced).
    void TypeText(const std::string& text);

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
