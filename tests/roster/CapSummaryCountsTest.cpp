// The roster's cap summary counts: a player counts as under contract only with contract years
// left, and as on the active roster only when he is both under contract and active.
#include <gtest/gtest.h>

#include "ReportLeague.h"
#include "roster/RosterSummary.h"

namespace {

TEST(CapSummaryCounts, OnlyPlayersWithContractYearsLeftCount) {
    ReportLeague L;
    const struct {
        int years, status;
    } players[] = {
        {3, kRosterActive},  // counts twice
        {1, kRosterInactive},  // under contract, not active
        {0, kRosterActive},  // his contract has run out
        {-1, kRosterActive},  // nor a damaged count
        {2, kRosterInjuredReserve},
    };
    std::vector<RosterRow> rows;
    for (int i = 0; i < 5; ++i) {
        const auto& k = players[i];
        L.P(i).SetContractYears(k.years);
        L.P(i).SetRosterStatus(k.status);
        RosterRow row;
        row.player = i;
        rows.push_back(row);
    }
    const RosterCapSummary s = RosterSummary::Summarize(L.logic, rows, 0);
    EXPECT_EQ(s.underContract, "3");
    EXPECT_EQ(s.active, "1");
}

}  // namespace
