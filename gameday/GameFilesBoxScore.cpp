// The box score's tables: line score, team statistics, each side's individual statistics, and
// the breakdowns (drive charts, red zone, rushing and passing breakdowns, line and coverage
// play). Lines are built in a local buffer and written one by one.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/GameWindowDlg.h"
#include "engine/TextFormat.h"
#include "gameday/PostGame.h"

namespace {

// "00", "01", ... "99": the two digits of each number 0-99.
constexpr char kTwoDigits[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Both sides share one roster table, side 0 at entries 0-45 and side 1 at 46-91. BoxWriter's name
// arrays hold 92 entries to match, so a change here must reach them too.
const int kSideEntries = 46;
using E = GameRosterEntry;

// A line of the box score built in place. Its end is kept, so that no append measures the line
// again (a box score appends a few thousand pieces); appends are cut at the line's end, as
// CGameWindowDlg::AppendText cuts them. The pieces are not ended one by one: the writer ends
// the whole buffer once, before it hands it to the file.
struct LineText {
    // Borrowed, not owned: BoxWriter points it into its own output buffer and must reset it
    // whenever the place of the next line moves.
    char* buf = nullptr;
    size_t size = 0;
    // Stays at or below size - 1, so the byte after the text is free for the writer's terminator
    // even when a line has been cut.
    size_t len = 0;
    size_t columnsFrom = 0;  // where a player's columns begin: the first has no tab before it

    void Reset(char* b, size_t n) {
        buf = b;
        size = n;
        len = 0;
        columnsFrom = 0;
        buf[0] = 0;
    }
    // Measured once and copied whole while it fits (a literal's length is known when this is
    // built), else cut to the room left.
    void Add(const char* text) {
        // A null text adds nothing.
        if (text) Add(text, std::strlen(text));
    }
    void Add(const char* text, size_t n) {
        // The strict comparison keeps one byte back. With size 512 and len 510, one character
        // still fits; two would make 512, so the cut below copies 512 - 1 - 510 = 1 and len stops
        // at 511. Later appends then add nothing.
        if (len + n < size) {
            std::memcpy(buf + len, text, n);
            len += n;
        } else {
            std::memcpy(buf + len, text, size - 1 - len);
            len = size - 1;
        }
    }
    void AddChar(char c) {
        if (len + 1 >= size) return;
        buf[len++] = c;
    }
    // Numbers are written in place while a whole one fits, else cut as text. Most figures of a
    // box score have one or two digits.
    void AddInt(int v) {
        // Three bytes of room cover two digits and the byte kept back. For 42 the table is read at
        // offset 84, giving "42"; for 7 it is read at offset 14, where "07" stands, and the
        // leading zero is skipped.
        if (v >= 0 && v < 100 && len + 3 < size) {
            // The two digits of 0-99 side by side, read from a table; one digit below 10.
            const char* digits = kTwoDigits + 2 * v;
            if (v >= 10) buf[len++] = digits[0];
            buf[len++] = digits[1];
            return;
        }
        // Twelve bytes cover the longest 32-bit number, "-2147483648" with its 11 characters, and
        // one more. PutInt returns the position after the last character, from which the new
        // length follows.
        if (len + 12 < size) {
            len = static_cast<size_t>(PutInt(buf + len, v) - buf);
            return;
        }
        char n[12];
        Add(n, static_cast<size_t>(PutInt(n, v) - n));
    }
    void AddAverage(int total, int count) {
        if (len + PostGame::kAverageChars < size) {
            len = static_cast<size_t>(PostGame::PutAverage(buf + len, total, count) - buf);
            return;
        }
        // Near the line's end the average is formatted aside, so that it can be cut like other
        // text. This path measures the result, so it relies on PutAverage ending its text with a
        // zero.
        char t[PostGame::kAverageChars];
        PostGame::PutAverage(t, total, count);
        Add(t);
    }
    void BeginColumns() { columnsFrom = len; }
    // The tab goes in front of a column rather than behind it, so a row has no trailing tab. The
    // first column finds len still equal to columnsFrom and gets none, because List has already
    // written the two tabs after the name.
    void Separate() {
        if (len > columnsFrom) AddChar('\t');
    }
};

using Columns = void (*)(const E&, LineText&);

// A player list: its column-heading line, filter, order key and columns.
struct Section {
    // Holds the "!" heading style and the list's own line breaks. The rushing heading alone has no
    // leading blank line, since the title before it already ends with one.
    const char* heading;
    // Decides who may appear at all; the key then decides whether he has anything to show and
    // where he stands.
    bool (*filter)(const E&);
    // A player is listed only when this exceeds the floor set in List, normally 0, so a key must
    // count every figure that should earn a line by itself.
    int (*key)(const E&);
    Columns columns;
};

// Columns are separated by "\t".
void Col(LineText& b, int v) {
    b.Separate();
    b.AddInt(v);
}
void ColAverage(LineText& b, int total, int count) {
    b.Separate();
    b.AddAverage(total, count);
}
void ColTenths(LineText& b, int tenths) {
    b.Separate();
    // Sacks are kept in tenths so that shared sacks stay whole numbers: 15 is divided by 10 and
    // shown as one and a half.
    b.AddAverage(tenths, 10);
}
// Leaves a column blank. The next Col adds its own tab, so the row gets two tabs in succession, as
// its heading has.
void ColEmpty(LineText& b) { b.AddChar('\t'); }

bool InGroups(const E& e, std::initializer_list<int> groups) {
    for (int g : groups)
        if (e[kPositionGroup] == g) return true;
    return false;
}
bool Any(const E&) { return true; }
// A range test, so it depends on the defensive position groups being numbered without a gap from
// kGroupDE to kGroupS.
bool Defender(const E& e) { return e[kPositionGroup] >= kGroupDE && e[kPositionGroup] <= kGroupS; }

// The individual statistics of WriteBoxScore.
const Section kIndividual[] = {
    {"!Rushing\t\tAtt\tYards\tAvg\tLong\tTD\r\n", Any, [](const E& e) { return e[kRushAttempts]; },
     [](const E& e, LineText& b) {
         Col(b, e[kRushAttempts]);
         Col(b, e[kRushYards]);
         // The count cannot be zero here: it is also the list's key, and List drops a key of 0.
         ColAverage(b, e[kRushYards], e[kRushAttempts]);
         Col(b, e[kRushLong]);
         Col(b, e[kRushTouchdowns]);
     }},
    {"\r\n!Passing\t\tAtt\tComp\tYards\tYd/Att\tLong\tTD\tInt\tSckd\r\n",
     [](const E& e) { return e[kPositionGroup] == kGroupQB && e[kAppearedFlag] == 1; },
     [](const E& e) { return e[kPassAttempts]; },
     [](const E& e, LineText& b) {
         Col(b, e[kPassAttempts]);
         Col(b, e[kPassCompletions]);
         Col(b, e[kPassYards]);
         // Unlike the other lists, this one admits a quarterback who appeared but never threw, so
         // the average may be asked for with a count of zero.
         ColAverage(b, e[kPassYards], e[kPassAttempts]);
         Col(b, e[kPassLong]);
         Col(b, e[kPassTouchdowns]);
         Col(b, e[kPassInterceptions]);
         Col(b, e[kTimesSacked]);
     }},
    {"\r\n!Receiving\t\tCatch\tYards\tAvg\tYAC\tLong\tTD\r\n", Any, [](const E& e) { return e[kReceptions]; },
     [](const E& e, LineText& b) {
         Col(b, e[kReceptions]);
         Col(b, e[kReceivingYards]);
         ColAverage(b, e[kReceivingYards], e[kReceptions]);
         Col(b, e[kYardsAfterCatch]);
         Col(b, e[kReceivingLong]);
         Col(b, e[kReceivingTouchdowns]);
     }},
    {"\r\n!Punt Returns\t\tAtt\tYards\tAvg\tTD\r\n", Any, [](const E& e) { return e[kPuntReturns]; },
     [](const E& e, LineText& b) {
         Col(b, e[kPuntReturns]);
         Col(b, e[kPuntReturnYards]);
         ColAverage(b, e[kPuntReturnYards], e[kPuntReturns]);
         Col(b, e[kPuntReturnTouchdowns]);
     }},
    {"\r\n!Kick Returns\t\tAtt\tYards\tAvg\tTD\r\n", Any, [](const E& e) { return e[kKickReturns]; },
     [](const E& e, LineText& b) {
         Col(b, e[kKickReturns]);
         Col(b, e[kKickReturnYards]);
         ColAverage(b, e[kKickReturnYards], e[kKickReturns]);
         Col(b, e[kKickReturnTouchdowns]);
     }},
    {"\r\n!Punting\t\tPunts\tYards\tAvg\tLong\tIn20\r\n", Any, [](const E& e) { return e[kPunts]; },
     [](const E& e, LineText& b) {
         Col(b, e[kPunts]);
         Col(b, e[kPuntYards]);
         ColAverage(b, e[kPuntYards], e[kPunts]);
         Col(b, e[kPuntLong]);
         Col(b, e[kPuntsInside20]);
     }},
    {"\r\n!Kicking\t\tFG\tFGA\tLong\tPAT\tAtt\r\n", Any,
     [](const E& e) { return e[kFieldGoalsAttempted] + e[kExtraPointsAttempted]; },
     [](const E& e, LineText& b) {
         // The key adds both kinds of attempt, not the successes, so a kicker who missed
         // everything still gets his line.
         Col(b, e[kFieldGoalsMade]);
         Col(b, e[kFieldGoalsAttempted]);
         Col(b, e[kFieldGoalLong]);
         Col(b, e[kExtraPointsMade]);
         Col(b, e[kExtraPointsAttempted]);
     }},
    {"\r\n!Defense\t\tTackle\tAssist\tSack\tInt\tIntYds\tIntTD\r\n", Any,
     [](const E& e) {
         // Tackles dominate, and a full sack weighs 10 because it is counted in tenths. Five
         // tackles, two assists and one sack make 500 + 2 + 10 = 512, ahead of five tackles and
         // six assists at 506. Return yards are shown but earn no place by themselves.
         return 100 * e[kTackles] + e[kAssists] + e[kSacksTenths] + e[kInterceptions] + e[kInterceptionTouchdowns];
     },
     [](const E& e, LineText& b) {
         Col(b, e[kTackles]);
         Col(b, e[kAssists]);
         ColTenths(b, e[kSacksTenths]);
         Col(b, e[kInterceptions]);
         Col(b, e[kInterceptionReturnYards]);
         Col(b, e[kInterceptionTouchdowns]);
     }},
    {"\r\n!Miscellaneous\t\tFumb\tFForc\tRecov\tMiscTD\tKeyRBlk\tSckAlwd\r\n", Any,
     [](const E& e) {
         // Sacks allowed weigh a hundred times the other counts: a blocker who gave up one sack
         // (100) stands above one with five key run blocks (5).
         return e[kFumbles] + e[kFumblesRecovered] + e[kMiscTouchdowns] + e[kForcedFumbles] + e[kKeyRunBlocks] +
             100 * e[kSacksAllowed];
     },
     [](const E& e, LineText& b) {
         Col(b, e[kFumbles]);
         Col(b, e[kForcedFumbles]);
         Col(b, e[kFumblesRecovered]);
         Col(b, e[kMiscTouchdowns]);
         Col(b, e[kKeyRunBlocks]);
         Col(b, e[kSacksAllowed]);
     }},
};

// Kept apart from the lists below because it follows the rushing table, not the passing one. Its
// key weights the columns without ranking them strictly: one key block, 5 opportunities and 30
// plays give 180, behind no key block, 12 opportunities and 70 plays at 190.
const Section kRunBlocking = {
    "\r\n!Run Blocking\t\tKeyBlks\tBlkOpps\tRunPlays\r\n",
    [](const E& e) {
        return InGroups(e, {kGroupFB, kGroupTE, kGroupC, kGroupG, kGroupT});
    },
    [](const E& e) { return 100 * e[kKeyRunBlocks] + 10 * e[kRunBlockOpportunities] + e[kRunPlays]; },
    [](const E& e, LineText& b) {
        Col(b, e[kKeyRunBlocks]);
        Col(b, e[kRunBlockOpportunities]);
        Col(b, e[kRunPlays]);
    }};

// The lists after the passing breakdown. A passer's own counts (passes dropped, defensed,
// blocked, hurried into an incompletion, bad throws) share their words with the receivers'
// and defenders' counts.
const Section kPlayLists[] = {
    {"\r\n!Passing\t\tAttempt\tComp\tBdThrw\tDropd\tDefnsd\tBlockd\tHurried\tIntrcpt\r\n", Any,
     [](const E& e) { return e[kPassAttempts]; },
     [](const E& e, LineText& b) {
         Col(b, e[kPassAttempts]);
         Col(b, e[kPassCompletions]);
         // The "BdThrw" column: for a passer this word counts bad throws, not yards after the
         // catch. The three words after it are likewise read from the passer's side.
         Col(b, e[kYardsAfterCatch]);
         Col(b, e[kDrops]);
         Col(b, e[kPassesDefensed]);
         Col(b, e[kPassesBlocked]);
         Col(b, e[kHurries]);
         Col(b, e[kPassInterceptions]);
     }},
    {"\r\n!Receiving\t\tTarget\tCaught\tDropd\tYards\tPassPlay\r\n", Any, [](const E& e) { return e[kTargets]; },
     [](const E& e, LineText& b) {
         Col(b, e[kTargets]);
         Col(b, e[kReceptions]);
         Col(b, e[kDrops]);
         Col(b, e[kReceivingYards]);
         Col(b, e[kPassPlays]);
     }},
    {"\r\n!Pass Block\t\tSckAlwd\t\tPassPlay\r\n",
     [](const E& e) {
         // Tight ends are left out here, though the run-blocking list includes them.
         return InGroups(e, {kGroupFB, kGroupC, kGroupG, kGroupT});
     },
     [](const E& e) { return 11 * e[kPassPlays]; },
     [](const E& e, LineText& b) {
         // Sacks allowed are shown but do not affect the order. The key is a plain multiple of
         // pass plays, so the blocker with the most of them comes first.
         Col(b, e[kSacksAllowed]);
         ColEmpty(b);
         Col(b, e[kPassPlays]);
     }},
    {"\r\n!Pass Rush\t\tSacks\tPsBlks\tHurries\tPassPlay\r\n", Defender,
     [](const E& e) { return 100 * e[kSacksTenths] + 100 * e[kPassesBlocked] + 10 * e[kHurries] + e[kPassPlays]; },
     [](const E& e, LineText& b) {
         // The key multiplies tenths of a sack by 100, so a full sack is worth 1000, a blocked
         // pass 100, a hurry 10 and a pass play 1. One sack in 30 plays gives 1030; two blocks,
         // three hurries and 40 plays give 270.
         ColTenths(b, e[kSacksTenths]);
         Col(b, e[kPassesBlocked]);
         Col(b, e[kHurries]);
         Col(b, e[kPassPlays]);
     }},
    {"\r\n!Pass Defense\t\tCaught\tDefnsd\tIntrcpt\tPassPlay\r\n", Defender,
     [](const E& e) {
         // The defender who allowed the most completions comes first: 3 caught, 2 defensed, 1
         // interception and 35 plays make 3000 + 200 + 10 + 35 = 3245. Pass plays alone are enough
         // to be listed.
         return 1000 * e[kCompletionsAllowed] + 100 * e[kPassesDefensed] + 10 * e[kInterceptions] + e[kPassPlays];
     },
     [](const E& e, LineText& b) {
         Col(b, e[kCompletionsAllowed]);
         Col(b, e[kPassesDefensed]);
         Col(b, e[kInterceptions]);
         Col(b, e[kPassPlays]);
     }},
    {"\r\n!Defense\t\tTackles\tAssists\tRunPlay\tPassPlay\r\n", Defender,
     [](const E& e) { return 1000 * e[kTackles] + 100 * e[kAssists] + e[kRunPlays] + e[kPassPlays]; },
     [](const E& e, LineText& b) {
         // Plays on the field are part of the key, so a defender without a tackle is still listed.
         // Four tackles, two assists, 25 run plays and 35 pass plays make 4000 + 200 + 60 = 4260.
         Col(b, e[kTackles]);
         Col(b, e[kAssists]);
         Col(b, e[kRunPlays]);
         Col(b, e[kPassPlays]);
     }},
};

// Lines are gathered in one buffer and written to the file a buffer at a time, in their order:
// the file receives the same bytes as line by line, with far fewer calls. The writer writes
// what it holds when it goes.
class BoxWriter {
public:
    explicit BoxWriter(CGameWindowDlg& g) : g(g) { text.Reset(out, kLineSize); }
    // The last lines reach the file only here, so the writer must go out of scope while the box
    // score is still open and before anything else writes to it.
    ~BoxWriter() { Write(); }
    // A copy would write the held lines a second time, and its line would still point into the
    // first writer's buffer.
    BoxWriter(const BoxWriter&) = delete;
    BoxWriter& operator=(const BoxWriter&) = delete;

    void LineScore();
    void TeamStatistics();
    void IndividualStatistics(int side);
    void DriveChart(int side);
    void RedZone(int side);
    void Breakdowns(int side);

private:
    static constexpr size_t kLineSize = 512;  // a line is cut at 511 characters
    CGameWindowDlg& g;
    char out[8192];
    size_t used = 0;  // the finished lines in `out`; the line being built follows them
    LineText text;
    // Last names by roster entry and their lengths, each taken once.
    char names[92][21];
    // One byte is enough, because a name with its terminator has to fit the 21 bytes above.
    std::uint8_t nameLengths[92];
    // Starts all false, which is why the names and lengths above can stay unset until AddLastName
    // fills them.
    bool named[92] = {};

    void List(int side, const Section& s, bool quarterbacks = false);
    // Begins a line right after the finished ones. Anything added since the last Flush is dropped,
    // so each line must be flushed before the next one starts.
    void Start(const char* t) {
        text.Reset(out + used, kLineSize);
        text.Add(t);
    }
    void Add(const char* t) { text.Add(t); }
    void AddInt(int v) { text.AddInt(v); }
    void AddAverage(int total, int count) { text.AddAverage(total, count); }
    void AddStyle(int side) { text.AddChar(side == 1 ? '*' : '$'); }
    void AddClock(int minutes, int seconds);
    void AddSpot(int side, int ownYards);
    // The line is done: it joins the buffer, and the buffer goes to the file once another
    // whole line might not fit.
    void Flush() {
        used += text.len;
        // With 7680 bytes used, 512 remain and the buffer is written; with 7679 used, 513 remain
        // and it waits. The longest next line then ends at 7679 + 511 = 8190, which leaves room
        // for the terminator that Write sets.
        if (sizeof out - used <= kLineSize) Write();
        // Needed even after a write: `used` has moved, and the old line start would overwrite
        // finished text or leave a gap.
        text.Reset(out + used, kLineSize);
    }
    void Write() {
        // PutBox receives no length, so the text must be ended first. Only flushed lines count in
        // `used`; a line still being built is not written.
        out[used] = 0;
        if (used > 0) PostGame::PutBox(g, out);
        used = 0;
    }
    void AddLastName(int entry) {
        if (!named[entry]) {
            // The same player can appear in many lists, so his name is looked up only the first
            // time. The length comes from the returned pointer but the copy from names[entry], so
            // this relies on LastName filling the buffer it is given.
            const char* name = g.LastName(g.m_roster[entry][kPlayer], names[entry]);
            nameLengths[entry] = static_cast<std::uint8_t>(std::strlen(name));
            named[entry] = true;
        }
        text.Add(names[entry], nameLengths[entry]);
    }
    // Yards from the side's own goal line of a ball spot.
    static int OwnYards(int side, int spot) { return side == 1 ? spot : 100 - spot; }
    int OvertimePeriods() const;
};

// Period 5 is the first overtime. The larger of two counts is taken, so either may lag behind:
// period 5 with two overtimes already played gives max(1, 3) = 3, and period 7 with none counted
// gives 3 as well.
int BoxWriter::OvertimePeriods() const {
    if (g.m_period < 5) return 0;
    const int byPeriod = g.m_period - 4;
    const int byCount = g.m_overtimePeriodsPlayed + 1;
    return byCount > byPeriod ? byCount : byPeriod;
}

// Minutes are not padded but seconds have two digits, so 1 and 5 give "1:05".
void BoxWriter::AddClock(int minutes, int seconds) {  // as "%d:%02d"
    char t[24];
    char* p = PutInt(t, minutes);
    *p++ = ':';
    *PutTwoDigits(p, seconds) = 0;
    Add(t);
}

// Takes yards already turned round by OwnYards, so the side itself is not needed: 35 becomes "OWN
// 35", 70 becomes "OPP 30" and midfield is a bare "50".
void BoxWriter::AddSpot(int /*side*/, int ownYards) {
    if (ownYards < 50) {
        Add("OWN ");
        AddInt(ownYards);
    } else if (ownYards > 50) {
        Add("OPP ");
        AddInt(100 - ownYards);
    } else {
        Add("50");
    }
}

// The side's players whose key lies above the list's floor, the highest key first and the
// earlier entry first on a tie. The keys are taken once and sorted, not searched again for
// every line.
void BoxWriter::List(int side, const Section& s, bool quarterbacks) {
    // The heading is written before any player is looked at, so it appears even when nobody
    // qualifies.
    Start(s.heading);
    Flush();
    // A floor of -1 lets a key of 0 through, which keeps a quarterback without a pass attempt in
    // the passing list.
    const int floor = quarterbacks ? -1 : 0;
    struct Row {
        int key, entry;
    } rows[kSideEntries];
    int count = 0;
    for (int i = 0; i < kSideEntries; ++i) {
        const E& e = g.m_roster[side * kSideEntries + i];
        // A negative player number marks an empty roster place; it is tested first, so the filter
        // never sees such an entry.
        if (e[kPlayer] < 0 || !s.filter(e)) continue;
        const int key = s.key(e);
        if (key <= floor) continue;
        // Into place among the few taken so far, after every key as high (a stable order, with
        // no buffer to allocate as a library sort takes).
        int at = count++;
        // Only strictly lower keys move down, so equal keys keep roster order: 5, 8, 5 becomes 8,
        // 5, 5 with the earlier 5 still first.
        for (; at > 0 && rows[at - 1].key < key; --at) rows[at] = rows[at - 1];
        rows[at] = {key, i};
    }
    for (int n = 0; n < count; ++n) {
        // Rows hold the place within the side; the side's offset is added back because names are
        // stored by place in the whole table.
        const int entry = side * kSideEntries + rows[n].entry;
        const E& e = g.m_roster[entry];
        AddStyle(side);
        AddInt(e[kUniform]);
        text.AddChar(' ');
        AddLastName(entry);
        text.Add("\t\t", 2);
        text.BeginColumns();
        s.columns(e, text);
        Add("\r\n");
        Flush();
    }
}

void BoxWriter::LineScore() {
    const int overtime = OvertimePeriods();
    for (int k = 0; k < 2; ++k) {
        const int side = 1 - k;  // the visitor first
        Start(k == 0 ? "\r\n*" : "$");
        Add(g.m_sideName[side]);
        Add("\t");
        for (int period = 1; period <= 4; ++period) {
            AddInt(g.m_periodPoints[side][period]);
            Add("\t");
        }
        if (overtime > 0) {
            int points = 0;
            // All overtime points share one column, however many extra periods were played, so the
            // row is only one column wider than in a game without overtime.
            for (int period = 5; period <= 10; ++period) points += g.m_periodPoints[side][period];
            AddInt(points);
            Add("\t");
        }
        Add("-\t");
        AddInt(g.m_score[side]);
        // The home row ends with a blank line and the "!" style of whatever line comes next: the
        // overtime line, or the team statistics title when there was no overtime. That is why
        // neither of them begins with its own "!".
        Add(k == 0 ? "\r\n" : "\r\n\r\n!");
        Flush();
    }
    if (overtime == 1) {
        Start("Final in Overtime.\r\n\r\n");
        Flush();
    } else if (overtime > 1) {
        Start("Final in ");
        AddInt(overtime);
        Add(" Overtimes.\r\n\r\n");
        Flush();
    }
}

void BoxWriter::TeamStatistics() {
    Start("Team Statistics\t\t");
    Add(g.m_sideAbbrev[1]);
    Add("\t\t");
    Add(g.m_sideAbbrev[0]);
    Add("\r\n\r\n");
    Flush();

    enum Kind { Value, Average, Pair, DriveStart, Possession };
    struct Row {
        const char* label;
        Kind kind;
        int a, b;  // totals words (a value, a total / count, a pair); -1: computed
        bool blankAfter;
    };
    // Negative codes cannot be mistaken for an index into the totals; `word` works them out before
    // it reads the table.
    const int kTotalPlays = -2, kTotalYards = -3, kNetPassing = -4;
    const Row rows[] = {
        {"First Downs\t\t", Value, kTotFirstDowns, 0, true},
        {"Total Rushes\t\t", Value, kTotRushAttempts, 0, false},
        {"Rushing Yards\t\t", Value, kTotRushYards, 0, false},
        {"Yards Per Carry\t\t", Average, kTotRushYards, kTotRushAttempts, false},
        {"Pass Attempts\t\t", Value, kTotPassAttempts, 0, false},
        {"Completions\t\t", Value, kTotCompletions, 0, false},
        {"Passing Yards\t\t", Value, kTotPassYards, 0, false},
        {"Yards Per Attempt\t\t", Average, kTotPassYards, kTotPassAttempts, false},
        {"Sacked\t\t", Value, kTotTimesSacked, 0, false},
        {"Yards Lost\t\t", Value, kTotSackYardsLost, 0, false},
        {"Net Passing Yards\t\t", Value, kNetPassing, 0, true},
        {"Interceptions\t\t", Value, kTotInterceptionsThrown, 0, false},
        {"Fumbles/Lost\t\t", Pair, kTotFumbles, kTotFumblesLost, true},
        {"Total Plays\t\t", Value, kTotalPlays, 0, false},
        {"Total Yards\t\t", Value, kTotalYards, 0, false},
        {"Yards Per Play\t\t", Average, kTotalYards, kTotalPlays, true},
        {"3rd Down Plays\t\t", Pair, kTotThirdDownConversions, kTotThirdDownPlays, true},
        {"Avg. YTG on 3rd\t\t", Average, kTotThirdDownYardsToGo, kTotThirdDownPlays, true},
        {"4th Down Plays\t\t", Pair, kTotFourthDownConversions, kTotFourthDownPlays, true},
        {"Penalties\t\t", Value, kTotPenalties, 0, false},
        {"Penalty Yards\t\t", Value, kTotPenaltyYards, 0, true},
        {"Avg. Drive Start\t\t", DriveStart, 0, 0, false},
        {"Time Of Possession\t\t", Possession, kTotTimeOfPossession, 0, false},
    };
    // Total yards add passing yards before sack losses, and only net passing takes those off. With
    // 120 rushing, 250 passing and 20 lost, the total is 370 and net passing 230.
    auto word = [this](int side, int w) {
        const int* t = g.m_totals[side];
        if (w == kTotalPlays) return t[kTotRushAttempts] + t[kTotPassAttempts];
        if (w == kTotalYards) return t[kTotRushYards] + t[kTotPassYards];
        if (w == kNetPassing) return t[kTotPassYards] - t[kTotSackYardsLost];
        return t[w];
    };
    for (const Row& r : rows) {
        Start(r.label);
        // The visitor's figure comes first, in the order of the abbreviations in the title line;
        // the two must be changed together.
        for (int k = 0; k < 2; ++k) {
            const int side = 1 - k;
            if (k == 1) Add("\t\t");
            switch (r.kind) {
            case Value: AddInt(word(side, r.a)); break;
            case Average: AddAverage(word(side, r.a), word(side, r.b)); break;
            case Pair:
                AddInt(word(side, r.a));
                Add("/");
                AddInt(word(side, r.b));
                break;
            case DriveStart: {
                int sum = 0, count = 0;
                // The count is held to the size of the drive table, so that the loop never reads
                // past it. DriveChart applies the same limit.
                const int drives = g.m_driveCount[side] < CGameWindowDlg::kMaxDrives ? g.m_driveCount[side]
                                                                                     : CGameWindowDlg::kMaxDrives;
                for (int d = 0; d < drives; ++d) {
                    const int period = g.m_drives[d][kDriveStartPeriod][side];
                    // Overtime drives are left out of the average.
                    if (period < 1 || period > 4) continue;
                    // Spots lie on one scale for both sides: 80 is 80 yards from side 1's goal
                    // line but 20 from side 0's. They must be converted before they are summed.
                    sum += OwnYards(side, g.m_drives[d][kDriveStartSpot][side]);
                    ++count;
                }
                // The mean is cut to a whole yard: starts at 20, 35 and 28 sum to 83, and 83 / 3
                // gives "OWN 27". Without any such drive it shows "OWN 0".
                AddSpot(side, count ? sum / count : 0);
                break;
            }
            case Possession: {
                const int s = word(side, r.a);
                AddClock(s / 60, s % 60);
                break;
            }
            }
        }
        Add(r.blankAfter ? "\r\n\r\n" : "\r\n");
        Flush();
    }
}

void BoxWriter::IndividualStatistics(int side) {
    Start("\r\n");
    AddStyle(side);
    Add(g.m_sideName[side]);
    Add(" Individual Statistics\r\n\r\n");
    Flush();
    // The passing list is recognised by its place, second in kIndividual, and gets the lower
    // floor. Inserting or moving a list ahead of it would give that floor to the wrong one.
    for (const Section& s : kIndividual) List(side, s, &s == &kIndividual[1]);
}

void BoxWriter::DriveChart(int side) {
    // Indexed by the drive's result code, so the order of these words must follow the codes.
    static const char* const kResults[11] = {"",           "Punt",      "Downs",        "Half",
                                             "Game",       "Fumble",    "Interception", "Safety",
                                             "Field Goal", "Touchdown", "Missed FG"};
    Start("\r\n");
    AddStyle(side);
    Add(g.m_sideName[side]);
    Add(" Drive Chart\r\n");
    Flush();
    Start("!\tQuar\tBegan\tPoss\tFrom\t\tPlays\tYards\tResult\r\n");
    Flush();
    const int drives =
        g.m_driveCount[side] < CGameWindowDlg::kMaxDrives ? g.m_driveCount[side] : CGameWindowDlg::kMaxDrives;
    for (int d = 0; d < drives; ++d) {
        auto f = [&](int field) { return g.m_drives[d][field][side]; };
        Start("\t");
        const int period = f(kDriveStartPeriod);
        if (period >= 5) {
            Add("OT");
            AddInt(period - 4);
        } else {
            AddInt(period);
        }
        Add("\t");
        AddClock(f(kDriveStartMinutes), f(kDriveStartSeconds));
        Add("\t");
        int minutes = f(kDriveStartMinutes), seconds = f(kDriveStartSeconds);
        // The clock runs down, so the start is the larger time. From 3:10 to 1:45 a minute is
        // borrowed, giving 2:70, and the drive lasted 1:25.
        if (seconds < f(kDriveEndSeconds)) {
            seconds += 60;
            minutes -= 1;
        }
        // Minutes still below the end mean the drive ran into the next period, so 15 are added.
        // From 2:10 to 13:40 the borrow gives 1:70, this makes it 16:70, and the result is 3:30.
        // It must follow the borrow, which can itself push the minutes below the end.
        if (minutes < f(kDriveEndMinutes)) minutes += 15;
        AddClock(minutes - f(kDriveEndMinutes), seconds - f(kDriveEndSeconds));
        Add("\t");
        AddSpot(side, OwnYards(side, f(kDriveStartSpot)));
        Add("\t\t");
        AddInt(f(kDrivePlays));
        Add("\t");
        AddInt(f(kDriveYards));
        Add("\t");
        const int result = f(kDriveResultCode);
        // A code of 0 or one outside the table leaves the result column blank and never reaches
        // the array.
        if (result >= 1 && result <= 10) Add(kResults[result]);
        Add("\r\n");
        Flush();
    }
}

void BoxWriter::RedZone(int side) {
    Start("\r\n");
    AddStyle(side);
    Add(g.m_sideName[side]);
    Add(" Red Zone Profile\r\n");
    Flush();
    Start("!\t\tVisits\tTDs\tFGs\r\n");
    Flush();
    // The two tabs skip the label column, which the heading leaves empty as well.
    Start("\t\t");
    AddInt(g.m_totals[side][kTotRedZoneVisits]);
    Add("\t");
    AddInt(g.m_totals[side][kTotRedZoneTouchdowns]);
    Add("\t");
    AddInt(g.m_totals[side][kTotRedZoneFieldGoals]);
    Add("\r\n");
    Flush();
}

void BoxWriter::Breakdowns(int side) {
    // These labels and the distances below follow the row order of the game's tables; the style
    // character comes before them, so they carry none.
    static const char* const kDirections[4] = {"Left\t\t", "Middle\t\t", "Right\t\t", "None\t\t"};
    static const char* const kDistances[4] = {"Screen\t\t", "Short (0-8 Yds)\t\t", "Medium (9-18 Yds)\t\t",
                                              "Long (19+ Yds)\t\t"};
    Start("\r\n");
    AddStyle(side);
    Add(g.m_sideName[side]);
    Add(" Rushing Breakdown\r\n");
    Flush();
    Start("\r\n!Direction\t\tRush\tYards\tAve\r\n");
    Flush();
    for (int d = 0; d < 4; ++d) {
        const int rushes = g.m_rushByDirection[side][d][0], yards = g.m_rushByDirection[side][d][1];
        Start("");
        AddStyle(side);
        Add(kDirections[d]);
        AddInt(rushes);
        Add("\t");
        AddInt(yards);
        Add("\t");
        AddAverage(yards, rushes);
        Add("\r\n");
        Flush();
    }
    // Placed between the two breakdowns so that the blockers stand under the rushing table they
    // belong to.
    List(side, kRunBlocking);

    Start("\r\n");
    AddStyle(side);
    Add(g.m_sideName[side]);
    Add(" Passing Breakdown\r\n");
    Flush();
    Start("\r\n!Distance\t\tPass\tComp\tYards\tAve\r\n");
    Flush();
    for (int d = 0; d < 4; ++d) {
        const int* row = g.m_passByDistance[side][d];
        Start("");
        AddStyle(side);
        Add(kDistances[d]);
        AddInt(row[0]);
        Add("\t");
        AddInt(row[1]);
        Add("\t");
        AddInt(row[2]);
        Add("\t");
        // Yards are divided by passes thrown, not by completions: 60 yards on 10 passes with 6
        // caught average 6.
        AddAverage(row[2], row[0]);
        Add("\r\n");
        Flush();
    }
    for (const Section& s : kPlayLists) List(side, s);
}

}  // namespace

void CGameWindowDlg::WriteBoxScore() {
    {
        // The inner block ends this writer, and so writes out its last lines, before the
        // breakdowns start a writer of their own. Without it the held lines would land in the file
        // after the breakdowns.
        BoxWriter w(*this);
        w.LineScore();
        w.TeamStatistics();
        w.IndividualStatistics(1);
        w.IndividualStatistics(0);
    }
    WriteBoxScoreBreakdowns();
}

void CGameWindowDlg::WriteBoxScoreBreakdowns() {
    // Uses its own writer, so it depends on no state of the tables before it and simply adds to
    // the file. Each kind of table is written for the visitor, side 1, before the home side.
    BoxWriter w(*this);
    w.DriveChart(1);
    w.DriveChart(0);
    w.RedZone(1);
    w.RedZone(0);
    w.Breakdowns(1);
    w.Breakdowns(0);
}
