/*
 * Fills a PoolWorld by one of two routes and turns name ids back into text. LoadInstallFolder
 * reads numbered strings from the name stores and binary records from states.qdt and nicks.qdt;
 * LoadDataFolder takes its values from text and CSV files, where a line's position gives its id.
 * Both stop at the first fault and return its text, while members loaded before that point keep
 * their new contents, so a PoolWorld is ready for use once a load has returned an empty string.
 */
#include "tools/poolgen/PoolWorld.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "league/ByteReader.h"
#include "league/UniverseFiles.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"

namespace {
// The thousands pick the list and the remainder the one-based entry: id 2015 gives list 2 and n
// 15, so lists[2][14]. Zero, negative ids, multiples of 1000 and numbers past the list's end give
// an empty text.
std::string ListText(const std::vector<std::string>* lists, int nLists, int id) {
    const int list = id / 1000;
    const int n = id % 1000;
    if (id < 1 || list >= nLists || n < 1 || n > static_cast<int>(lists[list].size())) return "";
    return lists[list][n - 1];
}

// Reads ids first .. first + count - 1 of a store; the count is the text at countId.
std::string LoadStoreList(HMODULE lib, int first, int countId, std::vector<std::string>* out, const char* store) {
    char buf[80];
    LoadStringA(lib, static_cast<UINT>(countId), buf, sizeof buf);
    const int count = std::atoi(buf);
    // The limit of 998 keeps a list below its count id: names from 2001 end at 2998 at most, and
    // 2999 holds the count.
    if (count < 1 || count > 998) return std::string(store) + ": no count at id " + std::to_string(countId);
    out->clear();
    for (int n = 1; n <= count; ++n) {
        if (first + n - 1 == 9999) continue;
        // A gap is a fault, not a skip: leaving one name out would shift the ids of the names
        // after it.
        if (LoadStringA(lib, static_cast<UINT>(first + n - 1), buf, sizeof buf) < 1)
            return std::string(store) + ": id " + std::to_string(first + n - 1) + " is empty";
        out->push_back(buf);
    }
    return "";
}

// Lets unique_ptr close the file on every return; it is not called for a null pointer, as after a
// failed fopen.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// Splits at bare commas and knows no quotes. An empty last cell is lost, so "5,7," gives two
// cells, and a state row that ends this way is refused as short.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream ss(line);
    for (std::string c; std::getline(ss, c, ',');) cells.push_back(c);
    return cells;
}

int ColumnOf(const std::vector<std::string>& header, const char* name) {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return static_cast<int>(i);
    return -1;
}

std::string ReadLines(const std::string& path, std::vector<std::string>* out) {
    std::ifstream in(path);
    if (!in) return "cannot read " + path;
    out->clear();
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) return path + ": empty line " + std::to_string(out->size() + 1);
        out->push_back(line);
    }
    return "";
}
}  // namespace

std::string PoolWorld::FirstName(int id) const { return ListText(firstNames, 4, id); }
std::string PoolWorld::LastName(int id) const { return ListText(lastNames, 2, id); }

// Tests presence alone, which is enough to choose a route; damaged contents come out in
// LoadInstallFolder.
bool PoolWorld::InstallFolderReady(const std::string& folder) {
    return Paths::FileExists(PathJoin(folder, "Givenset.txt")) && Paths::FileExists(PathJoin(folder, "Surnset.txt")) &&
        Paths::FileExists(PathJoin(folder, "states.qdt")) && Paths::FileExists(PathJoin(folder, "nicks.qdt"));
}

std::string PoolWorld::LoadInstallFolder(const std::string& folder) {
    // Must come before the LoadLibraryA calls, which name the stores without a folder.
    SetLibraryFolder(folder);
    HMODULE given = LoadLibraryA("Givenset");
    if (!given) return "cannot load the Givenset store of " + folder;
    std::string err;
    // The loop ends at the first fault, and err is returned after FreeLibrary, so the store is
    // released either way.
    for (int k = 0; k < 4 && err.empty(); ++k)
        err = LoadStoreList(given, 1000 * k + 1, 1000 * k + 999, &firstNames[k], "Givenset");
    FreeLibrary(given);
    if (!err.empty()) return err;
    HMODULE surn = LoadLibraryA("Surnset");
    if (!surn) return "cannot load the Surnset store of " + folder;
    err = LoadStoreList(surn, 1, 999, &lastNames[0], "Surnset");
    if (err.empty()) err = LoadStoreList(surn, 1001, 9999, &lastNames[1], "Surnset");
    FreeLibrary(surn);
    if (!err.empty()) return err;

    const std::string path = PathJoin(folder, "states.qdt");
    std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) return "cannot open " + path;
    CByteReader in(f.get());
    if (!in.Signature("StatesDataFile04")) return path + ": wrong signature";
    states.assign(StateRecord::kStates, StateRecord{});
    // The name and abbreviation have to be read to reach the words behind them, though just the
    // name's length is kept. Read errors are asked for once, after the last record.
    for (StateRecord& s : states) {
        char name[64];
        s.SetNameLength(in.CountedText(name, sizeof name));
        char abbrev[2];
        in.Chars(abbrev, 2);
        for (int w = 1; w <= 16; ++w) s[w] = in.Word();
    }
    if (!in.Ok()) return path + ": damaged";

    const std::string nicks = PathJoin(folder, "nicks.qdt");
    auto settings = std::make_unique<UniverseSettings>();
    if (ReadNicknameFile(nicks, *settings) != UniverseFileResult::kOk) return "cannot read " + nicks;
    for (int t = 0; t < 32; ++t) firstSeasons[t] = settings->FirstSeason(t);
    return "";
}

std::string PoolWorld::LoadDataFolder(const std::string& folder) {
    const char* const given[4] = {"given1.txt", "given2.txt", "given3.txt", "given4.txt"};
    const char* const surn[2] = {"surnames1.txt", "surnames2.txt"};
    std::string err;
    for (int k = 0; k < 4 && err.empty(); ++k) err = ReadLines(PathJoin({folder, "names", given[k]}), &firstNames[k]);
    for (int k = 0; k < 2 && err.empty(); ++k) err = ReadLines(PathJoin({folder, "names", surn[k]}), &lastNames[k]);
    if (!err.empty()) return err;

    std::vector<std::string> lines;
    const std::string path = PathJoin(folder, "states.csv");
    err = ReadLines(path, &lines);
    if (!err.empty()) return err;
    if (lines.size() != StateRecord::kStates + 1u) return path + ": not 51 states";
    const std::vector<std::string> header = SplitCells(lines[0]);
    auto column = [&](const char* name) { return ColumnOf(header, name); };
    // State record words 2-8 by column.
    const char* const cols[7] = {"range1_first", "range1_count", "range2_first",         "range2_count",
                                 "range3_first", "range3_count", "cum_share_thousandths"};
    int at[7];
    for (int c = 0; c < 7; ++c)
        if ((at[c] = column(cols[c])) < 0) return path + ": no column " + cols[c];
    // Words outside 2-8 keep what StateRecord{} gives them, since this route reads no column for
    // them.
    states.assign(StateRecord::kStates, StateRecord{});
    for (int s = 0; s < StateRecord::kStates; ++s) {
        const std::vector<std::string> cells = SplitCells(lines[s + 1]);
        if (cells.size() != header.size()) return path + ": line " + std::to_string(s + 2) + " is short";
        for (int c = 0; c < 7; ++c) states[s][2 + c] = std::atoi(cells[at[c]].c_str());
    }

    const std::string nicks = PathJoin(folder, "nicknames.csv");
    err = ReadLines(nicks, &lines);
    if (!err.empty()) return err;
    if (lines.size() != 33u) return nicks + ": not 32 teams";
    const int team = ColumnOf(SplitCells(lines[0]), "team");
    const int first = ColumnOf(SplitCells(lines[0]), "first_season");
    if (team < 0 || first < 0) return nicks + ": no column team or first_season";
    for (int t = 0; t < 32; ++t) {
        const std::vector<std::string> cells = SplitCells(lines[t + 1]);
        // The size test stands first so that both cells exist before they are read. The team
        // number must match the row because firstSeasons is filled by position.
        if (static_cast<int>(cells.size()) <= std::max(team, first) || std::atoi(cells[team].c_str()) != t)
            return nicks + ": line " + std::to_string(t + 2) + " is not team " + std::to_string(t);
        firstSeasons[t] = std::atoi(cells[first].c_str());
    }
    return "";
}
