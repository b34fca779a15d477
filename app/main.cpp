// Quorv4: the game program. With the toolkit backend it opens the main window; without a
// display it runs the start-up headless (loading and checking the installation) and ends. A
// display that is named but cannot be opened is a failure the user is shown in a window.
//
//   Quorv4 --message <title> <text>    shows a launcher's message and ends
#include <cstdio>
#include <cstring>

#include "app/Quorv4App.h"
#include "platform/Backend.h"
#include "platform/Headless.h"
#include "platform/StartupMessage.h"

#ifdef QRV_WITH_WX
// The toolkit backend provides this: it makes the backend for the program's arguments.
Backend* CreateToolkitBackend(int& argc, char** argv);
#endif

namespace {
CQuorv4App theApp;
}

int main(int argc, char** argv) {
    Backend* backend = nullptr;
#ifdef QRV_WITH_WX
    backend = CreateToolkitBackend(argc, argv);
#endif
    if (backend) SetBackend(backend);
    if (argc == 4 && std::strcmp(argv[1], StartupMessage::kOption) == 0) return StartupMessage::Show(argv[2], argv[3]) ? 0 : 1;
#ifdef QRV_WITH_WX
    if (!backend && StartupMessage::DisplayNamed()) {
        StartupMessage::Show("Quorv4", StartupMessage::NoWindowText("Quorv4"));
        return 1;
    }
    if (!backend) std::fprintf(stderr, "Quorv4: no display; running without windows.\n");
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
