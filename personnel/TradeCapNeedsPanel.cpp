// The cap and needs panel of each side of the trade screen: the team's room under the cap, what
// its picks of the coming draft will cost while that draft is near (free agency and the draft),
// the estimated effect of the trade being put together on its cap, split into the players and
// the picks, and its three biggest needs as its own scouts see them. A positive effect means the
// team commits more money; a pick's cost is its rookie's expected cap figure, in points of the
// minimum-salary unit by round and place in the draft order.
#include "personnel/TradeDlg.h"

#include <algorithm>
#include <cstdint>

#include "personnel/TeamCapNeedsDlg.h"

namespace {

constexpr int kUnknownSlot = 20;  // the place of a team missing from the draft order

// By need group 0-13 (the starting need k, the backup need 14 + k); each begins with its blank.
const char* const kNeedNames[TeamNeedsTable::kUnits] = {
    " quarterback",   " running back",     " fullback",          " tight end",
    " wide receiver", " center",           " offensive guard",   " offensive tackle",
    " defensive end", " defensive tackle", " inside linebacker", " outside linebacker",
    " cornerback",    " safety",
};
const char* const kNeedRows[3] = {"Biggest Need", "Second Need", "Third Need"};

bool DraftNear(int phase) { return phase == kPhaseFreeAgency || phase == kPhaseAmateurDraft; }

}  // namespace

std::string CTradeDlg::NeedText(int need) {
    if (need < 0 || need >= TeamNeedsTable::kScores) return "";
    if (need < TeamNeedsTable::kUnits) return std::string("starting") + kNeedNames[need];
    return std::string("backup") + kNeedNames[need - TeamNeedsTable::kUnits];
}

int CTradeDlg::PickCapCost(int code) const {
    const int round = code / 100 % 10 + 1;
    const int slot = DraftSlot(code % 100);
    return CLeagueLogic::PickPointsAt(round, slot > 0 ? slot : kUnknownSlot);
}

int CTradeDlg::DraftCapPoints(int team) const {
    const int none[kMaxItems] = {kNone, kNone, kNone, kNone, kNone};
    return DraftPointsAfterTrade(team, none, none);
}

const char* CTradeDlg::MoneyText(int amount) {
    CopyToSlot(m_szMoney, sizeof m_szMoney, m_logic.FormatMoney(amount));
    return m_szMoney;
}

void CTradeDlg::BuildCapPanels(const std::vector<int>& userItems, const std::vector<int>& opponentItems,
                               std::vector<PanelRow> panels[kSides]) {
    const LeagueState& state = *m_pBlocks->state;
    const int players = Players();
    const int unit = state.MinimumSalaryUnit();
    const bool draftNear = DraftNear(state.Phase());
    if (!m_pNeeds) m_pNeeds = std::make_unique<TeamNeedsTable>();
    CComputerManager(m_logic).ComputeTeamNeeds(*m_pNeeds);

    const std::vector<int>* items[kSides] = {&userItems, &opponentItems};
    int out[kSides][kMaxItems];
    long long pickEffect[kSides] = {};
    for (int side = 0; side < kSides; ++side) {
        const int team = SideTeam(side), other = 1 - side;
        std::fill(out[side], out[side] + kMaxItems, kNone);
        for (size_t i = 0; i < items[side]->size() && i < static_cast<size_t>(kMaxItems); ++i) {
            const int item = (*items[side])[i];
            if (item >= 0 && item < players) {
                const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(item)];
                if (p.Team() == team && p.ContractYears() != 0) out[side][i] = item;
            } else if (item >= players && draftNear) {
                const TradePick pick = TradePick::FromCode(item - players);
                if (!pick.Valid() || pick.yearsAhead != 0 || state.PickOwner(0, pick.round, pick.team) != team)
                    continue;
                const long long cost = static_cast<long long>(PickCapCost(pick.Code())) * unit;
                pickEffect[side] -= cost;
                pickEffect[other] += cost;
            }
        }
    }
    const bool trading = !userItems.empty() || !opponentItems.empty();
    for (int side = 0; side < kSides; ++side) {
        const int team = SideTeam(side);
        const int* mine = out[side];
        const int* theirs = out[1 - side];
        std::vector<PanelRow>& rows = panels[side];
        rows.clear();
        const int room = m_logic.CapRoom(team);
        rows.push_back({"Room Under Cap", MoneyText(room), kRoomIcon});
        if (draftNear) rows.push_back({"Est. Draft Cap Cost", MoneyText(DraftCapPoints(team) * unit), kRoomIcon});
        if (trading) {
            const int after = m_logic.CapRoomAfterTrade(team, mine[0], mine[1], mine[2], mine[3], mine[4], theirs[0],
                                                        theirs[1], theirs[2], theirs[3], theirs[4]);
            const long long playerEffect = static_cast<long long>(room) - after;
            auto money = [this](long long amount) {
                return std::string(MoneyText(static_cast<int>(std::clamp<long long>(amount, INT32_MIN, INT32_MAX))));
            };
            rows.push_back({"Est. Cap Effect of Trade", money(playerEffect + pickEffect[side]), kRoomIcon});
            rows.push_back({"Est. Effect of Players", money(playerEffect), kRoomIcon});
            rows.push_back({"Est. Draft Pick Effect", money(pickEffect[side]), kRoomIcon});
        }
        int need[3];
        CTeamCapNeedsDlg::BiggestNeeds(m_pNeeds->score[team], need);
        for (int k = 0; k < 3; ++k) rows.push_back({kNeedRows[k], NeedText(need[k]), kNeedIcon});
    }
}

void CTradeDlg::RefreshCapPanel() {
    std::vector<PanelRow> panels[kSides];
    BuildCapPanels(TradeItems(kUser), TradeItems(kOpponent), panels);
    for (int side = 0; side < kSides; ++side) {
        CMarrList& list = m_lstPanel[side];
        list.DeleteAllItems();
        int row = 0;
        for (const PanelRow& r : panels[side]) {
            const int item = list.InsertItem(row, r.label.c_str(), r.image);
            list.SetItemData(item, static_cast<DWORD_PTR>(row));
            list.SetItemText(item, 1, r.value);
            ++row;
        }
        list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
        list.UpdateStripeBackground();
    }
}
