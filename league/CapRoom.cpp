// Salary-cap room under the top-53 rule, and the league minimum salaries.
//
// Only a team's 53 largest cap figures count against the cap, taken largest first with the
// lower player index first on ties: the first 53 after sorting by figure (descending) and
// index (ascending), found without allocating.
#include "league/LeagueLogic.h"

#include <algorithm>

namespace {

constexpr int kCapPlaces = 53;
constexpr int kMinSalaryDivisor[25] = {300, 300, 230, 185, 155, 132, 132, 132, 108, 108, 108, 94, 94,
                                       94,  94,  94,  94,  94,  94,  94,  94,  94,  94,  94,  94};

}  // namespace

// The figures of one cap question: appended one by one, then reduced to the
// top 53. Kept small and on the stack; a roster larger than the buffer keeps
// only its best figures seen so far, which cannot change the top 53.
class CapFigures {
public:
    void Add(int index, int figure) {
        if (figure <= 0) return;
        if (m_count == kBuffer) Compact();
        m_items[m_count++] = {figure, index};
    }

    // Sums the top 53 and tells how many were taken and the last one's figure. Neither needs
    // the order among them: the sum of the 53 largest figures and the 53rd largest figure (the
    // smallest of all when there are no more than 53).
    long long Total(int* taken, int* lastFigure) {
        const int n = std::min(m_count, kCapPlaces);
        if (m_count > kCapPlaces) std::nth_element(m_items, m_items + (kCapPlaces - 1), m_items + m_count, Before);
        long long total = 0;
        int smallest = 0;
        for (int i = 0; i < n; ++i) {
            total += m_items[i].figure;
            if (i == 0 || m_items[i].figure < smallest) smallest = m_items[i].figure;
        }
        *taken = n;
        *lastFigure = smallest;
        return total;
    }

private:
    struct Item {
        int figure;
        int index;
    };
    static bool Before(const Item& a, const Item& b) {
        return a.figure != b.figure ? a.figure > b.figure : a.index < b.index;
    }
    void Compact() {
        std::partial_sort(m_items, m_items + kCapPlaces, m_items + m_count, Before);
        m_count = kCapPlaces;
    }
    static constexpr int kBuffer = 256;
    Item m_items[kBuffer];
    int m_count = 0;
};

int CLeagueLogic::CapMoney() const { return m_pLeagueState->SalaryCap() * 10; }

int CLeagueLogic::MinSalary(int experience) const {
    if (experience < 0) experience = 0;
    if (experience > 24) experience = 24;
    return CapMoney() / kMinSalaryDivisor[experience];
}

int CLeagueLogic::SettleRoom(int team, long long total, long long extraDead, int taken, int lastFigure) {
    const long long room =
        static_cast<long long>(CapMoney()) - (total + m_pLeagueState->DeadMoney(team, 0) + extraDead);
    if (taken < kCapPlaces) RoomForSigning = static_cast<int>(room);
    else RoomForSigning = static_cast<int>(room >= 1 ? room + lastFigure : lastFigure);
    return static_cast<int>(room);
}

int CLeagueLogic::CapRoom(int team) { return CapRoomAmong(team, nullptr, m_pCounts->Players()); }

int CLeagueLogic::CapRoomAmong(int team, const int* players, int count) {
    CapFigures figures;
    for (int k = 0; k < count; ++k) {
        const int i = players ? players[k] : k;
        const PlayerRecord& p = m_pPlayers[i];
        if (p.Team() == team && p.ContractYears() > 0) figures.Add(i, p.Salary(0) + p.Bonus(0));
    }
    int taken = 0, last = 0;
    const long long total = figures.Total(&taken, &last);
    return SettleRoom(team, total, 0, taken, last);
}

int CLeagueLogic::NextYearCapTotal(int team) const {
    CapFigures figures;
    const int players = m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p.Team() == team && p.ContractYears() > 1) figures.Add(i, p.Salary(1) + p.Bonus(1));
    }
    int taken = 0, last = 0;
    const long long total = figures.Total(&taken, &last);
    return static_cast<int>(total + m_pLeagueState->DeadMoney(team, 1));
}

int CLeagueLogic::CapRoomAfterTrade(int team, int out1, int out2, int out3, int out4, int out5, int in1, int in2,
                                    int in3, int in4, int in5) {
    const int players = m_pCounts->Players();
    const int out[5] = {out1, out2, out3, out4, out5};
    const int in[5] = {in1, in2, in3, in4, in5};
    auto valid = [players](int i) { return i >= 0 && i < players; };

    long long addedDead = 0;
    for (int i : out) {
        if (valid(i)) addedDead += m_pPlayers[i].Bonus(0);
    }

    const int stage = m_pLeagueState->Stage();
    const int weeksPlayed = stage > kStageLastExhibition ? std::min(17, stage - kStageLastExhibition) : 0;
    CapFigures figures;
    for (int i : in) {
        if (!valid(i)) continue;
        const int salary = m_pPlayers[i].Salary(0);
        figures.Add(i, salary > 0 ? salary - salary * weeksPlayed / 17 : 0);
    }
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p.Team() != team || p.ContractYears() <= 0) continue;
        if (std::find(out, out + 5, i) != out + 5) continue;
        figures.Add(i, p.Salary(0) + p.Bonus(0));
    }
    int taken = 0, last = 0;
    const long long total = figures.Total(&taken, &last);
    return SettleRoom(team, total, addedDead, taken, last);
}

int CLeagueLogic::CapRoomWithContract(int team, int player, int figure) {
    CapFigures figures;
    figures.Add(player, figure);
    const int players = m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (i != player && p.Team() == team && p.ContractYears() >= 1) figures.Add(i, p.Salary(0) + p.Bonus(0));
    }
    int taken = 0, last = 0;
    const long long total = figures.Total(&taken, &last);
    return SettleRoom(team, total, 0, taken, last);
}
