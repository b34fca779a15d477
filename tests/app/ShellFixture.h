#pragma once
// A temporary installation for the shell's tests: a copy of the install folder the build made,
// registered in a registry of its own, a data folder of its own for the universe, and the
// game's start-up run over it headless.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include "app/Football.h"
#include "app/MainFrame.h"
#include "app/Quorv4App.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

class ShellTest : public ::testing::Test {
public:
    static std::string BuiltInstall() {
        const char* env = std::getenv("QRV_INSTALL_DIR");
        return env && env[0] ? env : QRV_BUILD_INSTALL_DIR;
    }

    void SetUp() override {
        if (!Paths::FileExists(PathJoin(BuiltInstall(), "states.qdt")))
            GTEST_SKIP() << "no install folder at " << BuiltInstall();
        root = std::filesystem::temp_directory_path() /
            ("qrv_shell_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        install = (root / "install").string();
        std::filesystem::copy(BuiltInstall(), install, std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(root / "install" / "universe");
        setenv("QRV_REGISTRY_ROOT", (root / "registry").string().c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").string().c_str(), 1);
        universe = (root / "data" / "quorv4" / "universe").string();
        headless::Reset();
    }

    void TearDown() override {
        app.reset();
        headless::Reset();
        unsetenv("QRV_REGISTRY_ROOT");
        unsetenv("XDG_DATA_HOME");
        if (!root.empty()) std::filesystem::remove_all(root);
    }

    void Register() {
        ASSERT_TRUE(Registry::WriteString(HKEY_LOCAL_MACHINE, "Software\\Marrowick Software\\The Vennick Edition",
                                          "Full Path", install));
    }
    std::string InstallFile(const std::string& name) const { return PathJoin(install, name); }
    std::string UniverseFile(const std::string& name) const { return PathJoin(universe, name); }

    // Runs the program's start-up; the exit code it ended with, or -1 when it is running.
    int Start() {
        app = std::make_unique<CQuorv4App>();
        try {
            return app->InitInstance() ? -1 : 0;
        } catch (const ProcessExit& e) {
            return e.code;
        }
    }

    // A small league in the running program: 32 teams in their home cities and no players, in
    // the 2024 preseason with team 3 the user's, shown as loaded.
    void LoadSmallLeague() {
        CFootball& view = *View();
        LeagueBlocks& b = view.m_blocks;
        b.NewGame();
        LeagueState& s = *b.state;
        s.SetYear(2024);
        s.SetPhase(kPhasePreseason);
        s.SetStage(kStageFirstExhibition);
        s.SetUserTeam(3);
        s.SetTeamCount(32);
        for (int t = 0; t < 32; ++t) b.teams[static_cast<size_t>(t)].SetCity(b.settings->HomeCity(t));
        view.m_logic.Attach(b);
        view.m_bGameLoaded = 1;
        view.m_bInGameBackground = 1;
    }

    CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(app ? app->m_pMainWnd : nullptr); }
    CFootball* View() const { return Frame() ? dynamic_cast<CFootball*>(Frame()->GetActiveView()) : nullptr; }

    std::filesystem::path root;
    std::string install;
    std::string universe;  // the user's universe folder
    std::unique_ptr<CQuorv4App> app;
};
