// The size of the losing side of a county vote, as a share of the winners: 149 - approval
// after a pass at 50 or more, approval + 49 after a failure at 50 or less, otherwise a close
// vote of 96-99 per cent; and the vote counts at the millions' edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "franchise/CountyVote.h"
#include "league/Random.h"

namespace {

TEST(VoteTally, TheLosersShareOfTheWinnersByApproval) {
    const struct {
        int approval;
        bool passed;
        int lo, hi;  // the losers' share of the winners, per cent
    } cases[] = {
        {50, true, 99, 99},  {60, true, 89, 89},  {90, true, 59, 59},  {100, true, 49, 49}, {49, true, 96, 99},
        {50, false, 99, 99}, {40, false, 89, 89}, {10, false, 59, 59}, {0, false, 49, 49},  {51, false, 96, 99},
    };
    for (const auto& c : cases) {
        int lowest = 1000, highest = -1;
        for (uint32_t s = 1; s <= 200; ++s) {
            SeedRandom(s * 2654435761u);
            // 300,000 to 759,999 winners: the noise of 1,000 voters is less than half a per cent.
            const VoteTally v = CCountyVote::DrawTally(300, 10, 25, c.approval, c.passed);
            const int share = static_cast<int>(std::lround(static_cast<double>(v.losers) / (v.winners / 100)));
            lowest = std::min(lowest, share);
            highest = std::max(highest, share);
        }
        SCOPED_TRACE("approval " + std::to_string(c.approval) + (c.passed ? ", passed" : ", failed"));
        EXPECT_EQ(lowest, c.lo);
        EXPECT_EQ(highest, c.hi);
    }
}

TEST(VoteTally, CountsAtTheMillionsEdge) {
    EXPECT_EQ(CCountyVote::CountText(999999), "999,999");
    EXPECT_EQ(CCountyVote::CountText(1000000), "1,000,000");
    EXPECT_EQ(CCountyVote::CountText(1000), "1,000");
    EXPECT_EQ(CCountyVote::CountText(999), "0,999");
    EXPECT_EQ(CCountyVote::PercentText(1000), "100.0%\r\n");
    EXPECT_EQ(CCountyVote::PercentText(5), "0.5%\r\n");
}

}  // namespace
