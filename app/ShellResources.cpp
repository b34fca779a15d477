/*
 * Holds the main frame's menu, keys, tool bar, prompts and stage bar as constant tables and hands
 * them to the platform layer. RegisterShellResources is the one entry point and has to run before
 * the frame looks any of them up by number. IDR_MAINFRAME names the menu, the accelerators, the
 * tool bar and a string at once, and IDD_STAGE_BAR has the same value, 128; each kind goes through
 * its own Register function.
 */
#include "app/ShellResources.h"

#include "platform/Dialog.h"
#include "platform/Messages.h"

namespace {
const MenuTemplate kMenu = {IDR_MAINFRAME,
                            {
                                {ID_FILE_NEW, "&New Game", {}},
                                {ID_FILE_OPEN, "&Load Game", {}},
                                {ID_FILE_SAVE, "&Save Game", {}},
                            }};

// F7 and Ctrl+Shift+F10 have no menu item, tool bar button or prompt in these tables, only their
// keys. F1 appears twice, told apart by the shift flag alone.
const AcceleratorTable kAccelerators = {IDR_MAINFRAME,
                                        {
                                            {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
                                            {FVIRTKEY | FCONTROL, 'L', ID_FILE_OPEN},
                                            {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
                                            {FVIRTKEY, static_cast<WORD>(VK_F1), ID_HELP},
                                            {FVIRTKEY | FSHIFT, static_cast<WORD>(VK_F1), ID_CONTEXT_HELP},
                                            {FVIRTKEY, static_cast<WORD>(VK_F7), ID_DEBUG_WORD},
                                            {FVIRTKEY | FCONTROL | FSHIFT, static_cast<WORD>(VK_F10), ID_SECRET_CODE},
                                        }};

// The buttons are 16 by 15 pixels; each 0 is a separator, not a command.
const ToolBarTemplate kToolBar = {
    IDR_MAINFRAME,
    16,
    15,
    {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_DELETE_GAME, 0, ID_GAME_COMMANDS, ID_ROSTER_COMMANDS,
     ID_SIMULATION_COMMANDS, ID_EMAIL_WINDOW, ID_RECORD_BOOK, 0, ID_HELP_FINDER, ID_APP_ABOUT}};

// The three stage buttons side by side; the view sets their captions and visibility.
const DialogTemplate kStageBar = {
    IDD_STAGE_BAR,
    "",
    {0, 0, 267, 16},
    {"Arial", 8},
    {
        {static_cast<int>(IDC_STAGE_BUTTON1), Ctl::Button, {3, 1, 85, 14}, "Begin Expansion Draft"},
        {static_cast<int>(IDC_STAGE_BUTTON2), Ctl::Button, {91, 1, 85, 14}, "Continue Staff Hiring"},
        {static_cast<int>(IDC_STAGE_BUTTON3), Ctl::Button, {179, 1, 85, 14}, "Make Stadium Proposal"},
    },
    WS_CHILD};

struct StringEntry {
    UINT id;
    const char* text;
};
// Command entries follow the MFC convention: status bar prompt before the newline, tooltip after
// it. The IDR_MAINFRAME entry instead holds seven fields split by newlines and told apart by
// position, so the empty ones must stay.
const StringEntry kStrings[] = {
    {IDR_MAINFRAME, "Quorvane Football: The Vennick Edition\n\nQuorv\n\n\nQuorv4.Document\nQuorv Document"},
    {AFX_IDS_APP_TITLE, kAppTitle},
    {AFX_IDS_IDLEMESSAGE, "For Help, press F1 from any screen"},
    {ID_INDICATOR_STAGE, "..."},
    {ID_FILE_NEW, "Begin a new game\nNew Game"},
    {ID_FILE_OPEN, "Load a saved game\nLoad Game"},
    {ID_FILE_SAVE, "Save the active game\nSave Game"},
    {ID_FILE_SAVE_AS, "Save the active game under a new name\nSave Game As"},
    {ID_DELETE_GAME, "Delete a saved game\nDelete Game"},
    {ID_GAME_COMMANDS, "Display options used to alter the Quorvane Football universe\nGame Commands"},
    {ID_ROSTER_COMMANDS, "Display the roster commands window\nRoster Commands"},
    {ID_SIMULATION_COMMANDS, "Display the game simulation commands window\nSimulation Commands"},
    {ID_EMAIL_WINDOW, "Display the email window\nEmail Window"},
    {ID_RECORD_BOOK, "Display the record book for the active game\nRecord Book"},
    {ID_HELP_FINDER, "List help topics to view more information about the game\nHelp Topics"},
    {ID_APP_ABOUT, "Display information about Quorvane Football\nAbout QRV"},
};
}  // namespace

void RegisterShellResources() {
    static bool done = false;
    // A second call returns here, so nothing is registered twice. The templates are passed by
    // address and must therefore stay static objects.
    if (done) return;
    done = true;
    for (const StringEntry& s : kStrings) RegisterString(s.id, s.text);
    RegisterMenuTemplate(&kMenu);
    RegisterAccelerators(&kAccelerators);
    RegisterToolBarTemplate(&kToolBar);
    RegisterDialogTemplate(&kStageBar);
}
