// The season rollover's rules that work on a few words: money texts and the New Season mail,
// the television contract, the draft order, the schedule templates by year and their
// standings places, the owner's evaluation and its screen, franchise values, the owner's
// threshold and warnings, and the general-manager records.
#include <gtest/gtest.h>

#include <ctime>

#include "league/Random.h"
#include "platform/Headless.h"
#include "league/FranchiseValues.h"
#include "season/GMRecords.h"
#include "season/NextSchedule.h"
#include "season/OwnerEvaluation.h"
#include "season/OwnerWarnings.h"
#include "season/SeasonRollover.h"
#include "season/YearEndEvaluationDlg.h"
#include "SeasonFixture.h"

namespace {

// Amounts are kept in units of $10,000, so 7110 is $71,100,000. Both mails are compared character
// for character, line ends and spacing included.
TEST(RolloverMail, MoneyTextsAndTheNewSeasonMail) {
    const struct {
        int amount;
        const char* text;
    } money[] = {{7110, "$71,100,000"}, {5, "$50,000"}, {0, "$0"}, {700, "$7,000,000"}, {105, "$1,050,000"}};
    // The small amounts matter here: 5 has no group of millions, 0 still prints a digit, and 105
    // needs the zeros inside its groups.
    for (const auto& m : money) EXPECT_EQ(SeasonMoneyText(m.amount), m.text) << m.amount;

    // A rise of 290 is $2,900,000. The minimum's rise is 0, which selects "remains at" in place of
    // "has risen".
    EXPECT_EQ(NewSeasonMailBody(2005, false, 3, 290, 7400, 0, 246),
              "Welcome to the 2005 season.\r\n\r\nThe salary cap has risen $2,900,000 to $74,000,000.\r\n\r\n"
              "The league's minimum salary remains at $2,460,000.\r\n\r\n");
    // With a new contract the mail adds its length of 6 years and the yearly rise, and the
    // minimum's rise of 17 turns into $170,000.
    EXPECT_EQ(NewSeasonMailBody(2006, true, 6, 500, 7900, 17, 263),
              "Welcome to the 2006 season.\r\n\r\nWe've signed a new 6-year television contract!\r\n\r\n"
              "The salary cap will rise $5,000,000 each year over the life of the contract.\r\n\r\n"
              "This year, it increased  to $79,000,000.\r\n\r\n"
              "The league's minimum salary has risen $170,000 to $2,630,000.\r\n\r\n");
}

// One state is carried through the cases, so each of them starts from the cap the one before has
// left, except where it is set anew.
TEST(RolloverCap, TelevisionContractsAndTheForeverContract) {
    auto state = LeagueState::Create();
    state->SetSalaryCap(900);
    // A running contract raises the cap by its yearly rise.
    state->SetYear(2005);
    // Two seasons remain. The call uses one of them, adds the rise of 40 to the cap and returns
    // false because no contract was signed.
    state->SetCapGrowthSeasons(2);
    state->SetCapGrowthIncrease(40);
    EXPECT_FALSE(RenewTelevisionContract(*state));
    EXPECT_EQ(state->SalaryCap(), 940);
    EXPECT_EQ(state->CapGrowthSeasons(), 1);
    // The unit for the minimum salaries follows the new cap, not the old one: 940 / 30 = 31.
    EXPECT_EQ(state->MinimumSalaryUnit(), 940 / 30);
    // One that ran out is renewed for 4-8 years at a rise of 28-80.
    SeedRandom(5);
    // No season is left, so the call signs a new contract and returns true.
    state->SetCapGrowthSeasons(0);
    EXPECT_TRUE(RenewTelevisionContract(*state));
    // The new contract's first season is used up in the same call, so 4 to 8 years are stored as 3
    // to 7.
    EXPECT_GE(state->CapGrowthSeasons(), 3);
    EXPECT_LE(state->CapGrowthSeasons(), 7);
    EXPECT_GE(state->CapGrowthIncrease(), 28);
    EXPECT_LE(state->CapGrowthIncrease(), 80);
    // The new rise takes effect in the year of signing, on top of the 940 of the running contract.
    EXPECT_EQ(state->SalaryCap(), 940 + state->CapGrowthIncrease());
    // 2155: 999 years without a rise, whatever was running; past 3000 a run-out contract
    // is again a 999-year one.
    state->SetSalaryCap(1000);
    state->SetYear(2155);
    EXPECT_TRUE(RenewTelevisionContract(*state));
    // 999 years less the one just begun.
    EXPECT_EQ(state->CapGrowthSeasons(), 998);
    EXPECT_EQ(state->SalaryCap(), 1000);
    // The long contract now runs like any other: it is not renewed, and its rise of 0 leaves the
    // cap alone.
    state->SetYear(2156);
    EXPECT_FALSE(RenewTelevisionContract(*state));
    EXPECT_EQ(state->SalaryCap(), 1000);
    state->SetYear(3001);
    // The contract is ended by hand here, since the 998 seasons stored before would still be
    // running.
    state->SetCapGrowthSeasons(0);
    EXPECT_TRUE(RenewTelevisionContract(*state));
    EXPECT_EQ(state->CapGrowthSeasons(), 998);
    EXPECT_EQ(state->CapGrowthIncrease(), 0);
}

TEST(RolloverDraftOrder, WorstFirstTheRunnerUpAndTheChampionLastInEveryRound) {
    auto state = LeagueState::Create();
    int ranks[32];
    // Each team's rank is its number plus one, so the expected picks can be read off: team 31 is
    // the worst and team 0 the best of the rest.
    for (int t = 0; t < 32; ++t) ranks[t] = t + 1;  // team 0 finished first
    // The markers replace ranks 6 and 10, which then belong to nobody. The order must not depend
    // on a gapless list of ranks.
    ranks[5] = kChampionRank;
    ranks[9] = kRunnerUpRank;
    SetDraftOrder(*state, ranks, 32);
    // The order is the same in each of the seven rounds, with no turning round between them.
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(state->DraftOrder(r, 0), 31);
        EXPECT_EQ(state->DraftOrder(r, 29), 0) << "the best team that missed the final picks 30th";
        EXPECT_EQ(state->DraftOrder(r, 30), 9);
        EXPECT_EQ(state->DraftOrder(r, 31), 5);
    }
}

TEST(NextSchedule, TemplateNumberAndSwapByYear) {
    // The templates repeat every 12 years from 2003: 2010 gives 7 + 1 = 8 and 2026 gives 23 % 12 +
    // 1 = 12. For 2002 the plain remainder is -1 and would give 0, so years before 2003 have to
    // wrap to 12.
    const int cases[][2] = {{2003, 1}, {2014, 12}, {2015, 1}, {2027, 1}, {2002, 12}, {2010, 8}, {2026, 12}};
    for (const auto& c : cases) EXPECT_EQ(ScheduleTemplateNumber(c[0]), c[1]) << c[0];
    // Home and away change places in 2004 and not in 2005, so a template that comes back 12 years
    // later has the same sides.
    EXPECT_TRUE(SwapsHomeAndAway(2004));
    EXPECT_FALSE(SwapsHomeAndAway(2005));
}

// A small template is laid over random standings for two years in a row. It mixes games between
// places of the standings, games between fixed teams and places that a league of 28 teams does not
// have.
TEST(NextSchedule, PlaceholdersFollowLastSeasonsStandings) {
    SeedRandom(3);
    SeasonFixture f;
    // The season has to be played before the standings are computed, because the places come from
    // its results.
    f.RandomSeason();
    CStandings standings(f.logic);
    standings.ComputeStandings();
    // The lookup goes to the computed table, so the expected teams do not depend on who won the
    // random season. It gives -1 for a place that is not there.
    auto holder = [&](int division, int place) {
        for (int t = 0; t < 32; ++t)
            if (standings.m_table[t].DivisionNumber() == division && standings.m_table[t].Place() == place) return t;
        return -1;
    };
    ScheduleTemplate t;
    // An entry holds a team, the week counted from 1, the site, two further words and the
    // opponent. A code of 111 means the first place of division 1 counted from 1, which is
    // division 0 here; low codes such as 1 and 2 are team numbers counted from 1.
    t.entries = {
        {111, 7, 0, 0, 1, 121}, {121, 7, 1, 0, 1, 111},  // the winners of divisions 0 and 1
        {181, 8, 0, 1, 1, 182}, {182, 8, 1, 1, 1, 181},  // division 7, absent with 28 teams
        {1, 6, 1, 1, 0, 2},     {2, 6, 0, 1, 0, 1},
    };
    // Both years are written into the same schedule, so the second pass also shows that the first
    // one's games are replaced.
    for (int year : {2005, 2006}) {
        LayYearlySchedule(t, standings, 28, year, f.schedule.data());
        const int a = holder(0, 1), b = holder(1, 1);
        // The site in the template holds as it stands in 2005 and is turned round in 2006.
        const int home = SwapsHomeAndAway(year) ? 1 : 0;
        // Week 7 of the template lies in cell 6, because the cells count from 0 while the stage
        // keeps the 7.
        const ScheduleEntry& e = f.Cell(a, 6);
        EXPECT_EQ(e.Opponent(), b) << year;
        EXPECT_EQ(e.Stage(), 7);
        EXPECT_EQ(e.Site(), home) << year;
        EXPECT_EQ(e[2], 0);
        EXPECT_EQ(e[3], 1);
        EXPECT_EQ(f.Cell(b, 6).Opponent(), a);
        EXPECT_EQ(f.Cell(b, 6).Site(), 1 - home);
        EXPECT_EQ(f.Cell(0, 5).Opponent(), 1);
        // This game's first entry has site 1 in the template, the opposite of the game above, so
        // it is expected on the opposite side in both years.
        EXPECT_EQ(f.Cell(0, 5).Site(), 1 - home);
        // The standings table still names a winner of division 7, as the fixture has 32 teams.
        // With a count of 28 that place must stay without a game.
        EXPECT_EQ(f.Cell(holder(7, 1), 7).Opponent(), ScheduleEntry::kNoGame) << "a place nobody holds";
        EXPECT_EQ(f.Cell(3, 12).Opponent(), ScheduleEntry::kNoGame) << "an open week";
        EXPECT_EQ(f.Cell(3, 12).Stage(), ScheduleEntry::kNoGame);
        // A new schedule carries no grades over from the season that was played in these cells.
        EXPECT_EQ(f.Cell(a, 6).Grade(), 0);
    }
}

TEST(OwnerEvaluation, PartScoresAndTheYearEndScore) {
    // The two finalists have scores of their own above the table, and the remaining teams run from
    // 90 down to 0.
    const int cases[][2] = {{kChampionRank, 100}, {kRunnerUpRank, 95}, {1, 90}, {32, 0}, {16, 45}};
    for (const auto& c : cases) EXPECT_EQ(TeamPerformanceScore(c[0], 32), c[1]) << c[0];

    // Lowest 0, average 50, highest 100, linear between.
    const int values[4] = {10, 20, 30, 60};
    // The average of these values is 30, so 20 lies halfway between it and the lowest: (20 - 10) *
    // 50 / (30 - 10) = 25.
    const int expected[4] = {0, 25, 50, 100};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(LeagueScaleScore(values, 4, t), expected[t]) << t;
    // When everybody lost money the top of the scale is a profit of 0.
    const int losses[4] = {-50, -20, -10, -40};
    int best = 0;
    for (int t = 0; t < 4; ++t) best = std::max(best, LeagueScaleScore(losses, 4, t));
    EXPECT_EQ(LeagueScaleScore(losses, 4, 0), 0);
    EXPECT_LT(best, 100);
    const int same[3] = {7, 7, 7};
    // When all values are equal there is no range to divide by, so the middle score is given.
    EXPECT_EQ(LeagueScaleScore(same, 3, 1), 50);

    // The grace is weighted by what is missing to 100: 40 + 10 * 60 / 100 = 46.
    EXPECT_EQ(GraceRaised(40, 10), 46);
    EXPECT_EQ(GraceRaised(40, 0), 40);
    // The weighted sum is 0, so this is the lower limit at work.
    EXPECT_EQ(YearEndScore({0, 0, 0, 0, 0}), 5);
    EXPECT_EQ(YearEndScore({100, 100, 100, 100, 0}), 100);
    // The parts stand in the order franchise value, profit, roster, performance. The sum is 270 +
    // 250 + 200 + 40 = 760, and 760 / 13 gives 58.
    EXPECT_EQ(YearEndScore({50, 50, 40, 90, 0}), (3 * 90 + 5 * 50 + 4 * 50 + 40) / 13);
}

TEST(OwnerEvaluation, GraceRaisesTheMoneyScoresOfEveryTeam) {
    SeasonFixture f;
    CStandings standings(f.logic);
    for (int t = 0; t < 32; ++t) {
        // The values 0 to 31 have a whole-number average of 15, so team 12 gets 12 * 50 / 15 = 40.
        f.histories[0].SetFranchiseValue(t, t);  // team 12 scores 40 on the scale
        // The profits are the same numbers as the values, so the two money scores must come out
        // equal for each team.
        f.histories[0].SetProfit(t, t);
        standings.m_table[t].SetLeagueRank(t + 1);
    }
    // A grace of 4 is worth 4 * 5 / 2 = 10 points: team 12 rises from 40 to 46 and team 0 from 0
    // to 10.
    for (const int grace : {0, 4}) {
        f.state->SetOwnerGrace(grace);
        EvaluateGeneralManagers(f.logic, standings);
        const int expected = grace == 0 ? 40 : 46;
        for (int t : {0, 12}) {
            // The scores are read back from the history, so this covers the storing as well as the
            // arithmetic.
            const GeneralManagerScores s = StoredScores(f.histories[0], t);
            EXPECT_EQ(s.franchiseValue, t == 0 ? grace * 5 / 2 : expected) << grace;
            EXPECT_EQ(s.profitLoss, s.franchiseValue);
            EXPECT_EQ(s.teamPerformance, TeamPerformanceScore(t + 1, 32));
            EXPECT_EQ(s.rosterStrength, f.logic.m_nRosterStrength[t]);
            // The year-end score has to be worked out after the grace is applied, from the raised
            // parts.
            EXPECT_EQ(s.yearEnd, YearEndScore(s));
        }
    }
}

TEST(OwnerEvaluation, YearEndScoreWeighsEachPartAndKeepsFiveToHundred) {
    // (3 x Team Performance + 5 x Franchise Value + 4 x Profit/Loss + Roster Strength) / 13.
    struct Case {
        // The fifth value of each row is the year-end field. It stays 0, as it is the result of
        // the calculation and not a part of it.
        GeneralManagerScores parts;  // franchise value, profit/loss, roster strength, team performance
        int score;
        const char* why;
    } cases[] = {
        {{0, 0, 0, 100, 0}, 23, "team performance alone: 300 / 13"},
        {{100, 0, 0, 0, 0}, 38, "franchise value alone: 500 / 13"},
        {{0, 100, 0, 0, 0}, 30, "profit/loss alone: 400 / 13"},
        {{0, 0, 100, 0, 0}, 7, "roster strength alone: 100 / 13"},
        {{0, 0, 77, 0, 0}, 5, "77 / 13 = 5"},
        {{0, 0, 64, 0, 0}, 5, "64 / 13 = 4, raised to 5"},
        {{0, 0, 78, 0, 0}, 6, "78 / 13 = 6"},
        {{40, 70, 20, 90, 0}, 59, "(270 + 200 + 280 + 20) / 13 = 770 / 13"},
        {{100, 100, 100, 95, 0}, 98, "(285 + 500 + 400 + 100) / 13 = 1285 / 13"},
        {{115, 115, 100, 100, 0}, 100, "money scores past 100 after the grace: 1435 / 13 = 110, lowered to 100"},
    };
    for (const Case& c : cases) EXPECT_EQ(YearEndScore(c.parts), c.score) << c.why;
}

TEST(OwnerEvaluation, GraceAllowanceTimesTwoAndAHalfCutToAWholeNumber) {
    SeasonFixture f;
    CStandings standings(f.logic);
    for (int t = 0; t < 32; ++t) {
        f.histories[0].SetFranchiseValue(t, t);  // team 12 scores 40 on the scale, team 0 scores 0
        // The profits run against the franchise values, so one team can be at the top of one scale
        // and at the bottom of the other.
        f.histories[0].SetProfit(t, 31 - t);     // team 0 scores 100, team 31 scores 0
        standings.m_table[t].SetLeagueRank(t + 1);
    }
    f.state->SetOwnerGrace(3);  // 7.5 -> 7
    EvaluateGeneralManagers(f.logic, standings);
    EXPECT_EQ(StoredScores(f.histories[0], 0).franchiseValue, 7) << "0 + 7 x 100 / 100";
    // Without the cut to a whole number the grace would be 7.5 and the score 40 + 4.5 = 44.5; the
    // stored score is cut to 44 in both cases, so team 0 with its 7 is the clearer proof.
    EXPECT_EQ(StoredScores(f.histories[0], 12).franchiseValue, 44) << "40 + 7 x 60 / 100 = 44.2";
    EXPECT_EQ(StoredScores(f.histories[0], 0).profitLoss, 100) << "100 + 7 x 0 / 100";
    EXPECT_EQ(StoredScores(f.histories[0], 31).profitLoss, 7);
    f.state->SetOwnerGrace(50);  // 125: nothing holds the raised scores at 100
    // The second run starts again from the stored values and profits, not from the scores of the
    // first run, so the grace does not add up.
    EvaluateGeneralManagers(f.logic, standings);
    // 40 + 75 = 115. The parts may pass 100, and the limit is applied to the year-end score alone.
    EXPECT_EQ(StoredScores(f.histories[0], 12).franchiseValue, 40 + 125 * 60 / 100);
    EXPECT_EQ(StoredScores(f.histories[0], 31).profitLoss, 125);
}

TEST(OwnerEvaluation, MarketHandicapWeighsFansOnlyInTheLeaguesEarlySeasons) {
    SeasonFixture f;  // every city alike: the economy part is 50
    // Team 0 has the more loyal fans and so the smaller handicap. Team 1 stands for the rest of
    // the league.
    for (int t = 0; t < 32; ++t) f.teams[t].SetFanLoyalty(t == 0 ? 100 : 50);
    f.settings->SetFirstSeason(0, 2004);
    // The fixture's year is also the first season, so the fans still count: 18 against 31.
    EXPECT_EQ(MarketHandicapScore(f.logic, 0), 18);
    EXPECT_EQ(MarketHandicapScore(f.logic, 1), 31);
    // Twenty years on, both teams get 25 although their fans still differ, as the economy is the
    // same for both.
    f.state->SetYear(2024);
    EXPECT_EQ(MarketHandicapScore(f.logic, 0), 25);
    EXPECT_EQ(MarketHandicapScore(f.logic, 1), 25);
    // The difficulty moves the score as well: the same team and year go from 25 to 75.
    f.state->SetDifficulty(2);
    EXPECT_EQ(MarketHandicapScore(f.logic, 1), 75);
}

TEST(YearEndEvaluationScreen, DigitsColoursAndBlanks) {
    using Dlg = CYearEndEvaluationDlg;
    // Leading zeros are left blank, but a value of 0 still shows its last digit. The values 29,
    // 60, 79 and 80 sit on the edges of the colour bands.
    const struct {
        int value;
        int digits[3];
        int colour;
    } cases[] = {
        {100, {1, 0, 0}, Dlg::kYellow},
        {7, {Dlg::kBlank, Dlg::kBlank, 7}, Dlg::kCyan},
        {45, {Dlg::kBlank, 4, 5}, Dlg::kLightGreen},
        {80, {Dlg::kBlank, 8, 0}, Dlg::kYellow},
        {0, {Dlg::kBlank, Dlg::kBlank, 0}, Dlg::kCyan},
        {29, {Dlg::kBlank, 2, 9}, Dlg::kCyan},
        {60, {Dlg::kBlank, 6, 0}, Dlg::kOrange},
        {79, {Dlg::kBlank, 7, 9}, Dlg::kOrange},
    };
    for (const auto& c : cases)
        for (int place = 0; place < Dlg::kPlaces; ++place) {
            // Cell works from its arguments alone, so the drawing positions can be tested without
            // opening the dialog.
            const Dlg::DigitCell cell = Dlg::Cell(c.value, Dlg::kRowYearEnd, place);
            EXPECT_EQ(cell.digit, c.digits[place]) << c.value << " place " << place;
            EXPECT_EQ(cell.srcY, c.colour) << c.value;
            EXPECT_EQ(cell.dstY, 183);
            // The digits lie 25 pixels apart in the picture with a margin of 3, and the hundreds
            // place is shifted by 3 more: a 1 there is read from 25 + 3 + 3 = 31.
            const int srcX = cell.digit == Dlg::kBlank ? Dlg::kNoSource : cell.digit * 25 + 3 + (place == 0 ? 3 : 0);
            EXPECT_EQ(cell.srcX, srcX) << c.value << " place " << place;
        }
    // The four part scores lie 31 pixels apart. The year-end row at 183 is two such steps below
    // the last of them.
    const int rows[4] = {28, 59, 90, 121};
    for (int row = 0; row < 4; ++row) EXPECT_EQ(Dlg::Cell(55, row, Dlg::kOnes).dstY, rows[row]);
    // The places are not evenly spaced, with 10 pixels between the first two and 16 between the
    // next, so each needs its own value.
    EXPECT_EQ(Dlg::Cell(55, 0, Dlg::kHundreds).dstX, 217);
    EXPECT_EQ(Dlg::Cell(55, 0, Dlg::kTens).dstX, 227);
    EXPECT_EQ(Dlg::Cell(55, 0, Dlg::kOnes).dstX, 243);
    EXPECT_EQ(Dlg::Caption(2004, "City4 Team4"), "2004 evaluation for the City4 Team4");
}

// The dialog is opened without a real screen. Its layout is read while it is open, and the window
// is then closed through its button.
TEST(YearEndEvaluationScreen, TheBoardFillsTheScreenAboveContinue) {
    headless::Reset();
    CYearEndEvaluationDlg dlg;
    // The text holds 35 characters. The space and nickname take 11, so 24 of the city's 33 are
    // kept.
    dlg.SetTeamText("A City Whose Name Runs Quite Long", "Fogcutters");
    EXPECT_EQ(std::string(dlg.m_szTeam).size(), 35u);
    EXPECT_NE(std::string(dlg.m_szTeam).find(" Fogcutters"), std::string::npos) << "the nickname stays whole";
    dlg.m_nYear = 2006;
    // The scores are in the order franchise value, profit, roster, performance and year end, so 90
    // belongs to the performance row and 64 to the last.
    dlg.m_scores = {46, 52, 71, 90, 64};
    CRect board, client, button;
    std::string caption;
    headless::Driver drive;
    // The step runs inside DoModal, while the window exists. What it finds is copied out, since
    // the rectangles cannot be asked for once the dialog has closed.
    drive.Do([&](CWnd& w) {
        auto& d = static_cast<CYearEndEvaluationDlg&>(w);
        caption = d.GetWindowText();
        board = d.BoardRect();
        d.GetClientRect(&client);
        d.GetDlgItem(IDOK)->GetWindowRect(&button);
        // The button's rectangle comes in screen coordinates and has to be converted before it can
        // be compared with the board.
        d.ScreenToClient(&button);
    });
    // The closing step is queued before DoModal starts, because that call does not return until
    // the dialog ends.
    drive.End(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(caption, std::string("2006 evaluation for the ") + dlg.m_szTeam);
    EXPECT_GT(board.left, 0);
    EXPECT_GT(board.top, 0);
    EXPECT_LE(board.right, client.right);
    EXPECT_LE(board.bottom, button.top) << "Continue stays clear of the board";
    // The width is cut to a whole pixel, so the test makes the same cast.
    EXPECT_EQ(board.Width(), static_cast<int>(0.9535 * client.Width()));
    // A performance of 90 ends in a 0, which is a digit to draw and not a blank.
    EXPECT_EQ(dlg.m_cells[CYearEndEvaluationDlg::kRowTeamPerformance][2].digit, 0);
    EXPECT_EQ(dlg.m_cells[CYearEndEvaluationDlg::kRowYearEnd][1].digit, 6);
}

TEST(FranchiseValues, RatingsBlendAndScaleWithTheCap) {
    // Loyalty up to 30 rates 0. Above it the 70 remaining points are spread over 99: 35 * 99 / 70
    // = 49.5, cut to 49.
    EXPECT_EQ(FanSupportRating(30), 0);
    EXPECT_EQ(FanSupportRating(20), 0);
    EXPECT_EQ(FanSupportRating(65), 49);
    EXPECT_EQ(FanSupportRating(100), 99);
    // These three results fit a blend raised by 250. The line after them applies a cap of 711: 500
    // * 711 / 10 = 35550.
    EXPECT_EQ(ScaledFranchiseBlend(249), 499);
    EXPECT_EQ(ScaledFranchiseBlend(250), 500);
    EXPECT_EQ(ScaledFranchiseBlend(0), 250);
    EXPECT_EQ(ScaledFranchiseBlend(250) * 711 / 10, 35550);

    SeasonFixture f;  // every city alike: economy 50
    for (int t = 0; t < 32; ++t) {
        // The factors run from 50 to 81, a range of 31, so a team's own number is its distance
        // from the lowest.
        f.teams[t].SetMarketFactor(50 + t);
        f.teams[t].SetFanLoyalty(65);
    }
    f.state->SetSalaryCap(711);
    // The expected value is built from the roster strength, the fans' 49 for a loyalty of 65, the
    // economy's 50 and the stadium rating counted twice.
    auto value = [&](int t, int stadium) {
        return ScaledFranchiseBlend(f.logic.m_nRosterStrength[t] + 49 + 50 + 2 * stadium) * 711 / 10;
    };
    ComputeFranchiseValues(f.logic);
    // 31 * 100 / 31 would be 100, so the limit of 99 applies.
    EXPECT_EQ(f.histories[0].FranchiseValue(31), value(31, 99)) << "the top of the range rates 99";
    EXPECT_EQ(f.histories[0].FranchiseValue(0), value(0, 0));
    EXPECT_EQ(f.histories[0].FranchiseValue(10), value(10, 10 * 100 / 31));

    // An approved new stadium widens the range by 14 and rates its own team 16 higher, at most 99.
    f.teams[29].SetStadiumPlan(1);
    // Kind 2 is a new stadium. The plan is merely approved, not built, and still counts.
    f.teams[29].SetPlanKind(2);
    ComputeFranchiseValues(f.logic);
    // The top of the range is now 29 + 14 = 43 above the lowest. Team 29 gets (29 + 16) * 100 / 43
    // = 104, held at 99.
    EXPECT_EQ(f.histories[0].FranchiseValue(29), value(29, 99));
    // Team 31 has not changed, but it is measured against the wider range and drops to 31 * 100 /
    // 43 = 72.
    EXPECT_EQ(f.histories[0].FranchiseValue(31), value(31, 31 * 100 / 43));

    const int before = f.histories[0].FranchiseValue(7);
    f.state->SetSalaryCap(1422);
    ComputeFranchiseValues(f.logic);
    // The value follows the cap in proportion. The division by 10 cuts off a remainder, so exact
    // doubling depends on that remainder being less than half.
    EXPECT_EQ(f.histories[0].FranchiseValue(7), 2 * before);
}

// Seasons of history, newest first: the user's team and whether his score fell below the
// owner's threshold.
std::vector<SeasonHistoryRecord> History(const std::vector<std::pair<int, bool>>& seasons) {
    std::vector<SeasonHistoryRecord> h(seasons.size());
    for (size_t k = 0; k < seasons.size(); ++k) {
        h[k].Clear();
        h[k].SetUserTeam(seasons[k].first);
        h[k].SetOwnerThreshold(37);
        // The scores are written for team 3 in each season, even when the user had another team
        // then. The tests below ask about team 3, so a move is seen from the user team alone.
        h[k].SetEvaluation(3, seasons[k].second ? 30 : 40);
        // The three parts start equal, so that no single concern stands out until a test lowers
        // one.
        h[k].SetFranchiseValueScore(3, 50);
        h[k].SetProfitScore(3, 50);
        h[k].SetPerformanceScore(3, 50);
    }
    return h;
}

// The table lists seasons newest first. It covers too short a history, the growing levels, and
// moves that wipe out or reduce the warning.
TEST(OwnerWarnings, LevelsNeedSeasonsBelowTheThresholdWithTheSameTeam) {
    const struct {
        const char* what;
        // The number is the user's team in that season, and true means that his score of 30 fell
        // below the threshold of 37.
        std::vector<std::pair<int, bool>> seasons;
        int level;
    } cases[] = {
        {"seven poor seasons are too few", std::vector<std::pair<int, bool>>(7, {3, true}), 0},
        {"three poor seasons of eight",
         {{3, true}, {3, true}, {3, true}, {3, false}, {3, true}, {3, true}, {3, true}, {3, true}},
         1},
        {"six poor seasons of eleven", std::vector<std::pair<int, bool>>(11, {3, true}), 4},
        {"six poor seasons of ten", std::vector<std::pair<int, bool>>(10, {3, true}), 3},
        {"a move last season forgives",
         {{3, true},
          {5, true},
          {3, true},
          {3, true},
          {3, true},
          {3, true},
          {3, true},
          {3, true},
          {3, true},
          {3, true},
          {3, true}},
         0},
        {"an older move forgives in part",
         {{3, true},
          {3, true},
          {3, true},
          {3, true},
          {5, true},
          {3, true},
          {3, true},
          {3, true},
          {3, true},
          {3, true},
          {3, true}},
         3},
    };
    for (const auto& c : cases) {
        // The history is kept in a variable because the function gets a bare pointer and a count.
        const auto h = History(c.seasons);
        EXPECT_EQ(OwnerWarningLevel(h.data(), static_cast<int>(h.size()), 3).level, c.level) << c.what;
    }

    auto h = History(std::vector<std::pair<int, bool>>(8, {3, true}));
    EXPECT_EQ(OwnerWarningLevel(h.data(), 8, 3).concern, kConcernPerformance) << "no part strictly lowest";
    // The concern is read from the latest season's parts, so it is enough to change row 0.
    h[0].SetFranchiseValueScore(3, 20);
    h[0].SetProfitScore(3, 20);
    EXPECT_EQ(OwnerWarningLevel(h.data(), 8, 3).concern, kConcernPerformance) << "two parts equally low";
    // Now the franchise value's 20 is lower than both other parts, and the tie is gone.
    h[0].SetProfitScore(3, 30);
    EXPECT_EQ(OwnerWarningLevel(h.data(), 8, 3).concern, kConcernFranchiseValue);
    h[0].SetProfitScore(3, 10);
    EXPECT_EQ(OwnerWarningLevel(h.data(), 8, 3).concern, kConcernProfit);
}

TEST(OwnerWarnings, ThresholdFollowsDifficultyMovesAndLoyalty) {
    // The results fit a base by difficulty that moves by one for every 5 points of prestige from
    // 50: 50 + 10 = 60, 25 - 10 = 15, and 56 adds one to 37.
    EXPECT_EQ(MovedOwnerThreshold(100, 2), 60);
    EXPECT_EQ(MovedOwnerThreshold(0, 0), 15);
    EXPECT_EQ(MovedOwnerThreshold(50, 1), 37);
    EXPECT_EQ(MovedOwnerThreshold(56, 1), 38);

    SeasonFixture f;
    f.settings->SetFirstSeason(0, 2004);
    f.state->SetDifficulty(2);
    TeamPrestige prestige;
    // Team 7 is the well-regarded club that the user moves to in one of the cases below.
    prestige.value[7] = 100;
    // The teams are given newest first. Every season starts with 44, which differs from the base
    // of 50 and so shows whether the old threshold was kept.
    auto threshold = [&](const std::vector<int>& teams) {
        f.histories.assign(teams.size(), SeasonHistoryRecord{});
        for (size_t k = 0; k < teams.size(); ++k) {
            f.histories[k].Clear();
            f.histories[k].SetUserTeam(teams[k]);
            f.histories[k].SetOwnerThreshold(44);
        }
        // Replacing the histories moves them in memory, so the logic must be bound again before
        // the call.
        f.Bind();
        SetOwnerThreshold(f.logic, prestige);
        return f.histories[0].OwnerThreshold();
    };
    // The fixture stands in 2004, the same year as the user's first season.
    EXPECT_EQ(threshold({3}), 50) << "the first season takes the difficulty's base";
    f.state->SetYear(2006);
    EXPECT_EQ(threshold({3, 3, 3}), 44) << "later seasons keep the last one's";
    EXPECT_EQ(threshold({7, 3, 3}), 60) << "a move follows the new team's prestige";
    // All five seasons count, including the newest. With an older team in the fifth place, as in
    // the next line, the threshold is kept.
    EXPECT_EQ(threshold({3, 3, 3, 3, 3}), 50) << "five seasons with one team reset it";
    EXPECT_EQ(threshold({3, 3, 3, 3, 5}), 44);
}

TEST(OwnerWarnings, MailsWarnAndFireOnlyWhenManagersCanBeFired) {
    SeasonFixture f;
    f.state->SetPhase(kPhaseBeforeFreeAgency);
    // With manager movement off, even the highest level has no effect: no mail is sent and the
    // phase stays.
    f.settings->SetManagerMovement(0);
    EXPECT_FALSE(SendOwnerMail(f.logic, {kFiredLevel, kConcernPerformance}));
    EXPECT_EQ(f.state->MailCount(), 0);
    EXPECT_EQ(f.state->Phase(), kPhaseBeforeFreeAgency);

    f.settings->SetManagerMovement(1);
    // The result tells whether the user was fired, not whether a mail was sent, so a warning
    // returns false.
    EXPECT_FALSE(SendOwnerMail(f.logic, {2, kConcernProfit}));
    EXPECT_STREQ(f.state->MailSubject(0), "Poor Performance");
    EXPECT_STREQ(f.state->MailSender(0), "Team Owner");
    // The concern chooses the words about profits, and the level chooses how strong the mail is.
    EXPECT_STREQ(f.state->MailBody(0),
                 "The owner of your franchise is seriously concerned about the poor profits the team has been "
                 "posting.\r\n\r\nYou need to improve your performance as general manager of this team, or look for "
                 "other work.\r\n\r\n");
    EXPECT_TRUE(SendOwnerMail(f.logic, {kFiredLevel, kConcernPerformance}));
    // Firing ends the career through the league's phase as well as by mail.
    EXPECT_EQ(f.state->Phase(), kPhaseCareerOver);
    EXPECT_STREQ(f.state->MailSubject(1), "Ahem");
    EXPECT_STREQ(f.state->MailBody(1), "YOU'RE FIRED!!!!\r\n");
    EXPECT_EQ(OwnerMailBody({1, kConcernPerformance}),
              "The owner of your franchise is starting to grumble about the performance of your team.\r\nYou should "
              "address these concerns within the next couple of seasons if you want to remain in charge.\r\n\r\n");
}

// Two seasons are played and then the lists are filled up. Single seasons take entries 0 to 9 and
// careers entries 10 to 19.
TEST(GMRecords, SeasonsAndCareersEnterTheirLists) {
    auto settings = std::make_unique<UniverseSettings>();
    auto state = LeagueState::Create();
    ManagerName manager;
    manager.Set("Lee Tester");
    settings->ClearGMRecords();
    // The career id is stored as the save number of an entry and is how a later season finds its
    // own career again.
    settings->SetCareerId(12);
    settings->SetNickname(4, "Fogcutters");
    state->SetUserTeam(4);
    state->SetYear(2004);
    state->SetDifficulty(1);
    std::vector<SeasonHistoryRecord> h(2);
    for (auto& r : h) r.Clear();
    h[0].SetUserEvaluation(40);
    h[0].SetUserWins(9), h[0].SetUserLosses(7);

    // Only one season is passed although the vector holds two, so the empty second record does not
    // weigh on the career average.
    EXPECT_TRUE(UpdateGmRecords(*settings, h.data(), 1, *state, manager, "Wed Dec 16, 2026"));
    GMRecordEntry single = settings->GMRecord(0), career = settings->GMRecord(10);
    EXPECT_EQ(single.rating, 40);
    EXPECT_EQ(single.name, "Lee Tester");
    EXPECT_EQ(single.team, "Fogcutters");
    EXPECT_EQ(single.date, "Wed Dec 16, 2026");
    EXPECT_EQ(single.saveNumber, 12);
    EXPECT_EQ(career.rating, 40);

    // The next season: a second single season, and the same career entry even when its average
    // falls.
    h[1] = h[0];
    h[0].SetUserEvaluation(20);
    h[0].SetUserWins(3), h[0].SetUserLosses(13);
    state->SetYear(2005);
    EXPECT_TRUE(UpdateGmRecords(*settings, h.data(), 2, *state, manager, "x"));
    EXPECT_EQ(settings->GMRating(1), 20);
    EXPECT_EQ(settings->GMRating(0), 40);
    career = settings->GMRecord(10);
    // The career is the average of its seasons, (40 + 20) / 2 = 30, while wins and losses are
    // added up: 9 + 3 and 7 + 13.
    EXPECT_EQ(career.rating, 30);
    EXPECT_EQ(career.wins, 12);
    EXPECT_EQ(career.losses, 20);
    EXPECT_EQ(career.season, 2005);
    // The first career entry was updated in place, so no second one has appeared.
    EXPECT_EQ(settings->GMRating(11), 0);

    // Full lists: an equal score stays out, a better one replaces the first of the lowest; a
    // career that never beats the lowest is never recorded.
    for (int i = 0; i < 20; ++i) {
        settings->SetGMRating(i, 50);
        // The save number 99 belongs to another career, so the user's own is no longer in the list
        // and must earn a place.
        settings->SetGMSaveNumber(i, 99);
    }
    h[0].SetUserEvaluation(50);
    // False means that neither list took an entry: 50 does not beat the lowest score of 50.
    EXPECT_FALSE(UpdateGmRecords(*settings, h.data(), 1, *state, manager, "x"));
    settings->SetGMRating(6, 45);
    // Entries 3 and 6 share the lowest score, so the test shows which of two equals is replaced.
    settings->SetGMRating(3, 45);
    h[0].SetUserEvaluation(51);
    EXPECT_TRUE(UpdateGmRecords(*settings, h.data(), 1, *state, manager, "x"));
    EXPECT_EQ(settings->GMRating(3), 51);
    EXPECT_EQ(settings->GMRating(6), 45);
    EXPECT_EQ(settings->GMRating(10), 51) << "the career of one season beats 50: the first of the lowest";
}

TEST(GMRecords, DateTextIsWeekdayMonthDayAndYear) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 16;
    // Noon keeps the date clear of the hours around midnight, where a clock change could move it
    // to another day.
    when.tm_hour = 12;
    // With -1, mktime works out for itself whether summer time applies.
    when.tm_isdst = -1;
    EXPECT_EQ(GmRecordDate(std::mktime(&when)), "Wed Dec 16, 2026");
    when.tm_mday = 6;
    // A day below 10 is filled with a space to two places, so there are two spaces after the
    // month.
    EXPECT_EQ(GmRecordDate(std::mktime(&when)), "Sun Dec  6, 2026");
}

}  // namespace
