/*
 * Stores an adoption journal as a short text file and reads it back. Write and Read share a layout
 * by line position: seven fixed lines, then one staged name per line, then a closing word. Any
 * change to the order must be made in both.
 */
#include "storage/AdoptionJournal.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "league/AtomicFile.h"
#include "platform/Paths.h"
#include "storage/SavedGameFiles.h"

namespace {
constexpr const char* kFirstLine = "Adoption";
// Marks completeness: a file cut short lacks this line and Read refuses it.
constexpr const char* kLastLine = "End";

// The description in hexadecimal: it may hold any single-byte letter, a tab or a line end.
std::string Hex(const std::string& text) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps letters from 0x80 up from giving a negative index. An A followed by
    // a tab becomes 4109.
    for (unsigned char c : text) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

bool FromHex(const std::string& hex, std::string& text) {
    if (hex.size() % 2) return false;
    text.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = hex.substr(i, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        // strtol stops at the first character that is no hexadecimal digit, so 4G is refused here.
        // By then text may already hold the earlier letters.
        if (*end) return false;
        text += static_cast<char>(v);
    }
    return true;
}

// A staged name must be a plain file name of the universe folder.
bool PlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}
}  // namespace

std::string AdoptionJournal::StagingOf(const std::string& universe) { return PathJoin(universe, kStagingFolder); }

bool AdoptionJournal::Write(const std::string& universe) const {
    std::ostringstream out;
    out << kFirstLine << "\r\n"
        << from << "\r\n"
        << oldKey << "\r\n"
        << newKey << "\r\n"
        << Hex(description) << "\r\n"
        << (checked ? 1 : 0) << "\r\n"
        << counters[0] << ' ' << counters[1] << ' ' << counters[2] << "\r\n";
    for (const std::string& f : files) out << f << "\r\n";
    out << kLastLine << "\r\n";
    const std::string text = out.str();
    return CAtomicFile::WriteWhole(PathJoin(universe, kFileName), text.data(), text.size());
}

bool AdoptionJournal::Read(const std::string& universe) {
    std::ifstream in(PathJoin(universe, kFileName), std::ios::binary);
    if (!in) return false;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // The lines end in CR LF and the stream is binary, so getline leaves the CR on.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // Eight lines are the seven fixed ones and the closing word, which is a journal with no staged
    // files.
    if (lines.size() < 8 || lines.front() != kFirstLine || lines.back() != kLastLine) return false;
    from = lines[1];
    oldKey = lines[2];
    newKey = lines[3];
    checked = lines[5] == "1";
    std::istringstream numbers(lines[6]);
    // The members are filled before these tests, so after a false return they may hold part of a
    // refused journal and must not be used.
    if (!FromHex(lines[4], description) || !IsSaveKey(oldKey) || !IsSaveKey(newKey) ||
        !(numbers >> counters[0] >> counters[1] >> counters[2]))
        return false;
    files.assign(lines.begin() + 7, lines.end() - 1);
    for (const std::string& f : files)
        if (!PlainName(f)) return false;
    return true;
}
