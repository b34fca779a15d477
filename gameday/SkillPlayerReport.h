#pragma once
// The skill players' statistics in this game, as the two play-calling screens show them in a
// read-only rich text: a rushing, a passing and a receiving section, each a heading and then
// the side's players one at a time by the largest count (equal counts keep the lower roster
// entry), players on the field listed even without a count. Select Defense reports the
// offence's players; Select Offense the user's own with a stamina mark after the rushing and
// receiving lines.
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/PlayerRecord.h"
#include "league/TextSlot.h"
#include "platform/RichEdit.h"

struct SkillReportInput {
    const GameRosterEntry* roster = nullptr;  // all 92 entries
    int side = 0;  // entries 0-45 or 46-91
    const int* lineup = nullptr;  // the side's offensive lineup, slots 0-5 read
    bool lineupOnField = true;  // false for the kicking units: nobody counts as on the field
    const char* labels[6] = {" (QB)", " (RB)", " (FB)", " (TE)", " (FL)", " (SE)"};
    const LastNameSlot* lastNames = nullptr;
    // The stamina marks (Select Offense only).
    bool stamina = false;
    const PlayerRecord* players = nullptr;
    int playerCount = 0;
    int period = 1;
};

struct SkillReportLine {
    std::string text;
    bool heading = false;
};

class CSkillPlayerReport {
public:
    static std::vector<SkillReportLine> Build(const SkillReportInput& in);
    // One figure to one decimal: total x 10 / count truncated, "-0.5" for minus a half.
    static std::string Average(int total, int count);
    // The stamina mark of a count against a capacity (halved in the first half): "FULL" under
    // 50 per cent or without uses, "GOOD" to 74, "FAIR" to 94, "POOR" to 129, else "NONE".
    static const char* StaminaMark(int count, int capacity, int period);
    // Capacities before halving: carries by endurance (word 130), targets by route running (103).
    static int RushingCapacity(int group, const PlayerRecord& p);
    static int ReceivingCapacity(int group, const PlayerRecord& p);
    // Writes the lines into the rich text: background, tab stops, heading and player colours.
    static void Write(CRichEditCtrl& text, const std::vector<SkillReportLine>& lines, COLORREF background);
};
