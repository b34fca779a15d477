// The opposing general manager's judgment of the user's offer. The checks run in a fixed order
// and the first that fails gives his answer: both sides give something, each side owns what it
// gives, he still talks to the user, neither cap breaks, he keeps room for his rookies, nobody
// is a fan favourite, a dead-money burden, just signed, on a back-loaded contract or damaged,
// picks bring value, he keeps his best and his starting quarterback unless a better one comes,
// he can afford the salaries he takes on, and the trade beats his reluctance both in value and
// in what it does to his depth. A mailed offer of his must still pass the ownership, reluctance
// and cap checks: the league may have moved on since he wrote it.
#include "personnel/TradeDlg.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

constexpr int kFrustrated = 200;  // reluctance above it ends all talk
constexpr int kFanFavourite = 79;  // popularity above it
constexpr int kMostLaterBonus = 12;  // minimum-salary units of later bonus shares
constexpr int kBackLoadedRise = 3;  // a later salary above 3 x this year's ...
constexpr int kBackLoadedBase = 8;  // ... when this year's is above 8 units ...
constexpr int kBackLoadedSteep = 7;  // ... or the later one above 7 x this year's
constexpr int kDamagedWeeks = 3;  // out longer than this
constexpr int kPickValueScale = 100;
constexpr int kExtraPickDiscount = 50;  // for each pick beyond the first the user gives
constexpr int kKeptFutureQuarterback = 39, kKeptStartingQuarterback = 29;  // ratings above these
constexpr int kQuarterback = 1;

const char* const kTradingError = "Trading Error";
const char* const kTradeRejected = "Trade Rejected";

// The shortfall messages of the value tests: the bands' upper ends, then the talent and the
// draft texts of each band.
struct ShortfallBand {
    int below;  // the band holds shortfalls below this
    const char* talent;
    const char* draft;
};
const ShortfallBand kValueBands[] = {
    {50, "You're extremely close to a fair offer in terms of talent. Your opponent wants just a little more in return.",
     "You're extremely close to a fair offer. Your opponent wants a slightly higher draft choice in return."},
    {100, "You're very close to a fair offer in terms of talent. Your opponent wants just a little more in return.",
     "You're very close to a fair offer. Your opponent wants a higher draft choice in return."},
    {200, "You're close to a fair offer in terms of talent. Your opponent wants more quality in return.",
     "You're close to a fair offer. Your opponent wants more draft choices, or a significantly higher choice, in "
     "return."},
    {500, "You're not very close to a good offer in terms of talent. Your opponent wants much more quality in return.",
     "You're not all that close to a good offer. Your opponent wants more draft choices, or significantly higher "
     "choices, in return."},
    {INT_MAX, "This trade does not bring enough talent in return, according to your opponent's scouting staff.",
     "You'll need to provide much more in the form of draft choices before your opponent will consider this offer."},
};
const ShortfallBand kStrengthBands[] = {
    {40,
     "You've made a fair offer, and you're very close to making a deal. Your opponent is concerned about the overall "
     "effect of the trade on his team.",
     "You've made a fair offer, and you're very close to making a deal. Your opponent would like a higher draft "
     "choice in order to complete this trade."},
    {80,
     "You've made a fair offer, and you're close to making a deal. Your opponent needs a little more strength in the "
     "talent you're offering.",
     "You've made a fair offer, and you're close to making a deal. Your opponent needs another decent draft pick, or "
     "a higher draft pick, to complete this trade."},
    {INT_MAX,
     "The quality of your offer is very good, but you're not close to a deal right now. Your opponent wants players "
     "who will have more of an impact on the team.",
     "The quality of your offer is very good, but you're not close to a deal right now. Your opponent is concerned "
     "about the effect of losing a player. It's possible more draft picks, or a replacement of lost players, will "
     "convince him."},
};

CTradeDlg::Verdict Refuse(const char* title, const std::string& text, bool notOwned = false) {
    CTradeDlg::Verdict v;
    v.title = title;
    v.text = text;
    v.notOwned = notOwned;
    return v;
}

CTradeDlg::Verdict Accept() {
    CTradeDlg::Verdict v;
    v.accepted = true;
    return v;
}

bool Holds(const int slots[CTradeDlg::kMaxItems], int value) {
    return value != CTradeDlg::kNone &&
        std::find(slots, slots + CTradeDlg::kMaxItems, value) != slots + CTradeDlg::kMaxItems;
}

}  // namespace

const char* CTradeDlg::ShortfallMessage(bool strength, long long shortfall, bool draft) {
    const ShortfallBand* bands = strength ? kStrengthBands : kValueBands;
    const size_t count = strength ? std::size(kStrengthBands) : std::size(kValueBands);
    size_t band = 0;
    while (band + 1 < count && shortfall >= bands[band].below) ++band;
    return draft ? bands[band].draft : bands[band].talent;
}

int CTradeDlg::DraftPointsAfterTrade(int team, const int gives[kMaxItems], const int receives[kMaxItems]) const {
    const LeagueState& state = *m_pBlocks->state;
    const int teams = Teams();
    int points = 0;
    for (int r = 1; r <= LeagueState::kRounds; ++r)
        for (int s = 1; s <= teams; ++s) {
            const int slotTeam = state.DraftOrder(0, s - 1);
            if (slotTeam < 0 || slotTeam >= TeamRecord::kTeams) continue;
            const int code = TradePick{0, r - 1, slotTeam}.Code();
            const bool owned = state.PickOwner(0, r - 1, slotTeam) == team;
            if ((owned && !Holds(gives, code)) || (!owned && Holds(receives, code)))
                points += CLeagueLogic::PickPointsAt(r, s);
        }
    return points;
}

CTradeDlg::Verdict CTradeDlg::EvaluateOffer(const std::vector<int>& userItems, const std::vector<int>& opponentItems) {
    const LeagueState& state = *m_pBlocks->state;
    const int players = Players();
    const int year = state.Year();
    const long long unit = state.MinimumSalaryUnit();
    const int user = m_nUserTeam, opponent = m_nOpponent;
    if (userItems.empty() || opponentItems.empty())
        return Refuse(kTradingError, "Both teams must give up players and/or draft choices in a trade.");

    // Each side's rows spread over its five slots by row position; every row is read.
    struct SideCount {
        int players = 0, picks = 0;
        bool owned = true;
    };
    auto spread = [&](const std::vector<int>& items, int team, int* playerSlots, int* pickSlots) {
        SideCount count;
        std::fill(playerSlots, playerSlots + kMaxItems, kNone);
        std::fill(pickSlots, pickSlots + kMaxItems, kNone);
        for (size_t i = 0; i < items.size(); ++i) {
            const int item = items[i];
            const bool slot = i < static_cast<size_t>(kMaxItems);
            if (item >= players) {
                ++count.picks;
                const TradePick pick = TradePick::FromCode(item - players);
                const bool mine = pick.Valid() && state.PickOwner(pick.yearsAhead, pick.round, pick.team) == team;
                if (mine && slot) pickSlots[i] = pick.Code();
                else count.owned = false;
            } else {
                ++count.players;
                const bool mine = item >= 0 && m_pBlocks->players[static_cast<size_t>(item)].Team() == team &&
                    m_pBlocks->players[static_cast<size_t>(item)].ContractYears() != 0;
                if (mine && slot) playerSlots[i] = item;
                else count.owned = false;
            }
        }
        return count;
    };
    const SideCount userCount = spread(userItems, user, m_anUserItems, m_anUserPicks);
    const SideCount opponentCount = spread(opponentItems, opponent, m_anOpponentItems, m_anOpponentPicks);
    if (!userCount.owned)
        return Refuse(kTradingError,
                      "Please don't try to trick the league by trading players or draft picks you don't own.", true);
    if (!opponentCount.owned)
        return Refuse(kTradingError,
                      "Please don't try to trick the league by trading for players or draft picks your opponent "
                      "doesn't own.",
                      true);

    const int reluctance = state.RequiredTradeValue(opponent);
    if (reluctance > kFrustrated)
        return Refuse(kTradeRejected,
                      "This particular general manager is frustrated with your refusal to follow through trade offers "
                      "you've made in the past. Please wait at least a season before contacting this team again.");

    // Cap room: a team may end over the cap only by a trade that does not lower its room.
    const int* up = m_anUserItems;
    const int* op = m_anOpponentItems;
    const int userAfter =
        m_logic.CapRoomAfterTrade(user, up[0], up[1], up[2], up[3], up[4], op[0], op[1], op[2], op[3], op[4]);
    const int userNow = m_logic.CapRoom(user);
    if (userAfter < 0 && static_cast<long long>(userNow) - userAfter >= 1)
        return Refuse(kTradingError, "You would exceed your salary cap if you made this trade.");
    const int opponentAfter =
        m_logic.CapRoomAfterTrade(opponent, op[0], op[1], op[2], op[3], op[4], up[0], up[1], up[2], up[3], up[4]);
    const int opponentNow = m_logic.CapRoom(opponent);
    const bool opponentLoses = static_cast<long long>(opponentNow) - opponentAfter >= 1;
    if (opponentAfter < 0 && opponentLoses)
        return Refuse(kTradingError, "Your oppponent would exceed the salary cap if he made this trade.");
    if (state.Phase() == kPhaseFreeAgency || state.Phase() == kPhaseAmateurDraft) {
        const long long points = DraftPointsAfterTrade(opponent, m_anOpponentPicks, m_anUserPicks);
        if (opponentAfter < points * unit && opponentLoses)
            return Refuse(kTradingError,
                          "Your opponent needs to leave salary cap room to sign players in the amateur draft.");
    }

    // A mailed offer is the opponent's own: once it still fits both caps and he still talks to
    // the user, he stands by it. His offers are priced at the edge of his own test, so the
    // user's margin tests below would turn nearly all of them down.
    if (m_bIncomingOffer) return Accept();

    for (int i = 0; i < kMaxItems; ++i) {
        if (op[i] != kNone) {
            const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(op[i])];
            long long later = 0;
            for (int k = 1; k < PlayerRecord::kContractYearCount; ++k) later += p.Bonus(k);
            if (p.Popularity() > kFanFavourite)
                return Refuse(kTradeRejected,
                              "Your opponent is unwilling to trade away a fan favorite. Attendence would suffer.");
            if (later > kMostLaterBonus * unit)
                return Refuse(kTradeRejected,
                              "Your opponent is unwilling to trade away a player who would cost a lot in dead cap "
                              "money in future seasons.");
        }
        if (up[i] != kNone) {
            const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(up[i])];
            if (p.YearLastContract() == year && p.YearJoined() == year)
                return Refuse(kTradeRejected, "Your opponent is unwilling to trade for someone you just signed.");
            const long long now = p.Salary(0);
            for (int k = 1; k < PlayerRecord::kContractYearCount; ++k) {
                const long long later = p.Salary(k);
                if (later > kBackLoadedRise * now && (now > kBackLoadedBase * unit || later > kBackLoadedSteep * now))
                    return Refuse(kTradeRejected,
                                  "Your opponent is unwilling to trade for a player with this type of back-loaded "
                                  "contract.");
            }
        }
    }

    // The picks' balance, in the opponent's favour when positive.
    long long balance = 0;
    int userPicks = 0;
    for (int i = 0; i < kMaxItems; ++i) {
        if (m_anUserPicks[i] != kNone) balance += m_logic.PickTradeValue(m_anUserPicks[i]), ++userPicks;
        if (m_anOpponentPicks[i] != kNone) balance -= m_logic.PickTradeValue(m_anOpponentPicks[i]);
    }
    long long pickPoints = balance / kPickValueScale;
    if (userPicks >= 2) pickPoints -= kExtraPickDiscount * (userPicks - 1);
    const bool picksOnly = userCount.players == 0 && opponentCount.players == 0;
    if (balance <= 0 && userCount.players == 0)
        return Refuse("Offer Rejected",
                      "Your opponent is unwilling to trade draft picks without adding value to the trade.");

    // The opponent's best quarterback by a rating goes only for a better one by the same rating.
    auto keepsQuarterback = [&](int (CLeagueLogic::*rating)(int, int) const, int threshold) {
        int best = kNone, bestRating = 0;
        for (int i = 0; i < players; ++i) {
            const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(i)];
            if (p.Team() != opponent || p.ContractYears() <= 0 || p.PositionGroup() != kQuarterback) continue;
            const int r = (m_logic.*rating)(opponent, i);
            if (best == kNone || r > bestRating) best = i, bestRating = r;
        }
        if (best == kNone || bestRating <= threshold || !Holds(op, best)) return true;
        for (int i = 0; i < kMaxItems; ++i)
            if (up[i] != kNone && m_pBlocks->players[static_cast<size_t>(up[i])].PositionGroup() == kQuarterback &&
                (m_logic.*rating)(opponent, up[i]) > bestRating)
                return true;
        return false;
    };
    if (!keepsQuarterback(&CLeagueLogic::ScoutedFutureRating, kKeptFutureQuarterback))
        return Refuse(kTradeRejected,
                      "Your opponent is unwilling to trade away its best quarterback without receiving a comparable "
                      "quarterback in return.");
    for (int i = 0; i < kMaxItems; ++i) {
        if (up[i] == kNone) continue;
        const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(up[i])];
        if (p.WeeksOut() > kDamagedWeeks || p.RosterStatus() >= kRosterSuspended)
            return Refuse(kTradeRejected, "Your opponent is unwilling to trade for damaged goods.");
    }
    if (!keepsQuarterback(&CLeagueLogic::ScoutedRating, kKeptStartingQuarterback))
        return Refuse(kTradeRejected,
                      "Your opponent is unwilling to trade away its first-string quarterback without receiving a "
                      "comparable quarterback in return.");

    // The salaries he would take on must be worth something to him.
    long long value = 0;
    std::vector<std::string> refused;
    for (int i = 0; i < kMaxItems; ++i) {
        if (up[i] == kNone) continue;
        const int v = m_logic.PlayerTradeValue(opponent, up[i]);
        value += v;
        if (v < 1) refused.push_back(PlayerListName(up[i]));
    }
    if (!refused.empty()) {
        std::string text = "Your opponent is unwilling to take on the salary of the following player";
        text += refused.size() > 1 ? "s: " : ": ";
        for (size_t k = 0; k < refused.size(); ++k) text += (k > 0 ? ", " : "") + refused[k];
        return Refuse(kTradeRejected, text + ".");
    }
    for (int i = 0; i < kMaxItems; ++i)
        if (op[i] != kNone) value -= m_logic.PlayerTradeValue(opponent, op[i]);

    if (!picksOnly) {
        const bool draft = pickPoints >= 1;
        const long long talent = value + pickPoints;
        if (talent <= reluctance) return Refuse(kTradeRejected, ShortfallMessage(false, reluctance - talent, draft));
        const long long strength = CComputerManager(m_logic).PlayerValueToTeam(opponent, up, op) + pickPoints / 3;
        if (strength <= reluctance) return Refuse(kTradeRejected, ShortfallMessage(true, reluctance - strength, draft));
    }
    return Accept();
}

void CTradeDlg::OnOfferTrade() {
    if (!GetDlgItem(IDC_OFFER_TRADE)->IsWindowEnabled()) return;
    const bool incoming = m_bIncomingOffer;
    const Verdict verdict = EvaluateOffer(TradeItems(kUser), TradeItems(kOpponent));
    if (!verdict.accepted) {
        m_logic.ShowMessage(verdict.text.c_str(), verdict.title.c_str(), 0);
        // A mailed offer that fails its checks now is answered by the refusal and its mail goes:
        // the league has moved on since he wrote it, and pressing again would only refuse again.
        if (incoming) m_bOfferAnswered = true;
        return;
    }
    ExecuteTrade(m_anUserItems, m_anOpponentItems, m_anUserPicks, m_anOpponentPicks);
    if (incoming) m_bOfferAnswered = true;
}
