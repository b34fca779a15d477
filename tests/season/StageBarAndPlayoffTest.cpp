/*
 * Checks the stage bar's text and buttons, the pairing and hosting of the playoff rounds, and the
 * season awards when some have no candidate. The playoff tests put seeds or a whole random season
 * into the league state, enter the previous round's results, set the stage, and let
 * SchedulePlayoffRound write the next round into the schedule cells. A cell's week index runs one
 * behind the stage: results at index 22 with stage 24 give games at index 23. A cell's site is 0
 * for the host, 1 for the visitor, and a city index plus 2 for a neutral city.
 */
#include "season/PlayoffSchedule.h"
#include "season/SeasonAwards.h"
#include "season/StageBar.h"
#include "season/WeatherAndGate.h"
#include "league/Random.h"
#include "SeasonFixture.h"

#include <gtest/gtest.h>

#include <string>

TEST(StageBar, StatusTextAndButtonsFollowThePhase) {
    // With no league, the third argument decides whether Load Game is offered beside New Game.
    EXPECT_EQ(StageBar(nullptr, false, false).status, "Select New Game to Begin");
    EXPECT_EQ(StageBar(nullptr, false, true).status, "Select New Game or Load Game to Begin");
    EXPECT_EQ(StageBar(nullptr, false, true).button[0], "");
    auto ls = LeagueState::Create();
    ls->SetYear(2003);
    struct Case {
        int phase, stage, sub, mail;
        const char* status;
        const char* b0;
        const char* b1;
        const char* b2;
    } cases[] = {
        {1, 9, 0, 3, "Year: 2003, Week: 4, Email: 3", "Simulation Window", "", ""},
        {0, 2, 0, 0, "Year: 2003, Preseason", "Simulation Window", "", ""},
        {2, 27, 0, 0, "Year: 2003, Week: 22", "Simulation Window", "", ""},
        {3, 27, 0, 0, "Year: 2003, End Season", "End Season", "", ""},
        {4, 1, 1, 0, "Year: 2003, Before Free Agency", "Set Ticket Prices", "Import Draft", "Begin Free Agency"},
        {10, 1, 1, 0, "Year: 2003, Staff Hiring Stage: 1", "Begin Staff Hiring", "Make Stadium Proposal",
         "Choose New Team"},
        {10, 1, 2, 0, "Year: 2003, Staff Hiring Stage: 2", "Continue Staff Hiring", "", ""},
        {11, 1, 0, 0, "Year: 2003, Retired", "", "", ""},
    };
    // The week shown is the stage less 5: stage 9 gives week 4, stage 27 week 22. Stage 27 appears
    // under two phases, so the phase and not the stage chooses between a week and End Season. A
    // mail count of 0 leaves the Email part out.
    for (const Case& c : cases) {
        // One league state serves all the cases, so each pass must set all four values or the case
        // before would leak into it.
        ls->SetPhase(c.phase), ls->SetStage(c.stage), ls->SetSubStage(c.sub);
        (*ls)[85122] = c.mail;
        const StageBarText t = StageBar(ls.get(), true, false);
        EXPECT_EQ(t.status, c.status);
        EXPECT_EQ(t.button[0], c.b0);
        EXPECT_EQ(t.button[1], c.b1);
        EXPECT_EQ(t.button[2], c.b2);
    }
    // Stages 10 and 11 straddle a border: the first still belongs to phase 1, the second already
    // to phase 2.
    EXPECT_EQ(PhaseForStage(5, false), 0);
    EXPECT_EQ(PhaseForStage(10, false), 1);
    EXPECT_EQ(PhaseForStage(11, false), 2);
    EXPECT_EQ(PhaseForStage(27, true), 3);
}

namespace {
// Conference 1's seeds 1-6 are teams 0, 4, 8, 12, 1, 5 (ranks stored as 1..6).
void SeedConferenceOne(SeasonFixture& f) {
    // Entry 0 is a filler, so that seeds[k] is the team seeded k.
    const int seeds[7] = {-1, 0, 4, 8, 12, 1, 5};
    // Seed 0 means unseeded; only the twelve teams set below keep a seed.
    for (int t = 0; t < 32; ++t) (*f.state)[CPlayoffSchedule::kSeedWord + t] = 0;
    // The other conference mirrors this one 16 teams higher: its first seed is team 16, its sixth
    // team 21. Seeds start again at 1 there, but ranks run on from 7 to 12.
    for (int k = 1; k <= 6; ++k) {
        (*f.state)[CPlayoffSchedule::kSeedWord + seeds[k]] = k;
        (*f.state)[CPlayoffSchedule::kRankWord + seeds[k]] = k;
        (*f.state)[CPlayoffSchedule::kSeedWord + 16 + seeds[k]] = k;
        (*f.state)[CPlayoffSchedule::kRankWord + 16 + seeds[k]] = 6 + k;
    }
}
}  // namespace

TEST(Playoffs, TheFirstSeedMeetsTheLowestSeedLeft) {
    // S3 = 8, S4 = 12, S5 = 1, S6 = 5. Which wild-card winners, whom seeds 1 and 2 meet.
    struct Case {
        bool s3Wins, s4Wins;
        int oppOfS1, oppOfS2;
    } cases[] = {{true, true, 12, 8}, {false, false, 5, 1}, {false, true, 5, 12}, {true, false, 1, 8}};
    // Seed 3 plays seed 6 and seed 4 plays seed 5. If seeds 6 and 4 win (false, true), teams 5 and
    // 12 are left: seed 1 draws team 5, the lower seed, and seed 2 gets team 12.
    for (const Case& c : cases) {
        SeasonFixture f;
        SeedConferenceOne(f);
        f.Result(22, 8, 5, c.s3Wins ? 20 : 10, c.s3Wins ? 10 : 20);
        f.Result(22, 12, 1, c.s4Wins ? 20 : 10, c.s4Wins ? 10 : 20);
        f.state->SetStage(24);
        CWeatherAndGate gate(f.logic);
        CPlayoffSchedule(f.logic).SchedulePlayoffRound(gate);
        EXPECT_EQ(f.Cell(0, 23).Opponent(), c.oppOfS1);
        EXPECT_EQ(f.Cell(0, 23).Site(), 0);
        EXPECT_EQ(f.Cell(4, 23).Opponent(), c.oppOfS2);
        EXPECT_EQ(f.Cell(c.oppOfS1, 23).Site(), 1);
    }
}

TEST(Playoffs, TheConferenceFinalIsHostedByTheBetterRankedFinalist) {
    // Semifinals: S1 (team 0) against S4 (12), S2 (4) against S3 (8); ranks are the seeds.
    struct Case {
        bool s1Wins, s2Wins;
        int home, away;
    } cases[] = {{true, true, 0, 4}, {false, true, 4, 12}, {true, false, 0, 8}, {false, false, 8, 12}};
    // When seed 1 loses and seed 2 wins (false, true), seeds 4 and 2 remain, so team 4 hosts team
    // 12.
    for (const Case& c : cases) {
        SeasonFixture f;
        SeedConferenceOne(f);
        f.Result(23, 0, 12, c.s1Wins ? 20 : 10, c.s1Wins ? 10 : 20);
        f.Result(23, 4, 8, c.s2Wins ? 20 : 10, c.s2Wins ? 10 : 20);
        f.state->SetStage(25);
        CWeatherAndGate gate(f.logic);
        CPlayoffSchedule(f.logic).SchedulePlayoffRound(gate);
        SCOPED_TRACE(std::to_string(c.home) + " hosts " + std::to_string(c.away));
        EXPECT_EQ(f.Cell(c.home, 24).Opponent(), c.away);
        EXPECT_EQ(f.Cell(c.home, 24).Site(), 0);
        EXPECT_EQ(f.Cell(c.away, 24).Site(), 1);
        EXPECT_EQ(f.Cell(c.home, 24).Stage(), 25);
        // Both finalists hold result 3 as soon as the final is scheduled, before it is played.
        EXPECT_EQ(f.histories[0].PlayoffResult(c.home), 3);
        EXPECT_EQ(f.histories[0].PlayoffResult(c.away), 3);
    }
}

TEST(Playoffs, StoredSeedsAreNeverDrawnAgain) {
    SeasonFixture f;
    SeedConferenceOne(f);
    f.Result(22, 8, 5, 20, 10);
    f.Result(22, 12, 1, 20, 10);
    // Later results that would change the ranking change nothing about the seeds.
    f.Result(5, 5, 0, 50, 0);
    f.state->SetStage(24);
    CWeatherAndGate gate(f.logic);
    CPlayoffSchedule(f.logic).SchedulePlayoffRound(gate);
    // A second schedule object reads the seeds back, so they must live in the league state and not
    // in the object that scheduled the round.
    int S[7];
    CPlayoffSchedule(f.logic).Seeds(1, S);
    EXPECT_EQ(S[1], 0);
    EXPECT_EQ(S[6], 5);
}

TEST(Playoffs, WildCardRoundAndChampionshipSite) {
    // Seeded before the random season is made, so that each run plays out the same one.
    SeedRandom(4);
    SeasonFixture f;
    f.RandomSeason();
    // No seeds are planted here: scheduling the first playoff round has to rank the random season
    // and draw them itself.
    f.state->SetStage(23);
    CWeatherAndGate gate(f.logic);
    CPlayoffSchedule p(f.logic);
    p.SchedulePlayoffRound(gate);
    for (int c = 1; c <= 2; ++c) {
        int S[7];
        p.Seeds(c, S);
        EXPECT_EQ(f.Cell(S[3], 22).Opponent(), S[6]);
        EXPECT_EQ(f.Cell(S[4], 22).Opponent(), S[5]);
        // The first seed sits this round out, yet the loop below expects it to be credited with
        // the appearance and result 1 like the seeds that play.
        EXPECT_FALSE(f.Cell(S[1], 22).HasGame());
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(f.teams[S[k]].PlayoffAppearances(), 1);
            EXPECT_EQ(f.histories[0].PlayoffResult(S[k]), 1);
        }
    }
    // Two conference champions meet at a city without a team in the first one's region.
    f.Result(24, 3, 20, 21, 7);
    // The cells get stage 25 by hand, the same mark a scheduled conference final carries.
    f.Cell(3, 24).SetStage(25), f.Cell(20, 24).SetStage(25);
    f.Result(24, 17, 9, 21, 7);
    f.Cell(17, 24).SetStage(25), f.Cell(9, 24).SetStage(25);
    f.state->SetStage(26);
    p.SchedulePlayoffRound(gate);
    // Both finalists' cells must name the same site. Taking off the 2 gives the index into the
    // cities, where those from 32 up have no team.
    const int site = f.Cell(3, 25).Site();
    EXPECT_EQ(f.Cell(3, 25).Opponent(), 17);
    EXPECT_EQ(f.Cell(17, 25).Site(), site);
    EXPECT_GE(site - 2, 32);
    EXPECT_EQ(f.cities[site - 2].Region(), f.cities[f.teams[3].City()].Region());
}

TEST(Awards, NoCandidateLeavesTheAwardEmpty) {
    SeasonFixture f(3);
    for (int i = 0; i < 3; ++i) {
        // Ids start at 100, so an award block of 0 can only mean that nobody won.
        f.P(i).SetId(100 + i);
        f.P(i).SetPositionGroup(i == 0 ? 13 : 10);  // a linebacker and two kickers
        f.P(i).SetTeam(i);
        f.Name(i, "Ann", "Lee");
    }
    f.P(0)[PlayerRecord::kSeasonTotal + kStatTackles] = 10;  // the linebacker made tackles
    f.P(1)[PlayerRecord::kSeasonTotal + kStatFieldGoalsMade] = 5;  // a kicker made all the field goals he tried
    // As many tries as field goals made, so no miss lowers the kicker's score of 400.
    f.P(1)[PlayerRecord::kSeasonTotal + kStatFieldGoalsAttempted] = 5;
    CSeasonAwards a(f.logic);
    // No player here belongs to team 7, the champion, and the second argument is -1; the
    // championship award stays empty.
    a.FinishSeason(7, -1);
    const SeasonHistoryRecord& h = f.histories[0];
    EXPECT_EQ(h[CSeasonAwards::kDefensivePlayerBlock], 100);
    EXPECT_EQ(h[CSeasonAwards::kOffensivePlayerBlock], 0);  // kickers are never players of the year
    EXPECT_EQ(h[CSeasonAwards::kChampionshipMvpBlock], 0);
    // The defensive award comes first and its popularity carries the linebacker past the
    // kicker (10 x 24 + 80 x 3 or more against 5 x 80).
    EXPECT_EQ(h[CSeasonAwards::kMvpBlock], 100);
    // Word 6 of the history holds the champion team, whose playoff result becomes 5.
    EXPECT_EQ(h[6], 7);
    EXPECT_EQ(h.PlayoffResult(7), 5);
    // The second kicker has no statistics and gets no honour, although only one other kicker
    // exists.
    EXPECT_EQ(f.P(2).Honours(), 0);
}
