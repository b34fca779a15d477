#pragma once
// An update beside a scratch updater folder and an installed game in a scratch install folder,
// registered in a registry of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "updater/UpdateInstaller.h"

using Bytes = std::vector<unsigned char>;

inline Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

inline Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class UpdaterTest : public ::testing::Test {
protected:
    const Bytes kNewGame = BytesOf("the game, release 4.0c"), kNewEditor = BytesOf("the editor, release 4.0c");
    const Bytes kOldGame = BytesOf("the game, release 4.0b"), kOldEditor = BytesOf("the editor, release 4.0b");

    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
            ("qrv_updater_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        update = (root / "update").string();
        install = (root / "install").string();
        std::filesystem::create_directories(update);
        std::filesystem::create_directories(install);
        WriteFileBytes(PathJoin(update, "Quorv4"), kNewGame);
        WriteFileBytes(PathJoin(update, "QRVPEdit"), kNewEditor);
        WriteFileBytes(PathJoin(update, CUpdateInstaller::kManifestName),
                       BytesOf(CUpdateInstaller::ManifestLine("Quorv4", kNewGame) + "\n" +
                               CUpdateInstaller::ManifestLine("QRVPEdit", kNewEditor) + "\n"));
        WriteFileBytes(Installed("Quorv4"), kOldGame);
        WriteFileBytes(Installed("QRVPEdit"), kOldEditor);
        setenv("QRV_REGISTRY_ROOT", (root / "registry").string().c_str(), 1);
        ASSERT_TRUE(Registry::WriteString(HKEY_LOCAL_MACHINE, CUpdateInstaller::kInstallKey,
                                          CUpdateInstaller::kInstallValue, install));
        headless::Reset();
    }
    void TearDown() override {
        headless::Reset();
        unsetenv("QRV_REGISTRY_ROOT");
        std::filesystem::remove_all(root);
    }

    std::string Installed(const std::string& name) const { return PathJoin(install, name); }
    // The names in the install folder, sorted.
    std::vector<std::string> InstallFolderNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(install)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    void ExpectOldPair() const {
        EXPECT_EQ(ReadFileBytes(Installed("Quorv4")), kOldGame);
        EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit")), kOldEditor);
    }

    std::filesystem::path root;
    std::string update, install;
};

// An installer whose chosen replacement fails, as a full disk or a busy file would make it.
class FailingInstaller : public CUpdateInstaller {
public:
    explicit FailingInstaller(std::string failFor) : m_failFor(std::move(failFor)) {}

protected:
    bool Replace(const std::string& staged, const std::string& target) override {
        if (target.size() >= m_failFor.size() &&
            target.compare(target.size() - m_failFor.size(), m_failFor.size(), m_failFor) == 0)
            return false;
        return CUpdateInstaller::Replace(staged, target);
    }

private:
    std::string m_failFor;
};
