// The single-game record book after a regular-season or playoff game, and the small text and
// file helpers the post-game routines share.
#include <cstdio>
#include <cstdlib>

#include "engine/GameWindowDlg.h"
#include "gameday/PostGame.h"
#include "gameday/RecordBookRules.h"

namespace PostGame {

RecordBook* Book(CGameWindowDlg& g, int plane) {
    return plane >= 1 && plane <= 7 ? g.m_pRecordBook[plane - 1] : nullptr;
}

namespace {
// Most values of a game are no record: the quick test Add makes first (above the twentieth
// rank), here without the call, for a plane, scope and category the book has.
bool Enters(RecordBook& book, int plane, int scope, int category, int value) {
    if (plane < 1 || plane > RecordBook::kPlanes || category < 0 || category >= RecordBook::kCategories[plane - 1] ||
        scope < 0 || scope >= RecordBook::kScopes)
        return true;  // Add refuses it
    const int valueRow = plane <= 4 ? RecordBookRules::kValueRow : 0;  // individual planes 1-4
    return value > book.Cell(plane - 1, scope, category, valueRow, RecordBook::kRanks - 1);
}
}  // namespace

void OfferSingleGameRecords(CGameWindowDlg& g, int individualPlane, int teamPlane) {
    using namespace RecordBookRules;
    const int year = g.m_pLeagueState ? g.m_pLeagueState->Year() : 0;
    if (RecordBook* book = Book(g, individualPlane)) {
        for (int e = 0; e < 92; ++e) {
            const GameRosterEntry& E = g.m_roster[e];
            const int p = E[kPlayer];
            if (p < 0 || p >= g.PlayerCount()) continue;
            const int side = g.EntrySide(e);
            const bool qb = E[kPositionGroup] == kGroupQB;
            const int values[17] = {
                E[kPassAttempts],
                E[kPassCompletions],
                E[kPassYards],
                E[kPassTouchdowns],
                E[kRushAttempts],
                E[kRushYards],
                E[kRushTouchdowns],
                E[kReceptions],
                E[kReceivingYards],
                E[kReceivingTouchdowns],
                E[kInterceptions],
                E[kTackles],
                E[kSacksTenths],
                E[kFieldGoalsMade],
                E[kKeyRunBlocks],
                qb ? 0 : E[kTargets],
                qb ? 0 : E[kPassesDefensed],
            };
            // The names are taken only for a value that enters the book: most enter none.
            char last[21], first[19];
            bool named = false;
            Candidate c;
            c.rows[0] = year;
            c.rows[1] = g.m_sideTeam[side];
            c.rows[2] = g.m_sideTeam[1 - side];
            int scopes[2];
            const int n = IndividualScopes(g.PW(p, 9), scopes);
            // The twentieth rank of each scope's first category; the others follow a category
            // apart. Read as the book stands, so that an entry just made counts. A scope's
            // categories are walked together: an entry in one scope touches no cell of another.
            const bool bookedPlane = individualPlane >= 1 && individualPlane <= 4;  // 17 categories or more
            const int categoryCells = bookedPlane ? RecordBook::kRows[individualPlane - 1] * RecordBook::kRanks : 0;
            for (int s = 0; s < n; ++s) {
                const int32_t* lastRank =
                    bookedPlane ? &book->Cell(individualPlane - 1, scopes[s], 0, kValueRow, RecordBook::kRanks - 1)
                                : nullptr;
                for (int category = 0; category < 17; ++category) {
                    const bool enters = lastRank ? values[category] > lastRank[category * categoryCells]
                                                 : Enters(*book, individualPlane, scopes[s], category, values[category]);
                    if (!enters) continue;
                    if (!named) {
                        c.lastName = g.LastName(p, last);
                        c.firstName = g.FirstName(p, first);
                        named = true;
                    }
                    c.value = values[category];
                    Add(*book, individualPlane, scopes[s], category, c);
                }
            }
        }
    }
    if (RecordBook* book = Book(g, teamPlane)) {
        for (int side = 0; side < 2; ++side) {
            const int* own = g.m_totals[side];
            const int* opp = g.m_totals[1 - side];
            const int values[10] = {
                g.m_score[side],
                20000 - g.m_score[1 - side],
                own[kTotPassYards],
                20000 - opp[kTotPassYards],
                own[kTotRushYards],
                20000 - opp[kTotRushYards],
                own[kTotPassYards] + own[kTotRushYards],
                20000 - (opp[kTotPassYards] + opp[kTotRushYards]),
                own[kTotPassAttempts],
                own[kTotRushAttempts],
            };
            const int team = g.m_sideTeam[side];
            Candidate c;
            c.rows[0] = year;
            c.rows[1] = team;
            c.rows[2] = g.m_sideTeam[1 - side];
            for (int category = 0; category < 10; ++category) {
                c.value = values[category];
                if (team >= 0 && team < kLeagueScope && Enters(*book, teamPlane, team, category, c.value))
                    Add(*book, teamPlane, team, category, c);
                if (Enters(*book, teamPlane, kLeagueScope, category, c.value))
                    Add(*book, teamPlane, kLeagueScope, category, c);
            }
        }
    }
}

void PutLog(CGameWindowDlg& g, const char* text) {
    if (g.m_writeLog == 1 && g.m_logFile) g.m_logic.PutString(text, g.m_logFile);
}

void PutBox(CGameWindowDlg& g, const char* text) {
    if (g.m_writeBox == 1 && g.m_boxFile) g.m_logic.PutString(text, g.m_boxFile);
}

// The whole part and the tenth as "%lld.%lld" writes them (a box score writes dozens of them,
// so without the C library's formatter); "-0.5" keeps the sign a whole part of 0 loses.
char* PutAverage(char* out, int total, int count) {
    const long long v = count == 0 ? 0 : static_cast<long long>(total) * 10 / count;
    char* p = out;
    if (v < 0 && v > -10) *p++ = '-';
    const long long whole = v / 10;
    unsigned long long u =
        whole < 0 ? 0ull - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
    if (whole < 0) *p++ = '-';
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    while (n > 0) *p++ = digits[--n];
    *p++ = '.';
    *p++ = static_cast<char>('0' + std::llabs(v % 10));
    *p = 0;
    return p;
}

void AppendAverage(char* buf, size_t size, int total, int count) {
    char text[kAverageChars];
    PutAverage(text, total, count);
    CGameWindowDlg::AppendText(buf, size, text);
}

void AppendTenths(char* buf, size_t size, int tenths) { AppendAverage(buf, size, tenths, 10); }

void AppendCrowd(char* buf, size_t size, int hundreds, bool shortForm) {
    char text[32];
    if (shortForm && hundreds <= 9 && hundreds >= 0) std::snprintf(text, sizeof text, "%d00", hundreds);
    else std::snprintf(text, sizeof text, "%d,%d00", hundreds / 10, std::abs(hundreds % 10));
    CGameWindowDlg::AppendText(buf, size, text);
}

}  // namespace PostGame
