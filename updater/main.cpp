// Zupatch: the updater. With the toolkit backend it opens its window; without a display there
// is no one to ask, and it ends. A display that is named but cannot be opened is a failure the
// user is shown in a window.
#include <cstdio>

#include "platform/Backend.h"
#include "platform/StartupMessage.h"
#include "updater/InstallUpdateApp.h"

#ifdef QRV_WITH_WX
// The toolkit backend provides this: it makes the backend for the program's arguments.
Backend* CreateToolkitBackend(int& argc, char** argv);
#endif

namespace {
CInstallUpdateApp theApp;
}

int main(int argc, char** argv) {
#ifdef QRV_WITH_WX
    if (Backend* backend = CreateToolkitBackend(argc, argv)) {
        SetBackend(backend);
        return AfxWinMain(argc, argv);
    }
#endif
    if (StartupMessage::DisplayNamed()) StartupMessage::Show("Zupatch", StartupMessage::NoWindowText("Zupatch"));
    else std::fprintf(stderr, "Zupatch: no display; the update needs its window.\n");
    return 1;
}
