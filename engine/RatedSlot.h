#pragma once
// The parts of an effective rating that belong to the player in one lineup slot rather than
// to the attribute asked for: his record, his position fit, his playing condition and the
// side's terms. Taken once (CGameWindowDlg::RateSlot), it rates any number of attributes
// exactly as GetEffectiveRating does. It holds only while the lineup, the score and the
// player records stand still, so it lives on the stack of one step of a play.
#include <cstdint>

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
