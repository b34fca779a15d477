// The user's universe folder: private to the user, found without HOME, never a folder relative to
// wherever the game was started, and never taken over from another user.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "league/AtomicFile.h"
#include "league/UniverseFiles.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "storage/SaveIndexAdopt.h"
#include "SavedGameFixture.h"

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

mode_t Umasked(mode_t mode) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mode & ~mask;
}

// Sets the variables for the test's length and puts them back after.
class Environment {
public:
    void Set(const char* name, const char* value) {
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name);
            m_saved[name] = old ? std::make_pair(true, std::string(old)) : std::make_pair(false, std::string());
        }
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, old] : m_saved)
            if (old.first) ::setenv(name.c_str(), old.second.c_str(), 1);
            else ::unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::pair<bool, std::string>> m_saved;
};

TEST(UniverseFolder, TheFoldersAndFilesTheGameMakesInTheDataFolderAreTheUsersAlone) {
    fixture::Scratch dir;
    Environment env;
    ASSERT_EQ(::mkdir(dir.File("mine").c_str(), 0755), 0);  // a folder the user made himself
    env.Set("XDG_DATA_HOME", dir.File("mine/data").c_str());
    const std::string universe = Paths::UniverseFolder();
    ASSERT_EQ(universe, dir.File("mine/data/quorv4/universe"));
    ASSERT_TRUE(Paths::EnsureFolder(universe));
    ASSERT_TRUE(Paths::EnsureFolder(dir.File("install/bin")));
    std::ofstream(dir.File("install/bin/shipped.qdt")) << "install data";
    ::chmod(dir.File("install/bin/shipped.qdt").c_str(), 0644);
    ASSERT_TRUE(CAtomicFile::WriteWhole(PathJoin(universe, "quorv.qgr"), "records", 7));
    ASSERT_TRUE(CAtomicFile::WriteWhole(dir.File("install/bin/written.qdt"), "data", 4));
    ASSERT_TRUE(
        CopyFileA(dir.File("install/bin/shipped.qdt").c_str(), PathJoin(universe, "00000001.qga").c_str(), FALSE));

    const struct {
        std::string path;
        mode_t mode;
    } expected[] = {
        {dir.File("mine"), 0755},  // left as the user made it
        {dir.File("mine/data"), 0700},
        {dir.File("mine/data/quorv4"), 0700},
        {universe, 0700},
        {PathJoin(universe, "quorv.qgr"), 0600},
        {PathJoin(universe, "00000001.qga"), 0600},  // a copy of a file others could read
        {dir.File("install"), Umasked(0755)},
        {dir.File("install/bin/written.qdt"), Umasked(0666)},
    };
    for (const auto& e : expected) EXPECT_EQ(ModeOf(e.path), e.mode) << e.path;
}

// The game's folder and its universe, made open to all by an earlier build, are shut to others at
// the start; the data folder around them is the user's to set and stays as it is.
TEST(UniverseFolder, TheGamesFoldersOfAnEarlierBuildAreMadePrivate) {
    fixture::Scratch dir;
    Environment env;
    env.Set("XDG_DATA_HOME", dir.File("data").c_str());
    const std::string universe = Paths::UniverseFolder();
    for (const std::string& folder : {dir.File("data"), dir.File("data/quorv4"), universe, dir.File("data/other")})
        ASSERT_EQ(::mkdir(folder.c_str(), 0755) == 0 ? ::chmod(folder.c_str(), 0755) : -1, 0) << folder;
    Paths::MakeGameFoldersPrivate(universe);
    EXPECT_EQ(ModeOf(dir.File("data")), 0755u);
    EXPECT_EQ(ModeOf(dir.File("data/other")), 0755u);
    EXPECT_EQ(ModeOf(dir.File("data/quorv4")), 0700u);
    EXPECT_EQ(ModeOf(universe), 0700u);
    // A universe folder outside the game's own is not the game's to change.
    Paths::MakeGameFoldersPrivate(dir.File("data/other"));
    EXPECT_EQ(ModeOf(dir.File("data/other")), 0755u);
}

// Without a data folder of its own and without HOME, the folder is the passwd entry's; a user
// with neither gets no folder, rather than one relative to wherever the game was started.
TEST(UniverseFolder, WithoutHomeThePasswdEntryAndWithoutEitherNone) {
    Environment env;
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", "relative/home");
    const std::string fromPasswd = Paths::UniverseFolder();
    ASSERT_FALSE(fromPasswd.empty());
    EXPECT_EQ(fromPasswd.front(), '/') << fromPasswd;
    env.Set("HOME", nullptr);
    EXPECT_EQ(Paths::UniverseFolder(), fromPasswd);
    if (::geteuid() != 0) GTEST_SKIP() << "a user without a passwd entry needs the test to run as root";

    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // No account has this id.
        if (::setuid(54321) != 0) _exit(2);
        const bool none = Paths::UniverseFolder().empty() && ChooseUniverseFolder("/opt/game").folder.empty() &&
            !Paths::EnsureFolder("");
        // Nor are the settings kept anywhere: a value cannot be written, so none lands in a
        // folder beside wherever the program was started.
        ::unsetenv("QRV_REGISTRY_ROOT");
        ::unsetenv("XDG_CONFIG_HOME");
        const bool noSettings = Registry::RootFolder().empty() &&
            !Registry::WriteString(HKEY_LOCAL_MACHINE, "Software\\Test", "Full Path", "/opt/game");
        _exit(none ? (noSettings ? 0 : 3) : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
}

// An old universe folder in the install folder is taken over only when it is the user's own;
// another user's (root's, of a system install) is left alone, and the user is told once where
// it is.
TEST(UniverseFolder, AnotherUsersOldFolderIsNotTakenAndIsNamedOnce) {
    if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user needs the test to run as root";
    fixture::Scratch dir;
    Environment env;
    env.Set("XDG_DATA_HOME", dir.File("data").c_str());
    const std::string old = dir.File("install/universe");
    ASSERT_TRUE(Paths::EnsureFolder(old));
    std::ofstream(PathJoin(old, "quorv.qff")) << "an index";

    UniverseFolderChoice choice = ChooseUniverseFolder(dir.File("install"));
    EXPECT_EQ(choice.leftBehind, old);
    EXPECT_EQ(choice.othersFolder, "");

    ASSERT_EQ(::chown(old.c_str(), 65534, 65534), 0);
    choice = ChooseUniverseFolder(dir.File("install"));
    EXPECT_EQ(choice.leftBehind, "");
    EXPECT_EQ(choice.othersFolder, old);
    ASSERT_TRUE(Paths::EnsureFolder(choice.folder));
    const std::string told = OthersUniverseFolderText(choice.folder, choice.othersFolder);
    EXPECT_NE(told.find(old), std::string::npos) << told;
    EXPECT_NE(told.find("another user"), std::string::npos) << told;
    EXPECT_EQ(OthersUniverseFolderText(choice.folder, choice.othersFolder), "") << "told once";
    EXPECT_FALSE(UniverseFolderAdopted(choice.folder, old));
}

}  // namespace
