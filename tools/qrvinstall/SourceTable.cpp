/*
 * Turns UTF-8 source files into checked tables and name lists held in memory. LoadCsv reads the
 * whole file, cuts it into lines and then into fields, and keeps the fields as raw UTF-8. Numbers
 * are parsed and names converted only when an accessor asks for them, so a bad value surfaces at
 * that access and not at the load. LoadNameList has no such second stage and converts every line
 * while loading. Line numbers in messages count from 1 and include the header.
 */
#include "tools/qrvinstall/SourceTable.h"
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
// Binary mode leaves \r\n as it stands in the file; SplitLines removes it. An empty file gives an
// empty string, which LoadCsv rejects and LoadNameList turns into an empty list.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits text into lines without their \r\n or \n; a final line end makes no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without \n runs to the end of the text; start then passes the size and ends
        // the loop. Empty lines in between are kept, so that the callers can report them.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Walks the line once with a quoted flag. For example, a,"b,""c""", gives three fields: a, then
// b,"c" and then an empty one. Lines are split before this runs, so a quoted field cannot contain
// a line break.
std::vector<std::string> SplitCsvLine(const std::string& line, const std::string& where) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one, or the first of the pair
            // would end the quoted part.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            // A quote opens a quoted part only while the field is still empty; in 5"2 it is an
            // ordinary character.
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted) throw SourceError(where + ": unterminated quote");
    // The last field has no comma after it to push it. An empty line therefore gives one empty
    // field, not none.
    fields.push_back(field);
    return fields;
}

// Windows-1252 bytes 0x80-0x9F and the characters they stand for (0 where unassigned).
constexpr unsigned kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

// Decodes one UTF-8 sequence at a time into a code point and maps that to one byte. The euro sign
// E2 82 AC starts as 2, becomes 0x82 and then 0x20AC, which is entry 0 of kHighControls and so
// byte 0x80.
std::string ToWindows1252(const std::string& utf8, const std::string& where) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        unsigned cp = 0;
        int extra = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else throw SourceError(where + ": not UTF-8 text");
        // i + extra is the sequence's last byte, so a text cut off inside a character stops here
        // before the loop reads past its end.
        if (i + extra >= utf8.size()) throw SourceError(where + ": not UTF-8 text");
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) throw SourceError(where + ": not UTF-8 text");
            cp = (cp << 6) | (c & 0x3F);
        }
        i += 1 + extra;
        if (cp < 0x20 || cp == 0x7F) throw SourceError(where + ": control character in a text");
        // In these two ranges the Windows-1252 byte equals the code point: U+00E9 becomes byte E9.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        // Only code points from 0x80 up get here, so the 0 entries cannot match. U+0080 to U+009F
        // are not in the table either and are refused.
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kHighControls[k] == cp) found = k;
        if (found < 0) throw SourceError(where + ": a character Windows-1252 cannot hold");
        out += static_cast<char>(0x80 + found);
    }
    return out;
}

CSourceTable CSourceTable::LoadCsv(const std::string& path) {
    CSourceTable t;
    t.m_path = path;
    std::vector<std::string> lines = SplitLines(ReadWholeFile(path));
    if (lines.empty()) throw SourceError(path + ": no header line");
    // A byte order mark left in place would become part of the first column's name, and lookups of
    // that column would fail.
    if (lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0) lines[0].erase(0, 3);
    t.m_header = SplitCsvLine(lines[0], path + " line 1");
    for (int c = 0; c < t.Columns(); ++c)
        if (!t.m_index.emplace(t.m_header[c], c).second)
            throw SourceError(path + ": column " + t.m_header[c] + " appears twice");
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::string where = path + " line " + std::to_string(n + 1);
        // In a table of one column an empty line would otherwise pass the field count as a row
        // with one empty field.
        if (lines[n].empty()) throw SourceError(where + ": empty line");
        std::vector<std::string> fields = SplitCsvLine(lines[n], where);
        if (static_cast<int>(fields.size()) != t.Columns())
            throw SourceError(where + ": " + std::to_string(fields.size()) + " fields, the header has " +
                              std::to_string(t.Columns()));
        t.m_rows.push_back(std::move(fields));
    }
    return t;
}

int CSourceTable::ColumnIndex(const std::string& column) const {
    const auto it = m_index.find(column);
    if (it == m_index.end()) throw SourceError(m_path + ": no column " + column);
    return it->second;
}

std::string CSourceTable::Where(int row, const std::string& column) const {
    return m_path + " line " + std::to_string(row + 2) + ", column " + column;
}

const std::string& CSourceTable::Text(int row, const std::string& column) const {
    return Text(row, ColumnIndex(column));
}

// A position out of range throws std::out_of_range and not SourceError, as it comes from the
// caller and not from the source text.
const std::string& CSourceTable::Text(int row, int column) const {
    return m_rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

int CSourceTable::ParseInt(int row, int column, int lo, int hi) const {
    const std::string& s = Text(row, column);
    // Text has already checked the column, so the plain index into m_header stays in range.
    const std::string where = Where(row, m_header[column]);
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    // strtol skips leading spaces and takes a sign, so " 7" and "+7" pass, while "7.5" and "7 "
    // leave characters behind and fail. An empty field leaves none, hence its own test. ERANGE is
    // meaningful only because errno was cleared before the call.
    if (s.empty() || *end != '\0' || errno == ERANGE)
        throw SourceError(where + ": \"" + s + "\" is not a whole number");
    if (v < lo || v > hi)
        throw SourceError(where + ": " + s + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v);
}

int CSourceTable::Int(int row, const std::string& column, int lo, int hi) const {
    return ParseInt(row, ColumnIndex(column), lo, hi);
}

int CSourceTable::Int(int row, int column, int lo, int hi) const { return ParseInt(row, column, lo, hi); }

// The length is measured after conversion, so an accented letter of two UTF-8 bytes counts as one
// character.
std::string CSourceTable::Name(int row, const std::string& column, int maxLen) const {
    const std::string where = Where(row, column);
    std::string text = ToWindows1252(Text(row, column), where);
    if (text.empty() || static_cast<int>(text.size()) > maxLen)
        throw SourceError(where + ": \"" + Text(row, column) + "\" is empty or longer than " + std::to_string(maxLen));
    return text;
}

std::vector<std::string> LoadNameList(const std::string& path, int maxLen) {
    std::vector<std::string> names;
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(path));
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string where = path + " line " + std::to_string(n + 1);
        std::string text = ToWindows1252(lines[n], where);
        if (text.empty() || static_cast<int>(text.size()) > maxLen)
            throw SourceError(where + ": empty or longer than " + std::to_string(maxLen));
        names.push_back(std::move(text));
    }
    return names;
}
