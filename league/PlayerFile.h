#pragma once
// The player data file ("PlayerDataFile04"): the pool of players a new league is built from and
// three league settings it starts with (first season, salary cap, first draft order).
//
// CPlayerFile is the editor's player table (2500 slots, a slot in use when its word 0 is
// positive, names beside it) with the header values, and the file's reader and writer. The game's
// new-league step reads files through the same reader.
//
// Layout: 16 signature characters without terminator, then signed 16-bit words, low byte first:
// count, start year, salary cap (units of $100,000), 32 draft-order entries; then per record
// words 0-2, the last name's characters, word 3, the first name's characters, words 4-90.
//
// A file from outside is checked whole before anything changes: the count, every name length,
// the codes (position and its group, teams, state, tier, attribute bands, contract years,
// potential, draft order) and the end of the file. A bad file is refused with a message and
// leaves the table as it was.
#include <cstdio>
#include <string>
#include <vector>

#include "league/PlayerFileRecord.h"

// What a failed read or write shows: the message box's title and text.
struct PlayerFileMessage {
    std::string title;
    std::string text;
};

class CPlayerFile {
public:
    static constexpr int kMaxPlayers = 2500;
    static constexpr int kDraftSlots = 32;
    static constexpr int kDefaultStartYear = 2002;
    static constexpr int kDefaultSalaryCap = 711;
    static constexpr int kHeaderBytes = 16 + 2 * (3 + kDraftSlots);  // 86: a file of no players
    static constexpr int kNoFreeSlot = 9999;
    static constexpr const char* kSignature = "PlayerDataFile04";

    static constexpr const char* kOpenFailedTitle = "Could Not Open File";
    static constexpr const char* kCreateFailedTitle = "Could Not Open File, Check File Permissions";
    static constexpr const char* kLoadErrorTitle = "File Load Error";
    static constexpr const char* kWrongSignatureText = "This is not a Vennick Edition Player Data File.";
    static constexpr const char* kDamagedText = "This Player Data File is damaged and cannot be read.";
    static constexpr const char* kSaveErrorTitle = "File Save Error";

    CPlayerFile();

    // Header defaults (no players, 2002, 711, draft order 1-32) and every slot cleared.
    void Reset();

    // --- Header values ---
    int m_nPlayers = 0;
    int m_nStartYear = kDefaultStartYear;
    int m_nSalaryCap = kDefaultSalaryCap;
    int m_nDraftOrder[kDraftSlots] = {};  // entry s: the team number (1-32) picking s + 1-th

    // --- The player table: kMaxPlayers slots each ---
    std::vector<PlayerFileRecord> m_players;
    std::vector<PlayerFileLastName> m_lastNames;
    std::vector<PlayerFileFirstName> m_firstNames;

    // Reads a file into the table: records land in slots 0 to count - 1 in file order. On
    // failure (cannot open, wrong signature, damaged) fills *failure and changes nothing.
    bool Read(const std::string& path, PlayerFileMessage* failure = nullptr);
    // Writes the slots in use in slot order; the header count is the number of records written.
    // The old file is replaced only once the new one is complete. On failure fills *failure.
    bool Write(const std::string& path, PlayerFileMessage* failure = nullptr) const;
    // The exact bytes Write puts in the file.
    std::vector<unsigned char> Encode() const;

    // Stores both names in a slot and sets words 2 and 3 to their lengths (cut to 18 and 15).
    void SetNames(int slot, const char* lastName, const char* firstName);
    std::string LastName(int slot) const;
    std::string FirstName(int slot) const;

    int CountInUse() const;
    // The lowest slot whose word 0 is 0 (kNoFreeSlot when none).
    int FirstFreeSlot() const;
    int HighestId() const;

    // Why a record is not fit for the file ("" when it is). Words 2 and 3 must match the
    // names' limits; the codes must lie in their tables.
    static std::string CheckRecord(const PlayerFileRecord& record);
    // Why a record's birth date is not fit for a file whose first season is startYear ("" when
    // it is): a real day of a year in the hundred years up to the first season.
    static std::string CheckBirth(const PlayerFileRecord& record, int startYear);
    // A span of years, first to last; empty when last comes before first.
    struct YearSpan {
        int first = 1, last = 0;
        bool Empty() const { return last < first; }
    };
    // The birth years of the players in use, oldest to youngest (empty when no slot is in use).
    YearSpan BirthYears() const;
    // The first seasons a file whose players were born in `births` may name, each player born in
    // the hundred years up to it: the youngest's birth year to the oldest's plus 100. Empty for
    // no births.
    static YearSpan StartYearsFor(YearSpan births);
    // Why the header is not fit for the file ("" when it is).
    std::string CheckHeader() const;
    // Whether the draft order gives every team exactly one pick: 0 when it does, else the first
    // team number named twice, or -1 when an entry names no team.
    static int DraftOrderFault(const int order[kDraftSlots]);

private:
    bool ReadFrom(FILE* file, PlayerFileMessage* failure);
};
