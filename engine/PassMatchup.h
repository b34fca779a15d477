#pragma once
// What the first stage of a pass resolution hands to the second: the ratings of the players
// involved and the odds and distributions the outcome is drawn from. Lives on the stack of
// one ResolvePass call.
#include "engine/GameState.h"
#include "engine/RatedSlot.h"

class CGameWindowDlg;

struct PassOdds {
    int completionWindow, interceptionRate, sackChance, scrambleChance;
    int gainMean, gainSpread, gainLowTail, gainHighTail;
    int airMin, airRange, breakaway, bigGainOdds, gainRoll;
    int outOfBoundsChance, interceptionCandidate, pressureBonus;
};

// Passer values: his quarterback words 0-12. The player words a sack or a scramble reads of him
// (hole recognition, elusiveness, avoid fumbles) they rate when they read them: PasserRating.
enum PasserValue : int {
    kPvScreen = 0,
    kPvThirdDown = 5,
    kPvScramble = 6,
    kPvAvoidInterceptions = 7,
    kPvAccuracy = 8,
    kPvTiming = 9,
    kPvSenseRush = 10,
    kPvReadDefense = 11,
    kPvTwoMinute = 12
};

// Every word starts at 0 but the beaten protector, cleared by ClearBlock (a pass makes one).
struct PassMatchup {
    int type;  // pass type 0-8
    // Defenders' values, 300 or more, worked out only where the first stage read them (0
    // elsewhere): those of the cover defender and the rusher always are.
    int coverage[11], rushTechnique[11], ballSkill[11];
    int passer[13];  // by PasserValue; of values 0-4 only the throw's depth class is worked out
    // The target's ratings every pass reads, scaled by the key factor; the rest only some
    // outcomes read, and they rate them from his facts (TargetRating).
    int hands, downfield, thirdDown, bigPlay;
    int beatenProtector;  // protector index 0-5 of the beaten blocker; 4 to start
    int passerDepth;  // passer's rating for the throw's depth class
    int keyFactor;  // the target's key factor, in tenths
    // The passer's and the target's facts under the play's terms, which hold through the play.
    EntryFacts* passerFacts;
    EntryFacts* targetFacts;
    PassOdds odds;

    PassMatchup() {
        ClearBlock(*this);
        beatenProtector = 4;
    }
};

// trunc(1.2 x r) of an effective rating r (0-250), read from a table: a play scales some
// sixty ratings. A rating from EntryFacts::Rated is always within the table.
struct ScaledRatings {
    int value[251];
    constexpr ScaledRatings() : value() {
        for (int r = 0; r <= 250; ++r) value[r] = r * 12 / 10;
    }
};
inline constexpr ScaledRatings kScaledRatings{};
inline int Scaled(int r) { return kScaledRatings.value[r]; }

// value / divisor for a value known not to be negative: divided unsigned, the same quotient with
// no rounding toward zero to mend (the pass divides many ratings and weights).
inline int Quotient(int value, unsigned divisor) { return static_cast<int>(static_cast<unsigned>(value) / divisor); }

// A weighted draw over N weights none of which is negative: r = RandomRange(0, total - 1), the
// index whose running interval [before, before + weight) holds r, or a fallback when none does.
// The weights are kept as the end of each one's interval as they are made. The ends then never
// fall, so the index holding r is the count of ends at or below it, found by halving (a pass draws
// its defenders from 11 weights several times). Every weight and total of a pass is far below
// the draw's limit of 2,000,000,001.
template <int N>
struct RunningWeights {
    int end[N];
    int total = 0;

    void Add(int i, int weight) {
        total += weight;
        end[i] = total;
    }
    // The index whose interval holds r: N when none does (r at or past the total).
    int IndexOf(int r) const {
        const int* base = Halve<N>(end, r);
        return static_cast<int>(base - end) + (*base <= r ? 1 : 0);
    }

    int Draw(int fallback) const;  // the generator's draw, then its index (PassMatchups.cpp)

private:
    // Of the n ends from base, the last at or below r, or base: one step per halving, spelled out
    // at compile time so each is a compare and a select. The step is taken by arithmetic, not by
    // a branch: r comes from a draw, so a branch on it would be mispredicted half the time.
    template <int n>
    static const int* Halve(const int* base, int r) {
        if constexpr (n > 1) {
            constexpr int half = n / 2;
            return Halve<n - half>(base + (-static_cast<int>(base[half] <= r) & half), r);
        } else {
            return base;
        }
    }
};

// The passer's value of a player word, as m.passer holds those worked out.
inline int PasserRating(const PassMatchup& m, int word) { return Scaled(m.passerFacts->Rated(word)); }
// The target's rating of a player word scaled by his key factor, as the first stage scales those
// every pass reads.
inline int TargetRating(const PassMatchup& m, int word) {
    return Quotient(m.targetFacts->Rated(word) * m.keyFactor, 10);
}

void BuildPassOdds(CGameWindowDlg& g, PassMatchup& m);  // first stage
void DrawPassOutcome(CGameWindowDlg& g, PassMatchup& m);  // second stage
