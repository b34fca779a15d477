// The protection list and the expansion draft screens, opened by the stage buttons of a league
// built from the shipped player pool with the expansion draft, run headless by the driver.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/LeagueYear.h"
#include "personnel/ExpansionDraftDlg.h"
#include "personnel/ProtectionListDlg.h"
#include "platform/Headless.h"
#include "platform/ListCtrl.h"
#include "tools/autoplay/AutoplayLeague.h"

namespace {

using Draft = CExpansionDraftDlg;
using Protection = CProtectionListDlg;
constexpr int kExpansionTeam = CExpansionDraft::kFirstExpansionTeam;

class ExpansionScreens : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }

    void Build(int userTeam) {
        AutoplayLeagueChoices choices;
        choices.seed = 4242;
        choices.draftMode = 0;
        choices.userTeam = userTeam;
        std::string error;
        ASSERT_TRUE(league.Build(choices, error)) << error;
        ASSERT_EQ(State().Phase(), kPhaseBeforeExpansionDraft);
        year = std::make_unique<CLeagueYear>(league.blocks, league.logic, host);
    }
    LeagueState& State() { return *league.blocks.state; }
    PlayerRecord& P(int i) { return league.blocks.players[static_cast<size_t>(i)]; }
    std::vector<int> OnTeam(int team) const {
        std::vector<int> out;
        for (size_t i = 0; i < league.blocks.players.size(); ++i)
            if (league.blocks.players[i].Team() == team) out.push_back(static_cast<int>(i));
        return out;
    }
    int Exposed(int team) const {
        int n = 0;
        for (const PlayerRecord& p : league.blocks.players) n += p.Team() == team && p.IsExposed();
        return n;
    }
    int ExposedAnywhere() const {
        int n = 0;
        for (const PlayerRecord& p : league.blocks.players) n += p.IsExposed();
        return n;
    }
    static int Count(const std::string& title) {
        int n = 0;
        for (const auto& m : headless::Messages()) n += m.title == title;
        return n;
    }
    static CListCtrl& List(CWnd& w, int id) { return *static_cast<CListCtrl*>(w.GetDlgItem(id)); }
    static bool Enabled(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The list row that holds the player, or -1.
    static int RowOf(CWnd& w, int id, int player) {
        CListCtrl& list = List(w, id);
        for (int r = 0; r < list.GetItemCount(); ++r)
            if (static_cast<int>(list.GetItemData(r)) == player) return r;
        return -1;
    }
    // Opens the protection list and exposes the first n unexposed players it lists.
    void ExposeThroughTheList(int n) {
        headless::Driver drive;
        for (int k = 0; k < n; ++k)
            drive.Do([this](CWnd& w) {
                CListCtrl& list = List(w, Protection::IDC_PLAYERS);
                for (int r = 0; r < list.GetItemCount(); ++r)
                    if (!P(static_cast<int>(list.GetItemData(r))).IsExposed()) {
                        headless::ClickRow(w, Protection::IDC_PLAYERS, r);
                        headless::Click(w, Protection::IDC_EXPOSE);
                        return;
                    }
            });
        drive.End(IDOK);
        year->Press(2);
        ASSERT_TRUE(drive.Taken());
    }

    AutoplayLeague league;
    LeagueYearHost host;
    std::unique_ptr<CLeagueYear> year;
};

// The list holds the user's players who may be exposed; five at most are, a withdrawal makes
// room for another; after every change the selection is gone and both buttons wait for a click.
TEST_F(ExpansionScreens, ProtectionListExposesFiveAtMostAndWithdraws) {
    Build(3);
    const std::vector<int> team = OnTeam(3);
    const int expired = team[0], franchise = team[1];
    P(expired).SetDesignation(kDesignationExpired);
    P(franchise).SetDesignation(kDesignationFranchise);
    int listable = 0;
    for (int i : team) listable += Protection::Listed(P(i), 3);

    struct Seen {
        int rows = 0;
        bool expiredListed = true, franchiseListed = true, kickerListed = true;
        bool sixthEnabled = true, withdrawEnabled = false, afterWithdraw = true, anotherEnabled = false;
        std::string sixthCaption, withdrawCaption;
    } seen;
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        seen.rows = List(w, Protection::IDC_PLAYERS).GetItemCount();
        seen.expiredListed = RowOf(w, Protection::IDC_PLAYERS, expired) >= 0;
        seen.franchiseListed = RowOf(w, Protection::IDC_PLAYERS, franchise) >= 0;
        seen.kickerListed = false;
        for (int i : team)
            if (P(i).PositionGroup() == kGroupP || P(i).PositionGroup() == kGroupK)
                seen.kickerListed |= RowOf(w, Protection::IDC_PLAYERS, i) >= 0;
    });
    // Rows 0-4 exposed one by one (each change refills the list in the same order).
    for (int k = 0; k < 5; ++k) drive.SelectRow(Protection::IDC_PLAYERS, k).Click(Protection::IDC_EXPOSE);
    drive.SelectRow(Protection::IDC_PLAYERS, 5).Do([&](CWnd& w) {
        seen.sixthEnabled = Enabled(w, Protection::IDC_EXPOSE);
        seen.sixthCaption = w.GetDlgItemText(Protection::IDC_EXPOSE);
    });
    drive.SelectRow(Protection::IDC_PLAYERS, 0).Do([&](CWnd& w) {
        seen.withdrawEnabled = Enabled(w, Protection::IDC_EXPOSE);
        seen.withdrawCaption = w.GetDlgItemText(Protection::IDC_EXPOSE);
    });
    drive.Click(Protection::IDC_EXPOSE).Do([&](CWnd& w) {
        seen.afterWithdraw = Enabled(w, Protection::IDC_EXPOSE) || Enabled(w, Protection::IDC_PLAYER_INFORMATION);
    });
    drive.SelectRow(Protection::IDC_PLAYERS, 5).Do([&](CWnd& w) {
        seen.anotherEnabled = Enabled(w, Protection::IDC_EXPOSE);
    });
    drive.End(IDCANCEL);
    year->Press(2);
    ASSERT_EQ(drive.StepsRun(), drive.StepCount());

    EXPECT_EQ(seen.rows, listable);
    EXPECT_FALSE(seen.expiredListed);
    EXPECT_FALSE(seen.franchiseListed);
    EXPECT_FALSE(seen.kickerListed);
    EXPECT_FALSE(seen.sixthEnabled);
    EXPECT_EQ(seen.sixthCaption, "&Expose Player");
    EXPECT_TRUE(seen.withdrawEnabled);
    EXPECT_EQ(seen.withdrawCaption, "&Withdraw Player");
    EXPECT_FALSE(seen.afterWithdraw);
    EXPECT_TRUE(seen.anotherEnabled);
    // Escape keeps what was left: four exposed.
    EXPECT_EQ(Exposed(3), 4);
}

// Recommend keeps the user's choice and completes the five; with five it changes nothing.
TEST_F(ExpansionScreens, RecommendCompletesTheUsersList) {
    Build(3);
    ExposeThroughTheList(2);
    ASSERT_EQ(Exposed(3), 2);
    std::set<int> chosen;
    for (int i : OnTeam(3))
        if (P(i).IsExposed()) chosen.insert(i);
    for (int round = 0; round < 2; ++round) {
        headless::Driver drive;
        drive.Click(Protection::IDC_RECOMMEND).Do([&](CWnd& w) {
            EXPECT_EQ(static_cast<Protection&>(w).m_nExposedCount, 5);
        });
        drive.End(IDOK);
        year->Press(2);
        std::set<int> now;
        for (int i : OnTeam(3))
            if (P(i).IsExposed()) now.insert(i);
        EXPECT_EQ(now.size(), 5u);
        for (int i : chosen) EXPECT_TRUE(now.count(i)) << "round " << round << ", player " << i;
        chosen = now;
    }
}

// Begin Expansion Draft refuses with fewer than five of the user's exposed and changes nothing;
// with five the computer teams expose theirs (never the expansion team), the draft runs on its
// clock, cannot be left before its end, and the league moves on with every mark cleared.
TEST_F(ExpansionScreens, DraftRunsOnTheClockAndTheLeagueMovesOn) {
    Build(0);
    ExposeThroughTheList(4);
    year->Press(1);
    EXPECT_EQ(Count("Expansion Draft"), 1);
    EXPECT_EQ(headless::Messages().back().text,
              "You need to expose five players to the expansion draft before the team can begin drafting. Please use "
              "the Set Protection List option to prepare that list.");
    EXPECT_EQ(State().Phase(), kPhaseBeforeExpansionDraft);
    EXPECT_EQ(Exposed(5), 0);

    ExposeThroughTheList(1);
    league.logic.ComposeMail("The League Office", "Welcome", "Hello");
    league.logic.PostMail();
    State().SetDraftClassImported(1);
    const int rosterBefore = static_cast<int>(OnTeam(kExpansionTeam).size());

    struct Seen {
        std::string caption, status, firstLog, begin, resume, end, endCaption;
        int rows = 0, exposedByTeam[32] = {}, teamAfterFirst = -1, teamAtEnd = -1;
        bool exitBefore = true, scout = true, select = true, report = true, roster = false, exitAfter = false;
        bool commandsAfter = true;
        bool allQuarterbacks = false;
    } seen;
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        seen.caption = w.GetWindowText();
        seen.begin = w.GetDlgItemText(Draft::IDC_BEGIN);
        seen.rows = List(w, Draft::IDC_PLAYERS).GetItemCount();
        for (int t = 0; t < 32; ++t) seen.exposedByTeam[t] = Exposed(t);
        seen.exitBefore = Enabled(w, IDOK);
        seen.scout = Enabled(w, Draft::IDC_SCOUT_FINISH);
        seen.report = Enabled(w, Draft::IDC_PLAYER_INFORMATION);
        seen.roster = Enabled(w, Draft::IDC_TEAM_ROSTER);
    });
    drive.SelectRow(Draft::IDC_PLAYERS, 0).Do([&](CWnd& w) { seen.select = Enabled(w, Draft::IDC_SELECT_PLAYER); });
    drive.SelectCombo(Draft::IDC_SHOW_POSITION, 1).Do([&](CWnd& w) {
        CListCtrl& list = List(w, Draft::IDC_PLAYERS);
        seen.allQuarterbacks = list.GetItemCount() > 0;
        for (int r = 0; r < list.GetItemCount(); ++r)
            seen.allQuarterbacks &= P(static_cast<int>(list.GetItemData(r))).PositionGroup() == kGroupQB;
    });
    drive.SelectCombo(Draft::IDC_SHOW_POSITION, 0);
    drive.End(IDCANCEL).SysCommand(SC_CLOSE);
    // Ticks fall every second; the seventh makes the first pick.
    drive.Click(Draft::IDC_BEGIN).Advance(6999).Do([&](CWnd&) {
        seen.teamAfterFirst = static_cast<int>(OnTeam(kExpansionTeam).size());
    });
    drive.Advance(1).Do([&](CWnd& w) {
        auto& log = *static_cast<CRichEditCtrl*>(w.GetDlgItem(Draft::IDC_PICK_LOG));
        for (const auto& run : log.GetRuns()) seen.firstLog += run.text;
        seen.status = w.GetDlgItemText(Draft::IDC_STATUS);
    });
    drive.Click(Draft::IDC_PAUSE).Do([&](CWnd& w) { seen.resume = w.GetDlgItemText(Draft::IDC_BEGIN); });
    drive.Slide(Draft::IDC_SPEED, 10).Click(Draft::IDC_BEGIN).Advance(60'000).Do([&](CWnd& w) {
        seen.end = w.GetDlgItemText(Draft::IDC_STATUS);
        seen.endCaption = w.GetWindowText();
        seen.exitAfter = Enabled(w, IDOK);
        seen.commandsAfter = Enabled(w, Draft::IDC_BEGIN) || Enabled(w, Draft::IDC_PAUSE);
        seen.teamAtEnd = static_cast<int>(OnTeam(kExpansionTeam).size());
    });
    drive.End(IDOK);
    year->Press(1);
    ASSERT_EQ(drive.StepsRun(), drive.StepCount());

    const std::string yearText = std::to_string(State().Year());
    EXPECT_EQ(seen.caption, yearText + " Expansion Draft, Round 1 of 20");
    EXPECT_EQ(seen.begin, "Begin &Draft");
    for (int t = 0; t < 32; ++t) EXPECT_EQ(seen.exposedByTeam[t], t == kExpansionTeam ? 0 : 5) << "team " << t;
    EXPECT_EQ(seen.rows, 31 * 5);
    EXPECT_FALSE(seen.exitBefore);
    EXPECT_FALSE(seen.scout);  // the user does not manage the expansion team
    EXPECT_FALSE(seen.select);
    EXPECT_FALSE(seen.report);  // no row chosen yet
    EXPECT_TRUE(seen.roster);  // the shell hands in the roster screen
    EXPECT_TRUE(seen.allQuarterbacks);
    EXPECT_EQ(Count("Halt Expansion Draft"), 2);
    EXPECT_EQ(seen.teamAfterFirst, rosterBefore);
    EXPECT_EQ(seen.firstLog.rfind("1. ", 0), 0u) << seen.firstLog;
    EXPECT_EQ(seen.firstLog.substr(3), seen.status + "\r\n");
    EXPECT_EQ(seen.resume, "Resume &Draft");
    EXPECT_EQ(seen.end, "Draft Completed");
    EXPECT_EQ(seen.endCaption, yearText + " Expansion Draft, Round 20 of 20");
    EXPECT_TRUE(seen.exitAfter);
    EXPECT_FALSE(seen.commandsAfter);

    EXPECT_EQ(seen.teamAtEnd, rosterBefore + CExpansionDraft::kRounds);
    EXPECT_EQ(ExposedAnywhere(), 0);
    for (int slot = 0; slot < LeagueState::kMailSlots; ++slot)
        EXPECT_NE(State().Mail(slot).subject, "Welcome") << "the inbox was emptied";
    EXPECT_EQ(State().DraftClassImported(), 0);
    // Before free agency, or on in the preseason while the off-season is not in the program.
    EXPECT_TRUE(State().Phase() == kPhaseBeforeFreeAgency || State().Phase() == kPhasePreseason) << State().Phase();
}

// The user who manages the expansion team needs no protection list; the clock waits for each
// of his picks, which may take three from one team; his scout can finish, and taking control
// back at his turn stops the clock again.
TEST_F(ExpansionScreens, UserManagingTheExpansionTeamPicksOrLeavesItToHisScout) {
    Build(kExpansionTeam);
    year->Press(2);
    EXPECT_TRUE(headless::ModalRuns().empty());
    const std::vector<int> before = OnTeam(kExpansionTeam);
    const std::string city =
        league.blocks.cityNames[static_cast<size_t>(league.blocks.teams[kExpansionTeam].City())].c_str();

    std::vector<int> mine;  // three exposed players of one team, picked by the user
    struct Seen {
        std::string status, scoutCaption, afterPicks;
        bool begin = true, selectBeforeClick = true, selectAfterClick = false;
        int teamAfterControl = 0, teamLater = 0, mineTaken = 0;
    } seen;
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        seen.status = w.GetDlgItemText(Draft::IDC_STATUS);
        seen.begin = Enabled(w, Draft::IDC_BEGIN);
        seen.selectBeforeClick = Enabled(w, Draft::IDC_SELECT_PLAYER);
        for (int i : OnTeam(7))
            if (P(i).IsExposed() && mine.size() < 3) mine.push_back(i);
    });
    for (int k = 0; k < 3; ++k)
        drive.Do([&, k](CWnd& w) {
            headless::ClickRow(w, Draft::IDC_PLAYERS, RowOf(w, Draft::IDC_PLAYERS, mine.at(static_cast<size_t>(k))));
            if (k == 0) seen.selectAfterClick = Enabled(w, Draft::IDC_SELECT_PLAYER);
            headless::Click(w, Draft::IDC_SELECT_PLAYER);
        });
    drive.Do([&](CWnd& w) { seen.afterPicks = w.GetDlgItemText(Draft::IDC_STATUS); });
    drive.Slide(Draft::IDC_SPEED, 10).Click(Draft::IDC_SCOUT_FINISH).Do([&](CWnd& w) {
        seen.scoutCaption = w.GetDlgItemText(Draft::IDC_SCOUT_FINISH);
    });
    drive.Advance(1000).Advance(30).Click(Draft::IDC_SCOUT_FINISH).Do([&](CWnd&) {
        seen.teamAfterControl = static_cast<int>(OnTeam(kExpansionTeam).size());
    });
    drive.Advance(60'000).Do([&](CWnd&) { seen.teamLater = static_cast<int>(OnTeam(kExpansionTeam).size()); });
    drive.Click(Draft::IDC_SCOUT_FINISH).Advance(60'000).Do([&](CWnd&) {
        for (int i : mine) seen.mineTaken += P(i).Team() == kExpansionTeam;
    });
    drive.End(IDOK);
    year->Press(1);
    ASSERT_EQ(drive.StepsRun(), drive.StepCount());

    EXPECT_EQ(Count("Expansion Draft"), 0);
    EXPECT_EQ(seen.status, city + " is on the clock");
    EXPECT_FALSE(seen.begin);
    EXPECT_FALSE(seen.selectBeforeClick);
    EXPECT_TRUE(seen.selectAfterClick);
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_EQ(seen.mineTaken, 3);
    EXPECT_EQ(seen.afterPicks, city + " is on the clock");
    EXPECT_EQ(seen.scoutCaption, "Take Control &From Scout");
    // A few picks by the scout, then none while the user holds the clock.
    EXPECT_GT(seen.teamAfterControl, static_cast<int>(before.size()) + 3);
    EXPECT_EQ(seen.teamLater, seen.teamAfterControl);
    EXPECT_EQ(ExposedAnywhere(), 0);
    EXPECT_NE(State().Phase(), kPhaseBeforeExpansionDraft);
}

}  // namespace
