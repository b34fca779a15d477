#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A folder made for this run alone, under the system's temporary folder: CTest runs the tests
// in parallel processes, and two runs of the suite may run at once on one machine. (The
// benchmarks and fuzz targets use it too, so it stands without the test framework: a run that
// cannot make its folder stops at once rather than write its files elsewhere.)
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qrv_test_XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("no scratch folder could be made");
            std::abort();
        }
        path = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string path;
};
