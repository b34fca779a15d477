#pragma once
// Stand-ins for the off-season steps that this program does not carry out yet, so that the
// harness can play one league across several seasons meanwhile. Each passes over its phase as
// the computer would, doing the least that keeps the league valid:
//   staff hiring (10)        every team without a head coach or a scout hires the best
//                            unemployed one; then the phase before free agency (4)
//   before free agency (4)   free agency is skipped: the phase after it (9)
//   amateur draft (9, 6)     no draft is held: the draft pool joins the free agents, the
//                            veterans' yearly changes, the draft picks move on a year, the
//                            league suspensions; then the phase before camp (7)
//   training camp (7)        the camp's roster steps without the camp itself: expired contracts
//                            end, every club manages its roster, season tickets are sold, the
//                            coaches set front, positions, depth chart and game plan; preseason
// Nothing of a stand-in is a rule of the game: remove it (and its option) once every step is
// built. The expansion draft has none.
#include <string>

#include "tools/autoplay/AutoplayLeague.h"
#include "tools/autoplay/AutoplayYear.h"

// Passes over the league's phase; NotBuilt for a phase without a stand-in.
AutoplayStepResult PassOverUnbuiltStep(AutoplayLeague& league, std::string& error);
