#pragma once
// Services of the event loop: the wait cursor, pumping messages during long jobs, the tick
// count and sleeping. Headless, pumping delivers posted messages only, the cursor is counted,
// and the tick count is the driver's clock.
#include "platform/Messages.h"
#include "platform/Wnd.h"

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() {}
};

// Lets the display process what is waiting (a long job calls it between steps).
void PumpWaitingMessages();
// Lets the windows repaint during a long job that must take no input: only painting and
// sizing are handled; keys, clicks, timers and posted messages wait for the event loop.
void RepaintWaitingWindows();
BOOL PeekMessage(LPMSG msg, HWND wnd, UINT filterMin, UINT filterMax, UINT removeMsg);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
DWORD GetTickCount();
void Sleep(DWORD ms);
