// Each penalty's enforcement: its yards (half the distance to the goal where the rule has it), the
// spot it is walked off from, its automatic first down and loss of down, and what the enforcement
// charges to the teams and the drive. Every code the engine knows has its row, worked from the
// penalty table: unit, yards, further rules and class.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameFixture.h"

int PenaltyTableSize();
bool PenaltyCodeExists(int code);

namespace {

// Side 1 has the ball in every row: it attacks toward spot 100, its own goal line is at 0.
constexpr int kOffence = 1, kDefence = 0;

struct Row {
    int code, fouler;
    const char* longName;
    const char* shortName;
    int penaltyClass;
    int foulSpot;  // where the foul happened; read by the codes that walk off from it
    int yards;  // enforced, after half the distance
    int spot, down, toGo;  // accepted
    bool firstDown;
    int driveYards, drivePlays;  // what the enforcement adds to the drive
    bool reKick = false;
};

std::string CaseName(const Row& r) {
    return "code " + std::to_string(r.code) + " " + r.longName +
        (r.fouler == kOffence ? " by the offence" : " by the defence");
}

// A scrimmage run by side 1 snapped from its own 40 on second and 7; it ended at its 43, which by
// itself leaves third and 4.
void FlagScrimmageFoul(GameFixture& f, const Row& r) {
    CGameWindowDlg& g = f.g();
    f.Situation(1, 40, 2, 7);
    g.m_playKind = 0;
    g.m_passCall = 0;
    RunResult& rr = g.m_runResult;
    ClearBlock(rr);
    rr.spotBefore = 40;
    rr.downBefore = 2;
    rr.toGoBefore = 7;
    rr.possessionBefore = rr.possessionAfter = 1;
    rr.yards = 3;
    rr.spotAfter = 43;
    rr.downAfter = 3;
    rr.toGoAfter = 4;
    g.m_ballSpot = 43;
    g.m_foulSpot = r.foulSpot;
    g.AssessPenalty(r.fouler, r.code);
}

// A punt by side 1 from its own 40 on fourth and 7: the kicking team is the offence, the return
// team the defence.
void FlagKickFoul(GameFixture& f, const Row& r) {
    CGameWindowDlg& g = f.g();
    f.Situation(1, 40, 4, 7);
    g.m_playKind = 1;
    g.m_passCall = 0;
    g.m_foulSpot = r.foulSpot;
    g.AssessPenalty(r.fouler, r.code);
}

void CheckRow(GameFixture& f, const Row& r) {
    CGameWindowDlg& g = f.g();
    const PendingPenalty& pp = g.m_pendingPenalty;
    EXPECT_EQ(pp.code, r.code);
    EXPECT_EQ(pp.offensiveFoul, r.fouler == kOffence ? 1 : 0);
    EXPECT_EQ(pp.defensiveFoul, r.fouler == kDefence ? 1 : 0);
    EXPECT_EQ(g.GetPenaltyClass(r.code), r.penaltyClass);
    EXPECT_EQ(pp.penaltyClass, r.penaltyClass);
    EXPECT_EQ(pp.yards, r.yards);
    EXPECT_EQ(pp.acceptedSpot, r.spot);
    EXPECT_EQ(pp.acceptedDown, r.down);
    EXPECT_EQ(pp.acceptedToGo, r.toGo);
    EXPECT_EQ(pp.firstDownByPenalty, r.firstDown ? 1 : 0);
    EXPECT_EQ(pp.reKick, r.reKick ? 1 : 0);
    EXPECT_EQ(pp.safety, 0);
    // The text names the fouling side and the long name; the scoreboard the short one.
    const std::string opening = std::string("Penalty: ") + g.m_sideAbbrev[r.fouler] + " - " + r.longName;
    const std::string text = g.m_penaltyText;
    EXPECT_EQ(text.substr(0, opening.size() + 1), opening + ".");
    EXPECT_EQ(std::string(g.m_marqueeHead), std::string(g.m_sideAbbrev[r.fouler]) + " - ");
    EXPECT_STREQ(g.m_marqueeBody, r.shortName);

    g.EnforcePenalty();
    EXPECT_EQ(g.m_ballSpot, r.spot);
    EXPECT_EQ(g.m_down, r.down);
    EXPECT_EQ(g.m_toGo, r.toGo);
    EXPECT_EQ(g.m_possession, 1);
    EXPECT_EQ(g.m_totals[r.fouler][kTotPenalties], 1);
    EXPECT_EQ(g.m_totals[r.fouler][kTotPenaltyYards], r.yards);
    EXPECT_EQ(g.m_totals[1 - r.fouler][kTotPenalties], 0);
    EXPECT_EQ(g.m_totals[kOffence][kTotFirstDowns], r.firstDown ? 1 : 0);
    EXPECT_EQ(g.m_seriesMark, r.firstDown ? 1 : 0);
    EXPECT_EQ(g.m_driveYards, r.driveYards);
    EXPECT_EQ(g.m_drivePlays, r.drivePlays);
    EXPECT_EQ(g.m_score[0] + g.m_score[1], 0);
}

// Fouls of scrimmage plays. Classes 0 and 3 are walked off from the snap (the 40), as is holding;
// classes 1 and 2 from where the play ended (the 43), and a personal foul (class 2) on top of the
// play's own third and 4.
const Row kScrimmageRows[] = {
    {1, kOffence, "False Start", "False Start", 3, 50, 5, 35, 2, 12, false, -5, 0},
    {2, kOffence, "Illegal Formation", "Illegal Formation", 0, 50, 5, 35, 2, 12, false, -5, 0},
    {3, kOffence, "Offensive Holding", "Holding", 1, 41, 10, 30, 2, 17, false, -10, 0},
    {4, kDefence, "Defensive Holding", "Holding", 0, 50, 5, 45, 1, 10, true, 5, 0},
    {5, kOffence, "Illegal Use of the Hands", "Illegal Hands", 0, 50, 10, 30, 2, 17, false, -10, 0},
    {6, kDefence, "Illegal Contact", "Illegal Contact", 0, 50, 5, 45, 1, 10, true, 5, 0},
    {7, kOffence, "Offensive Pass Interference", "Pass Interference", 0, 50, 10, 30, 2, 17, false, -10, 0},
    // From the ball to the foul spot, 18 yards: first down at the foul spot.
    {8, kDefence, "Defensive Pass Interference", "Pass Interference", 1, 61, 18, 61, 1, 10, true, 18, 0},
    {9, kOffence, "Illegal Motion", "Illegal Motion", 0, 50, 5, 35, 2, 12, false, -5, 0},
    {10, kDefence, "Offsides", "Offsides", 0, 50, 5, 45, 2, 2, false, 5, 0},
    {11, kDefence, "Encroachment", "Encroachment", 3, 50, 5, 45, 2, 2, false, 5, 0},
    {12, kOffence, "Ineligible Receiver Downfield", "Ineligible Receiver", 0, 50, 5, 35, 2, 12, false, -5, 0},
    {13, kOffence, "Illegal Touch of Forward Pass", "Illegal Touch", 0, 50, 5, 35, 2, 12, false, -5, 0},
    // Thrown from 13 yards behind the ball: 13 yards back to the foul spot and the down lost.
    {14, kOffence, "Intentional Grounding", "Intentional Grounding", 1, 30, 13, 30, 3, 20, false, -13, 0},
    {15, kOffence, "Unsportsmanlike Conduct", "Unsportsmanlike Conduct", 2, 50, 15, 28, 3, 19, false, -15, 1},
    {15, kDefence, "Unsportsmanlike Conduct", "Unsportsmanlike Conduct", 2, 50, 15, 58, 1, 10, true, 15, 1},
    {16, kOffence, "Unnecessary Roughness", "Unnecessary Roughness", 2, 50, 15, 28, 3, 19, false, -15, 1},
    {16, kDefence, "Unnecessary Roughness", "Unnecessary Roughness", 2, 50, 15, 58, 1, 10, true, 15, 1},
    {17, kOffence, "Illegal Shift", "Illegal Shift", 0, 50, 5, 35, 2, 12, false, -5, 0},
    {18, kOffence, "Face Mask", "Face Mask", 2, 50, 5, 38, 3, 9, false, -5, 1},
    {18, kDefence, "Face Mask", "Face Mask", 2, 50, 5, 48, 1, 10, true, 5, 1},
    {19, kOffence, "Intentional Face Mask", "Face Mask", 2, 50, 15, 28, 3, 19, false, -15, 1},
    {19, kDefence, "Intentional Face Mask", "Face Mask", 2, 50, 15, 58, 1, 10, true, 15, 1},
    {20, kOffence, "Delay of Game", "Delay of Game", 3, 50, 5, 35, 2, 12, false, -5, 0},
    {21, kDefence, "Too Many Men on the Field", "Too Many Men", 0, 50, 5, 45, 2, 2, false, 5, 0},
    {22, kOffence, "Illegal Forward Pass", "Illegal Forward Pass", 0, 50, 5, 35, 3, 12, false, -5, 0},
    {23, kDefence, "Roughing the Passer", "Roughing the Passer", 2, 50, 15, 58, 1, 10, true, 15, 1},
    {24, kOffence, "Illegal Block Below the Waist", "Illegal Block", 0, 50, 15, 25, 2, 22, false, -15, 0},
    {26, kOffence, "Illegal Cut Block", "Illegal Block", 2, 50, 15, 28, 3, 19, false, -15, 1},
    {27, kOffence, "Illegal Chop Block", "Illegal Block", 2, 50, 15, 28, 3, 19, false, -15, 1},
    {28, kOffence, "Clipping", "Clipping", 2, 50, 15, 28, 3, 19, false, -15, 1},
    {29, kOffence, "Illegal Crackback Block", "Illegal Block", 2, 50, 15, 28, 3, 19, false, -15, 1},
    {30, kOffence, "Tripping", "Tripping", 2, 50, 10, 33, 3, 14, false, -10, 1},
    {31, kDefence, "Illegal Use of the Hands by the Defense", "Illegal Hands", 0, 50, 5, 45, 1, 10, true, 5, 0},
    {32, kOffence, "Offsides by the Offense", "Offsides", 0, 50, 5, 35, 2, 12, false, -5, 0},
    {33, kDefence, "Delay of Game by the Defense", "Delay of Game", 3, 50, 5, 45, 2, 2, false, 5, 0},
    {34, kOffence, "Illegal Substitution", "Illegal Substitution", 0, 50, 5, 35, 2, 12, false, -5, 0},
};

// Fouls of the kicking game. A kick foul moves the ball only: fourth and 7 stays. Return fouls are
// walked off from the foul spot (the 55) toward the return team's goal; the kicking team's fouls
// and the other kick fouls from the ball. Only the fouls on the kicker count in the drive.
const Row kKickRows[] = {
    {40, kOffence, "Kickoff went Out of Bounds", "Illegal Kick", 0, 55, 5, 35, 4, 7, false, 0, 0, true},
    {41, kOffence, "Intentional Face Mask on the Punt Return", "Face Mask", 0, 55, 15, 25, 4, 7, false, 0, 0},
    {42, kDefence, "Running into the Kicker", "Roughing the Kicker", 0, 55, 5, 45, 4, 2, false, 5, 0},
    {43, kDefence, "Roughing the Kicker", "Roughing the Kicker", 0, 55, 15, 55, 1, 10, true, 15, 0},
    {44, kDefence, "Holding on the Punt Return", "Holding", 0, 55, 10, 65, 4, 7, false, 0, 0},
    {45, kDefence, "Illegal Use of Hands on the Punt Return", "Illegal Hands", 0, 55, 10, 65, 4, 7, false, 0, 0},
    {46, kDefence, "Invalid Fair Catch Signal", "Invalid Fair Catch", 0, 55, 5, 45, 4, 7, false, 0, 0},
    {47, kOffence, "Fair Catch Interference", "Fair Catch Interference", 0, 55, 15, 25, 4, 7, false, 0, 0},
    // No kick foul: the distance grows.
    {48, kOffence, "Ineligible Man Downfield on the Punt", "Ineligible Cover Man", 0, 55, 5, 35, 4, 12, false, 0, 0},
    {49, kOffence, "Illegal Touch on the Punt", "Illegal Touch", 0, 55, 5, 35, 4, 7, false, 0, 0},
    {50, kDefence, "Illegal Block on the Punt Return", "Illegal Block", 0, 55, 15, 70, 4, 7, false, 0, 0},
    {52, kDefence, "Holding on the Kick Return", "Holding", 0, 55, 10, 65, 4, 7, false, 0, 0},
    {53, kDefence, "Illegal Block on the Kick Return", "Illegal Block", 0, 55, 15, 70, 4, 7, false, 0, 0},
    {54, kOffence, "Face Mask on the Kick Return", "Face Mask", 0, 55, 5, 35, 4, 7, false, 0, 0},
    {56, kOffence, "Offsides on the Kickoff", "Offsides", 0, 55, 5, 35, 4, 7, false, 0, 0, true},
    {57, kDefence, "Illegal Use of the Hands on the Kick Return", "Illegal Hands", 0, 55, 10, 65, 4, 7, false, 0, 0},
    {58, kOffence, "Illegal Touch on the Kickoff", "Illegal Touch", 0, 55, 5, 35, 4, 7, false, 0, 0, true},
    {59, kDefence, "Clipping on the Kick Return", "Clipping", 0, 55, 15, 70, 4, 7, false, 0, 0},
    {60, kDefence, "Tripping on the Kick Return", "Tripping", 0, 55, 10, 65, 4, 7, false, 0, 0},
    {61, kDefence, "Illegal Low Block on the Kick Return", "Illegal Block", 0, 55, 15, 70, 4, 7, false, 0, 0},
    {62, kDefence, "Illegal Low Block on the Punt Return", "Illegal Block", 0, 55, 15, 70, 4, 7, false, 0, 0},
    {63, kDefence, "Illegal Chop Block on the Punt Return", "Illegal Block", 0, 55, 15, 70, 4, 7, false, 0, 0},
    {64, kDefence, "Clipping on the Punt Return", "Clipping", 0, 55, 15, 70, 4, 7, false, 0, 0},
    // A kick foul walked off from the ball, not from the foul spot.
    {70, kDefence, "Holding on the Interception Return", "Holding", 0, 55, 10, 50, 4, 7, false, 0, 0},
};

}  // namespace

TEST(PenaltyEnforcement, EveryCodeTheEngineKnowsHasItsRow) {
    std::set<int> listed;
    for (const Row& r : kScrimmageRows) listed.insert(r.code);
    for (const Row& r : kKickRows) listed.insert(r.code);
    EXPECT_EQ(listed.size(), 57u);
    EXPECT_EQ(PenaltyTableSize(), 57);
    for (int code = 1; code <= 70; ++code)
        EXPECT_EQ(PenaltyCodeExists(code), listed.count(code) == 1) << "code " << code;
}

TEST(PenaltyEnforcement, EveryFoulOfAScrimmagePlay) {
    for (const Row& r : kScrimmageRows) {
        SCOPED_TRACE(CaseName(r));
        GameFixture f;
        FlagScrimmageFoul(f, r);
        CheckRow(f, r);
    }
}

TEST(PenaltyEnforcement, EveryFoulOfTheKickingGame) {
    for (const Row& r : kKickRows) {
        SCOPED_TRACE(CaseName(r));
        GameFixture f;
        FlagKickFoul(f, r);
        CheckRow(f, r);
    }
}

// Half the distance to the goal, the first down by penalty and the spot fouls at their edges, for
// side 0 (attacking toward spot 0) and side 1.
TEST(PenaltyEnforcement, HalfTheDistanceFirstDownsAndSpotFoulsAtTheirEdges) {
    struct Case {
        const char* name;
        int possession, snap, ballSpot, down, toGo, downAfter, toGoAfter, fouler, code, foulSpot, playKind;
        int yards, spot, down2, toGo2;
        bool firstDown;
    };
    const Case cases[] = {
        // Offensive fouls near the own goal line: half the distance once twice the yards reach it.
        {"5-yard offensive foul from the own 9", 0, 91, 91, 1, 10, 1, 10, 0, 2, 50, 0, 4, 95, 1, 14, false},
        {"5-yard offensive foul from the own 11", 0, 89, 89, 1, 10, 1, 10, 0, 2, 50, 0, 5, 94, 1, 15, false},
        {"15-yard offensive foul from the own 29", 1, 29, 29, 2, 6, 2, 6, 1, 24, 50, 0, 14, 15, 2, 20, false},
        {"15-yard offensive foul from the own 31", 1, 31, 31, 2, 6, 2, 6, 1, 24, 50, 0, 15, 16, 2, 21, false},
        // Defensive fouls near the goal: half the distance, and goal to go inside the 10.
        {"15-yard personal foul 29 yards out", 0, 29, 29, 1, 10, 2, 10, 1, 16, 50, 0, 14, 15, 1, 10, true},
        {"15-yard personal foul 31 yards out", 0, 31, 31, 1, 10, 2, 10, 1, 16, 50, 0, 15, 16, 1, 10, true},
        {"5-yard automatic first down 14 yards out", 0, 14, 14, 3, 12, 3, 12, 1, 4, 50, 0, 5, 9, 1, 9, true},
        {"5-yard automatic first down 15 yards out", 0, 15, 15, 3, 12, 3, 12, 1, 4, 50, 0, 5, 10, 1, 10, true},
        {"5-yard defensive foul 7 yards out on second and 4", 1, 93, 93, 2, 4, 2, 4, 0, 10, 50, 0, 3, 96, 2, 1, false},
        {"5-yard defensive foul 7 yards out on second and 3", 1, 93, 93, 2, 3, 2, 3, 0, 10, 50, 0, 3, 96, 1, 4, true},
        // A defensive foul gives a first down once it covers the distance, not before.
        {"5-yard defensive foul on third and 5", 0, 50, 50, 3, 5, 3, 5, 1, 10, 50, 0, 5, 45, 1, 10, true},
        {"5-yard defensive foul on third and 6", 0, 50, 50, 3, 6, 3, 6, 1, 10, 50, 0, 5, 45, 3, 1, false},
        // An automatic first down however long the distance; other fouls shorten it.
        {"roughing the kicker on fourth and 20", 1, 30, 30, 4, 20, 4, 20, 0, 43, 50, 1, 15, 45, 1, 10, true},
        {"running into the kicker on fourth and 20", 1, 30, 30, 4, 20, 4, 20, 0, 42, 50, 1, 5, 35, 4, 15, false},
        {"roughing the passer on third and 20", 0, 60, 60, 3, 20, 4, 20, 1, 23, 50, 0, 15, 45, 1, 10, true},
        {"pass interference 12 yards downfield on first and 25", 1, 30, 30, 1, 25, 1, 25, 0, 8, 42, 0, 12, 42, 1, 10,
         true},
        // On top of a play that made its own first down the distance stays, inside the 10 goal to go.
        {"personal foul on a run that made a first down", 1, 40, 52, 3, 5, 1, 10, 0, 16, 50, 0, 15, 67, 1, 10, false},
        {"personal foul on a run to the 15", 1, 70, 85, 2, 8, 1, 10, 0, 16, 50, 0, 7, 92, 1, 8, false},
        {"offensive personal foul after a first down", 1, 40, 52, 3, 5, 1, 10, 1, 28, 50, 0, 15, 37, 1, 10, false},
        // Spot fouls: no half the distance.
        {"pass interference at the 3", 0, 40, 40, 2, 10, 2, 10, 1, 8, 3, 0, 37, 3, 1, 3, true},
        {"grounding 10 yards back to the own 2", 0, 88, 88, 2, 10, 2, 10, 0, 14, 98, 0, 10, 98, 3, 20, false},
        {"grounding 11 yards back", 0, 70, 70, 1, 10, 1, 10, 0, 14, 81, 0, 11, 81, 2, 21, false},
        {"grounding 9 yards back", 0, 70, 70, 1, 10, 1, 10, 0, 14, 79, 0, 10, 80, 2, 20, false},
        // Holding is walked off from the snap wherever the run ended.
        {"holding on a 12-yard run", 0, 50, 38, 1, 10, 1, 10, 0, 3, 45, 0, 10, 60, 1, 20, false},
        // Return fouls: half the distance measured from the foul spot, whatever the ball's.
        {"return holding 19 yards from the return team's goal", 1, 40, 40, 4, 7, 4, 7, 0, 52, 81, 1, 9, 90, 4, 7,
         false},
        {"return holding 21 yards from the return team's goal", 1, 40, 40, 4, 7, 4, 7, 0, 52, 79, 1, 10, 89, 4, 7,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.Situation(c.possession, c.ballSpot, c.down, c.toGo);
        g.m_playKind = c.playKind;
        g.m_passCall = 0;
        RunResult& rr = g.m_runResult;
        ClearBlock(rr);
        rr.spotBefore = c.snap;
        rr.downBefore = c.down;
        rr.toGoBefore = c.toGo;
        rr.possessionBefore = rr.possessionAfter = c.possession;
        rr.spotAfter = c.ballSpot;
        rr.downAfter = c.downAfter;
        rr.toGoAfter = c.toGoAfter;
        g.m_foulSpot = c.foulSpot;
        g.AssessPenalty(c.fouler, c.code);
        const PendingPenalty& pp = g.m_pendingPenalty;
        EXPECT_EQ(pp.yards, c.yards);
        EXPECT_EQ(pp.acceptedSpot, c.spot);
        EXPECT_EQ(pp.acceptedDown, c.down2);
        EXPECT_EQ(pp.acceptedToGo, c.toGo2);
        EXPECT_EQ(pp.firstDownByPenalty, c.firstDown ? 1 : 0);
        EXPECT_EQ(pp.safety, 0);
    }
}

// Holding or grounding with the foul in the offence's own end zone is a safety: two points to the
// defence, the foul's yards to the offence, and the free kick from the 20.
TEST(PenaltyEnforcement, AFoulInTheOwnEndZoneIsASafety) {
    struct Case {
        const char* name;
        int possession, ballSpot, code, foulSpot;
        bool safety;
        int yards, spotAfter;
        const char* scoringLine;
    };
    // The yards charged are the ball's distance to the own goal line; holding halves them as every
    // foul walked off from the ball does, grounding (a spot foul) does not.
    const Case cases[] = {
        {"side 0 holding in its end zone", 0, 96, 3, 100, true, 2, 80,
         "*2Q: 06:30 AWY - Safety, holding called in the end zone.\r\n"},
        {"side 0 holding on its 1", 0, 96, 3, 99, false, 2, 98, ""},
        {"side 1 grounding in its end zone", 1, 6, 14, 0, true, 6, 20,
         "$2Q: 06:30 HOM - Safety, intentional grounding called in the end zone.\r\n"},
        // Walked off to the 1 at most.
        {"side 1 grounding on its 1", 1, 6, 14, 1, false, 10, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.WriteFiles();
        f.Situation(c.possession, c.ballSpot, 2, 10, 2, 6, 30);
        g.m_playKind = 0;
        g.m_passCall = c.code == 14 ? 1 : 0;
        ClearBlock(g.m_runResult);
        ClearBlock(g.m_passResult);
        g.m_runResult.spotBefore = g.m_passResult.spotBefore = c.ballSpot;
        g.m_foulSpot = c.foulSpot;
        g.AssessPenalty(c.possession, c.code);
        const PendingPenalty& pp = g.m_pendingPenalty;
        EXPECT_EQ(pp.safety, c.safety ? 1 : 0);
        EXPECT_EQ(pp.safetyInvolved, c.safety ? 1 : 0);
        EXPECT_EQ(pp.yards, c.yards);
        EXPECT_EQ(std::string(g.m_penaltyText).find("Safety called on penalty in end zone") != std::string::npos,
                  c.safety);
        g.EnforcePenalty();
        const int defence = 1 - c.possession;
        EXPECT_EQ(g.m_score[defence], c.safety ? 2 : 0);
        EXPECT_EQ(g.m_periodPoints[defence][2], c.safety ? 2 : 0);
        EXPECT_EQ(g.m_score[c.possession], 0);
        EXPECT_EQ(g.m_totals[c.possession][kTotPenalties], 1);
        EXPECT_EQ(g.m_totals[c.possession][kTotPenaltyYards], c.yards);
        EXPECT_EQ(f.BoxText(), c.scoringLine);
        EXPECT_EQ(g.m_ballSpot, c.spotAfter);
        EXPECT_EQ(g.m_possession, c.possession);  // after a safety the side scored upon kicks
        if (c.safety) {
            EXPECT_EQ(g.m_kickoffPending, 1);
            EXPECT_EQ(g.m_driveResult, kDriveSafety);
        } else {
            EXPECT_EQ(g.m_kickoffPending, 0);
        }
    }
}
