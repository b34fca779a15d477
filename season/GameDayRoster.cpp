/*
 * Gets teams ready for a game. For the user's team, CheckUserRoster counts the roster, tidies the
 * depth chart and asks for a stop with a message when something is wrong. For a computer team,
 * PrepareComputerSide signs cover for long injuries, manages the roster, then sets the depth chart
 * and the game plan, with one player list passed through the steps. PrepareUserSide runs the same
 * steps for the user as far as his settings ask, and UserSideChecked tells whether his roster is
 * still to be checked.
 */
#include "season/GameDayRoster.h"
#include "league/ScoutedRatings.h"

#include "ai/ComputerCoach.h"
#include "ai/ComputerManager.h"
#include "ai/DepthChartWords.h"
#include "ai/TeamPlayers.h"
#include "ai/TransactionLog.h"

#include <string>

namespace {

// Game-day minimum of active players per group, with the word the messages use. Defensive
// tackles and inside linebackers swap their minimums with a three-man line.
struct GroupMinimum {
    int minimum;
    const char* name;
};
// Indexed by position group; entry 0 belongs to no group and the check starts at 1.
constexpr GroupMinimum kGameDayMinimum[17] = {
    {0, ""},
    {3, "quarterbacks"},
    {3, "running backs"},
    {2, "fullbacks"},
    {2, "tight ends"},
    {4, "wide receivers"},
    {2, "centers"},
    {3, "offensive guards"},
    {3, "offensive tackles"},
    {1, "punters"},
    {1, "kickers"},
    {3, "defensive ends"},
    {3, "defensive tackles"},
    {2, "inside linebackers"},
    {3, "outside linebackers"},
    {4, "cornerbacks"},
    {3, "safeties"},
};

// Reserve families: a healthy inactive player of the same family covers for a hurt one.
constexpr int kFamily[17] = {0, 1, 2, 3, 3, 2, 4, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};

// A value of 1009 means 9 weeks.
int WeeksLeft(int weeksOut) { return weeksOut >= 1000 ? weeksOut - 1000 : weeksOut; }

}  // namespace

// Works in two stages: roster sizes first, where the first failure ends the check, then the depth
// chart. The chart is therefore changed only when the roster itself passes.
void CGameDayRoster::CheckUserRoster(int t) {
    CLeagueLogic& L = m_logic;
    TeamRecord& team = L.m_pTeams[t];
    const int players = L.m_pCounts->Players();

    int active = 0, inactive = 0, perGroup[17] = {};
    bool hurtStarter = false;
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() != t) continue;
        if (p.RosterStatus() == kRosterActive) {
            ++active;
            if (p.PositionGroup() >= kGroupQB && p.PositionGroup() <= kGroupS) ++perGroup[p.PositionGroup()];
        } else if (p.RosterStatus() == kRosterInactive) {
            ++inactive;
        }
        // Id 0 is left out because an empty depth slot also holds 0 and would match. This runs
        // before any slot is cleared further down, so a hurt starter is still found in the chart.
        if (!hurtStarter && p.WeeksOut() > 0 && p.Id() != 0 && L.InjuryStatus(i) == kStatusOut) {
            for (int s = 0; s < DepthWord::kSlots && !hurtStarter; ++s) hurtStarter = team.DepthSlot(s) == p.Id();
        }
    }

    // Shows the reason and raises the stop request; nothing in this method lowers it again.
    auto refuse = [&](const std::string& text, const char* title) {
        L.ShowMessage(text.c_str(), title, 0);
        m_bStopRequest = true;
    };

    const bool threeMan = team.FourThreeFront() == 0;
    std::string shortGroups;
    // Gathers every short group into one message, such as "3 quarterbacks, 2 centers", so that the
    // user sees them all at once.
    for (int g = 1; g <= 16; ++g) {
        int minimum = kGameDayMinimum[g].minimum;
        if (threeMan && g == 12) minimum = 2;
        if (threeMan && g == 13) minimum = 3;
        if (perGroup[g] >= minimum) continue;
        if (!shortGroups.empty()) shortGroups += ", ";
        shortGroups += std::to_string(minimum) + " " + kGameDayMinimum[g].name;
    }
    if (!shortGroups.empty()) {
        refuse("You need at least " + shortGroups +
                   " on your roster. Please sign players and adjust your depth chart before continuing.",
               "Roster Error");
        return;
    }
    if (active >= 47) {
        refuse(
            "You can't have more than 46 players on your active roster during the season. Please adjust your "
            "roster by sending players to the inactive list, injured reserve or through release.",
            "Roster Error");
        return;
    }
    if (inactive >= 15) {
        refuse(
            "You can't have more than 14 players inactive during the pre-season. Please release players to "
            "reduce your roster.",
            "Roster Error");
        return;
    }
    // The limit of 14 above holds at every stage; this tighter one joins it from the first
    // regular-season stage on.
    if (inactive >= 8 && L.m_pLeagueState->Stage() >= kStageFirstRegular) {
        refuse(
            "You can't have more than 7 players inactive during the regular season. Please release players "
            "to reduce your roster.",
            "Roster Error");
        return;
    }

    // Players who are no longer active members of the team leave the chart. A slot whose id
    // names no player at all is one of them too.
    int index[DepthWord::kSlots];
    ResolveDepthChart(L, t, false, index);
    bool noLongerActive = false, notFilled = false;
    for (int s = 0; s < DepthWord::kSlots; ++s) {
        if (team.DepthSlot(s) != 0) {
            const int p = index[s];
            // The negative index has to be tested first, because the other two tests use it to
            // read the player table.
            if (p < 0 || L.m_pPlayers[p].Team() != t || L.m_pPlayers[p].RosterStatus() != kRosterActive) {
                team.SetDepthSlot(s, 0);
                noLongerActive = true;
            }
        }
        // Tested after the clearing, so a slot emptied just now counts as unfilled too.
        if (team.DepthSlot(s) == 0) notFilled = true;
    }
    // One message at most, the most specific first. A cleared slot sets both later flags, so
    // testing the inactive player before the gap names the real cause.
    if (hurtStarter)
        refuse(
            "Your depth chart contains a player too seriously injured to compete. Please adjust your depth "
            "chart before continuing.",
            "Depth Chart Warning");
    else if (noLongerActive)
        refuse(
            "Your depth chart contains a player no longer active on your roster. Please adjust your depth "
            "chart before continuing.",
            "Depth Chart Error");
    else if (notFilled)
        refuse(
            "Your depth chart is not filled at every position. Please adjust your depth chart before "
            "continuing.",
            "Depth Chart Error");
}

void CGameDayRoster::AiPrepareGameRoster(int t) {
    TeamPlayers roster(m_logic, t);
    AiPrepareGameRoster(t, roster);
}

// Finds active players who are out for long with no healthy reserve in their family, signs a free
// agent for each and moves the hurt man to injured reserve. Later steps rely on the list, which
// takes in each signing.
void CGameDayRoster::AiPrepareGameRoster(int t, TeamPlayers& roster) {
    CLeagueLogic& L = m_logic;
    // Leaves its result in RoomForSigning, which the next line reads. Without room for that
    // minimum salary the whole step is skipped, injured reserve included.
    L.CapRoomAmong(t, roster.begin(), roster.size());
    if (L.RoomForSigning < L.MinSalary(4)) return;

    // Counts the team's players, and for each family the inactive men fit enough to step in.
    int n = 0, cover[9] = {};
    for (int i : roster) {
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() != t) continue;
        ++n;
        const int g = p.PositionGroup();
        if (p.RosterStatus() == kRosterInactive && g >= 1 && g <= 16 && L.InjuryStatus(i) < kStatusOut)
            ++cover[kFamily[g]];
    }

    CComputerManager manager(L);
    const int stage = L.m_pLeagueState->Stage();
    // A man signed here joins the walk when his place in the table is still ahead of it.
    for (int i = roster.After(-1); i >= 0; i = roster.After(i)) {
        PlayerRecord& hurt = L.m_pPlayers[i];
        if (hurt.Team() != t || hurt.RosterStatus() != kRosterActive || L.InjuryStatus(i) != kStatusOut) continue;
        const int g = hurt.PositionGroup();
        const int family = g >= 1 && g <= 16 ? kFamily[g] : 0;
        // Out for the rest of the season with nobody behind him. The lasting-damage mark
        // (1000) is not part of the weeks out.
        const int weeks = WeeksLeft(hurt.WeeksOut());
        bool needs;
        if (cover[family] > 0) {
            // Each reserve covers one injury. With two men of a family out and one reserve, the
            // first in the walk uses him up and the second is judged by his weeks.
            --cover[family];
            needs = false;
        } else {
            // At stage 20 the second test asks for more than 8 weeks, so 9 is the least that
            // counts; at stage 25 it asks for more than 3, and the floor of 7 decides.
            needs = weeks >= 7 && weeks > 28 - stage;
        }
        // The search is only worth making for a man who will be signed; it draws nothing, and the
        // cap room it leaves behind is counted afresh by every reader.
        if (!needs || n >= 60) continue;
        const int c = manager.FindBestFreeAgent(g, t, 0, roster);
        // Without a suitable free agent the hurt man stays active.
        if (c < 0) continue;

        PlayerRecord& signed_ = L.m_pPlayers[c];
        const int salary = L.MinSalary(signed_.Experience());
        TransactionFields f;
        f.kind = kTxnSignedFreeAgent;
        f.team = t;
        f.group = signed_.PositionGroup();
        f.years = 1;
        f.amount = salary;
        RecordPlayerTransaction(L, c, f);
        const int number = L.PickUniformNumber(g, t);
        signed_.SetYearJoined(L.m_pLeagueState->Year());
        signed_.SetAttitude(0);
        signed_.SetTeam(t);
        signed_.SetContractYears(1);
        signed_.SetSalary(0, salary);
        signed_.SetUniformNumber(number);
        // The list must learn of him before the loop below and the rest of the walk go through it.
        roster.Joined(c);

        // The best of the new man and the group's inactive players ends up active.
        const TeamScoutView scout(L, t);
        // The active place passes upward through the group. If the new man is active and rated 60,
        // and the inactive men are rated 65 and 70 in that order, 65 takes his place and then 70
        // takes it from 65, leaving one of the three active.
        int best = c, bestRating = scout.Rating(c);
        const int group = signed_.PositionGroup();
        for (int j : roster) {
            PlayerRecord& p = L.m_pPlayers[j];
            if (p.Team() != t || p.PositionGroup() != group || p.RosterStatus() != kRosterInactive) continue;
            const int r = scout.Rating(j);
            if (r > bestRating && L.m_pPlayers[best].RosterStatus() == kRosterActive) {
                p.SetRosterStatus(kRosterActive);
                L.m_pPlayers[best].SetRosterStatus(kRosterInactive);
                best = j;
                bestRating = r;
            }
        }

        // Reached only after a signing, so the hurt man does not leave the active roster without a
        // replacement.
        hurt.SetRosterStatus(kRosterInjuredReserve);
        TransactionFields ir;
        ir.kind = kTxnInjuredReserve;
        ir.team = t;
        ir.group = g;
        RecordPlayerTransaction(L, i, ir);
    }
}

// Exhibition stages use the preseason rules, all others the season's.
int CGameDayRoster::ManagementMode() const {
    const int stage = m_logic.m_pLeagueState->Stage();
    return stage >= kStageFirstExhibition && stage <= kStageLastExhibition ? CComputerManager::kModePreseason
                                                                           : CComputerManager::kModeSeason;
}

void CGameDayRoster::PrepareComputerSide(int t) {
    // The team's players are listed once for every step; the list follows the signings.
    TeamPlayers roster(m_logic, t);
    PrepareComputerSide(t, roster, PlayersInIdOrder(m_logic));
}

// The order matters: signings and roster moves settle who is active before the depth chart is
// drawn up, and the game plan comes last. A given id index is handed to the game plan; otherwise
// it gets the flag for id order.
void CGameDayRoster::PrepareComputerSide(int t, TeamPlayers& roster, bool playersInIdOrder, const PlayerIdIndex* ids) {
    AiPrepareGameRoster(t, roster);
    CComputerManager(m_logic).AiManageRoster(t, ManagementMode(), roster);
    CComputerCoach coach(m_logic);
    coach.AutoDepthChart(t, roster);
    if (ids) coach.AutoGamePlan(t, kPlanKeepRunPercents, *ids);
    else coach.AutoGamePlan(t, kPlanKeepRunPercents, playersInIdOrder);
}

void CGameDayRoster::PrepareUserSide(int t, TeamPlayers* listed) {
    const UniverseSettings* s = m_logic.m_pSettings;
    // Without settings nothing is automatic, and the user's side is left alone.
    if (s == nullptr) return;
    const bool fill = s->ScoutsFillRoster() == 1, chart = s->CoachResetsDepthChart() == 1;
    // The team's players are listed once for the steps asked, unless the caller did; the list
    // follows the signings.
    TeamPlayers own;
    // Listing is skipped when neither step needs it; the empty list is then not used.
    if (!listed && (fill || chart)) own = TeamPlayers(m_logic, t);
    TeamPlayers& roster = listed ? *listed : own;
    if (fill) {
        AiPrepareGameRoster(t, roster);
        CComputerManager(m_logic).AiManageRoster(t, ManagementMode(), roster);
    }
    CComputerCoach coach(m_logic);
    if (chart) coach.AutoDepthChart(t, roster);
    // Independent of the other two settings, so the plan can be reset while roster and chart stay
    // the user's.
    if (s->CoachResetsGamePlan() == 1) coach.AutoGamePlan(t, kPlanKeepRunPercents);
}

// The check is dropped only when both the roster and the chart are set automatically. With one of
// them, or without settings, the user can still leave something wrong.
bool CGameDayRoster::UserSideChecked() const {
    const UniverseSettings* s = m_logic.m_pSettings;
    return s == nullptr || !(s->CoachResetsDepthChart() == 1 && s->ScoutsFillRoster() == 1);
}
