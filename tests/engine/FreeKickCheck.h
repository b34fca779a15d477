#pragma once
// The check of the rule tests that a free kick is pending: for `side`, from its own `yardLine`
// (a kickoff from the 30, the kick after a safety from the 20). The field's spots count from
// side 1's goal line.
#include <gtest/gtest.h>

#include "engine/GameWindowDlg.h"

inline void ExpectFreeKick(const CGameWindowDlg& g, int side, int yardLine) {
    EXPECT_EQ(g.m_kickoffPending, 1);
    EXPECT_EQ(g.m_possession, side);
    EXPECT_EQ(g.m_ballSpot, side == 0 ? 100 - yardLine : yardLine);
}
