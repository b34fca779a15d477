#include "storage/SaveChecksums.h"

#include <sodium.h>
#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "league/AtomicFile.h"

namespace SaveChecksums {

namespace {
constexpr size_t kMaxFileBytes = 1 << 16;  // a few hundred archives at most
constexpr const char* kGameTag = "qga";
constexpr const char* kBookTag = "qrc";
constexpr const char* kSealTag = "sum ";

// libsodium's initialisation, once before the first use. The hash works the same whatever it
// answers (it only picks the fastest code for this processor).
void Init() {
    static const int ready = sodium_init();
    (void)ready;
}

std::string Hex(const unsigned char* digest) {
    char text[2 * kDigestBytes + 1];
    sodium_bin2hex(text, sizeof text, digest, kDigestBytes);
    return text;
}

bool IsYear(const std::string& text) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

bool IsDigest(const std::string& text) {
    if (text.size() != 2 * static_cast<size_t>(kDigestBytes)) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string Of(const void* data, size_t size) {
    Init();
    unsigned char digest[kDigestBytes];
    crypto_generichash(digest, sizeof digest, static_cast<const unsigned char*>(data), size, nullptr, 0);
    return Hex(digest);
}

bool OfFile(const std::string& path, std::string& digest) {
    Init();
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return false;
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, kDigestBytes);
    std::vector<unsigned char> buf(1 << 16);
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), fp)) > 0) crypto_generichash_update(&state, buf.data(), n);
    const bool ok = !std::ferror(fp);
    std::fclose(fp);
    unsigned char out[kDigestBytes];
    crypto_generichash_final(&state, out, sizeof out);
    digest = Hex(out);
    return ok;
}

bool ReadFile(const std::string& path, FileBytes& bytes, std::string* digest) {
    // Blocks small enough to be hashed while the processor's cache still holds them.
    constexpr size_t kBlock = 1 << 18;
    Init();
    bytes = FileBytes();
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return false;
    // The file goes straight into the one buffer: no stream buffer, no copy.
    std::setvbuf(fp, nullptr, _IONBF, 0);
    // Sized by the file's length, and one byte more, so a file that grew meanwhile is seen.
    struct stat st;
    size_t capacity = (fstat(fileno(fp), &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0) + 1;
    bytes.data.reset(new unsigned char[capacity]);
    crypto_generichash_state state;
    if (digest) crypto_generichash_init(&state, nullptr, 0, kDigestBytes);
    for (;;) {
        if (bytes.size == capacity) {
            std::unique_ptr<unsigned char[]> larger(new unsigned char[2 * capacity]);
            std::memcpy(larger.get(), bytes.data.get(), bytes.size);
            bytes.data = std::move(larger);
            capacity *= 2;
        }
        const size_t want = capacity - bytes.size < kBlock ? capacity - bytes.size : kBlock;
        const size_t n = std::fread(bytes.data.get() + bytes.size, 1, want, fp);
        if (n == 0) break;
        if (digest) crypto_generichash_update(&state, bytes.data.get() + bytes.size, n);
        bytes.size += n;
    }
    const bool ok = !std::ferror(fp);
    std::fclose(fp);
    if (digest) {
        unsigned char out[kDigestBytes];
        crypto_generichash_final(&state, out, sizeof out);
        *digest = Hex(out);
    }
    return ok;
}

std::string PathOf(const std::string& savePath) { return savePath + ".qck"; }

std::string Format(const Sums& sums) {
    std::string text;
    if (!sums.game.empty()) text += std::string(kGameTag) + " " + sums.game + "\r\n";
    if (!sums.book.empty()) text += std::string(kBookTag) + " " + sums.book + "\r\n";
    for (const auto& a : sums.archives) text += std::to_string(a.first) + " " + a.second + "\r\n";
    return Sealed(text);
}

bool Parse(const std::string& whole, Sums& out) {
    out = Sums();
    std::string text;
    const bool sealed = Unseal(whole, text);
    if (!sealed) text = whole;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;  // every line ends
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t space = line.find(' ');
        if (space == std::string::npos) return false;
        const std::string tag = line.substr(0, space), digest = line.substr(space + 1);
        if (!IsDigest(digest)) return false;
        std::string* slot = nullptr;
        if (tag == kGameTag) slot = &out.game;
        else if (tag == kBookTag) slot = &out.book;
        else if (IsYear(tag) && !out.archives.count(std::atoi(tag.c_str())))
            slot = &out.archives[std::atoi(tag.c_str())];
        if (!slot || !slot->empty()) return false;  // unknown, or the same file twice
        *slot = digest;
    }
    // The save's own two files are always listed: a file without them would check nothing. A
    // seal line that does not hold is an unknown tag above: the file is damaged.
    out.sealed = sealed;
    return !out.game.empty() && !out.book.empty();
}

std::string Sealed(const std::string& lines) { return lines + kSealTag + Of(lines.data(), lines.size()) + "\r\n"; }

bool Unseal(const std::string& text, std::string& lines) {
    const size_t sealBytes = std::strlen(kSealTag) + 2 * kDigestBytes + 2;
    if (text.size() < sealBytes) return false;
    const size_t at = text.size() - sealBytes;
    // The seal is a line of its own after the lines it proves.
    if ((at > 0 && text[at - 1] != '\n') || text.compare(at, std::strlen(kSealTag), kSealTag) != 0 ||
        text.compare(text.size() - 2, 2, "\r\n") != 0 ||
        text.compare(at + std::strlen(kSealTag), 2 * kDigestBytes, Of(text.data(), at)) != 0)
        return false;
    lines = text.substr(0, at);
    return true;
}

ReadResult ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text) {
    text.clear();
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return ReadResult::kMissing;
    text.assign(maxBytes + 1, '\0');
    const size_t n = std::fread(&text[0], 1, text.size(), fp);
    const bool readError = std::ferror(fp) != 0;
    std::fclose(fp);
    text.resize(readError || n > maxBytes ? 0 : n);
    return readError || n > maxBytes ? ReadResult::kDamaged : ReadResult::kOk;
}

ReadResult Read(const std::string& savePath, Sums& out) {
    out = Sums();
    std::string text;
    const ReadResult r = ReadSmallFile(PathOf(savePath), kMaxFileBytes, text);
    if (r != ReadResult::kOk) return r;
    return Parse(text, out) ? ReadResult::kOk : ReadResult::kDamaged;
}

bool Write(const std::string& savePath, const Sums& sums) {
    const std::string text = Format(sums);
    return CAtomicFile::WriteWhole(PathOf(savePath), text.data(), text.size());
}

}  // namespace SaveChecksums
