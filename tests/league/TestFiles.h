#pragma once
// A scratch folder per test and helpers to read a file's bytes.
#include "ScratchDir.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<unsigned char> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

inline bool Exists(const std::string& file) {
    std::ifstream in(file);
    return in.good();
}
