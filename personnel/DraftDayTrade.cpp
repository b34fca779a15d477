// Draft-day pick trades: the pick's worth, the partner and his veteran, the checks and the trade.
#include "personnel/DraftDayTrade.h"

#include <algorithm>

#include "ai/ComputerManager.h"
#include "ai/ComputerTrades.h"

namespace {

constexpr int kQuarterback = 1;
constexpr int kInjuredWeeks = 4;  // a veteran out this long is not offered
constexpr int kLaterBonusUnits = 10;  // later bonus shares below 10 minimum-salary units
constexpr int kWorthToTeamPercent = 80;  // the veteran must be worth 80 % of the pick to the team
constexpr int kMinimumGain = 5;  // the veteran must strengthen the team at least this much
// A partner other than the team on the clock and the user's team is drawn; a league without
// one never stops the draft.
constexpr int kPartnerDraws = 200;
constexpr int kNone = -1;

int LaterBonus(const PlayerRecord& p) {
    int sum = 0;
    for (int y = 1; y < PlayerRecord::kContractYearCount; ++y) sum += p.Bonus(y);
    return sum;
}

int DrawPartner(const CLeagueLogic& logic, int team) {
    const int teams = std::clamp(logic.m_pLeagueState->TeamCount(), 1, 32);
    const int user = logic.m_pLeagueState->UserTeam();
    for (int k = 0; k < kPartnerDraws; ++k) {
        const int u = CLeagueLogic::RandomRange(0, teams - 1);
        if (u != team && u != user) return u;
    }
    return kNone;
}

// The partner's most valuable veteran worth less than the pick to him: never a quarterback,
// under contract, nearly healthy and without much bonus money still to come.
int ChooseVeteran(const CLeagueLogic& logic, int partner, int value) {
    const int unit = logic.m_pLeagueState->MinimumSalaryUnit();
    int best = kNone, bestValue = 0;
    const int players = logic.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = logic.m_pPlayers[i];
        if (p.Team() != partner || p.PositionGroup() == kQuarterback || p.ContractYears() <= 0 ||
            p.WeeksOut() >= kInjuredWeeks || LaterBonus(p) >= kLaterBonusUnits * unit)
            continue;
        const int v = logic.PlayerTradeValue(partner, i);
        if (v > 0 && v < value && v > bestValue) best = i, bestValue = v;
    }
    return best;
}

// The team's cap room after the trade, less the later bonus shares of the player it gives up
// when he has more than one contract year (they become its dead money).
int RoomAfter(CLeagueLogic& logic, int team, int leaving, int arriving) {
    int room = logic.CapRoomAfterTrade(team, leaving, kNone, kNone, kNone, kNone, arriving, kNone, kNone, kNone, kNone);
    const PlayerRecord& p = logic.m_pPlayers[leaving];
    if (p.ContractYears() > 1) room -= LaterBonus(p);
    return room;
}

}  // namespace

int DraftSlotValue(int round, int slot) {
    switch (round) {
    case 1:
        if (slot <= 1) return 350000;
        if (slot == 2) return 260000;
        if (slot <= 10) return 190000 - (slot == 3 ? 0 : 10000 * slot);
        return 107600 - 1600 * slot;
    case 2: return 48000 - 600 * slot;
    case 3: return 25000 - 200 * slot;
    case 4: return 17000 - 110 * slot;
    case 5: return 13000 - 95 * slot;
    case 6: return 9500 - 83 * slot;
    default: return 6500 - 83 * slot;
    }
}

int TradePickForVeteran(CLeagueLogic& logic, int round, int slot, int team, int prospect) {
    LeagueState& state = *logic.m_pLeagueState;
    const int value = DraftSlotValue(round, slot) / 100;
    const int partner = DrawPartner(logic, team);
    if (partner < 0) return kNone;
    const int veteran = ChooseVeteran(logic, partner, value);
    if (veteran < 0) return kNone;

    const int arriving[5] = {veteran, kNone, kNone, kNone, kNone};
    const int leaving[5] = {prospect, kNone, kNone, kNone, kNone};
    if (CComputerManager(logic).PlayerValueToTeam(team, arriving, leaving) < kMinimumGain) return kNone;
    if (logic.PlayerTradeValue(team, veteran) < value * kWorthToTeamPercent / 100) return kNone;

    // Both keep room for their own rookies.
    const int unit = state.MinimumSalaryUnit();
    const int roomTeam =
        logic.CapRoomAfterTrade(team, prospect, kNone, kNone, kNone, kNone, veteran, kNone, kNone, kNone, kNone);
    const int roomPartner =
        logic.CapRoomAfterTrade(partner, veteran, kNone, kNone, kNone, kNone, prospect, kNone, kNone, kNone, kNone);
    if (roomTeam < unit * logic.DraftPickPoints(team, -1, -1) ||
        roomPartner < unit * logic.DraftPickPoints(partner, -1, -1))
        return kNone;
    if (RoomAfter(logic, team, prospect, veteran) < 0 || RoomAfter(logic, partner, veteran, prospect) < 0) return kNone;

    // The veteran joins the team and the pick goes to his old team, as every trade moves them.
    CComputerTrades moves(logic);
    moves.MovePlayer(veteran, partner, team);
    moves.MovePick((round - 1) * 100 + state.DraftOrder(0, slot - 1), team, partner);
    return partner;
}
