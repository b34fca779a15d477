/*
 * Reads, checks and writes the team preferences file, and builds a new league's team records from
 * it. Loading reads the whole table into a local template, checks it, and only then copies each
 * file word to its place in a cleared team record, as the run table directs. Random draws, the
 * universe settings and the league year then fill or adjust some fields, so two loads of one file
 * can give different teams. Reader and writer share one check.
 */
#include "storage/TeamPrefs.h"
#include <cstdio>
#include <memory>
#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "league/LeagueLogic.h"

namespace {
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

constexpr const char* kMissing = "The data file containing team preferences is missing";
constexpr const char* kDamaged = "The team preference database has been corrupted";

// Runs of file words and the team words they fill.
struct Run {
    int fileWord, count, teamWord;
};
// The runs follow each other without a gap from file word 0 to 119. Keep it so: TeamsFromPrefs
// uses the mapped word as an index without testing for -1.
constexpr Run kRuns[] = {
    {0, 16, 0},     {16, 1, 32},    {17, 16, 38},   {33, 1, 70},    {34, 16, 152},  {50, 1, 184},
    {51, 16, 524},  {67, 16, 558},  {83, 16, 660},  {99, 1, 865},   {100, 6, 1235}, {106, 1, 1242},
    {107, 1, 1243}, {108, 3, 1255}, {111, 5, 1259}, {116, 4, 1293},
};

// Words that select something, with their choices.
struct Limit {
    int first, last, lo, hi;
    const char* what;
};
// First and last are file words, not team words, and both ends of each range are allowed. A word
// not listed here, such as 16 or 101, needs only to fit 16 bits.
constexpr Limit kLimits[] = {
    {0, 15, 0, 100, "run percentage"},  {17, 32, 0, 100, "run percentage"},
    {34, 49, 0, 100, "run percentage"}, {51, 98, 0, 100, "expected run percentage"},
    {99, 99, 0, 1, "defensive front"},  {100, 100, 0, 3, "stadium type"},
    {108, 108, 0, 2, "stadium plan"},   {114, 114, 0, 3, "planned stadium type"},
};

constexpr int kCampMinutes[7] = {150, 140, 190, 180, 60, 110, 160};

// An empty folder gives the bare file name. It is tested first because back() must not be called
// on an empty string.
std::string PrefsPath(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder + kTeamPrefsFileName : folder + "/" + kTeamPrefsFileName;
}

TemplateFileResult Fail(TemplateFileStatus status, const char* text, std::string detail) {
    TemplateFileResult r;
    r.status = status;
    r.text = text;
    r.detail = std::move(detail);
    return r;
}
}  // namespace

// File word 20 lies in the run that starts at 17 and fills from team word 38, so it maps to 38 +
// 20 - 17 = 41.
int TeamPrefsTeamWord(int k) {
    for (const Run& run : kRuns)
        if (k >= run.fileWord && k < run.fileWord + run.count) return run.teamWord + k - run.fileWord;
    return -1;
}

std::string CheckTeamPrefs(const TeamPrefsTemplate& prefs) {
    for (int t = 0; t < kTeamPrefsTeams; ++t) {
        for (int k = 0; k < kTeamPrefsWords; ++k)
            if (prefs.words[t][k] < -32768 || prefs.words[t][k] > 32767)
                return "team " + std::to_string(t) + ": word " + std::to_string(k) + " is not a 16-bit value";
        for (const Limit& lim : kLimits)
            for (int k = lim.first; k <= lim.last; ++k)
                if (prefs.words[t][k] < lim.lo || prefs.words[t][k] > lim.hi)
                    return "team " + std::to_string(t) + ": " + lim.what + " (word " + std::to_string(k) +
                        ") outside " + std::to_string(lim.lo) + "-" + std::to_string(lim.hi);
    }
    return "";
}

TemplateFileResult ReadTeamPrefsFile(const std::string& path, TeamPrefsTemplate& out) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return Fail(TemplateFileStatus::kMissing, kMissing, "the file cannot be opened");
    CByteReader r(f.get());
    if (!r.Signature(kTeamPrefsSignature)) return Fail(TemplateFileStatus::kDamaged, kDamaged, "wrong signature");
    auto read = std::make_unique<TeamPrefsTemplate>();
    for (int t = 0; t < kTeamPrefsTeams; ++t)
        for (int k = 0; k < kTeamPrefsWords; ++k) read->words[t][k] = r.Word();
    // The file holds no count, so its length is fixed by the table: one word too few or too many
    // makes it damaged.
    if (!r.Ok()) return Fail(TemplateFileStatus::kDamaged, kDamaged, "the file ends early");
    if (!r.AtEnd()) return Fail(TemplateFileStatus::kDamaged, kDamaged, "data after the 32nd team");
    std::string problem = CheckTeamPrefs(*read);
    if (!problem.empty()) return Fail(TemplateFileStatus::kDamaged, kDamaged, std::move(problem));
    out = *read;
    return TemplateFileResult();
}

std::string WriteTeamPrefsFile(const std::string& path, const TeamPrefsTemplate& prefs) {
    const std::string problem = CheckTeamPrefs(prefs);
    if (!problem.empty()) return problem;
    CAtomicFile file;
    FILE* fp = file.Open(path);
    if (!fp) return "cannot create " + path;
    CLeagueLogic out;
    out.PutSignature(kTeamPrefsSignature, fp);
    for (int t = 0; t < kTeamPrefsTeams; ++t)
        for (int k = 0; k < kTeamPrefsWords; ++k) out.PutWord(prefs.words[t][k], fp);
    out.FlushFile(fp);
    if (out.DiskFull() || !file.Commit()) return "cannot write " + path;
    return "";
}

std::vector<TeamRecord> TeamsFromPrefs(const TeamPrefsTemplate& prefs, int leagueYear,
                                       const UniverseSettings& settings) {
    std::vector<TeamRecord> teams(kTeamPrefsTeams);
    for (int t = 0; t < kTeamPrefsTeams; ++t) {
        TeamRecord& team = teams[t];
        team.Clear();
        // This copy must come before the steps below, which read some of the copied values back
        // and overwrite others.
        for (int k = 0; k < kTeamPrefsWords; ++k) team[TeamPrefsTeamWord(k)] = prefs.words[t][k];
        for (int i = 0; i < 4; ++i) team.SetPreferenceValue(i, CLeagueLogic::RandomRange(20, 80));
        team.SetCity(settings.HomeCity(t));
        // Whole-number halving, so a stored 5 becomes 2.
        team.SetTurfCondition(team.TurfCondition() / 2);
        team.SetParkingCondition(CLeagueLogic::RandomRange(0, 5));
        // The condition goes by the year in the file, read before the cap below: 1999 draws from
        // 3-5, 1961 from 1-5 and 1960 from 0-4.
        const int opened = team.StadiumOpened();
        if (opened > 1995) team.SetStadiumCondition(CLeagueLogic::RandomRange(3, 5));
        else if (opened >= 1961) team.SetStadiumCondition(CLeagueLogic::RandomRange(1, 5));
        else team.SetStadiumCondition(CLeagueLogic::RandomRange(0, 4));
        for (int i = 0; i < 7; ++i) team.SetCampMinutes(i, kCampMinutes[i]);
        // No stadium may open after the league year, and a planned one must come later than it. In
        // a 1996 league an opening year of 1999 becomes 1996, and a planned year of 1996 or
        // before, 0 included, becomes 1997.
        if (opened > leagueYear) team.SetStadiumOpened(leagueYear);
        if (team.PlannedStadiumYear() <= leagueYear) team.SetPlannedStadiumYear(leagueYear + 1);
        if (team.StadiumPlan() == 1 && team.PlanKind() == 0) team.SetPlanKind(2);
    }
    return teams;
}

TemplateFileResult LoadTeamPrefs(const std::string& installFolder, int leagueYear, const UniverseSettings& settings,
                                 std::vector<TeamRecord>& teams) {
    auto prefs = std::make_unique<TeamPrefsTemplate>();
    TemplateFileResult r = ReadTeamPrefsFile(PrefsPath(installFolder), *prefs);
    // The caller's teams are replaced only here, after a good read; on failure they stay and the
    // result says why.
    if (r.Ok()) teams = TeamsFromPrefs(*prefs, leagueYear, settings);
    return r;
}
