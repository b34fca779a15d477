// The position tables and the re-rating of a moved player.
#include "league/PositionChange.h"

#include <algorithm>
#include <initializer_list>

#include "league/LeagueLogic.h"
#include "league/PositionCodes.h"

namespace {

using namespace PositionCode;

// Indexed by position code 1-27, with entry 0 as filler. Mirror positions share a group: LT (7)
// and RT (11) both give 8, and the three codes from LDT to RDT all give 12.
constexpr int kGroupOf[28] = {0,  1,  2,  3,  4,  5,  5,  8,  7,  6,  7,  8,  9,  10,
                              11, 12, 12, 12, 11, 14, 13, 13, 13, 14, 15, 15, 16, 16};
// Families are coarser than groups: the whole offensive line is one family here but three groups
// above. ApplyPositionChange compares families to decide whether an old attribute value still
// means something at the new position.
constexpr int kFamilyOf[28] = {0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8};
constexpr int kTypicalWeight[28] = {1,   219, 217, 242, 255, 197, 195, 311, 309, 291, 314, 319, 210, 200,
                                    276, 300, 302, 299, 272, 240, 243, 245, 246, 237, 190, 191, 206, 204};

struct Retention {
    // The target position code and the per cent kept; 999 is kRetentionKeepsAll.
    int to, pct;
};
using RetentionRow = std::initializer_list<Retention>;

// Per cent of the ratings kept moving from a position to another; pairs not listed keep 0, and so
// does a player's own position. Like positions (the three tackles, the three inside linebackers,
// the two wide receivers, outside linebackers, corners and safeties) share one row, which names
// each of them: moving among them keeps all (999).
const RetentionRow& RetentionFrom(int from) {
    // Returned for a code outside 1-27, so that the function can hand out a reference in every
    // case.
    static const RetentionRow kNone = {};
    static const RetentionRow kWideReceivers = {{RB, 72},  {FB, 72},  {TE, 85}, {FL, 999}, {SE, 999},
                                                {LCB, 85}, {RCB, 85}, {SS, 80}, {FS, 80}};
    static const RetentionRow kTackles = {{LT, 55},  {LG, 70},   {C, 75},    {RG, 70},   {RT, 60},
                                          {LDE, 92}, {RDE, 92},  {LDT, 999}, {NT, 999},  {RDT, 999},
                                          {SLB, 85}, {SILB, 85}, {MLB, 85},  {WILB, 85}, {WLB, 85}};
    static const RetentionRow kOutsideBackers = {{LDE, 83},  {LDT, 86},   {NT, 86},   {RDT, 86},   {RDE, 83},
                                                 {SLB, 999}, {SILB, 100}, {MLB, 100}, {WILB, 100}, {WLB, 999},
                                                 {LCB, 80},  {RCB, 80},   {SS, 90},   {FS, 90}};
    static const RetentionRow kInsideBackers = {{LDE, 80}, {LDT, 82},   {NT, 82},   {RDT, 82},   {RDE, 80},
                                                {SLB, 98}, {SILB, 999}, {MLB, 999}, {WILB, 999}, {WLB, 98},
                                                {LCB, 78}, {RCB, 78},   {SS, 88},   {FS, 88}};
    static const RetentionRow kCorners = {{RB, 85},   {FB, 80},   {TE, 80},  {FL, 90},   {SE, 90},
                                          {SLB, 95},  {SILB, 90}, {MLB, 90}, {WILB, 90}, {WLB, 95},
                                          {LCB, 999}, {RCB, 999}, {SS, 100}, {FS, 100}};
    static const RetentionRow kSafeties = {{RB, 70},  {FB, 70},   {TE, 75},  {FL, 70},   {SE, 70},
                                           {SLB, 95}, {SILB, 90}, {MLB, 90}, {WILB, 90}, {WLB, 95},
                                           {LCB, 85}, {RCB, 85},  {SS, 999}, {FS, 999}};
    // Indexed by position code, so the rows must stay in the order of the PositionCode enum.
    // Copying a named list into a row copies only a pointer to its elements, so the named lists
    // must stay static as well.
    static const RetentionRow kRows[28] = {
        {},
        {{RB, 60}, {FB, 20}, {TE, 20}, {FL, 60}, {SE, 60}, {LCB, 50}, {RCB, 50}, {SS, 60}, {FS, 60}},
        {{FB, 100}, {TE, 90}, {FL, 85}, {SE, 85}, {LCB, 70}, {RCB, 70}, {SS, 90}, {FS, 90}},
        {{RB, 65}, {TE, 85}, {FL, 60}, {SE, 60}, {LCB, 60}, {RCB, 60}, {SS, 60}, {FS, 60}},
        {{RB, 70}, {FB, 95}, {FL, 68}, {SE, 68}, {LCB, 60}, {RCB, 60}, {SS, 60}, {FS, 60}},
        kWideReceivers,
        kWideReceivers,
        {{LG, 999}, {C, 100}, {RG, 100}, {RT, 999}, {LDT, 75}, {NT, 75}, {RDT, 75}},
        {{LT, 75}, {C, 999}, {RG, 999}, {RT, 80}, {LDT, 68}, {NT, 68}, {RDT, 68}},
        {{LT, 65}, {LG, 80}, {RG, 82}, {RT, 68}, {LDT, 60}, {NT, 60}, {RDT, 60}},
        {{LT, 70}, {LG, 999}, {C, 999}, {RT, 75}, {LDT, 68}, {NT, 68}, {RDT, 68}},
        {{LT, 88}, {LG, 100}, {C, 100}, {RG, 999}, {LDT, 73}, {NT, 73}, {RDT, 73}},
        {{K, 85}},
        {{P, 85}},
        {{LDT, 98}, {NT, 95}, {RDT, 95}, {RDE, 999}, {SLB, 90}, {SILB, 90}, {MLB, 90}, {WILB, 90}, {WLB, 90}},
        kTackles,
        kTackles,
        kTackles,
        {{LDE, 999}, {LDT, 95}, {NT, 95}, {RDT, 98}, {SLB, 90}, {SILB, 90}, {MLB, 90}, {WILB, 90}, {WLB, 90}},
        kOutsideBackers,
        kInsideBackers,
        kInsideBackers,
        kInsideBackers,
        kOutsideBackers,
        kCorners,
        kCorners,
        kSafeties,
        kSafeties,
    };
    return from >= 1 && from <= 27 ? kRows[from] : kNone;
}

// The attribute words a move re-rates, by the family of the new position.
struct WordRange {
    // Both ends are included; a single word is written as a range such as 121, 121.
    int first, last;
};
using FamilyWords = std::initializer_list<WordRange>;
const FamilyWords& RatedWords(int family) {
    // Indexed by family. Families 0 and 1 have no words, so a move to QB redraws no attribute,
    // though the overall ratings are still computed again.
    static const FamilyWords kWords[9] = {
        {},
        {},
        {{95, 113}, {130, 131}},
        {{101, 110}, {130, 131}},
        {{111, 113}, {130, 131}},
        {{114, 120}},
        {{121, 122}, {126, 128}, {130, 131}},
        {{121, 128}, {130, 131}},
        {{121, 121}, {123, 125}, {127, 131}},
    };
    // A family outside 0-8 falls back to the empty list of family 0.
    return kWords[family >= 0 && family <= 8 ? family : 0];
}

}  // namespace

int GroupOfPosition(int position) { return position >= 1 && position <= 27 ? kGroupOf[position] : 0; }

int PositionFamily(int position) { return position >= 1 && position <= 27 ? kFamilyOf[position] : 0; }

int TypicalWeight(int position) { return position >= 1 && position <= 27 ? kTypicalWeight[position] : 0; }

int BaseRetention(int from, int to) {
    // The shared rows name their own positions, so without this test FL to FL would return 999
    // instead of 0.
    if (from == to) return 0;
    for (const Retention& r : RetentionFrom(from))
        if (r.to == to) return r.pct;
    return 0;
}

// Works in place on the player record. The old position and overall rating are read first because
// the setters below overwrite them. Only the words of the new family are redrawn; attributes that
// belong to other families stay as they were.
void ApplyPositionChange(CLeagueLogic& logic, int player, int position, int retention) {
    PlayerRecord& p = logic.m_pPlayers[player];
    const int from = p.Position();
    const int overallBefore = p.Overall();
    p.SetPosition(position);
    p.SetPositionGroup(GroupOfPosition(position));
    // With 999 the ratings stay untouched, but the position, the group and the experience still
    // change.
    if (retention != kRetentionKeepsAll) {
        const int oldFamily = PositionFamily(from);
        const int newFamily = PositionFamily(position);
        for (const WordRange& range : RatedWords(newFamily)) {
            for (int word = range.first; word <= range.last; ++word) {
                // The distance above the bottom of the 375-625 scale. The percentages apply to
                // this distance, not to the raw rating.
                const int v = p[word] - 375;
                int drawn;
                // The player's own value serves as the base, give or take 15 points of per cent: v
                // = 100 at retention 80 draws from 65 to 95, a rating of 440-470. Otherwise the
                // old overall rating stands in: 500 at retention 80 draws from 20 to 180, a rating
                // of 395-555.
                if (newFamily == oldFamily || v > 25)
                    drawn = CLeagueLogic::RandomRange(v * (retention - 15) / 100, v * (retention + 15) / 100);
                else
                    drawn = CLeagueLogic::RandomRange((overallBefore - 475) * retention / 100,
                                                      (overallBefore - 275) * retention / 100);
                // The clamp is needed at both ends: an old overall rating below 475 gives a
                // negative lower bound, and v = 240 at retention 100 can reach 276.
                p[word] = std::clamp(drawn + 375, 375, 625);
            }
        }
        p.SetOverall(logic.OverallRating(player, 0));
        p.SetFutureOverall(logic.OverallRating(player, 1));
    }
    // Copies the value already stored for the new position, which RatePlayerAttributes fills in as
    // a share of the experience at the old one.
    p.SetCurrentPositionExperience(p.PositionExperience(position));
}
