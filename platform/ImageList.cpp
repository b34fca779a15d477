/*
 * Stores cells side by side in an image strip and a mask strip that grow together, and draws one
 * cell by its index. Both ways of adding end in AddCells, and both ways of drawing end in DrawEx.
 * Create has to succeed first, since adding, overlays and drawing fail until then; DeleteImageList
 * returns the object to that initial state, after which it can be created again.
 */
#include "platform/ImageList.h"

#include <algorithm>

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int) {
    // A list that already exists is refused; it needs DeleteImageList first.
    if (m_created || cx <= 0 || cy <= 0) return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_flags = flags;
    m_count = 0;
    // Zero width but full height, so the first AddCells has no old pixels to copy.
    m_images = BitmapData(0, cy);
    m_mask = BitmapData(0, cy);
    m_images.source = "image list";
    m_created = true;
    return TRUE;
}

// Assigning a fresh object also resets the background colour and the overlays.
BOOL CImageList::DeleteImageList() {
    if (!m_created) return FALSE;
    *this = CImageList();
    return TRUE;
}

int CImageList::AddCells(const BitmapData& image, const BitmapData* mask, COLORREF maskColor) {
    if (!m_created || image.width < m_cx || image.height < m_cy) return -1;
    // The mask must reach across the whole picture, because it is read at the same coordinates.
    if (mask && (mask->width < image.width || mask->height < m_cy)) return -1;
    // Only whole cells count: a picture 50 wide with 16-wide cells gives 3, and the last 2 columns
    // of pixels are dropped.
    int cells = image.width / m_cx;
    int first = m_count;
    int oldWidth = m_images.width;
    BitmapData images(oldWidth + cells * m_cx, m_cy);
    BitmapData masks(oldWidth + cells * m_cx, m_cy);
    for (int y = 0; y < m_cy; ++y) {
        for (int x = 0; x < oldWidth; ++x) {
            images.Set(x, y, m_images.At(x, y));
            masks.Set(x, y, m_mask.At(x, y));
        }
        for (int x = 0; x < cells * m_cx; ++x) {
            COLORREF c = image.At(x, y);
            // With a mask picture, any pixel that is not black is transparent. Without one, the
            // mask colour decides, and CLR_NONE makes every pixel opaque.
            bool transparent =
                mask ? mask->At(x, y) != RGB(0, 0, 0) : (maskColor != CLR_NONE && c == PlainColor(maskColor));
            images.Set(oldWidth + x, y, c);
            masks.Set(oldWidth + x, y, transparent ? RGB(255, 255, 255) : RGB(0, 0, 0));
        }
    }
    images.source = m_images.source;
    images.generation = NextBitmapGeneration();
    m_images = std::move(images);
    m_mask = std::move(masks);
    m_count += cells;
    return first;
}

int CImageList::Add(CBitmap* image, CBitmap* mask) {
    if (!image || !image->Data()) return -1;
    // A mask bitmap without pixels counts as no mask.
    const BitmapData* m = (mask && mask->Data()) ? mask->Data().get() : nullptr;
    return AddCells(*image->Data(), m, CLR_NONE);
}

int CImageList::Add(CBitmap* image, COLORREF maskColor) {
    if (!image || !image->Data()) return -1;
    return AddCells(*image->Data(), nullptr, maskColor);
}

COLORREF CImageList::SetBkColor(COLORREF color) {
    COLORREF old = m_bkColor;
    m_bkColor = color == CLR_NONE ? CLR_NONE : PlainColor(color);
    return old;
}

BOOL CImageList::SetOverlayImage(int image, int overlay) {
    if (!m_created || image < 0 || image >= m_count || overlay < 1 || overlay > 15) return FALSE;
    m_overlays[overlay] = image;
    return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int image, CPoint pt, UINT style) {
    return DrawEx(dc, image, pt, CSize(0, 0), CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL CImageList::DrawEx(CDC* dc, int image, CPoint pt, CSize size, COLORREF bk, COLORREF fg, UINT style) {
    if (!m_created || !dc || image < 0 || image >= m_count) return FALSE;
    // A size can only cut the cell, not stretch it, so the source never runs into the next cell.
    int w = size.cx > 0 ? std::min(size.cx, m_cx) : m_cx;
    int h = size.cy > 0 ? std::min(size.cy, m_cy) : m_cy;
    BlitArgs args;
    args.dst = CRect(pt.x, pt.y, pt.x + w, pt.y + h);
    args.src = &m_images;
    args.srcRect = CRect(image * m_cx, 0, image * m_cx + w, h);
    args.imageIndex = image;
    args.imageStyle = style;
    bool masked = (m_flags & ILC_MASK) != 0;
    if (masked) {
        args.mask = &m_mask;
        COLORREF back = bk == CLR_DEFAULT ? m_bkColor : bk;
        if (!(style & ILD_TRANSPARENT) && back != CLR_NONE) args.background = PlainColor(back);
    }
    if (style & (ILD_BLEND50 | ILD_BLEND25)) {
        args.blend = (style & ILD_BLEND50) ? 50 : 25;
        args.blendColor = (fg == CLR_DEFAULT || fg == CLR_NONE) ? GetSysColor(COLOR_HIGHLIGHT) : PlainColor(fg);
    }
    if (!dc->DrawBitmapData(args)) return FALSE;
    // The overlay number sits in bits 8 to 11: style 0x0200 gives 2.
    int overlay = static_cast<int>((style & ILD_OVERLAYMASK) >> 8);
    auto it = m_overlays.find(overlay);
    if (overlay > 0 && it != m_overlays.end()) {
        BlitArgs over = args;
        over.srcRect = CRect(it->second * m_cx, 0, it->second * m_cx + w, h);
        over.imageIndex = it->second;
        over.mask = masked ? &m_mask : nullptr;
        // A background here would paint over the image just drawn.
        over.background = CLR_NONE;
        dc->DrawBitmapData(over);
    }
    return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    // GetSafeHandle is null until Create succeeds; on failure the outputs stay untouched.
    if (!list || !list->GetSafeHandle() || !cx || !cy) return FALSE;
    *cx = list->GetImageSize().cx;
    *cy = list->GetImageSize().cy;
    return TRUE;
}
