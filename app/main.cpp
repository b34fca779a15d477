// Quorv4: the game program. With the toolkit backend it opens the main window; without it the
// start-up runs headless (loading and checking the installation) and the program ends.
#include <cstdio>

#include "app/Quorv4App.h"
#include "platform/Backend.h"
#include "platform/Headless.h"

#ifdef QRV_WITH_WX
// The toolkit backend provides this: it makes the backend for the program's arguments.
Backend* CreateToolkitBackend(int& argc, char** argv);
#endif

namespace {
CQuorv4App theApp;
}

int main(int argc, char** argv) {
#ifdef QRV_WITH_WX
    if (Backend* backend = CreateToolkitBackend(argc, argv)) SetBackend(backend);
    else std::fprintf(stderr, "Quorv4: no display; running without windows.\n");
#else
    std::fprintf(stderr, "Quorv4: built without the toolkit backend; running without windows.\n");
#endif
    const int code = AfxWinMain(argc, argv);
    // Without windows, what the program told the user goes to the error stream.
    if (&CurrentBackend() == &headless::TheBackend())
        for (const headless::ShownMessage& m : headless::Messages())
            std::fprintf(stderr, "Quorv4: %s: %s\n", m.title.c_str(), m.text.c_str());
    return code;
}
