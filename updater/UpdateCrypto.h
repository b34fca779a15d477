#pragma once
// What an update is trusted by: the SHA-256 of each program its manifest lists, and the Ed25519
// signature of that manifest (a detached signature, beside it). The release's secret key signs
// the manifest when the update is put together; the updater holds only the public key and takes
// a manifest only when the signature is that key's. Both come from libsodium.
//
// A secret key file holds the 64 bytes of a libsodium signing key: the 32-byte seed, then the
// public key. It is written readable by its owner only.
#include <array>
#include <string>
#include <vector>

namespace UpdateCrypto {
constexpr size_t kPublicKeyBytes = 32;
constexpr size_t kSecretKeyBytes = 64;
constexpr size_t kSignatureBytes = 64;
using Bytes = std::vector<unsigned char>;
using PublicKey = std::array<unsigned char, kPublicKeyBytes>;

// Lower-case hex.
std::string Sha256Hex(const unsigned char* data, size_t size);
inline std::string Sha256Hex(const Bytes& bytes) { return Sha256Hex(bytes.data(), bytes.size()); }

Bytes Sign(const std::string& message, const Bytes& secretKey);
// False for a signature of another key, of another message, or of the wrong length.
bool Verify(const std::string& message, const Bytes& signature, const PublicKey& key);

void NewKeyPair(PublicKey& publicKey, Bytes& secretKey);
PublicKey PublicKeyOf(const Bytes& secretKey);
// Refuses a file of another length, or whose public key is not its seed's.
bool ReadSecretKey(const std::string& path, Bytes& secretKey, std::string& problem);
// Refuses to write over a file that is there.
bool WriteSecretKey(const std::string& path, const Bytes& secretKey, std::string& problem);
}  // namespace UpdateCrypto
