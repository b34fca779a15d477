#pragma once
// The one number the start-up needs from the saved-game index: how many games it lists.
#include <string>

enum class StartupFileResult { kOk, kMissing, kDamaged };

constexpr const char* kSavedGameIndexSignature = "SaveGmDataFile04";

// Reads the signature and the 16-bit game count of the index. A wrong signature, or a file
// that ends before its count, is damaged; a negative count reads as 0.
StartupFileResult ReadSavedGameCount(const std::string& path, int& count);
