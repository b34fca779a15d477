#pragma once
// Builds the install folder from the human-readable sources under data/ and checks the result
// with the game's own readers.
#include <string>
#include <vector>

// Reads every source, checks it, and writes every install file and name store into the
// install folder (created when missing). Throws SourceError for a fault in the sources or a
// file that cannot be written.
void BuildInstallFolder(const std::string& dataFolder, const std::string& installFolder);

// Reads every install file and name store back with the game's readers, in the start-up's
// order, and checks what ties them together. Returns the faults found (empty when sound).
std::vector<std::string> VerifyInstallFolder(const std::string& installFolder);

// Registers the folder as the install folder ("Full Path"); "" on success, else the fault.
std::string RegisterInstallFolder(const std::string& installFolder);

// The registry key of the installation.
constexpr const char* kInstallRegistryKey = "Software\\Marrowick Software\\The Vennick Edition";
constexpr const char* kInstallRegistryValue = "Full Path";
// The paths the start-up derives from the install folder (the name libraries, the pictures) must
// fit a 256-character slot with their terminator; 19 characters are kept for their names.
constexpr int kMaxInstallFolderLength = 255 - 19;
