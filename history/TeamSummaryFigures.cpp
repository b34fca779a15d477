/*
 * Turns the league's raw blocks into display-ready rows for one team, and those rows into
 * fixed-width text for printing. Compute sums season lines per player and for the team, reads the
 * schedule once for the game count behind the leader thresholds and again for the rows and the
 * record, then ranks the team against the others from one statistics table. PrintLines works from
 * the finished Figures alone, so it repeats the cells of the lists. The two meet at fixed row
 * positions: the rank rows must be pushed in the order that the kRow constants describe.
 */
#include "history/TeamSummaryFigures.h"

#include <algorithm>

#include "history/StatText.h"
#include "history/TeamStatTable.h"

namespace TeamSummary {

namespace {

using TeamStats::Value;

// A player's (or the team's) statistics summed over season lines.
struct Sums {
    int stat[PlayerSeasonLine::kWords] = {};
    void Add(const PlayerSeasonLine& line) {
        // Words outside this range stay zero, so a leader key or a cell must use a statistic
        // between kStatGamesPlayed and kStatPoints.
        for (int s = kStatGamesPlayed; s <= kStatPoints; ++s) stat[s] += line.Stat(s);
    }
    int operator[](int s) const { return stat[s]; }
};

// One current player of the team while the leaders are chosen. His index in the player block
// becomes the item data of his list row.
struct PlayerRow {
    int player = 0;
    int group = 0;
    std::string label;  // "12 Smith"
    Sums sums;
};

// A leader list: the key that ranks it, the threshold the key must pass (teamGames x
// perGame - 1), its icon, and the cells after the name and the position.
struct LeaderList {
    int key;
    int perGame;
    int icon;
    // The cells must come in the order of the column headings that PrintLines writes for the list.
    std::vector<std::string> (*cells)(const Sums&);
};

// Yards per attempt are worked out in hundredths: 250 yards on 30 attempts give 25000 / 30 = 833,
// or 8.33. The yards are widened to 64 bits before the multiplication so that the product cannot
// overflow an int.
std::vector<std::string> PassingCells(const Sums& s) {
    return {std::to_string(s[kStatPassAttempts]),
            std::to_string(s[kStatPassCompletions]),
            std::to_string(s[kStatPassYards]),
            StatText::Hundredths(StatText::Ratio(int64_t{s[kStatPassYards]} * 100, s[kStatPassAttempts])),
            std::to_string(s[kStatPassTouchdowns]),
            std::to_string(s[kStatPassInterceptions])};
}
std::vector<std::string> RushingCells(const Sums& s) {
    return {std::to_string(s[kStatRushAttempts]), std::to_string(s[kStatRushYards]),
            StatText::Hundredths(StatText::Ratio(int64_t{s[kStatRushYards]} * 100, s[kStatRushAttempts])),
            std::to_string(s[kStatRushTouchdowns])};
}
// Yards per catch carry one decimal, so the factor is 10 here: 100 yards on 7 catches give 1000 /
// 7 = 142, or 14.2.
std::vector<std::string> ReceivingCells(const Sums& s) {
    return {std::to_string(s[kStatTargets]),
            std::to_string(s[kStatCatches]),
            std::to_string(s[kStatReceivingYards]),
            StatText::Tenths(StatText::Ratio(int64_t{s[kStatReceivingYards]} * 10, s[kStatCatches])),
            std::to_string(s[kStatYardsAfterCatch]),
            std::to_string(s[kStatReceivingTouchdowns])};
}
// Sacks go to Tenths without a division because the statistic is already summed in tenths: 15
// stands for 1.5 sacks.
std::vector<std::string> DefenseCells(const Sums& s) {
    return {std::to_string(s[kStatTackles]),       std::to_string(s[kStatAssists]),
            StatText::Tenths(s[kStatSacks]),       std::to_string(s[kStatHurries]),
            std::to_string(s[kStatInterceptions]), std::to_string(s[kStatPassesDefended])};
}

// Compute pairs these entries by position with its array of result lists, so both must keep the
// same order.
const LeaderList kLeaderLists[4] = {
    {kStatPassAttempts, 2, kIconPassing, PassingCells},
    {kStatRushAttempts, 2, kIconRushing, RushingCells},
    {kStatTargets, 1, kIconReceiving, ReceivingCells},
    {kStatTackles, 1, kIconDefense, DefenseCells},
};

// Picks the leaders by repeated selection: one pass finds the best player not yet listed, he is
// marked and written out, and the passes go on until nobody above the threshold is left. The rows
// keep their order, so the same vector serves the next list.
std::vector<ListRow> Leaders(const LeaderList& list, std::vector<PlayerRow>& rows, const Sums& team, int games) {
    std::vector<ListRow> out;
    // The key must exceed this number, which is the same as reaching perGame x games. After 16
    // games a passer needs more than 2 x 16 - 1 = 31 attempts, so 32 gets him listed.
    const int threshold = list.perGame * games - 1;
    std::vector<bool> listed(rows.size(), false);
    for (;;) {
        int best = -1;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (listed[i] || rows[i].sums[list.key] <= threshold) continue;
            // The strict comparison keeps the earlier player when two keys are equal.
            if (best < 0 || rows[i].sums[list.key] > rows[static_cast<size_t>(best)].sums[list.key])
                best = static_cast<int>(i);
        }
        if (best < 0) break;
        listed[static_cast<size_t>(best)] = true;
        const PlayerRow& r = rows[static_cast<size_t>(best)];
        ListRow row{list.icon, r.player, {r.label, CLeagueLogic::GroupAbbrev(r.group)}};
        for (std::string& c : list.cells(r.sums)) row.cells.push_back(std::move(c));
        out.push_back(std::move(row));
    }
    // The total is added even when no player qualified, so a leader list has at least this row.
    // Its item data of -1 tells it apart from a player index.
    ListRow total{list.icon, kTeamTotalData, {"**Team", "---"}};
    for (std::string& c : list.cells(team)) total.cells.push_back(std::move(c));
    out.push_back(std::move(total));
    return out;
}

// A rank category: its name, its value from a team's statistics row, its form, and whether a
// higher value ranks better.
enum class Form { Count, Hundredths, Tenths, Margin };
// The value is a plain function pointer, so the lambdas in the tables below cannot capture
// anything; whatever they need must be in the statistics row.
struct RankCategory {
    const char* name;
    int (*value)(const TeamStats::Row&);
    Form form;
    bool higherIsBetter;
};

int Per(int64_t numerator, int divisor) { return StatText::Ratio(numerator, divisor); }
using R = TeamStats::Row;
namespace TS = TeamStats;

// Compute writes these eleven rows directly after the team heading, at rows 4 to 14. Adding or
// removing a category moves the opponents' heading and requires new kRowOpponentsHeading and
// kRankRows values.
const RankCategory kOffense[11] = {
    {"Rushes", [](const R& r) { return r[TS::kRushes]; }, Form::Count, true},
    {"Rushing Yards", [](const R& r) { return r[TS::kRushYards]; }, Form::Count, true},
    {"Yards Per Carry", [](const R& r) { return Per(int64_t{r[TS::kRushYards]} * 100, r[TS::kRushes]); },
     Form::Hundredths, true},
    {"Pass Attempts", [](const R& r) { return r[TS::kPassAttempts]; }, Form::Count, true},
    {"Completions", [](const R& r) { return r[TS::kCompletions]; }, Form::Count, true},
    {"Passing Yards", [](const R& r) { return r[TS::kPassYards]; }, Form::Count, true},
    {"Yards Per Attempt", [](const R& r) { return Per(int64_t{r[TS::kPassYards]} * 100, r[TS::kPassAttempts]); },
     Form::Hundredths, true},
    {"3rd Down Conversions",
     [](const R& r) { return Per(int64_t{r[TS::kThirdDownConversions]} * 1000, r[TS::kThirdDownAttempts]); },
     Form::Tenths, true},
    {"Points Per Game", [](const R& r) { return Per(int64_t{r[TS::kPoints]} * 10, r[TS::kGames]); }, Form::Tenths,
     true},
    {"Turnovers", [](const R& r) { return r[TS::kTurnovers]; }, Form::Count, false},
    {"Turnover Margin", [](const R& r) { return r[TS::kTurnoverMargin]; }, Form::Margin, true},
};
// What opponents did against the team, so lower is better except for the turnovers it recovered.
// The ten rows fill 16 to 25 and complete the 26 of kRankRows.
const RankCategory kDefense[10] = {
    {"Rushes", [](const R& r) { return r[TS::kRushesAllowed]; }, Form::Count, false},
    {"Rushing Yards", [](const R& r) { return r[TS::kRushYardsAllowed]; }, Form::Count, false},
    {"Yards Per Carry", [](const R& r) { return Per(int64_t{r[TS::kRushYardsAllowed]} * 100, r[TS::kRushesAllowed]); },
     Form::Hundredths, false},
    {"Pass Attempts", [](const R& r) { return r[TS::kPassAttemptsAllowed]; }, Form::Count, false},
    {"Completions", [](const R& r) { return r[TS::kCompletionsAllowed]; }, Form::Count, false},
    {"Passing Yards", [](const R& r) { return r[TS::kPassYardsAllowed]; }, Form::Count, false},
    {"Yards Per Attempt",
     [](const R& r) { return Per(int64_t{r[TS::kPassYardsAllowed]} * 100, r[TS::kPassAttemptsAllowed]); },
     Form::Hundredths, false},
    {"3rd Down Conversions",
     [](const R& r) {
         // A percentage in tenths: 5 conversions in 13 attempts give 5000 / 13 = 384, or 38.4.
         return Per(int64_t{r[TS::kOpponentThirdDownConversions]} * 1000, r[TS::kOpponentThirdDownAttempts]);
     },
     Form::Tenths, false},
    {"Points Per Game", [](const R& r) { return Per(int64_t{r[TS::kPointsAllowed]} * 10, r[TS::kGames]); },
     Form::Tenths, false},
    {"Turnovers", [](const R& r) { return r[TS::kTurnoversRecovered]; }, Form::Count, true},
};

std::string FormText(Form form, int value) {
    switch (form) {
    case Form::Hundredths: return StatText::Hundredths(value);
    case Form::Tenths: return StatText::Tenths(value);
    case Form::Margin: return StatText::Margin(value);
    default: return std::to_string(value);
    }
}

// Counts the teams that beat this one rather than sorting the league. With values of 30, 27, 27
// and 20 where higher is better, both teams at 27 get "2 (T)" and the team at 20 gets "4".
ListRow RankRow(const RankCategory& c, const TS::Table& table, int teams, int team) {
    const int own = c.value(table.rows[team]);
    int better = 0;
    bool shared = false;
    for (int u = 0; u < teams; ++u) {
        // Without this skip the team would equal itself and its rank would be marked as shared
        // every time.
        if (u == team) continue;
        const int v = c.value(table.rows[u]);
        better += c.higherIsBetter ? v > own : v < own;
        shared = shared || v == own;
    }
    return {kIconRank, 0, {c.name, FormText(c.form, own), std::to_string(better + 1) + (shared ? " (T)" : "")}};
}

// Indexed by the weeks past kFirstPlayoffWeek, so the schedule can hold at most four playoff weeks
// unless entries are added.
const char* const kPlayoffWeeks[4] = {"$$WC", "$$CS", "$$CF", "**QC"};

}  // namespace

// A team index out of range returns the default Figures with empty lists, which PrintLines
// recognises by the missing rank rows. The league's blocks and their state must be set before the
// call.
Figures Compute(const HistoryScreenInputs& league, int t) {
    Figures f;
    const LeagueBlocks& b = *league.m_pBlocks;
    const int teams = league.TeamCount();
    if (t < 0 || t >= teams) return f;
    const size_t lines = b.seasonLines.size();
    // Walks the player's run of consecutive season lines and passes on those played for team t. A
    // negative first index means he has no lines, and the walk stops at the end of the block.
    auto forEachLine = [&](const PlayerRecord& p, const std::function<void(const PlayerSeasonLine&)>& add) {
        const int first = p.FirstSeasonLine();
        for (int k = 0; k < PlayerSeasonLine::kLinesPerPlayer; ++k) {
            const int64_t at = int64_t{first} + k;
            if (first < 0 || at >= static_cast<int64_t>(lines)) break;
            const PlayerSeasonLine& line = b.seasonLines[static_cast<size_t>(at)];
            if (line.Team() == t) add(line);
        }
    };

    std::vector<PlayerRow> rows;
    Sums team;
    for (size_t i = 0; i < b.players.size(); ++i) {
        const PlayerRecord& p = b.players[i];
        // The limit holds back only further player rows; the team sum below still takes in players
        // beyond it.
        if (p.Team() == t && rows.size() < static_cast<size_t>(kMaxPlayerRows)) {
            PlayerRow row;
            row.player = static_cast<int>(i);
            row.group = p.PositionGroup();
            row.label =
                std::to_string(p.UniformNumber()) + " " + (i < b.lastNames.size() ? b.lastNames[i].c_str() : "");
            forEachLine(p, [&row](const PlayerSeasonLine& line) { row.sums.Add(line); });
            rows.push_back(std::move(row));
        }
        // Runs for players of other teams too, so production by someone who has since left still
        // counts in the team total.
        forEachLine(p, [&team](const PlayerSeasonLine& line) { team.Add(line); });
    }

    auto cell = [&](int w) -> const ScheduleEntry* {
        const size_t at = static_cast<size_t>(ScheduleEntry::Index(t, w));
        return at < b.schedule.size() ? &b.schedule[at] : nullptr;
    };
    int games = 0;
    // Only regular-season games that were played raise the thresholds; playoff games do not.
    for (int w = ScheduleEntry::kFirstRegularWeek; w < ScheduleEntry::kFirstPlayoffWeek; ++w)
        if (const ScheduleEntry* e = cell(w); e && e->Stage() < ScheduleEntry::kNoGame && e->Played()) ++games;
    // With 0 games the threshold would be -1, and players with no attempts at all would be listed.
    f.teamGames = games > 0 ? games : 1;

    std::vector<ListRow>* lists[4] = {&f.passing, &f.rushing, &f.receiving, &f.defense};
    for (int k = 0; k < 4; ++k) *lists[k] = Leaders(kLeaderLists[k], rows, team, f.teamGames);

    for (int w = ScheduleEntry::kFirstRegularWeek; w < ScheduleEntry::kWeeks; ++w) {
        const ScheduleEntry* e = cell(w);
        if (!e || e->Stage() >= ScheduleEntry::kNoGame) continue;
        const bool played = e->Played();
        const int own = e->PointsFor(), theirs = e->PointsAgainst();
        ListRow row;
        row.data = e->Opponent();
        row.icon = !played ? kIconUnplayed : own > theirs ? kIconWin : own == theirs ? kIconTie : kIconLoss;
        if (played) (own > theirs ? f.wins : own == theirs ? f.ties : f.losses) += 1;
        // Regular weeks are numbered from the schedule index less 4, so index 5 shows as "1";
        // later weeks take their playoff label.
        const std::string week = w < ScheduleEntry::kFirstPlayoffWeek
            ? std::to_string(w - 4)
            : kPlayoffWeeks[w - ScheduleEntry::kFirstPlayoffWeek];
        const std::string site = e->Site() == 1 ? "at " : e->Site() >= 2 ? "vs " : "";
        // An unplayed game leaves both score cells empty, which the printed schedule turns into
        // dashes.
        row.cells = {week, played ? std::to_string(own) : "", site + league.TeamCityAbbrev(e->Opponent()),
                     played ? std::to_string(theirs) : ""};
        f.schedule.push_back(std::move(row));
    }

    TS::Table table;
    TS::BuildTable(b.teams, teams, table);
    // In thousandths, with a tie worth half a win: 10-5-1 gives (10000 + 500) / 16 = 656.
    const int pct = StatText::Ratio(int64_t{f.wins} * 1000 + int64_t{f.ties} * 500, f.wins + f.losses + f.ties);
    // Three fact rows and a heading come first because PrintLines finds the record and the
    // percentage by position, at rows 1 and 2.
    f.ranks.push_back({kIconFact, 0, {"Year", std::to_string(b.state->Year()), "---"}});
    f.ranks.push_back({kIconFact, 0, {"Record", StatText::Record(f.wins, f.losses, f.ties), "---"}});
    f.ranks.push_back({kIconFact, 0, {"Winning Pct.", StatText::Rate(pct), "---"}});
    f.ranks.push_back({kIconHeading, 0, {"**" + league.TeamCityName(t), "Team", "Rank"}});
    for (const RankCategory& c : kOffense) f.ranks.push_back(RankRow(c, table, teams, t));
    f.ranks.push_back({kIconHeading, 0, {"**Opponents", "Team", "Rank"}});
    for (const RankCategory& c : kDefense) f.ranks.push_back(RankRow(c, table, teams, t));
    return f;
}

std::vector<std::string> PrintLines(const Figures& f, int year, const std::string& label) {
    // Lays out one row with a width for each column. A row with too few cells is padded with
    // blanks, and with dashes set an empty cell prints as "---".
    auto line = [](const ListRow& row, std::initializer_list<int> widths, bool dashes) {
        std::string text;
        size_t c = 0;
        for (int w : widths) {
            const std::string cell = c < row.cells.size() ? row.cells[c] : "";
            text += dashes && cell.empty() ? StatText::Field("---", w) : StatText::Cell(cell, w);
            ++c;
        }
        return text;
    };
    // The column count includes the name and the position: passing has 2 + 6 = 8, rushing 2 + 4 =
    // 6.
    auto leaders = [&](std::vector<std::string>& out, const char* heading, const std::vector<ListRow>& rows,
                       int columns) {
        out.push_back("   ");
        out.push_back(heading);
        for (const ListRow& r : rows) {
            std::string text = StatText::Cell(r.cells.empty() ? "" : r.cells[0], 20);
            for (int c = 1; c < columns && static_cast<size_t>(c) < r.cells.size(); ++c)
                text += StatText::Cell(r.cells[static_cast<size_t>(c)], 6);
            out.push_back(text);
        }
    };
    std::vector<std::string> out = {std::to_string(year) + " Summary for " + label, "   "};
    // False for the empty Figures of an invalid team. The row lookups below depend on it; without
    // the rows the headings still print, with nothing under them.
    const bool full = f.ranks.size() == static_cast<size_t>(kRankRows);
    out.push_back("Record: " + (full ? f.ranks[kRowRecord].cells[1] : ""));
    out.push_back("Winning Pct.: " + (full ? f.ranks[kRowWinningPct].cells[1] : ""));
    out.push_back("   ");
    out.push_back(StatText::Field(label, 24) + "Team      Rank");
    // Starts after the heading row, since the printed heading has just been written as text.
    for (int r = kRowOffenseHeading + 1; full && r < kRowOpponentsHeading; ++r)
        out.push_back(line(f.ranks[static_cast<size_t>(r)], {24, 10, 10}, false));
    out.push_back("   ");
    out.push_back("Opponents               Team      Rank");
    for (int r = kRowOpponentsHeading + 1; full && r < kRankRows; ++r)
        out.push_back(line(f.ranks[static_cast<size_t>(r)], {24, 10, 10}, false));
    out.push_back("   ");
    out.push_back("Week  Team  Versus        Oppnt");
    for (const ListRow& r : f.schedule) out.push_back(line(r, {6, 6, 14, 6}, true));
    leaders(out, "Passing             Pos   Att   Comp  Yards Y/Att TD    Int", f.passing, 8);
    leaders(out, "Rushing             Pos   Att   Yards Y/Att TD", f.rushing, 6);
    leaders(out, "Receiving           Pos   Targ  Catch Yards Y/Ctc YAC   TD", f.receiving, 8);
    leaders(out, "Defense             Pos   Tack  Asst  Sack  Hurr  Ints  Defn", f.defense, 8);
    return out;
}

}  // namespace TeamSummary
