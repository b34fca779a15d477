// Quorv4: the game program. With the toolkit backend it opens the main window; without a
// display it runs the start-up headless (loading and checking the installation) and ends.
// How it starts is the editor's way too: platform/ProgramMain.
#include "app/Quorv4App.h"
#include "platform/ProgramIcon.h"
#include "platform/ProgramMain.h"

#ifdef QRV_WITH_WX
// The toolkit backend provides this: it makes the backend for the program's arguments.
Backend* CreateToolkitBackend(int& argc, char** argv);
#endif

namespace {
CQuorv4App theApp;
}

int main(int argc, char** argv) {
#ifdef QRV_WITH_WX
    Backend* backend = CreateToolkitBackend(argc, argv);
    return RunDesktopProgram("Quorv4", ProgramIcon::kGame, backend, true, argc, argv);
#else
    return RunDesktopProgram("Quorv4", ProgramIcon::kGame, nullptr, false, argc, argv);
#endif
}
