#pragma once
// The shell's numbers and texts: the frame's resources (caption, menu, accelerators, tool bar,
// command prompts) and the ids of the window and stage commands.
#include "platform/Frame.h"

constexpr UINT IDR_MAINFRAME = 128;

// The view's two backgrounds, 700 x 494: the title before a game is loaded, the field after.
constexpr UINT kTitleBackgroundPicture = 168;
constexpr UINT kInGameBackgroundPicture = 169;

// Window and hidden commands of the view.
constexpr UINT ID_DELETE_GAME = 32771;
constexpr UINT ID_ROSTER_COMMANDS = 32777;
constexpr UINT ID_SIMULATION_COMMANDS = 32779;
constexpr UINT ID_RECORD_BOOK = 32780;
constexpr UINT ID_EMAIL_WINDOW = 32781;
constexpr UINT ID_GAME_COMMANDS = 32785;
constexpr UINT ID_DEBUG_WORD = 32795;
constexpr UINT ID_SECRET_CODE = 32796;

// The dialog bar's stage buttons and the status bar's stage pane.
constexpr UINT IDD_STAGE_BAR = 128;
constexpr UINT IDC_STAGE_BUTTON1 = 1035;
constexpr UINT IDC_STAGE_BUTTON2 = 1036;
constexpr UINT IDC_STAGE_BUTTON3 = 1037;
constexpr UINT ID_INDICATOR_STAGE = 59142;

constexpr const char* kAppTitle = "Quorvane Football: The Vennick Edition";

// Registers the string table, menu, accelerators, tool bar and dialog bar (once).
void RegisterShellResources();
