/*
 * Keeps four tables in memory, each from a number to a resource. Strings are copied, but menus,
 * accelerator tables and tool bars are kept as pointers, so what is registered must outlive every
 * lookup. Registering a number again replaces the earlier entry.
 */
#include "platform/Resources.h"

#include <map>

namespace {
// A static inside a function is built on first use, so a registration made while other files'
// globals are being set up still finds a ready map.
std::map<UINT, std::string>& Strings() {
    static std::map<UINT, std::string> s;
    return s;
}
std::map<UINT, const MenuTemplate*>& Menus() {
    static std::map<UINT, const MenuTemplate*> m;
    return m;
}
std::map<UINT, const AcceleratorTable*>& Accels() {
    static std::map<UINT, const AcceleratorTable*> a;
    return a;
}
std::map<UINT, const ToolBarTemplate*>& ToolBars() {
    static std::map<UINT, const ToolBarTemplate*> t;
    return t;
}
template <class M>
typename M::mapped_type Find(const M& m, UINT id) {
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second;
}
}  // namespace

void RegisterString(UINT id, const std::string& text) { Strings()[id] = text; }

bool AfxLoadString(UINT id, std::string& text) {
    auto it = Strings().find(id);
    text = it == Strings().end() ? "" : it->second;
    return it != Strings().end();
}

std::string LoadResourceString(UINT id) {
    std::string s;
    AfxLoadString(id, s);
    return s;
}

void RegisterMenuTemplate(const MenuTemplate* menu) {
    if (menu) Menus()[menu->id] = menu;
}
const MenuTemplate* FindMenuTemplate(UINT id) { return Find(Menus(), id); }

void RegisterAccelerators(const AcceleratorTable* table) {
    if (table) Accels()[table->id] = table;
}
const AcceleratorTable* FindAccelerators(UINT id) { return Find(Accels(), id); }

// All three modifiers must match exactly: an entry with FCONTROL alone answers Ctrl+N but not
// Ctrl+Shift+N. The first match in table order wins.
UINT LookUpAccelerator(const AcceleratorTable& table, UINT vkey, bool ctrl, bool shift, bool alt) {
    for (const ACCEL& a : table.entries) {
        if (a.key != vkey) continue;
        if (((a.fVirt & FCONTROL) != 0) != ctrl) continue;
        if (((a.fVirt & FSHIFT) != 0) != shift) continue;
        if (((a.fVirt & FALT) != 0) != alt) continue;
        return a.cmd;
    }
    return 0;
}

void RegisterToolBarTemplate(const ToolBarTemplate* bar) {
    if (bar) ToolBars()[bar->id] = bar;
}
const ToolBarTemplate* FindToolBarTemplate(UINT id) { return Find(ToolBars(), id); }
