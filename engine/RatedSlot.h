#pragma once
// What a dressed player's ratings take from the league's records during a game (EntryFacts),
// and the parts of an effective rating that belong to the player in one lineup slot rather than
// to the attribute asked for (RatedSlot): his facts and the side's terms. Taken once
// (CGameWindowDlg::RateSlot), a RatedSlot rates any number of attributes exactly as
// GetEffectiveRating does. It holds only while the lineup and the score stand still, so it
// lives on the stack of one step of a play. A pass rates its two lineups at once
// (CGameWindowDlg::RateLineup) and reads his facts' kept ratings (EntryFacts::Rated).
#include <climits>
#include <cstdint>

namespace entry_fit {
// How much of the position fit an attribute takes: 0 a third, 1 all of it, 2 none; by the entry
// of a quarterback word 0-12 or a player word 95-131 (entries 13-49).
constexpr int kMode[50] = {
    1, 1, 1, 1, 1, 0, 2, 1, 1, 0, 2, 1, 1,  // quarterback 0-12
    2, 2, 0, 0, 0, 2, 1, 0, 1, 0, 2, 0, 1, 0, 0, 1,  // 95-110
    1, 1, 2, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 0, 2, 1,  // 111-127
    2, 0, 0, 0  // 128-131
};
// The same by the attribute itself, 0-131, read at one look when a rating is worked out: words
// 0-49 by their own entry (a word 13-49 outside the tables shares a player word's), 50-94 none.
struct Modes {
    std::int8_t mode[132];
    constexpr Modes() : mode() {
        for (int a = 0; a < 132; ++a) {
            const int index = a < 95 ? a : a - 82;
            mode[a] = static_cast<std::int8_t>(index < 50 ? kMode[index] : 2);
        }
    }
};
constexpr Modes kModes{};
}  // namespace entry_fit

// The facts of one roster entry that every rating of his reads: his records, his position fit,
// his unit, his playing condition, his endurance bonus, each attribute after fit and condition,
// and his effective ratings for the side's terms last used. The plays ask for them thousands of times a game and they hold still while it is
// played (nothing changes a player's position or ratings in a game; an injury changes his
// condition, and the injury check refreshes his entry), so the window takes them once per
// entry (CGameWindowDlg::Facts) and forgets them when a game starts.
struct EntryFacts {
    bool taken = false;  // false: not taken since the game started
    const std::int32_t* player = nullptr;  // his player record; null: nobody, or no valid player
    const std::int32_t* quarterback = nullptr;  // his quarterback record, when he is a quarterback with one
    int fullFit = 0;  // position fit (0-100)
    int partialFit = 100;  // a third of the fit, for the attributes that take that much
    int unit = -1;  // unit 0-5 of his position group for the unit chemistry; -1 none
    int comebacks = 0;  // quarterback word 13, counted twice when his side trails late; 0 without a record
    int condition = 100;  // playing condition, per cent
    int enduranceBonus = 0;  // 0-30, added to a starter's share of the plays
    // What the edges and the injury check read of him on every play.
    int talent = 0;  // overall above 375 by condition, 0-250
    int specialTeams = 0;  // special-teams rating above 375 by partial fit and condition, 0-250
    int careerInjuries = 0;
    int injuryTypeOdds = 0;  // his injury type's recurrence word; 0 without one

    // Quarterback words 0-12 are entries 0-12 of the attribute tables, player words 95-131
    // entries 13-49.
    static constexpr int kAttributes = 50;
    static int AttributeIndex(int attribute) {
        return attribute >= 0 && attribute <= 12  ? attribute
            : attribute >= 95 && attribute <= 131 ? attribute - 82
                                                  : -1;
    }

    // Facts as taken afresh: nothing known yet and no attribute worked out or rated. (A window's
    // facts start zeroed, which is cheaper for the 92 of them; none is read before it is taken.)
    void Clear() {
        *this = EntryFacts{};
        for (int& v : fitted) v = kNotWorkedOut;
        for (std::int16_t& v : rated) v = kNotRated;
    }

    // The effective ratings are kept for the side's terms (home edge, coaching edge, unit
    // chemistry and comeback) last rated with: a pass reads the same few dozen ratings of the
    // same players play after play, and the terms move only with the score and the period. The
    // ratings for the terms before are kept aside, as a side's coaching edge goes back and forth
    // between two values; other terms forget them, as a fresh take of his facts does.
    void UseTerms(int terms) {
        if (terms != ratedTerms) SwitchTerms(terms);
    }
    // Effective rating 0-250 of a quarterback word (0-12) or a player word (95-131) under the
    // terms in use; worked out on the first ask for these terms. The look-up is inline, the
    // working out is not: it is seldom done, and inlined it would crowd the plays' code.
    int Rated(int attribute) {
        const int index = AttributeIndex(attribute);
        if (index < 0) return RateOutsideTables(attribute);
        const int v = rated[index];
        return v != kNotRated ? v : RateAfresh(index, attribute);
    }

    // The facts of nobody, for an entry that is no valid entry or an empty lineup slot: every
    // rating of his is 0 and worked out already (they start zeroed, not cleared), and he is never
    // given terms, so nothing ever writes them and one is shared.
    static EntryFacts& Nobody() {
        static EntryFacts nobody = [] {
            EntryFacts f;
            f.taken = true;
            return f;
        }();
        return nobody;
    }

private:
    static constexpr int kNotWorkedOut = INT_MIN;  // the mark of an attribute not yet worked out
    static constexpr std::int16_t kNotRated = -1;  // the mark of a rating not yet worked out
    // Each attribute after position fit and condition, before the side's terms; worked out on
    // its first use in a game, and kept through changes of terms.
    int fitted[kAttributes] = {};
    int ratedTerms = INT_MIN;  // the terms of the ratings below; no sum of terms comes near it
    std::int16_t rated[kAttributes] = {};  // 0-250, or kNotRated
    int asideTerms = INT_MIN;  // the terms before, and their ratings
    std::int16_t aside[kAttributes] = {};

    void SwitchTerms(int terms);
    int RateAfresh(int index, int attribute);  // and keeps it; index: the attribute's entry
    int RateOutsideTables(int attribute) const;
    int Effective(int fittedValue) const {
        const int v = fittedValue + ratedTerms;
        return v < 0 ? 0 : v > 250 ? 250 : v;
    }

    int FitAndCondition(int attribute) const {
        const int raw = attribute < 95 ? (quarterback ? quarterback[attribute] : 375) : player[attribute];
        const int v = FitFactor(attribute) * (raw - 375) / 100;
        return condition == 100 ? v : v * condition / 100;  // most men are fully fit
    }
    int FitFactor(int attribute) const {
        const int mode = static_cast<unsigned>(attribute) < 132u ? entry_fit::kModes.mode[attribute] : 2;
        // By mode, looked up: the attributes asked for follow no pattern.
        const int factor[3] = {partialFit, fullFit, 100};
        return factor[mode];
    }
};

struct RatedSlot {
    EntryFacts* facts = nullptr;  // the player's facts; null: an empty slot, rated 0
    int sideTerms = 0;  // home edge, coaching edge and unit chemistry
    int comeback = 0;  // a trailing quarterback's fourth-quarter bonus

    // Effective rating 0-250 of a quarterback word (0-12) or a player word (95-131). His facts
    // are set to the slot's terms first.
    int Rate(int attribute) const {
        if (!facts) return 0;
        facts->UseTerms(sideTerms + comeback);
        return facts->Rated(attribute);
    }
};
