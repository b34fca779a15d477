#pragma once
// Text order and case with ASCII letters folded, the same on every machine whatever its locale:
// names and labels are single-byte text whose other bytes keep their order.
#include <string>

// Below 0 puts a first; 0 when the texts differ at most in the case of their letters.
int CompareNoCase(const std::string& a, const std::string& b);
inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
