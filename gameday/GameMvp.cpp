// The game's most valuable player: every dressed player's performance score, his hall-of-fame
// credit, the MVP's popularity and the MVP line of the window, the log and the box score.
#include <cstdio>

#include "engine/GameWindowDlg.h"
#include "gameday/PostGame.h"

namespace {
// The winners' margin in the MVP race. It is added to each winning player's score before the pick
// and taken off after it.
const int kWinBonus = 150;
const int kHallOfFameCap = 32767;
}  // namespace

// Turns one roster entry's statistics into a single number, which can be negative. Each fraction
// is cut off on its own: 87 rushing yards, 20 attempts and a touchdown give 130 + 30 + 35 = 195.
int PostGame::PerformanceScore(const GameRosterEntry& e) {
    int s = 0;
    s += e[kRushYards] * 3 / 2;
    s += e[kRushAttempts] * 3 / 2;
    s += 35 * e[kRushTouchdowns];
    s += 5 * e[kReceptions];
    s += 2 * e[kReceivingYards];
    s -= 5 * e[kDrops];
    s -= 2 * e[kCompletionsAllowed];
    s += 40 * e[kReceivingTouchdowns];
    s += 60 * e[kPuntReturnTouchdowns];
    s += 60 * e[kKickReturnTouchdowns];
    s -= 35 * e[kFumbles];
    s += 10 * e[kFumblesRecovered];
    s += 60 * e[kMiscTouchdowns];
    s += 10 * e[kSacksTenths];
    s += 45 * e[kInterceptions];
    s += 70 * e[kInterceptionTouchdowns];
    s += 80 * e[kFieldGoalsMade];
    s -= 40 * (e[kFieldGoalsAttempted] - e[kFieldGoalsMade]);
    s += e[kPuntYards] / 5;
    s += 25 * e[kPuntsInside20];
    s += 18 * e[kTackles];
    s += 7 * e[kAssists];
    s += 25 * e[kPassesDefensed];
    s += 12 * e[kHurries];
    s += e[kPassYards] * 5 / 8;  // yards / 1.6
    s += 45 * e[kPassTouchdowns];
    s -= 55 * e[kPassInterceptions];
    s += 9 * e[kPassCompletions];
    // Incompletions cost what completions earn, so 20 of 30 brings 180 - 90 = 90.
    s -= 9 * (e[kPassAttempts] - e[kPassCompletions]);
    s += 45 * e[kKeyRunBlocks];
    s += 10 * (e[kRunBlockOpportunities] - e[kKeyRunBlocks]);
    s -= 40 * e[kSacksAllowed];
    s += e[kInterceptionReturnYards] * 2 / 5;
    return s;
}

void CGameWindowDlg::ChooseGameMvp() {
    // A tie leaves -1, which matches neither side, so nobody gets the bonus.
    const int winner = m_score[0] > m_score[1] ? 0 : m_score[1] > m_score[0] ? 1 : -1;
    for (int e = 0; e < 92; ++e) {
        GameRosterEntry& E = m_roster[e];
        if (E[kPlayer] < 0) continue;
        E[kDepthChartFlag] = 0;
        E[kGameScore] = PostGame::PerformanceScore(E);
        // The credit is a tenth of the score before the win bonus, so 195 adds 19 whether he won
        // or lost. A negative score lowers the credit.
        int points = PW(E[kPlayer], 40) + E[kGameScore] / 10;
        SetPW(E[kPlayer], 40, points > kHallOfFameCap ? kHallOfFameCap : points);
        if (EntrySide(e) == winner) E[kGameScore] += kWinBonus;
    }

    // The greatest score above 0; the earlier entry on equal scores. With none, entry 0 is
    // named, or the first dressed player when entry 0 is empty, so the MVP is always a player.
    int mvp = -1, best = 0;
    for (int e = 0; e < 92; ++e)
        if (m_roster[e][kPlayer] >= 0 && m_roster[e][kGameScore] > best) {
            best = m_roster[e][kGameScore];
            mvp = e;
        }
    if (mvp < 0)
        for (int e = 0; e < 92 && mvp < 0; ++e)
            if (m_roster[e][kPlayer] >= 0) mvp = e;

    for (int e = 0; e < 92; ++e) {
        GameRosterEntry& E = m_roster[e];
        if (E[kPlayer] < 0) continue;
        // The scores left in the roster differ from those compared above. A winning linebacker
        // with 195 competes at 345 and goes back to 195, while a winning running back ends at 345
        // again. Since the pick is already made, the 150 for these two groups cannot change the
        // MVP.
        if (EntrySide(e) == winner) E[kGameScore] -= kWinBonus;
        if (E[kPositionGroup] == kGroupQB || E[kPositionGroup] == kGroupRB) E[kGameScore] += kWinBonus;
    }

    // Reached only when no entry holds a player; popularity and the texts then stay untouched.
    if (mvp < 0) {
        m_gameMvp = -1;
        return;
    }
    const int player = m_roster[mvp][kPlayer];
    m_gameMvp = player;
    // Popularity stops at 100: 98 plus a roll of 4 is stored as 100.
    int popularity = PW(player, 34) + m_logic.RandomRange(1, 4);
    SetPW(player, 34, popularity > 100 ? 100 : popularity);

    // The one line buffer is reused for three pieces of text, so each must be passed on before the
    // next SET_TEXT overwrites it. The "!" line goes to the log and the box score but not to the
    // play text.
    SET_TEXT(m_logLine, "\r\n");
    APPEND(m_playText, m_logLine);
    PostGame::PutLog(*this, m_logLine);
    PostGame::PutBox(*this, m_logLine);
    SET_TEXT(m_logLine, "!");
    PostGame::PutLog(*this, m_logLine);
    PostGame::PutBox(*this, m_logLine);
    char first[19], last[21];
    SET_TEXT(m_logLine, "Game MVP: ");
    APPEND(m_logLine, m_sideAbbrev[EntrySide(mvp)]);
    APPEND(m_logLine, " ");
    APPEND_INT(m_logLine, m_roster[mvp][kUniform]);
    APPEND(m_logLine, " ");
    APPEND(m_logLine, FirstName(player, first));
    APPEND(m_logLine, " ");
    APPEND(m_logLine, LastName(player, last));
    APPEND(m_logLine, "\r\n");
    APPEND(m_playText, m_logLine);
    PostGame::PutLog(*this, m_logLine);
    PostGame::PutBox(*this, m_logLine);
    m_logLine[0] = 0;
}
