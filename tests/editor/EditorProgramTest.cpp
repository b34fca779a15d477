// The editor's main window over the test installation: its start-up refusals, the questions it
// asks, adding players, and the whole road from the shipped pool through an edit and a save
// under a new name to a new league built from that file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "EditorFixture.h"
#include "ai/StaffHiring.h"
#include "app/BatchStartUp.h"
#include "editor/program/ChoosePlayerDlg.h"
#include "editor/program/MiscDataDlg.h"
#include "editor/program/PlayerEditorDlg.h"
#include "editor/program/PlayerInfoDlg.h"
#include "franchise/CityMarket.h"
#include "franchise/SeasonTickets.h"
#include "league/Random.h"
#include "storage/NewLeague.h"

namespace {

using Main = CPlayerEditorDlg;
using Bytes = std::vector<char>;

// Reads in binary so that two files can be compared byte for byte. A file that cannot be opened
// gives an empty result and no error. The empty braces stand for the end-of-stream iterator.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Where a test uses drivers, the first one built plays the main window and the others follow in
// the order in which the windows and questions come up. The window's state is copied with Look at
// chosen points between the commands; files and tables are checked after DoModal has returned.
class EditorProgramTest : public EditorTest {
protected:
    // What the main window shows: the current file, the count, and which commands are enabled.
    struct Shown {
        std::string file, count;
        bool save = false, saveAs = false, stats = false, add = false, edit = false;
    };
    // Takes a snapshot and does not keep the window, because the controls have to be read while
    // the screen is open and their state changes as commands run.
    static Shown Look(CWnd& w) {
        Shown s;
        s.file = w.GetDlgItemText(Main::IDC_CURRENT_FILE);
        s.count = w.GetDlgItemText(Main::IDC_PLAYER_COUNT);
        s.save = w.GetDlgItem(Main::IDC_SAVE)->IsWindowEnabled() != FALSE;
        s.saveAs = w.GetDlgItem(Main::IDC_SAVE_UNDER_NEW_NAME)->IsWindowEnabled() != FALSE;
        s.stats = w.GetDlgItem(Main::IDC_STATISTICS)->IsWindowEnabled() != FALSE;
        s.add = w.GetDlgItem(Main::IDC_ADD_TO_PLAYER_POOL)->IsWindowEnabled() != FALSE;
        s.edit = w.GetDlgItem(Main::IDC_EDIT_PLAYER)->IsWindowEnabled() != FALSE;
        return s;
    }
};

// Each case starts from a whole installation, damages one thing and expects the start to be
// refused with IDABORT, exit code 1 and exactly one message. Missing and damaged files have
// different texts, so the cases also check that the two are told apart.
TEST_F(EditorProgramTest, StartUpRefusesAMissingOrDamagedInstallation) {
    // Opening for both reading and writing keeps the rest of the file, where writing alone would
    // empty it. One byte at the start is overwritten, so the length stays the same.
    auto corrupt = [&](const std::string& path) {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.put('X');
    };
    const struct {
        const char* what;
        // Stored as a function and run later, because the damage has to be done after the case's
        // own SetUp has made the folders.
        std::function<void()> spoil;
        const char* text;
    } cases[] = {
        {"no registry value", [&] { setenv("QRV_REGISTRY_ROOT", File("empty-registry").c_str(), 1); },
         "The Vennick Edition was not properly installed."},
        {"no nickname file", [&] { std::filesystem::remove(PathJoin(install, "nicks.qdt")); },
         "A data file shipped with the game is missing"},
        {"damaged nickname file", [&] { corrupt(PathJoin(install, "nicks.qdt")); },
         "The team name database has been corrupted"},
        {"damaged league copy of the nicknames",
         [&] {
             // The shipped nickname file stays whole in this case: a bad copy in the universe
             // folder is enough to refuse the start. The copy has just these 16 characters and
             // nothing after them.
             std::filesystem::create_directories(installData.universeFolder);
             std::ofstream(PathJoin(installData.universeFolder, "quorv.qni")) << "NicknaDataFile04";
         },
         "The team name database has been corrupted"},
        {"damaged city-name file", [&] { corrupt(PathJoin(install, "cities.qdt")); },
         "The city name database has been corrupted"},
        {"no state file", [&] { std::filesystem::remove(PathJoin(install, "states.qdt")); },
         "A data file shipped with the game is missing"},
        {"damaged state file", [&] { corrupt(PathJoin(install, "states.qdt")); },
         "The state information database has been corrupted"},
    };
    for (const auto& c : cases) {
        // The test framework has already called SetUp once and calls TearDown once at the end, so
        // tearing down first keeps the calls paired. The pair also undoes the last case's damage,
        // including the changed registry variable, and clears its message.
        TearDown();
        SetUp();
        c.spoil();
        Main dlg;
        EXPECT_EQ(dlg.DoModal(), IDABORT) << c.what;
        EXPECT_EQ(dlg.m_nExitCode, 1) << c.what;
        ASSERT_EQ(headless::Messages().size(), 1u) << c.what;
        EXPECT_EQ(headless::Messages()[0].title, "Please Reinstall Game") << c.what;
        EXPECT_EQ(headless::Messages()[0].text, c.text) << c.what;
    }
}

// The edit is followed through the window, the saved file and the league built from it. The slot
// ties them together, since the player keeps the same table index throughout. The drivers are
// built in the order their windows open: open, Choose Player, Player Information, save.
TEST_F(EditorProgramTest, ShippedPoolEditedSavedUnderANewNameMakesTheNewLeague) {
    // Read before the editor runs, to show afterwards that the installed pool is unchanged to the
    // byte.
    const Bytes installedBefore = ReadAll(InstalledPool());
    CPlayerFile pool;
    ASSERT_TRUE(pool.Read(InstalledPool()));
    int slot = 0;  // the first quarterback of the regular pool: Choose Player's first entry
    while (!(pool.m_players[static_cast<size_t>(slot)].Position() == 1 &&
             !pool.m_players[static_cast<size_t>(slot)].InDraftPool()))
        ++slot;
    const std::string saved = File("edited.qdt");

    Shown opened, afterEdit, afterSave;
    Main dlg;
    headless::Driver main;
    main.Click(Main::IDC_OPEN)
        .Do([&](CWnd& w) { opened = Look(w); })
        .Click(Main::IDC_EDIT_PLAYER)
        .Do([&](CWnd& w) { afterEdit = Look(w); })
        .Click(Main::IDC_SAVE_UNDER_NEW_NAME)
        .Do([&](CWnd& w) { afterSave = Look(w); })
        .End(Main::IDC_EXIT);
    headless::Driver open;
    open.ChooseFile(InstalledPool());
    headless::Driver choose;
    choose.End(CChoosePlayerDlg::IDC_EDIT_PLAYER).End(CChoosePlayerDlg::IDC_DONE);
    headless::Driver info;
    info.Type(CPlayerInfoDlg::IDC_LAST_NAME, "Quorvington").Type(CPlayerInfoDlg::IDC_WEIGHT, "277").End(IDOK);
    headless::Driver saveAs;
    saveAs.ChooseFile(saved);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // No message also means no question at exit: the edit had been saved under the new name, so
    // nothing was left to lose.
    EXPECT_TRUE(headless::Messages().empty()) << headless::Messages().front().text;

    EXPECT_EQ(opened.file, InstalledPool());
    EXPECT_EQ(opened.count, std::to_string(pool.m_nPlayers));
    EXPECT_TRUE(opened.saveAs && opened.stats && opened.add && opened.edit);
    EXPECT_FALSE(afterEdit.save) << "the installed file is never saved over";
    EXPECT_EQ(afterSave.file, saved);
    EXPECT_FALSE(afterSave.save);
    EXPECT_EQ(ReadAll(InstalledPool()), installedBefore);

    CPlayerFile edited;
    ASSERT_TRUE(edited.Read(saved));
    EXPECT_EQ(edited.LastName(slot), "Quorvington");
    EXPECT_EQ(edited.m_players[static_cast<size_t>(slot)].Weight(), 277);
    // Makes the same edit by hand on the pool read at the start. If both then encode to the same
    // bytes, the editor changed those fields and nothing more.
    pool.m_players[static_cast<size_t>(slot)].SetWeight(277);
    pool.SetNames(slot, "Quorvington", pool.FirstName(slot).c_str());
    EXPECT_EQ(edited.Encode(), pool.Encode()) << "nothing else changed";

    // A new league from the saved file has the edited player.
    LeagueBlocks view;
    NewLeagueRequest request;
    // Uses the full install folder the build made, since the scratch copy holds just six files for
    // the editor. The universe goes under the scratch root, which TearDown removes.
    ASSERT_TRUE(LoadInstallForNewLeague(view, request, BuiltInstallFolder(), File("universe")));
    request.playerFilePath = saved;
    request.choices.firstName = "Pat";
    request.choices.lastName = "Quill";
    request.choices.draftMode = 3;
    request.draftRun = InitialDraftRun::kComputer;
    NewLeagueServices services;
    services.hireStaff = &HireNewLeagueStaff;
    services.updateCityMarkets = &UpdateCityMarkets;
    services.sellSeasonTickets = &SellSeasonTickets;
    // A fixed seed, set before the build, makes its random choices the same in every run.
    SeedRandom(7);
    LeagueBlocks aside;
    // The league is built in aside and not in view, so the checks at the end read aside.
    PrepareAside(view, aside);
    const NewLeagueOutcome out = BuildNewLeague(aside, request, services);
    ASSERT_TRUE(out.ok) << out.failure.text << " " << out.failure.detail;
    EXPECT_STREQ(aside.lastNames[static_cast<size_t>(slot)].c_str(), "Quorvington");
    EXPECT_EQ(aside.players[static_cast<size_t>(slot)].Weight(), 277);
}

// New and Open ask first once a file is open, even if nothing in it was changed; Exit asks while
// changes are unsaved. The answers come in this order: the cancelled open, the open, No to New,
// Yes and then cancel for the third open, the settings with their refusal, and No at exit. The
// exit after the save asks nothing, which leaves four messages.
TEST_F(EditorProgramTest, QuestionsBeforeWorkIsLost) {
    CPlayerFile two;
    for (int k = 0; k < 2; ++k) {
        two.m_players[static_cast<size_t>(k)] = SamplePlayer(k + 1, 1);
        two.SetNames(k, "Stone", "Kip");
    }
    const std::string path = File("two.qdt");
    ASSERT_TRUE(two.Write(path));

    Shown cancelled, afterNo, afterCancelledOpen, afterSettings, afterNoExit;
    Main dlg;
    headless::Driver main;
    main.Click(Main::IDC_OPEN)  // nothing opened yet: no question; the dialog is cancelled
        .Do([&](CWnd& w) { cancelled = Look(w); })
        .Click(Main::IDC_OPEN)
        .Click(Main::IDC_NEW_PLAYER_FILE)  // answered No
        .Do([&](CWnd& w) { afterNo = Look(w); })
        .Click(Main::IDC_OPEN)  // Yes, then the dialog is cancelled
        .Do([&](CWnd& w) { afterCancelledOpen = Look(w); })
        .Click(Main::IDC_MISCELLANEOUS)
        .Do([&](CWnd& w) { afterSettings = Look(w); })
        .End(Main::IDC_EXIT)  // unsaved: answered No
        .Do([&](CWnd& w) { afterNoExit = Look(w); })
        .Click(Main::IDC_SAVE)
        .End(Main::IDC_EXIT);  // saved: no question
    headless::Driver cancel;
    cancel.End(IDCANCEL);
    headless::Driver open;
    open.ChooseFile(path);
    headless::Driver no;
    no.Answer(IDNO);
    headless::Driver yes;
    yes.Answer(IDYES);
    // Yes only gives leave to open. This cancels the file dialog that follows, and the file
    // already open has to stay.
    headless::Driver cancelAgain;
    cancelAgain.End(IDCANCEL);
    headless::Driver settings;
    // Its two players, born in 1978, allow no first season after 2078.
    settings.Type(CMiscDataDlg::IDC_START_YEAR, "2120").End(IDOK).Type(CMiscDataDlg::IDC_START_YEAR, "2010").End(IDOK);
    // 2120 is past 1978 + 100 = 2078, so a message refuses it. The settings screen stays open and
    // its driver goes on to 2010.
    headless::Driver refusedYear;
    refusedYear.Answer(IDOK);
    headless::Driver noExit;
    noExit.Answer(IDNO);
    EXPECT_EQ(dlg.DoModal(), IDOK);

    EXPECT_EQ(cancelled.file, "");
    EXPECT_EQ(cancelled.count, "0");
    EXPECT_EQ(afterNo.file, path);
    EXPECT_EQ(afterCancelledOpen.file, path) << "a cancelled Open loads nothing";
    EXPECT_EQ(afterCancelledOpen.count, "2");
    EXPECT_TRUE(afterSettings.save) << "changed league settings can be saved";
    EXPECT_EQ(afterNoExit.file, path);
    const auto& m = headless::Messages();
    ASSERT_EQ(m.size(), 4u);
    // The first of these questions came from New and the second from Open; both have the same
    // title.
    EXPECT_EQ(m[0].title, "Confirm File Open");
    EXPECT_EQ(m[1].title, "Confirm File Open");
    EXPECT_EQ(m[2].title, "Choose New Year");
    EXPECT_NE(m[2].text.find("between 1978 and 2078"), std::string::npos) << m[2].text;
    EXPECT_EQ(m[3].title, "Confirm Exit");
    // The year is read back from disk and not from the dialog, so the Save step must have written
    // it.
    CPlayerFile back;
    ASSERT_TRUE(back.Read(path));
    EXPECT_EQ(back.m_nStartYear, 2010);
}

// Numbers run on across both pools: the draft pool player gets 1 and the regular one 2. The add
// between them is cancelled after a name was typed and leaves no player behind. As no file was
// opened, New drops the two unsaved players without asking, while Exit does ask.
TEST_F(EditorProgramTest, AddedPlayersTakeTheNextNumbers) {
    Shown afterAdd, afterCancel;
    Main dlg;
    headless::Driver main;
    main.Click(Main::IDC_ADD_TO_DRAFT_POOL)
        .Do([&](CWnd& w) { afterAdd = Look(w); })
        .Click(Main::IDC_ADD_TO_PLAYER_POOL)
        .Do([&](CWnd& w) { afterCancel = Look(w); })
        .Click(Main::IDC_ADD_TO_PLAYER_POOL)
        .End(Main::IDC_EXIT)  // unsaved players: answered No
        .Click(Main::IDC_NEW_PLAYER_FILE)  // nothing was opened: the players go without a question
        .End(Main::IDC_EXIT);
    headless::Driver first;
    int numberShown = 0;
    // The number is read before anything is typed, so it is already set when the screen opens.
    // Only the names are filled in, which means the other fields of a new player pass the checks
    // of OK as they come.
    first.Do([&](CWnd& w) { numberShown = std::atoi(w.GetDlgItemText(CPlayerInfoDlg::IDC_PLAYER_NUMBER).c_str()); })
        .Type(CPlayerInfoDlg::IDC_FIRST_NAME, "Dee")
        .Type(CPlayerInfoDlg::IDC_LAST_NAME, "Prospect")
        .End(IDOK);
    headless::Driver cancelled;
    cancelled.Type(CPlayerInfoDlg::IDC_FIRST_NAME, "Not").End(IDCANCEL);
    headless::Driver second;
    int secondNumber = 0;
    second.Do([&](CWnd& w) { secondNumber = std::atoi(w.GetDlgItemText(CPlayerInfoDlg::IDC_PLAYER_NUMBER).c_str()); })
        .Type(CPlayerInfoDlg::IDC_FIRST_NAME, "Vet")
        .Type(CPlayerInfoDlg::IDC_LAST_NAME, "Eran")
        .End(IDOK);
    // Answers the first exit. The second comes after New has emptied the table and raises no
    // question.
    headless::Driver stay;
    stay.Answer(IDNO);
    EXPECT_EQ(dlg.DoModal(), IDOK);

    EXPECT_EQ(numberShown, 1);
    EXPECT_EQ(secondNumber, 2) << "a cancelled add uses no number";
    EXPECT_EQ(afterAdd.count, "1");
    EXPECT_FALSE(afterAdd.save) << "a new file cannot be saved over anything";
    EXPECT_TRUE(afterAdd.saveAs && afterAdd.stats && afterAdd.edit);
    EXPECT_EQ(afterCancel.count, "1");
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Confirm Exit");
    // The window has closed, but the dialog object still holds its session, so the table can be
    // looked at here.
    EXPECT_FALSE(dlg.Session().m_file.m_players[0].InUse()) << "New emptied the table";
}

}  // namespace
