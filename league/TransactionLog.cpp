// The transaction log's writer.
#include "league/TransactionLog.h"

#include "league/LeagueLogic.h"

namespace {
// One count for the whole program, shared by every LeagueState; nothing here lowers it, so it does
// not tell which league was full.
int g_skipped = 0;

// The first free entry, cleared; null (and the move counted) when the log is full.
TransactionEntry* TakeEntry(LeagueState& state) {
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        TransactionEntry& e = state.Transaction(i);
        // The search starts at entry 0 each time, so an entry freed in the middle is reused first
        // and the order of entries need not be the order of moves.
        if (e.Kind() != kTxnNone) continue;
        e.Clear();
        return &e;
    }
    ++g_skipped;
    return nullptr;
}
}  // namespace

bool RecordTransaction(LeagueState& state, const char* lastName, const char* firstName, const TransactionFields& f) {
    TransactionEntry* e = TakeEntry(state);
    if (!e) return false;
    e->SetNames(lastName, firstName);
    e->SetTeam(f.team);
    e->SetOtherTeam(f.otherTeam);
    e->SetGroup(f.group);
    e->SetYears(f.years);
    e->SetSalary(f.amount);
    // The kind must not be kTxnNone: the entry would still count as free and the next move would
    // take it.
    e->SetKind(f.kind);
    return true;
}

bool RecordPlayerTransaction(CLeagueLogic& logic, int player, const TransactionFields& fields) {
    // A missing name table gives an empty name, but a present one is indexed unchecked, so player
    // must be a valid index.
    const char* last = logic.m_pLastNames ? logic.m_pLastNames[player].c_str() : "";
    const char* first = logic.m_pFirstNames ? logic.m_pFirstNames[player].c_str() : "";
    return RecordTransaction(*logic.m_pLeagueState, last, first, fields);
}

bool RecordPickTransaction(LeagueState& state, int kind, int team, int otherTeam, int round, int year) {
    TransactionEntry* e = TakeEntry(state);
    if (!e) return false;
    e->SetPickRound(round);
    e->SetPickYear(year);
    e->SetTeam(team);
    e->SetOtherTeam(otherTeam);
    e->SetKind(kind);
    return true;
}

bool RecordStaffTransaction(LeagueState& state, int kind, int team, int lastNameId, int firstNameId) {
    TransactionEntry* e = TakeEntry(state);
    if (!e) return false;
    e->SetStaffLastNameId(lastNameId);
    e->SetStaffFirstNameId(firstNameId);
    e->SetTeam(team);
    e->SetKind(kind);
    return true;
}

// Only looks, so asking does not raise the skipped count as a failed TakeEntry does.
bool TransactionLogFull(const LeagueState& state) {
    for (int i = 0; i < LeagueState::kTransactions; ++i)
        if (state.Transaction(i).Kind() == kTxnNone) return false;
    return true;
}

int SkippedTransactions() { return g_skipped; }
