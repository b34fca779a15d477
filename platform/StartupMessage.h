#pragma once
// Why a program could not start, told where a user started from a menu sees it (a menu shows no
// error stream): in the program's own message window while the toolkit runs, else through the
// desktop's own message tool (the first of zenity, kdialog, notify-send and xmessage on the
// PATH), and always on standard error. The launchers pass their own faults here too:
//
//   Quorv4 --message <title> <text>
#include <string>
#include <vector>

namespace StartupMessage {
constexpr const char* kOption = "--message";

// Whether a display is named (X or Wayland); a program that finds none runs without windows.
bool DisplayNamed();
// The text for a display that is named but cannot be opened.
std::string NoWindowText(const std::string& program);
// The command line of the desktop's message tool for the message, the tool as found on the
// PATH; empty when there is none.
std::vector<std::string> DesktopToolCommand(const std::string& title, const std::string& text);
// Tells the message; false when no window could show it (it is on standard error then).
bool Show(const std::string& title, const std::string& text);
}  // namespace StartupMessage
