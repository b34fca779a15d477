#pragma once
// Opening a document or web address with the desktop's default handler. The address is handed
// to the handler program ("xdg-open") as one argument, never through a shell, so no text in it
// can run a command. Tests install their own launcher to see what would be opened.
#include <functional>
#include <string>
#include "platform/Types.h"

class CWnd;
using HINSTANCE_SHELL = std::intptr_t;

// Starts the default handler on the target without waiting; returns a value above 32 on
// success, as the shell call it stands for. Only the "open" verb (or none) is known.
HINSTANCE_SHELL ShellExecuteA(CWnd* owner, const char* verb, const char* target, const char* params, const char* folder,
                              int show);

namespace Shell {
// Whatever starts the handler: returns true when it started. The default runs xdg-open.
using Launcher = std::function<bool(const std::string& target)>;
Launcher SetLauncher(Launcher launcher);
bool LaunchDefaultHandler(const std::string& target);
}  // namespace Shell
