#include "platform/Static.h"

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
    if (s.bitmap.empty() && (GetStyle() & SS_TYPEMASK) == SS_BITMAP) return GetWindowText();
    return s.bitmap;
}
