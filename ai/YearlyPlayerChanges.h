#pragma once
// Yearly player changes: once a league year, after the amateur draft, every veteran who has not
// retired grows a year older. His loyalty rises when he stayed with his team and falls when he
// is new to it, his wish to win grows with his years, his popularity may fade; a young player
// may have a breakthrough or a setback; his attributes develop or wear down by his age against
// the normal career of his position group, faster under a head coach good at his position,
// and his overall ratings are worked out anew.
#include "league/LeagueLogic.h"

// The range [lo, hi] every attribute of one player moves by this year, and the event drawn
// for him (0 none, 1 setback, 2 breakthrough, 3 small setback, 4 leap), as the change worked
// them out.
struct YearlyChangeRange {
    int lo = 0;
    int hi = 0;
    int event = 0;
};

// The coach factor 0-9 of a player: his club's head coach's rating for his group (for a player
// in his first three years, averaged with the coach's eye for young talent) in tens; 2 for a
// free agent and for a club without a head coach.
int PlayerCoachFactor(const CLeagueLogic& logic, int player);
// Draws the player's event and range for this year (the draws of the change, in its order).
YearlyChangeRange DrawYearlyChangeRange(const CLeagueLogic& logic, int player, int coachFactor);
// The whole change of one player.
void ApplyYearlyPlayerChange(CLeagueLogic& logic, int player);
void ApplyYearlyPlayerChanges(CLeagueLogic& logic);
