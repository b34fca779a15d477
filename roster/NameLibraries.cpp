/*
 * Reads strings by number from up to four Windows resource libraries. Text calls Load each time,
 * and Load answers from the handle or the failure flag kept per kind, so a library is looked for
 * once. The destructor frees the handles that were obtained.
 */
#include "roster/NameLibraries.h"

namespace {
constexpr int kBuffer = 80;
constexpr UniverseSettings::PathSlot kPaths[CNameLibraries::kKinds] = {
    UniverseSettings::kHomeTownLibraryPath, UniverseSettings::kCollegeLibraryPath,
    UniverseSettings::kFirstNameLibraryPath, UniverseSettings::kLastNameLibraryPath};
}  // namespace

CNameLibraries::~CNameLibraries() {
    for (HMODULE library : m_library)
        if (library) FreeLibrary(library);
}

bool CNameLibraries::Load(CLeagueLogic& logic, Kind kind) {
    if (m_library[kind]) return true;
    if (m_failed[kind]) return false;
    if (logic.m_pSettings) m_library[kind] = LoadLibraryA(logic.m_pSettings->Path(kPaths[kind]));
    if (m_library[kind]) return true;
    // A null m_pSettings ends here too, so that failure also sticks for this object's lifetime.
    m_failed[kind] = true;
    if (!m_reported) {
        m_reported = true;
        logic.ShowMessage("Check to ensure there is adequate hard disk space available.", "Unable to Load Library", 0);
    }
    return false;
}

std::string CNameLibraries::Text(CLeagueLogic& logic, Kind kind, int id) {
    char buffer[kBuffer] = {};
    if (Load(logic, kind) && id > 0) LoadStringA(m_library[kind], static_cast<UINT>(id), buffer, kBuffer);
    return buffer;
}
