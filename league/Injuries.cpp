// Injury status, depth-slot eligibility and the name alphabet.
#include "league/LeagueLogic.h"
#include "league/PositionCodes.h"

namespace {

// Weeks still out with the lasting-damage mark removed.
int WeeksLeft(int w) { return w >= 1000 ? w - 1000 : w; }

}  // namespace

const InjuryType* CLeagueLogic::InjuryTypeOf(int player) const {
    const int type = m_pPlayers[player].InjuryTypeId();
    const int count = m_pCounts ? m_pCounts->InjuryTypes() : 0;
    if (m_pInjuryTypes == nullptr || type < 1 || type > count) return nullptr;
    return &m_pInjuryTypes[type - 1];
}

// Share of condition lost so far; 0 for an injury of open length (666) or
// when the player carries no known injury type.
int CLeagueLogic::InjuryConditionLoss(int player, int weeksLeft) const {
    const InjuryType* type = InjuryTypeOf(player);
    if (type == nullptr || weeksLeft == 666) return 0;
    const int top = 100 - type->Condition();
    const int began = m_pPlayers[player].InjuryWeeksAtStart();
    const int share = began >= 1 ? weeksLeft * 100 / began : 0;
    return top >= 1 ? share * top / 100 : 0;
}

int CLeagueLogic::InjuryStatus(int player) const {
    int w = m_pPlayers[player].WeeksOut();
    if (w >= 901 && w <= 1001) return kStatusDoubtful;
    w = WeeksLeft(w);
    if (w < 1) return kStatusHealthy;
    const int loss = InjuryConditionLoss(player, w);
    const InjuryType* type = InjuryTypeOf(player);
    if (type != nullptr && 100 - loss <= type->CannotPlayAt()) return kStatusOut;
    if (loss <= 9) return kStatusProbable;
    return loss <= 17 ? kStatusQuestionable : kStatusDoubtful;
}

int CLeagueLogic::PlayingCondition(int player) const {
    const int w = WeeksLeft(m_pPlayers[player].WeeksOut());
    if (w < 1) return 100;
    int loss = InjuryConditionLoss(player, w);
    const InjuryType* type = InjuryTypeOf(player);
    if (type != nullptr && 100 - loss <= type->CannotPlayAt()) loss = 100;
    return 100 - loss;
}

namespace {

// Bit g set when position group g is natural to a slot of the kind (1-18).
constexpr unsigned G(int g) { return 1u << g; }
constexpr unsigned kNatural[19] = {
    0,
    G(1),
    G(2) | G(3),
    G(2) | G(3) | G(4),
    G(3) | G(4),
    G(2) | G(5),
    G(6) | G(7) | G(8),
    G(6) | G(7) | G(8),
    G(6) | G(7) | G(8),
    G(9) | G(10),
    G(9) | G(10),
    G(11) | G(12),
    G(11) | G(12),
    G(13) | G(14),
    G(11) | G(13) | G(14),
    G(15) | G(16),
    G(14) | G(15) | G(16),
    G(2) | G(5) | G(15) | G(16),
    G(2) | G(3),
};
// Who may fill a slot: its natural groups, and besides an outside linebacker at slot kind 11, a
// defensive end at kind 13 and a safety at kind 14.
struct SlotTable {
    unsigned kinds[19];
};
constexpr SlotTable MakeCanFill() {
    SlotTable t{};
    for (int kind = 0; kind <= 18; ++kind) t.kinds[kind] = kNatural[kind];
    t.kinds[11] |= G(kGroupOLB);
    t.kinds[13] |= G(kGroupDE);
    t.kinds[14] |= G(kGroupS);
    return t;
}
constexpr SlotTable kCanFillTable = MakeCanFill();
constexpr const unsigned* kCanFill = kCanFillTable.kinds;

int SlotTest(const unsigned* table, int kind, int group) {
    if (kind < 1 || kind > 18 || group < 1 || group > 16) return 0;
    return (table[kind] & G(group)) ? 1 : 0;
}

}  // namespace

int CLeagueLogic::CanFillSlot(int kind, int group) const { return SlotTest(kCanFill, kind, group); }

int CLeagueLogic::IsNaturalForSlot(int kind, int group) const { return SlotTest(kNatural, kind, group); }

unsigned CLeagueLogic::SlotFillerGroups(int kind) { return kind >= 1 && kind <= 18 ? kCanFill[kind] : 0; }

unsigned CLeagueLogic::NaturalSlotGroups(int kind) { return kind >= 1 && kind <= 18 ? kNatural[kind] : 0; }

int CLeagueLogic::LetterIndex(char c) const {
    static const char kUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ'-1234567890";
    static const char kLower[] = "abcdefghijklmnopqrstuvwxyz'-1234567890";
    for (int i = 0; i < 38; ++i) {
        if (kUpper[i] == c || kLower[i] == c) return i;
    }
    return 99;
}
