#pragma once
// League years as the autoplay harness plays them, for tests that want a league with a past:
// each season from its first stage to the championship, and between seasons the off-season
// through the stage buttons with the harness's answers.
#include <string>

#include "app/LeagueYear.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "tools/autoplay/AutoplayLeague.h"
#include "tools/autoplay/AutoplayYear.h"

// Plays the season to its end; false when a stage did not finish.
inline bool PlayAutoplaySeason(AutoplayLeague& league) {
    LeagueBlocks& b = league.blocks;
    CWeekDriver driver(league.logic);
    driver.PrepareIfNeeded();
    LeagueState& state = *b.state;
    while (state.Stage() < kStageSeasonComplete) {
        if (!driver.PlayStage()) return false;
        state.SetPhase(PhaseForStage(state.Stage(), state.Stage() == kStageSeasonComplete));
    }
    return true;
}

// Plays `seasons` seasons and the off-seasons between them: the league ends at the end of the
// last season, its awards given and not yet rolled over. False with the reason in `error`.
inline bool PlayAutoplayYears(AutoplayLeague& league, int seasons, std::string& error) {
    LeagueYearHost host;
    host.saveGame = [] { return true; };
    CLeagueYear year(league.blocks, league.logic, host);
    for (int s = 1; s <= seasons; ++s) {
        if (!PlayAutoplaySeason(league)) {
            error = "season " + std::to_string(s) + " did not finish";
            return false;
        }
        for (int presses = 0; s < seasons && presses < 200; ++presses) {
            if (league.blocks.state->Phase() <= kPhaseAfterDeadline) break;
            if (AutoplayOffseasonStep(league, year, error) != AutoplayStepResult::Moved) return false;
            league.logic.Attach(league.blocks);
        }
    }
    return true;
}
