#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "PostGameFixture.h"

TEST(GameFiles, SmokeSeededGame) {
    PostGameFixture f(2024);
    f.PlayGame();
    std::ofstream("/tmp/pg_smoke.qlg", std::ios::binary) << f.LogText();
    std::ofstream("/tmp/pg_smoke.qbx", std::ios::binary) << f.BoxText();
    EXPECT_EQ(f.g().m_gameFinished, 1);
}
