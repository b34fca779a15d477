/*
 * Audits a player file against the rules of a new league and reports each breach as a line of text
 * instead of stopping at the first. Check walks the records once, testing each player by himself
 * while filling tallies by position, team and tier, and judges those tallies only after the walk.
 * Prospects and free agents leave the walk early, after tests of their own, which keeps them out
 * of the roster and cap tallies. Minimum salaries come from the game's own rule, and
 * CheckClubYears is a separate pass over the same records.
 */
#include "league/PlayerPoolCheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "league/PlayerFileCodes.h"
#include "league/LeagueLogic.h"
#include "league/LeagueState.h"

namespace PlayerPoolCheck {
const int kLeagueMinimum[28] = {0,  135, 149, 80, 133, 117, 117, 74, 72, 81, 72,  74,  45, 52,
                                86, 84,  5,   84, 86,  86,  5,   96, 5,  86, 106, 106, 85, 85};
const int kRosterShape[17] = {0, 3, 4, 2, 3, 5, 2, 4, 4, 1, 1, 4, 4, 3, 4, 5, 4};
const double kNormalTier[17] = {0.96, 1.24, 1.10, 0.60, 0.67, 0.99, 0.74, 0.94, 1.32,
                                0.54, 0.54, 1.07, 1.00, 0.98, 0.92, 1.00, 0.81};

namespace {
// The league's own minimum-salary rule over a league state that holds only the cap.
class MinimumSalaries {
public:
    explicit MinimumSalaries(int salaryCap) : m_state(LeagueState::Create()) {
        m_state->SetSalaryCap(salaryCap);
        m_logic.m_pLeagueState = m_state.get();
    }
    int operator()(int experience) const { return m_logic.MinSalary(experience); }

private:
    // Declared before m_logic, so that it is destroyed after the object holding a pointer to it.
    std::unique_ptr<LeagueState> m_state;
    CLeagueLogic m_logic;
};

// Splits month x 100 + day: 229 is month 2, day 29, and passes only in a leap year. The month is
// tested before it indexes kDays.
bool ValidDate(int date, int year) {
    const int month = date / 100, day = date % 100;
    static const int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month] + (month == 2 && leap ? 1 : 0);
}

// Each range is a first id and a count, so the end is exclusive and a range with count 0 holds no
// town.
bool InStateRanges(const StateRecord& s, int town) {
    for (int k = 0; k < 3; ++k)
        if (town >= s.TownRange(k, 0) && town < s.TownRange(k, 0) + s.TownRange(k, 1)) return true;
    return false;
}
}  // namespace

// Builds a whole league state for one answer; Check keeps a single MinimumSalaries for its many
// contract years instead.
int MinSalary(int salaryCap, int experience) { return MinimumSalaries(salaryCap)(experience); }

int ClubFirstSeason(const int firstSeasons[32], int startYear, int team) {
    constexpr int kExpansionClub = 32;
    // Tested first, so the expansion club's own entry in firstSeasons is never used. Numbers
    // outside 1-32 also get startYear and never reach the array.
    if (team == kExpansionClub) return startYear;
    return team >= 1 && team <= 32 ? firstSeasons[team - 1] : startYear;
}

std::vector<std::string> CheckClubYears(const CPlayerFile& pool, const int firstSeasons[32]) {
    std::vector<std::string> faults;
    auto fault = [&](int slot, const std::string& what, int team, int when) {
        faults.push_back("player " + std::to_string(pool.m_players[slot].Id()) + " (" + pool.FirstName(slot) + " " +
                         pool.LastName(slot) + "): " + what + " by team " + std::to_string(team) + " in " +
                         std::to_string(when) + ", before its first season " +
                         std::to_string(ClubFirstSeason(firstSeasons, pool.m_nStartYear, team)));
    };
    for (int i = 0; i < CPlayerFile::kMaxPlayers; ++i) {
        const PlayerFileRecord& r = pool.m_players[i];
        if (!r.InUse()) continue;
        const int drafting = r.DraftingTeam();
        // A year of 0 means never drafted, or below never signed, and is not compared. The two
        // tests are independent, so one player can give two lines.
        if (r.YearDrafted() != 0 && drafting >= 1 && drafting <= 32 &&
            r.YearDrafted() < ClubFirstSeason(firstSeasons, pool.m_nStartYear, drafting))
            fault(i, "drafted", drafting, r.YearDrafted());
        const int team = r.TeamBeforeSeason();
        if (r.YearSigned() != 0 && team >= 1 && team <= 32 &&
            r.YearSigned() < ClubFirstSeason(firstSeasons, pool.m_nStartYear, team))
            fault(i, "signed", team, r.YearSigned());
    }
    return faults;
}

std::vector<std::string> Check(const CPlayerFile& pool, const StateRecord* states, int collegeCount, Summary* summary) {
    using namespace PlayerFileCodes;
    std::vector<std::string> faults;
    auto fault = [&](int slot, const std::string& what) {
        const PlayerFileRecord& r = pool.m_players[slot];
        faults.push_back("player " + std::to_string(r.Id()) + " (" + pool.FirstName(slot) + " " + pool.LastName(slot) +
                         "): " + what);
    };
    const int year = pool.m_nStartYear;
    const int cap = pool.m_nSalaryCap;
    const MinimumSalaries minSalary(cap);
    Summary sum;

    // 32 different values with 1 as the lowest and 32 as the highest can only be the teams 1-32; a
    // team listed twice would shrink the set.
    std::set<int> order(pool.m_nDraftOrder, pool.m_nDraftOrder + CPlayerFile::kDraftSlots);
    if (order.size() != 32u || *order.begin() != 1 || *order.rbegin() != 32)
        faults.push_back("the draft order is not a permutation of teams 1-32");
    const std::string header = pool.CheckHeader();
    if (!header.empty()) faults.push_back("header: " + header);

    int perPosition[28] = {};
    int rosterGroup[33][17] = {};
    std::set<int> numbers[33];
    std::vector<int> capFigures[33];
    int tierCount[17] = {}, tierSum[17] = {};
    std::set<int> ids;

    for (int i = 0; i < CPlayerFile::kMaxPlayers; ++i) {
        const PlayerFileRecord& r = pool.m_players[i];
        if (!r.InUse()) continue;
        ++sum.players;
        const std::string problem = CPlayerFile::CheckRecord(r);
        if (!problem.empty()) fault(i, problem);
        if (!ids.insert(r.Id()).second) fault(i, "the player number is used twice");
        if (static_cast<int>(std::strlen(pool.m_lastNames[i].c)) != r.LastNameLength() ||
            static_cast<int>(std::strlen(pool.m_firstNames[i].c)) != r.FirstNameLength())
            fault(i, "a name's length word does not match its slot");
        const int group = GroupOf(r.Position());
        // Position and group index the tallies below, so a position without a group ends this
        // player's tests here. He is still counted in sum.players.
        if (group == 0) continue;
        ++tierCount[group];
        tierSum[group] += r.Tier();
        // Index 0 gathers all groups. This runs before the draft pool branch, so prospects count
        // in the average tiers too.
        ++tierCount[0];
        tierSum[0] += r.Tier();

        const int age = year - r.BirthYear();
        const int exp = r.Experience();
        if (!ValidDate(r.Birthday(), r.BirthYear())) fault(i, "the birthday is no date");
        if (r.Weight() < 150 || r.Weight() > 400) fault(i, "weight " + std::to_string(r.Weight()));
        if (states) {
            // The range test must come first, because the state number then indexes states.
            if (r.State() < 1 || r.State() > StateRecord::kStates) fault(i, "no home state");
            else if (!InStateRanges(states[r.State() - 1], r.HomeTown()))
                fault(i, "home town " + std::to_string(r.HomeTown()) + " is not in state " + std::to_string(r.State()));
        }
        if (collegeCount > 0 && (r.College() < 1 || r.College() > collegeCount))
            fault(i, "college " + std::to_string(r.College()));

        const bool drafted = r.YearDrafted() != 0;
        // The three draft words must be all zero or all set.
        if (drafted != (r.DraftingTeam() != 0) || drafted != (r.DraftRound() != 0))
            fault(i, "year drafted, round and drafting team disagree");
        if (drafted && (r.DraftRound() < 1 || r.DraftRound() > 7 || r.DraftingTeam() > 32))
            fault(i, "draft round or drafting team outside the draft");

        if (r.InDraftPool()) {
            ++sum.prospects;
            if (r.TeamBeforeSeason() != 0 && r.TeamBeforeSeason() != kFileTeamFreeAgent)
                fault(i, "a draft prospect on a team before the season");
            if (exp != 0 || drafted || r.YearSigned() != 0 || r.ContractYears() != 0 || r.GamesPlayed() != 0 ||
                r.UniformNumber() != 0)
                fault(i, "a draft prospect with a career");
            if (age < 20 || age > 26) fault(i, "a draft prospect aged " + std::to_string(age));
            // Prospects stop here and so do not help to fill the position minimums, which count
            // only players outside the pool.
            continue;
        }
        ++perPosition[r.Position()];
        // Experience is capped by age as if nobody started before 21: a man of 24 may have 1 to 4
        // seasons.
        if (exp < 1 || exp > age - 20) fault(i, "experience " + std::to_string(exp) + " at age " + std::to_string(age));
        if (age < 21 || age > 40) fault(i, "aged " + std::to_string(age));
        // In a file starting in 2000, a drafted player with experience 3 must have been drafted in
        // 1997.
        if (drafted && (r.YearDrafted() != year - exp))
            fault(i, "drafted in " + std::to_string(r.YearDrafted()) + " with experience " + std::to_string(exp));
        if (r.GamesStarted() > r.GamesPlayed() || r.GamesPlayed() > 16) fault(i, "games of last season");

        const int team = r.TeamBeforeSeason();
        // The expansion club (32) joins the league only with the expansion draft: its players
        // stand as free agents before it.
        const bool expansionClub = team == 32 && r.TeamBeforeDraft() == kFileTeamFreeAgent;
        if (r.TeamBeforeDraft() != team && !expansionClub)
            fault(i, "team before the draft differs from the team before the season");
        // Both codes mean free agent. He has already been counted in perPosition, but joins no
        // roster or cap tally.
        if (team == 0 || team == kFileTeamFreeAgent) {
            ++sum.freeAgents;
            if (r.ContractYears() != 0 || r.YearSigned() != 0 || r.UniformNumber() != 0)
                fault(i, "a free agent with a contract, signing year or number");
            for (int k = 0; k < 7; ++k)
                if (r.Salary(k) != 0 || r.Bonus(k) != 0) fault(i, "a free agent with contract money");
            continue;
        }
        ++sum.rostered;
        ++rosterGroup[team][group];
        // The order matters: a number enters the team's set only once it is within 1-99, and a
        // failed insert means a teammate already wears it.
        if (r.UniformNumber() < 1 || r.UniformNumber() > 99 || !numbers[team].insert(r.UniformNumber()).second)
            fault(i, "uniform number " + std::to_string(r.UniformNumber()) + " on team " + std::to_string(team));
        const int entered = year - exp;
        if (r.YearSigned() < entered || r.YearSigned() > year)
            fault(i,
                  "signed in " + std::to_string(r.YearSigned()) + ", in the league since " + std::to_string(entered));
        const int years = r.ContractYears();
        if (years < 1 || years > 7) fault(i, std::to_string(years) + " contract years");
        for (int k = 0; k < 7; ++k) {
            if (k < years) {
                // The game's experience is the file's plus 1 and grows with each contract year:
                // with exp 2, the third year (k 2) must meet the minimum for experience 5.
                if (r.Salary(k) < minSalary(exp + 1 + k))
                    fault(i, "salary of year " + std::to_string(k + 1) + " below the minimum");
                if (r.Bonus(k) < 0 || r.Salary(k) > 9999 || r.Bonus(k) > 9999)
                    fault(i, "contract money outside 0-9999");
            } else if (r.Salary(k) != 0 || r.Bonus(k) != 0) {
                fault(i, "money after the contract's last year");
            }
        }
        capFigures[team].push_back(r.Salary(0) + r.Bonus(0));
    }

    for (int p = 1; p <= 27; ++p)
        if (perPosition[p] < kLeagueMinimum[p])
            faults.push_back(std::string("only ") + std::to_string(perPosition[p]) + " " + PositionListName(p) +
                             " outside the draft pool, the minimum is " + std::to_string(kLeagueMinimum[p]));
    for (int t = 1; t <= 32; ++t) {
        for (int g = 1; g <= 16; ++g)
            if (rosterGroup[t][g] != kRosterShape[g])
                faults.push_back("team " + std::to_string(t) + " has " + std::to_string(rosterGroup[t][g]) + " " +
                                 GroupListName(g) + ", a roster has " + std::to_string(kRosterShape[g]));
        std::vector<int>& figures = capFigures[t];
        // Sorting through reverse iterators puts the largest figures first, so the loop below adds
        // up the 53 most expensive players.
        std::sort(figures.rbegin(), figures.rend());
        int total = 0;
        for (size_t k = 0; k < figures.size() && k < 53; ++k) total += std::max(0, figures[k]);
        sum.highestTeamCap = std::max(sum.highestTeamCap, total);
        // The cap is in units of $100,000 and the figures in $10,000, hence the factor 10: a cap
        // of 800 allows a total of 8,000.
        if (total > cap * 10)
            faults.push_back("team " + std::to_string(t) + " is over the cap: " + std::to_string(total));
    }
    for (int g = 0; g <= 16; ++g) {
        sum.averageTier[g] = tierCount[g] ? static_cast<double>(tierSum[g]) / tierCount[g] : 0.0;
        // A group without players averages 0, which lies more than 0.15 below every normal tier
        // and is therefore reported.
        if (std::fabs(sum.averageTier[g] - kNormalTier[g]) > 0.15)
            faults.push_back(std::string("average tier of ") + (g ? GroupListName(g) : "all players") + " is " +
                             std::to_string(sum.averageTier[g]));
    }
    // Filled even when faults were found, so the totals can be shown beside them.
    if (summary) *summary = sum;
    return faults;
}
}  // namespace PlayerPoolCheck
