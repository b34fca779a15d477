// Penalties: assessment, the offended side's choice, enforcement and the drivers' common branch.
#include "engine/GameWindowDlg.h"
#include "engine/PlayText.h"
#include "engine/ScoringLines.h"

#include <cstdlib>

using namespace playtext;

namespace {
// kSide marks fouls that either team can commit; AssessPenalty settles those by comparing the
// fouling side with the side in possession.
enum Unit { kOff = 0, kDef = 1, kSide = 2 };
// One row of the rule table. The columns after yards are copied into the pending penalty when the
// foul is assessed. A yardage of 0 means it is computed from the foul spot. The long name goes
// into the penalty text, the short one onto the marquee.
struct PenaltyRow {
    int code;
    const char* longName;
    const char* shortName;
    int unit;
    int yards;
    int autoFirstDown, lossOfDown, kickFoul, spotRule, reKick;
};
// spotRule: 0 from the ball spot, 1 spot foul, 2 from the foul spot.
const PenaltyRow kPenalties[] = {
    {1, "False Start", "False Start", kOff, 5, 0, 0, 0, 0, 0},
    {2, "Illegal Formation", "Illegal Formation", kOff, 5, 0, 0, 0, 0, 0},
    {3, "Offensive Holding", "Holding", kOff, 10, 0, 0, 0, 0, 0},
    {4, "Defensive Holding", "Holding", kDef, 5, 1, 0, 0, 0, 0},
    {5, "Illegal Use of the Hands", "Illegal Hands", kOff, 10, 0, 0, 0, 0, 0},
    {6, "Illegal Contact", "Illegal Contact", kDef, 5, 1, 0, 0, 0, 0},
    {7, "Offensive Pass Interference", "Pass Interference", kOff, 10, 0, 0, 0, 0, 0},
    {8, "Defensive Pass Interference", "Pass Interference", kDef, 0, 1, 0, 0, 1, 0},
    {9, "Illegal Motion", "Illegal Motion", kOff, 5, 0, 0, 0, 0, 0},
    {10, "Offsides", "Offsides", kDef, 5, 0, 0, 0, 0, 0},
    {11, "Encroachment", "Encroachment", kDef, 5, 0, 0, 0, 0, 0},
    {12, "Ineligible Receiver Downfield", "Ineligible Receiver", kOff, 5, 0, 0, 0, 0, 0},
    {13, "Illegal Touch of Forward Pass", "Illegal Touch", kOff, 5, 0, 0, 0, 0, 0},
    {14, "Intentional Grounding", "Intentional Grounding", kOff, 10, 0, 1, 0, 1, 0},
    {15, "Unsportsmanlike Conduct", "Unsportsmanlike Conduct", kSide, 15, 0, 0, 0, 0, 0},
    {16, "Unnecessary Roughness", "Unnecessary Roughness", kSide, 15, 0, 0, 0, 0, 0},
    {17, "Illegal Shift", "Illegal Shift", kOff, 5, 0, 0, 0, 0, 0},
    {18, "Face Mask", "Face Mask", kSide, 5, 0, 0, 0, 0, 0},
    {19, "Intentional Face Mask", "Face Mask", kSide, 15, 0, 0, 0, 0, 0},
    {20, "Delay of Game", "Delay of Game", kOff, 5, 0, 0, 0, 0, 0},
    {21, "Too Many Men on the Field", "Too Many Men", kDef, 5, 0, 0, 0, 0, 0},
    {22, "Illegal Forward Pass", "Illegal Forward Pass", kOff, 5, 0, 1, 0, 0, 0},
    {23, "Roughing the Passer", "Roughing the Passer", kDef, 15, 1, 0, 0, 0, 0},
    {24, "Illegal Block Below the Waist", "Illegal Block", kOff, 15, 0, 0, 0, 0, 0},
    {26, "Illegal Cut Block", "Illegal Block", kOff, 15, 0, 0, 0, 0, 0},
    {27, "Illegal Chop Block", "Illegal Block", kOff, 15, 0, 0, 0, 0, 0},
    {28, "Clipping", "Clipping", kOff, 15, 0, 0, 0, 0, 0},
    {29, "Illegal Crackback Block", "Illegal Block", kOff, 15, 0, 0, 0, 0, 0},
    {30, "Tripping", "Tripping", kOff, 10, 0, 0, 0, 0, 0},
    {31, "Illegal Use of the Hands by the Defense", "Illegal Hands", kDef, 5, 1, 0, 0, 0, 0},
    {32, "Offsides by the Offense", "Offsides", kOff, 5, 0, 0, 0, 0, 0},
    {33, "Delay of Game by the Defense", "Delay of Game", kDef, 5, 0, 0, 0, 0, 0},
    {34, "Illegal Substitution", "Illegal Substitution", kOff, 5, 0, 0, 0, 0, 0},
    {40, "Kickoff went Out of Bounds", "Illegal Kick", kOff, 5, 0, 0, 1, 0, 1},
    {41, "Intentional Face Mask on the Punt Return", "Face Mask", kOff, 15, 0, 0, 1, 0, 0},
    {42, "Running into the Kicker", "Roughing the Kicker", kDef, 5, 0, 0, 0, 0, 0},
    {43, "Roughing the Kicker", "Roughing the Kicker", kDef, 15, 1, 0, 0, 0, 0},
    {44, "Holding on the Punt Return", "Holding", kDef, 10, 0, 0, 1, 2, 0},
    {45, "Illegal Use of Hands on the Punt Return", "Illegal Hands", kDef, 10, 0, 0, 1, 2, 0},
    {46, "Invalid Fair Catch Signal", "Invalid Fair Catch", kDef, 5, 0, 0, 1, 0, 0},
    {47, "Fair Catch Interference", "Fair Catch Interference", kOff, 15, 0, 0, 1, 0, 0},
    {48, "Ineligible Man Downfield on the Punt", "Ineligible Cover Man", kOff, 5, 0, 0, 0, 0, 0},
    {49, "Illegal Touch on the Punt", "Illegal Touch", kOff, 5, 0, 0, 1, 0, 0},
    {50, "Illegal Block on the Punt Return", "Illegal Block", kDef, 15, 0, 0, 1, 2, 0},
    {52, "Holding on the Kick Return", "Holding", kDef, 10, 0, 0, 1, 2, 0},
    {53, "Illegal Block on the Kick Return", "Illegal Block", kDef, 15, 0, 0, 1, 2, 0},
    {54, "Face Mask on the Kick Return", "Face Mask", kOff, 5, 0, 0, 1, 0, 0},
    {56, "Offsides on the Kickoff", "Offsides", kOff, 5, 0, 0, 1, 0, 1},
    {57, "Illegal Use of the Hands on the Kick Return", "Illegal Hands", kDef, 10, 0, 0, 1, 2, 0},
    {58, "Illegal Touch on the Kickoff", "Illegal Touch", kOff, 5, 0, 0, 1, 0, 1},
    {59, "Clipping on the Kick Return", "Clipping", kDef, 15, 0, 0, 1, 2, 0},
    {60, "Tripping on the Kick Return", "Tripping", kDef, 10, 0, 0, 1, 2, 0},
    {61, "Illegal Low Block on the Kick Return", "Illegal Block", kDef, 15, 0, 0, 1, 2, 0},
    {62, "Illegal Low Block on the Punt Return", "Illegal Block", kDef, 15, 0, 0, 1, 2, 0},
    {63, "Illegal Chop Block on the Punt Return", "Illegal Block", kDef, 15, 0, 0, 1, 2, 0},
    {64, "Clipping on the Punt Return", "Clipping", kDef, 15, 0, 0, 1, 2, 0},
    {70, "Holding on the Interception Return", "Holding", kDef, 10, 0, 0, 1, 0, 0},
};

// Searches by code because the numbering has gaps: code 26 sits at index 24. An unknown code gives
// nullptr, which AssessPenalty answers with empty names, zero yards and cleared flags.
const PenaltyRow* FindPenalty(int code) {
    for (const PenaltyRow& row : kPenalties)
        if (row.code == code) return &row;
    return nullptr;
}

// Indexed by the reason drawn in AssessPenalty, 0 to 9. The texts begin with a space because they
// are appended straight after "was ejected on the play".
const char* const kEjectReason[] = {" for throwing his helmet",
                                    " for punching an opponent",
                                    " for excessive arguing with the head linesman",
                                    " for bumping the referee",
                                    " for kicking an opponent",
                                    " for making rude gestures at the fans",
                                    " for knocking down the field judge",
                                    " for spearing during the play",
                                    " for throwing a lit cigarette onto the field",
                                    " for taunting the opposing cheerleaders"};
// Declining the foul leaves the play as it was run.
template <class PlayResult>
void StageDeclined(PendingPenalty& pp, const PlayResult& r) {
    // Works with any result type that has these four fields. The possession after acceptance
    // differs by kind of play, so it is left to the caller.
    pp.declinedSpot = r.spotAfter;
    pp.declinedDown = r.downAfter;
    pp.declinedToGo = r.toGoAfter;
    pp.declinedPossession = r.possessionAfter;
}
}  // namespace

int PenaltyTableSize() { return static_cast<int>(sizeof kPenalties / sizeof kPenalties[0]); }
bool PenaltyCodeExists(int code) { return FindPenalty(code) != nullptr; }

// The class decides how a foul combines with the play. Class 3 means the play does not count even
// if the foul is declined, and class 2 is added to the end of the play. Class 0 is measured from
// the snap on ordinary plays, while in class 1 code 3 goes from the snap and the others use the
// ball spot. Unlisted codes are class 0.
int CGameWindowDlg::GetPenaltyClass(int code) const {
    switch (code) {
    case 1:
    case 11:
    case 20:
    case 33: return 3;
    case 15:
    case 16:
    case 18:
    case 19:
    case 23:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30: return 2;
    case 3:
    case 8:
    case 14: return 1;
    default: return 0;
    }
}

// Works out where the game would stand if the foul were accepted and if it were declined, and
// stores both in m_pendingPenalty. Ball, down and score stay untouched until EnforcePenalty. On an
// ordinary play with a class 2 foul, the run or pass result must already hold its down, distance
// and possession after the play, as they are read here.
void CGameWindowDlg::AssessPenalty(int side, int code) {
    PendingPenalty& pp = m_pendingPenalty;
    const PenaltyRow* row = FindPenalty(code);
    const int pos = m_possession;
    // These turn field spots into distances for the side in possession. With side 0 at spot 30,
    // own is 70, goal is 30, and 5 yards forward is spot 25; side 1 would go to 35.
    auto own = [pos](int spot) { return pos == 0 ? 100 - spot : spot; };
    auto goal = [pos](int spot) { return pos == 0 ? spot : 100 - spot; };
    auto forward = [pos](int spot, int y) { return pos == 0 ? spot - y : spot + y; };

    // The penalty text goes to the log and the window, the marquee to the window alone.
    if (m_buildText) {
        SET_TEXT(m_penaltyText, "Penalty: ");
        APPEND(m_penaltyText, m_sideAbbrev[side]);
        APPEND(m_penaltyText, " - ");
        APPEND(m_penaltyText, row ? row->longName : "");
    }
    if (m_showText) {
        SET_TEXT(m_marqueeHead, m_sideAbbrev[side]);
        APPEND(m_marqueeHead, " - ");
        SET_TEXT(m_marqueeBody, row ? row->shortName : "");
    }
    m_marqueeShown = 1;

    // A code without a row is charged to the offence or the defence by which side committed it.
    int unit = row ? row->unit : (side == pos ? kOff : kDef);
    bool offensive = unit == kOff || (unit == kSide && side == pos);
    int yards = row ? row->yards : 0;
    int safety = 0;
    if (code == 3) {
        yards = 10;
        // A foul spot outside 1 to 99 lies in an end zone, which turns holding into a safety.
        if (m_foulSpot > 99 || m_foulSpot < 1) {
            safety = 1;
            yards = own(m_ballSpot);
        }
    } else if (code == 8) {
        // The yardage is the distance to the foul: with side 0 at spot 60 and the foul at 40 it is
        // 20, and moving forward 20 puts the ball at the foul.
        yards = std::abs(m_foulSpot - m_ballSpot);
    } else if (code == 14) {
        yards = 10;
        // Grounding costs 10 yards or the distance back to the foul spot, whichever is greater: 13
        // yards back costs 13, 6 back costs 10.
        int back = own(m_ballSpot) - own(m_foulSpot);
        if (back < 0) back = -back;
        if (back > 10) yards = back;
        if (m_foulSpot > 99 || m_foulSpot < 1) {
            safety = 1;
            yards = own(m_ballSpot);
        }
    }

    // The ejection is carried out at once and stands even if the penalty is later declined. The
    // player is drawn from the fouling unit's eleven slots.
    if (code == 15 && m_logic.RandomRange(0, 99) < 10) {
        const int* lineup = offensive ? m_offenseLineup : m_defenseLineup;
        int e = lineup[m_logic.RandomRange(0, 10)];
        if (m_buildText) {
            char name[21];
            APPEND(m_penaltyText, ". ");
            APPEND(m_penaltyText, m_sideAbbrev[side]);
            APPEND(m_penaltyText, " ");
            APPEND_INT(m_penaltyText, ValidEntry(e) ? m_roster[e][kUniform] : 0);
            APPEND(m_penaltyText, " ");
            APPEND(m_penaltyText, LastName(ValidEntry(e) ? m_roster[e][kPlayer] : -1, name));
            APPEND(m_penaltyText, " was ejected on the play");
        }
        // Drawn whether or not text is being built, so turning text off does not change the random
        // sequence.
        int r2 = m_logic.RandomRange(0, 99);
        // Running upper limits give the reasons unequal weights: a draw of 45 passes 20 and 40 but
        // is below 47, so it picks reason 2.
        int reason = r2 < 20 ? 0
            : r2 < 40        ? 1
            : r2 < 47        ? 2
            : r2 < 61        ? 3
            : r2 < 82        ? 4
            : r2 < 88        ? 5
            : r2 < 91        ? 6
            : r2 < 98        ? 7
            : r2 == 98       ? 8
                             : 9;
        if (m_buildText) APPEND(m_penaltyText, kEjectReason[reason]);
        if (ValidEntry(e)) m_roster[e][kCondition] = 0;
    }

    // Clearing comes first because the staging step raises its flags without ever lowering them; a
    // touchdown flag from an earlier foul would otherwise linger.
    ClearBlock(pp);
    pp.offensiveFoul = offensive ? 1 : 0;
    pp.defensiveFoul = offensive ? 0 : 1;
    pp.yards = yards;
    pp.kickFoul = row ? row->kickFoul : 0;
    pp.automaticFirstDown = row ? row->autoFirstDown : 0;
    pp.lossOfDown = row ? row->lossOfDown : 0;
    pp.foulSpot = m_foulSpot;
    pp.spotRule = row ? row->spotRule : 0;
    pp.safety = safety;
    // Both outcomes start from the current situation, and the steps below adjust the accepted one.
    pp.acceptedSpot = pp.declinedSpot = m_ballSpot;
    pp.acceptedDown = pp.declinedDown = m_down;
    pp.acceptedToGo = pp.declinedToGo = m_toGo;
    pp.declinedPossession = m_possession;
    pp.code = code;
    pp.reKick = row ? row->reKick : 0;
    pp.penaltyClass = GetPenaltyClass(code);

    bool madeFirstDown = false;
    // A class 2 foul on an ordinary play is added after it, so both outcomes start from the down
    // and distance the play produced. If that was 3rd and 4, a 15 yard foul by the offence makes
    // it 3rd and 19.
    if (pp.penaltyClass == 2 && m_playKind == 0 && !pp.kickFoul) {
        int downAfter = m_passCall ? m_passResult.downAfter : m_runResult.downAfter;
        int toGoAfter = m_passCall ? m_passResult.toGoAfter : m_runResult.toGoAfter;
        pp.acceptedDown = pp.declinedDown = downAfter;
        pp.acceptedToGo = pp.declinedToGo = toGoAfter;
        pp.declinedPossession = m_passCall ? m_passResult.possessionAfter : m_runResult.possessionAfter;
        // Tells the code that applies the play that its down is already counted in the staged
        // values.
        if (m_passCall) m_passResult.firstDownByPenalty = 1;
        else m_runResult.firstDownByPenalty = 1;
        madeFirstDown = downAfter == 1;
    }
    int snapSpot = m_passCall ? m_passResult.spotBefore : m_runResult.spotBefore;
    // These fouls replay the down, so the yards are measured from the snap and not from where the
    // play ended.
    if ((pp.penaltyClass == 0 || pp.penaltyClass == 3) && m_playKind == 0 && !pp.kickFoul) pp.acceptedSpot = snapSpot;
    if (code == 3 && !pp.kickFoul) pp.acceptedSpot = snapSpot;

    if (pp.safety) {
        if (m_buildText) APPEND(m_penaltyText, ". Safety called on penalty in end zone");
        pp.safetyInvolved = 1;
    }
    if (m_buildText) APPEND(m_penaltyText, ".");

    if (offensive) {
        // When the yards would cover half the distance to the goal line or more, they are cut to
        // half, rounded down. With 15 yards behind the offence, a 10 yard foul becomes 7. Spot
        // fouls with rule 1 are exempt.
        if (pp.spotRule == 0 && 2 * pp.yards >= own(pp.acceptedSpot)) pp.yards = own(pp.acceptedSpot) / 2;
        if (pp.lossOfDown) pp.acceptedDown += 1;
        // If the play itself made a first down, the new distance stands and only the spot moves
        // back.
        if (!pp.kickFoul && !madeFirstDown) pp.acceptedToGo += pp.yards;
        pp.acceptedSpot = forward(pp.acceptedSpot, -pp.yards);
    } else {
        // A period cannot end on a foul by the defence: with the clock at zero in period 2, or in
        // period 4 and later, the offence is due one more play if the penalty is enforced.
        if (m_minutes == 0 && m_seconds == 0 && (m_period == 2 || m_period >= 4)) pp.untimedDown = 1;
        if (pp.spotRule == 0 && 2 * pp.yards >= goal(pp.acceptedSpot)) pp.yards = goal(pp.acceptedSpot) / 2;
        // Rule 2 fouls are marked off from the foul spot, so their halving uses that spot and not
        // the ball's.
        if (pp.spotRule == 2 && 2 * pp.yards >= goal(m_foulSpot)) pp.yards = goal(m_foulSpot) / 2;
        if (pp.automaticFirstDown) {
            pp.firstDownByPenalty = 1;
            pp.acceptedDown = 1;
            pp.acceptedToGo = 10;
            // The ball has to move before the goal distance is tested. Side 1 at spot 88 with 5
            // yards goes to 93, and the first down is then 1st and 7.
            pp.acceptedSpot = forward(pp.acceptedSpot, pp.yards);
            if (goal(pp.acceptedSpot) < 10) pp.acceptedToGo = goal(pp.acceptedSpot);
        } else if (!pp.kickFoul) {
            if (!madeFirstDown) pp.acceptedToGo -= pp.yards;
            pp.acceptedSpot = forward(pp.acceptedSpot, pp.yards);
            if (madeFirstDown && goal(pp.acceptedSpot) < pp.acceptedToGo) pp.acceptedToGo = goal(pp.acceptedSpot);
            // Enough yards give a first down without the automatic flag: 5 yards on 3rd and 4
            // leaves -1, which becomes 1st and 10, or less near the goal line.
            if (pp.acceptedToGo < 1) {
                pp.firstDownByPenalty = 1;
                pp.acceptedDown = 1;
                pp.acceptedToGo = goal(pp.acceptedSpot) < 10 ? goal(pp.acceptedSpot) : 10;
            }
        } else {
            // A kick foul by the defence moves the spot alone; down and distance stay as they
            // were.
            pp.acceptedSpot = forward(pp.spotRule == 2 ? m_foulSpot : pp.acceptedSpot, pp.yards);
        }
    }
}

// The word returned has two uses in turn. It holds the foul code until the choice is made, then
// the decision of 0, 1 or 2, so whoever needs the code must read it before DecidePenalty
// overwrites it.
int* CGameWindowDlg::PenaltyWord(int kind) {
    switch (kind) {
    case 1: return &m_fieldGoalResult.penaltyCode;
    case 2: return &m_kickoffResult.penaltyCode;
    case 3: return &m_onsideResult.penaltyCode;
    case 4: return &m_puntResult.penaltyCode;
    case 6: return &m_passResult.penaltyCode;
    default: return &m_runResult.penaltyCode;
    }
}

// Reads the side from the play's own result and not from m_possession, so the answer stays the
// side that snapped or kicked whoever has the ball afterwards.
int CGameWindowDlg::SnapSide(int kind) const {
    switch (kind) {
    case 1: return m_fieldGoalResult.kickingSide;
    case 2: return m_kickoffResult.kickingSide;
    case 3: return m_onsideResult.kickingSide;
    case 4: return m_puntResult.kickingSide;
    case 6: return m_passResult.possessionBefore;
    default: return m_runResult.possessionBefore;
    }
}

// Replaces the provisional declined values from AssessPenalty with the play's actual outcome and
// adds the possession that follows acceptance. It has to run before the choice, since
// DecidePenalty compares the two outcomes.
void CGameWindowDlg::StagePendingPenalty(int kind) {
    PendingPenalty& pp = m_pendingPenalty;
    switch (kind) {
    case 1: {
        const FieldGoalResult& r = m_fieldGoalResult;
        StageDeclined(pp, r);
        pp.acceptedPossession = r.kickingSide;
        if (r.good) pp.declinedFieldGoal = 1;
        if (r.blockReturnTouchdown) pp.declinedTouchdown = 1;
        break;
    }
    case 2: {
        const KickoffResult& r = m_kickoffResult;
        StageDeclined(pp, r);
        // Unlike the other kinds, a kickoff leaves the ball with the side that ended up with it
        // even when the foul is accepted.
        pp.acceptedPossession = r.possessionAfter;
        if (r.returnTouchdown) pp.declinedTouchdown = 1;
        break;
    }
    case 3: {
        const OnsideKickResult& r = m_onsideResult;
        pp.declinedSpot = r.spotAfter;
        // An onside kick is always followed by 1st and 10, so these are fixed values and not taken
        // from the result.
        pp.declinedDown = 1;
        pp.declinedToGo = 10;
        pp.declinedPossession = r.possessionAfter;
        pp.acceptedPossession = r.kickingSide;
        break;
    }
    case 4: {
        const PuntResult& r = m_puntResult;
        StageDeclined(pp, r);
        pp.acceptedPossession = r.penaltyPossession;
        if (r.returnTouchdown) pp.declinedTouchdown = 1;
        break;
    }
    case 6: {
        const PassResult& r = m_passResult;
        StageDeclined(pp, r);
        pp.acceptedPossession = r.possessionBefore;
        if (r.touchdown) pp.declinedTouchdown = 1;
        if (r.safety) pp.safetyInvolved = 1;
        break;
    }
    default: {
        const RunResult& r = m_runResult;
        StageDeclined(pp, r);
        pp.acceptedPossession = r.possessionBefore;
        if (r.touchdown) pp.declinedTouchdown = 1;
        if (r.safety) pp.safetyInvolved = 1;
        break;
    }
    }
}

// Chooses for the offended side when no user does. It ends by overwriting the foul code with 0 to
// decline, 1 to enforce and void the play, or 2 to enforce and keep the play. In the run and pass
// branch later tests override earlier ones, so their order matters.
void CGameWindowDlg::DecidePenalty(int kind) {
    const PendingPenalty& pp = m_pendingPenalty;
    int* word = PenaltyWord(kind);
    const int code = *word;
    const bool off = pp.offensiveFoul == 1;
    int d = 0;
    switch (kind) {
    case 1:
        if (off) {
            // The defence accepts to take a good kick off the board. A false start or delay is
            // accepted whatever the kick did, since the play was dead.
            if (m_fieldGoalResult.good) d = 1;
            if (code == 1 || code == 20) d = 1;
        } else if (!m_fieldGoalResult.good) {
            d = 1;
        }
        break;
    case 2:
        if (off) {
            if (pp.reKick) {
                const KickoffResult& k = m_kickoffResult;
                // The receivers ask for another kick when they are pinned deep. Side 0 kicks
                // towards spot 0, so a return that ends at 15 is inside their own 20 and is kicked
                // again, while one ending at 21 stands.
                d = ((k.kickingSide == 0 && k.spotAfter < 21) || (k.kickingSide == 1 && k.spotAfter > 79)) ? 1 : 0;
            } else {
                d = 2;
            }
            if (code == 56) d = 1;
        } else {
            d = 2;
        }
        break;
    case 3: d = 1; break;
    case 4: {
        const PuntResult& p = m_puntResult;
        int net = p.distance - p.returnYards;
        if (!off) {
            // Five yards are worth taking when they give a first down, or when the punt worked out
            // well for the kickers' opponents or badly for the net: a 50 yard punt returned 22
            // nets 28 and is below 30.
            if (code == 42) d = (p.toGoBefore < 6 || net < 30 || p.returnTouchdown) ? 1 : 0;
            else if (code == 43) d = 1;
            else d = 2;
        } else {
            if (code == 48 || code == 49) d = (net > 38 || p.kickersRecovered || p.insideTwenty) ? 1 : 0;
            else d = 2;
        }
        break;
    }
    default: {
        const int snap = SnapSide(kind);
        auto goal = [snap](int spot) { return snap == 0 ? spot : 100 - spot; };
        const bool touchdown = kind == 6 ? m_passResult.touchdown : m_runResult.touchdown;
        const bool fumbleLost = kind == 6 ? m_passResult.fumbleLost : m_runResult.fumbleLost;
        const bool intercepted = kind == 6 && m_passResult.intercepted;
        // Positive: the accepted spot lies that many yards further forward than the declined one.
        const int gainOfAccepting = goal(pp.declinedSpot) - goal(pp.acceptedSpot);
        // A foul by the defence on a touchdown enters neither branch, so it is declined and the
        // score stands.
        if (!off && !touchdown) {
            if (fumbleLost) d = 2;
            if (gainOfAccepting > 0) {
                d = 2;
            } else if (pp.acceptedDown < pp.declinedDown) {
                // Here accepting gives back yards for an earlier down. Suppose the play left 2nd
                // and 4 and accepting gives 1st and 10 six yards further back: the down is not
                // past 2, 10 is not under 2, and 6 is not under 5, so the foul is declined.
                if (pp.declinedDown > 2) d = 2;
                if (pp.acceptedToGo < pp.declinedToGo / 2) d = 2;
                if (-gainOfAccepting < 5) d = 2;
            }
        } else if (off) {
            if (touchdown) d = 2;
            if (pp.safetyInvolved) d = 2;
            // After a lost fumble or an interception the defence keeps the ball by declining, so
            // these tests are skipped.
            if (!fumbleLost && !intercepted && gainOfAccepting < 0) {
                if (-gainOfAccepting > 9) d = 2;
                if (pp.declinedDown <= pp.acceptedDown) d = 2;
                // Accepts when the distance grows by more than 60 percent: if declining leaves 10
                // to go, 17 is enough and 16 is not.
                if (pp.acceptedToGo > static_cast<int>(pp.declinedToGo * 1.6)) d = 2;
                // Can undo an acceptance when declining uses up a down. Take an incompletion on
                // 3rd and 8 with a 5 yard foul: 13 to go exceeds 12, so d becomes 2, but declining
                // leaves 4th down and the yards are under 6, so d returns to 0.
                if (pp.declinedDown > pp.acceptedDown && pp.safetyInvolved == 0) {
                    if (pp.declinedDown == 5) d = 0;
                    if (pp.declinedDown == 4 && (goal(pp.declinedSpot) > 30 || pp.yards < 6)) d = 0;
                    if (pp.declinedDown < 4 && pp.yards < 6 && goal(pp.declinedSpot) > 50) d = 0;
                }
            }
        }
        // The tests above use 2 for any acceptance. Keeping the play as well is reserved for class
        // 2 fouls; for the others the play is void.
        if (GetPenaltyClass(code) != 2 && d == 2) d = 1;
        break;
    }
    }
    *word = d;
}

// Completes the text that AssessPenalty began, so the decision must be final. The text is shown
// and logged before both buffers are emptied, which keeps it out of the next line.
void CGameWindowDlg::PrintPenaltyDecision(int decision) {
    if (!m_buildText) return;
    APPEND(m_penaltyText, decision == 0 ? " Penalty was declined.\r\n" : "\r\n");
    Show(*this, m_penaltyText);
    APPEND(m_logLine, m_penaltyText);
    WriteLogLine();
    m_logLine[0] = 0;
    m_penaltyText[0] = 0;
}

// Commits the accepted outcome to the game. It takes m_possession as the side that was on offence,
// so it has to run before the play's own result can hand the ball over.
void CGameWindowDlg::EnforcePenalty() {
    const PendingPenalty& pp = m_pendingPenalty;
    const int off = m_possession, def = 1 - m_possession;
    auto chargeFoul = [&](int side) {
        m_totals[side][kTotPenalties] += 1;
        m_totals[side][kTotPenaltyYards] += pp.yards;
    };
    // A safety replaces the normal enforcement: the defence gets two points and the free kick is
    // set up, and the early return leaves the staged spot, down and distance unused.
    if (pp.safety) {
        scoring::ScoringPrefix(*this, def);
        Box(*this,
            pp.code == 3 ? "Safety, holding called in the end zone.\r\n"
                         : "Safety, intentional grounding called in the end zone.\r\n");
        WriteBoxLine(m_logLine);
        scoring::AddPoints(*this, def, 2);
        chargeFoul(off);
        SetUpSafetyKick();
        m_drivePlays += 1;
        m_driveYards -= pp.yards;
        m_driveResult = kDriveSafety;  // the drive ends in the safety like any other
        return;
    }
    // Fouls on kicks, apart from the two against the kicker, do not count towards the drive.
    // Otherwise a foul by the defence adds its yards and one by the offence takes them away.
    if (pp.code < 40 || pp.code == 42 || pp.code == 43) {
        if (pp.penaltyClass == 2) m_drivePlays += 1;
        m_driveYards += pp.defensiveFoul ? pp.yards : -pp.yards;
    }
    if (pp.untimedDown) {
        // Puts one second back on an expired clock so that there is time for the extra play.
        m_seconds = 1;
        m_untimedDown = 1;
        m_untimedSecond = 1;
    }
    // Keeps the ball on the field of play: an accepted spot of 0 becomes 1 and 100 becomes 99.
    m_ballSpot = pp.acceptedSpot < 1 ? 1 : pp.acceptedSpot > 99 ? 99 : pp.acceptedSpot;
    m_down = pp.acceptedDown;
    m_toGo = pp.acceptedToGo;
    if (pp.offensiveFoul) {
        chargeFoul(off);
    } else {
        if (pp.firstDownByPenalty) {
            // Credits the offence with the first down here, because the code that applies a voided
            // play does not run.
            m_totals[off][kTotFirstDowns] += 1;
            m_seriesMark = 1;
        }
        chargeFoul(def);
    }
}

// Returns true when the driver can go on, either without a foul or with the decision already in
// the word, and false when the user has been asked.
bool CGameWindowDlg::PenaltyBranch(int kind) {
    int* word = PenaltyWord(kind);
    if (*word <= 0) return true;
    StagePendingPenalty(kind);
    const int s = SnapSide(kind);
    const bool defFoul = m_pendingPenalty.defensiveFoul == 1, offFoul = m_pendingPenalty.offensiveFoul == 1;
    // The user chooses when his team is the offended one: the defence fouled and his side had the
    // snap, or the offence fouled and it did not. A user on side 0 is asked about an offensive
    // foul when side 1 snapped.
    const bool usersChoice = m_userCallsPlays == 1 && m_watched == 1 &&
        ((m_userTeamIsSide0 == 1 && ((defFoul && s == 0) || (offFoul && s == 1))) ||
         (m_userTeamIsSide1 == 1 && ((defFoul && s == 1) || (offFoul && s == 0))));
    if (usersChoice) {
        // Records which kind of play is waiting before the window is repainted and the question
        // shown. The word still holds the foul code at this point and must be replaced by the
        // choice before the play resumes.
        m_penaltyPending = kind;
        Hooks().Repaint(*this);
        Hooks().ShowPenaltyChoice(*this);
        return false;
    }
    DecidePenalty(kind);
    // The word is read again after DecidePenalty, so what is printed is the decision and not the
    // foul code.
    PrintPenaltyDecision(*word);
    return true;
}

// Finishes a play that was held up by the user's choice. The pending mark is cleared before the
// end of the period is checked, and the step timer stays off while a user's try is pending.
void CGameWindowDlg::FinishAfterPenaltyChoice() {
    ReportTimeOut();
    MarkGameParticipants();
    CheckInjuries();
    m_penaltyPending = 0;
    CheckEndOfPeriod();
    if (m_userTryPending != 1) Hooks().StartStepTimer(*this, m_timerMs);
}
