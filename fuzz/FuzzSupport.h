#pragma once
// What the fuzz targets share: a scratch folder of the process for the readers that open files
// by name, the install folder and the generated seed files, and the stop that turns a broken
// promise of a reader (a refused file that changed something, a file read back differently)
// into a finding as loud as a sanitizer report.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fuzz {

// A folder of this process under QRV_FUZZ_SCRATCH, else /dev/shm, else the temporary folder;
// removed at exit.
const std::string& ScratchFolder();
// <scratch>/<name>.
std::string ScratchPath(const std::string& name);
// Writes the bytes as <scratch>/<name> and returns the path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);
// Removes every file of the scratch folder (sub-folders too).
void ClearScratchFolder();
// The whole file, or an empty vector when it does not open.
std::vector<uint8_t> ReadWholeFile(const std::string& path);
bool CopyWholeFile(const std::string& from, const std::string& to);

// The build's install folder (QRV_INSTALL_DIR overrides it).
const std::string& InstallFolder();
// The seed files fuzz_seeds writes (QRV_FUZZ_SEEDS overrides it); base/ holds the seed save.
const std::string& SeedFolder();

// The bytes as a stream open for reading, for readers that take a FILE*; closed with the object.
class CMemoryStream {
public:
    CMemoryStream(const uint8_t* data, size_t size);
    ~CMemoryStream();
    CMemoryStream(const CMemoryStream&) = delete;
    CMemoryStream& operator=(const CMemoryStream&) = delete;
    FILE* Get() const { return m_fp; }

private:
    FILE* m_fp = nullptr;
};

// The programs of the update the updater's target installs ("new " and the name), as its seed
// manifests list them.
std::vector<uint8_t> UpdateProgramBytes(const std::string& name);

// Stops the run with the message on standard error; libFuzzer keeps the input as a crash.
[[noreturn]] void Broken(const std::string& what);

// The bytes of two records of the same type are the same.
template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Splits an input into parts: each part but the last is preceded by its length as two bytes
// (low first), cut to what is left; the last part takes the rest.
std::vector<std::vector<uint8_t>> SplitInput(const uint8_t* data, size_t size, int parts);

}  // namespace fuzz

// A promise of the code under test that the target checks.
#define FUZZ_EXPECT(cond) \
    ((cond) ? (void)0     \
            : fuzz::Broken(std::string("expected ") + #cond + " (" + __FILE__ + ":" + std::to_string(__LINE__) + ")"))
