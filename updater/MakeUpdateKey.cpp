// qrv_update_key: the key pair updates are signed with, and the public key built into the
// updater.
//
//   qrv_update_key new <secret key file>              makes a key pair, unless the file holds one
//   qrv_update_key header <secret key file> <header>  writes the header of its public key
//
// The header is written only when its text changes, so the updater is built again only for a
// new key.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "updater/UpdateCrypto.h"

namespace {
int New(const std::string& path) {
    UpdateCrypto::Bytes secretKey;
    std::string problem;
    if (std::ifstream(path).good()) {
        if (UpdateCrypto::ReadSecretKey(path, secretKey, problem)) return 0;
        std::fprintf(stderr, "qrv_update_key: %s\n", problem.c_str());
        return 1;
    }
    UpdateCrypto::PublicKey publicKey;
    UpdateCrypto::NewKeyPair(publicKey, secretKey);
    if (!UpdateCrypto::WriteSecretKey(path, secretKey, problem)) {
        std::fprintf(stderr, "qrv_update_key: %s\n", problem.c_str());
        return 1;
    }
    std::printf("qrv_update_key: made the signing key %s\n", path.c_str());
    return 0;
}

int Header(const std::string& keyPath, const std::string& headerPath) {
    UpdateCrypto::Bytes secretKey;
    std::string problem;
    if (!UpdateCrypto::ReadSecretKey(keyPath, secretKey, problem)) {
        std::fprintf(stderr, "qrv_update_key: %s\n", problem.c_str());
        return 1;
    }
    std::ostringstream text;
    text << "#pragma once\n// Made by qrv_update_key from the signing key of this build: the key an update's\n"
            "// manifest must be signed with.\n#include \"updater/UpdateCrypto.h\"\n\n"
            "inline constexpr UpdateCrypto::PublicKey kUpdatePublicKey = {";
    const UpdateCrypto::PublicKey key = UpdateCrypto::PublicKeyOf(secretKey);
    for (size_t i = 0; i < key.size(); ++i) {
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02x", key[i]);
        text << (i % 8 == 0 ? "\n    " : " ") << byte << (i + 1 < key.size() ? "," : "");
    }
    text << "\n};\n";
    std::ifstream old(headerPath, std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == text.str()) return 0;
    std::ofstream out(headerPath, std::ios::binary | std::ios::trunc);
    out << text.str();
    return out ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "new" && argc == 3) return New(argv[2]);
    if (command == "header" && argc == 4) return Header(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: qrv_update_key new <secret key file>\n"
                 "       qrv_update_key header <secret key file> <header>\n");
    return 2;
}
