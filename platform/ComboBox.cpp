/*
 * Keeps a combo box's entries in order together with the index of the chosen one, and mirrors the
 * chosen text in the window text. Selection changes by SetCurSel go through CB_SETCURSEL, which
 * updates index, text and display together; inserting or deleting other entries shifts the index
 * so that the same entry stays chosen. Choose plays a user's pick and sends the parent the
 * notifications that SetCurSel leaves out. Owner-drawn boxes ask the parent to compare, measure
 * and draw, each by a message with a struct that lives only for that call.
 */
#include "platform/ComboBox.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/Gdi.h"
#include "platform/WindowImpl.h"

namespace {
struct Entry {
    std::string text;
    // A value belonging to the caller; deleting the entry drops it without freeing anything it may
    // point to.
    DWORD_PTR data = 0;
};
struct ComboState : ControlState {
    std::vector<Entry> entries;
    // -1 when nothing is chosen, otherwise a valid index into entries.
    int cur = -1;
    // 0 until a height is set or measured.
    int itemHeight = 0;
    bool dropped = false;
};
ComboState& S(const CComboBox& c) { return StateOf<ComboState>(c); }

bool StartsNoCase(const std::string& text, const std::string& prefix) {
    // The length test comes first so that a text shorter than the prefix cannot match.
    return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}
}  // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("COMBOBOX", "", style, rect, parent, id);
}

// The sign tells where text sorts against the entry at index, which must be valid.
int CComboBox::CompareForInsert(const std::string& text, int index) {
    const std::string& other = S(*this).entries[static_cast<size_t>(index)].text;
    if (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        COMPAREITEMSTRUCT cis;
        cis.CtlType = ODT_COMBOBOX;
        cis.CtlID = static_cast<UINT>(GetDlgCtrlID());
        cis.hwndItem = this;
        // The new text has no position yet, so its id is -1 and the parent has to compare through
        // the data fields, which here hold pointers to the two strings and not the entries' item
        // data.
        cis.itemID1 = static_cast<UINT>(-1);
        cis.itemData1 = reinterpret_cast<ULONG_PTR>(text.c_str());
        cis.itemID2 = static_cast<UINT>(index);
        cis.itemData2 = reinterpret_cast<ULONG_PTR>(other.c_str());
        CWnd* p = GetParent();
        LRESULT r = p ? p->SendMessage(WM_COMPAREITEM, cis.CtlID, reinterpret_cast<LPARAM>(&cis)) : CompareItem(&cis);
        // The parent may answer with any number; only its sign is kept.
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    return CompareNoCase(text, other);
}

int CComboBox::AddString(const char* text) {
    std::string t = text ? text : "";
    int at = GetCount();
    if (GetStyle() & CBS_SORT) {
        // Walks past smaller and equal entries, so duplicates keep their order of arrival: adding
        // B to A, B, C stops at C and inserts at 2. This relies on the existing entries being
        // sorted already.
        at = 0;
        while (at < GetCount() && CompareForInsert(t, at) >= 0) ++at;
    }
    return InsertString(at, t.c_str());
}

int CComboBox::InsertString(int index, const char* text) {
    auto& s = S(*this);
    // A negative or too large index appends. CBS_SORT is not looked at here, so a direct call can
    // break the sorted order that AddString depends on.
    if (index < 0 || index > GetCount()) index = GetCount();
    s.entries.insert(s.entries.begin() + index, Entry{text ? text : "", 0});
    // With entry 2 chosen, an insertion at 1 makes it 3. No choice is -1, below any index, and
    // stays.
    if (s.cur >= index) ++s.cur;
    NotifyChanged(WindowChange::Content);
    return index;
}

int CComboBox::DeleteString(UINT index) {
    auto& s = S(*this);
    // The index is unsigned, so a negative argument turns into a huge one and is refused here as
    // well.
    if (index >= s.entries.size()) return CB_ERR;
    s.entries.erase(s.entries.begin() + index);
    // Deleting the chosen entry goes through SetCurSel so that the window text is cleared too.
    // Deleting an earlier one only moves the index: 3 becomes 2.
    if (s.cur == static_cast<int>(index)) SetCurSel(-1);
    else if (s.cur > static_cast<int>(index)) --s.cur;
    NotifyChanged(WindowChange::Content);
    return GetCount();
}

void CComboBox::ResetContent() {
    auto& s = S(*this);
    s.entries.clear();
    s.cur = -1;
    // The window text would otherwise still show an entry that is gone. The item height and the
    // dropped state are kept.
    ImplRef().text.clear();
    NotifyChanged(WindowChange::Content);
    Invalidate();
}

int CComboBox::GetCount() const { return static_cast<int>(S(*this).entries.size()); }
int CComboBox::GetCurSel() const { return S(*this).cur; }

// Passing -1 clears the choice and returns CB_ERR, which is then not a failure.
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }

int CComboBox::GetLBTextLen(int index) const {
    return index >= 0 && index < GetCount() ? static_cast<int>(S(*this).entries[static_cast<size_t>(index)].text.size())
                                            : CB_ERR;
}

std::string CComboBox::GetLBText(int index) const {
    return index >= 0 && index < GetCount() ? S(*this).entries[static_cast<size_t>(index)].text : "";
}

void CComboBox::GetLBText(int index, std::string& text) const { text = GetLBText(index); }

int CComboBox::GetLBText(int index, char* buf) const {
    if (index < 0 || index >= GetCount() || !buf) return CB_ERR;
    const std::string& t = S(*this).entries[static_cast<size_t>(index)].text;
    // Copies the terminating zero as well, so buf needs GetLBTextLen plus one bytes.
    std::memcpy(buf, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}

int CComboBox::FindString(int startAfter, const char* prefix) const {
    std::string p = prefix ? prefix : "";
    int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        // The search wraps round and looks at the starting entry last: after 2 in a list of 4 the
        // order is 3, 0, 1, 2. A negative start begins at 0, and an empty list never reaches the
        // modulo.
        int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        if (StartsNoCase(S(*this).entries[static_cast<size_t>(i)].text, p)) return i;
    }
    return CB_ERR;
}

int CComboBox::FindStringExact(int startAfter, const char* text) const {
    std::string t = text ? text : "";
    int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        // The whole text has to match, though still without regard to case.
        if (CompareNoCase(S(*this).entries[static_cast<size_t>(i)].text, t) == 0) return i;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int startAfter, const char* prefix) {
    int i = FindString(startAfter, prefix);
    // When nothing matches, the earlier choice stays.
    if (i != CB_ERR) SetCurSel(i);
    return i;
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    if (index < 0 || index >= GetCount()) return CB_ERR;
    S(*this).entries[static_cast<size_t>(index)].data = data;
    return CB_OKAY;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    // Zero cannot signal a bad index, because it is what an entry holds until its data is set.
    if (index < 0 || index >= GetCount()) return static_cast<DWORD_PTR>(CB_ERR);
    return S(*this).entries[static_cast<size_t>(index)].data;
}

// One height serves all entries, whichever index is given. Setting 0 makes GetItemHeight measure
// again or use its default.
int CComboBox::SetItemHeight(int, UINT height) {
    S(*this).itemHeight = static_cast<int>(height);
    return CB_OKAY;
}

int CComboBox::GetItemHeight(int) const {
    auto& s = S(*this);
    if (s.itemHeight > 0) return s.itemHeight;
    if ((GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) && GetParent()) {
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_COMBOBOX;
        mis.CtlID = static_cast<UINT>(GetDlgCtrlID());
        // Filled in beforehand, so a parent that leaves the field alone yields the same 14 as a
        // plain box. A positive answer is stored and the parent is not asked again.
        mis.itemHeight = 14;
        GetParent()->SendMessage(WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        s.itemHeight = static_cast<int>(mis.itemHeight);
        return s.itemHeight;
    }
    return 14;
}

void CComboBox::ShowDropDown(BOOL show) {
    auto& s = S(*this);
    // Repeated calls send no second notification. The state is changed before the parent is told,
    // so its handler sees the new one.
    if (s.dropped == (show != FALSE)) return;
    s.dropped = show != FALSE;
    NotifyParentCommand(show ? CBN_DROPDOWN : CBN_CLOSEUP);
}

BOOL CComboBox::GetDroppedState() const { return S(*this).dropped ? TRUE : FALSE; }
int CComboBox::SetDroppedWidth(UINT) { return CB_OKAY; }
BOOL CComboBox::LimitText(int) { return TRUE; }

// The parent gets CBN_DROPDOWN if the list was closed, then CBN_SELCHANGE, CBN_CLOSEUP and
// CBN_SELENDOK. The selection is set before CBN_SELCHANGE so that the handler can read it.
void CComboBox::Choose(int index) {
    if (!IsWindowEnabled()) return;
    ShowDropDown(TRUE);
    SetCurSel(index);
    NotifyParentCommand(CBN_SELCHANGE);
    // The handler may have destroyed this box, and the calls below would then use a dead object.
    if (!IsLive(this)) return;
    ShowDropDown(FALSE);
    NotifyParentCommand(CBN_SELENDOK);
}

LRESULT CComboBox::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    auto& s = S(*this);
    switch (msg) {
    case CB_GETCURSEL: return s.cur;
    case CB_SETCURSEL: {
        int index = static_cast<int>(wParam);
        bool valid = index >= 0 && index < GetCount();
        // An index out of range clears the choice instead of keeping the old one. The parent is
        // not notified, so a handler can set the selection without calling itself again.
        s.cur = valid ? index : -1;
        ImplRef().text = valid ? s.entries[static_cast<size_t>(index)].text : "";
        NotifyChanged(WindowChange::Content);
        Invalidate();
        return valid ? index : CB_ERR;
    }
    case WM_SETFOCUS: NotifyParentCommand(CBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParentCommand(CBN_KILLFOCUS); return 0;
    case WM_PAINT: {
        // The chosen entry is drawn in the box itself.
        if ((GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) && GetParent()) {
            CPaintDC dc(this);
            DRAWITEMSTRUCT dis;
            dis.CtlType = ODT_COMBOBOX;
            dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
            // With nothing chosen the id becomes the unsigned form of -1 and the data 0, so the
            // owner has to test the id before looking up an entry.
            dis.itemID = static_cast<UINT>(s.cur);
            dis.itemState = ODS_COMBOBOXEDIT | (GetFocus() == this ? ODS_FOCUS | ODS_SELECTED : 0) |
                (IsWindowEnabled() ? 0 : ODS_DISABLED);
            dis.hwndItem = this;
            dis.hDC = &dc;
            GetClientRect(&dis.rcItem);
            dis.itemData = s.cur >= 0 ? s.entries[static_cast<size_t>(s.cur)].data : 0;
            GetParent()->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        }
        ImplRef().invalid = false;
        return 0;
    }
    default: return CWnd::DefWindowProc(msg, wParam, lParam);
    }
}
