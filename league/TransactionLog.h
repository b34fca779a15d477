#pragma once
// The one writer of the league's transaction log. Every move the log records goes through here,
// from the rules of every folder: the first free entry (kind 0) takes it, the entry is cleared,
// the names are cut to their fields, and the kind is written last so that a half-written entry
// never looks used. When all 2000 entries are in use the move still happens; it is left out of
// the log, the writer counts it, and the transaction report says that the log is full.
#include "league/LeagueState.h"

class CLeagueLogic;

struct TransactionFields {
    int kind = 0;  // TransactionKind
    int team = 0;  // the team the move belongs to
    int otherTeam = 0;  // the giving team of a trade, the former team of kind 15
    int group = 0;  // position group 1-16
    int years = 0;  // contract length
    int amount = 0;  // contract value in $10,000: bonus plus every year's salary
};

// Records an entry with the given names; false when the log is full.
bool RecordTransaction(LeagueState& state, const char* lastName, const char* firstName,
                       const TransactionFields& fields);
// The same with the names of player p of the rules object's tables.
bool RecordPlayerTransaction(CLeagueLogic& logic, int player, const TransactionFields& fields);
// A draft pick received in a trade (kind 5, otherTeam the giving team) or forfeited (kind 17):
// the round 1-7 stands where a name would, the draft year where the group would.
bool RecordPickTransaction(LeagueState& state, int kind, int team, int otherTeam, int round, int year);
// A head coach (kind 11) or lead scout (kind 12) hired by the team: his name-library string
// numbers stand where a player's name characters would.
bool RecordStaffTransaction(LeagueState& state, int kind, int team, int lastNameId, int firstNameId);

// True when every entry is in use, so that a further move would not be recorded.
bool TransactionLogFull(const LeagueState& state);
// How many moves found the log full since the program started.
int SkippedTransactions();
