#pragma once
// A league for the depth-chart, personnel and game-plan screens: the coaching fixture's 32 teams
// with their depth charts and game plans set as a new league sets them, the user on team 0,
// and helpers to run a screen headless and to compare team records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AiFixture.h"
#include "platform/Headless.h"
#include "teamplan/TeamPlanScreen.h"

// The buttons of the program's message dialog that a driver presses to answer a question.
constexpr int kMessageYes = 1036, kMessageNo = 1037;

struct TeamPlanLeague : AiLeague {
    static constexpr int kUser = 0;

    TeamPlanLeague() : AiLeague(19, 2) {
        headless::Reset();
        NewGameSetUp();
        for (int t = 0; t < 32; ++t) CComputerCoach(logic).AutoGamePlan(t, kPlanEverything);
    }

    TeamRecord& User() { return Team(kUser); }

    // Runs the screen with the league and its colours.
    int Run(CTeamPlanScreen& screen) {
        screen.m_pBlocks = &blocks;
        screen.m_pColors = blocks.colours.get();
        return static_cast<int>(screen.DoModal());
    }

    // The words in which two records differ, in order.
    static std::vector<int> Changed(const TeamRecord& before, const TeamRecord& after) {
        std::vector<int> words;
        for (int w = 0; w < TeamRecord::kWords; ++w)
            if (before[w] != after[w]) words.push_back(w);
        return words;
    }
};

// The last message shown, "title: text", or "" when none was.
inline std::string LastMessage() {
    const auto& shown = headless::Messages();
    return shown.empty() ? "" : shown.back().title + ": " + shown.back().text;
}
