#pragma once
// A league built from the shipped install data, a year on, in the preseason, with the cap
// doubled so that no trade breaks it unless a test arranges it, nobody reluctant yet, an empty
// transaction log, and the
// trade screen bound to it: the user's team 3 against team 5.
#include <cstring>
#include <string>
#include <vector>

#include "personnel/DraftLeague.h"
#include "personnel/TradeDlg.h"

struct TradeLeague : DraftLeague {
    static constexpr int kUser = 3, kOpponent = 5;
    static constexpr int kYes = 1036, kNo = 1037;  // the message dialog's buttons

    CTradeDlg dlg;

    TradeLeague() : DraftLeague(5, kUser) {
        if (!ok) return;
        State().SetPhase(kPhasePreseason);
        State().SetStage(kStageFirstExhibition);
        State().SetSalaryCap(State().SalaryCap() * 2);
        for (int t = 0; t < 32; ++t) State().SetRequiredTradeValue(t, 0);
        for (int i = 0; i < LeagueState::kTransactions; ++i) State().Transaction(i).Clear();
        dlg.m_pBlocks = &B();
        dlg.m_pColors = B().colours.get();
        for (int t = 0; t < 32; ++t) {
            std::strncpy(dlg.m_szTeamName[t], B().settings->Nickname(t), sizeof dlg.m_szTeamName[t] - 1);
            dlg.m_anTeamCity[t] = B().teams[static_cast<size_t>(t)].City();
        }
        dlg.m_nUserTeam = kUser;
        dlg.m_nOpponent = kOpponent;
        dlg.BindLeague();
    }

    int Unit() { return State().MinimumSalaryUnit(); }
    // The trade item of a pick.
    int Pick(int ahead, int round, int team) const { return Players() + TradePick{ahead, round, team}.Code(); }
    // The team's players under contract of a group, in player order.
    std::vector<int> Under(int team, int group) {
        std::vector<int> out;
        for (int i = 0; i < Players(); ++i)
            if (P(i).Team() == team && P(i).ContractYears() > 0 && P(i).PositionGroup() == group) out.push_back(i);
        return out;
    }
    // A player made plain for a trade: healthy, active, not popular, no bonus, signed long ago.
    int Plain(int player) {
        PlayerRecord& p = P(player);
        p.SetPopularity(40);
        p.SetWeeksOut(0);
        p.SetRosterStatus(kRosterActive);
        p.SetYearLastContract(State().Year() - 3);
        p.SetYearJoined(State().Year() - 3);
        for (int k = 0; k < PlayerRecord::kContractYearCount; ++k) p.SetBonus(k, 0);
        if (p.ContractYears() < 2) p.SetContractYears(2), p.SetSalary(1, p.Salary(0));
        return player;
    }
    // The user's player the opponent values most, outside the quarterbacks.
    int UsersBest() {
        int best = -1, bestValue = 0;
        for (int i = 0; i < Players(); ++i) {
            if (P(i).Team() != kUser || P(i).ContractYears() <= 0 || P(i).PositionGroup() == kGroupQB) continue;
            const int v = Logic().PlayerTradeValue(kOpponent, i);
            if (best < 0 || v > bestValue) best = i, bestValue = v;
        }
        return best;
    }
    // The opponent's player it values least, outside the quarterbacks.
    int OpponentsLeast() {
        int least = -1, leastValue = 0;
        for (int i = 0; i < Players(); ++i) {
            if (P(i).Team() != kOpponent || P(i).ContractYears() <= 0 || P(i).PositionGroup() == kGroupQB) continue;
            const int v = Logic().PlayerTradeValue(kOpponent, i);
            if (least < 0 || v < leastValue) least = i, leastValue = v;
        }
        return least;
    }
    CTradeDlg::Verdict Judge(const std::vector<int>& user, const std::vector<int>& opponent) {
        return dlg.EvaluateOffer(user, opponent);
    }
    int Entries(int kind) const {
        int n = 0;
        for (int i = 0; i < LeagueState::kTransactions; ++i) n += league.blocks.state->Transaction(i).Kind() == kind;
        return n;
    }
};

#define REQUIRE_TRADE_LEAGUE(L) \
    if (!(L).ok) GTEST_SKIP() << (L).error
