// The player report as a screen: stepping through the opener's list, the two views and the
// category pages, the clicks that open other screens, the contract button, a release from the
// card, name libraries that cannot be read, and the openers that hand the report their lists.
#include <gtest/gtest.h>

#include <cstdio>

#include "ReportLeague.h"
#include "app/PlayerReportScreens.h"
#include "personnel/ProtectionListDlg.h"
#include "roster/AgentProfileDlg.h"

namespace {

using Report = CPlayerReportDlg;

// Gives each test its own league and a report already filled from it. A test sets m_anPlayers and
// any callbacks, queues steps on headless drivers, and then calls DoModal, which plays them.
// Dialogs and message boxes take the drivers in the order of declaration, so the declarations must
// follow the order in which the dialogs start taking steps.
class PlayerReportTest : public ::testing::Test {
protected:
    void SetUp() override { report.FillInputs(L.blocks, L.blocks.colours.get()); }
    // The id must belong to a control of the dialog being driven, because the lookup result is
    // dereferenced without a check.
    static bool Enabled(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled(); }
    static bool Visible(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowVisible(); }
    // 0 means that no window has the focus, so a comparison with a control id fails cleanly
    // instead of going through a null pointer.
    static int FocusId() { return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0; }
    // The cast is unchecked, so use it in steps played on a report and not in those of a nested
    // dialog such as the agent profile.
    static Report& R(CWnd& w) { return static_cast<Report&>(w); }
    static CListCtrl& List(CWnd& w, int id) { return *static_cast<CListCtrl*>(w.GetDlgItem(id)); }
    // The row of the information list with that label.
    static int InfoRow(CWnd& w, const std::string& label) {
        // The label is compared exactly with column 0, so the "$$" that some labels carry must be
        // given too. The first match wins, and -1 means that no row has the label.
        CListCtrl& list = List(w, Report::IDC_INFORMATION);
        for (int r = 0; r < list.GetItemCount(); ++r)
            if (list.GetItemText(r, 0) == label) return r;
        return -1;
    }
    // L is declared before report, so it is built first and destroyed last. The blocks and the raw
    // colours pointer handed over in SetUp therefore exist for as long as the report does.
    ReportLeague L;
    Report report;
};

TEST_F(PlayerReportTest, PrevAndNextWalkTheOpenersListAndChooseThePage) {
    const int qb = L.First(2, 1), guard = L.First(2, 7), kicker = L.First(2, 10);
    report.m_anPlayers = {qb, guard, kicker};
    struct Seen {
        bool prev, next;
        int category, focus;
        std::string title;
    } seen[5];
    // look(k) builds a step that runs later, inside DoModal. k is captured by value because the
    // outer lambda's parameter is gone by then, while seen outlives the dialog and can be captured
    // by reference.
    auto look = [&](int k) {
        return [&, k](CWnd& w) {
            seen[k] = {Enabled(w, Report::IDC_PREV), Enabled(w, Report::IDC_NEXT), R(w).Category(), FocusId(),
                       w.GetDlgItemText(Report::IDC_TITLE)};
        };
    };
    headless::Driver drive;
    drive.Do(look(0)).Click(Report::IDC_NEXT).Do(look(1));
    // IDC_PASSING + 1 is the Rushing button, one id after Passing. It is clicked on the guard at
    // position 1; Next then moves to the kicker at position 2, and the two Prev clicks go back
    // through 1 to the quarterback at 0.
    drive.Click(Report::IDC_VIEW_STATISTICS).Click(Report::IDC_PASSING + 1).Click(Report::IDC_NEXT).Do(look(2));
    drive.Click(Report::IDC_PREV).Click(Report::IDC_PREV).Do(look(3)).End(IDOK);
    report.DoModal();

    EXPECT_FALSE(seen[0].prev);
    EXPECT_TRUE(seen[0].next);
    EXPECT_EQ(seen[0].category, kCategoryPassing);
    // The title is the number, two spaces, first and last name, two spaces and the position. The
    // player index also serves as the index into lastNames.
    EXPECT_EQ(seen[0].title,
              std::to_string(L.P(qb).UniformNumber()) + "  Quinn " +
                  L.blocks.lastNames[static_cast<size_t>(qb)].c_str() + "  QB");
    EXPECT_EQ(seen[1].category, kCategoryBlocking);
    EXPECT_TRUE(seen[1].prev && seen[1].next);
    // The user's Rushing gives way to the kicker's own page; at the end the keyboard goes back.
    EXPECT_EQ(seen[2].category, kCategoryKicking);
    EXPECT_FALSE(seen[2].next);
    // The Next that was just clicked is disabled at the last player, so the focus must move to
    // Prev. At the first player the same holds with the roles swapped.
    EXPECT_EQ(seen[2].focus, Report::IDC_PREV);
    EXPECT_FALSE(seen[3].prev);
    EXPECT_EQ(seen[3].focus, Report::IDC_NEXT);
    EXPECT_EQ(seen[3].category, kCategoryPassing);

    Report single;
    single.FillInputs(L.blocks, L.blocks.colours.get());
    single.m_anPlayers = {guard};
    headless::Driver one;
    one.Do([&](CWnd& w) {
           // Category and title are not checked for the one-player list, so fixed values fill
           // them. With both stepping buttons disabled the focus is expected on OK.
           seen[4] = {Enabled(w, Report::IDC_PREV), Enabled(w, Report::IDC_NEXT), 0, FocusId(), ""};
       })
        .End(IDOK);
    single.DoModal();
    EXPECT_FALSE(seen[4].prev || seen[4].next);
    EXPECT_EQ(seen[4].focus, IDOK);
}

TEST_F(PlayerReportTest, ViewsShowTheirOwnControlsAndPagesTheirColumns) {
    const int qb = L.First(ReportLeague::kUser, 1);
    report.m_anPlayers = {qb};
    // The flags start as the opposite of what the information view must show, so a step that did
    // not run fails the test. For the statistics view the column counts starting at 0 do that job.
    struct {
        bool categories = true, actions = false, statsList = true, infoList = false;
        int passingColumns = 0, rushingColumns = 0, backColumns = 0;
        int infoRows = 0, scoutingRows = 0;
    } information, statistics;
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        information.categories = Visible(w, Report::IDC_PASSING);
        information.actions = Visible(w, Report::IDC_RELEASE_PLAYER) && Visible(w, Report::IDC_CHANGE_NAME);
        information.statsList = Visible(w, Report::IDC_STATISTICS);
        information.infoList = Visible(w, Report::IDC_INFORMATION) && Visible(w, Report::IDC_HONORS_GROUP);
        information.infoRows = List(w, Report::IDC_INFORMATION).GetItemCount();
        information.scoutingRows = List(w, Report::IDC_SCOUTING_REPORT).GetItemCount();
    });
    drive.Click(Report::IDC_VIEW_STATISTICS).Do([&](CWnd& w) {
        // The buttons sampled here differ from those in the first view: IDC_MISC for the category
        // pages and IDC_INACTIVE_ROSTER for the actions. Both views together thus cover more of
        // each group.
        statistics.categories = Visible(w, Report::IDC_MISC);
        statistics.actions = Visible(w, Report::IDC_INACTIVE_ROSTER);
        statistics.statsList = Visible(w, Report::IDC_STATISTICS);
        statistics.infoList = Visible(w, Report::IDC_SCOUTING_REPORT);
        statistics.passingColumns = List(w, Report::IDC_STATISTICS).GetColumnCount();
    });
    // Going to Rushing and back shows that a page replaces the columns of the one before. Were
    // they added instead, the counts would run 15, 24, 39 rather than 15, 9, 15.
    drive.Click(Report::IDC_PASSING + 1).Do([&](CWnd& w) {
        statistics.rushingColumns = List(w, Report::IDC_STATISTICS).GetColumnCount();
    });
    drive.Click(Report::IDC_PASSING).Do([&](CWnd& w) {
        statistics.backColumns = List(w, Report::IDC_STATISTICS).GetColumnCount();
    });
    drive.End(IDOK);
    report.DoModal();
    EXPECT_FALSE(information.categories || information.statsList);
    EXPECT_TRUE(information.actions && information.infoList);
    EXPECT_GT(information.infoRows, 20);
    EXPECT_EQ(information.scoutingRows, 14);
    EXPECT_TRUE(statistics.categories && statistics.statsList);
    EXPECT_FALSE(statistics.actions || statistics.infoList);
    EXPECT_EQ(statistics.passingColumns, 15);
    EXPECT_EQ(statistics.rushingColumns, 9);
    EXPECT_EQ(statistics.backColumns, 15);
}

TEST_F(PlayerReportTest, ClicksOpenTheSeasonTheAgentAndTheLinks) {
    const int p = L.First(ReportLeague::kUser, 2);
    // One archived season and one current season give the statistics list three rows: 0 for 2005,
    // 1 for kYear and 2 for the career.
    L.WriteArchive(2005, {{ReportLeague::Line(2005, 0, {{kStatRushYards, 90}})}});
    L.LinkArchive(p, 0, 2005, 0);
    L.PlayThisSeason(p, 0, ReportLeague::Line(ReportLeague::kYear, 0, {{kStatRushYards, 12}}));
    std::vector<int> years;
    int homeTowns = 0;
    // These callbacks record the call and open no dialog, which leaves the profile driver for the
    // agent's screen.
    report.m_screens.seasonStatistics = [&](Report&, int year) { years.push_back(year); };
    report.m_screens.homeTown = [&](Report&) { ++homeTowns; };
    report.m_anPlayers = {p};
    std::string agentName;
    int agentRows = 0;
    headless::Driver drive, profile;
    // The career row is clicked between the two seasons, so if it did open something, an extra
    // entry in the middle of years would break the comparison.
    drive.Click(Report::IDC_VIEW_STATISTICS)
        .ClickRow(Report::IDC_STATISTICS, 0)
        .ClickRow(Report::IDC_STATISTICS, 2)  // the career row opens nothing
        .ClickRow(Report::IDC_STATISTICS, 1)
        .Click(Report::IDC_VIEW_INFORMATION)
        .Do([&](CWnd& w) { headless::ClickRow(w, Report::IDC_INFORMATION, InfoRow(w, "$$Home Town")); })
        .Do([&](CWnd& w) { headless::ClickRow(w, Report::IDC_INFORMATION, InfoRow(w, "Weight")); })
        .Do([&](CWnd& w) { headless::ClickRow(w, Report::IDC_INFORMATION, InfoRow(w, "$$Agent")); })
        .End(IDOK);
    // These steps must be queued before report.DoModal, which does not return until the report and
    // the profile opened from it are closed.
    profile
        .Do([&](CWnd& w) {
            agentName = List(w, CAgentProfileDlg::IDC_DETAILS).GetItemText(0, 1);
            agentRows = List(w, CAgentProfileDlg::IDC_CLIENTS).GetItemCount();
        })
        .End(IDOK);
    report.DoModal();
    EXPECT_EQ(years, (std::vector<int>{2005, ReportLeague::kYear}));
    // The click on Weight must add nothing; Home Town alone accounts for the one call.
    EXPECT_EQ(homeTowns, 1);
    const int agent = L.P(p).Agent();
    // Agent indices start at 0 and the names in the library at 1, so agent 0 is "First1 Last1".
    EXPECT_EQ(agentName, "First" + std::to_string(agent + 1) + " Last" + std::to_string(agent + 1));
    EXPECT_EQ(agentRows, 32);
}

TEST_F(PlayerReportTest, TheContractButtonAndItsFlags) {
    const int agent = L.OnTeam(kTeamFreeAgent).front();
    // Designation and phase are set before the card opens, because the caption is read in its
    // first step. The "&" in the expected caption marks the access key.
    L.P(agent).SetDesignation(kDesignationExpired);
    L.State().SetPhase(kPhaseFreeAgency);
    report.m_anPlayers = {agent};
    std::vector<bool> asked;
    // Returning true makes the report raise both m_bRosterChanged and m_bFreeAgencyOffer, which
    // are checked after it closes.
    report.m_screens.contract = [&](Report&, bool mayNegotiate) {
        asked.push_back(mayNegotiate);
        return true;
    };
    std::string caption;
    headless::Driver drive;
    drive.Do([&](CWnd& w) { caption = w.GetDlgItemText(Report::IDC_CONTRACT); }).Click(Report::IDC_CONTRACT).End(IDOK);
    report.DoModal();
    EXPECT_EQ(caption, "Off&er Contract");
    // Comparing the whole vector checks two things at once: the screen was asked for a single
    // time, and with mayNegotiate true.
    EXPECT_EQ(asked, (std::vector<bool>{true}));
    EXPECT_TRUE(report.m_bRosterChanged);
    EXPECT_TRUE(report.m_bFreeAgencyOffer);

    // Without a contract screen the button is drawn disabled.
    Report bare;
    bare.FillInputs(L.blocks, L.blocks.colours.get());
    bare.m_anPlayers = {agent};
    bool enabled = true, franchise = true;
    headless::Driver look;
    look.Do([&](CWnd& w) {
            enabled = Enabled(w, Report::IDC_CONTRACT);
            franchise = Enabled(w, Report::IDC_FRANCHISE_SALARIES);
        })
        .End(IDOK);
    bare.DoModal();
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(franchise);
}

TEST_F(PlayerReportTest, AReleaseFromTheCard) {
    const int p = L.First(ReportLeague::kUser, 5);
    // These three fields are pinned so that the release does not depend on the condition the
    // league happened to give him.
    L.P(p).SetWeeksOut(0);
    L.P(p).SetDesignation(0);
    L.P(p).SetRosterStatus(kRosterActive);
    report.m_anPlayers = {p};
    bool releaseAfter = true, nameAfter = false;
    // The first release click is answered by no and the second by yes. Had the No released him,
    // the button would be disabled and the second question would not come, leaving one message
    // instead of two.
    headless::Driver drive, no, yes;
    drive.Click(Report::IDC_RELEASE_PLAYER).Click(Report::IDC_RELEASE_PLAYER).Do([&](CWnd& w) {
        releaseAfter = Enabled(w, Report::IDC_RELEASE_PLAYER);
        nameAfter = Enabled(w, Report::IDC_CHANGE_NAME);
    });
    drive.End(IDOK);
    no.End(kMessageNo);
    yes.End(kMessageYes);
    report.DoModal();
    EXPECT_EQ(L.P(p).Team(), kTeamFreeAgent);
    EXPECT_TRUE(report.m_bRosterChanged);
    EXPECT_FALSE(releaseAfter);
    // A release locks the release button but not the whole action group: the name can still be
    // changed.
    EXPECT_TRUE(nameAfter);
    ASSERT_EQ(headless::Messages().size(), 2u);
    EXPECT_EQ(headless::Messages()[0].title, "Release Player");
}

TEST_F(PlayerReportTest, ANameLibraryThatCannotBeReadIsReportedOnce) {
    // The file has to be gone before DoModal, since the libraries are read while the card opens.
    std::remove(PathJoin(L.folder, "Schoolset.txt").c_str());
    report.m_anPlayers = L.OnTeam(3);
    // college starts as "?" because the expected result is an empty string, which an unplayed step
    // would otherwise produce as well.
    std::string college = "?", agent;
    // The message comes while the card opens, before the card takes its own steps.
    headless::Driver message, drive;
    message.End(IDOK);
    drive.Click(Report::IDC_NEXT).Click(Report::IDC_NEXT).Do([&](CWnd& w) {
        CListCtrl& list = List(w, Report::IDC_INFORMATION);
        college = list.GetItemText(InfoRow(w, "College"), 1);
        agent = list.GetItemText(InfoRow(w, "$$Agent"), 1);
    });
    drive.End(IDOK);
    report.DoModal();
    // Three players are shown, so a message for each of them would give a count of 3.
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Unable to Load Library");
    EXPECT_EQ(college, "");
    EXPECT_EQ(agent.substr(0, 5), "First") << "the other libraries still give their names";
}

TEST_F(PlayerReportTest, AHallOfFamerHasNoScoutingReport) {
    const int p = L.First(8, 6);
    L.P(p).SetTeam(kTeamHallOfFame);
    report.m_anPlayers = {p};
    // -1 tells a step that did not run from a list that was read and found empty.
    int rows = -1;
    headless::Driver drive;
    drive.Do([&](CWnd& w) { rows = List(w, Report::IDC_SCOUTING_REPORT).GetItemCount(); }).End(IDOK);
    report.DoModal();
    EXPECT_EQ(rows, 0);
}

TEST_F(PlayerReportTest, TheProtectionListOpensTheReportOnTheClickedRow) {
    L.State().SetPhase(kPhaseBeforeExpansionDraft);
    CProtectionListDlg list;
    list.m_pBlocks = &L.blocks;
    list.m_pColors = L.blocks.colours.get();
    std::vector<int> listed;
    // The callback notes the list it is given and passes it on to the real opener. That call
    // blocks while the card driver plays, and then drive goes on and closes the protection list.
    list.m_openPlayerReport = [&](const std::vector<int>& players, int position) {
        listed = players;
        return OpenPlayerReport(L.blocks, players, position).rosterChanged;
    };
    int shown = -1, position = -1;
    headless::Driver drive, card;
    drive.SelectRow(CProtectionListDlg::IDC_PLAYERS, 3).Click(CProtectionListDlg::IDC_PLAYER_INFORMATION).End(IDOK);
    card.Do([&](CWnd& w) {
            shown = R(w).Player();
            position = R(w).m_nListPosition;
        })
        .End(IDOK);
    list.DoModal();
    // listed[3] is read below, so a shorter list has to stop the test here. Checking position and
    // player together shows that the order handed over is the order of the rows.
    ASSERT_GT(listed.size(), 3u);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(shown, listed[3]);
}

}  // namespace
