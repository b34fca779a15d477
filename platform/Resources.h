#pragma once
// The program's resources that are not dialogs or pictures: the string table, menus,
// accelerator tables and tool-bar layouts. A program registers them once at start-up (they
// are data next to the code that uses them); the frame and the bars find them by number.
#include <string>
#include <vector>
#include "platform/Types.h"

// ---- string table ----
void RegisterString(UINT id, const std::string& text);
// The string with the id; false (and an empty text) when there is none.
bool AfxLoadString(UINT id, std::string& text);
std::string LoadResourceString(UINT id);

// ---- menus ----
// One entry of a menu: a command, a separator (id 0, no text) or a drop-down with its own items.
struct MenuItemTemplate {
    UINT id = 0;
    const char* text = "";
    std::vector<MenuItemTemplate> popup;
};
struct MenuTemplate {
    UINT id = 0;
    std::vector<MenuItemTemplate> items;
};
void RegisterMenuTemplate(const MenuTemplate* menu);
const MenuTemplate* FindMenuTemplate(UINT id);

// ---- accelerators ----
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = FVIRTKEY;  // FVIRTKEY plus the modifier flags that must be held
    WORD key = 0;  // a virtual key (VK_F1, 'N', ...)
    WORD cmd = 0;
};
struct AcceleratorTable {
    UINT id = 0;
    std::vector<ACCEL> entries;
};
void RegisterAccelerators(const AcceleratorTable* table);
const AcceleratorTable* FindAccelerators(UINT id);
// The command of a key press with these modifiers, or 0.
UINT LookUpAccelerator(const AcceleratorTable& table, UINT vkey, bool ctrl, bool shift, bool alt);

// ---- tool bars ----
// Buttons in order; id 0 is a separator. Button images are cells of the picture with the
// tool bar's number, one cell per button (separators take none).
struct ToolBarTemplate {
    UINT id = 0;
    int buttonWidth = 16;
    int buttonHeight = 15;
    std::vector<UINT> buttons;
};
void RegisterToolBarTemplate(const ToolBarTemplate* bar);
const ToolBarTemplate* FindToolBarTemplate(UINT id);

// Virtual keys the accelerators use besides those of Messages.h.
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_F2 = 0x71;
constexpr UINT VK_F3 = 0x72;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_F5 = 0x74;
constexpr UINT VK_F6 = 0x75;
constexpr UINT VK_F7 = 0x76;
constexpr UINT VK_F8 = 0x77;
constexpr UINT VK_F9 = 0x78;
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_F11 = 0x7A;
constexpr UINT VK_F12 = 0x7B;
