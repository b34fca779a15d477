/*
 * Plays a seeded game from kickoff to finish by driving the dialog's phases itself, and reports
 * the first broken invariant as text. A seed first varies the fixture and the engine's random
 * generator. The stepping loop then checks clock, down and spot after each play and adds up the
 * time the periods ran. At the end that time, the team totals, the players' lines and optionally
 * the captured box score are compared with one another. A failure doesn't stop the game; later
 * ones are simply dropped.
 */
#include "WholeGameHarness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "league/Random.h"

namespace {

// A small generator of the harness's own, so varying the fixture draws nothing from the engine's.
// A state of zero would stay zero for good, since each step only shifts and xors it.
struct Xorshift {
    unsigned s;
    unsigned Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Both ends are included: Range(420, 620) takes the draw modulo 201 and adds 420. hi must not
    // be below lo.
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<unsigned>(hi - lo + 1)); }
};

int Clock(const CGameWindowDlg& g) { return g.m_minutes * 60 + g.m_seconds; }

// Points of one box-score scoring line, by its wording.
int LinePoints(const std::string& line) {
    // The order of the tests matters: a failed try must be caught by its own wording, because a
    // line that matches nothing falls through to the 6 points of a touchdown.
    auto has = [&](const char* t) { return line.find(t) != std::string::npos; };
    if (has("Safety")) return 2;
    if (has(" extra point")) return has("failed") ? 0 : 1;
    if (has("conversion")) return has("failed") ? 0 : 2;
    if (has(" blocked field goal return")) return 6;
    if (has(" field goal.")) return 3;
    return 6;
}

}  // namespace

void VaryFixture(GameFixture& f, unsigned seed) {
    // The multiplier is odd, so different seeds start from different states. The draws below share
    // this one sequence: adding, removing or reordering one changes the games that later draws
    // produce for every seed.
    Xorshift x{seed * 2654435761u + 12345u};
    for (PlayerRecord& p : f.players) {
        for (int a = 95; a <= 131; ++a) p.w[a] = x.Range(420, 620);
        p.w[38] = x.Range(420, 620);
    }
    for (QuarterbackRecord& q : f.quarterbacks)
        for (int a = 0; a <= 12; ++a) q.w[a] = x.Range(420, 620);
    for (TeamRecord& t : f.teams) {
        // Word 268 is 38 x 7 + 2, the red-zone run percentage on first down with 8-10 to go; 0
        // always passes and 100 always runs.
        t.w[268] = x.Range(0, 100);
        for (int k = 1231; k <= 1234; ++k) t.w[k] = x.Range(20, 80);
        for (int k = 1282; k <= 1285; ++k) t.w[k] = x.Range(20, 100);
    }
    CGameWindowDlg& g = f.g();
    // Weather 0 comes up in half the games (0-2 of 0-5); 1, 2 and 3 share the other half evenly.
    g.m_weather = x.Range(0, 5) <= 2 ? 0 : x.Range(1, 3);
    g.m_temperature = x.Range(10, 100);
    f.state->w[0] = x.Range(1998, 2012);
    f.state->w[2] = x.Range(0, 9) == 0 ? 24 : 10;  // now and then a playoff game
    f.state->w[44] = x.Range(0, 1);
    SeedRandom(seed);
}

std::string CheckFinishedGame(const CGameWindowDlg& g, int gameTime, const std::string* boxText) {
    std::string failure;
    // Keeps only the first mismatch, so the order of the checks decides which one is reported.
    auto fail = [&](const std::string& what) {
        if (failure.empty()) failure = what;
    };
    // Score = period points.
    for (int s = 0; s < 2; ++s) {
        int sum = 0;
        for (int p = 0; p < 11; ++p) sum += g.m_periodPoints[s][p];
        if (sum != g.m_score[s]) fail("period points of side " + std::to_string(s));
        if (g.m_driveCount[s] > CGameWindowDlg::kMaxDrives) fail("too many drives");
    }
    // Time of possession = game time, exactly: 60:00 in regulation, untimed downs or not.
    const int possession = g.m_totals[0][kTotTimeOfPossession] + g.m_totals[1][kTotTimeOfPossession];
    if (possession != gameTime)
        fail("time of possession " + std::to_string(possession) + " vs game time " + std::to_string(gameTime));

    // Team totals = sums over the side's players.
    int sum[2][16] = {};
    // The slots of S are matched by number with the comparisons below, so a new statistic needs
    // the same index in both places.
    for (int e = 0; e < 92; ++e) {
        const GameRosterEntry& r = g.m_roster[e];
        int* S = sum[g.EntrySide(e)];
        S[0] += r[kPassAttempts];
        S[1] += r[kPassCompletions];
        S[2] += r[kPassYards];
        S[3] += r[kReceptions];
        S[4] += r[kReceivingYards];
        S[5] += r[kRushAttempts];
        S[6] += r[kRushYards];
        S[7] += r[kTimesSacked];
        S[8] += r[kSackYardsLost];
        S[9] += r[kSacksTenths];
        S[10] += r[kFumbles];
        S[11] += r[kPassInterceptions];
        S[12] += r[kInterceptions];
    }
    for (int s = 0; s < 2; ++s) {
        const int* T = g.m_totals[s];
        const int* S = sum[s];
        const int* other = sum[1 - s];
        auto same = [&](int team, int players, const char* what) {
            if (team != players)
                fail(std::string(what) + " of side " + std::to_string(s) + ": team " + std::to_string(team) +
                     ", players " + std::to_string(players));
        };
        same(T[kTotPassAttempts], S[0], "pass attempts");
        same(T[kTotCompletions], S[1], "completions");
        same(T[kTotPassYards], S[2], "pass yards");
        same(T[kTotCompletions], S[3], "receptions");
        same(T[kTotPassYards], S[4], "receiving yards");
        same(T[kTotRushAttempts], S[5], "rushes");
        same(T[kTotRushYards], S[6], "rush yards");
        same(T[kTotTimesSacked], S[7], "times sacked");
        same(T[kTotSackYardsLost], S[8], "sack yards");
        // Players' sacks are held in tenths and belong to the opposing side: a team sacked 3 times
        // needs 30 tenths among the other side's players, however they were shared.
        same(T[kTotTimesSacked] * 10, other[9], "sacks");
        same(T[kTotFumbles], S[10], "fumbles");
        same(T[kTotInterceptionsThrown], S[11], "interceptions thrown");
        same(T[kTotInterceptionsThrown], other[12], "interceptions");
    }

    if (boxText) {
        int points[2] = {};
        std::istringstream in(*boxText);
        std::string line;
        while (std::getline(in, line)) {
            // Scoring lines are marked by their first character, '$' for side 0 and '*' for side
            // 1; other lines carry no points.
            if (line.empty() || (line[0] != '$' && line[0] != '*')) continue;
            points[line[0] == '$' ? 0 : 1] += LinePoints(line);
        }
        for (int s = 0; s < 2; ++s)
            if (points[s] != g.m_score[s])
                fail("scoring lines of side " + std::to_string(s) + " give " + std::to_string(points[s]) + ", score " +
                     std::to_string(g.m_score[s]));
    }
    return failure;
}

WholeGameReport PlayCheckedGame(GameFixture& f, bool boxScore) {
    WholeGameReport rep;
    CGameWindowDlg& g = f.g();
    char* boxText = nullptr;
    size_t boxSize = 0;
    if (boxScore) {
        // The stream allocates and grows the buffer itself; boxText and boxSize can be relied on
        // only after a flush or close.
        g.m_boxFile = open_memstream(&boxText, &boxSize);
        g.m_writeBox = 1;
    }
    std::ostringstream why;
    auto fail = [&](const std::string& what) {
        if (rep.failure.empty()) {
            why << what << " at play " << rep.plays << " (period " << g.m_period << ", " << g.m_minutes << ":"
                << g.m_seconds << ")";
            rep.failure = why.str();
        }
    };

    g.m_watched = 1;  // stepped here the way the timer steps it; nobody calls plays
    g.OnInitDialog();
    // Game time: what each period's clock ran from 15:00 to where the period ended (0:00, or
    // the moment an overtime score ended it). An untimed down adds none.
    int gameTime = 0, untimedDowns = 0;
    // A bound against a game that never finishes: the loop then leaves with the phase short of 3,
    // which is reported below.
    const int kMaxSteps = 20000;
    for (int step = 0; g.m_phase != 3 && step < kMaxSteps; ++step) {
        if (g.m_phase == 0) {
            g.AdvancePeriod();
        } else if (g.m_phase == 2) {
            // Must be read before AdvancePeriod moves on to the next period. A period run down to
            // 0:00 adds 900 seconds; one ended by an overtime score at 9:20 adds 900 - 560 = 340.
            gameTime += 15 * 60 - Clock(g);
            g.m_period += 1;
            g.AdvancePeriod();
        } else {
            const int before = Clock(g);
            g.RunPlay();
            ++rep.plays;
            const int after = Clock(g);
            untimedDowns += g.m_untimedDown == 1;
            // The clock may rise in one case only: an untimed down pending with exactly one second
            // showing.
            if (after > before && !(g.m_untimedDown == 1 && after == 1)) fail("the clock ran backwards");
            if (g.m_down < 1 || g.m_down > 4) fail("down " + std::to_string(g.m_down));
            if (g.m_ballSpot < 0 || g.m_ballSpot > 100) fail("spot " + std::to_string(g.m_ballSpot));
            // Distance to go has no meaning while a kickoff is pending, so it is checked only
            // otherwise.
            if (g.m_toGo < 1 && !g.m_kickoffPending) fail("to go " + std::to_string(g.m_toGo));
            if (g.m_penaltyPending != 0) fail("stopped for a penalty choice");
            if (std::strlen(g.m_playText) >= sizeof g.m_playText) fail("play text overrun");
        }
    }
    if (g.m_phase != 3) fail("the game did not end");
    // The counter was raised before the last AdvancePeriod, so it is put back to the period last
    // played, which failure messages from here on also print.
    g.m_period -= 1;

    for (int s = 0; s < 2; ++s) rep.score[s] = g.m_score[s];
    rep.untimedDowns = untimedDowns;
    std::string box;
    if (boxScore) {
        std::fflush(g.m_boxFile);
        // Copied after the flush and before the buffer is freed. The buffer belongs to the caller
        // and is released with free, only once the stream is closed.
        box.assign(boxText, boxSize);
        std::fclose(g.m_boxFile);
        g.m_boxFile = nullptr;
        g.m_writeBox = 0;
        std::free(boxText);
    }
    const std::string totals = CheckFinishedGame(g, gameTime, boxScore ? &box : nullptr);
    if (!totals.empty()) fail(totals);
    return rep;
}
