#pragma once
// The parts of an effective rating that belong to the player in one lineup slot rather than
// to the attribute asked for: his record, his position fit, his playing condition and the
// side's terms. Taken once (CGameWindowDlg::RateSlot), it rates any number of attributes
// exactly as GetEffectiveRating does. It holds only while the lineup, the score and the
// player records stand still, so it lives on the stack of one step of a play.
#include <cstdint>

struct RatedSlot {
    const std::int32_t* player = nullptr;       // his player record; null: an empty slot, rated 0
    const std::int32_t* quarterback = nullptr;  // his quarterback record, when he is a quarterback with one
    int fullFit = 0;                            // position fit (0-100) for attributes that take it whole
    int partialFit = 100;                       // the fit for attributes that take a third of it
    int condition = 100;                        // playing condition, per cent
    int sideTerms = 0;                          // home edge, coaching edge and unit chemistry
    int comeback = 0;                           // a trailing quarterback's fourth-quarter bonus

    // Effective rating 0-250 of a quarterback word (0-12) or a player word (95-131).
    int Rate(int attribute) const;
};
