// QRVPEdit: the player-file editor. With the toolkit backend it opens its main window; without a
// display it reads the installation headless, reports what it would have shown and ends.
// How it starts is the game's way too: platform/ProgramMain.
#include "editor/program/PlayerEditorApp.h"
#include "platform/ProgramIcon.h"
#include "platform/ProgramMain.h"

#ifdef QRV_WITH_WX
// The toolkit backend provides this: it makes the backend for the program's arguments.
Backend* CreateToolkitBackend(int& argc, char** argv);
#endif

namespace {
CPlayerEditorApp theApp;
}

int main(int argc, char** argv) {
#ifdef QRV_WITH_WX
    Backend* backend = CreateToolkitBackend(argc, argv);
    return RunDesktopProgram("QRVPEdit", ProgramIcon::kEditor, backend, true, argc, argv);
#else
    return RunDesktopProgram("QRVPEdit", ProgramIcon::kEditor, nullptr, false, argc, argv);
#endif
}
