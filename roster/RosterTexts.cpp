/*
 * Builds two length-limited texts purely from the arguments, keeping nothing between calls: a
 * player's name, read at the same index from the player and name blocks, and a fixed-width report
 * cell.
 */
#include "roster/RosterTexts.h"

#include <algorithm>

std::string ListedPlayerName(const LeagueBlocks& blocks, int player, int total, int lastAbove) {
    if (player < 0 || static_cast<size_t>(player) >= blocks.players.size()) return "";
    const size_t at = static_cast<size_t>(player);
    std::string last = at < blocks.lastNames.size() ? blocks.lastNames[at].c_str() : "";
    if (blocks.players[at].Junior() == 1) last += " Jr.";
    std::string first = at < blocks.firstNames.size() ? blocks.firstNames[at].c_str() : "";
    if (static_cast<int>(last.size() + first.size()) > total && static_cast<int>(last.size()) > lastAbove) {
        // With a total of 25, names of 20 and 12 letters are cut to 15 and 10.
        first.resize(std::min<size_t>(first.size(), 10));
        last.resize(std::min(last.size(), static_cast<size_t>(total) - first.size()));
    }
    return last + ", " + first;
}

std::string PrintedCell(const std::string& text, int width) {
    if (text.empty() || width <= 0) return "";
    const size_t w = static_cast<size_t>(width);
    return text.size() >= w ? text.substr(0, w) : text + std::string(w - text.size(), ' ');
}
