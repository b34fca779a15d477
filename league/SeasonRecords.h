#pragma once
// Records that the season cycle and game day fill but the league block table holds: free-agent
// offer sheets, hall-of-fame entries, the week's standout performances and the record book.
// Their rules belong to those subsystems; here they are sized word records.
#include <vector>
#include "league/WordRecord.h"

// The offer sheet of one free agent: each team's offer in a block of 11 words, then the sheet's
// state. Money in $10,000.
struct FreeAgentOfferRecord : WordRecord<357> {
    static constexpr int kTeams = 32;
    static constexpr int kBlockWords = 11;
    // Words of team t's block, at 11t + word.
    enum OfferWord {
        kTotal = 0,  // bonus + every salary; 0 = no offer
        kFirstSalary = 1,  // seasons 1-7 at words 1-7
        kBonus = 8,
        kIncentive = 9,  // incentive index 0-24
        kSeasons = 10,
    };
    int32_t Offer(int t, int word) const { return w[kBlockWords * t + word]; }
    void SetOffer(int t, int word, int32_t v) { w[kBlockWords * t + word] = v; }
    bool HasOfferFrom(int t) const { return Offer(t, kTotal) > 0; }
    // Salary of season s (1-7) in team t's offer.
    int32_t OfferSalary(int t, int s) const { return Offer(t, kFirstSalary + s - 1); }
    void ClearOffer(int t) {
        for (int k = 0; k < kBlockWords; ++k) SetOffer(t, k, 0);
    }
    // True when some team's block holds an offer.
    bool AnyOffer() const {
        for (int t = 0; t < kTeams; ++t)
            if (HasOfferFrom(t)) return true;
        return false;
    }

    QRV_WORD(HasOffers, 352)
    QRV_WORD(SignedLastWeek, 353)
    QRV_WORD(Player, 354)
    QRV_WORD(UserInterest, 355)  // the row concerns the user: his offer, his player or his signing
    QRV_WORD(Status, 356)  // kStatus... below
    static constexpr int kStatusNone = 0, kStatusNews = 1, kStatusOverCap = -2;
};
static_assert(FreeAgentOfferRecord::kBlockWords * FreeAgentOfferRecord::kTeams == FreeAgentOfferRecord::kHasOffers,
              "the sheet's state follows the 32 offer blocks");

struct HallOfFameEntry : WordRecord<6> {
    QRV_WORD(PlayerId, 0)
    QRV_WORD(Junior, 1)
    QRV_WORD(Group, 2)
    QRV_WORD(Year, 3)
    QRV_WORD(Vote, 4)
    QRV_WORD(Team, 5)
};

// One of the week's standout games: the player, his game score, his group and team, and five
// figures of the game that depend on his group (passing, rushing, receiving, blocking, kicking or
// defensive figures).
struct WeekPerformanceEntry : WordRecord<9> {
    static constexpr int kEntries = 96;
    QRV_WORD(Player, 0)  // player index
    QRV_WORD(Score, 1)  // above 0 in every written entry
    QRV_WORD(Group, 2)  // position group 1-16; 0 an empty entry
    QRV_WORD(Team, 3)
    QRV_WORDS(Stat, 4)  // five figures whose meaning follows the group
    static constexpr int kStats = 5;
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
    int32_t At(int p, int scope, int category, int row, int rank) const {
        return plane[p][((scope * kCategories[p] + category) * kRows[p] + row) * kRanks + rank];
    }
};
