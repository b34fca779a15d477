#pragma once
// Menus as the frame shows them: a bar of commands, each with its text and enabled state, and
// drop-downs of further items. The frame keeps the state up to date through its command-update
// handlers; a backend draws the bar from it and sends the chosen command to the frame.
#include <string>
#include <vector>
#include "platform/Resources.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_POPUP = 0x0010;

class CWnd;

class CMenu {
public:
    struct Item {
        UINT id = 0;
        std::string text;
        UINT flags = MF_ENABLED;
        std::vector<Item> popup;
    };

    BOOL LoadMenu(UINT id);
    BOOL LoadMenuIndirect(const MenuTemplate& menu);
    BOOL DestroyMenu();
    bool IsLoaded() const { return m_loaded; }

    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    UINT GetMenuItemID(int pos) const;
    std::string GetMenuString(UINT item, UINT flags = MF_BYCOMMAND) const;
    // Previous state, or (UINT)-1 when there is no such item.
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT GetMenuState(UINT item, UINT flags = MF_BYCOMMAND) const;
    UINT CheckMenuItem(UINT item, UINT check);

    // Every command item, drop-downs included, in order.
    std::vector<Item*> CommandItems();
    const std::vector<Item>& Items() const { return m_items; }

private:
    Item* Locate(UINT item, UINT flags);
    const Item* Locate(UINT item, UINT flags) const;
    std::vector<Item> m_items;
    bool m_loaded = false;
};
