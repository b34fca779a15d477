/*
 * Reads, checks and writes schedule template files, and lays a template into the league's block of
 * schedule entries. To load the base schedule, the words go into a local template, which is
 * checked entry by entry and then game by game before it fills the block. The writer runs the same
 * check before it opens its file, so it refuses the faults the reader would refuse. Inside, a
 * fault travels as a string, empty when all is well; the reader adds the user's message.
 */
#include "storage/ScheduleTemplate.h"
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "league/LeagueLogic.h"

namespace {
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

constexpr int kTeams = 32;
constexpr int kWeeks = ScheduleEntry::kWeeks;
constexpr int kDivisions = 8;
constexpr int kPlaces = 4;

struct Messages {
    const char* missing;
    const char* damaged;
};
Messages MessagesOf(ScheduleTemplateKind kind) {
    if (kind == ScheduleTemplateKind::kBase)
        return {"The data file containing the base schedule is missing",
                "The base schedule database has been corrupted"};
    return {"A schedule data file is missing", "The schedule database has been corrupted"};
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool IsFixedTeam(int v) { return InRange(v, 1, kTeams); }

// Home and away must add up to 1, so 0 with 1 passes, but 0 with 0 and 1 with 1 fail. From 2 on
// the numbers must be equal: 3 with 3 passes, 1 with 2 fails.
bool SitesMatch(int a, int b) {
    if (a >= 2 || b >= 2) return a == b;  // both at the same neutral site
    return a + b == 1;  // one home, one away
}

std::string EntryText(size_t index, const ScheduleTemplateEntry& e) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "entry %zu (team %d, week %d, opponent %d): ", index, e.team, e.week, e.opponent);
    return buf;
}

std::string CheckEntry(const ScheduleTemplateEntry& e, ScheduleTemplateKind kind) {
    const bool fixed = IsFixedTeam(e.team);
    const bool placeholder = kind == ScheduleTemplateKind::kYearly && IsStandingsPlaceholder(e.team);
    if (!fixed && !placeholder) return "team out of range";
    // A fixed team meets a fixed team, a standings place a standings place.
    if (fixed ? !IsFixedTeam(e.opponent) : !IsStandingsPlaceholder(e.opponent)) return "opponent out of range";
    if (e.opponent == e.team) return "team plays itself";
    if (!InRange(e.week, 1, kWeeks)) return "week out of range";
    if (!InRange(e.site, 0, 32767)) return "site out of range";
    if (!InRange(e.division, 0, 1) || !InRange(e.conference, 0, 1)) return "flag not 0 or 1";
    return "";
}
}  // namespace

std::string YearlyTemplateFileName(int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "sched%02d.qdt", number);
    return buf;
}

// 123 gives code 23, so division digit 2 and place 3, and passes. Accepted values lie between 111
// and 184 with gaps: 115 fails on its place, 190 on its division. Teams 1-32 give a negative code,
// so no value is both a team and a placeholder.
bool IsStandingsPlaceholder(int value) {
    const int code = value - 100;
    return InRange(code / 10, 1, kDivisions) && InRange(code % 10, 1, kPlaces) && code > 0;
}

std::string CheckScheduleTemplate(const ScheduleTemplate& t, ScheduleTemplateKind kind) {
    // The cell of (team, week) that each entry fills; a later entry for the same cell wins.
    std::map<std::pair<int, int>, size_t> cells;
    // An entry whose cell is overwritten is still checked for range but not for pairing.
    // ScheduleFromTemplate also lets the later entry win, so the pairing is tested on the entries
    // that end up in the block.
    for (size_t i = 0; i < t.entries.size(); ++i) {
        const std::string problem = CheckEntry(t.entries[i], kind);
        if (!problem.empty()) return EntryText(i, t.entries[i]) + problem;
        cells[{t.entries[i].team, t.entries[i].week}] = i;
    }
    // Each side looks up the other: team 5 against 9 in week 3 needs a cell (9, 3) whose opponent
    // is 5. The map is sorted by team, then week, so the fault returned here is the first in that
    // order, not in file order. A template without entries passes.
    for (const auto& cell : cells) {
        const ScheduleTemplateEntry& e = t.entries[cell.second];
        const auto other = cells.find({e.opponent, e.week});
        if (other == cells.end()) return EntryText(cell.second, e) + "the opponent has no game that week";
        const ScheduleTemplateEntry& o = t.entries[other->second];
        if (o.opponent != e.team) return EntryText(cell.second, e) + "the opponent plays another team that week";
        if (!SitesMatch(e.site, o.site)) return EntryText(cell.second, e) + "both sides have the same site";
        if (o.division != e.division || o.conference != e.conference)
            return EntryText(cell.second, e) + "the two sides differ in their flags";
    }
    return "";
}

TemplateFileResult ReadScheduleTemplate(const std::string& path, ScheduleTemplateKind kind, ScheduleTemplate& out) {
    const Messages msg = MessagesOf(kind);
    TemplateFileResult result;
    auto fail = [&](TemplateFileStatus status, const char* text, std::string detail) {
        result.status = status;
        result.text = text;
        result.detail = std::move(detail);
        return result;
    };
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return fail(TemplateFileStatus::kMissing, msg.missing, "the file cannot be opened");
    CByteReader r(f.get());
    if (!r.Signature(kScheduleTemplateSignature))
        return fail(TemplateFileStatus::kDamaged, msg.damaged, "wrong signature");
    const int count = r.Word();
    if (!r.Ok() || count < 0) return fail(TemplateFileStatus::kDamaged, msg.damaged, "no entry count");
    ScheduleTemplate read;
    read.entries.resize(static_cast<size_t>(count));
    for (ScheduleTemplateEntry& e : read.entries) {
        e.team = r.Word();
        e.week = r.Word();
        e.site = r.Word();
        e.division = r.Word();
        e.conference = r.Word();
        e.opponent = r.Word();
    }
    // One test covers every word of the loop, as no value is used before it. With AtEnd below, the
    // length must be exact: a count of 2 means twelve words and nothing after them.
    if (!r.Ok()) return fail(TemplateFileStatus::kDamaged, msg.damaged, "the file ends early");
    if (!r.AtEnd()) return fail(TemplateFileStatus::kDamaged, msg.damaged, "data after the last entry");
    std::string problem = CheckScheduleTemplate(read, kind);
    if (!problem.empty()) return fail(TemplateFileStatus::kDamaged, msg.damaged, std::move(problem));
    out = std::move(read);
    return result;
}

std::string WriteScheduleTemplate(const std::string& path, const ScheduleTemplate& t, ScheduleTemplateKind kind) {
    // The count is stored as one signed word and the reader refuses a negative one, so 32767 is
    // the most a file can state.
    if (t.entries.size() > 32767) return "too many entries";
    const std::string problem = CheckScheduleTemplate(t, kind);
    if (!problem.empty()) return problem;
    CAtomicFile file;
    FILE* fp = file.Open(path);
    if (!fp) return "cannot create " + path;
    CLeagueLogic out;
    out.PutSignature(kScheduleTemplateSignature, fp);
    out.PutWord(static_cast<int>(t.entries.size()), fp);
    for (const ScheduleTemplateEntry& e : t.entries) {
        out.PutWord(e.team, fp);
        out.PutWord(e.week, fp);
        out.PutWord(e.site, fp);
        out.PutWord(e.division, fp);
        out.PutWord(e.conference, fp);
        out.PutWord(e.opponent, fp);
    }
    // The flush comes before DiskFull is asked, so that buffered words count too. After a failed
    // write Commit is not reached.
    out.FlushFile(fp);
    if (out.DiskFull() || !file.Commit()) return "cannot write " + path;
    return "";
}

std::vector<ScheduleEntry> ScheduleFromTemplate(const ScheduleTemplate& t) {
    std::vector<ScheduleEntry> block(static_cast<size_t>(kTeams) * kWeeks);
    for (ScheduleEntry& e : block) {
        e.Clear();
        for (int k = 0; k <= ScheduleEntry::kOpponent; ++k) e[k] = ScheduleEntry::kNoGame;
    }
    for (const ScheduleTemplateEntry& te : t.entries) {
        // Placeholders have no row in the block, so they are skipped. The test also keeps the
        // index in bounds for a template nobody checked.
        if (!IsFixedTeam(te.team) || !IsFixedTeam(te.opponent) || !InRange(te.week, 1, kWeeks)) continue;
        // The template counts teams and weeks from 1, the block from 0, but the stage keeps the
        // week as it is. Team 5, week 3, opponent 9 fills Index(4, 2) with stage 3 and opponent 8.
        ScheduleEntry& e = block[ScheduleEntry::Index(te.team - 1, te.week - 1)];
        e.Clear();
        e.SetStage(te.week);
        e.SetSite(te.site);
        e.SetDivisionGame(te.division);
        e.SetConferenceGame(te.conference);
        e.SetOpponent(te.opponent - 1);
    }
    return block;
}

TemplateFileResult LoadBaseSchedule(const std::string& installFolder, std::vector<ScheduleEntry>& schedule) {
    const std::string path = installFolder.empty() || installFolder.back() == '/'
        ? installFolder + kBaseScheduleFileName
        : installFolder + "/" + kBaseScheduleFileName;
    ScheduleTemplate t;
    TemplateFileResult r = ReadScheduleTemplate(path, ScheduleTemplateKind::kBase, t);
    if (r.Ok()) schedule = ScheduleFromTemplate(t);
    return r;
}
