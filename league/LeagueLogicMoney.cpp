// Money text and the choice of a uniform number.
#include <string>
#include "league/LeagueLogic.h"

const char* CLeagueLogic::FormatMoney(int amount) {
    // Amounts are whole units of $10,000; 64 bits hold any of them in dollars.
    const bool negative = amount < 0;
    const uint64_t units =
        negative ? static_cast<uint64_t>(-static_cast<int64_t>(amount)) : static_cast<uint64_t>(amount);
    const std::string digits = amount == 0 ? "0" : std::to_string(units * 10000u);
    std::string text = negative ? "($" : "$";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    if (negative) text += ')';
    CopyToSlot(m_szMoney, sizeof(m_szMoney), text.c_str());
    return m_szMoney;
}

namespace {
// Per position group: the preferred order of the decades (decade d = numbers 10d .. 10d + 9)
// and the two counts c1, c2 of leading decades tried first.
struct DecadePreference {
    int order[10];
    int c1, c2;
};
const DecadePreference kQuarterback = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, 3};
const DecadePreference kBack = {{2, 3, 4, 0, 1, 9, 8, 7, 5, 6}, 3, 5};
const DecadePreference kReceiver = {{8, 1, 0, 4, 3, 2, 9, 7, 5, 6}, 1, 3};
const DecadePreference kCenter = {{5, 6, 7, 9, 0, 1, 8, 2, 3, 4}, 1, 3};
const DecadePreference kLineman = {{6, 7, 5, 9, 4, 8, 0, 1, 2, 3}, 2, 4};
const DecadePreference kKicker = {{0, 1, 2, 3, 4, 9, 6, 5, 8, 7}, 2, 3};
const DecadePreference kDefensiveLine = {{9, 7, 5, 6, 8, 4, 3, 2, 1, 0}, 2, 4};
const DecadePreference kLinebacker = {{5, 9, 7, 6, 4, 3, 2, 1, 0, 8}, 2, 4};
const DecadePreference kDefensiveBack = {{2, 4, 3, 1, 0, 5, 9, 8, 7, 6}, 3, 5};
const DecadePreference* const kByGroup[17] = {
    nullptr,         &kQuarterback, &kBack,       &kBack,          &kReceiver,     &kReceiver,
    &kCenter,        &kLineman,     &kLineman,    &kKicker,        &kKicker,       &kDefensiveLine,
    &kDefensiveLine, &kLinebacker,  &kLinebacker, &kDefensiveBack, &kDefensiveBack};
}  // namespace

int CLeagueLogic::PickUniformNumber(int group, int team) {
    if (group < 1 || group > kGroups) return RandomRange(1, 99);
    int worn[100] = {};
    const int players = m_pPlayers && m_pCounts ? m_pCounts->Players() : 0;
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        // A number outside 0-99 has no place in the count and is passed over.
        if (p.Team() == team && p.UniformNumber() >= 0 && p.UniformNumber() <= 99) ++worn[p.UniformNumber()];
    }
    worn[0] += 2;  // never offered

    const DecadePreference& pref = *kByGroup[group];
    int candidates[100];
    int n = 0;
    auto collect = [&](int firstPlace, int lastPlace, int timesWorn) {
        for (int place = firstPlace; place <= lastPlace; ++place)
            for (int unit = 0; unit < 10; ++unit) {
                const int number = 10 * pref.order[place] + unit;
                if (worn[number] == timesWorn) candidates[n++] = number;
            }
    };
    collect(0, pref.c1 - 1, 0);
    if (n == 0) collect(0, pref.c2 - 1, 0);
    if (n == 0) collect(pref.c1 + 1, 9, 0);
    if (n == 0) collect(0, pref.c2 - 1, 1);
    if (n == 0) collect(pref.c1 + 1, 9, 1);
    if (n == 0) return RandomRange(1, 99);
    return candidates[RandomRange(1, n) - 1];
}
