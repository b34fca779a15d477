// The journal of a save cut off between its two renames (K.qjn), as a load and the start-up's
// tidying finish it. Whatever it names, the only files that change are the save's own game file
// and record book, each to its old bytes or to its own new ones, and the journal goes once it is
// finished.
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "storage/SaveJournal.h"
#include "storage/SavedGameFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = "00000001";

struct Folder {
    std::string universe = fuzz::ScratchPath("universe");
    std::string Path(const std::string& name) const { return universe + "/" + name; }
};

// Every file the tidying must keep as it is: other saves' files, the save index, and a file
// beside the universe folder.
const char* const kKept[] = {"00000002.qga", "quorv.qff", "00000001.1999"};

std::string Text(const std::string& path) {
    const std::vector<uint8_t> bytes = fuzz::ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

void Write(const std::string& path, const std::string& text) {
    fuzz::WriteScratchFile(path.substr(fuzz::ScratchFolder().size() + 1), reinterpret_cast<const uint8_t*>(text.data()),
                           text.size());
}

void SetUp(const Folder& f, const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove_all(f.universe, ec);
    fs::create_directories(f.universe, ec);
    for (const char* name : kKept) Write(f.Path(name), name);
    Write(fuzz::ScratchPath("outside"), "outside");
    Write(f.Path(std::string(kKey) + kGameFileExt), "old game");
    Write(f.Path(std::string(kKey) + kRecordBookExt), "old book");
    Write(f.Path(std::string(kKey) + ".qga.tmpA1b2C3"), "new game");
    Write(f.Path(std::string(kKey) + ".qrc.tmpD4e5F6"), "new book");
    fuzz::WriteScratchFile(std::string("universe/") + kKey + kJournalExt, data, size);
}

void ExpectOnlyTheSaveChanged(const Folder& f) {
    for (const char* name : kKept) FUZZ_EXPECT(Text(f.Path(name)) == name);
    FUZZ_EXPECT(Text(fuzz::ScratchPath("outside")) == "outside");
    const std::string game = Text(f.Path(std::string(kKey) + kGameFileExt));
    const std::string book = Text(f.Path(std::string(kKey) + kRecordBookExt));
    FUZZ_EXPECT(game == "old game" || game == "new game");
    FUZZ_EXPECT(book == "old book" || book == "new book");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Folder f;
    SetUp(f, data, size);
    const std::string save = f.Path(kKey);
    if (FinishSaveJournal(save)) FUZZ_EXPECT(!fs::exists(save + kJournalExt));
    ExpectOnlyTheSaveChanged(f);

    SetUp(f, data, size);
    TidyUniverseFolder(f.universe);
    ExpectOnlyTheSaveChanged(f);
    return 0;
}
