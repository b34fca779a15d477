#pragma once
// Rich text: a text whose characters carry a colour and a bold flag, with paragraph tab
// stops (twips), a background colour, read-only, a selection and scrolling by lines.
// Text is appended by moving the selection to the end, setting the selection's character
// format (the format of what is typed next when the selection is empty) and replacing the
// empty selection.
#include <string>
#include <vector>
#include "platform/Edit.h"

constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;
constexpr DWORD CFE_BOLD = 0x00000001;
constexpr DWORD CFE_ITALIC = 0x00000002;
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;
constexpr DWORD PFM_TABSTOPS = 0x00000010;
constexpr DWORD PFM_ALIGNMENT = 0x00000008;
constexpr int MAX_TAB_STOPS = 32;
constexpr DWORD ENM_CHANGE = 0x00000001;
constexpr DWORD ENM_SELCHANGE = 0x00080000;
constexpr UINT SCF_DEFAULT = 0x0000;
constexpr UINT SCF_SELECTION = 0x0001;
constexpr UINT SCF_ALL = 0x0004;

struct CHARFORMAT {
    UINT cbSize = sizeof(CHARFORMAT);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0;
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    char szFaceName[32] = {};
};
using CHARFORMAT2 = CHARFORMAT;

struct PARAFORMAT {
    UINT cbSize = sizeof(PARAFORMAT);
    DWORD dwMask = 0;
    WORD wNumbering = 0;
    WORD wEffects = 0;
    LONG dxStartIndent = 0;
    LONG dxRightIndent = 0;
    LONG dxOffset = 0;
    WORD wAlignment = 0;
    SHORT cTabCount = 0;
    LONG rgxTabs[MAX_TAB_STOPS] = {};
};
using PARAFORMAT2 = PARAFORMAT;

BOOL AfxInitRichEdit();
BOOL AfxInitRichEdit2();

class CRichEditCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    COLORREF SetBackgroundColor(BOOL sysColor, COLORREF color);  // returns the previous one
    COLORREF GetBackgroundColor() const;
    void SetSel(long start, long end);
    void GetSel(long& start, long& end) const;
    void ReplaceSel(const char* text, BOOL canUndo = FALSE);
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    BOOL SetWordCharFormat(CHARFORMAT& cf) { return SetSelectionCharFormat(cf); }
    BOOL SetParaFormat(PARAFORMAT& pf);
    DWORD GetParaFormat(PARAFORMAT& pf) const;
    long GetTextLength() const;
    int GetLineCount() const;
    int GetFirstVisibleLine() const;
    void LineScroll(int lines, int chars = 0);
    int LineIndex(int line = -1) const;
    DWORD SetEventMask(DWORD mask);
    DWORD GetEventMask() const;
    void LimitText(long max = 0);
    std::string GetSelText() const;

    // Model: the text in runs of one format, for checks.
    struct Run {
        std::string text;
        COLORREF color = 0;
        bool autoColor = true;
        bool bold = false;
    };
    std::vector<Run> GetRuns() const;
    std::vector<LONG> GetTabStops() const;  // twips

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
