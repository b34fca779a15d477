#pragma once
// A ready-made class of college players from a draft class file ("ADraftDataFile04", `.qaf`),
// imported before free agency in place of the generated class. The file holds a count and one
// entry of 52 signed 16-bit values per prospect: name, college and home-town ids of the name
// libraries, position code, body, birth year, ratings on the 375-625 scale, intelligence and
// earlier injuries. The import replaces the draft pool with the file's prospects, completes
// each with what the file does not carry (exact position, birthday, potential, signs,
// personality, agent, derived ratings, overall ratings), and marks the year's class as
// imported so that free agency adds no generated class.
//
// The file comes from outside: it is read and checked whole (count, length, position codes,
// name ids within the libraries, home towns within their states) before anything changes, and
// a bad file is refused with the league left as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/NameLibrary.h"

constexpr const char* kDraftClassSignature = "ADraftDataFile04";
constexpr const char* kImportDraftErrorTitle = "Import Draft Error";
constexpr const char* kImportDraftIncompatible =
    "The draft file you've chosen is not compatible with this version of Quorvane Football";

// One prospect of the file: values 0-51 as the file lays them out.
struct DraftClassEntry {
    static constexpr int kValues = 52;
    enum Value {
        kLastName = 0,
        kFirstName = 1,
        kPositionCode = 2,  // 1-15
        kHeight = 3,  // feet x 100 + inches
        kWeight = 4,
        kBirthYear = 5,
        kCollege = 6,
        kFirstPassing = 7,  // quarterback ratings 7-17
        kLastPassing = 17,
        kFirstAttribute = 18,  // ratings 18-47
        kLastAttribute = 47,
        kHomeTown = 48,
        kIntelligence = 49,
        kInjuries = 51,
    };
    int16_t v[kValues] = {};
};

// The position group of a file's position code 1-15: linebackers (13) are inside (13) or outside
// (14) linebackers by the coin given (0 or 1); 0 for a code outside 1-15.
int GroupOfPositionCode(int code, int coin);
// Which attribute word a file value 18-47 goes to.
int AttributeWordOfValue(int value);
// The rating to store for a file rating of a prospect of group 1-16: weak ratings are raised and
// strong ones lowered, the more so in a young league (its first five seasons) and outside the
// skill positions. Always 375-625.
int ConvertImportedRating(int rating, int group, bool oldLeague);

enum class DraftFileRead {
    kOk,
    kCannotOpen,  // passed over without a message
    kSignature,  // not a draft class file
    kDamaged,  // a draft class file that cannot be imported (the problem says why)
};

// Reads the whole file: the signature, the count and every entry; nothing after the last entry
// is read. A negative count or a file shorter than its count says is damaged.
DraftFileRead ReadDraftClassFile(const std::string& path, std::vector<DraftClassEntry>& entries, std::string& problem);

class CDraftClassImport {
public:
    // The rules object must be attached to the blocks.
    CDraftClassImport(LeagueBlocks& blocks, CLeagueLogic& logic) : m_blocks(blocks), m_logic(logic) {}

    // "" when every entry can be imported, else what is wrong: more prospects than a saved
    // game can hold beside the players outside the draft pool, or the first entry that cannot
    // be imported (a position code outside 1-15, a name id the library does not hold, a home
    // town outside every state).
    std::string Check(const std::vector<DraftClassEntry>& entries, HMODULE firstNames, HMODULE lastNames) const;
    // Replaces the draft pool with the entries, completes them and marks the class imported;
    // the rules object is attached to the rebuilt blocks.
    void Import(const std::vector<DraftClassEntry>& entries, HMODULE firstNames, HMODULE lastNames);
    // The state 1-51 whose home towns hold the id; 0 when no state holds it.
    int StateOfHomeTown(int homeTown) const;

private:
    void ImportEntry(int k, const DraftClassEntry& e, int& nextQb, HMODULE firstNames, HMODULE lastNames);
    bool OldLeague() const;

    LeagueBlocks& m_blocks;
    CLeagueLogic& m_logic;
};

// The Import Draft action after the user chose a file: reads, checks and imports it. A file
// that cannot be opened is passed over; any other refusal is shown under "Import Draft Error"
// (a missing name library under its own title) and changes nothing. True when imported.
bool ImportDraftClass(LeagueBlocks& blocks, CLeagueLogic& logic, const std::string& path);
