// The checksum file of a save (K.qck), the universe's record of the saves made with checksums
// (quorv.qdg) and the mark of a delete (K.qdl), as the load and the start read them. Parse
// takes a file only with the game file's and the record book's digests; what it takes, Format
// writes (sealed) so that it reads back the same; Read from the disk gives what Parse gives for
// the same bytes. A record reads back as the keys it was written with, a save of a key it lists
// is never taken without checksums, and a damaged record without its copy is never made again
// from what is entered. A mark is taken only as the writer writes it.
//
// Input: the bytes of a checksum file, which are also tried as a record and as a mark.
#include <cstdio>
#include <filesystem>
#include <set>

#include "fuzz/FuzzSupport.h"
#include "storage/ChecksumRecord.h"
#include "storage/SaveDelete.h"
#include "storage/SaveChecksums.h"
#include "storage/SavedGameFiles.h"

namespace {

constexpr const char* kKey = "00000001";
constexpr size_t kLargestChecksumFile = 1 << 16, kLargestRecord = 1 << 20;  // the readers' limits

bool Same(const SaveChecksums::Sums& a, const SaveChecksums::Sums& b) {
    return a.game == b.game && a.book == b.book && a.archives == b.archives;
}

void Checksums(const std::string& text) {
    SaveChecksums::Sums sums;
    const bool parsed = SaveChecksums::Parse(text, sums);
    if (parsed) {
        FUZZ_EXPECT(SaveChecksums::IsDigest(sums.game) && SaveChecksums::IsDigest(sums.book));
        for (const auto& a : sums.archives) FUZZ_EXPECT(a.first >= 0 && SaveChecksums::IsDigest(a.second));
        SaveChecksums::Sums again;
        FUZZ_EXPECT(SaveChecksums::Parse(SaveChecksums::Format(sums), again) && Same(again, sums) && again.sealed);
    }
    fuzz::WriteScratchFile(std::string(kKey) + kChecksumExt, reinterpret_cast<const uint8_t*>(text.data()),
                           text.size());
    SaveChecksums::Sums read;
    const SaveChecksums::ReadResult r = SaveChecksums::Read(fuzz::ScratchPath(kKey), read);
    const bool taken = parsed && text.size() <= kLargestChecksumFile;
    FUZZ_EXPECT(r == (taken ? SaveChecksums::ReadResult::kOk : SaveChecksums::ReadResult::kDamaged));
    if (taken) FUZZ_EXPECT(Same(read, sums));

    // What the seal proves is the lines before it, as they were.
    std::string lines;
    if (SaveChecksums::Unseal(text, lines)) FUZZ_EXPECT(SaveChecksums::Sealed(lines) == text);
}

void Record(const std::string& text) {
    std::set<std::string> keys;
    const bool parsed = ChecksumRecord::Parse(text, keys);
    if (parsed) {
        for (const std::string& key : keys) FUZZ_EXPECT(IsSaveKey(key));
        std::set<std::string> again;
        FUZZ_EXPECT(ChecksumRecord::Parse(ChecksumRecord::Format(keys), again) && again == keys);
    }
    const std::string universe = fuzz::ScratchPath("universe");
    std::remove(ChecksumRecord::CopyPathOf(universe).c_str());
    fuzz::WriteScratchFile(std::string("universe/") + ChecksumRecord::kFileName,
                           reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::set<std::string> read;
    const ChecksumRecord::ReadResult r = ChecksumRecord::Read(universe, read);
    const bool taken = parsed && text.size() <= kLargestRecord;
    FUZZ_EXPECT(r == (taken ? ChecksumRecord::ReadResult::kOk : ChecksumRecord::ReadResult::kDamaged));
    // Listed, or the record not proven, a key's save needs its checksums; entered, it is listed.
    FUZZ_EXPECT(ChecksumRecord::NeedsChecksums(universe, kKey) == (!taken || keys.count(kKey) > 0));
    FUZZ_EXPECT(ChecksumRecord::Enter(universe, {kKey}));
    if (!taken) {
        FUZZ_EXPECT(ChecksumRecord::Read(universe, read) == ChecksumRecord::ReadResult::kDamaged);
        return;
    }
    FUZZ_EXPECT(ChecksumRecord::Read(universe, read) == ChecksumRecord::ReadResult::kOk && read.count(kKey) == 1);
    for (const std::string& key : keys) FUZZ_EXPECT(read.count(key) == 1);
    // The copy now holds the same: the record damaged, it still tells every key.
    fuzz::WriteScratchFile(std::string("universe/") + ChecksumRecord::kFileName, reinterpret_cast<const uint8_t*>("x"),
                           1);
    std::set<std::string> fromCopy;
    FUZZ_EXPECT(ChecksumRecord::Read(universe, fromCopy) == ChecksumRecord::ReadResult::kOk && fromCopy == read);
}

void Mark(const std::string& text) {
    bool logs = false;
    if (ParseDeleteMark(text, kKey, logs)) FUZZ_EXPECT(FormatDeleteMark(kKey, logs) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool made = [] {
        std::error_code ec;
        std::filesystem::create_directories(fuzz::ScratchPath("universe"), ec);
        return true;
    }();
    (void)made;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Checksums(text);
    Record(text);
    Mark(text);
    return 0;
}
