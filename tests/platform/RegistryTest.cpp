/*
 * Checks a registry kept as files, both through the Windows calls and through the Registry and
 * CRegKey helpers. The fixture points QRV_REGISTRY_ROOT at a scratch folder before each test, so
 * every read and write lands there. Values are written, then read back through a newly opened key
 * or a helper, and some tests look at the files themselves. Failures are checked by their exact
 * error codes, since callers tell a missing value from one that is too long by them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchDir.h"
#include "platform/Registry.h"

namespace {

// Backslashes separate the parts of a key path. The capitals do not matter for finding the key
// again.
const char* kKey = "Software\\Marrowick Software\\The Vennick Edition";

class RegistryTest : public ::testing::Test {
protected:
    // A folder of this run's own: two runs of the suite at once never share a registry.
    ScratchDir scratch;
    // Built from `scratch`, so it has to be declared after it.
    std::filesystem::path root = scratch.path;
    void SetUp() override { ::setenv("QRV_REGISTRY_ROOT", root.c_str(), 1); }
    void TearDown() override { ::unsetenv("QRV_REGISTRY_ROOT"); }
    // Every file below the root, to prove nothing was written elsewhere.
    bool OnlyUnderRoot(const std::filesystem::path& p) {
        // Both paths are resolved first, so a link that leads out of the root is noticed. The
        // relative path is empty when the two cannot be related and starts with ".." when the
        // entry lies outside.
        auto rel = std::filesystem::weakly_canonical(p).lexically_relative(std::filesystem::weakly_canonical(root));
        return !rel.empty() && *rel.begin() != "..";
    }
};

}  // namespace

TEST_F(RegistryTest, InstallFolderRoundTripsAsTheProgramsReadIt) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                             &key, &disposition),
              ERROR_SUCCESS);
    // The disposition tells a key that was just made from one that was already there.
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    const char* path = "/opt/quorv4";
    // The size counts the terminating zero, and the query below expects the same count back.
    ASSERT_EQ(RegSetValueEx(key, "Full Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                            static_cast<DWORD>(std::strlen(path) + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);

    // Reading: open for KEY_READ, a 256-byte buffer.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    char buf[256];
    // `size` goes in as the room in the buffer and comes back as the bytes the value takes.
    DWORD size = sizeof buf, type = 0;
    ASSERT_EQ(RegQueryValueEx(key, "Full Path", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_STREQ(buf, "/opt/quorv4");
    EXPECT_EQ(size, std::strlen(path) + 1);
    RegCloseKey(key);

    // Key and value names ignore case.
    std::string value;
    EXPECT_TRUE(Registry::ReadString(HKEY_LOCAL_MACHINE, "software\\MARROWICK software\\the vennick edition",
                                     "full path", value));
    EXPECT_EQ(value, "/opt/quorv4");
}

TEST_F(RegistryTest, MissingKeyValueOrTooLongValueIsReported) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // A failed open leaves the handle null, so it cannot be mistaken for an open key.
    EXPECT_EQ(key, nullptr);

    // 300 characters and the terminator take 301 bytes, more than the 256 offered. The query
    // reports the size needed, so a caller could try again with a larger buffer.
    std::string longPath(300, 'x');
    ASSERT_TRUE(Registry::WriteString(HKEY_LOCAL_MACHINE, kKey, "Full Path", longPath));
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    char buf[256];
    DWORD size = sizeof buf;
    EXPECT_EQ(RegQueryValueEx(key, "Full Path", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 301u);
    // `size` now holds 301, and passing that on would claim more room than the buffer has.
    size = sizeof buf;
    EXPECT_EQ(RegQueryValueEx(key, "Other", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size),
              ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    std::string value;
    // The helper accepted the long value when writing, but reading it back reports failure instead
    // of a shortened string.
    EXPECT_FALSE(Registry::ReadString(HKEY_LOCAL_MACHINE, kKey, "Full Path", value));
}

TEST_F(RegistryTest, DwordsAndRewritesKeepOtherValues) {
    CRegKey key;
    ASSERT_EQ(key.Create(HKEY_CURRENT_USER, "Software\\Local AppWizard-Generated Applications\\Quorv4"), ERROR_SUCCESS);
    EXPECT_EQ(key.SetDWORDValue("Count", 16), ERROR_SUCCESS);
    // The values file separates fields by tabs and entries by line ends, so a backslash, tab or
    // newline inside a value has to be escaped to come back unchanged.
    EXPECT_EQ(key.SetStringValue("File1", "C:\\tab\there\nnext"), ERROR_SUCCESS);
    // The largest 32-bit value shows that the number is not cut or read as signed. File1 must
    // survive this rewrite.
    EXPECT_EQ(key.SetDWORDValue("count", 0xFFFFFFFFu), ERROR_SUCCESS);  // same value, other case
    DWORD n = 0;
    EXPECT_EQ(key.QueryDWORDValue("Count", n), ERROR_SUCCESS);
    EXPECT_EQ(n, 0xFFFFFFFFu);
    char buf[64];
    DWORD chars = sizeof buf;
    EXPECT_EQ(key.QueryStringValue("File1", buf, &chars), ERROR_SUCCESS);
    EXPECT_STREQ(buf, "C:\\tab\there\nnext");
    EXPECT_EQ(key.QueryDWORDValue("File1", n), ERROR_INVALID_PARAMETER) << "a string is not a number";
    EXPECT_EQ(key.DeleteValue("File1"), ERROR_SUCCESS);
    // The query above uses `chars` for its result too, so the room is set again.
    chars = sizeof buf;
    EXPECT_EQ(key.QueryStringValue("File1", buf, &chars), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ReadOnlyKeysRefuseWrites) {
    // Opening does not create a key, so it has to exist before the read-only open.
    ASSERT_TRUE(Registry::WriteString(HKEY_LOCAL_MACHINE, kKey, "Full Path", "/a"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD one = 1;
    EXPECT_EQ(RegSetValueEx(key, "x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(RegistryTest, KeyPathsNeverLeaveTheRoot) {
    // Split at the backslashes, each of these has a part that is "..", "." or empty, including the
    // empty part before a leading or after a trailing backslash.
    const char* hostile[] = {
        "..\\..\\..\\tmp\\escape", "Software\\..\\..\\x", "Software\\.\\x", "Software\\\\x", "\\Software", "Software\\",
    };
    for (const char* path : hostile) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_BAD_PATHNAME)
            << path;
        EXPECT_EQ(key, nullptr);
    }
    // Slashes and other bytes are just characters of a key name.
    const char* odd[] = {"/etc/passwd", "a/../../b", "tab\there", "..x"};
    for (const char* path : odd) {
        ASSERT_TRUE(Registry::WriteString(HKEY_LOCAL_MACHINE, path, "v", "1")) << path;
        std::string value;
        EXPECT_TRUE(Registry::ReadString(HKEY_LOCAL_MACHINE, path, "v", value)) << path;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        EXPECT_TRUE(OnlyUnderRoot(entry.path())) << entry.path();
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "etc"));
}

TEST_F(RegistryTest, WritesLeaveNoTemporaryFilesAndHandEditedLinesAreTolerated) {
    ASSERT_TRUE(Registry::WriteString(HKEY_LOCAL_MACHINE, kKey, "Full Path", "/games/q"));
    // A key is a folder, and its parts are stored in lower case, so every spelling of a key meets
    // in the same place.
    std::filesystem::path folder =
        root / "HKEY_LOCAL_MACHINE" / "software" / "marrowick software" / "the vennick edition";
    ASSERT_TRUE(std::filesystem::exists(folder / "values.txt"));
    // Only values.txt may be there; a temporary file left beside it would make the count 2.
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1u);

    // A set-up script may write the file by hand, with Windows line ends and junk lines.
    std::ofstream(folder / "values.txt", std::ios::binary)
        << "garbage line\r\nsz\tFull Path\t/hand/made\r\ndword\tBad\tx\r\n";
    std::string value;
    // The good line lies between two bad ones, so the reader has to skip each bad line and go on.
    // The carriage return must be dropped, or the comparison below would fail.
    EXPECT_TRUE(Registry::ReadString(HKEY_LOCAL_MACHINE, kKey, "Full Path", value));
    EXPECT_EQ(value, "/hand/made");
}
