#pragma once
// A small league for the contract rules: 32 empty teams, a cap of $75,000,000 (minimum salary
// $250,000 for a rookie), the user's team 3, and players added one at a time. Every player has
// agent 7, whose clients all play for the user's team, so the agent's team factor is the
// highest and an offer's first-season demand does not move between submits.
#include <string>
#include <vector>

#include "controls/MessageDlg.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "personnel/ContractOffer.h"
#include "personnel/FreeAgencyWeek.h"
#include "platform/Headless.h"

struct ContractLeague {
    static constexpr int kUser = 3;
    static constexpr int kYes = 1036;  // the message dialog's buttons
    static constexpr int kNo = 1037;

    LeagueBlocks blocks;
    CLeagueLogic logic;

    ContractLeague() {
        headless::Reset();
        blocks.NewGame();
        LeagueState& ls = *blocks.state;
        ls.SetYear(2005);
        ls.SetPhase(kPhaseBeforeTrainingCamp);
        ls.SetTeamCount(32);
        ls.SetSalaryCap(750);
        ls.SetMinimumSalaryUnit(25);
        ls.SetUserTeam(kUser);
        ls.SetDifficulty(1);
        // Two clients of agent 7 on the user's team.
        Add(kUser, 5, 6);
        Add(kUser, 5, 6);
    }

    // A player of a team (99 a free agent) with a group and experience; one contract year at
    // the minimum for a player on a team.
    int Add(int team, int group, int experience) {
        PlayerRecord p{};
        p.Clear();
        p.SetId(static_cast<int>(blocks.players.size()) + 1);
        p.SetTeam(team);
        p.SetPositionGroup(group);
        p.SetPosition(group);
        p.SetExperience(experience);
        p.SetAgent(7);
        p.SetNegotiatingLevel(100);
        p.SetQuarterbackIndex(-1);
        p.SetOfferIndex(-1);
        p.SetOverall(450);
        if (team != kTeamFreeAgent) {
            p.SetContractYears(1);
            p.SetSalary(0, 30);
            p.SetYearLastContract(2003);
            p.SetUniformNumber(80 + static_cast<int>(blocks.players.size()));
        }
        LastNameSlot last{};
        last.Set(("Last" + std::to_string(blocks.players.size())).c_str());
        FirstNameSlot first{};
        first.Set("First");
        p.SetLastNameLength(last.Length());
        p.SetFirstNameLength(first.Length());
        blocks.AppendPlayers({p}, {last}, {first}, {});
        logic.Attach(blocks);
        return static_cast<int>(blocks.players.size()) - 1;
    }

    PlayerRecord& P(int i) { return blocks.players[static_cast<size_t>(i)]; }
    LeagueState& State() { return *blocks.state; }

    // The offer for a player with its room computed and the demand set to D1 = D2 = `demand`,
    // a demanded length and yearly value; the working offer is bonus, then the salaries.
    CContractOffer MakeOffer(int player, std::vector<int> amounts, int demand = 1000, int demandYears = 5) {
        CContractOffer offer(blocks, logic, player);
        offer.ComputeRoom();
        offer.ResetToDemand();
        offer.demandFirst = offer.demandLater = offer.demandYearly = demand;
        offer.demandYears = demandYears;
        for (int k = 0; k < CContractOffer::kWords; ++k)
            offer.offer[k] = k < static_cast<int>(amounts.size()) ? amounts[static_cast<size_t>(k)] : 0;
        return offer;
    }

    // The last message shown.
    static headless::ShownMessage LastMessage() {
        const auto& shown = headless::Messages();
        return shown.empty() ? headless::ShownMessage{} : shown.back();
    }
};
