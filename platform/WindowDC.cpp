// Window DCs live in their own unit: they need the window classes' AcquireWindowSink, and
// code that draws only on memory or recording surfaces should not depend on windows.
#include "platform/DC.h"

CPaintDC::CPaintDC(CWnd* wnd) : CDC(AcquireWindowSink(wnd)), m_hWnd(wnd) {
    m_ps.hdc = GetSafeHdc();
    if (DrawSink* sink = GetSink()) m_ps.rcPaint = sink->Bounds();
}

CClientDC::CClientDC(CWnd* wnd) : CDC(AcquireWindowSink(wnd)), m_hWnd(wnd) {}
