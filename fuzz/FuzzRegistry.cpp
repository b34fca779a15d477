// The registry's values file (values.txt under the key's folder), written by the installer and
// by the programs and open to hand edits: every line that does not parse is passed over; a
// string the start-up reads is never longer than it allows; setting another value writes the
// file back with the values read before, which then read the same.
#include <cstdlib>
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "platform/Registry.h"

namespace {

constexpr const char* kKey = "Software\\Marrowick Software\\The Vennick Edition";
constexpr const char* kValue = "Full Path";

// The values file of the key, made once under a registry root of the scratch folder.
const std::string& ValuesFile() {
    static const std::string path = [] {
        const std::string root = fuzz::ScratchPath("registry");
        setenv("QRV_REGISTRY_ROOT", root.c_str(), 1);
        if (!Registry::WriteString(HKEY_LOCAL_MACHINE, kKey, kValue, "/opt/game"))
            fuzz::Broken("cannot write the registry under " + root);
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
            if (entry.path().filename() == "values.txt") return entry.path().string();
        fuzz::Broken("no values file under " + root);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = ValuesFile();
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp || (size > 0 && std::fwrite(data, 1, size, fp) != size) || std::fclose(fp) != 0)
        fuzz::Broken("cannot write " + path);
    std::string before;
    const bool found = Registry::ReadString(HKEY_LOCAL_MACHINE, kKey, kValue, before, 256);
    FUZZ_EXPECT(!found || before.size() < 256);
    FUZZ_EXPECT(Registry::WriteString(HKEY_LOCAL_MACHINE, kKey, "Fuzz", "set"));
    std::string after, set;
    FUZZ_EXPECT(Registry::ReadString(HKEY_LOCAL_MACHINE, kKey, kValue, after, 256) == found && after == before);
    FUZZ_EXPECT(Registry::ReadString(HKEY_LOCAL_MACHINE, kKey, "Fuzz", set) && set == "set");
    return 0;
}
