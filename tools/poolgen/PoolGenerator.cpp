#include "tools/poolgen/PoolGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "league/PlayerFileCodes.h"
#include "league/PlayerPoolCheck.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/Random.h"

namespace {
using PlayerFileCodes::GroupOf;

// The new game's least number of draft-pool players per group; the prospects are shared out in
// the same proportions.
const int kDraftPoolMinimum[17] = {0, 60, 60, 36, 48, 85, 36, 60, 61, 24, 25, 61, 60, 44, 52, 73, 61};
// Position of a prospect of group g by a draw 0-9, as the game places its own prospects.
const int kProspectPosition[17][10] = {
    {},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {5, 6, 5, 6, 5, 6, 5, 6, 6, 5},
    {9, 9, 9, 9, 9, 9, 9, 9, 9, 9},
    {8, 10, 8, 10, 8, 10, 8, 10, 10, 8},
    {7, 11, 7, 11, 7, 11, 7, 11, 11, 7},
    {12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
    {13, 13, 13, 13, 13, 13, 13, 13, 13, 13},
    {14, 18, 18, 14, 18, 14, 18, 14, 18, 14},
    {15, 16, 17, 15, 17, 15, 17, 15, 16, 17},
    {21, 21, 21, 20, 22, 21, 21, 21, 20, 22},
    {19, 23, 23, 19, 23, 19, 23, 19, 23, 19},
    {24, 25, 24, 25, 24, 25, 24, 25, 24, 25},
    {26, 27, 26, 27, 26, 27, 26, 27, 26, 27},
};
// Starters of each group (they played most of last season).
const int kStarters[17] = {0, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2};
// Weights of seasons in the league (1-14) among veterans: many young players, few old ones.
// The club a league built for the expansion draft adds (file team numbers are 1-32).
constexpr int kExpansionFileTeam = 32;

const int kExperienceWeight[15] = {0, 14, 13, 12, 11, 10, 9, 8, 7, 5, 4, 3, 2, 1, 1};

int Range(int lo, int hi) { return CLeagueLogic::RandomRange(lo, hi); }

template <typename T>
void Shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Range(0, i)]);
}

// Shares `total` out in proportion to weights (largest remainders first, earlier on a tie).
std::vector<int> Apportion(const std::vector<double>& weights, int total) {
    double sum = 0;
    for (double w : weights) sum += w;
    std::vector<int> out(weights.size());
    std::vector<std::pair<double, int>> rest;
    int given = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const double exact = sum > 0 ? weights[i] * total / sum : 0;
        out[i] = static_cast<int>(std::floor(exact));
        given += out[i];
        rest.push_back({-(exact - out[i]), static_cast<int>(i)});
    }
    std::sort(rest.begin(), rest.end());
    for (size_t k = 0; given < total && k < rest.size(); ++k, ++given) ++out[rest[k].second];
    return out;
}

// Tiers 0-9 for n players whose average should be `mean`: a falling geometric share per tier
// (most players are roster fillers and replacement starters, superstars are rare), in random order.
std::vector<int> TierList(int n, double mean) {
    auto meanOf = [](double q) {
        double s = 0, m = 0, p = 1;
        for (int t = 0; t < 10; ++t, p *= q) {
            s += p;
            m += t * p;
        }
        return m / s;
    };
    double lo = 0.01, hi = 0.95;
    for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2;
        (meanOf(mid) < mean ? lo : hi) = mid;
    }
    std::vector<double> share;
    double p = 1;
    for (int t = 0; t < 10; ++t, p *= lo) share.push_back(p);
    const std::vector<int> counts = Apportion(share, n);
    std::vector<int> tiers;
    for (int t = 0; t < 10; ++t) tiers.insert(tiers.end(), counts[t], t);
    Shuffle(tiers);
    return tiers;
}

int DrawExperience() {
    int total = 0;
    for (int w : kExperienceWeight) total += w;
    int r = Range(0, total - 1);
    for (int e = 1; e < 15; ++e) {
        if (r < kExperienceWeight[e]) return e;
        r -= kExperienceWeight[e];
    }
    return 1;
}

// What the generator keeps beside each league player record for the file.
struct Extra {
    bool prospect = false;
    int fileExperience = 0;
    int fileTeam = 0;  // 1-32, 99 free agent, 49 prospect
    int tier = 0;
    int potential = 0;
    int yearDrafted = 0, round = 0, draftingTeam = 0, yearSigned = 0;
    int hallOfFame = 0;
    int scrambleBand = 0, style = 0;
    int lastId = 0, firstId = 0;
};

class Generator {
public:
    Generator(const PoolWorld& world, const PoolOptions& options) : m_world(world), m_opt(options) {}
    std::string Run(CPlayerFile* pool);

private:
    void Plan();
    void CreatePlayers();
    void DealRosters();
    void DraftAndSigning();
    int FirstSeason(int fileTeam) const;
    int DraftingClub(int year) const;
    void LastSeasonGames();
    void Contracts();
    void FitUnderCap(int team);
    void UniformNumbers();
    void WriteFile(CPlayerFile* pool) const;
    // Order of quality inside a group: tier first, then the rated overall.
    bool Better(int a, int b) const;
    std::vector<int> Roster(int team, int group) const;

    const PoolWorld& m_world;
    const PoolOptions& m_opt;
    LeagueBlocks m_blocks;
    CLeagueLogic m_logic;
    std::vector<int> m_position;
    std::vector<bool> m_prospect;
    std::vector<Extra> m_extra;
};

std::string Generator::Run(CPlayerFile* pool) {
    if (m_world.states.size() != static_cast<size_t>(StateRecord::kStates)) return "the world has no 51 states";
    for (int season : m_world.firstSeasons)
        if (season <= 0) return "the world has no first season for every club";
    if (m_world.firstNames[0].empty() || m_world.lastNames[0].empty()) return "the world has no names";
    SeedRandom(m_opt.seed);
    Plan();
    if (m_position.size() > static_cast<size_t>(CPlayerFile::kMaxPlayers)) return "more players than a file holds";
    CreatePlayers();
    DealRosters();
    DraftAndSigning();
    LastSeasonGames();
    Contracts();
    UniformNumbers();
    WriteFile(pool);
    return "";
}

// The new game's minimum at every position, then the prospects by group.
void Generator::Plan() {
    for (int p = 1; p <= 27; ++p) {
        m_position.insert(m_position.end(), PlayerPoolCheck::kLeagueMinimum[p], p);
        m_prospect.insert(m_prospect.end(), PlayerPoolCheck::kLeagueMinimum[p], false);
    }
    const std::vector<int> perGroup =
        Apportion(std::vector<double>(kDraftPoolMinimum + 1, kDraftPoolMinimum + 17), m_opt.prospects);
    for (int g = 1; g <= 16; ++g)
        for (int k = 0; k < perGroup[g - 1]; ++k) {
            m_position.push_back(kProspectPosition[g][Range(0, 9)]);
            m_prospect.push_back(true);
        }
}

void Generator::CreatePlayers() {
    const int n = static_cast<int>(m_position.size());
    const int year = m_opt.startYear;
    LeagueBlocks& b = m_blocks;
    b.NewGame();
    b.states = m_world.states;
    b.settings->SetFullXFactor(1);
    LeagueState& ls = *b.state;
    ls.SetYear(year);
    ls.SetSalaryCap(m_opt.salaryCap);
    ls.SetMinimumSalaryUnit(m_opt.salaryCap / 30);
    ls.SetPhase(kPhaseBeforeFreeAgency);  // contracts priced outside the season, no market pull
    ls.SetStage(1);
    ls.SetTeamCount(32);
    ls.SetUserTeam(-1);  // no team asks the user's prices
    ls.SetDifficulty(1);
    b.players.assign(n, PlayerRecord{});
    b.lastNames.assign(n, LastNameSlot{});
    b.firstNames.assign(n, FirstNameSlot{});
    int qbs = 0;
    for (int p : m_position) qbs += p == 1 ? 1 : 0;
    b.quarterbacks.assign(qbs, QuarterbackRecord{});
    b.counts->SetPlayers(n);
    b.counts->SetQuarterbacks(qbs);
    m_logic.Attach(b);
    for (int k = 0; k < 4; ++k) m_logic.m_nFirstNameCount[k] = static_cast<int>(m_world.firstNames[k].size());
    for (int k = 0; k < 2; ++k) m_logic.m_nLastNameCount[k] = static_cast<int>(m_world.lastNames[k].size());

    // Tiers by group over the whole file, so each group's average is its normal one.
    m_extra.assign(n, Extra{});
    for (int g = 1; g <= 16; ++g) {
        std::vector<int> members;
        for (int i = 0; i < n; ++i)
            if (GroupOf(m_position[i]) == g) members.push_back(i);
        const std::vector<int> tiers = TierList(static_cast<int>(members.size()), PlayerPoolCheck::kNormalTier[g]);
        for (size_t k = 0; k < members.size(); ++k) m_extra[members[k]].tier = tiers[k];
    }

    int qb = 0;
    for (int i = 0; i < n; ++i) {
        PlayerRecord& p = b.players[i];
        Extra& x = m_extra[i];
        const int pos = m_position[i];
        const int group = GroupOf(pos);
        x.prospect = m_prospect[i];
        p.SetId(i + 1);
        p.SetPosition(pos);
        p.SetPositionGroup(group);
        x.lastId = m_logic.RandomLastName();
        x.firstId = m_logic.RandomFirstName(1);
        b.lastNames[i].Set(m_world.LastName(x.lastId).c_str());
        b.firstNames[i].Set(m_world.FirstName(x.firstId).c_str());
        p.SetLastNameLength(b.lastNames[i].Length());
        p.SetFirstNameLength(b.firstNames[i].Length());
        const int height = x.prospect ? m_logic.RandomHeight(group, 0) : m_logic.RandomHeight(pos, 1);
        p.SetHeight(height);
        p.SetWeight(x.prospect ? m_logic.RandomWeight(group, 0, height) : m_logic.RandomWeight(pos, 1, height));

        // A veteran entered the league at 21 to 23, e seasons ago; a prospect is 21 to 25.
        x.fileExperience = x.prospect ? 0 : DrawExperience();
        const int birthYear =
            x.prospect ? CLeagueLogic::RandomTriangular(year - 25, year - 21) : year - x.fileExperience - Range(21, 23);
        p.SetBirthYear(birthYear);
        p.SetBirthday(m_logic.RandomBirthday(birthYear));
        p.SetHomeState(m_logic.RandomHomeState());
        p.SetHomeTown(m_logic.RandomHomeTown(p.HomeState()));
        p.SetCollege(m_logic.RandomCollege());
        p.SetExperience(x.fileExperience + 1);
        p.SetTeam(x.prospect ? kTeamDraftPool : kTeamFreeAgent);

        // Experience at his position: a prospect's is low, a veteran's grows with his seasons.
        const int e = x.fileExperience;
        x.potential = x.prospect ? Range(20, 35)
            : e == 1             ? Range(45, 75)
            : e == 2             ? Range(60, 90)
            : e <= 4             ? Range(75, 100)
                                 : Range(90, 100);
        p.SetCurrentPositionExperience(x.potential);
        p.SetOverall(x.tier);
        p.SetHidden(0, Range(0, 200));
        p.SetHidden(1, Range(0, 200));
        p.SetHidden(2, Range(0, 200));
        p.SetQuarterbackIndex(-1);
        if (pos == 1) {
            x.style = Range(1, 3);
            x.scrambleBand = Range(1, 9);
            QuarterbackRecord& q = b.quarterbacks[qb];
            q.SetStyle(x.style);
            q.SetAttribute(6, x.scrambleBand);
            p.SetQuarterbackIndex(qb++);
        }
        // The rules a new league runs on every file player, in their order.
        p.SetSign(m_logic.ZodiacSign(p.Birthday()));
        p.SetSecondSign(m_logic.MoonSign(p.Birthday(), birthYear, p.Sign()));
        m_logic.GeneratePersonality(i);
        m_logic.RatePlayerAttributes(i, 0);
        p.SetOverall(m_logic.OverallRating(i, 0));
        p.SetFutureOverall(m_logic.OverallRating(i, 1));
        if (p.FutureOverall() < 500) p.SetPopularity(p.Popularity() / 2);
        p.SetHidden(2, m_logic.ExperienceScaledValue(i));
        x.fileTeam = x.prospect ? kFileTeamDraftPool : kFileTeamFreeAgent;
    }
}

bool Generator::Better(int a, int b) const {
    if (m_extra[a].tier != m_extra[b].tier) return m_extra[a].tier > m_extra[b].tier;
    const int oa = m_blocks.players[a].Overall(), ob = m_blocks.players[b].Overall();
    return oa != ob ? oa > ob : a < b;
}

std::vector<int> Generator::Roster(int team, int group) const {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(m_extra.size()); ++i)
        if (m_extra[i].fileTeam == team + 1 && GroupOf(m_position[i]) == group) out.push_back(i);
    std::sort(out.begin(), out.end(), [this](int a, int b) { return Better(a, b); });
    return out;
}

// The best players of each group make the rosters, dealt round by round in a snake over a random
// order of the teams so no team is much stronger than another; the rest are free agents.
void Generator::DealRosters() {
    for (int g = 1; g <= 16; ++g) {
        std::vector<int> members;
        for (int i = 0; i < static_cast<int>(m_extra.size()); ++i)
            if (!m_extra[i].prospect && GroupOf(m_position[i]) == g) members.push_back(i);
        std::sort(members.begin(), members.end(), [this](int a, int b) { return Better(a, b); });
        std::vector<int> teams(32);
        for (int t = 0; t < 32; ++t) teams[t] = t;
        Shuffle(teams);
        const int places = 32 * PlayerPoolCheck::kRosterShape[g];
        for (int k = 0; k < places && k < static_cast<int>(members.size()); ++k) {
            const int round = k / 32, pick = k % 32;
            const int team = teams[round % 2 == 0 ? pick : 31 - pick];
            m_extra[members[k]].fileTeam = team + 1;
            m_blocks.players[members[k]].SetTeam(team);
        }
    }
}

int Generator::FirstSeason(int fileTeam) const {
    return PlayerPoolCheck::ClubFirstSeason(m_world.firstSeasons, m_opt.startYear, fileTeam);
}

// One of the clubs (file teams 1-32) that took part in the draft of `year`, 0 when none did.
int Generator::DraftingClub(int year) const {
    std::vector<int> clubs;
    for (int team = 1; team <= 32; ++team)
        if (FirstSeason(team) <= year) clubs.push_back(team);
    return clubs.empty() ? 0 : clubs[static_cast<size_t>(Range(0, static_cast<int>(clubs.size()) - 1))];
}

// Veterans were drafted (most of them) in the year they entered, by a club that took part in
// that draft; a rostered player drafted by his own team joined it then, anyone else joined later,
// and never before his club's first season.
void Generator::DraftAndSigning() {
    const int year = m_opt.startYear;
    for (int i = 0; i < static_cast<int>(m_extra.size()); ++i) {
        Extra& x = m_extra[i];
        if (x.prospect) continue;
        const bool rostered = x.fileTeam != kFileTeamFreeAgent;
        const int entered = year - x.fileExperience;
        if (Range(0, 99) < 82) {
            const bool ownClub = rostered && Range(0, 99) < 45 && FirstSeason(x.fileTeam) <= entered;
            x.draftingTeam = ownClub ? x.fileTeam : DraftingClub(entered);
            if (x.draftingTeam != 0) {
                x.yearDrafted = entered;
                x.round = x.tier >= 4 ? Range(1, 3) : Range(1, 7);
            }
        }
        if (rostered)
            x.yearSigned = x.draftingTeam == x.fileTeam
                ? entered
                : Range(std::min(std::max(x.yearDrafted ? entered + 1 : entered, FirstSeason(x.fileTeam)), year), year);
        PlayerRecord& p = m_blocks.players[i];
        p.SetDraftRound(x.round);
        p.SetDraftingTeam(x.draftingTeam ? x.draftingTeam - 1 : 99);
        p.SetYearDrafted(x.yearDrafted);
        p.SetYearJoined(x.yearSigned);
        if (x.tier >= 5 && x.fileExperience >= 6) x.hallOfFame = (x.fileExperience - 4) * (x.tier - 3) * Range(4, 12);
    }
}

// Last season followed each roster's depth: starters played and started most games, the next
// men played some, the rest little; free agents played a few games.
void Generator::LastSeasonGames() {
    for (int t = 0; t < 32; ++t)
        for (int g = 1; g <= 16; ++g) {
            const std::vector<int> roster = Roster(t, g);
            for (size_t k = 0; k < roster.size(); ++k) {
                PlayerRecord& p = m_blocks.players[roster[k]];
                int played, started;
                if (static_cast<int>(k) < kStarters[g]) {
                    played = Range(12, 16);
                    started = Range(std::max(8, played - 4), played);
                } else if (static_cast<int>(k) < 2 * kStarters[g]) {
                    played = Range(6, 16);
                    started = Range(0, 3);
                } else {
                    played = Range(0, 12);
                    started = 0;
                }
                p.SetGamesPlayedLastSeason(played);
                p.SetGamesStartedLastSeason(std::min(started, played));
            }
        }
    for (int i = 0; i < static_cast<int>(m_extra.size()); ++i) {
        if (m_extra[i].prospect || m_extra[i].fileTeam != kFileTeamFreeAgent) continue;
        PlayerRecord& p = m_blocks.players[i];
        p.SetGamesPlayedLastSeason(Range(0, 12));
        p.SetGamesStartedLastSeason(Range(0, std::min(4, p.GamesPlayedLastSeason())));
    }
}

// Every rostered player's contract is the league's demand for him; the signing bonus is spread
// evenly over the years as each year's bonus share.
void Generator::Contracts() {
    for (int i = 0; i < static_cast<int>(m_extra.size()); ++i) {
        if (m_extra[i].prospect || m_extra[i].fileTeam == kFileTeamFreeAgent) continue;
        PlayerRecord& p = m_blocks.players[i];
        p.SetContractYears(0);
        m_logic.ComputeContractDemand(i);
        const int years = std::clamp(m_logic.DemandYears(), 1, 7);
        for (int k = 0; k < 7; ++k) {
            const int salary = k < years ? std::max(m_logic.DemandSalary[k], m_logic.MinSalary(p.Experience() + k)) : 0;
            const int share = k < years ? m_logic.DemandBonus / years + (k == 0 ? m_logic.DemandBonus % years : 0) : 0;
            p.SetSalary(k, std::min(salary, 9999));
            p.SetBonus(k, std::min(share, 9999));
        }
        p.SetContractYears(years);
    }
    for (int t = 0; t < 32; ++t) FitUnderCap(t);
}

// Brings a team's first-year total down to its share of the cap: every player keeps his minimum
// salary, and what he earns above it and his bonus shrink by one factor in every year.
void Generator::FitUnderCap(int team) {
    const long long limit = static_cast<long long>(m_opt.salaryCap) * 10 * m_opt.capSharePercent / 100;
    std::vector<int> roster;
    long long total = 0, floor = 0;
    for (int i = 0; i < static_cast<int>(m_extra.size()); ++i)
        if (m_extra[i].fileTeam == team + 1) {
            const PlayerRecord& p = m_blocks.players[i];
            roster.push_back(i);
            total += p.Salary(0) + p.Bonus(0);
            floor += m_logic.MinSalary(p.Experience());
        }
    if (total <= limit || total <= floor) return;
    const long long keep = limit - floor, over = total - floor;  // factor keep / over
    for (int i : roster) {
        PlayerRecord& p = m_blocks.players[i];
        for (int k = 0; k < p.ContractYears(); ++k) {
            const int minimum = m_logic.MinSalary(p.Experience() + k);
            p.SetSalary(k, minimum + static_cast<int>((p.Salary(k) - minimum) * keep / over));
            p.SetBonus(k, static_cast<int>(p.Bonus(k) * keep / over));
        }
    }
}

// Numbers by the league's own choice for each group, best players first; a number the choice
// repeats gives way to the lowest free one.
void Generator::UniformNumbers() {
    for (int t = 0; t < 32; ++t) {
        std::vector<int> roster;
        for (int g = 1; g <= 16; ++g) {
            const std::vector<int> r = Roster(t, g);
            roster.insert(roster.end(), r.begin(), r.end());
        }
        std::sort(roster.begin(), roster.end(), [this](int a, int b) { return Better(a, b); });
        bool taken[100] = {};
        taken[0] = true;
        for (int i : roster) {
            PlayerRecord& p = m_blocks.players[i];
            int number = m_logic.PickUniformNumber(p.PositionGroup(), t);
            if (number < 1 || number > 99 || taken[number]) {
                number = 1;
                while (number < 99 && taken[number]) ++number;
            }
            taken[number] = true;
            p.SetUniformNumber(number);
        }
    }
}

void Generator::WriteFile(CPlayerFile* pool) const {
    pool->Reset();
    pool->m_nStartYear = m_opt.startYear;
    pool->m_nSalaryCap = m_opt.salaryCap;
    std::vector<int> order(32);
    for (int s = 0; s < 32; ++s) order[s] = s + 1;
    Shuffle(order);
    std::copy(order.begin(), order.end(), pool->m_nDraftOrder);

    for (int i = 0; i < static_cast<int>(m_extra.size()); ++i) {
        const PlayerRecord& p = m_blocks.players[i];
        const Extra& x = m_extra[i];
        PlayerFileRecord& r = pool->m_players[i];
        r.SetId(p.Id());
        r.SetUniformNumber(x.fileTeam >= 1 && x.fileTeam <= 32 ? p.UniformNumber() : 0);
        r.SetPosition(p.Position());
        r.SetPositionGroup(p.PositionGroup());
        r.SetHeight(p.Height());
        r.SetWeight(p.Weight());
        r.SetBirthday(p.Birthday());
        r.SetBirthYear(p.BirthYear());
        r.SetHomeTown(p.HomeTown());
        r.SetState(p.HomeState());
        r.SetExperience(x.fileExperience);
        r.SetCollege(p.College());
        // The 32nd club is the expansion club: before the expansion draft it has no players, and
        // its men of last season stand as free agents.
        r.SetTeamBeforeDraft(x.fileTeam == kExpansionFileTeam ? kFileTeamFreeAgent : x.fileTeam);
        r.SetTeamBeforeSeason(x.prospect ? 0 : x.fileTeam);
        r.SetYearDrafted(x.yearDrafted);
        r.SetDraftRound(x.round);
        r.SetDraftingTeam(x.draftingTeam);
        r.SetYearSigned(x.yearSigned);
        r.SetGamesPlayed(p.GamesPlayedLastSeason());
        r.SetGamesStarted(p.GamesStartedLastSeason());
        r.SetHallOfFamePoints(std::min(x.hallOfFame, 9999));
        r.SetTier(x.tier);
        r.SetPotential(x.potential);
        if (p.Position() == 1) {
            r[26] = x.scrambleBand;
            r.SetPreferredPlayStyle(x.style);
        }
        r.SetContractYears(p.ContractYears());
        for (int k = 0; k < p.ContractYears(); ++k) {
            r.SetSalary(k, p.Salary(k));
            r.SetBonus(k, p.Bonus(k));
        }
        pool->SetNames(i, m_blocks.lastNames[i].c_str(), m_blocks.firstNames[i].c_str());
    }
    pool->m_nPlayers = pool->CountInUse();
}
}  // namespace

std::string GeneratePool(const PoolWorld& world, const PoolOptions& options, CPlayerFile* pool) {
    Generator generator(world, options);
    return generator.Run(pool);
}
