#pragma once
// The state behind a window. Internal to the platform layer and its backends.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

// Kind-specific content of a control (list rows, combo entries, ...).
struct ControlState {
    virtual ~ControlState() = default;
};

struct WindowImpl {
    CWnd* self = nullptr;
    WndKind kind = WndKind::Window;
    int id = 0;
    CWnd* parent = nullptr;
    CWnd* owner = nullptr;
    std::vector<CWnd*> children;  // in creation (tab) order
    std::vector<std::unique_ptr<CWnd>> owned;  // objects made for template controls
    CRect rect;  // parent client coordinates (screen if top level)
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    CFont* font = nullptr;
    DialogFont fontSpec;
    bool invalid = false;
    bool redraw = true;
    int caretHidden = 0;
    std::unique_ptr<ControlState> state;

    // The content of the kind S, made on first use.
    template <class S>
    S& State() {
        if (!state || !dynamic_cast<S*>(state.get())) state = std::make_unique<S>();
        return *static_cast<S*>(state.get());
    }
};

// The content of a window of the kind S; throws when the object has no window.
template <class S>
S& StateOf(const CWnd& wnd) {
    return wnd.ImplRef().State<S>();
}
