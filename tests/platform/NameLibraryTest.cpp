/*
 * Checks that named string tables, kept as tab-separated text files, can be read through the
 * Windows library calls. The fixture writes two small stores into a scratch folder and makes it
 * the library folder. The tests then load a store by name, read strings by id, or check that a bad
 * name or a bad store gives a null handle.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ScratchDir.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"

namespace {

class NameLibraryTest : public ::testing::Test {
protected:
    // Must come before `dir`, whose initializer reads its path.
    ScratchDir scratch;
    std::filesystem::path dir = scratch.path;
    void SetUp() override {
        SetLibraryFolder(dir.string());
        // Each stream is a temporary, closed at the end of its statement, so the text is on disk
        // before a test loads it. This store has Windows line ends, the next one plain ones.
        std::ofstream(dir / "Givenset.txt", std::ios::binary)
            << "# first names\r\n1\tAaron\r\n2\tBartholomew-Christopher\r\n999\t2\r\n1999\t0\r\n\r\n3\t\r\n";
        std::ofstream(dir / "Surnset.txt", std::ios::binary) << "1\tAbbott\n999\t1\n9999\t0\n";
    }
    void TearDown() override {
        // The folder setting outlives the fixture, so it is cleared for whatever test runs next.
        SetLibraryFolder("");
    }
};

}  // namespace

TEST_F(NameLibraryTest, StringsAnswerByIdWithCountsAsText) {
    HMODULE lib = LoadLibraryA("Givenset");
    ASSERT_NE(lib, nullptr);
    char buf[80];
    EXPECT_EQ(LoadStringA(lib, 1, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "Aaron");
    EXPECT_EQ(LoadStringA(lib, 999, buf, sizeof buf), 1);
    EXPECT_EQ(std::atoi(buf), 2);
    EXPECT_EQ(LoadStringA(lib, 3, buf, sizeof buf), 0) << "an empty string";
    // An empty string and a missing id both return 0, so the count alone cannot tell them apart.
    EXPECT_EQ(LoadStringA(lib, 4, buf, sizeof buf), 0) << "a missing id";
    EXPECT_STREQ(buf, "");
    EXPECT_TRUE(FreeLibrary(lib));
}

TEST_F(NameLibraryTest, LongStringsAreCutToTheBuffer) {
    HMODULE lib = LoadLibraryA("Givenset");
    ASSERT_NE(lib, nullptr);
    char buf[8];
    // Eight bytes hold seven characters and the terminator; with a size of 1 below, only the
    // terminator fits.
    EXPECT_EQ(LoadStringA(lib, 2, buf, sizeof buf), 7);
    EXPECT_STREQ(buf, "Barthol");
    EXPECT_EQ(LoadStringA(lib, 2, buf, 1), 0);
    EXPECT_STREQ(buf, "");
    FreeLibrary(lib);
}

TEST_F(NameLibraryTest, InstallPathsAsTheStartUpBuildsThemAreAccepted) {
    // There is no such .dll on disk: the folder and extension are stripped and Surnset.txt is
    // read.
    std::string path = PathJoin(dir.string(), "Surnset.dll");
    HMODULE lib = LoadLibraryA(path.c_str());
    ASSERT_NE(lib, nullptr);
    char buf[80];
    LoadStringA(lib, 1, buf, sizeof buf);
    EXPECT_STREQ(buf, "Abbott");
    FreeLibrary(lib);
    HMODULE plainDll = LoadLibraryA("Surnset.DLL");
    EXPECT_NE(plainDll, nullptr);
    FreeLibrary(plainDll);
}

TEST_F(NameLibraryTest, NamesOutsideTheInstallFolderAreRefused) {
    std::filesystem::create_directories(dir / "sub");
    // A valid store, so the refusals of the names that point to it are due to the path, not to its
    // content.
    std::ofstream(dir / "sub" / "Givenset.txt") << "1\tX\n";
    const std::string refused[] = {
        "",          "../Givenset", "sub/Givenset", (dir / "sub" / "Givenset.dll").string(), "/etc/passwd", "Given set",
        "Schoolset",  // not installed
    };
    for (const auto& name : refused) EXPECT_EQ(LoadLibraryA(name.c_str()), nullptr) << name;
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST_F(NameLibraryTest, MalformedStoresAreRefusedWhole) {
    // The first line is good, yet the one bad line makes the whole load fail.
    std::ofstream(dir / "Townset.txt") << "1\tAbilene\nnot a line\n";
    EXPECT_EQ(LoadLibraryA("Townset"), nullptr);
    std::ofstream(dir / "Townset.txt") << "99999999\tHuge\n";
    EXPECT_EQ(LoadLibraryA("Townset"), nullptr);
    SetLibraryFolder("");
    EXPECT_EQ(LoadLibraryA("Givenset"), nullptr) << "no install folder yet";
}
