// The updater's manifest (Zupatch.manifest) beside the programs it copies: taken only when it
// lists exactly the two programs, each by a sound line.
#include "fuzz/FuzzSupport.h"
#include "updater/UpdateInstaller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<CUpdateInstaller::ManifestEntry> entries;
    std::string problem;
    if (!CUpdateInstaller::ParseManifest(text, entries, &problem)) {
        FUZZ_EXPECT(!problem.empty());
        return 0;
    }
    FUZZ_EXPECT(entries.size() == static_cast<size_t>(CUpdateInstaller::kPrograms));
    for (const CUpdateInstaller::ManifestEntry& e : entries) {
        FUZZ_EXPECT(e.sha256.size() == 64);
        FUZZ_EXPECT(e.name == CUpdateInstaller::kProgramNames[0] || e.name == CUpdateInstaller::kProgramNames[1]);
    }
    return 0;
}
