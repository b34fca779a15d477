/*
 * Makes the folders that a Save and a Save As leave behind when the process ends part-way, by
 * running the real commands. Build writes a first save and hands each command to Walk, which runs
 * it once to count its file operations, then once per operation in a forked child that exits
 * there. After each stop FixNames makes the temporary names repeatable and ReadFolder takes the
 * folder into memory. All runs share one scratch folder, so WriteFolder puts the starting files
 * back before each. The result is built on first use and kept.
 */
#include "fuzz/FuzzSaveStates.h"

#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "league/AtomicFile.h"
#include "platform/FileOps.h"
#include "platform/Headless.h"
#include "storage/SaveGame.h"
#include "storage/SaveGameAsDlg.h"
#include "storage/SaveIndex.h"
#include "storage/SaveJournal.h"
#include "storage/SavedGameFiles.h"
#include "tests/storage/SavedGameFixture.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

constexpr const char* kFixedTemporary = "A1b2C3";  // the six characters every temporary file gets
// Differs from the 0 of a child that ran to its end, so Walk can tell that the stop really
// happened.
constexpr int kExitCode = 86;

// Small, because the whole save runs again for each operation it makes.
fixture::Sizes SmallLeague() {
    fixture::Sizes n;
    n.players = 60;
    n.scouts = 8;
    n.coaches = 8;
    n.histories = 1;
    n.offers = 2;
    n.hallOfFame = 1;
    n.cities = 40;
    return n;
}

// The league of the previous save and the one a week on.
struct Leagues {
    // Both leagues are filled from the same arguments and differ only by the changes made to next
    // below. Without a difference, a comparison of folders could not tell the previous save from
    // the new one.
    explicit Leagues(const std::string& universe) {
        for (LeagueBlocks* l : {&previous, &next}) {
            fixture::SetUpUniverse(*l, universe, SmallLeague().cities);
            fixture::FillLeague(*l, 11, SmallLeague());
        }
        next.state->SetHighestPlayerId(next.state->HighestPlayerId() + 1);
        // Flipping a bit changes the byte whatever the fixture put there; setting a value might
        // not.
        next.players[3][100] ^= 1;
        next.recordBook->Cell(1, 32, 0, 0, 0) ^= 1;
    }
    LeagueBlocks previous, next;
};

// Temporary files renamed to the fixed names, and the journal written again to name them.
void FixNames(const std::string& universe, const std::string& key) {
    // The endings of temporary names can vary between runs. With fixed ones the same stop gives
    // the same folder, so a kept input that picks a state by number meets the same files again.
    for (const auto& entry : fs::directory_iterator(universe)) {
        const std::string name = entry.path().filename().string();
        // For the copies, x.copyAB becomes x.copy1, while a name that ends at .copy has nothing to
        // fix and stays.
        const size_t tmp = name.rfind(CAtomicFile::kTemporaryMark), copy = name.rfind(".copy");
        std::string fixed;
        // Backup and absent files keep their names, even where their suffix would pass for a
        // temporary's ending.
        if (tmp != std::string::npos && CAtomicFile::IsTemporaryOf(name, name.substr(0, tmp)) &&
            name.compare(tmp + 4, std::string::npos, kBackupSuffix) != 0 &&
            name.compare(tmp + 4, std::string::npos, kAbsentSuffix) != 0)
            fixed = name.substr(0, tmp) + CAtomicFile::kTemporaryMark + kFixedTemporary;
        else if (copy != std::string::npos && copy + 5 < name.size())
            fixed = name.substr(0, copy) + ".copy1";
        if (!fixed.empty() && fixed != name) fs::rename(entry.path(), fs::path(universe) / fixed);
    }
    const std::string savePath = universe + "/" + key;
    // The journal names the temporaries just renamed, so it has to follow them. Text that is empty
    // or does not parse is left as the stop left it.
    const std::vector<uint8_t> text = ReadWholeFile(savePath + kJournalExt);
    SaveJournal journal;
    if (text.empty() || !ParseSaveJournal(std::string(text.begin(), text.end()), key, journal)) return;
    journal.gameTemp = key + kGameFileExt + CAtomicFile::kTemporaryMark + kFixedTemporary;
    journal.bookTemp = key + kRecordBookExt + CAtomicFile::kTemporaryMark + kFixedTemporary;
    const std::string fixed = FormatSaveJournal(key, journal);
    FILE* fp = std::fopen((savePath + kJournalExt).c_str(), "wb");
    if (!fp || std::fwrite(fixed.data(), 1, fixed.size(), fp) != fixed.size() || std::fclose(fp) != 0)
        Broken("cannot write the journal again");
}

// Runs the save once counting its file operations, then once ended at each of them. The writes
// of a file's blocks are passed over: the process ended there leaves what it leaves at the
// operation before, with a temporary file a little longer.
constexpr unsigned kStops = FileOps::kAll & ~FileOps::kWrite;

void Walk(InterruptedSave& walk, const std::string& universe, const std::function<bool()>& save) {
    WriteFolder(universe, walk.before);
    FileOps::Fault counting;
    // The same kinds are counted here and stopped at below; otherwise operation n of the child
    // would not be the nth one counted.
    counting.kinds = kStops;
    FileOps::SetFault(counting);
    if (!save()) Broken(std::string("the ") + walk.kind + " of the interrupted states failed");
    const long operations = FileOps::Counted();
    FileOps::ClearFault();
    // The counting run went to its end, so the folder now holds the complete new save.
    walk.after = ReadFolder(universe);
    for (long n = 1; n <= operations; ++n) {
        WriteFolder(universe, walk.before);
        // Output still buffered here would be copied into the child and could be written twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) Broken("cannot fork");
        if (child == 0) {
            FileOps::Fault fault;
            fault.at = n;
            fault.kinds = kStops;
            fault.exitProcess = true;
            fault.exitCode = kExitCode;
            FileOps::SetFault(fault);
            save();
            // Reached only when the fault did not end the process. The 0 makes the parent report
            // that, and _exit skips the exit handlers inherited from it.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != kExitCode) Broken("an interrupted save did not end");
        FixNames(universe, walk.key);
        // The state stopped at operation n lands at index n - 1, which is why the replay of a
        // journal adds 1 when it reports the operation.
        walk.states.push_back(ReadFolder(universe));
    }
}

std::vector<InterruptedSave> Build() {
    const std::string universe = ScratchPath("states");
    std::error_code ec;
    fs::create_directories(universe, ec);
    headless::Reset();
    Leagues leagues(universe);
    CLeagueLogic logic;
    logic.Attach(leagues.previous);
    const std::string first = universe + "/00000001";
    if (!WriteSavedGame(leagues.previous, logic, first) ||
        AppendSaveIndexEntry(logic, universe + "/" + kSaveIndexFileName, "00000001", "First") != SaveIndexResult::kOk)
        Broken("cannot write the first save of the interrupted states");

    std::vector<InterruptedSave> walks(2);
    walks[0].kind = "save";
    walks[0].key = "00000001";
    walks[0].before = ReadFolder(universe);
    Walk(walks[0], universe, [&] {
        CLeagueLogic saving;
        saving.Attach(leagues.next);
        return WriteSavedGame(leagues.next, saving, first);
    });

    // Save As of the game in play, save 1 a week on, with its game texts and an archive.
    WriteFolder(universe, walks[0].before);
    // These go into the same folder as universe, since scratch names are relative to the scratch
    // folder and universe is its states folder.
    const std::vector<uint8_t> text = {1, 2, 3};
    WriteScratchFile("states/00000101.qlg", text.data(), text.size());
    const std::vector<uint8_t> log = fixture::GameTextIndexBytes(kGameLogIndexSignature, {"00000101"});
    WriteScratchFile("states/00000001.qlo", log.data(), log.size());
    const std::vector<uint8_t> archive(900, 7);
    WriteScratchFile("states/00000001.2001", archive.data(), archive.size());
    leagues.next.settings->SetPath(UniverseSettings::kCurrentSavePath, first);
    // Copied after the current save path is set, so that each run starts with that path. The
    // counting run happens in this process, and settings it changed would otherwise pass to every
    // child forked later.
    const UniverseSettings settings = *leagues.next.settings;
    walks[1].kind = "save-as";
    walks[1].key = "00000002";
    walks[1].before = ReadFolder(universe);
    Walk(walks[1], universe, [&] {
        *leagues.next.settings = settings;
        CLeagueLogic saving;
        saving.Attach(leagues.next);
        SavedGameFlags flags;
        flags.gameLoaded = flags.hasSave = true;
        headless::Driver d;
        d.Type(CSaveGameAsDlg::kDescriptionId, "Second").End(IDOK);
        return SaveGameAsCommand(leagues.next, saving, flags);
    });
    fs::remove_all(universe, ec);
    return walks;
}

}  // namespace

// Contents of 65536 bytes or more are held once, however many states contain them; the 900-byte
// archive gets its own buffer each time. The hash only finds candidates, and the bytes decide.
// Shared contents stay until the process ends.
FileContent Content(std::vector<uint8_t> bytes) {
    constexpr size_t kShared = 1 << 16;
    static std::multimap<size_t, FileContent> shared;
    if (bytes.size() < kShared) return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    const size_t hash =
        std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const auto range = shared.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it)
        if (*it->second == bytes) return it->second;
    FileContent made = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    shared.emplace(hash, made);
    return made;
}

// Walks both folders in step, which needs both to give their names in the same order. Equal
// pointers settle shared contents without comparing their bytes.
bool SameFolder(const FolderFiles& a, const FolderFiles& b) {
    if (a.size() != b.size()) return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x->first != y->first || (x->second != y->second && *x->second != *y->second)) return false;
    return true;
}

// The reference, and pointers into its states, stay good for the life of the process.
const std::vector<InterruptedSave>& InterruptedSaves() {
    static const std::vector<InterruptedSave> walks = Build();
    return walks;
}

// Leaves out quorv.qgr, so that file plays no part in comparisons; WriteFolder in turn neither
// removes it nor needs it in the list.
FolderFiles ReadFolder(const std::string& folder) {
    FolderFiles files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name != "quorv.qgr") files[name] = Content(ReadWholeFile(entry.path().string()));
    }
    return files;
}

void WriteFolder(const std::string& folder, const FolderFiles& files) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename() != "quorv.qgr") fs::remove(entry.path(), ec);
    for (const auto& file : files) {
        // Closing is checked as well as writing, because buffered bytes may fail only then, and a
        // short file would pass for a state the save had left.
        FILE* fp = std::fopen((folder + "/" + file.first).c_str(), "wb");
        const std::vector<uint8_t>& bytes = *file.second;
        if (!fp || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), fp) != bytes.size()) ||
            std::fclose(fp) != 0)
            Broken("cannot write " + folder + "/" + file.first);
    }
}

}  // namespace fuzz
