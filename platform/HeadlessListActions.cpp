// The user's actions on lists, combo boxes, sliders and spin buttons.
#include "platform/ComboBox.h"
#include "platform/Headless.h"
#include "platform/ListCtrl.h"
#include "platform/RangeCtrls.h"

namespace headless {

// The definition is in HeadlessActions.cpp; a change of its parameters must be made here too.
CWnd& Reachable(CWnd& parent, int id);

namespace {
// Reachability is checked before the type, so a hidden control is reported as hidden even if it is
// also of the wrong kind.
template <class T>
T& As(CWnd& parent, int id, const char* what) {
    CWnd& c = Reachable(parent, id);
    auto* t = dynamic_cast<T*>(&c);
    if (!t) throw DriverError("control " + std::to_string(id) + " is not " + what);
    return *t;
}

CPoint CellPoint(CListCtrl& list, int id, int row, int column) {
    if (row < 0 || row >= list.GetItemCount())
        throw DriverError("list " + std::to_string(id) + " has no row " + std::to_string(row));
    // A list without columns still accepts column 0, the row's own label.
    if (column < 0 || column >= std::max(1, list.GetColumnCount()))
        throw DriverError("list " + std::to_string(id) + " has no column " + std::to_string(column));
    // Scroll first: the rectangle depends on the top row.
    list.EnsureVisible(row, FALSE);
    CRect r;
    list.GetSubItemRect(row, column, LVIR_LABEL, r);
    if (column == 0) list.GetItemRect(row, &r, LVIR_LABEL);
    // Middle of the cell: x 100 to 180 and y 54 to 71 give (140, 62). The max keeps x at the left
    // edge when icons are wider than the column and the width comes out negative.
    return {r.left + std::max(0, r.Width() / 2), r.top + r.Height() / 2};
}

// Each coordinate keeps its low 16 bits, so -5 travels as 0xFFFB and the list's cast to SHORT
// turns it back into -5.
LPARAM PointParam(CPoint p) {
    return MAKELPARAM(static_cast<unsigned>(p.x) & 0xFFFF, static_cast<unsigned>(p.y) & 0xFFFF);
}
}  // namespace

void ClickRow(CWnd& parent, int id, int row, int column) {
    CListCtrl& list = As<CListCtrl>(parent, id, "a list");
    CPoint p = CellPoint(list, id, row, column);
    list.SendMessage(WM_LBUTTONDOWN, 0, PointParam(p));
    if (CWnd::IsLive(&list)) list.SendMessage(WM_LBUTTONUP, 0, PointParam(p));
}

// The first click may run handlers that remove or scroll the list, so the control and the point
// are both looked up again.
void DoubleClickRow(CWnd& parent, int id, int row, int column) {
    ClickRow(parent, id, row, column);
    CListCtrl& list = As<CListCtrl>(parent, id, "a list");
    list.SendMessage(WM_LBUTTONDBLCLK, 0, PointParam(CellPoint(list, id, row, column)));
}

void ColumnClick(CWnd& parent, int id, int column) {
    CListCtrl& list = As<CListCtrl>(parent, id, "a list");
    if (column < 0 || column >= list.GetColumnCount())
        throw DriverError("list " + std::to_string(id) + " has no column " + std::to_string(column));
    if ((list.GetStyle() & LVS_NOCOLUMNHEADER) || (list.GetStyle() & LVS_NOSORTHEADER))
        throw DriverError("list " + std::to_string(id) + " has no clickable header");
    // The notification goes straight to the parent, with -1 as the row because a header click
    // belongs to none.
    NMLISTVIEW nm;
    nm.hdr.code = LVN_COLUMNCLICK;
    nm.iItem = -1;
    nm.iSubItem = column;
    list.NotifyParent(nm.hdr);
}

void ListKey(CWnd& parent, int id, UINT vkey) {
    CListCtrl& list = As<CListCtrl>(parent, id, "a list");
    if (CWnd::GetFocus() != &list) list.SetFocus();
    // The 1 is the repeat count of a single key press.
    if (CWnd::IsLive(&list)) list.SendMessage(WM_KEYDOWN, vkey, 1);
}

// The list's own WM_KEYDOWN handling sends no NM_RETURN, so it is sent from here.
void ListReturn(CWnd& parent, int id) {
    CListCtrl& list = As<CListCtrl>(parent, id, "a list");
    if (CWnd::GetFocus() != &list) list.SetFocus();
    NMHDR hdr;
    hdr.code = NM_RETURN;
    if (CWnd::IsLive(&list)) list.NotifyParent(hdr);
}

void SelectCombo(CWnd& parent, int id, int index) {
    CComboBox& box = As<CComboBox>(parent, id, "a combo box");
    // Checked before the focus moves, so a bad index changes nothing.
    if (index < 0 || index >= box.GetCount())
        throw DriverError("combo box " + std::to_string(id) + " has no entry " + std::to_string(index));
    if (CWnd::GetFocus() != &box) box.SetFocus();
    if (CWnd::IsLive(&box)) box.Choose(index);
}

void SelectComboText(CWnd& parent, int id, const std::string& text) {
    CComboBox& box = As<CComboBox>(parent, id, "a combo box");
    // The -1 starts the search at the first entry.
    int index = box.FindStringExact(-1, text.c_str());
    if (index < 0) throw DriverError("combo box " + std::to_string(id) + " has no entry \"" + text + "\"");
    SelectCombo(parent, id, index);
}

void Slide(CWnd& parent, int id, int pos) {
    CSliderCtrl& slider = As<CSliderCtrl>(parent, id, "a slider");
    if (CWnd::GetFocus() != &slider) slider.SetFocus();
    if (CWnd::IsLive(&slider)) slider.Drag(pos);
}

// Unlike the slider, the spin button is pressed without taking the focus here.
void Spin(CWnd& parent, int id, int delta) { As<CSpinButtonCtrl>(parent, id, "a spin button").Press(delta); }

}  // namespace headless
