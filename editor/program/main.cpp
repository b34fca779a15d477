// QRVPEdit: the player-file editor. With the toolkit backend it opens its main window; without
// one it reads the installation headless, reports what it would have shown and ends.
#include <cstdio>

#include "editor/program/PlayerEditorApp.h"
#include "platform/Backend.h"
#include "platform/Headless.h"

#ifdef QRV_WITH_WX
// The toolkit backend provides this: it makes the backend for the program's arguments.
Backend* CreateToolkitBackend(int& argc, char** argv);
#endif

namespace {
CPlayerEditorApp theApp;
}

int main(int argc, char** argv) {
#ifdef QRV_WITH_WX
    if (Backend* backend = CreateToolkitBackend(argc, argv)) SetBackend(backend);
    else std::fprintf(stderr, "QRVPEdit: no display; running without windows.\n");
#else
    std::fprintf(stderr, "QRVPEdit: built without the toolkit backend; running without windows.\n");
#endif
    const int code = AfxWinMain(argc, argv);
    if (&CurrentBackend() == &headless::TheBackend())
        for (const headless::ShownMessage& m : headless::Messages())
            std::fprintf(stderr, "QRVPEdit: %s: %s\n", m.title.c_str(), m.text.c_str());
    return code;
}
