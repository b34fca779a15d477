// The universe files: the general-manager records (quorv.qgr), the team nicknames (quorv.qni and
// the install's nicks.qdt) and the city names (quorv.qcy and the install's cities.qdt). A
// refused file changes nothing; a file that reads writes back, through the game's own writer,
// to a file that reads the same.
#include "fuzz/FuzzSupport.h"
#include "league/LeagueLogic.h"
#include "league/UniverseFiles.h"

namespace {

struct Universe {
    UniverseSettings settings;
    std::vector<CityNameSlot> names;
    std::vector<CityAbbrevSlot> abbrevs;
};

// The settings as start-up leaves them before a league: the install's cities and nicknames.
const Universe& Base() {
    static const Universe base = [] {
        Universe u;
        const std::string install = fuzz::InstallFolder();
        if (ReadCityNameFile(install + "/cities.qdt", u.settings, u.names, u.abbrevs) != UniverseFileResult::kOk ||
            ReadNicknameFile(install + "/nicks.qdt", u.settings) != UniverseFileResult::kOk)
            fuzz::Broken("the install folder " + install + " has no sound city and nickname files");
        return u;
    }();
    return base;
}

bool Same(const Universe& a, const Universe& b) {
    return fuzz::SameBytes(a.settings, b.settings) && fuzz::SameBytes(a.names, b.names) &&
        fuzz::SameBytes(a.abbrevs, b.abbrevs);
}

using Reader = UniverseFileResult (*)(const std::string&, Universe&);
using Writer = bool (CLeagueLogic::*)();

UniverseFileResult ReadGm(const std::string& path, Universe& u) { return ReadGmRecordsFile(path, u.settings); }
UniverseFileResult ReadNicknames(const std::string& path, Universe& u) { return ReadNicknameFile(path, u.settings); }
UniverseFileResult ReadCities(const std::string& path, Universe& u) {
    return ReadCityNameFile(path, u.settings, u.names, u.abbrevs);
}

void Check(const std::string& path, Reader read, Writer write, UniverseSettings::PathSlot slot) {
    Universe u = Base();
    if (read(path, u) != UniverseFileResult::kOk) {
        FUZZ_EXPECT(Same(u, Base()));
        return;
    }
    // Written by the game to another file, and read again into the same start.
    Universe writing = u;
    const std::string again = fuzz::ScratchPath("again");
    writing.settings.SetPath(slot, again);
    CLeagueLogic logic;
    logic.m_pSettings = &writing.settings;
    logic.m_pCityNames = writing.names.data();
    logic.m_pCityAbbrevs = writing.abbrevs.data();
    FUZZ_EXPECT((logic.*write)());
    Universe back = Base();
    FUZZ_EXPECT(read(again, back) == UniverseFileResult::kOk);
    FUZZ_EXPECT(Same(back, u));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile("universe.file", data, size);
    Check(path, ReadGm, &CLeagueLogic::WriteGmRecordsFile, UniverseSettings::kGMRecordsPath);
    Check(path, ReadNicknames, &CLeagueLogic::WriteNicknameFile, UniverseSettings::kNicknameFilePath);
    Check(path, ReadCities, &CLeagueLogic::WriteCityNameFile, UniverseSettings::kCityNameFilePath);
    return 0;
}
