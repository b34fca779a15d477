// Rating development: raw ability bands become ratings on the 375-625 scale,
// one routine per position group; quarterbacks learn formations and every
// player gains experience at the positions near his own.
#include "league/LeagueLogic.h"
#include "league/PositionCodes.h"

#include <algorithm>
#include <initializer_list>

namespace {

using namespace PositionCode;

// Quality-step weights (per cent) by kind and level.
const int kKind1[10][6] = {
    {48, 38, 14, 0, 0, 0},   {30, 36, 24, 8, 2, 0},  {12, 33, 30, 15, 10, 0}, {2, 20, 32, 24, 14, 8},
    {0, 14, 34, 25, 12, 15}, {0, 4, 30, 30, 16, 20}, {0, 1, 17, 35, 22, 25},  {0, 0, 4, 33, 33, 30},
    {0, 0, 2, 13, 44, 40},   {0, 0, 0, 5, 20, 75},
};
// Each row here and in kKind3 adds up to 100, so a draw of 0-99 always lands on a step.
const int kKind2[5][6] = {
    {42, 38, 17, 3, 0, 0},  {13, 29, 29, 16, 10, 3}, {2, 23, 31, 25, 12, 7},
    {0, 6, 28, 31, 18, 17}, {0, 0, 17, 29, 29, 25},
};
const int kKind3[3][6] = {{40, 36, 19, 4, 1, 0}, {12, 20, 30, 21, 12, 5}, {0, 2, 17, 28, 29, 24}};
// Lowest and highest points above 375 for each step. Neighbouring steps overlap, and the outer
// ends pass 0 and 250 on purpose of the clamp in RatingFromBandTiers, which gathers those draws at
// 375 and 625.
const int kStepLow[6] = {-10, 55, 110, 155, 190, 220};
const int kStepHigh[6] = {70, 120, 165, 210, 245, 265};

// A word that is rated like the others and then pulled toward 375 by ScaleRating.
struct Scaled {
    int word, pct;
};

// The attribute steps of one group routine.
struct GroupRule {
    // Words turned from a band into a rating at full value.
    std::initializer_list<int> rated;
    std::initializer_list<Scaled> scaled;
    int returnChance[2];  // chance T of words 108 and 109; -1 sets them to 375
    std::initializer_list<int> floor;  // words set to 375 (inclusive ranges as pairs)
};

// Indexed by group with no range check; RatePlayerAttributes turns away groups outside 1-16 before
// calling.
const GroupRule& RuleFor(int group) {
    static const GroupRule kRules[17] = {
        {{}, {}, {-1, -1}, {}},
        {{95, 96, 97, 98, 99, 100, 110, 130}, {}, {-1, -1}, {101, 109, 111, 129, 131, 131}},
        {{95, 96, 97, 98, 99, 100, 101, 103, 104, 106, 110, 130, 131},
         {{102, 80}, {107, 80}, {111, 80}, {112, 80}, {105, 70}, {113, 70}},
         {14, 23},
         {114, 129}},
        {{96, 97, 98, 99, 100, 101, 103, 104, 106, 110, 111, 112, 113, 130, 131},
         {{95, 80}, {102, 80}, {107, 80}, {105, 50}},
         {-1, -1},
         {114, 129}},
        {{101, 102, 103, 104, 106, 107, 110, 111, 112, 113, 130, 131}, {{105, 80}}, {-1, -1}, {95, 100, 114, 129}},
        {{101, 102, 103, 104, 105, 106, 107, 110, 130, 131}, {}, {22, 29}, {95, 100, 111, 129}},
        {{111, 112, 113, 130, 131}, {}, {-1, -1}, {95, 110, 114, 129}},
        {{111, 112, 113, 130, 131}, {}, {-1, -1}, {95, 110, 114, 129}},
        {{111, 112, 113, 130, 131}, {}, {-1, -1}, {95, 110, 114, 129}},
        {{114, 115, 116}, {{117, 75}, {118, 75}, {119, 75}, {120, 75}}, {-1, -1}, {95, 113, 121, 131}},
        {{117, 118, 119, 120}, {{114, 75}, {115, 75}, {116, 75}}, {-1, -1}, {95, 113, 121, 131}},
        {{121, 122, 126, 127, 128, 130, 131}, {}, {-1, -1}, {95, 120, 123, 125, 129, 129}},
        {{121, 122, 126, 127, 128, 130, 131}, {}, {-1, -1}, {95, 120, 123, 125, 129, 129}},
        {{121, 122, 125, 126, 127, 128, 130, 131}, {{123, 70}, {124, 70}, {129, 70}}, {-1, -1}, {95, 120}},
        {{121, 122, 125, 126, 127, 128, 130, 131}, {{123, 70}, {124, 70}, {129, 70}}, {-1, -1}, {95, 120}},
        {{110, 121, 123, 124, 125, 127, 128, 129, 130, 131}, {}, {14, 14}, {95, 107, 111, 120, 122, 122, 126, 126}},
        {{110, 121, 123, 124, 125, 127, 128, 129, 130, 131}, {}, {8, 10}, {95, 107, 111, 120, 122, 122, 126, 126}},
    };
    return kRules[group];
}

// Position experience by group: position and share of word 21.
struct Share {
    int pos, pct;
};
// Also indexed without a check, so the caller must pass a group of 0-16. A position that is not
// listed keeps the experience it had.
const std::initializer_list<Share>& SharesFor(int group) {
    static const std::initializer_list<Share> kShares[17] = {
        {},
        {{QB, 100}},
        {{RB, 100}, {FB, 70}, {FL, 50}, {SE, 50}},
        {{RB, 60}, {FB, 100}, {TE, 70}},
        {{FB, 70}, {TE, 100}},
        {{RB, 70}, {FL, 100}, {SE, 100}},
        {{LT, 40}, {LG, 70}, {C, 100}, {RG, 70}, {RT, 40}},
        {{LT, 75}, {LG, 100}, {C, 90}, {RG, 100}, {RT, 75}},
        {{LT, 100}, {LG, 80}, {C, 50}, {RG, 80}, {RT, 100}},
        {{P, 100}, {K, 50}},
        {{K, 100}, {P, 50}},
        {{LDE, 100}, {LDT, 80}, {NT, 80}, {RDT, 80}, {RDE, 100}, {SLB, 75}, {WLB, 75}},
        {{LDE, 85}, {LDT, 100}, {NT, 100}, {RDT, 100}, {RDE, 85}},
        {{SLB, 85}, {SILB, 100}, {MLB, 100}, {WILB, 100}, {WLB, 85}, {LDE, 45}, {RDE, 45}},
        {{SLB, 100}, {SILB, 85}, {MLB, 85}, {WILB, 85}, {WLB, 100}, {LDE, 75}, {RDE, 75}},
        {{LCB, 100}, {RCB, 100}, {SS, 85}, {FS, 85}},
        {{LCB, 85}, {RCB, 85}, {SS, 100}, {FS, 100}, {SLB, 40}, {WLB, 40}},
    };
    return kShares[group];
}

// Formation learning order by quarterback style.
constexpr int kLearnOrder[3][17] = {
    {0, 3, 9, 12, 1, 14, 4, 11, 13, 2, 15, 6, 10, 5, 7, 16, 8},
    {3, 0, 9, 12, 4, 14, 2, 5, 11, 15, 1, 6, 10, 16, 8, 13, 7},
    {12, 6, 4, 14, 3, 7, 15, 0, 16, 8, 2, 9, 1, 13, 11, 5, 10},
};

}  // namespace

// Below 100 the distance from 375 shrinks: 475 at 80 gives 455. From 100 up the distance to 625
// shrinks instead: 475 at 120 gives 505, and 100 changes nothing. For a rating on the scale and a
// pct of 0-200, the result stays on the scale.
int CLeagueLogic::ScaleRating(int rating, int pct) const {
    if (pct < 100) return 375 + (rating - 375) * pct / 100;
    return 625 - (625 - rating) * (200 - pct) / 100;
}

// Band 5 draws from 125 to 150, a rating of 500-525. Bands 0 and 1 share 375-425, and a band
// outside 0-9 leaves both bounds at 0 and so gives 375.
int CLeagueLogic::RatingFromBandUniform(int band) {
    static const int kLow[10] = {0, 0, 50, 75, 100, 125, 150, 175, 200, 225};
    int lo = 0, hi = 0;
    if (band >= 0 && band <= 9) {
        lo = kLow[band];
        hi = band <= 1 ? 50 : lo + 25;
    }
    return 375 + std::clamp(RandomRange(lo, hi), 0, 250);
}

// Picks one of six quality steps by weight, then draws inside that step. The player's own band
// sets the level, and the tier replaces it when the band is 0 or less.
int CLeagueLogic::RatingFromBandTiers(int tier, int group, int band) {
    const int level = band > 0 ? band : tier;
    const int* weights = nullptr;
    if (group == 9 || group == 10) {
        // Levels above the last row of this table use the last row; the same holds for kKind2
        // below.
        weights = level >= 2 ? kKind3[2] : (level >= 0 ? kKind3[level] : nullptr);
    } else if (group == 3 || group == 4 || group == 6 || group == 13 || group == 14 || group == 16) {
        weights = level >= 4 ? kKind2[4] : (level >= 0 ? kKind2[level] : nullptr);
    } else {
        weights = level >= 0 && level <= 9 ? kKind1[level] : nullptr;
    }
    // Step 0, the lowest range, stands when no weight row was chosen, as for a negative level.
    int step = 0;
    const int d = RandomRange(0, 99);
    if (weights != nullptr) {
        int below = 0;
        for (int i = 0; i < 6; ++i) {
            // The weights are read as consecutive slices of 0-99. In kKind3[0] step 0 covers 0-39
            // and step 1 covers 40-75, so a draw of 50 picks step 1. For group 9 its range of
            // 55-120 is then widened to 41-134, a rating of 416-509.
            if (d >= below && d < below + weights[i]) {
                step = i;
                break;
            }
            below += weights[i];
        }
    }
    int lo = kStepLow[step], hi = kStepHigh[step];
    // The comma ties both changes to the condition, so groups 1-5 keep the plain ranges.
    if (group >= 6) lo -= 14, hi += 14;
    return std::clamp(RandomRange(lo, hi), 0, 250) + 375;
}

int CLeagueLogic::RatingFromBand(int tier, int group, int band) {
    // A band of 0 always goes to the tier tables, because only there can the tier take its place.
    if (band != 0 && m_pSettings->FullXFactor() != 1) return RatingFromBandUniform(band);
    return RatingFromBandTiers(tier, group, band);
}

// With keep at 0 the attribute words are read as bands and overwritten by ratings, so a second
// such run would take ratings for bands. Any other keep leaves the attributes alone and only
// refreshes the formations and the experience by position.
void CLeagueLogic::RatePlayerAttributes(int player, int keep) {
    PlayerRecord& p = m_pPlayers[player];
    const int group = p.PositionGroup();
    // Protects the two group tables, which do not check their index.
    if (group < 1 || group > 16) return;
    // Overall is read here as the tier that replaces missing bands.
    const int tier = p.Overall();
    p.SetDevelopmentA(0);
    p.SetDevelopmentB(0);

    if (keep == 0) {
        const GroupRule& rule = RuleFor(group);
        for (int word : rule.rated) {
            // A missing band in word 99 is drawn over the whole scale, regardless of the tier.
            if (word == 99 && p[word] == 0) p[word] = RandomRange(375, 625);
            else p[word] = RatingFromBand(tier, group, p[word]);
        }
        for (const Scaled& s : rule.scaled) p[s.word] = ScaleRating(RatingFromBand(tier, group, p[s.word]), s.pct);
        for (int k = 0; k < 2; ++k) {
            const int word = 108 + k;
            const int chance = rule.returnChance[k];
            if (chance < 0) {
                p[word] = 375;
                continue;
            }
            const int d = RandomRange(0, 99);
            // A band of 1 or more is always rated. Without one, a chance of 14 means that draws
            // 0-13 give a rating from the tier and the rest give 375.
            p[word] = d >= chance && p[word] < 1 ? 375 : RatingFromBand(tier, group, p[word]);
        }
        const int* floor = rule.floor.begin();
        // Walks the list two entries at a time; a single word appears as an equal pair, such as
        // 131, 131.
        for (size_t i = 0; i + 1 < rule.floor.size(); i += 2)
            for (int word = floor[i]; word <= floor[i + 1]; ++word) p[word] = 375;
    }

    if (group == 1) RateQuarterbackRecord(player, keep);

    // Experience at the positions near his own.
    const int base = p.CurrentPositionExperience();
    // For a halfback group player with experience 80 this stores 80 at RB, 56 at FB and 40 at FL
    // and SE.
    for (const Share& s : SharesFor(group)) p.SetPositionExperience(s.pos, base * s.pct / 100);
    // Up to one year of experience the shares above stand, so an LCB counts fully at RCB too.
    // Later the switch lowers or adjusts the mirror position, and it must run after the loop
    // because it overwrites what the loop stored.
    if (p.Experience() <= 1) return;
    const int pos = p.Position();
    auto set = [&](int position, int pct) { p.SetPositionExperience(position, base * pct / 100); };
    switch (group) {
    case 5: set(pos == FL ? SE : FL, 85); break;
    case 7: set(pos == LG ? RG : LG, 90); break;
    // The one uneven pair: an LT gets 90 per cent at RT, but an RT only 80 at LT.
    case 8: set(pos == LT ? RT : LT, pos == LT ? 90 : 80); break;
    case 11: set(pos == LDE ? RDE : LDE, 90); break;
    case 12:
        // The test keeps a player listed at some other position from having all three values
        // replaced.
        if (pos == LDT || pos == NT || pos == RDT)
            for (int other : {LDT, NT, RDT})
                if (other != pos) set(other, 95);
        break;
    case 13:
        if (pos == SILB || pos == MLB || pos == WILB)
            for (int other : {SILB, MLB, WILB})
                if (other != pos) set(other, 95);
        break;
    case 14: set(pos == SLB ? WLB : SLB, 90); break;
    case 15: set(pos == LCB ? RCB : LCB, 90); break;
    case 16: set(pos == SS ? FS : SS, 90); break;
    default: break;
    }
}

void CLeagueLogic::RateQuarterbackRecord(int player, int keep) {
    PlayerRecord& p = m_pPlayers[player];
    const int index = p.QuarterbackIndex();
    // Leaves players without a valid quarterback record alone.
    if (index < 0 || index >= m_pCounts->Quarterbacks()) return;
    QuarterbackRecord& qb = m_pQuarterbacks[index];
    const int tier = p.Overall();
    if (keep == 0) {
        using Q = QuarterbackRecord;
        for (int a :
             {Q::kScreenPasses, Q::kShortPasses, Q::kMediumPasses, Q::kLongPasses, Q::kDeepPasses, Q::kThirdDownPassing,
              Q::kAvoidInterceptions, Q::kAccuracy, Q::kSenseRush, Q::kReadDefense, Q::kTwoMinuteOffense})
            qb.SetAttribute(a, RatingFromBand(tier, 1, qb.Attribute(a)));
        const int timing = qb.Attribute(Q::kTiming);
        // A zero is drawn over the whole scale, as with word 99 above.
        qb.SetAttribute(Q::kTiming, timing == 0 ? RandomRange(375, 625) : RatingFromBand(tier, 1, timing));
        const int b = qb.Attribute(Q::kScrambleFrequency) == 0 ? 1 : qb.Attribute(Q::kScrambleFrequency);
        // Bands are 28 points wide here: band 3 draws from 56 to 84, a rating of 431-459. The cap
        // of 250 matters for band 9, whose upper end would be 252.
        qb.SetAttribute(Q::kScrambleFrequency, 375 + RandomRange(28 * b - 28, std::min(28 * b, 250)));
    }
    const int c = std::min(100, p.CurrentPositionExperience() + 20);
    const int k = c * (p.Leadership() + 100 + 2 * p.Intelligence()) / 100;
    // With experience 60, c is 80; leadership 50 and intelligence 50 then make k = 80 * 250 / 100
    // = 200, and 175 / 25 + 5 gives 12 formations. The upper limit is the length of a kLearnOrder
    // row.
    const int known = std::clamp((k - 25) / 25 + 5, 0, 17);
    qb.SetFormationsKnown(known);
    const int style = qb.Style() == 2 ? 1 : (qb.Style() == 3 ? 2 : 0);
    // Clearing first matters when the count has dropped since the last run.
    for (int f = 0; f < 17; ++f) qb.SetKnowsFormation(f, 0);
    // Each row of kLearnOrder holds 0-16 once, so the first entries are distinct formations and a
    // count of 17 sets them all.
    for (int i = 0; i < known; ++i) qb.SetKnowsFormation(kLearnOrder[style][i], 1);
}
