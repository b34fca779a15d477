// The staff hiring period. A team scores a man by his ratings, weighted toward the ones that
// matter most for the job, plus a random draw and a bonus for its own man. When a week ends each
// computer team whose present man scores below the week's bar offers the best free man a share
// of his asking price; then each free man with offers takes the one of highest value (salary
// weighted by length, his own team and his regard for the team) that reaches the week's minimum,
// with the week's chance. The bars fall and the minimums rise as the weeks pass.
#include "personnel/StaffHiringPeriod.h"

#include <algorithm>

#include "league/TransactionLog.h"

namespace {

// By the sub-stage the week ends into: 2, 3, 4.
constexpr StaffWeekTerms kCoachTerms[3] = {
    {160, 240, 2, 5, 25, 2, 50},
    {130, 180, 2, 4, 19, 2, 67},
    {100, 145, 1, 4, 13, 1, 100},
};
constexpr StaffWeekTerms kScoutTerms[3] = {
    {140, 210, 2, 5, 60, 2, 60},
    {120, 165, 2, 4, 84, 1, 100},
    {100, 135, 1, 4, 108, 1, 100},
};

// Where coaches and scouts differ. Both records name their common words alike (Team, Salary,
// Retired, Hired, ContractYears, Regard, OfferedSalary, OfferedYears).
template <class Staff>
struct Kind;

template <>
struct Kind<CoachRecord> {
    static constexpr StaffKind kKind = StaffKind::kCoach;
    static constexpr int kLastScored = 17;  // the score sums words 4-17
    static constexpr int kDrawLo = -40, kDrawHi = 140;
    static constexpr int kOwnTeamScore = 400;
    static constexpr int kOwnTeamAppeal = 25;
    static constexpr int kFloorDivisor = 13;
    static constexpr int kHired = kTxnHiredCoach;
    static int Weighted(const CoachRecord& c) {
        return c.Rating(kAreaQuarterbacks) + static_cast<int>(1.5 * c.Rating(kAreaYoungTalent)) + c.InjuryAvoidance() +
            static_cast<int>(0.8 * c.Rating(kAreaOffensiveLine)) +
            static_cast<int>(0.7 * c.Rating(kAreaDefensiveLine)) + static_cast<int>(0.4 * c.Rating(kAreaRunningBacks));
    }
    // His regard for a team moves an offer's appeal by (regard - 50) / 2.5, cut toward zero.
    static int RegardTerm(int regard) { return static_cast<int>((regard - 50) / 2.5); }
};

template <>
struct Kind<ScoutRecord> {
    static constexpr StaffKind kKind = StaffKind::kScout;
    static constexpr int kLastScored = 13;  // the nine ratings and the further generated value
    static constexpr int kDrawLo = -80, kDrawHi = 180;
    static constexpr int kOwnTeamScore = 500;
    static constexpr int kOwnTeamAppeal = 20;
    static constexpr int kFloorDivisor = 108;
    static constexpr int kHired = kTxnHiredScout;
    static int Weighted(const ScoutRecord& s) {
        return s.Rating(kAreaQuarterbacks) + static_cast<int>(1.5 * s.Rating(kAreaYoungTalent)) +
            static_cast<int>(0.9 * s.Rating(kAreaOffensiveLine)) +
            static_cast<int>(0.8 * s.Rating(kAreaDefensiveLine)) + static_cast<int>(0.5 * s.Rating(kAreaRunningBacks));
    }
    static int RegardTerm(int regard) { return (regard - 50) / 3; }
};

template <class Staff>
bool Free(const Staff& s) {
    return s.Retired() == 0 && s.ContractYears() == 0;
}

template <class Staff>
int ScoreOf(const Staff& s, int team) {
    using K = Kind<Staff>;
    int sum = 0;
    for (int w = Staff::kRating; w <= K::kLastScored; ++w) sum += s[w];
    return sum + K::Weighted(s) + CLeagueLogic::RandomRange(K::kDrawLo, K::kDrawHi) +
        (s.Team() == team ? K::kOwnTeamScore : 0);
}

template <class Staff>
int ChooseFrom(const Staff* men, int count, int team) {
    int best = 0, choice = -1, lastFree = -1;
    for (int i = 0; i < count; ++i) {
        if (!Free(men[i])) continue;
        lastFree = i;
        const int score = ScoreOf(men[i], team);
        if (score > best) best = score, choice = i;
    }
    return choice >= 0 ? choice : lastFree;
}

template <class Staff>
bool HasStaffIn(const Staff* men, int count, int team) {
    for (int i = 0; i < count; ++i)
        if (men[i].Team() == team && men[i].ContractYears() > 0) return true;
    return false;
}

template <class Staff>
int HighestOfferTo(const Staff& s) {
    int high = 0;
    for (int t = 0; t < 32; ++t) high = std::max(high, static_cast<int>(s.OfferedSalary(t)));
    return high;
}

template <class Staff>
bool AnyOffer(const Staff& s) {
    return HighestOfferTo(s) > 0;
}

int ClampedWeek(int w) { return std::clamp(w, 2, CStaffHiringPeriod::kEnded); }

}  // namespace

CStaffHiringPeriod::CStaffHiringPeriod(CLeagueLogic& logic) : m_logic(logic) {}

const StaffWeekTerms& CStaffHiringPeriod::Terms(StaffKind kind, int w) {
    const int row = ClampedWeek(w) - 2;
    return kind == StaffKind::kCoach ? kCoachTerms[row] : kScoutTerms[row];
}

int CStaffHiringPeriod::HiringBar(StaffKind kind, int w) {
    w = ClampedWeek(w);
    return kind == StaffKind::kCoach ? 910 - 90 * w : 770 - 75 * w;
}

int CStaffHiringPeriod::UserOfferFloor(StaffKind kind) const {
    const int cap = m_logic.m_pLeagueState->SalaryCap();
    return kind == StaffKind::kCoach ? cap / Kind<CoachRecord>::kFloorDivisor : cap / Kind<ScoutRecord>::kFloorDivisor;
}

int CStaffHiringPeriod::Count(StaffKind kind) const {
    const LeagueCounts* counts = m_logic.m_pCounts;
    if (!counts) return 0;
    if (kind == StaffKind::kCoach) return m_logic.m_pCoaches ? counts->Coaches() : 0;
    return m_logic.m_pScouts ? counts->Scouts() : 0;
}

int CStaffHiringPeriod::Score(StaffKind kind, int man, int team) const {
    return kind == StaffKind::kCoach ? ScoreOf(m_logic.m_pCoaches[man], team) : ScoreOf(m_logic.m_pScouts[man], team);
}

int CStaffHiringPeriod::Choose(StaffKind kind, int team) const {
    return kind == StaffKind::kCoach ? ChooseFrom(m_logic.m_pCoaches, Count(kind), team)
                                     : ChooseFrom(m_logic.m_pScouts, Count(kind), team);
}

bool CStaffHiringPeriod::HasStaff(StaffKind kind, int team) const {
    return kind == StaffKind::kCoach ? HasStaffIn(m_logic.m_pCoaches, Count(kind), team)
                                     : HasStaffIn(m_logic.m_pScouts, Count(kind), team);
}

int CStaffHiringPeriod::HighestOffer(StaffKind kind, int man) const {
    return kind == StaffKind::kCoach ? HighestOfferTo(m_logic.m_pCoaches[man]) : HighestOfferTo(m_logic.m_pScouts[man]);
}

// ---- the end of a week -------------------------------------------------------------------------

// A computer team offers when it has no man of the kind it wants to keep: none under contract,
// or one scoring below the week's bar; a man hired in this period, or an offer already out,
// keeps it from offering again.
template <class Staff>
void CStaffHiringPeriod::ComputerOffer(Staff* men, int count, int team, int w) {
    using K = Kind<Staff>;
    int present = -1;
    for (int i = 0; i < count; ++i)
        if (men[i].Team() == team && men[i].ContractYears() > 0)
            present = ScoreOf(men[i], team) + (men[i].Hired() == 1 ? 2000 : 0);
    for (int i = 0; i < count; ++i)
        if (men[i].OfferedSalary(team) > 0) present = 2000;
    if (present >= HiringBar(K::kKind, w) || team == m_logic.m_pLeagueState->UserTeam()) return;

    int best = 0, choice = -1;
    for (int i = 0; i < count; ++i) {
        if (!Free(men[i])) continue;
        const int score = ScoreOf(men[i], team);
        if (score > best) best = score, choice = i;
    }
    if (choice < 0) return;
    const StaffWeekTerms& terms = Terms(K::kKind, w);
    const int percent = CLeagueLogic::RandomRange(terms.percentLo, terms.percentHi);
    const int years = CLeagueLogic::RandomRange(terms.yearsLo, terms.yearsHi);
    Staff& man = men[choice];
    man.SetOfferedSalary(team, static_cast<int>(static_cast<long long>(man.Salary()) * percent / 100));
    man.SetOfferedYears(team, years);
}

// Every free man with offers weighs those that reach the week's minimum amount and length; the
// lower team wins between equal values.
template <class Staff>
void CStaffHiringPeriod::Decide(Staff* men, int count, int w) {
    using K = Kind<Staff>;
    const StaffWeekTerms& terms = Terms(K::kKind, w);
    const int minimum = m_logic.m_pLeagueState->SalaryCap() / terms.capDivisor;
    for (int i = 0; i < count; ++i) {
        Staff& man = men[i];
        if (!AnyOffer(man) || !Free(man)) continue;
        long long bestValue = 0;
        int winner = -1;
        for (int t = 0; t < 32; ++t) {
            const int offer = man.OfferedSalary(t), years = man.OfferedYears(t);
            if (offer < minimum || years < terms.minimumYears) continue;
            const int appeal =
                100 + 10 * (years - 1) + (man.Team() == t ? K::kOwnTeamAppeal : 0) + K::RegardTerm(man.Regard(t));
            const long long value = static_cast<long long>(appeal) * offer / 100;
            if (value > bestValue) bestValue = value, winner = t;
        }
        if (winner < 0 || CLeagueLogic::RandomRange(0, 99) >= terms.chance) continue;
        SignMan(men, count, i, winner, man.OfferedSalary(winner), man.OfferedYears(winner), Release::kTeamsMen);
    }
}

void CStaffHiringPeriod::EndStage() {
    LeagueState& ls = *m_logic.m_pLeagueState;
    if (ls.SubStage() >= kEnded) return;
    const int w = ClampedWeek(ls.SubStage() + 1);
    ls.SetSubStage(w);
    const int teams = std::clamp(ls.TeamCount(), 0, 32);
    CoachRecord* coaches = m_logic.m_pCoaches;
    ScoutRecord* scouts = m_logic.m_pScouts;
    const int coachCount = Count(StaffKind::kCoach), scoutCount = Count(StaffKind::kScout);
    for (int t = 0; t < teams; ++t) {
        ComputerOffer(coaches, coachCount, t, w);
        ComputerOffer(scouts, scoutCount, t, w);
    }
    Decide(scouts, scoutCount, w);
    Decide(coaches, coachCount, w);
    if (w != kEnded) return;
    // Nobody leaves the period without a head coach and a lead scout while a free man is left.
    for (int t = 0; t < teams; ++t) {
        if (!HasStaffIn(coaches, coachCount, t)) {
            const int c = ChooseFrom(coaches, coachCount, t);
            if (c >= 0)
                SignMan(coaches, coachCount, c, t, coaches[c].Salary(), CLeagueLogic::RandomRange(1, 3),
                        Release::kNobody);
        }
        if (!HasStaffIn(scouts, scoutCount, t)) {
            const int s = ChooseFrom(scouts, scoutCount, t);
            if (s >= 0)
                SignMan(scouts, scoutCount, s, t, scouts[s].Salary(), CLeagueLogic::RandomRange(1, 3),
                        Release::kNobody);
        }
    }
}

void CStaffHiringPeriod::EndPeriod() {
    auto close = [](auto* men, int count) {
        for (int i = 0; i < count; ++i) {
            auto& man = men[i];
            man.SetHired(0);
            for (int t = 0; t < 32; ++t) man.WithdrawOffer(t);
            if (man.ContractYears() == 0) man.SetTeam(kNoTeam);
        }
    };
    close(m_logic.m_pCoaches, Count(StaffKind::kCoach));
    close(m_logic.m_pScouts, Count(StaffKind::kScout));
}

// ---- signing -----------------------------------------------------------------------------------

template <class Staff>
void CStaffHiringPeriod::SignMan(Staff* men, int count, int man, int team, int salary, int years, Release release) {
    Staff& signing = men[man];
    if (release == Release::kTeamsMen || (release == Release::kUnlessHisTeam && signing.Team() != team)) {
        for (int i = 0; i < count; ++i) {
            if (men[i].Team() != team) continue;
            men[i].SetTeam(kNoTeam);
            men[i].SetContractYears(0);
            men[i].SetRegard(team, 0);
        }
    }
    signing.SetTeam(team);
    signing.SetSalary(salary);
    signing.SetContractYears(years);
    signing.SetHired(1);
    for (int t = 0; t < 32; ++t) signing.WithdrawOffer(t);
    RecordStaffTransaction(*m_logic.m_pLeagueState, Kind<Staff>::kHired, team, signing.LastNameId(),
                           signing.FirstNameId());
}

void CStaffHiringPeriod::Sign(StaffKind kind, int man, int team, int salary, int years, Release release) {
    if (kind == StaffKind::kCoach) SignMan(m_logic.m_pCoaches, Count(kind), man, team, salary, years, release);
    else SignMan(m_logic.m_pScouts, Count(kind), man, team, salary, years, release);
}

// ---- the user's offers -------------------------------------------------------------------------

CStaffHiringPeriod::OfferAnswer CStaffHiringPeriod::JudgeUserOffer(StaffKind kind, int man, int salary) const {
    const LeagueState& ls = *m_logic.m_pLeagueState;
    const int user = ls.UserTeam();
    auto judge = [&](const auto* men, int count) {
        for (int i = 0; i < count; ++i)
            if (men[i].Team() == user && men[i].Hired() == 1) return OfferAnswer::kAlreadyHired;
        const auto& shown = men[man];
        if (shown.Team() == user && shown.ContractYears() >= 1) return OfferAnswer::kAlreadyYours;
        if (shown.Retired() == 1) return OfferAnswer::kRetired;
        for (int i = 0; i < count; ++i)
            if (i != man && men[i].OfferedSalary(user) > 0) return OfferAnswer::kPendingElsewhere;
        // Only men without a contract are approached.
        if (shown.ContractYears() > 0) return OfferAnswer::kRejected;
        const int high = HighestOfferTo(shown);
        const bool good = salary >= high && salary > UserOfferFloor(kind);
        if (ls.SubStage() >= kLastWeek) return good ? OfferAnswer::kAcceptable : OfferAnswer::kRejected;
        return good ? OfferAnswer::kPending : OfferAnswer::kRejected;
    };
    return kind == StaffKind::kCoach ? judge(m_logic.m_pCoaches, Count(kind)) : judge(m_logic.m_pScouts, Count(kind));
}

void CStaffHiringPeriod::MakeUserOffer(StaffKind kind, int man, int salary, int years) {
    const int user = m_logic.m_pLeagueState->UserTeam();
    auto offer = [&](auto& s) {
        s.SetOfferedYears(user, years);
        s.SetOfferedSalary(user, salary);
    };
    if (kind == StaffKind::kCoach) offer(m_logic.m_pCoaches[man]);
    else offer(m_logic.m_pScouts[man]);
}

void CStaffHiringPeriod::WithdrawUserOffer(StaffKind kind, int man) {
    const int user = m_logic.m_pLeagueState->UserTeam();
    if (kind == StaffKind::kCoach) m_logic.m_pCoaches[man].WithdrawOffer(user);
    else m_logic.m_pScouts[man].WithdrawOffer(user);
}

void CStaffHiringPeriod::AcceptUserOffer(StaffKind kind, int man, int salary, int years) {
    Sign(kind, man, m_logic.m_pLeagueState->UserTeam(), salary, years, Release::kUnlessHisTeam);
}
