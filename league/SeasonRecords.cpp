/*
 * Sizes the seven record planes and fills them with zeros.
 */
#include "league/SeasonRecords.h"

RecordBook::RecordBook() {
    for (int p = 0; p < kPlanes; ++p) plane[p].assign(static_cast<size_t>(PlaneSize(p)), 0);
}
