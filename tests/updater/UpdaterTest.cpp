// The updater: its hash and manifest, the update of the installed pair, the failures that leave
// the pair as it was, and its window's messages and one attempt.
#include <gtest/gtest.h>

#include <algorithm>

#include "UpdaterFixture.h"
#include "updater/InstallUpdateDlg.h"
#include "updater/Sha256.h"

namespace {

using Outcome = CUpdateInstaller::Outcome;

TEST(Sha256, KnownDigests) {
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first padded block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sha256::Hex(BytesOf(c.text)), c.digest) << c.text.size();
}

TEST(UpdateManifest, ListsExactlyTheTwoPrograms) {
    const std::string game = CUpdateInstaller::ManifestLine("Quorv4", BytesOf("g"));
    const std::string editor = CUpdateInstaller::ManifestLine("QRVPEdit", BytesOf("e"));
    EXPECT_EQ(game.substr(64), "  1  Quorv4");
    const struct {
        std::string text;
        bool sound;
    } cases[] = {
        {game + "\n" + editor + "\n", true},
        {editor + "\r\n\r\n" + game, true},
        {game + "\n", false},
        {game + "\n" + game + "\n", false},
        {game + "\n" + editor + "\n" + CUpdateInstaller::ManifestLine("Zupatch", BytesOf("z")), false},
        {game + " extra\n" + editor, false},
        {"XYZ" + game.substr(3) + "\n" + editor, false},
        {game.substr(0, 64) + "  1x  Quorv4\n" + editor, false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::vector<CUpdateInstaller::ManifestEntry> entries;
        std::string problem;
        EXPECT_EQ(CUpdateInstaller::ParseManifest(c.text, entries, &problem), c.sound) << c.text << problem;
    }
}

TEST_F(UpdaterTest, UpdatesThePairAndKeepsTheOldOne) {
    CUpdateInstaller installer;
    installer.m_strSourceFolder = update;
    ASSERT_TRUE(installer.ReadInstallFolder());
    EXPECT_EQ(installer.m_strInstallFolder, install);
    const CUpdateInstaller::Report r = installer.Install();
    ASSERT_EQ(r.outcome, Outcome::kUpdated) << r.detail;
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4")), kNewGame);
    EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit")), kNewEditor);
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4.bak")), kOldGame);
    EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit.bak")), kOldEditor);
    for (const char* name : {"Quorv4", "QRVPEdit"}) {
        struct stat st;
        ASSERT_EQ(::stat(Installed(name).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0755u) << name;
    }
    EXPECT_EQ(InstallFolderNames(), (std::vector<std::string>{"QRVPEdit", "QRVPEdit.bak", "Quorv4", "Quorv4.bak"}))
        << "no staged file is left behind";

    // A folder that never held the programs gets them too.
    std::filesystem::remove(Installed("Quorv4"));
    std::filesystem::remove(Installed("Quorv4.bak"));
    ASSERT_EQ(installer.Install().outcome, Outcome::kUpdated);
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4")), kNewGame);
}

TEST_F(UpdaterTest, NothingChangesUnlessTheUpdateIsWhole) {
    const struct {
        const char* what;
        std::function<void()> spoil;
        Outcome outcome;
    } cases[] = {
        {"the editor missing", [&] { std::filesystem::remove(PathJoin(update, "QRVPEdit")); }, Outcome::kIncomplete},
        {"the game changed", [&] { WriteFileBytes(PathJoin(update, "Quorv4"), BytesOf("a game of another make")); },
         Outcome::kIncomplete},
        {"no manifest", [&] { std::filesystem::remove(PathJoin(update, CUpdateInstaller::kManifestName)); },
         Outcome::kIncomplete},
        {"the install folder gone", [&] { std::filesystem::remove_all(install); }, Outcome::kNotInstalled},
        // A folder nobody may write in, whoever runs the tests.
        {"an install folder that cannot be written", [&] { ; }, Outcome::kCannotWrite},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        c.spoil();
        CUpdateInstaller installer;
        installer.m_strSourceFolder = update;
        ASSERT_TRUE(installer.ReadInstallFolder());
        if (c.outcome == Outcome::kCannotWrite) installer.m_strInstallFolder = "/proc/self";
        EXPECT_EQ(installer.Install().outcome, c.outcome) << c.what;
        if (c.outcome == Outcome::kNotInstalled) continue;
        ExpectOldPair();
        EXPECT_EQ(InstallFolderNames(), (std::vector<std::string>{"QRVPEdit", "Quorv4"})) << c.what;
    }
}

TEST_F(UpdaterTest, AFailureMidwayLeavesTheOldPair) {
    // The editor cannot be put in place after the game was: the game goes back to the old one.
    FailingInstaller second("/QRVPEdit");
    second.m_strSourceFolder = update;
    ASSERT_TRUE(second.ReadInstallFolder());
    const CUpdateInstaller::Report r = second.Install();
    EXPECT_EQ(r.outcome, Outcome::kCannotWrite);
    EXPECT_NE(r.detail.find("QRVPEdit"), std::string::npos) << r.detail;
    ExpectOldPair();
    for (const std::string& name : InstallFolderNames())
        EXPECT_EQ(name.find(".update-"), std::string::npos) << "staged file left: " << name;

    // The game cannot be put in place: nothing was changed.
    FailingInstaller first("/Quorv4");
    first.m_strSourceFolder = update;
    ASSERT_TRUE(first.ReadInstallFolder());
    EXPECT_EQ(first.Install().outcome, Outcome::kCannotWrite);
    ExpectOldPair();

    // A folder that held no programs holds none again.
    std::filesystem::remove(Installed("Quorv4"));
    std::filesystem::remove(Installed("Quorv4.bak"));
    EXPECT_EQ(second.Install().outcome, Outcome::kCannotWrite);
    EXPECT_FALSE(Paths::FileExists(Installed("Quorv4")));
    EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit")), kOldEditor);
}

TEST_F(UpdaterTest, WindowShowsTheOutcomeAndAllowsOneAttempt) {
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* message;
        COLORREF color;
    } cases[] = {
        {"success", [] {}, CInstallUpdateDlg::kUpdated, CInstallUpdateDlg::kSuccessColor},
        {"not installed", [&] { setenv("QRV_REGISTRY_ROOT", (root / "empty-registry").string().c_str(), 1); },
         CInstallUpdateDlg::kNotInstalled, CInstallUpdateDlg::kFailureColor},
        {"incomplete", [&] { std::filesystem::remove(PathJoin(update, "Quorv4")); }, CInstallUpdateDlg::kIncomplete,
         CInstallUpdateDlg::kFailureColor},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        c.spoil();
        CUpdateInstaller installer;
        installer.m_strSourceFolder = update;
        CInstallUpdateDlg dlg;
        dlg.m_pInstaller = &installer;
        std::string before, after;
        bool installEnabled = true, exitEnabled = false;
        headless::ColorAnswer color;
        headless::Driver d;
        d.Do([&](CWnd& w) { before = w.GetDlgItemText(CInstallUpdateDlg::IDC_MESSAGE); })
            .Click(CInstallUpdateDlg::IDC_INSTALL)
            .Do([&](CWnd& w) {
                after = w.GetDlgItemText(CInstallUpdateDlg::IDC_MESSAGE);
                installEnabled = w.GetDlgItem(CInstallUpdateDlg::IDC_INSTALL)->IsWindowEnabled() != FALSE;
                exitEnabled = w.GetDlgItem(CInstallUpdateDlg::IDC_EXIT)->IsWindowEnabled() != FALSE;
                color = headless::AskColor(*w.GetDlgItem(CInstallUpdateDlg::IDC_MESSAGE));
            })
            .End(CInstallUpdateDlg::IDC_EXIT);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.what;
        EXPECT_EQ(before, "") << c.what;
        EXPECT_EQ(after, c.message) << c.what;
        EXPECT_EQ(color.text, c.color) << c.what;
        EXPECT_FALSE(installEnabled) << c.what;
        EXPECT_TRUE(exitEnabled) << c.what;
        if (c.color == CInstallUpdateDlg::kFailureColor) ExpectOldPair();
    }
    EXPECT_EQ(CInstallUpdateDlg::MessageOf(Outcome::kCannotWrite, "/opt/q"),
              "Update failed. The programs in /opt/q could not be replaced, so they were left as they were. Please "
              "make sure you may write to that folder and start the update again.");
}

}  // namespace
