#include "platform/Loop.h"

#include "platform/Backend.h"

CWaitCursor::CWaitCursor() { CurrentBackend().WaitCursor(true); }
CWaitCursor::~CWaitCursor() { CurrentBackend().WaitCursor(false); }

void PumpWaitingMessages() {
    DeliverPostedMessages();
    CurrentBackend().PumpMessages();
}

void RepaintWaitingWindows() { CurrentBackend().RepaintWindows(); }

BOOL PeekMessage(LPMSG msg, HWND, UINT, UINT, UINT) {
    // The model's posted messages are delivered here; the toolkit's own events are handled
    // by its pump.
    // Everything waiting is delivered here, so the caller's loop ends at once.
    DeliverPostedMessages();
    CurrentBackend().PumpMessages();
    if (msg) *msg = MSG{};
    return FALSE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessage(const MSG* msg) {
    if (msg && CWnd::IsLive(msg->hwnd)) return msg->hwnd->SendMessage(msg->message, msg->wParam, msg->lParam);
    return 0;
}

DWORD GetTickCount() { return CurrentBackend().TickCount(); }
void Sleep(DWORD ms) { CurrentBackend().Sleep(ms); }
