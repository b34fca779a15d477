// The defence's call, the blitzers, the defence's read of the play and the coaching edges.
#include "engine/GameWindowDlg.h"
#include "engine/RunningTotals.h"
#include "engine/Situations.h"
#include "engine/SideCoach.h"
#include "engine/TeamWords.h"

#include <cstdlib>

namespace {
// Decides how the defence meets the coming play: personnel, coverage, aggressiveness, blitzers and
// double team, then how well it reads the play. AssignDefensivePersonnel is the entry; it either
// makes the call from the team's plan or completes the user's, and both ways end in
// AssignDefenders. ComputeDefensiveRead then sets m_defenseRead from how often the offence has
// repeated itself, and ApplyOffensiveCoaching adjusts it. LogDefensiveCall puts the finished call
// into words.
const int kBlitzSlot43[10] = {4, 4, 5, 5, 6, 6, 7, 8, 9, 10};
// Blitz choices 0 to 9 as lineup slots. Choices 0 and 1, and 4 and 5, share a slot in both fronts,
// 2 and 3 only in the 43; DrawBlitzers keeps such a pair from being drawn together.
const int kBlitzSlot34[10] = {3, 3, 4, 5, 6, 6, 7, 8, 9, 10};
// By play type 0 to 7: each use beyond the threshold adds one to the read. Ten passes of type 0
// against a threshold of 8 add 2.
const int kPassThreshold[8] = {8, 11, 11, 9, 6, 5, 4, 3};
const int kRunThreshold[8] = {4, 4, 6, 7, 7, 6, 4, 4};

int CoachingEdge(int motivation, int own, int other, int period) {
    // Selects in place of tests, as the score moves from play to play: trailing late or level in
    // the first quarter (never both) doubles, a late game decided by more than 14 points wipes.
    const bool doubled = ((own < other) & (period >= 4)) | ((own == other) & (period == 1));
    const bool decided = (std::abs(own - other) > 14) & (period >= 4);
    const int v = doubled ? 2 * motivation : motivation;
    // A motivation of 60 gives 5, or 10 when doubled. The wipe comes last, so a side trailing by
    // 15 in the fourth quarter gets 0 although it was doubled.
    return decided ? 0 : v / 12;
}
}  // namespace

// The call, the blitzers, the read and the coaching are flattened into the one step of every
// snap that runs them, in place of a call and a frame each.
__attribute__((flatten)) void CGameWindowDlg::AssignDefensivePersonnel() {
    // Kicking plays need only a return unit; they skip the call and the read, and m_defenseRead
    // keeps its earlier value.
    if (m_playKind == 1 || m_playKind == 3) {
        if (m_playKind == 1) AssignPuntReturnUnit();
        if (m_kickoffPending) AssignKickReturnUnit();
        return;
    }
    if (m_userCalledDefense) CompleteUserDefense();
    else CallDefensivePlay();
    // The read must come first: it sets m_defenseRead afresh, and the offence's coaching then
    // works on that value.
    ComputeDefensiveRead();
    ApplyOffensiveCoaching();
    if (m_kickoffPending) AssignKickReturnUnit();
}

void CGameWindowDlg::CallDefensivePlay() {
    const int off = m_possession, def = 1 - m_possession;
    const int team = m_sideTeam[def];
    const int Md = m_score[def] - m_score[off];
    const int D = GoalDistance();
    const int P = m_period, m = m_minutes, s = m_seconds, d = m_down, t = m_toGo;
    // The team's words, and those of the situation's plan, found once for the call (a side
    // without a team reads the zero record, as TW would answer).
    const std::int32_t* const teamWords = TeamWords(team);
    // Each situation has its own block of 34 words, starting at word 524 of the team's record;
    // word(k) below counts from the start of that block.
    const std::int32_t* const plan = teamWords + 524 + 34 * situations::DefensiveSituation(*this);
    auto word = [plan](int k) { return plan[k]; };

    m_personnel = 0;
    m_fourThreeFront = teamWords[TeamWord::kFourThreeFront];
    int prevent = 0, shortCode = 0;
    if (P == 4 && D >= 9) {
        // Late in the game, with at least 9 to the goal, a lead of 14 asks for the deepest
        // protection and any lead in the last minute for the lighter one.
        if (m < 3 && Md >= 14) prevent = 3;
        if (m < 1 && Md >= 1 && prevent == 0) prevent = 2;
        if (m < 2 && Md < 0) shortCode = 2;
    }
    if (P == 2 && D >= 9 && m < 1 && s < 30) prevent = 2;
    // shortCode has one effect here: the run-or-pass guess is skipped, so neither is expected.
    if (d >= 3 && t < 3) shortCode = 3;

    int down = d < 1 ? 1 : d > 4 ? 4 : d;
    // The first 16 words are run percentages, four distances for each down. Third down in bucket 1
    // reads word 9; a value of 60 expects a run on draws 0 to 59.
    int runPct = word(4 * (down - 1) + DistanceBucket(t));
    bool passExpected = false, runExpected = false;
    if (prevent == 0 && shortCode == 0) {
        if (m_logic.RandomRange(0, 99) >= runPct) passExpected = true;
        else runExpected = true;
    }
    const int c = m_logic.RandomRange(0, 99);
    // Four shares cover coverages 0 to 3 and the remainder falls to 4. Shares of 30, 20, 20 and 20
    // with c = 75 give totals of 30, 50, 70 and 90, so coverage 3.
    m_coverage = FirstTotalAbove<4>(plan + 19, c, 4);
    m_runAggressive = m_passAggressive = 0;
    for (int& b : m_blitzer) b = 0;
    if (runExpected) m_runAggressive = m_logic.RandomRange(0, 99) < 50 ? 1 : 0;
    if (prevent == 3) {
        m_personnel = 2;
        if (m_logic.RandomRange(0, 99) < 55) {
            m_coverage = 3;
            m_personnel = 3;
            m_passAggressive = 1;
        }
    }
    if (prevent == 2) {
        m_personnel = 1;
        m_passAggressive = 1;
        if (m_logic.RandomRange(0, 99) < word(18) * 142 / 100) m_personnel = 2;
    }
    if (passExpected) {
        bool long3 = d >= 3 && t >= 3;
        // The plan's share is scaled up on third or fourth down and cut otherwise: 40 becomes 56
        // or 30. The dime draw follows and replaces nickel when both succeed.
        if (m_logic.RandomRange(0, 99) < word(17) * (long3 ? 140 : 75) / 100) m_personnel = 1;
        if (m_logic.RandomRange(0, 99) < word(18) * (long3 ? 65 : 25) / 100) m_personnel = 2;
    }
    // A word of 50 gives 20, and nickel raises it to 40. Prevent personnel adds 100, which makes
    // the draw certain.
    int chance = passExpected ? static_cast<int>(word(25) / 2.5) : 0;
    if (m_personnel == 1) chance += 20;
    if (m_personnel == 2) chance += 40;
    if (m_personnel == 3) chance += 100;
    if (m_logic.RandomRange(0, 99) < chance) m_passAggressive = 1;

    int wanted = 0;
    if (m_runAggressive == 0) {
        // Each further blitzer depends on the one before. With both words at 50 the chances are 31
        // for the first, 20 for a second after it and 5 for a third after that.
        if (m_logic.RandomRange(0, 99) < static_cast<int>(word(26) * 0.62)) {
            wanted = 1;
            int c2 = word(27) * 40 / 100;
            if (m_logic.RandomRange(0, 99) < c2) {
                wanted = 2;
                if (m_logic.RandomRange(0, 99) < c2 - 15) wanted = 3;
            }
        }
        DrawBlitzers(wanted);
    }
    m_blitzCount = 0;
    // Counted from the flags and not taken from wanted, because DrawBlitzers may give up before it
    // has found them all.
    if (wanted > 0)  // else the blitzers were cleared above and none was drawn
        for (int b : m_blitzer) m_blitzCount += b ? 1 : 0;
    m_defensiveEmphasis = (prevent != 0 || passExpected) ? 1 : 0;

    m_doubleTeam = 0;
    m_doubleTeamSlot = 0;
    if (m_blitzCount < 2 && (prevent != 0 || passExpected)) {
        // Steeper from 50 up: 40 gives 20, 50 gives 25 and 70 gives 55. The draw has 106 values,
        // so even 100 is not certain.
        auto dchance = [](int w) { return w >= 50 ? static_cast<int>((w - 50) * 1.5) + 25 : w / 2; };
        int kind = 0;
        if (m_logic.RandomRange(0, 105) < dchance(word(29))) kind = 1;
        else if (m_logic.RandomRange(0, 105) < dchance(word(30))) kind = 2;
        if (kind) {
            // With word 28 set, slots 4 and 5 change places when the man in slot 5 is the better
            // route runner. Kind 1 then covers slot 5 and kind 2 slot 4.
            int swap = (word(28) == 1 &&
                        GetEffectiveRating(0, 5, kAttrRouteRunning) > GetEffectiveRating(0, 4, kAttrRouteRunning))
                ? 1
                : 0;
            m_doubleTeam = kind;
            m_doubleTeamSlot = kind == 1 ? 4 + swap : (swap ? 4 : 5);
        }
    }
    AssignDefenders();
}

void CGameWindowDlg::DrawBlitzers(int count) {
    if (count <= 0) return;  // most plays send nobody: no odds to weigh
    const std::int32_t* const words = TeamWords(m_sideTeam[1 - m_possession]);
    int weight[10];
    // The added 5 keeps a choice with a share of 0 in the draw.
    for (int k = 0; k < 10; ++k) weight[k] = words[TeamWord::BlitzShare(k)] + 5;
    if (m_fourThreeFront == 1) weight[3] = 0;
    for (int k = 0; k < 10; ++k)
        if (m_blitzer[k]) weight[k] = 0;
    for (int n = 0; n < count; ++n) {
        // A man already drawn keeps his weight and may come up again, which costs a try. After 101
        // tries the blitzer is left out, so the loop cannot hang.
        for (int tries = 0; tries < 101; ++tries) {
            int total = 0;
            for (int w : weight) total += w;
            const int x = m_logic.RandomRange(0, total - 1);
            const int cand = FirstTotalAbove<10>(weight, x, 9);
            if (m_blitzer[cand]) continue;
            m_blitzer[cand] = 1;
            // The partner stands in the same lineup slot, so its weight goes to 0 and one man is
            // not sent twice.
            if (cand == 0 || cand == 1) weight[1 - cand] = 0;
            if (cand == 4 || cand == 5) weight[9 - cand] = 0;
            break;
        }
    }
}

void CGameWindowDlg::CompleteUserDefense() {
    m_fourThreeFront = TW(m_sideTeam[1 - m_possession], TeamWord::kFourThreeFront);
    for (int& b : m_blitzer) b = 0;
    // The user chooses how many blitz and the team's own shares choose who. The flags must be
    // cleared first, as DrawBlitzers adds to those already set.
    DrawBlitzers(m_blitzCount);
    AssignDefenders();
}

void CGameWindowDlg::ComputeDefensiveRead() {
    const int off = m_possession, def = 1 - m_possession;
    const CoachRecord& coach = CoachRecordOf(*this, m_sideCoach[def]);
    m_defenseRead = 0;
    m_coachingEdge[def] = CoachingEdge(coach.Motivation(), m_score[def], m_score[off], m_period);
    // The coaching edge is set before this return, so it holds for plays without a read too. The
    // check also keeps m_playType inside the eight-entry tables.
    if (m_playKind != 0 || m_playType >= 8 || m_playType < 0) return;
    int read = 1;
    int fu = (m_formation >= 0 && m_formation < 18) ? m_formationUses[off][m_formation] : 0;
    // A formation counts from its eleventh use: 11 uses add 1 and 13 add 2.
    if (fu > 10) read += (fu - 9) / 2;
    if (m_passCall == 1) {
        int u = m_passDistanceUses[off][m_playType];
        if (u > kPassThreshold[m_playType]) read += u - kPassThreshold[m_playType];
        if (m_backPasses[off] > 14) read += (m_backPasses[off] - 13) / 2;
    } else {
        int u = m_runDirectionUses[off][m_playType];
        if (u > kRunThreshold[m_playType]) read += u - kRunThreshold[m_playType];
        if (m_finesseRun == 1) {
            bool outside = m_playType == 0 || m_playType == 7;
            // Finesse runs wear out sooner outside: a third outside run adds 2 and a fourth 4,
            // while the fourth inside run adds 1.
            if (!outside && m_finesseInsideRuns[off] >= 4) read += m_finesseInsideRuns[off] - 3;
            if (outside && m_finesseOutsideRuns[off] >= 3) read += 2 * m_finesseOutsideRuns[off] - 4;
        }
    }
    int p = coach.DefensivePlaycalling();
    if (m_logic.RandomRange(0, 99) < static_cast<int>(p / 1.6)) read -= 1;
    if (read > 3 && m_logic.RandomRange(0, 99) < p) read -= 1;
    // Late in the game the read is halved and rounded down, so 3 becomes 1 and 1 becomes 0.
    if (m_period >= 5 || (m_period == 4 && m_minutes < 2)) read /= 2;
    m_defenseRead = read;
}

void CGameWindowDlg::ApplyOffensiveCoaching() {
    const int off = m_possession, def = 1 - m_possession;
    const CoachRecord& coach = CoachRecordOf(*this, m_sideCoach[off]);
    m_coachingEdge[off] = CoachingEdge(coach.Motivation(), m_score[off], m_score[def], m_period);
    int o = coach.OffensivePlaycalling();
    // One draw serves all three tests. With o = 60 and r = 10 a read of 4 drops to 3 and then to
    // 2; with r = 40 a read of 0 is lifted to 1. A final 0 therefore needs r below 31.
    int r = m_logic.RandomRange(0, 99);
    if (r < o / 3) m_defenseRead -= 1;
    if (m_defenseRead > 2 && r < o) m_defenseRead -= 1;
    if (m_defenseRead < 1 && r >= 31) m_defenseRead = 1;
    if (m_defenseRead < 0) m_defenseRead = 0;
}

char* CGameWindowDlg::LogDefensiveCall() {
    static const char* const kPersonnel[5] = {"", "Nickel Personnel, ", "Dime Personnel, ", "Prevent Personnel, ",
                                              "Goal-Line Personnel, "};
    static const char* const kCoverage[5] = {"Man-to-Man (Loose), ", "Man-to-Man (Bump & Run), ", "2-Deep Zone, ",
                                             "3-Deep Zone, ", "4-Deep Zone, "};
    SET_TEXT(m_logLine, "Defense: ");
    APPEND(m_logLine, m_fourThreeFront == 1 ? "43 Alignment, " : "34 Alignment, ");
    if (m_personnel >= 0 && m_personnel < 5) APPEND(m_logLine, kPersonnel[m_personnel]);
    if (m_coverage >= 0 && m_coverage < 5) APPEND(m_logLine, kCoverage[m_coverage]);
    if (m_defensiveEmphasis == 0) APPEND(m_logLine, m_runAggressive ? "Run - Aggressive. " : "Run - Normal. ");
    else if (m_defensiveEmphasis == 1) APPEND(m_logLine, m_passAggressive ? "Pass - Aggressive. " : "Pass - Normal. ");
    else APPEND(m_logLine, "Straight Up.");
    bool first = true;
    for (int k = 0; k < 10; ++k) {
        if (!m_blitzer[k]) continue;
        APPEND(m_logLine, first ? " Blitzing: " : ", ");
        first = false;
        // The table must match the front the blitzers were drawn for, or the line would name the
        // wrong men. An entry that is not valid prints number 0.
        int e = m_defenseLineup[m_fourThreeFront == 1 ? kBlitzSlot43[k] : kBlitzSlot34[k]];
        char name[21];
        APPEND_INT(m_logLine, ValidEntry(e) ? m_roster[e][kUniform] : 0);
        APPEND(m_logLine, " ");
        APPEND(m_logLine, LastName(ValidEntry(e) ? m_roster[e][kPlayer] : -1, name));
    }
    if (!first) APPEND(m_logLine, ".");
    APPEND(m_logLine, "\r\n");
    // The line is always built in m_logLine, but it joins the play text only when text is shown;
    // the play text is returned either way.
    if (m_showText) APPEND(m_playText, m_logLine);
    return m_playText;
}
