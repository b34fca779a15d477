#pragma once
// A league as New Game builds it, put into the running game's view for a GUI test: every test
// starts from its own seed, so each sees the same league run after run.
#include <cstdint>

#include "app/LeagueServices.h"
#include "app/ShellFixture.h"
#include "league/Random.h"
#include "personnel/DraftClass.h"
#include "storage/NewLeague.h"

#include <gtest/gtest.h>

// Builds the league for the user's team into the view's blocks, as New Game does with the Lee
// Tester manager. The draft mode is New Game's (3 begins without a draft); a test then adjusts
// the blocks and shows them with ShowLeagueLoaded.
inline ::testing::AssertionResult BuildLeagueInView(CFootball& view, int userTeam, std::uint32_t seed,
                                                    int draftMode = 3,
                                                    InitialDraftRun run = InitialDraftRun::kComputer) {
    NewLeagueRequest request;
    for (int k = 0; k < 4; ++k) request.firstNameCount[k] = view.m_logic.m_nFirstNameCount[k];
    for (int k = 0; k < 2; ++k) request.lastNameCount[k] = view.m_logic.m_nLastNameCount[k];
    request.choices.firstName = "Lee";
    request.choices.lastName = "Tester";
    request.choices.userTeam = userTeam;
    request.choices.draftMode = draftMode;
    request.draftRun = run;
    SeedRandom(seed);
    LeagueBlocks aside;
    PrepareAside(view.m_blocks, aside);
    const NewLeagueOutcome out = BuildNewLeague(aside, request, MakeNewLeagueServices());
    if (!out.ok) return ::testing::AssertionFailure() << out.failure.text;
    AdoptNewLeague(view.m_blocks, aside);
    view.m_logic.Attach(view.m_blocks);
    return ::testing::AssertionSuccess();
}

// The view with its league loaded and unsaved: the rules bound again, the background and the
// command windows drawn anew.
inline void ShowLeagueLoaded(CFootball& view) {
    view.m_logic.Attach(view.m_blocks);
    view.m_bGameLoaded = 1;
    view.m_bHasSave = 0;
    view.m_bInGameBackground = 1;
    view.RebuildBackground();
    view.RefreshCommandWindows();
}

// The league of the amateur draft's tests: New Game's league for team 5 without a draft, a year
// on, with a new class in the pool and the amateur draft next; not yet shown.
inline ::testing::AssertionResult BuildLeagueBeforeAmateurDraft(CFootball& view) {
    const ::testing::AssertionResult built = BuildLeagueInView(view, 5, 20240613, 3, InitialDraftRun::kScreens);
    if (!built) return built;
    view.m_logic.Attach(view.m_blocks);
    LeagueState& state = *view.m_blocks.state;
    state.SetYear(state.Year() + 1);
    if (!CDraftClass(view.m_blocks, view.m_logic).Create()) return ::testing::AssertionFailure() << "no draft class";
    state.SetPhase(kPhaseBeforeAmateurDraft);
    return ::testing::AssertionSuccess();
}
