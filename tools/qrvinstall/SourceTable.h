#pragma once
// The data tool's view of one source table: a UTF-8 CSV file with a header line, or a plain
// list with one text a line. Every access is checked and names the file, line and column of
// a fault, so a bad source stops the build with a message that says where to look.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown for any fault in the sources; the tool prints it and fails.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CSourceTable {
public:
    // Reads a CSV file (double quotes around a field allowed; \r\n or \n line ends).
    static CSourceTable LoadCsv(const std::string& path);

    int Rows() const { return static_cast<int>(m_rows.size()); }
    int Columns() const { return static_cast<int>(m_header.size()); }
    const std::vector<std::string>& Header() const { return m_header; }
    bool HasColumn(const std::string& name) const { return m_index.count(name) != 0; }

    // The field of a row under a named column (or the column's position).
    const std::string& Text(int row, const std::string& column) const;
    const std::string& Text(int row, int column) const;
    // A whole number in lo..hi.
    int Int(int row, const std::string& column, int lo = -32768, int hi = 32767) const;
    int Int(int row, int column, int lo = -32768, int hi = 32767) const;
    // A name converted to Windows-1252, of 1..maxLen characters.
    std::string Name(int row, const std::string& column, int maxLen) const;

    // "<file> line <n>, column <c>: " for messages.
    std::string Where(int row, const std::string& column) const;

private:
    int ColumnIndex(const std::string& column) const;
    int ParseInt(int row, int column, int lo, int hi) const;

    std::string m_path;
    std::vector<std::string> m_header;
    std::map<std::string, int> m_index;
    std::vector<std::vector<std::string>> m_rows;
};

// One text a line, converted to Windows-1252; line n is entry n (1-based). Empty lines and
// texts longer than maxLen are faults.
std::vector<std::string> LoadNameList(const std::string& path, int maxLen);

// UTF-8 to Windows-1252; throws SourceError (with `where`) for a character it cannot hold.
std::string ToWindows1252(const std::string& utf8, const std::string& where);
