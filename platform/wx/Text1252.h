#pragma once
// Game text is single-byte Windows-1252; the toolkit speaks Unicode. Conversions happen only
// here, at the toolkit's edge.
#include <string>

#include <wx/string.h>

// Windows-1252 bytes to a toolkit string.
wxString ToWx(const std::string& text);
// A toolkit string to Windows-1252; characters the code page lacks become '?'.
std::string FromWx(const wxString& text);

// File names are the file system's own bytes (UTF-8), not game text.
wxString PathToWx(const std::string& path);
std::string PathFromWx(const wxString& path);
