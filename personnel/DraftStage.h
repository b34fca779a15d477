#pragma once
// The amateur-draft step of the league year. Once the draft is completed the league moves on to
// training camp: the prospects nobody drafted become free agents, the user gets a report of his
// picks by mail, every team's picks move on a year, and the computer general managers make
// their moves after the draft.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "personnel/DraftClass.h"

// The draft's name for every team: its city name, and a blank and the first letter of its own
// nickname when another team of the league has the same city name. `cities` holds each team's
// city (team record word 1245).
std::string DraftTeamPlace(const LeagueBlocks& blocks, const int cities[32], int team);

// The body of the post-draft mail: the user's drafted rookies by round, and the note that they
// were signed when there was one.
std::string PostDraftReportBody(const CLeagueLogic& logic, const CNameLibrary& colleges);
// Composes and posts the post-draft mail of the user's team.
void SendPostDraftReport(CLeagueLogic& logic);

// Every team's picks move on a year: this year's table takes next year's, next year's the one
// after, and every team owns its own picks three drafts ahead.
void MovePickOwnersOnAYear(LeagueState& state);

// After a completed draft: training camp is next, the mailbox starts afresh with the report,
// the pool joins the free agents, the picks move on, and the computer teams make their moves.
void FinishAmateurDraft(LeagueBlocks& blocks, CLeagueLogic& logic);
