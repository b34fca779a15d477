#pragma once
// Device contexts: the drawing state (selected pen, brush, font and bitmap, colours,
// background mode, current position, clip rectangle, saved states) over a DrawSink.
//
// A CDC is a handle to shared drawing state: Attach(HDC) makes a second CDC work on the same
// state (owner-draw code attaches to the DC it is handed), and HDC is simply the CDC the
// state was made for. Coordinates are device pixels; MM_TEXT is the only mapping mode that
// changes nothing, and the others are remembered but not applied (nothing draws in them).
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawSink.h"
#include "platform/GdiObjects.h"
#include "platform/Types.h"

// DrawText format flags. Left and top are the defaults (0).
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;

struct DOCINFO {
    int cbSize = sizeof(DOCINFO);
    const char* lpszDocName = nullptr;
    const char* lpszOutput = nullptr;
    const char* lpszDatatype = nullptr;
    DWORD fwType = 0;
};

struct DCImpl;
class CWnd;

class CDC {
public:
    CDC();
    // Draws on a surface the caller owns and keeps alive while the DC is in use.
    explicit CDC(DrawSink* sink);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Handles.
    HDC GetSafeHdc() const;
    static CDC* FromHandle(HDC hdc) { return hdc; }
    BOOL Attach(HDC hdc);
    HDC Detach();
    BOOL AttachSink(DrawSink* sink);
    // A memory DC drawing into bitmaps (see BitmapSink); the DC argument may be null.
    BOOL CreateCompatibleDC(CDC* dc);
    // Only the "DISPLAY" driver exists: an information context of the screen's format.
    BOOL CreateDC(const char* driver, const char* device, const char* output, const void* initData);
    BOOL CreateIC(const char* driver, const char* device, const char* output, const void* initData);
    // Ends this DC's use of the state; a printer DC made by CreatePrinterDC is released.
    BOOL DeleteDC();
    bool IsMemoryDC() const;
    int CurrentBitmapBits() const;
    // The surface; null for a DC without one. Tests reach a memory DC's record through it.
    DrawSink* GetSink() const;

    // Objects. Each returns the object selected before, or null when the object cannot be
    // selected (not created; a bitmap into a DC that is not a memory DC).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    int SelectObject(CRgn* region);  // as SelectClipRgn
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // Colours and modes.
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetMapMode(int mode);
    int GetMapMode() const;
    int GetDeviceCaps(int index) const;

    // Saved states: SaveDC returns the new level (from 1); RestoreDC(-1) restores the most
    // recent one, RestoreDC(n) level n, dropping those above it.
    int SaveDC();
    BOOL RestoreDC(int savedDC);

    // Clipping (rectangles only). Results are NULLREGION, SIMPLEREGION or RGN_ERROR.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const CRect& rect);
    int SelectClipRgn(CRgn* region);  // null removes the clip
    int GetClipBox(CRect* rect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(CPoint point) const { return PtVisible(point.x, point.y); }
    BOOL RectVisible(const CRect* rect) const;

    // Shapes.
    void FillRect(const CRect* rect, CBrush* brush);
    void FillRect(const CRect& rect, CBrush* brush) { FillRect(&rect, brush); }
    // Also makes the colour the background colour, as the text-based fill it stands for does.
    void FillSolidRect(const CRect* rect, COLORREF color);
    void FillSolidRect(const CRect& rect, COLORREF color) { FillSolidRect(&rect, color); }
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(const CRect* rect, CBrush* brush);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const CRect* rect);
    BOOL Rectangle(const CRect& rect) { return Rectangle(&rect); }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(const CRect* rect);
    BOOL Ellipse(const CRect& rect) { return Ellipse(&rect); }
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    COLORREF SetPixel(int x, int y, COLORREF color);
    void DrawFocusRect(const CRect* rect);
    void DrawFocusRect(const CRect& rect) { DrawFocusRect(&rect); }
    void Draw3dRect(const CRect* rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
        Draw3dRect(&rect, topLeft, bottomRight);
    }
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);

    // Text. DrawText returns the height of the text (with DT_VCENTER or DT_BOTTOM: from the
    // rectangle's top to the bottom of the text); with DT_CALCRECT it only measures and
    // sets the rectangle's right and bottom edges.
    int DrawText(const std::string& text, CRect* rect, UINT format);
    int DrawText(const std::string& text, const CRect& rect, UINT format);
    int DrawText(const char* text, int count, CRect* rect, UINT format);
    BOOL TextOut(int x, int y, const std::string& text);
    BOOL TextOut(int x, int y, const char* text, int count);
    CSize GetTextExtent(const std::string& text) const;
    CSize GetTextExtent(const char* text, int count) const;
    CSize GetOutputTextExtent(const std::string& text) const { return GetTextExtent(text); }
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // Block copies from a memory DC's bitmap (or, with PATCOPY, BLACKNESS and WHITENESS,
    // without a source).
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight,
                    DWORD rop);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    // Draws bitmap pixels directly (image lists use it); false without a surface.
    BOOL DrawBitmapData(const BlitArgs& args);

    // Documents (printer DCs). Results are > 0 on success, <= 0 on failure.
    int StartDoc(const char* title);
    int StartDoc(const DOCINFO* info);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

protected:
    std::shared_ptr<DCImpl> m_p;
    HDC m_attached = nullptr;

private:
    void ApplyClip();
    TextStyle CurrentTextStyle() const;
    void Emit(const TextRun& run);
};

// Window DCs: the window supplies the surface (a toolkit backend gives its device context,
// the headless model a RecordingSink it keeps). Implemented with the window classes.
DrawSink* AcquireWindowSink(CWnd* wnd);

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    CRect rcPaint;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    PAINTSTRUCT m_ps;
    CWnd* m_hWnd = nullptr;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    CWnd* m_hWnd = nullptr;
};

// Releases a DC handle made by CreatePrinterDC (other handles are left alone).
BOOL DeleteDC(HDC hdc);
// Registers a heap-made handle so DeleteDC can release it; the printer code uses it.
void AdoptDCHandle(CDC* handle);
