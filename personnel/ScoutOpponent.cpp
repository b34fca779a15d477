// The scout's view of the opponent: group by group, the opponent's most valuable player is set
// against the user's own depth there, and the players who would improve the user's team the most
// are named, three at most. A player is worth naming when his value to the opponent is more than
// twice what the user has at his group: the user's best player, or his second best where a team
// starts two or more (receivers, guards, tackles and the defence). It changes nothing.
#include "personnel/TradeDlg.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kGroups = 16;
constexpr int kRecommendations = 3;
// Groups whose reference is the user's second-best player: they start two or more.
constexpr std::array<bool, kGroups + 1> kTwoStarters = {false, false, false, false, false, true, false, true, true,
                                                        false, false, true,  true,  true,  true, true,  true};

}  // namespace

std::pair<std::string, std::string> CTradeDlg::ScoutOpponentAdvice() const {
    const int players = Players();
    const int user = m_nUserTeam, opponent = m_nOpponent;
    // The user's two best values above 0 by group, and the opponent's best player by group.
    int first[kGroups + 1] = {}, second[kGroups + 1] = {};
    int best[kGroups + 1], bestValue[kGroups + 1] = {};
    std::fill(std::begin(best), std::end(best), kNone);
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(i)];
        const int g = p.PositionGroup();
        if (p.ContractYears() <= 0 || g < 1 || g > kGroups) continue;
        if (p.Team() == user) {
            const int v = m_logic.PlayerTradeValue(user, i);
            if (v <= 0) continue;
            if (v > first[g]) second[g] = first[g], first[g] = v;
            else if (v > second[g]) second[g] = v;
        } else if (p.Team() == opponent) {
            const int v = m_logic.PlayerTradeValue(opponent, i);
            if (v > 0 && v > bestValue[g]) best[g] = i, bestValue[g] = v;
        }
    }
    long long margin[kGroups + 1] = {};
    for (int g = 1; g <= kGroups; ++g)
        margin[g] = bestValue[g] - 2LL * (kTwoStarters[static_cast<size_t>(g)] ? second[g] : first[g]);

    std::vector<int> named;
    bool taken[kGroups + 1] = {};
    for (int k = 0; k < kRecommendations; ++k) {
        int pick = 0;
        for (int g = 1; g <= kGroups; ++g)
            if (!taken[g] && best[g] != kNone && margin[g] > 0 && (pick == 0 || margin[g] > margin[pick])) pick = g;
        if (pick == 0) break;
        taken[pick] = true;
        named.push_back(best[pick]);
    }
    if (named.empty())
        return {"No Trade Recommendation",
                "Your scout believes there are no players on this team worth trading for at this time."};

    auto name = [this](int i) {
        const size_t p = static_cast<size_t>(i);
        const PlayerRecord& player = m_pBlocks->players[p];
        return std::string(CLeagueLogic::GroupAbbrev(player.PositionGroup())) + " " + m_pBlocks->firstNames[p].c_str() +
            " " + m_pBlocks->lastNames[p].c_str() + (player.Junior() == 1 ? " Jr." : "");
    };
    std::string text = "Your scout believes " + name(named[0]);
    if (named.size() == 3)
        text +=
            ", " + name(named[1]) + " and " + name(named[2]) + " are the top players worth trading for on this team.";
    else if (named.size() == 2)
        text += " and " + name(named[1]) + " are the top two players worth trading for on this team.";
    else text += " is the only player worth trading for on this team.";
    return {"Trade Recommendation", text};
}
