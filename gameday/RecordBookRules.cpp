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

bool NameMatches(RecordBook& book, int plane, int scope, int category, int rank, int firstRow, int rows,
                 const char* name) {
    int n = CutLength(name, rows - 1);
    for (int i = 0; i <= n; ++i) {
        int32_t want = i < n ? static_cast<unsigned char>(name[i]) : 0;
        if (Cell(book, plane, scope, category, firstRow + i, rank) != want) return false;
    }
    return true;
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

// The same move with the entry taken from `cells` (one per row) in place of the last rank's,
// which it drops: what writing the entry over the last rank and raising it leaves, with each
// row touched once.
template <int Distance>
void InsertRows(int32_t* rows, int rowCount, int to, const int32_t* cells) {
    for (int row = 0; row < rowCount; ++row) {
        int32_t* ranks = rows + row * RecordBook::kRanks;
        int32_t passed[Distance];
        std::memcpy(passed, ranks + to, sizeof passed);
        std::memcpy(ranks + to + 1, passed, sizeof passed);
        ranks[to] = cells[row];
    }
}

using RaiseFn = void (*)(int32_t*, int, int);
using InsertFn = void (*)(int32_t*, int, int, const int32_t*);
template <int... D>
constexpr std::array<RaiseFn, sizeof...(D)> RaiseTable(std::integer_sequence<int, D...>) {
    return {RaiseRows<D + 1>...};
}
template <int... D>
constexpr std::array<InsertFn, sizeof...(D)> InsertTable(std::integer_sequence<int, D...>) {
    return {InsertRows<D + 1>...};
}
constexpr auto kRaise = RaiseTable(std::make_integer_sequence<int, RecordBook::kRanks - 1>());
constexpr auto kInsert = InsertTable(std::make_integer_sequence<int, RecordBook::kRanks - 1>());

// The candidate's cell of every row: the names a character a row, cut and closed with zeros,
// then the value and the rows after it.
constexpr int kMostRows = 39;
static_assert(kMostRows >= RecordBook::kRows[0] && kMostRows >= RecordBook::kRows[1] &&
                  kMostRows >= RecordBook::kRows[2] && kMostRows >= RecordBook::kRows[3] &&
                  kMostRows >= RecordBook::kRows[4] && kMostRows >= RecordBook::kRows[5] &&
                  kMostRows >= RecordBook::kRows[6],
              "every plane's rows fit");
void CandidateCells(int plane, const Candidate& c, int32_t* cells) {
    if (IsIndividualPlane(plane)) {
        const int last = CutLength(c.lastName, kLastNameRows - 1);
        for (int i = 0; i < kLastNameRows; ++i) cells[i] = i < last ? static_cast<unsigned char>(c.lastName[i]) : 0;
        const int first = CutLength(c.firstName, kFirstNameRows - 1);
        for (int i = 0; i < kFirstNameRows; ++i)
            cells[kFirstNameRow + i] = i < first ? static_cast<unsigned char>(c.firstName[i]) : 0;
    }
    cells[ValueRow(plane)] = c.value;
    for (int k = 0; k < Extras(plane); ++k) cells[ValueRow(plane) + 1 + k] = c.rows[k];
}

// Writes the candidate over rank 19 and lets it rise.
int Enter(RecordBook& book, int plane, int scope, int category, const Candidate& c) {
    const int last = RecordBook::kRanks - 1;
    int32_t cells[kMostRows];
    CandidateCells(plane, c, cells);
    int32_t* rows = &Cell(book, plane, scope, category, 0, 0);  // a category's rows follow one another
    const int32_t* values = &Cell(book, plane, scope, category, ValueRow(plane), 0);
    // One bubbling pass from rank 19 up. Over ranks 0-18 in falling order (as the rules keep
    // them) it only carries the candidate up past the smaller values: the ranks it passes move
    // down one, each row in one move, and the candidate takes the rank it reached.
    bool rises = false;  // a rank of 0-18 above the one before it
    for (int r = 1; r < last; ++r) rises |= values[r] > values[r - 1];
    if (!rises) {
        int at = last;
        while (at > 0 && c.value > values[at - 1]) --at;
        if (at < last) {
            kInsert[static_cast<size_t>(last - at - 1)](rows, Rows(plane), at, cells);
        } else {
            for (int row = 0; row < Rows(plane); ++row) rows[row * RecordBook::kRanks + last] = cells[row];
        }
        return at;
    }
    for (int row = 0; row < Rows(plane); ++row) rows[row * RecordBook::kRanks + last] = cells[row];
    int at = last;
    for (int r = last; r >= 1; --r) {
        if (Value(book, plane, scope, category, r) > Value(book, plane, scope, category, r - 1)) {
            SwapRanks(book, plane, scope, category, r, r - 1);
            if (at == r) at = r - 1;
        }
    }
    return at;
}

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
