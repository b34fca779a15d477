// Position experience after every game: a player gains experience at his position, and a
// little at the neighbouring ones, by his snaps and his position coach's rating.
#include "engine/GameWindowDlg.h"
#include "league/PositionCodes.h"

namespace {

using namespace PositionCode;

// The positions whose experience a game at this position raises, in order (0 ends the list).
const int kExperienceSlots[28][4] = {
    {0, 0, 0, 0},
    {QB},
    {RB},
    {FB},
    {TE},
    {FL, SE},
    {SE, FL},
    {LT, LG, RT},
    {LG, C, RG, LT},
    {C, RG, LG},
    {RG, C, LG, RT},
    {RT, RG, LT},
    {P},
    {K},
    {LDE, RDE, LDT},
    {LDT, NT, RDT, LDE},
    {NT, RDT, LDT},
    {RDT, NT, LDT, RDE},
    {RDE, LDE, RDT},
    {SLB, WLB, SILB},
    {SILB, MLB, WILB, SLB},
    {MLB, WILB, SILB},
    {WILB, MLB, SILB, WLB},
    {WLB, SLB, WILB},
    {LCB, RCB},
    {RCB, LCB},
    {SS, FS},
    {FS, SS},
};

// The coach rating word (CoachRecord) for a position group 1-16.
int CoachWordForGroup(int group) {
    // Index 0 is a filler so that groups count from 1, and some groups share a word, as 2 and 3
    // share word 5. The 0 returned outside 1-16 tells the caller there is no rating to read.
    static const int kWord[17] = {0, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11};
    return group >= 1 && group <= 16 ? kWord[group] : 0;
}

const int kThresholds[5] = {10, 25, 40, 50, 60};
const int kYoungTalentWord = 12;

}  // namespace

void CGameWindowDlg::AwardPositionExperience() {
    for (int e = 0; e < 92; ++e) {
        const GameRosterEntry& E = m_roster[e];
        const int player = E[kPlayer];
        if (player < 0 || player >= PlayerCount()) continue;
        const int side = EntrySide(e);
        const int coach = m_sideCoach[side];
        const int position = PW(player, 5);
        const int entryPosition = E[kPosition];

        int snaps = E[kRunPlays] + E[kPassPlays];
        // A field goal try or a punt makes it 45 snaps, replacing the plays counted above.
        if ((entryPosition == P || entryPosition == K) && (E[kFieldGoalsAttempted] > 0 || E[kPunts] > 0)) snaps = 45;
        if (entryPosition == QB) snaps -= 15;
        else if (entryPosition >= LT && entryPosition <= RT) snaps -= 8;
        else if (entryPosition >= LDE && entryPosition <= RDE) snaps -= 6;

        const int coachRating =
            CoachWordForGroup(E[kPositionGroup]) ? CW(coach, CoachWordForGroup(E[kPositionGroup])) : 0;
        int rating = coachRating;
        // This average moves only the snap thresholds; the chance further down uses coachRating
        // unmixed.
        if (E[kExperience] < 4) rating = (rating + CW(coach, kYoungTalentWord)) / 2;
        // A rating of 100 gives 78, 50 gives 100 and 0 gives 122, so the top threshold of 60 snaps
        // falls to 46 under the best coach and rises to 73 under the worst.
        const int factor = 78 + (100 - rating) * 44 / 100;
        // A snap threshold scaled by the coach, worked out only when the count is held to it.
        auto t = [factor](int k) { return kThresholds[k] * factor / 100; };

        int draw;
        if (snaps >= t(4)) draw = m_logic.RandomRange(1, 4);
        else if (snaps >= t(3)) draw = m_logic.RandomRange(1, 3);
        else if (snaps >= t(2)) draw = m_logic.RandomRange(1, 1);
        else if (snaps >= t(1)) draw = m_logic.RandomRange(0, 2);
        else if (snaps >= t(0)) draw = m_logic.RandomRange(0, 1);
        else draw = m_logic.RandomRange(0, 0);
        // The cap makes 3 and 4 count as 2, so the wider ranges only make a gain of 2 likelier.
        // Below t(2) the next line cuts a 2 to 1.
        int gain = draw > 2 ? 2 : draw;
        if (snaps < t(2) && gain > 1) gain = 1;

        // A rating of 80 gives 24 + 55 = 79 percent, then 69 for a defender, 64 for a quarterback
        // and 89 for a receiver.
        int chance = coachRating * 3 / 10 + 55;
        if (entryPosition >= LDE && entryPosition <= FS) chance -= 10;
        if (entryPosition == QB) chance -= 15;
        if (entryPosition == FL || entryPosition == SE) chance += 10;

        if (m_logic.RandomRange(0, 99) < chance) {
            static const int kOdds[4] = {0, 90, 75, 60};
            const int* slots =
                entryPosition >= 1 && entryPosition <= 27 ? kExperienceSlots[entryPosition] : kExperienceSlots[0];
            for (int k = 0; k < 4; ++k) {
                int inc = gain;
                // The roll comes before the empty-slot test, so any gain uses three rolls here
                // whatever the position; swapping the two lines would change the random numbers
                // that follow.
                if (k > 0) inc = gain >= 1 && m_logic.RandomRange(0, 99) < kOdds[k] ? 1 : 0;
                if (slots[k] == 0) continue;
                const int word = 67 + slots[k];
                int v = PW(player, word) + inc;
                SetPW(player, word, v > 100 ? 100 : v);
            }
        }
        // Runs even when the chance failed, and goes by the position in word 5, not the one he
        // played in this game.
        if (position >= 1 && position <= 27) SetPW(player, 21, PW(player, 67 + position));
    }
}
