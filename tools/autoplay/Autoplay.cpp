/*
 * Plays a league season after season without a window and checks its data after every stage and
 * off-season step. RunAutoplay drives it: it builds a league, plays the in-season stages, prints
 * the season's line and plays the off-season, which hands the same league to the next season. When
 * a part cannot be finished, the league is dropped and the next season builds a fresh one. Faults
 * found on the way go through one Checks object, which prints them and counts passes and failures;
 * they do not stop the run by themselves.
 */
#include "tools/autoplay/Autoplay.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <memory>

#include "season/SeasonInvariants.h"
#include "storage/LeagueValidity.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "storage/SeasonArchiveFile.h"
#include "tools/autoplay/AutoplayYear.h"
#include "tools/autoplay/LeagueDigest.h"

namespace {

// The position is the draft mode's number. Both the argument parser and DraftModeName rely on it,
// so reordering the names changes what --draft selects.
const char* const kDraftModeNames[4] = {"expansion", "complete", "preference", "none"};

// The first character must be a digit because strtoul itself would accept leading spaces and a
// sign, and would turn "-1" into a huge value. Text after the digits, as in "12x", is refused
// through `end`. `out` is written only on success.
bool ParseNumber(const char* text, unsigned limit, unsigned& out) {
    if (text == nullptr || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 10);
    if (*end != 0 || v > limit) return false;
    out = static_cast<unsigned>(v);
    return true;
}

// Counts checks, not faults: a call with three faults prints three lines and adds one to `failed`,
// and a call with none prints nothing and adds one to `passed`.
class Checks {
public:
    Checks(std::FILE* out, AutoplayResult& result) : m_out(out), m_result(result) {}

    void Report(const std::string& where, const std::vector<std::string>& faults) {
        for (const std::string& f : faults) std::fprintf(m_out, "%s: %s\n", where.c_str(), f.c_str());
        ++(faults.empty() ? m_result.passed : m_result.failed);
    }
    void Fail(const std::string& where, const std::string& what) { Report(where, {what}); }

private:
    std::FILE* m_out;
    // A reference to the caller's result, which must outlive this object; RunAutoplay returns the
    // totals from it.
    AutoplayResult& m_result;
};

// The season's invariants, and the values a save of the league must hold to load again.
std::vector<std::string> LeagueFaults(AutoplayLeague& league) {
    std::vector<std::string> faults = SeasonInvariants::Check(league.logic);
    // The prefix tells these faults from broken season rules: the league can play on with them,
    // but a save of it would be refused.
    for (const LeagueValidity::Fault& f : LeagueValidity::Check(league.blocks))
        faults.push_back("would not load: " + f.what);
    return faults;
}

// Builds the league a run plays, checked; false when it could not be built.
bool BuildLeague(AutoplayLeague& league, const AutoplayLeagueChoices& choices, const std::string& label,
                 Checks& checks) {
    std::string error;
    if (!league.Build(choices, error)) {
        checks.Fail(label + ", new league", error);
        return false;
    }
    // Faults here are counted, but the league is still played. Only a failed Build makes this
    // return false.
    checks.Report(label + ", new league", LeagueFaults(league));
    return true;
}

// What a season's rollover must leave behind: the archive of every finished season of the
// league, no player past the career length that always retires, quarterback records for the
// quarterbacks only, and the season in the general-manager records.
std::vector<std::string> RolloverFaults(const AutoplayLeague& league) {
    std::vector<std::string> faults;
    const LeagueBlocks& b = league.blocks;
    const LeagueState& state = *b.state;
    const int year = state.Year();
    const std::string save = b.settings->Path(UniverseSettings::kCurrentSavePath);
    // The year has already moved on when this runs, so the season just finished is year - 1 and
    // the loop stops before `year`. After a first season that started in 2010, year is 2011 and
    // only 2010 is looked for.
    for (int y = b.settings->FirstSeason(0); y < year; ++y) {
        CSeasonArchiveReader archive;
        // An empty archive needs its own test, since zero lines would pass the remainder test. The
        // remainder finds a player whose lines were cut short.
        if (archive.Open(SeasonArchivePath(save, y)) != SeasonArchiveStatus::kOk || archive.LineCount() == 0 ||
            archive.LineCount() % PlayerSeasonLine::kLinesPerPlayer != 0)
            faults.push_back("no sound archive of " + std::to_string(y));
    }
    // Counts how many players point at each quarterback record, so that two sharing one are
    // noticed.
    std::vector<int> qbUsers(b.quarterbacks.size(), 0);
    for (size_t i = 0; i < b.players.size(); ++i) {
        const PlayerRecord& p = b.players[i];
        const std::string who = "player " + std::to_string(i);
        // Hall of Fame players also have a team number in the retired range, but they may stay in
        // the list.
        if (p.Team() >= kTeamRetiredFrom && p.Team() != kTeamHallOfFame)
            faults.push_back(who + ": retired, still listed");
        const int qb = p.QuarterbackIndex();
        if (p.PositionGroup() == kGroupQB) {
            // The range tests come first and stop the expression before an index outside the
            // vector is used. The count is read before it is raised, so a record's first user
            // passes and its second is reported.
            if (qb < 0 || qb >= static_cast<int>(b.quarterbacks.size()) || qbUsers[qb]++ > 0)
                faults.push_back(who + ": quarterback record " + std::to_string(qb));
        } else if (qb != -1) {
            faults.push_back(who + ": not a quarterback, quarterback record " + std::to_string(qb));
        }
        // Hall of Fame players get past the test above, and the career limits below are for active
        // players only.
        if (p.Team() >= kTeamRetiredFrom) continue;
        // Twenty seasons, counted with the years past 25 outside the league, always end a career.
        const int experience = p.Experience() - 1;
        // `v` is the player's age less his seasons of experience. Born in 1965, with 15 seasons in
        // 2010, gives v = 30; the 5 years past 25 are added, making 20, which is reported. Born in
        // 1975 with the same 15 gives v = 20 and counts as 15.
        const int v = year - p.BirthYear() - experience;
        const int seasons = v <= 25 ? experience : experience + v - 25;
        if (seasons >= 20) faults.push_back(who + ": still active after " + std::to_string(seasons) + " seasons");
        if (p.ArchivedSeasons() < 0 || p.ArchivedSeasons() > PlayerRecord::kMaxArchivedSeasons)
            faults.push_back(who + ": " + std::to_string(p.ArchivedSeasons()) + " archived seasons");
    }
    const UniverseSettings& us = *b.settings;
    bool career = false;
    for (int i = 10; i < 20; ++i)
        career = career || (us.GMSaveNumber(i) == us.CareerId() && us.GMSeason(i) == year - 1);
    // One entry must match both the career's id and the season just finished. An entry of this
    // career for an earlier year does not count.
    if (!career) faults.push_back("the career is not in the general-manager records");
    return faults;
}

// Every team has a head coach and a scout when a season begins.
std::vector<std::string> StaffFaults(const AutoplayLeague& league) {
    std::vector<std::string> faults;
    const LeagueBlocks& b = league.blocks;
    for (int t = 0; t < 32; ++t) {
        bool coach = false, scout = false;
        // One match is enough; a team with two would not be reported here.
        for (const CoachRecord& c : b.coaches) coach = coach || c.Team() == t;
        for (const ScoutRecord& c : b.scouts) scout = scout || c.Team() == t;
        if (!coach) faults.push_back("team " + std::to_string(t) + " has no head coach");
        if (!scout) faults.push_back("team " + std::to_string(t) + " has no scout");
    }
    return faults;
}

// Only Preseason lets the league go on. NotBuilt and CareerOver are ends the caller prints a line
// for, while Failed has already been counted as a failed check.
enum class OffseasonEnd { Preseason, NotBuilt, Failed, CareerOver };

// Presses the stage buttons of the off-season until the league is back in a preseason (or, for
// a new league in expansion mode, past its expansion draft), checking after every step.
// `stopPhase` names the phase that stopped it.
OffseasonEnd PlayOffseason(AutoplayLeague& league, const std::string& label, Checks& checks, std::string& stopPhase) {
    LeagueYearHost host;
    CLeagueYear year(league.blocks, league.logic, host);
    // A step that moves the league on never takes more presses than a year has weeks.
    for (int presses = 0; presses < 200; ++presses) {
        // Read before the step, which may change it: the label and the rollover check below need
        // the phase the step started from.
        const int phase = league.blocks.state->Phase();
        // Tested at the top of the loop, so a league already in a preseason gets no press, and the
        // staff check runs once on the way out.
        if (phase <= kPhaseAfterDeadline) {
            checks.Report(label + ", new season", StaffFaults(league));
            return OffseasonEnd::Preseason;
        }
        std::string error;
        const AutoplayStepResult r = AutoplayOffseasonStep(league, year, error);
        // Attached again whatever the result, before LeagueFaults checks the league through
        // `logic`.
        league.logic.Attach(league.blocks);
        const std::string where = label + ", phase " + std::to_string(phase) + " step";
        if (r == AutoplayStepResult::NotBuilt) {
            stopPhase = std::to_string(phase);
            return OffseasonEnd::NotBuilt;
        }
        if (r == AutoplayStepResult::Failed) {
            checks.Fail(where, error);
            return OffseasonEnd::Failed;
        }
        checks.Report(where, LeagueFaults(league));
        // Only the step out of this phase rolls the season over, so only then must the archives
        // and records be complete.
        if (phase == kPhaseEndSeason) checks.Report(label + ", rollover", RolloverFaults(league));
        // Looked at after the checks, so the step that ended the career has been checked as well.
        if (league.blocks.state->Phase() == kPhaseCareerOver) return OffseasonEnd::CareerOver;
    }
    checks.Fail(label + ", off-season", "the off-season did not end");
    return OffseasonEnd::Failed;
}

// The in-season stages of one year, checked after each; false when a stage did not finish.
bool PlayInSeason(AutoplayLeague& league, const std::string& label, Checks& checks) {
    LeagueBlocks& b = league.blocks;
    LeagueState& state = *b.state;
    CWeekDriver driver(league.logic);
    // Each game is checked as it ends; its faults are reported with the stage's.
    std::vector<std::string> gameFaults;
    // Called while PlayStage runs. The faults are collected rather than reported at once, so a
    // stage counts as one check however many games it has.
    driver.m_afterGame = [&gameFaults](const CGameWindowDlg& game) {
        for (std::string& f : SeasonInvariants::CheckGameKickers(game)) gameFaults.push_back(std::move(f));
    };
    driver.PrepareIfNeeded();
    while (state.Stage() < kStageSeasonComplete) {
        const int stage = state.Stage();
        const std::string where = label + ", after stage " + std::to_string(stage);
        // Emptied for each stage, or the faults of earlier games would be reported again under a
        // later stage.
        gameFaults.clear();
        // The stage must rise by exactly one. A driver that claimed success without moving on
        // would otherwise keep this loop running for ever.
        if (!driver.PlayStage() || state.Stage() != stage + 1) {
            checks.Fail(where, "the stage did not finish");
            return false;
        }
        // Set here after every stage, before the checks look at the league. PlayOffseason later
        // chooses its step by this phase.
        state.SetPhase(PhaseForStage(state.Stage(), state.Stage() == kStageSeasonComplete));
        std::vector<std::string> faults = LeagueFaults(league);
        faults.insert(faults.end(), gameFaults.begin(), gameFaults.end());
        checks.Report(where, faults);
    }
    return true;
}

void ReportSeason(const AutoplayLeague& league, const std::string& label, unsigned seed, int draftMode, double ms,
                  std::FILE* out) {
    const LeagueBlocks& b = league.blocks;
    // -1 stands for no history yet, and the range test below prints "none" for it or for any
    // number that is not one of the 32 teams.
    const int champion = b.histories.empty() ? -1 : b.histories[0][6];
    std::fprintf(out, "%s (seed %u, %s draft): champion %s, digest %016llx, %.0f ms\n", label.c_str(), seed,
                 DraftModeName(draftMode), champion >= 0 && champion < 32 ? b.settings->Nickname(champion) : "none",
                 static_cast<unsigned long long>(LeagueDigest(b)), ms);
}

}  // namespace

const char* DraftModeName(int mode) { return mode >= 0 && mode <= 3 ? kDraftModeNames[mode] : "?"; }

// Starts at index 0, so the caller passes the arguments without the program's name. Options read
// before a bad one stay set in `options` even though the result is false.
bool ParseAutoplayArguments(int argc, const char* const* argv, AutoplayOptions& options, std::string& error) {
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned n = 0;
        // The one option without a value, so it is handled before the test for a missing one and
        // does not skip the next argument.
        if (!std::strcmp(arg, "--files")) {
            options.league.gameFiles = true;
            continue;
        }
        if (value == nullptr) {
            error = std::string(arg) + ": unknown option or missing value";
            return false;
        }
        ++i;
        // The name and the value are tested together, so a known option with a bad value falls
        // through to the last branch: "--seasons 0" is reported as "unknown option or bad value".
        if (!std::strcmp(arg, "--seed") && ParseNumber(value, 0xFFFFFFFFu, n)) {
            options.league.seed = n;
        } else if (!std::strcmp(arg, "--seasons") && ParseNumber(value, 1000, n) && n >= 1) {
            options.seasons = n;
        } else if (!std::strcmp(arg, "--team") && ParseNumber(value, 31, n)) {
            options.league.userTeam = static_cast<int>(n);
        } else if (!std::strcmp(arg, "--install") && *value) {
            options.league.install = value;
        } else if (!std::strcmp(arg, "--draft")) {
            int mode = -1;
            for (int m = 0; m < 4; ++m)
                if (!std::strcmp(value, kDraftModeNames[m])) mode = m;
            if (mode < 0) {
                error = std::string("--draft ") + value + ": expected none, complete, preference or expansion";
                return false;
            }
            options.league.draftMode = mode;
        } else {
            error = std::string(arg) + " " + value + ": unknown option or bad value";
            return false;
        }
    }
    return true;
}

AutoplayResult RunAutoplay(const AutoplayOptions& options, std::FILE* out) {
    AutoplayResult result;
    Checks checks(out, result);
    // One league for every season while the off-season can be played through; where a step of
    // it is not carried out, the next season starts a fresh league (the seed one higher).
    auto league = std::make_unique<AutoplayLeague>();
    // A copy, because the seed is changed for each fresh league while the options keep the first
    // one.
    AutoplayLeagueChoices choices = options.league;
    bool built = false;
    for (unsigned s = 1; s <= options.seasons; ++s) {
        const auto start = std::chrono::steady_clock::now();
        const std::string label = "season " + std::to_string(s);
        if (!built) {
            // The seed follows the season's number, not the count of leagues built. With seed 100,
            // a league that lasts two seasons uses 100 for both, and one built for season 3 gets
            // 102, so that season can be started alone with --seed 102.
            choices.seed = options.league.seed + s - 1;
            league = std::make_unique<AutoplayLeague>();
            // A failed build uses up its season, and the next one tries the next seed.
            if (!BuildLeague(*league, choices, label, checks)) continue;
            built = true;
        }
        std::string stopPhase;
        // Only a league that starts before its expansion draft needs this. The same off-season
        // steps carry it to its first preseason.
        if (league->blocks.state->Phase() == kPhaseBeforeExpansionDraft) {
            const OffseasonEnd end = PlayOffseason(*league, label, checks, stopPhase);
            if (end != OffseasonEnd::Preseason) {
                if (end == OffseasonEnd::NotBuilt)
                    std::fprintf(out,
                                 "%s (seed %u, %s draft): built; the expansion draft is not built yet, the season is "
                                 "not played\n",
                                 label.c_str(), choices.seed, DraftModeName(choices.draftMode));
                built = false;
                continue;
            }
        }
        if (!PlayInSeason(*league, label, checks)) {
            built = false;
            continue;
        }
        // Covers building the league and its expansion draft when they fall in this season, but
        // not the off-season that follows.
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ReportSeason(*league, label, choices.seed, choices.draftMode, ms, out);
        // The last season's off-season is not played, so a run of one season does not check a
        // rollover.
        if (s == options.seasons) break;
        const OffseasonEnd end = PlayOffseason(*league, label, checks, stopPhase);
        if (end == OffseasonEnd::NotBuilt)
            std::fprintf(out,
                         "%s: the off-season step of phase %s is not built yet: the next season plays a fresh league\n",
                         label.c_str(), stopPhase.c_str());
        if (end == OffseasonEnd::CareerOver)
            std::fprintf(out, "%s: the owner fired the user: the next season plays a fresh league\n", label.c_str());
        // Covers Failed as well, which prints nothing here because its fault is already in the
        // output.
        if (end != OffseasonEnd::Preseason) built = false;
    }
    std::fprintf(out, "%d passed, %d failed\n", result.passed, result.failed);
    return result;
}
