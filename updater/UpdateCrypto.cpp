/*
 * Wraps libsodium for the update tools: SHA-256 digests as hex, detached signatures over a text,
 * and the file that holds the secret key. Hashing, signing, checking and key reading go through
 * Ready, and a failed setup gives an empty digest, an empty signature or a refusal. The two file
 * functions return false with the reason in problem.
 */
#include "updater/UpdateCrypto.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

static_assert(UpdateCrypto::kPublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(UpdateCrypto::kSecretKeyBytes == crypto_sign_SECRETKEYBYTES);
static_assert(UpdateCrypto::kSignatureBytes == crypto_sign_BYTES);

namespace UpdateCrypto {
namespace {
// The library must be set up once before it is used; a library that cannot be set up trusts
// nothing.
bool Ready() {
    // sodium_init returns 0 the first time, 1 when already set up and -1 on failure. The static
    // keeps the one result for the whole run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
}  // namespace

std::string Sha256Hex(const unsigned char* data, size_t size) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    if (!Ready()) return "";
    crypto_hash_sha256(digest, data, size);
    char hex[2 * crypto_hash_sha256_BYTES + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

Bytes Sign(const std::string& message, const Bytes& secretKey) {
    Bytes signature(kSignatureBytes);
    // An empty result means failure, so callers must test for it before they write the signature.
    if (!Ready() || secretKey.size() != kSecretKeyBytes) return {};
    crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                         message.size(), secretKey.data());
    return signature;
}

bool Verify(const std::string& message, const Bytes& signature, const PublicKey& key) {
    // The size is tested first because the library gets only a pointer and reads a full signature
    // from it.
    return Ready() && signature.size() == kSignatureBytes &&
        crypto_sign_verify_detached(signature.data(), reinterpret_cast<const unsigned char*>(message.data()),
                                    message.size(), key.data()) == 0;
}

void NewKeyPair(PublicKey& publicKey, Bytes& secretKey) {
    secretKey.assign(kSecretKeyBytes, 0);
    if (Ready()) crypto_sign_keypair(publicKey.data(), secretKey.data());
}

PublicKey PublicKeyOf(const Bytes& secretKey) {
    PublicKey key{};
    if (secretKey.size() == kSecretKeyBytes) crypto_sign_ed25519_sk_to_pk(key.data(), secretKey.data());
    return key;
}

bool ReadSecretKey(const std::string& path, Bytes& secretKey, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot read the signing key " + path;
        return false;
    }
    secretKey.assign(std::istreambuf_iterator<char>(in), {});
    PublicKey seeded{};
    Bytes again(kSecretKeyBytes);
    // The pair is made again from the seed at the start of the file and must give the public key
    // stored after it, so a file of the right size whose halves do not belong together is refused.
    // The size test comes first, as the later calls read fixed lengths.
    if (secretKey.size() != kSecretKeyBytes || !Ready() ||
        crypto_sign_seed_keypair(seeded.data(), again.data(), secretKey.data()) != 0 ||
        seeded != PublicKeyOf(secretKey)) {
        problem = path + " is not a signing key (" + std::to_string(kSecretKeyBytes) + " bytes: seed, public key)";
        sodium_memzero(again.data(), again.size());
        return false;
    }
    sodium_memzero(again.data(), again.size());
    return true;
}

bool WriteSecretKey(const std::string& path, const Bytes& secretKey, std::string& problem) {
    // O_EXCL makes the open fail if the file exists, so an existing key is not overwritten; 0600
    // lets only the owner read it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        problem = "cannot make " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool ok = secretKey.size() == kSecretKeyBytes &&
        ::write(fd, secretKey.data(), secretKey.size()) == static_cast<ssize_t>(secretKey.size()) && ::fsync(fd) == 0;
    if (!ok) problem = "cannot write " + path;
    // A failed close counts as a failed write. The file is removed then, as a partial key left
    // behind would be refused by ReadSecretKey later.
    if (::close(fd) != 0 || !ok) {
        ::unlink(path.c_str());
        if (ok) problem = "cannot write " + path;
        return false;
    }
    return true;
}
}  // namespace UpdateCrypto
