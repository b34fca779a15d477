#pragma once
// The player data file as a new league reads it: the whole file is read and checked first
// (counts, name lengths, codes, teams, end of file; the editor's reader), then counted, then
// its header and records are mapped onto the league state and the player records.
#include <string>
#include "league/PlayerFile.h"
#include "league/LeagueLogic.h"

constexpr const char* kPlayerFileName = "players.qdt";
constexpr const char* kPlayerFileMissingTitle = "Please Reinstall Game";
constexpr const char* kPlayerFileMissingText = "The data file containing player records is missing";
constexpr const char* kPlayerFileInvalidTitle = "Player File Invalid";
constexpr const char* kPlayerFileInvalidText =
    "The Player database has been corrupted or is from the wrong version of Quorvane Football";

// A failure as the message box shows it.
struct NewGameMessage {
    std::string title;
    std::string text;
    std::string detail;  // what exactly was wrong (not shown; for logs and tests)
};

// Reads and checks the whole file. A file that does not open gives the missing-file message;
// a wrong signature, any damage or a draft order that is not the teams 1-32 once each the
// invalid-file message. Nothing is used from a bad file.
bool ReadPlayerPoolFile(const std::string& path, CPlayerFile& file, NewGameMessage* failure);
// Whether the file's draft order lists every team 1-32 exactly once.
bool DraftOrderIsPermutation(const CPlayerFile& file);

// The first pass: players outside the draft pool by position, pool players by group.
struct PlayerPoolCounts {
    int players = 0;
    int byPosition[28] = {};
    int poolByGroup[17] = {};
};
PlayerPoolCounts CountPlayerPool(const CPlayerFile& file);

// Team code of the file (words 14 and 15) as a player's team word: 1-32 become 0-31, 0 a free
// agent (99), 49 and 99 stay.
int MapFileTeam(int fileTeam);

// The ids the file's players take: a known repair gives id 2501 to the player 2353 drafted by
// team 32, unless another player of the file already holds 2501 (no two players share an id).
std::vector<int> ImportedPlayerIds(const CPlayerFile& file);

// Second pass, header: league year, salary cap, the same draft order for all seven rounds,
// every team owning its own picks of the next three drafts, first seasons = the league year.
void ImportPoolHeader(const CPlayerFile& file, LeagueState& state, UniverseSettings& settings);

// Second pass, one record: file record i becomes player i (with his names and, at position 1,
// quarterback record nextQb, which then goes up by 1), placed by the draft mode, with his
// personality, signs and ratings derived. Raises the league state's highest player id.
void ImportPoolPlayer(CLeagueLogic& logic, const CPlayerFile& file, int i, int id, int draftMode, int& nextQb);

// The words a new league derives for player i from his own, in this order: his two signs, his
// personality, his attribute ratings, his overall and future overall ratings (a future overall
// below 500 halves his popularity) and the experience-scaled hidden word 2. Both the imported
// and the made-up players get them.
void DeriveNewPlayerWords(CLeagueLogic& logic, int i);
