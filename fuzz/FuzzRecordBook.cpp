// The record-book file of a save (K.qrc): read whole or refused, and a book that reads writes
// back to the same bytes.
#include "fuzz/FuzzSupport.h"
#include "league/ByteReader.h"
#include "league/LeagueLogic.h"
#include "storage/RecordBookFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static RecordBook book;
    bool read = false;
    {
        // As a load reads it: from the bytes in memory.
        CByteReader in(data, size);
        read = RecordBookFile::Read(in, book);
    }
    FUZZ_EXPECT(!read || size == static_cast<size_t>(RecordBookFile::kFileSize));
    if (!read) return 0;
    static CLeagueLogic writer;
    char* bytes = nullptr;
    size_t length = 0;
    FILE* out = open_memstream(&bytes, &length);
    RecordBookFile::Write(writer, book, out);
    std::fclose(out);
    RecordBook again;
    {
        fuzz::CMemoryStream stream(reinterpret_cast<const uint8_t*>(bytes), length);
        CByteReader in(stream.Get());
        FUZZ_EXPECT(RecordBookFile::Read(in, again));
    }
    std::free(bytes);
    for (int p = 0; p < RecordBook::kPlanes; ++p) FUZZ_EXPECT(fuzz::SameBytes(book.plane[p], again.plane[p]));
    return 0;
}
