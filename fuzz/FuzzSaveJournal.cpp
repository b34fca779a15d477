// The journal of a save stopped part-way, as the next start finds it (storage/SaveJournal): the
// folder a real save left where the process ended (at every file operation of a Save and of a
// Save As in turn, fuzz/FuzzSaveStates), with the fuzzed bytes in place of its journal. Whatever
// the journal says, once the start has tidied the folder it holds exactly the previous save's
// files or the new save's (a Save As complete with its index entry, or nothing of it), and
// nothing else. The journal's text alone: what reads as a journal writes back as itself.
//
// Input: a byte of choices (bit 0: the rest is the journal's lines, sealed here as a save seals
// them; bit 1: no journal at all), two bytes choosing the state (low byte first), the journal.
#include "fuzz/FuzzSaveStates.h"
#include "fuzz/FuzzSupport.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveJournal.h"
#include "storage/SavedGameFiles.h"

namespace {

const fuzz::InterruptedSave* StateOf(size_t choice, const fuzz::FolderFiles*& state) {
    const std::vector<fuzz::InterruptedSave>& walks = fuzz::InterruptedSaves();
    size_t count = 0;
    for (const fuzz::InterruptedSave& w : walks) count += w.states.size();
    size_t k = choice % count;
    for (const fuzz::InterruptedSave& w : walks) {
        if (k < w.states.size()) {
            state = &w.states[k];
            return &w;
        }
        k -= w.states.size();
    }
    return nullptr;
}

void TextAlone(const std::string& text, const std::string& key) {
    SaveJournal journal;
    if (ParseSaveJournal(text, key, journal)) FUZZ_EXPECT(FormatSaveJournal(key, journal) == text);
}

}  // namespace

// The states take seconds to make: made before the first input, they do not count as its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InterruptedSaves();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const bool seal = data[0] & 1, none = data[0] & 2;
    const fuzz::FolderFiles* state = nullptr;
    const fuzz::InterruptedSave* walk = StateOf(data[1] | static_cast<size_t>(data[2]) << 8, state);
    std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
    if (seal) text = SaveChecksums::Sealed(text);
    TextAlone(text, walk->key);

    const std::string universe = fuzz::ScratchPath("universe");
    fuzz::FolderFiles folder = *state;
    if (none) folder.erase(walk->key + kJournalExt);
    else folder[walk->key + kJournalExt] = fuzz::Content(std::vector<uint8_t>(text.begin(), text.end()));
    fuzz::WriteFolder(universe, folder);
    TidyUniverseFolder(universe);
    const fuzz::FolderFiles after = fuzz::ReadFolder(universe);
    if (!fuzz::SameFolder(after, walk->before) && !fuzz::SameFolder(after, walk->after))
        fuzz::Broken(std::string("the ") + walk->kind + " stopped at operation " +
                     std::to_string(state - walk->states.data() + 1) +
                     " left neither the previous save nor the new one");
    return 0;
}
