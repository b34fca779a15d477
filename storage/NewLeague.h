#pragma once
// Building a new league: the New Game command's whole road from the install data to a league at
// the start of its first season (or before the expansion draft). The league is built aside, in
// blocks of its own that start as copies of the view's universe and install parts, and replaces
// the view's league only when every step succeeded; a failure is a message and leaves the view's
// league as it was. Nothing ends the program.
//
// The shell's New Game command calls RunNewGameCommand (options screen, confirmation, build,
// replacement); batch runs, benchmarks and tests call BuildNewLeague with choices of their own.
#include <functional>
#include <string>
#include <vector>
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "storage/DraftValuation.h"
#include "storage/PlayerPoolImport.h"

// What the options screen collects.
struct NewGameChoices {
    std::string firstName, lastName;
    int userTeam = 0;  // 0-31
    int teamListPosition = 0;  // the team's place in the screen's sorted list
    int draftMode = 0;  // 0 expansion, 1 complete, 2 preference, 3 none
    int difficulty = 0;
    int chemistry = 0;
    int alternateFile = 0;
    int fullXFactor = 1;
    int gmMovement = 1;
};

// Operations of later folders that the build calls (computer coaching and roster management,
// staff hiring, city markets and ticket sales). The shell fills them; an empty one is skipped.
struct NewLeagueServices {
    std::function<void(CLeagueLogic&)> hireStaff;  // every team its coach and scout
    std::function<void(CLeagueLogic&, int team)> autoDepthChart;
    std::function<void(CLeagueLogic&, int team, int mode)> autoGamePlan;  // mode: GamePlanMode
    std::function<void(CLeagueLogic&, int team, int mode)> manageRoster;
    std::function<void(CLeagueLogic&, int team)> alignDepthChartSides;
    std::function<void(CLeagueLogic&, int keepUserPrices)> updateCityMarkets;
    std::function<void(CLeagueLogic&)> sellSeasonTickets;
    // Progress 0-1000 of the long steps (the status bar's progress control).
    std::function<void(int)> progress;
    // The player report over the dispersal draft's list, opened at a row.
    std::function<void(LeagueBlocks&, const std::vector<int>& players, int row)> playerReport;
    // The roster screen of the user's team, in the view and sort column given (handed back).
    std::function<void(LeagueBlocks&, int& view, int& sortColumn)> viewRosters;
};

// How the initial drafts of draft modes 1 and 2 are run.
enum class InitialDraftRun {
    kScreens,  // the dispersal draft screen / the preferences screen, run modally
    kComputer,  // no screen: every pick by the computer rule, the user's too (by his scout)
};

struct NewLeagueRequest {
    NewGameChoices choices;
    // The player file; empty: the install folder's players.qdt.
    std::string playerFilePath;
    // Entry counts of the name libraries (start-up reads them): first names 0-3, last names 0-1.
    int firstNameCount[4] = {};
    int lastNameCount[2] = {};
    InitialDraftRun draftRun = InitialDraftRun::kScreens;
    // The user's preferences for a preference draft run without the screen.
    DraftPreferences userPreferences;
    // The roster screen's remembered settings, handed to the dispersal draft and back.
    int rosterSortColumn = 1;
    int rosterView = 0;
};

struct NewLeagueOutcome {
    bool ok = false;
    NewGameMessage failure;  // when not ok
    DraftPreferences preferences[32];  // the preference table after a preference draft
    int rosterSortColumn = 1;
    int rosterView = 0;
};

// The least number of players at each position 1-27 outside the draft pool, and of draft-pool
// players in each group 1-16 (index 0 unused).
extern const int kNewLeagueMinimum[28];
extern const int kNewLeaguePoolMinimum[17];

// Fills `aside` with copies of the view's universe and install parts (settings, counts, colours,
// cities, states, home towns, injuries, play calls and their names) and no league.
void PrepareAside(const LeagueBlocks& view, LeagueBlocks& aside);
// Builds the whole league into `aside` (prepared by PrepareAside). Uses the game's generator.
NewLeagueOutcome BuildNewLeague(LeagueBlocks& aside, const NewLeagueRequest& request,
                                const NewLeagueServices& services);
// Replaces the view's league (game blocks, settings, counts, city records) with the one built
// aside; the view's block objects stay where they are, so their pointers stay valid. A single
// block the aside league does not hold (a rollover leaves the record book alone) stays as it is.
void AdoptNewLeague(LeagueBlocks& view, LeagueBlocks& aside);

// The whole command: options screen, the question "Start New Game" when a league is loaded,
// the build aside, and the replacement. Returns true when a new league is in the view; false
// when the user cancelled or the build failed (its message shown). The shell then sets its
// flags, refreshes the command windows and redraws.
struct NewGameCommand {
    LeagueBlocks* view = nullptr;
    bool leagueLoaded = false;
    NewLeagueRequest request;  // choices and the player file are filled by the command
    NewLeagueServices services;
    DraftPreferences preferences[32];  // out: the view's preference table
    // Chooses the alternate player file (an open-file dialog); returns the path to use.
    std::function<std::string(const std::string& installedPath)> chooseFile;
};
bool RunNewGameCommand(NewGameCommand& command);

// A save key's 8 digits.
std::string SaveKeyText(int counter);
