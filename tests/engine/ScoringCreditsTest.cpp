// Who is credited with each kind of score: the scoring side's points (and its column of the
// period), its touchdowns among the team totals, the scorer's touchdown and points in his game
// record, the kicker's attempts and makes, and the box score's scoring line. Each play's result
// block is filled by hand and applied; a touchdown's try waits for the user's call, so that the
// points are the score's alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "FreeKickCheck.h"
#include "GameFixture.h"

namespace {

enum Unit { kOffenceUnit, kDefenceUnit };
constexpr int kNone = -1;

// The words that credit a score to a player.
const int kScoreWords[] = {kPassTouchdowns,       kRushTouchdowns,  kReceivingTouchdowns,    kPuntReturnTouchdowns,
                           kKickReturnTouchdowns, kMiscTouchdowns,  kInterceptionTouchdowns, kFieldGoalsMade,
                           kFieldGoalsAttempted,  kExtraPointsMade, kExtraPointsAttempted,   kPoints};

struct Credit {
    Unit unit;
    int slot, word, value;
};

struct Expected {
    int scorer, points;
    int touchdownSide;  // the side whose team totals count a touchdown, or kNone
    std::vector<Credit> credits;  // every score word of every player not listed stays 0
    // The scoring line after its opening ("$2Q: 06:30 HOM - "), empty for none; {O4} stands for
    // the name of the player in offence slot 4, {D9} for defence slot 9.
    std::string line;
    std::vector<int> entries = {};  // of the credits, read off the lineups before the play
};

// The scorer (a lineup slot, or kNone for no player) gets his score word (unless kNone) and the
// points.
Expected Scored(int scorer, int points, int touchdownSide, Unit unit, int slot, int word, const char* line) {
    Expected e{scorer, points, touchdownSide, {}, line};
    if (slot != kNone && word != kNone) e.credits.push_back({unit, slot, word, 1});
    if (slot != kNone) e.credits.push_back({unit, slot, kPoints, points});
    return e;
}

// Entries are players of the same number: "First07 Last07" is entry 7.
std::string Name(int entry) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "First%02d Last%02d", entry, entry);
    return buf;
}

int EntryOf(const CGameWindowDlg& g, Unit unit, int slot) {
    return unit == kOffenceUnit ? g.m_offenseLineup[slot] : g.m_defenseLineup[slot];
}

// The expectation with its players and names read off the lineups as they stand on the play.
Expected OnThisPlay(const CGameWindowDlg& g, Expected e) {
    for (const Credit& c : e.credits) e.entries.push_back(EntryOf(g, c.unit, c.slot));
    for (std::size_t at = e.line.find('{'); at != std::string::npos; at = e.line.find('{')) {
        const std::size_t close = e.line.find('}', at);
        const Unit unit = e.line[at + 1] == 'O' ? kOffenceUnit : kDefenceUnit;
        const int slot = std::stoi(e.line.substr(at + 2, close - at - 2));
        e.line.replace(at, close - at + 1, Name(EntryOf(g, unit, slot)));
    }
    return e;
}

// The second quarter at 6:30, 0-0; side `user`'s coach is the user, who calls his tries.
void StartPlay(GameFixture& f, int possession, int spot, int down, int toGo, int user) {
    CGameWindowDlg& g = f.g();
    f.WriteFiles();
    f.Situation(possession, spot, down, toGo, 2, 6, 30);
    g.m_userCallsPlays = 1;
    g.m_watched = 1;
    g.m_userTeamIsSide0 = user == 0 ? 1 : 0;
    g.m_userTeamIsSide1 = user == 1 ? 1 : 0;
}

// The opening of a scoring line: the scoring side's mark, the period clock and its abbreviation.
std::string Opening(const CGameWindowDlg& g, int side, const char* clock) {
    return std::string(side == 1 ? "*" : "$") + clock + g.m_sideAbbrev[side] + " - ";
}

void ExpectScore(GameFixture& f, const Expected& e) {
    CGameWindowDlg& g = f.g();
    const int other = 1 - e.scorer;
    EXPECT_EQ(g.m_score[e.scorer], e.points);
    EXPECT_EQ(g.m_score[other], 0);
    EXPECT_EQ(g.m_periodPoints[e.scorer][2], e.points);
    EXPECT_EQ(g.m_periodPoints[other][2], 0);
    for (int side = 0; side < 2; ++side)
        EXPECT_EQ(g.m_totals[side][kTotTouchdowns], side == e.touchdownSide ? 1 : 0) << "side " << side;
    for (int entry = 0; entry < 92; ++entry) {
        for (int word : kScoreWords) {
            int expected = 0;
            for (std::size_t k = 0; k < e.credits.size(); ++k)
                if (e.entries[k] == entry && e.credits[k].word == word) expected += e.credits[k].value;
            EXPECT_EQ(g.m_roster[entry][word], expected) << "entry " << entry << " word " << word;
        }
    }
    EXPECT_EQ(f.BoxText(), e.line.empty() ? "" : Opening(g, e.scorer, "2Q: 06:30 ") + e.line);
    if (e.touchdownSide != kNone) {
        EXPECT_EQ(g.m_possession, e.scorer);  // the scoring side's try, waiting for its call
        EXPECT_EQ(g.m_userTryPending, 1);
    } else {
        EXPECT_EQ(g.m_userTryPending, 0);
    }
}

// "HOM 14 Last13": abbreviation, uniform and last name of an entry, as the play-by-play names him.
std::string Tag(const CGameWindowDlg& g, int entry) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s %d Last%02d", g.m_sideAbbrev[g.EntrySide(entry)], g.m_roster[entry][kUniform],
                  entry);
    return buf;
}

// The texts a call added to a file.
struct FileMark {
    explicit FileMark(const GameFixture& f) : m_f(f), m_log(f.LogText().size()), m_box(f.BoxText().size()) {}
    std::string Log() const { return m_f.LogText().substr(m_log); }
    std::string Box() const { return m_f.BoxText().substr(m_box); }

private:
    const GameFixture& m_f;
    std::size_t m_log, m_box;
};

// A touchdown by `side` on third and 7, in the given period at 6:30, leaves `scored` to `other`
// and the ball in the end zone; the score words of every player start at 0.
void AfterTouchdown(GameFixture& f, int side, int period, int scored, int other) {
    CGameWindowDlg& g = f.g();
    f.Situation(side, side == 0 ? 0 : 100, 3, 7, period, 6, 30);
    for (auto& entry : g.m_roster)
        for (int word : kScoreWords) entry[word] = 0;
    std::memset(g.m_periodPoints, 0, sizeof g.m_periodPoints);
    g.m_score[side] = scored;
    g.m_score[1 - side] = other;
}

// Only `entry` has score words, `points` of them points (and the given extra-point counts).
void ExpectTryCredits(const CGameWindowDlg& g, int entry, int points, int attempts = 0, int made = 0) {
    for (int e = 0; e < 92; ++e) {
        for (int word : kScoreWords) {
            int expected = 0;
            if (e == entry && word == kPoints) expected = points;
            if (e == entry && word == kExtraPointsAttempted) expected = attempts;
            if (e == entry && word == kExtraPointsMade) expected = made;
            EXPECT_EQ(g.m_roster[e][word], expected) << "entry " << e << " word " << word;
        }
    }
}

// After every try the scoring side kicks off from its own 30.
void ExpectKickoffAfterTry(const CGameWindowDlg& g, int side) {
    ExpectFreeKick(g, side, 30);
    EXPECT_EQ(g.m_down, 1);
    EXPECT_EQ(g.m_toGo, 10);
}

}  // namespace

// Carrier offence slot 1, tackler defence slot 4, a fumble recovered by slot 6 of the side that
// kept it.
TEST(ScoringCredits, Runs) {
    enum Play {
        kTouchdown,
        kFumbleLostReturned,
        kFumbleKeptCarriedIn,
        kTackledInOwnEndZone,
        kStoppedShort,
        kFumbleLostDowned
    };
    struct Case {
        const char* name;
        Play play;
        int possession, spot, yards, returnYards;
        int scorer, points, touchdownSide;
        Unit unit;
        int slot, word;
        const char* line;
    };
    const Case cases[] = {
        {"rushing touchdown by side 0", kTouchdown, 0, 3, 3, 0, 0, 6, 0, kOffenceUnit, 1, kRushTouchdowns,
         "{O1} 3 run.\r\n"},
        {"rushing touchdown by side 1", kTouchdown, 1, 95, 5, 0, 1, 6, 1, kOffenceUnit, 1, kRushTouchdowns,
         "{O1} 5 run.\r\n"},
        {"fumble lost and returned by the defence", kFumbleLostReturned, 0, 60, 4, 56, 1, 6, 1, kDefenceUnit, 6,
         kMiscTouchdowns, "{D6} 56 fumble return.\r\n"},
        {"fumble kept and carried in by the offence", kFumbleKeptCarriedIn, 1, 70, 12, 18, 1, 6, 1, kOffenceUnit, 6,
         kMiscTouchdowns, "{O6} 18 fumble return.\r\n"},
        {"carrier of side 0 tackled in his own end zone", kTackledInOwnEndZone, 0, 99, -1, 0, 1, 2, kNone, kDefenceUnit,
         4, kNone, "Safety: {D4} tackled ball carrier in end zone.\r\n"},
        {"carrier of side 1 tackled in his own end zone", kTackledInOwnEndZone, 1, 2, -3, 0, 0, 2, kNone, kDefenceUnit,
         4, kNone, "Safety: {D4} tackled ball carrier in end zone.\r\n"},
        {"run stopped a yard short", kStoppedShort, 0, 3, 2, 0, 0, 0, kNone, kOffenceUnit, kNone, kNone, ""},
        {"fumble lost and downed", kFumbleLostDowned, 1, 50, 6, 0, 0, 0, kNone, kOffenceUnit, kNone, kNone, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        StartPlay(f, c.possession, c.spot, 2, 10, c.scorer);
        g.m_playKind = 0;
        g.m_passCall = 0;
        g.m_playType = 3;
        g.AssignOffensivePersonnel();
        g.AssignDefensivePersonnel();
        RunResult& r = g.m_runResult;
        ClearBlock(r);
        r.possessionBefore = r.possessionAfter = c.possession;
        r.downBefore = 2;
        r.toGoBefore = 10;
        r.spotBefore = c.spot;
        r.carrier = 1;
        r.tackler = 4;
        r.fumbleRecoverer = 6;
        r.yards = c.yards;
        r.fumbleReturnYards = c.returnYards;
        r.touchdown = c.play == kTouchdown;
        r.safety = c.play == kTackledInOwnEndZone;
        r.fumble = c.play == kFumbleLostReturned || c.play == kFumbleKeptCarriedIn || c.play == kFumbleLostDowned;
        r.fumbleReturnTouchdown = c.play == kFumbleLostReturned || c.play == kFumbleKeptCarriedIn;
        r.fumbleLost = c.play == kFumbleLostReturned || c.play == kFumbleLostDowned;
        g.m_ballSpot = c.possession == 0 ? c.spot - c.yards : c.spot + c.yards;
        const Expected expected =
            OnThisPlay(g, Scored(c.scorer, c.points, c.touchdownSide, c.unit, c.slot, c.word, c.line));
        g.ApplyRunResult();
        ExpectScore(f, expected);
        if (r.safety) {
            ExpectFreeKick(g, c.possession, 20);  // the free kick of the side scored upon
        }
    }
}

// Passer offence slot 0, target slot 4, cover defender defence slot 7, rusher slot 2, the
// interception by defence slot 9, a fumble recovered by slot 5 of the side that kept it.
TEST(ScoringCredits, Passes) {
    enum Play {
        kCaughtInTheEndZone,
        kScrambleIn,
        kInterceptionReturned,
        kCatchFumbledAndReturned,
        kCatchFumbledAndCarriedIn,
        kSackedInOwnEndZone,
        kCaughtAndTackledInOwnEndZone,
        kScrambleShort
    };
    struct Case {
        const char* name;
        Play play;
        int possession, spot, yards, returnYards;  // yards of the catch, the scramble or the sack
        int scorer, points, touchdownSide;
        Unit unit;
        int slot, word;
        const char* line;
    };
    const Case cases[] = {
        {"pass touchdown", kCaughtInTheEndZone, 1, 88, 12, 0, 1, 6, 1, kOffenceUnit, 4, kReceivingTouchdowns,
         "{O4} 12 pass from {O0}.\r\n"},
        {"passer scrambles into the end zone", kScrambleIn, 0, 5, 5, 0, 0, 6, 0, kOffenceUnit, 0, kRushTouchdowns,
         "{O0} 5 run.\r\n"},
        {"interception returned for a touchdown", kInterceptionReturned, 1, 40, 0, 45, 0, 6, 0, kDefenceUnit, 9,
         kInterceptionTouchdowns, "{D9} 45 interception return.\r\n"},
        {"completion fumbled and returned by the defence", kCatchFumbledAndReturned, 0, 50, 8, 58, 1, 6, 1,
         kDefenceUnit, 5, kMiscTouchdowns, "{D5} 58 fumble return.\r\n"},
        {"completion fumbled and carried in by the offence", kCatchFumbledAndCarriedIn, 1, 80, 15, 5, 1, 6, 1,
         kOffenceUnit, 5, kMiscTouchdowns, "{O5} 5 fumble return.\r\n"},
        {"passer sacked in his own end zone", kSackedInOwnEndZone, 1, 3, 4, 0, 0, 2, kNone, kDefenceUnit, 2, kNone,
         "Safety: {D2} sacked quarterback in end zone.\r\n"},
        {"receiver tackled in his own end zone", kCaughtAndTackledInOwnEndZone, 0, 98, -2, 0, 1, 2, kNone, kDefenceUnit,
         7, kNone, "Safety: {D7} tackled ball carrier in end zone.\r\n"},
        {"passer scrambles to the 1", kScrambleShort, 1, 95, 4, 0, 1, 0, kNone, kOffenceUnit, kNone, kNone, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        StartPlay(f, c.possession, c.spot, 1, 10, c.scorer);
        g.m_playKind = 0;
        g.m_passCall = 1;
        g.m_playType = 3;
        g.m_formation = 3;
        g.AssignOffensivePersonnel();
        g.AssignDefensivePersonnel();
        g.m_playType = 3;
        g.m_passCall = 1;
        PassResult& r = g.m_passResult;
        ClearBlock(r);
        r.possessionBefore = r.possessionAfter = c.possession;
        r.downBefore = 1;
        r.toGoBefore = 10;
        r.spotBefore = c.spot;
        r.target = 4;
        r.coverDefender = 7;
        r.rusher = 2;
        r.ballDefender = 9;
        r.fumbleRecoverer = 5;
        switch (c.play) {
        case kScrambleIn:
        case kScrambleShort:
            r.scramble = 1;
            r.touchdown = c.play == kScrambleIn;
            r.scrambleYards = c.yards;
            break;
        case kInterceptionReturned:
            r.intercepted = r.interceptReturnTouchdown = 1;
            r.interceptReturnYards = c.returnYards;
            break;
        case kSackedInOwnEndZone:
            r.sack = r.safety = 1;
            r.sackYards = c.yards;
            break;
        default:
            r.complete = 1;
            r.gain = c.yards;
            r.touchdown = c.play == kCaughtInTheEndZone;
            r.safety = c.play == kCaughtAndTackledInOwnEndZone;
            r.fumble = r.fumbleReturnTouchdown =
                c.play == kCatchFumbledAndReturned || c.play == kCatchFumbledAndCarriedIn;
            r.fumbleLost = c.play == kCatchFumbledAndReturned;
            r.fumbleReturnYards = c.returnYards;
            break;
        }
        Expected expected = Scored(c.scorer, c.points, c.touchdownSide, c.unit, c.slot, c.word, c.line);
        // The passer of a touchdown pass has it among his figures, without its points.
        if (c.play == kCaughtInTheEndZone) expected.credits.push_back({kOffenceUnit, 0, kPassTouchdowns, 1});
        expected = OnThisPlay(g, expected);
        g.ApplyPassResult();
        ExpectScore(f, expected);
        if (r.safety) {
            ExpectFreeKick(g, c.possession, 20);
        }
    }
}

// The kicking unit is the offence, the return unit the defence: returner defence slot 10, a
// fumble recovered by slot 3 of the side that kept it.
TEST(ScoringCredits, KickoffReturns) {
    enum Play { kReturnedAllTheWay, kReturnerFumblesKickersScore, kReturnerFumblesTeamMateScores };
    struct Case {
        const char* name;
        Play play;
        int kicker, returnYards, fumbleReturnYards;
        int scorer, touchdownSide;
        Unit unit;
        int slot, word;
        const char* line;
    };
    const Case cases[] = {
        {"kickoff returned for a touchdown", kReturnedAllTheWay, 0, 104, 0, 1, 1, kDefenceUnit, 10,
         kKickReturnTouchdowns, "{D10} 104 kickoff return.\r\n"},
        {"returner fumbles and the kicking team scores", kReturnerFumblesKickersScore, 1, 22, 19, 1, 1, kOffenceUnit, 3,
         kMiscTouchdowns, "{O3} 19 fumble return.\r\n"},
        {"returner fumbles and a team-mate carries it in", kReturnerFumblesTeamMateScores, 1, 30, 45, 0, 0,
         kDefenceUnit, 3, kMiscTouchdowns, "{D3} 45 fumble return.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        StartPlay(f, c.kicker, c.kicker == 0 ? 70 : 30, 1, 10, c.scorer);
        g.m_kickoffPending = 1;
        g.AssignKickoffUnit();
        g.AssignKickReturnUnit();
        KickoffResult& r = g.m_kickoffResult;
        ClearBlock(r);
        r.kickingSide = c.kicker;
        r.returner = 10;
        r.tackler = 2;
        r.fumbleRecoverer = 3;
        r.fumbleTackler = -1;
        r.returnYards = c.returnYards;
        r.returnTouchdown = c.play == kReturnedAllTheWay;
        r.fumble = r.fumbleReturnTouchdown = c.play != kReturnedAllTheWay;
        r.kickersRecovered = c.play == kReturnerFumblesKickersScore;
        r.fumbleReturnYards = c.fumbleReturnYards;
        r.possessionAfter = r.kickersRecovered ? c.kicker : 1 - c.kicker;
        r.spotAfter = r.possessionAfter == 0 ? 0 : 100;
        const Expected expected = OnThisPlay(g, Scored(c.scorer, 6, c.touchdownSide, c.unit, c.slot, c.word, c.line));
        g.ApplyKickoffResult();
        ExpectScore(f, expected);
    }
}

// The punting unit is the offence, the return unit the defence: returner defence slot 10, a
// blocked punt recovered by defence slot 4, a fumble recovered by slot 3 of the side that kept it.
TEST(ScoringCredits, Punts) {
    enum Play {
        kReturnedAllTheWay,
        kReturnerFumblesKickersScore,
        kBlockedRecoveredInEndZone,
        kBlockedAndReturned,
        kBlockedOutOfOwnEndZone
    };
    struct Case {
        const char* name;
        Play play;
        int punter, returnYards;
        bool onTopOfAFoul;  // the return team's offside before the snap, enforced with the punt on top
        int scorer, points, touchdownSide;
        Unit unit;
        int slot, word;
        const char* line;
    };
    const Case cases[] = {
        {"punt returned for a touchdown", kReturnedAllTheWay, 1, 70, false, 0, 6, 0, kDefenceUnit, 10,
         kPuntReturnTouchdowns, "{D10} 70 punt return.\r\n"},
        {"punt returned for a touchdown on top of a foul", kReturnedAllTheWay, 0, 66, true, 1, 6, 1, kDefenceUnit, 10,
         kPuntReturnTouchdowns, "{D10} 66 punt return.\r\n"},
        {"returner fumbles and the punting team scores", kReturnerFumblesKickersScore, 0, 27, false, 0, 6, 0,
         kOffenceUnit, 3, kMiscTouchdowns, "{O3} 27 fumble return.\r\n"},
        {"blocked punt recovered in the end zone", kBlockedRecoveredInEndZone, 0, 0, false, 1, 6, 1, kDefenceUnit, 4,
         kMiscTouchdowns, "{D4} recovered blocked punt in end zone.\r\n"},
        {"blocked punt returned for a touchdown", kBlockedAndReturned, 1, 12, false, 0, 6, 0, kDefenceUnit, 4,
         kMiscTouchdowns, "{D4} 12 blocked punt return.\r\n"},
        {"blocked punt returned on top of a foul", kBlockedAndReturned, 1, 9, true, 0, 6, 0, kDefenceUnit, 4,
         kMiscTouchdowns, "{D4} 9 blocked punt return.\r\n"},
        // Nobody is credited with this safety.
        {"blocked punt covered in the end zone", kBlockedOutOfOwnEndZone, 1, 0, false, 0, 2, kNone, kDefenceUnit, kNone,
         kNone, "Safety, blocked punt covered in end zone.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        StartPlay(f, c.punter, c.punter == 0 ? 75 : 25, 4, 8, c.scorer);
        g.m_playKind = 1;
        g.AssignPuntUnit();
        g.AssignPuntReturnUnit();
        PuntResult& r = g.m_puntResult;
        ClearBlock(r);
        r.kickingSide = c.punter;
        const bool returned = c.play == kReturnedAllTheWay || c.play == kReturnerFumblesKickersScore;
        r.returner = returned ? 10 : 0;
        r.distance = returned ? 42 : 0;
        r.tackler = 2;
        r.blockRecoverer = 4;
        r.fumbleRecoverer = 3;
        r.fumbleTackler = -1;
        r.downAfter = 1;
        r.toGoAfter = 10;
        r.returnYards = c.play == kReturnedAllTheWay ? c.returnYards : 3;
        r.returnTouchdown = c.play == kReturnedAllTheWay;
        r.fumble = r.kickersRecovered = r.fumbleReturnTouchdown = c.play == kReturnerFumblesKickersScore;
        r.fumbleReturnYards = c.returnYards;
        r.blockEndZoneTouchdown = c.play == kBlockedRecoveredInEndZone;
        r.blockReturnTouchdown = c.play == kBlockedAndReturned;
        r.blockReturnYards = c.returnYards;
        r.safety = c.play == kBlockedOutOfOwnEndZone;
        r.possessionAfter = r.kickersRecovered || r.safety ? c.punter : 1 - c.punter;
        r.spotAfter = c.scorer == 0 ? 0 : 100;
        if (c.onTopOfAFoul) r.penaltyCode = 2;  // the decision: enforced, the punt stands
        const Expected expected =
            OnThisPlay(g, Scored(c.scorer, c.points, c.touchdownSide, c.unit, c.slot, c.word, c.line));
        g.ApplyPuntResult();
        ExpectScore(f, expected);
        if (r.safety) {
            ExpectFreeKick(g, c.punter, 20);
        }
    }
}

// The kicker is offence slot 0, credited with every attempt; a blocked kick recovered by defence
// slot 3.
TEST(ScoringCredits, FieldGoals) {
    enum Play { kGood, kMissed, kBlockedAndReturned };
    struct Case {
        const char* name;
        Play play;
        int kicker, distance;
        int scorer, points, touchdownSide;
        Unit unit;
        int slot, word;
        const char* line;
    };
    const Case cases[] = {
        {"field goal by side 0", kGood, 0, 37, 0, 3, kNone, kOffenceUnit, 0, kFieldGoalsMade,
         "{O0} 37 field goal.\r\n"},
        {"field goal by side 1", kGood, 1, 52, 1, 3, kNone, kOffenceUnit, 0, kFieldGoalsMade,
         "{O0} 52 field goal.\r\n"},
        {"missed field goal", kMissed, 1, 48, 1, 0, kNone, kOffenceUnit, kNone, kNone, ""},
        {"blocked field goal returned for a touchdown", kBlockedAndReturned, 0, 30, 1, 6, 1, kDefenceUnit, 3,
         kMiscTouchdowns, "{D3} 64 blocked field goal return.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        const int spot = c.kicker == 0 ? 20 : 80;
        StartPlay(f, c.kicker, spot, 4, 5, c.scorer);
        g.m_playKind = 2;
        g.AssignOffensivePersonnel();
        g.AssignDefensivePersonnel();
        FieldGoalResult& r = g.m_fieldGoalResult;
        ClearBlock(r);
        r.kickingSide = c.kicker;
        r.recoverer = 3;
        r.distance = c.distance;
        r.good = c.play == kGood;
        r.blocked = r.blockReturnTouchdown = c.play == kBlockedAndReturned;
        r.blockReturnYards = 64;
        r.possessionAfter = c.play == kGood ? c.kicker : 1 - c.kicker;
        r.spotAfter = spot;
        r.downAfter = c.play == kGood ? 4 : 1;
        r.toGoAfter = c.play == kGood ? 5 : 10;
        Expected expected = Scored(c.scorer, c.points, c.touchdownSide, c.unit, c.slot, c.word, c.line);
        expected.credits.push_back({kOffenceUnit, 0, kFieldGoalsAttempted, 1});
        expected = OnThisPlay(g, expected);
        const int kicker = g.m_offenseLineup[0];
        g.ApplyFieldGoalResult();
        ExpectScore(f, expected);
        EXPECT_EQ(g.m_roster[kicker][kFieldGoalLong], r.good ? c.distance : 0);
        if (r.good) {
            ExpectFreeKick(g, c.kicker, 30);  // the scoring side kicks off
        }
    }
}

// Six points ahead after the touchdown: the computer kicks. The place kicker is credited with the
// attempt, and with the point and the make when it is good; missed and blocked kicks score nothing.
TEST(ScoringCredits, ExtraPoints) {
    GameFixture f;
    CGameWindowDlg& g = f.g();
    f.WriteFiles();
    const char* const kOutcomes[] = {" was good.\r\n", " was missed.\r\n", " was blocked.\r\n"};
    int seen[3] = {};
    for (int trial = 0; trial < 12000 && !(seen[0] && seen[1] && seen[2]); ++trial) {
        const int side = trial % 2;
        AfterTouchdown(f, side, 2, 6, 0);
        const FileMark mark(f);
        g.RunConversion();
        const int kicker = g.Depth(side, kPlaceKickerRole);
        const std::string log = mark.Log();
        int outcome = 0;
        while (outcome < 3 && log != "Extra point by " + Tag(g, kicker) + kOutcomes[outcome]) ++outcome;
        ASSERT_LT(outcome, 3) << log;
        seen[outcome] += 1;
        const bool good = outcome == 0;
        SCOPED_TRACE(std::string("side ") + std::to_string(side) + kOutcomes[outcome]);
        EXPECT_EQ(g.m_score[side], good ? 7 : 6);
        EXPECT_EQ(g.m_score[1 - side], 0);
        EXPECT_EQ(g.m_periodPoints[side][2], good ? 1 : 0);
        ExpectTryCredits(g, kicker, good ? 1 : 0, 1, good ? 1 : 0);
        EXPECT_EQ(
            mark.Box(),
            Opening(g, side, "2Q: 06:30 ") + Name(kicker) + (good ? " extra point.\r\n" : " extra point failed.\r\n"));
        ExpectKickoffAfterTry(g, side);
    }
    EXPECT_GT(seen[0], 0) << "no extra point was good";
    EXPECT_GT(seen[1], 0) << "no extra point was missed";
    EXPECT_GT(seen[2], 0) << "no extra point was blocked";
}

// A point ahead after a touchdown in the fourth quarter: the computer goes for two, by a run (the
// fixture's teams always run on the try). Two yards or more convert: the two points are the
// carrier's; a shorter run, one yard included, fails. The run is no rush in his figures.
TEST(ScoringCredits, TwoPointRuns) {
    GameFixture f;
    CGameWindowDlg& g = f.g();
    f.WriteFiles();
    int converted = 0, oneYardShort = 0, stopped = 0;
    for (int trial = 0; trial < 2000 && !(converted && oneYardShort && stopped); ++trial) {
        const int side = trial % 2;
        AfterTouchdown(f, side, 4, 21, 20);
        const FileMark mark(f);
        g.RunConversion();
        const RunResult& r = g.m_runResult;
        const int carrier = g.m_offenseLineup[r.carrier];
        const bool ok = r.yards >= 2;
        converted += ok;
        oneYardShort += r.yards == 1;
        stopped += r.yards < 1;
        SCOPED_TRACE("side " + std::to_string(side) + ", a run of " + std::to_string(r.yards));
        EXPECT_EQ(g.EntrySide(carrier), side);
        EXPECT_EQ(g.m_score[side], ok ? 23 : 21);
        EXPECT_EQ(g.m_score[1 - side], 20);
        EXPECT_EQ(g.m_periodPoints[side][4], ok ? 2 : 0);
        ExpectTryCredits(g, carrier, ok ? 2 : 0);
        EXPECT_EQ(g.m_roster[carrier][kRushAttempts], 0);
        const std::string opening = "Conversion Attempt: " + Tag(g, carrier);
        EXPECT_EQ(mark.Log(),
                  ok ? opening + " run succeeded.\r\n"
                     : opening + " run failed. Tackled by " + Tag(g, g.m_defenseLineup[r.tackler]) + ".\r\n");
        EXPECT_EQ(mark.Box(),
                  Opening(g, side, "4Q: 06:30 ") + Name(carrier) +
                      (ok ? " run for conversion.\r\n" : " run for conversion failed.\r\n"));
        ExpectKickoffAfterTry(g, side);
    }
    EXPECT_GT(converted, 0) << "no two-point run converted";
    EXPECT_GT(oneYardShort, 0) << "no two-point run of one yard";
    EXPECT_GT(stopped, 0) << "no two-point run stopped at the line";
}

// The same try by a team that always passes on it. A catch of two yards or more converts for the
// receiver; failing that, a scramble of two yards or more converts for the passer; a sack, an
// interception or a shorter gain fails. The pass is no attempt in the passer's figures.
TEST(ScoringCredits, TwoPointPasses) {
    GameFixture f;
    CGameWindowDlg& g = f.g();
    f.WriteFiles();
    f.teams[0].w[268] = f.teams[1].w[268] = 0;
    // Each way to convert and to fail, the edges of two yards included.
    int caught = 0, scrambled = 0, shortCatch = 0, shortScramble = 0, sacked = 0, intercepted = 0;
    for (int trial = 0; trial < 12000 && !(caught && scrambled && shortCatch && shortScramble && sacked && intercepted);
         ++trial) {
        const int side = trial % 2;
        AfterTouchdown(f, side, 4, 21, 20);
        const FileMark mark(f);
        g.RunConversion();
        const PassResult& r = g.m_passResult;
        const int passer = g.m_offenseLineup[0];
        const int receiver = g.m_offenseLineup[r.target];
        const bool catchScores = r.complete && r.gain >= 2 && !r.intercepted && !r.sack;
        const bool scrambleScores = !catchScores && r.scramble && r.scrambleYards >= 2;
        caught += catchScores;
        scrambled += scrambleScores;
        shortCatch += r.complete && r.gain < 2 && !r.intercepted && !r.sack;
        shortScramble += r.scramble && r.scrambleYards < 2;
        sacked += r.sack;
        intercepted += r.intercepted;
        SCOPED_TRACE("side " + std::to_string(side) +
                     (catchScores          ? ", caught"
                          : scrambleScores ? ", scrambled"
                                           : ", failed"));
        EXPECT_EQ(g.m_score[side], catchScores || scrambleScores ? 23 : 21);
        EXPECT_EQ(g.m_periodPoints[side][4], catchScores || scrambleScores ? 2 : 0);
        ExpectTryCredits(g, catchScores ? receiver : passer, catchScores || scrambleScores ? 2 : 0);
        EXPECT_EQ(g.m_roster[passer][kPassAttempts], 0);
        const std::string opening = Opening(g, side, "4Q: 06:30 ") + Name(passer);
        EXPECT_EQ(mark.Box(),
                  catchScores          ? opening + " pass to " + Name(receiver) + " for conversion\r\n"
                      : scrambleScores ? opening + " run for conversion.\r\n"
                                       : opening + " pass for conversion failed.\r\n");
        ExpectKickoffAfterTry(g, side);
    }
    EXPECT_GT(caught, 0) << "no two-point pass caught";
    EXPECT_GT(scrambled, 0) << "no two-point scramble converted";
    EXPECT_GT(shortCatch, 0) << "no two-point catch short of two yards";
    EXPECT_GT(shortScramble, 0) << "no two-point scramble short of two yards";
    EXPECT_GT(sacked, 0) << "no two-point passer sacked";
    EXPECT_GT(intercepted, 0) << "no two-point pass intercepted";
}
