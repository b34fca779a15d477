#pragma once
// Coaches and scouts are named by the string numbers of their names in the first-name and
// last-name libraries. A screen that shows them loads both libraries for one fill and frees them
// right after (this object's lifetime).
#include <string>

#include "league/UniverseSettings.h"
#include "platform/NameLibrary.h"

class CLeagueLogic;

class CStaffNames {
public:
    CStaffNames() = default;
    ~CStaffNames();
    CStaffNames(const CStaffNames&) = delete;
    CStaffNames& operator=(const CStaffNames&) = delete;

    // Loads both libraries from the paths in the settings; false when either cannot be loaded.
    bool Load(const UniverseSettings& settings);
    // The name under a string number, read into an 80-character buffer ("" when missing).
    std::string First(int id) const { return Read(m_first, id); }
    std::string Last(int id) const { return Read(m_last, id); }

    static constexpr int kBuffer = 80;

private:
    static std::string Read(HMODULE library, int id);
    HMODULE m_first = nullptr;
    HMODULE m_last = nullptr;
};

// A library that cannot be loaded in the middle of play costs the screen, not the game: the
// message is shown and the screen closes with the league as it was.
void ReportNameLibraryFailure(CLeagueLogic& logic);
