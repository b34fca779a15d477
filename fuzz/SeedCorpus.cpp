// fuzz_seeds: writes the seed files of the fuzz targets with the project's own writers.
//
//   fuzz_seeds OUT [--install DIR]
//
// A league is built from the install folder with a fixed seed and played through a whole season,
// its off-season and the first two weeks of the next, with game logs and box scores; then it is
// saved. OUT/base/ gets that save (game file, record book, both indexes, the first season's
// archive), from which the targets that need a league in play load it; OUT/<target>/ gets the
// files each target starts from: whole real files, and small ones of the same form where a
// real one is large (a few players, a few archive lines), so that the fuzzer spends its time on
// every part of a file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/LeagueYear.h"
#include "league/PlayerFile.h"
#include "fuzz/FuzzLeague.h"
#include "fuzz/FuzzSaveStates.h"
#include "fuzz/FuzzSupport.h"
#include "league/UniverseFiles.h"
#include "personnel/DraftClassFile.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "storage/ChecksumRecord.h"
#include "storage/RecordBookFile.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveDelete.h"
#include "storage/SaveGame.h"
#include "storage/SaveIndex.h"
#include "storage/SavedGameFile.h"
#include "storage/SavedGameFiles.h"
#include "storage/SeasonArchiveFile.h"
#include "tools/autoplay/AutoplayLeague.h"
#include "tools/autoplay/AutoplayYear.h"
#include "updater/UpdateInstaller.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kLeagueSeed = 11;
constexpr int kSmallPlayers = 40;  // players of the small saved game and player file
constexpr int kSmallArchiveLines = 4 * PlayerSeasonLine::kLinesPerPlayer;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", what.c_str());
    std::exit(1);
}

class Seeds {
public:
    explicit Seeds(std::string out) : m_out(std::move(out)) {}

    std::string Folder(const std::string& target) const {
        const std::string folder = m_out + "/" + target;
        std::error_code ec;
        fs::create_directories(folder, ec);
        return folder;
    }
    std::string Path(const std::string& target, const std::string& name) const { return Folder(target) + "/" + name; }
    void Copy(const std::string& from, const std::string& target, const std::string& name) const {
        if (!fuzz::CopyWholeFile(from, Path(target, name))) Fail("cannot copy " + from);
    }
    void Write(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) const {
        FILE* fp = std::fopen(Path(target, name).c_str(), "wb");
        if (!fp || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), fp) != bytes.size()) ||
            std::fclose(fp) != 0)
            Fail("cannot write " + Path(target, name));
    }
    void Write(const std::string& target, const std::string& name, const std::string& text) const {
        Write(target, name, std::vector<uint8_t>(text.begin(), text.end()));
    }

private:
    std::string m_out;
};

// Plays the stages of the season until `stage` (a stage past the season plays all of it).
void PlayUntil(AutoplayLeague& league, int stage) {
    LeagueBlocks& b = league.blocks;
    CWeekDriver driver(league.logic);
    driver.PrepareIfNeeded();
    while (b.state->Stage() < stage && b.state->Stage() < kStageSeasonComplete) {
        const int before = b.state->Stage();
        if (!driver.PlayStage() || b.state->Stage() != before + 1) Fail("stage " + std::to_string(before));
        b.state->SetPhase(PhaseForStage(b.state->Stage(), b.state->Stage() == kStageSeasonComplete));
    }
}

// The off-season through the stage buttons.
void PlayOffseason(AutoplayLeague& league) {
    LeagueYearHost host;
    CLeagueYear year(league.blocks, league.logic, host);
    for (int presses = 0; presses < 200; ++presses) {
        if (league.blocks.state->Phase() <= kPhaseAfterDeadline) return;
        std::string error;
        const AutoplayStepResult r = AutoplayOffseasonStep(league, year, error);
        league.logic.Attach(league.blocks);
        if (r != AutoplayStepResult::Moved) Fail("off-season phase " + std::to_string(league.blocks.state->Phase()));
    }
    Fail("the off-season did not end");
}

std::vector<uint8_t> WrittenBy(const std::function<void(FILE*)>& write) {
    const std::string path = fuzz::ScratchPath("written");
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) Fail("cannot write " + path);
    write(fp);
    std::fclose(fp);
    return fuzz::ReadWholeFile(path);
}

// The saved game's files and the first season's archive, then the same save cut to a few
// players and one season history.
void SaveSeeds(AutoplayLeague& league, const Seeds& seeds) {
    LeagueBlocks& b = league.blocks;
    const std::string savePath = b.settings->Path(UniverseSettings::kCurrentSavePath);
    const std::string key = SaveKeyOfPath(savePath);
    if (key.empty() || !WriteSavedGame(b, league.logic, savePath)) Fail("the league could not be saved");
    for (const char* ext : {kGameFileExt, kRecordBookExt, kGameLogIndexExt, kBoxScoreIndexExt})
        seeds.Copy(savePath + ext, "base", key + ext);
    const std::vector<std::string> archives = ListSeasonArchives(league.universe, key);
    if (archives.empty()) Fail("no season archive");
    for (const std::string& name : archives) seeds.Copy(league.universe + "/" + name, "base", name);

    seeds.Copy(savePath + kGameFileExt, "saved_game", "league.qga");
    seeds.Copy(savePath + kRecordBookExt, "record_book", "league.qrc");
    seeds.Copy(savePath + kGameLogIndexExt, "game_text_index", "league.qlo");
    seeds.Copy(savePath + kBoxScoreIndexExt, "game_text_index", "league.qbo");
    seeds.Copy(league.universe + "/" + archives.front(), "season_archive", "season.archive");

    // The game texts the indexes name first: a play-by-play log and a box score.
    std::vector<GameTextIndexEntry> logs, boxes;
    int count = 0;
    ReadGameTextIndex(savePath + kGameLogIndexExt, kGameLogIndexSignature, &count, &logs);
    ReadGameTextIndex(savePath + kBoxScoreIndexExt, kBoxScoreIndexSignature, &count, &boxes);
    if (logs.empty() || boxes.empty()) Fail("no game texts");
    seeds.Copy(GameTextPath(league.universe, logs.front().number, kGameLogExt), "game_text", "game.log");
    seeds.Copy(GameTextPath(league.universe, boxes.front().number, kBoxScoreExt), "game_text", "game.box");

    // A save index of three saves, and a journal as a save writes it.
    const std::string index = fuzz::ScratchPath("quorv.qff");
    for (const char* text : {"Week 2 before the trade", "", "A description of forty-eight characters, no more"})
        AppendSaveIndexEntry(league.logic, index, key, text);
    seeds.Copy(index, "save_index", "three.qff");
    // The save's checksums as the save wrote them, and a record of two saves made with them.
    seeds.Copy(savePath + kChecksumExt, "save_checksums", "league.qck");
    seeds.Write("save_checksums", "record.qdg", ChecksumRecord::Format({key, "00000002"}));
    seeds.Write("save_checksums", "delete.qdl", FormatDeleteMark("00000001", true));

    // Taking a save over from another folder: that folder's index, then the save's log index.
    std::vector<uint8_t> adopt;
    const std::vector<uint8_t> indexBytes = fuzz::ReadWholeFile(index);
    adopt.push_back(static_cast<uint8_t>(indexBytes.size() & 0xFF));
    adopt.push_back(static_cast<uint8_t>(indexBytes.size() >> 8));
    adopt.insert(adopt.end(), indexBytes.begin(), indexBytes.end());
    std::vector<uint8_t> shortLog = fuzz::ReadWholeFile(savePath + kGameLogIndexExt);
    shortLog.resize(20 + 3 * 52);
    shortLog[16] = 3;
    shortLog[17] = shortLog[18] = shortLog[19] = 0;
    adopt.insert(adopt.end(), shortLog.begin(), shortLog.end());
    seeds.Write("save_adopt", "one_save", adopt);

    // A small archive of the same form.
    std::vector<PlayerSeasonLine> lines(b.seasonLines.begin(), b.seasonLines.begin() + kSmallArchiveLines);
    if (!WriteSeasonArchive(seeds.Path("season_archive", "small.archive"), lines, league.logic))
        Fail("cannot write the small archive");

    // The small save: the first players (with their quarterback records), the current season.
    LeagueBlocks small;
    fuzz::CopyGameBlocks(b, small);
    small.KeepPlayers([](int i) { return i < kSmallPlayers; });
    small.histories.resize(1);
    small.counts->SetSeasonHistories(1);
    small.hallOfFame.clear();
    small.counts->SetHallOfFame(0);
    small.offers.clear();
    small.counts->SetOffers(0);
    if (!SavedGameFile::BlocksConsistent(small, b.settings->CityCount())) Fail("the small save is not consistent");
    seeds.Write("saved_game", "small.qga",
                WrittenBy([&](FILE* fp) { SavedGameFile::Write(league.logic, small, *b.settings, fp); }));

    // The universe files as the game writes them.
    b.settings->SetPath(UniverseSettings::kNicknameFilePath, league.universe + "/" + kNicknameFileName);
    b.settings->SetPath(UniverseSettings::kCityNameFilePath, league.universe + "/" + kCityNameFileName);
    league.logic.Attach(b);
    if (!league.logic.WriteGmRecordsFile() || !league.logic.WriteNicknameFile() || !league.logic.WriteCityNameFile())
        Fail("cannot write the universe files");
    for (const char* name : {kGmRecordsFileName, kNicknameFileName, kCityNameFileName})
        seeds.Copy(league.universe + "/" + name, "universe_files", name);
}

// The install folder's files, as the data tool wrote them; a small player file and a draft class
// of the same form.
void InstallSeeds(AutoplayLeague& league, const Seeds& seeds, const std::string& install) {
    for (const char* name : {"metrofile.qdt", "states.qdt", "hometowns.qdt", "playcall.qdt", "injuries.qdt"})
        seeds.Copy(install + "/" + name, "install_data", name);
    for (const char* name : {"schedu.qdt", "sched01.qdt", "sched07.qdt"})
        seeds.Copy(install + "/" + name, "schedule_template", name);
    seeds.Copy(install + "/prefs.qdt", "team_prefs", "prefs.qdt");
    seeds.Copy(install + "/players.qdt", "player_file", "players.qdt");
    for (const char* name : {"Schoolset.txt", "Givenset.txt"}) seeds.Copy(install + "/" + name, "name_library", name);
    for (const char* name : {"bmp216.bmp", "bmp209.bmp", "bmp128.bmp"})
        if (fs::exists(install + "/pictures/" + name)) seeds.Copy(install + "/pictures/" + name, "bitmap", name);

    CPlayerFile players;
    if (!players.Read(install + "/players.qdt")) Fail("the install's player file does not read");
    for (int i = kSmallPlayers; i < CPlayerFile::kMaxPlayers; ++i) players.m_players[i].Clear();
    if (!players.Write(seeds.Path("player_file", "small.qdt"))) Fail("cannot write the small player file");

    // A draft class of prospects like the league's own draft pool: every position code.
    const LeagueBlocks& b = league.blocks;
    std::vector<uint8_t> draft = WrittenBy([&](FILE* fp) {
        league.logic.PutSignature(kDraftClassSignature, fp);
        league.logic.PutWord(15, fp);
        for (int code = 1; code <= 15; ++code) {
            DraftClassEntry e;
            for (int16_t& v : e.v) v = static_cast<int16_t>(400 + 13 * code);
            e.v[DraftClassEntry::kLastName] = static_cast<int16_t>(code * 7);
            e.v[DraftClassEntry::kFirstName] = static_cast<int16_t>(code * 5);
            e.v[DraftClassEntry::kPositionCode] = static_cast<int16_t>(code);
            e.v[DraftClassEntry::kHeight] = static_cast<int16_t>(600 + code % 8);
            e.v[DraftClassEntry::kWeight] = static_cast<int16_t>(180 + 7 * code);
            e.v[DraftClassEntry::kBirthYear] = static_cast<int16_t>(b.state->Year() - 21 - code % 3);
            e.v[DraftClassEntry::kCollege] = static_cast<int16_t>(code + 3);
            e.v[DraftClassEntry::kHomeTown] = static_cast<int16_t>(b.players[static_cast<size_t>(code)].HomeTown());
            e.v[DraftClassEntry::kIntelligence] = static_cast<int16_t>(60 + code);
            e.v[DraftClassEntry::kInjuries] = static_cast<int16_t>(code % 3);
            for (int16_t v : e.v) league.logic.PutWord(v, fp);
        }
    });
    seeds.Write("draft_class", "fifteen.qaf", draft);

    // The updater's manifest of the two programs.
    std::string manifest;
    for (const char* name : {"Quorv4", "QRVPEdit"})
        manifest += CUpdateInstaller::ManifestLine(name, std::vector<unsigned char>(name, name + 6)) + "\n";
    seeds.Write("update_manifest", "manifest", manifest);
    // The registry key's values as the installer and the programs write them.
    seeds.Write("registry", "values.txt", "sz\tFull Path\t/opt/game\ndword\tRecent\t3\nsz\tTab\\tName\ta\\\\b\n");
}

// The journals of saves stopped at every file operation (fuzz/FuzzSaveStates), each as the save
// left it and, where there is one, as its lines for the target to seal; the folders themselves
// are made again by the target.
void JournalSeeds(const Seeds& seeds) {
    size_t at = 0;
    for (const fuzz::InterruptedSave& walk : fuzz::InterruptedSaves()) {
        for (size_t k = 0; k < walk.states.size(); ++k, ++at) {
            const std::string name = std::string(walk.kind) + "-" + std::to_string(k + 1);
            const auto journal = walk.states[k].find(walk.key + kJournalExt);
            std::vector<uint8_t> input = {2, static_cast<uint8_t>(at & 0xFF), static_cast<uint8_t>(at >> 8)};
            if (journal == walk.states[k].end()) {
                seeds.Write("save_journal", name, input);
                continue;
            }
            input[0] = 0;
            const std::vector<uint8_t>& text = *journal->second;
            input.insert(input.end(), text.begin(), text.end());
            seeds.Write("save_journal", name, input);
            std::string lines;
            if (!SaveChecksums::Unseal(std::string(text.begin(), text.end()), lines))
                Fail("a journal of " + name + " is not sealed");
            input.resize(3);
            input[0] = 1;
            input.insert(input.end(), lines.begin(), lines.end());
            seeds.Write("save_journal", name + "-lines", input);
        }
    }
}

// The updater's whole update: a manifest of the update's two programs, signed by the trusted
// key, by another, or carrying a signature of bytes; a manifest of other programs.
void UpdateSeeds(const Seeds& seeds) {
    std::string manifest;
    for (const char* name : CUpdateInstaller::kProgramNames)
        manifest += CUpdateInstaller::ManifestLine(name, fuzz::UpdateProgramBytes(name)) + "\n";
    const std::string other = CUpdateInstaller::ManifestLine("Quorv4", {1, 2, 3}) + "\n" +
        CUpdateInstaller::ManifestLine("QRVPEdit", fuzz::UpdateProgramBytes("QRVPEdit")) + "\n";
    auto input = [](uint8_t choices, const std::string& text, const std::vector<uint8_t>& signature) {
        std::vector<uint8_t> bytes = {1, 0, choices, static_cast<uint8_t>(text.size() & 0xFF),
                                      static_cast<uint8_t>(text.size() >> 8)};
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.insert(bytes.end(), signature.begin(), signature.end());
        return bytes;
    };
    seeds.Write("update_install", "signed", input(1, manifest, {}));
    seeds.Write("update_install", "signed-first-install", input(1 | 16, manifest, {}));
    seeds.Write("update_install", "signed-editor-missing", input(1 | 8, manifest, {}));
    seeds.Write("update_install", "other-key", input(2, manifest, {}));
    seeds.Write("update_install", "no-signature", input(1 | 4, manifest, {}));
    seeds.Write("update_install", "signature-bytes", input(0, manifest, std::vector<uint8_t>(64, 0x5A)));
    seeds.Write("update_install", "signed-other-programs", input(1, other, {}));
}

// Changes for the targets that play a week of a changed save and build a new league from a
// changed player file. The week: none (one byte: the save as written), and a few values of the
// kinds it changes (block, record, word, value: 7 bytes each).
void ChangeSeeds(const Seeds& seeds) {
    seeds.Write("save_week", "unchanged", std::vector<uint8_t>{0});
    const std::vector<uint8_t> changes = {
        1, 5, 0, 9,  0, 3, 0,  // player 5's team: 3
        9, 2, 0, 40, 0, 0, 0,  // a word of team 2: 0
        0, 0, 0, 2,  0, 7, 0,  // the league's stage: 7
    };
    seeds.Write("save_week", "three_changes", changes);
    // New Game in each draft mode from the install's player file as it is, and with one change.
    for (uint8_t mode = 0; mode < 4; ++mode)
        seeds.Write("new_league", "mode" + std::to_string(mode), std::vector<uint8_t>{mode});
    seeds.Write("new_league", "one_change", std::vector<uint8_t>{3, 9, 0, 24, 9, 0});  // player 9's tier: 9
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT [--install DIR]\n");
        return 2;
    }
    const std::string out = argv[1];
    AutoplayLeagueChoices choices;
    choices.seed = kLeagueSeed;
    choices.draftMode = 3;
    choices.gameFiles = true;
    choices.install = argc >= 4 && std::string(argv[2]) == "--install" ? argv[3] : fuzz::InstallFolder();

    std::error_code ec;
    fs::remove_all(out, ec);
    const Seeds seeds(out);
    AutoplayLeague league;
    std::string error;
    if (!league.Build(choices, error)) Fail(error);
    PlayUntil(league, kStageSeasonComplete);
    PlayOffseason(league);
    PlayUntil(league, kStageFirstRegular + 2);
    SaveSeeds(league, seeds);
    InstallSeeds(league, seeds, choices.install);
    ChangeSeeds(seeds);
    JournalSeeds(seeds);
    UpdateSeeds(seeds);
    std::printf("fuzz_seeds: seeds written to %s\n", out.c_str());
    return 0;
}
