/*
 * Show writes the message to standard error first, then tries to put it in a window: the toolkit's
 * message box when a real backend is running, otherwise a desktop tool started as a child process
 * and waited for. DesktopToolCommand chooses that tool by searching PATH with OnPath and gives
 * title and text as separate arguments, so no shell ever splits them.
 */
#include "platform/StartupMessage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Backend.h"
#include "platform/Headless.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

extern char** environ;

namespace StartupMessage {
namespace {
const char* Named(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset.
    return value && value[0] ? value : nullptr;
}

// The program of that name on the PATH; "" when there is none.
std::string OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // The <= lets an empty last entry be tried: "/bin:" yields "/bin" and then "", which is
    // searched as the current directory.
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        const std::string file = PathJoin(folder.empty() ? "." : folder, name);
        struct stat st;
        // A directory can also pass the X_OK test, so the regular-file test has to come with it.
        if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(file.c_str(), X_OK) == 0) return file;
        start = end + 1;
    }
    return "";
}
}  // namespace

bool DisplayNamed() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

std::string NoWindowText(const std::string& program) {
    const char* display = Named("DISPLAY") ? Named("DISPLAY") : Named("WAYLAND_DISPLAY");
    return program + " cannot open its window on the display \"" + std::string(display ? display : "") +
        "\". Start it from the desktop's menu, or in a terminal of the desktop session.";
}

std::vector<std::string> DesktopToolCommand(const std::string& title, const std::string& text) {
    // Without --no-markup, zenity would read "<" and "&" in the text as markup.
    if (std::string tool = OnPath("zenity"); !tool.empty())
        return {tool, "--error", "--title=" + title, "--no-markup", "--text=" + text};
    if (std::string tool = OnPath("kdialog"); !tool.empty()) return {tool, "--title", title, "--error", text};
    if (std::string tool = OnPath("notify-send"); !tool.empty()) return {tool, "--urgency=critical", title, text};
    if (std::string tool = OnPath("xmessage"); !tool.empty()) return {tool, "-center", title + ": " + text};
    return {};
}

bool Show(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    if (&CurrentBackend() != &headless::TheBackend()) {
        AfxSetAppName(title.c_str());
        AfxMessageBox(text, MB_OK | MB_ICONSTOP);
        return true;
    }
    const std::vector<std::string> command = DesktopToolCommand(title, text);
    if (command.empty()) return false;
    std::vector<char*> args;
    // The pointers refer to the strings in command, which must stay unchanged until the spawn has
    // returned.
    for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    int status = 0;
    // A signal can interrupt the wait; only other errors give up.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace StartupMessage
