#pragma once
// The game's shell started in real windows: the toolkit comes up once per test suite, and
// every test starts the program over the shell fixture's installation.
#include <filesystem>

#include "app/ShellFixture.h"
#include "platform/wx/WxBackend.h"

#include <gtest/gtest.h>

class ShellGuiTest : public ShellTest {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_gui";
        static char* argv[] = {name, nullptr};
        s_started = wxui::Start(argc, argv);
        if (s_started) std::filesystem::create_directories(QRV_SHOT_DIR);
    }
    static void TearDownTestSuite() {
        if (s_started) wxui::Stop();
    }
    void SetUp() override {
        if (!s_started) GTEST_SKIP() << "no display: the GUI tests need X (test.sh runs them under Xvfb)";
        ShellTest::SetUp();
        if (IsSkipped()) return;
        Register();
        ASSERT_EQ(Start(), -1);
        ASSERT_TRUE(Frame() && View());
    }
    void TearDown() override {
        if (s_started) ShellTest::TearDown();
    }

    static inline bool s_started = false;
};
