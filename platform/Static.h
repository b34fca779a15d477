#pragma once
// Text statics, pictures and frames.
#include "platform/Wnd.h"

class CStatic : public CWnd {
public:
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // A picture static shows a bitmap resource; the model keeps its name or number.
    void SetBitmapResource(const std::string& name);
    std::string GetBitmapResource() const;

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
