// The road a user takes through the program: a new game from the shipped installation, one stage
// played from the week scoreboard, the game saved, loaded by a freshly started program and
// saved again to the same bytes, and its save deleted with its game texts. Also the stage bar
// by phase and a failed new game that leaves the league in play.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ShellFixture.h"
#include "app/LeagueYear.h"
#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "league/Random.h"
#include "platform/ToolBar.h"
#include "season/WeekScoreboardDlg.h"
#include "storage/DeleteSavedGamesDlg.h"
#include "storage/GameTextViewerDlg.h"
#include "storage/NewGameOptionsDlg.h"
#include "storage/SaveGameAsDlg.h"
#include "storage/SaveIndexList.h"

namespace {

constexpr int kYes = 1036;  // the message dialog's Yes

using Bytes = std::vector<char>;
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

class GameFlowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (IsSkipped()) return;
        Register();
        ASSERT_EQ(Start(), -1);
        SeedRandom(20240611);
    }

    CWnd* StageButton(int n) { return Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1) + n - 1); }

    // New Game through Ctrl+N: a name, "Begin without Draft", OK.
    void NewGame() {
        headless::Driver options;
        options.Type(CNewGameOptionsDlg::kFirstNameId, "Lee").Click(CNewGameOptionsDlg::kDraftNoneId).End(IDOK);
        ASSERT_TRUE(Frame()->TranslateKey('N', true, false, false));
        app->OnIdle(0);
    }

    std::string Universe() const { return universe; }
};

TEST_F(GameFlowTest, NewGameOneStageSaveLoadAndDelete) {
    CMainFrame* frame = Frame();
    CFootball* view = View();
    CToolBar& bar = frame->m_wndToolBar;
    app->OnIdle(0);
    EXPECT_FALSE(bar.IsButtonEnabled(ID_FILE_OPEN));
    EXPECT_FALSE(bar.IsButtonEnabled(ID_DELETE_GAME));

    // ---- New Game ----
    NewGame();
    ASSERT_EQ(view->m_bGameLoaded, 1);
    EXPECT_EQ(view->m_bInGameBackground, 1);
    EXPECT_EQ(view->m_bHasSave, 0);
    EXPECT_EQ(headless::WaitCursorDepth(), 0);
    LeagueState& state = *view->m_blocks.state;
    EXPECT_EQ(state.Phase(), 0);
    EXPECT_EQ(state.Stage(), 1);
    const std::string year = std::to_string(state.Year());
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1).rfind("Year: " + year + ", Preseason", 0), 0u);
    for (UINT id : {ID_FILE_NEW, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_ROSTER_COMMANDS, ID_SIMULATION_COMMANDS})
        EXPECT_TRUE(bar.IsButtonEnabled(id)) << id;
    EXPECT_FALSE(bar.IsButtonEnabled(ID_FILE_OPEN));
    EXPECT_FALSE(bar.IsButtonEnabled(ID_DELETE_GAME));
    ASSERT_TRUE(StageButton(1)->IsWindowVisible());
    EXPECT_EQ(StageButton(1)->GetWindowText(), "Simulation Window");
    EXPECT_TRUE(StageButton(1)->IsWindowEnabled());
    EXPECT_FALSE(StageButton(2)->IsWindowVisible());
    EXPECT_FALSE(StageButton(3)->IsWindowVisible());

    // ---- One stage from the week scoreboard, with every game's log and box score kept ----
    int games = 0;
    for (int t = 0; t < 32; ++t) {
        const ScheduleEntry& e = view->m_blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(t, 0))];
        games += e.HasGame() && (e.Site() == 1 || (e.Site() >= 2 && t < e.Opponent()));
    }
    ASSERT_GT(games, 0);
    view->m_blocks.settings->SetGameLogs(2);
    view->m_blocks.settings->SetBoxScores(2);
    headless::Click(frame->m_wndDlgBar, static_cast<int>(IDC_STAGE_BUTTON1));
    CSimulationDlg& sim = *view->m_pSimulation;
    ASSERT_TRUE(sim.IsWindowVisible());
    int gamesListed = 0;
    std::string shownCaption;
    headless::Driver board;
    board
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<CWeekScoreboardDlg&>(w);
            gamesListed = dlg.m_list.GetItemCount();
            shownCaption = dlg.GetWindowText();
            EXPECT_FALSE(dlg.GetDlgItem(CWeekScoreboardDlg::IDC_SIM_SELECTED)->IsWindowEnabled());
        })
        .Click(CWeekScoreboardDlg::IDC_SIM_WEEK)
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<CWeekScoreboardDlg&>(w);
            EXPECT_FALSE(dlg.GetDlgItem(CWeekScoreboardDlg::IDC_SIM_WEEK)->IsWindowEnabled());
            for (int i = 0; i < dlg.m_list.GetItemCount(); ++i) {
                EXPECT_EQ(dlg.m_list.GetItemText(i, CWeekScoreboardDlg::kColSim), "2");
                EXPECT_EQ(dlg.m_list.GetItemText(i, CWeekScoreboardDlg::kColBox), "0");
            }
        })
        .ClickRow(CWeekScoreboardDlg::IDC_GAMES, 0, CWeekScoreboardDlg::kColBox)
        .End(IDOK);
    headless::Driver boxScore;
    boxScore.End(IDOK);
    headless::ClickRow(*view->m_pSimulation, CSimulationDlg::IDC_COMMANDS, 0);
    EXPECT_TRUE(board.Taken());
    EXPECT_TRUE(boxScore.Taken()) << "the Box link opens the game's box score";
    EXPECT_EQ(shownCaption, year + " Season, Exhibition Week 1");
    EXPECT_EQ(gamesListed, games);
    EXPECT_EQ(state.Stage(), 2);
    EXPECT_EQ(state.Phase(), 0);
    for (int t = 0; t < 32; ++t) {
        const ScheduleEntry& e = view->m_blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(t, 0))];
        EXPECT_EQ(e.Played(), e.HasGame()) << t;
    }
    EXPECT_EQ(view->m_blocks.counts->GameLogEntries(), games);
    LVCOLUMN col;
    char header[80] = {};
    col.mask = LVCF_TEXT;
    col.pszText = header;
    col.cchTextMax = sizeof header;
    sim.m_lstLastStage.GetColumn(0, &col);
    EXPECT_EQ(std::string(header), "Exhibition Week 1, " + year);
    EXPECT_EQ(sim.m_lstStandings.GetItemCount(), 4);

    // ---- Save: the first save of a new game asks for a description ----
    headless::Driver describe;
    describe.Type(CSaveGameAsDlg::kDescriptionId, "Flow league").End(IDOK);
    ASSERT_TRUE(frame->TranslateKey('S', true, false, false));
    ASSERT_TRUE(describe.Taken());
    EXPECT_EQ(view->m_bHasSave, 1);
    EXPECT_EQ(view->m_bSavesExist, 1);
    const std::string save = view->m_blocks.settings->Path(UniverseSettings::kCurrentSavePath);
    const std::string key = save.substr(save.size() - 8);
    const Bytes game = ReadAll(save + ".qga"), book = ReadAll(save + ".qrc");
    ASSERT_FALSE(game.empty());
    // The Simulation window still shows the stage just played, not the season's greeting.
    auto lastStageHeader = [&col, &header](CSimulationDlg& w) {
        header[0] = '\0';
        w.m_lstLastStage.GetColumn(0, &col);
        return std::string(header);
    };
    EXPECT_EQ(lastStageHeader(sim), "Exhibition Week 1, " + year);
    const size_t players = view->m_blocks.players.size();

    // ---- A freshly started program loads it ----
    app.reset();
    headless::Reset();
    ASSERT_EQ(Start(), -1);
    frame = Frame();
    view = View();
    app->OnIdle(0);
    EXPECT_EQ(view->m_bSavesExist, 1);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), "Select New Game or Load Game to Begin");
    EXPECT_TRUE(frame->m_wndToolBar.IsButtonEnabled(ID_FILE_OPEN));
    headless::Driver choose;
    choose.DoubleClickRow(SaveIndexList::kListId, 0);
    ASSERT_TRUE(frame->TranslateKey('L', true, false, false));
    ASSERT_EQ(view->m_bGameLoaded, 1);
    EXPECT_EQ(view->m_bHasSave, 1);
    EXPECT_EQ(view->m_bInGameBackground, 1);
    EXPECT_EQ(view->m_blocks.state->Stage(), 2);
    EXPECT_EQ(view->m_blocks.players.size(), players);
    EXPECT_EQ(view->m_blocks.counts->GameLogEntries(), games);
    EXPECT_EQ(view->m_blocks.settings->Path(UniverseSettings::kCurrentSavePath), save);
    EXPECT_EQ(lastStageHeader(*view->m_pSimulation), "Exhibition Week 1, " + year);
    // Saving it again writes the same league, byte for byte.
    ASSERT_TRUE(frame->TranslateKey('S', true, false, false));
    EXPECT_TRUE(ReadAll(save + ".qga") == game);
    EXPECT_TRUE(ReadAll(save + ".qrc") == book);
    EXPECT_EQ(lastStageHeader(*view->m_pSimulation), "Exhibition Week 1, " + year);

    // ---- Delete Game removes exactly its files (with its game texts) ----
    std::vector<std::string> expected;
    int texts = 0;
    for (const std::string& n : Names(Universe())) {
        const bool text = EndsWith(n, ".qlg") || EndsWith(n, ".qbx");
        texts += text;
        if (!text && n.rfind(key + ".", 0) != 0) expected.push_back(n);
    }
    EXPECT_EQ(texts, 2 * games);
    headless::Driver remove;
    remove.SelectRow(SaveIndexList::kListId, 0).Click(CDeleteSavedGamesDlg::kDeleteLogsId).Click(IDOK).End(IDCANCEL);
    headless::Driver confirm;
    confirm.End(kYes);
    app->OnIdle(0);
    ASSERT_TRUE(frame->m_wndToolBar.PressButton(ID_DELETE_GAME));
    EXPECT_EQ(Names(Universe()), expected);
    EXPECT_EQ(view->m_bSavesExist, 0);
    EXPECT_EQ(view->m_bHasSave, 0);
    EXPECT_EQ(view->m_bGameLoaded, 1) << "the league in play stays";
    EXPECT_EQ(view->m_blocks.counts->GameLogEntries(), 0);
    app->OnIdle(0);
    EXPECT_FALSE(frame->m_wndToolBar.IsButtonEnabled(ID_DELETE_GAME));
    EXPECT_FALSE(frame->m_wndToolBar.IsButtonEnabled(ID_FILE_OPEN));
}

TEST_F(GameFlowTest, AFailedNewGameLeavesTheLeagueInPlay) {
    NewGame();
    CFootball* view = View();
    ASSERT_EQ(view->m_bGameLoaded, 1);
    const std::string save = view->m_blocks.settings->Path(UniverseSettings::kCurrentSavePath);
    const size_t players = view->m_blocks.players.size();
    const int counter = view->m_blocks.settings->SaveCounter();
    std::filesystem::remove(InstallFile("players.qdt"));

    headless::Driver options;
    options.Type(CNewGameOptionsDlg::kFirstNameId, "Kim").End(IDOK);
    headless::Driver confirm;
    confirm.End(kYes);
    EXPECT_TRUE(Frame()->TranslateKey('N', true, false, false));  // no exit
    ASSERT_FALSE(headless::Messages().empty());
    EXPECT_EQ(headless::Messages().back().title, "Please Reinstall Game");
    EXPECT_EQ(headless::Messages().back().text, "The data file containing player records is missing");
    EXPECT_EQ(view->m_bGameLoaded, 1);
    EXPECT_EQ(view->m_blocks.players.size(), players);
    EXPECT_EQ(view->m_blocks.settings->Path(UniverseSettings::kCurrentSavePath), save);
    EXPECT_EQ(view->m_blocks.settings->SaveCounter(), counter);
    EXPECT_EQ(headless::WaitCursorDepth(), 0);
}

// "Save Game and Exit" ends the program only once the league is saved: a cancelled Save As or a
// save that fails keeps the game running, with a message.
TEST_F(GameFlowTest, SaveGameAndExitEndsOnlyWhenTheGameWasSaved) {
    NewGame();
    auto told = [] {
        for (const auto& m : headless::Messages())
            if (m.title == "Save Game and Exit") return true;
        return false;
    };
    {
        headless::Driver exitDialog;
        exitDialog.Click(3);
        headless::Driver describe;
        describe.End(IDCANCEL);
        Frame()->SendMessage(WM_CLOSE);
        EXPECT_TRUE(describe.Taken());
    }
    ASSERT_NE(app->m_pMainWnd, nullptr) << "a cancelled save ended the program";
    EXPECT_EQ(View()->m_bGameLoaded, 1);
    EXPECT_TRUE(told());

    headless::Driver describe;
    describe.Type(CSaveGameAsDlg::kDescriptionId, "Exit league").End(IDOK);
    ASSERT_TRUE(Frame()->TranslateKey('S', true, false, false));
    const std::string save = View()->m_blocks.settings->Path(UniverseSettings::kCurrentSavePath);
    // The game file cannot be replaced: a folder stands in its place.
    std::filesystem::remove(save + ".qga");
    std::filesystem::create_directory(save + ".qga");
    headless::Reset();
    {
        headless::Driver exitDialog;
        exitDialog.Click(3);
        Frame()->SendMessage(WM_CLOSE);
    }
    ASSERT_NE(app->m_pMainWnd, nullptr) << "a failed save ended the program";
    EXPECT_TRUE(told());

    std::filesystem::remove(save + ".qga");
    headless::Driver exitDialog;
    exitDialog.Click(3);
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(save + ".qga"));
}

// A window that always keeps one message of its own waiting: each delivery posts the next, so
// every pump of the queue delivers a batch and leaves one behind. It counts the deliveries that
// came while the wait cursor of the New Game build was up.
class WaitingMessageProbe : public CWnd {
public:
    static constexpr UINT kProbe = WM_USER + 77;
    int delivered = 0, duringBuild = 0;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg != kProbe) return CWnd::WindowProc(msg, wParam, lParam);
        ++delivered;
        if (headless::WaitCursorDepth() > 0) ++duringBuild;
        if (delivered < 50000) PostMessage(kProbe);
        return 0;
    }
};

// The build of a new league handles no waiting message or input: nothing can start New Game,
// Load or Exit again in the middle of it.
TEST_F(GameFlowTest, NewGameTakesNoMessagesWhileItBuilds) {
    WaitingMessageProbe probe;
    ASSERT_TRUE(probe.Create("probe", "", WS_CHILD, CRect(0, 0, 1, 1), Frame(), 4242));
    probe.PostMessage(WaitingMessageProbe::kProbe);
    NewGame();
    ASSERT_EQ(View()->m_bGameLoaded, 1);
    EXPECT_GT(probe.delivered, 0) << "the options screen's own loop delivers them";
    EXPECT_EQ(probe.duringBuild, 0);
    probe.DestroyWindow();
}

// Every phase's captions; only the in-season button has a step this program carries out.
TEST_F(GameFlowTest, StageButtonsByPhase) {
    NewGame();
    CFootball* view = View();
    struct Case {
        int phase;
        const char* captions[3];
        const char* status;
    };
    const Case cases[] = {
        {2, {"Simulation Window", "", ""}, ", Week: "},
        {3, {"End Season", "", ""}, ", End Season"},
        {4, {"Set Ticket Prices", "Import Draft", "Begin Free Agency"}, ", Before Free Agency"},
        {5, {"View Draft Preview", "Continue Free Agency", ""}, ", Free Agency Stage: "},
        {6, {"Continue Draft", "", ""}, ", In Amateur Draft"},
        {7, {"Begin Training Camp", "", ""}, ", Before Training Camp"},
        {9, {"Begin Amateur Draft", "", ""}, ", Before Amateur Draft"},
        {10, {"Begin Staff Hiring", "Make Stadium Proposal", "Choose New Team"}, ", Staff Hiring Stage: "},
        {11, {"", "", ""}, ", Retired"},
    };
    for (const Case& c : cases) {
        view->m_blocks.state->SetPhase(c.phase);
        view->m_blocks.state->SetSubStage(1);
        view->m_blocks.state->SetStage(c.phase == 2 ? 12 : 1);
        app->OnIdle(0);
        EXPECT_NE(Frame()->m_wndStatusBar.GetPaneText(1).find(c.status), std::string::npos) << c.phase;
        for (int n = 1; n <= 3; ++n) {
            CWnd* b = StageButton(n);
            const std::string caption = c.captions[n - 1];
            EXPECT_EQ(b->IsWindowVisible() != FALSE, !caption.empty()) << c.phase << " " << n;
            if (caption.empty()) continue;
            EXPECT_EQ(b->GetWindowText(), caption);
            // Enabled exactly when the program carries out the step.
            EXPECT_EQ(b->IsWindowEnabled() != FALSE, CLeagueYear::Available(view->m_blocks, n)) << c.phase << " " << n;
        }
    }
}

}  // namespace
