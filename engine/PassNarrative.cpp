// Pass play narrative: resolves the pass, runs the clock, assesses a flagged foul at the right
// moment and writes the play-by-play text. It changes neither score, possession nor statistics.
#include "engine/GameWindowDlg.h"
#include "engine/PlaySpots.h"

#include <cstring>

namespace {

// Writes one narration into the log line and the play text. Only the first log line carries
// the 21-character play header; the play text never shows it. With no text wanted it writes
// nothing; the draws between its calls are made all the same.
struct Narrator {
    CGameWindowDlg& g;
    const bool on;  // the log line is built
    const bool shown;  // the play text is built
    // How many leading characters LineToText skips. It is measured once, when the narrator is
    // built, and both LineToText and NewLine set it back to 0, so only the first copy leaves the
    // header out.
    size_t header = 0;
    explicit Narrator(CGameWindowDlg& game) : g(game), on(game.m_buildText), shown(game.m_showText) {
        if (!on) return;
        // A log line shorter than 21 characters counts as header in full: with 9 characters the
        // skip is 9, and narration appended later starts right behind it.
        size_t len = std::strlen(g.m_logLine);
        header = len < 21 ? len : 21;
    }
    void Log(const char* t) {
        if (on) APPEND(g.m_logLine, t);
    }
    void LogInt(int v) {
        if (on) APPEND_INT(g.m_logLine, v);
    }
    void LogYards(int y) {
        if (on) g.AppendYards(g.m_logLine, sizeof g.m_logLine, y);
    }
    void LogRef(int side, int entry) {
        if (on) g.AppendTag(g.m_logLine, sizeof g.m_logLine, side, entry);
    }
    void Text(const char* t) {
        if (shown) APPEND(g.m_playText, t);
    }
    void TextInt(int v) {
        if (shown) APPEND_INT(g.m_playText, v);
    }
    void TextYards(int y) {
        if (shown) g.AppendYards(g.m_playText, sizeof g.m_playText, y);
    }
    void TextRef(int side, int entry) {
        if (shown) g.AppendTag(g.m_playText, sizeof g.m_playText, side, entry);
    }
    void Both(const char* t) {
        Log(t);
        Text(t);
    }
    void BothRef(int side, int entry) {
        LogRef(side, entry);
        TextRef(side, entry);
    }
    // The log line so far, without the header, goes to the play text.
    void LineToText() {
        // Each call copies everything behind the header, so a second call on the same line would
        // repeat text already shown. Callers therefore finish a copied line with Both, or start a
        // new one.
        if (shown) {
            size_t len = std::strlen(g.m_logLine);
            Text(g.m_logLine + (header < len ? header : len));
        }
        header = 0;
    }
    void Write() {
        if (on) g.WriteLogLine();
    }
    // Empties the line buffer without writing it, so Write has to come first or the sentence is
    // lost from the log.
    void NewLine() {
        if (!on) return;
        g.m_logLine[0] = 0;
        header = 0;
    }
    // Uniform number and last name, without the abbreviation.
    void LogNumberName(int entry) {
        if (!on) return;
        char name[21];
        LogInt(g.Entry(entry)[kUniform]);
        Log(" ");
        Log(g.LastName(g.Entry(entry)[kPlayer], name));
    }
    void TextLastName(int entry) {
        if (!shown) return;
        char name[21];
        Text(g.LastName(g.Entry(entry)[kPlayer], name));
    }
};

// Foul codes that take no time off the clock late in period 2 and from period 4 on. Code 0, no
// foul, falls to the default and gives false.
bool PreSnapFoul(int code) {
    switch (code) {
    case 1:
    case 2:
    case 9:
    case 10:
    case 11:
    case 17:
    case 20:
    case 21:
    case 32:
    case 33:
    case 34: return true;
    default: return false;
    }
}

// Draws the seconds the play itself takes and, if the clock keeps running, the run-off that
// follows it. It reads fourthDownFailed and the penalty code, so both must be settled before the
// call.
void RunPassClock(CGameWindowDlg& g) {
    PassResult& pr = g.m_passResult;
    CLeagueLogic& L = g.m_logic;
    const bool caught = pr.complete && !pr.intercepted;
    const bool incomplete = !caught && !pr.intercepted && !pr.scramble && !pr.sack;
    const bool stops = incomplete || pr.touchdown || pr.interceptReturnTouchdown || pr.fumbleReturnTouchdown ||
        (pr.fumble && pr.fumbleLost) || pr.safety || pr.intercepted || pr.fourthDownFailed || pr.penaltyCode > 0;
    int seconds;
    // A dead clock has no run-off to come, so the pending value is cleared and only the play's own
    // seconds are charged.
    if (stops) {
        g.m_pendingRunoff = 0;
        g.m_clockStopped = 1;
        // The order of the tests matters: an interception or scramble takes 8 to 13 seconds
        // whatever the gain, and play type 8 takes 3 to 5. The gain decides only for what is left.
        if (pr.intercepted || pr.scramble) seconds = L.RandomRange(8, 13);
        else if (g.m_playType == 8) seconds = L.RandomRange(3, 5);
        else seconds = pr.gain < 20 ? L.RandomRange(5, 9) : L.RandomRange(9, 14);
        // The seconds are drawn first and then dropped, so this rule does not change how many
        // random numbers the play uses.
        if (PreSnapFoul(pr.penaltyCode) && g.m_minutes < 3 && (g.m_period == 2 || g.m_period >= 4)) seconds = 0;
    } else {
        seconds = pr.gain < 20 ? L.RandomRange(6, 10) : L.RandomRange(10, 18);
        // Overtime keeps the ordinary run-off: only the ends of the two halves stop the clock.
        const bool lateClock = (g.m_period == 2 && g.m_minutes < 2) || (g.m_period == 4 && g.m_minutes < 5);
        // Going out of bounds stops the clock only late in a half. At other times it just shortens
        // the run-off a little, through the lower limits in the other branch.
        if (pr.outOfBounds && lateClock) {
            g.m_pendingRunoff = 0;
            g.m_clockStopped = 1;
        } else {
            // t is the total from snap to snap, and the play's seconds are taken out of it. With 8
            // seconds in bounds, t lies between 22 and 48, which leaves a run-off of 14 to 40.
            int t = pr.outOfBounds ? L.RandomRange(seconds + 12, 46) : L.RandomRange(seconds + 14, 48);
            g.m_pendingRunoff = t - seconds;
            g.m_clockStopped = 0;
        }
    }
    g.RunClock(seconds);
}

// Used when pressure is 1. The blocker's name follows the phrase, so each entry ends in a space,
// and the index is drawn from 0 to 3.
const char* const kSackBeat1[4] = {" ran right past ", " bowled over ", " simply ran through ",
                                   " put a nice spin move on "};
// Used when pressure is 2. Entry 1 is only half a sentence: PlayPass adds " flying to the ground"
// after the name, so the order of the entries must match that test.
const char* const kSackBeat2[4] = {" simply blew past ", " sent ", " absolutely crushed ",
                                   " made an incredible move on "};
const char* const kHurry1[4] = {" ran right over ", " raced past ", " drove right through ",
                                " made a good fake to get past "};
// Entries 0 and 2 need an ending after the blocker's name, which PlayPass picks by index. Moving
// an entry means changing those tests too.
const char* const kHurry2[4] = {" simply tossed ", " uprooted and discarded ", " drove ",
                                " executed a terrific move to go by "};
const char* const kDefended1[4] = {" batted the ball away.\r\n", " was in position to stop the play.\r\n",
                                   " simply beat the receiver to the ball.\r\n",
                                   " knocked the ball out of his grasp.\r\n"};
const char* const kDefended2[4] = {
    " defended the play with ease.\r\n", " simply crushed the receiver as the ball arrived.\r\n",
    " was in terrific position throughout the play.\r\n", " had the receiver beaten right from scrimmage.\r\n"};
const char* const kTraffic[4] = {"The receiver made his way through serious traffic for that catch.\r\n",
                                 "The receiver caught that ball right in the midst of the defense.\r\n",
                                 "The receiver ran his route right over the middle of the field.\r\n",
                                 "The receiver risked taking quite a hit in order to convert the play.\r\n"};
// Each row holds the words before and after the defender's name. There are five rows here and four
// in the next table, and the draw in PlayPass uses a different upper limit for each.
const char* const kOpen1[5][2] = {{"The receiver made ", " look bad on the play\r\n"},
                                  {"The receiver simply beat ", " to the ball.\r\n"},
                                  {"The receiver put a nice move on ", ".\r\n"},
                                  {"The receiver sped past ", " at the line of scrimmage.\r\n"},
                                  {"The receiver grabbed the ball from ", " to make the catch.\r\n"}};
const char* const kOpen2[4][2] = {{"The receiver made ", " look quite foolish on the field\r\n"},
                                  {"The receiver was just too good for ", " on that play.\r\n"},
                                  {"The receiver left ", " standing in his tracks.\r\n"},
                                  {"The receiver made a beautiful fake on ", " to get to the ball.\r\n"}};

}  // namespace

// Runs one pass play in a fixed order: resolve, mark a failed fourth down, run the clock, narrate,
// store the next down and distance. Fouls of class 0 and 3 are assessed before the narration, and
// those of class 1 and 2 after the result is stored.
void CGameWindowDlg::PlayPass() {
    PassResult& pr = m_passResult;
    ResolvePass();  // clears the result block first

    const int O = m_possession, D = 1 - O;
    // Runs once for each side, then stays off until the flag is set to 1 again.
    if (m_firstSnapPending[O] == 1) {
        MarkScrimmageParticipants();
        m_firstSnapPending[O] = 0;
    }

    // Yards after a fumble the offence keeps count toward the line to gain. On fourth and 5, a
    // catch for 3 with a recovery run of 2 makes 5, which is not below 5, so the down holds. A
    // lost fumble is left out because it is already a turnover.
    if (m_down == 4 && !(pr.fumble && pr.fumbleLost)) {
        const int made = (pr.scramble ? pr.scrambleYards : pr.gain) + pr.fumbleReturnYards;
        if (made < m_toGo) pr.fourthDownFailed = 1;
    }
    // Must follow the fourth-down test, because a failed fourth down is one of the things that
    // stop the clock.
    RunPassClock(*this);

    if (pr.penaltyCode > 0) {
        const int cls = GetPenaltyClass(pr.penaltyCode);
        if (cls == 0 || cls == 3) AssessPenalty(pr.penaltySide, pr.penaltyCode);
        // A class 3 foul ends the play here: no narration is written and no down, distance or spot
        // is stored for it.
        if (cls == 3) return;
    }

    Narrator n(*this);
    const int qb = m_offenseLineup[0];
    // Lineups are indexed 0 to 10. A slot outside that range falls back to slot 0, so a bad slot
    // cannot read past the lineup.
    auto off = [&](int slot) { return m_offenseLineup[slot < 0 || slot > 10 ? 0 : slot]; };
    auto def = [&](int slot) { return m_defenseLineup[slot < 0 || slot > 10 ? 0 : slot]; };
    // The gain's sentence is written; "Tackled by X, assisted by Y" opens a new line.
    auto tackledBy = [&]() {
        // The gain's line has to go out before the buffer is reused. The tackle sentence is left
        // open, and the caller adds the full stop and the Write.
        n.Write();
        n.NewLine();
        n.Both("Tackled by ");
        n.BothRef(D, def(pr.coverDefender));
        if (pr.assisted) {
            n.Both(", assisted by ");
            n.BothRef(D, def(pr.assistDefender));
        }
    };
    const bool caught = pr.complete && !pr.intercepted && !pr.sack && !pr.scramble;
    // Yards the play counts toward the first down. An incompletion leaves it at 0, and every other
    // outcome sets it in its own block.
    int net = 0;
    char spot[8];

    if (pr.sack) {
        // A sack of 7 with the ball recovered and run forward 3 gives -4, so the distance to go
        // grows by 4.
        net = pr.fumbleReturnYards - pr.sackYards;
        n.LogRef(O, qb);
        n.Log(" sacked by ");
        n.LogRef(D, def(pr.rusher));
        if (pr.sharedSack) {
            n.Log(" and ");
            n.LogRef(D, def(pr.secondRusher));
        }
        n.Log(" for a loss of ");
        n.LogYards(pr.sackYards);
        n.Log(pr.safety ? " and a safety.\r\n" : ".\r\n");
        n.LineToText();
        n.Write();
        n.NewLine();
        // The log gets this plain sentence for every sack, while the play text gets a livelier one
        // when pressure is set. The two are therefore written separately from here on.
        n.Log("Sack allowed by ");
        n.LogRef(O, off(pr.blocker));
        n.Log(".\r\n");
        n.Write();
        if (pr.pressure == 0) {
            n.Text("Sack allowed by ");
            n.TextRef(O, off(pr.blocker));
            n.Text(".\r\n");
        } else {
            // Drawn outside the narrator, so the sequence of random numbers is the same whether or
            // not text is wanted.
            const int k = m_logic.RandomRange(0, 3);
            n.TextLastName(def(pr.rusher));
            n.Text(pr.pressure == 1 ? kSackBeat1[k] : kSackBeat2[k]);
            n.TextRef(O, off(pr.blocker));
            if (pr.pressure == 2 && k == 1) n.Text(" flying to the ground");
            n.Text(".\r\n");
        }
        if (m_defensePrepared == 1) n.Text("The defense looked very well prepared for that play.\r\n");
        if (m_defensePrepared == 2) n.Text("The defense looked extremely well prepared for that play.\r\n");
    }

    if (pr.scramble) {
        net = pr.scrambleYards + pr.fumbleReturnYards;
        const int r = m_logic.RandomRange(0, 99);
        const bool late = (m_period == 2 || m_period == 4) && m_minutes < 5;
        n.LogRef(O, qb);
        // The late test stands outside the brackets: in the last five minutes of period 2 or 4
        // every run is a scramble. Otherwise a loss always reads as a draw, and a gain of 0 or
        // more reads as a scramble half the time.
        n.Log((pr.scrambleYards >= 0 && r < 50) || late ? " scrambled for " : " ran a draw for ");
        n.LogYards(pr.scrambleYards);
        if (pr.safety) n.Log(" and a safety");
        if (pr.touchdown) {
            n.Log(" and a touchdown");
            pr.driveResult = 9;
        }
        n.LineToText();
        // After a touchdown there is no tackler, and the shared ending below closes the gain's own
        // sentence. Otherwise that ending closes the tackle sentence, as the gain's line is
        // already finished.
        if (!pr.touchdown) {
            n.Both(".\r\n");
            tackledBy();
        }
        n.Both(".\r\n");
        n.Write();
    }

    if (!caught && !pr.intercepted && !pr.sack && !pr.scramble) {
        if (m_playType == 8) {
            n.LogRef(O, qb);
            n.Log(" spiked the ball to stop the clock.\r\n");
            n.LineToText();
            n.Write();
        } else {
            n.LogRef(O, qb);
            // Kinds 2, 4 and 5 share the default wording. Kinds 2 and 4 get a second line further
            // down that credits the defender.
            switch (pr.incompletionKind) {
            case 0: n.Log(" pass was dropped by "); break;
            case 1:
                // A throw-away has its own wording and makes no draw; the other case draws between
                // underthrown and overthrown.
                if (m_throwAwayForSafety) n.Log(" pass was thrown quickly to avoid the safety, intended for ");
                else
                    n.Log(m_logic.RandomRange(0, 1) == 1 ? " pass was underthrown, intended for "
                                                         : " pass was overthrown, intended for ");
                break;
            case 3: n.Log(" pass was blocked at the line, intended for "); break;
            default: n.Log(" pass fell incomplete, intended for "); break;
            }
            n.LogNumberName(off(pr.target));
            n.Log(".\r\n");
            n.LineToText();
            n.Write();
            if (pr.incompletionKind == 3 || pr.incompletionKind == 4) {
                n.NewLine();
                n.BothRef(D, def(pr.rusher));
                if (pr.incompletionKind == 3) {
                    n.Both(" blocked the pass.\r\n");
                } else {
                    // The log keeps the plain wording whatever the pressure; only the play text
                    // varies with it.
                    n.Log(" hurried the quarterback into a bad throw.\r\n");
                    if (pr.pressure == 0) {
                        n.Text(" hurried the quarterback into a bad throw.\r\n");
                    } else {
                        const int k = m_logic.RandomRange(0, 3);
                        n.Text(pr.pressure == 1 ? kHurry1[k] : kHurry2[k]);
                        n.TextRef(O, off(pr.blocker));
                        if (pr.pressure == 2 && k == 0) n.Text(" to the side");
                        if (pr.pressure == 2 && k == 2) n.Text(" into the ground");
                        n.Text(" and hurried the quarterback.\r\n");
                    }
                }
                n.Write();
            } else if (pr.incompletionKind == 2) {
                n.NewLine();
                n.LogRef(D, def(pr.coverDefender));
                n.Log(" defended the pass.\r\n");
                n.Write();
                n.TextRef(D, def(pr.coverDefender));
                if (pr.tightCoverage == 0) n.Text(" defended the pass.\r\n");
                else n.Text((pr.tightCoverage == 1 ? kDefended1 : kDefended2)[m_logic.RandomRange(0, 3)]);
            }
            // DrawPassOutcome leaves the wind and snow flags set only when the pass is not
            // complete, so the sentences belong in this branch. Heat and cold are reported with
            // completions for the same reason.
            if (m_windEffect) n.Text("The throw appeared to be altered significantly by the wind.\r\n");
            if (m_snowEffect) n.Text("Snow is making the ball difficult for the quarterback to grip.\r\n");
            if (m_defensePrepared == 1) n.Text("The defense looked very familiar with that play.\r\n");
        }
    }

    // Sits between the incompletion and the other two outcomes, so it follows the text of a missed
    // pass but comes before that of an interception or a catch.
    if (!pr.scramble && !pr.sack && m_playType < 8) {
        if (pr.doubleCoverage == 1 || pr.doubleCoverage == 2) n.Text("The quarterback threw into double coverage.\r\n");
        if (pr.doubleCoverage == 3) n.Text("The quarterback threw away from the double coverage.\r\n");
    }

    if (pr.intercepted) {
        net = 0;
        pr.driveResult = 6;
        n.LogRef(O, qb);
        n.Log(" pass was intercepted by ");
        n.LogRef(D, def(pr.ballDefender));
        if (pr.interceptTouchback) {
            n.Log(" in the end zone. Touchback");
        } else {
            // endSpot is where the ball was picked off. m_ballSpot already includes the return and
            // would name the wrong place in this sentence.
            FormatFieldSpot(pr.endSpot, spot);
            n.Log(" at the ");
            n.Log(spot);
        }
        n.Log(".\r\n");
        n.LineToText();
        n.Write();
        // A touchback has no return to tell. A return touchdown ends in one line, while any other
        // return writes its line and then the tackler's, and both paths share the final copy and
        // write.
        if (!pr.interceptTouchback) {
            n.NewLine();
            n.Log("The interception was returned ");
            n.LogYards(pr.interceptReturnYards);
            if (pr.interceptReturnTouchdown) {
                n.Log(" for a touchdown!\r\n");
            } else {
                n.Log(".\r\n");
                n.LineToText();
                n.Write();
                n.NewLine();
                n.Log("Tackled by ");
                n.LogRef(O, off(pr.interceptTackler));
                n.Log(".\r\n");
            }
            n.LineToText();
            n.Write();
        }
    }

    if (caught) {
        net = pr.gain;
        n.LogRef(O, qb);
        n.Log(" pass completed to ");
        n.LogNumberName(off(pr.target));
        n.Log(" for ");
        n.LogYards(pr.gain);
        n.LineToText();
        if (pr.touchdown) {
            n.Both(" and a touchdown!\r\n");
            pr.driveResult = 9;
        } else {
            if (pr.outOfBounds) n.Both(" (OOB)");
            n.Both(".\r\n");
            tackledBy();
            n.Both(".\r\n");
            if (pr.inTraffic) n.Text(kTraffic[m_logic.RandomRange(0, 3)]);
            if (m_heatEffect) n.Text("The defender appeared to tire in the intense heat.\r\n");
            if (m_coldEffect) n.Text("The defender appeared sluggish on this cold and crisp field.\r\n");
        }
        // Goes to the play text only, and applies to touchdowns as well as to catches that end in
        // a tackle.
        if (pr.afterCatchYards > 0) {
            n.TextLastName(off(pr.target));
            n.Text(" gained ");
            n.TextYards(pr.afterCatchYards);
            n.Text(" after the catch.\r\n");
        }
        n.Write();
        if (pr.receiverOpen == 1 || pr.receiverOpen == 2) {
            const bool clear = pr.receiverOpen == 2;
            const int k = m_logic.RandomRange(0, clear ? 3 : 4);
            n.Text(clear ? kOpen2[k][0] : kOpen1[k][0]);
            n.TextRef(D, def(pr.ballDefender));
            n.Text(clear ? kOpen2[k][1] : kOpen1[k][1]);
        }
    }

    if (pr.fumble) {
        // Sacks and scrambles have already added the recovery yards to net. For a catch of 12 kept
        // and run 4 more, net becomes 16 here.
        if (!pr.scramble && !pr.sack) net = pr.fumbleLost ? 0 : pr.gain + pr.fumbleReturnYards;
        if (pr.fumbleLost) pr.driveResult = 5;
        else if (pr.fumbleReturnTouchdown) pr.driveResult = 9;
        // The recoverer and tackler are lineup slots, and which lineup they index depends on who
        // has the ball: the tackler always comes from the other side.
        const int recSide = pr.fumbleLost ? D : O;
        const int recEntry = pr.fumbleLost ? def(pr.fumbleRecoverer) : off(pr.fumbleRecoverer);
        const int tackEntry = pr.fumbleLost ? off(pr.fumbleTackler) : def(pr.fumbleTackler);
        n.NewLine();
        n.Log("Ball was fumbled and recovered by ");
        n.LogRef(recSide, recEntry);
        n.Log(" for ");
        n.LogYards(pr.fumbleReturnYards);
        if (pr.fumbleReturnTouchdown) {
            n.Log(" and a touchdown!");
            n.LineToText();
        } else {
            // Here the ball's final place is wanted, after the recovery run, so m_ballSpot is used
            // and not endSpot.
            FormatFieldSpot(m_ballSpot, spot);
            n.Log(" to the ");
            n.Log(spot);
            n.LineToText();
            n.Log(".\r\n");
            n.Write();
            n.NewLine();
            n.Log("Tackled by ");
            n.LogRef(1 - recSide, tackEntry);
            // The log line's ending was added after the copy, so the play text needs its own line
            // break before the tackler.
            n.Text("\r\n");
            n.LineToText();
            n.Both(".");
        }
        n.Both("\r\n");
        n.Write();
        if (m_rainEffect || m_snowEffect || m_windEffect)
            n.Text("The weather has certainly created a very slippery ball today.\r\n");
    }

    // The play's own result: the declined outcome of a penalty.
    const bool turnover = (pr.fumble && pr.fumbleLost) || pr.intercepted;
    // With downBefore 2, 7 to go and a net of 4, this stores down 3 with 3 to go. A turnover
    // starts a new series whatever the yardage.
    if (net < m_toGo && !turnover) {
        pr.toGoAfter = m_toGo - net;
        pr.downAfter = pr.downBefore + 1;
    } else {
        pr.downAfter = 1;
        pr.toGoAfter = 10;
        m_seriesMark = turnover ? 2 : 1;
        // Goal to go, measured for the side that has the ball after the play.
        const int holder = turnover ? D : O;
        // Side 0 drives toward spot 0 and side 1 toward 100. Side 1 with the ball on 94 has 6 to
        // go, not 10.
        if (holder == 0 && m_ballSpot < 10) pr.toGoAfter = m_ballSpot;
        if (holder == 1 && m_ballSpot > 90) pr.toGoAfter = 100 - m_ballSpot;
    }
    pr.spotAfter = m_ballSpot;

    // Waits until the down, distance and spot above are stored, because they are what stands if
    // the foul is declined.
    if (pr.penaltyCode > 0) {
        const int cls = GetPenaltyClass(pr.penaltyCode);
        if (cls == 1 || cls == 2) AssessPenalty(pr.penaltySide, pr.penaltyCode);
    }
}
