/*
 * Game text converts one character at a time through a single table, indexed by byte on the way in
 * and searched by code point on the way out; paths bypass it.
 */
#include "platform/wx/Text1252.h"

namespace {
// 0x80-0x9F of Windows-1252; 0 marks the five unassigned bytes (shown as the replacement
// character). Every other byte is the Latin-1 code point of the same number.
const wchar_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
}  // namespace

wxString ToWx(const std::string& text) {
    std::wstring w;
    w.reserve(text.size());
    for (char ch : text) {
        // Where plain char is signed, bytes from 0x80 up would be negative without this cast and
        // miss the table.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c < 0xA0) w.push_back(kHigh[c - 0x80] ? kHigh[c - 0x80] : 0xFFFD);
        else w.push_back(static_cast<wchar_t>(c));
    }
    return wxString(w);
}

std::string FromWx(const wxString& text) {
    std::string out;
    out.reserve(text.length());
    for (wxUniChar u : text) {
        unsigned long c = u.GetValue();
        if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        // Stays '?' unless the table matches: U+20AC at index 0 gives 0x80, but byte 0x81, read in
        // as U+FFFD, comes back as '?'.
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] && static_cast<unsigned long>(kHigh[i]) == c) mapped = static_cast<char>(0x80 + i);
        out.push_back(mapped);
    }
    return out;
}

wxString PathToWx(const std::string& path) { return wxString::FromUTF8(path.c_str()); }

// The string copies the temporary UTF-8 buffer before it is freed.
std::string PathFromWx(const wxString& path) { return std::string(path.utf8_str()); }
