#include "platform/Shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace {
bool SpawnXdgOpen(const std::string& target) {
    // The address is the single argument of the handler; nothing is read by a shell.
    std::vector<char> program(std::begin("xdg-open"), std::end("xdg-open"));
    std::vector<char> arg(target.begin(), target.end());
    arg.push_back('\0');
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // The handler may take its time (or stay, with a text-mode browser); the program goes on
    // and a helper thread that touches nothing else reaps it, so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

Shell::Launcher& CurrentLauncher() {
    static Shell::Launcher launcher = SpawnXdgOpen;
    return launcher;
}
}  // namespace

namespace Shell {
Launcher SetLauncher(Launcher launcher) {
    Launcher old = CurrentLauncher();
    CurrentLauncher() = launcher ? std::move(launcher) : Launcher(SpawnXdgOpen);
    return old;
}

bool LaunchDefaultHandler(const std::string& target) { return CurrentLauncher()(target); }
}  // namespace Shell

HINSTANCE_SHELL ShellExecuteA(CWnd*, const char* verb, const char* target, const char*, const char*, int) {
    constexpr HINSTANCE_SHELL kNoAssociation = 31, kFileNotFound = 2, kDone = 42;
    if (verb && *verb && std::strcmp(verb, "open") != 0) return kNoAssociation;
    if (!target || !*target) return kFileNotFound;
    // An address that starts with "-" would read as an option of the handler.
    if (target[0] == '-') return kFileNotFound;
    return Shell::LaunchDefaultHandler(target) ? kDone : kNoAssociation;
}
