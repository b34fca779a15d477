// The coaches' depth chart.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

using namespace DepthWord;

TEST(AutoDepthChart, FillsEveryTeam)
{
    AiLeague L(3);
    CComputerCoach coach(L.logic);
    for (int t = 0; t < 32; ++t) {
        coach.AutoDepthChart(t);
        for (int w = kFirst; w <= kLast; ++w)
            EXPECT_NE(L.Team(t)[w], 0) << "team " << t << " word " << w;
    }
}
