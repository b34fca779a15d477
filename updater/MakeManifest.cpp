// qrv_update_manifest: writes the manifest an update ships beside the updater, one line per
// program: its SHA-256, its size and its name.
//
//   qrv_update_manifest <update folder>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Paths.h"
#include "updater/UpdateInstaller.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qrv_update_manifest <update folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::string manifest;
    for (const char* name : CUpdateInstaller::kProgramNames) {
        std::ifstream in(PathJoin(folder, name), std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "qrv_update_manifest: no %s in %s\n", name, folder.c_str());
            return 1;
        }
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        manifest += CUpdateInstaller::ManifestLine(name, bytes) + "\n";
    }
    std::ofstream out(PathJoin(folder, CUpdateInstaller::kManifestName), std::ios::binary);
    out << manifest;
    return out ? 0 : 1;
}
