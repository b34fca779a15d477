#pragma once
// Sliders, spin buttons and progress bars: a position within a range.
#include "platform/Wnd.h"

class CSliderCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(int minPos, int maxPos, BOOL redraw = FALSE);
    void GetRange(int& minPos, int& maxPos) const;
    void SetRangeMin(int minPos, BOOL redraw = FALSE);
    void SetRangeMax(int maxPos, BOOL redraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int pos);  // kept within the range
    int GetPos() const;
    void SetTicFreq(int freq);
    int GetTicFreq() const;
    // The page (a click beside the thumb, Page Up/Down) is a fifth of the range until set.
    int SetPageSize(int size);  // returns the previous size
    int GetPageSize() const;
    int SetLineSize(int size);  // returns the previous size (arrow keys)
    int GetLineSize() const;
    void ClearTics(BOOL redraw = FALSE);
    // Model: a user dragging the thumb to pos and letting go: WM_HSCROLL (WM_VSCROLL when
    // vertical) with TB_THUMBTRACK, TB_THUMBPOSITION and TB_ENDTRACK, then NM_RELEASEDCAPTURE.
    void Drag(int pos);

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(int lower, int upper);
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    int GetPos32(BOOL* error = nullptr) const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    int SetBase(int base);
    // Model: a user pressing an arrow: UDN_DELTAPOS to the parent (a non-zero result refuses
    // the change), then the position moves by delta within the range (wrapping with UDS_WRAP),
    // the buddy shows it (UDS_SETBUDDYINT) and the parent gets WM_VSCROLL (WM_HSCROLL if
    // UDS_HORZ) with SB_THUMBPOSITION.
    void Press(int delta);
};

class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);  // returns the previous position
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();
};
