/*
 * Appends games to a season's table, where a row counts as free while its stage word is 0, so a
 * game stored with stage 0 would be overwritten by the next.
 */
#include "league/SeasonHistoryRecord.h"

int SeasonHistoryRecord::FreeGameRow() const {
    for (int k = 0; k < kGameRows; ++k)
        if (GameRow(k, 0) == 0) return k;
    return -1;
}

bool SeasonHistoryRecord::AddGame(int stage, int visitorPoints, int visitor, int homePoints, int home, int attendance,
                                  bool neutral, int weather) {
    const int k = FreeGameRow();
    if (k < 0) return false;
    // A neutral site is folded into the attendance: 650 is stored as 10650.
    const int32_t row[kGameRowSize] = {
        stage, visitorPoints, visitor, homePoints, home, attendance + (neutral ? 10000 : 0), weather};
    for (int f = 0; f < kGameRowSize; ++f) SetGameRow(k, f, row[f]);
    return true;
}
