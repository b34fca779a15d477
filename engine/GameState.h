/*
 * Gives names and fixed layouts to the plain integer words that CGameWindowDlg holds by value for
 * the game in progress. The word enums serve as subscripts: RosterWord into a GameRosterEntry,
 * TotalsWord into a side's 24 totals, DriveField into one drive's ten words. The result structs
 * hold one kind of play each and are wiped with ClearBlock, which treats them as raw bytes.
 * Numbering and field order therefore matter: moving a word changes what each subscript reaches.
 */
#pragma once
// Records of one game in memory: the dressed roster, team totals and the per-play result
// blocks. All words are signed 32-bit; none of this is saved.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "league/DepthRoles.h"
#include "league/PositionCodes.h"

// One dressed player (68 words). Entries 0-45 are side 0, 46-91 side 1.
struct GameRosterEntry {
    std::int32_t w[68];
    // No range check: i must be 0-67. The reference lets callers add to a word in place, while the
    // const form hands back a copy.
    std::int32_t& operator[](int i) { return w[i]; }
    std::int32_t operator[](int i) const { return w[i]; }
};

// Word numbers of GameRosterEntry.
enum RosterWord : int {
    // Negative means nobody: Depth then answers -1 and Condition 0. Zero is a valid player number,
    // so a zeroed entry is not an empty one.
    kPlayer = 0,
    kUniform = 1,
    kPositionGroup = 2,
    kExperience = 3,
    // LineupRole keeps a pointer to this word, so a new value is seen there without the role being
    // read again.
    kCondition = 4,
    // Clearing this during a game would not get it set again for an unchanged lineup, since
    // m_markedLineups lets the same eleven skip a second pass.
    kAppearedFlag = 5,
    // Only ever set during a game: m_startedEntries remembers men found started and would go stale
    // if the mark were taken back.
    kStartedFlag = 6,
    kPassAttempts = 7,
    kPassCompletions = 8,
    kPassYards = 9,
    kPassLong = 10,
    kPassTouchdowns = 11,
    kPassInterceptions = 12,
    kTimesSacked = 13,
    kSackYardsLost = 14,
    kRushAttempts = 15,
    kRushYards = 16,
    kRushLong = 17,
    kRushTouchdowns = 18,
    kReceptions = 19,
    kReceivingYards = 20,
    kReceivingLong = 21,
    kReceivingTouchdowns = 22,
    kPuntReturns = 23,
    kPuntReturnYards = 24,
    kPuntReturnTouchdowns = 25,
    kKickReturns = 26,
    kKickReturnYards = 27,
    kKickReturnTouchdowns = 28,
    kFumbles = 29,
    kFumblesRecovered = 30,
    kMiscTouchdowns = 31,
    kSacksTenths = 32,
    kInterceptions = 33,
    kInterceptionTouchdowns = 34,
    kFieldGoalsMade = 35,
    kFieldGoalsAttempted = 36,
    kFieldGoalLong = 37,
    kExtraPointsMade = 38,
    kExtraPointsAttempted = 39,
    kPunts = 40,
    kPuntYards = 41,
    kPuntLong = 42,
    kPuntsInside20 = 43,
    kTackles = 44,
    kAssists = 45,
    kDepthChartFlag = 47,
    kOnFieldFlag = 48,  // at the end of a game: on the field for its last play (see MarkLastPlayOnField)
    // Shares word 48 with kOnFieldFlag, so storing either replaces the other and a reader must
    // know which was written last.
    kGameScore = 48,
    kKeyRunBlocks = 49,
    kSacksAllowed = 50,
    kInterceptionReturnYards = 51,
    kRunBlockOpportunities = 52,
    kRunPlays = 53,
    kTargets = 54,
    kDrops = 55,
    kPassPlays = 56,
    kPassesBlocked = 57,
    kHurries = 58,
    kPassesDefensed = 59,
    kCompletionsAllowed = 60,
    kYardsAfterCatch = 61,
    kForcedFumbles = 63,
    kTacklesForLoss = 64,
    kPoints = 65,
    // Words 46, 62 and 67 have no name here, yet they count towards the 68 of an entry.
    kPosition = 66
};

// Word numbers of TeamGameTotals (24 words per side).
enum TotalsWord : int {
    kTotRushAttempts = 0,
    kTotRushYards = 1,
    kTotPassAttempts = 2,
    kTotCompletions = 3,
    kTotPassYards = 4,
    kTotFumblesLost = 5,
    kTotInterceptionsThrown = 6,
    kTotThirdDownConversions = 7,
    kTotThirdDownPlays = 8,
    kTotTouchdowns = 9,
    // Word 10 has no name, so the numbers cannot be left to count themselves from the top.
    kTotPenalties = 11,
    kTotPenaltyYards = 12,
    kTotFirstDowns = 13,
    kTotFumbles = 14,
    kTotTimesSacked = 15,
    kTotSackYardsLost = 16,
    kTotTimeOfPossession = 17,
    kTotRedZoneVisits = 18,
    kTotRedZoneTouchdowns = 19,
    kTotRedZoneFieldGoals = 20,
    kTotFourthDownConversions = 21,
    kTotFourthDownPlays = 22,
    kTotThirdDownYardsToGo = 23
};

// Drive-chart fields (ten words per drive).
enum DriveField : int {
    // Counts up to kDriveResultCode = 9 and fits the middle subscript of m_drives, which is
    // ordered drive, field, side.
    kDriveStartPeriod = 0,
    kDriveStartMinutes,
    kDriveStartSeconds,
    kDriveEndPeriod,
    kDriveEndMinutes,
    kDriveEndSeconds,
    kDriveStartSpot,
    kDrivePlays,
    kDriveYards,
    kDriveResultCode
};

// Numbering starts at 1, so the driveResult word of a freshly cleared block matches no result. The
// window's own m_driveResult starts at 12, also outside this list.
enum DriveResult : int {
    kDrivePunt = 1,
    kDriveDowns = 2,
    kDriveHalf = 3,
    kDriveGame = 4,
    kDriveFumble = 5,
    kDriveInterception = 6,
    kDriveSafety = 7,
    kDriveFieldGoal = 8,
    kDriveTouchdown = 9,
    kDriveMissedFieldGoal = 10
};

// Game-plan situations: GamePlanSituation of the league's team record.

struct RunResult {
    // Fields shared with other blocks sit at different offsets: penaltyCode is word 9 here, 17 in
    // PassResult and 1 in KickoffResult, so one block cannot be read through another's layout.
    std::int32_t yards, touchdown, carrier, fumble, tackler, fumbleLost, fumbleReturnYards, fumbleReturnTouchdown,
        fumbleTackler, penaltyCode, fumbleRecoverer, endSpot, penaltySide, outOfBounds, safety, assistDefender,
        assisted, keyBlocker, keyBlockerDrawn, moveLevel, engagedDefender, keyBlockLevel, blockedDefender, shedLevel,
        beatenBlocker, downBefore, toGoBefore, spotBefore, possessionBefore, downAfter, toGoAfter, spotAfter,
        possessionAfter, runoffBefore, turnoverOnDowns, driveResult, firstDownByPenalty;
};

struct PassResult {
    // The reserved fields carry their own zero-based word numbers (19, 20, 52); a field inserted
    // ahead of them would break that match.
    std::int32_t complete, gain, touchdown, target, coverDefender, fumble, fumbleLost, fumbleReturnYards,
        fumbleReturnTouchdown, fumbleTackler, fumbleRecoverer, intercepted, ballDefender, interceptReturnYards,
        interceptReturnTouchdown, interceptTackler, endSpot, penaltyCode, penaltySide, reserved19, reserved20, scramble,
        scrambleYards, sack, sackYards, safety, rusher, outOfBounds, interceptTouchback, sharedSack, secondRusher,
        assistDefender, assisted, blocker, incompletionKind, inTraffic, afterCatchYards, pressure, tightCoverage,
        receiverOpen, doubleCoverage, downBefore, toGoBefore, spotBefore, possessionBefore, downAfter, toGoAfter,
        spotAfter, possessionAfter, runoffBefore, fourthDownFailed, driveResult, reserved52, firstDownByPenalty;
};

struct KickoffResult {
    std::int32_t kickingSide, penaltyCode, spotAfter, possessionAfter, returner, returnYards, fumble, kickersRecovered,
        fumbleReturnTouchdown, fumbleReturnYards, fumbleRecoverer, runoffBefore, driveResult, tackler, returnTouchdown,
        fumbleTackler, spotBefore, seriesMark, onside, downAfter, toGoAfter;
};

struct OnsideKickResult {
    std::int32_t kickingSide, penaltyCode, ownRecovery, runoffBefore, possessionAfter, spotAfter, spotBefore;
};

struct PuntResult {
    std::int32_t kickingSide, seriesMark, driveResult, fumble, blocker, safety, blockReturnYards, downAfter, toGoAfter,
        spotAfter, possessionAfter, runoffBefore, kickersRecovered, blockReturnTouchdown, blockEndZoneTouchdown,
        blockRecoverer, punter, distance, insideTwenty, returner, tackler, returnTouchdown, fumbleReturnTouchdown,
        fumbleRecoverer, returnYards, fumbleTackler, downBefore, toGoBefore, spotBefore, penaltyCode, fake,
        fumbleReturnYards, penaltyPossession;
};

struct FieldGoalResult {
    // The run-off is named runoffAfter here, where the run, pass, kickoff, onside and punt blocks
    // have runoffBefore.
    std::int32_t kickingSide, penaltyCode, kicker, blocked, blocker, recoverer, blockReturnYards, blockReturnTouchdown,
        runoffAfter, downAfter, toGoAfter, spotAfter, possessionAfter, distance, good, downBefore, toGoBefore,
        spotBefore, driveResult, seriesMark, fake;
};

// The flagged penalty (27 words).
struct PendingPenalty {
    // Accepted and declined outcomes are held side by side, but the two possession words are not
    // neighbours.
    std::int32_t defensiveFoul, offensiveFoul, yards, kickFoul, automaticFirstDown, lossOfDown, foulSpot, spotRule,
        safety, acceptedSpot, acceptedDown, acceptedToGo, declinedSpot, declinedDown, declinedToGo, declinedPossession,
        declinedFieldGoal, declinedTouchdown, safetyInvolved, code, untimedDown, firstDownByPenalty, reKick,
        changeOfPossession, newPossession, acceptedPossession, penaltyClass;
};

#if defined(__SSE2__)
namespace block_detail {
// Sixteen zero bytes at each of the offsets, as straight-line stores (a loop of them the compiler
// would turn back into a memset).
template <std::size_t... I>
inline void StoreZeros(unsigned char* bytes, std::index_sequence<I...>) {
    // The stores are the unaligned kind because a struct of 32-bit words is only sure of four-byte
    // alignment. With an empty index list the fold does nothing.
    const __m128i zero = _mm_setzero_si128();
    (_mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 16 * I), zero), ...);
}
}  // namespace block_detail
#endif

// Zeroes a block. A block is cleared on every play, and a memset of a hundred bytes or more
// becomes a string store that is slow to start; sixteen bytes a store, spelled out, are cheaper.
template <typename T>
inline void ClearBlock(T& block) {
    // Writing raw bytes over an object is sound only for such types. A field with a default
    // initialiser would still pass, but would end up zero, not its default.
    static_assert(std::is_trivially_copyable<T>::value, "a block is plain words");
#if defined(__SSE2__)
    unsigned char* const bytes = reinterpret_cast<unsigned char*>(&block);
    // Rounds down so that no store runs past the block: RunResult has 37 words, 148 bytes, giving
    // 9 stores that cover 144.
    constexpr std::size_t kWhole = sizeof block / 16;
    block_detail::StoreZeros(bytes, std::make_index_sequence<kWhole>{});
    // Clears the tail the stores left, 4 bytes for RunResult and 12 for the 28-byte
    // OnsideKickResult. A size divisible by 16 compiles to no call.
    if constexpr (sizeof block > 16 * kWhole) std::memset(bytes + 16 * kWhole, 0, sizeof block - 16 * kWhole);
#else
    std::memset(&block, 0, sizeof block);
#endif
}
