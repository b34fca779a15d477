#pragma once
// A league built by the New Game command from the shipped install data, brought to the day
// before free agency as an off-season would leave it: a year on, every contract a season
// shorter (contracts that ran out leave their players as unrestricted free agents of their old
// clubs), a fresh season record and an empty transaction log, phase "Before Free Agency".
#include <string>

#include "tools/autoplay/AutoplayLeague.h"

struct OffseasonLeague {
    AutoplayLeague league;
    std::string error;
    bool ok = false;

    explicit OffseasonLeague(unsigned seed = 11, int userTeam = 3) {
        AutoplayLeagueChoices choices;
        choices.seed = seed;
        choices.userTeam = userTeam;
        ok = league.Build(choices, error);
        if (ok) MoveToFreeAgency();
    }

    LeagueBlocks& B() { return league.blocks; }
    CLeagueLogic& Logic() { return league.logic; }
    LeagueState& State() { return *league.blocks.state; }
    PlayerRecord& P(int i) { return league.blocks.players[static_cast<size_t>(i)]; }
    int Players() const { return league.blocks.counts->Players(); }

    void MoveToFreeAgency() {
        LeagueBlocks& b = league.blocks;
        LeagueState& ls = *b.state;
        ls.SetYear(ls.Year() + 1);
        ls.SetPhase(kPhaseBeforeFreeAgency);
        ls.SetStage(1);
        ls.SetSubStage(1);
        for (int i = 0; i < LeagueState::kTransactions; ++i) ls.Transaction(i).Clear();
        b.InsertNewSeasonHistory();
        league.logic.Attach(b);
        for (int i = 0; i < Players(); ++i) {
            PlayerRecord& p = P(i);
            if (p.IsRetired()) continue;
            if (p.ContractYears() < 2) {
                p.SetContractYears(0);
                for (int k = 0; k < PlayerRecord::kContractYearCount; ++k)
                    p.SetSalary(k, 0), p.SetBonus(k, 0), p.SetClause(k, 0);
            } else {
                for (int k = 0; k < PlayerRecord::kContractYearCount - 1; ++k) {
                    p.SetSalary(k, p.Salary(k + 1));
                    p.SetBonus(k, p.Bonus(k + 1));
                    p.SetClause(k, p.Clause(k + 1));
                }
                p.SetSalary(6, 0), p.SetBonus(6, 0), p.SetClause(6, 0);
                p.SetContractYears(p.ContractYears() - 1);
            }
            if (p.Designation() == 2) p.SetDesignation(0);
            if (p.ContractYears() == 0 && p.Team() <= kTeamDraftPool) p.SetDesignation(1);
            p.SetRosterStatus(kRosterActive);
            p.SetExperience(p.Experience() + 1);
        }
    }
};
