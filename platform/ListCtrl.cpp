/*
 * Keeps a report list as rows in memory, with its columns in a child header control, and
 * translates messages into changes of that state. A mouse press becomes a row through
 * SubItemHitTest, a key starts from the focused row, and both end in SelectOnly and then
 * ChangeState, which tells the parent. Painting, hit testing and rectangles share the top row, the
 * row height and the header height, so a change to one calculation must be matched in the others.
 * Notifications run the parent's handlers in the middle of these methods.
 */
#include "platform/ListCtrl.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <cstring>

#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/ImageList.h"
#include "platform/WindowImpl.h"

namespace {
// One line of the list. Its texts may be fewer than the columns, and a missing cell reads as
// empty.
struct Row {
    std::vector<std::string> texts;  // by column
    int image = 0;
    UINT state = 0;
    LPARAM data = 0;
    int indent = 0;
};

// What the list adds to the common control state; the methods reach it through S().
struct ListState : ControlState {
    std::vector<Row> rows;
    // Index of the first row shown; vertical scrolling moves by whole rows.
    int top = 0;
    // Pixels the content is shifted to the left.
    int scrollX = 0;
    // -1 means no mark; inserting, deleting and sorting rows adjust it.
    int selectionMark = -1;
    int rowHeight = 0;  // 0 until measured
    // Indexed by the LVSIL_ values 0 to 2. The list only borrows these pointers and does not
    // delete them.
    CImageList* images[3] = {nullptr, nullptr, nullptr};
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF textBkColor = RGB(255, 255, 255);
    COLORREF bkColor = RGB(255, 255, 255);
    DWORD exStyle = 0;
};

// Gives a writable reference even for a const list, which lets GetRowHeight store its measurement.
ListState& S(const CListCtrl& l) { return StateOf<ListState>(l); }

// Sorts stably with the screen's comparison and never reads outside the rows, whatever the
// comparison answers.
template <class Less>
void MergeSort(std::vector<Row>& v, Less less) {
    std::vector<Row> tmp(v.size());
    // Merges runs of doubling length: with 5 rows, width 1 merges pairs, width 2 merges the pairs
    // into four, and width 4 adds the fifth row.
    for (size_t width = 1; width < v.size(); width *= 2) {
        for (size_t lo = 0; lo < v.size(); lo += 2 * width) {
            // Both ends are clamped to the row count. A last run without a partner gets mid equal
            // to hi and is simply moved across.
            size_t mid = std::min(lo + width, v.size()), hi = std::min(lo + 2 * width, v.size());
            // The right row goes first only when it is strictly less; on a tie the left one does,
            // which keeps equal rows in order. Every index is checked against its run's end, so an
            // inconsistent comparison can spoil the order but not the bounds.
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) tmp[k++] = less(v[j], v[i]) ? std::move(v[j++]) : std::move(v[i++]);
            while (i < mid) tmp[k++] = std::move(v[i++]);
            while (j < hi) tmp[k++] = std::move(v[j++]);
        }
        // The pass has moved every row into tmp, so the swap makes that the input of the next pass
        // and leaves the emptied rows as its buffer.
        std::swap(v, tmp);
    }
}
}  // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysListView32", "", style, rect, parent, id);
}

void CListCtrl::OnAttached() {
    // The header is the child with id 0; if one is already there, a second is not made.
    if (GetDlgItem(0)) return;
    auto header = std::make_unique<CHeaderCtrl>();
    // The raw pointer is kept because ownership passes to the list on the next line.
    CHeaderCtrl* h = header.get();
    AdoptChildObject(std::move(header));
    CRect client;
    GetClientRect(&client);
    // With LVS_NOCOLUMNHEADER the header is still created, only not visible, because the columns
    // are stored in it.
    DWORD style = WS_CHILD | ((GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : WS_VISIBLE);
    h->CreateModel(WndKind::Header, "", style, 0, CRect(0, 0, client.Width(), 0), this, 0);
    // The header starts with height 0 and gets its real height once its model exists.
    CRect r(0, 0, client.Width(), h->Height());
    h->MoveWindow(&r, FALSE);
}

// Null until OnAttached has run, which is why the column methods test it. The cast relies on id 0
// belonging to the header alone.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const { return static_cast<CHeaderCtrl*>(GetDlgItem(0)); }

// ---- columns ------------------------------------------------------------------------------------

int CListCtrl::GetColumnCount() const {
    CHeaderCtrl* h = GetHeaderCtrl();
    return h ? h->GetItemCount() : 0;
}

// A position past the end appends, a negative one is refused. Returns the index actually used.
int CListCtrl::InsertColumn(int col, const char* heading, int format, int width, int) {
    CHeaderCtrl* h = GetHeaderCtrl();
    if (!h || col < 0) return -1;
    auto& items = h->Items();
    col = std::min(col, static_cast<int>(items.size()));
    CHeaderCtrl::Item it;
    it.text = heading ? heading : "";
    it.fmt = (format & LVCFMT_JUSTIFYMASK) | HDF_STRING;
    // A negative width, which the LVCOLUMN overload passes when none is given, becomes 0.
    it.width = width < 0 ? 0 : width;
    items.insert(items.begin() + col, it);
    // Shifts the texts so they stay under their columns. Rows that end before this column need no
    // blank, since missing cells read as empty.
    for (Row& r : S(*this).rows)
        if (static_cast<int>(r.texts.size()) > col) r.texts.insert(r.texts.begin() + col, std::string());
    NotifyChanged(WindowChange::Content);
    Invalidate();
    return col;
}

int CListCtrl::InsertColumn(int col, const LVCOLUMN* c) {
    if (!c) return -1;
    // Fields not named in the mask are not read; they fall back to an empty heading, left
    // alignment and no width.
    return InsertColumn(col, (c->mask & LVCF_TEXT) ? c->pszText : "", (c->mask & LVCF_FMT) ? c->fmt : LVCFMT_LEFT,
                        (c->mask & LVCF_WIDTH) ? c->cx : -1);
}

BOOL CListCtrl::DeleteColumn(int col) {
    CHeaderCtrl* h = GetHeaderCtrl();
    if (!h || col < 0 || col >= h->GetItemCount()) return FALSE;
    h->Items().erase(h->Items().begin() + col);
    // Removes the same cell from each row that has it. Deleting column 0 therefore drops the row's
    // label, and the next text takes its place.
    for (Row& r : S(*this).rows)
        if (static_cast<int>(r.texts.size()) > col) r.texts.erase(r.texts.begin() + col);
    NotifyChanged(WindowChange::Content);
    Invalidate();
    return TRUE;
}

int CListCtrl::GetColumnWidth(int col) const {
    CHeaderCtrl* h = GetHeaderCtrl();
    return h ? h->GetItemWidth(col) : 0;
}

// Sets a width in pixels, or measures one for the two LVSCW_ values. These are negative, and cx
// staying negative is what later marks a width as still to be filled in.
BOOL CListCtrl::SetColumnWidth(int col, int cx) {
    CHeaderCtrl* h = GetHeaderCtrl();
    if (!h || col < 0 || col >= h->GetItemCount()) return FALSE;
    if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER) {
        // Widest text of the column so far; rows without a cell here do not count.
        int w = 0;
        for (const Row& r : S(*this).rows)
            if (static_cast<size_t>(col) < r.texts.size())
                w = std::max(w, GetStringWidth(r.texts[static_cast<size_t>(col)].c_str()));
        // The first column also carries the row's small picture in front of its text.
        if (col == 0)
            if (CImageList* icons = GetImageList(LVSIL_SMALL)) w += icons->GetImageSize().cx + 2;
        if (cx == LVSCW_AUTOSIZE_USEHEADER) {
            w = std::max(w, GetStringWidth(h->GetItemText(col).c_str()));
            // Only a last column sized by its header stretches. With a text width of 50, a client
            // width of 300 and 180 used by the others, it gets max(62, 120) = 120.
            if (col == h->GetItemCount() - 1) {
                // The last column takes what is left of the client width.
                CRect client;
                GetClientRect(&client);
                int used = 0;
                for (int i = 0; i < col; ++i) used += h->GetItemWidth(i);
                w = std::max(w + 12, client.Width() - used);
                cx = w;
            }
        }
        // Still negative means no stretching took place: the widest text plus 12 pixels of room,
        // so 50 gives 62.
        if (cx < 0) cx = w + 12;
    }
    // Other negative widths end as 0.
    h->Items()[static_cast<size_t>(col)].width = std::max(0, cx);
    NotifyChanged(WindowChange::Content);
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::GetColumn(int col, LVCOLUMN* c) const {
    CHeaderCtrl* h = GetHeaderCtrl();
    if (!h || !c || col < 0 || col >= h->GetItemCount()) return FALSE;
    if (c->mask & LVCF_FMT) c->fmt = h->GetItemFormat(col) & LVCFMT_JUSTIFYMASK;
    if (c->mask & LVCF_WIDTH) c->cx = h->GetItemWidth(col);
    // The sub-item is the column's position; no separate number is stored.
    if (c->mask & LVCF_SUBITEM) c->iSubItem = col;
    if ((c->mask & LVCF_TEXT) && c->pszText && c->cchTextMax > 0) {
        std::string t = h->GetItemText(col);
        // Leaves room for the terminator: a buffer of 5 receives "Leng" from "Length".
        size_t n = std::min(t.size(), static_cast<size_t>(c->cchTextMax - 1));
        std::memcpy(c->pszText, t.data(), n);
        c->pszText[n] = '\0';
    }
    return TRUE;
}

BOOL CListCtrl::SetColumn(int col, const LVCOLUMN* c) {
    CHeaderCtrl* h = GetHeaderCtrl();
    if (!h || !c || col < 0 || col >= h->GetItemCount()) return FALSE;
    auto& it = h->Items()[static_cast<size_t>(col)];
    // Only the alignment bits are replaced, so the other header format bits survive.
    if (c->mask & LVCF_FMT) it.fmt = (it.fmt & ~HDF_JUSTIFYMASK) | (c->fmt & LVCFMT_JUSTIFYMASK);
    if (c->mask & LVCF_WIDTH) it.width = std::max(0, c->cx);
    if ((c->mask & LVCF_TEXT) && c->pszText) it.text = c->pszText;
    Invalidate();
    return TRUE;
}

// ---- items ----------------------------------------------------------------------------------------

int CListCtrl::GetItemCount() const { return static_cast<int>(S(*this).rows.size()); }

// Inserts before the given row, or at the end when the index is too large, and returns the row's
// real index. A negative index inserts nothing.
int CListCtrl::InsertItem(UINT mask, int item, const char* text, UINT state, UINT stateMask, int image, LPARAM lParam) {
    auto& st = S(*this);
    if (item < 0) return -1;
    item = std::min(item, static_cast<int>(st.rows.size()));
    Row r;
    r.texts.push_back((mask & LVIF_TEXT) && text ? text : "");
    if (mask & LVIF_IMAGE) r.image = image;
    if (mask & LVIF_PARAM) r.data = lParam;
    st.rows.insert(st.rows.begin() + item, r);
    // The mark stays with its row when that row moves down. A mark of -1 is below every valid
    // index and stays as it is.
    if (st.selectionMark >= item) ++st.selectionMark;
    // The state is set after the row exists and through ChangeState, so the rules for focus and
    // single selection hold and the parent hears of it.
    if ((mask & LVIF_STATE) && (state & stateMask)) ChangeState(item, state, stateMask);
    NotifyChanged(WindowChange::Content);
    Invalidate();
    return item;
}

int CListCtrl::InsertItem(int item, const char* text) { return InsertItem(LVIF_TEXT, item, text, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int item, const char* text, int image) {
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, item, text, 0, 0, image, 0);
}
int CListCtrl::InsertItem(const LVITEM* it) {
    if (!it) return -1;
    return InsertItem(it->mask, it->iItem, it->pszText, it->state, it->stateMask, it->iImage, it->lParam);
}

// Removes one row. No LVN_ITEMCHANGED is sent for a selected or focused row that disappears, and
// no neighbour takes over its state.
BOOL CListCtrl::DeleteItem(int item) {
    auto& st = S(*this);
    if (item < 0 || item >= GetItemCount()) return FALSE;
    NMLISTVIEW nm;
    nm.hdr.code = LVN_DELETEITEM;
    nm.iItem = item;
    nm.lParam = st.rows[static_cast<size_t>(item)].data;
    // Sent while the row is still present, so the handler can read it or release what its data
    // refers to.
    NotifyParent(nm.hdr);
    st.rows.erase(st.rows.begin() + item);
    // A mark on the deleted row is cleared and one below it moves up: mark 4 becomes 3 when row 2
    // goes.
    if (st.selectionMark == item) st.selectionMark = -1;
    else if (st.selectionMark > item) --st.selectionMark;
    // Keeps the top row inside the list; in an empty list the limit of -1 is raised to 0.
    st.top = std::max(0, std::min(st.top, GetItemCount() - 1));
    NotifyChanged(WindowChange::Content);
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    auto& st = S(*this);
    NMLISTVIEW nm;
    nm.hdr.code = LVN_DELETEALLITEMS;
    // The parent gets this one message while the rows are still there; no LVN_DELETEITEM follows
    // for the single rows.
    NotifyParent(nm.hdr);
    st.rows.clear();
    st.top = 0;
    st.selectionMark = -1;
    NotifyChanged(WindowChange::Content);
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const char* text) {
    auto& st = S(*this);
    if (item < 0 || item >= GetItemCount() || subItem < 0) return FALSE;
    // Column 0 is let through even when the list has no columns, since it holds the row's label.
    if (subItem > 0 && subItem >= GetColumnCount()) return FALSE;
    auto& texts = st.rows[static_cast<size_t>(item)].texts;
    // Grows the row only as far as needed; cells skipped on the way are empty.
    if (texts.size() <= static_cast<size_t>(subItem)) texts.resize(static_cast<size_t>(subItem) + 1);
    texts[static_cast<size_t>(subItem)] = text ? text : "";
    NotifyChanged(WindowChange::Content);
    Invalidate();
    return TRUE;
}

// A bad row or column gives an empty string, the same as an empty cell.
std::string CListCtrl::GetItemText(int item, int subItem) const {
    auto& st = S(*this);
    if (item < 0 || item >= GetItemCount() || subItem < 0) return "";
    auto& texts = st.rows[static_cast<size_t>(item)].texts;
    return static_cast<size_t>(subItem) < texts.size() ? texts[static_cast<size_t>(subItem)] : "";
}

// Copies at most maxCount - 1 characters plus a terminator and returns the number copied, without
// the terminator.
int CListCtrl::GetItemText(int item, int subItem, char* buf, int maxCount) const {
    if (!buf || maxCount <= 0) return 0;
    std::string t = GetItemText(item, subItem);
    size_t n = std::min(t.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(buf, t.data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    if (item < 0 || item >= GetItemCount()) return FALSE;
    S(*this).rows[static_cast<size_t>(item)].data = static_cast<LPARAM>(data);
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    // A bad index gives 0, which the caller cannot tell from a stored 0.
    if (item < 0 || item >= GetItemCount()) return 0;
    return static_cast<DWORD_PTR>(S(*this).rows[static_cast<size_t>(item)].data);
}

int CListCtrl::GetItemImage(int item) const {
    if (item < 0 || item >= GetItemCount()) return -1;
    return S(*this).rows[static_cast<size_t>(item)].image;
}

// The one place that changes a row's state bits, so that each real change is announced. The caller
// must pass a valid index; it is not checked here.
void CListCtrl::ChangeState(int item, UINT state, UINT mask) {
    auto& st = S(*this);
    Row& r = st.rows[static_cast<size_t>(item)];
    UINT old = r.state;
    // Bits outside the mask keep their value: a focused and selected row (3) with state 0 and mask
    // 2 becomes 1, focused only.
    UINT now = (old & ~mask) | (state & mask);
    // No change, no notification.
    if (now == old) return;
    // One focused row; with single selection one selected row.
    if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED))
        for (int i = 0; i < GetItemCount(); ++i)
            if (i != item && (st.rows[static_cast<size_t>(i)].state & LVIS_FOCUSED)) ChangeState(i, 0, LVIS_FOCUSED);
    // The other row gives up its bit first, so the parent hears of the deselection before the
    // selection. The nested calls only clear bits, so they do not nest further.
    if ((GetStyle() & LVS_SINGLESEL) && (now & LVIS_SELECTED) && !(old & LVIS_SELECTED))
        for (int i = 0; i < GetItemCount(); ++i)
            if (i != item && (st.rows[static_cast<size_t>(i)].state & LVIS_SELECTED)) ChangeState(i, 0, LVIS_SELECTED);
    // Looked up by index instead of through r: the nested calls run handlers, and one that adds
    // rows can move the storage r refers to.
    st.rows[static_cast<size_t>(item)].state = now;
    NMLISTVIEW nm;
    nm.hdr.code = LVN_ITEMCHANGED;
    nm.iItem = item;
    nm.uChanged = LVIF_STATE;
    nm.uOldState = old;
    nm.uNewState = now;
    nm.lParam = st.rows[static_cast<size_t>(item)].data;
    NotifyParent(nm.hdr);
    Invalidate();
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    // Row -1 stands for all rows, each announced separately. Selecting all in a single-selection
    // list leaves just the last row selected, since each one deselects the one before.
    if (item == -1) {
        for (int i = 0; i < GetItemCount(); ++i) ChangeState(i, state, mask);
        return TRUE;
    }
    if (item < 0 || item >= GetItemCount()) return FALSE;
    ChangeState(item, state, mask);
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    if (item < 0 || item >= GetItemCount()) return 0;
    return S(*this).rows[static_cast<size_t>(item)].state & mask;
}

// Only the text belongs to the sub-item; image, data and state apply to the whole row whatever
// sub-item is given.
BOOL CListCtrl::SetItem(int item, int subItem, UINT mask, const char* text, int image, UINT state, UINT stateMask,
                        LPARAM lParam) {
    if (item < 0 || item >= GetItemCount()) return FALSE;
    // A refused text ends the call before anything else is changed.
    if ((mask & LVIF_TEXT) && !SetItemText(item, subItem, text)) return FALSE;
    Row& r = S(*this).rows[static_cast<size_t>(item)];
    if (mask & LVIF_IMAGE) r.image = image;
    if (mask & LVIF_PARAM) r.data = lParam;
    if (mask & LVIF_STATE) ChangeState(item, state, stateMask);
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* it) {
    if (!it) return FALSE;
    return SetItem(it->iItem, it->iSubItem, it->mask, it->pszText, it->iImage, it->state, it->stateMask, it->lParam);
}

BOOL CListCtrl::GetItem(LVITEM* it) const {
    if (!it || it->iItem < 0 || it->iItem >= GetItemCount()) return FALSE;
    const Row& r = S(*this).rows[static_cast<size_t>(it->iItem)];
    // The text goes into the caller's buffer, cut to its size; a null buffer is skipped.
    if (it->mask & LVIF_TEXT) GetItemText(it->iItem, it->iSubItem, it->pszText, it->cchTextMax);
    if (it->mask & LVIF_IMAGE) it->iImage = r.image;
    if (it->mask & LVIF_PARAM) it->lParam = r.data;
    // Only the bits asked for in stateMask are returned.
    if (it->mask & LVIF_STATE) it->state = r.state & it->stateMask;
    if (it->mask & LVIF_INDENT) it->iIndent = r.indent;
    return TRUE;
}

// ---- selection ----------------------------------------------------------------------------------

int CListCtrl::GetNextItem(int start, UINT flags) const {
    // Collects the state bits a row must have, all of them together. Without any state flag every
    // row qualifies, so the search yields the direct neighbour.
    UINT want = 0;
    if (flags & LVNI_FOCUSED) want |= LVIS_FOCUSED;
    if (flags & LVNI_SELECTED) want |= LVIS_SELECTED;
    if (flags & LVNI_CUT) want |= LVIS_CUT;
    if (flags & LVNI_DROPHILITED) want |= LVIS_DROPHILITED;
    int n = GetItemCount();
    // Searches upwards from the row before start. The other direction begins after start, so -1
    // covers the whole list.
    if (flags & LVNI_ABOVE) {
        for (int i = start - 1; i >= 0; --i)
            if ((GetItemState(i, want) & want) == want) return i;
        return -1;
    }
    for (int i = start + 1; i < n; ++i)
        if ((GetItemState(i, want) & want) == want) return i;
    return -1;
}

UINT CListCtrl::GetSelectedCount() const {
    UINT n = 0;
    for (const Row& r : S(*this).rows) n += (r.state & LVIS_SELECTED) ? 1 : 0;
    return n;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int i = GetNextItem(-1, LVNI_SELECTED);
    // A position is the row index plus 1, because null means the end: row 0 is stored as 1.
    return i < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(i) + 1);
}

// Returns the row held in pos and moves pos to the next selected one. It must not be called with a
// null pos. As pos holds an index, adding or deleting rows during the walk makes it point at a
// different row.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int i = static_cast<int>(reinterpret_cast<intptr_t>(pos)) - 1;
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(next) + 1);
    return i;
}

int CListCtrl::GetSelectionMark() const { return S(*this).selectionMark; }
int CListCtrl::SetSelectionMark(int item) {
    int old = S(*this).selectionMark;
    // Stored unchecked; SortItems tests the range before it uses the mark.
    S(*this).selectionMark = item;
    return old;
}

// Searches after start, so -1 includes the first row. A search by data takes precedence over one
// by text.
int CListCtrl::FindItem(const LVFINDINFO* find, int start) const {
    if (!find) return -1;
    for (int i = start + 1; i < GetItemCount(); ++i) {
        const Row& r = S(*this).rows[static_cast<size_t>(i)];
        if (find->flags & LVFI_PARAM) {
            if (r.data == find->lParam) return i;
        } else if (find->psz) {
            std::string a = r.texts.empty() ? "" : r.texts[0], b = find->psz;
            // Cuts the label to the length of the search text, so "Gre" finds "green". A shorter
            // label then fails the size test, which also keeps std::equal within b.
            if (find->flags & LVFI_PARTIAL) a = a.substr(0, b.size());
            if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                    return AsciiLower(x) == AsciiLower(y);
                }))
                return i;
        }
    }
    return -1;
}

// ---- order, scrolling and geometry --------------------------------------------------------------

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
    if (!compare) return FALSE;
    auto& rows = S(*this).rows;
    int mark = S(*this).selectionMark;
    // Positions change in the sort, so the marked row is remembered by its data.
    LPARAM markData = mark >= 0 && mark < GetItemCount() ? rows[static_cast<size_t>(mark)].data : 0;
    // The callback receives the data of the two rows, not their indexes. State bits travel inside
    // the rows, so sorting changes no selection and sends no notification.
    MergeSort(rows, [&](const Row& a, const Row& b) { return compare(a.data, b.data, static_cast<LPARAM>(data)) < 0; });
    if (mark >= 0) {
        for (int i = 0; i < GetItemCount(); ++i)
            if (rows[static_cast<size_t>(i)].data == markData) S(*this).selectionMark = i;
    }
    NotifyChanged(WindowChange::Content);
    Invalidate();
    return TRUE;
}

// 0 when no header shows, so the rows then start at the top of the client area.
int CListCtrl::HeaderHeight() const {
    CHeaderCtrl* h = GetHeaderCtrl();
    if ((GetStyle() & LVS_NOCOLUMNHEADER) || !h || !(h->GetStyle() & WS_VISIBLE)) return 0;
    return h->Height();
}

// Measures once and keeps the result until a new font or image list resets it to 0. Paging,
// scrolling and hit testing divide by it.
int CListCtrl::GetRowHeight() const {
    auto& st = S(*this);
    if (st.rowHeight > 0) return st.rowHeight;
    int h = CurrentBackend().DialogBaseUnits(GetFontSpec()).cy + 1;
    // The taller of text and icon wins, each with one extra pixel: text 13 and icons 16 give 17.
    if (st.images[LVSIL_SMALL]) h = std::max(h, st.images[LVSIL_SMALL]->GetImageSize().cy + 1);
    // An owner-drawn list lets its parent override the height. The parent finds the measured value
    // as a proposal, and an answer of 0 is ignored.
    if ((GetStyle() & LVS_OWNERDRAWFIXED) && GetParent()) {
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_LISTVIEW;
        mis.CtlID = static_cast<UINT>(GetDlgCtrlID());
        mis.itemHeight = static_cast<UINT>(h);
        GetParent()->SendMessage(WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        if (mis.itemHeight > 0) h = static_cast<int>(mis.itemHeight);
    }
    st.rowHeight = h;
    return h;
}

int CListCtrl::GetTopIndex() const { return S(*this).top; }

int CListCtrl::GetCountPerPage() const {
    CRect client;
    GetClientRect(&client);
    // Whole rows only: a client height of 200 with a header of 20 and rows of 17 gives 10.
    return std::max(0, (client.Height() - HeaderHeight()) / GetRowHeight());
}

BOOL CListCtrl::EnsureVisible(int item, BOOL partialOK) {
    if (item < 0 || item >= GetItemCount()) return FALSE;
    auto& st = S(*this);
    // At least 1, so that in a very low window the wanted row becomes the top row.
    int page = std::max(1, GetCountPerPage());
    (void)partialOK;
    // Scrolls no further than needed. With top 0 and a page of 10, row 12 sets top to 3, which
    // shows rows 3 to 12.
    if (item < st.top) st.top = item;
    else if (item >= st.top + page) st.top = item - page + 1;
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::Scroll(CSize size) {
    auto& st = S(*this);
    int rh = GetRowHeight();
    // The vertical distance is in pixels but moves whole rows; a remainder is dropped, so 16
    // pixels with rows of 17 move nothing. The result stays between the first and the last row.
    st.top = std::max(0, std::min(st.top + size.cy / rh, std::max(0, GetItemCount() - 1)));
    st.scrollX = std::max(0, st.scrollX + size.cx);
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const {
    if (item < 0 || item >= GetItemCount() || !rect) return FALSE;
    auto& st = S(*this);
    // Relative to the top row: header 20, top 3 and rows of 17 put row 5 at 54. Rows scrolled off
    // above get a smaller or negative y.
    int y = HeaderHeight() + (item - st.top) * GetRowHeight();
    int x = -st.scrollX, total = 0;
    for (int c = 0; c < GetColumnCount(); ++c) total += GetColumnWidth(c);
    // In the first column the state picture comes first, then the small icon, then the label: two
    // 16-wide pictures leave 32 to 100 of a column 100 wide.
    int stateW = st.images[LVSIL_STATE] ? st.images[LVSIL_STATE]->GetImageSize().cx : 0;
    int iconW = st.images[LVSIL_SMALL] ? st.images[LVSIL_SMALL]->GetImageSize().cx : 0;
    int col0 = GetColumnWidth(0);
    switch (code) {
    case LVIR_ICON: *rect = CRect(x + stateW, y, x + stateW + iconW, y + GetRowHeight()); break;
    case LVIR_LABEL: *rect = CRect(x + stateW + iconW, y, x + col0, y + GetRowHeight()); break;
    default: *rect = CRect(x, y, x + total, y + GetRowHeight()); break;
    }
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int code, CRect& rect) const {
    if (subItem < 0 || subItem >= std::max(1, GetColumnCount())) return FALSE;
    // The code matters only for column 0; other columns return their full cell.
    if (subItem == 0) return GetItemRect(item, &rect, static_cast<UINT>(code));
    if (!GetItemRect(item, &rect, LVIR_BOUNDS)) return FALSE;
    int x = rect.left;
    for (int c = 0; c < subItem; ++c) x += GetColumnWidth(c);
    rect.left = x;
    rect.right = x + GetColumnWidth(subItem);
    return TRUE;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
    if (!info) return -1;
    // Reset first, so every miss leaves row -1 behind.
    info->iItem = -1;
    info->iSubItem = 0;
    info->flags = LVHT_NOWHERE;
    int hh = HeaderHeight();
    if (info->pt.y < hh) return -1;
    // The reverse of GetItemRect: y 54 with header 20, rows of 17 and top 3 gives 3 + 34 / 17 =
    // row 5.
    int row = S(*this).top + (info->pt.y - hh) / GetRowHeight();
    if (row < 0 || row >= GetItemCount()) return -1;
    int x = -S(*this).scrollX;
    for (int c = 0; c < GetColumnCount(); ++c) {
        int w = GetColumnWidth(c);
        // The right edge is exclusive, so a point on the border belongs to the next column. A
        // point to the right of the last column hits no row.
        if (info->pt.x >= x && info->pt.x < x + w) {
            info->iItem = row;
            info->iSubItem = c;
            info->flags = LVHT_ONITEMLABEL;
            return row;
        }
        x += w;
    }
    return -1;
}

int CListCtrl::HitTest(CPoint pt, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = pt;
    int r = SubItemHitTest(&info);
    if (flags) *flags = info.flags;
    return r;
}

int CListCtrl::GetStringWidth(const char* text) const {
    return CurrentBackend().TextWidth(GetFontSpec(), text ? text : "");
}

BOOL CListCtrl::RedrawItems(int, int) {
    // The range is ignored and the whole window is marked for painting.
    Invalidate();
    return TRUE;
}
BOOL CListCtrl::Update(int) {
    Invalidate();
    return TRUE;
}

// ---- look (through messages, so a subclass can watch them) --------------------------------------

CImageList* CListCtrl::SetImageList(CImageList* list, int which) {
    return reinterpret_cast<CImageList*>(
        SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(list)));
}
CImageList* CListCtrl::GetImageList(int which) const {
    return which >= 0 && which < 3 ? S(*this).images[which] : nullptr;
}
BOOL CListCtrl::SetTextColor(COLORREF c) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, c)); }
COLORREF CListCtrl::GetTextColor() const { return S(*this).textColor; }
BOOL CListCtrl::SetTextBkColor(COLORREF c) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, c)); }
COLORREF CListCtrl::GetTextBkColor() const { return S(*this).textBkColor; }
BOOL CListCtrl::SetBkColor(COLORREF c) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, c)); }
COLORREF CListCtrl::GetBkColor() const { return S(*this).bkColor; }
DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
    DWORD old = S(*this).exStyle;
    S(*this).exStyle = exStyle;
    Invalidate();
    return old;
}
DWORD CListCtrl::GetExtendedStyle() const { return S(*this).exStyle; }

// Other rows are deselected before the new one is selected. With -1 the selection is cleared,
// while the focused row and the mark stay as they were.
void CListCtrl::SelectOnly(int item) {
    for (int i = 0; i < GetItemCount(); ++i)
        if (i != item) ChangeState(i, 0, LVIS_SELECTED);
    if (item >= 0) {
        ChangeState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        S(*this).selectionMark = item;
        EnsureVisible(item, FALSE);
    }
}

void CListCtrl::PaintRows() {
    CPaintDC dc(this);
    // Only owner-drawn report lists have their rows drawn, by the parent; other lists just count
    // as painted.
    if ((GetStyle() & LVS_OWNERDRAWFIXED) && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT) {
        // One row more than a page, for the row cut off at the bottom edge.
        int last = std::min(GetItemCount(), GetTopIndex() + GetCountPerPage() + 1);
        bool focused = GetFocus() == this;
        for (int i = GetTopIndex(); i < last; ++i) {
            DRAWITEMSTRUCT dis;
            dis.CtlType = ODT_LISTVIEW;
            dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
            dis.itemID = static_cast<UINT>(i);
            dis.itemAction = ODA_DRAWENTIRE;
            if (GetItemState(i, LVIS_SELECTED)) dis.itemState |= ODS_SELECTED;
            // The focus mark appears only while the list itself has the focus, though the row
            // keeps its focused bit.
            if (focused && GetItemState(i, LVIS_FOCUSED)) dis.itemState |= ODS_FOCUS;
            if (!IsWindowEnabled()) dis.itemState |= ODS_DISABLED;
            dis.hwndItem = this;
            dis.hDC = &dc;
            GetItemRect(i, &dis.rcItem, LVIR_BOUNDS);
            dis.itemData = GetItemData(i);
            if (GetParent()) GetParent()->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        }
    }
    ImplRef().invalid = false;
}

LRESULT CListCtrl::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    auto& st = S(*this);
    switch (msg) {
    case LVM_SETIMAGELIST: {
        int which = static_cast<int>(wParam);
        if (which < 0 || which > 2) return 0;
        CImageList* old = st.images[which];
        st.images[which] = reinterpret_cast<CImageList*>(lParam);
        // The new icons may need another row height, so it is measured again at the next use.
        st.rowHeight = 0;
        Invalidate();
        return reinterpret_cast<LRESULT>(old);
    }
    case LVM_SETTEXTCOLOR:
        st.textColor = static_cast<COLORREF>(lParam);
        Invalidate();
        return TRUE;
    case LVM_SETTEXTBKCOLOR:
        st.textBkColor = static_cast<COLORREF>(lParam);
        Invalidate();
        return TRUE;
    case LVM_SETBKCOLOR:
        st.bkColor = static_cast<COLORREF>(lParam);
        Invalidate();
        return TRUE;
    // The old height belonged to the old font.
    case WM_SETFONT: st.rowHeight = 0; return CWnd::DefWindowProc(msg, wParam, lParam);
    case WM_SIZE:
        // LOWORD of lParam is the new client width; the header follows it and keeps its height.
        if (CHeaderCtrl* h = GetHeaderCtrl()) h->MoveWindow(0, 0, LOWORD(lParam), h->Height(), FALSE);
        return 0;
    case WM_PAINT: PaintRows(); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        NMHDR hdr;
        hdr.code = msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS;
        NotifyParent(hdr);
        Invalidate();
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The casts to SHORT restore negative coordinates, which occur left of or above the client
        // area.
        CPoint pt(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
        LVHITTESTINFO info;
        info.pt = pt;
        SubItemHitTest(&info);
        if (GetFocus() != this) SetFocus();
        // Taking the focus notifies the parent, whose handler may have destroyed the list.
        if (!IsLive(this)) return 0;
        // Only the press selects. A double click merely notifies, as the press before it has
        // already selected the row.
        if (msg == WM_LBUTTONDOWN) {
            // A press on an empty area clears the selection.
            if (info.iItem >= 0) SelectOnly(info.iItem);
            else SelectOnly(-1);
        }
        NMITEMACTIVATE nm;
        nm.hdr.code = msg == WM_LBUTTONDOWN ? NM_CLICK : NM_DBLCLK;
        nm.iItem = info.iItem;
        nm.iSubItem = info.iSubItem;
        nm.ptAction = pt;
        // Sent after the selection has changed, so the handler sees the new one; a click beside
        // the rows reports row -1.
        NotifyParent(nm.hdr);
        return 0;
    }
    case WM_KEYDOWN: {
        NMLVKEYDOWN nm;
        nm.hdr.code = LVN_KEYDOWN;
        nm.wVKey = static_cast<WORD>(wParam);
        // The parent hears of the key before the selection moves, and may empty or destroy the
        // list, hence the check that follows.
        NotifyParent(nm.hdr);
        if (!IsLive(this) || GetItemCount() == 0) return 0;
        // -1 when no row has the focus; Down then leads to row 0.
        int cur = GetNextItem(-1, LVNI_FOCUSED);
        int page = std::max(1, GetCountPerPage());
        int next = cur;
        switch (wParam) {
        case VK_UP: next = std::max(0, cur - 1); break;
        case VK_DOWN: next = std::min(GetItemCount() - 1, cur + 1); break;
        case VK_HOME: next = 0; break;
        case VK_END: next = GetItemCount() - 1; break;
        case VK_PRIOR: next = std::max(0, cur - page); break;
        // A missing focus counts as row 0 here; otherwise the first page step would land one row
        // short.
        case VK_NEXT: next = std::min(GetItemCount() - 1, std::max(cur, 0) + page); break;
        // Keys that do not move the focus, Return among them, end with the notification alone.
        default: return 0;
        }
        // At either end of the list next equals cur and nothing is sent. Without a focused row, a
        // movement key still selects one.
        if (next != cur || cur < 0) SelectOnly(std::max(next, 0));
        return 0;
    }
    default: return CWnd::DefWindowProc(msg, wParam, lParam);
    }
}
