/*
 * A CStatic is a plain window with a bitmap name in its control state, and it paints itself on
 * WM_PAINT. Only the text types draw anything here; every other message goes on to CWnd.
 */
#include "platform/Static.h"

#include "platform/Gdi.h"
#include "platform/WindowImpl.h"

namespace {
struct StaticState : ControlState {
    std::string bitmap;
};
}  // namespace

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("STATIC", text, style, rect, parent, id);
}

void CStatic::SetBitmapResource(const std::string& name) {
    StateOf<StaticState>(*this).bitmap = name;
    Invalidate();
}

std::string CStatic::GetBitmapResource() const {
    auto& s = StateOf<StaticState>(*this);
    // A picture static that was never given a name reports its window text as the name.
    if (s.bitmap.empty() && (GetStyle() & SS_TYPEMASK) == SS_BITMAP) return GetWindowText();
    return s.bitmap;
}

LRESULT CStatic::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT) return CWnd::DefWindowProc(msg, wParam, lParam);
    // Text statics paint in the colours their parent answers for them.
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    DWORD type = GetStyle() & SS_TYPEMASK;
    if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) {
        HBRUSH brush = RequestCtlColor(*this, dc);
        if (brush) dc.FillRect(&r, brush);
        UINT format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
        // Vertical centring works on a single line only, so this style rules out word wrapping.
        if (GetStyle() & SS_CENTERIMAGE) format |= DT_VCENTER | DT_SINGLELINE;
        else if (type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE) format |= DT_WORDBREAK;
        if (GetStyle() & SS_NOPREFIX) format |= DT_NOPREFIX;
        dc.DrawText(GetWindowText(), &r, format);
    }
    // Cleared for the types that draw nothing too, so they don't stay marked for painting.
    ImplRef().invalid = false;
    return 0;
}
