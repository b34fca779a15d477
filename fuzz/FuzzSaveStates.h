#pragma once
// Saves stopped part-way, as the next start finds them: a small league saved a week on over its
// listed save (Save), and saved under a new key with the first save's indexes and archive
// (Save As), each ended by the process at every file operation in turn (but the writes of a
// file's blocks). A state is the universe folder as the ended save left it. Its temporary files get fixed names and its journal is
// written again for them, so that the states are the same in every process and the seed
// journals fuzz_seeds writes fit them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

// A universe folder by file name (the general-manager records, which every load and Save As
// rewrite, left out). A file's bytes are shared by every folder that holds the same large file:
// a record book is megabytes, and every state holds two or three.
using FileContent = std::shared_ptr<const std::vector<uint8_t>>;
using FolderFiles = std::map<std::string, FileContent>;
FileContent Content(std::vector<uint8_t> bytes);
// The same names holding the same bytes.
bool SameFolder(const FolderFiles& a, const FolderFiles& b);

struct InterruptedSave {
    const char* kind;  // "save" or "save-as"
    std::string key;  // the key the save writes
    FolderFiles before, after;  // the folder before the save, and once it was made
    std::vector<FolderFiles> states;  // the folder where the process ended, operation by operation
};

// Both walks, built on first use in <scratch>/states.
const std::vector<InterruptedSave>& InterruptedSaves();

// The folder's files as above, and the folder made to hold exactly `files`.
FolderFiles ReadFolder(const std::string& folder);
void WriteFolder(const std::string& folder, const FolderFiles& files);

}  // namespace fuzz
