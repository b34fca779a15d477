// Yearly player changes after the amateur draft.
#include "ai/YearlyPlayerChanges.h"

#include <algorithm>

namespace {

// By position group 1-16 (index 0 unused).
constexpr int kPeakExperience[17] = {0, 13, 7, 9, 10, 10, 12, 12, 12, 14, 16, 10, 10, 10, 10, 11, 11};
// Experience up to and including this counts as developing.
constexpr int kDevelopingYears[17] = {0, 6, 4, 4, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5};
// Past the peak, the low end of the change is drawn from size - 10 to size + 20 and negated: 15
// gives -5 to -35.
constexpr int kDeclineSize[17] = {0, 15, 20, 20, 15, 15, 15, 12, 12, 12, 12, 20, 20, 20, 20, 15, 15};
// The coach's rating word that judges the group.
constexpr int kCoachRatingWord[17] = {0, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11};

constexpr int kLowestRating = 375, kHighestRating = 625;
constexpr int kAttributeFloor = 390;  // attributes at or below it stay as they are
constexpr int kQuarterbackFloor = 380;
constexpr int kQuarterbackRatings = 13;
constexpr int kScrambleRating = 6;  // never rises
constexpr int kYoungTalentWord = 12;

enum Event { kNoEvent, kSetback, kBreakthrough, kSmallSetback, kLeap };

int Group(const PlayerRecord& p) { return std::clamp(static_cast<int>(p.PositionGroup()), 1, 16); }

// Succeeds on a single value out of 0 to n, so a larger n makes the event rarer.
bool OneIn(int n) { return CLeagueLogic::RandomRange(0, n) == 1; }

}  // namespace

// The coach's rating for the player's group, in whole tens; 2 when he has no club or the club no
// coach. A rating of 67 with a young-talent word of 50 gives (67 + 50) / 2 = 58, so 5, for a
// player with under four years.
int PlayerCoachFactor(const CLeagueLogic& logic, int player) {
    const PlayerRecord& p = logic.m_pPlayers[player];
    const int team = p.Team();
    if (team < 0 || team >= logic.m_pLeagueState->TeamCount()) return 2;
    const CoachRecord* coach = nullptr;
    // No early exit: if several coaches carry the team, the last one counts.
    for (int i = 0; i < logic.m_pCounts->Coaches(); ++i)
        if (logic.m_pCoaches[i].Team() == team) coach = &logic.m_pCoaches[i];
    if (coach == nullptr) return 2;
    int f = (*coach)[kCoachRatingWord[Group(p)]];
    if (p.Experience() < 4) f = (f + (*coach)[kYoungTalentWord]) / 2;
    return f / 10;
}

// Draws the limits between which each of the player's ratings will then move; c is the coach
// factor.
YearlyChangeRange DrawYearlyChangeRange(const CLeagueLogic& logic, int player, int c) {
    const PlayerRecord& p = logic.m_pPlayers[player];
    const int g = Group(p), exp = p.Experience(), round = p.DraftRound();
    const int developing = kDevelopingYears[g];
    const bool onClub = p.Team() >= 0 && p.Team() < logic.m_pLeagueState->TeamCount();

    // Each test draws only when its conditions hold; a later success overrides an earlier one.
    int event = kNoEvent;
    // A better coach makes setbacks rarer and leaps likelier: from c = 2 to c = 8 this n goes from
    // 80 to 140, the leap's below from 52 to 28.
    if (round == 1 && exp <= developing && OneIn(10 * c + 60)) event = kSetback;
    if ((round == 1 || round == 2) && exp == 1 && OneIn(2 * c + 25)) event = kSetback;
    if (round >= 1 && round <= 3 && exp <= developing && OneIn(4 * c + 15)) event = kSmallSetback;
    if (round > 0 && exp <= developing && OneIn(4 * (10 - c) + 20)) event = kLeap;
    if (exp == 1 && OneIn(450)) event = kLeap;
    if (round > 2 && exp == 1 && onClub && OneIn(3 * (10 - c) + 25)) event = kBreakthrough;
    if (round != 1 && exp > developing && OneIn(400)) event = kLeap;
    if (round != 1 && exp > developing && onClub && OneIn(200)) event = kBreakthrough;
    if (exp > developing && OneIn(175)) event = kSetback;

    YearlyChangeRange r;
    r.event = event;
    const int q = c / 4;
    r.hi = q + 3;
    // Drawn anew on every call, so the decline has no fixed start: group 1 peaks between 10 and 15
    // years.
    const int peak = CLeagueLogic::RandomRange(kPeakExperience[g] - 3, kPeakExperience[g] + 2);
    if (p.Position() == 1 && exp < peak + 2) r.hi = q + 5;
    if (exp > peak || CLeagueLogic::RandomRange(0, 135) == 2) {
        r.hi = CLeagueLogic::RandomRange(2, 3);
        const int size = kDeclineSize[g];
        r.lo = std::min(-CLeagueLogic::RandomRange(size - 10, size + 20), r.hi);
    } else {
        // An ordinary year leans with the coach: c = 2 gives -5 to 3, c = 8 gives -3 to 5.
        r.lo = q - 5;
        if (CLeagueLogic::RandomRange(0, 200 + 20 * (12 - q)) == 2) r.hi = CLeagueLogic::RandomRange(30, 50);
    }
    // Comes last because an event replaces just one end of the range: a leap in a decline year
    // lifts hi to 40 but keeps the negative lo.
    switch (event) {
    case kSetback: r.lo = -150; break;
    case kSmallSetback: r.lo = -40; break;
    case kLeap: r.hi = 40; break;
    case kBreakthrough: r.hi = 140; break;
    default: break;
    }
    return r;
}

void ApplyYearlyPlayerChange(CLeagueLogic& logic, int player) {
    PlayerRecord& p = logic.m_pPlayers[player];
    const int year = logic.m_pLeagueState->Year();

    // A player who joined this year loses loyalty; one who joined earlier gains some.
    const int loyalty = p.YearJoined() < year ? CLeagueLogic::RandomRange(1, 6) : -CLeagueLogic::RandomRange(6, 15);
    p.SetLoyalty(std::clamp(p.Loyalty() + loyalty, 0, 100));
    // Veterans drift toward wanting a winner: 10 years gives -1 to 4, a single year -3 to 2.
    const int e = p.Experience() / 5;
    p.SetWantsWinner(std::clamp(p.WantsWinner() + CLeagueLogic::RandomRange(e - 3, e + 2), 0, 100));
    if (CLeagueLogic::RandomRange(0, 10) == 1) p.SetPopularity(p.Popularity() - CLeagueLogic::RandomRange(5, 20));
    p.SetPopularity(std::max(1, static_cast<int>(p.Popularity())));

    const YearlyChangeRange r = DrawYearlyChangeRange(logic, player, PlayerCoachFactor(logic, player));
    // All attributes share one range but draw separately, so a setback hits them unevenly. One
    // that drops to 390 or below is skipped in later years too.
    for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w)
        if (p[w] > kAttributeFloor)
            p[w] = std::clamp(p[w] + CLeagueLogic::RandomRange(r.lo, r.hi), kLowestRating, kHighestRating);

    const int qb = p.QuarterbackIndex();
    if (p.PositionGroup() == kGroupQB && qb >= 0 && qb < logic.m_pCounts->Quarterbacks()) {
        QuarterbackRecord& q = logic.m_pQuarterbacks[qb];
        for (int k = 0; k < kQuarterbackRatings; ++k) {
            if (q[k] <= kQuarterbackFloor) continue;
            // Both ends are held below zero, so even a leap's -4 to 40 becomes -4 to -1 here.
            const int lo = k == kScrambleRating ? std::min(r.lo, -3) : r.lo;
            const int hi = k == kScrambleRating ? std::min(r.hi, -1) : r.hi;
            q[k] = std::clamp(q[k] + CLeagueLogic::RandomRange(lo, hi), kLowestRating, kHighestRating);
        }
    }
    // Must follow the rating changes, or the overalls would lag a year behind them.
    p.SetOverall(logic.OverallRating(player, 0));
    p.SetFutureOverall(logic.OverallRating(player, 1));
}

void ApplyYearlyPlayerChanges(CLeagueLogic& logic) {
    const int players = logic.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = logic.m_pPlayers[i];
        // Players without a year of experience, and team values from kTeamHallOfFame up, are left
        // unchanged.
        if (p.Experience() >= 1 && p.Team() < kTeamHallOfFame) ApplyYearlyPlayerChange(logic, i);
    }
}
