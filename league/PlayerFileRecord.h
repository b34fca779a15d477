#pragma once
// One player of the player data file as the editor holds him: 100 signed 32-bit words, of which
// words 0-90 are stored in the file and 91-99 stay 0. His last and first names sit beside the
// record in slots of 20 and 18 characters (at most 18 and 15 characters of text).
#include "league/TextSlot.h"
#include "league/WordRecord.h"

// Team numbers of words 14, 15 and 19 and of the draft order.
enum PlayerFileTeamCode {
    kFileTeamFirst = 1,
    kFileTeamLast = 32,
    kFileTeamDraftPool = 49,  // word 14: draft eligible
    kFileTeamFreeAgent = 99,  // words 14 and 15 (0 is shown as a free agent too)
};

struct PlayerFileRecord : WordRecord<100> {
    static constexpr int kFileWords = 91;  // words 0-90 are stored
    static constexpr int kLastNameMax = 18;
    static constexpr int kFirstNameMax = 15;
    static constexpr int kAttributeFirst = 26;  // words 26-75: bands 0 ("Overall") to 9
    static constexpr int kAttributeLast = 75;
    static constexpr int kContractYearsMax = 7;

    QRV_WORD(Id, 0)  // in use when positive
    QRV_WORD(UniformNumber, 1)
    QRV_WORD(LastNameLength, 2)
    QRV_WORD(FirstNameLength, 3)
    QRV_WORD(Position, 4)  // 1-27
    QRV_WORD(PositionGroup, 5)  // 1-16, always the group of word 4
    QRV_WORD(Height, 6)  // inches, 64-84
    QRV_WORD(Weight, 7)
    QRV_WORD(Birthday, 8)  // month x 100 + day
    QRV_WORD(BirthYear, 9)
    QRV_WORD(HomeTown, 10)  // home-town library id, 0 outside the USA
    QRV_WORD(State, 11)  // 1-51, 0 outside the USA
    QRV_WORD(Experience, 12)
    QRV_WORD(College, 13)  // college library id
    QRV_WORD(TeamBeforeDraft, 14)  // 1-32, 49 draft pool, 99 (or 0) free agent
    QRV_WORD(TeamBeforeSeason, 15)  // 1-32, 99 (or 0) free agent
    QRV_WORD(Unused16, 16)  // kept as read
    QRV_WORD(YearDrafted, 17)  // 0 never drafted
    QRV_WORD(DraftRound, 18)
    QRV_WORD(DraftingTeam, 19)  // 1-32, 0 undrafted
    QRV_WORD(YearSigned, 20)
    QRV_WORD(GamesPlayed, 21)  // last season
    QRV_WORD(GamesStarted, 22)  // last season
    QRV_WORD(HallOfFamePoints, 23)
    QRV_WORD(Tier, 24)  // overall rating tier 0-9
    QRV_WORD(Potential, 25)  // percentage of potential reached 0-100
    QRV_WORD(PreferredPlayStyle, 27)  // quarterbacks: 1 roll-outs, 2 short, 3 long passes
    QRV_WORD(ContractYears, 76)  // 0-7

    // Salary and signing bonus of contract year k + 1 (k 0-6), units of $10,000.
    static constexpr int SalaryWord(int k) { return 77 + 2 * k; }
    static constexpr int BonusWord(int k) { return 78 + 2 * k; }
    int32_t Salary(int k) const { return w[SalaryWord(k)]; }
    int32_t Bonus(int k) const { return w[BonusWord(k)]; }
    void SetSalary(int k, int32_t v) { w[SalaryWord(k)] = v; }
    void SetBonus(int k, int32_t v) { w[BonusWord(k)] = v; }

    bool InUse() const { return Id() > 0; }
    bool InDraftPool() const { return TeamBeforeDraft() == kFileTeamDraftPool; }
};
static_assert(PlayerFileRecord::SalaryWord(6) == 89 && PlayerFileRecord::BonusWord(6) == 90,
              "contract words end at 90");

using PlayerFileLastName = TextSlot<20>;
using PlayerFileFirstName = TextSlot<18>;
