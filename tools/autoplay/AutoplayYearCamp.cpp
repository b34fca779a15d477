// Training camp as a user who leaves it to the computer: Begin Training Camp, and on the camp
// screen Run Training Camp with the day as it stands. The league must then be in the preseason
// with every club's camp day filling the day, nobody left on a club without a contract, and
// every computer club with about the 46 it dresses for a game on its roster. (The trades that end
// camp come after the managers set their rosters, so a club may carry one or two more or fewer
// than it will dress, and the managers settle that before its first game; a club may also end camp
// over the cap: it signs players at the minimum to field every position whatever its room, and
// loses a draft pick for it.)
#include "tools/autoplay/AutoplayYear.h"

#include <algorithm>
#include <vector>

#include "platform/Headless.h"

namespace {

constexpr int kActivePlayers = 46;
constexpr int kCampDay = 990;  // minutes of training a day

std::string CampFaults(AutoplayLeague& league) {
    LeagueBlocks& b = league.blocks;
    league.logic.Attach(b);
    std::string faults;
    const int teams = std::clamp(static_cast<int>(b.state->TeamCount()), 0, TeamRecord::kTeams);
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = b.teams[static_cast<size_t>(t)];
        int minutes = 0;
        for (int s = 0; s < TeamRecord::kCampSections; ++s) minutes += team.CampMinutes(s);
        if (minutes != kCampDay)
            faults += "team " + std::to_string(t) + " trains " + std::to_string(minutes) + " minutes; ";
    }
    int uncontracted = 0;
    std::vector<int> roster(static_cast<size_t>(teams), 0);  // active and inactive
    for (const PlayerRecord& p : b.players) {
        if (!p.OnTeam() || p.Team() >= teams) continue;
        uncontracted += p.ContractYears() <= 0;
        roster[static_cast<size_t>(p.Team())] +=
            p.RosterStatus() == kRosterActive || p.RosterStatus() == kRosterInactive;
    }
    if (uncontracted > 0) faults += std::to_string(uncontracted) + " players on clubs have no contract; ";
    for (int t = 0; t < teams; ++t) {
        if (t == b.state->UserTeam()) continue;
        if (roster[static_cast<size_t>(t)] < kActivePlayers - 2)
            faults += "team " + std::to_string(t) + " carries " + std::to_string(roster[static_cast<size_t>(t)]) + "; ";
    }
    return faults;
}

}  // namespace

AutoplayStepResult AutoplayTrainingCamp(AutoplayLeague& league, CLeagueYear& year, std::string& error) {
    headless::Driver camp;
    camp.End(IDOK);
    year.Press(1);
    if (!camp.Taken()) {
        error = "the training camp screen did not open";
        headless::Reset();
        return AutoplayStepResult::Failed;
    }
    if (league.blocks.state->Phase() != kPhasePreseason) {
        error = "training camp did not begin the preseason";
        return AutoplayStepResult::Failed;
    }
    error = CampFaults(league);
    return error.empty() ? AutoplayStepResult::Moved : AutoplayStepResult::Failed;
}
