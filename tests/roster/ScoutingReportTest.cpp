// The scouting report: the starters of each front with their names, ratings and biggest
// strengths as the shown team's own scouts see them, the grades and the rates of the rushing and
// passing tables, the team it opens on, the injured list, and the team box and clicks.
#include <gtest/gtest.h>

#include "ReportLeague.h"
#include "ai/DepthChartWords.h"
#include "roster/ScoutingReport.h"
#include "roster/ScoutingReportDlg.h"

namespace {

using namespace ScoutingReport;
using D = CScoutingReportDlg;

// Each front has seven defensive starters, and they follow the offensive ones in the table, hence
// the index kOffensiveStarters + k. Front 0 has three linemen and four linebackers and passes over
// slot 39. Front 1 has four linemen and passes over slot 51 instead.
TEST(ScoutingReportRules, StartersOfEachFront) {
    const struct {
        int front;
        int slots[7];
        // The abbreviation has to come from the table's position, because the slot number alone
        // does not settle it: slot 37 reads NT in front 0 and LDT in front 1, and slot 49 reads
        // SILB or MLB.
        const char* shown[7];
    } fronts[] = {
        {0, {35, 37, 41, 47, 49, 51, 53}, {"LDE", "NT", "RDE", "SLB", "SILB", "WILB", "WLB"}},
        {1, {35, 37, 39, 41, 47, 49, 53}, {"LDE", "LDT", "RDT", "RDE", "SLB", "MLB", "WLB"}},
    };
    for (const auto& f : fronts) {
        const StarterSlot* slots = StarterSlots(f.front);
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(slots[kOffensiveStarters + k].slot, f.slots[k]) << f.front << " " << k;
            EXPECT_STREQ(CLeagueLogic::PositionAbbrev(slots[kOffensiveStarters + k].position), f.shown[k]);
        }
        // The last starter and the tight end at index 3 are the same whichever front is asked for,
        // so a change to one table must be repeated in the other.
        EXPECT_EQ(slots[kStarters - 1].slot, 61);
        EXPECT_STREQ(CLeagueLogic::PositionAbbrev(slots[3].position), "TE");
    }
}

// The grade values come in pairs at the two ends of each band, so moving a limit by one fails
// here. The trailing space belongs to the grade because the strength's name is appended directly
// to it; below 20 the grade is empty.
TEST(ScoutingReportRules, GradesAndRates) {
    const struct {
        int value;
        const char* grade;
    } grades[] = {{100, "Excellent "}, {85, "Excellent "}, {84, "Very Good "}, {70, "Very Good "},
                  {69, "Good "},       {50, "Good "},      {49, "Average "},   {35, "Average "},
                  {34, "Fair "},       {20, "Fair "},      {19, ""},           {0, ""}};
    for (const auto& g : grades) EXPECT_STREQ(StrengthGrade(g.value), g.grade) << g.value;

    const struct {
        int yards, attempts;
        const char* average;
    } averages[] = {{10, 3, "3.33"}, {5, 1, "5.00"}, {-3, 2, "-1.50"}, {-1, 3, "-0.33"},
                    {0, 0, "0.00"},  {9, 0, "0.00"}, {81, 20, "4.05"}};
    // Averages are whole hundredths cut toward zero: 10 yards on 3 attempts give 1000 / 3 = 333,
    // shown as 3.33. For -1 on 3 the whole part is 0, so the sign has to be written separately,
    // and 405 needs its padding zero to read 4.05. Zero attempts give 0 instead of a division.
    for (const auto& a : averages) EXPECT_EQ(Hundredths(AverageHundredths(a.yards, a.attempts)), a.average);
    // Percentages are whole tenths: 5 of 8 give 5000 / 8 = 625, shown as 62.5.
    EXPECT_EQ(Tenths(PercentTenths(5, 8)), "62.5");
    EXPECT_EQ(Tenths(PercentTenths(3, 0)), "0.0");
    EXPECT_EQ(Tenths(PercentTenths(1, 3)), "33.3");
}

class ScoutingReportTest : public ::testing::Test {
protected:
    // Every depth slot starts out empty (0), so the rows a test sees come from its own calls to
    // Put and not from the league's setup.
    void SetUp() override {
        for (int t = 0; t < 32; ++t)
            for (int s = 0; s < TeamRecord::kDepthSlots; ++s) L.Team(t).SetDepthSlot(s, 0);
    }
    // A depth slot holds the player's Id, while the tests handle players by their index, so the
    // conversion is made here.
    void Put(int team, int slot, int player) { L.Team(team).SetDepthSlot(slot, L.P(player).Id()); }
    ReportLeague L;
};

TEST_F(ScoutingReportTest, BiggestStrengthNamesTheFirstOfTheBest) {
    // A fullback at the top of every scanned attribute whom every scout overrates: all of them
    // read 100, and the first scanned, a blocking one, is named.
    const int fb = L.First(5, 3);
    L.P(fb).SetCurrentPositionExperience(100);
    L.P(fb).SetHidden(2, 170);
    const int* attributes = nullptr;
    const int count = StrengthAttributes(3, &attributes);
    ASSERT_EQ(count, 13);
    // The name expected below depends on the scan order: with all values tied, the first attribute
    // of the list wins. Reordering the list would change the answer, so its head is pinned first.
    ASSERT_EQ(attributes[0], 111);
    for (int k = 0; k < count; ++k) L.P(fb)[attributes[k]] = 625;
    ASSERT_EQ(L.logic.ScoutedAttribute(5, fb, 111), 100);
    ASSERT_EQ(L.logic.ScoutedAttribute(5, fb, 95), 100);
    EXPECT_EQ(BiggestStrength(L.logic, 5, fb), "Excellent Run-Block Technique");
    for (int k = 0; k < count; ++k) L.P(fb)[attributes[k]] = 375;
    EXPECT_EQ(BiggestStrength(L.logic, 5, fb), "") << "nothing above 19";
    // Raising an attribute outside the group's list must change nothing, which shows that the scan
    // is confined to that list.
    L.P(fb)[kAttrPlayDiagnosis] = 625;  // no fullback attribute
    EXPECT_EQ(BiggestStrength(L.logic, 5, fb), "");
    EXPECT_EQ(BiggestStrength(L.logic, 5, L.First(5, 10)), "") << "kickers have none";
}

TEST_F(ScoutingReportTest, TheTeamItOpensOn) {
    const int stage = 9;
    L.State().SetStage(stage);
    // Stage 9 reads the schedule entry at index 8. The opponent must differ from the user's team,
    // or the check could not tell the opponent from the fallback used in the later stages.
    const int opponent = L.Week(ReportLeague::kUser, stage - 1).Opponent();
    ASSERT_NE(opponent, ReportLeague::kUser);
    EXPECT_EQ(FirstShownTeam(L.blocks), opponent);
    L.State().SetStage(kStageWildCard);  // playoff weeks wait for their pairings
    EXPECT_EQ(FirstShownTeam(L.blocks), ReportLeague::kUser);
    L.State().SetStage(kStageSeasonComplete);
    EXPECT_EQ(FirstShownTeam(L.blocks), ReportLeague::kUser) << "no schedule entry after the championship";
}

TEST_F(ScoutingReportTest, TheReportOfATeamAndItsClicks) {
    const int team = 6;
    // With the four-three flag off the report uses front 0, which is why the player put in slot 37
    // is expected as NT and not LDT.
    L.Team(team).SetFourThreeFront(0);
    const int qb = L.First(team, 1), receiver = L.OnTeam(team, 5)[0], nose = L.First(team, 12);
    const int stranger = L.First(7, 2);
    Put(team, 0, qb);
    Put(team, 8, receiver);  // a receiver standing in the tight end's slot
    Put(team, 3, stranger);  // the running back's slot names another team's player
    Put(team, 37, nose);
    L.blocks.lastNames[static_cast<size_t>(qb)].Set("Smith");
    L.P(qb).SetJunior(1);
    const int hurt = L.OnTeam(team, 15)[0], lost = L.OnTeam(team, 16)[0];
    L.Injure(hurt, AiLeague::kMinor, 1);
    L.P(lost).SetWeeksOut(950);  // out for the season
    TeamRecord& t = L.Team(team);
    // The totals fill the first row of the rushing table: 15 yards on 4 rushes give 1500 / 4 =
    // 375, shown as 3.75. They are set separately from the directions below.
    t.SetSeasonTotal(kTotalRushes, 4);
    t.SetSeasonTotal(kTotalRushingYards, 15);
    // The second index picks the figure: 0 is the attempts and 1 the yards. Passing by range has
    // completions at 1 and yards at 2, so 8, 5 and 60 become 62.5 percent and 7.50 yards an
    // attempt.
    t.SetRushingByDirection(0, 0, 3);
    t.SetRushingByDirection(0, 1, 10);
    t.SetRushingByDirection(1, 0, 1);
    t.SetRushingByDirection(1, 1, 5);
    t.SetOpponentPassingByRange(0, 0, 8);
    t.SetOpponentPassingByRange(0, 1, 5);
    t.SetOpponentPassingByRange(0, 2, 60);

    D dlg;
    dlg.FillInputs(L.blocks);
    dlg.m_nShownTeam = team;
    struct Row {
        std::string name, pos, scout, strength;
    };
    std::vector<Row> offense, defense;
    std::vector<std::vector<std::string>> injured, rushing, passingAllowed;
    std::vector<int> walked;
    // The start values differ from the expected ones, so a step of the script that never ran fails
    // the checks at the end.
    int buildsAfterSame = 0, shownAfterChange = -1;
    // Copies the texts out of a list while the screen is open, because the checks run after
    // DoModal has returned.
    auto rows = [](CMarrList& list, int columns) {
        std::vector<std::vector<std::string>> r;
        for (int item = 0; item < list.GetItemCount(); ++item) {
            r.emplace_back();
            for (int c = 0; c < columns; ++c) r.back().push_back(list.GetItemText(item, c));
        }
        return r;
    };
    // Two scripts are prepared before DoModal: the first drives the scouting report, the second
    // the player report that a click on a row opens over it.
    headless::Driver drive, report;
    drive.Do([&](CWnd& w) {
        D& d = static_cast<D&>(w);
        for (auto& r : rows(d.m_lstOffense, 4)) offense.push_back({r[0], r[1], r[2], r[3]});
        for (auto& r : rows(d.m_lstDefense, 4)) defense.push_back({r[0], r[1], r[2], r[3]});
        injured = rows(d.m_lstInjured, 3);
        rushing = rows(d.m_lstRushingOffense, 4);
        passingAllowed = rows(d.m_lstPassingDefense, 6);
    });
    // City6 Team6 is already shown, so the build count must stay at the one build made on opening.
    drive.SelectComboText(D::IDC_TEAM, "City6 Team6").Do([&](CWnd& w) {
        buildsAfterSame = static_cast<D&>(w).Builds();
    });
    // The click has to come before the change of team, since the players walked are expected to be
    // those of team 6. Row 1 is clicked, yet the walk holds the whole offense from its first row.
    drive.ClickRow(D::IDC_OFFENSE, 1);
    drive.SelectComboText(D::IDC_TEAM, "City2 Team2").Do([&](CWnd& w) {
        shownAfterChange = static_cast<D&>(w).ShownTeam();
    });
    drive.End(IDOK);
    report.Do([&](CWnd& w) { walked = static_cast<CPlayerReportDlg&>(w).m_anPlayers; }).End(IDOK);
    dlg.DoModal();

    // Three offensive slots were filled and two rows remain. The size is asserted first because
    // the lines below index into the rows.
    ASSERT_EQ(offense.size(), 2u) << "empty slots and another team's player leave no row";
    EXPECT_EQ(offense[0].name, "Quinn Smith Jr.");
    EXPECT_EQ(offense[0].pos, "QB");
    EXPECT_EQ(offense[0].scout, std::to_string(L.logic.ScoutedRating(team, qb))) << "the team's own scouts";
    EXPECT_EQ(offense[1].pos, "TE") << "the slot's position, not the player's";
    EXPECT_EQ(offense[1].strength, BiggestStrength(L.logic, team, receiver));
    ASSERT_EQ(defense.size(), 1u);
    EXPECT_EQ(defense[0].pos, "NT");
    ASSERT_EQ(injured.size(), 2u);
    EXPECT_EQ(injured[0][1], "CB");
    EXPECT_EQ(injured[0][2], GameStatusText(L.logic.InjuryStatus(hurt)));
    // Two empty texts would also have passed the comparison above, so the status is required to
    // say something.
    EXPECT_NE(injured[0][2], "");
    EXPECT_EQ(injured[1][2], "Doubtful") << "a season-ending injury";
    EXPECT_EQ(rushing[0], (std::vector<std::string>{"$$Rushing", "4", "15", "3.75"}));
    EXPECT_EQ(rushing[1], (std::vector<std::string>{"Left", "3", "10", "3.33"}));
    EXPECT_EQ(rushing[3], (std::vector<std::string>{"Right", "0", "0", "0.00"}));
    // Row 0 holds the totals, so range 0 appears in row 1; the rushing directions are shifted by
    // one in the same way.
    EXPECT_EQ(passingAllowed[1], (std::vector<std::string>{"Short", "8", "5", "62.5", "60", "7.50"}));
    EXPECT_EQ(buildsAfterSame, 1) << "the team already shown rebuilds nothing";
    EXPECT_EQ(walked, (std::vector<int>{qb, receiver}));
    EXPECT_EQ(shownAfterChange, 2);
}

}  // namespace
