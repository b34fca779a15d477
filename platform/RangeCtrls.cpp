/*
 * Implements three controls that each keep a position within a range, all on the same RangeState
 * record. Every change of position or range passes through Clamp, so the position stays between
 * the bounds. Setting a position from code only updates the control and reports a content change;
 * Drag and Press play the user's part and also send the parent its scroll messages and
 * notifications. Handlers run inside those calls and may destroy the control, which is why IsLive
 * is asked in between.
 */
#include "platform/RangeCtrls.h"

#include <algorithm>

#include "platform/WindowImpl.h"

namespace {
// One record serves all three controls: tic, page and line belong to the slider, base and buddy to
// the spin button, and step to the progress bar.
struct RangeState : ControlState {
    int lo = 0, hi = 100, pos = 0;
    int tic = 1, page = 0, line = 1, step = 10, base = 10;  // page 0: a fifth of the range
    CWnd* buddy = nullptr;
};
RangeState& R(const CWnd& w) { return StateOf<RangeState>(w); }
// The bounds may come in either order: Clamp(12, 10, 0) gives 10 and Clamp(-3, 10, 0) gives 0.
int Clamp(int v, int a, int b) { return std::max(std::min(a, b), std::min(v, std::max(a, b))); }
}  // namespace

// ---- slider ------------------------------------------------------------------------------------

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_trackbar32", "", style, rect, parent, id);
}
void CSliderCtrl::SetRange(int minPos, int maxPos, BOOL) {
    auto& s = R(*this);
    s.lo = minPos;
    s.hi = maxPos;
    // A narrower range pulls the position along: at 80, a new range of 0 to 50 leaves it at 50.
    s.pos = Clamp(s.pos, s.lo, s.hi);
    Invalidate();
}
void CSliderCtrl::GetRange(int& minPos, int& maxPos) const {
    minPos = R(*this).lo;
    maxPos = R(*this).hi;
}
void CSliderCtrl::SetRangeMin(int minPos, BOOL redraw) { SetRange(minPos, R(*this).hi, redraw); }
void CSliderCtrl::SetRangeMax(int maxPos, BOOL redraw) { SetRange(R(*this).lo, maxPos, redraw); }
int CSliderCtrl::GetRangeMin() const { return R(*this).lo; }
int CSliderCtrl::GetRangeMax() const { return R(*this).hi; }
// Goes through the message, so that a direct call and a TBM_SETPOS sent by other code share the
// clamping and repainting in DefWindowProc.
void CSliderCtrl::SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
int CSliderCtrl::GetPos() const { return R(*this).pos; }
void CSliderCtrl::SetTicFreq(int freq) { R(*this).tic = freq; }
int CSliderCtrl::GetTicFreq() const { return R(*this).tic; }
int CSliderCtrl::SetPageSize(int size) {
    int old = GetPageSize();
    R(*this).page = size;
    return old;
}
int CSliderCtrl::GetPageSize() const {
    const auto& s = R(*this);
    if (s.page > 0) return s.page;
    // Range 0 to 100 gives 20. Range 0 to 3 divides down to 0, so the floor of 1 keeps a page step
    // from standing still.
    return std::max(1, (s.hi - s.lo) / 5);
}
int CSliderCtrl::SetLineSize(int size) {
    int old = R(*this).line;
    R(*this).line = size;
    return old;
}
int CSliderCtrl::GetLineSize() const { return R(*this).line; }
void CSliderCtrl::ClearTics(BOOL) {}

void CSliderCtrl::Drag(int pos) {
    if (!IsWindowEnabled()) return;
    SetPos(pos);
    CWnd* p = GetParent();
    if (!p) return;
    UINT msg = (GetStyle() & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    // Read back after SetPos, so the parent is told the clamped position and not the one asked
    // for. It is taken once, so both thumb codes carry the same value even if a handler moves the
    // slider.
    int now = GetPos();
    for (UINT code : {TB_THUMBTRACK, TB_THUMBPOSITION, TB_ENDTRACK}) {
        // The handler of the previous message may have destroyed the slider; its members must not
        // be touched after that.
        if (!IsLive(this)) return;
        p->SendMessage(msg, MAKEWPARAM(code, code == TB_ENDTRACK ? 0 : static_cast<unsigned>(now)),
                       reinterpret_cast<LPARAM>(this));
    }
    if (!IsLive(this)) return;
    NMHDR hdr;
    hdr.code = NM_RELEASEDCAPTURE;
    NotifyParent(hdr);
}

LRESULT CSliderCtrl::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == TBM_GETPOS) return R(*this).pos;
    if (msg == TBM_SETPOS) {
        auto& s = R(*this);
        s.pos = Clamp(static_cast<int>(lParam), s.lo, s.hi);
        NotifyChanged(WindowChange::Content);
        Invalidate();
        return 0;
    }
    return CWnd::DefWindowProc(msg, wParam, lParam);
}

// ---- spin button ------------------------------------------------------------------------------

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_updown32", "", style, rect, parent, id);
}
void CSpinButtonCtrl::SetRange(int lower, int upper) {
    auto& s = R(*this);
    s.lo = lower;
    s.hi = upper;
    s.pos = Clamp(s.pos, lower, upper);
}
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    lower = R(*this).lo;
    upper = R(*this).hi;
}
int CSpinButtonCtrl::SetPos(int pos) {
    auto& s = R(*this);
    int old = s.pos;
    s.pos = Clamp(pos, s.lo, s.hi);
    // The buddy is a plain pointer that this control does not own, so it is checked for being
    // alive before its text is set.
    if (s.buddy && (GetStyle() & UDS_SETBUDDYINT) && IsLive(s.buddy)) s.buddy->SetWindowText(std::to_string(s.pos));
    NotifyChanged(WindowChange::Content);
    return old;
}
int CSpinButtonCtrl::GetPos() const { return R(*this).pos; }
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
    if (error) *error = FALSE;
    return R(*this).pos;
}
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    CWnd* old = R(*this).buddy;
    R(*this).buddy = buddy;
    return old;
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return R(*this).buddy; }
int CSpinButtonCtrl::SetBase(int base) {
    int old = R(*this).base;
    R(*this).base = base;
    return old;
}

void CSpinButtonCtrl::Press(int delta) {
    if (!IsWindowEnabled()) return;
    auto& s = R(*this);
    NMUPDOWN nm;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = s.pos;
    nm.iDelta = delta;
    // The parent is asked before anything moves, so iPos is still the old position. A non-zero
    // answer refuses the step.
    if (NotifyParent(nm.hdr) != 0 || !IsLive(this)) return;
    int lo = std::min(s.lo, s.hi), hi = std::max(s.lo, s.hi);
    // Range and iDelta are read only now because the handler may have changed them; a handler that
    // sets iDelta to 5 makes the step 5.
    int next = s.pos + nm.iDelta;
    if (GetStyle() & UDS_WRAP) {
        // Wrapping lands on the opposite end and drops the excess: in 0 to 10, going from 9 by 3
        // gives 0, not 2. Without UDS_WRAP the clamp in SetPos stops at 10.
        if (next > hi) next = lo;
        else if (next < lo) next = hi;
    }
    SetPos(next);
    if (CWnd* p = GetParent())
        p->SendMessage((GetStyle() & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                       MAKEWPARAM(SB_THUMBPOSITION, static_cast<unsigned>(GetPos())), reinterpret_cast<LPARAM>(this));
}

// ---- progress bar -----------------------------------------------------------------------------

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_progress32", "", style, rect, parent, id);
}
void CProgressCtrl::SetRange32(int lower, int upper) {
    auto& s = R(*this);
    s.lo = lower;
    s.hi = upper;
    s.pos = Clamp(s.pos, lower, upper);
    Invalidate();
}
void CProgressCtrl::GetRange(int& lower, int& upper) const {
    lower = R(*this).lo;
    upper = R(*this).hi;
}
int CProgressCtrl::SetPos(int pos) {
    auto& s = R(*this);
    int old = s.pos;
    s.pos = Clamp(pos, s.lo, s.hi);
    NotifyChanged(WindowChange::Content);
    Invalidate();
    return old;
}
int CProgressCtrl::GetPos() const { return R(*this).pos; }
// A delta past either end stops at that end, since SetPos clamps; only StepIt starts over.
int CProgressCtrl::OffsetPos(int delta) { return SetPos(R(*this).pos + delta); }
int CProgressCtrl::SetStep(int step) {
    int old = R(*this).step;
    R(*this).step = step;
    return old;
}
int CProgressCtrl::StepIt() {
    auto& s = R(*this);
    int old = s.pos;
    int next = s.pos + s.step;
    // Reaching the end exactly does not restart. With range 0 to 100 and step 10, 90 goes to 100,
    // and the following step would be 110 and goes back to 0.
    SetPos(next > std::max(s.lo, s.hi) ? s.lo : next);  // a full bar starts again
    return old;
}
