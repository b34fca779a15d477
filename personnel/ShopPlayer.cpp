// Shopping a player: without making an offer, the user asks the other general managers which of
// them would want one of his players. A team is interested when the player is worth more to it
// than its reluctance to deal with the user by a margin, both in trade value and in what he adds
// to its depth; its interest is the sum of the two, in steps of 50. A player out for a month
// interests nobody. The league answers twelve such questions a league year and refuses the rest.
#include "personnel/ShopPlayerDlg.h"
#include "personnel/TradeDlg.h"

namespace {
constexpr int kAnsweredInquiries = 12;
constexpr int kInterestMargin = 50;  // above the team's reluctance
constexpr int kInterestStep = 50;
constexpr int kInjuredWeeks = 3;  // out longer than this: nobody asks
}  // namespace

bool CTradeDlg::ShopInterest::Any() const {
    for (int v : interest)
        if (v > 0) return true;
    return false;
}

CTradeDlg::ShopInterest CTradeDlg::ShopPlayerInterest(int player) {
    const LeagueState& state = *m_pBlocks->state;
    ShopInterest shop;
    const int user = m_nUserTeam;
    const int effect =
        m_logic.CapRoomAfterTrade(user, player, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone) -
        m_logic.CapRoom(user);
    shop.effect = effect >= 0 ? std::string("Increase by ") + MoneyText(effect)
                              : std::string("Decrease by ") + MoneyText(-effect);

    const bool draftNear = state.Phase() == kPhaseFreeAgency || state.Phase() == kPhaseAmateurDraft;
    const bool injured = m_pBlocks->players[static_cast<size_t>(player)].WeeksOut() > kInjuredWeeks;
    CComputerManager manager(m_logic);
    const int teams = Teams();
    for (int t = 0; t < teams; ++t) {
        long long interest = t == user ? 0 : 1;
        long long room =
            m_logic.CapRoomAfterTrade(t, kNone, kNone, kNone, kNone, kNone, player, kNone, kNone, kNone, kNone);
        if (draftNear) room -= static_cast<long long>(DraftCapPoints(t)) * state.MinimumSalaryUnit();
        shop.overCap[t] = room < 0;
        if (injured) interest = 0;
        const long long wanted = static_cast<long long>(state.RequiredTradeValue(t)) + kInterestMargin;
        const int value = m_logic.PlayerTradeValue(t, player);
        interest = value < wanted || interest == 0 ? 0 : interest + value;
        const int fit = manager.PlayerValueToTeam(t, player);
        interest = fit >= wanted && interest != 0 ? interest + fit : 0;
        if (interest > 0) interest = (interest + kInterestStep) / kInterestStep;
        shop.interest[t] = static_cast<int>(std::min<long long>(interest, INT32_MAX));
    }
    return shop;
}

void CTradeDlg::OnShopPlayer() {
    const int player = m_nSelected[kUser];
    if (player == kNone || IsPickItem(player)) return;
    LeagueState& state = *m_pBlocks->state;
    state.SetShopInquiries(state.ShopInquiries() + 1);
    if (state.ShopInquiries() > kAnsweredInquiries) {
        m_logic.ShowMessage(
            "The other general managers have grown tired of all these requests for information. Sure, "
            "some of them may be interested in your player, but they're not saying any more until you "
            "make a specific offer.",
            "Ask Again Next Year", 0);
        return;
    }
    const ShopInterest shop = ShopPlayerInterest(player);
    if (!shop.Any()) {
        m_logic.ShowMessage("No general manager has expressed significant interest in this player",
                            "No Team Interested", 0);
        return;
    }
    CShopPlayerDlg dlg;
    dlg.m_pColors = m_pColors;
    dlg.m_strPlayer = m_rowNames[static_cast<size_t>(player)];
    dlg.m_strEffect = shop.effect;
    dlg.m_nTeams = Teams();
    for (int t = 0; t < dlg.m_nTeams; ++t) {
        dlg.m_strTeam[t] = TeamDisplayText(t) + (shop.overCap[t] ? "*" : "");
        dlg.m_anInterest[t] = shop.interest[t];
    }
    dlg.DoModal();
}
