#pragma once
// A list of equal-sized small pictures (the list icons), drawn through a device context.
//
// The images are kept as one strip of pixels with a parallel mask (white = transparent).
// Drawing hands the cell to the DC's surface in one call, so a recording surface shows it as
// an Image entry with the image index and the drawing style.
#include <map>

#include "platform/Gdi.h"

class CImageList;
using HIMAGELIST = CImageList*;

// Creation flags: colour depth and whether images have a mask.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

// Drawing styles.
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr UINT ILD_BLEND25 = 0x0002;
constexpr UINT ILD_FOCUS = ILD_BLEND25;
constexpr UINT ILD_BLEND50 = 0x0004;
constexpr UINT ILD_SELECTED = ILD_BLEND50;
constexpr UINT ILD_BLEND = ILD_BLEND50;
constexpr UINT ILD_OVERLAYMASK = 0x0F00;
constexpr UINT INDEXTOOVERLAYMASK(UINT overlay) { return overlay << 8; }

// "Use the list's own colour" for DrawEx; CLR_NONE means transparent.
constexpr COLORREF CLR_DEFAULT = 0xFF000000u;

class CImageList {
public:
    CImageList() = default;
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() { return m_created ? this : nullptr; }
    operator HIMAGELIST() { return GetSafeHandle(); }

    // Adds every cell of the picture (its width divided by the cell width); returns the index
    // of the first image added, or -1. The mask picture marks transparent pixels in white.
    int Add(CBitmap* image, CBitmap* mask);
    // The same with every pixel of the mask colour transparent.
    int Add(CBitmap* image, COLORREF maskColor);
    int GetImageCount() const { return m_count; }
    CSize GetImageSize() const { return {m_cx, m_cy}; }

    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    // Overlay n (1-15) draws image `image` over the image drawn with INDEXTOOVERLAYMASK(n).
    BOOL SetOverlayImage(int image, int overlay);

    BOOL Draw(CDC* dc, int image, CPoint pt, UINT style);
    // With a size (0, 0 = the cell size), a background (CLR_NONE transparent, CLR_DEFAULT the
    // list's) and a blend colour (CLR_DEFAULT the highlight colour).
    BOOL DrawEx(CDC* dc, int image, CPoint pt, CSize size, COLORREF bk, COLORREF fg, UINT style);

    // Pixels of the images for drawing surfaces and tests.
    const BitmapData& Images() const { return m_images; }
    const BitmapData& Mask() const { return m_mask; }

private:
    int AddCells(const BitmapData& image, const BitmapData* mask, COLORREF maskColor);

    bool m_created = false;
    int m_cx = 0, m_cy = 0;
    UINT m_flags = 0;
    int m_count = 0;
    COLORREF m_bkColor = CLR_NONE;
    BitmapData m_images;
    BitmapData m_mask;
    std::map<int, int> m_overlays;
};

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
