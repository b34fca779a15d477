/*
 * Compares city names as text, not by index, so two city entries with the same name also bring out
 * the nickname letter.
 */
#include "league/TeamLabels.h"

#include <algorithm>

namespace {

// A city index outside the name table gives an empty name.
std::string CityName(const LeagueBlocks& blocks, const int cities[32], int team) {
    const int c = cities[team];
    return c >= 0 && static_cast<size_t>(c) < blocks.cityNames.size() ? blocks.cityNames[static_cast<size_t>(c)].c_str()
                                                                      : "";
}

}  // namespace

std::string TeamLabel(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int team) {
    // Without a league state the count is 0 and the label is empty; the clamp keeps the loop
    // inside the 32-entry arrays.
    const int teams = blocks.state ? std::clamp(blocks.state->TeamCount(), 0, 32) : 0;
    if (team < 0 || team >= teams) return "";
    const std::string own = CityName(blocks, cities, team);
    std::string label = own;
    // One letter however many clubs share the name: it is the nickname that tells them apart.
    for (int other = 0; other < teams; ++other)
        if (other != team && CityName(blocks, cities, other) == own) {
            if (nicknames[team][0]) label += std::string(" ") + nicknames[team][0];
            break;
        }
    return label;
}
