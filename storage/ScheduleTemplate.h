#pragma once
// Schedule templates: the base schedule of a new league ("schedu.qdt") and the twelve yearly
// templates the season rollover plays from ("sched01.qdt" to "sched12.qdt"). Both share one
// layout: signature, entry count, six words an entry (team, week, site, division flag,
// conference flag, opponent), one entry for each team's side of a game.
//
// The files come from outside, so a reader checks every entry and refuses the whole template
// when one is out of range or when the games do not pair up: each game must be listed for both
// teams in the same week with opposite sites (or the same neutral site) and the same flags.
// The caller's data stay untouched on any failure; the start-up or new-game code shows the
// result's text under kTemplateMessageTitle and ends the program.
#include <string>
#include <vector>
#include "league/SeasonRecords.h"
#include "league/TeamRecord.h"

constexpr const char* kScheduleTemplateSignature = "ScheduDataFile04";
constexpr const char* kBaseScheduleFileName = "schedu.qdt";
constexpr int kYearlyTemplates = 12;
constexpr const char* kTemplateMessageTitle = "Please Reinstall Game";

enum class ScheduleTemplateKind {
    kBase,  // teams and opponents 1-32
    kYearly,  // also standings placeholders 100 + (division + 1) x 10 + place, place 1-4
};

enum class TemplateFileStatus { kOk, kMissing, kDamaged };

struct TemplateFileResult {
    TemplateFileStatus status = TemplateFileStatus::kOk;
    const char* text = "";  // the message for the user when not ok
    std::string detail;  // what exactly was wrong, for the data tool's report
    bool Ok() const { return status == TemplateFileStatus::kOk; }
};

struct ScheduleTemplateEntry {
    int team = 0;  // 1-32, or a placeholder in a yearly template
    int week = 0;  // 1-26
    int site = 0;  // 0 home, 1 away, 2 and above a neutral site
    int division = 0;  // division-game flag
    int conference = 0;  // conference-game flag
    int opponent = 0;  // 1-32, or a placeholder like the team
};

struct ScheduleTemplate {
    std::vector<ScheduleTemplateEntry> entries;
};

// "sched01.qdt" .. "sched12.qdt" for number 1-12.
std::string YearlyTemplateFileName(int number);
// True for a team value of a yearly template that stands for a standings place.
bool IsStandingsPlaceholder(int value);

// "" when every entry is in range for its kind and every game pairs up; else the first fault.
std::string CheckScheduleTemplate(const ScheduleTemplate& t, ScheduleTemplateKind kind);

// Reads and checks a template. The messages are those of the kind: the base schedule's or the
// yearly schedule's.
TemplateFileResult ReadScheduleTemplate(const std::string& path, ScheduleTemplateKind kind, ScheduleTemplate& out);
// Checks, then writes beside the old file and renames over it; "" on success.
std::string WriteScheduleTemplate(const std::string& path, const ScheduleTemplate& t, ScheduleTemplateKind kind);

// The new league's first schedule: the base template of the install folder laid into a fresh
// block of 32 teams x 26 weeks (weeks without a game hold 999 in words 0-4). The block is
// replaced only when the template is sound.
TemplateFileResult LoadBaseSchedule(const std::string& installFolder, std::vector<ScheduleEntry>& schedule);
// The block as the base template fills it (every entry of a base template is a fixed team).
std::vector<ScheduleEntry> ScheduleFromTemplate(const ScheduleTemplate& t);
