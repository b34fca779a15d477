// The training camp day and its screen: the day built from the camp words, the starts the user
// types and how the day follows them, the screen's fields, messages and keys; then Begin
// Training Camp through the stage button on a league just past the amateur draft.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>

#include "OffseasonLeague.h"
#include "app/LeagueYear.h"
#include "league/Random.h"
#include "personnel/TrainingCampDlg.h"
#include "platform/Headless.h"
#include "tools/autoplay/AutoplayYear.h"

namespace {

using Day = CTrainingCampDay;
using Dlg = CTrainingCampDlg;

// Sections are indexed in their own order, not in row order: films are 0, run plays 1, pass plays
// 2, defense 3, special teams 4, the training room 5 and team functions 6. The defaults 150, 140,
// 190, 180, 60, 110 and 160 add up to 990 minutes.
TeamRecord DefaultTeam() {
    TeamRecord team{};
    team.Clear();
    for (int s = 0; s < TeamRecord::kCampSections; ++s) team.SetCampMinutes(s, TeamRecord::kDefaultCampMinutes[s]);
    return team;
}

// Each caller gets its own day by value, so a test can start over by assigning a new one.
Day DefaultDay() {
    Day day;
    day.Build(DefaultTeam());
    return day;
}

// "7:20 am (3:10)": a row's start and length as the screen shows them.
std::string RowText(const Day& day, int row) {
    // Hours carry no leading zero while minutes keep two digits, as in "7:05 am (3:25)".
    return day.HourText(row) + ":" + day.MinuteText(row) + " " + day.AmPmText(row) + " (" + day.DurationText(row) + ")";
}

// Every row of the day: its start and length.
std::vector<std::string> DayText(const Day& day) {
    std::vector<std::string> rows;
    for (int row = 0; row < Day::kRows; ++row) rows.push_back(RowText(day, row));
    return rows;
}

}  // namespace

// Each start plus its length is the next row's start, and lights out at 11:30 pm plus 6:00 comes
// round to the 5:30 am wake-up. The wake-up and lights out are fixed, and defense and films start
// when lunch and dinner end, which leaves six editable rows.
TEST(TrainingCampDay, TheDefaultDay) {
    const std::vector<std::string> want = {"5:30 am (1:50)",  "7:20 am (3:10)", "10:30 am (1:00)", "11:30 am (0:40)",
                                           "12:10 pm (3:00)", "3:10 pm (2:20)", "5:30 pm (0:50)",  "6:20 pm (2:30)",
                                           "8:50 pm (2:40)",  "11:30 pm (6:00)"};
    EXPECT_EQ(DayText(DefaultDay()), want);
    EXPECT_STREQ(Day::Label(Day::kFilms), "Study Films and Playbook");
    for (int row = 0; row < Day::kRows; ++row)
        EXPECT_EQ(Day::Editable(row), row == 1 || row == 2 || row == 3 || row == 5 || row == 6 || row == 8) << row;
}

TEST(TrainingCampDay, AStoredDayThatDoesNotFillTheCampIsShownAsTheDefault) {
    TeamRecord team = DefaultTeam();
    // Films go from 150 to 160, so the sections add up to 1000 instead of 990 and the whole stored
    // day is passed over, not just the odd section.
    team.SetCampMinutes(0, 160);  // 1000 minutes in all
    Day day;
    day.Build(team);
    EXPECT_EQ(DayText(day), DayText(DefaultDay()));
    team = DefaultTeam();
    // These two still add up to 290, like the default 150 + 140, so the total is right and only
    // the negative section can rule the day out. Building into the same object also shows that
    // Build replaces what it held.
    team.SetCampMinutes(0, -10), team.SetCampMinutes(1, 300);
    day.Build(team);
    EXPECT_EQ(DayText(day), DayText(DefaultDay()));
}

// The typed hour keeps the row's minutes, and the row decides which half of the day is meant: 6 is
// evening for lunch but 7 is morning. The reading is not bent to fit the range, so 11 for dinner
// counts as 11:30 pm and is refused although 11:30 am would fit.
TEST(TrainingCampDay, TypedHoursAreAmOrPmByTheRow) {
    struct Case {
        int row, hour;
        Day::Entry entry;
        const char* start;  // the row's start afterwards
    } cases[] = {
        {Day::kPassPlays, 4, Day::kAccepted, "4:20 pm"},
        {Day::kPassPlays, 5, Day::kInvalidTime, "7:20 am"},  // 5:20 am, before the wake-up
        {Day::kSpecialTeams, 5, Day::kAccepted, "5:30 am"},
        {Day::kPassPlays, 10, Day::kAccepted, "10:20 am"},
        {Day::kPassPlays, 12, Day::kAccepted, "12:20 pm"},
        {Day::kPassPlays, 5 + 12, Day::kInvalidTime, "7:20 am"},
        {Day::kPassPlays, 13, Day::kInvalidTime, "7:20 am"},
        {Day::kPassPlays, 0, Day::kInvalidHour, "7:20 am"},  // 12:20 pm by the clock, but no hour
        {Day::kLunch, 7, Day::kAccepted, "7:30 am"},
        {Day::kLunch, 6, Day::kAccepted, "6:30 pm"},
        {Day::kRunPlays, 9, Day::kAccepted, "9:10 pm"},
        {Day::kRunPlays, 10, Day::kAccepted, "10:10 am"},
        {Day::kRunPlays, 11, Day::kAccepted, "11:10 am"},
        {Day::kDinner, 11, Day::kInvalidTime, "5:30 pm"},
        {Day::kDinner, 10, Day::kAccepted, "10:30 pm"},
        {Day::kTeamFunctions, 11, Day::kInvalidTime, "8:50 pm"},  // 11:50 pm
        {Day::kTeamFunctions, 5, Day::kAccepted, "5:50 pm"},
    };
    for (const Case& c : cases) {
        // A new day per case keeps one accepted entry from shifting the starts the next case
        // expects.
        Day day = DefaultDay();
        EXPECT_EQ(day.EnterHour(c.row, c.hour), c.entry) << c.row << " " << c.hour;
        // A refused entry must leave the old start in place, so the start is checked for both
        // outcomes.
        EXPECT_EQ(day.HourText(c.row) + ":" + day.MinuteText(c.row) + " " + day.AmPmText(c.row), c.start)
            << c.row << " " << c.hour;
    }
}

// The resulting time is tested against the row's limits before the minute itself is, which decides
// the error reported when both are wrong. Typing 75 at 7 am gives 8:15 am, in range, so the minute
// is blamed; at 10 pm for dinner it gives 11:15 pm, so the time is.
TEST(TrainingCampDay, MinutesAreCheckedAfterTheRange) {
    Day day = DefaultDay();
    EXPECT_EQ(day.EnterMinute(Day::kPassPlays, 75), Day::kInvalidMinute);  // 8:15 am is in range
    EXPECT_EQ(day.EnterMinute(Day::kPassPlays, 5), Day::kAccepted);
    EXPECT_EQ(RowText(day, Day::kPassPlays), "7:05 am (3:25)");
    EXPECT_EQ(RowText(day, Day::kTrainingRoom), "5:30 am (1:35)");
    ASSERT_EQ(day.EnterHour(Day::kDinner, 10), Day::kAccepted);  // 10:30 pm
    EXPECT_EQ(day.EnterMinute(Day::kDinner, 75), Day::kInvalidTime);  // 11:15 pm: out of range first
    EXPECT_EQ(day.EnterMinute(Day::kDinner, 41), Day::kInvalidTime);
    // The last start for dinner is 10:40 pm, because its 50 minutes must end by lights out at
    // 11:30 pm.
    EXPECT_EQ(day.EnterMinute(Day::kDinner, 40), Day::kAccepted);
}

// The hour alone puts lunch at 2:30 pm, ending at 3:10 and leaving defense nothing. Setting the
// minutes to 0 then draws defense back to 2:40, since it starts when the 40-minute lunch ends; run
// plays stay at 3:10, so defense gets 30 minutes.
TEST(TrainingCampDay, MovingLunchToTwoShortensDefense) {
    Day day = DefaultDay();
    ASSERT_EQ(day.EnterHour(Day::kLunch, 2), Day::kAccepted);  // 2:30 pm
    ASSERT_EQ(day.EnterMinute(Day::kLunch, 0), Day::kAccepted);
    const std::vector<std::string> want = {"5:30 am (1:50)", "7:20 am (3:10)", "10:30 am (3:30)", "2:00 pm (0:40)",
                                           "2:40 pm (0:30)", "3:10 pm (2:20)", "5:30 pm (0:50)",  "6:20 pm (2:30)",
                                           "8:50 pm (2:40)", "11:30 pm (6:00)"};
    EXPECT_EQ(DayText(day), want);
}

TEST(TrainingCampDay, EarlierAndLaterStartsMoveTheirNeighbours) {
    Day day = DefaultDay();
    // Pass plays cannot start after special teams, so they are pulled back from 7:20 to 6:30 and
    // keep no time. The training room ends there too, while lunch stays at 11:30 and special teams
    // take the five hours up to it.
    ASSERT_EQ(day.EnterHour(Day::kSpecialTeams, 6), Day::kAccepted);  // 6:30 am, before pass plays
    EXPECT_EQ(RowText(day, Day::kTrainingRoom), "5:30 am (1:00)");
    EXPECT_EQ(RowText(day, Day::kPassPlays), "6:30 am (0:00)");
    EXPECT_EQ(RowText(day, Day::kSpecialTeams), "6:30 am (5:00)");

    day = DefaultDay();
    // The hour gives 10:30 pm and the minutes 10:40 pm. Dinner then ends at 11:30 pm, which pushes
    // films and team functions up against lights out with zero length.
    ASSERT_EQ(day.EnterHour(Day::kDinner, 10), Day::kAccepted);
    ASSERT_EQ(day.EnterMinute(Day::kDinner, 40), Day::kAccepted);
    EXPECT_EQ(RowText(day, Day::kRunPlays), "3:10 pm (7:30)");
    EXPECT_EQ(RowText(day, Day::kDinner), "10:40 pm (0:50)");
    EXPECT_EQ(RowText(day, Day::kFilms), "11:30 pm (0:00)");
    EXPECT_EQ(RowText(day, Day::kTeamFunctions), "11:30 pm (0:00)");
    EXPECT_EQ(RowText(day, Day::kLightsOut), "11:30 pm (6:00)");

    day = DefaultDay();
    // Minutes go first: 8:30 pm and then 11:30 pm are both in range, whereas the hour first would
    // make 11:50 pm and be refused.
    ASSERT_EQ(day.EnterMinute(Day::kTeamFunctions, 30), Day::kAccepted);
    ASSERT_EQ(day.EnterHour(Day::kTeamFunctions, 11), Day::kAccepted);
    EXPECT_EQ(RowText(day, Day::kTeamFunctions), "11:30 pm (0:00)");
    EXPECT_EQ(RowText(day, Day::kFilms), "6:20 pm (5:10)");

    // Run plays moved into the morning pulls defense, lunch and special teams back.
    day = DefaultDay();
    // Lunch keeps its 40 minutes even when pushed, so it must start at 9:30 to end by 10:10, and
    // special teams are pulled from 10:30 to 9:30 with it.
    ASSERT_EQ(day.EnterHour(Day::kRunPlays, 10), Day::kAccepted);  // 10:10 am
    EXPECT_EQ(RowText(day, Day::kSpecialTeams), "9:30 am (0:00)");
    EXPECT_EQ(RowText(day, Day::kLunch), "9:30 am (0:40)");
    EXPECT_EQ(RowText(day, Day::kDefense), "10:10 am (0:00)");
    EXPECT_EQ(RowText(day, Day::kRunPlays), "10:10 am (7:20)");
}

// Refused entries go through the same checks as accepted ones, since neither may break the day.
TEST(TrainingCampDay, AnySequenceOfEntriesKeepsTheDayWhole) {
    // A fixed seed makes the sequence repeatable, so the step number k printed on a failure leads
    // back to the same entry.
    SeedRandom(2024);
    const int editable[6] = {1, 2, 3, 5, 6, 8};
    Day day = DefaultDay();
    int accepted = 0;
    for (int k = 0; k < 3000; ++k) {
        const int row = editable[CLeagueLogic::RandomRange(0, 5)];
        // The spans reach outside the legal hours and minutes on purpose, so that refusals are
        // mixed in with moves.
        const Day::Entry e = CLeagueLogic::RandomRange(0, 1) ? day.EnterHour(row, CLeagueLogic::RandomRange(0, 14))
                                                             : day.EnterMinute(row, CLeagueLogic::RandomRange(0, 70));
        accepted += e == Day::kAccepted;
        ASSERT_EQ(day.Start(0), Day::kWakeUp) << k;
        ASSERT_EQ(day.Start(Day::kLightsOut), Day::kLightsOutTime) << k;
        // Equal starts are allowed, because a squeezed-out row has zero length; only a row
        // starting before its predecessor is wrong.
        for (int r = 1; r < Day::kRows; ++r) ASSERT_LE(day.Start(r - 1), day.Start(r)) << k << " row " << r;
        // Meals are not among the stored sections. Their fixed 40 and 50 minutes are what 990
        // training minutes leave of the 1080 between 5:30 am and 11:30 pm.
        ASSERT_EQ(day.Length(Day::kLunch), 40) << k;
        ASSERT_EQ(day.Length(Day::kDinner), 50) << k;
        // The default team already totals 990, so the sum alone would not show that Store wrote
        // anything; building the day again from the record does.
        TeamRecord team = DefaultTeam();
        day.Store(team);
        int total = 0;
        for (int s = 0; s < TeamRecord::kCampSections; ++s) total += team.CampMinutes(s);
        ASSERT_EQ(total, Day::kTrainingMinutes) << k;
        // What is stored builds the same day again.
        Day again;
        again.Build(team);
        ASSERT_EQ(DayText(again), DayText(day)) << k;
    }
    // Guards against a run in which nearly everything is refused and the day stays whole only
    // because it hardly moved.
    EXPECT_GT(accepted, 1000);
}

// ---- the screen ----------------------------------------------------------------------------

namespace {

// The dialog works on the user's team, number 4 here, through borrowed pointers. The blocks are
// declared before the dialog so that they outlive it.
struct CampScreen : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        blocks.NewGame();
        blocks.state->SetUserTeam(4);
        for (int s = 0; s < TeamRecord::kCampSections; ++s)
            blocks.teams[4].SetCampMinutes(s, TeamRecord::kDefaultCampMinutes[s]);
        // The pointers must be set before DoModal, which fills the fields from the team's stored
        // minutes.
        dlg.m_pBlocks = &blocks;
        dlg.m_pColors = blocks.colours.get();
    }
    static std::string Text(CWnd& w, int id) { return w.GetDlgItemText(id); }
    int Minutes(int section) const { return blocks.teams[4].CampMinutes(section); }

    LeagueBlocks blocks;
    Dlg dlg;
};

}  // namespace

TEST_F(CampScreen, OpensOnTheStoredDay) {
    // Steps given to the driver are queued and run once DoModal has the screen up, so the
    // expectations inside the lambdas are checked during that call.
    headless::Driver d;
    d.Do([](CWnd& w) {
         EXPECT_EQ(w.GetWindowText(), "Training Camp");
         EXPECT_EQ(Text(w, Dlg::IDC_TEXT), Dlg::kIntroduction);
         EXPECT_EQ(Text(w, Dlg::kHourIds[1]), "7");
         EXPECT_EQ(Text(w, Dlg::kMinuteIds[1]), "20");
         EXPECT_EQ(Text(w, Dlg::kAmPmIds[4]), "pm");
         EXPECT_EQ(Text(w, Dlg::kDurationIds[0]), "1:50");
         EXPECT_EQ(Text(w, Dlg::kDurationIds[9]), "6:00");
         EXPECT_EQ(Text(w, Dlg::kMinuteIds[3]), "30");
         // Only the starts the user sets can be typed in.
         EXPECT_TRUE(w.GetDlgItem(Dlg::kHourIds[0])->GetStyle() & ES_READONLY);
         // Row 4 is defense, whose start follows from lunch, so it is locked like the wake-up in
         // row 0; row 5, run plays, is open.
         EXPECT_TRUE(w.GetDlgItem(Dlg::kHourIds[4])->GetStyle() & ES_READONLY);
         EXPECT_FALSE(w.GetDlgItem(Dlg::kHourIds[5])->GetStyle() & ES_READONLY);
         EXPECT_TRUE(w.GetDlgItem(Dlg::kDurationIds[5])->GetStyle() & ES_READONLY);
     }).Click(Dlg::kDetailsIds[6]);
    d.Do([](CWnd& w) { EXPECT_EQ(Text(w, Dlg::IDC_TEXT).substr(0, 34), "A 50-minute dinner is required. It"); });
    // The script holds no closing step, and the screen then ends as cancelled, with no camp run.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_bCampRun, 0);
}

TEST_F(CampScreen, LeavingAFieldReschedulesAndRunStoresTheDay) {
    headless::Driver d;
    // Typing in the minute field leaves the hour field, so lunch goes to 2:30 first and then to
    // 2:00. The move to another field at the end is what makes the typed "00" count before the
    // checks below.
    d.Type(Dlg::kHourIds[Day::kLunch], "2").Type(Dlg::kMinuteIds[Day::kLunch], "00").Focus(Dlg::kHourIds[1]);
    d.Do([](CWnd& w) {
        EXPECT_EQ(Text(w, Dlg::kHourIds[Day::kLunch]), "2");
        EXPECT_EQ(Text(w, Dlg::kMinuteIds[Day::kLunch]), "00");
        EXPECT_EQ(Text(w, Dlg::kAmPmIds[Day::kLunch]), "pm");
        EXPECT_EQ(Text(w, Dlg::kMinuteIds[Day::kDefense]), "40");
        EXPECT_EQ(Text(w, Dlg::kDurationIds[Day::kDefense]), "0:30");
        EXPECT_EQ(Text(w, Dlg::kDurationIds[Day::kSpecialTeams]), "3:30");
    });
    d.Click(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_bCampRun, 1);
    // Defense runs from 2:40 to 3:10 and special teams from 10:30 to 2:00, stored by section
    // number and not by row; films in section 0 keep their 150.
    EXPECT_EQ(Minutes(3), 30);  // defense
    EXPECT_EQ(Minutes(4), 210);  // special teams
    EXPECT_EQ(Minutes(0), 150);
    EXPECT_TRUE(headless::Messages().empty());
}

TEST_F(CampScreen, ARefusedEntryIsToldAndPutBack) {
    // One refused entry: the field, what is typed, the message expected and the text the field
    // returns to. The upper limits leave room for the meals still to come: 10:00 pm is 11:30 less
    // 40 and 50 minutes, 10:40 pm is less dinner only, and team functions may start at lights out
    // itself.
    struct Case {
        int id;
        const char* typed;
        const char* title;
        const char* text;
        const char* shown;
    } cases[] = {
        {Dlg::kHourIds[1], "13", "Invalid Time", "The time must range from 5:30 am to 10:00 pm", "7"},
        {Dlg::kHourIds[1], "0", "Invalid Hour", "Hours must be from 1 to 12", "7"},
        {Dlg::kHourIds[6], "11", "Invalid Time", "The time must range from 5:30 am to 10:40 pm", "5"},
        {Dlg::kHourIds[8], "11", "Invalid Time", "The time must range from 5:30 am to 11:30 pm", "8"},
        {Dlg::kMinuteIds[1], "75", "Invalid Minute", "Minutes must be from 0 to 59", "20"},
        {Dlg::kHourIds[3], "", "Invalid Hour", "Hours must be from 1 to 12", "11"},
    };
    for (const Case& c : cases) {
        headless::Reset();
        Dlg screen;
        screen.m_pBlocks = &blocks;
        screen.m_pColors = blocks.colours.get();
        std::string shown;
        headless::Driver d;
        // Clicking a details button takes the focus from the field, which triggers the check; the
        // last step then reads what was put back.
        d.Type(c.id, c.typed).Click(Dlg::kDetailsIds[0]).Do([&](CWnd& w) { shown = w.GetDlgItemText(c.id); });
        screen.DoModal();
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
        // A fatal check, because the next lines read message 0. Exactly one message also shows
        // that the refusal is not repeated when the screen closes.
        ASSERT_EQ(headless::Messages().size(), 1u);
        EXPECT_EQ(headless::Messages()[0].title, c.title);
        EXPECT_EQ(headless::Messages()[0].text, c.text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(screen.m_bCampRun, 0);
    }
    // The cases share one set of blocks, so this covers them all: no refused entry reached the
    // team.
    for (int s = 0; s < TeamRecord::kCampSections; ++s) EXPECT_EQ(Minutes(s), TeamRecord::kDefaultCampMinutes[s]);
}

TEST_F(CampScreen, EnterInAFieldTakesWhatWasTyped) {
    headless::Driver d;
    // Ending with IDOK while the field still has the focus means no focus change applies the 4;
    // the screen must take it up itself before storing.
    d.Type(Dlg::kHourIds[1], "4").End(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_bCampRun, 1);
    // From 5:30 am to 4:20 pm is 650 minutes. Lunch then ends at 5:00 pm, which leaves run plays
    // 30 minutes before dinner, and films and team functions keep 150 and 160: 990 in all.
    EXPECT_EQ(Minutes(5), 650);  // the training room runs to 4:20 pm
    EXPECT_EQ(Minutes(2), 0);  // pass plays, special teams and defense are squeezed out
    EXPECT_EQ(Minutes(4), 0);
    EXPECT_EQ(Minutes(3), 0);
    EXPECT_EQ(
        std::accumulate(&blocks.teams[4][TeamRecord::kCampMinutes], &blocks.teams[4][TeamRecord::kCampMinutes] + 7, 0),
        990);

    // Run pressed on a refused entry keeps the screen open; Escape then leaves it without storing.
    headless::Reset();
    // The first run stored its squeezed day in the team, so the defaults must be back before the
    // second screen opens.
    for (int s = 0; s < TeamRecord::kCampSections; ++s)
        blocks.teams[4].SetCampMinutes(s, TeamRecord::kDefaultCampMinutes[s]);
    Dlg again;
    again.m_pBlocks = &blocks;
    bool open = false;
    headless::Driver e;
    // The step that sets the flag can only run if the refused 13 stopped IDOK from closing the
    // screen. The 6 is then left pending in its field when the cancel comes, and must neither be
    // checked nor stored.
    e.Type(Dlg::kHourIds[1], "13").End(IDOK).Do([&](CWnd&) { open = true; }).Type(Dlg::kHourIds[2], "6").End(IDCANCEL);
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_EQ(again.m_bCampRun, 0);
    EXPECT_EQ(headless::Messages().size(), 1u) << "Escape checks no field";
    for (int s = 0; s < TeamRecord::kCampSections; ++s) EXPECT_EQ(Minutes(s), TeamRecord::kDefaultCampMinutes[s]);
}

// ---- Begin Training Camp -------------------------------------------------------------------

namespace {

// The league just past the amateur draft: contracts that ran out are still listed with their
// clubs, the user's and the computers' alike.
class CampStage : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        // Only an error that begins with these words skips the test; a failure to load for another
        // reason falls through to the assertion and fails it.
        if (!L.ok && L.error.rfind("no install folder", 0) == 0) GTEST_SKIP() << L.error;
        ASSERT_TRUE(L.ok) << L.error;
        L.State().SetPhase(kPhaseBeforeTrainingCamp);
        // A marker in the mailbox: it must survive when the screen is closed and be gone once camp
        // has run.
        L.Logic().ComposeMail("League Office", "Note", "A note before camp.");
        L.Logic().PostMail();
    }

    // Members are built in this order, and the year takes references from the league and the host,
    // so both must come before it.
    OffseasonLeague L{21, 5};
    LeagueYearHost host;
    CLeagueYear year{L.B(), L.Logic(), host};
};

}  // namespace

TEST_F(CampStage, ClosingTheScreenLeavesTheLeagueBeforeCamp) {
    EXPECT_TRUE(CLeagueYear::Available(L.B(), 1));
    // A full copy taken before the button is pressed, so that the byte comparison at the end
    // catches a change in any field of any player.
    std::vector<PlayerRecord> before(L.B().players.begin(), L.B().players.end());
    const int mails = L.State().MailCount();
    headless::Driver d;
    d.End(IDCANCEL);
    year.Press(1);
    // Shows that the screen really opened and used the script; without it, a button that did
    // nothing would pass the remaining checks.
    EXPECT_TRUE(d.Taken());
    EXPECT_EQ(L.State().Phase(), kPhaseBeforeTrainingCamp);
    EXPECT_EQ(L.State().MailCount(), mails);
    EXPECT_EQ(std::memcmp(before.data(), L.B().players.data(), before.size() * sizeof(PlayerRecord)), 0);
}

TEST_F(CampStage, RunningCampOpensThePreseason) {
    const int user = L.State().UserTeam();
    // The list is made before camp, since afterwards these players can no longer be told by a
    // contract of zero years.
    std::vector<int> expired;
    for (int i = 0; i < L.Players(); ++i)
        if (L.P(i).OnTeam() && L.P(i).ContractYears() == 0) expired.push_back(i);
    // With no such player the loop further down would check nothing and still pass.
    ASSERT_FALSE(expired.empty());
    headless::Driver d;
    // Dinner moves from 5:30 to 6:30 pm, and clicking the button leaves the field, so the entry
    // counts before the day is stored.
    d.Type(Dlg::kHourIds[Day::kDinner], "6").Click(IDOK);
    year.Press(1);
    ASSERT_TRUE(d.Taken());
    EXPECT_EQ(L.State().Phase(), kPhasePreseason);
    EXPECT_EQ(L.State().Stage(), 1);
    // The note is gone; what camp mails (season tickets, trade offers) is new.
    for (int slot = 0; slot < LeagueState::kMailSlots; ++slot)
        if (L.State().MailUsed(slot)) {
            EXPECT_NE(std::string(L.State().MailSubject(slot)), "Note");
        }
    // Every contract that ran out has ended: its player is a free agent, or was signed again.
    for (int i : expired) {
        const PlayerRecord& p = L.P(i);
        EXPECT_EQ(p.Designation(), 0) << i;
        if (p.IsFreeAgent()) {
            EXPECT_EQ(p.UniformNumber(), 0) << i;
            EXPECT_EQ(p.Attitude(), 0) << i;
        } else {
            EXPECT_GT(p.ContractYears(), 0) << i;
        }
    }
    // The user's camp day: dinner an hour later gives the run plays the film room's hour.
    EXPECT_EQ(L.B().teams[static_cast<size_t>(user)].CampMinutes(0), 150 - 60);
    // Run plays last from 3:10 to 6:30, 200 minutes, while films wait for dinner to end at 7:20
    // and keep 90 until 8:50.
    EXPECT_EQ(L.B().teams[static_cast<size_t>(user)].CampMinutes(1), 140 + 60);
    // Season tickets were sold.
    EXPECT_GT(L.B().schedule[static_cast<size_t>(ScheduleEntry::Index(user, 0))].TicketDemand(), 0);
}

// The step reports its own result, so the phase is checked as well to show that the league itself
// moved on.
TEST_F(CampStage, AutoplayRunsCampAsTheComputerWould) {
    std::string error;
    EXPECT_EQ(AutoplayTrainingCamp(L.league, year, error), AutoplayStepResult::Moved) << error;
    EXPECT_EQ(L.State().Phase(), kPhasePreseason);
}
