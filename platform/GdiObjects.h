#pragma once
// Drawing objects: pens, brushes, fonts, bitmaps and rectangular clip regions.
//
// An object is a plain value that a device context copies when it is selected, so a pen
// that goes out of scope while still selected cannot break later drawing. Bitmaps keep
// their pixels in shared storage: a memory device context draws into the pixels of the
// bitmap selected into it, and a bitmap deleted while selected stays valid for the DC.
#include <memory>
#include <string>
#include <vector>

#include "platform/FontMetrics.h"
#include "platform/Types.h"

class CPen;
class CFont;
class CBitmap;
class CGdiObject;
using HPEN = CPen*;
using HFONT = CFont*;
using HBITMAP = CBitmap*;
using HGDIOBJ = CGdiObject*;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;

// Colour sentinel for "no colour".
constexpr COLORREF CLR_NONE = 0xFFFFFFFFu;
// Marks a colour as palette-relative (a flag byte above blue); drawing ignores the flag.
constexpr COLORREF PALETTERGB(int r, int g, int b) { return 0x02000000u | RGB(r, g, b); }
// The drawable part of a colour reference, without any flag byte.
constexpr COLORREF PlainColor(COLORREF c) { return c & 0x00FFFFFFu; }

struct PenSpec {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = RGB(0, 0, 0);
    bool IsNull() const { return style == PS_NULL; }
};

struct BrushSpec {
    bool null = false;
    COLORREF color = RGB(255, 255, 255);
};

// A generation no bitmap has had yet. A toolkit sink caches its conversions by the bitmap's
// address and generation; a bitmap made where a freed one stood must not pass for it.
unsigned NextBitmapGeneration();

// Pixel storage of a bitmap: row-major colour references (red in the low byte), no flags.
struct BitmapData {
    int width = 0;
    int height = 0;
    int bitsPixel = 24;
    std::vector<COLORREF> pixels;
    int resourceId = 0;  // picture number it was loaded from, 0 if none
    std::string source;  // file it was loaded from, or a label for tests
    unsigned generation = NextBitmapGeneration();  // new at every change, so a sink can cache conversions

    BitmapData() = default;
    BitmapData(int w, int h, COLORREF fill = RGB(0, 0, 0));
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void Set(int x, int y, COLORREF c) { pixels[static_cast<size_t>(y) * width + x] = PlainColor(c); }
};

enum class GdiKind { None, Pen, Brush, Font, Bitmap, Region };

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    GdiKind Kind() const { return m_kind; }
    bool IsCreated() const { return m_created; }
    // The object itself when created, else null (the handle of this layer is the object).
    CGdiObject* GetSafeHandle() { return m_created ? this : nullptr; }
    BOOL DeleteObject();
    // True for the shared stock objects, which DeleteObject leaves alone.
    bool IsStock() const { return m_stock; }

protected:
    explicit CGdiObject(GdiKind kind) : m_kind(kind) {}
    virtual void Release() {}
    GdiKind m_kind;
    bool m_created = false;
    bool m_stock = false;
    friend CGdiObject* GetStockObject(int);
};

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(GdiKind::Pen) {}
    CPen(int style, int width, COLORREF color) : CPen() { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    HPEN GetSafeHandle() { return m_created ? this : nullptr; }
    operator HPEN() { return GetSafeHandle(); }
    const PenSpec& Traits() const { return m_spec; }

private:
    PenSpec m_spec;
    friend CGdiObject* GetStockObject(int);
};

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(GdiKind::Brush) {}
    explicit CBrush(COLORREF color) : CBrush() { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateSysColorBrush(int index);
    HBRUSH GetSafeHandle() { return m_created ? this : nullptr; }
    operator HBRUSH() { return GetSafeHandle(); }
    const BrushSpec& Traits() const { return m_spec; }

private:
    BrushSpec m_spec;
    friend CGdiObject* GetStockObject(int);
};

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

class CDC;

class CFont : public CGdiObject {
public:
    CFont() : CGdiObject(GdiKind::Font) {}
    BOOL CreateFontIndirect(const LOGFONT* lf);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const char* faceName);
    // Size in tenths of a point, converted with the vertical resolution of the DC (96 dots per
    // inch without one).
    BOOL CreatePointFont(int pointSizeTenths, const char* faceName, CDC* dc = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONT* lf, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* lf) const;
    HFONT GetSafeHandle() { return m_created ? this : nullptr; }
    operator HFONT() { return GetSafeHandle(); }
    const FontSpec& Traits() const { return m_spec; }

private:
    FontSpec m_spec;
    LOGFONT m_log;
    friend CGdiObject* GetStockObject(int);
};

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 24;
    void* bmBits = nullptr;
};

class CBitmap : public CGdiObject {
public:
    CBitmap() : CGdiObject(GdiKind::Bitmap) {}
    // Creates a bitmap of the size; pixels are black. Bits, when given, are 24-bit rows of
    // blue, green, red bytes padded to whole 16-bit words, as the bitmap format stores them.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits);
    BOOL CreateBitmapIndirect(const BITMAP* bm);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // From pixels in memory (what our own picture tools and tests produce).
    BOOL CreateFromPixels(int width, int height, const std::vector<COLORREF>& pixels);
    // The numbered picture of the install data (see SetPictureFolder / RegisterPicture).
    BOOL LoadBitmap(UINT resourceId);
    // A picture file (uncompressed BMP, 24 or 32 bits, or 8 bits with a palette).
    BOOL LoadFromFile(const std::string& path);
    int GetBitmap(BITMAP* bm) const;
    CSize GetBitmapDimension() const;
    HBITMAP GetSafeHandle() { return m_created ? this : nullptr; }
    operator HBITMAP() { return GetSafeHandle(); }
    // Pixel access for drawing surfaces and tests; null before creation.
    const std::shared_ptr<BitmapData>& Data() const { return m_data; }

protected:
    void Release() override { m_data.reset(); }

private:
    std::shared_ptr<BitmapData> m_data;
    friend CGdiObject* GetStockObject(int);
};

// Clip regions are rectangles; that is all the drawing code uses.
class CRgn : public CGdiObject {
public:
    CRgn() : CGdiObject(GdiKind::Region) {}
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const CRect* rect);
    const CRect& Rect() const { return m_rect; }

private:
    CRect m_rect;
};

// Region kinds answered by clip queries.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// Stock objects.
enum StockObject {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH,
    GRAY_BRUSH,
    DKGRAY_BRUSH,
    BLACK_BRUSH,
    NULL_BRUSH,
    WHITE_PEN,
    BLACK_PEN,
    NULL_PEN,
    SYSTEM_FONT,
    DEFAULT_GUI_FONT,
    ANSI_VAR_FONT,
    ANSI_FIXED_FONT,
    DEFAULT_BITMAP,  // the 1 x 1 bitmap a fresh memory DC starts with
    STOCK_LAST
};
constexpr int HOLLOW_BRUSH = NULL_BRUSH;

CGdiObject* GetStockObject(int index);

// The few system colours the screens ask for. The values are fixed so drawing is the same
// everywhere; a toolkit backend may override them from its theme with SetSysColorOverride.
enum SysColor {
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
};
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;

COLORREF GetSysColor(int index);
void SetSysColorOverride(int index, COLORREF color);
void ResetSysColors();

// Numbered pictures. A picture number n is the file "<picture folder>/bmp<n>.bmp"; pictures
// made in memory (by tests, or by a picture tool linked in) can be registered by number and
// take precedence over files.
void SetPictureFolder(const std::string& folder);
const std::string& GetPictureFolder();
std::string PictureFileName(UINT resourceId);
void RegisterPicture(UINT resourceId, const BitmapData& picture);
void ClearRegisteredPictures();

// Reads an uncompressed BMP file; false on any malformed or unsupported content.
bool ReadBmpFile(const std::string& path, BitmapData& out);
