#pragma once
// The record-book file of a save (K.qrc): "RecordDataFile04", then the seven planes in order,
// each scope > category > row > rank, one 16-bit value a cell; the career totals (plane 1,
// row 35) as conditional wide values. Always 3,651,136 bytes.
#include <cstdio>

#include "league/SeasonRecords.h"

class CByteReader;
class CLeagueLogic;

namespace RecordBookFile {

constexpr const char* kSignature = "RecordDataFile04";
constexpr long kFileSize = 3651136;
constexpr int kCareerPlane = 0;
constexpr int kCareerValueRow = 35;

void Write(CLeagueLogic& out, const RecordBook& book, FILE* fp);
// Reads the whole file (signature included) into `book`, which must have full-size planes.
// False on a wrong signature, a short file or bytes after the last plane.
bool Read(CByteReader& in, RecordBook& book);

}  // namespace RecordBookFile
