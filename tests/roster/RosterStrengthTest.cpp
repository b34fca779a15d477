// Roster strength: the starters and reserves of a group per team as the user's scouts see them,
// the rescale of each column (never dividing by zero), and the screen: the user's team marked,
// the sort by any column, the printout in the list's order, and the refusal without a scout.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReportLeague.h"
#include "platform/Printing.h"
#include "roster/RosterStrengthDlg.h"

namespace {

using S = CRosterStrengthDlg;
constexpr int kWideReceivers = 5;

class RosterStrengthTest : public ::testing::Test {
protected:
    int Seen(int i) const { return L.logic.ScoutedRating(ReportLeague::kUser, i); }
    // A player whose every attribute is at the bottom: the scouts rate him 0.
    void Blank(int i) {
        for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) L.P(i)[w] = 375;
        ASSERT_EQ(Seen(i), 0);
    }
    ReportLeague L;
};

TEST(RosterStrengthRules, RescaleNeverDividesByZero) {
    const struct {
        std::vector<int> values, rescaled;
        const char* what;
    } cases[] = {
        {{10, 20, 30}, {0, 50, 100}, "best 100, worst 0"},
        {{0, 7, 21}, {0, 33, 100}, "whole-number division"},
        {{0, 0, 0}, {0, 0, 0}, "no value anywhere: left as it is"},
        {{12, 12, 12}, {100, 100, 100}, "all equal: every team reads as the strongest"},
    };
    for (const auto& c : cases) {
        std::vector<int> v = c.values;
        RescaleStrengths(v.data(), static_cast<int>(v.size()));
        EXPECT_EQ(v, c.rescaled) << c.what;
    }
}

TEST_F(RosterStrengthTest, StartersAreTheBestActivePlayersAndReservesTheRestsAverage) {
    // Team 3: three rated receivers, one rated 0 and one inactive.
    std::vector<int> r = L.OnTeam(3, kWideReceivers);
    ASSERT_EQ(r.size(), 5u);
    Blank(r[3]);
    L.P(r[4]).SetRosterStatus(kRosterInactive);
    std::vector<int> values = {Seen(r[0]), Seen(r[1]), Seen(r[2])};
    for (int v : values) ASSERT_GT(v, 0);
    std::sort(values.begin(), values.end());
    // Team 4: one rated receiver; the second pick finds nobody rated above 0.
    std::vector<int> s = L.OnTeam(4, kWideReceivers);
    for (size_t k = 1; k < s.size(); ++k) Blank(s[k]);
    L.P(s[0]).SetRosterStatus(kRosterActive);
    // Team 5: nobody on the active roster, injured reserve included.
    for (int i : L.OnTeam(5, kWideReceivers)) L.P(i).SetRosterStatus(kRosterInjuredReserve);

    const GroupStrengths raw = RawGroupStrengths(L.logic, kWideReceivers);
    EXPECT_EQ(raw.teams, 32);
    EXPECT_EQ(raw.starters[3], values[1] + values[2]);
    EXPECT_EQ(raw.reserves[3], (values[0] + 0) / 2) << "a player rated 0 pulls the average down";
    EXPECT_EQ(raw.starters[4], Seen(s[0]));
    EXPECT_EQ(raw.reserves[4], 0);
    EXPECT_EQ(raw.starters[5], 0);
    EXPECT_EQ(raw.reserves[5], 0);

    const GroupStrengths relative = RelativeGroupStrengths(L.logic, kWideReceivers);
    EXPECT_EQ(relative.starters[5], 0) << "the team without players is the weakest";
    EXPECT_EQ(*std::max_element(relative.starters, relative.starters + 32), 100);
    EXPECT_EQ(*std::max_element(relative.reserves, relative.reserves + 32), 100);
}

TEST_F(RosterStrengthTest, TheScreenMarksTheUserSortsAndPrintsInTheListsOrder) {
    S screen;
    screen.FillInputs(L.blocks);
    std::vector<std::string> texts;
    std::vector<int> byTeam, byReserves;
    std::string printed, group;
    auto order = [](CWnd& w) {
        auto& list = static_cast<S&>(w).m_list;
        std::vector<int> teams;
        for (int item = 0; item < list.GetItemCount(); ++item)
            teams.push_back(static_cast<S&>(w).Rows()[list.GetItemData(item)].team);
        return teams;
    };
    headless::Driver drive, print;
    print.Print();
    drive.SelectCombo(S::IDC_GROUP, kWideReceivers - 1).Do([&](CWnd& w) {
        auto& list = static_cast<S&>(w).m_list;
        for (int item = 0; item < list.GetItemCount(); ++item) texts.push_back(list.GetItemText(item, 0));
        group = w.GetDlgItemText(S::IDC_GROUP);
    });
    drive.ColumnClick(S::IDC_STRENGTHS, S::kColTeam).Do([&](CWnd& w) { byTeam = order(w); });
    drive.ColumnClick(S::IDC_STRENGTHS, S::kColReserves).Do([&](CWnd& w) { byReserves = order(w); });
    drive.Click(S::IDC_PRINT).Do([&](CWnd&) { printed = LastPrintJob()->Text(); }).End(IDOK);
    screen.DoModal();

    EXPECT_EQ(group, "Wide Receivers");
    ASSERT_EQ(texts.size(), 32u);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("**", 0) == 0; }), 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "**City0"), texts.end());
    // Labels A to Z ignoring the marker: City0, City1, City10, City11, ...
    EXPECT_EQ(std::vector<int>(byTeam.begin(), byTeam.begin() + 4), (std::vector<int>{0, 1, 10, 11}));
    const auto& rows = screen.Rows();
    for (size_t k = 1; k < byReserves.size(); ++k)
        EXPECT_GE(rows[static_cast<size_t>(byReserves[k - 1])].reserves,
                  rows[static_cast<size_t>(byReserves[k])].reserves);
    EXPECT_NE(
        printed.find(
            "Relative Roster Strengths - Wide Receivers\n   \n   Team                         Starters    Reserves"),
        std::string::npos)
        << printed;
    // The first printed team is the list's first: the strongest reserves.
    const S::Row& first = rows[static_cast<size_t>(byReserves[0])];
    const std::string label = (first.team == 0 ? "**" : "") + first.label;
    std::string line = label + std::string(32 - label.size(), ' ') + std::to_string(first.starters);
    line += std::string(12 - std::to_string(first.starters).size(), ' ') + std::to_string(first.reserves);
    EXPECT_NE(printed.find("Reserves  \n" + line), std::string::npos) << printed;
}

TEST_F(RosterStrengthTest, WithoutAScoutTheScreenOnlySaysSo) {
    for (ScoutRecord& s : L.blocks.scouts)
        if (s.Team() == ReportLeague::kUser) s.SetTeam(99);
    S screen;
    screen.FillInputs(L.blocks);
    screen.DoModal();
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Request Failed");
    EXPECT_EQ(headless::Messages()[0].text, "No Scout Available at this time");
    EXPECT_TRUE(screen.Rows().empty()) << "no table was built";
}

}  // namespace
