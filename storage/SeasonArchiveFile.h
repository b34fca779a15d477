#pragma once
// The season archive: one file per finished season beside the saved game, named after the save
// and the season's year (K.<year>), holding every statistics line of that season: the
// signature, the line count as a wide value (low part, then high part, the high part counting
// 32,768s), then the lines of 59 signed 16-bit little-endian values each. A player's archived
// season names the file by its year and his block of 16 lines by its first line.
//
// The archive is written whole beside the old file and renamed over it; a reader checks the
// signature, the count against the file's length and the block against the count, so a short
// or damaged file is never read past its lines. An archive of a save with a checksum file
// (storage/SaveChecksums) is read only when the file lists it and it matches its digest.
#include <cstdio>
#include <string>
#include <vector>

#include "league/LeagueLogic.h"
#include "league/PlayerRecord.h"

constexpr long kArchiveHeaderBytes = 20;
constexpr long kArchiveLineBytes = 2 * PlayerSeasonLine::kWords;

// The archive of `year` for the save at savePath (the universe folder and the 8-digit key);
// "" when the path does not end in a key or the year is not a year.
std::string SeasonArchivePath(const std::string& savePath, int year);

// Writes the lines as the archive file; false when it could not be written whole (the old
// file, if any, is then untouched). Failed writes go through the rules object's disk-full check.
bool WriteSeasonArchive(const std::string& path, const std::vector<PlayerSeasonLine>& lines, CLeagueLogic& writer);

enum class SeasonArchiveStatus { kOk, kMissing, kDamaged };

// One archive opened for reading blocks of lines.
class CSeasonArchiveReader {
public:
    CSeasonArchiveReader() = default;
    ~CSeasonArchiveReader();
    CSeasonArchiveReader(const CSeasonArchiveReader&) = delete;
    CSeasonArchiveReader& operator=(const CSeasonArchiveReader&) = delete;

    // Opens the file and checks its signature and that its length holds exactly its count.
    SeasonArchiveStatus Open(const std::string& path);
    int LineCount() const { return m_lines; }
    // Reads `count` lines from line `first`; kDamaged when the block lies outside the count.
    SeasonArchiveStatus Read(int first, int count, PlayerSeasonLine* out);

private:
    FILE* m_fp = nullptr;
    int m_lines = 0;
};
