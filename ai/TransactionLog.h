#pragma once
// The one writer of the league's transaction log. Every move that the log records goes through
// here: the first free entry (kind 0) takes it, the names are cut to their fields, and the kind
// is written last so that a half-written entry never looks used. When all 2000 entries are in
// use the move still happens; it is only left out of the log, and the writer counts it.
#include "league/LeagueLogic.h"

struct TransactionFields {
    int kind = 0;
    int team = 0;
    int otherTeam = 0;
    int group = 0;
    int years = 0;
    int amount = 0;
};

// Records an entry with the given names; false when the log is full.
bool RecordTransaction(LeagueState& state, const char* lastName, const char* firstName,
                       const TransactionFields& fields);
// The same with the names of player p of the rules object's tables.
bool RecordPlayerTransaction(CLeagueLogic& logic, int player, const TransactionFields& fields);
// A draft-pick entry (kinds 5 and 17): the pick's round in word 0 and its draft year in word
// 39, no names; false when the log is full.
bool RecordPickTransaction(LeagueState& state, int kind, int round, int team, int otherTeam, int draftYear);
// How many moves found the log full since the program started.
int SkippedTransactions();
