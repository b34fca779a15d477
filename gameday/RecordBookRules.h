#pragma once
// How an entry enters the record book. Planes are numbered 1-7 here as the record screens and
// the saved record-book file number them: 1 career, 2 single season, 3 and 4 single game
// (regular season, playoffs), 5 team season, 6 and 7 team game (regular season, playoffs).
// Every plane keeps its twenty ranks in falling order of the value row; an empty rank is zero.
#include <cstdint>

#include "league/SeasonRecords.h"

namespace RecordBookRules {

constexpr int kLeagueScope = 32;
constexpr int kValueRow = 35;  // individual planes
constexpr int kLastNameRows = 19;  // rows 0-18: at most 18 characters and the closing 0 row
constexpr int kFirstNameRow = 19;  // rows 19-34: at most 15 characters and the closing 0 row
constexpr int kFirstNameRows = 16;
constexpr int kMaxLastName = kLastNameRows - 1;
constexpr int kMaxFirstName = kFirstNameRows - 1;

// One candidate entry. For the individual planes the names are cut to their rows; `rows` holds
// the rows after the value (plane 1: last year; 2: team, year; 3 and 4: year, team, opponent).
// For the team planes `rows` holds the rows after the value row 0 (year, team, opponent).
struct Candidate {
    const char* lastName = "";
    const char* firstName = "";
    int32_t value = 0;
    int32_t rows[3] = {};
};

bool IsIndividualPlane(int plane);
int ValueRow(int plane);

// Rows and categories of plane 1-7.
int Rows(int plane);
int Categories(int plane);

// The cell of a plane; planes 1-7.
int32_t& Cell(RecordBook& book, int plane, int scope, int category, int row, int rank);

// Moves the entry at rank `from` up to rank `to` (0 <= to < from < 20) in every row: the ranks
// from `to` to `from` - 1 move down one.
void RaiseRank(RecordBook& book, int plane, int scope, int category, int from, int to);

// Add: the single-game planes and the team-season plane. A value not above rank 19's is not
// entered; otherwise the candidate replaces rank 19 and rises past every smaller value, so an
// equal older record keeps the higher rank. Returns the rank it took, or -1.
int Add(RecordBook& book, int plane, int scope, int category, const Candidate& c);

// Update or add: the career and single-season planes, where the player may already hold a rank
// (same cut names; on the single-season plane also the same year, `currentYear`). That rank
// takes the new value (the career plane also the year) and moves up; else as Add.
int UpdateOrAdd(RecordBook& book, int plane, int scope, int category, const Candidate& c, int currentYear);

// The name stored in a rank (for screens and tests); out holds at least 19 characters.
const char* StoredLastName(RecordBook& book, int plane, int scope, int category, int rank, char* out);
const char* StoredFirstName(RecordBook& book, int plane, int scope, int category, int rank, char* out);

// Scopes an individual single-game value is offered to: the league's, then the player's own
// team's when his team code is a team (0-31). Returns the count written to scopes[2].
int IndividualScopes(int playerTeam, int scopes[2]);

}  // namespace RecordBookRules
