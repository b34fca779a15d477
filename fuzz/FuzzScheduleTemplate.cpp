// The schedule templates of the install folder: the base schedule of a new league (schedu.qdt)
// and the yearly templates the season rollover plays from (sched01.qdt - sched12.qdt). A refused
// template changes nothing; one that reads writes back to the same entries, and is laid into a
// schedule block as the new league (base) or the rollover, by the seed league's standings
// (yearly), lays it.
#include "fuzz/FuzzLeague.h"
#include "fuzz/FuzzSupport.h"
#include "season/NextSchedule.h"
#include "season/Standings.h"
#include "storage/ScheduleTemplate.h"

namespace {

bool SameEntries(const ScheduleTemplate& a, const ScheduleTemplate& b) {
    if (a.entries.size() != b.entries.size()) return false;
    for (size_t i = 0; i < a.entries.size(); ++i) {
        const ScheduleTemplateEntry &x = a.entries[i], &y = b.entries[i];
        if (x.team != y.team || x.week != y.week || x.site != y.site || x.division != y.division ||
            x.conference != y.conference || x.opponent != y.opponent)
            return false;
    }
    return true;
}

const CStandings& SeedStandings() {
    static const CStandings* standings = [] {
        fuzz::FuzzLeague& league = fuzz::SeedLeague();
        league.logic.Attach(league.blocks);
        auto* s = new CStandings(league.logic);
        s->ComputeStandings();
        return s;
    }();
    return *standings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CStandings& standings = SeedStandings();
    const std::string path = fuzz::WriteScratchFile("sched.qdt", data, size);
    for (ScheduleTemplateKind kind : {ScheduleTemplateKind::kBase, ScheduleTemplateKind::kYearly}) {
        ScheduleTemplate t;
        t.entries.resize(1);
        t.entries[0].team = -7;
        const ScheduleTemplate untouched = t;
        const TemplateFileResult r = ReadScheduleTemplate(path, kind, t);
        if (!r.Ok()) {
            FUZZ_EXPECT(SameEntries(t, untouched) && r.status == TemplateFileStatus::kDamaged);
            continue;
        }
        const std::string again = fuzz::ScratchPath("again.qdt");
        FUZZ_EXPECT(WriteScheduleTemplate(again, t, kind).empty());
        ScheduleTemplate back;
        FUZZ_EXPECT(ReadScheduleTemplate(again, kind, back).Ok() && SameEntries(back, t));
        std::vector<ScheduleEntry> block(static_cast<size_t>(TeamRecord::kTeams) * ScheduleEntry::kWeeks);
        if (kind == ScheduleTemplateKind::kBase) {
            block = ScheduleFromTemplate(t);
            FUZZ_EXPECT(block.size() == static_cast<size_t>(TeamRecord::kTeams) * ScheduleEntry::kWeeks);
        } else {
            for (int year : {2003, 2004}) LayYearlySchedule(t, standings, TeamRecord::kTeams, year, block.data());
        }
    }
    return 0;
}
