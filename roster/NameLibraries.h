#pragma once
// The name libraries a roster screen reads names from (home towns, colleges, first and last
// names), each loaded the first time a name is asked of it and kept until the screen closes,
// so stepping through players does not load them again and again. A library that cannot be
// loaded is reported once (the screen carries on with empty names) and not tried again.
#include <string>

#include "league/LeagueLogic.h"
#include "platform/NameLibrary.h"

class CNameLibraries {
public:
    enum Kind { kHomeTowns, kColleges, kFirstNames, kLastNames, kKinds };

    CNameLibraries() = default;
    ~CNameLibraries();
    CNameLibraries(const CNameLibraries&) = delete;
    CNameLibraries& operator=(const CNameLibraries&) = delete;

    // The string under `id` in the library of that kind, read into an 80-character buffer; ""
    // when the library cannot be loaded or holds no such string. The first library that
    // cannot be loaded shows "Unable to Load Library" through the rules object.
    std::string Text(CLeagueLogic& logic, Kind kind, int id);

private:
    bool Load(CLeagueLogic& logic, Kind kind);
    HMODULE m_library[kKinds] = {};
    bool m_failed[kKinds] = {};
    bool m_reported = false;
};
