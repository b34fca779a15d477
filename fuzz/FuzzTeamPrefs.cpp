// The team-preference template of the install folder (prefs.qdt): refused whole without a
// change, or read, written back to the same words, and laid into a new league's team records.
#include "fuzz/FuzzSupport.h"
#include "league/Random.h"
#include "storage/TeamPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const UniverseSettings settings;
    const std::string path = fuzz::WriteScratchFile("prefs.qdt", data, size);
    TeamPrefsTemplate prefs;
    prefs.words[3][7] = -5;
    const TeamPrefsTemplate untouched = prefs;
    const TemplateFileResult r = ReadTeamPrefsFile(path, prefs);
    if (!r.Ok()) {
        FUZZ_EXPECT(fuzz::SameBytes(prefs, untouched) && r.status == TemplateFileStatus::kDamaged);
        return 0;
    }
    const std::string again = fuzz::ScratchPath("again.qdt");
    FUZZ_EXPECT(WriteTeamPrefsFile(again, prefs).empty());
    TeamPrefsTemplate back;
    FUZZ_EXPECT(ReadTeamPrefsFile(again, back).Ok() && fuzz::SameBytes(back, prefs));
    SeedRandom(1);
    FUZZ_EXPECT(TeamsFromPrefs(prefs, 2004, settings).size() == static_cast<size_t>(kTeamPrefsTeams));
    return 0;
}
