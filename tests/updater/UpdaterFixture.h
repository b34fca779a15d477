#pragma once
// An update beside a scratch updater folder and an installed game in a scratch install folder,
// registered in a registry of their own. The update is signed with a key made for the tests,
// which the installers the tests make trust; the installed game was updated once before, so its
// folder holds the backups of that update too.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "updater/UpdateCrypto.h"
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

// A signing key pair of the tests' own.
struct TestKey {
    UpdateCrypto::PublicKey publicKey{};
    Bytes secretKey;
    TestKey() { UpdateCrypto::NewKeyPair(publicKey, secretKey); }
};

// The release key of the tests: the one their installers trust.
inline const TestKey& ReleaseKey() {
    static const TestKey key;
    return key;
}

class UpdaterTest : public ::testing::Test {
protected:
    const Bytes kNewGame = BytesOf("the game, release 4.0c"), kNewEditor = BytesOf("the editor, release 4.0c");
    const Bytes kOldGame = BytesOf("the game, release 4.0b"), kOldEditor = BytesOf("the editor, release 4.0b");
    const Bytes kBackupGame = BytesOf("the game, release 4.0a"), kBackupEditor = BytesOf("the editor, release 4.0a");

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
        WriteManifest(ReleaseKey());
        WriteFileBytes(Installed("Quorv4"), kOldGame);
        WriteFileBytes(Installed("QRVPEdit"), kOldEditor);
        WriteFileBytes(Installed("Quorv4.bak"), kBackupGame);
        WriteFileBytes(Installed("QRVPEdit.bak"), kBackupEditor);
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

    // The manifest of the programs beside the updater as they are now, signed with the key
    // (nullptr: not signed; no signature file).
    void WriteManifest(const TestKey* key) {
        const std::string manifest = CUpdateInstaller::ManifestLine("Quorv4", ReadFileBytes(PathJoin(update, "Quorv4"))) +
            "\n" + CUpdateInstaller::ManifestLine("QRVPEdit", ReadFileBytes(PathJoin(update, "QRVPEdit"))) + "\n";
        WriteFileBytes(PathJoin(update, CUpdateInstaller::kManifestName), BytesOf(manifest));
        const std::string signature = PathJoin(update, CUpdateInstaller::kSignatureName);
        std::filesystem::remove(signature);
        if (key) WriteFileBytes(signature, UpdateCrypto::Sign(manifest, key->secretKey));
    }
    void WriteManifest(const TestKey& key) { WriteManifest(&key); }
    // A program of the update replaced and listed anew in the manifest, which keeps the
    // signature it had: what anyone can do without the release key.
    void ReplaceAndListAnew(const std::string& name, const Bytes& bytes) {
        const Bytes signature = ReadFileBytes(PathJoin(update, CUpdateInstaller::kSignatureName));
        WriteFileBytes(PathJoin(update, name), bytes);
        WriteManifest(nullptr);
        WriteFileBytes(PathJoin(update, CUpdateInstaller::kSignatureName), signature);
    }

    std::string Installed(const std::string& name) const { return PathJoin(install, name); }
    // Every file of the install folder and its bytes.
    std::map<std::string, Bytes> InstallFolder() const {
        std::map<std::string, Bytes> files;
        for (const auto& e : std::filesystem::directory_iterator(install))
            files[e.path().filename()] = ReadFileBytes(e.path().string());
        return files;
    }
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

// An installer whose chosen replacements fail, as a full disk or a busy file would make them.
class FailingInstaller : public CUpdateInstaller {
public:
    // Replacing a file whose path ends in the text fails from the given time on (1: every time).
    struct Rule {
        std::string pathEnd;
        int fromTime = 1;
        int times = 0;
    };
    explicit FailingInstaller(std::string failFor) : FailingInstaller(std::vector<Rule>{{std::move(failFor)}}) {}
    explicit FailingInstaller(std::vector<Rule> rules, bool removeFails = false)
        : CUpdateInstaller(ReleaseKey().publicKey), m_rules(std::move(rules)), m_removeFails(removeFails) {}

protected:
    bool Replace(const std::string& staged, const std::string& target) override {
        for (Rule& rule : m_rules)
            if (EndsWith(target, rule.pathEnd) && ++rule.times >= rule.fromTime) return false;
        return CUpdateInstaller::Replace(staged, target);
    }
    bool Remove(const std::string& path) override { return !m_removeFails && CUpdateInstaller::Remove(path); }

private:
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    std::vector<Rule> m_rules;
    bool m_removeFails;
};
