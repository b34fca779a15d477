#pragma once
// Records that the season cycle and game day fill but the league block table holds: free-agent
// offer sheets, hall-of-fame entries, the week's standout performances and the record book.
// Their rules belong to those subsystems; here they are sized word records.
#include <vector>
#include "league/WordRecord.h"

struct FreeAgentOfferRecord : WordRecord<357> {};

struct HallOfFameEntry : WordRecord<6> {
    QRV_WORD(PlayerId, 0)
    QRV_WORD(Junior, 1)
    QRV_WORD(Group, 2)
    QRV_WORD(Year, 3)
    QRV_WORD(Vote, 4)
    QRV_WORD(Team, 5)
};

struct WeekPerformanceEntry : WordRecord<9> {
    static constexpr int kEntries = 96;
};

// Seven planes of 33 scopes (32 teams and the league) x categories x rows x 20 ranks.
struct RecordBook {
    static constexpr int kPlanes = 7;
    static constexpr int kScopes = 33;
    static constexpr int kRanks = 20;
    static constexpr int kCategories[kPlanes] = {17, 18, 17, 17, 10, 10, 10};
    static constexpr int kRows[kPlanes] = {37, 38, 39, 39, 3, 4, 4};

    std::vector<int32_t> plane[kPlanes];

    RecordBook();
    static int PlaneSize(int p) { return kScopes * kCategories[p] * kRows[p] * kRanks; }
    // Plane p is 0-6 (planes numbered 1-7 on screen).
    int32_t& Cell(int p, int scope, int category, int row, int rank) {
        return plane[p][((scope * kCategories[p] + category) * kRows[p] + row) * kRanks + rank];
    }
};
