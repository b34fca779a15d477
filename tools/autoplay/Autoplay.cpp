#include "tools/autoplay/Autoplay.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "season/SeasonInvariants.h"
#include "season/WeekDriver.h"
#include "tools/autoplay/LeagueDigest.h"

namespace {

const char* const kDraftModeNames[4] = {"expansion", "complete", "preference", "none"};

bool ParseNumber(const char* text, unsigned limit, unsigned& out) {
    if (text == nullptr || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 10);
    if (*end != 0 || v > limit) return false;
    out = static_cast<unsigned>(v);
    return true;
}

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
    AutoplayResult& m_result;
};

// One season from a fresh league; false when it could not go on.
void PlaySeason(const AutoplayOptions& options, unsigned season, Checks& checks, std::FILE* out) {
    const auto start = std::chrono::steady_clock::now();
    AutoplayLeagueChoices choices = options.league;
    choices.seed = options.league.seed + season - 1;
    const std::string label = "season " + std::to_string(season);

    AutoplayLeague league;
    std::string error;
    if (!league.Build(choices, error)) {
        checks.Fail(label + ", new league", error);
        return;
    }
    checks.Report(label + ", new league", SeasonInvariants::Check(league.logic));

    LeagueBlocks& b = league.blocks;
    LeagueState& state = *b.state;
    if (state.Phase() == kPhaseBeforeExpansionDraft) {
        // The expansion draft is not built yet: the league stops before it.
        std::fprintf(out,
                     "%s (seed %u, %s draft): built; the expansion draft is not built yet, the season is not played\n",
                     label.c_str(), choices.seed, DraftModeName(choices.draftMode));
        return;
    }

    CWeekDriver driver(league.logic);
    driver.m_pRecordBook = b.recordBook.get();
    driver.m_pWeekPerformance = b.weekPerformances.data();
    driver.m_pPlayCalls = b.playCalls.empty() ? nullptr : b.playCalls.data();
    driver.m_pStateAbbrevs = b.stateAbbrevs.empty() ? nullptr : b.stateAbbrevs.data();
    driver.PrepareIfNeeded();
    while (state.Stage() < kStageSeasonComplete) {
        const int stage = state.Stage();
        const std::string where = label + ", after stage " + std::to_string(stage);
        if (!driver.PlayStage() || state.Stage() != stage + 1) {
            checks.Fail(where, "the stage did not finish");
            break;
        }
        checks.Report(where, SeasonInvariants::Check(league.logic));
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const int champion = b.histories.empty() ? -1 : b.histories[0][6];
    std::fprintf(out, "%s (seed %u, %s draft): champion %s, digest %016llx, %.0f ms\n", label.c_str(), choices.seed,
                 DraftModeName(choices.draftMode),
                 champion >= 0 && champion < 32 ? b.settings->Nickname(champion) : "none",
                 static_cast<unsigned long long>(LeagueDigest(b)), ms);
}

}  // namespace

const char* DraftModeName(int mode) { return mode >= 0 && mode <= 3 ? kDraftModeNames[mode] : "?"; }

bool ParseAutoplayArguments(int argc, const char* const* argv, AutoplayOptions& options, std::string& error) {
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned n = 0;
        if (!std::strcmp(arg, "--files")) {
            options.league.gameFiles = true;
            continue;
        }
        if (value == nullptr) {
            error = std::string(arg) + ": unknown option or missing value";
            return false;
        }
        ++i;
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
    if (options.seasons > 1)
        std::fprintf(out, "the season rollover is not built yet: every season plays a fresh league (seed %u upward)\n",
                     options.league.seed);
    for (unsigned s = 1; s <= options.seasons; ++s) PlaySeason(options, s, checks, out);
    std::fprintf(out, "%d passed, %d failed\n", result.passed, result.failed);
    return result;
}
