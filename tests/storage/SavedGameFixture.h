#pragma once
// A league built in code for the saved-game tests and benchmarks: every block filled with
// deterministic values that use the whole range of their encoding (16-bit words, wide and
// conditional wide words, names and mail texts of every length), in a scratch universe folder.
#include <dirent.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../ScratchDir.h"  // also built into the fuzz targets, which see the tests from the root
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Paths.h"
#include "storage/ChecksumRecord.h"
#include "storage/SavedGameFile.h"
#include "storage/SavedGameFiles.h"

namespace fixture {

using Scratch = ::ScratchDir;

inline std::vector<unsigned char> ReadBytes(const std::string& file) {
    std::vector<unsigned char> bytes;
    if (FILE* fp = std::fopen(file.c_str(), "rb")) {
        unsigned char buf[1 << 16];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(fp);
    }
    return bytes;
}

inline void WriteBytes(const std::string& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The file names of a folder, sorted.
inline std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.emplace_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Makes the save at savePath one of the kind written before saves had checksums: no checksum
// file, and no line in the universe's checksum record (no record at all once none is left).
inline void AsSavedBeforeChecksums(const std::string& savePath) {
    const std::string universe = SaveFolderOf(savePath);
    std::remove((savePath + kChecksumExt).c_str());
    ChecksumRecord::Remove(universe, SaveKeyOfPath(savePath));
    std::set<std::string> keys;
    if (ChecksumRecord::Read(universe, keys) == ChecksumRecord::ReadResult::kOk && keys.empty())
        for (const std::string& file : {ChecksumRecord::PathOf(universe), ChecksumRecord::CopyPathOf(universe)})
            std::remove(file.c_str());
}

// A game-log or box-score index naming the given game numbers, each entry as the week's games
// write one (a title, a regular-season stage of 2002, two teams).
inline std::vector<unsigned char> GameTextIndexBytes(const char* signature, const std::vector<std::string>& numbers) {
    std::vector<unsigned char> f(signature, signature + 16);
    f.push_back(static_cast<unsigned char>(numbers.size()));
    f.insert(f.end(), 3, 0);
    const std::string title = "Week 01, 2002 -- ABC 07, at XYZ 21";
    for (const std::string& n : numbers) {
        f.insert(f.end(), n.begin(), n.end());
        f.insert(f.end(), title.begin(), title.end());
        f.insert(f.end(), 36 - title.size(), 0);
        for (int word : {6, 2002, 3, 30}) {
            f.push_back(static_cast<unsigned char>(word & 0xFF));
            f.push_back(static_cast<unsigned char>(word >> 8));
        }
    }
    return f;
}

class Rng {
public:
    explicit Rng(uint32_t seed) : m_s(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        m_s = m_s * 1664525u + 1013904223u;
        return m_s >> 8;
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
    int Word() { return Range(-32768, 32767); }
    int Wide() { return Range(-300000000, 300000000); }
    int CondWide() { return Range(0, 600000000); }

private:
    uint32_t m_s;
};

template <int N>
void FillWords(WordRecord<N>& r, Rng& rng, std::initializer_list<std::pair<int, int>> wideRanges = {}) {
    for (int w = 0; w < N; ++w) r[w] = rng.Word();
    for (const auto& range : wideRanges)
        for (int w = range.first; w <= range.second; ++w) r[w] = rng.Wide();
}

inline std::string Letters(Rng& rng, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(i == 0 ? 'A' + rng.Range(0, 25) : 'a' + rng.Range(0, 25));
    return s;
}

struct Sizes {
    int players = 300;
    int scouts = 40;
    int coaches = 40;
    int histories = 3;
    int offers = 6;
    int hallOfFame = 4;
    int cities = 60;
};

// Universe settings of a scratch universe: folder, records file, the 32 nicknames, city count,
// a save counter of `counter` and a new game's paths (current and next save path on `counter`
// - 1, as a new game leaves them).
inline void SetUpUniverse(LeagueBlocks& b, const std::string& universe, int cities, int counter = 2) {
    UniverseSettings& s = *b.settings;
    s.SetPath(UniverseSettings::kUniverseFolder, universe);
    s.SetPath(UniverseSettings::kGMRecordsPath, PathJoin(universe, "quorv.qgr"));
    for (int t = 0; t < 32; ++t) s.SetNickname(t, ("Nick" + std::to_string(t)).c_str());
    s.SetCityCount(cities);
    s.SetSaveCounter(counter);
    const std::string own = PathJoin(universe, FormatSaveKey(counter - 1));
    s.SetPath(UniverseSettings::kCurrentSavePath, own);
    s.SetPath(UniverseSettings::kNextSavePath, own);
    s.SetCareerId(counter - 1);
    for (int k = 0; k < 6; ++k) s[k] = k < 2 ? 2 - k : k % 2;  // global options 0-5, each in its range
}

// Puts values a load checks (LeagueValidity) back in their ranges, drawn from the seed: the
// words that select something, depth charts within the ids given, a schedule both sides list.
// Everything else keeps the full range of its encoding.
inline void MakePlayable(LeagueBlocks& b, uint32_t seed) {
    Rng rng(seed + 1000);
    const int cities = b.settings->CityCount();
    // The new-game options: personality, player file, draft mode, difficulty, user team,
    // manager movement, X factor, shown games.
    const int optionLimits[SavedGameFile::kNewGameOptions] = {1, 1, 3, 2, 31, 1, 1, 2, 3};
    for (int k = 0; k < SavedGameFile::kNewGameOptions; ++k)
        (*b.settings)[SavedGameFile::kFirstNewGameOption + k] = rng.Range(0, optionLimits[k]);
    LeagueState& st = *b.state;
    st.SetTeamCount(32);
    st.SetPhase(rng.Range(kPhasePreseason, kPhaseCareerOver));
    st.SetStage(rng.Range(kStageFirstExhibition, kStageSeasonComplete));
    st.SetDifficulty(rng.Range(0, 2));
    for (int ahead = 0; ahead < 3; ++ahead)
        for (int r = 0; r < LeagueState::kRounds; ++r)
            for (int t = 0; t < 32; ++t)
                st.SetPickOwner(ahead, r, t, rng.Range(0, 40) == 0 ? LeagueState::kPickForfeited : rng.Range(0, 31));
    for (int r = 0; r < LeagueState::kRounds; ++r)
        for (int k = 0; k < 32; ++k) st.SetDraftOrder(r, k, rng.Range(0, 31));

    for (TeamRecord& t : b.teams) {
        t.SetCity(rng.Range(0, cities - 1));
        for (int slot = 0; slot < TeamRecord::kDepthSlots; ++slot)
            t.SetDepthSlot(slot, static_cast<int32_t>(rng.Next() % (static_cast<uint32_t>(st.HighestPlayerId()) + 1)));
    }
    // Week w pairs team t with t xor k (k 1-31): both sides list every game; every fifth week
    // has none, the last a neutral site.
    for (int t = 0; t < 32; ++t)
        for (int w = 0; w < ScheduleEntry::kWeeks; ++w) {
            ScheduleEntry& e = b.schedule[static_cast<size_t>(ScheduleEntry::Index(t, w))];
            const int o = t ^ (w % 31 + 1);
            e.SetOpponent(w % 5 == 4 ? ScheduleEntry::kNoGame : o);
            e.SetSite(w == ScheduleEntry::kWeeks - 1 ? 2 + (w * 7) % cities : (t < o ? 0 : 1));
        }

    const int teamCodes[] = {kTeamDraftPool, kTeamFreeAgent, 299, kTeamHallOfFame};
    for (PlayerRecord& p : b.players) {
        p.SetTeam(rng.Range(0, 5) == 0 ? teamCodes[rng.Range(0, 3)] : rng.Range(0, 31));
        p.SetPosition(rng.Range(1, 27));
        p.SetPositionGroup(p.QuarterbackIndex() >= 0 ? 1 : rng.Range(2, 16));
        p.SetInjuryTypeId(0);
        p.SetContractYears(rng.Range(0, 7));
        p.SetRosterStatus(rng.Range(0, 3));
        p.SetAgent(rng.Range(0, b.counts->Agents() - 1));
        p.SetOfferIndex(rng.Range(-1, b.counts->Offers() - 1));
        // A retired man's offer word names the team he left: with more offers than team codes
        // the draw is folded into them (no extra draw, so smaller leagues stay as they were).
        if (p.Team() >= 299 && p.OfferIndex() > kTeamFreeAgent) p.SetOfferIndex(p.OfferIndex() % (kTeamFreeAgent + 1));
    }
    for (CoachRecord& c : b.coaches) c.SetTeam(rng.Range(0, 4) == 0 ? kNoTeam : rng.Range(0, 31));
    for (ScoutRecord& s : b.scouts) s.SetTeam(rng.Range(0, 4) == 0 ? kNoTeam : rng.Range(0, 31));
}

// Fills every game block of `b` (and its cities) from the seed.
inline void FillLeague(LeagueBlocks& b, uint32_t seed, const Sizes& n = Sizes()) {
    Rng rng(seed);
    UniverseSettings& s = *b.settings;
    for (int k = 7; k <= 15; ++k) s[k] = rng.Range(0, 3);
    b.FreeGame();
    b.NewGame();

    LeagueState& st = *b.state;
    for (int w = 0; w < LeagueState::kMailUsed; ++w) st[w] = rng.Word();
    st.SetYear(2002);
    st.SetUserTeam(rng.Range(0, 31));
    st.SetHighestPlayerId(rng.CondWide());
    st.SetSalaryCap(40000);
    st.SetMinimumSalaryUnit(32767);
    for (int w = 120; w <= 183; ++w) st[w] = rng.Wide();
    st.SetDeadMoney(0, 0, -40000);
    for (int t = 0; t < LeagueState::kTransactions; ++t) st.Transaction(t).SetSalary(rng.Wide());
    for (int k = 0; k < 6; ++k) st.SetGlobalOption(k, s.Option(k));
    for (int i = 0; i < LeagueState::kMailSlots; ++i) {
        if (i % 3 == 2) continue;
        MailSlot m;
        m.used = true;
        m.sender = Letters(rng, i == 0 ? 39 : rng.Range(1, 20));
        m.subject = Letters(rng, i == 0 ? 79 : rng.Range(0, 40));
        m.body = Letters(rng, i == 0 ? 1999 : rng.Range(0, 300));
        m.caption = Letters(rng, i == 1 ? 39 : rng.Range(0, 10));
        for (int& v : m.values) v = rng.Word();
        st.SetMail(i, m);
    }
    st.SetCurrentMail(rng.Range(0, 19));
    st.SetMailCount(rng.Range(0, 20));

    b.offers.resize(n.offers);
    for (auto& o : b.offers) FillWords(o, rng, {{0, 356}});
    b.counts->SetOffers(n.offers);

    std::vector<PlayerRecord> players(n.players);
    std::vector<LastNameSlot> last(n.players);
    std::vector<FirstNameSlot> first(n.players);
    std::vector<QuarterbackRecord> qbs;
    for (int i = 0; i < n.players; ++i) {
        PlayerRecord& p = players[i];
        FillWords(p, rng, {{0, 0}, {43, 56}, {195, 214}, {235, 235}});
        const std::string ln = Letters(rng, i == 0 ? 19 : rng.Range(1, 19));
        const std::string fn = Letters(rng, i == 1 ? 0 : (i == 2 ? 17 : rng.Range(1, 17)));
        last[i].Clear();
        first[i].Clear();
        p.SetLastNameLength(last[i].Set(ln.c_str()));
        p.SetFirstNameLength(first[i].Set(fn.c_str()));
        p.SetArchivedSeasons(rng.Range(0, 3));
        if (i % 9 == 0) {
            p.SetQuarterbackIndex(static_cast<int>(qbs.size()));
            qbs.emplace_back();
            FillWords(qbs.back(), rng);
        } else {
            p.SetQuarterbackIndex(-1);
        }
    }
    b.AppendPlayers(players, last, first, qbs);
    for (auto& line : b.seasonLines) FillWords(line, rng);

    b.scouts.resize(n.scouts);
    for (auto& r : b.scouts) FillWords(r, rng, {{55, 86}});
    b.counts->SetScouts(n.scouts);
    b.coaches.resize(n.coaches);
    for (auto& r : b.coaches) FillWords(r, rng, {{60, 91}});
    b.counts->SetCoaches(n.coaches);
    b.agents.resize(25);
    for (auto& r : b.agents) FillWords(r, rng);
    b.counts->SetAgents(25);

    b.histories.resize(n.histories);
    for (auto& h : b.histories) {
        FillWords(h, rng, {{685, 1292}});
        for (int j = 0; j < SeasonHistoryRecord::kAwardEntries; ++j) h[1398 + 37 * j] = rng.Wide();
    }
    b.counts->SetSeasonHistories(n.histories);

    for (auto& t : b.teams) FillWords(t, rng, {{877, 939}});
    for (auto& e : b.schedule) FillWords(e, rng);
    b.hallOfFame.resize(n.hallOfFame);
    for (auto& h : b.hallOfFame) FillWords(h, rng, {{0, 0}});
    b.counts->SetHallOfFame(n.hallOfFame);
    for (auto& w : b.weekPerformances) FillWords(w, rng);
    b.managerName->Set("Abcdefghijklmnopq Rstuvwxyzabcdefgh");  // 35 characters
    b.managerName->Set((std::string(b.managerName->text) + "X").c_str());  // the full 36

    b.cities.resize(n.cities);
    for (auto& c : b.cities) FillWords(c, rng);

    for (int p = 0; p < RecordBook::kPlanes; ++p)
        for (int32_t& cell : b.recordBook->plane[p]) cell = rng.Word();
    for (int scope = 0; scope < RecordBook::kScopes; ++scope)
        for (int cat = 0; cat < RecordBook::kCategories[0]; ++cat)
            for (int rank = 0; rank < RecordBook::kRanks; ++rank)
                b.recordBook->Cell(0, scope, cat, 35, rank) = rng.CondWide();
    MakePlayable(b, seed);
}

// A hash of everything a load may change: the game blocks, counts, cities and the settings.
inline uint64_t Fingerprint(const LeagueBlocks& b) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t size) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
        h = (h ^ size) * 1099511628211ull;
    };
    auto vec = [&mix](const auto& v) { mix(v.data(), v.size() * sizeof(v[0])); };
    mix(b.counts->w, sizeof b.counts->w);
    mix(b.settings->w, sizeof b.settings->w);
    if (b.state) mix(b.state->w, sizeof b.state->w);
    if (b.managerName) mix(b.managerName.get(), sizeof(ManagerName));
    vec(b.players);
    vec(b.lastNames);
    vec(b.firstNames);
    vec(b.quarterbacks);
    vec(b.seasonLines);
    vec(b.histories);
    vec(b.offers);
    vec(b.scouts);
    vec(b.coaches);
    vec(b.agents);
    vec(b.teams);
    vec(b.schedule);
    vec(b.hallOfFame);
    vec(b.weekPerformances);
    vec(b.cities);
    if (b.recordBook)
        for (const auto& plane : b.recordBook->plane) vec(plane);
    return h;
}

}  // namespace fixture
