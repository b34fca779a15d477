#pragma once
// The computer general managers' trades. A trade is built one way: the proposing club asks its
// partner for the player of the position group it needs most and offers a surplus player of its
// own, a draft pick of the coming draft, or both: the most generous package its own test still
// accepts. Between two computer clubs the trade is made at once when the partner's test accepts
// it too; to the user it goes as a "Trade Offer" mail, which he answers on the trade screen.
// Works through a rules object whose block pointers the caller has filled; every move is logged.
#include "league/LeagueLogic.h"

class CComputerTrades {
public:
    explicit CComputerTrades(CLeagueLogic& logic) : m_logic(logic) {}

    static constexpr int kNone = -1;
    // The answers of a club's test of a trade.
    enum TradeCheck { kAcceptable = 0, kRefusedOnValue = 1, kRefusedOnTerms = 2 };
    // The player of this rank in a position group 1-16 is the one a club offers and asks for.
    static int DepthCount(int group);

    // Every computer club proposes one trade to another computer club, each to a partner drawn
    // for it alone.
    void AiTradeRound();
    // One computer club drawn at random mails the user one offer.
    void AiTradeOfferToUser();
    // Every computer club without a quarterback its scouts rate above 30 tries up to eight clubs
    // for one.
    void AiQuarterbackTrades();
    // The trades as training camp ends and as free agency begins: rounds among the computer
    // clubs, then offers to the user.
    void RunTradeRounds(int rounds, int offersToUser);

    // One proposal of `team` to `partner`: 0 when a trade was made, an offer mailed or withheld as
    // a duplicate of one in the inbox; 1 when no proposal came about or the partner refused.
    // quarterbackMode 1 asks for a quarterback and eases both tests; toUser 1 mails the offer.
    int ProposeTrade(int team, int partner, int quarterbackMode, int toUser);
    // The club's test of a trade in which it gives playerOut and pickOut and receives playerIn and
    // pickIn (kNone for none; picks as pick codes of the coming draft, round index x 100 + the
    // team whose slot it is). Changes nothing.
    int CheckTradeForTeam(int team, int playerOut, int playerIn, int pickOut, int pickIn, int quarterbackMode);
    // The player the club offers: the one at the depth count of its deepest group, or kNone.
    int ChooseTradeSurplusPlayer(int team);
    // The partner's player of the group the club asks for, as the club's scouts rank them, or kNone.
    int ChooseTradeTarget(int team, int group, int partner);
    // On the team, under contract with normal status, healthy, and without large bonus shares
    // still to charge.
    bool Tradable(int player, int team) const;

    // The moves of every trade, the computer clubs' and the user's alike.
    // Moving a player from one club to another by trade: a new number, the giving club charged
    // his bonus shares as dead money, his bonus shares cleared, the log entry.
    void MovePlayer(int player, int from, int to);
    // A pick handed over by trade, with the log entry. The pick code is years ahead x 1000 +
    // round index x 100 + the team whose slot it is (years ahead 0 the coming draft, 1 and 2 the
    // two after it).
    void MovePick(int pickCode, int from, int to);

    // Whether the coming draft is next league year's: before free agency's year has begun (the
    // season and its end) and once this year's draft is over (training camp).
    static bool DraftIsNextYear(int phase);
    // The year of the draft `yearsAhead` drafts after the coming one. Every screen and log entry
    // that names a draft's year asks here.
    static int PickYear(const LeagueState& state, int yearsAhead = 0);
    int PickYear() const { return PickYear(*m_logic.m_pLeagueState); }

private:
    int BestQuarterback(int team) const;
    // The pick's name by round and slot, as the rookie-reserve count takes it (kNone for none).
    int SlotCode(int pickCode) const;
    bool OfferAlreadyMailed(int team, int player) const;
    void MailOffer(int team, int want, int player, int pick);

    CLeagueLogic& m_logic;
};
