// The install data files read at start-up: city market values (metrofile.qdt), states
// (states.qdt), home towns (hometowns.qdt), the play book (playcall.qdt) and the injury
// catalogue (injuries.qdt). Each reader takes the whole file or refuses it with its own message
// and leaves the caller's tables as they were.
#include "app/InstallData.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The tables as the install folder fills them: what a refused file must leave in place.
struct Tables {
    std::vector<CityRecord> cities;
    std::vector<StateRecord> states;
    std::vector<StateNameSlot> stateNames;
    std::vector<StateAbbrevSlot> stateAbbrevs;
    std::vector<HomeTownEntry> towns;
    std::vector<PlayCall> plays;
    std::vector<InjuryType> injuries;
    std::vector<InjuryNameSlot> injuryNames;
};

bool Same(const Tables& a, const Tables& b) {
    return fuzz::SameBytes(a.cities, b.cities) && fuzz::SameBytes(a.states, b.states) &&
        fuzz::SameBytes(a.stateNames, b.stateNames) && fuzz::SameBytes(a.stateAbbrevs, b.stateAbbrevs) &&
        fuzz::SameBytes(a.towns, b.towns) && fuzz::SameBytes(a.plays, b.plays) &&
        fuzz::SameBytes(a.injuries, b.injuries) && fuzz::SameBytes(a.injuryNames, b.injuryNames);
}

const Tables& Installed() {
    static const Tables tables = [] {
        Tables t;
        const std::string install = fuzz::InstallFolder();
        const bool ok =
            ReadCityMarketFile(InstallPath(install, kCityMarketFileName), kMaxInstallCities / 2, t.cities).Ok() &&
            ReadStateFile(InstallPath(install, kStateFileName), t.states, t.stateNames, t.stateAbbrevs).Ok() &&
            ReadHomeTownFile(InstallPath(install, kHomeTownFileName), t.states, t.towns).Ok() &&
            ReadPlayCallFile(InstallPath(install, kPlayCallFileName), t.plays).Ok() &&
            ReadInjuryFile(InstallPath(install, kInjuryFileName), t.injuries, t.injuryNames).Ok();
        if (!ok) fuzz::Broken("the install folder " + install + " does not read");
        return t;
    }();
    return tables;
}

void Expect(const InstallFileResult& r, const Tables& tables, const char* damaged) {
    if (r.Ok()) return;
    FUZZ_EXPECT(Same(tables, Installed()));
    FUZZ_EXPECT(r.status == InstallFileStatus::kDamaged && std::string(r.text) == damaged);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile("install.qdt", data, size);
    Tables t = Installed();
    // The city count comes from the city-name file; any count the file may name.
    const int cityCount = size > 0 ? data[size - 1] % (kMaxInstallCities + 1) : 0;
    Expect(ReadCityMarketFile(path, cityCount, t.cities), t, kCityMarketDamaged);
    t = Installed();
    Expect(ReadStateFile(path, t.states, t.stateNames, t.stateAbbrevs), t, kStateDamaged);
    t = Installed();
    Expect(ReadHomeTownFile(path, Installed().states, t.towns), t, kHomeTownDamaged);
    t = Installed();
    Expect(ReadPlayCallFile(path, t.plays), t, kPlayCallDamaged);
    t = Installed();
    Expect(ReadInjuryFile(path, t.injuries, t.injuryNames), t, kInjuryDamaged);
    return 0;
}
