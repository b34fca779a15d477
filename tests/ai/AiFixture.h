#pragma once
// A league of 32 teams built in code for the coaching and roster tests: generated players on
// every team (the group mix of a new league) and a pool of free agents, a scout per team, a
// few injury types and a 26-week schedule, with the rules object attached. Players are made by
// the league's own generation rules (rating bands, overall ratings, body measures).
#include "ScratchDir.h"
#include "ai/ComputerCoach.h"
#include "ai/ComputerManager.h"
#include "ai/DepthChartWords.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/Random.h"

#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

struct AiLeague {
    // Players a team starts with, by group 1-16 (the 53 of a full roster).
    static constexpr int kRoster[17] = {0, 3, 4, 2, 3, 5, 2, 4, 4, 1, 1, 4, 4, 3, 4, 5, 4};
    static constexpr int kFreeAgentsPerGroup = 20;

    enum InjuryKind { kMinor = 1, kSerious = 2 };

    LeagueBlocks blocks;
    CLeagueLogic logic;
    ScratchDir scratch;
    std::string folder;

    explicit AiLeague(unsigned seed = 7, int freeAgentsPerGroup = kFreeAgentsPerGroup) {
        SeedRandom(seed);
        folder = scratch.path;
        blocks.NewGame();
        LeagueState& ls = *blocks.state;
        ls.SetYear(2004);
        ls.SetPhase(kPhasePreseason);
        ls.SetStage(kStageFirstExhibition);
        ls.SetSalaryCap(750);
        ls.SetMinimumSalaryUnit(25);
        ls.SetUserTeam(0);
        blocks.settings->SetPath(UniverseSettings::kInstallFolder, folder);
        blocks.settings->SetPath(UniverseSettings::kUniverseFolder, folder);
        logic.Attach(blocks);

        // Injury types: a knock that lets a player play on, and one that keeps him out.
        InjuryType minor{};
        minor.Clear();
        minor.SetCondition(90);
        minor.SetCannotPlayAt(50);
        InjuryType serious{};
        serious.Clear();
        serious.SetCondition(0);
        serious.SetCannotPlayAt(90);
        blocks.injuryTypes = {minor, serious};
        blocks.injuryNames.assign(2, InjuryNameSlot{});
        blocks.counts->SetInjuryTypes(2);

        for (int t = 0; t < 32; ++t) {
            TeamRecord& team = blocks.teams[t];
            team.Clear();
            team.SetFourThreeFront(CLeagueLogic::RandomRange(0, 1));
            for (int k = 0; k < 4; ++k) team.SetQbStylePreference(k, CLeagueLogic::RandomRange(0, 2));
            team.SetInjuredPlayerUse(50);
        }
        BuildSchedule();

        std::vector<PlayerRecord> players;
        std::vector<LastNameSlot> last;
        std::vector<FirstNameSlot> first;
        std::vector<QuarterbackRecord> qbs;
        auto add = [&](int team, int group, int k) {
            PlayerRecord p{};
            p.Clear();
            p.SetId(static_cast<int>(players.size()) + 1);
            p.SetTeam(team);
            p.SetPositionGroup(group);
            p.SetPosition(PositionOf(group, k));
            p.SetOverall(CLeagueLogic::RandomRange(0, 9));  // rating tier, replaced below
            p.SetExperience(CLeagueLogic::RandomRange(team == kTeamFreeAgent ? 0 : 1, 12));
            p.SetCurrentPositionExperience(CLeagueLogic::RandomRange(40, 100));
            for (int w = 95; w <= 131; ++w) p[w] = CLeagueLogic::RandomRange(0, 9);
            p.SetQuarterbackIndex(-1);
            if (group == 1) {
                QuarterbackRecord q{};
                q.Clear();
                for (int w = 0; w <= 12; ++w) q[w] = CLeagueLogic::RandomRange(0, 9);
                q.SetStyle(CLeagueLogic::RandomRange(1, 3));
                p.SetQuarterbackIndex(static_cast<int>(qbs.size()));
                qbs.push_back(q);
            }
            for (int h = 0; h < 3; ++h) p.SetHidden(h, CLeagueLogic::RandomRange(0, 200));
            players.push_back(p);
            LastNameSlot l{};
            l.Set(("Player" + std::to_string(players.size())).c_str());
            FirstNameSlot f{};
            f.Set(group == 1 ? "Quinn" : "Alex");
            last.push_back(l);
            first.push_back(f);
        };
        for (int t = 0; t < 32; ++t)
            for (int g = 1; g <= 16; ++g)
                for (int k = 0; k < kRoster[g]; ++k) add(t, g, k);
        for (int g = 1; g <= 16; ++g)
            for (int k = 0; k < freeAgentsPerGroup; ++k) add(kTeamFreeAgent, g, k);
        blocks.AppendPlayers(players, last, first, qbs);
        logic.Attach(blocks);

        const int year = blocks.state->Year();
        for (int i = 0; i < blocks.counts->Players(); ++i) {
            PlayerRecord& p = blocks.players[i];
            p.SetHeight(logic.RandomHeight(p.Position(), 1));
            p.SetWeight(logic.RandomWeight(p.Position(), 1, p.Height()));
            p.SetLastNameLength(blocks.lastNames[i].Length());
            p.SetFirstNameLength(blocks.firstNames[i].Length());
            logic.RatePlayerAttributes(i, 0);
            p.SetHidden(2, logic.ExperienceScaledValue(i));
            p.SetOverall(logic.OverallRating(i, 0));
            p.SetFutureOverall(logic.OverallRating(i, 1));
            p.SetOfferIndex(-1);
            if (p.Team() == kTeamFreeAgent) continue;
            p.SetUniformNumber(1 + i % 99);
            p.SetYearJoined(year - 1);
            p.SetContractYears(CLeagueLogic::RandomRange(1, 4));
            for (int y = 0; y < p.ContractYears(); ++y) {
                p.SetSalary(y, logic.MinSalary(p.Experience()) + CLeagueLogic::RandomRange(0, 140));
                p.SetBonus(y, CLeagueLogic::RandomRange(0, 20));
            }
        }

        std::vector<ScoutRecord> scouts(40);
        blocks.AppendScouts(scouts);
        logic.Attach(blocks);
        logic.GenerateScouts(0, 40);
        for (int t = 0; t < 32; ++t) blocks.scouts[t].SetTeam(t);
    }

    static int PositionOf(int group, int k) {
        switch (group) {
        case 5: return k % 2 ? 6 : 5;  // FL, SE
        case 6: return 9;  // C
        case 7: return k % 2 ? 10 : 8;  // LG, RG
        case 8: return k % 2 ? 11 : 7;  // LT, RT
        case 9: return 12;
        case 10: return 13;
        case 11: return k % 2 ? 18 : 14;  // LDE, RDE
        case 12: return 15 + k % 3;  // LDT, NT, RDT
        case 13: return 20 + k % 3;  // SILB, MLB, WILB
        case 14: return k % 2 ? 23 : 19;  // SLB, WLB
        case 15: return k % 2 ? 25 : 24;  // LCB, RCB
        case 16: return k % 2 ? 27 : 26;  // SS, FS
        default: return group;  // QB, RB, FB, TE
        }
    }

    // Exhibition and regular-season weeks pair the teams by the circle method; playoff weeks
    // wait for their pairings (999).
    void BuildSchedule() {
        for (int t = 0; t < 32; ++t)
            for (int w = 0; w < ScheduleEntry::kWeeks; ++w) {
                ScheduleEntry& e = Week(t, w);
                e.Clear();
                e.SetStage(w + 1);
                if (w >= ScheduleEntry::kFirstPlayoffWeek) {
                    for (int k = 0; k <= 4; ++k) e[k] = ScheduleEntry::kNoGame;
                }
            }
        for (int w = 0; w < ScheduleEntry::kFirstPlayoffWeek; ++w) {
            const int round = w % 31;
            for (int k = 0; k < 16; ++k) {
                const int a = k == 0 ? 31 : (round + k) % 31;
                const int b = (round + 31 - k) % 31;
                SetGame(a, b, w, w % 2);
            }
        }
    }

    void SetGame(int a, int b, int week, int aAway) {
        Week(a, week).SetOpponent(b);
        Week(a, week).SetSite(aAway);
        Week(b, week).SetOpponent(a);
        Week(b, week).SetSite(1 - aAway);
    }

    ScheduleEntry& Week(int t, int w) { return blocks.schedule[ScheduleEntry::Index(t, w)]; }
    PlayerRecord& P(int i) { return blocks.players[i]; }
    TeamRecord& Team(int t) { return blocks.teams[t]; }
    LeagueState& State() { return *blocks.state; }
    int Players() const { return blocks.counts->Players(); }

    // Puts a player out: kMinor lets him play on, kSerious keeps him out.
    void Injure(int i, int kind, int weeks) {
        P(i).SetInjuryTypeId(kind);
        P(i).SetInjuryWeeksAtStart(weeks);
        P(i).SetWeeksOut(weeks);
    }

    // The new-league set-up of the coaches: depth chart and game plan for every team, then the
    // roster work in the preseason mode, a fresh depth chart and the sides aligned.
    void NewGameSetUp() {
        CComputerCoach coach(logic);
        CComputerManager manager(logic);
        for (int t = 0; t < 32; ++t) {
            coach.AutoDepthChart(t);
            coach.AutoGamePlan(t, kPlanEverything);
        }
        for (int t = 0; t < 32; ++t) manager.AiManageRoster(t, CComputerManager::kModePreseason);
        for (int t = 0; t < 32; ++t) {
            coach.AutoDepthChart(t);
            coach.AlignDepthChartSides(t);
        }
    }

    int CountOnTeam(int t, int status) const {
        int n = 0;
        for (int i = 0; i < blocks.counts->Players(); ++i)
            n += blocks.players[i].Team() == t && blocks.players[i].RosterStatus() == status;
        return n;
    }

    // Team t's players of a group (0: every group), in player order.
    std::vector<int> OnTeam(int t, int group = 0) const {
        std::vector<int> out;
        for (int i = 0; i < blocks.counts->Players(); ++i)
            if (blocks.players[i].Team() == t && (group == 0 || blocks.players[i].PositionGroup() == group))
                out.push_back(i);
        return out;
    }

    int PlayerById(int id) const {
        for (int i = 0; i < blocks.counts->Players(); ++i)
            if (blocks.players[i].Id() == id) return i;
        return -1;
    }
};
