// The view's start-up: the installation, the universe files, the install data and the name
// libraries, in that order. Anything missing or damaged ends the program here, with its
// message and exit code 1: the only place the program ends on an error.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/AlmanacDlg.h"
#include "app/EmailDlg.h"
#include "app/Football.h"
#include "app/GameOptionsListDlg.h"
#include "app/InstallData.h"
#include "app/RosterCommandsDlg.h"
#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "app/StartupFiles.h"
#include "league/UniverseFiles.h"
#include "platform/Loop.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "platform/ProgramIcon.h"
#include "platform/Registry.h"
#include "platform/UniverseLock.h"
#include "platform/WinApp.h"
#include "storage/SaveIndexAdopt.h"
#include "storage/SavedGameFiles.h"

namespace {
constexpr const char* kInstallKey = "Software\\Marrowick Software\\The Vennick Edition";
constexpr const char* kInstallValue = "Full Path";
constexpr const char* kReinstall = "Please Reinstall Game";
constexpr const char* kNotInstalled = "The Vennick Edition was not properly installed.";
constexpr const char* kGmRecordsDamaged = "The General Manager Records database has been corrupted";
constexpr const char* kSavedGamesDamaged = "The Saved Game database has been corrupted";
constexpr const char* kCityNamesDamaged = "The city name database has been corrupted";
constexpr const char* kNicknamesDamaged = "The team name database has been corrupted";
constexpr const char* kLibraryTitle = "Unable to Load Library";
constexpr const char* kLibraryText = "Check to ensure there is adequate hard disk space available.";
constexpr const char* kSavedGamesTitle = "Saved Games";

// Position group of each position code 0-27.
const int kPositionGroups[28] = {0,  1,  2,  3,  4,  5,  5,  8,  7,  6,  7,  8,  9,  10,
                                 11, 12, 12, 12, 11, 14, 13, 13, 13, 14, 15, 15, 16, 16};
// The detailed position a new player of group 0-16 gets, by the row drawn.
const int kNewPlayerPositions[10][17] = {
    {0, 1, 2, 3, 4, 5, 9, 8, 7, 12, 13, 14, 15, 21, 19, 24, 26},
    {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 18, 16, 21, 23, 25, 27},
    {0, 1, 2, 3, 4, 5, 9, 8, 7, 12, 13, 18, 17, 21, 23, 24, 26},
    {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15, 20, 19, 25, 27},
    {0, 1, 2, 3, 4, 5, 9, 8, 7, 12, 13, 18, 17, 22, 23, 24, 26},
    {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15, 21, 19, 25, 27},
    {0, 1, 2, 3, 4, 5, 9, 8, 7, 12, 13, 18, 17, 21, 23, 24, 26},
    {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15, 21, 19, 25, 27},
    {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 18, 16, 20, 23, 24, 26},
    {0, 1, 2, 3, 4, 5, 9, 8, 7, 12, 13, 14, 17, 22, 19, 25, 27},
};

int LibraryCount(HMODULE library, UINT id) {
    char buffer[80] = {};
    LoadStringA(library, id, buffer, sizeof buffer);
    return std::atoi(buffer);
}
}  // namespace

void CFootball::Fatal(const char* text, const char* title) {
    EndWaitCursor();
    m_logic.ShowMessage(text, title, 0);
    AfxEndProcess(1);
}

void CFootball::LoadStartup() {
    BeginWaitCursor();
    UniverseSettings& settings = *m_blocks.settings;
    ColorScheme& colours = *m_blocks.colours;
    m_pColors = &colours;

    // The start-up colours, in which the messages below are drawn.
    colours.stripe1 = RGB(207, 207, 207);
    colours.stripe2 = RGB(239, 239, 239);
    colours.background = RGB(0, 0, 0);
    colours.buttonFace = RGB(0, 0, 0);
    colours.buttonText = RGB(255, 255, 255);
    colours.disabledText = RGB(63, 63, 63);
    m_logic.m_pColors = m_pColors;

    // Without a home folder there are neither settings nor saves: nothing is read or written
    // anywhere else instead (never beside wherever the game was started).
    if (Registry::RootFolder().empty() || Paths::UniverseFolder().empty()) Fatal(Paths::kNoHomeFolderText, kSavedGamesTitle);
    // The installation.
    std::string install;
    if (!Registry::ReadString(HKEY_LOCAL_MACHINE, kInstallKey, kInstallValue, install, UniverseSettings::kPathSize) ||
        install.empty())
        Fatal(kNotInstalled, kReinstall);
    const UniverseFolderChoice folders = ChooseUniverseFolder(install);
    const std::string universe = folders.folder;
    const std::string gmRecords = PathJoin(universe, kGmRecordsFileName);
    const std::string cityNames = PathJoin(universe, kCityNameFileName);
    const std::string nicknames = PathJoin(universe, kNicknameFileName);
    // Every path must fit its slot; a folder too long for them is no usable installation.
    if (!settings.SetPath(UniverseSettings::kInstallFolder, install) ||
        !settings.SetPath(UniverseSettings::kUniverseFolder, universe) ||
        !settings.SetPath(UniverseSettings::kFirstNameLibraryPath, PathJoin(install, "Givenset.dll")) ||
        !settings.SetPath(UniverseSettings::kLastNameLibraryPath, PathJoin(install, "Surnset.dll")) ||
        !settings.SetPath(UniverseSettings::kCollegeLibraryPath, PathJoin(install, "Schoolset.dll")) ||
        !settings.SetPath(UniverseSettings::kHomeTownLibraryPath, PathJoin(install, "Townset.dll")) ||
        !settings.SetPath(UniverseSettings::kGMRecordsPath, gmRecords) ||
        !settings.SetPath(UniverseSettings::kCityNameFilePath, cityNames) ||
        !settings.SetPath(UniverseSettings::kNicknameFilePath, nicknames))
        Fatal(kNotInstalled, kReinstall);
    m_bGameLoaded = 0;
    // The universe files are written here later; a folder that cannot be made shows when a
    // file cannot be written.
    Paths::EnsureFolder(universe);
    Paths::MakeGameFoldersPrivate(universe);
    // One game at a time on these saves: a second one opens nothing of them. A lock that cannot
    // be taken for another reason leaves each operation to take it for itself.
    if (UniverseLock::HoldForProgram(universe) == UniverseLock::Hold::kBusy)
        Fatal(UniverseLock::RunningText(universe).c_str(), kSavedGamesTitle);
    // A universe folder an earlier build kept in the install folder is taken over once, whole:
    // first what is no save (records, counters, options, the change log), so that they follow
    // the saves taken over below.
    const bool adopt = !folders.leftBehind.empty() && !UniverseFolderAdopted(universe, folders.leftBehind);
    const bool copied = adopt && CopyUniverseFilesLeftBehind(folders.leftBehind, universe);
    // A save the program was stopped in is finished, and what unfinished writes left goes; so
    // do the files of a save whose delete was stopped, and any that still cannot go are named.
    std::vector<std::string> undeleted;
    TidyUniverseFolder(universe, &undeleted);

    // The pictures and the program's icon live in the install folder.
    SetPictureFolder(PathJoin(install, "pictures"));
    ProgramIcon::Set(ProgramIcon::Files(install, ProgramIcon::kGame));
    m_bmpInGame.LoadBitmap(kInGameBackgroundPicture);
    m_bmpTitle.LoadBitmap(kTitleBackgroundPicture);
    m_bInGameBackground = 0;

    if (!undeleted.empty()) {
        std::string text = "These files of deleted saved games could not be deleted:";
        for (const std::string& f : undeleted) text += "\n" + f;
        text += "\nThey will be deleted when the game is started again.";
        EndWaitCursor();
        m_logic.ShowMessage(text.c_str(), "Delete Game Error", 0);
        BeginWaitCursor();
    }

    // General-manager history: optional, but a damaged one is fatal.
    UniverseFileResult gm = ReadGmRecordsFile(gmRecords, settings);
    if (gm == UniverseFileResult::kBadSignature || gm == UniverseFileResult::kDamaged)
        Fatal(kGmRecordsDamaged, kReinstall);
    m_logic.m_pSettings = &settings;
    m_logic.m_pColors = m_pColors;
    m_logic.ApplyColorScheme();

    // Then its saves. A failed copy is tried again at the next start; one cut off by the end of
    // the program is settled first, whether or not the old folder is still there.
    SettleAdoption(m_logic, settings);
    const std::string others = OthersUniverseFolderText(universe, folders.othersFolder);
    if (!others.empty()) {
        EndWaitCursor();
        m_logic.ShowMessage(others.c_str(), kSavedGamesTitle, 0);
        BeginWaitCursor();
    }
    if (adopt) {
        const AdoptionResult adopted = AdoptSavedGames(m_logic, settings, folders.leftBehind);
        settings.SetCareerId(settings.SaveCounter());
        // The saves came with whatever their last run left unfinished.
        if (adopted.adopted > 0) TidyUniverseFolder(universe);
        if (copied && adopted.failed == 0) NoteUniverseFolderAdopted(universe, folders.leftBehind);
        const std::string told = adopted.Text(folders.leftBehind, universe);
        if (!told.empty()) {
            EndWaitCursor();
            m_logic.ShowMessage(told.c_str(), kSavedGamesTitle, 0);
            BeginWaitCursor();
        }
    }

    // Saved-game index.
    int savedGames = 0;
    switch (ReadSavedGameCount(PathJoin(universe, "quorv.qff"), savedGames)) {
    case StartupFileResult::kMissing: m_bSavesExist = 0; break;
    case StartupFileResult::kDamaged: Fatal(kSavedGamesDamaged, kReinstall);
    case StartupFileResult::kOk: m_bSavesExist = savedGames > 0 ? 1 : 0; break;
    }

    // City names: the league's own copy first, else the shipped one.
    UniverseFileResult cities = ReadCityNameFile(cityNames, settings, m_blocks.cityNames, m_blocks.cityAbbrevs);
    if (cities == UniverseFileResult::kMissing)
        cities =
            ReadCityNameFile(InstallPath(install, "cities.qdt"), settings, m_blocks.cityNames, m_blocks.cityAbbrevs);
    if (cities == UniverseFileResult::kMissing) Fatal(kInstallFileMissing, kReinstall);
    if (cities != UniverseFileResult::kOk) Fatal(kCityNamesDamaged, kReinstall);

    InstallFileResult market =
        ReadCityMarketFile(InstallPath(install, kCityMarketFileName), settings.CityCount(), m_blocks.cities);
    if (!market.Ok()) Fatal(market.text, kInstallMessageTitle);

    UniverseFileResult nicks = ReadNicknameFile(nicknames, settings);
    if (nicks == UniverseFileResult::kMissing) nicks = ReadNicknameFile(InstallPath(install, "nicks.qdt"), settings);
    if (nicks == UniverseFileResult::kMissing) Fatal(kInstallFileMissing, kReinstall);
    if (nicks != UniverseFileResult::kOk) Fatal(kNicknamesDamaged, kReinstall);

    // Name-library counts.
    SetLibraryFolder(install);
    HMODULE first = LoadLibraryA(settings.Path(UniverseSettings::kFirstNameLibraryPath));
    if (!first) Fatal(kLibraryText, kLibraryTitle);
    for (int k = 0; k < 4; ++k) m_logic.m_nFirstNameCount[k] = LibraryCount(first, static_cast<UINT>(1000 * k + 999));
    FreeLibrary(first);
    HMODULE last = LoadLibraryA(settings.Path(UniverseSettings::kLastNameLibraryPath));
    if (!last) Fatal(kLibraryText, kLibraryTitle);
    m_logic.m_nLastNameCount[0] = LibraryCount(last, 999);
    m_logic.m_nLastNameCount[1] = LibraryCount(last, 9999);
    FreeLibrary(last);

    // States, home towns, play calls and injuries.
    InstallTables tables{m_blocks.states,    m_blocks.stateNames,  m_blocks.stateAbbrevs, m_blocks.homeTowns,
                         m_blocks.playCalls, m_blocks.injuryTypes, m_blocks.injuryNames,  *m_blocks.counts};
    InstallFileResult rest = ReadStateToInjuryFiles(install, tables);
    if (!rest.Ok()) Fatal(rest.text, kInstallMessageTitle);
    m_logic.Attach(m_blocks);

    m_nRosterSortColumn = 1;
    m_nRosterView = 0;
    m_nShowGamesMode = 0;
    m_nStepInterval = 3000;
    std::memcpy(m_nPositionGroup, kPositionGroups, sizeof m_nPositionGroup);
    std::memcpy(m_nNewPlayerPosition, kNewPlayerPositions, sizeof m_nNewPlayerPosition);

    m_pRosterCommands = new CRosterCommandsDlg;
    m_pSimulation = new CSimulationDlg;
    m_pGameOptionsList = new CGameOptionsListDlg;
    m_pEmail = new CEmailDlg;
    m_pAlmanac = new CAlmanacDlg;
    for (int i = 0; i < 5; ++i) {
        CommandWindow(i)->m_bCreated = 0;
        CommandWindow(i)->m_pColors = m_pColors;
    }
    EndWaitCursor();
}
