/*
 * Runs the trade dialog modally over the league blocks: the opening's values go in before DoModal,
 * and the two answers are read back from the dialog once it closes. With no league loaded nothing
 * opens and both answers stay false.
 */
#include "app/TradeScreen.h"

#include <cstring>

#include "app/PlayerReportScreens.h"
#include "app/ScreenTeams.h"
#include "app/RosterScreens.h"
#include "personnel/TradeDlg.h"

namespace {
constexpr int kCurrentRosters = 1;  // the recommendations' source
}  // namespace

TradeScreenOutcome OpenTradeScreen(LeagueBlocks& blocks, ColorScheme* colors, const TradeScreenOpening& opening) {
    TradeScreenOutcome outcome;
    if (!blocks.LeagueLoaded()) return outcome;
    CTradeDlg dlg;
    dlg.m_pBlocks = &blocks;
    dlg.m_pColors = colors;
    GiveTeams(blocks, dlg);
    const int user = blocks.state->UserTeam();
    dlg.m_nUserTeam = user;
    // With opponent -1, user team 0 meets team 1, and user team 5 meets team 0.
    dlg.m_nOpponent = opening.opponent >= 0 ? opening.opponent : (user == 0 ? 1 : 0);
    dlg.m_bIncomingOffer = opening.incomingOffer;
    // The size comes from the dialog's array, which must therefore match the opening's five ints.
    std::memcpy(dlg.m_anUserItems, opening.userItems, sizeof dlg.m_anUserItems);
    std::memcpy(dlg.m_anOpponentItems, opening.opponentItems, sizeof dlg.m_anOpponentItems);
    dlg.m_openPlayerReport = [&blocks](const std::vector<int>& players, int position) {
        return OpenPlayerReport(blocks, players, position).rosterChanged;
    };
    dlg.m_openRecommendations = [&blocks] {
        return OpenScoutingRecommendations(blocks, kCurrentRosters).rosterChanged;
    };
    dlg.DoModal();
    outcome.offerAnswered = dlg.m_bOfferAnswered;
    outcome.tradeMade = dlg.m_bTradeMade;
    return outcome;
}
