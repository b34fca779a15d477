#include "storage/SeasonArchiveFile.h"

#include <cstdlib>

#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "platform/Paths.h"
#include "storage/SaveChecksums.h"
#include "storage/SavedGameFiles.h"

namespace {
// The save and the year of an archive's path; false when the path is not an archive's.
bool ArchiveOf(const std::string& path, std::string& savePath, int& year) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot + 1 >= path.size() || path.size() - dot > 6) return false;
    for (size_t i = dot + 1; i < path.size(); ++i)
        if (path[i] < '0' || path[i] > '9') return false;
    savePath = path.substr(0, dot);
    year = std::atoi(path.c_str() + dot + 1);
    return !SaveKeyOfPath(savePath).empty();
}

// The save's checksum file, when it has one, takes the new digest of this year before the
// archive is renamed into place: that write is the moment the archive changes. A program stopped
// in between leaves the new archive under its temporary name, which the start-up puts in place
// (TidyUniverseFolder), so a checked save's archive is always listed.
// An empty digest takes the year out; `was` gets the digest the file held ("" for none).
bool SetArchiveChecksum(const std::string& path, const std::string& digest, std::string* was = nullptr) {
    std::string savePath;
    int year = 0;
    SaveChecksums::Sums sums;
    if (!ArchiveOf(path, savePath, year) || SaveChecksums::Read(savePath, sums) != SaveChecksums::ReadResult::kOk)
        return true;
    const auto held = sums.archives.find(year);
    const std::string old = held == sums.archives.end() ? "" : held->second;
    if (was) *was = old;
    if (old == digest && sums.sealed) return true;
    if (digest.empty()) sums.archives.erase(year);
    else sums.archives[year] = digest;
    return SaveChecksums::Write(savePath, sums);
}
}  // namespace

std::string SeasonArchivePath(const std::string& savePath, int year) {
    if (SaveKeyOfPath(savePath).empty() || year < 0) return "";
    return savePath + "." + std::to_string(year);
}

bool WriteSeasonArchive(const std::string& path, const std::vector<PlayerSeasonLine>& lines, CLeagueLogic& writer) {
    if (path.empty() || lines.size() > 0x3FFFFFFFu / kArchiveLineBytes) return false;
    CAtomicFile file;
    FILE* fp = file.Open(path);
    if (!fp) return false;
    writer.PutSignature(kSeasonArchiveSignature, fp);
    writer.PutConditionalWide(static_cast<int32_t>(lines.size()), fp);
    for (const PlayerSeasonLine& line : lines) writer.PutWords(line.w, PlayerSeasonLine::kWords, fp);
    writer.FlushFile(fp);
    if (!file.Prepare()) return false;
    std::string digest;
    std::string was;
    if (!SaveChecksums::OfFile(file.TemporaryPath(), digest) || !SetArchiveChecksum(path, digest, &was)) return false;
    if (file.Publish()) return true;
    // The rename failed: the archive in place is the one the checksums held before.
    SetArchiveChecksum(path, was);
    return false;
}

CSeasonArchiveReader::~CSeasonArchiveReader() {
    if (m_fp) std::fclose(m_fp);
}

SeasonArchiveStatus CSeasonArchiveReader::Open(const std::string& path) {
    if (m_fp) std::fclose(m_fp);
    m_lines = 0;
    m_fp = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!m_fp) return SeasonArchiveStatus::kMissing;
    // An archive of a save with checksums must be the one they list; one they do not list is
    // not known to be the save's.
    std::string savePath, digest;
    int year = 0;
    SaveChecksums::Sums sums;
    if (ArchiveOf(path, savePath, year)) {
        const SaveChecksums::ReadResult sumsRead = SaveChecksums::Read(savePath, sums);
        if (sumsRead == SaveChecksums::ReadResult::kDamaged) return SeasonArchiveStatus::kDamaged;
        const auto listed = sums.archives.find(year);
        if (sumsRead == SaveChecksums::ReadResult::kOk &&
            (listed == sums.archives.end() || !SaveChecksums::OfFile(path, digest) || digest != listed->second))
            return SeasonArchiveStatus::kDamaged;
    }
    CByteReader in(m_fp);
    const bool signatureOk = in.Signature(kSeasonArchiveSignature);
    const int32_t count = in.Wide();
    if (!signatureOk || !in.Ok() || count < 0) return SeasonArchiveStatus::kDamaged;
    if (std::fseek(m_fp, 0, SEEK_END) != 0) return SeasonArchiveStatus::kDamaged;
    const long size = std::ftell(m_fp);
    if (size != kArchiveHeaderBytes + kArchiveLineBytes * static_cast<long>(count))
        return SeasonArchiveStatus::kDamaged;
    m_lines = count;
    return SeasonArchiveStatus::kOk;
}

SeasonArchiveStatus CSeasonArchiveReader::Read(int first, int count, PlayerSeasonLine* out) {
    if (!m_fp) return SeasonArchiveStatus::kMissing;
    if (first < 0 || count < 0 || first > m_lines - count) return SeasonArchiveStatus::kDamaged;
    if (std::fseek(m_fp, kArchiveHeaderBytes + kArchiveLineBytes * static_cast<long>(first), SEEK_SET) != 0)
        return SeasonArchiveStatus::kDamaged;
    CByteReader in(m_fp);
    for (int k = 0; k < count; ++k)
        for (int w = 0; w < PlayerSeasonLine::kWords; ++w) out[k][w] = in.Word();
    return in.Ok() ? SeasonArchiveStatus::kOk : SeasonArchiveStatus::kDamaged;
}
