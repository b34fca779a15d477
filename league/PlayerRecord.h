#pragma once
// A player (276 words), a quarterback's passing record (36 words) and one game line of the
// current season (59 words). Names live in the parallel LastNameSlot / FirstNameSlot arrays.
#include "league/PositionCodes.h"
#include "league/WordRecord.h"

// Team codes of player word 9.
enum PlayerTeamCode {
    kTeamDraftPool = 49,
    kTeamFreeAgent = 99,
    kTeamHallOfFame = 999,
    kTeamRetiredFrom = 100,  // any code of 100 or more is retired
};

// Contract designations of player word 30.
enum PlayerDesignation {
    kDesignationNone = 0,
    kDesignationExpired = 1,  // contract run out, still listed with his team
    kDesignationFranchise = 2,
    kDesignationExposed = 5,  // left unprotected for the expansion draft
};

// A player's place on his team's roster (PlayerRecord::RosterStatus).
enum PlayerRosterStatus { kRosterActive, kRosterInjuredReserve, kRosterInactive, kRosterSuspended };

// Attribute words 95-131 (scale 375 worst .. 625 best).
enum PlayerAttribute {
    kAttrBreakawaySpeed = 95,
    kAttrPowerInside,
    kAttrThirdDownRunning,
    kAttrHoleRecognition,
    kAttrElusiveness,
    kAttrSpeedToOutside,
    kAttrAvoidDrops,
    kAttrGettingDownfield,
    kAttrRouteRunning,
    kAttrThirdDownCatching,
    kAttrBigPlayReceiving,
    kAttrCourage,
    kAttrAdjustToBall,
    kAttrPuntReturns,
    kAttrKickReturns,
    kAttrAvoidFumbles,
    kAttrRunBlocking,
    kAttrPassBlocking,
    kAttrBlockingStrength,
    kAttrPuntingPower,
    kAttrPuntHangTime,
    kAttrDirectionalPunting,
    kAttrKickoffDistance,
    kAttrKickoffHangTime,
    kAttrKickingAccuracy,
    kAttrPlaceKickingPower,
    kAttrRunDefense,
    kAttrPassRushTechnique,
    kAttrManToManDefense,
    kAttrZoneDefense,
    kAttrBumpAndRunDefense,
    kAttrPassRushStrength,
    kAttrPlayDiagnosis,
    kAttrPunishingHitter,
    kAttrInterceptions,
    kAttrEndurance,
    kAttrSpecialTeams,
};
static_assert(kAttrSpecialTeams == 131, "attribute words end at 131");

// Statistics as season-line words; the player's season total is player word 132 + stat.
enum PlayerStat {
    kStatGamesPlayed = 2,
    kStatGamesStarted,
    kStatPassAttempts,
    kStatPassCompletions,
    kStatPassYards,
    kStatPassLong,
    kStatPassTouchdowns,
    kStatPassInterceptions,
    kStatTimesSacked,
    kStatSackYardsLost,
    kStatRushAttempts,
    kStatRushYards,
    kStatRushLong,
    kStatRushTouchdowns,
    kStatCatches,
    kStatReceivingYards,
    kStatReceivingLong,
    kStatReceivingTouchdowns,
    kStatTargets,
    kStatYardsAfterCatch,
    kStatDrops,
    kStatPuntReturns,
    kStatPuntReturnYards,
    kStatPuntReturnTouchdowns,
    kStatKickReturns,
    kStatKickReturnYards,
    kStatKickReturnTouchdowns,
    kStatFumbles,
    kStatFumbleRecoveries,
    kStatForcedFumbles,
    kStatFumbleReturnTouchdowns,
    kStatKeyRunBlocks,
    kStatKeyRunBlocksOther,
    kStatSacksAllowed,
    kStatTackles,
    kStatAssists,
    kStatSacks,
    kStatInterceptions,
    kStatInterceptionYards,
    kStatInterceptionTouchdowns,
    kStatPassesDefended,
    kStatBlockedKicks,
    kStatHurries,
    kStatCatchesAllowed,
    kStatPassPlays,
    kStatRunPlays,
    kStatFieldGoalsMade,
    kStatFieldGoalsAttempted,
    kStatFieldGoalLong,
    kStatExtraPointsMade,
    kStatExtraPointsAttempted,
    kStatPunts,
    kStatPuntYards,
    kStatPuntLong,
    kStatPuntsInside20,
    kStatPoints,
};
static_assert(kStatPoints == 57, "statistics end at season-line word 57");

// True for the statistics that keep a maximum rather than a sum.
constexpr bool IsLongestStat(int stat) {
    return stat == kStatPassLong || stat == kStatRushLong || stat == kStatReceivingLong || stat == kStatFieldGoalLong ||
        stat == kStatPuntLong;
}

struct PlayerRecord : WordRecord<276> {
    static constexpr int kLastNameSlot = 20;
    static constexpr int kFirstNameSlot = 18;
    static constexpr int kContractYearCount = 7;
    static constexpr int kMaxArchivedSeasons = 20;

    QRV_WORD(Id, 0)
    QRV_WORD(UniformNumber, 1)
    QRV_WORD(LastNameLength, 2)
    QRV_WORD(FirstNameLength, 3)
    QRV_WORD(Junior, 4)
    QRV_WORD(Position, 5)  // 1-27
    QRV_WORD(PositionGroup, 6)  // 1-16
    QRV_WORD(Height, 7)
    QRV_WORD(Weight, 8)
    QRV_WORD(Team, 9)  // PlayerTeamCode or 0-31
    QRV_WORD(BirthYear, 10)
    QRV_WORD(Birthday, 11)  // month x 100 + day
    QRV_WORD(Experience, 12)
    QRV_WORD(College, 13)
    QRV_WORD(DraftRound, 14)  // 0 undrafted; above 24 supplemental (round = word - 25)
    QRV_WORD(CareerInjuries, 15)
    QRV_WORD(InjuryTypeId, 16)  // 1-based index into the injury types, 0 none
    QRV_WORD(RecoveryRate, 17)
    QRV_WORD(InjuryWeeksAtStart, 18)
    QRV_WORD(WeeksOut, 19)  // 666 open length; +1000 lasting-damage mark
    QRV_WORD(DevelopmentA, 20)
    QRV_WORD(CurrentPositionExperience, 21)
    QRV_WORD(DevelopmentB, 22)
    QRV_WORD(Loyalty, 23)
    QRV_WORD(WantsWinner, 24)
    QRV_WORD(WeeklyLeader, 25)
    QRV_WORD(PersonalityStrength, 26)
    QRV_WORD(Leadership, 27)
    QRV_WORD(Intelligence, 28)
    QRV_WORD(Attitude, 29)
    QRV_WORD(Designation, 30)  // PlayerDesignation
    QRV_WORD(RosterStatus, 31)  // PlayerRosterStatus
    QRV_WORD(YearJoined, 32)
    QRV_WORD(YearLastContract, 33)
    QRV_WORD(Popularity, 34)
    QRV_WORDS(Hidden, 35)  // Hidden(0..2): words 35-37
    QRV_WORD(Overall, 38)
    QRV_WORD(FutureOverall, 39)
    QRV_WORD(HallOfFamePoints, 40)
    QRV_WORD(Honours, 41)
    QRV_WORD(ContractYears, 42)
    QRV_WORDS(Salary, 43)  // Salary(k): contract year k + 1 (k 0-6), $10,000
    QRV_WORDS(Bonus, 50)  // signing-bonus share of year k + 1
    QRV_WORDS(Clause, 57)
    QRV_WORD(Agent, 64)
    QRV_WORD(NegotiatingLevel, 65)
    QRV_WORD(PositionChanges, 66)
    QRV_WORDS(PositionExperience, 67)  // PositionExperience(code), code 1-27
    QRV_WORD(CareerGamesPlayed, 132)
    QRV_WORD(CareerGamesStarted, 133)
    QRV_WORDS(SeasonTotal, 132)  // SeasonTotal(stat) with a PlayerStat
    QRV_WORD(GamesPlayedLastSeason, 191)
    QRV_WORD(GamesStartedLastSeason, 192)
    QRV_WORD(OfferIndex, 193)
    QRV_WORD(ArchivedSeasons, 194)
    QRV_WORDS(ArchiveFirstLine, 195)
    QRV_WORDS(ArchiveYear, 215)
    QRV_WORD(FirstSeasonLine, 235)
    QRV_WORD(QuarterbackIndex, 237)  // -1 none
    QRV_WORD(HomeTown, 238)
    QRV_WORD(HomeState, 239)
    QRV_WORD(DraftingTeam, 240)
    QRV_WORD(YearDrafted, 241)
    QRV_WORD(Sign, 242)
    QRV_WORD(SecondSign, 243)
    QRV_WORDS(Grudge, 244)

    int32_t Attribute(PlayerAttribute a) const { return w[a]; }
    void SetAttribute(PlayerAttribute a, int32_t v) { w[a] = v; }

    bool OnTeam() const { return Team() >= 0 && Team() <= 31; }
    bool InDraftPool() const { return Team() == kTeamDraftPool; }
    bool IsFreeAgent() const { return Team() == kTeamFreeAgent; }
    bool IsRetired() const { return Team() >= kTeamRetiredFrom; }
    bool IsSupplementalPick() const { return DraftRound() > 24; }
    int SupplementalRound() const { return DraftRound() - 25; }
    bool HasQuarterbackRecord() const { return QuarterbackIndex() >= 0; }
    bool IsExposed() const { return Designation() == kDesignationExposed; }
    // Cap cost of contract year k + 1: salary plus bonus share.
    int32_t CapCost(int k) const { return Salary(k) + Bonus(k); }
};

struct QuarterbackRecord : WordRecord<36> {
    enum Attr {
        kScreenPasses,
        kShortPasses,
        kMediumPasses,
        kLongPasses,
        kDeepPasses,
        kThirdDownPassing,
        kScrambleFrequency,
        kAvoidInterceptions,
        kAccuracy,
        kTiming,
        kSenseRush,
        kReadDefense,
        kTwoMinuteOffense,
    };
    QRV_WORDS(Attribute, 0)  // Attribute(Attr)
    QRV_WORD(Comebacks, 13)
    QRV_WORD(StarterWins, 14)
    QRV_WORD(StarterLosses, 15)
    QRV_WORD(StarterTies, 16)
    QRV_WORD(FormationsKnown, 17)
    QRV_WORD(Style, 18)  // 1 roll-out, 2 short passes, 3 long passes
    QRV_WORDS(KnowsFormation, 19)  // KnowsFormation(f), f 0-16
};

struct PlayerSeasonLine : WordRecord<59> {
    static constexpr int kLinesPerPlayer = 16;
    QRV_WORD(Year, 0)
    QRV_WORD(Team, 1)  // 99 until the game is played
    QRV_WORDS(Stat, 0)  // Stat(PlayerStat)
    QRV_WORD(Opponent, 58)

    // A fresh line: every word 0 but the year and team 99.
    void Reset(int year) {
        Clear();
        SetYear(year);
        SetTeam(kTeamFreeAgent);
    }
};

static_assert(sizeof(PlayerRecord) == 276 * 4, "player record layout");
static_assert(sizeof(QuarterbackRecord) == 36 * 4, "quarterback record layout");
static_assert(sizeof(PlayerSeasonLine) == 59 * 4, "season line layout");
