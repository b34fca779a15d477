#pragma once
// What a dressed player's ratings take from the league's records during a game, and the parts
// of an effective rating that belong to the player in one lineup slot rather than
// to the attribute asked for: his record, his position fit, his playing condition and the
// side's terms. Taken once (CGameWindowDlg::RateSlot), it rates any number of attributes
// exactly as GetEffectiveRating does. It holds only while the lineup, the score and the
// player records stand still, so it lives on the stack of one step of a play.
#include <cstdint>

// The facts of one roster entry that every rating of his reads: his records, his position fit,
// his unit, his playing condition and his endurance bonus. The plays ask for them thousands of
// times a game and they hold still while it is played (nothing changes a player's position or
// ratings in a game; an injury changes his condition, and the injury check refreshes his
// entry), so the window takes them once per entry (CGameWindowDlg::Facts) and forgets them
// when a game starts.
struct EntryFacts {
    bool taken = false;  // false: not taken since the game started
    const std::int32_t* player = nullptr;  // his player record; null: nobody, or no valid player
    const std::int32_t* quarterback = nullptr;  // his quarterback record, when he is a quarterback with one
    int fullFit = 0;  // position fit (0-100)
    int partialFit = 100;  // a third of the fit, for the attributes that take that much
    int unit = -1;  // unit 0-5 of his position group for the unit chemistry; -1 none
    int condition = 100;  // playing condition, per cent
    int enduranceBonus = 0;  // 0-30, added to a starter's share of the plays
};

struct RatedSlot {
    const std::int32_t* player = nullptr;  // his player record; null: an empty slot, rated 0
    const std::int32_t* quarterback = nullptr;  // his quarterback record, when he is a quarterback with one
    int fullFit = 0;  // position fit (0-100) for attributes that take it whole
    int partialFit = 100;  // the fit for attributes that take a third of it
    int condition = 100;  // playing condition, per cent
    int sideTerms = 0;  // home edge, coaching edge and unit chemistry
    int comeback = 0;  // a trailing quarterback's fourth-quarter bonus

    // Effective rating 0-250 of a quarterback word (0-12) or a player word (95-131).
    int Rate(int attribute) const {
        if (!player) return 0;
        const int raw = attribute < 95 ? (quarterback ? quarterback[attribute] : 375) : player[attribute];
        int v = FitFactor(attribute) * (raw - 375) / 100;
        v = v * condition / 100 + sideTerms + comeback;
        return v < 0 ? 0 : v > 250 ? 250 : v;
    }

private:
    // How much of the position fit an attribute takes: 0 a third, 1 all of it, 2 none.
    // Quarterback words 0-12 are entries 0-12, player words 95-131 entries 13-49.
    static constexpr int kFitMode[50] = {
        1, 1, 1, 1, 1, 0, 2, 1, 1, 0, 2, 1, 1,  // quarterback 0-12
        2, 2, 0, 0, 0, 2, 1, 0, 1, 0, 2, 0, 1, 0, 0, 1,  // 95-110
        1, 1, 2, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 0, 2, 1,  // 111-127
        2, 0, 0, 0  // 128-131
    };
    int FitFactor(int attribute) const {
        const int index = attribute < 95 ? attribute : attribute - 82;
        const int mode = (index >= 0 && index < 50) ? kFitMode[index] : 2;
        return mode == 0 ? partialFit : mode == 1 ? fullFit : 100;
    }
};
