// The editor's working state: which commands each step makes available, the next player
// number, the installed file that is never written, and the checks before a file is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "EditorFixture.h"
#include "editor/program/PlayerFileSession.h"

namespace {

using Commands = CPlayerFileSession::Commands;

// Save, Save Under New Name, Statistics, Add, Edit Player, Miscellaneous Data.
std::vector<bool> Flags(const Commands& c) {
    return {c.save, c.saveUnderNewName, c.statistics, c.add, c.editPlayer, c.miscellaneous};
}
const std::vector<bool> kEmptyState = {false, false, false, true, false, true};

class SessionTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (IsSkipped()) return;
        session.Begin(install, installData.universeFolder);
        session.m_pTeamNames = installData.teamNames;
    }
    // A file of players with the given numbers, in slots 0, 1, ...
    std::string MakeFile(const std::string& name, const std::vector<int>& ids) {
        CPlayerFile f;
        for (size_t k = 0; k < ids.size(); ++k) {
            f.m_players[k] = SamplePlayer(ids[k], 1 + static_cast<int>(k) % 27);
            f.SetNames(static_cast<int>(k), "Stone", "Kip");
        }
        const std::string path = File(name);
        EXPECT_TRUE(f.Write(path));
        return path;
    }
    // Clears the slot of the player with the number, as Choose Player's Delete does.
    void DeleteNumber(int id) {
        for (PlayerFileRecord& r : session.m_file.m_players)
            if (r.Id() == id) r.Clear();
        session.Deleted();
    }
    void AddOne() {
        const PlayerFileRecord r = session.NewRecord(false);
        ASSERT_TRUE(session.Add(r, "Added", "Al"));
        session.AddFinished();
    }
    CPlayerFileSession session;
};

TEST_F(SessionTest, CommandsFollowEachStep) {
    EXPECT_EQ(Flags(session.m_commands), kEmptyState);
    EXPECT_TRUE(session.m_bSaveBarred);

    // After New and a first player Save stays barred, while Save Under New Name works; writing
    // under a new name does not lift the bar for later changes.
    AddOne();
    EXPECT_EQ(Flags(session.m_commands), (std::vector<bool>{false, true, true, true, true, true}));
    ASSERT_TRUE(session.SaveUnderNewName(File("first.qdt"), nullptr));
    EXPECT_EQ(session.m_strCurrentFile, File("first.qdt"));
    AddOne();
    EXPECT_FALSE(session.m_commands.save);

    // An opened file: Save follows changes, and a write turns it off again.
    ASSERT_TRUE(session.Open(MakeFile("three.qdt", {1, 2, 3}), nullptr));
    EXPECT_EQ(Flags(session.m_commands), (std::vector<bool>{false, true, true, true, true, true}));
    session.Edited();
    EXPECT_TRUE(session.m_commands.save);
    ASSERT_TRUE(session.Save(nullptr));
    EXPECT_FALSE(session.m_commands.save);
    EXPECT_FALSE(session.m_bUnsaved);
    session.SettingsChanged(false);
    EXPECT_FALSE(session.m_commands.save) << "settings that did not change are no change";
    session.SettingsChanged(true);
    EXPECT_TRUE(session.m_commands.save) << "changed league settings can be saved";
    EXPECT_TRUE(session.m_bUnsaved);

    // Deleting every player: Save, Save Under New Name and Edit Player go, Statistics stays.
    for (int id : {1, 2, 3}) DeleteNumber(id);
    EXPECT_EQ(Flags(session.m_commands), (std::vector<bool>{false, false, true, true, false, true}));
    EXPECT_EQ(session.m_file.m_nPlayers, 0);

    session.New();
    EXPECT_EQ(Flags(session.m_commands), kEmptyState);
    EXPECT_TRUE(session.m_strCurrentFile.empty());

    // A file of no players opens without Edit Player.
    ASSERT_TRUE(session.Open(MakeFile("none.qdt", {}), nullptr));
    EXPECT_FALSE(session.m_commands.editPlayer);
    EXPECT_TRUE(session.m_commands.saveUnderNewName);
}

TEST_F(SessionTest, NextPlayerNumberNeverFallsBack) {
    ASSERT_TRUE(session.Open(MakeFile("ten.qdt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), nullptr));
    EXPECT_EQ(session.m_nNextPlayerNumber, 11);
    DeleteNumber(10);
    EXPECT_EQ(session.m_nNextPlayerNumber, 11);
    EXPECT_EQ(session.m_nFirstFreeSlot, 9);
    AddOne();
    EXPECT_EQ(session.m_file.m_players[9].Id(), 11) << "the new player takes the freed slot and number 11";
    EXPECT_EQ(session.m_nNextPlayerNumber, 12);

    ASSERT_TRUE(session.Open(MakeFile("nine.qdt", {1, 2, 3, 4, 5, 6, 7, 8, 9}), nullptr));
    EXPECT_EQ(session.m_nNextPlayerNumber, 10) << "Open starts again from the file's highest number";
    session.New();
    EXPECT_EQ(session.m_nNextPlayerNumber, 1);
}

TEST_F(SessionTest, FullTableKeepsAddOffUntilOpenOrNew) {
    std::vector<int> ids(CPlayerFile::kMaxPlayers);
    for (int k = 0; k < CPlayerFile::kMaxPlayers; ++k) ids[static_cast<size_t>(k)] = k + 1;
    const std::string full = MakeFile("full.qdt", ids);
    ASSERT_TRUE(session.Open(full, nullptr));
    EXPECT_FALSE(session.m_commands.add);
    EXPECT_EQ(session.m_nFirstFreeSlot, CPlayerFile::kNoFreeSlot);
    DeleteNumber(7);
    EXPECT_FALSE(session.m_commands.add) << "a deletion does not bring Add back";
    EXPECT_EQ(session.m_nFirstFreeSlot, 6);
    session.New();
    EXPECT_TRUE(session.m_commands.add);
}

TEST_F(SessionTest, InstalledFileIsKnownByItselfAndNeverWritten) {
    const auto before = std::filesystem::last_write_time(InstalledPool());
    const std::string otherSpelling = PathJoin({install, ".", "players.qdt"});
    const std::string link = File("link.qdt");
    std::filesystem::create_symlink(InstalledPool(), link);

    for (const std::string& path : {InstalledPool(), otherSpelling, link}) {
        ASSERT_TRUE(session.Open(path, nullptr)) << path;
        EXPECT_TRUE(session.m_bSaveBarred) << path;
        session.Edited();
        EXPECT_FALSE(session.m_commands.save) << path;
        EXPECT_EQ(session.m_strSavePath, PathJoin(installData.universeFolder, "play1.qdt"));
    }
    for (const std::string& path : {InstalledPool(), otherSpelling, link}) {
        PlayerFileMessage failure;
        EXPECT_FALSE(session.SaveUnderNewName(path, &failure)) << path;
        EXPECT_EQ(failure.title, "Save Not Allowed");
        EXPECT_EQ(failure.text, CPlayerFileSession::kInstalledFileText);
        EXPECT_FALSE(session.Save(&failure)) << "not even through the current file";
    }
    EXPECT_EQ(std::filesystem::last_write_time(InstalledPool()), before);
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    // Another name works, and the bar stays for later changes.
    ASSERT_TRUE(session.SaveUnderNewName(File("copy.qdt"), nullptr));
    EXPECT_EQ(session.m_strCurrentFile, File("copy.qdt"));
    session.Edited();
    EXPECT_FALSE(session.m_commands.save);
    CPlayerFile copy;
    ASSERT_TRUE(copy.Read(File("copy.qdt")));
    EXPECT_EQ(copy.Encode(), session.m_file.Encode());
}

TEST_F(SessionTest, RefusedWritesChangeNothing) {
    const std::string path = MakeFile("order.qdt", {1, 2});
    ASSERT_TRUE(session.Open(path, nullptr));
    const auto bytes = session.m_file.Encode();

    // A team picking twice: no file is written until the order gives every team one pick.
    session.m_file.m_nDraftOrder[4] = session.m_file.m_nDraftOrder[9];
    const int twice = session.m_file.m_nDraftOrder[9];
    session.SettingsChanged(true);
    PlayerFileMessage failure;
    EXPECT_FALSE(session.Save(&failure));
    EXPECT_EQ(failure.title, "Save Not Allowed");
    EXPECT_NE(failure.text.find(installData.teamNames[twice - 1]), std::string::npos) << failure.text;
    EXPECT_FALSE(session.SaveUnderNewName(File("other.qdt"), &failure));
    EXPECT_FALSE(Paths::FileExists(File("other.qdt")));
    EXPECT_TRUE(session.m_commands.save) << "Save stays available for after the fix";
    EXPECT_TRUE(session.m_bUnsaved);

    // A folder that does not exist: the message names the path, the paths stay.
    session.m_file.m_nDraftOrder[4] = 5;
    session.m_file.m_nDraftOrder[9] = 10;
    const std::string nowhere = File("missing/new.qdt");
    EXPECT_FALSE(session.SaveUnderNewName(nowhere, &failure));
    EXPECT_EQ(failure.title, "Could Not Open File, Check File Permissions");
    EXPECT_EQ(failure.text, nowhere);
    EXPECT_EQ(session.m_strCurrentFile, path);
    EXPECT_EQ(session.m_strSavePath, path);
    CPlayerFile onDisk;
    ASSERT_TRUE(onDisk.Read(path));
    EXPECT_EQ(onDisk.Encode(), bytes);
}

TEST(DraftOrder, EveryTeamPicksExactlyOnce) {
    int order[32];
    for (int s = 0; s < 32; ++s) order[s] = 32 - s;
    EXPECT_EQ(CPlayerFile::DraftOrderFault(order), 0);
    order[31] = 2;  // team 2 twice (picks 31 and 32), team 1 without a pick
    EXPECT_EQ(CPlayerFile::DraftOrderFault(order), 2);
    order[31] = 0;
    EXPECT_EQ(CPlayerFile::DraftOrderFault(order), -1);
}

}  // namespace
