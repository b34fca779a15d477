#pragma once
// The framework's message boxes. Headless, each is recorded with its title and text and
// answered by the next driver (see platform/Headless.h).
#include <string>
#include "platform/Styles.h"
#include "platform/Wnd.h"

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(const std::string& text, UINT type = MB_OK, UINT helpId = 0);
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

// The application's title: the caption of AfxMessageBox boxes.
void AfxSetAppName(const char* name);
const char* AfxGetAppName();

// The program's own message dialog reports what it shows through this call.
void NoteMessageShown(const std::string& title, const std::string& text, UINT type);
