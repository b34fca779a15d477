#pragma once
// The players a game's work walks: the two sides' players its caller listed, in table order (a
// player listed twice is met once, one past the table not at all), or, with no list, the whole
// table. Walking the list in table order keeps every first-found tie and every sum as the walk
// over the league would have them.
#include <vector>

template <typename Visit>
void ForEachListedPlayer(const std::vector<int>* listed, int players, Visit visit) {
    if (listed) {
        int last = -1;
        for (int p : *listed)
            if (p > last && p < players) visit(last = p);
    } else {
        for (int p = 0; p < players; ++p) visit(p);
    }
}
