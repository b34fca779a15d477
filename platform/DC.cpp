/*
 * Keeps the state of a device context and turns drawing calls into operations on a DrawSink, which
 * measures and paints. A CDC works through a shared DCImpl, gained by AttachSink,
 * CreateCompatibleDC, CreateDC or Attach; until then drawing calls do nothing. Selections and
 * colours are stored in the state and passed along with each shape or text. The clip, and the
 * target bitmap of a memory DC, are held by the sink as well, so a change to either must be pushed
 * there too.
 */
#include "platform/DC.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/BitmapSink.h"

namespace {

// The selection state that SaveDC keeps.
struct DCState {
    // The pointers are not owned and serve to hand the old object back from SelectObject. Drawing
    // uses the specs below, which are copied at selection time.
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    CBitmap* bitmap = nullptr;
    PenSpec penSpec;
    BrushSpec brushSpec;
    FontSpec fontSpec;
    // Shares ownership, so the pixels live on while they are selected or held in a saved state.
    std::shared_ptr<BitmapData> bitmapData;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int mapMode = MM_TEXT;
    CPoint position;
    // Tells "no clip" apart from an empty clip, which hides everything.
    bool hasClip = false;
    CRect clip;
};

CRect Intersect(const CRect& a, const CRect& b) {
    CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    // Rectangles that do not meet would give a negative size: (0,0,10,10) and (20,0,30,10) give
    // left 20 and right 10. Collapsing that to (20,0,20,0) keeps every result well formed.
    if (r.IsRectEmpty()) r = CRect(r.left, r.top, r.left, r.top);
    return r;
}

// Takes opposite corners in either order: (10,5,2,8) becomes (2,5,10,8).
CRect Normalized(int l, int t, int r, int b) {
    return CRect(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
}

// The CDC objects that were registered through AdoptDCHandle and are to be freed with delete. Any
// other CDC used as a handle, such as one on the stack, is absent and must not be deleted.
std::set<CDC*>& HeapHandles() {
    static std::set<CDC*> handles;
    return handles;
}

// A surface with nothing behind it: the display information context.
class DisplayInfoSink : public RecordingSink {
public:
    DisplayInfoSink() : RecordingSink(1920, 1080) {}
};

}  // namespace

// Shared by a CDC and each wrapper attached to it, so a selection made through one shows in the
// others.
struct DCImpl {
    // Borrowed when it comes from AttachSink, and it must then outlive this object; otherwise it
    // points at what `owned` holds.
    DrawSink* sink = nullptr;
    std::unique_ptr<DrawSink> owned;
    BitmapSink* memory = nullptr;  // set for memory DCs (same object as `owned`)
    DCState state;
    std::vector<DCState> saved;

    // Needs `sink` to be set first, since the default font comes from it. Stock objects fill the
    // state so that the first SelectObject already has an old object to return.
    void Init() {
        state = DCState();
        state.pen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
        state.penSpec = state.pen->Traits();
        state.brush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
        state.brushSpec = state.brush->Traits();
        state.font = static_cast<CFont*>(GetStockObject(SYSTEM_FONT));
        state.fontSpec = sink ? sink->DefaultFont() : FontSpec();
        state.bitmap = static_cast<CBitmap*>(GetStockObject(DEFAULT_BITMAP));
        state.bitmapData = state.bitmap->Data();
    }
};

CDC::CDC() = default;

CDC::CDC(DrawSink* sink) { AttachSink(sink); }

// Because this is a full DeleteDC, a wrapper that goes out of scope also deletes the adopted
// handle it is attached to. Call Detach first if the handle must live on.
CDC::~CDC() { DeleteDC(); }

HDC CDC::GetSafeHdc() const {
    if (!m_p) return nullptr;
    // A handle is simply a pointer to a CDC: the attached one, or this object when it made its own
    // state.
    return m_attached ? m_attached : const_cast<CDC*>(this);
}

BOOL CDC::Attach(HDC hdc) {
    if (m_p || !hdc || !hdc->m_p) return FALSE;
    // Shares the other DC's state instead of copying it. A CDC that already has a state refuses,
    // so nothing is dropped unnoticed.
    m_p = hdc->m_p;
    m_attached = hdc;
    return TRUE;
}

HDC CDC::Detach() {
    // Must be read before the reset, as GetSafeHdc returns null once m_p is gone.
    HDC h = GetSafeHdc();
    m_p.reset();
    m_attached = nullptr;
    return h;
}

BOOL CDC::AttachSink(DrawSink* sink) {
    if (m_p) return FALSE;
    m_p = std::make_shared<DCImpl>();
    m_p->sink = sink;
    m_p->Init();
    return TRUE;
}

// The DC passed in is not consulted; the new memory DC draws on the stock default bitmap until
// another is selected.
BOOL CDC::CreateCompatibleDC(CDC*) {
    if (m_p) return FALSE;
    m_p = std::make_shared<DCImpl>();
    auto sink = std::make_unique<BitmapSink>();
    // Both raw pointers are taken before the move below leaves the local pointer null.
    m_p->memory = sink.get();
    m_p->sink = sink.get();
    m_p->owned = std::move(sink);
    m_p->Init();
    // Has to follow Init, which puts the default bitmap's data into the state.
    m_p->memory->SetTarget(m_p->state.bitmapData);
    return TRUE;
}

namespace {
// Compares the whole name and ignores ASCII case: "DISPLAY" matches, "display1" fails on its
// length and null is refused.
bool IsDisplayDriver(const char* driver) {
    if (!driver) return false;
    const char* want = "display";
    size_t n = std::strlen(driver);
    if (n != std::strlen(want)) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = driver[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != want[i]) return false;
    }
    return true;
}
}  // namespace

// Only the display driver is accepted and the other arguments are ignored. A refusal changes
// nothing, so the object can still be given a state later.
BOOL CDC::CreateDC(const char* driver, const char*, const char*, const void*) {
    if (m_p || !IsDisplayDriver(driver)) return FALSE;
    m_p = std::make_shared<DCImpl>();
    m_p->owned = std::make_unique<DisplayInfoSink>();
    m_p->sink = m_p->owned.get();
    m_p->Init();
    return TRUE;
}

BOOL CDC::CreateIC(const char* driver, const char* device, const char* output, const void* initData) {
    return CreateDC(driver, device, output, initData);
}

BOOL CDC::DeleteDC() {
    if (!m_p) return FALSE;
    HDC handle = m_attached;
    m_p.reset();
    m_attached = nullptr;
    // The handle leaves the set before it is deleted, and the set is searched by address alone. A
    // second wrapper on the same handle therefore finds no entry and does not delete it again.
    if (handle && HeapHandles().erase(handle)) delete handle;
    return TRUE;
}

bool CDC::IsMemoryDC() const { return m_p && m_p->memory; }

int CDC::CurrentBitmapBits() const { return (m_p && m_p->state.bitmapData) ? m_p->state.bitmapData->bitsPixel : 24; }

DrawSink* CDC::GetSink() const { return m_p ? m_p->sink : nullptr; }

// ---------------------------------------------------------------------------------------------
// Objects

CPen* CDC::SelectObject(CPen* pen) {
    // Null means that nothing was selected and the current pen stays. Brushes, fonts and bitmaps
    // follow the same rule.
    if (!m_p || !pen || !pen->IsCreated()) return nullptr;
    CPen* old = m_p->state.pen;
    m_p->state.pen = pen;
    m_p->state.penSpec = pen->Traits();
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    if (!m_p || !brush || !brush->IsCreated()) return nullptr;
    CBrush* old = m_p->state.brush;
    m_p->state.brush = brush;
    m_p->state.brushSpec = brush->Traits();
    return old;
}

CFont* CDC::SelectObject(CFont* font) {
    if (!m_p || !font || !font->IsCreated()) return nullptr;
    CFont* old = m_p->state.font;
    m_p->state.font = font;
    // The system font is the device's own: a printer's is not a screen's.
    bool system = font == GetStockObject(SYSTEM_FONT);
    // Only the stock object itself counts, compared by address; a created font with equal traits
    // keeps its own spec.
    m_p->state.fontSpec = (system && m_p->sink) ? m_p->sink->DefaultFont() : font->Traits();
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    // Only a memory DC has a BitmapSink whose target can be switched, so other DCs refuse a
    // bitmap.
    if (!m_p || !m_p->memory || !bitmap || !bitmap->IsCreated() || !bitmap->Data()) return nullptr;
    CBitmap* old = m_p->state.bitmap;
    m_p->state.bitmap = bitmap;
    m_p->state.bitmapData = bitmap->Data();
    // The sink keeps its own target; without this call, drawing would go on in the old bitmap.
    m_p->memory->SetTarget(bitmap->Data());
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
    if (!object) return nullptr;
    // The casts rely on Kind matching the real class of the object. Kinds not listed are refused
    // with null.
    switch (object->Kind()) {
    case GdiKind::Pen: return SelectObject(static_cast<CPen*>(object));
    case GdiKind::Brush: return SelectObject(static_cast<CBrush*>(object));
    case GdiKind::Font: return SelectObject(static_cast<CFont*>(object));
    case GdiKind::Bitmap: return SelectObject(static_cast<CBitmap*>(object));
    default: return nullptr;
    }
}

// Selecting a region sets the clip, so the result is a region code and not the previous object.
int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(GetStockObject(index)); }

CPen* CDC::GetCurrentPen() const { return m_p ? m_p->state.pen : nullptr; }
CBrush* CDC::GetCurrentBrush() const { return m_p ? m_p->state.brush : nullptr; }
CFont* CDC::GetCurrentFont() const { return m_p ? m_p->state.font : nullptr; }
CBitmap* CDC::GetCurrentBitmap() const { return m_p ? m_p->state.bitmap : nullptr; }

// ---------------------------------------------------------------------------------------------
// Colours and modes

COLORREF CDC::SetTextColor(COLORREF color) {
    if (!m_p) return CLR_NONE;
    COLORREF old = m_p->state.textColor;
    m_p->state.textColor = PlainColor(color);
    return old;
}
COLORREF CDC::GetTextColor() const { return m_p ? m_p->state.textColor : CLR_NONE; }

COLORREF CDC::SetBkColor(COLORREF color) {
    if (!m_p) return CLR_NONE;
    COLORREF old = m_p->state.bkColor;
    m_p->state.bkColor = PlainColor(color);
    return old;
}
COLORREF CDC::GetBkColor() const { return m_p ? m_p->state.bkColor : CLR_NONE; }

int CDC::SetBkMode(int mode) {
    // An unknown mode leaves the current one in place and returns 0.
    if (!m_p || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int old = m_p->state.bkMode;
    m_p->state.bkMode = mode;
    return old;
}
int CDC::GetBkMode() const { return m_p ? m_p->state.bkMode : 0; }

int CDC::SetMapMode(int mode) {
    // The modes run without gaps from MM_TEXT to MM_TWIPS, so two comparisons cover the valid
    // range.
    if (!m_p || mode < MM_TEXT || mode > MM_TWIPS) return 0;
    int old = m_p->state.mapMode;
    m_p->state.mapMode = mode;
    return old;
}
int CDC::GetMapMode() const { return m_p ? m_p->state.mapMode : 0; }

int CDC::GetDeviceCaps(int index) const { return (m_p && m_p->sink) ? m_p->sink->DeviceCaps(index) : 0; }

// ---------------------------------------------------------------------------------------------
// Saved states

int CDC::SaveDC() {
    if (!m_p) return 0;
    m_p->saved.push_back(m_p->state);
    // Levels count from 1, which leaves 0 free to report failure.
    return static_cast<int>(m_p->saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
    if (!m_p) return FALSE;
    int count = static_cast<int>(m_p->saved.size());
    // A negative number counts back from the newest state: with three saved, -1 means level 3, -3
    // means level 1, and -4 gives 0 and is refused.
    int level = savedDC < 0 ? count + savedDC + 1 : savedDC;
    if (level < 1 || level > count) return FALSE;
    m_p->state = m_p->saved[static_cast<size_t>(level - 1)];
    // The restored level goes too, along with all newer ones: restoring level 2 of 3 leaves one
    // saved state. The copy above must come first, as this destroys its source.
    m_p->saved.resize(static_cast<size_t>(level - 1));
    // Assigning the state does not reach the sink, so the bitmap target and the clip are pushed
    // again.
    if (m_p->memory) m_p->memory->SetTarget(m_p->state.bitmapData);
    ApplyClip();
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Clipping

void CDC::ApplyClip() {
    // Call this after each change to the clip fields; a null pointer tells the sink to lift its
    // clip.
    if (!m_p || !m_p->sink) return;
    if (m_p->state.hasClip) m_p->sink->SetClip(&m_p->state.clip);
    else m_p->sink->SetClip(nullptr);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    if (!m_p || !m_p->sink) return RGN_ERROR;
    CRect r = Normalized(left, top, right, bottom);
    // With no clip yet, the surface's bounds are the start, so the result never reaches outside
    // them. Repeated calls can only shrink the clip: (0,0,100,100) cut with (50,50,200,200) leaves
    // (50,50,100,100).
    CRect base = m_p->state.hasClip ? m_p->state.clip : m_p->sink->Bounds();
    m_p->state.clip = Intersect(base, r);
    m_p->state.hasClip = true;
    ApplyClip();
    return m_p->state.clip.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::IntersectClipRect(const CRect& rect) {
    return IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom);
}

int CDC::SelectClipRgn(CRgn* region) {
    if (!m_p || !m_p->sink) return RGN_ERROR;
    // A null region removes the clip, whereas an empty region would hide everything.
    if (!region) {
        m_p->state.hasClip = false;
        ApplyClip();
        return SIMPLEREGION;
    }
    if (!region->IsCreated()) return RGN_ERROR;
    // Starts from the surface's bounds and not from the current clip, so unlike IntersectClipRect
    // this can widen the visible area. The region counts as the single rectangle that Rect
    // returns.
    m_p->state.clip = Intersect(m_p->sink->Bounds(), region->Rect());
    m_p->state.hasClip = true;
    ApplyClip();
    return m_p->state.clip.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::GetClipBox(CRect* rect) const {
    if (!m_p || !m_p->sink || !rect) return RGN_ERROR;
    *rect = m_p->state.hasClip ? m_p->state.clip : m_p->sink->Bounds();
    return rect->IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

BOOL CDC::PtVisible(int x, int y) const {
    CRect box;
    // An empty clip is no error here; its box simply contains no point.
    if (GetClipBox(&box) == RGN_ERROR) return FALSE;
    return box.PtInRect(CPoint(x, y)) ? TRUE : FALSE;
}

BOOL CDC::RectVisible(const CRect* rect) const {
    CRect box;
    if (!rect || GetClipBox(&box) == RGN_ERROR) return FALSE;
    // Touching edges do not count as visible: a box that ends at x 10 and a rectangle that starts
    // there share no pixel.
    return Intersect(box, Normalized(rect->left, rect->top, rect->right, rect->bottom)).IsRectEmpty() ? FALSE : TRUE;
}

// ---------------------------------------------------------------------------------------------
// Shapes

void CDC::FillRect(const CRect* rect, CBrush* brush) {
    // Uses the brush passed in, not the selected one; a null brush paints nothing.
    if (!m_p || !m_p->sink || !rect || !brush || !brush->IsCreated() || brush->Traits().null) return;
    m_p->sink->FillRect(*rect, brush->Traits().color);
}

void CDC::FillSolidRect(const CRect* rect, COLORREF color) {
    if (!m_p || !m_p->sink || !rect) return;
    // Changes the background colour for good, so opaque text drawn later uses this colour until it
    // is set again.
    m_p->state.bkColor = PlainColor(color);
    m_p->sink->FillRect(*rect, PlainColor(color));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    // A negative size extends to the left or upwards: x 10 with cx -4 covers 6 up to 10.
    CRect r = Normalized(x, y, x + cx, y + cy);
    FillSolidRect(&r, color);
}

void CDC::FrameRect(const CRect* rect, CBrush* brush) {
    if (!m_p || !m_p->sink || !rect || !brush || !brush->IsCreated() || brush->Traits().null) return;
    const CRect& r = *rect;
    if (r.IsRectEmpty()) return;
    COLORREF c = brush->Traits().color;
    // The frame is one unit thick and lies inside the rectangle. For (0,0,10,5), rows 0 and 4 are
    // filled over the full width, then columns 0 and 9 in rows 1 to 3, so the corners are not
    // painted twice.
    m_p->sink->FillRect(CRect(r.left, r.top, r.right, r.top + 1), c);
    m_p->sink->FillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), c);
    m_p->sink->FillRect(CRect(r.left, r.top + 1, r.left + 1, r.bottom - 1), c);
    m_p->sink->FillRect(CRect(r.right - 1, r.top + 1, r.right, r.bottom - 1), c);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    if (!m_p || !m_p->sink) return FALSE;
    m_p->sink->Rectangle(Normalized(left, top, right, bottom), m_p->state.penSpec, m_p->state.brushSpec);
    return TRUE;
}
BOOL CDC::Rectangle(const CRect* r) { return r ? Rectangle(r->left, r->top, r->right, r->bottom) : FALSE; }

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    if (!m_p || !m_p->sink) return FALSE;
    m_p->sink->Ellipse(Normalized(left, top, right, bottom), m_p->state.penSpec, m_p->state.brushSpec);
    return TRUE;
}
BOOL CDC::Ellipse(const CRect* r) { return r ? Ellipse(r->left, r->top, r->right, r->bottom) : FALSE; }

CPoint CDC::MoveTo(int x, int y) {
    if (!m_p) return CPoint();
    CPoint old = m_p->state.position;
    m_p->state.position = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    if (!m_p || !m_p->sink) return FALSE;
    m_p->sink->Line(m_p->state.position, CPoint(x, y), m_p->state.penSpec);
    // The end point becomes the next start, so successive calls draw a connected path.
    m_p->state.position = CPoint(x, y);
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const { return m_p ? m_p->state.position : CPoint(); }

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    if (!m_p || !m_p->sink) return CLR_NONE;
    m_p->sink->SetPixel(CPoint(x, y), PlainColor(color));
    // Returns the colour that was asked for, not one read back from the surface.
    return PlainColor(color);
}

void CDC::DrawFocusRect(const CRect* rect) {
    if (!m_p || !m_p->sink || !rect) return;
    m_p->sink->FocusRect(*rect);
}

void CDC::Draw3dRect(const CRect* r, COLORREF topLeft, COLORREF bottomRight) {
    if (r) Draw3dRect(r->left, r->top, r->Width(), r->Height(), topLeft, bottomRight);
}

// Paints through FillSolidRect and so leaves bottomRight as the DC's background colour.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    // Top and left in the first colour, right and bottom in the second; the corners top-right
    // and bottom-left belong to the second colour.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    // For a 10 by 10 box at (0,0) the first colour covers x 0 to 8 of the top row and y 0 to 8 of
    // the left column; column 9 and row 9 then take the second colour in full.
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

// ---------------------------------------------------------------------------------------------
// Text

TextStyle CDC::CurrentTextStyle() const {
    // Neither this nor Emit checks for a state or a sink; TextOut and DrawText do so before
    // calling them.
    TextStyle s;
    s.font = m_p->state.fontSpec;
    s.textColor = m_p->state.textColor;
    s.bkColor = m_p->state.bkColor;
    s.bkMode = m_p->state.bkMode;
    return s;
}

void CDC::Emit(const TextRun& run) { m_p->sink->Text(run); }

CSize CDC::GetTextExtent(const std::string& text) const {
    if (!m_p || !m_p->sink) return CSize();
    return m_p->sink->MeasureText(text, m_p->state.fontSpec);
}

CSize CDC::GetTextExtent(const char* text, int count) const {
    if (!text) return CSize();
    // A negative count means that the text ends at its null character. Any other count is taken as
    // given, so that many bytes must be readable.
    if (count < 0) count = static_cast<int>(std::strlen(text));
    return GetTextExtent(std::string(text, static_cast<size_t>(count)));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
    if (!m_p || !m_p->sink || !metrics) return FALSE;
    *metrics = m_p->sink->Metrics(m_p->state.fontSpec);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const std::string& text) {
    if (!m_p || !m_p->sink) return FALSE;
    TextRun run;
    run.kind = TextKind::TextOut;
    run.origin = CPoint(x, y);
    run.text = text;
    CSize size = GetTextExtent(text);
    // The point is the top left corner of the text, and the measured size completes the box.
    run.layout = CRect(x, y, x + size.cx, y + size.cy);
    run.style = CurrentTextStyle();
    Emit(run);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const char* text, int count) {
    if (!text) return FALSE;
    if (count < 0) count = static_cast<int>(std::strlen(text));
    return TextOut(x, y, std::string(text, static_cast<size_t>(count)));
}

namespace {

// "&x" shows x underlined and "&&" shows one "&"; the underline is not drawn here.
std::string StripPrefixes(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skipping the marker and then copying the next character handles both forms: "Save &&
        // E&xit" becomes "Save & Exit". A single "&" at the very end is dropped.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        else if (text[i] == '&') continue;
        out += text[i];
    }
    return out;
}

std::string ExpandTabs(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\t') {
            // Adds at least one space and then fills up to a multiple of 8: in "ab\tc" the c lands
            // at index 8, and a tab at index 8 runs on to 16.
            do out += ' ';
            while (out.size() % 8 != 0);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Prepares the text in a fixed order (prefixes, tabs, line splitting, wrapping, ellipsis) and then
// either measures or draws it. Each step works on the result of the one before, so DT_CALCRECT
// measures the same lines that drawing would show.
int CDC::DrawText(const std::string& original, CRect* rect, UINT format) {
    if (!m_p || !m_p->sink || !rect) return 0;
    const FontSpec& font = m_p->state.fontSpec;
    DrawSink* sink = m_p->sink;
    auto width = [&](const std::string& s) { return sink->MeasureText(s, font).cx; };
    int lineHeight = sink->Metrics(font).tmHeight;

    std::string text = original;
    // Has to come before any measuring, or the markers would add to the widths.
    if (!(format & DT_NOPREFIX)) text = StripPrefixes(text);
    if (format & DT_EXPANDTABS) text = ExpandTabs(text);

    // Split into lines: explicit breaks (unless single line), then word wrapping.
    std::vector<std::string> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(text);
    } else {
        std::string cur;
        // Runs one step past the end so that the last line is stored by the same branch as the
        // others. Empty text therefore gives one empty line, and "a\n" gives "a" and an empty
        // line.
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
                lines.push_back(cur);
                cur.clear();
                // Takes "\r\n" as one break; otherwise an empty line would appear between the two.
                if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                cur += text[i];
            }
        }
        if (format & DT_WORDBREAK) {
            std::vector<std::string> wrapped;
            int avail = rect->Width();
            for (const auto& line : lines) {
                std::string rest = line;
                // Each round removes at least one space from the rest or leaves the loop, so it
                // ends even when the width is zero. At 10 units per character and 50 available, "a
                // bcd efgh" becomes "a bcd" and "efgh".
                while (width(rest) > avail) {
                    // Break at the last space that lets the line fit; a word longer than the
                    // line stays whole on its own line.
                    size_t cut = std::string::npos;
                    for (size_t p = rest.find(' '); p != std::string::npos; p = rest.find(' ', p + 1)) {
                        if (width(rest.substr(0, p)) <= avail) cut = p;
                        else break;
                    }
                    if (cut == std::string::npos) {
                        // No space gives a start that fits, so the first word is too long by
                        // itself: cut right after it, or stop if it is the last word.
                        cut = rest.find(' ');
                        if (cut == std::string::npos) break;
                    }
                    wrapped.push_back(rest.substr(0, cut));
                    // Spaces at the break belong to neither line, so the next one starts with its
                    // first word.
                    size_t next = rest.find_first_not_of(' ', cut);
                    rest = next == std::string::npos ? std::string() : rest.substr(next);
                }
                wrapped.push_back(rest);
            }
            lines = wrapped;
        }
    }

    if (format & DT_END_ELLIPSIS) {
        int avail = rect->Width();
        for (auto& line : lines) {
            if (width(line) <= avail) continue;
            // Drops characters from the end until the rest fits together with the dots: at 10
            // units per character and 80 available, "abcdefghij" becomes "abcde...". When not even
            // the dots fit, they are still what remains.
            std::string cut = line;
            while (!cut.empty() && width(cut) + width("...") > avail) cut.pop_back();
            line = cut + "...";
        }
    }

    int total = lineHeight * static_cast<int>(lines.size());
    // Only measures: the right and bottom edges move to fit the text and nothing is drawn. A word
    // that could not be wrapped can make the result wider than the rectangle passed in.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const auto& line : lines) widest = std::max(widest, width(line));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }

    int y = rect->top;
    bool single = (format & DT_SINGLELINE) != 0;
    // Vertical placement applies to a single line only; several lines start at the top. With top
    // 0, bottom 40 and a line height of 16, centring gives y 12.
    if (single && (format & DT_VCENTER)) y = (rect->top + rect->bottom - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM)) y = rect->bottom - lineHeight;

    TextStyle style = CurrentTextStyle();
    for (const auto& line : lines) {
        // An empty line emits no run but still moves y down.
        if (!line.empty()) {
            int w = width(line);
            int x = rect->left;
            // Centring wins when both alignment flags are set.
            if (format & DT_CENTER) x = (rect->left + rect->right - w) / 2;
            else if (format & DT_RIGHT) x = rect->right - w;
            TextRun run;
            run.kind = TextKind::DrawText;
            run.origin = CPoint(x, y);
            run.text = line;
            run.layout = *rect;
            run.format = format;
            run.clipped = (format & DT_NOCLIP) == 0;
            run.clip = *rect;
            run.style = style;
            Emit(run);
        }
        y += lineHeight;
    }
    // The distance from the rectangle's top to the bottom of the text: a line of height 16 placed
    // at offset 12 returns 28.
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) return y - rect->top;
    return total;
}

int CDC::DrawText(const std::string& text, const CRect& rect, UINT format) {
    CRect copy = rect;
    // DT_CALCRECT is removed because its result would be lost with the copy and the text would not
    // be drawn.
    return DrawText(text, &copy, format & ~DT_CALCRECT);
}

int CDC::DrawText(const char* text, int count, CRect* rect, UINT format) {
    if (!text) return 0;
    if (count < 0) count = static_cast<int>(std::strlen(text));
    return DrawText(std::string(text, static_cast<size_t>(count)), rect, format);
}

// ---------------------------------------------------------------------------------------------
// Block copies

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight,
                     DWORD rop) {
    // Zero and negative sizes are refused here, so a copy cannot be mirrored; PatBlt called
    // directly accepts negative sizes.
    if (!m_p || !m_p->sink || width <= 0 || height <= 0) return FALSE;
    // These operations read no source, so `src` may be null for them and is not checked until
    // afterwards.
    if (rop == PATCOPY || rop == BLACKNESS || rop == WHITENESS) return PatBlt(x, y, width, height, rop);
    // Only a memory DC has pixels to copy from.
    if (!src || !src->IsMemoryDC() || !src->m_p->state.bitmapData) return FALSE;
    if (srcWidth <= 0 || srcHeight <= 0) return FALSE;
    BlitArgs args;
    args.dst = CRect(x, y, x + width, y + height);
    // A borrowed pointer; the source DC's state keeps the pixels alive during the call.
    args.src = src->m_p->state.bitmapData.get();
    args.srcRect = CRect(xSrc, ySrc, xSrc + srcWidth, ySrc + srcHeight);
    args.rop = rop;
    m_p->sink->Blit(args);
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop) {
    return StretchBlt(x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    if (!m_p || !m_p->sink) return FALSE;
    CRect r = Normalized(x, y, x + width, y + height);
    switch (rop) {
    case BLACKNESS: m_p->sink->FillRect(r, RGB(0, 0, 0)); return TRUE;
    case WHITENESS: m_p->sink->FillRect(r, RGB(255, 255, 255)); return TRUE;
    case PATCOPY:
        // Fills with the selected brush; a null brush paints nothing but still counts as success.
        if (!m_p->state.brushSpec.null) m_p->sink->FillRect(r, m_p->state.brushSpec.color);
        return TRUE;
    default: return FALSE;
    }
}

// Copies straight from pixel data, with no source DC needed; the caller keeps that data alive
// during the call.
BOOL CDC::DrawBitmapData(const BlitArgs& args) {
    if (!m_p || !m_p->sink || !args.src) return FALSE;
    m_p->sink->Blit(args);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Documents

int CDC::StartDoc(const char* title) {
    // The document calls return -1 without a sink and otherwise pass on its answer. Their order is
    // not checked here.
    if (!m_p || !m_p->sink) return -1;
    return m_p->sink->StartDoc(title ? title : "");
}
int CDC::StartDoc(const DOCINFO* info) { return StartDoc(info ? info->lpszDocName : nullptr); }
int CDC::StartPage() { return (m_p && m_p->sink) ? m_p->sink->StartPage() : -1; }
int CDC::EndPage() { return (m_p && m_p->sink) ? m_p->sink->EndPage() : -1; }
int CDC::EndDoc() { return (m_p && m_p->sink) ? m_p->sink->EndDoc() : -1; }
int CDC::AbortDoc() { return (m_p && m_p->sink) ? m_p->sink->AbortDoc() : -1; }

// ---------------------------------------------------------------------------------------------

BOOL DeleteDC(HDC hdc) {
    // Only an adopted handle is in the set, so any other pointer, or one already deleted, gives
    // FALSE without being followed.
    if (!hdc || !HeapHandles().erase(hdc)) return FALSE;
    delete hdc;
    return TRUE;
}

void AdoptDCHandle(CDC* handle) {
    // The object must have been made with new, since it is later freed with delete, either by
    // DeleteDC or by a wrapper attached to it. Adopting it twice adds one entry only.
    if (handle) HeapHandles().insert(handle);
}
