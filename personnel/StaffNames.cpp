/*
 * Loads the two name libraries once per object, reads names from their string tables by number,
 * and frees the libraries when the object goes.
 */
#include "personnel/StaffNames.h"

#include "league/LeagueLogic.h"

CStaffNames::~CStaffNames() {
    if (m_first) FreeLibrary(m_first);
    if (m_last) FreeLibrary(m_last);
}

bool CStaffNames::Load(const UniverseSettings& settings) {
    // A handle already held is kept, so calling Load again retries just the library that failed
    // and leaks none.
    if (!m_first) m_first = LoadLibraryA(settings.Path(UniverseSettings::kFirstNameLibraryPath));
    if (!m_last) m_last = LoadLibraryA(settings.Path(UniverseSettings::kLastNameLibraryPath));
    return m_first != nullptr && m_last != nullptr;
}

std::string CStaffNames::Read(HMODULE library, int id) {
    char buffer[kBuffer] = {};
    if (library && id > 0) LoadStringA(library, static_cast<UINT>(id), buffer, kBuffer);
    return buffer;
}

void ReportNameLibraryFailure(CLeagueLogic& logic) {
    logic.ShowMessage("Check to ensure there is adequate hard disk space available.", "Unable to Load Library", 0);
}
