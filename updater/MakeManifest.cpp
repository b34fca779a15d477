// qrv_update_manifest: writes the manifest an update ships beside the updater, one line per
// program (its SHA-256, its size and its name), and signs it with the release's key: the
// signature goes beside it.
//
//   qrv_update_manifest <update folder> <secret key file>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Paths.h"
#include "updater/UpdateCrypto.h"
#include "updater/UpdateInstaller.h"

namespace {
bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qrv_update_manifest <update folder> <secret key file>\n");
        return 2;
    }
    const std::string folder = argv[1];
    UpdateCrypto::Bytes secretKey;
    std::string problem;
    if (!UpdateCrypto::ReadSecretKey(argv[2], secretKey, problem)) {
        std::fprintf(stderr, "qrv_update_manifest: %s\n", problem.c_str());
        return 1;
    }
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
    const UpdateCrypto::Bytes signature = UpdateCrypto::Sign(manifest, secretKey);
    if (signature.empty() || !Write(PathJoin(folder, CUpdateInstaller::kManifestName), manifest) ||
        !Write(PathJoin(folder, CUpdateInstaller::kSignatureName), std::string(signature.begin(), signature.end()))) {
        std::fprintf(stderr, "qrv_update_manifest: cannot write the manifest in %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
