// The record book's insertion rules, shared by the post-game update and the season's end.
#include "gameday/RecordBookRules.h"

#include <array>
#include <cstring>
#include <utility>

namespace RecordBookRules {
namespace {

int Extras(int plane) { return Rows(plane) - ValueRow(plane) - 1; }

// Length of a name as it fits its rows.
int CutLength(const char* name, int maxLength) {
    int n = name ? static_cast<int>(strnlen(name, maxLength)) : 0;
    return n;
}

void SwapRanks(RecordBook& book, int plane, int scope, int category, int a, int b) {
    for (int row = 0; row < Rows(plane); ++row) {
        int32_t& x = Cell(book, plane, scope, category, row, a);
        int32_t& y = Cell(book, plane, scope, category, row, b);
        int32_t t = x;
        x = y;
        y = t;
    }
}

int32_t Value(RecordBook& book, int plane, int scope, int category, int rank) {
    return Cell(book, plane, scope, category, ValueRow(plane), rank);
}

void WriteName(RecordBook& book, int plane, int scope, int category, int rank, int firstRow, int rows,
               const char* name) {
    const int n = CutLength(name, rows - 1);
    int32_t* cell = &Cell(book, plane, scope, category, firstRow, rank);  // a row's cells lie kRanks apart
    int i = 0;
    for (; i < n; ++i) cell[i * RecordBook::kRanks] = static_cast<unsigned char>(name[i]);
    for (; i < rows; ++i) cell[i * RecordBook::kRanks] = 0;
}

bool NameMatches(RecordBook& book, int plane, int scope, int category, int rank, int firstRow, int rows,
                 const char* name) {
    int n = CutLength(name, rows - 1);
    for (int i = 0; i <= n; ++i) {
        int32_t want = i < n ? static_cast<unsigned char>(name[i]) : 0;
        if (Cell(book, plane, scope, category, firstRow + i, rank) != want) return false;
    }
    return true;
}

// Writes the candidate over rank 19 and lets it rise.
int Enter(RecordBook& book, int plane, int scope, int category, const Candidate& c) {
    const int last = RecordBook::kRanks - 1;
    if (IsIndividualPlane(plane)) {
        WriteName(book, plane, scope, category, last, 0, kLastNameRows, c.lastName);
        WriteName(book, plane, scope, category, last, kFirstNameRow, kFirstNameRows, c.firstName);
    }
    Cell(book, plane, scope, category, ValueRow(plane), last) = c.value;
    for (int k = 0; k < Extras(plane); ++k)
        Cell(book, plane, scope, category, ValueRow(plane) + 1 + k, last) = c.rows[k];
    // One bubbling pass from rank 19 up. Over ranks 0-18 in falling order (as the rules keep
    // them) it only carries the candidate up past the smaller values: the ranks it passes move
    // down one, each row in one move.
    const int32_t* values = &Cell(book, plane, scope, category, ValueRow(plane), 0);
    bool rises = false;  // a rank of 0-18 above the one before it
    for (int r = 1; r < last; ++r) rises |= values[r] > values[r - 1];
    if (!rises) {
        int at = last;
        while (at > 0 && c.value > values[at - 1]) --at;
        if (at < last) RaiseRank(book, plane, scope, category, last, at);
        return at;
    }
    int at = last;
    for (int r = last; r >= 1; --r) {
        if (Value(book, plane, scope, category, r) > Value(book, plane, scope, category, r - 1)) {
            SwapRanks(book, plane, scope, category, r, r - 1);
            if (at == r) at = r - 1;
        }
    }
    return at;
}

// Every row of a category moves the same ranks, so the distance is made a constant of each
// copy: a row's move is then a few register moves, not a call to the library's memmove.
template <int Distance>
void RaiseRows(int32_t* rows, int rowCount, int to) {
    for (int row = 0; row < rowCount; ++row) {
        int32_t* ranks = rows + row * RecordBook::kRanks;
        int32_t passed[Distance];
        const int32_t moved = ranks[to + Distance];
        std::memcpy(passed, ranks + to, sizeof passed);
        std::memcpy(ranks + to + 1, passed, sizeof passed);
        ranks[to] = moved;
    }
}

using RaiseFn = void (*)(int32_t*, int, int);
template <int... D>
constexpr std::array<RaiseFn, sizeof...(D)> RaiseTable(std::integer_sequence<int, D...>) {
    return {RaiseRows<D + 1>...};
}
constexpr auto kRaise = RaiseTable(std::make_integer_sequence<int, RecordBook::kRanks - 1>());

bool Valid(int plane, int scope, int category) {
    return plane >= 1 && plane <= RecordBook::kPlanes && scope >= 0 && scope < RecordBook::kScopes && category >= 0 &&
        category < Categories(plane);
}

}  // namespace

bool IsIndividualPlane(int plane) { return plane >= 1 && plane <= 4; }
int ValueRow(int plane) { return IsIndividualPlane(plane) ? kValueRow : 0; }
int Rows(int plane) { return RecordBook::kRows[plane - 1]; }
int Categories(int plane) { return RecordBook::kCategories[plane - 1]; }

int32_t& Cell(RecordBook& book, int plane, int scope, int category, int row, int rank) {
    return book.Cell(plane - 1, scope, category, row, rank);
}

void RaiseRank(RecordBook& book, int plane, int scope, int category, int from, int to) {
    if (!Valid(plane, scope, category) || to < 0 || from <= to || from >= RecordBook::kRanks) return;
    // A category's rows follow one another, each its ranks in order.
    kRaise[static_cast<size_t>(from - to - 1)](&Cell(book, plane, scope, category, 0, 0), Rows(plane), to);
}

int Add(RecordBook& book, int plane, int scope, int category, const Candidate& c) {
    if (!Valid(plane, scope, category)) return -1;
    if (c.value <= Value(book, plane, scope, category, RecordBook::kRanks - 1)) return -1;
    return Enter(book, plane, scope, category, c);
}

int UpdateOrAdd(RecordBook& book, int plane, int scope, int category, const Candidate& c, int currentYear) {
    if (!Valid(plane, scope, category)) return -1;
    if (c.value <= Value(book, plane, scope, category, RecordBook::kRanks - 1)) return -1;
    const bool career = plane == 1;
    const bool season = plane == 2;
    for (int rank = 0; rank < RecordBook::kRanks; ++rank) {
        if (!NameMatches(book, plane, scope, category, rank, 0, kLastNameRows, c.lastName) ||
            !NameMatches(book, plane, scope, category, rank, kFirstNameRow, kFirstNameRows, c.firstName))
            continue;
        if (season && Cell(book, plane, scope, category, kValueRow + 2, rank) != currentYear) continue;
        Cell(book, plane, scope, category, kValueRow, rank) = c.value;
        if (career) Cell(book, plane, scope, category, kValueRow + 1, rank) = currentYear;
        int at = rank;
        for (int r = rank - 1; r >= 0; --r) {
            if (Value(book, plane, scope, category, r + 1) > Value(book, plane, scope, category, r)) {
                SwapRanks(book, plane, scope, category, r, r + 1);
                if (at == r + 1) at = r;
            }
        }
        return at;
    }
    return Enter(book, plane, scope, category, c);
}

static const char* StoredName(RecordBook& book, int plane, int scope, int category, int rank, int firstRow, int rows,
                              char* out) {
    int n = 0;
    if (IsIndividualPlane(plane) && Valid(plane, scope, category) && rank >= 0 && rank < RecordBook::kRanks) {
        for (; n < rows - 1; ++n) {
            int32_t ch = Cell(book, plane, scope, category, firstRow + n, rank);
            if (ch == 0) break;
            out[n] = static_cast<char>(ch);
        }
    }
    out[n] = 0;
    return out;
}

const char* StoredLastName(RecordBook& book, int plane, int scope, int category, int rank, char* out) {
    return StoredName(book, plane, scope, category, rank, 0, kLastNameRows, out);
}

const char* StoredFirstName(RecordBook& book, int plane, int scope, int category, int rank, char* out) {
    return StoredName(book, plane, scope, category, rank, kFirstNameRow, kFirstNameRows, out);
}

int IndividualScopes(int playerTeam, int scopes[2]) {
    int n = 0;
    scopes[n++] = kLeagueScope;
    if (playerTeam >= 0 && playerTeam < kLeagueScope) scopes[n++] = playerTeam;
    return n;
}

}  // namespace RecordBookRules
