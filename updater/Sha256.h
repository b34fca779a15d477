#pragma once
// SHA-256 of a block of bytes, as lower-case hex: how the updater tells that the programs beside
// it are the ones its manifest lists.
#include <string>
#include <vector>

namespace Sha256 {
std::string Hex(const unsigned char* data, size_t size);
inline std::string Hex(const std::vector<unsigned char>& bytes) { return Hex(bytes.data(), bytes.size()); }
}  // namespace Sha256
