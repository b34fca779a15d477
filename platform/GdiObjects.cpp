/*
 * Builds the drawing objects (pens, brushes, fonts, bitmaps, regions) and supplies stock objects,
 * system colours and pictures. An object is created once: its Create or Load call refuses when
 * m_created is set, fills in the data, then sets the flag, and DeleteObject clears it so the
 * object can be created again. Bitmap pixels live in a BitmapData held by shared pointer;
 * LoadBitmap fills it from the registered pictures or, failing that, from a file through
 * ReadBmpFile. The picture folder, the registered pictures, the stock table and the colour
 * overrides are shared by the whole program.
 */
#include "platform/GdiObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/DC.h"

// Counts up before returning, so the first number handed out is 1.
unsigned NextBitmapGeneration() {
    static unsigned next = 0;
    return ++next;
}

// The pixel count uses the clamped members, not the parameters, so width and height must be
// initialised before pixels. A size of -5 by 10 becomes 0 by 10 and holds no pixels.
BitmapData::BitmapData(int w, int h, COLORREF fill)
    : width(w < 0 ? 0 : w),
      height(h < 0 ? 0 : h),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height), PlainColor(fill)) {}

// Returns FALSE for an object that was not created and for a stock object, which stays usable.
// Release runs while m_created is still set.
BOOL CGdiObject::DeleteObject() {
    if (!m_created || m_stock) return FALSE;
    Release();
    m_created = false;
    return TRUE;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    if (m_created) return FALSE;
    m_spec.style = style;
    // A width of 0 or less becomes 1.
    m_spec.width = width < 1 ? 1 : width;
    m_spec.color = PlainColor(color);
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    if (m_created) return FALSE;
    // The null flag is cleared along with setting the colour, because a null brush is told apart
    // by this flag and not by its colour.
    m_spec.null = false;
    m_spec.color = PlainColor(color);
    m_created = true;
    return TRUE;
}

// The system colour is read once, here; a later SetSysColorOverride does not change a brush that
// already exists.
BOOL CBrush::CreateSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }

// ---------------------------------------------------------------------------------------------
// Fonts

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
    if (m_created || !lf) return FALSE;
    m_log = *lf;
    // The caller's face name may fill the whole array, so the last character is forced to be the
    // terminator before the name is read as a string.
    m_log.lfFaceName[LF_FACESIZE - 1] = '\0';
    // Defaults go into m_spec only. m_log keeps the empty name or FW_DONTCARE as given, and
    // GetLogFont reports those.
    m_spec.face = m_log.lfFaceName[0] ? m_log.lfFaceName : "Arial";
    m_spec.height = lf->lfHeight;
    m_spec.weight = lf->lfWeight == FW_DONTCARE ? FW_NORMAL : lf->lfWeight;
    m_spec.italic = lf->lfItalic != 0;
    m_spec.underline = lf->lfUnderline != 0;
    m_spec.strikeOut = lf->lfStrikeOut != 0;
    m_created = true;
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const char* faceName) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    // Names longer than LF_FACESIZE - 1 characters are cut and still terminated.
    if (faceName) std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", faceName);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lf, CDC* dc) {
    if (!lf) return FALSE;
    LOGFONT copy = *lf;
    // Without a DC, 96 dots per inch is assumed. A height of 120 (12 points) then gives 120 * 96 /
    // 720 = 16, stored as -16; negative means character height rather than cell height. The sign
    // of the input does not matter.
    int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // The height holds tenths of a point; a font of n points is n/72 inch high.
    copy.lfHeight = -static_cast<LONG>(std::lround(std::fabs(static_cast<double>(lf->lfHeight)) * dpi / 720.0));
    return CreateFontIndirect(&copy);
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const char* faceName, CDC* dc) {
    LOGFONT lf;
    // The height carries tenths of a point only as far as CreatePointFontIndirect, which turns it
    // into pixels.
    lf.lfHeight = pointSizeTenths;
    lf.lfWeight = FW_NORMAL;
    if (faceName) std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", faceName);
    return CreatePointFontIndirect(&lf, dc);
}

int CFont::GetLogFont(LOGFONT* lf) const {
    // Success is reported as the size of the structure; 0 means there is no font or nowhere to
    // write.
    if (!m_created || !lf) return 0;
    *lf = m_log;
    return static_cast<int>(sizeof(LOGFONT));
}

// ---------------------------------------------------------------------------------------------
// Bitmaps

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits) {
    if (m_created || width <= 0 || height <= 0) return FALSE;
    auto data = std::make_shared<BitmapData>(width, height);
    // The depth is the total over the planes, and a plane count of 0 is taken as 1.
    data->bitsPixel = static_cast<int>(bitsPixel * (planes ? planes : 1));
    if (bits && data->bitsPixel == 24) {
        const auto* p = static_cast<const unsigned char*>(bits);
        // Source rows are padded to 16 bits. A width of 3 has 9 bytes of colour and a stride of
        // (72 + 15) / 16 * 2 = 10.
        size_t stride = static_cast<size_t>((24 * width + 15) / 16) * 2;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Bytes come in blue, green, red order, and the first source row is row 0.
                const unsigned char* px = p + y * stride + x * 3;
                data->Set(x, y, RGB(px[2], px[1], px[0]));
            }
    }
    m_data = data;
    m_created = true;
    return TRUE;
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* bm) {
    if (!bm) return FALSE;
    // bmWidthBytes is not consulted: CreateBitmap works out the stride from the width, so the rows
    // must have the 16-bit padding it expects.
    return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    if (!dc) return FALSE;
    // A memory DC is only as deep as the bitmap selected into it.
    int bits = dc->IsMemoryDC() ? dc->CurrentBitmapBits() : 24;
    return CreateBitmap(width, height, 1, static_cast<UINT>(bits), nullptr);
}

BOOL CBitmap::CreateFromPixels(int width, int height, const std::vector<COLORREF>& pixels) {
    // The vector must match the size exactly; a 2 by 3 bitmap needs 6 entries.
    if (m_created || width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return FALSE;
    auto data = std::make_shared<BitmapData>(width, height);
    for (size_t i = 0; i < pixels.size(); ++i) data->pixels[i] = PlainColor(pixels[i]);
    m_data = data;
    m_created = true;
    return TRUE;
}

namespace {
std::string g_pictureFolder;
// The map is made on first use, so a picture can be registered even while other static objects are
// still being constructed.
std::map<UINT, BitmapData>& Registered() {
    static std::map<UINT, BitmapData> pictures;
    return pictures;
}
}  // namespace

void SetPictureFolder(const std::string& folder) { g_pictureFolder = folder; }
const std::string& GetPictureFolder() { return g_pictureFolder; }
std::string PictureFileName(UINT resourceId) {
    // Id 128 gives "bmp128.bmp", or "res/bmp128.bmp" when the folder is "res".
    std::string name = "bmp" + std::to_string(resourceId) + ".bmp";
    return g_pictureFolder.empty() ? name : g_pictureFolder + "/" + name;
}
void RegisterPicture(UINT resourceId, const BitmapData& picture) {
    // A copy is stamped with the id, leaving the caller's picture alone. Registering the same id
    // again replaces the earlier picture.
    BitmapData copy = picture;
    copy.resourceId = static_cast<int>(resourceId);
    Registered()[resourceId] = std::move(copy);
}
// Bitmaps already loaded keep their pixels, since LoadBitmap gave them copies.
void ClearRegisteredPictures() { Registered().clear(); }

BOOL CBitmap::LoadBitmap(UINT resourceId) {
    if (m_created) return FALSE;
    // A registered picture wins over a file with the same id.
    auto it = Registered().find(resourceId);
    if (it != Registered().end()) {
        // The bitmap gets its own copy, so drawing into it leaves the registered picture unchanged
        // for later loads.
        m_data = std::make_shared<BitmapData>(it->second);
        // The copy brought along the registered picture's generation number; a fresh one tells the
        // two apart.
        m_data->generation = NextBitmapGeneration();
    } else {
        if (g_pictureFolder.empty()) return FALSE;
        auto data = std::make_shared<BitmapData>();
        // The data is read into a local first, so a failed load leaves this object uncreated and
        // ready for another attempt.
        if (!ReadBmpFile(PictureFileName(resourceId), *data)) return FALSE;
        data->resourceId = static_cast<int>(resourceId);
        m_data = data;
    }
    m_created = true;
    return TRUE;
}

// Works like the file branch of LoadBitmap, but sets no resource id; the path stays in the data's
// source field.
BOOL CBitmap::LoadFromFile(const std::string& path) {
    if (m_created) return FALSE;
    auto data = std::make_shared<BitmapData>();
    if (!ReadBmpFile(path, *data)) return FALSE;
    m_data = data;
    m_created = true;
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* bm) const {
    if (!m_created || !m_data || !bm) return 0;
    bm->bmType = 0;
    bm->bmWidth = m_data->width;
    bm->bmHeight = m_data->height;
    bm->bmPlanes = 1;
    bm->bmBitsPixel = static_cast<WORD>(m_data->bitsPixel);
    // Rows are reported with 16-bit padding: 17 pixels of 1 bit give (17 + 15) / 16 * 2 = 4 bytes.
    bm->bmWidthBytes = ((m_data->bitsPixel * m_data->width + 15) / 16) * 2;
    // Pixels are kept as colour values, not in the reported device layout, so no pointer to them
    // is given out.
    bm->bmBits = nullptr;
    return static_cast<int>(sizeof(BITMAP));
}

CSize CBitmap::GetBitmapDimension() const { return m_data ? CSize(m_data->width, m_data->height) : CSize(); }

// ---------------------------------------------------------------------------------------------
// BMP reader. Pictures come from our own tools, but they are still files from disk: every
// size and offset is checked against the file before use.

namespace {
std::uint32_t U32(const unsigned char* p) {
    // The top byte is widened to unsigned before the shift, because 128 or more shifted by 24 does
    // not fit a signed int. Reading bytes singly also works at unaligned offsets.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

bool ReadBmpFile(const std::string& path, BitmapData& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<unsigned char> buf;
    unsigned char chunk[65536];
    size_t n;
    constexpr size_t kMaxFile = 64u << 20;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        buf.insert(buf.end(), chunk, chunk + n);
        // The limit of 64 MiB is tested after each chunk, so the buffer can pass it by at most one
        // chunk before the read is given up.
        if (buf.size() > kMaxFile) {
            std::fclose(f);
            return false;
        }
    }
    std::fclose(f);
    // 54 bytes are the 14-byte file header plus the smallest accepted info header of 40, so the
    // fixed offsets read below lie inside the buffer.
    if (buf.size() < 54 || buf[0] != 'B' || buf[1] != 'M') return false;
    std::uint32_t dataOffset = U32(&buf[10]);
    std::uint32_t headerSize = U32(&buf[14]);
    // Longer info headers are accepted; their extra fields are skipped because the palette is
    // located through headerSize.
    if (headerSize < 40 || 14 + static_cast<size_t>(headerSize) > buf.size()) return false;
    std::int32_t w = static_cast<std::int32_t>(U32(&buf[18]));
    std::int32_t h = static_cast<std::int32_t>(U32(&buf[22]));
    int bpp = U16(&buf[28]);
    std::uint32_t compression = U32(&buf[30]);
    std::uint32_t colorsUsed = U32(&buf[46]);
    // A negative height marks rows stored top down; the size is checked before it is negated.
    if (w <= 0 || h == 0 || w > 16384 || h < -16384 || h > 16384) return false;
    bool topDown = h < 0;
    if (h < 0) h = -h;
    if (compression != 0 || (bpp != 24 && bpp != 32 && bpp != 8)) return false;
    // File rows are padded to 4 bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12.
    size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    // The offset is tested first so that the subtraction cannot wrap. With the size limits above,
    // stride * h is at most 65536 * 16384, or 1 GiB, which does not overflow.
    if (dataOffset > buf.size() || stride * h > buf.size() - dataOffset) return false;
    std::vector<COLORREF> palette;
    if (bpp == 8) {
        // A count of 0 in the header means the full 256 colours.
        size_t count = colorsUsed ? colorsUsed : 256;
        size_t palOffset = 14 + headerSize;
        // The palette must end before the pixel data, whose offset is already known to be inside
        // the buffer, so the reads below stay in range.
        if (count > 256 || palOffset + count * 4 > dataOffset) return false;
        for (size_t i = 0; i < count; ++i) {
            const unsigned char* p = &buf[palOffset + i * 4];
            palette.push_back(RGB(p[2], p[1], p[0]));
        }
    }
    BitmapData data(w, h);
    for (int y = 0; y < h; ++y) {
        // Rows are normally stored bottom up: with h = 3, picture row 0 comes from file row 2.
        const unsigned char* row = &buf[dataOffset + stride * (topDown ? y : h - 1 - y)];
        for (int x = 0; x < w; ++x) {
            if (bpp == 8) {
                unsigned idx = row[x];
                // A short palette may leave indexes without a colour; those pixels turn black.
                data.Set(x, y, idx < palette.size() ? palette[idx] : RGB(0, 0, 0));
            } else {
                // At 32 bits the step is 4 bytes and the fourth byte is ignored.
                const unsigned char* p = row + x * (bpp / 8);
                data.Set(x, y, RGB(p[2], p[1], p[0]));
            }
        }
    }
    data.source = path;
    // The result is written only here, so every earlier failure leaves the caller's data
    // untouched.
    out = std::move(data);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Regions

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
    if (m_created) return FALSE;
    m_rect = CRect(left, top, right, bottom);
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const CRect* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

// ---------------------------------------------------------------------------------------------
// Stock objects and system colours

CGdiObject* GetStockObject(int index) {
    // The table is built on the first call and owns its objects; callers get plain pointers that
    // they must not delete.
    static std::vector<std::unique_ptr<CGdiObject>> stock;
    if (stock.empty()) {
        auto brush = [](bool null, COLORREF c) {
            auto b = std::make_unique<CBrush>();
            b->m_spec.null = null;
            b->m_spec.color = c;
            return b;
        };
        auto pen = [](int style, COLORREF c) {
            auto p = std::make_unique<CPen>();
            p->m_spec.style = style;
            p->m_spec.color = c;
            return p;
        };
        auto font = [](const char* face, int height) {
            auto f = std::make_unique<CFont>();
            f->m_spec.face = face;
            f->m_spec.height = height;
            std::snprintf(f->m_log.lfFaceName, LF_FACESIZE, "%s", face);
            f->m_log.lfHeight = height;
            f->m_log.lfWeight = FW_NORMAL;
            return f;
        };
        // The index is used directly as a position in the table, so the order of these entries
        // must match the stock object constants.
        stock.push_back(brush(false, RGB(255, 255, 255)));
        stock.push_back(brush(false, RGB(192, 192, 192)));
        stock.push_back(brush(false, RGB(128, 128, 128)));
        stock.push_back(brush(false, RGB(64, 64, 64)));
        stock.push_back(brush(false, RGB(0, 0, 0)));
        stock.push_back(brush(true, RGB(0, 0, 0)));
        stock.push_back(pen(PS_SOLID, RGB(255, 255, 255)));
        stock.push_back(pen(PS_SOLID, RGB(0, 0, 0)));
        stock.push_back(pen(PS_NULL, RGB(0, 0, 0)));
        stock.push_back(font("Arial", -13));
        stock.push_back(font("Arial", -11));
        stock.push_back(font("Arial", -13));
        stock.push_back(font("Courier New", -13));
        auto bmp = std::make_unique<CBitmap>();
        bmp->m_data = std::make_shared<BitmapData>(1, 1);
        bmp->m_data->bitsPixel = 1;
        stock.push_back(std::move(bmp));
        for (auto& o : stock) {
            // Fields were filled in directly, so the created flag is set by hand. The stock flag
            // is what makes DeleteObject refuse these shared objects.
            o->m_created = true;
            o->m_stock = true;
        }
    }
    if (index < 0 || index >= STOCK_LAST) return nullptr;
    return stock[static_cast<size_t>(index)].get();
}

namespace {
std::map<int, COLORREF>& SysOverrides() {
    static std::map<int, COLORREF> overrides;
    return overrides;
}
}  // namespace

COLORREF GetSysColor(int index) {
    // An override wins over the built-in colour, even for an index that the switch does not know;
    // without one, such an index gives black.
    auto it = SysOverrides().find(index);
    if (it != SysOverrides().end()) return it->second;
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(100, 100, 100);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(105, 105, 105);
    case COLOR_3DLIGHT: return RGB(227, 227, 227);
    default: return RGB(0, 0, 0);
    }
}

void SetSysColorOverride(int index, COLORREF color) { SysOverrides()[index] = PlainColor(color); }
// Drops all overrides at once, so GetSysColor returns to the built-in colours.
void ResetSysColors() { SysOverrides().clear(); }
