// The next season's schedule from the yearly templates.
#include "season/NextSchedule.h"

#include "platform/Paths.h"

namespace {
constexpr int kFirstTemplateYear = 2003;
constexpr int kCycle = 24;  // the second twelve seasons reuse templates 1-12
// Template numbers from here on stand for a standings code: 112 is code 12, second place in the
// first division.
constexpr int kPlaceholder = 100;
}  // namespace

int ScheduleTemplateNumber(int year) {
    // Earlier years are shifted so that the remainder stays positive and the cycle runs on
    // unbroken: 2002 gives 11999, remainder 23, number 24 and so template 12.
    const int k = year < kFirstTemplateYear ? year + 9997 : year - kFirstTemplateYear;
    const int n = k % kCycle + 1;
    return n > kYearlyTemplates ? n - kYearlyTemplates : n;
}

bool SwapsHomeAndAway(int year) { return year % 2 == 0; }

int StandingsCode(const StandingsRecord& line) { return (line.DivisionNumber() + 1) * 10 + line.Place(); }

TemplateFileResult LoadYearlyTemplate(const std::string& installFolder, int year, ScheduleTemplate& out) {
    const std::string path = PathJoin(installFolder, YearlyTemplateFileName(ScheduleTemplateNumber(year)));
    return ReadScheduleTemplate(path, ScheduleTemplateKind::kYearly, out);
}

void LayYearlySchedule(const ScheduleTemplate& t, const CStandings& standings, int teams, int year,
                       ScheduleEntry* schedule) {
    for (int i = 0; i < TeamRecord::kTeams * ScheduleEntry::kWeeks; ++i) {
        ScheduleEntry& e = schedule[i];
        e.Clear();
        for (int k = 0; k <= ScheduleEntry::kOpponent; ++k) e[k] = ScheduleEntry::kNoGame;
    }
    auto holder = [&](int code) {
        for (int team = 0; team < teams; ++team)
            if (StandingsCode(standings.m_table[team]) == code) return team;
        return -1;
    };
    const bool swap = SwapsHomeAndAway(year);
    for (const ScheduleTemplateEntry& te : t.entries) {
        int team = te.team - 1, opponent = te.opponent - 1;
        // The team number alone decides how both sides are read, so a placeholder must be paired
        // with a placeholder.
        if (te.team >= kPlaceholder) {
            team = holder(te.team - kPlaceholder);
            opponent = holder(te.opponent - kPlaceholder);
        }
        if (team < 0 || team >= teams || opponent < 0 || opponent >= teams || te.week < 1 ||
            te.week > ScheduleEntry::kWeeks)
            continue;
        // Only the named team's row is filled; the opponent's row needs a template entry of its
        // own.
        ScheduleEntry& e = schedule[ScheduleEntry::Index(team, te.week - 1)];
        e.SetStage(te.week);
        // Only sites 0 and 1 trade places; another value is kept in even years too.
        e.SetSite(swap && (te.site == 0 || te.site == 1) ? 1 - te.site : te.site);
        e.SetDivisionGame(te.division);
        e.SetConferenceGame(te.conference);
        e.SetOpponent(opponent);
    }
}
