#pragma once
// A small installation for the editor's tests: the files the editor reads, copied from the
// install folder the build made into a scratch folder, registered in a registry of its own, with
// a data folder of its own for the universe.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "league/PlayerFile.h"
#include "league/PlayerFileCodes.h"
#include "editor/program/EditorInstall.h"
#include "editor/program/TileCombo.h"
#include "platform/GdiObjects.h"
#include "platform/Headless.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

inline std::string BuiltInstallFolder() {
    const char* env = std::getenv("QRV_INSTALL_DIR");
    return env && env[0] ? env : QRV_BUILD_INSTALL_DIR;
}

class EditorTest : public ::testing::Test {
protected:
    static constexpr const char* kFiles[] = {"nicks.qdt",     "cities.qdt",  "states.qdt",
                                             "Schoolset.txt", "Townset.txt", "players.qdt"};

    void SetUp() override {
        if (!Paths::FileExists(PathJoin(BuiltInstallFolder(), "players.qdt")))
            GTEST_SKIP() << "no install folder at " << BuiltInstallFolder();
        root = std::filesystem::temp_directory_path() /
            ("qrv_editor_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        install = (root / "install").string();
        std::filesystem::create_directories(install);
        for (const char* f : kFiles)
            std::filesystem::copy_file(PathJoin(BuiltInstallFolder(), f), PathJoin(install, f));
        setenv("QRV_REGISTRY_ROOT", (root / "registry").string().c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").string().c_str(), 1);
        ASSERT_TRUE(Registry::WriteString(HKEY_LOCAL_MACHINE, EditorStartup::kInstallKey, EditorStartup::kInstallValue,
                                          install));
        headless::Reset();
        EditorStartupFailure failure;
        ASSERT_TRUE(EditorStartup::Load(installData, failure)) << failure.text;
        SetLibraryFolder(install);
        // The tile pictures, so that drawing finds them without the install folder's copies.
        RegisterPicture(CTileCombo::kNumberedTilePicture, BitmapData(230, 44));
        RegisterPicture(CTileCombo::kPositionTilePicture, BitmapData(224, 88));
    }

    void TearDown() override {
        headless::Reset();
        ClearRegisteredPictures();
        unsetenv("QRV_REGISTRY_ROOT");
        unsetenv("XDG_DATA_HOME");
        if (!root.empty()) std::filesystem::remove_all(root);
    }

    std::string File(const std::string& name) const { return (root / name).string(); }
    std::string InstalledPool() const { return PathJoin(install, "players.qdt"); }

    std::filesystem::path root;
    std::string install;
    EditorInstall installData;
};

// A valid player of the regular pool at a position.
inline PlayerFileRecord SamplePlayer(int id, int position) {
    PlayerFileRecord r;
    r.Clear();
    r.SetId(id);
    r.SetUniformNumber(12);
    r.SetLastNameLength(5);
    r.SetFirstNameLength(3);
    r.SetPosition(position);
    r.SetPositionGroup(PlayerFileCodes::GroupOf(position));
    r.SetHeight(75);
    r.SetWeight(230);
    r.SetBirthday(315);
    r.SetBirthYear(1978);
    r.SetState(1);
    r.SetHomeTown(1);
    r.SetCollege(3);
    r.SetTeamBeforeDraft(5);
    r.SetTeamBeforeSeason(5);
    r.SetTier(2);
    return r;
}
