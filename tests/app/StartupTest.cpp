// The program's start-up over a temporary installation: what a fresh start shows, and every
// missing or damaged file ending the program with its message and exit code 1.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "ShellFixture.h"
#include "TestByteFile.h"
#include "app/AlmanacDlg.h"
#include "app/DebugWordDlg.h"
#include "app/GameOptionsListDlg.h"
#include "app/ShellResources.h"
#include "platform/FileOps.h"
#include "platform/ProgramIcon.h"
#include "platform/ToolBar.h"
#include "storage/NewGameOptionsDlg.h"
#include "storage/SaveDelete.h"
#include "storage/SaveIndex.h"
#include "storage/SaveGameAsDlg.h"
#include "storage/SaveIndexList.h"

namespace {
void Overwrite(const std::string& path, const char* bytes, size_t n, size_t at = 0) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    f.write(bytes, static_cast<std::streamsize>(n));
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file and folder under the folder: its size and time, or with `bytes` its content.
std::map<std::string, std::string> Tree(const std::string& folder, bool bytes = false) {
    std::map<std::string, std::string> tree;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(e.path(), folder).string();
        const auto time = std::filesystem::last_write_time(e.path()).time_since_epoch().count();
        if (e.is_directory()) tree[name + "/"] = std::to_string(time);
        else tree[name] = bytes ? Read(e.path().string()) : std::to_string(e.file_size()) + " " + std::to_string(time);
    }
    return tree;
}

// A new league begun through Ctrl+N and saved through Ctrl+S under the description.
void NewGameSaved(ShellTest& t, const char* description) {
    headless::Driver options;
    options.Type(CNewGameOptionsDlg::kFirstNameId, "Lee").Click(CNewGameOptionsDlg::kDraftNoneId).End(IDOK);
    ASSERT_TRUE(t.Frame()->TranslateKey('N', true, false, false));
    ASSERT_EQ(t.View()->m_bGameLoaded, 1);
    headless::Driver describe;
    describe.Type(CSaveGameAsDlg::kDescriptionId, description).End(IDOK);
    ASSERT_TRUE(t.Frame()->TranslateKey('S', true, false, false));
    ASSERT_TRUE(describe.Taken());
}
}  // namespace

TEST_F(ShellTest, WithoutARegisteredInstallationTheProgramEndsWithItsMessage) {
    EXPECT_EQ(Start(), 1);
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Please Reinstall Game");
    EXPECT_EQ(headless::Messages()[0].text, "The Vennick Edition was not properly installed.");
    EXPECT_TRUE(headless::Messages()[0].ownDialog);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(headless::WaitCursorDepth(), 0);
}

TEST_F(ShellTest, MissingOrDamagedInstallFilesEndTheProgram) {
    struct Case {
        const char* what;
        std::function<void(ShellTest&)> damage;
        const char* title;
        const char* text;
    };
    const char* missing = "A data file shipped with the game is missing";
    auto remove = [](const char* name) {
        return [name](ShellTest& t) { std::filesystem::remove(t.InstallFile(name)); };
    };
    auto spoil = [](const char* name) { return [name](ShellTest& t) { Overwrite(t.InstallFile(name), "X", 1, 15); }; };
    auto universe = [](const char* name, const char* signature) {
        return [name, signature](ShellTest& t) {
            Paths::EnsureFolder(t.universe);
            ByteFile().Signature(signature).Word(5).Save(t.UniverseFile(name));
        };
    };
    const Case cases[] = {
        {"no city names", remove("cities.qdt"), "Please Reinstall Game", missing},
        {"city names", spoil("cities.qdt"), "Please Reinstall Game", "The city name database has been corrupted"},
        {"no market file", remove("metrofile.qdt"), "Please Reinstall Game", missing},
        {"market file", spoil("metrofile.qdt"), "Please Reinstall Game",
         "The city information database has been corrupted"},
        {"no nicknames", remove("nicks.qdt"), "Please Reinstall Game", missing},
        {"nicknames", spoil("nicks.qdt"), "Please Reinstall Game", "The team name database has been corrupted"},
        {"states", spoil("states.qdt"), "Please Reinstall Game", "The state information database has been corrupted"},
        {"home towns", spoil("hometowns.qdt"), "Please Reinstall Game", "The home town database has been corrupted"},
        {"play calls", spoil("playcall.qdt"), "Please Reinstall Game", "The play calling database has been corrupted"},
        {"no injuries", remove("injuries.qdt"), "Please Reinstall Game", missing},
        {"injuries", spoil("injuries.qdt"), "Please Reinstall Game",
         "The injury information database has been corrupted"},
        {"first names", remove("Givenset.txt"), "Unable to Load Library",
         "Check to ensure there is adequate hard disk space available."},
        {"last names", remove("Surnset.txt"), "Unable to Load Library",
         "Check to ensure there is adequate hard disk space available."},
        {"history", universe("quorv.qgr", "GMRecsDataFile05"), "Please Reinstall Game",
         "The General Manager Records database has been corrupted"},
        {"saved games", universe("quorv.qff", "SaveGmDataFile4x"), "Please Reinstall Game",
         "The Saved Game database has been corrupted"},
        // The league's own copy decides even when the shipped one is sound.
        {"universe nicknames", universe("quorv.qni", "NicknaDataFileXX"), "Please Reinstall Game",
         "The team name database has been corrupted"},
        {"universe city names", universe("quorv.qcy", "citynaDataFile04"), "Please Reinstall Game",
         "The city name database has been corrupted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Register();
        c.damage(*this);
        EXPECT_EQ(Start(), 1);
        ASSERT_EQ(headless::Messages().size(), 1u);
        EXPECT_EQ(headless::Messages()[0].title, c.title);
        EXPECT_EQ(headless::Messages()[0].text, c.text);
        EXPECT_EQ(app->m_pMainWnd, nullptr);
    }
}

TEST_F(ShellTest, AFreshStartShowsTheTitleScreenReadyForANewGame) {
    Register();
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(headless::Messages().empty());
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    CFootball* view = View();
    ASSERT_NE(view, nullptr);

    // Caption, place and size on the 1024 x 768 screen.
    EXPECT_EQ(frame->GetWindowText(), "Quorvane Football: The Vennick Edition");
    // Its windows carry the desktop entry's icon, from the install folder, in every size.
    std::vector<std::string> icons;
    for (int size : ProgramIcon::kSizes) icons.push_back(ProgramIcon::FileOf(install, "quorv4", size));
    EXPECT_EQ(ProgramIcon::Current(), icons);
    for (const std::string& icon : icons) EXPECT_TRUE(Paths::FileExists(icon)) << icon;
    EXPECT_TRUE(frame->IsWindowVisible());
    CRect r;
    frame->GetWindowRect(&r);
    EXPECT_EQ(r, CRect(128, 84, 128 + 768, 84 + 599));

    // The league is not there yet: the title picture, the stage pane's greeting, no stage button.
    EXPECT_EQ(view->m_bGameLoaded, 0);
    EXPECT_EQ(view->m_bInGameBackground, 0);
    EXPECT_TRUE(view->m_bmpTitle.IsCreated());
    EXPECT_EQ(view->m_bmpTitle.GetBitmapDimension(), CSize(700, 494));
    app->OnIdle(0);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), "Select New Game to Begin");
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "For Help, press F1 from any screen");
    const char* captions[3] = {"Begin Expansion Draft", "Continue Staff Hiring", "Make Stadium Proposal"};
    for (int i = 0; i < 3; ++i) {
        CWnd* b = frame->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1) + i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetWindowText(), captions[i]);
        EXPECT_FALSE(b->IsWindowVisible());
    }

    // The tool bar: twelve buttons of 16 x 15, two separators; only what works now is enabled.
    CToolBar& bar = frame->m_wndToolBar;
    EXPECT_EQ(bar.GetCount(), 14);
    EXPECT_EQ(bar.GetButtonSize(), CSize(16, 15));
    EXPECT_NE(bar.GetStrip(), nullptr);
    EXPECT_TRUE(bar.GetBarStyle() & CBRS_TOOLTIPS);
    EXPECT_EQ(CToolBar::ToolTipOf(ID_APP_ABOUT), "About QRV");
    for (UINT id : {ID_FILE_NEW, ID_GAME_COMMANDS, ID_HELP_FINDER, ID_APP_ABOUT})
        EXPECT_TRUE(bar.IsButtonEnabled(id)) << id;
    for (UINT id : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_DELETE_GAME, ID_ROSTER_COMMANDS,
                    ID_SIMULATION_COMMANDS, ID_EMAIL_WINDOW, ID_RECORD_BOOK})
        EXPECT_FALSE(bar.IsButtonEnabled(id)) << id;
    // The menu and the accelerators follow the same rules.
    ASSERT_NE(frame->GetMenu(), nullptr);
    EXPECT_EQ(frame->GetMenu()->GetMenuString(ID_FILE_OPEN), "&Load Game");
    EXPECT_FALSE(frame->GetMenu()->GetMenuState(ID_FILE_NEW) & MF_GRAYED);
    EXPECT_TRUE(frame->GetMenu()->GetMenuState(ID_FILE_OPEN) & MF_GRAYED);

    // The five command windows exist, hidden; only Game Commands shows one now.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(view->CommandWindow(i), nullptr);
        EXPECT_EQ(view->CommandWindow(i)->m_bCreated, 1);
        EXPECT_FALSE(view->CommandWindow(i)->IsWindowVisible());
    }
    EXPECT_TRUE(bar.PressButton(ID_GAME_COMMANDS));
    EXPECT_TRUE(view->m_pGameOptionsList->IsWindowVisible());
    EXPECT_EQ(view->m_pGameOptionsList->m_list.GetItemCount(), 4);
    EXPECT_EQ(view->m_pGameOptionsList->m_list.GetItemText(3, 0), "Edit Global Options");
    // Without a league the team tables hold the nickname file's names and home cities.
    const UniverseSettings& s = *view->m_blocks.settings;
    EXPECT_STREQ(view->m_pAlmanac->m_szTeamNames[5], s.Nickname(5));
    EXPECT_EQ(view->m_pAlmanac->m_nTeamCities[5], s.HomeCity(5));
    EXPECT_FALSE(bar.PressButton(ID_ROSTER_COMMANDS));
}

TEST_F(ShellTest, SavedGamesAddLoadGameToTheGreeting) {
    Register();
    Paths::EnsureFolder(universe);
    ASSERT_TRUE(ByteFile().Signature("SaveGmDataFile04").Word(5).Save(UniverseFile("quorv.qff")));
    ASSERT_EQ(Start(), -1);
    app->OnIdle(0);
    EXPECT_EQ(View()->m_bSavesExist, 1);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(1), "Select New Game or Load Game to Begin");
}

// The program was stopped in a save: the start finishes the save its journal names and
// removes what other writes left unfinished.
TEST_F(ShellTest, StartingFinishesAnInterruptedSaveAndClearsLeftovers) {
    Register();
    Paths::EnsureFolder(universe);
    auto write = [this](const char* name, const std::string& text) {
        std::ofstream(UniverseFile(name), std::ios::binary) << text;
    };
    write("00000004.qga", "old game");
    write("00000004.qrc", "new book");  // renamed before the program stopped
    write("00000004.qga.tmpQ1w2E3", "new game");
    write("00000004.qjn", "00000004.qga.tmpQ1w2E3\r\n00000004.qrc.tmpR4t5Y6\r\n");
    write("00000009.qga.tmpAAAAAA", "a save that never got its journal");
    write("00000009.qlo.copy1234", "half a copy");
    write("quorv.qgr.tmp000000", "records never finished");
    write("00000009.notes", "not ours");
    ASSERT_EQ(Start(), -1);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(universe))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // The running game holds the universe's lock file.
    EXPECT_EQ(names, (std::vector<std::string>{"00000004.qga", "00000004.qrc", "00000009.notes", "quorv.lck"}));
    std::ifstream game(UniverseFile("00000004.qga"));
    std::string text;
    std::getline(game, text);
    EXPECT_EQ(text, "new game");
}

TEST_F(ShellTest, AnEmptySavedGameIndexMeansNoSaves) {
    Register();
    Paths::EnsureFolder(universe);
    ASSERT_TRUE(ByteFile().Signature("SaveGmDataFile04").Word(0).Save(UniverseFile("quorv.qff")));
    ASSERT_EQ(Start(), -1);
    EXPECT_EQ(View()->m_bSavesExist, 0);
}

TEST_F(ShellTest, ResizingRebuildsThePictureButMakesNoSecondSetOfWindows) {
    Register();
    ASSERT_EQ(Start(), -1);
    CFootball* view = View();
    CCommandWindow* first = view->CommandWindow(0);
    const size_t children = view->GetChildren().size();
    Frame()->MoveWindow(0, 0, 500, 400);
    Frame()->MoveWindow(0, 0, 0, 0);  // minimised: nothing is rebuilt
    Frame()->MoveWindow(0, 0, 900, 700);
    EXPECT_EQ(view->GetChildren().size(), children);
    EXPECT_EQ(view->CommandWindow(0), first);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(view->m_rcBackground, client);
    // The canvas in the DC is the view's own, alive as long as the DC.
    ASSERT_EQ(view->m_dcBackground.GetCurrentBitmap(), &view->m_bmpBackground);
    EXPECT_EQ(view->m_bmpBackground.GetBitmapDimension(), client.Size());
}

TEST_F(ShellTest, ClosingAsksAndEscapeKeepsTheGameRunning) {
    Register();
    ASSERT_EQ(Start(), -1);
    {
        headless::Driver exitDialog;
        exitDialog.End(IDCANCEL);
        Frame()->SendMessage(WM_CLOSE);
    }
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->IsWindowVisible());
    headless::Driver exitDialog;
    exitDialog.Click(3);  // Save Game and Exit: no game, nothing is written
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_FALSE(Paths::FileExists(UniverseFile("quorv.qff")));
}

TEST_F(ShellTest, HiddenCommandsComeFromTheirKeys) {
    Register();
    ASSERT_EQ(Start(), -1);
    // F7 opens the debug word dialog even without a league; there it shows nothing.
    headless::Driver debug;
    debug.Type(CDebugWordDlg::kWordId, "Glibnox").End(IDOK);
    EXPECT_TRUE(Frame()->TranslateKey(VK_F7, false, false, false));
    EXPECT_TRUE(debug.Taken());
    EXPECT_TRUE(headless::Messages().empty());
    // Ctrl+Shift+F10 needs a league.
    headless::Reset();
    EXPECT_TRUE(Frame()->TranslateKey(VK_F10, true, true, false));
    EXPECT_TRUE(headless::ModalRuns().empty());
}

// A league begun, played into and saved writes only in the user's data folder: the install
// folder (a build folder a clean rebuild deletes, or a read-only system folder) stays as it was.
TEST_F(ShellTest, PlayingAndSavingWriteNothingInTheInstallFolder) {
    Register();
    const auto before = Tree(install);
    ASSERT_EQ(Start(), -1);
    NewGameSaved(*this, "Mine");
    app.reset();
    EXPECT_EQ(Tree(install), before);
    EXPECT_TRUE(Paths::FileExists(UniverseFile("quorv.qff")));
    EXPECT_TRUE(Paths::FileExists(UniverseFile("quorv.qgr")));
}

// Earlier builds kept the universe in the install folder: the first start takes every file of it
// over into the user's folder (saves with their index, records, the change log, files of any
// other name), says so, and changes nothing there; later starts leave it alone.
TEST_F(ShellTest, AUniverseFolderLeftInTheInstallFolderIsTakenOverOnce) {
    Register();
    ASSERT_EQ(Start(), -1);
    NewGameSaved(*this, "Old league");
    app.reset();
    std::ofstream(UniverseFile("change.log"), std::ios::binary) << "CHANGE: Al Abel QB (WR)\r\n\r\n";
    std::ofstream(UniverseFile("quorv.qzz"), std::ios::binary) << "a file of a later kind";
    const std::string old = PathJoin(install, "universe");
    std::filesystem::rename(universe, old);
    const auto left = Tree(old, true);

    headless::Reset();
    ASSERT_EQ(Start(), -1);
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Saved Games");
    EXPECT_NE(headless::Messages()[0].text.find(old + " was copied to " + universe), std::string::npos)
        << headless::Messages()[0].text;
    EXPECT_EQ(Tree(old, true), left) << "nothing changed where the saves were";
    const auto taken = Tree(universe, true);
    for (const auto& [name, bytes] : left) {
        if (name == "quorv.qff") continue;  // written anew, entry by entry
        EXPECT_EQ(taken.count(name) ? taken.at(name) : "(missing)", bytes) << name;
    }
    app->OnIdle(0);
    EXPECT_EQ(View()->m_bSavesExist, 1);
    headless::Driver choose;
    std::string listed;
    choose.Do([&](CWnd& w) { listed = static_cast<CListCtrl*>(w.GetDlgItem(SaveIndexList::kListId))->GetItemText(0, 0); })
        .DoubleClickRow(SaveIndexList::kListId, 0);
    ASSERT_TRUE(Frame()->TranslateKey('L', true, false, false));
    EXPECT_EQ(View()->m_bGameLoaded, 1);
    EXPECT_NE(listed.find("Old league"), std::string::npos) << listed;

    app.reset();
    headless::Reset();
    std::filesystem::remove(UniverseFile("change.log"));
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(headless::Messages().empty());
    EXPECT_FALSE(Paths::FileExists(UniverseFile("change.log"))) << "taken over once only";
}

// A delete stopped after its entry went is finished at the next start; a file that still cannot
// be removed then is named in one message, and goes at a later start.
TEST_F(ShellTest, AStoppedDeleteIsFinishedAtTheStartAndWhatStaysIsNamed) {
    Register();
    ASSERT_EQ(Start(), -1);
    NewGameSaved(*this, "Deleted");
    app.reset();
    const std::string mark = FormatDeleteMark("00000001", false);
    std::ofstream(UniverseFile("00000001.qdl"), std::ios::binary) << mark;
    {
        CLeagueLogic logic;
        ASSERT_EQ(RemoveSaveIndexEntry(logic, UniverseFile("quorv.qff"), 0), SaveIndexResult::kOk);
    }
    ASSERT_TRUE(Paths::FileExists(UniverseFile("00000001.qga")));

    headless::Reset();
    FileOps::Fault fault;
    fault.at = 1;
    fault.kinds = FileOps::kUnlink;
    fault.sticky = true;
    FileOps::SetFault(fault);
    ASSERT_EQ(Start(), -1);
    FileOps::ClearFault();
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Delete Game Error");
    EXPECT_NE(headless::Messages()[0].text.find("00000001.qga: "), std::string::npos) << headless::Messages()[0].text;
    EXPECT_TRUE(Paths::FileExists(UniverseFile("00000001.qga")));

    app.reset();
    headless::Reset();
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(headless::Messages().empty());
    for (const char* ext : {".qga", ".qrc", ".qck", ".qdl"})
        EXPECT_FALSE(Paths::FileExists(UniverseFile((std::string("00000001") + ext).c_str()))) << ext;
}
