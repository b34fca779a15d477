// The personnel screens: which item a stored role selects, the duplicate checks by formation,
// the finesse percentages checked first, what OK stores, and the coach's fixed choices.
#include "TeamPlanFixture.h"
#include "teamplan/PersonnelIFormationsDlg.h"
#include "teamplan/PersonnelMiscFormationsDlg.h"
#include "teamplan/PersonnelWeakFormationsDlg.h"

namespace {

using Frame = CPersonnelFormationsDlg;

// Each formation has five consecutive words, one per place. Place 4 of formation 16 is 84 words
// past the start, and the eighteen formations take 90 words in all.
int PersonnelWord(int formation, int place) { return TeamRecord::kFormationPersonnel + 5 * formation + place; }
// The finesse percentage sits at offset 6 in a formation's plan block, apart from the personnel
// words, so the two helpers step by different sizes.
int FinesseWord(int formation) { return TeamRecord::kFormationPlan + TeamRecord::kFormationPlanSize * formation + 6; }

// ChoiceItem searches the list for the stored code and gives its index, or 0 when the list doesn't
// offer that code. Code 7, "Fullback 2", is item 4 of the tight end list, while 0, 15 and -3 are
// not in the lists they are tried with and fall back to the first item.
TEST(PersonnelRules, StoredRolesSelectTheirItemOrTheFirst) {
    const struct {
        PersonnelChoices list;
        int role, item;
    } cases[] = {
        {kRunningBackChoices, 26, 4}, {kRunningBackChoices, 0, 0}, {kRunningBackChoices, 15, 0},
        {kFlankerChoices, 15, 4},     {kSplitEndChoices, 11, 2},   {kTightEndChoices, 7, 4},
        {kFullbackChoices, 10, 7},    {kTightEndChoices, -3, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Frame::ChoiceItem(c.list, c.role), c.item) << c.list << " " << c.role;
    EXPECT_STREQ(Frame::RoleName(15), "Any Wide Receiver");
    EXPECT_STREQ(Frame::RoleName(27), "Certain Pass RB");
}

// FirstDuplicate takes fifteen roles, five for each formation in table order, and returns the
// message for the first formation that repeats a role, or an empty string when none does.
TEST(PersonnelRules, TheFirstFormationNamingARoleTwiceIsReported) {
    const PersonnelScreen& misc = CPersonnelMiscFormationsDlg::Table();
    const PersonnelScreen& pairs = CPersonnelIFormationsDlg::Table();
    // Places 0-4 belong to the four-receiver formation, 5-9 to the five-receiver spread and 10-14
    // to the goal line. Roles such as 12 and 3 recur between the groups but not within one, so the
    // unchanged set has no duplicate.
    const int distinct[15] = {3, 12, 13, 11, 14, 15, 12, 13, 11, 14, 3, 6, 8, 10, 9};
    // Works on a fresh copy of the distinct roles, so the changes of one check don't carry over to
    // the next.
    auto with = [&](std::initializer_list<std::pair<int, int>> changes) {
        std::vector<int> roles(distinct, distinct + 15);
        for (const auto& [place, role] : changes) roles[static_cast<size_t>(place)] = role;
        return roles;
    };
    const std::string five =
        "You have the same player listed as starting in two positions in the Five Receiver Spread "
        "Formation. Please move one of those players.";
    const std::string goalLine =
        "You have the same player listed as starting in two positions in the Goal Line "
        "Formation. Please move one of those players.";
    EXPECT_EQ(Frame::FirstDuplicate(misc, with({}).data()), "");
    // Code 15 stands for no single depth-chart slot, yet naming it at places 5 and 9 still counts
    // as a duplicate.
    EXPECT_EQ(Frame::FirstDuplicate(misc, with({{5, 15}, {9, 15}}).data()), five) << "Any Wide Receiver twice";
    EXPECT_EQ(Frame::FirstDuplicate(misc, with({{5, 3}}).data()), "") << "one role in two formations";
    // Both lower formations now hold a repeat: 13 at places 7 and 9, and 8 at places 12 and 14.
    // The spread is named because it comes first in the table, whatever the order of the changes.
    EXPECT_EQ(Frame::FirstDuplicate(misc, with({{14, 8}, {9, 13}}).data()), five) << "formations top to bottom";
    EXPECT_EQ(Frame::FirstDuplicate(misc, with({{14, 8}}).data()), goalLine);
    // Only the first five roles repeat one, 8 at places 2 and 4. The message must take its phrase
    // from the I-Formation table passed in.
    const int iRoles[15] = {3, 6, 8, 11, 8, 3, 6, 8, 11, 9, 3, 6, 8, 11, 13};
    EXPECT_EQ(Frame::FirstDuplicate(pairs, iRoles),
              "You have the same player listed as starting in two positions in the I Formation with Normal "
              "Personnel. Please move one of those players.");
}

// The test framework builds a new fixture for each test, so every test starts with its own league
// and changes to the team don't leak.
class PersonnelScreenTest : public ::testing::Test {
protected:
    TeamPlanLeague L;
};

// Plants roles that their lists don't offer, opens the screen and accepts it. The fallback item
// that the user sees is what OK writes back, so simply accepting the screen replaces such a role.
TEST_F(PersonnelScreenTest, UnofferedRolesOpenOnTheFirstItemAndOkStoresIt) {
    TeamRecord& team = L.User();
    team[PersonnelWord(17, 0)] = 15;  // "Any Wide Receiver" as the goal line's running back
    team[PersonnelWord(16, 4)] = 0;
    team[FinesseWord(15)] = 9;
    // Taken after the planted values, so the comparison at the end shows only what OK wrote.
    const TeamRecord before = team;
    headless::Driver d;
    d.Do([](CWnd& w) {
        EXPECT_EQ(w.GetWindowText(), "Personnel - Miscellaneous Formations");
        // Combo boxes are numbered 5 * row + place: 10 is the first place of the third formation,
        // 17, and 9 is the last place of the second, 16.
        EXPECT_EQ(static_cast<Frame&>(w).m_cboRole[10].GetCurSel(), 0);
        EXPECT_EQ(static_cast<Frame&>(w).m_cboRole[10].GetLBText(0), "Running Back 1");
        EXPECT_EQ(static_cast<Frame&>(w).m_cboRole[9].GetLBText(0), "Split End 1");
        EXPECT_EQ(w.GetDlgItemText(Frame::IDC_FINESSE), "9");
    });
    d.Type(Frame::IDC_FINESSE + 1, "").End(IDOK);
    CPersonnelMiscFormationsDlg dlg;
    L.Run(dlg);
    ASSERT_EQ(dlg.GetModalResult(), IDOK) << LastMessage();
    // Item 0 of the running back list is code 3 and item 0 of the split end list is code 13, so
    // these replace the planted 15 and 0.
    EXPECT_EQ(team[PersonnelWord(17, 0)], 3);
    EXPECT_EQ(team[PersonnelWord(16, 4)], 13);
    EXPECT_EQ(team[FinesseWord(16)], 0) << "an empty percentage is 0";
    // Allows changes only in the fifteen personnel words of this screen and in the one percentage
    // that was cleared. The 9 of formation 15 must come back unchanged, and so must other
    // formations' words.
    for (int w : TeamPlanLeague::Changed(before, team))
        EXPECT_TRUE((w >= PersonnelWord(15, 0) && w <= PersonnelWord(17, 4)) || w == FinesseWord(16)) << "word " << w;
}

// One dialog is accepted twice and then cancelled. Both faults are present at the first OK, so the
// order of the two messages shows which check runs first.
TEST_F(PersonnelScreenTest, PercentagesAreCheckedBeforeRolesAndARefusalStoresNothing) {
    const TeamRecord before = L.User();
    headless::Driver d;
    // The second formation's percentage is out of range and its two tight ends are one player.
    d.Type(Frame::IDC_FINESSE, "100").Type(Frame::IDC_FINESSE + 1, "101");
    // The 5 skips the first formation's combo boxes; 2 and 4 are the places of the two tight ends
    // in the paired formation.
    d.SelectComboText(Frame::IDC_ROLE + 5 + 2, "Tight End 2").SelectComboText(Frame::IDC_ROLE + 5 + 4, "Tight End 2");
    // The first OK stops at 101. Typing 0 clears that fault, so the second OK gets as far as the
    // duplicate, and Cancel closes the screen.
    d.End(IDOK).Type(Frame::IDC_FINESSE + 1, "0").End(IDOK).End(IDCANCEL);
    CPersonnelWeakFormationsDlg dlg;
    L.Run(dlg);
    // Has to stop the test on failure, since the next checks index both messages.
    ASSERT_EQ(headless::Messages().size(), 2u);
    EXPECT_EQ(headless::Messages()[0].title + ": " + headless::Messages()[0].text,
              "Invalid Percentage: Finesse run percentages must range from 0 to 100");
    EXPECT_EQ(headless::Messages()[1].title + ": " + headless::Messages()[1].text,
              "Depth Chart Error: You have the same player listed as starting in two positions in the Weak Formation "
              "with two Tight Ends. Please move one of those players.");
    EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
    // The valid 100 typed for the first formation must not be stored either: a refusal keeps back
    // the whole screen, not just the bad field.
    EXPECT_TRUE(TeamPlanLeague::Changed(before, L.User()).empty());
}

// Runs each screen twice from the same record, once with Cancel and once with OK, to show that the
// button fills only the controls and that storing is left to OK.
TEST_F(PersonnelScreenTest, RecommendShowsTheCoachsFixedChoicesAndOnlyOkStoresThem) {
    TeamRecord& team = L.User();
    // Roles of 0 and percentages of 50 match none of the expected choices, so a value left over
    // from the record can't pass for a recommended one.
    for (int w = PersonnelWord(0, 0); w <= PersonnelWord(17, 4); ++w) team[w] = 0;
    for (int f = 0; f < 18; ++f) team[FinesseWord(f)] = 50;
    const TeamRecord before = team;
    const struct {
        bool misc;
        int roles[15];
        const char* finesse[3];
    } cases[] = {
        {false, {3, 6, 8, 11, 13, 3, 6, 8, 11, 9, 3, 6, 8, 11, 13}, {"12", "5", "22"}},
        {true, {3, 14, 12, 11, 13, 3, 14, 12, 11, 13, 3, 6, 8, 9, 10}, {"2", "1", "3"}},
    };
    for (const auto& c : cases) {
        headless::Reset();
        team = before;
        CPersonnelIFormationsDlg pairs;
        CPersonnelMiscFormationsDlg misc;
        // Both dialogs are built but only the chosen one runs. The casts give the two branches one
        // type, so the reference binds to the dialog itself.
        Frame& dlg = c.misc ? static_cast<Frame&>(misc) : static_cast<Frame&>(pairs);
        headless::Driver cancel;
        cancel.Click(Frame::IDC_RECOMMEND).Do([&](CWnd& w) {
            for (int i = 0; i < 15; ++i) EXPECT_EQ(static_cast<Frame&>(w).Role(i), c.roles[i]) << "place " << i;
            for (int k = 0; k < 3; ++k) EXPECT_EQ(w.GetDlgItemText(Frame::IDC_FINESSE + k), c.finesse[k]);
        });
        cancel.End(IDCANCEL);
        L.Run(dlg);
        EXPECT_TRUE(TeamPlanLeague::Changed(before, team).empty()) << "the depth chart included";

        // The second run needs dialogs that have not been through the cancelled one; the record
        // needs no restoring, as the check above found it unchanged.
        CPersonnelIFormationsDlg pairs2;
        CPersonnelMiscFormationsDlg misc2;
        Frame& again = c.misc ? static_cast<Frame&>(misc2) : static_cast<Frame&>(pairs2);
        headless::Driver ok;
        ok.Click(Frame::IDC_RECOMMEND).End(IDOK);
        L.Run(again);
        ASSERT_EQ(again.GetModalResult(), IDOK) << LastMessage();
        const int first = again.Screen().formations[0].formation;
        // Splits the flat index into formation and place: on the miscellaneous screen, which
        // starts at 15, i = 7 is formation 16, place 2, with role 12.
        for (int i = 0; i < 15; ++i) EXPECT_EQ(team[PersonnelWord(first + i / 5, i % 5)], c.roles[i]) << i;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(std::to_string(team[FinesseWord(first + k)]), c.finesse[k]);
    }
}

}  // namespace
