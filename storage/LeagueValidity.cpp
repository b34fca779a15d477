/*
 * Checks that the numbers in a loaded league lie within the ranges that the rest of the data
 * allows, and lists those that don't. The league-wide state is examined first because it yields
 * the team count, which later checks use to tell a team from a stray number. A fault there, or a
 * missing block, ends the run early; otherwise teams, schedule, players and staff follow. Faults
 * gather in one list up to the caller's limit, and nothing in the league is changed.
 */
#include "storage/LeagueValidity.h"

#include <string>

namespace LeagueValidity {

namespace {

// Both ends are allowed, so a zero-based index needs its count less one as hi.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

constexpr int kPositions = 27;  // position codes 1-27
constexpr int kGroups = 16;  // position groups 1-16
constexpr int kContractYears = PlayerRecord::kContractYearCount;
// The highest difficulty, not how many there are: 0, 1 and 2 all pass.
constexpr int kDifficulties = 2;  // 0-2

// Serves a single run. It refers to the caller's blocks without owning them, so they must outlive
// it. The limit must be at least 1, because Run recognises a failed State by a list that is no
// longer empty.
class Checker {
public:
    Checker(const LeagueBlocks& b, size_t limit) : m_b(b), m_limit(limit) {}

    std::vector<Fault> Run() {
        // These three are pointers that the checks below dereference, so a null one ends the run
        // at once.
        if (!m_b.state || !m_b.counts || !m_b.settings) {
            Add(SaveFailure::kGameState, "no league state");
            return m_faults;
        }
        // The sizes must match exactly, since the teams and schedule are indexed by team and week
        // without further bounds checks. Players, coaches and scouts are walked by their own size
        // and may have any length.
        if (m_b.teams.size() != TeamRecord::kTeams ||
            m_b.schedule.size() != static_cast<size_t>(TeamRecord::kTeams * ScheduleEntry::kWeeks)) {
            Add(SaveFailure::kTeams, "not 32 teams with their schedules");
            return m_faults;
        }
        State();
        // The team count bounds every other check: without a sound one they would read
        // outside the 32 team records.
        if (!m_faults.empty()) return m_faults;
        // From here a fault in one part doesn't stop the next. The order matters only when the
        // limit is reached: earlier parts then fill the list.
        Teams();
        Schedule();
        Players();
        Staff();
        return m_faults;
    }

private:
    // The outer loops test this to stop early. An inner loop may run on past the limit, but Add
    // then drops what it finds.
    bool Full() const { return m_faults.size() >= m_limit; }

    void Add(SaveFailure part, const std::string& what) {
        if (!Full()) m_faults.push_back({part, what});
    }

    // `where`: `value` is outside `allowed`.
    void Expect(bool ok, SaveFailure part, const std::string& where, int value, const char* allowed) {
        // A phase of 12 gives "phase 12 is outside 0-11". The allowed range is plain text, apart
        // from the test itself, so a changed bound needs its text changed too.
        if (!ok) Add(part, where + " " + std::to_string(value) + " is outside " + allowed);
    }

    // While m_teams is 0 no number is a team, so every team test fails.
    bool IsTeam(int t) const { return InRange(t, 0, m_teams - 1); }

    void State() {
        const LeagueState& s = *m_b.state;
        const SaveFailure part = SaveFailure::kGameState;
        Expect(InRange(s.TeamCount(), 1, TeamRecord::kTeams), part, "team count", s.TeamCount(), "1-32");
        // Must be set before the first IsTeam call, on the next line. A count of 40 leaves 0 here,
        // so the user team is reported along with the count.
        m_teams = InRange(s.TeamCount(), 1, TeamRecord::kTeams) ? s.TeamCount() : 0;
        Expect(IsTeam(s.UserTeam()), part, "user team", s.UserTeam(), "the teams");
        Expect(InRange(s.Phase(), kPhasePreseason, kPhaseCareerOver), part, "phase", s.Phase(), "0-11");
        Expect(InRange(s.Stage(), kStageFirstExhibition, kStageSeasonComplete), part, "stage", s.Stage(), "1-27");
        Expect(InRange(s.Difficulty(), 0, kDifficulties), part, "difficulty", s.Difficulty(), "0-2");
        // The current slot is an index and ends at 19, while the mail count below may reach 20,
        // when all slots are full.
        Expect(InRange(s.CurrentMail(), 0, LeagueState::kMailSlots - 1), part, "current mail slot", s.CurrentMail(),
               "0-19");
        Expect(InRange(s.MailCount(), 0, LeagueState::kMailSlots), part, "mail count", s.MailCount(), "0-20");
        // The picks of this year's draft are marked used as it goes: a save made half way
        // through it holds them.
        for (int ahead = 0; ahead < 3 && !Full(); ++ahead)
            for (int r = 0; r < LeagueState::kRounds; ++r)
                for (int t = 0; t < TeamRecord::kTeams; ++t) {
                    const int owner = s.PickOwner(ahead, r, t);
                    // Only this year's picks may be marked used. An owner of 99 passes when ahead
                    // is 0 and is a fault when ahead is 1 or 2.
                    const bool used = ahead == 0 && owner == LeagueState::kPickUsed;
                    Expect(InRange(owner, 0, TeamRecord::kTeams - 1) || owner == LeagueState::kPickForfeited || used,
                           part, "owner of a pick", owner, ahead == 0 ? "0-31, 89 and 99" : "0-31 and 89");
                }
        // Unlike the pick owners, a draft slot must name a team from 0 to 31; no special code is
        // accepted.
        for (int r = 0; r < LeagueState::kRounds; ++r)
            for (int k = 0; k < TeamRecord::kTeams; ++k)
                Expect(InRange(s.DraftOrder(r, k), 0, TeamRecord::kTeams - 1), part, "team of a draft slot",
                       s.DraftOrder(r, k), "0-31");
    }

    // Goes through all 32 records, even when the league's team count is lower.
    void Teams() {
        const int cities = m_b.settings->CityCount();
        // Slots are compared with the highest id given out, not with the number of player records.
        // 0 is accepted as well.
        const int highestId = m_b.state->HighestPlayerId();
        for (int t = 0; t < TeamRecord::kTeams && !Full(); ++t) {
            const TeamRecord& team = m_b.teams[static_cast<size_t>(t)];
            const std::string where = "team " + std::to_string(t);
            Expect(InRange(team.City(), 0, cities - 1), SaveFailure::kTeams, where + " city", team.City(),
                   "the cities");
            // Depth charts name players by id; an id no player was ever given names nobody.
            for (int slot = 0; slot < TeamRecord::kDepthSlots; ++slot)
                Expect(InRange(team.DepthSlot(slot), 0, highestId), SaveFailure::kTeams,
                       where + " depth slot " + std::to_string(slot), team.DepthSlot(slot), "0 and the player ids");
        }
    }

    void Schedule() {
        const int cities = m_b.settings->CityCount();
        for (int t = 0; t < m_teams && !Full(); ++t)
            for (int w = 0; w < ScheduleEntry::kWeeks; ++w) {
                const ScheduleEntry& e = m_b.schedule[static_cast<size_t>(ScheduleEntry::Index(t, w))];
                if (!e.HasGame()) continue;
                const std::string where = "team " + std::to_string(t) + " week " + std::to_string(w);
                const int o = e.Opponent();
                // The opponent becomes an index into the schedule just below, so a bad one must be
                // reported and skipped before that read.
                if (!IsTeam(o) || o == t) {
                    Expect(false, SaveFailure::kSchedule, where + " opponent", o, "the other teams and 999");
                    continue;
                }
                // Both sides list the game: a one-sided game is never played, the weeks pass it by.
                const ScheduleEntry& back = m_b.schedule[static_cast<size_t>(ScheduleEntry::Index(o, w))];
                // If team 3 names team 7 in week 5, team 7's week 5 must name team 3. Should it
                // name team 9, the fault is entered under team 3, and team 7's own entry is judged
                // on its turn.
                Expect(back.Opponent() == t, SaveFailure::kSchedule, where + ": the opponent's week names team",
                       back.Opponent(), "this team");
                // Two values beyond the cities stand for home and away, so with 40 cities 0-41
                // pass.
                Expect(InRange(e.Site(), 0, cities + 1), SaveFailure::kSchedule, where + " site", e.Site(),
                       "home, away and the cities");
            }
    }

    // Team numbers are bounded by the league's own count: with 30 teams, 31 is a fault although a
    // record for it exists.
    bool IsPlayerTeam(int code) const {
        return IsTeam(code) || code == kTeamDraftPool || code == kTeamFreeAgent || code == kTeamRetired ||
            code == kTeamHallOfFame;
    }

    void Players() {
        const LeagueCounts& c = *m_b.counts;
        const SaveFailure part = SaveFailure::kPlayers;
        for (size_t i = 0; i < m_b.players.size() && !Full(); ++i) {
            const PlayerRecord& p = m_b.players[i];
            const std::string where = "player " + std::to_string(i);
            Expect(IsPlayerTeam(p.Team()), part, where + " team", p.Team(), "the teams, 49, 99, 299 and 999");
            Expect(InRange(p.Position(), 1, kPositions), part, where + " position", p.Position(), "1-27");
            Expect(InRange(p.PositionGroup(), 1, kGroups), part, where + " position group", p.PositionGroup(), "1-16");
            // Injury types count from 1 with 0 also accepted, so the count itself passes. Agents,
            // below, count from 0: with 20 of each, injury type 20 is in range and agent 20 is
            // not.
            Expect(InRange(p.InjuryTypeId(), 0, c.InjuryTypes()), part, where + " injury type", p.InjuryTypeId(),
                   "0 and the injury types");
            Expect(InRange(p.ContractYears(), 0, kContractYears), part, where + " contract years", p.ContractYears(),
                   "0-7");
            Expect(InRange(p.RosterStatus(), kRosterActive, kRosterSuspended), part, where + " roster status",
                   p.RosterStatus(), "0-3");
            Expect(InRange(p.Agent(), 0, c.Agents() - 1), part, where + " agent", p.Agent(), "the agents");
            // A man who retired at the last rollover keeps the team he left in his offer-sheet word
            // (the season's legend is named by it) until the next free agency clears it.
            if (p.Team() >= 299)
                Expect(InRange(p.OfferIndex(), -1, kTeamFreeAgent), part, where + " former team", p.OfferIndex(),
                       "-1 and the team codes");
            else
                Expect(InRange(p.OfferIndex(), -1, c.Offers() - 1), part, where + " offer sheet", p.OfferIndex(),
                       "-1 and the offer sheets");
            // Every quarterback has his passing record.
            if (p.PositionGroup() == kGroupQB)
                Expect(p.QuarterbackIndex() >= 0, part, where + " quarterback record", p.QuarterbackIndex(),
                       "the quarterback records");
        }
    }

    void Staff() {
        // Staff have fewer choices than players: a team of the league or kNoTeam. The other
        // special codes a player may carry are faults here.
        const auto employer = [this](int team) { return IsTeam(team) || team == kNoTeam; };
        for (size_t i = 0; i < m_b.coaches.size() && !Full(); ++i)
            Expect(employer(m_b.coaches[i].Team()), SaveFailure::kStaff, "coach " + std::to_string(i) + " team",
                   m_b.coaches[i].Team(), "the teams and 99");
        for (size_t i = 0; i < m_b.scouts.size() && !Full(); ++i)
            Expect(employer(m_b.scouts[i].Team()), SaveFailure::kStaff, "scout " + std::to_string(i) + " team",
                   m_b.scouts[i].Team(), "the teams and 99");
    }

    const LeagueBlocks& m_b;
    size_t m_limit;
    // Stays 0 until State has accepted the team count.
    int m_teams = 0;
    std::vector<Fault> m_faults;
};

}  // namespace

// The temporary Checker lives until Run has returned its list by value. An empty list means that
// no check failed.
std::vector<Fault> Check(const LeagueBlocks& b, size_t limit) { return Checker(b, limit).Run(); }

}  // namespace LeagueValidity
