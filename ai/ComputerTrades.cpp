// Computer trades. The proposer looks for its surplus in the group where it has the most
// players rated highest, and offers the player at that group's depth count, keeping the ones
// above him; it asks the partner for the player at the same rank of the group it needs most.
// Its package is the richest its own test accepts: the player with the earliest pick that
// passes, else the earliest pick alone, else the player alone. A club's test refuses a trade
// that breaks its cap or its rookie reserve, costs it its best quarterback, moves a fan
// favourite, a badly hurt player or one signed this year, gives away more than 25 in trade value
// or weakens it by more than 25 in player value.
#include "ai/ComputerTrades.h"

#include <algorithm>
#include <vector>

#include "ai/ComputerManager.h"
#include "league/TransactionLog.h"

namespace {

constexpr int kGroups = 16;
constexpr int kQuarterback = 1, kPunter = 9, kKicker = 10;
constexpr int kRounds = LeagueState::kRounds;

// By position group 1-16 (QB, RB, FB, TE, WR, C, G, T, P, K, DE, DT, ILB, OLB, CB, S).
constexpr int kTradeDepthCounts[kGroups + 1] = {0, 2, 2, 2, 2, 3, 2, 3, 3, 1, 1, 3, 3, 2, 2, 3, 3};

constexpr int kMostLaterBonus = 10;  // minimum-salary units of bonus shares still to charge
constexpr int kFanFavourite = 79;  // above it a player's popularity keeps him where he is
constexpr int kBadlyHurt = 5;  // weeks out
constexpr int kMostOverpay = 25;
constexpr int kQuarterbackBonus = 500;  // value a quarterback trade may give away
constexpr int kQuarterbackNeed = 100;
constexpr int kUsableQuarterback = 30;  // scouted rating a club needs from one quarterback
constexpr int kQuarterbackAttempts = 8;
constexpr int kAnyPlayer = 9999;  // "none" for the player-value rule
constexpr int kLowestOfferValue = 1, kHighestOfferValue = 49;

// Mail action values of a trade offer (value 2 says the mail has an action).
constexpr int kActionKindValue = 3, kOfferingTeamValue = 4, kAskedValue = 5;
constexpr int kTradeOfferKind = 1;
// The offer's Action opens the trade screen with it.
constexpr int kOfferHasAction = 1;

int Teams(const CLeagueLogic& L) { return std::clamp(L.m_pLeagueState->TeamCount(), 0, TeamRecord::kTeams); }

// The d-th best of the candidates by value, the earlier player first on equal values.
struct Candidate {
    int player, value;
};
int RankedPick(std::vector<Candidate>& candidates, int depth) {
    if (depth < 1 || static_cast<int>(candidates.size()) < depth) return CComputerTrades::kNone;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
    return candidates[static_cast<size_t>(depth - 1)].player;
}

// A team drawn at random until one not drawn before comes up; it is drawn for good.
int DrawUndrawn(std::vector<bool>& drawn) {
    int r;
    do {
        r = CLeagueLogic::RandomRange(0, static_cast<int>(drawn.size()) - 1);
    } while (drawn[static_cast<size_t>(r)]);
    drawn[static_cast<size_t>(r)] = true;
    return r;
}

}  // namespace

int CComputerTrades::DepthCount(int group) { return group >= 1 && group <= kGroups ? kTradeDepthCounts[group] : 0; }

bool CComputerTrades::Tradable(int player, int team) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    if (p.Team() != team || p.ContractYears() <= 0 || p.Designation() != kDesignationNone || p.WeeksOut() != 0)
        return false;
    long long later = 0;
    for (int k = 1; k < PlayerRecord::kContractYearCount; ++k) later += p.Bonus(k);
    return later < static_cast<long long>(kMostLaterBonus) * m_logic.m_pLeagueState->MinimumSalaryUnit();
}

int CComputerTrades::ChooseTradeSurplusPlayer(int t) {
    const CLeagueLogic& L = m_logic;
    const int players = L.m_pCounts->Players();
    int count[kGroups + 1] = {}, sum[kGroups + 1] = {};
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        const int g = p.PositionGroup();
        if (p.Team() != t || p.ContractYears() <= 0 || g < 1 || g > kGroups) continue;
        ++count[g];
        sum[g] += L.ScoutedRating(t, i);
    }
    int group = 0, best = 0;
    for (int g = 1; g <= kGroups; ++g) {
        if (g == kPunter || g == kKicker || count[g] < kTradeDepthCounts[g] || count[g] == 0) continue;
        const int average = sum[g] / count[g];
        if (average > best) best = average, group = g;
    }
    if (group == 0) return kNone;
    std::vector<Candidate> candidates;
    for (int i = 0; i < players; ++i)
        if (L.m_pPlayers[i].PositionGroup() == group && Tradable(i, t))
            candidates.push_back({i, L.ScoutedRating(t, i) + L.ScoutedFutureRating(t, i)});
    return RankedPick(candidates, kTradeDepthCounts[group]);
}

int CComputerTrades::ChooseTradeTarget(int t, int group, int partner) {
    const CLeagueLogic& L = m_logic;
    std::vector<Candidate> candidates;
    const int players = L.m_pCounts->Players();
    for (int i = 0; i < players; ++i)
        if (L.m_pPlayers[i].PositionGroup() == group && Tradable(i, partner))
            candidates.push_back({i, L.ScoutedRating(t, i) + L.ScoutedFutureRating(t, i)});
    return RankedPick(candidates, DepthCount(group));
}

int CComputerTrades::BestQuarterback(int team) const {
    const CLeagueLogic& L = m_logic;
    int best = kNone, bestRating = 0;
    const int players = L.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() != team || p.ContractYears() <= 0 || p.PositionGroup() != kQuarterback) continue;
        const int r = L.ScoutedRating(team, i);
        if (best == kNone || r > bestRating) best = i, bestRating = r;
    }
    return best;
}

int CComputerTrades::SlotCode(int pickCode) const {
    if (pickCode < 0) return kNone;
    const LeagueState& ls = *m_logic.m_pLeagueState;
    const int teams = Teams(m_logic);
    for (int s = 0; s < teams; ++s)
        if (ls.DraftOrder(0, s) == pickCode % 100) return pickCode / 100 * 100 + s;
    return kNone;
}

int CComputerTrades::CheckTradeForTeam(int a, int out, int in, int pickOut, int pickIn, int q) {
    CLeagueLogic& L = m_logic;
    const LeagueState& ls = *L.m_pLeagueState;
    const int room = L.CapRoomAfterTrade(a, out, kNone, kNone, kNone, kNone, in, kNone, kNone, kNone, kNone);
    if (room < 0) return kRefusedOnTerms;
    if (ls.Phase() == kPhaseFreeAgency || ls.Phase() == kPhaseAmateurDraft) {
        const long long reserve =
            static_cast<long long>(ls.MinimumSalaryUnit()) * L.DraftPickPoints(a, SlotCode(pickOut), SlotCode(pickIn));
        if (room < reserve) return kRefusedOnTerms;
    }
    if (out != kNone && out == BestQuarterback(a)) return kRefusedOnValue;

    const int pickValue = (pickOut != kNone ? L.PickTradeValue(pickOut) / 100 : 0) -
        (pickIn != kNone ? L.PickTradeValue(pickIn) / 100 : 0);
    for (int player : {out, in}) {
        if (player == kNone) continue;
        const PlayerRecord& p = L.m_pPlayers[player];
        if (p.Popularity() > kFanFavourite || p.WeeksOut() > kBadlyHurt) return kRefusedOnTerms;
        if (p.YearLastContract() == ls.Year() && p.YearJoined() == ls.Year()) return kRefusedOnTerms;
    }
    long long value = (out != kNone ? L.PlayerTradeValue(a, out) : 0) - (in != kNone ? L.PlayerTradeValue(a, in) : 0);
    if (in != kNone && q == 1) value -= kQuarterbackBonus;
    if (pickValue + value > kMostOverpay) return kRefusedOnValue;

    const int arriving[5] = {in == kNone ? kAnyPlayer : in, kAnyPlayer, kAnyPlayer, kAnyPlayer, kAnyPlayer};
    const int leaving[5] = {out == kNone ? kAnyPlayer : out, kAnyPlayer, kAnyPlayer, kAnyPlayer, kAnyPlayer};
    const int need = CComputerManager(L).PlayerValueToTeam(a, arriving, leaving) + (q == 1 ? kQuarterbackNeed : 0);
    return need < -kMostOverpay ? kRefusedOnValue : kAcceptable;
}

int CComputerTrades::ProposeTrade(int t, int r, int q, int toUser) {
    CLeagueLogic& L = m_logic;
    const LeagueState& ls = *L.m_pLeagueState;
    const int group = q == 1 ? kQuarterback : CComputerManager(L).TeamTradeNeed(t);
    const int want = ChooseTradeTarget(t, group, r);
    const int offer = ChooseTradeSurplusPlayer(t);
    if (want == kNone || offer == kNone) return 1;

    int player = kNone, pick = kNone;
    const int offerValue = L.PlayerTradeValue(t, offer);
    if (offerValue >= kLowestOfferValue && offerValue <= kHighestOfferValue &&
        CheckTradeForTeam(t, offer, want, kNone, kNone, q) == kAcceptable)
        player = offer;
    // The picks from the last of the draft to the first: the last to pass, the earliest, stays.
    const int teams = Teams(L);
    auto scanPicks = [&](int with) {
        for (int j = kRounds - 1; j >= 0; --j)
            for (int s = teams - 1; s >= 0; --s) {
                const int owner = ls.DraftOrder(0, s);
                if (owner < 0 || owner >= TeamRecord::kTeams || ls.PickOwner(0, j, owner) != t) continue;
                const int code = j * 100 + owner;
                if (CheckTradeForTeam(t, with, want, code, kNone, q) != kAcceptable) continue;
                pick = code;
                player = with;
            }
    };
    scanPicks(kNone);
    if (player == kNone && pick == kNone) return 1;
    scanPicks(offer);

    if (toUser == 1) {
        MailOffer(t, want, player, pick);
        return 0;
    }
    if (CheckTradeForTeam(r, want, player, kNone, pick, q) != kAcceptable) return 1;
    if (player != kNone) MovePlayer(player, t, r);
    if (pick != kNone) MovePick(pick, t, r);
    MovePlayer(want, r, t);
    return 0;
}

void CComputerTrades::MovePlayer(int player, int from, int to) {
    CLeagueLogic& L = m_logic;
    LeagueState& ls = *L.m_pLeagueState;
    PlayerRecord& p = L.m_pPlayers[player];
    p.SetUniformNumber(L.PickUniformNumber(p.PositionGroup(), to));
    p.SetTeam(to);
    ls.SetDeadMoney(from, 0, ls.DeadMoney(from, 0) + p.Bonus(0));
    if (L.m_pCounts->SeasonHistories() > 0 && L.m_pSeasonHistories != nullptr) {
        SeasonHistoryRecord& season = L.m_pSeasonHistories[0];
        season.SetBonusCharged(from, season.BonusCharged(from) + p.Bonus(0));
    }
    if (p.ContractYears() > 1) {
        int later = 0;
        for (int k = 1; k < PlayerRecord::kContractYearCount; ++k) later += p.Bonus(k);
        ls.SetDeadMoney(from, 1, ls.DeadMoney(from, 1) + later);
    }
    for (int k = 0; k < PlayerRecord::kContractYearCount; ++k) p.SetBonus(k, 0);
    p.SetYearJoined(ls.Year());
    p.SetAttitude(0);
    p.SetYearLastContract(0);
    TransactionFields f;
    f.kind = kTxnTradePlayer;
    f.team = to;
    f.otherTeam = from;
    f.group = p.PositionGroup();
    RecordPlayerTransaction(L, player, f);
}

bool CComputerTrades::DraftIsNextYear(int phase) {
    return phase < kPhaseBeforeFreeAgency || phase == kPhaseBeforeTrainingCamp;
}

int CComputerTrades::PickYear(const LeagueState& state, int yearsAhead) {
    return state.Year() + yearsAhead + (DraftIsNextYear(state.Phase()) ? 1 : 0);
}

void CComputerTrades::MovePick(int pickCode, int from, int to) {
    LeagueState& ls = *m_logic.m_pLeagueState;
    const int ahead = pickCode / 1000, round = pickCode / 100 % 10, slotTeam = pickCode % 100;
    ls.SetPickOwner(ahead, round, slotTeam, to);
    RecordPickTransaction(ls, kTxnTradePick, to, from, round + 1, PickYear(ls, ahead));
}

bool CComputerTrades::OfferAlreadyMailed(int team, int player) const {
    const LeagueState& ls = *m_logic.m_pLeagueState;
    for (int slot = 0; slot < LeagueState::kMailSlots; ++slot) {
        if (ls.MailUsed(slot) <= 0 || ls.MailValue(slot, kActionKindValue) != kTradeOfferKind) continue;
        if (ls.MailValue(slot, kOfferingTeamValue) == team || ls.MailValue(slot, kAskedValue) == player) return true;
    }
    return false;
}

void CComputerTrades::MailOffer(int t, int want, int player, int pick) {
    CLeagueLogic& L = m_logic;
    if (OfferAlreadyMailed(t, want)) return;
    // Items as the trade screen reads them: a player index, or the player count plus a pick code.
    const int pickItem = pick != kNone ? L.m_pCounts->Players() + pick : kNone;
    const int first = player != kNone ? player : pickItem;
    const int second = player != kNone ? pickItem : kNone;
    const int values[7] = {0, kOfferHasAction, kTradeOfferKind, t, want, first, second};

    const int city = L.m_pTeams[t].City();
    const std::string sender =
        city >= 0 && city < L.m_pSettings->CityCount() && L.m_pCityNames ? L.m_pCityNames[city].c_str() : "";
    const std::string body = std::string("We are interested in trading for ") + L.m_pFirstNames[want].c_str() + " " +
        L.m_pLastNames[want].c_str() + ".\r\n\r\nPlease click the View Trade button to see the offer and respond.\r\n";
    L.ComposeMail(sender, "Trade Offer", body, "View Trade", values);
    L.PostMail();
}

void CComputerTrades::AiTradeRound() {
    const int teams = Teams(m_logic);
    const int user = m_logic.m_pLeagueState->UserTeam();
    std::vector<bool> drawn(static_cast<size_t>(teams), false);
    for (int t = 0; t < teams; ++t) {
        const int r = DrawUndrawn(drawn);
        if (r != user && r != t && t != user) ProposeTrade(t, r, 0, 0);
    }
}

void CComputerTrades::AiTradeOfferToUser() {
    const int teams = Teams(m_logic);
    const int user = m_logic.m_pLeagueState->UserTeam();
    if (teams <= 0) return;
    const int t = CLeagueLogic::RandomRange(0, teams - 1);
    if (t != user) ProposeTrade(t, user, 0, 1);
}

void CComputerTrades::AiQuarterbackTrades() {
    CLeagueLogic& L = m_logic;
    const int teams = Teams(L);
    const int user = L.m_pLeagueState->UserTeam();
    std::vector<bool> needs(static_cast<size_t>(teams), true);
    const int players = L.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() < 0 || p.Team() >= teams || p.PositionGroup() != kQuarterback) continue;
        if (L.ScoutedRating(p.Team(), i) > kUsableQuarterback) needs[static_cast<size_t>(p.Team())] = false;
    }
    for (int t = 0; t < teams; ++t) {
        if (t == user || !needs[static_cast<size_t>(t)]) continue;
        std::vector<bool> drawn(static_cast<size_t>(teams), false);
        const int attempts = std::min(kQuarterbackAttempts, teams);
        for (int a = 0; a < attempts; ++a) {
            const int r = DrawUndrawn(drawn);
            if (!needs[static_cast<size_t>(t)] || r == user || r == t) continue;
            if (ProposeTrade(t, r, 1, 0) == 0) needs[static_cast<size_t>(t)] = false;
        }
    }
}

void CComputerTrades::RunTradeRounds(int rounds, int offersToUser) {
    for (int k = 0; k < rounds; ++k) AiTradeRound();
    for (int k = 0; k < offersToUser; ++k) AiTradeOfferToUser();
}
