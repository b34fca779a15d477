/*
 * Builds a menu tree from a resource template and then reads or changes the flags of its items.
 * Loading copies the template recursively, so later state changes leave the template alone. The
 * lookups go through Locate, which finds an item by command id at any depth or by position on the
 * top level. Pointers it hands out point into the item vectors and last until the menu is reloaded
 * or destroyed.
 */
#include "platform/Menu.h"

namespace {
CMenu::Item FromTemplate(const MenuItemTemplate& t) {
    CMenu::Item item;
    item.id = t.id;
    item.text = t.text ? t.text : "";
    // The drop-down test comes first because a drop-down may also have id 0; without children, id
    // 0 means a separator.
    if (!t.popup.empty()) {
        item.flags |= MF_POPUP;
        for (const MenuItemTemplate& p : t.popup) item.popup.push_back(FromTemplate(p));
    } else if (t.id == 0) {
        item.flags |= MF_SEPARATOR;
    }
    return item;
}

CMenu::Item* FindById(std::vector<CMenu::Item>& items, UINT id) {
    for (CMenu::Item& i : items) {
        // Drop-downs and separators never match by id, yet drop-downs are still searched inside.
        // With duplicate ids the first in menu order wins.
        if (!(i.flags & (MF_POPUP | MF_SEPARATOR)) && i.id == id) return &i;
        if (CMenu::Item* p = FindById(i.popup, id)) return p;
    }
    return nullptr;
}

void Collect(std::vector<CMenu::Item>& items, std::vector<CMenu::Item*>& out) {
    for (CMenu::Item& i : items) {
        if (i.flags & MF_POPUP) Collect(i.popup, out);
        else if (!(i.flags & MF_SEPARATOR)) out.push_back(&i);
    }
}
}  // namespace

BOOL CMenu::LoadMenu(UINT id) {
    const MenuTemplate* t = FindMenuTemplate(id);
    return t ? LoadMenuIndirect(*t) : FALSE;
}

BOOL CMenu::LoadMenuIndirect(const MenuTemplate& menu) {
    m_items.clear();
    for (const MenuItemTemplate& t : menu.items) m_items.push_back(FromTemplate(t));
    m_loaded = true;
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    if (!m_loaded) return FALSE;
    m_items.clear();
    m_loaded = false;
    return TRUE;
}

UINT CMenu::GetMenuItemID(int pos) const {
    if (pos < 0 || pos >= GetMenuItemCount()) return static_cast<UINT>(-1);
    const Item& i = m_items[static_cast<size_t>(pos)];
    return (i.flags & MF_POPUP) ? static_cast<UINT>(-1) : i.id;
}

CMenu::Item* CMenu::Locate(UINT item, UINT flags) {
    // Positions count the top level only, separators included.
    if (flags & MF_BYPOSITION) return item < m_items.size() ? &m_items[item] : nullptr;
    return FindById(m_items, item);
}

// The cast is sound because the other overload changes nothing.
const CMenu::Item* CMenu::Locate(UINT item, UINT flags) const { return const_cast<CMenu*>(this)->Locate(item, flags); }

std::string CMenu::GetMenuString(UINT item, UINT flags) const {
    const Item* i = Locate(item, flags);
    return i ? i->text : "";
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    Item* i = Locate(item, enable & MF_BYPOSITION);
    if (!i) return static_cast<UINT>(-1);
    UINT old = i->flags & (MF_GRAYED | MF_DISABLED);
    // Replaces just the two enable bits: flags 0x9 (checked, grayed) with MF_ENABLED become 0x8,
    // and 0x1 is returned.
    i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    const Item* i = Locate(item, flags);
    // The missing-item value has all bits set, so compare with it before testing a flag.
    return i ? i->flags : static_cast<UINT>(-1);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    Item* i = Locate(item, check & MF_BYPOSITION);
    if (!i) return static_cast<UINT>(-1);
    UINT old = i->flags & MF_CHECKED;
    i->flags = (i->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

std::vector<CMenu::Item*> CMenu::CommandItems() {
    std::vector<Item*> out;
    Collect(m_items, out);
    return out;
}
