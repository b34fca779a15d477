#pragma once
// The adoption of one old save is a transaction. Its files are first copied into the staging
// folder "quorv.adopting" of the universe folder, under the names they take; only when all of
// them are there is the journal "quorv.qaj" written, naming the save and those files. Then the
// files are renamed into the universe folder, the save is listed in the index, entered in the
// record of checked saves and noted as adopted, and the journal goes.
//
// Stopped anywhere, the next start settles it (SettleAdoption): a journal that reads whole is
// carried to its end, every step being one that is skipped when it was done; without one,
// whatever the staging folder holds is removed. So each old save is adopted once or not at all,
// and no file is left that no save lists.
#include <string>
#include <vector>

struct AdoptionJournal {
    static constexpr const char* kFileName = "quorv.qaj";
    static constexpr const char* kStagingFolder = "quorv.adopting";

    std::string from;  // the old folder
    std::string oldKey, newKey, description;
    bool checked = false;  // made with checksums: entered in the record under its new key
    int counters[3] = {0, 0, 0};  // the save, game-log and box-score counters past it
    std::vector<std::string> files;  // the staged names, each a file of the universe folder

    // Writes the journal whole or not at all; false when it could not.
    bool Write(const std::string& universe) const;
    // False when there is none, or it is not whole (written by no complete Write).
    bool Read(const std::string& universe);
    static std::string StagingOf(const std::string& universe);
};
