#pragma once
// The start of the game and of the editor, which start alike: with the toolkit backend the
// program opens its main window; with no display at all it runs its start-up headless and
// ends, what it would have shown going to standard error; a display that is named but cannot be
// opened is a failure shown in a window (StartupMessage). `<program> --message <title> <text>`
// shows a launcher's message and ends. While it runs, the program holds the lock that keeps the
// updater off its folder (InstallLock).
class Backend;

// Runs the program's application object (AfxWinMain). `backend` is the toolkit's, or null when
// it could not open the display; `toolkitBuilt` says whether the program was built with it.
// `icon` names the program's icon (platform/ProgramIcon), which a launcher's message carries
// too: the launcher runs the program in its install folder, where the icons are.
int RunDesktopProgram(const char* program, const char* icon, Backend* backend, bool toolkitBuilt, int argc,
                      char** argv);
