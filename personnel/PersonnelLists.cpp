#include "personnel/PersonnelLists.h"

#include <algorithm>

#include "platform/GdiObjects.h"

namespace {

std::string CityName(const LeagueBlocks& blocks, const int cities[32], int t) {
    const int c = t >= 0 && t < 32 ? cities[t] : -1;
    return c >= 0 && static_cast<size_t>(c) < blocks.cityNames.size() ? blocks.cityNames[static_cast<size_t>(c)].c_str()
                                                                      : "";
}

}  // namespace

std::string TeamPlaceName(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int team) {
    if (team < 0 || team >= 32) return "";
    const int teams = blocks.state ? std::clamp(blocks.state->TeamCount(), 0, 32) : 32;
    std::string name = CityName(blocks, cities, team);
    for (int o = 0; o < teams; ++o) {
        if (o == team || CityName(blocks, cities, o) != CityName(blocks, cities, team)) continue;
        if (nicknames[team][0]) name += std::string(" ") + nicknames[team][0];
        break;
    }
    return name;
}

std::string TeamCityAbbrev(const LeagueBlocks& blocks, const int cities[32], int team) {
    const int c = team >= 0 && team < 32 ? cities[team] : -1;
    return c >= 0 && static_cast<size_t>(c) < blocks.cityAbbrevs.size()
        ? blocks.cityAbbrevs[static_cast<size_t>(c)].c_str()
        : "";
}

void UseIconStrip(CMarrList& list, CImageList& images) {
    if (!images.GetSafeHandle()) {
        images.Create(12, 12, ILC_COLOR24 | ILC_MASK, 0, 4);
        CBitmap strip, mask;
        if (strip.LoadBitmap(136) && mask.LoadBitmap(137)) images.Add(&strip, &mask);
    }
    list.SetImageList(&images, LVSIL_SMALL);
}
