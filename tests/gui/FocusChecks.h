#pragma once
// What the keyboard tests look for on the screen: the message box of a title, and the focus
// frame a drawn control paints 4 pixels inside its edge.
#include <string>

#include "controls/MessageDlg.h"
#include "platform/Wnd.h"
#include "platform/wx/WxBackend.h"

#include <wx/image.h>
#include <wx/toplevel.h>

// The shown dialog whose model's frame carries the title (the message box has no caption).
inline CWnd* ShownMessage(const std::string& title) {
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown())
            if (CWnd* m = wxui::ModelOf(w); m && m->GetDlgItem(CMessageDlg::kTitleId) &&
                m->GetDlgItem(CMessageDlg::kTitleId)->GetWindowText() == title)
                return m;
    return nullptr;
}

// The share of the pixels on the frame 4 pixels inside a control where the screen shows what
// the control's paint handler draws now (a drawn button's focus frame runs there).
inline double FocusRingMatch(const wxImage& shot, const CWnd* wnd, const wxImage& model) {
    wxWindow* w = wxui::WindowOf(wnd);
    if (!w || !model.IsOk()) return 0;
    const wxPoint at = w->ClientToScreen(wxPoint(0, 0));
    const int left = 4, top = 4, right = model.GetWidth() - 5, bottom = model.GetHeight() - 5;
    int same = 0, total = 0;
    auto pixel = [&](int x, int y) {
        const int sx = at.x + x, sy = at.y + y;
        ++total;
        if (sx < 0 || sy < 0 || sx >= shot.GetWidth() || sy >= shot.GetHeight()) return;
        const unsigned char* a = shot.GetData() + 3 * (static_cast<size_t>(sy) * shot.GetWidth() + sx);
        const unsigned char* b = model.GetData() + 3 * (static_cast<size_t>(y) * model.GetWidth() + x);
        if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) ++same;
    };
    for (int x = left; x <= right; ++x) pixel(x, top), pixel(x, bottom);
    for (int y = top + 1; y < bottom; ++y) pixel(left, y), pixel(right, y);
    return total ? static_cast<double>(same) / total : 0;
}

// Share of the ring's pixels where two paintings of a control differ.
inline double RingDifference(const wxImage& a, const wxImage& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return 0;
    const int right = a.GetWidth() - 5, bottom = a.GetHeight() - 5;
    int differ = 0, total = 0;
    auto pixel = [&](int x, int y) {
        ++total;
        const size_t k = 3 * (static_cast<size_t>(y) * a.GetWidth() + x);
        differ += a.GetData()[k] != b.GetData()[k] || a.GetData()[k + 1] != b.GetData()[k + 1] ||
            a.GetData()[k + 2] != b.GetData()[k + 2];
    };
    for (int x = 4; x <= right; ++x) pixel(x, 4), pixel(x, bottom);
    for (int y = 5; y < bottom; ++y) pixel(4, y), pixel(right, y);
    return total ? static_cast<double>(differ) / total : 0;
}
