/*
 * Rebuilds the standings from the schedule in a fixed run of passes, each reading what earlier
 * ones left in m_table and m_points: records, strengths and point ranks, division places, league
 * ranks, playoff status. Places and ranks are settled by picking one winner from a group, removing
 * it and asking again. The picking goes through ChainBreak, OneConferenceGroup and BestBy, which
 * call one another until one team is left. Teams equal on every criterion are drawn at random or
 * taken from the stored playoff ranking, so two rebuilds can differ before the playoffs.
 */
#include "season/Standings.h"
#include "season/PlayoffSchedule.h"

#include <algorithm>

namespace {

constexpr int kMaxWeeks = 26;

// One played game of the selected weeks: the opponent and +1 won, 0 tied, -1 lost.
struct PlayedGame {
    int opponent;
    int result;
};

// Won, lost and tied games of one kind (all, conference, division).
struct GameRecord {
    int won = 0, lost = 0, tied = 0;
    void Add(int pointsFor, int pointsAgainst) {
        won += pointsFor > pointsAgainst;
        lost += pointsFor < pointsAgainst;
        tied += pointsFor == pointsAgainst;
    }
};

// Group records inside the chains are not rounded.
int GroupPercentage(int wins, int ties, int games) { return games > 0 ? (1000 * wins + 500 * ties) / games : 0; }

}  // namespace

// Half the divisor is added before dividing, which rounds to the nearest thousandth: 11-5-0 gives
// (11000 + 8) / 16 = 688, where the unrounded GroupPercentage gives 687. A tie counts as half a
// win.
int CStandings::Percentage(int wins, int losses, int ties) {
    const int games = wins + losses + ties;
    return games > 0 ? (1000 * wins + 500 * ties + games / 2) / games : 0;
}

int CStandings::TeamCount() const {
    return std::clamp(static_cast<int>(m_logic.m_pLeagueState->TeamCount()), 0, kMaxTeams);
}

int CStandings::Conference(int t) const { return m_logic.m_pSettings->Conference(t); }
// Reads the table, not the settings, so it is valid only once ComputeStandings has set the
// division numbers of the current rebuild.
int CStandings::DivisionOf(int t) const { return m_table[t].DivisionNumber(); }

bool CStandings::SelectedWeek(int week) const {
    return m_nRegularSeason ? week >= ScheduleEntry::kFirstRegularWeek && week < ScheduleEntry::kFirstPlayoffWeek
                            : week < ScheduleEntry::kFirstRegularWeek;
}

const ScheduleEntry& CStandings::Cell(int t, int week) const {
    return m_logic.m_pSchedule[ScheduleEntry::Index(t, week)];
}

// ---------------------------------------------------------------------------------------------
// The table

void CStandings::ComputeStandings() {
    // The order matters: CountRecords clears the table and fills the records that CountStrengths
    // reads from the opponents' lines, and RankPoints needs the totals it leaves in m_points.
    CountRecords();
    CountStrengths();
    RankPoints();
    const int n = TeamCount();
    for (int t = 0; t < n; ++t) {
        StandingsRecord& s = m_table[t];
        s.SetCombinedRanking(s.PointsScoredRank() + s.PointsAllowedRank());
        s.SetConferenceCombinedRanking(s.ConferencePointsScoredRank() + s.ConferencePointsAllowedRank());
        const TeamRecord& team = m_logic.m_pTeams[t];
        s.SetNetTouchdowns(team.ScoringTotal() - team.OpponentScoringTotal());
        // Folds conference 1-2 and division 1-4 into 0-7: conference 1, division 1 gives 1 + 4 - 5
        // = 0 and conference 2, division 4 gives 4 + 8 - 5 = 7. RankLeague uses the result as an
        // array index.
        s.SetDivisionNumber(m_logic.m_pSettings->Division(t) + 4 * Conference(t) - 5);
    }
    PlaceDivisions();
    RankLeague();

    for (int t = 0; t < n; ++t) {
        StandingsRecord& s = m_table[t];
        // Placing the divisions left a working value of 1 in the status, which would read as
        // kStatusLeadsDivision, so it is reset before the real status is worked out.
        s.SetStatus(kStatusNone);
        s.SetPlayoffSpot(0);
        int pointsFor = 0, pointsAgainst = 0;
        for (int week = 0; week < kMaxWeeks; ++week) {
            if (!SelectedWeek(week)) continue;
            pointsFor += Cell(t, week).PointsFor();
            pointsAgainst += Cell(t, week).PointsAgainst();
        }
        s.SetPointsFor(pointsFor);
        s.SetPointsAgainst(pointsAgainst);
    }
    if (m_nRegularSeason && m_logic.m_pLeagueState->Stage() > kStageFirstRegular) WorkOutPlayoffStatus();
}

// Records and percentages, and the point totals the ranking and the chains read.
void CStandings::CountRecords() {
    const int n = TeamCount();
    // All 32 lines are cleared, not just those of the league's teams. The zeros matter later:
    // CountStrengths adds onto the record words, and RankLeague takes a league rank of 0 to mean
    // not ranked yet.
    for (int t = 0; t < kMaxTeams; ++t) {
        m_table[t].Clear();
        m_points[t] = {};
    }
    for (int t = 0; t < n; ++t) {
        GameRecord all, conference, division;
        PointTotals& points = m_points[t];
        for (int week = 0; week < kMaxWeeks; ++week) {
            const ScheduleEntry& e = Cell(t, week);
            if (!SelectedWeek(week) || !e.Played()) continue;
            const int pf = e.PointsFor(), pa = e.PointsAgainst();
            all.Add(pf, pa);
            points.net += pf - pa;
            points.scored += pf;
            points.allowed += pa;
            if (e.ConferenceGame() == 1) {
                conference.Add(pf, pa);
                points.conferenceNet += pf - pa;
                points.conferenceScored += pf;
                points.conferenceAllowed += pa;
            }
            if (e.DivisionGame() == 1) {
                division.Add(pf, pa);
                points.divisionNet += pf - pa;
            }
        }
        StandingsRecord& s = m_table[t];
        s.SetWins(all.won), s.SetLosses(all.lost), s.SetTies(all.tied);
        s.SetConferenceWins(conference.won), s.SetConferenceLosses(conference.lost);
        s.SetConferenceTies(conference.tied);
        s.SetDivisionWins(division.won), s.SetDivisionLosses(division.lost), s.SetDivisionTies(division.tied);
        s.SetPercentage(Percentage(s.Wins(), s.Losses(), s.Ties()));
        s.SetConferencePercentage(Percentage(s.ConferenceWins(), s.ConferenceLosses(), s.ConferenceTies()));
        s.SetDivisionPercentage(Percentage(s.DivisionWins(), s.DivisionLosses(), s.DivisionTies()));
    }
}

// Needs a second pass because the opponents' wins, losses and ties must be complete before they
// are summed. An opponent met twice is added twice, and the beaten record takes only the games the
// team won.
void CStandings::CountStrengths() {
    const int n = TeamCount();
    for (int t = 0; t < n; ++t) {
        StandingsRecord& s = m_table[t];
        for (int week = 0; week < kMaxWeeks; ++week) {
            const ScheduleEntry& e = Cell(t, week);
            if (!SelectedWeek(week) || !e.Played()) continue;
            const int o = e.Opponent();
            if (o < 0 || o >= n) continue;
            const StandingsRecord& opponent = m_table[o];
            const int record[3] = {opponent.Wins(), opponent.Losses(), opponent.Ties()};
            for (int k = 0; k < 3; ++k) {
                s.SetOpponentRecord(k, s.OpponentRecord(k) + record[k]);
                if (e.PointsFor() > e.PointsAgainst()) s.SetBeatenRecord(k, s.BeatenRecord(k) + record[k]);
            }
        }
        s.SetStrengthOfSchedule(Percentage(s.OpponentRecord(0), s.OpponentRecord(1), s.OpponentRecord(2)));
        s.SetStrengthOfVictory(Percentage(s.BeatenRecord(0), s.BeatenRecord(1), s.BeatenRecord(2)));
    }
}

void CStandings::RankPoints() {
    const int n = TeamCount();
    int values[kMaxTeams] = {};
    for (int t = 0; t < n; ++t) values[t] = m_points[t].scored;
    RankByValue(values, StandingsRecord::kPointsScoredRank);
    for (int t = 0; t < n; ++t) values[t] = m_points[t].conferenceScored;
    RankByValue(values, StandingsRecord::kConferencePointsScoredRank);
    // Fewer points allowed ranks higher: the ranks go by the points allowed taken from 99999.
    for (int t = 0; t < n; ++t) {
        m_table[t].SetInvertedPointsAllowed(99999 - m_points[t].allowed);
        m_table[t].SetInvertedConferencePointsAllowed(99999 - m_points[t].conferenceAllowed);
    }
    for (int t = 0; t < n; ++t) values[t] = m_table[t].InvertedPointsAllowed();
    RankByValue(values, StandingsRecord::kPointsAllowedRank);
    for (int t = 0; t < n; ++t) values[t] = m_table[t].InvertedConferencePointsAllowed();
    RankByValue(values, StandingsRecord::kConferencePointsAllowedRank);
}

// Rank 1 to the highest value; equal values share the best rank of their group (1, 1, 3).
void CStandings::RankByValue(const int* values, int wordOut) {
    const int n = TeamCount();
    bool ranked[kMaxTeams] = {};
    // Each round takes the highest value not ranked yet, the lower team number first among equals,
    // and subtracts the equal teams already ranked. With 30, 30, 20 the second round gives 2 - 1 =
    // 1 and the third 3 - 0 = 3.
    for (int i = 1; i <= n; ++i) {
        int best = -1;
        for (int t = 0; t < n; ++t)
            if (!ranked[t] && (best < 0 || values[t] > values[best])) best = t;
        int sameBefore = 0;
        for (int t = 0; t < n; ++t) sameBefore += ranked[t] && values[t] == values[best];
        ranked[best] = true;
        m_table[best][wordOut] = i - sameBefore;
    }
}

void CStandings::PlaceDivisions() {
    const int n = TeamCount();
    for (int conference = 1; conference <= 2; ++conference) {
        for (int division = 1; division <= 4; ++division) {
            int teams[kMaxTeams], count = 0;
            for (int t = 0; t < n; ++t)
                if (Conference(t) == conference && m_logic.m_pSettings->Division(t) == division) teams[count++] = t;
            if (count == 4) {
                OrderDivision(teams[0], teams[1], teams[2], teams[3]);
                continue;
            }
            // A league of another shape: place whatever teams the division has in turn.
            for (int place = 1; count > 0; ++place) {
                const int first = DivisionTieBreak(teams, count);
                m_table[first].SetPlace(place);
                m_table[first].SetStatus(1);
                // std::remove moves the teams left to the front in their old order; lowering count
                // then drops the stale last slot.
                std::remove(teams, teams + count, first);
                --count;
            }
        }
    }
}

// After each place the chain starts again with the teams left, so a team that lost a three-way tie
// is compared afresh with the remaining ones. Fourth place needs no chain, as one team is left.
void CStandings::OrderDivision(int a, int b, int c, int d) {
    int teams[4] = {a, b, c, d};
    int count = 4;
    for (int place = 1; place <= 4; ++place) {
        const int first = place < 4 ? DivisionTieBreak(teams, count) : teams[0];
        m_table[first].SetPlace(place);
        m_table[first].SetStatus(1);  // placed
        std::remove(teams, teams + count, first);
        --count;
    }
}

void CStandings::RankLeague() {
    const int n = TeamCount();
    // The team at each division's places, by division number.
    int atPlace[8][5];
    for (auto& row : atPlace) std::fill(row, row + 5, -1);
    for (int t = 0; t < n; ++t) {
        const int d = DivisionOf(t), p = m_table[t].Place();
        if (d >= 0 && d < 8 && p >= 1 && p <= 4) atPlace[d][p] = t;
    }
    int rank = 1;
    // Ranks 1-8: the division winners.
    int winners[8], count = 0;
    for (int d = 0; d < 8; ++d)
        if (atPlace[d][1] >= 0) winners[count++] = atPlace[d][1];
    // Division winners are ranked among themselves first, so the weakest of them still ranks above
    // the best second-placed team.
    while (count > 0) {
        const int first = RankingTieBreak(winners, count);
        m_table[first].SetLeagueRank(rank++);
        std::remove(winners, winners + count, first);
        --count;
    }
    // The rest: each division's next place competes for each rank.
    int nextPlace[8];
    std::fill(nextPlace, nextPlace + 8, 2);
    // Each division offers one team at a time, and only the team picked moves its division on to
    // the next place. A third-placed team therefore can't rank before the second-placed team of
    // its division. The loop ends when no division has a team to offer.
    for (;;) {
        int candidates[8], k = 0;
        for (int d = 0; d < 8; ++d)
            if (nextPlace[d] <= 4 && atPlace[d][nextPlace[d]] >= 0 &&
                m_table[atPlace[d][nextPlace[d]]].LeagueRank() == 0)
                candidates[k++] = atPlace[d][nextPlace[d]];
        if (k == 0) break;
        const int first = RankingTieBreak(candidates, k);
        m_table[first].SetLeagueRank(rank++);
        ++nextPlace[DivisionOf(first)];
    }
}

void CStandings::WorkOutPlayoffStatus() {
    const int n = TeamCount();
    // Scores count 10 for a win and 5 for a tie, so 9-6-1 is 95. The best score still possible
    // adds a win for each game left: 9-5 after 14 games can reach 90 + 20 = 110.
    auto score = [&](int t) { return 10 * m_table[t].Wins() + 5 * m_table[t].Ties(); };
    auto played = [&](int t) { return m_table[t].Games(); };
    auto best = [&](int t) { return score(t) + 10 * (kRegularGames - played(t)); };

    for (int t = 0; t < n; ++t)
        if (m_table[t].Place() == 1) m_table[t].SetPlayoffSpot(1);
    // Indexed by conference 1 and 2. Each entry ends as the score of the last wild card picked;
    // with no wild card it stays 0, which no team's best score can fall below.
    int cutOff[3] = {};
    for (int conference = 1; conference <= 2; ++conference) {
        // Takes the two best league ranks of the conference among the teams without a spot.
        // Marking the spot at once keeps the second round from choosing the same team.
        for (int spot = 0; spot < 2; ++spot) {
            int pick = -1;
            for (int t = 0; t < n; ++t)
                if (Conference(t) == conference && m_table[t].PlayoffSpot() == 0 &&
                    (pick < 0 || m_table[t].LeagueRank() < m_table[pick].LeagueRank()))
                    pick = t;
            if (pick < 0) break;
            m_table[pick].SetPlayoffSpot(1);
            m_table[pick].SetStatus(kStatusWildCard);  // marks the wild cards for below
            cutOff[conference] = score(pick);
        }
    }
    for (int t = 0; t < n; ++t) {
        StandingsRecord& s = m_table[t];
        const int c = Conference(t) == 2 ? 2 : 1;
        if (s.PlayoffSpot() == 0) {
            // Strictly below: with a cut-off of 100, a 6-8 team can reach only 80 and is out,
            // while an 8-6 team can reach 100 and stays in the race. After its sixteen games a
            // team without a spot is out whatever its score.
            if (best(t) < cutOff[c] || played(t) >= kRegularGames) s.SetStatus(kStatusEliminated);
            continue;
        }
        bool clinched = played(t) >= kRegularGames;
        if (s.Place() == 1 && s.Status() != kStatusWildCard) {
            if (!clinched) {
                clinched = true;
                // A rival that can only draw level still blocks the clinch, since a tie-break
                // might favour it. A leader at 12-2 has 120: a 9-5 rival can reach 110 and is
                // beaten, a 10-4 rival can reach 120 and is not.
                for (int o = 0; o < n; ++o)
                    if (o != t && DivisionOf(o) == DivisionOf(t) && best(o) >= score(t)) clinched = false;
            }
            s.SetStatus(clinched ? kStatusClinchedDivision : kStatusLeadsDivision);
        } else {
            if (!clinched) {
                clinched = true;
                // Compared with the conference teams that hold no spot; division leaders and the
                // other wild card are passed over.
                for (int o = 0; o < n; ++o)
                    if (Conference(o) == Conference(t) && m_table[o].PlayoffSpot() == 0 && best(o) >= score(t))
                        clinched = false;
            }
            s.SetStatus(clinched ? kStatusClinchedWildCard : kStatusWildCard);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The tie-break chains

int CStandings::DivisionTieBreak2(int a, int b) {
    const int t[] = {a, b};
    return DivisionTieBreak(t, 2);
}
int CStandings::DivisionTieBreak3(int a, int b, int c) {
    const int t[] = {a, b, c};
    return DivisionTieBreak(t, 3);
}
int CStandings::DivisionTieBreak4(int a, int b, int c, int d) {
    const int t[] = {a, b, c, d};
    return DivisionTieBreak(t, 4);
}
int CStandings::RankingTieBreak2(int a, int b) {
    const int t[] = {a, b};
    return RankingTieBreak(t, 2);
}
int CStandings::RankingTieBreak3(int a, int b, int c) {
    const int t[] = {a, b, c};
    return RankingTieBreak(t, 3);
}
int CStandings::RankingTieBreak4(int a, int b, int c, int d) {
    const int t[] = {a, b, c, d};
    return RankingTieBreak(t, 4);
}
int CStandings::RankingTieBreak5(int a, int b, int c, int d, int e) {
    const int t[] = {a, b, c, d, e};
    return RankingTieBreak(t, 5);
}
int CStandings::RankingTieBreak6(int a, int b, int c, int d, int e, int f) {
    const int t[] = {a, b, c, d, e, f};
    return RankingTieBreak(t, 6);
}
int CStandings::RankingTieBreak7(int a, int b, int c, int d, int e, int f, int g) {
    const int t[] = {a, b, c, d, e, f, g};
    return RankingTieBreak(t, 7);
}
int CStandings::RankingTieBreak8(int a, int b, int c, int d, int e, int f, int g, int h) {
    const int t[] = {a, b, c, d, e, f, g, h};
    return RankingTieBreak(t, 8);
}

int CStandings::DivisionTieBreak(const int* teams, int n) { return ChainBreak(kDivisionChain, teams, n); }
int CStandings::RankingTieBreak(const int* teams, int n) { return ChainBreak(kRankingChain, teams, n); }

int CStandings::BestBy(Chain chain, const int* teams, int n, const int* values, bool& decided) {
    const int top = *std::max_element(values, values + n);
    int tied[kMaxTeams], k = 0;
    for (int i = 0; i < n; ++i)
        if (values[i] == top) tied[k++] = teams[i];
    // False only when all the teams share the top value; the caller then goes on to its next
    // criterion. A partial tie goes back to the start of the chain as a smaller group, since
    // head-to-head and common games depend on who is in it: values 3, 3, 1 restart with the first
    // two teams. The group shrinks with each such restart, so the recursion ends.
    decided = k < n;
    if (k == 1) return tied[0];
    return decided ? ChainBreak(chain, tied, k) : -1;
}

int CStandings::ChainBreak(Chain chain, const int* teams, int n) {
    // A group of one wins without a comparison, which SplitByConference relies on; an empty group
    // gives -1.
    if (n <= 1) return n == 1 ? teams[0] : -1;
    int values[kMaxTeams] = {};
    bool decided = false;
    int winner;

    for (int i = 0; i < n; ++i) values[i] = m_table[teams[i]].Percentage();
    // The comma operator stores BestBy's answer in winner and then tests decided, so winner is
    // returned only when the criterion separated the teams. The later criteria use the same form.
    if ((winner = BestBy(chain, teams, n, values, decided)), decided) return winner;

    if (chain == kRankingChain) {
        bool conference1 = false, other = false;
        for (int i = 0; i < n; ++i) (Conference(teams[i]) == 1 ? conference1 : other) = true;
        if (conference1 && other) {
            // A pair from different conferences skips the head-to-head, conference and
            // common-games steps: after percentage only strength of schedule counts, then the coin
            // flip.
            if (n == 2) {
                for (int i = 0; i < n; ++i) values[i] = m_table[teams[i]].StrengthOfSchedule();
                if ((winner = BestBy(chain, teams, n, values, decided)), decided) return winner;
                return CoinFlip(teams, n);
            }
            return SplitByConference(teams, n);
        }
    }
    return OneConferenceGroup(chain, teams, n);
}

int CStandings::SplitByConference(const int* teams, int n) {
    int first[kMaxTeams], rest[kMaxTeams], nf = 0, nr = 0;
    for (int i = 0; i < n; ++i) {
        if (Conference(teams[i]) == 1) first[nf++] = teams[i];
        else rest[nr++] = teams[i];
    }
    // Each conference settles its own best team first, and the two winners then meet as a mixed
    // pair, which ChainBreak ends without splitting again. Both groups hold a team here, because
    // ChainBreak calls this only for a mixed group.
    const int pair[2] = {RankingTieBreak(first, nf), RankingTieBreak(rest, nr)};
    return ChainBreak(kRankingChain, pair, 2);
}

// Teams of one conference (ranking chain) or one division, tied on percentage.
int CStandings::OneConferenceGroup(Chain chain, const int* teams, int n) {
    int values[kMaxTeams] = {};
    bool decided = false;
    int winner;

    // Head to head: the net of the pair's meetings, or each team's record within the group.
    if (n == 2) {
        // Mirrored values let BestBy compare the two: two wins give 2 and -2, while a split or no
        // meeting gives 0 and 0 and leaves the step undecided.
        const int net = HeadToHeadNet(teams[0], teams[1]);
        values[0] = net, values[1] = -net;
    } else {
        for (int i = 0; i < n; ++i) values[i] = GroupRecord(teams[i], teams, n);
    }
    if ((winner = BestBy(chain, teams, n, values, decided)), decided) return winner;

    for (int i = 0; i < n; ++i)
        values[i] =
            chain == kDivisionChain ? m_table[teams[i]].DivisionPercentage() : m_table[teams[i]].ConferencePercentage();
    if ((winner = BestBy(chain, teams, n, values, decided)), decided) return winner;

    // Two teams of one division need a single common game each, other groups four. When a team
    // falls short, the values are filled in but not compared.
    const int minimum = n == 2 && chain == kDivisionChain ? 1 : 4;
    if (CommonGames(teams, n, minimum, values))
        if ((winner = BestBy(chain, teams, n, values, decided)), decided) return winner;

    int criteria[kMaxTeams][8], count = 0;
    // count is written anew for each team but comes out the same, since it depends on the chain
    // alone. The division chain fills all eight columns, so another criterion needs a wider array.
    for (int i = 0; i < n; ++i) Criteria(chain, teams[i], criteria[i], count);
    for (int c = 0; c < count; ++c) {
        for (int i = 0; i < n; ++i) values[i] = criteria[i][c];
        if ((winner = BestBy(chain, teams, n, values, decided)), decided) return winner;
    }
    return CoinFlip(teams, n);
}

// The criteria after the common games, each as a value where higher ranks first.
void CStandings::Criteria(Chain chain, int t, int* out, int& count) const {
    const StandingsRecord& s = m_table[t];
    count = 0;
    // The ranking chain has already compared conference percentage in OneConferenceGroup, so only
    // the division chain lists it here.
    if (chain == kDivisionChain) out[count++] = s.ConferencePercentage();
    out[count++] = s.StrengthOfVictory();
    out[count++] = s.StrengthOfSchedule();
    // Sums of ranks are better when lower; negated, 5 becomes -5 and beats 12 as -12.
    out[count++] = -s.ConferenceCombinedRanking();
    out[count++] = -s.CombinedRanking();
    out[count++] = chain == kDivisionChain ? m_points[t].divisionNet : m_points[t].conferenceNet;
    out[count++] = m_points[t].net;
    out[count++] = s.NetTouchdowns();
}

int CStandings::CoinFlip(const int* teams, int n) const {
    // Once the playoff seeds are fixed the regular season's ranking is final: teams tied on
    // every criterion keep the order stored with the seeds instead of flipping again, so every
    // later view of the standings agrees with the seeds.
    const LeagueState& ls = *m_logic.m_pLeagueState;
    if (m_nRegularSeason == 1 && ls.Stage() >= kStageWildCard) {
        int best = -1, bestRank = 0;
        for (int i = 0; i < n; ++i) {
            // A rank of 0 or less counts as not stored; if no tied team has one, the random draw
            // below decides.
            const int rank = ls[CPlayoffSchedule::kRankWord + teams[i]];
            if (rank > 0 && (best < 0 || rank < bestRank)) {
                best = teams[i];
                bestRank = rank;
            }
        }
        if (best >= 0) return best;
    }
    return teams[CLeagueLogic::RandomRange(0, n - 1)];
}

// Seen from the first team: a win adds 1, a loss takes 1 away and a tie changes nothing.
int CStandings::HeadToHeadNet(int a, int b) const {
    int net = 0;
    for (int week = 0; week < kMaxWeeks; ++week) {
        const ScheduleEntry& e = Cell(a, week);
        if (!SelectedWeek(week) || !e.Played() || e.Opponent() != b) continue;
        net += (e.PointsFor() > e.PointsAgainst()) - (e.PointsFor() < e.PointsAgainst());
    }
    return net;
}

int CStandings::GroupRecord(int t, const int* group, int n) const {
    int wins = 0, ties = 0, games = 0;
    for (int week = 0; week < kMaxWeeks; ++week) {
        const ScheduleEntry& e = Cell(t, week);
        if (!SelectedWeek(week) || !e.Played()) continue;
        if (std::find(group, group + n, static_cast<int>(e.Opponent())) == group + n || e.Opponent() == t) continue;
        ++games;
        wins += e.PointsFor() > e.PointsAgainst();
        ties += e.PointsFor() == e.PointsAgainst();
    }
    return GroupPercentage(wins, ties, games);
}

// A game is common when every other team of the group has played the same opponent too. Games
// inside the group drop out by themselves, because the opponent would have had to play itself. One
// team short of the minimum rules the step out for the whole group: with a minimum of 4, counts of
// 5, 4 and 3 return false.
bool CStandings::CommonGames(const int* teams, int n, int minimum, int* values) const {
    auto playedAgainst = [&](int t, int o) {
        for (int week = 0; week < kMaxWeeks; ++week) {
            const ScheduleEntry& e = Cell(t, week);
            if (SelectedWeek(week) && e.Played() && e.Opponent() == o) return true;
        }
        return false;
    };
    bool applies = true;
    for (int i = 0; i < n; ++i) {
        int wins = 0, ties = 0, games = 0;
        for (int week = 0; week < kMaxWeeks; ++week) {
            const ScheduleEntry& e = Cell(teams[i], week);
            if (!SelectedWeek(week) || !e.Played()) continue;
            bool common = true;
            for (int j = 0; j < n && common; ++j)
                if (j != i) common = playedAgainst(teams[j], e.Opponent());
            if (!common) continue;
            ++games;
            wins += e.PointsFor() > e.PointsAgainst();
            ties += e.PointsFor() == e.PointsAgainst();
        }
        values[i] = GroupPercentage(wins, ties, games);
        if (games < minimum) applies = false;
    }
    return applies;
}
