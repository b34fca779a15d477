// The Player Information and Choose Player screens over the test installation: the team lists'
// values, positions by pool, states and home towns, the checks of OK, and choosing, editing and
// deleting players.
#include <gtest/gtest.h>

#include <fstream>

#include "EditorFixture.h"
#include "editor/program/ChoosePlayerDlg.h"
#include "editor/program/PlayerInfoDlg.h"
#include "editor/program/PlayerRatingsDlg.h"
#include "editor/program/PlayerSalaryDlg.h"
#include "platform/ComboBox.h"

namespace {

using Info = CPlayerInfoDlg;

// Each test queues its drivers, calls Run and then compares what the dialog holds at the end. A
// driver plays one window, and drivers built later wait for windows that open later, so they are
// declared in the order of opening. Steps given to Do run while the screen is up, when its lists
// can still be read through the controls; what they find is copied into locals for the checks
// after the run.
class PlayerInfoTest : public EditorTest {
protected:
    // Runs the screen on a record with the driver queued by the caller.
    Info& Run(const PlayerFileRecord& r, bool draftPool = false) {
        // A run gets a dialog of its own, so no list or field carries over. The returned reference
        // points into dlg and dies with the next call: read the results of one run before starting
        // another. Steps that run inside DoModal may use dlg, since it is assigned here first.
        dlg = std::make_unique<Info>();
        dlg->m_record = r;
        dlg->m_strLastName = "Stone";
        dlg->m_strFirstName = "Kip";
        dlg->m_bDraftPool = draftPool;
        // The state names and town ranges come from here, so changes a test makes to installData
        // before Run reach the screen.
        dlg->m_pInstall = &installData;
        dlg->DoModal();
        return *dlg;
    }
    static int Selected(CWnd& w, int id) { return static_cast<CComboBox*>(w.GetDlgItem(id))->GetCurSel(); }
    static std::string SelectedText(CWnd& w, int id) {
        auto* box = static_cast<CComboBox*>(w.GetDlgItem(id));
        // No selection reads as an empty text, because GetLBText needs a valid index and GetCurSel
        // gives -1.
        return box->GetCurSel() < 0 ? "" : box->GetLBText(box->GetCurSel());
    }
    std::unique_ptr<Info> dlg;
};

// A list place is one less than the team number: place 0 is team 1 and place 31 is team 32. Place
// 32 takes the rest, so what it shows no longer tells the actual value. The test therefore checks
// both the place and that OK does not write it back: a record with team 48 opens at place 32 and
// must still hold 48 afterwards, not 99.
TEST_F(PlayerInfoTest, TeamListsShowAndSetTheirValues) {
    // Shown: 1-32 their own item, anything else (0, 33-48, 99) the last one.
    const struct { int value, place; } shown[] = {{1, 0}, {32, 31}, {0, 32}, {33, 32}, {48, 32}, {99, 32}};
    for (const auto& c : shown) {
        PlayerFileRecord r = SamplePlayer(4, 1);
        r.SetTeamBeforeDraft(c.value);
        r.SetTeamBeforeSeason(c.value);
        r.SetDraftingTeam(c.value);
        int places[3] = {};
        headless::Driver d;
        d.Do([&](CWnd& w) {
             places[0] = Selected(w, Info::IDC_TEAM_BEFORE_DRAFT);
             places[1] = Selected(w, Info::IDC_TEAM_BEFORE_SEASON);
             places[2] = Selected(w, Info::IDC_DRAFTING_TEAM);
         }).End(IDOK);
        const Info& info = Run(r);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(places[k], c.place) << c.value << " list " << k;
        // Untouched, a value stays as it was.
        EXPECT_EQ(info.m_record.TeamBeforeDraft(), c.value);
        EXPECT_EQ(info.m_record.DraftingTeam(), c.value);
    }
    // Picked explicitly, the last item is 99 for the teams and 0 (undrafted) for the drafting team.
    PlayerFileRecord r = SamplePlayer(4, 1);
    std::string last[3];
    headless::Driver d;
    d.Do([&](CWnd& w) {
         for (int k = 0; k < 3; ++k) {
             // The three list controls must have consecutive ids in the order before draft, before
             // season, drafting team, since the loop reaches them by adding k.
             auto* box = static_cast<CComboBox*>(w.GetDlgItem(Info::IDC_TEAM_BEFORE_DRAFT + k));
             last[k] = box->GetLBText(32);
         }
     })
        .SelectCombo(Info::IDC_TEAM_BEFORE_DRAFT, 32)
        .SelectCombo(Info::IDC_TEAM_BEFORE_SEASON, 32)
        .SelectCombo(Info::IDC_DRAFTING_TEAM, 32)
        .End(IDOK);
    Info& info = Run(r);
    EXPECT_EQ(last[0], "99 - Free Agent");
    EXPECT_EQ(last[1], "99 - Free Agent");
    EXPECT_EQ(last[2], "99 - Undrafted");
    EXPECT_EQ(info.m_record.TeamBeforeDraft(), 99);
    EXPECT_EQ(info.m_record.TeamBeforeSeason(), 99);
    EXPECT_EQ(info.m_record.DraftingTeam(), 0);

    // Picks among the 32 teams store the place plus one: place 6 becomes team 7 and place 0
    // becomes team 1. The record r still has its sample values, as the run above edited a copy.
    headless::Driver pick;
    pick.SelectCombo(Info::IDC_TEAM_BEFORE_SEASON, 6).SelectCombo(Info::IDC_DRAFTING_TEAM, 0).End(IDOK);
    EXPECT_EQ(Run(r).m_record.TeamBeforeSeason(), 7);
    // Run has replaced the dialog, so dlg is the second one here and the reference info from the
    // first run must not be used any more.
    EXPECT_EQ(dlg->m_record.DraftingTeam(), 1);
}

// In the draft pool the position list offers groups, and a pick stores one position for the group
// together with the group's number. The record starts at position 18, which shows as DE. Picking
// DT stores 15 with group 12, and picking DE again stores 14 with group 11, not the 18 it began
// with. Both words must change together, because Choose Player lists the draft pool by group.
TEST_F(PlayerInfoTest, DraftPoolPlayersAreEditedByGroup) {
    PlayerFileRecord r = SamplePlayer(4, 18);  // DRE: group DE
    r.SetTeamBeforeDraft(kFileTeamDraftPool);
    std::string position, teamBeforeDraft;
    // Starts at the opposite of the expected result, so the check fails if the step that reads the
    // control does not run.
    bool draftListEnabled = true;
    int teamItems = 0;
    headless::Driver d;
    d.Do([&](CWnd& w) {
         position = SelectedText(w, Info::IDC_POSITION);
         teamBeforeDraft = SelectedText(w, Info::IDC_TEAM_BEFORE_DRAFT);
         auto* box = static_cast<CComboBox*>(w.GetDlgItem(Info::IDC_TEAM_BEFORE_DRAFT));
         teamItems = box->GetCount();
         draftListEnabled = box->IsWindowEnabled() != FALSE;
     })
        .SelectComboText(Info::IDC_POSITION, "DT")
        .Do([&](CWnd&) {
            EXPECT_EQ(dlg->m_record.Position(), 15);
            EXPECT_EQ(dlg->m_record.PositionGroup(), 12);
        })
        .SelectComboText(Info::IDC_POSITION, "DE")
        .End(IDOK);
    const Info& info = Run(r, true);
    EXPECT_EQ(position, "DE");
    EXPECT_EQ(teamBeforeDraft, "49 - Draft Eligible");
    // A draft pool player's team before the draft is fixed: the list has the single item 49 and is
    // disabled, and OK leaves the record's value as it was.
    EXPECT_EQ(teamItems, 1);
    EXPECT_FALSE(draftListEnabled);
    EXPECT_EQ(info.m_record.Position(), 14);
    EXPECT_EQ(info.m_record.PositionGroup(), 11);
    EXPECT_EQ(info.m_record.TeamBeforeDraft(), kFileTeamDraftPool);

    // In the regular pool the list holds the 27 positions.
    headless::Driver regular;
    // SILB is a single position and not a group. Picking it stores position 20 and also moves the
    // group to 13, so the group follows the position in this pool too.
    regular.SelectComboText(Info::IDC_POSITION, "SILB").End(IDOK);
    const Info& moved = Run(SamplePlayer(4, 1));
    EXPECT_EQ(moved.m_record.Position(), 20);
    EXPECT_EQ(moved.m_record.PositionGroup(), 13);
}

TEST_F(PlayerInfoTest, StatesAndHomeTowns) {
    // A small home-town library: the first state's towns with a name given twice and an empty
    // entry; the second state's single town.
    {
        // The inner block closes the stream before the screen reads the file; until then the lines
        // could still sit in the buffer. Id 4 has no line, which makes it the empty entry.
        std::ofstream towns(PathJoin(install, "Townset.txt"));
        towns << "1\tAshford\n2\tBrook\n3\tAshford\n5\tCole\n6\tNome\n";
    }
    // SetTownRange takes a band, then 0 for its first id or 1 for its number of towns, then the
    // value. From first id 1 the counts 2, 1 and 2 cover 1-2, 3 and 4-5. The second state has one
    // town, id 6, and its other two bands have a count of 0.
    installData.states[0].SetTownRange(0, 0, 1);
    installData.states[0].SetTownRange(0, 1, 2);
    installData.states[0].SetTownRange(1, 1, 1);
    installData.states[0].SetTownRange(2, 1, 2);  // ids 1-5
    installData.states[1].SetTownRange(0, 0, 6);
    installData.states[1].SetTownRange(0, 1, 1);
    installData.states[1].SetTownRange(1, 1, 0);
    installData.states[1].SetTownRange(2, 1, 0);

    PlayerFileRecord r = SamplePlayer(4, 1);
    r.SetState(1);
    r.SetHomeTown(3);  // the second "Ashford": never listed, so the first entry shows
    std::vector<std::string> towns;
    std::string state, townShown, afterOutside;
    bool outsideEnabled = true;
    // The run passes through three states: state 1 with its own towns, Outside USA, which sets
    // state and town to 0 and disables the town list, and then item 1, which is state 2. Picking
    // Ashford, although that name is already shown, changes the stored town from 3 to 1.
    headless::Driver d;
    d.Do([&](CWnd& w) {
         auto* box = static_cast<CComboBox*>(w.GetDlgItem(Info::IDC_HOME_TOWN));
         for (int k = 0; k < box->GetCount(); ++k) towns.push_back(box->GetLBText(k));
         state = SelectedText(w, Info::IDC_STATE);
         townShown = SelectedText(w, Info::IDC_HOME_TOWN);
     })
        .SelectComboText(Info::IDC_HOME_TOWN, "Ashford")
        .Do([&](CWnd&) { EXPECT_EQ(dlg->m_record.HomeTown(), 1) << "the first id keeps the name"; })
        .SelectComboText(Info::IDC_STATE, "Outside USA")
        .Do([&](CWnd& w) {
            afterOutside = SelectedText(w, Info::IDC_HOME_TOWN);
            outsideEnabled = w.GetDlgItem(Info::IDC_HOME_TOWN)->IsWindowEnabled() != FALSE;
            EXPECT_EQ(dlg->m_record.State(), 0);
            EXPECT_EQ(dlg->m_record.HomeTown(), 0);
        })
        .SelectCombo(Info::IDC_STATE, 1)
        .End(IDOK);
    const Info& info = Run(r);
    // Five ids give three entries: id 4 has no name, and id 3 repeats the name of id 1.
    EXPECT_EQ(towns, (std::vector<std::string>{"Ashford", "Brook", "Cole"}));
    // State numbers start at 1 and the arrays at 0, so state 1 has its name and towns at index 0.
    // Number 0 is left for outside the USA.
    EXPECT_EQ(state, installData.stateNames[0].c_str());
    EXPECT_EQ(townShown, "Ashford");
    EXPECT_EQ(afterOutside, "Outside USA");
    EXPECT_FALSE(outsideEnabled);
    EXPECT_EQ(info.m_record.State(), 2);
    EXPECT_EQ(info.m_record.HomeTown(), 6) << "a new state starts at its first town";
}

TEST_F(PlayerInfoTest, StateWithAnEmptyFirstBandListsItsOwnTowns) {
    // As in the shipped states file for a small state: no first band (its first id is 0), the
    // other two bands far from the first towns of the library.
    {
        std::ofstream towns(PathJoin(install, "Townset.txt"));
        towns << "1\tAshford\n2\tBrook\n40\tDover\n41\tMilford\n42\tBear\n";
    }
    // The first state covers ids 1-2. If the second state's empty band were taken as the start of
    // the library, Ashford and Brook would turn up in its list.
    installData.states[0].SetTownRange(0, 0, 1);
    installData.states[0].SetTownRange(0, 1, 2);
    // The first band has first id 0 and count 0. The towns are 40-41 from the second band and 42
    // from the third, so the state's lowest id has to come from a band that holds towns.
    installData.states[1].SetTownRange(0, 0, 0);
    installData.states[1].SetTownRange(0, 1, 0);
    installData.states[1].SetTownRange(1, 0, 40);
    installData.states[1].SetTownRange(1, 1, 2);
    installData.states[1].SetTownRange(2, 0, 42);
    installData.states[1].SetTownRange(2, 1, 1);

    PlayerFileRecord r = SamplePlayer(4, 1);
    r.SetState(2);
    r.SetHomeTown(41);
    std::vector<std::string> towns;
    std::string shown;
    headless::Driver d;
    d.Do([&](CWnd& w) {
         auto* box = static_cast<CComboBox*>(w.GetDlgItem(Info::IDC_HOME_TOWN));
         for (int k = 0; k < box->GetCount(); ++k) towns.push_back(box->GetLBText(k));
         shown = SelectedText(w, Info::IDC_HOME_TOWN);
     })
        .SelectCombo(Info::IDC_STATE, 0)
        .SelectCombo(Info::IDC_STATE, 1)
        .End(IDOK);
    const Info& info = Run(r);
    // The list is in alphabetical order, not in id order: Bear is 42, Dover 40 and Milford 41. A
    // list place therefore cannot be turned into an id by adding the first id.
    EXPECT_EQ(towns, (std::vector<std::string>{"Bear", "Dover", "Milford"}));
    EXPECT_EQ(shown, "Milford");
    EXPECT_EQ(info.m_record.State(), 2);
    // Leaving the state and coming back drops the old 41. The new town is the lowest id, 40 for
    // Dover, even though Bear stands first in the list.
    EXPECT_EQ(info.m_record.HomeTown(), 40) << "picking the state again starts at its first town";
}

// The college file alone is removed, yet the state list stays empty as well. With nothing
// selected, OK must leave the record's numbers alone: college 123 and town 17 come through
// unchanged and do not turn into 0 or a first entry.
TEST_F(PlayerInfoTest, MissingLibrariesLeaveTheirListsEmpty) {
    std::filesystem::remove(PathJoin(install, "Schoolset.txt"));
    PlayerFileRecord r = SamplePlayer(4, 1);
    r.SetCollege(123);
    r.SetHomeTown(17);
    // No list has a count of -1, so a 0 afterwards can only have come from the step that reads the
    // lists.
    int colleges = -1, states = -1;
    headless::Driver message;  // the library's message comes while the screen opens
    message.Answer(IDOK);
    headless::Driver d;
    d.Do([&](CWnd& w) {
         colleges = static_cast<CComboBox*>(w.GetDlgItem(Info::IDC_COLLEGE))->GetCount();
         states = static_cast<CComboBox*>(w.GetDlgItem(Info::IDC_STATE))->GetCount();
     }).End(IDOK);
    const Info& info = Run(r);
    // Stops the test if the message did not come, because the next lines index into the list.
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Unable to Load Library");
    EXPECT_EQ(headless::Messages()[0].text, "Please reinstall game, college names library missing.");
    EXPECT_EQ(colleges, 0);
    EXPECT_EQ(states, 0);
    EXPECT_EQ(info.m_nResult, 1);
    EXPECT_EQ(info.m_record.College(), 123);
    EXPECT_EQ(info.m_record.HomeTown(), 17);

    // With the colleges, each entry is "id - name" and picks that id.
    std::ofstream(PathJoin(install, "Schoolset.txt")) << "3\tCentral\n9\tNorth Plains\n";
    // The second run starts without the first one's message. The new file is already complete, as
    // the temporary stream above closed at the end of its statement.
    headless::Reset();
    std::string item;
    headless::Driver c;
    // The sample player's college 3 is shown first, and item 1 then stores 9: what is stored is
    // the id from the file, not the place in the list.
    c.Do([&](CWnd& w) { item = SelectedText(w, Info::IDC_COLLEGE); }).SelectCombo(Info::IDC_COLLEGE, 1).End(IDOK);
    EXPECT_EQ(Run(SamplePlayer(4, 1)).m_record.College(), 9);
    EXPECT_EQ(item, "3 - Central");
}

// OK reports one failure at a time: the blank first name, then the blank last name, then the
// record's height of 90. A refusal leaves the screen open with what was typed, so a single driver
// can go on correcting fields until the fourth OK succeeds.
TEST_F(PlayerInfoTest, OkStoresTheFieldsOrStaysOpen) {
    PlayerFileRecord r = SamplePlayer(4, 1);
    r.SetHeight(90);  // not a height the list offers: the file would refuse the record
    headless::Driver d;
    d.Type(Info::IDC_FIRST_NAME, "")
        .End(IDOK)
        .Type(Info::IDC_FIRST_NAME, "Abcdefghijklmno")
        .Type(Info::IDC_LAST_NAME, "")
        .End(IDOK)
        .Type(Info::IDC_LAST_NAME, "Abcdefghijklmnopqr")
        .End(IDOK)
        .SelectCombo(Info::IDC_HEIGHT, 20)
        .Type(Info::IDC_UNIFORM_NUMBER, "88")
        .Type(Info::IDC_WEIGHT, "305")
        .Type(Info::IDC_MONTH, "7")
        .Type(Info::IDC_DAY, "4")
        .Type(Info::IDC_YEAR_OF_BIRTH, "1981")
        .Type(Info::IDC_EXPERIENCE, "6")
        .Type(Info::IDC_YEAR_DRAFTED, "")
        .Type(Info::IDC_ROUND, "2")
        .Type(Info::IDC_YEAR_SIGNED, "2001")
        .Type(Info::IDC_GAMES_PLAYED, "16")
        .Type(Info::IDC_GAMES_STARTED, "12")
        .Type(Info::IDC_HALL_OF_FAME_POINTS, "9999")
        .End(IDOK);
    const Info& info = Run(r);
    const auto& m = headless::Messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].title, "Incomplete Player Information");
    EXPECT_EQ(m[0].text, "Every player must have a first name.");
    EXPECT_EQ(m[1].text, "Every player must have a last name.");
    EXPECT_EQ(m[2].title, "Invalid Player Information");
    EXPECT_NE(m[2].text.find("height"), std::string::npos) << m[2].text;
    ASSERT_EQ(info.m_nResult, 1);
    const PlayerFileRecord& s = info.m_record;
    EXPECT_EQ(info.m_strFirstName, "Abcdefghijklmno");
    EXPECT_EQ(info.m_strLastName, "Abcdefghijklmnopqr");
    // The length words follow the typed names: the sample's 3 and 5 become 15 and 18.
    EXPECT_EQ(s.FirstNameLength(), 15);
    EXPECT_EQ(s.LastNameLength(), 18);
    // Item 20 of the height list is stored as 84, which replaces the refused 90.
    EXPECT_EQ(s.Height(), 84);
    // Pairs of word index and value, read through the record's index operator to check which word
    // each field lands in. Month 7 and day 4 share one word, 7 * 100 + 4 = 704, and the emptied
    // year drafted is stored as 0.
    const int expected[][2] = {{1, 88}, {7, 305},   {8, 704}, {9, 1981}, {12, 6},   {17, 0},
                               {18, 2}, {20, 2001}, {21, 16}, {22, 12},  {23, 9999}};
    for (const auto& e : expected) EXPECT_EQ(s[e[0]], e[1]) << "word " << e[0];
}

// The rows cover 30 February, 29 February in a year that is not a leap year, month 13, day 0, 31
// April and one year just outside each end of the range. The date accepted at the end, 29 February
// 1980, differs from the second row in its year alone.
TEST_F(PlayerInfoTest, OkRefusesABirthDateTheFileWouldRefuse) {
    // Month, day and year typed; the first season is 2002, so a birth lies in 1902-2002.
    const struct { const char *month, *day, *year; } refused[] = {
        {"2", "30", "1971"}, {"2", "29", "1979"}, {"13", "1", "1971"}, {"4", "0", "1971"},
        {"4", "31", "1971"}, {"6", "1", "1901"},  {"6", "1", "2003"},
    };
    // One driver holds all the attempts, because a refused OK leaves the screen open and the next
    // row types over the three fields.
    headless::Driver d;
    for (const auto& c : refused)
        d.Type(Info::IDC_MONTH, c.month).Type(Info::IDC_DAY, c.day).Type(Info::IDC_YEAR_OF_BIRTH, c.year).End(IDOK);
    d.Type(Info::IDC_MONTH, "2").Type(Info::IDC_DAY, "29").Type(Info::IDC_YEAR_OF_BIRTH, "1980").End(IDOK);
    const Info& info = Run(SamplePlayer(4, 1));
    const auto& m = headless::Messages();
    // One message for each row means that the last date raised none. It also ties message to row,
    // so m[5] below belongs to the 1901 row.
    ASSERT_EQ(m.size(), std::size(refused));
    for (const auto& message : m) EXPECT_EQ(message.title, "Invalid Player Information") << message.text;
    // The text gives the date in its stored form: month 2 and day 30 make 2 * 100 + 30 = 230.
    EXPECT_NE(m[0].text.find("birthday 230"), std::string::npos) << m[0].text;
    EXPECT_NE(m[5].text.find("birth year 1901"), std::string::npos) << m[5].text;
    ASSERT_EQ(info.m_nResult, 1);
    EXPECT_EQ(info.m_record.Birthday(), 229);
    EXPECT_EQ(info.m_record.BirthYear(), 1980);
}

// Both inner screens, once closed with OK, write into the record the dialog holds, so years and
// tier have changed there before Player Information itself is closed. Whether the changes count is
// then told by m_nResult: 0 after Cancel, 1 after OK. The second half keeps the contract and
// cancels the ratings, to show that each inner screen is taken or dropped by itself.
TEST_F(PlayerInfoTest, ContractAndRatingsGoBackOnlyWithOk) {
    // OK in both screens, then Cancel on Player Information: nothing is kept.
    headless::Driver info;
    // A click returns when the screen it opened has closed, which is why the step in Do sees both
    // results. The salary and ratings drivers below play those two windows in the order of the
    // clicks.
    info.Click(Info::IDC_SALARY_DATA).Click(Info::IDC_PLAYER_RATINGS).Do([&](CWnd&) {
        EXPECT_EQ(dlg->m_record.ContractYears(), 2);
        EXPECT_EQ(dlg->m_record.Tier(), 9);
    });
    info.End(IDCANCEL);
    headless::Driver salary;
    salary.SelectCombo(CPlayerSalaryDlg::IDC_YEARS, 2).Type(CPlayerSalaryDlg::SalaryId(2), "650").End(IDOK);
    headless::Driver ratings;
    // Item 9 is stored as tier 9, apart from the sample's 2, so the checks can tell a kept rating
    // from a dropped one.
    ratings.SelectCombo(CPlayerRatingsDlg::IDC_OVERALL, 9).End(IDOK);
    const Info& cancelled = Run(SamplePlayer(4, 1));
    EXPECT_EQ(cancelled.m_nResult, 0);

    headless::Driver again;
    again.Click(Info::IDC_SALARY_DATA).Click(Info::IDC_PLAYER_RATINGS).End(IDOK);
    headless::Driver salary2;
    salary2.SelectCombo(CPlayerSalaryDlg::IDC_YEARS, 2).Type(CPlayerSalaryDlg::SalaryId(2), "650").End(IDOK);
    headless::Driver ratings2;
    ratings2.SelectCombo(CPlayerRatingsDlg::IDC_OVERALL, 9).End(IDCANCEL);
    const Info& kept = Run(SamplePlayer(4, 1));
    EXPECT_EQ(kept.m_nResult, 1);
    EXPECT_EQ(kept.m_record.ContractYears(), 2);
    // What was typed in the field SalaryId(2) ends up in Salary(1): fields and record do not
    // number the years alike.
    EXPECT_EQ(kept.m_record.Salary(1), 650);
    EXPECT_EQ(kept.m_record.Tier(), 2) << "the ratings screen was cancelled";
}

// ---- Choose Player ----

class ChoosePlayerTest : public EditorTest {
protected:
    // Spreads a few players over the table with gaps between them, so that a list place taken for
    // a slot number would be noticed: the center at list place 1 is in slot 5.
    void SetUp() override {
        EditorTest::SetUp();
        // A skip in the base function returns from that function alone, so it has to be asked for
        // here before going on.
        if (IsSkipped()) return;
        // Centers in slots 2 and 5, a free-agent center in slot 7, a pool center (group C) in
        // slot 3, pool defensive ends (DLE, DRE) in slots 4 and 9, a guard in slot 0.
        Put(0, 20, 8, 5, "Guard", "Gus");
        Put(2, 21, 9, 5, "Alpha", "Al");
        Put(3, 22, 9, kFileTeamDraftPool, "Pool", "Pat");
        // Positions 14 and 18 differ but share a group, which is how both come up under Defensive
        // Ends in the draft pool.
        Put(4, 23, 14, kFileTeamDraftPool, "Left", "Lee");
        Put(5, 24, 9, 6, "Bravo", "Bo");
        Put(7, 25, 9, kFileTeamFreeAgent, "Free", "Fay");
        Put(9, 26, 18, kFileTeamDraftPool, "Right", "Ray");
    }
    // The slot is the index in the table, while the id is the number shown in the lists: slot 5
    // shows as 24. Fill a slot once, since each call adds one to the player count without looking
    // at what was there.
    void Put(int slot, int id, int position, int team, const char* last, const char* first) {
        file.m_players[static_cast<size_t>(slot)] = SamplePlayer(id, position);
        // Must follow the sample record, which sets this team to 5. The value also decides which
        // pool the player is listed in.
        file.m_players[static_cast<size_t>(slot)].SetTeamBeforeDraft(team);
        file.SetNames(slot, last, first);
        ++file.m_nPlayers;
    }
    // The dialog works on this fixture's table through a pointer, so edits and deletions can be
    // checked in file afterwards. Callers set the starting position and player on the result
    // before DoModal.
    CChoosePlayerDlg& Make() {
        dlg = std::make_unique<CChoosePlayerDlg>();
        dlg->m_pFile = &file;
        dlg->m_pInstall = &installData;
        return *dlg;
    }
    static std::vector<std::string> Players(CWnd& w) {
        std::vector<std::string> texts;
        auto* box = static_cast<CComboBox*>(w.GetDlgItem(CChoosePlayerDlg::IDC_PLAYERS));
        for (int k = 0; k < box->GetCount(); ++k) texts.push_back(box->GetLBText(k));
        return texts;
    }
    CPlayerFile file;
    std::unique_ptr<CChoosePlayerDlg> dlg;
};

// The regular pool is listed by exact position and the draft pool by group. A place number
// therefore means different things in the two lists: place 8 is Centers in the first but not in
// the second, and the steps after the switch pick by text.
TEST_F(ChoosePlayerTest, ListsByPositionOrGroup) {
    CChoosePlayerDlg& choose = Make();
    choose.m_nPosition = 8;  // Centers
    choose.m_nPlayer = 5;  // beyond the list: the last player shows
    std::vector<std::string> centers, poolCenters, poolEnds, none;
    int tiles[2] = {}, selected = -1, latched[2] = {};
    bool editEnabled = true;
    headless::Driver d;
    d.Do([&](CWnd& w) {
         centers = Players(w);
         selected = static_cast<CComboBox*>(w.GetDlgItem(CChoosePlayerDlg::IDC_PLAYERS))->GetCurSel();
         tiles[0] = static_cast<CTileCombo*>(w.GetDlgItem(CChoosePlayerDlg::IDC_POSITIONS))->m_nTile;
     })
        .Click(CChoosePlayerDlg::IDC_DRAFT_POOL)
        .SelectComboText(CChoosePlayerDlg::IDC_POSITIONS, "Centers")
        .Do([&](CWnd& w) {
            poolCenters = Players(w);
            tiles[1] = static_cast<CTileCombo*>(w.GetDlgItem(CChoosePlayerDlg::IDC_POSITIONS))->m_nTile;
            latched[0] = static_cast<CMarrBtn*>(w.GetDlgItem(CChoosePlayerDlg::IDC_DRAFT_POOL))->m_nMode;
            latched[1] = static_cast<CMarrBtn*>(w.GetDlgItem(CChoosePlayerDlg::IDC_REGULAR_POOL))->m_nMode;
        })
        .SelectComboText(CChoosePlayerDlg::IDC_POSITIONS, "Defensive Ends")
        .Do([&](CWnd& w) { poolEnds = Players(w); })
        .SelectComboText(CChoosePlayerDlg::IDC_POSITIONS, "Punters")
        .Do([&](CWnd& w) {
            none = Players(w);
            // With no player to act on, the player list, Edit and Delete must all be off; one of
            // them being enabled is enough to fail the check.
            editEnabled = w.GetDlgItem(CChoosePlayerDlg::IDC_EDIT_PLAYER)->IsWindowEnabled() ||
                w.GetDlgItem(CChoosePlayerDlg::IDC_DELETE_PLAYER)->IsWindowEnabled() ||
                w.GetDlgItem(CChoosePlayerDlg::IDC_PLAYERS)->IsWindowEnabled();
        })
        .End(CChoosePlayerDlg::IDC_DONE);
    EXPECT_EQ(choose.DoModal(), IDOK);
    EXPECT_EQ(centers, (std::vector<std::string>{"21 - Al Alpha", "24 - Bo Bravo", "25 - Fay Free"}))
        << "a free agent stays in the regular pool";
    // Three centers are listed, so the request for place 5 falls back to the last one, 2.
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(tiles[0], CTileCombo::kPositionTiles);
    EXPECT_EQ(tiles[1], CTileCombo::kGroupTiles);
    // Clicking one pool button puts it in mode 2 and the other back in mode 1.
    EXPECT_EQ(latched[0], 2);
    EXPECT_EQ(latched[1], 1);
    EXPECT_EQ(poolCenters, (std::vector<std::string>{"22 - Pat Pool"}));
    EXPECT_EQ(poolEnds, (std::vector<std::string>{"23 - Lee Left", "26 - Ray Right"}));
    // An empty pool still gives one list entry, a line of text, so a count of 1 does not mean
    // there is a player.
    EXPECT_EQ(none, (std::vector<std::string>{"None in Pool"}));
    EXPECT_FALSE(editEnabled);
    // What it showed last comes back.
    EXPECT_EQ(choose.m_nPool, CChoosePlayerDlg::kDraftPool);
    // This 8 is Punters in the draft pool's list, the last one picked, and not the Centers the
    // screen began with.
    EXPECT_EQ(choose.m_nPosition, 8);
    EXPECT_EQ(choose.m_nResult, CChoosePlayerDlg::kNothingChanged);
}

// One center is renamed and then moved to another position, and a different one is deleted. The
// drivers rename and move play the two player screens, no and yes the two questions. The first
// deletion is refused; the second goes through for the player at place 0, Alpha in slot 2.
TEST_F(ChoosePlayerTest, EditAndDelete) {
    CChoosePlayerDlg& choose = Make();
    choose.m_nPosition = 8;
    std::vector<std::string> afterRename, afterMove;
    int selectedAfterRename = -1;
    headless::Driver d;
    // Place 1 is Bravo in slot 5. The second edit picks nobody first: it relies on that player
    // still being selected after the rename.
    d.SelectCombo(CChoosePlayerDlg::IDC_PLAYERS, 1)
        .End(CChoosePlayerDlg::IDC_EDIT_PLAYER)
        .Do([&](CWnd& w) {
            afterRename = Players(w);
            selectedAfterRename = static_cast<CComboBox*>(w.GetDlgItem(CChoosePlayerDlg::IDC_PLAYERS))->GetCurSel();
        })
        .End(CChoosePlayerDlg::IDC_EDIT_PLAYER)
        .Do([&](CWnd& w) { afterMove = Players(w); })
        .Click(CChoosePlayerDlg::IDC_DELETE_PLAYER)  // answered No
        .SelectCombo(CChoosePlayerDlg::IDC_PLAYERS, 0)
        .Click(CChoosePlayerDlg::IDC_DELETE_PLAYER);
    headless::Driver rename;
    rename.Type(Info::IDC_LAST_NAME, "Changed").End(IDOK);
    headless::Driver move;
    move.SelectComboText(Info::IDC_POSITION, "QB").End(IDOK);
    headless::Driver no;
    no.Answer(IDNO);
    headless::Driver yes;
    yes.Answer(IDYES);
    // A confirmed deletion closes the screen by itself, so the driver has no Done step. Leaving
    // with Done gives IDOK, as in the test above.
    EXPECT_EQ(choose.DoModal(), IDCANCEL) << "a deletion ends the screen";
    EXPECT_EQ(file.LastName(5), "Changed");
    EXPECT_EQ(file.m_players[5].Position(), 1);
    EXPECT_EQ(afterRename, (std::vector<std::string>{"21 - Al Alpha", "24 - Bo Changed", "25 - Fay Free"}))
        << "the new name shows at once";
    EXPECT_EQ(selectedAfterRename, 1) << "the edited player stays selected";
    EXPECT_EQ(afterMove, (std::vector<std::string>{"21 - Al Alpha", "25 - Fay Free"}))
        << "a player moved to quarterback leaves the centers";
    // The slot is cleared where it stands: its 100 words become 0 and its name empty. Slot 7 keeps
    // its player, so nobody moves up to fill the gap and slot numbers stay good.
    EXPECT_FALSE(file.m_players[2].InUse());
    EXPECT_EQ(file.LastName(2), "");
    for (int w = 0; w < 100; ++w) EXPECT_EQ(file.m_players[2][w], 0);
    EXPECT_TRUE(file.m_players[7].InUse());
    // The deletion is what the result reports, although two edits came before it.
    EXPECT_EQ(choose.m_nResult, CChoosePlayerDlg::kDeleted);
    const auto& m = headless::Messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].title, "Confirm Player Deletion");
    EXPECT_EQ(m[0].text, CChoosePlayerDlg::kDeleteText);
}

}  // namespace
