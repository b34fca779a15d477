/*
 * Supplies the constants, parameter structs and window class of a list-view control modelled on
 * the Windows one. A caller either fills an LVCOLUMN, LVITEM or LVFINDINFO, naming the fields that
 * count through mask or flags, or uses the overloads that take plain arguments. CListCtrl declares
 * no data members, so its state has to be reached through its CWnd base or kept elsewhere.
 * Messages come in through the DefWindowProc override.
 */
#pragma once
// The report list: columns (kept by its header, the child with id 0), rows with an image,
// item data, sub-item texts and states, sorting through a comparison callback, row geometry
// and notifications (NM_CLICK, NM_DBLCLK, NM_RETURN, NM_SETFOCUS, LVN_COLUMNCLICK,
// LVN_KEYDOWN, LVN_ITEMCHANGED). An owner-drawn report list (LVS_OWNERDRAWFIXED) paints each
// visible row by sending WM_DRAWITEM to its parent, which hands it back to the list's DrawItem.
#include <string>
#include <vector>
#include "platform/HeaderCtrl.h"
#include "platform/ImageList.h"  // image lists and INDEXTOOVERLAYMASK
#include "platform/Wnd.h"

// State bits for LVITEM::state and the state methods. The first four are independent flags, but
// the two masks cover four-bit numbers: bits 8 to 11 hold the overlay index and bits 12 to 15 the
// state image index.
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_CUT = 0x0004;
constexpr UINT LVIS_DROPHILITED = 0x0008;
constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
// Moves an index into the state image field: 2 becomes 0x2000. The field has room for 0 to 15; 16
// would give 0x10000, which lies outside LVIS_STATEIMAGEMASK.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return i << 12; }

// LVIF_ bits belong in LVITEM::mask and LVCF_ bits in LVCOLUMN::mask. The compiler can't tell them
// apart and their values differ: LVIF_TEXT is 0x1, which in a column mask means LVCF_FMT.
constexpr UINT LVIF_TEXT = 0x1;
constexpr UINT LVIF_IMAGE = 0x2;
constexpr UINT LVIF_PARAM = 0x4;
constexpr UINT LVIF_STATE = 0x8;
constexpr UINT LVIF_INDENT = 0x10;
constexpr UINT LVCF_FMT = 0x1;
constexpr UINT LVCF_WIDTH = 0x2;
constexpr UINT LVCF_TEXT = 0x4;
constexpr UINT LVCF_SUBITEM = 0x8;
constexpr int LVCFMT_LEFT = 0x0;
constexpr int LVCFMT_RIGHT = 0x1;
constexpr int LVCFMT_CENTER = 0x2;
// Alignment is a two-bit value, not a set of flags. Since LVCFMT_LEFT is 0, compare (fmt &
// LVCFMT_JUSTIFYMASK) with a constant instead of testing a bit.
constexpr int LVCFMT_JUSTIFYMASK = 0x3;
// Negative widths are requests, not pixels. In the Windows list view -1 fits the column to its
// items and -2 also takes the heading into account.
constexpr int LVSCW_AUTOSIZE = -1;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
// Zero means no filter, so it can't be tested with &; the other LVNI_ bits narrow the search or
// give its direction.
constexpr UINT LVNI_ALL = 0x0;
constexpr UINT LVNI_FOCUSED = 0x1;
constexpr UINT LVNI_SELECTED = 0x2;
constexpr UINT LVNI_CUT = 0x4;
constexpr UINT LVNI_DROPHILITED = 0x8;
constexpr UINT LVNI_ABOVE = 0x100;
constexpr UINT LVNI_BELOW = 0x200;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_ICON = 1;
constexpr int LVIR_LABEL = 2;
constexpr int LVIR_SELECTBOUNDS = 3;
constexpr UINT LVFI_PARAM = 0x1;
constexpr UINT LVFI_STRING = 0x2;
constexpr UINT LVFI_PARTIAL = 0x8;
constexpr UINT LVHT_NOWHERE = 0x1;
constexpr UINT LVHT_ONITEMICON = 0x2;
constexpr UINT LVHT_ONITEMLABEL = 0x4;
constexpr UINT LVHT_ONITEMSTATEICON = 0x8;
// Equals 0xE. Test for a hit with &, because a hit on one part of a row sets just that part's bit.
constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;

// Holds no ownership: pszText is a borrowed pointer. It is not const because, in the Windows
// convention, a read writes the text into the caller's buffer of cchTextMax characters.
struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};
using LV_COLUMN = LVCOLUMN;

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    // Names the bits of state that count, so a bit set here and clear in state asks for that bit
    // to be turned off.
    UINT stateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};
using LV_ITEM = LVITEM;

struct LVFINDINFO {
    UINT flags = 0;
    const char* psz = nullptr;
    LPARAM lParam = 0;
};

struct LVHITTESTINFO {
    CPoint pt;
    UINT flags = 0;
    // Starts at -1, the value for no item, since 0 is a valid row.
    int iItem = -1;
    int iSubItem = 0;
};

using POSITION = void*;
using PFNLVCOMPARE = int (*)(LPARAM item1, LPARAM item2, LPARAM sortData);

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // ---- columns ----
    int InsertColumn(int col, const char* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int InsertColumn(int col, const LVCOLUMN* column);
    BOOL DeleteColumn(int col);  // FALSE when there is no such column
    BOOL SetColumnWidth(int col, int cx);
    int GetColumnWidth(int col) const;
    BOOL GetColumn(int col, LVCOLUMN* column) const;
    BOOL SetColumn(int col, const LVCOLUMN* column);
    int GetColumnCount() const;
    CHeaderCtrl* GetHeaderCtrl() const;

    // ---- items ----
    int InsertItem(int item, const char* text);
    int InsertItem(int item, const char* text, int image);
    int InsertItem(UINT mask, int item, const char* text, UINT state, UINT stateMask, int image, LPARAM lParam);
    int InsertItem(const LVITEM* item);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int item, int subItem, const char* text);
    // Forwards c_str(), so a string with an embedded zero character is cut there when read as C
    // text.
    BOOL SetItemText(int item, int subItem, const std::string& text) {
        return SetItemText(item, subItem, text.c_str());
    }
    std::string GetItemText(int item, int subItem) const;
    int GetItemText(int item, int subItem, char* buf, int maxCount) const;
    // Item data is unsigned here but is LPARAM in LVITEM and in the sort callback. A stored
    // pointer or index keeps its bits through the casts, while a large unsigned value compares as
    // negative in the callback.
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    BOOL SetItem(const LVITEM* item);
    BOOL SetItem(int item, int subItem, UINT mask, const char* text, int image, UINT state, UINT stateMask,
                 LPARAM lParam);
    BOOL GetItem(LVITEM* item) const;
    int GetItemImage(int item) const;

    // ---- selection ----
    int GetNextItem(int start, UINT flags) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    // Takes pos by reference so that it can move it on to the next selected row; in MFC a null pos
    // ends the walk.
    int GetNextSelectedItem(POSITION& pos) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int item);
    int FindItem(const LVFINDINFO* find, int start = -1) const;

    // ---- order, scrolling and geometry ----
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
    BOOL EnsureVisible(int item, BOOL partialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL Scroll(CSize size);
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    BOOL GetSubItemRect(int item, int subItem, int code, CRect& rect) const;
    int HitTest(CPoint pt, UINT* flags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
    int GetRowHeight() const;
    int GetStringWidth(const char* text) const;
    BOOL RedrawItems(int first, int last);
    BOOL Update(int item);

    // ---- look ----
    CImageList* SetImageList(CImageList* list, int which);
    CImageList* GetImageList(int which) const;
    BOOL SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    BOOL SetTextBkColor(COLORREF color);
    COLORREF GetTextBkColor() const;
    BOOL SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    DWORD SetExtendedStyle(DWORD exStyle);
    DWORD GetExtendedStyle() const;

protected:
    void OnAttached() override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void ChangeState(int item, UINT state, UINT mask);
    void SelectOnly(int item);
    void PaintRows();
    int HeaderHeight() const;
};
