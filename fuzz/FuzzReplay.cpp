// The main of a fuzz target built without libFuzzer: every file named, and every file under every
// folder named, goes once through the target's entry. The sanitizer job runs the targets this
// way on their seeds and kept inputs, a regression run that costs a few seconds and needs no
// coverage counters in the game's code; fuzz/fuzz.sh links libFuzzer instead and mutates.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// A target that prepares something before its first input defines it, as libFuzzer has it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// The files in a stable order, so that a failing run fails the same way again.
std::vector<std::string> InputFiles(int argc, char** argv, bool& ok) {
    std::vector<std::string> files;
    for (int k = 1; k < argc; ++k) {
        std::error_code ec;
        const std::filesystem::path arg(argv[k]);
        if (std::filesystem::is_regular_file(arg, ec)) {
            files.push_back(arg.string());
            continue;
        }
        if (!std::filesystem::is_directory(arg, ec)) {
            std::fprintf(stderr, "fuzz replay: no file or folder %s\n", argv[k]);
            ok = false;
            continue;
        }
        std::vector<std::string> found;
        for (auto it = std::filesystem::recursive_directory_iterator(arg, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) found.push_back(it->path().string());
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = true;
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    const std::vector<std::string> files = InputFiles(argc, argv, ok);
    // A run over nothing would pass while testing nothing: the seeds or the corpus went missing.
    if (!ok || files.empty()) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER... (at least one input)\n", argv[0]);
        return 2;
    }
    for (const std::string& file : files) {
        // Named before it runs: a sanitizer report stops the process and names no input.
        std::fprintf(stderr, "fuzz replay: %s\n", file.c_str());
        const std::vector<uint8_t> bytes = fuzz::ReadWholeFile(file);
        // libFuzzer never hands an empty input as a null pointer; neither do we.
        const uint8_t none = 0;
        LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
    }
    std::fprintf(stderr, "fuzz replay: %zu input(s) ran\n", files.size());
    return 0;
}
