// A trade the opposing general manager accepted is made once the user confirms it: the picks
// change owners first, then the players change teams, each move with its log entry and the
// giving team charged the bonus money it had spread over the player's contract. The moves are the
// ones every trade of the league makes. Backing out at the last question costs goodwill: the
// opponent grows more reluctant to deal with the user.
#include "personnel/TradeDlg.h"

#include "ai/ComputerTrades.h"

namespace {
constexpr int kLeastAnnoyance = 30, kMostAnnoyance = 60;  // reluctance added by a refusal
}  // namespace

void CTradeDlg::ExecuteTrade(const int userPlayers[kMaxItems], const int opponentPlayers[kMaxItems],
                             const int userPicks[kMaxItems], const int opponentPicks[kMaxItems]) {
    if (m_logic.ShowMessage("The trade offer is accepted. Please select the YES button to finalize the deal.",
                            "Trade Accepted", 1) != 1) {
        DeclineTrade();
        return;
    }
    MakeTradeMoves(userPlayers, opponentPlayers, userPicks, opponentPicks);
    m_bTradeMade = true;
    AfterTrade();
}

void CTradeDlg::DeclineTrade() {
    LeagueState& state = *m_pBlocks->state;
    state.SetRequiredTradeValue(
        m_nOpponent,
        state.RequiredTradeValue(m_nOpponent) + CLeagueLogic::RandomRange(kLeastAnnoyance, kMostAnnoyance));
}

void CTradeDlg::MakeTradeMoves(const int userPlayers[kMaxItems], const int opponentPlayers[kMaxItems],
                               const int userPicks[kMaxItems], const int opponentPicks[kMaxItems]) {
    CComputerTrades moves(m_logic);
    const int user = m_nUserTeam, opponent = m_nOpponent;
    for (int i = 0; i < kMaxItems; ++i)
        if (userPicks[i] != kNone) moves.MovePick(userPicks[i], user, opponent);
    for (int i = 0; i < kMaxItems; ++i)
        if (opponentPicks[i] != kNone) moves.MovePick(opponentPicks[i], opponent, user);
    for (int i = 0; i < kMaxItems; ++i)
        if (userPlayers[i] != kNone) moves.MovePlayer(userPlayers[i], user, opponent);
    for (int i = 0; i < kMaxItems; ++i)
        if (opponentPlayers[i] != kNone) moves.MovePlayer(opponentPlayers[i], opponent, user);
}
