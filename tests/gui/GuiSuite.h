#pragma once
// A test suite in real windows: the toolkit comes up once per suite over its fixture (the shots'
// folder made beside it) and goes down after it; without a display every test is skipped before
// the fixture's own set-up runs.
#include <filesystem>

#include "platform/wx/WxBackend.h"

#include <gtest/gtest.h>

template <class Fixture = ::testing::Test>
class GuiSuite : public Fixture {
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
        Fixture::SetUp();
    }

    static inline bool s_started = false;
};
