/*
 * Gives the fuzz targets their files, streams and stop. The scratch folder is made on the first
 * call that needs its path and then kept in a static, so later paths in the process share it.
 * Install and seed folders are likewise looked up once, the environment winning over the build's
 * definitions. Setup failures here end in Broken, which aborts; an abort runs no static
 * destructors, so the scratch folder then stays on disk.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#ifndef QRV_BUILD_INSTALL_DIR
#define QRV_BUILD_INSTALL_DIR ""
#endif
#ifndef QRV_FUZZ_SEEDS_DIR
#define QRV_FUZZ_SEEDS_DIR ""
#endif

namespace fuzz {
namespace {

// A variable that is set but empty counts as unset.
std::string FromEnvironment(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

// Made on first use, removed when the process ends normally.
class Scratch {
public:
    Scratch() {
        std::string base = FromEnvironment("QRV_FUZZ_SCRATCH", "");
        if (base.empty())
            base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : FromEnvironment("TMPDIR", "/tmp");
        std::error_code ec;
        // An error here is not reported on its own: if the base is unusable, mkdtemp below fails
        // and stops the run.
        std::filesystem::create_directories(base, ec);
        std::string pattern = base + "/qrv_fuzz_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) == nullptr) Broken("cannot make a scratch folder under " + pattern);
        path = buffer.data();
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

}  // namespace

const std::string& ScratchFolder() {
    static Scratch scratch;
    return scratch.path;
}

std::string ScratchPath(const std::string& name) { return ScratchFolder() + "/" + name; }

std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchPath(name);
    FILE* fp = std::fopen(path.c_str(), "wb");
    // The size test comes first so that an empty input still makes an empty file. Closing is
    // checked too, because buffered bytes may fail to reach the disk only then.
    if (!fp || (size > 0 && std::fwrite(data, 1, size, fp) != size) || std::fclose(fp) != 0)
        Broken("cannot write the scratch file " + path);
    return path;
}

// Empties the folder but keeps it, since its path stays cached for the whole process.
void ClearScratchFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    // In large reads: some targets read megabytes for every input.
    std::vector<uint8_t> bytes;
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return bytes;
    uint8_t buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, fp)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(fp);
    return bytes;
}

bool CopyWholeFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
}

const std::string& InstallFolder() {
    static const std::string folder = FromEnvironment("QRV_INSTALL_DIR", QRV_BUILD_INSTALL_DIR);
    return folder;
}

const std::string& SeedFolder() {
    static const std::string folder = FromEnvironment("QRV_FUZZ_SEEDS", QRV_FUZZ_SEEDS_DIR);
    return folder;
}

// The stream reads the caller's bytes in place, so they must outlive this object; the read-only
// mode is what makes the const_cast harmless.
CMemoryStream::CMemoryStream(const uint8_t* data, size_t size) {
    // An empty buffer cannot be opened as a stream: an empty file can.
    m_fp = size == 0 ? std::fopen("/dev/null", "rb") : fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!m_fp) Broken("cannot open the input as a stream");
}

CMemoryStream::~CMemoryStream() { std::fclose(m_fp); }

std::vector<uint8_t> UpdateProgramBytes(const std::string& name) {
    const std::string text = "new " + name;
    return std::vector<uint8_t>(text.begin(), text.end());
}

void Broken(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Gives exactly `parts` entries, empty ones once the input runs out, so callers may index them
// unchecked. With three parts, 01 00 10 02 00 41 gives {10}, then {41} (length 2 cut to the one
// byte left), then an empty part.
std::vector<std::vector<uint8_t>> SplitInput(const uint8_t* data, size_t size, int parts) {
    std::vector<std::vector<uint8_t>> out;
    for (int k = 0; k < parts; ++k) {
        size_t take = size;
        if (k + 1 < parts) {
            const size_t length = size >= 2 ? static_cast<size_t>(data[0] | (data[1] << 8)) : 0;
            // A lone leftover byte is no length: it is consumed and the part is empty.
            const size_t header = size >= 2 ? 2 : size;
            data += header;
            size -= header;
            take = length < size ? length : size;
        }
        out.emplace_back(data, data + take);
        data += take;
        size -= take;
    }
    return out;
}

}  // namespace fuzz
