#include <gtest/gtest.h>

#include <memory>

#include "gameday/RecordBookRules.h"

using namespace RecordBookRules;

namespace {
struct Book {
    std::unique_ptr<RecordBook> b = std::make_unique<RecordBook>();
    int Add(int plane, int scope, int cat, int value, const char* last = "Doe", const char* first = "John",
            int r0 = 2004, int r1 = 3, int r2 = 4) {
        Candidate c;
        c.lastName = last;
        c.firstName = first;
        c.value = value;
        c.rows[0] = r0;
        c.rows[1] = r1;
        c.rows[2] = r2;
        return RecordBookRules::Add(*b, plane, scope, cat, c);
    }
    int Value(int plane, int scope, int cat, int rank) { return Cell(*b, plane, scope, cat, ValueRow(plane), rank); }
    std::string Last(int plane, int scope, int cat, int rank) {
        char out[32];
        return StoredLastName(*b, plane, scope, cat, rank, out);
    }
    std::string First(int plane, int scope, int cat, int rank) {
        char out[32];
        return StoredFirstName(*b, plane, scope, cat, rank, out);
    }
};
}  // namespace

TEST(RecordBook, AddKeepsTwentyRanksInOrderAndOlderRecordsFirst) {
    Book k;
    // An empty list takes no value of 0 or less.
    EXPECT_EQ(k.Add(3, 32, 5, 0), -1);
    EXPECT_EQ(k.Add(3, 32, 5, -4), -1);
    // A first-time book enters values at ranks 0 upwards in value order.
    EXPECT_EQ(k.Add(3, 32, 5, 50, "A"), 0);
    EXPECT_EQ(k.Add(3, 32, 5, 80, "B"), 0);
    EXPECT_EQ(k.Add(3, 32, 5, 60, "C"), 1);
    // An equal value ranks below the record that was there first.
    EXPECT_EQ(k.Add(3, 32, 5, 60, "D"), 2);
    EXPECT_EQ(k.Last(3, 32, 5, 0), "B");
    EXPECT_EQ(k.Last(3, 32, 5, 1), "C");
    EXPECT_EQ(k.Last(3, 32, 5, 2), "D");
    EXPECT_EQ(k.Last(3, 32, 5, 3), "A");
    // Every row moves with its rank.
    EXPECT_EQ(Cell(*k.b, 3, 32, 5, 36, 2), 2004);
    EXPECT_EQ(Cell(*k.b, 3, 32, 5, 37, 2), 3);
    EXPECT_EQ(Cell(*k.b, 3, 32, 5, 38, 2), 4);
    for (int v = 1; v <= 16; ++v) k.Add(3, 32, 5, 100 + v);
    ASSERT_EQ(k.Value(3, 32, 5, 19), 50);
    // Full list: a value equal to the twentieth is not entered; one above it is.
    EXPECT_EQ(k.Add(3, 32, 5, 50, "E"), -1);
    EXPECT_EQ(k.Add(3, 32, 5, 51, "F"), 19);
    EXPECT_EQ(k.Last(3, 32, 5, 19), "F");
    for (int r = 1; r < 20; ++r) EXPECT_GE(k.Value(3, 32, 5, r - 1), k.Value(3, 32, 5, r));
    // Other categories and scopes are untouched.
    EXPECT_EQ(k.Value(3, 32, 4, 0), 0);
    EXPECT_EQ(k.Value(3, 31, 5, 0), 0);
}

// Ranks out of order (as a damaged book may hold them) get the one bubbling pass from rank 19
// up: the candidate rises past smaller values and every other pair out of order is swapped.
TEST(RecordBook, AddMakesOnePassOverRanksOutOfOrder) {
    Book k;
    const int values[4] = {10, 30, 20, 0};
    for (int r = 0; r < 4; ++r) Cell(*k.b, 6, 32, 2, 0, r) = values[r];
    EXPECT_EQ(k.Add(6, 32, 2, 25), 2);
    const int expected[5] = {30, 10, 25, 20, 0};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(k.Value(6, 32, 2, r), expected[r]) << "rank " << r;
    EXPECT_EQ(Cell(*k.b, 6, 32, 2, 1, 2), 2004) << "the year moved with the value";
}

// Raising a rank moves it and only the ranks it passes, in every row, for every distance.
TEST(RecordBook, RaiseRankMovesOneEntryUpPastTheRanksBetween) {
    Book k;
    const int plane = 2, scope = 5, category = 17, rows = Rows(plane);
    for (int from = 1; from < RecordBook::kRanks; ++from)
        for (int to = 0; to < from; ++to) {
            for (int row = 0; row < rows; ++row)
                for (int r = 0; r < RecordBook::kRanks; ++r) Cell(*k.b, plane, scope, category, row, r) = 100 * row + r;
            RaiseRank(*k.b, plane, scope, category, from, to);
            for (int row = 0; row < rows; ++row)
                for (int r = 0; r < RecordBook::kRanks; ++r) {
                    const int was = r < to || r > from ? r : r == to ? from : r - 1;
                    ASSERT_EQ(Cell(*k.b, plane, scope, category, row, r), 100 * row + was)
                        << "from " << from << " to " << to << " row " << row << " rank " << r;
                }
            EXPECT_EQ(Cell(*k.b, plane, scope, category - 1, rows - 1, 19), 0) << "the category before is untouched";
            EXPECT_EQ(Cell(*k.b, plane, scope + 1, 0, 0, 0), 0) << "the category after is untouched";
        }
}

TEST(RecordBook, TeamPlanesHoldValueYearTeamOpponent) {
    Book k;
    EXPECT_EQ(k.Add(6, 7, 1, 20000 - 3, "", "", 2004, 7, 9), 0);
    EXPECT_EQ(k.Add(6, 7, 1, 20000, "", "", 2005, 7, 11), 0);  // a shutout ranks first
    EXPECT_EQ(Cell(*k.b, 6, 7, 1, 0, 0), 20000);
    EXPECT_EQ(Cell(*k.b, 6, 7, 1, 1, 0), 2005);
    EXPECT_EQ(Cell(*k.b, 6, 7, 1, 2, 0), 7);
    EXPECT_EQ(Cell(*k.b, 6, 7, 1, 3, 0), 11);
    EXPECT_EQ(Cell(*k.b, 6, 7, 1, 0, 1), 19997);
}

TEST(RecordBook, NamesAreCutToTheirRows) {
    Book k;
    k.Add(3, 32, 0, 10, "Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst");
    EXPECT_EQ(k.Last(3, 32, 0, 0), "Abcdefghijklmnopqr");  // 18 characters
    EXPECT_EQ(k.First(3, 32, 0, 0), "Abcdefghijklmno");  // 15 characters
    EXPECT_EQ(Cell(*k.b, 3, 32, 0, 18, 0), 0);
    EXPECT_EQ(Cell(*k.b, 3, 32, 0, 34, 0), 0);
    EXPECT_EQ(Cell(*k.b, 3, 32, 0, 35, 0), 10);  // the value row is not overwritten
    // A shorter name entered later over a longer one leaves no stale characters.
    Book m;
    for (int v = 20; v >= 1; --v) m.Add(3, 0, 0, v, "Longername", "Longfirst");
    m.Add(3, 0, 0, 2, "Ox", "Al");  // replaces rank 19 (value 1)
    EXPECT_EQ(m.Last(3, 0, 0, 19), "Ox");
    EXPECT_EQ(Cell(*m.b, 3, 0, 0, 5, 19), 0);
}

TEST(RecordBook, UpdateOrAddMovesTheSamePlayerUp) {
    Book k;
    auto upd = [&](int plane, int value, const char* last, const char* first, int year, int r0, int r1 = 0) {
        Candidate c;
        c.lastName = last;
        c.firstName = first;
        c.value = value;
        c.rows[0] = r0;
        c.rows[1] = r1;
        return UpdateOrAdd(*k.b, plane, 32, 2, c, year);
    };
    // Career plane: the same name is one entry; its last-year row follows.
    EXPECT_EQ(upd(1, 100, "Smith", "Al", 2004, 2004), 0);
    EXPECT_EQ(upd(1, 300, "Jones", "Bo", 2004, 2004), 0);
    EXPECT_EQ(upd(1, 400, "Smith", "Al", 2006, 2005), 0);
    EXPECT_EQ(k.Value(1, 32, 2, 0), 400);
    EXPECT_EQ(Cell(*k.b, 1, 32, 2, 36, 0), 2006);
    EXPECT_EQ(k.Value(1, 32, 2, 1), 300);
    EXPECT_EQ(k.Value(1, 32, 2, 2), 0);
    // Career totals may pass 32767.
    EXPECT_EQ(upd(1, 40000, "Jones", "Bo", 2007, 2007), 0);
    EXPECT_EQ(k.Value(1, 32, 2, 0), 40000);
    // Single-season plane: only an entry of the current year is the same season.
    EXPECT_EQ(upd(2, 50, "Smith", "Al", 2004, 5, 2004), 0);
    EXPECT_EQ(upd(2, 60, "Smith", "Al", 2005, 5, 2005), 0);
    EXPECT_EQ(k.Value(2, 32, 2, 1), 50);
    EXPECT_EQ(upd(2, 70, "Smith", "Al", 2005, 5, 2005), 0);
    EXPECT_EQ(k.Value(2, 32, 2, 0), 70);
    EXPECT_EQ(k.Value(2, 32, 2, 1), 50);
    EXPECT_EQ(k.Value(2, 32, 2, 2), 0);
}

TEST(RecordBook, IndividualScopes) {
    struct Case {
        int team;
        int n;
        int second;
    };
    const Case cases[] = {{0, 2, 0}, {31, 2, 31}, {32, 1, -1}, {33, 1, -1}, {99, 1, -1}, {-1, 1, -1}};
    for (const Case& c : cases) {
        int scopes[2] = {-1, -1};
        ASSERT_EQ(IndividualScopes(c.team, scopes), c.n) << c.team;
        EXPECT_EQ(scopes[0], 32);
        if (c.n == 2) {
            EXPECT_EQ(scopes[1], c.second);
        }
    }
}
