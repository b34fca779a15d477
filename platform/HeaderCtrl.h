#pragma once
// The column header of a report list: the list's child with id 0. Its items are the list's
// columns (title, width, alignment, owner-draw flag).
#include <string>
#include "platform/Wnd.h"

constexpr UINT HDI_WIDTH = 0x1;
constexpr UINT HDI_HEIGHT = HDI_WIDTH;
constexpr UINT HDI_TEXT = 0x2;
constexpr UINT HDI_FORMAT = 0x4;
constexpr UINT HDI_LPARAM = 0x8;
constexpr int HDF_LEFT = 0x0;
constexpr int HDF_RIGHT = 0x1;
constexpr int HDF_CENTER = 0x2;
constexpr int HDF_JUSTIFYMASK = 0x3;
constexpr int HDF_STRING = 0x4000;
constexpr int HDF_OWNERDRAW = 0x8000;

struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    LPARAM lParam = 0;
};
using LPHDITEM = HDITEM*;
using HD_ITEM = HDITEM;

class CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const;
    BOOL GetItem(int index, HDITEM* item) const;
    BOOL SetItem(int index, HDITEM* item);
    BOOL GetItemRect(int index, LPRECT rect) const;
    // Model access to an item.
    std::string GetItemText(int index) const;
    int GetItemFormat(int index) const;
    int GetItemWidth(int index) const;

    // Model: columns as the list keeps them.
    struct Item {
        std::string text;
        int width = 0;
        int fmt = HDF_LEFT | HDF_STRING;
        LPARAM data = 0;
    };
    std::vector<Item>& Items();
    const std::vector<Item>& Items() const;
    int Height() const;

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
