/*
 * Starts a program in one of two ways: it shows a single message and ends, or it takes the install
 * lock and runs AfxWinMain. The backend is set before either, because setting the icon goes
 * through the current backend.
 */
#include "platform/ProgramMain.h"

#include <cstdio>
#include <cstring>

#include "platform/Backend.h"
#include "platform/Headless.h"
#include "platform/InstallLock.h"
#include "platform/Paths.h"
#include "platform/ProgramIcon.h"
#include "platform/StartupMessage.h"
#include "platform/WinApp.h"

int RunDesktopProgram(const char* program, const char* icon, Backend* backend, bool toolkitBuilt, int argc,
                      char** argv) {
    if (backend) SetBackend(backend);
    // The four arguments are the program itself, the option, the title and the text. This path
    // returns before the lock is taken.
    if (argc == 4 && std::strcmp(argv[1], StartupMessage::kOption) == 0) {
        ProgramIcon::Set(ProgramIcon::Files(Paths::RunningProgramFolder(), icon));
        return StartupMessage::Show(argv[2], argv[3]) ? 0 : 1;
    }
    // The updater keeps off the folder the program runs from while it runs.
    InstallLock::HoldWhileRunning(Paths::RunningProgramFolder());
    if (!toolkitBuilt) {
        std::fprintf(stderr, "%s: built without the toolkit backend; running without windows.\n", program);
    } else if (!backend) {
        if (StartupMessage::DisplayNamed()) {
            StartupMessage::Show(program, StartupMessage::NoWindowText(program));
            return 1;
        }
        std::fprintf(stderr, "%s: no display; running without windows.\n", program);
    }
    const int code = AfxWinMain(argc, argv);
    // Without windows, what the program told the user goes to the error stream.
    if (&CurrentBackend() == &headless::TheBackend())
        for (const headless::ShownMessage& m : headless::Messages())
            std::fprintf(stderr, "%s: %s: %s\n", program, m.title.c_str(), m.text.c_str());
    return code;
}
