#include "storage/SeasonArchiveFile.h"

#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "storage/SavedGameFiles.h"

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
    return file.Commit();
}

CSeasonArchiveReader::~CSeasonArchiveReader() {
    if (m_fp) std::fclose(m_fp);
}

SeasonArchiveStatus CSeasonArchiveReader::Open(const std::string& path) {
    if (m_fp) std::fclose(m_fp);
    m_lines = 0;
    m_fp = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!m_fp) return SeasonArchiveStatus::kMissing;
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
