/*
 * Both writers scan the league state's transaction slots from 0 and fill the first whose kind is
 * kTxnNone. With every slot taken, the move is dropped and counted, and the caller gets false.
 */
#include "ai/TransactionLog.h"

namespace {
int g_skipped = 0;
}

bool RecordTransaction(LeagueState& state, const char* lastName, const char* firstName, const TransactionFields& f) {
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        TransactionEntry& e = state.Transaction(i);
        if (e.Kind() != kTxnNone) continue;
        e.SetNames(lastName, firstName);
        e.SetTeam(f.team);
        e.SetOtherTeam(f.otherTeam);
        e.SetGroup(f.group);
        e.SetYears(f.years);
        e.SetSalary(f.amount);
        // The kind is what marks the slot as taken: left at kTxnNone, the next record would
        // overwrite this one.
        e.SetKind(f.kind);
        return true;
    }
    ++g_skipped;
    return false;
}

bool RecordPlayerTransaction(CLeagueLogic& logic, int player, const TransactionFields& fields) {
    // Without a name table the entry gets empty names; the player index isn't checked, so it must
    // be valid.
    const char* last = logic.m_pLastNames ? logic.m_pLastNames[player].c_str() : "";
    const char* first = logic.m_pFirstNames ? logic.m_pFirstNames[player].c_str() : "";
    return RecordTransaction(*logic.m_pLeagueState, last, first, fields);
}

bool RecordPickTransaction(LeagueState& state, int kind, int round, int team, int otherTeam, int draftYear) {
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        TransactionEntry& e = state.Transaction(i);
        if (e.Kind() != kTxnNone) continue;
        // A pick has no player, so names, years and salary are blanked.
        e.SetNames("", "");
        e.SetPickRound(round);
        e.SetTeam(team);
        e.SetOtherTeam(otherTeam);
        e.SetPickYear(draftYear);
        e.SetYears(0);
        e.SetSalary(0);
        e.SetKind(kind);
        return true;
    }
    ++g_skipped;
    return false;
}

// Drops from both writers, never reset.
int SkippedTransactions() { return g_skipped; }
