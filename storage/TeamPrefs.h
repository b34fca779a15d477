#pragma once
// The team-preference template "prefs.qdt": each team's starting game-plan run percentages,
// defensive front, stadium, fans, stadium plans and quarterback-style preferences, 120 words a
// team for the 32 teams, which a new league lays into its team block. The file comes from
// outside: the reader checks its length and the words that select something, and refuses the
// whole file otherwise, leaving the caller's data untouched.
#include <string>
#include <vector>
#include "league/TeamRecord.h"
#include "league/UniverseSettings.h"
#include "storage/ScheduleTemplate.h"

constexpr const char* kTeamPrefsSignature = "TPrefsDataFile04";
constexpr const char* kTeamPrefsFileName = "prefs.qdt";
constexpr int kTeamPrefsWords = 120;
constexpr int kTeamPrefsTeams = 32;

struct TeamPrefsTemplate {
    int32_t words[kTeamPrefsTeams][kTeamPrefsWords] = {};
};

// The team word that file word k (0-119) of a team fills.
int TeamPrefsTeamWord(int k);

// "" when every team's words are sound, else the first fault.
std::string CheckTeamPrefs(const TeamPrefsTemplate& prefs);
TemplateFileResult ReadTeamPrefsFile(const std::string& path, TeamPrefsTemplate& out);
// Checks, then writes beside the old file and renames over it; "" on success.
std::string WriteTeamPrefsFile(const std::string& path, const TeamPrefsTemplate& prefs);

// The new league's 32 team records from the template: every other word 0, then the draws and
// adjustments of a new league (preference values, home city from the settings, turf and
// parking condition, stadium condition by age, camp minutes, opening and plan years against
// the league year). Uses the game's random generator.
std::vector<TeamRecord> TeamsFromPrefs(const TeamPrefsTemplate& prefs, int leagueYear,
                                       const UniverseSettings& settings);
// Reads the install folder's template and, when it is sound, replaces the team block.
TemplateFileResult LoadTeamPrefs(const std::string& installFolder, int leagueYear, const UniverseSettings& settings,
                                 std::vector<TeamRecord>& teams);
