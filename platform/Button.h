#pragma once
// Push buttons (owner-drawn ones included), check boxes, radio buttons and group boxes.
#include "platform/Wnd.h"

class CButton : public CWnd {
public:
    BOOL Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    // A user's click: an automatic check box toggles, an automatic radio button is checked and
    // the others of its group cleared, then the parent gets BN_CLICKED. Disabled: nothing.
    void Click();

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
