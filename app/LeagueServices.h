#pragma once
// The services the new-league steps call from libraries built after them: the computer
// coaches and managers, staff hiring, city markets and season tickets. The view, the
// autoplay harness and the benchmarks fill them the same way.
#include "storage/NewLeague.h"

NewLeagueServices MakeNewLeagueServices();
