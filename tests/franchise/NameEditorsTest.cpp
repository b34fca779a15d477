// The city-name and nickname editors, run from the game-options window as the user does: what
// enables Change and OK, what a confirmed edit writes into the league and its files, and what
// Cancel leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "FranchiseFixture.h"
#include "ScratchDir.h"
#include "app/GameOptionsListDlg.h"
#include "franchise/EditCityNamesDlg.h"
#include "franchise/EditNicknamesDlg.h"
#include "platform/Paths.h"

namespace {

using Cities = CEditCityNamesDlg;
using Nicknames = CEditNicknamesDlg;

// A league with a scratch folder for its name files and the options window that opens both
// editors. Member order matters: folder is initialised from scratch.path, so scratch must be
// declared before it. Build this before any driver, because the league's constructor resets the
// headless state.
struct EditorLeague {
    FranchiseLeague L;
    ScratchDir scratch;
    std::string folder = scratch.path;
    CGameOptionsListDlg window;
    EditorLeague() {
        L.b.settings->SetPath(UniverseSettings::kCityNameFilePath, CityFile());
        L.b.settings->SetPath(UniverseSettings::kNicknameFilePath, NicknameFile());
        window.m_pBlocks = &L.b;
        window.m_pColors = L.b.colours.get();
        // The window keeps its own copies of the teams' cities and nicknames, so they are filled
        // from the league here; the nickname test later checks that a confirmed edit reaches the
        // copy too.
        for (int t = 0; t < 32; ++t) {
            window.m_nTeamCities[t] = L.Team(t).City();
            std::strncpy(window.m_szTeamNames[t], L.b.settings->Nickname(t), 29);
        }
    }
    std::string CityFile() const { return PathJoin(folder, "quorv.qcy"); }
    std::string NicknameFile() const { return PathJoin(folder, "quorv.qni"); }
    // Tells whether the file can be opened for reading, which is how the tests learn that an
    // editor has written it.
    static bool Exists(const std::string& path) { return std::ifstream(path).good(); }
};

bool Enabled(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

}  // namespace

// Change needs a name that isn't empty and an abbreviation of three characters, where a blank
// counts as one. OK starts disabled as well, since no change has been made yet. The last typed
// name has 32 characters, and the box keeps 28 of them.
TEST(CityNameEditor, ChangeIsOpenOnlyForAWholeNameAndAbbreviation) {
    EditorLeague E;
    headless::Driver drive;
    drive
        .Do([](CWnd& w) {
            EXPECT_FALSE(Enabled(w, IDOK));
            EXPECT_FALSE(Enabled(w, Cities::IDC_CHANGE));
            EXPECT_EQ(w.GetDlgItemText(Cities::IDC_NAME), "City0");
        })
        .Type(Cities::IDC_ABBREVIATION, "AB")
        .Do([](CWnd& w) { EXPECT_FALSE(Enabled(w, Cities::IDC_CHANGE)); }, "two letters")
        .Type(Cities::IDC_ABBREVIATION, " SD")
        .Do([](CWnd& w) { EXPECT_TRUE(Enabled(w, Cities::IDC_CHANGE)); }, "a blank and two letters")
        .Type(Cities::IDC_NAME, "")
        .Do([](CWnd& w) { EXPECT_FALSE(Enabled(w, Cities::IDC_CHANGE)); }, "no name")
        .Type(Cities::IDC_NAME, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef")
        .Do([](CWnd& w) { EXPECT_EQ(w.GetDlgItemText(Cities::IDC_NAME).size(), 28u); }, "28 characters at most")
        .End(IDCANCEL);
    E.window.RunCommand(CGameOptionsListDlg::kCityNames);
}

// Edits two cities in one visit. Change stores an edit inside the editor and opens OK; picking
// another city reloads the boxes and closes Change until something is typed.
TEST(CityNameEditor, ConfirmedChangesGoIntoTheLeagueAndItsFile) {
    EditorLeague E;
    headless::Driver drive;
    drive.Type(Cities::IDC_NAME, "Harbor Point")
        .Type(Cities::IDC_ABBREVIATION, "HPT")
        .Click(Cities::IDC_CHANGE)
        .Do([](CWnd& w) { EXPECT_TRUE(Enabled(w, IDOK)); })
        .SelectComboText(Cities::IDC_CITY, "City3 (C3X)")
        .Do([](CWnd& w) { EXPECT_FALSE(Enabled(w, Cities::IDC_CHANGE)); })
        .Type(Cities::IDC_NAME, "Elm Ford")
        .Click(Cities::IDC_CHANGE)
        // The choice still lists the old text, and it finds the renamed city.
        .SelectComboText(Cities::IDC_CITY, "City0 (C0X)")
        .Do([](CWnd& w) {
            EXPECT_EQ(w.GetDlgItemText(Cities::IDC_NAME), "Harbor Point");
            EXPECT_EQ(w.GetDlgItemText(Cities::IDC_ABBREVIATION), "HPT");
        })
        .End(IDOK);
    E.window.RunCommand(CGameOptionsListDlg::kCityNames);
    EXPECT_STREQ(E.L.b.cityNames[0].c_str(), "Harbor Point");
    EXPECT_STREQ(E.L.b.cityAbbrevs[0].c_str(), "HPT");
    // The name's length is stored apart from the name and must follow it: "Harbor Point" has 12
    // characters.
    EXPECT_EQ(E.L.b.settings->CityNameLength(0), 12);
    EXPECT_STREQ(E.L.b.cityNames[3].c_str(), "Elm Ford");
    // City 3 had just its name typed, so Change must carry its old abbreviation along.
    EXPECT_STREQ(E.L.b.cityAbbrevs[3].c_str(), "C3X");
    EXPECT_STREQ(E.L.b.cityNames[1].c_str(), "City1");
    EXPECT_TRUE(EditorLeague::Exists(E.CityFile()));
}

// The first visit presses Change and then Cancel. The league keeps its old name and no file
// appears, so a change stays inside the editor until OK. The second visit uses the same league and
// edits just the abbreviation.
TEST(CityNameEditor, CancelAndALongNameFromAFile) {
    EditorLeague E;
    headless::Driver cancel;
    cancel.Type(Cities::IDC_NAME, "Nowhere").Click(Cities::IDC_CHANGE).End(IDCANCEL);
    E.window.RunCommand(CGameOptionsListDlg::kCityNames);
    EXPECT_STREQ(E.L.b.cityNames[0].c_str(), "City0");
    EXPECT_FALSE(EditorLeague::Exists(E.CityFile()));

    // A 29-character name read from a file is shown whole and never keeps OK from closing.
    E.L.b.cityNames[0].Set("ABCDEFGHIJKLMNOPQRSTUVWXYZabc");
    headless::Driver confirm;
    confirm.Type(Cities::IDC_ABBREVIATION, "XYZ")
        .Do([](CWnd& w) { EXPECT_TRUE(Enabled(w, Cities::IDC_CHANGE)); })
        .Click(Cities::IDC_CHANGE)
        .End(IDOK);
    E.window.RunCommand(CGameOptionsListDlg::kCityNames);
    EXPECT_TRUE(headless::Messages().empty());
    EXPECT_STREQ(E.L.b.cityAbbrevs[0].c_str(), "XYZ");
    // The limit of 28 applies to typing. A longer name that was already there must come back with
    // all its 29 characters, not cut by the visit.
    EXPECT_EQ(E.L.b.cityNames[0].Length(), 29);
}

// The path leads through a folder that doesn't exist, so creating the file fails. The user is
// told, and the new name still stands in the league: a failed write doesn't undo the edit.
TEST(CityNameEditor, AFileThatCannotBeWrittenKeepsTheChanges) {
    EditorLeague E;
    E.L.b.settings->SetPath(UniverseSettings::kCityNameFilePath, PathJoin({E.folder, "missing", "quorv.qcy"}));
    headless::Driver drive;
    drive.Type(Cities::IDC_NAME, "Kept").Click(Cities::IDC_CHANGE).End(IDOK);
    E.window.RunCommand(CGameOptionsListDlg::kCityNames);
    EXPECT_EQ(LastMessage().title, "Data File Creation Error");
    EXPECT_STREQ(E.L.b.cityNames[0].c_str(), "Kept");
}

// Each box holds the four teams of the division it names, as the standings screen names the
// league's divisions: team t plays in division t / 4, North, South, East and West of the first
// conference, then of the second. The boxes once showed Boston among Dallas's rivals.
TEST(NicknameEditor, EachBoxHoldsTheDivisionItNames) {
    const std::string kConferences[2] = {"AL", "NL"};
    const std::string kDirections[4] = {"North", "South", "East", "West"};
    for (int box = 0; box < 8; ++box) {
        const std::string title = Nicknames::BoxTitle(box);
        for (int row = 0; row < 4; ++row) {
            const int division = Nicknames::TeamAt(box, row) / 4;
            EXPECT_EQ(title, kConferences[division / 4] + " " + kDirections[division % 4])
                << "team " << Nicknames::TeamAt(box, row) << " in box " << title;
        }
    }
}

// This editor has no Change step: OK is open from the start and closes while a nickname is empty.
// Confirming writes the settings, the file and the options window's own copy.
TEST(NicknameEditor, BoxesOkAndTheConfirmedNicknames) {
    EXPECT_EQ(Nicknames::TeamAt(0, 0), 0);  // the first row of AL North
    EXPECT_EQ(Nicknames::TeamAt(6, 0), 24);  // the first row of NL East
    EXPECT_EQ(Nicknames::CityEditOf(0), 1019);
    // The control numbers don't grow by a fixed two per team, which would put team 31 at 1019 + 62
    // = 1081. Ask CityEditOf for them instead of computing them.
    EXPECT_EQ(Nicknames::CityEditOf(31), 1073);
    EditorLeague E;
    // A team's nickname box has the number right after its city box.
    const int nick0 = Nicknames::CityEditOf(0) + 1;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            EXPECT_EQ(w.GetDlgItemText(Nicknames::CityEditOf(0)), "City0");
            EXPECT_EQ(w.GetDlgItemText(nick0), "Nick0");
            EXPECT_TRUE(Enabled(w, IDOK));
        })
        .Type(nick0, "")
        .Do([](CWnd& w) { EXPECT_FALSE(Enabled(w, IDOK)); }, "an empty nickname")
        .Type(nick0, "G")
        .Do([](CWnd& w) { EXPECT_TRUE(Enabled(w, IDOK)); }, "one character back")
        .Type(nick0, "Gulls")
        .End(IDOK);
    E.window.RunCommand(CGameOptionsListDlg::kNicknames);
    EXPECT_STREQ(E.L.b.settings->Nickname(0), "Gulls");
    EXPECT_EQ(E.L.b.settings->NicknameLength(0), 5);
    EXPECT_EQ(E.L.b.settings->NicknameLength(1), 5);  // unchanged names get their lengths again
    EXPECT_TRUE(EditorLeague::Exists(E.NicknameFile()));
    EXPECT_STREQ(E.window.m_szTeamNames[0], "Gulls");

    headless::Driver cancel;
    // The second visit starts from the confirmed "Gulls", and Cancel must leave that name, not the
    // original one.
    cancel.Type(nick0, "Ospreys").End(IDCANCEL);
    E.window.RunCommand(CGameOptionsListDlg::kNicknames);
    EXPECT_STREQ(E.L.b.settings->Nickname(0), "Gulls");
}

// The city names are shown beside the nicknames, and one that is longer than the city editor lets
// a user type must not block OK with a message. Nothing is edited here, yet OK still writes the
// file.
TEST(NicknameEditor, ALongCityNameDoesNotStopOk) {
    EditorLeague E;
    E.L.b.cityNames[1].Set("ABCDEFGHIJKLMNOPQRSTUVWXYZabc");  // 29 characters, from a file
    headless::Driver drive;
    drive.End(IDOK);
    E.window.RunCommand(CGameOptionsListDlg::kNicknames);
    EXPECT_TRUE(headless::Messages().empty());
    EXPECT_TRUE(EditorLeague::Exists(E.NicknameFile()));
}
