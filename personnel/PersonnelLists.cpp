#include "personnel/PersonnelLists.h"

#include <algorithm>

#include "league/TeamLabels.h"
#include "platform/GdiObjects.h"

std::string TeamPlaceName(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int team) {
    return TeamLabel(blocks, cities, nicknames, team);
}

std::string TeamCityAbbrev(const LeagueBlocks& blocks, const int cities[32], int team) {
    const int c = team >= 0 && team < 32 ? cities[team] : -1;
    return c >= 0 && static_cast<size_t>(c) < blocks.cityAbbrevs.size()
        ? blocks.cityAbbrevs[static_cast<size_t>(c)].c_str()
        : "";
}

void UseIconStrip(CMarrList& list, CImageList& images) {
    LoadRowIcons(images);
    list.SetImageList(&images, LVSIL_SMALL);
}
