/*
 * Checks path joining, the choice of the user's data folder, and the Windows-style file calls for
 * attributes, copying and deleting. The fixture gives each test an empty folder below the system's
 * temporary folder and removes it afterwards. The universe folder test changes environment
 * variables, which the whole process shares, so it saves them first and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Paths.h"

namespace {

class PathsTest : public ::testing::Test {
protected:
    // The running test's name is part of the folder name, so two tests of this fixture do not
    // share a folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
        (std::string("qrv-paths-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // Clears what a run that ended early may have left behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // Entries cannot be removed from a folder its owner may not write to, so the owner's
        // rights are given back first. The top folder comes before the loop because the iterator
        // has to read it.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        for (auto& e : std::filesystem::recursive_directory_iterator(dir))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir);
    }
    std::string P(const std::string& name) { return (dir / name).string(); }
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST(Paths, JoinUsesOneSlashAndKeepsNames) {
    EXPECT_EQ(PathJoin("/opt/game", "Givenset.dll"), "/opt/game/Givenset.dll");
    // A slash at the end of one part and at the start of the next become one.
    EXPECT_EQ(PathJoin("/opt/game/", "/universe"), "/opt/game/universe");
    // An empty part adds no slash, so a bare name stays relative; the list form below skips empty
    // parts as well.
    EXPECT_EQ(PathJoin("", "quorv.qgr"), "quorv.qgr");
    EXPECT_EQ(PathJoin("/", "x"), "/x");
    EXPECT_EQ(PathJoin({"/a", "", "B", "c.QDT"}), "/a/B/c.QDT");
}

// The universe is the user's data folder: XDG_DATA_HOME when it is an absolute path, else the
// home folder's ~/.local/share, else the account's home folder.
TEST_F(PathsTest, UniverseFolderIsTheUsersDataFolder) {
    struct Saved {
        const char* name;
        // Tells a variable that was not set from one set to an empty string, so that it can be
        // unset again.
        bool set;
        std::string value;
    } saved[] = {{"XDG_DATA_HOME", false, ""}, {"HOME", false, ""}};
    // The values are copied into strings because a pointer from getenv may not survive the setenv
    // calls below.
    for (Saved& v : saved)
        if (const char* old = std::getenv(v.name)) v.set = true, v.value = old;

    ::setenv("HOME", P("home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", P("data").c_str(), 1);
    EXPECT_EQ(Paths::UniverseFolder(), P("data") + "/quorv4/universe");
    ::setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
    EXPECT_EQ(Paths::UniverseFolder(), P("home") + "/.local/share/quorv4/universe");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Paths::UniverseFolder(), P("home") + "/.local/share/quorv4/universe");
    ::unsetenv("HOME");
    // The account's home folder differs from machine to machine, so only the shape is checked: an
    // absolute path with the usual ending.
    const std::string account = Paths::UniverseFolder();
    EXPECT_EQ(account.front(), '/') << account;
    EXPECT_NE(account.find("/.local/share/quorv4/universe"), std::string::npos) << account;

    // The checks above are EXPECTs, which do not leave the test on failure, so this restoring step
    // is still reached.
    for (const Saved& v : saved)
        if (v.set) ::setenv(v.name, v.value.c_str(), 1);
        else ::unsetenv(v.name);
}

TEST_F(PathsTest, EnsureFolderCreatesParentsAndRefusesFiles) {
    EXPECT_TRUE(Paths::EnsureFolder(P("a/b/c")));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    std::ofstream(dir / "file") << "x";
    // A plain file stands where a parent folder would be needed.
    EXPECT_FALSE(Paths::EnsureFolder(P("file/sub")));
}

TEST_F(PathsTest, AttributesDeleteAndCopy) {
    EXPECT_EQ(GetFileAttributesA(P("none").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(dir.c_str()), FILE_ATTRIBUTE_DIRECTORY);
    // The carriage return shows that a copy moves bytes as they are, without changing line ends.
    std::ofstream(dir / "K.qga", std::ios::binary) << "save\r\ndata";
    EXPECT_EQ(GetFileAttributesA(P("K.qga").c_str()), FILE_ATTRIBUTE_NORMAL);

    EXPECT_TRUE(CopyFileA(P("K.qga").c_str(), P("L.qga").c_str(), FALSE));
    EXPECT_EQ(Read(P("L.qga")), "save\r\ndata");
    // The source now differs from the earlier copy, so a refused copy that wrote anyway would be
    // noticed.
    std::ofstream(dir / "K.qga", std::ios::binary) << "newer";
    EXPECT_FALSE(CopyFileA(P("K.qga").c_str(), P("L.qga").c_str(), TRUE)) << "told not to replace";
    EXPECT_EQ(Read(P("L.qga")), "save\r\ndata");
    EXPECT_TRUE(CopyFileA(P("K.qga").c_str(), P("L.qga").c_str(), FALSE));
    EXPECT_EQ(Read(P("L.qga")), "newer");
    EXPECT_FALSE(CopyFileA(P("none").c_str(), P("M.qga").c_str(), FALSE));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "M.qga"));
    EXPECT_FALSE(CopyFileA(P("K.qga").c_str(), P("no/such/folder/x").c_str(), FALSE));

    EXPECT_TRUE(DeleteFileA(P("L.qga").c_str()));
    EXPECT_FALSE(DeleteFileA(P("L.qga").c_str()));
    EXPECT_FALSE(DeleteFileA(dir.c_str())) << "folders are never deleted";
    // Counts names containing ".copy", after copies that succeeded and copies that failed, so
    // temporary files left by either would show.
    size_t leftovers = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find(".copy") != std::string::npos) ++leftovers;
    EXPECT_EQ(leftovers, 0u);
}

TEST_F(PathsTest, CopyKeepsTheProgramExecutable) {
    std::ofstream(dir / "Quorv4") << "program";
    ::chmod(P("Quorv4").c_str(), 0755);
    std::filesystem::create_directories(dir / "install");
    ASSERT_TRUE(CopyFileA(P("Quorv4").c_str(), P("install/Quorv4").c_str(), FALSE));
    struct stat st;
    ASSERT_EQ(::stat(P("install/Quorv4").c_str(), &st), 0);
    // st_mode also carries the file type; the mask leaves only the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}
