#pragma once
// The element counts of the league's variable-size blocks. All 0 when constructed.
#include "league/WordRecord.h"

struct LeagueCounts : WordRecord<14> {
    LeagueCounts() { Clear(); }

    QRV_WORD(Offers, 0)
    QRV_WORD(Players, 1)
    QRV_WORD(SeasonLines, 2)
    QRV_WORD(Scouts, 3)
    QRV_WORD(Coaches, 4)
    QRV_WORD(Agents, 5)
    QRV_WORD(Quarterbacks, 6)
    QRV_WORD(SeasonHistories, 7)
    QRV_WORD(PlayCalls, 8)
    QRV_WORD(HallOfFame, 9)
    QRV_WORD(HomeTowns, 10)
    QRV_WORD(InjuryTypes, 11)
    QRV_WORD(GameLogEntries, 12)
    QRV_WORD(BoxScoreEntries, 13)
};
