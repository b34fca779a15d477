// The updater: its hash, signature and manifest, the update of the installed pair, the updates
// it refuses, the failures that leave the folder as it was, and its window's messages and one
// attempt.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cstdlib>

#include "UpdaterFixture.h"
#include "platform/InstallLock.h"
#include "updater/InstallUpdateDlg.h"

namespace {

using Outcome = CUpdateInstaller::Outcome;

// The digest is compared as text, so it must come out as 64 lower-case hex digits. The 1000-byte
// row runs through many blocks: with at least nine bytes of padding it needs 1009 bytes, which
// makes 16 blocks of 64.
TEST(UpdateCrypto, Sha256KnownDigests) {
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
    // A failing row is told by its length, since the last text would print a thousand letters.
    for (const auto& c : cases) EXPECT_EQ(UpdateCrypto::Sha256Hex(BytesOf(c.text)), c.digest) << c.text.size();
}

// Verification covers the exact bytes of the text and the whole signature. One added carriage
// return, another key, a signature one byte short or an empty one must each give false.
TEST(UpdateCrypto, ASignatureHoldsOnlyForItsKeyAndText) {
    const TestKey key, other;
    const std::string text = "the manifest\n";
    const Bytes signature = UpdateCrypto::Sign(text, key.secretKey);
    ASSERT_EQ(signature.size(), UpdateCrypto::kSignatureBytes);
    EXPECT_TRUE(UpdateCrypto::Verify(text, signature, key.publicKey));
    EXPECT_FALSE(UpdateCrypto::Verify(text, signature, other.publicKey));
    EXPECT_FALSE(UpdateCrypto::Verify("the manifest\r\n", signature, key.publicKey));
    EXPECT_FALSE(UpdateCrypto::Verify(text, Bytes(signature.begin(), signature.end() - 1), key.publicKey));
    EXPECT_FALSE(UpdateCrypto::Verify(text, {}, key.publicKey));
    // The public key can be worked out from the secret one, so a tool that holds only the secret
    // key file can still tell which updater its signatures will suit.
    EXPECT_EQ(UpdateCrypto::PublicKeyOf(key.secretKey), key.publicKey);
}

TEST(UpdateCrypto, SecretKeyFiles) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qrv_update_key_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id must go first: WriteSecretKey refuses a
    // path that already exists, so an old release.key would fail the first write below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "release.key").string();
    const TestKey key;
    std::string problem;
    ASSERT_TRUE(UpdateCrypto::WriteSecretKey(path, key.secretKey, problem)) << problem;
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the nine permission
    // bits, which must be exactly read and write for the owner.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "only its owner may read a secret key";
    Bytes read;
    ASSERT_TRUE(UpdateCrypto::ReadSecretKey(path, read, problem)) << problem;
    EXPECT_EQ(read, key.secretKey);
    EXPECT_FALSE(UpdateCrypto::WriteSecretKey(path, TestKey().secretKey, problem)) << "a key is never written over";
    // The refusal alone would not show that the file survived it, so the bytes on disk are
    // compared with the first key again.
    EXPECT_EQ(ReadFileBytes(path), key.secretKey);

    Bytes mixed = key.secretKey;  // another public key after the seed
    // One flipped bit in the last byte keeps the length right, so only a check of the public half
    // against the seed can find this fault.
    mixed.back() ^= 1;
    // The two bad keys fail for different reasons, one by its length and one by its content. The
    // size in the message tells which row failed.
    for (const Bytes& bad : {Bytes(key.secretKey.begin(), key.secretKey.end() - 1), mixed}) {
        const std::string badPath = (folder / "bad.key").string();
        WriteFileBytes(badPath, bad);
        EXPECT_FALSE(UpdateCrypto::ReadSecretKey(badPath, read, problem)) << bad.size();
    }
    EXPECT_FALSE(UpdateCrypto::ReadSecretKey((folder / "none.key").string(), read, problem));
    std::filesystem::remove_all(folder);
}

TEST(UpdateManifest, ListsExactlyTheTwoPrograms) {
    const std::string game = CUpdateInstaller::ManifestLine("Quorv4", BytesOf("g"));
    const std::string editor = CUpdateInstaller::ManifestLine("QRVPEdit", BytesOf("e"));
    // A line starts with the digest's 64 hex digits, so the rest begins at offset 64. The spacing
    // is pinned here because the rows below cut and rebuild lines at that offset.
    EXPECT_EQ(game.substr(64), "  1  Quorv4");
    const struct {
        std::string text;
        // Accepted are both programs in either order, with LF or CRLF ends, blank lines between
        // them and no newline after the last. Refused are a missing, repeated or third program, an
        // extra word after the name, a digest with letters that are not hex, a malformed middle
        // field and an empty text.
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
        // The parser must return false for a bad text, not merely fill in `problem`. Text and
        // problem are both printed, because the rows have no names of their own.
        EXPECT_EQ(CUpdateInstaller::ParseManifest(c.text, entries, &problem), c.sound) << c.text << problem;
    }
}

// This is the plain path the refusals and failures below depart from: the folder is read from the
// registry, both programs are replaced, and the pair that was installed becomes the .bak pair.
TEST_F(UpdaterTest, UpdatesThePairAndKeepsTheOldOne) {
    CUpdateInstaller installer(ReleaseKey().publicKey);
    installer.m_strSourceFolder = update;
    ASSERT_TRUE(installer.ReadInstallFolder());
    EXPECT_EQ(installer.m_strInstallFolder, install);
    const CUpdateInstaller::Report r = installer.Install();
    ASSERT_EQ(r.outcome, Outcome::kUpdated) << r.detail;
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4")), kNewGame);
    EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit")), kNewEditor);
    // The fixture's folder already holds .bak files with other contents, so this also shows that
    // an older backup gives way to the program just replaced.
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4.bak")), kOldGame);
    EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit.bak")), kOldEditor);
    for (const char* name : {"Quorv4", "QRVPEdit"}) {
        struct stat st;
        ASSERT_EQ(::stat(Installed(name).c_str(), &st), 0);
        // The mask takes in the set-id and sticky bits as well as the permissions, so a program
        // that came out with one of those set would fail here.
        EXPECT_EQ(st.st_mode & 07777, 0755u) << name;
    }
    // The vectors are compared in order, and upper-case R sorts before lower-case u, so QRVPEdit
    // comes ahead of Quorv4.
    EXPECT_EQ(InstallFolderNames(), (std::vector<std::string>{"QRVPEdit", "QRVPEdit.bak", "Quorv4", "Quorv4.bak"}))
        << "no staged file or second name is left behind";

    // A folder that never held the programs gets them too.
    std::filesystem::remove(Installed("Quorv4"));
    std::filesystem::remove(Installed("Quorv4.bak"));
    // The same installer object runs a second time, now with no old game to back up. A missing
    // program must not count as a failure, provided the folder itself is there.
    ASSERT_EQ(installer.Install().outcome, Outcome::kUpdated);
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4")), kNewGame);
}

TEST_F(UpdaterTest, NothingChangesUnlessTheUpdateIsWholeAndSigned) {
    const TestKey otherKey;
    const Bytes script = BytesOf("#!/bin/sh\necho hello\n");
    const struct {
        const char* what;
        // Each function runs after SetUp has rebuilt the folders. It reads the fixture's members
        // when it is called, so it spoils the new update and not one from an earlier row.
        std::function<void()> spoil;
        Outcome outcome;
        const char* program;  // the program the report names
    } cases[] = {
        {"the editor missing", [&] { std::filesystem::remove(PathJoin(update, "QRVPEdit")); }, Outcome::kIncomplete,
         ""},
        {"no manifest", [&] { std::filesystem::remove(PathJoin(update, CUpdateInstaller::kManifestName)); },
         Outcome::kIncomplete, ""},
        {"the install folder gone", [&] { std::filesystem::remove_all(install); }, Outcome::kNotInstalled, ""},
        // A folder nobody may write in, whoever runs the tests.
        {"an install folder that cannot be written", [&] { ; }, Outcome::kCannotWrite, ""},
        {"no signature", [&] { WriteManifest(nullptr); }, Outcome::kUnsigned, ""},
        {"signed by another key", [&] { WriteManifest(otherKey); }, Outcome::kNotGenuine, ""},
        {"an empty signature",
         [&] { WriteFileBytes(PathJoin(update, CUpdateInstaller::kSignatureName), {}); }, Outcome::kNotGenuine, ""},
        {"the game replaced",
         [&] { WriteFileBytes(PathJoin(update, "Quorv4"), BytesOf("a game of another make")); },
         Outcome::kNotGenuine, "Quorv4"},
        {"the game replaced by a script and listed anew", [&] { ReplaceAndListAnew("Quorv4", script); },
         Outcome::kNotGenuine, ""},
        {"the editor replaced and signed by another key",
         [&] {
             // The manifest is written after the script is in place and carries a signature by the
             // other key, so the refusal must come from the signature. It names no program, unlike
             // the row where only the game's bytes differ from the signed list and the report says
             // Quorv4.
             WriteFileBytes(PathJoin(update, "QRVPEdit"), script);
             WriteManifest(otherKey);
         },
         Outcome::kNotGenuine, ""},
    };
    for (const auto& c : cases) {
        // Each row starts from an unspoiled pair of folders. The calls stay paired with gtest's
        // own: its SetUp came before the first row, and its TearDown follows the last.
        TearDown();
        SetUp();
        // The snapshot is taken before the spoiling, so the comparison at the end is with the
        // folder as the fixture made it.
        const std::map<std::string, Bytes> before = InstallFolder();
        c.spoil();
        CUpdateInstaller installer(ReleaseKey().publicKey);
        installer.m_strSourceFolder = update;
        // This succeeds even in the row where the folder has been deleted. Reading the folder's
        // name does not check that it exists; Install finds that out and reports kNotInstalled.
        ASSERT_TRUE(installer.ReadInstallFolder());
        // Linux lets nobody create files in /proc/self, not even root, so permissions cannot make
        // this row pass by accident. The change must follow ReadInstallFolder, which sets the same
        // member.
        if (c.outcome == Outcome::kCannotWrite) installer.m_strInstallFolder = "/proc/self";
        const CUpdateInstaller::Report r = installer.Install();
        EXPECT_EQ(r.outcome, c.outcome) << c.what << ": " << r.detail;
        EXPECT_EQ(r.program, c.program) << c.what;
        // In this row the row itself removed the folder, so it cannot equal the snapshot.
        if (c.outcome == Outcome::kNotInstalled) continue;
        EXPECT_TRUE(InstallFolder() == before) << c.what << ": nothing is written";
    }
}

// An install the package manager owns is the package manager's to update: a file list naming
// the folder or a program in it (by the registry's path or the real one) keeps the updater off;
// a list of another folder does not.
TEST_F(UpdaterTest, KeepsOffAnInstallThePackageManagerOwns) {
    // The table below keeps these paths as text from before the first row, so it relies on each
    // SetUp building its folders at the same place again.
    const std::string lists = (root / "dpkg-info").string();
    const std::string link = (root / "linked").string();
    const struct {
        const char* what;
        // `line` may hold several lines of a list. The row for another folder uses two: a path
        // that merely begins with the install folder's text, and Quorv4.bak, which merely begins
        // with the game's. Both must be compared as whole paths, so neither blocks the update.
        std::string listFile, line;
        std::string registered;  // the install folder as the registry names it
        const char* package;  // empty: updated
    } cases[] = {
        {"the folder listed", "quorv4.list", install, install, "quorv4"},
        {"the game listed, a multi-arch list", "quorv4:amd64.list", PathJoin(install, "Quorv4"), install, "quorv4"},
        {"registered through a link", "quorv4.list", PathJoin(install, "QRVPEdit"), link, "quorv4"},
        {"registered with a trailing slash", "quorv4.list", install, install + "/", "quorv4"},
        {"another folder listed", "other.list", install + "-other\n" + install + "/Quorv4.bak", install, ""},
        {"not a file list", "quorv4.md5sums", install, install, ""},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        std::filesystem::create_directories(lists);
        // Creating a link that already exists throws, so this also needs TearDown to have cleared
        // the last row's link.
        std::filesystem::create_directory_symlink(install, link);
        // Each row has this list of another package as well. It names only general folders such as
        // /usr, and owning a parent folder must not count as owning the install.
        WriteFileBytes(PathJoin(lists, "base-files.list"), BytesOf("/.\n/usr\n/usr/lib\n"));
        // The telling line comes second, so a search that stopped after a list's first line would
        // miss it. The reported package is the list's file name without .list and without an
        // architecture: quorv4:amd64.list gives quorv4.
        WriteFileBytes(PathJoin(lists, c.listFile), BytesOf("/usr/share/doc/quorv4\n" + c.line + "\n"));
        const std::map<std::string, Bytes> before = InstallFolder();
        CUpdateInstaller installer(ReleaseKey().publicKey);
        installer.m_strSourceFolder = update;
        // The folder is set directly instead of through ReadInstallFolder, so that each row can
        // choose its spelling: plain, through a link or with a trailing slash.
        installer.m_strInstallFolder = c.registered;
        installer.m_strPackageLists = lists;
        const CUpdateInstaller::Report r = installer.Install();
        // An empty package name marks the rows where the update must go through.
        if (*c.package) {
            EXPECT_EQ(r.outcome, Outcome::kPackaged) << c.what << ": " << r.detail;
            EXPECT_EQ(r.program, c.package) << c.what;
            EXPECT_TRUE(InstallFolder() == before) << c.what << ": nothing is written";
        } else {
            EXPECT_EQ(r.outcome, Outcome::kUpdated) << c.what << ": " << r.detail;
        }
    }
}

// A game or an editor running from the install folder holds its lock: the update waits until
// they are closed, and changes nothing meanwhile.
TEST_F(UpdaterTest, DoesNotInstallWhileAProgramRunsFromTheFolder) {
    CUpdateInstaller installer(ReleaseKey().publicKey);
    installer.m_strSourceFolder = update;
    ASSERT_TRUE(installer.ReadInstallFolder());
    const std::map<std::string, Bytes> before = InstallFolder();
    {
        // The running program's side: a lock of its own open folder, as HoldWhileRunning takes.
        const int running = ::open(install.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(running, 0);
        // A flock lock belongs to the open file description, not to the process. That is why this
        // descriptor stands in for another program: Install opens the folder for itself and meets
        // the lock even though both sides are in one process. LOCK_NB makes a refused lock return
        // at once instead of hanging the test.
        ASSERT_EQ(::flock(running, LOCK_SH | LOCK_NB), 0);
        const CUpdateInstaller::Report r = installer.Install();
        EXPECT_EQ(r.outcome, Outcome::kInUse) << r.detail;
        EXPECT_TRUE(InstallFolder() == before);
        ::close(running);
    }
    // Closing the only descriptor released the lock, and the same installer now succeeds, so the
    // refused attempt left nothing behind that would block a later one.
    EXPECT_EQ(installer.Install().outcome, Outcome::kUpdated) << "the program has ended";

    // HoldWhileRunning holds for the rest of the run: a folder of its own for it.
    const std::string held = (root / "held").string();
    std::filesystem::create_directories(held);
    // The temporary ends with this statement and must have let go of its lock by then, because the
    // next line takes one on the same folder.
    EXPECT_FALSE(InstallLock::Exclusive(held).InUse());
    ASSERT_TRUE(InstallLock::HoldWhileRunning(held));
    EXPECT_TRUE(InstallLock::Exclusive(held).InUse());
    // A missing folder is not reported as busy, so that the update can give the real reason,
    // kNotInstalled.
    EXPECT_FALSE(InstallLock::Exclusive((root / "gone").string()).InUse()) << "a folder that is not there";
}

// The programs the build's manifest tool signs with the build's key are the ones the updater
// built with it takes; the tests' own key it refuses.
TEST_F(UpdaterTest, TheBuildsUpdateIsTheOnlyOneTheUpdaterTakes) {
    // The single quotes keep a path with spaces as one argument when the shell splits the command.
    const std::string tool = std::string("'") + QRV_UPDATE_MANIFEST_TOOL + "' '" + update + "' '" +
        QRV_UPDATE_KEY_FILE + "'";
    ASSERT_EQ(std::system(tool.c_str()), 0) << tool;
    // No key is passed here, unlike in the other tests, so this installer uses the one built into
    // the updater.
    CUpdateInstaller built;
    built.m_strSourceFolder = update;
    ASSERT_TRUE(built.ReadInstallFolder());
    const CUpdateInstaller::Report r = built.Install();
    ASSERT_EQ(r.outcome, Outcome::kUpdated) << r.detail;
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4")), kNewGame);

    // The same programs are listed and signed again with the tests' key. Only the signer differs
    // from the update just taken, so the refusal cannot come from the files.
    WriteManifest(ReleaseKey());
    EXPECT_EQ(built.Install().outcome, Outcome::kNotGenuine);
}

TEST_F(UpdaterTest, AFailureMidwayLeavesTheFolderAsItWas) {
    const struct {
        const char* what;
        const char* failFor;
        bool withBackups;
    } cases[] = {
        // The editor cannot be put in place after the game was: the game goes back to the old one.
        {"the editor, with backups", "/QRVPEdit", true},
        {"the editor, without backups", "/QRVPEdit", false},
        // The game cannot be put in place: nothing was changed.
        {"the game, with backups", "/Quorv4", true},
        {"the game, without backups", "/Quorv4", false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // Without earlier backups the folder must also end up with none, so a .bak made before the
        // failure would show up as a difference.
        if (!c.withBackups) {
            std::filesystem::remove(Installed("Quorv4.bak"));
            std::filesystem::remove(Installed("QRVPEdit.bak"));
        }
        // Taken after the backups are removed, so it describes the exact state the failed update
        // has to restore.
        const std::map<std::string, Bytes> before = InstallFolder();
        FailingInstaller installer(c.failFor);
        installer.m_strSourceFolder = update;
        ASSERT_TRUE(installer.ReadInstallFolder());
        const CUpdateInstaller::Report r = installer.Install();
        EXPECT_EQ(r.outcome, Outcome::kCannotWrite) << c.what;
        // The slash in front of the name is skipped, and the detail must then mention the program
        // that could not be put in place.
        EXPECT_NE(r.detail.find(c.failFor + 1), std::string::npos) << c.what << ": " << r.detail;
        EXPECT_TRUE(InstallFolder() == before) << c.what;
        EXPECT_EQ(InstallFolderNames().size(), before.size()) << c.what << ": a file is left behind";
    }

    // A folder that held no programs holds none again.
    std::filesystem::remove(Installed("Quorv4"));
    // With no game to begin with, undoing means taking the new game out again rather than putting
    // an old one back.
    const std::map<std::string, Bytes> before = InstallFolder();
    FailingInstaller second("/QRVPEdit");
    second.m_strSourceFolder = update;
    ASSERT_TRUE(second.ReadInstallFolder());
    EXPECT_EQ(second.Install().outcome, Outcome::kCannotWrite);
    EXPECT_TRUE(InstallFolder() == before);
}

TEST_F(UpdaterTest, AGameThatCannotBePutBackIsReportedWithItsCopy) {
    // The editor cannot be replaced, and then the game cannot be put back either.
    FailingInstaller installer({{"/QRVPEdit", 1}, {"/Quorv4", 2}});
    // The steps run in this order: the new game goes in, the editor's replacement fails, and the
    // attempt to put the old game back fails too. The folder is left with a new game and an old
    // editor, which the checks below confirm.
    installer.m_strSourceFolder = update;
    ASSERT_TRUE(installer.ReadInstallFolder());
    const CUpdateInstaller::Report r = installer.Install();
    ASSERT_EQ(r.outcome, Outcome::kNotRestored) << r.detail;
    EXPECT_EQ(r.program, "Quorv4");
    // The copy must lie in the install folder itself, where the user is told to look for it.
    EXPECT_EQ(std::filesystem::path(r.copy).parent_path(), install);
    EXPECT_EQ(ReadFileBytes(r.copy), kOldGame) << "the installed game is kept";
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4")), kNewGame);
    EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit")), kOldEditor);
    // The earlier backups are still there although the new game was already in place, so the .bak
    // files are not renewed until both programs have been replaced.
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4.bak")), kBackupGame);
    EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit.bak")), kBackupEditor);
    // The fixture's two programs and two backups make four names, and the kept copy is the fifth.
    EXPECT_EQ(InstallFolderNames().size(), 5u) << "only the copy is added";
    EXPECT_EQ(CInstallUpdateDlg::MessageOf(r, install),
              "Update failed. QRVPEdit could not be replaced in " + install +
                  ", and Quorv4 could not be put back. The installed Quorv4 is kept as " + r.copy +
                  ". Please copy it back to " + Installed("Quorv4") +
                  ", make sure you may write to that folder and start the update again.");

    // No game was installed, and the new one cannot be taken out again.
    TearDown();
    SetUp();
    std::filesystem::remove(Installed("Quorv4"));
    FailingInstaller fresh({{"/QRVPEdit", 1}}, true);
    fresh.m_strSourceFolder = update;
    ASSERT_TRUE(fresh.ReadInstallFolder());
    const CUpdateInstaller::Report none = fresh.Install();
    ASSERT_EQ(none.outcome, Outcome::kNotRestored) << none.detail;
    EXPECT_EQ(none.program, "Quorv4");
    // There was no old game to keep, so the path is empty, and MessageOf then words the message
    // without a copy to restore.
    EXPECT_EQ(none.copy, "");
    EXPECT_EQ(CInstallUpdateDlg::MessageOf(none, "/opt/q"),
              "Update failed. QRVPEdit could not be replaced in /opt/q, and the new Quorv4 could not be taken out "
              "again, so the game and the editor there are of different releases. Please make sure you may write "
              "to that folder and start the update again.");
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
        {"unsigned", [&] { WriteManifest(nullptr); }, CInstallUpdateDlg::kUnsigned, CInstallUpdateDlg::kFailureColor},
        {"signed by another key", [&] { WriteManifest(TestKey()); }, CInstallUpdateDlg::kNotGenuine,
         CInstallUpdateDlg::kFailureColor},
    };
    for (const auto& c : cases) {
        TearDown();
        // The "not installed" row points the registry variable at an empty place for the whole
        // process. The rows after it need an installed pair again, so they rely on SetUp to set it
        // back.
        SetUp();
        c.spoil();
        CUpdateInstaller installer(ReleaseKey().publicKey);
        installer.m_strSourceFolder = update;
        CInstallUpdateDlg dlg;
        // The dialog works on this installer through a plain pointer, so the object must live
        // until DoModal returns. ReadInstallFolder is not called here: the dialog has to find the
        // folder itself, as the success row shows.
        dlg.m_pInstaller = &installer;
        std::string before, after;
        // Both flags start as the opposite of what is expected, so a driver step that never ran
        // cannot pass for a right answer.
        bool installEnabled = true, exitEnabled = false;
        headless::ColorAnswer color;
        headless::Driver d;
        // These steps are only queued here. They run inside DoModal, which fills the captured
        // variables before the checks below read them.
        d.Do([&](CWnd& w) { before = w.GetDlgItemText(CInstallUpdateDlg::IDC_MESSAGE); })
            .Click(CInstallUpdateDlg::IDC_INSTALL)
            .Do([&](CWnd& w) {
                after = w.GetDlgItemText(CInstallUpdateDlg::IDC_MESSAGE);
                installEnabled = w.GetDlgItem(CInstallUpdateDlg::IDC_INSTALL)->IsWindowEnabled() != FALSE;
                exitEnabled = w.GetDlgItem(CInstallUpdateDlg::IDC_EXIT)->IsWindowEnabled() != FALSE;
                color = headless::AskColor(*w.GetDlgItem(CInstallUpdateDlg::IDC_MESSAGE));
            })
            .End(CInstallUpdateDlg::IDC_EXIT);
        // Exit is the way out after a success too, so the result is IDCANCEL in every row and says
        // nothing about the update.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.what;
        EXPECT_EQ(before, "") << c.what;
        EXPECT_EQ(after, c.message) << c.what;
        EXPECT_EQ(color.text, c.color) << c.what;
        // Install stays disabled after a failure as well as a success. Another attempt needs the
        // window opened again.
        EXPECT_FALSE(installEnabled) << c.what;
        EXPECT_TRUE(exitEnabled) << c.what;
        if (c.color == CInstallUpdateDlg::kFailureColor) ExpectOldPair();
    }
    // The texts that name a folder, a package or a program are built by MessageOf and are checked
    // directly, since no row above brings them up.
    CUpdateInstaller::Report report;
    report.outcome = Outcome::kCannotWrite;
    EXPECT_EQ(CInstallUpdateDlg::MessageOf(report, "/opt/q"),
              "Update failed. The programs in /opt/q could not be replaced, so they were left as they were. Please "
              "make sure you may write to that folder and start the update again.");
    // The third value fills `program`, which for this outcome holds the package's name and not one
    // of the two programs.
    report = {Outcome::kPackaged, "", "quorv4", ""};
    EXPECT_EQ(CInstallUpdateDlg::MessageOf(report, "/usr/lib/games/quorv4"),
              "Update failed. The Vennick Edition in /usr/lib/games/quorv4 was installed by the package quorv4, which "
              "only the package manager updates, so nothing was changed. Please update it with the package manager "
              "(for example: sudo apt-get install --only-upgrade quorv4).");
    // With a program named, the message says which file is wrong. The row above signed by another
    // key names none and gets the fixed kNotGenuine text.
    report = {Outcome::kNotGenuine, "", "Quorv4", ""};
    EXPECT_EQ(CInstallUpdateDlg::MessageOf(report, "/opt/q"),
              "Update failed. Quorv4 in this update is not the program Marrowick Software signed, so the update was "
              "not installed. Nothing on this computer was changed.");
}

}  // namespace
