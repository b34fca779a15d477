/*
 * Cross-checks a season's stored data against itself and collects every contradiction as text
 * instead of stopping at the first. Check goes from the schedule to freshly computed standings,
 * then to seeds, champion and index files; the seed checks reuse the standings table, so it must
 * be computed before them. The league's stage decides which games should have been played and
 * which later checks apply. CheckGameKickers stands apart and reads only one game's roster
 * entries.
 */
#include "season/SeasonInvariants.h"

#include <algorithm>
#include <filesystem>

#include "engine/GameWindowDlg.h"
#include "season/GameTextIndex.h"
#include "season/PlayoffSchedule.h"
#include "season/Standings.h"
#include "league/Random.h"

namespace SeasonInvariants {

namespace {
// The checks work out the standings, which may flip coins; they leave the generator as they
// found it, so a checked season plays exactly as an unchecked one.
struct KeepRandomState {
    uint32_t saved = RandomState();
    ~KeepRandomState() { SeedRandom(saved); }
};
}  // namespace

std::vector<std::string> Check(CLeagueLogic& L) {
    // Declared before anything that may draw random numbers; its destructor puts the generator
    // back on every way out, exceptions included.
    const KeepRandomState keep;
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(text); };
    const int n = std::min(32, static_cast<int>(L.m_pLeagueState->TeamCount()));
    const int stage = L.m_pLeagueState->Stage();
    auto cell = [&](int t, int w) -> const ScheduleEntry& { return L.m_pSchedule[ScheduleEntry::Index(t, w)]; };

    int playedCells = 0;
    for (int t = 0; t < n; ++t) {
        int regular = 0;
        for (int w = 0; w < ScheduleEntry::kWeeks; ++w) {
            const ScheduleEntry& e = cell(t, w);
            const int o = e.Opponent();
            if (o >= ScheduleEntry::kNoGame) continue;
            const std::string where = "team " + std::to_string(t) + " week " + std::to_string(w);
            // The opponent is used as a schedule index just below, so a bad one has to be skipped
            // here. The skipped game is also missing from the regular count and can cause a second
            // fault there.
            if (o < 0 || o >= n || o == t) {
                fault(where + ": opponent " + std::to_string(o));
                continue;
            }
            // Weeks 5 to 21 are the regular season: 17 weeks for 16 games, which leaves each team
            // one week off.
            if (w >= 5 && w < 22) ++regular;
            const ScheduleEntry& f = cell(o, w);
            if (f.Opponent() != t) fault(where + ": opponent does not list the game");
            // Sites 0 and 1 must be opposites, one for each side, while a site of 2 or more must
            // be the same on both.
            const bool sitesOk = e.Site() >= 2 ? f.Site() == e.Site() : f.Site() == 1 - e.Site();
            if (!sitesOk) fault(where + ": sites do not match");
            // Each game is visited once from either team, so a mismatch between the two cells is
            // normally reported twice.
            if (e.Played() != f.Played()) fault(where + ": played by one side only");
            if (e.Played()) {
                ++playedCells;
                if (e.PointsFor() != f.PointsAgainst() || e.PointsAgainst() != f.PointsFor())
                    fault(where + ": scores do not mirror");
                // Weeks below stage - 1 must be finished and later ones untouched: at stage 10,
                // weeks 0 to 8 are played and week 9 is not. Weeks from 26 on are never reported
                // as left unplayed.
                if (w >= stage - 1) fault(where + ": played ahead of the stage");
            } else if (w < stage - 1 && w < 26) {
                fault(where + ": left unplayed behind the stage");
            }
            if (e.Weather() != f.Weather()) fault(where + ": weather differs");
        }
        if (regular != 16)
            fault("team " + std::to_string(t) + ": " + std::to_string(regular) + " regular-season games");
    }

    // Standings against the results.
    CStandings s(L);
    s.m_nRegularSeason = 1;
    s.ComputeStandings();
    int wins = 0, losses = 0, ties = 0;
    std::vector<int> ranks;
    for (int t = 0; t < n; ++t) {
        const StandingsRecord& r = s.m_table[t];
        int played = 0;
        for (int w = 5; w < 22; ++w) played += cell(t, w).Played();
        if (r.Games() != played)
            fault("team " + std::to_string(t) + ": standings count " + std::to_string(r.Games()) + " games, " +
                  std::to_string(played) + " played");
        // A decided game adds one win and one loss, and a tie adds one to both teams, so the
        // league's wins equal its losses and its ties are even. Three games with one tied give 2,
        // 2 and 2.
        wins += r.Wins(), losses += r.Losses(), ties += r.Ties();
        ranks.push_back(r.LeagueRank());
    }
    // Once sorted, the ranks must read 1, 2, 3 and so on, which exposes gaps and duplicates alike:
    // 1, 2, 2, 4 fails at the third place.
    std::sort(ranks.begin(), ranks.end());
    for (int k = 0; k < n; ++k)
        if (ranks[k] != k + 1) fault("league ranks are not 1 to the team count");
    if (wins != losses || ties % 2 != 0) fault("wins, losses and ties do not balance");

    // Seeds: six per conference, in the order of the ranking when the season ended.
    if (stage >= kStageWildCard) {
        CPlayoffSchedule playoffs(L);
        for (int c = 1; c <= 2; ++c) {
            // Seeds are numbered from 1, so element 0 is not read. A negative entry means no team
            // and must not be used as an index.
            int S[CPlayoffSchedule::kSeeds + 1];
            playoffs.Seeds(c, S);
            for (int k = 1; k <= CPlayoffSchedule::kSeeds; ++k) {
                if (S[k] < 0) {
                    fault("conference " + std::to_string(c) + ": seed " + std::to_string(k) + " missing");
                    continue;
                }
                // Compares the rank just computed with the one kept in the league state. Once the
                // stage is past the championship this comparison is dropped, while the order check
                // below still runs.
                if (stage <= kStageChampionship &&
                    s.m_table[S[k]].LeagueRank() != (*L.m_pLeagueState)[CPlayoffSchedule::kRankWord + S[k]])
                    fault("seed rank changed after the regular season");
                // Stored ranks must strictly increase from seed to seed, so equal ranks are a
                // fault too. The test on the previous seed keeps a missing one from being used as
                // an index.
                if (k > 1 && S[k - 1] >= 0 &&
                    (*L.m_pLeagueState)[CPlayoffSchedule::kRankWord + S[k - 1]] >=
                        (*L.m_pLeagueState)[CPlayoffSchedule::kRankWord + S[k]])
                    fault("seeds out of rank order");
            }
        }
    }
    // FinishSeason gives the champion a playoff result of 5, so exactly one team should hold it.
    if (stage == kStageSeasonComplete) {
        int champions = 0;
        for (int t = 0; t < n; ++t) champions += L.m_pSeasonHistories[0].PlayoffResult(t) == 5;
        if (champions != 1) fault(std::to_string(champions) + " champions");
    }

    // Index files: every counted entry is in the file.
    const std::string base = L.m_pSettings->Path(UniverseSettings::kCurrentSavePath);
    const struct {
        const char* ext;
        const char* signature;
        int count;
    } indexes[2] = {{".qlo", GameTextIndex::kLogSignature, L.m_pCounts->GameLogEntries()},
                    {".qbo", GameTextIndex::kBoxSignature, L.m_pCounts->BoxScoreEntries()}};
    for (const auto& ix : indexes) {
        // With nothing counted, the index is not opened, so its absence is no fault.
        if (ix.count == 0) continue;
        std::vector<GameTextIndexEntry> entries;
        int stored = 0;
        // The read comes first because it fills the values tested after it. The header's count and
        // the number of entries read must both equal the league's own count; otherwise the entries
        // are not followed to their files.
        if (ReadGameTextIndex(base + ix.ext, ix.signature, &stored, &entries) != GameTextIndexResult::kOk ||
            stored != ix.count || static_cast<int>(entries.size()) != ix.count) {
            fault(std::string("index ") + ix.ext + " does not hold its " + std::to_string(ix.count) + " entries");
            continue;
        }
        const std::string folder = L.m_pSettings->Path(UniverseSettings::kUniverseFolder);
        // The third character of the extension picks the file type: 'l' in ".qlo" leads to ".qlg"
        // files, and 'b' in ".qbo" to ".qbx".
        for (const GameTextIndexEntry& e : entries)
            if (!std::filesystem::exists(folder + "/" + e.number +
                                         (ix.ext[3] == 'o' && ix.ext[2] == 'l' ? ".qlg" : ".qbx")))
                fault(std::string("index ") + ix.ext + " lists a missing file " + e.number);
    }
    (void)playedCells;
    return faults;
}

// Works from the totals and conditions the game holds when called, not from the order of plays. If
// a side's only specialist was taken out late, its earlier kicks by others are therefore not
// reported either.
std::vector<std::string> CheckGameKickers(const CGameWindowDlg& g) {
    std::vector<std::string> faults;
    auto specialist = [&](int e) {
        const int group = g.Group(e);
        return group == kGroupK || group == kGroupP;
    };
    // Each side owns 46 consecutive roster entries: 0 to 45 for side 0 and 46 to 91 for side 1.
    for (int side = 0; side < 2; ++side) {
        // An able specialist: a dressed kicker or punter of the side whom the game did not take
        // out (injured or ejected: condition 0).
        bool ableSpecialist = false;
        for (int e = side * 46; e < side * 46 + 46; ++e)
            ableSpecialist = ableSpecialist || (g.m_roster[e][kPlayer] >= 0 && specialist(e) && g.Condition(e) > 0);
        if (!ableSpecialist) continue;
        for (int e = side * 46; e < side * 46 + 46; ++e) {
            const GameRosterEntry& r = g.m_roster[e];
            // A negative player marks an entry with nobody in it.
            if (r[kPlayer] < 0 || specialist(e)) continue;
            const int kicks = r[kFieldGoalsAttempted] + r[kExtraPointsAttempted];
            if (kicks == 0 && r[kPunts] == 0) continue;
            faults.push_back(std::string(g.m_sideAbbrev[side]) + " #" + std::to_string(r[kUniform]) + " (group " +
                             std::to_string(r[kPositionGroup]) + ", player " + std::to_string(r[kPlayer]) + ") tried " +
                             std::to_string(kicks) + " kicks and punted " + std::to_string(r[kPunts]) +
                             " times while his side dressed an able kicker or punter");
        }
    }
    return faults;
}

}  // namespace SeasonInvariants
