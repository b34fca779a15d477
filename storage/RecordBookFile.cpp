#include "storage/RecordBookFile.h"

#include "league/ByteReader.h"
#include "league/LeagueLogic.h"

namespace RecordBookFile {
namespace {
// Calls row(cells, wide) for every row of 20 ranks in file order.
template <class Book, class Fn>
void ForEachRow(Book& book, Fn row) {
    for (int p = 0; p < RecordBook::kPlanes; ++p) {
        auto& plane = book.plane[p];
        size_t at = 0;
        for (int scope = 0; scope < RecordBook::kScopes; ++scope)
            for (int cat = 0; cat < RecordBook::kCategories[p]; ++cat)
                for (int r = 0; r < RecordBook::kRows[p]; ++r) {
                    row(&plane[at], p == kCareerPlane && r == kCareerValueRow);
                    at += RecordBook::kRanks;
                }
    }
}
}  // namespace

// A row of one-value cells goes as one block: the same bytes as value after value, in a fraction
// of the time (the book is some 1.8 million values).
void Write(CLeagueLogic& out, const RecordBook& book, FILE* fp) {
    out.PutSignature(kSignature, fp);
    ForEachRow(book, [&](const int32_t* cells, bool wide) {
        if (!wide) return out.PutWords(cells, RecordBook::kRanks, fp);
        for (int rank = 0; rank < RecordBook::kRanks; ++rank) out.PutConditionalWide(cells[rank], fp);
    });
}

bool Read(CByteReader& in, RecordBook& book) {
    if (!in.Signature(kSignature)) return false;
    ForEachRow(book, [&](int32_t* cells, bool wide) {
        // A row whose bytes are all there is decoded in one run.
        if (const unsigned char* at = in.Take((wide ? 4 : 2) * RecordBook::kRanks)) {
            for (int rank = 0; rank < RecordBook::kRanks; ++rank)
                cells[rank] = wide ? CByteReader::WideAt(at + 4 * rank) : CByteReader::WordAt(at + 2 * rank);
            return;
        }
        if (wide) {
            for (int rank = 0; rank < RecordBook::kRanks; ++rank) cells[rank] = in.Wide();
            return;
        }
        char bytes[2 * RecordBook::kRanks];
        in.Chars(bytes, static_cast<int>(sizeof bytes));  // zeros past the end, and the reader fails
        for (int rank = 0; rank < RecordBook::kRanks; ++rank)
            cells[rank] = CLeagueLogic::BytesToShort(static_cast<unsigned char>(bytes[2 * rank]),
                                                     static_cast<unsigned char>(bytes[2 * rank + 1]));
    });
    return in.Ok() && in.AtEnd();
}

}  // namespace RecordBookFile
