#pragma once
// The new draft class: every league year, as free agency begins, 800 to 870 college players
// join the player block as the pool of the coming amateur draft (team 49). The class runs by
// position group in a fixed mix (quarterbacks first, safeties last), each prospect with a name
// from the name libraries, a body for his position, an age and potential, a talent tier that
// the rating rules turn into his attributes, a personality and an agent. Now and then a son of
// a hall-of-famer enters the league under his father's name.
//
// The class is not made in a league's first season (only a new game in expansion mode reaches
// free agency then) nor in a year whose class was imported from a draft class file.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/TextSlot.h"
#include "platform/NameLibrary.h"

// Loads string `id` of a name library and stores it in the slot, cut to the slot (19 characters
// of a last name, 17 of a first name); returns the length stored, the name's length word.
template <int N>
int LoadNameIntoSlot(HMODULE library, int id, TextSlot<N>& slot) {
    char buffer[80] = {};
    LoadStringA(library, static_cast<UINT>(id), buffer, static_cast<int>(sizeof buffer));
    return slot.Set(buffer);
}

// A name library loaded from its path for the length of one job.
class CNameLibrary {
public:
    explicit CNameLibrary(const char* path) : m_lib(LoadLibraryA(path)) {}
    ~CNameLibrary() {
        if (m_lib) FreeLibrary(m_lib);
    }
    CNameLibrary(const CNameLibrary&) = delete;
    CNameLibrary& operator=(const CNameLibrary&) = delete;
    HMODULE Get() const { return m_lib; }
    explicit operator bool() const { return m_lib != nullptr; }
    // The string, read into 80 characters; "" for an id the library does not hold.
    std::string Text(int id) const;

private:
    HMODULE m_lib;
};

// Grows the player block by `count` empty players (no quarterback record) and the quarterback
// block by `quarterbacks` empty records, resets every player's season lines to the league's year
// and attaches the rules object to the grown blocks.
void AppendEmptyPlayers(LeagueBlocks& blocks, CLeagueLogic& logic, int count, int quarterbacks);

class CDraftClass {
public:
    static constexpr int kMinProspects = 800;
    static constexpr int kMaxProspects = 870;

    // The position group 1-16 of prospect i of a class of n, from his per-mille place.
    static int GroupOfPlace(int i, int n);
    // The quarterbacks of a class of n (the places that become quarterbacks).
    static int Quarterbacks(int n);
    // A prospect's potential percentage before his body's share: his group's base value and the
    // change his age brings.
    static int BasePotential(int group);
    // Age 21-28 and the change of the potential percentage for an age draw d (0-999).
    struct AgeBand {
        int age;
        int potential;
    };
    static AgeBand AgeOfDraw(int d);
    // The change a body brings to the potential percentage: -19 to +19.
    static int BodyPotential(int height, int weight);
    // Talent tier 0-9 of group g for a draw r (0-9999).
    static int TalentTier(int group, int r);
    // Whether a hall-of-famer inducted in the entry's year may have a son in the league year's
    // class: more than 8 and fewer than 30 years on, and only one son an entry.
    static bool CanHaveSon(const HallOfFameEntry& entry, int year);

    // The rules object must be attached to the blocks and know the name libraries' counts.
    CDraftClass(LeagueBlocks& blocks, CLeagueLogic& logic) : m_blocks(blocks), m_logic(logic) {}

    // Whether Begin Free Agency makes a class this year: not in the league's first season and
    // not after an import.
    bool Due() const;
    // Sizes the class, grows the blocks, resets every player's season lines to the new year and
    // fills the new prospects; the rules object is attached to the grown blocks. A name library
    // that cannot be read is reported and the league is left as it was (false).
    bool Create();
    // Fills player records first .. first + count - 1, quarterback records from firstQb on.
    void GenerateProspects(int first, int count, int firstQb, HMODULE firstNames, HMODULE lastNames);

private:
    void GenerateProspect(int k, int count, int first, int& nextQb, HMODULE firstNames, HMODULE lastNames);
    void HallOfFamersSon(int k);

    LeagueBlocks& m_blocks;
    CLeagueLogic& m_logic;
};
