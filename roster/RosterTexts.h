#pragma once
// Texts the roster screens build alike: a player's name as their lists cut it, and a cell of a
// printed report.
#include <string>

#include "league/LeagueBlocks.h"

// A player's name as the lists show it: the last name (with " Jr."), ", " and the first name.
// When the two together are longer than `total` and the last-name part is longer than
// `lastAbove`, the first name is cut to 10 characters and then the last-name part to `total`
// less the first name's length.
std::string ListedPlayerName(const LeagueBlocks& blocks, int player, int total, int lastAbove);

// A cell of a printed report: the text cut to `width` and padded with blanks to it; an empty
// text stays empty, so it adds nothing to the line.
std::string PrintedCell(const std::string& text, int width);
