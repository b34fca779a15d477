#include "storage/RecordBookFile.h"

#include "league/ByteReader.h"
#include "league/LeagueLogic.h"

namespace RecordBookFile {
namespace {
// Calls cell(value, wide) for every cell in file order.
template <class Book, class Fn>
void ForEachCell(Book& book, Fn cell) {
    for (int p = 0; p < RecordBook::kPlanes; ++p) {
        auto& plane = book.plane[p];
        size_t at = 0;
        for (int scope = 0; scope < RecordBook::kScopes; ++scope)
            for (int cat = 0; cat < RecordBook::kCategories[p]; ++cat)
                for (int row = 0; row < RecordBook::kRows[p]; ++row) {
                    const bool wide = p == kCareerPlane && row == kCareerValueRow;
                    for (int rank = 0; rank < RecordBook::kRanks; ++rank) cell(plane[at++], wide);
                }
    }
}
}  // namespace

void Write(CLeagueLogic& out, const RecordBook& book, FILE* fp) {
    out.PutSignature(kSignature, fp);
    ForEachCell(book, [&](const int32_t& v, bool wide) {
        if (wide) out.PutConditionalWide(v, fp);
        else out.PutWord(v, fp);
    });
}

bool Read(CByteReader& in, RecordBook& book) {
    if (!in.Signature(kSignature)) return false;
    ForEachCell(book, [&](int32_t& v, bool wide) { v = wide ? in.Wide() : in.Word(); });
    return in.Ok() && in.AtEnd();
}

}  // namespace RecordBookFile
