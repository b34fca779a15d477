#pragma once
// Finding the model dialog a real window shows, and checking a dialog's layout: every control
// inside the client area and none over another (group boxes hold others and are left out).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Dialog.h"
#include "platform/wx/WxBackend.h"
#include "ScreenCheck.h"

#include <wx/toplevel.h>

// True once a T is shown on the screen; `out` is set to it.
template <class T>
bool Showing(T*& out) {
    out = ShownDialog<T>();
    return out && wxui::WindowOf(out)->IsShownOnScreen();
}

inline std::vector<std::string> LayoutFaults(const CDialog& dlg) {
    CRect client;
    dlg.GetClientRect(&client);
    std::vector<std::pair<CRect, std::string>> placed;
    std::vector<std::string> faults;
    for (CWnd* c : dlg.GetChildren()) {
        if (!c->IsWindowVisible()) continue;
        CRect r;
        c->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        const std::string name = std::to_string(c->GetDlgCtrlID()) + " \"" + c->GetWindowText() + "\"";
        if (r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom)
            faults.push_back(name + " lies outside the dialog");
        if (c->GetKind() == WndKind::Button && (c->GetStyle() & 0xF) == BS_GROUPBOX) continue;
        for (const auto& p : placed)
            if (std::max(p.first.left, r.left) < std::min(p.first.right, r.right) &&
                std::max(p.first.top, r.top) < std::min(p.first.bottom, r.bottom))
                faults.push_back(name + " overlaps " + p.second);
        placed.push_back({r, name});
    }
    return faults;
}
