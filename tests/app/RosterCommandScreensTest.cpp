// The roster-commands window's rows: each command's text and icon, and which personnel or
// game-plan screen, on which situation or band, each of those commands opens.
#include "ShellFixture.h"
#include "app/RosterCommandsDlg.h"

namespace {

using D = CRosterCommandsDlg;

// Indexed by command number, so the order is the test: "View Rosters" is command 0, "Depth Chart -
// Backfield" 8 and "Defensive Game Plan - Inside Opponent's 6" 44. An extra text would not
// compile, and a missing one leaves a null at the end that fails the comparison with a real row
// text.
const char* const kTexts[D::kCommands] = {
    "View Rosters", "View Staff", "View Roster Strengths", "View Team Cohesion", "View Average Age",
    "Execute Trades", "View Transaction Log", "View Draft Order", "Depth Chart - Backfield",
    "Depth Chart - Offensive Line", "Depth Chart - Defensive Front", "Depth Chart - Secondary",
    "Personnel - I Formations", "Personnel - Pro Formations", "Personnel - Weak Formations",
    "Personnel - Strong Formations", "Personnel - Single-Back Formations", "Personnel - Miscellaneous Formations",
    "Offensive Game Plan - Normal Situations", "Offensive Game Plan - With Lead",
    "Offensive Game Plan - Fourth Quarter Lead", "Offensive Game Plan - Normal Fourth Quarter",
    "Offensive Game Plan - With Deficit", "Offensive Game Plan - With Large Deficit",
    "Offensive Game Plan - Fourth Quarter Deficit", "Offensive Game Plan - Opponent's Red Zone",
    "Offensive Game Plan - Inside Opponent's 3", "Offensive Game Plan - Inside Own 6",
    "Formation Use - Extreme Passing Situations", "Formation Use - Passing Situations",
    "Formation Use - Slight Passing Situations", "Formation Use - Slight Running Situations",
    "Formation Use - Running Situations", "Formation Use - Extreme Running Situations",
    "Game Plan - Miscellaneous Settings", "Defensive Game Plan - Normal Situations",
    "Defensive Game Plan - With Lead", "Defensive Game Plan - Fourth Quarter Lead",
    "Defensive Game Plan - Normal Fourth Quarter", "Defensive Game Plan - With Deficit",
    "Defensive Game Plan - With Large Deficit", "Defensive Game Plan - Fourth Quarter Deficit",
    "Defensive Game Plan - Own Red Zone", "Defensive Game Plan - Inside Own 3",
    "Defensive Game Plan - Inside Opponent's 6",
};

TEST(RosterCommandScreens, EachRowShowsItsTextAndIcon) {
    for (int c = 0; c < D::kCommands; ++c) {
        EXPECT_STREQ(D::CommandText(c), kTexts[c]) << "command " << c;
        // The icon depends only on which side of kFirstDepthChart the command lies: 111 below it,
        // 115 from it on.
        EXPECT_EQ(D::CommandIcon(c), c < D::kFirstDepthChart ? 111 : 115) << "command " << c;
    }
}

// The captions the screens take from their situation or band; the rows name them more briefly.
TEST_F(ShellTest, EachPlanCommandOpensItsScreenSituationOrBand) {
    // The numbers are positions in kTexts, which ties a row to its screen: row 28 reads "Formation
    // Use - Extreme Passing Situations" and its screen "Formation Usage - Extreme Passing
    // Situations". Commands 0 to 11 have no case here. A command inserted before these shifts
    // every number after it.
    const struct {
        int command;
        const char* caption;
    } cases[] = {
        {18, "Offensive Game Plan - Normal Situations"},
        {19, "Offensive Game Plan - Your Team Leads"},
        {20, "Offensive Game Plan - Your Team Leads, Fourth Quarter"},
        {21, "Offensive Game Plan - Normal Situations, Fourth Quarter"},
        {22, "Offensive Game Plan - Your Team Trails"},
        {23, "Offensive Game Plan - Your Team Trails Significantly"},
        {24, "Offensive Game Plan - Your Team Trails, Fourth Quarter"},
        {25, "Offensive Game Plan - Inside Opponent's Red Zone"},
        {26, "Offensive Game Plan - Inside Opponent's 3-Yard Line"},
        {27, "Offensive Game Plan - Inside Own 6-Yard Line"},
        {28, "Formation Usage - Extreme Passing Situations"},
        {29, "Formation Usage - Passing Situations"},
        {30, "Formation Usage - Slight Passing Situations"},
        {31, "Formation Usage - Slight Running Situations"},
        {32, "Formation Usage - Running Situations"},
        {33, "Formation Usage - Extreme Running Situations"},
        {34, "Miscellaneous Game Plan Tendencies"},
        {35, "Defensive Game Plan - Normal Situations"},
        {36, "Defensive Game Plan - Your Team Leads"},
        {37, "Defensive Game Plan - Your Team Leads, Fourth Quarter"},
        {38, "Defensive Game Plan - Normal Situations, Fourth Quarter"},
        {39, "Defensive Game Plan - Your Team Trails"},
        {40, "Defensive Game Plan - Your Team Trails Significantly"},
        {41, "Defensive Game Plan - Your Team Trails, Fourth Quarter"},
        {42, "Defensive Game Plan - Inside Own Red Zone"},
        {43, "Defensive Game Plan - Inside Own 3-Yard Line"},
        {44, "Defensive Game Plan - Inside Opponent's 6-Yard Line"},
        {12, "Personnel - I Formations"},
        {13, "Personnel - Pro Formations"},
        {14, "Personnel - Weak Formations"},
        {15, "Personnel - Strong Formations"},
        {16, "Personnel - Single-Back Formations"},
        {17, "Personnel - Miscellaneous Formations"},
    };
    // Has to come before Start, which without a registered install folder ends with code 1 and no
    // main window.
    Register();
    // Anything but -1 means there is no running program, and View() could then be null, so the
    // test stops here.
    ASSERT_EQ(Start(), -1);
    // Leaves the league in the preseason, a phase in which personnel and plan commands are
    // available; from phase 3 on they would be refused.
    LoadSmallLeague();
    View()->OnRosterCommands();
    D& window = *View()->m_pRosterCommands;
    for (const auto& c : cases) {
        // Drops the messages of the case before, so the text printed on a failure belongs to this
        // command.
        headless::Reset();
        // Stays as it is when the command opens no window, so the comparison fails with a readable
        // value.
        std::string caption = "(no screen)";
        headless::Driver d;
        // The answers are set up before the command runs: the caption is read while the screen is
        // open, then IDCANCEL closes it.
        d.Do([&](CWnd& w) { caption = w.GetWindowText(); }).End(IDCANCEL);
        window.RunCommand(c.command);
        // A refused command may have left a message saying why; the empty check keeps back() off
        // an empty list.
        EXPECT_EQ(caption, c.caption) << "command " << c.command << ": "
                                      << (headless::Messages().empty() ? "" : headless::Messages().back().text);
    }
}

}  // namespace
