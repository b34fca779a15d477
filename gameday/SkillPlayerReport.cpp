/*
 * Turns one side's roster entries into tab-separated lines for rushing, passing and receiving, and
 * puts such lines into a rich edit control. Build takes the sections in that order: it adds the
 * heading, filters the entries with Qualifies, picks them by falling CountOf and has PlayerLine
 * format them, with averages and stamina marks coming from the public rules. Nothing is kept
 * between calls, so a report depends only on the SkillReportInput handed in. Write is a separate
 * step that needs just the finished lines, whose heading flag decides the colour.
 */
#include "gameday/SkillPlayerReport.h"

#include <algorithm>
#include <cstdlib>

#include "controls/RichTextPieces.h"

namespace {

enum Section { kRushing, kPassing, kReceiving };

// Rows follow the order of Section, and the second column is taken when stamina marks are asked
// for. The two passing headings are the same because PlayerLine adds no mark to a passing line.
const char* const kHeadings[3][2] = {
    {"Rushing\tAtt\tYards\tAve\tTD\r\n", "Rushing\tAtt\tYards\tAve\tTD\tStamina\r\n"},
    {"\r\nPassing\tAtt\tComp\tYards\tAvg\tTD\tInt\r\n", "\r\nPassing\tAtt\tComp\tYards\tAvg\tTD\tInt\r\n"},
    {"\r\nReceiving\tCatch\tYards\tAve\tTD\r\n", "\r\nReceiving\tCatch\tYards\tAve\tTD\tStamina\r\n"},
};

const COLORREF kHeadingColor = RGB(15, 15, 15);
const COLORREF kPlayerColor = RGB(47, 47, 255);

int SlotOf(const SkillReportInput& in, int e, int slot) { return in.lineup && in.lineup[slot] == e; }

// Without a lineup, or with lineupOnField false, nobody counts here, so backs and receivers then
// need a count of their own to be listed.
bool OnField(const SkillReportInput& in, int e) {
    if (!in.lineupOnField || !in.lineup) return false;
    for (int s = 0; s <= 5; ++s)
        if (SlotOf(in, e, s)) return true;
    return false;
}

bool Qualifies(const SkillReportInput& in, int e, Section section) {
    const GameRosterEntry& r = in.roster[e];
    const int group = r[kPositionGroup];
    switch (section) {
    case kRushing: return r[kRushAttempts] > 0 || (OnField(in, e) && (group == kGroupRB || group == kGroupFB));
    // Slot 0 is read directly and not through OnField, so the quarterback in it is listed even
    // while lineupOnField is false. Others of his group need the appeared flag.
    case kPassing: return group == kGroupQB && ((in.lineup && in.lineup[0] == e) || r[kAppearedFlag] == 1);
    default: return r[kReceptions] > 0 || (OnField(in, e) && (group == kGroupTE || group == kGroupWR));
    }
}

int CountOf(const GameRosterEntry& r, Section section) {
    return section == kRushing ? r[kRushAttempts] : section == kPassing ? r[kPassAttempts] : r[kReceptions];
}

// Null when there is no player table or the index lies outside it; PlayerLine then keeps a
// capacity of 0.
const PlayerRecord* RecordOf(const SkillReportInput& in, const GameRosterEntry& r) {
    const int p = r[kPlayer];
    return in.players && p >= 0 && p < in.playerCount ? &in.players[p] : nullptr;
}

std::string PlayerLine(const SkillReportInput& in, int e, Section section) {
    const GameRosterEntry& r = in.roster[e];
    const int p = r[kPlayer];
    std::string line = std::to_string(r[kUniform]) + " ";
    if (in.lastNames && p >= 0) line += in.lastNames[p].c_str();
    // A player who fills two slots gets both labels, and labels are added even when lineupOnField
    // is false.
    if (in.lineup)
        for (int s = 0; s <= 5; ++s)
            if (in.lineup[s] == e) line += in.labels[s];
    auto column = [&](const std::string& v) { line += "\t" + v; };
    switch (section) {
    case kRushing:
        column(std::to_string(r[kRushAttempts]));
        column(std::to_string(r[kRushYards]));
        column(CSkillPlayerReport::Average(r[kRushYards], r[kRushAttempts]));
        column(std::to_string(r[kRushTouchdowns]));
        break;
    case kPassing:
        column(std::to_string(r[kPassAttempts]));
        column(std::to_string(r[kPassCompletions]));
        column(std::to_string(r[kPassYards]));
        column(CSkillPlayerReport::Average(r[kPassYards], r[kPassAttempts]));
        column(std::to_string(r[kPassTouchdowns]));
        column(std::to_string(r[kPassInterceptions]));
        break;
    case kReceiving:
        column(std::to_string(r[kReceptions]));
        column(std::to_string(r[kReceivingYards]));
        column(CSkillPlayerReport::Average(r[kReceivingYards], r[kReceptions]));
        column(std::to_string(r[kReceivingTouchdowns]));
        break;
    }
    if (in.stamina && section != kPassing) {
        const PlayerRecord* rec = RecordOf(in, r);
        const int group = r[kPositionGroup];
        // The receiving mark weighs targets, though the line shows and is sorted by receptions: a
        // receiver with 8 targets and 3 catches is rated on 8.
        const int count = section == kRushing ? r[kRushAttempts] : r[kTargets];
        int capacity = 0;
        if (rec)
            capacity = section == kRushing ? CSkillPlayerReport::RushingCapacity(group, *rec)
                                           : CSkillPlayerReport::ReceivingCapacity(group, *rec);
        column(CSkillPlayerReport::StaminaMark(count, capacity, in.period));
    }
    return line + "\r\n";
}

}  // namespace

std::string CSkillPlayerReport::Average(int total, int count) {
    // Counts in whole tenths: 7 yards on 3 carries give 70 / 3 = 23, shown as "2.3". For -5 on 10,
    // a is -5 and a / 10 is plain 0, so the minus sign must be added by hand; at -37 the division
    // yields -3 and brings its own sign.
    const int a = count == 0 ? 0 : total * 10 / count;
    std::string text = a < 0 && a > -10 ? "-" : "";
    return text + std::to_string(a / 10) + "." + std::to_string(std::abs(a % 10));
}

const char* CSkillPlayerReport::StaminaMark(int count, int capacity, int period) {
    // Integer halving drops the odd use: a capacity of 15 becomes 7 in period 2, so 4 uses are 57
    // per cent and "GOOD", while in period 3 they are 26 per cent and "FULL".
    if (period < 3) capacity /= 2;
    // A capacity of 0, also one that was 1 before halving, counts as 200 per cent: a single use
    // gives "NONE", while no use at all still gives "FULL" through the test on count.
    const int use = capacity > 0 ? count * 100 / capacity : 200;
    if (use < 50 || count == 0) return "FULL";
    if (use < 75) return "GOOD";
    if (use < 95) return "FAIR";
    if (use < 130) return "POOR";
    return "NONE";
}

// A back carries by his endurance; a receiver on a reverse a few times; a quarterback or tight
// end asked to run is rated as a fullback would be.
int CSkillPlayerReport::RushingCapacity(int group, const PlayerRecord& p) {
    const int endurance = p.Attribute(kAttrEndurance);
    int capacity = 0;
    // Endurance 405 gives a running back (405 - 240) / 11 = 15 carries, but only 165 / 25 = 6 in
    // the last branch. Values under 240 cannot go below 0 in the result.
    if (group == kGroupRB) capacity = (endurance - 240) / 11;
    else if (group == kGroupWR) capacity = 3;
    else capacity = (endurance - 240) / 25;
    return std::max(0, capacity);
}

// Receivers by route running; backs, quarterbacks and anybody else as the backs.
int CSkillPlayerReport::ReceivingCapacity(int group, const PlayerRecord& p) {
    const int routes = p.Attribute(kAttrRouteRunning);
    int capacity = 0;
    // Route running 430 leaves 170 after the subtraction: 8 targets for a tight end, 10 for a wide
    // receiver, 6 for the rest.
    if (group == kGroupTE) capacity = (routes - 260) / 21;
    else if (group == kGroupWR) capacity = (routes - 260) / 17;
    else capacity = (routes - 260) / 26;
    return std::max(0, capacity);
}

std::vector<SkillReportLine> CSkillPlayerReport::Build(const SkillReportInput& in) {
    std::vector<SkillReportLine> lines;
    if (!in.roster) return lines;
    const int first = in.side == 1 ? 46 : 0;
    for (Section section : {kRushing, kPassing, kReceiving}) {
        lines.push_back({kHeadings[section][in.stamina ? 1 : 0], true});
        // Starts empty for each section, so a back who also caught passes appears under both
        // headings.
        bool listed[46] = {};
        for (;;) {
            // Starting from -1 lets a player with a count of 0 win a round. The loop ends once no
            // unlisted entry qualifies, so a section may consist of its heading alone.
            int best = -1, bestCount = -1;
            for (int k = 0; k < 46; ++k) {
                const int e = first + k;
                if (listed[k] || in.roster[e][kPlayer] < 0 || !Qualifies(in, e, section)) continue;
                const int count = CountOf(in.roster[e], section);
                if (count > bestCount) best = k, bestCount = count;
            }
            if (best < 0) break;
            listed[best] = true;
            lines.push_back({PlayerLine(in, first + best, section), false});
        }
    }
    return lines;
}

void CSkillPlayerReport::Write(CRichEditCtrl& text, const std::vector<SkillReportLine>& lines, COLORREF background) {
    text.SetReadOnly(TRUE);
    text.SetBackgroundColor(FALSE, background);
    text.SetSel(0, -1);
    text.ReplaceSel("");
    // The tab stops go in while the control is empty, so that the paragraphs appended afterwards
    // take them over. The first column is wide enough for names; the later stops run from 2025 to
    // 7975 twips in steps of 425.
    PARAFORMAT pf;
    pf.dwMask = PFM_TABSTOPS;
    pf.cTabCount = 16;
    pf.rgxTabs[0] = 1460;
    for (int k = 1; k < 16; ++k) pf.rgxTabs[k] = 2025 + 425 * (k - 1);
    text.SetParaFormat(pf);
    long end = 0;
    for (const SkillReportLine& line : lines)
        end = AppendStyledPiece(text, end, line.text, false, line.heading ? kHeadingColor : kPlayerColor);
    text.SetSel(0, 0);
    // LineScroll is relative, so the negated index of the first visible line brings the view back
    // to the top.
    text.LineScroll(-text.GetFirstVisibleLine());
}
