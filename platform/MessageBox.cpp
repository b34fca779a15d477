/*
 * Routes message boxes to the current backend, turning null text into an empty string and keeping
 * the application name used as the default caption.
 */
#include "platform/MessageBox.h"

#include "platform/Backend.h"

namespace {
std::string& AppName() {
    // A local static is built on first use, so other files' static initialisers can call this.
    static std::string name = "Quorv4";
    return name;
}
}  // namespace

void AfxSetAppName(const char* name) { AppName() = name ? name : ""; }
// The pointer may dangle after the next AfxSetAppName.
const char* AfxGetAppName() { return AppName().c_str(); }

int AfxMessageBox(const char* text, UINT type, UINT) {
    return CurrentBackend().MessageBox(nullptr, text ? text : "", AppName(), type);
}

int AfxMessageBox(const std::string& text, UINT type, UINT helpId) { return AfxMessageBox(text.c_str(), type, helpId); }

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    return CurrentBackend().MessageBox(owner, text ? text : "", caption ? caption : "Error", type);
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    return MessageBox(owner, text, caption, type);
}

void NoteMessageShown(const std::string& title, const std::string& text, UINT type) {
    CurrentBackend().MessageShown(title, text, type);
}
