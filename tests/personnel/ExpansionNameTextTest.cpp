// The name text of the expansion screens at the edges of the cut: only a name of more than 20
// letters whose last name is longer than 10 is cut, the first name to 10 and the last name to
// what is left of 20.
#include <gtest/gtest.h>

#include "personnel/ExpansionDraft.h"

TEST(ExpansionNameTextEdges, WhereTheCutBegins) {
    const struct {
        const char* last;
        const char* first;
        const char* text;
    } cases[] = {
        {"Abcdefghijk", "Alexander", "Abcdefghijk, Alexander"},  // 11 + 9 = 20: kept
        {"Abcdefghijk", "Alexandria", "Abcdefghij, Alexandria"},  // 11 + 10 = 21: last to 10
        {"Abcdefghij", "Christophers", "Abcdefghij, Christophers"},  // last of 10: kept
        {"Abcdefghijklmnopqr", "John", "Abcdefghijklmnop, John"},  // 18 + 4: first kept, last to 16
        {"Abcdefghijklmnop", "Bartholomew", "Abcdefghij, Bartholome"},  // first to 10, last to 10
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, ExpansionNameText(c.last, c.first, false)) << c.last << ", " << c.first;
}
