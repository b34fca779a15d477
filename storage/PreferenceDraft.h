#pragma once
// The preference draft: the whole player pool drafted in one pass, 53 rounds, each round in an
// order of its own drawn at random, every team picking by its row of the preference table (the
// user's row as he set it, the others drawn at random here). No screen, no log.
#include "league/LeagueLogic.h"
#include "storage/DraftValuation.h"

// Works on the blocks the logic points to; fills every row of prefs but the user's.
void RunPreferenceDraft(CLeagueLogic& logic, DraftPreferences prefs[32], int userTeam);

// An order of the 32 teams drawn at random: each team in turn takes a random empty slot.
void RandomDraftOrder(int order[32]);
