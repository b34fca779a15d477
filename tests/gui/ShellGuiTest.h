#pragma once
// The game's shell started in real windows: the toolkit comes up once per test suite, and
// every test starts the program over the shell fixture's installation.
#include "app/ShellFixture.h"
#include "GuiSuite.h"

class ShellGuiTest : public GuiSuite<ShellTest> {
protected:
    void SetUp() override {
        GuiSuite::SetUp();
        if (IsSkipped()) return;
        Register();
        ASSERT_EQ(Start(), -1);
        ASSERT_TRUE(Frame() && View());
    }
    void TearDown() override {
        if (s_started) ShellTest::TearDown();
    }
};
