/*
 * Builds a complete two-team league in memory and takes a game window through single plays on it.
 * The constructor fills the records, then gives the window raw pointers into the fixture's own
 * vectors, so these must not be resized while the window lives. Roster entries 0 to 45 belong to
 * side 0 and 46 to 91 to side 1, and the depth charts name players by these numbers. Side 0 moves
 * towards spot 0, side 1 towards spot 100. For a play set up by hand, Situation comes first, then
 * RunSnap or KickSnap; PlayRun does a whole run by itself.
 */
#include "GameFixture.h"

#include <cstdio>
#include <cstdlib>

#include "league/Random.h"

namespace {
// Position codes of one side's 46 players, in roster order.
const int kLayout[46] = {1,  1,  1,  2,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9,  9,  10, 10, 11,
                         11, 12, 13, 14, 14, 15, 15, 17, 17, 18, 18, 19, 19, 21, 21, 23, 23, 24, 24, 25, 25, 26, 27};
// Several codes share a group: the tackles, 7 and 11, both give 8, and the guards, 8 and 10, both
// give 7. Nothing checks the range, so pos must lie between 0 and 27.
int GroupOf(int pos) {
    static const int g[28] = {0,  1,  2,  3,  4,  5,  5,  8,  7,  6,  7,  8,  9,  10,
                              11, 12, 12, 12, 11, 14, 13, 13, 13, 14, 15, 15, 16, 16};
    return g[pos];
}
}  // namespace

GameFixture::GameFixture(unsigned seed) {
    // Seeding comes before the window is built, so a random number drawn during the setup already
    // depends on the seed.
    SeedRandom(seed);
    state = std::make_unique<LeagueState>();
    state->Clear();
    state->w[2] = 10;  // a regular-season week
    state->w[7] = 20;  // the user's team does not play
    counts.Clear();
    // These two must agree with the vectors: 92 players and 3 injury types.
    counts.w[1] = 92;
    counts.w[11] = 3;
    players.resize(92);
    lastNames.resize(92);
    firstNames.resize(92);
    teams.resize(2);
    coaches.resize(2);
    injuryTypes.resize(3);
    int qbCount = 0;
    for (int p = 0; p < 92; ++p) {
        PlayerRecord& r = players[p];
        r.Clear();
        // Player 50, for example, is on side 1 at layout index 4, which gives position code 2 and
        // uniform number 5.
        int side = p / 46, pos = kLayout[p % 46];
        r.w[0] = 1000 + p;
        r.w[1] = p % 46 + 1;
        r.w[5] = pos;
        r.w[6] = GroupOf(pos);
        r.w[9] = side;
        r.w[12] = 4;
        r.w[27] = 50;
        r.w[38] = 500;
        // Codes run from 1 to 27, so this word lies between 68 and 94, just below the block from
        // 95 that the next loop fills.
        r.w[67 + pos] = 80;
        for (int a = 95; a <= 131; ++a) r.w[a] = 500;
        r.w[237] = -1;
        // Word 237 links a player to his quarterback record by index: 0 to 2 for side 0, 3 to 5
        // for side 1. Everyone else keeps -1.
        if (pos == 1) {
            QuarterbackRecord q;
            q.Clear();
            for (int a = 0; a <= 12; ++a) q.w[a] = 500;
            q.w[13] = 2;
            for (int f = 19; f <= 35; ++f) q.w[f] = 1;
            quarterbacks.push_back(q);
            r.w[237] = qbCount++;
        }
        char name[24];
        std::snprintf(name, sizeof name, "Last%02d", p);
        lastNames[p].Set(name);
        std::snprintf(name, sizeof name, "First%02d", p);
        firstNames[p].Set(name);
    }
    for (int t = 0; t < 2; ++t) {
        TeamRecord& T = teams[t];
        T.Clear();
        const int bounds[10][3] = {{-7, 7, 0},    {8, 99, 0},   {1, 99, 5},   {-3, 0, 5},   {-14, -8, 0},
                                   {-99, -15, 0}, {-99, -1, 5}, {-99, 99, 0}, {-99, 99, 0}, {-99, 99, 0}};
        for (int s = 0; s < 10; ++s) {
            // Each of the ten rounds fills two blocks, one of 38 words from 0 and one of 34 words
            // from 524. The last pair covers 342 to 379 and 830 to 863, so neither runs into the
            // words set after this loop. Both blocks get the same three bounds.
            int o = 38 * s, d = 524 + 34 * s;
            for (int k = 0; k < 16; ++k) {
                T.w[o + k] = 50;
                T.w[d + k] = 50;
            }
            for (int k = 16; k < 32; ++k) T.w[o + k] = 125;
            T.w[o + 32] = 50;
            T.w[o + 33] = 20;
            T.w[o + 34] = 10;
            T.w[o + 35] = bounds[s][0];
            T.w[o + 36] = bounds[s][1];
            T.w[o + 37] = bounds[s][2];
            T.w[d + 17] = 40;
            T.w[d + 18] = 20;
            for (int k = 19; k <= 23; ++k) T.w[d + k] = 20;
            T.w[d + 25] = 40;
            T.w[d + 26] = 40;
            T.w[d + 27] = 40;
            T.w[d + 29] = 40;
            T.w[d + 30] = 30;
            T.w[d + 31] = bounds[s][0];
            T.w[d + 32] = bounds[s][1];
            T.w[d + 33] = bounds[s][2];
        }
        // Word 268 is the third word of block 7 (38 * 7 + 2), which the loop above has set to 50,
        // so this line must come after it.
        T.w[268] = 100;  // two-point tries are runs unless a test makes them passes
        for (int f = 0; f < 18; ++f) {
            for (int b = 0; b < 6; ++b) T.w[380 + 8 * f + b] = 55;
            T.w[380 + 8 * f + 6] = 10;
            // Five depth-chart roles per formation, starting from a common set that the tests
            // below change. Their order matters: formation 13 first gets 15 in P[1] and then kTE2
            // over it, while formation 16 ends with 15 in the first three places.
            int* P = &T.w[940 + 5 * f];
            P[0] = kRB1;
            P[1] = kFB1;
            P[2] = kTE1;
            P[3] = kFL1;
            P[4] = kSE1;
            if (f == 1 || f == 4 || f == 7 || f == 10 || f == 17) P[4] = kTE2;
            if (f == 8 || f == 11 || f == 15 || f == 16) P[2] = 15;
            if (f >= 12 && f <= 16) P[1] = 15;
            if (f == 13) P[1] = kTE2;
            if (f == 16) P[0] = 15;
        }
        T.w[864] = 50;
        T.w[865] = 1;
        for (int k = 0; k < 10; ++k) T.w[867 + k] = 100;
        for (int k = 1030; k <= 1052; ++k) T.w[k] = 5;
        for (int k = 1231; k <= 1234; ++k) T.w[k] = 50;
        T.w[1235] = 0;
        T.w[1240] = 2;
        for (int k = 1282; k <= 1285; ++k) T.w[k] = 60;
        T.w[1287] = 140;
        T.w[1288] = 190;
        T.w[1289] = 180;
        T.w[1290] = 60;
        T.w[1291] = 110;
        T.w[1292] = 160;
        coaches[t].Clear();
        coaches[t].w[13] = 50;
        coaches[t].w[15] = 50;
        coaches[t].w[16] = 50;
        coaches[t].w[17] = 50;
    }
    // The third and fourth words are the shortest and longest length in weeks: 1 to 3, 4 to 10 and
    // 20 to 40. The fifth words, 50, 30 and 20, add up to 100.
    const int types[3][10] = {
        {0, 1, 1, 3, 50, 80, 50, 0, 2, 2}, {0, 1, 4, 10, 30, 60, 50, 1, 3, 0}, {0, 2, 20, 40, 20, 0, 50, 0, 1, 0}};
    for (int k = 0; k < 3; ++k)
        for (int w = 0; w < 10; ++w) injuryTypes[k].w[w] = types[k][w];

    game = std::make_unique<CGameWindowDlg>();
    CGameWindowDlg& G = *game;
    // The pointers are taken only now because quarterbacks grew by push_back, which can move its
    // storage.
    G.m_pLeagueState = state.get();
    G.m_pLeagueCounts = &counts;
    G.m_pPlayers = players.data();
    G.m_pQuarterbacks = quarterbacks.data();
    G.m_pTeams = teams.data();
    G.m_pCoaches = coaches.data();
    G.m_pInjuryTypes = injuryTypes.data();
    G.m_pLastNames = lastNames.data();
    G.m_pFirstNames = firstNames.data();
    G.m_sideTeam[0] = 0;
    G.m_sideTeam[1] = 1;
    G.m_sideCoach[0] = 0;
    G.m_sideCoach[1] = 1;
    std::snprintf(G.m_sideName[0], 30, "Homeville");
    std::snprintf(G.m_sideName[1], 30, "Awayton");
    std::snprintf(G.m_sideAbbrev[0], 5, "HOM");
    std::snprintf(G.m_sideAbbrev[1], 5, "AWY");
    for (int e = 0; e < 92; ++e) {
        const PlayerRecord& r = players[e];
        // Entry number and player index are the same here, so a test can go from one to the other
        // without a lookup.
        G.m_roster[e][kPlayer] = e;
        G.m_roster[e][kUniform] = r.w[1];
        G.m_roster[e][kPositionGroup] = r.w[6];
        G.m_roster[e][kExperience] = r.w[12];
        G.m_roster[e][kCondition] = 100;
        G.m_roster[e][kPosition] = r.w[5];
    }
    for (int s = 0; s < 2; ++s) {
        auto at = [&](int pos, int nth) { return EntryAt(s, pos, nth); };
        int* D = G.m_depth[s];
        // An empty slot holds -1, which is also what EntryAt returns when a side has no such
        // player.
        for (int k = 0; k < 84; ++k) D[k] = -1;
        D[kQB1] = at(1, 0);
        D[kQB2] = at(1, 1);
        D[kQB3] = at(1, 2);
        D[kRB1] = at(2, 0);
        D[kRB2] = at(2, 1);
        D[kRB3] = at(2, 2);
        D[kFB1] = at(3, 0);
        D[kFB2] = at(3, 1);
        D[kTE1] = at(4, 0);
        D[kTE2] = at(4, 1);  // no third tight end: that slot stays empty
        D[kFL1] = at(5, 0);
        D[kFL2] = at(5, 1);
        D[kSE1] = at(6, 0);
        D[kSE2] = at(6, 1);
        D[kLT1] = at(7, 0);
        D[kLT2] = at(7, 1);
        D[kLG1] = at(8, 0);
        D[kLG2] = at(8, 1);
        D[kC1] = at(9, 0);
        D[kC2] = at(9, 1);
        D[kRG1] = at(10, 0);
        D[kRG2] = at(10, 1);
        D[kRT1] = at(11, 0);
        D[kRT2] = at(11, 1);
        // From here on some men get a second role: side 0's entry 4 is both kRB2 and the
        // short-yardage back.
        D[kShortYardageBack] = at(2, 1);
        D[kPassingDownBack] = at(2, 0);
        D[kCertainPassBack] = at(2, 2);
        D[kPunterRole] = at(12, 0);
        D[kPlaceKickerRole] = at(13, 0);
        D[kKickoffKickerRole] = at(13, 0);
        D[kPR1] = at(5, 1);
        D[kPR2] = at(24, 1);
        D[kKR1] = at(2, 2);
        D[kKR2] = at(6, 1);
        D[kLDE1] = at(14, 0);
        D[kLDE2] = at(14, 1);
        D[kLDT1] = at(15, 0);
        D[kLDT2] = at(15, 1);
        D[kRDT1] = at(17, 0);
        D[kRDT2] = at(17, 1);
        D[kRDE1] = at(18, 0);
        D[kRDE2] = at(18, 1);
        D[kPassLDE] = at(14, 0);
        D[kPassLDT] = at(15, 0);
        D[kPassRDT] = at(17, 0);
        D[kPassRDE] = at(18, 0);
        D[kSLB1] = at(19, 0);
        D[kSLB2] = at(19, 1);
        D[kSILB1] = at(21, 0);
        D[kSILB2] = at(21, 1);
        D[kWILB1] = at(21, 1);
        D[kWLB1] = at(23, 0);
        D[kWLB2] = at(23, 1);
        D[kLCB] = at(24, 0);
        D[kRCB] = at(25, 0);
        D[kNickelBack] = at(24, 1);
        D[kDimeBack] = at(25, 1);
        D[kSS1] = at(26, 0);
        D[kFS1] = at(27, 0);
    }
    G.CopyPointersToLogic();
    G.ResetGameState();
    // Set after the reset, so a test starts in phase 1 whatever the reset leaves there.
    G.m_phase = 1;
}

GameFixture::~GameFixture() {
    game.reset();  // the window closes its files
    // The streams still write to these buffers while they close, so freeing must wait until the
    // window is gone. Without WriteFiles both pointers are null, which free accepts.
    std::free(m_logText);
    std::free(m_boxText);
}

void GameFixture::WriteFiles() {
    CGameWindowDlg& G = *game;
    // A stream that is already open is kept, so a second call does not lose the text written so
    // far.
    if (!G.m_logFile) G.m_logFile = open_memstream(&m_logText, &m_logSize);
    if (!G.m_boxFile) G.m_boxFile = open_memstream(&m_boxText, &m_boxSize);
    G.m_writeLog = G.m_writeBox = 1;
}

std::string GameFixture::LogText() const {
    if (!game->m_logFile) return {};
    // A memory stream brings its buffer pointer and size up to date only on a flush or close, so
    // both are read after this.
    std::fflush(game->m_logFile);
    return std::string(m_logText, m_logSize);
}

std::string GameFixture::BoxText() const {
    if (!game->m_boxFile) return {};
    std::fflush(game->m_boxFile);
    return std::string(m_boxText, m_boxSize);
}

int GameFixture::EntryAt(int side, int position, int nth) const {
    // nth counts down only on a matching position, because && skips it otherwise. EntryAt(1, 24,
    // 1) passes index 40 and stops at 41, giving 46 + 41 = 87.
    for (int i = 0; i < 46; ++i)
        if (kLayout[i] == position && nth-- == 0) return side * 46 + i;
    return -1;
}

void GameFixture::Situation(int possession, int spot, int down, int toGo, int period, int minutes, int seconds) {
    CGameWindowDlg& G = *game;
    G.m_possession = possession;
    G.m_ballSpot = spot;
    G.m_down = down;
    G.m_toGo = toGo;
    G.m_period = period;
    G.m_minutes = minutes;
    G.m_seconds = seconds;
    // A test that wants a kickoff must set this flag again after calling Situation. Score and
    // timeouts are left as they were.
    G.m_kickoffPending = 0;
    G.m_driveResult = 12;
}

void GameFixture::Touchback() {
    CGameWindowDlg& G = *game;
    // TrackDrive runs while the kicking side still has the ball, CloseDrive once the receivers
    // have it on their own 20: spot 20 for side 1, 80 for side 0.
    G.TrackDrive();
    G.m_kickoffPending = 0;
    G.m_possession = 1 - G.m_possession;
    G.m_ballSpot = G.m_possession == 1 ? 20 : 80;
    G.m_down = 1;
    G.m_toGo = 10;
    G.CloseDrive();
}

void GameFixture::RunSnap(int type) {
    CGameWindowDlg& G = *game;
    ClearBlock(G.m_pendingPenalty);
    G.SetPlayingTimePolicy();
    // Passer, formation and call are set by hand here, where PlayRun leaves them to
    // CallOffensivePlay.
    G.m_offenseLineup[0] = G.CurrentPasser();
    G.m_formation = 0;
    G.m_playKind = 0;
    G.m_passCall = 0;
    G.m_playType = type;
    G.AssignOffensivePersonnel();
    G.AssignDefensivePersonnel();
    G.FormatPlayHeader();
}

void GameFixture::KickSnap(int kind) {
    CGameWindowDlg& G = *game;
    G.m_playKind = kind;
    G.m_passCall = 0;
    G.m_fakeKick = 0;
    G.m_userCallThisPlay = 1;
    G.m_userCalledOffense = 0;
    ClearBlock(G.m_pendingPenalty);
    G.AssignOffensivePersonnel();
    G.AssignDefensivePersonnel();
    G.FormatPlayHeader();
    // Cleared last, so nothing from the steps above is left in the text a test searches.
    G.m_playText[0] = 0;
}

void GameFixture::PlayRun(int forcedType) {
    CGameWindowDlg& G = *game;
    if (G.m_kickoffPending) Touchback();
    G.m_userCalledOffense = G.m_userCalledDefense = G.m_userCallThisPlay = 0;
    G.m_untimedDown = 0;
    ClearBlock(G.m_pendingPenalty);
    G.TrackDrive();
    G.SetPlayingTimePolicy();
    G.CallOffensivePlay();
    // With no forced type, a pass or kick call becomes a run of type 3. A forced type also
    // replaces a run the computer chose itself.
    if (G.m_playKind != 0 || G.m_passCall != 0) {
        G.m_playKind = 0;
        G.m_passCall = 0;
        G.m_playType = 3;
    }
    if (forcedType >= 0) G.m_playType = forcedType;
    G.AssignOffensivePersonnel();
    G.AssignDefensivePersonnel();
    G.LogOffensiveCall();
    G.LogDefensiveCall();
    G.FormatPlayHeader();
    G.MarkGameParticipants();
    G.m_seriesMark = 0;
    G.ExecuteRunPlay();
    // A pending penalty leaves the play unfinished here.
    if (G.m_penaltyPending == 0) G.FinishPlay();
}
