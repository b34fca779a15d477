// The draft's steps of the league year through the stage buttons (Begin Amateur Draft, Continue
// Draft, the preview, Import Draft), the post-draft report, the draft information screen's rules
// and the past first selections.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/AlmanacDlg.h"
#include "league/TestFiles.h"
#include "app/LeagueYear.h"
#include "app/RosterCommandsDlg.h"
#include "personnel/AmateurDraftDlg.h"
#include "personnel/DraftClassFile.h"
#include "personnel/DraftInfoDlg.h"
#include "personnel/DraftLeague.h"
#include "personnel/DraftStage.h"
#include "personnel/PastFirstSelectionsDlg.h"
#include "platform/Headless.h"
#include "tools/autoplay/AutoplayYear.h"

namespace {

using Dlg = CAmateurDraftDlg;

// The fixture plus the stage buttons. Each press builds a new CLeagueYear, so whatever lasts from
// one press to the next must live in the league or the host. Owners takes zero-based years ahead,
// rounds and original teams, unlike Owner in the base, which takes a round and slot from 1 and
// looks up the team through the draft order.
struct StageLeague : DraftFixture {
    LeagueYearHost host;
    void Press(int button) {
        CLeagueYear year(B(), Logic(), host);
        year.Press(button);
    }
    int Owners(int ahead, int r, int t) { return State().PickOwner(ahead, r, t); }
};

// Runs the whole draft on the screen at full speed by the user's scout.
void DriveWholeDraft(headless::Driver& drive) {
    // The steps are only queued here and run once a press opens the screen, so the driver must be
    // set up before Press and outlive it.
    drive.Slide(Dlg::IDC_SPEED, 10).Click(Dlg::IDC_SCOUT_FINISH).Advance(60'000).End(IDOK);
}

}  // namespace

TEST(AmateurDraftStage, BeginAmateurDraftRunsTheDraftAndMovesOnToCamp) {
    StageLeague L;
    REQUIRE_FIXTURE(L);
    // The fixture leaves the league inside the draft; button 1 acts by phase, so it is set back to
    // the step before.
    L.State().SetPhase(kPhaseBeforeAmateurDraft);
    L.Logic().ComposeMail("Someone", "Old news", "before the draft");
    L.Logic().PostMail();
    // Picks a year and two years ahead that changed hands.
    L.State().SetPickOwner(1, 0, 5, 17);
    L.State().SetPickOwner(2, 3, 8, 12);
    // Copies of both future tables, taken before the draft because the year's move overwrites
    // them.
    int next[7][32], afterNext[7][32];
    for (int r = 0; r < 7; ++r)
        for (int t = 0; t < 32; ++t) next[r][t] = L.Owners(1, r, t), afterNext[r][t] = L.Owners(2, r, t);
    // Counts pick trades over the whole transaction log, so only the difference between two calls
    // tells how many the draft step added.
    auto pickTrades = [&] {
        int trades = 0;
        for (int i = 0; i < LeagueState::kTransactions; ++i) trades += L.State().Transaction(i).Kind() == kTxnTradePick;
        return trades;
    };
    const int tradesBefore = pickTrades();
    headless::Driver drive;
    DriveWholeDraft(drive);
    L.Press(1);
    EXPECT_EQ(L.State().Phase(), kPhaseBeforeTrainingCamp);
    EXPECT_TRUE(L.Pool().empty()) << "the undrafted prospects are free agents";
    // The tables move on a year; the clubs' trades after the draft each move one pick again.
    int moved = 0;
    // Year 0 must now hold last year's table for one year ahead, year 1 the one for two years
    // ahead, and year 2 starts with each team owning its own pick. Without later trades, team 5's
    // first-round pick now reads 17 in year 0, and team 8's fourth-round pick reads 12 in year 1.
    for (int r = 0; r < 7; ++r)
        for (int t = 0; t < 32; ++t)
            moved +=
                (L.Owners(0, r, t) != next[r][t]) + (L.Owners(1, r, t) != afterNext[r][t]) + (L.Owners(2, r, t) != t);
    // An upper bound, not an equality: a pick traded twice differs only once, and one traded back
    // does not differ at all.
    EXPECT_LE(moved, pickTrades() - tradesBefore);
    // The mailbox starts afresh with the report.
    ASSERT_GE(L.State().MailCount(), 1);
    const MailSlot report = L.State().Mail(0);
    EXPECT_EQ(report.sender, "Quorvane Football");
    EXPECT_EQ(report.subject, "Post-Draft Report");
    // With a start position of 0, rfind can match only at the front, so this tests how the body
    // begins. It also shows that the user's list opens with a first-round pick.
    EXPECT_EQ(report.body.rfind("Amateur Draft Report:\r\n\r\nRnd 1 - ", 0), 0u) << report.body;
    EXPECT_NE(report.body.find("under the rookie salary cap."), std::string::npos);
    for (int i = 0; i < LeagueState::kMailSlots; ++i)
        EXPECT_NE(L.State().Mail(i).subject, "Old news") << "emptied when the draft began";
}

TEST(AmateurDraftStage, LeavingMidDraftKeepsThePicksAndResumes) {
    StageLeague L;
    REQUIRE_FIXTURE(L);
    // The user gets the last place of the draft order, index 31 and so slot 32, to leave other
    // clubs' picks to run before his turn.
    L.State().SetUserTeam(L.State().DraftOrder(0, 31));
    int used = 0;
    headless::Driver first;
    first.Slide(Dlg::IDC_SPEED, 10).Click(Dlg::IDC_BEGIN).Advance(1000 + 10 + 50).Click(Dlg::IDC_PAUSE);
    // The position is read while the screen is still open, as the dialog and its draft are not
    // there to ask after the press.
    first.Do([&](CWnd& w) {
        used = static_cast<Dlg&>(w).Draft()->OverallPick(static_cast<Dlg&>(w).Draft()->Round(),
                                                         static_cast<Dlg&>(w).Draft()->Slot());
    });
    first.End(IDOK);
    L.Press(1);
    EXPECT_EQ(L.State().Phase(), kPhaseAmateurDraft) << "an unfinished draft keeps its phase";
    // Overall picks count from 1, so a value above 1 proves that at least one pick was made before
    // the pause. Otherwise the resume check would pass on an untouched draft.
    EXPECT_GT(used, 1);
    headless::Driver again;
    // A new screen has to find its place from the stored picks and stand at the same overall pick
    // as when the first one closed.
    again.Do([&](CWnd& w) {
        Dlg& d = static_cast<Dlg&>(w);
        EXPECT_EQ(d.Draft()->OverallPick(d.Draft()->Round(), d.Draft()->Slot()), used);
        EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_BEGIN), "Resume &Draft");
    });
    again.End(IDOK);
    L.Press(1);
    // The checks above sit in a callback; if no screen opened they would not run, and the test
    // would pass without them.
    EXPECT_TRUE(again.Taken());
}

TEST(AmateurDraftStage, PreviewChangesNothing) {
    StageLeague L;
    REQUIRE_FIXTURE(L);
    // In free agency the same button 1 opens the draft screen only to look at.
    L.State().SetPhase(kPhaseFreeAgency);
    const size_t pool = L.Pool().size();
    headless::Driver drive;
    drive.End(IDOK);
    L.Press(1);
    EXPECT_TRUE(drive.Taken());
    EXPECT_EQ(L.State().Phase(), kPhaseFreeAgency);
    EXPECT_EQ(L.Pool().size(), pool);
    // Team 0 still owns its own first-round pick; a pick made in the preview would have replaced
    // the owner with the used mark.
    EXPECT_EQ(L.Owners(0, 0, 0), 0);
}

TEST(AmateurDraftStage, PostDraftReportListsTheUsersRookiesByRound) {
    StageLeague L;
    REQUIRE_FIXTURE(L);
    const int user = L.State().UserTeam();
    const std::vector<int> pool = L.Pool();
    // Drafted in rounds 3 and 1, and a supplemental second-round pick; listed by round.
    const int picks[3][2] = {{pool[0], 3}, {pool[1], 1}, {pool[2], 25 + 2}};
    // The rounds are set out of pool order so that sorting shows: the report must list pool
    // players 1, 2, 0. The stored round 27 is 25 + 2 and must print as round 2.
    for (const auto& pick : picks) {
        L.P(pick[0]).SetTeam(user);
        L.P(pick[0]).SetDraftRound(pick[1]);
    }
    L.P(pool[1]).SetJunior(1);
    CNameLibrary colleges(L.B().settings->Path(UniverseSettings::kCollegeLibraryPath));
    const std::string body = PostDraftReportBody(L.Logic(), colleges);
    // Builds the expected line from the league's own names and college, with the round given by
    // the caller, since the stored value may carry the supplemental 25.
    auto line = [&](int i, int round) {
        return "Rnd " + std::to_string(round) + " - " + L.B().firstNames[i].c_str() + " " + L.B().lastNames[i].c_str() +
            (L.P(i).Junior() ? " Jr." : "") + ", " + CLeagueLogic::GroupAbbrev(L.P(i).PositionGroup()) + ", " +
            colleges.Text(L.P(i).College()) + "\r\n";
    };
    EXPECT_EQ(body,
              "Amateur Draft Report:\r\n\r\n" + line(pool[1], 1) + line(pool[2], 2) + line(pool[0], 3) +
                  "\r\nThese players have been automatically signed to contracts under the rookie salary cap.\r\n");
    // With the three back in the pool, the user has no rookies left to list, and the closing
    // sentence about contracts goes as well as the lines.
    for (const auto& pick : picks) L.P(pick[0]).SetTeam(kTeamDraftPool);
    EXPECT_EQ(PostDraftReportBody(L.Logic(), colleges), "Amateur Draft Report:\r\n\r\n");
}

TEST(AmateurDraftStage, ImportDraftButton) {
    StageLeague L;
    REQUIRE_FIXTURE(L);
    L.State().SetPhase(kPhaseBeforeFreeAgency);
    const ScratchDir scratch;  // its own folder: parallel runs of the test never share the file
    const std::string path = scratch.File("draft_button.qaf");
    // Writes 18 bytes: a 16-character signature without its terminator, then two zero bytes.
    // Opening with "wb" empties the file first, so the second call replaces the first one's
    // content.
    auto write = [&](const char* signature) {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(signature, 1, 16, f);
        std::fputc(0, f);
        std::fputc(0, f);
        std::fclose(f);
    };
    const size_t pool = L.Pool().size();
    // Cancelled: nothing.
    headless::Driver cancel;
    // Closes the file chooser without a choice.
    cancel.End(IDCANCEL);
    L.Press(2);
    EXPECT_EQ(L.Pool().size(), pool);
    // Another program's file: refused.
    write("PlayerDataFile04");
    // Two windows follow one press, the file chooser and then the error message, so two drivers
    // are made in that order before it.
    headless::Driver other;
    other.ChooseFile(path);
    headless::Driver ok;
    ok.Answer(IDOK);
    L.Press(2);
    ASSERT_FALSE(headless::Messages().empty());
    EXPECT_EQ(headless::Messages().back().title, kImportDraftErrorTitle);
    EXPECT_EQ(headless::Messages().back().text, kImportDraftIncompatible);
    // The signature has to be checked before the old pool is dropped, or a refused file would cost
    // the league its prospects.
    EXPECT_EQ(L.Pool().size(), pool);
    // An empty class: the pool goes, the year is marked.
    write(kDraftClassSignature);
    headless::Driver chosen;
    chosen.ChooseFile(path);
    L.Press(2);
    EXPECT_TRUE(L.Pool().empty());
    // This mark is what makes CDraftClass::Due refuse, so a generated class does not replace the
    // imported one.
    EXPECT_EQ(L.State().DraftClassImported(), 1);
}

TEST(DraftInformation, CaptionPicksCostsAndFirstRounders) {
    StageLeague L;
    REQUIRE_FIXTURE(L);
    struct PhaseCase {
        int phase, yearAhead;
    };
    // The caption names the coming draft. From the step before training camp to the season's end
    // that is next year's, so 2004 shows 2005; from the step before free agency it is this year's.
    for (const PhaseCase c :
         {PhaseCase{kPhasePreseason, 1}, PhaseCase{kPhaseEndSeason, 1}, PhaseCase{kPhaseBeforeFreeAgency, 0},
          PhaseCase{kPhaseAmateurDraft, 0}, PhaseCase{kPhaseBeforeTrainingCamp, 1}})
        EXPECT_EQ(CDraftInfoDlg::Caption(2004, c.phase),
                  std::to_string(2004 + c.yearAhead) + " Amateur Draft Information")
            << c.phase;

    // The dialog is never opened, so the league and the team cities that its cells need are filled
    // in by hand.
    CDraftInfoDlg dlg;
    dlg.m_pBlocks = &L.B();
    for (int t = 0; t < 32; ++t) dlg.m_anTeamCity[t] = L.B().teams[static_cast<size_t>(t)].City();
    const int user = L.State().UserTeam();
    auto abbrev = [&](int t) { return std::string(L.B().cityAbbrevs[dlg.m_anTeamCity[t]].c_str()); };
    L.SetOwner(1, 1, user);
    L.SetOwner(1, 2, CAmateurDraft::kPickUsed);
    L.SetOwner(1, 3, LeagueState::kPickForfeited);
    // Slot 4 keeps the owner the league gave it, who may be the user's own team, so the check
    // below allows for both forms.
    const int other = L.State().DraftOrder(0, 3);
    EXPECT_EQ(dlg.PickCell(1, 1), "**" + abbrev(user));
    EXPECT_EQ(dlg.PickCell(1, 2), "---");
    EXPECT_EQ(dlg.PickCell(1, 3), "xxx");
    EXPECT_EQ(dlg.PickCell(1, 4), other == user ? "**" + abbrev(other) : abbrev(other));

    // Unit 25: 2.5 and 4.5 units are 62 and 112 after truncation.
    const std::pair<int, int> costs[8] = {{}, {125, 375}, {62, 112}, {37, 62}, {30, 37}, {25, 30}, {25, 25}, {25, 25}};
    // Entry 0 is a filler so that the table is indexed by round. At unit 25, round 1 runs from 5
    // to 15 units, 125 to 375, and round 3's lower end of 37 is 1.5 units, 37.5 cut down.
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(CDraftInfoDlg::CapCostRange(r, 25), costs[r]) << "round " << r;

    // Clears the league's real draft rounds first, so that only the players set below are counted.
    for (int i = 0; i < L.Players(); ++i) L.P(i).SetDraftRound(0);
    for (int i : {0, 1, 2, 3}) L.P(i).SetTeam(14);
    for (int i : {4, 5}) L.P(i).SetTeam(2);
    for (int i : {6, 7}) L.P(i).SetTeam(9);
    for (int i = 0; i < 8; ++i) L.P(i).SetDraftRound(1);
    L.P(8).SetTeam(20);
    // Stored as 25 + 1, it must count as a first-round pick for team 20.
    L.P(8).SetDraftRound(26);  // a supplemental first-round pick
    L.P(9).SetTeam(kTeamFreeAgent);
    L.P(9).SetDraftRound(1);  // not on a team
    const auto rows = dlg.FirstRounders();
    ASSERT_EQ(rows.size(), 32u) << "every team has a row";
    // Rows run by count downwards and, on a tie, by team number upwards: teams 2 and 9 both have
    // two, so 2 comes first. Team 0 then leads the teams with none.
    EXPECT_EQ(rows[0], std::make_pair(14, 4));
    EXPECT_EQ(rows[1], std::make_pair(2, 2));
    EXPECT_EQ(rows[2], std::make_pair(9, 2));
    EXPECT_EQ(rows[3], std::make_pair(20, 1));
    EXPECT_EQ(rows[4], std::make_pair(0, 0));
}

TEST(PastFirstSelections, NewestFirstRedForTheUsersOwnPicks) {
    StageLeague L;
    REQUIRE_FIXTURE(L);
    LeagueBlocks& b = L.B();
    EXPECT_TRUE(CFirstSelectionsDlg::BuildRows(b).empty()) << "no draft held yet";
    // Each insert puts a new season at the front and moves the others back, so record i belongs to
    // the league year minus i.
    b.InsertNewSeasonHistory();
    b.InsertNewSeasonHistory();
    // Seasons: 0 the current (no pick yet), 1 the user ran team 4 and drafted first, 2 team 7 did.
    auto record = [&](int i, int user, int team, const char* last, const char* first) {
        SeasonHistoryRecord& h = b.histories[static_cast<size_t>(i)];
        h.SetUserTeam(user);
        h.SetFirstPickTeam(team);
        h.SetFirstPickGroup(1);
        h.SetFirstPickCollege(3);
        for (int k = 0; last[k]; ++k) h.SetFirstPickLastNameChar(k, last[k]);
        for (int k = 0; first[k]; ++k) h.SetFirstPickFirstNameChar(k, first[k]);
    };
    // The arguments are the season, the user's team and the team that picked first. Season 1 has 4
    // for both, while in season 2 the user ran team 7 and team 4 picked first.
    record(1, 4, 4, "Abbot", "Lee");
    record(2, 7, 4, "Brand", "Max");
    std::vector<CFirstSelectionsDlg::Row> rows = CFirstSelectionsDlg::BuildRows(b);
    // Three seasons are stored but only two have a first pick; the current one is left out rather
    // than shown empty.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].year, L.State().Year() - 1);
    EXPECT_EQ(rows[0].player, "Lee Abbot");
    EXPECT_TRUE(rows[0].user);
    EXPECT_EQ(rows[1].year, L.State().Year() - 2);
    EXPECT_EQ(rows[1].player, "Max Brand");
    EXPECT_FALSE(rows[1].user) << "the user ran another team that season";
    // The current season's record does not know the user's team before the season ends.
    record(0, 0, L.State().UserTeam(), "Cole", "Ray");
    // The record's user team is 0 while the pick belongs to the team the user runs now, so the row
    // can be marked only by asking the league's state.
    rows = CFirstSelectionsDlg::BuildRows(b);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].year, L.State().Year());
    EXPECT_TRUE(rows[0].user);
}

// The harness's draft step on a league before the draft: it drafts by the user's scout and
// checks the picks, the contracts, the pool and the pick tables itself.
TEST(AmateurDraftStage, AutoplayStepDraftsAndChecks) {
    StageLeague L;
    REQUIRE_FIXTURE(L);
    L.State().SetPhase(kPhaseBeforeAmateurDraft);
    // A forfeited pick in the middle of round 2 must be passed over without stopping the draft or
    // failing the step's own checks.
    L.SetOwner(2, 7, LeagueState::kPickForfeited);
    CLeagueYear year(L.B(), L.Logic(), L.host);
    std::string error;
    EXPECT_EQ(AutoplayAmateurDraft(L.league, year, error), AutoplayStepResult::Moved) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(L.State().Phase(), kPhaseBeforeTrainingCamp);
}

// Roster Commands' "View Draft Order" and the Almanac's "First Draft Pick" open the screens.
TEST(DraftScreensFromCommandWindows, DraftOrderAndFirstDraftPicks) {
    StageLeague L;
    REQUIRE_FIXTURE(L);
    CRosterCommandsDlg commands;
    CAlmanacDlg almanac;
    // Neither window is opened, so the members their commands rely on are set by hand through the
    // shared base.
    for (CCommandWindow* w : {static_cast<CCommandWindow*>(&commands), static_cast<CCommandWindow*>(&almanac)}) {
        w->m_pBlocks = &L.B();
        w->m_pColors = L.B().colours.get();
        w->m_bGameLoaded = 1;
        for (int t = 0; t < 32; ++t) w->m_nTeamCities[t] = L.B().teams[static_cast<size_t>(t)].City();
    }
    std::string caption;
    headless::Driver order;
    // The title is read while the screen is open, and the same step closes it; without the End the
    // command would not return.
    order.Do([&](CWnd& w) { caption = w.GetWindowText(); }).End(IDOK);
    commands.RunCommand(CRosterCommandsDlg::kDraftOrder);
    // The fixture is in the draft phase, so the caption carries the current year with nothing
    // added.
    EXPECT_EQ(caption, std::to_string(L.State().Year()) + " Amateur Draft Information");
    headless::Driver picks;
    picks.Do([&](CWnd& w) { caption = w.GetWindowText(); }).End(IDOK);
    almanac.RunCommand(CAlmanacDlg::kFirstDraftPick);
    // The variable still held the first screen's title, so this fails if the second command opens
    // nothing.
    EXPECT_EQ(caption, "Past First Selections in the Amateur Draft");
}
