#pragma once
// CFreeAgencyWeek: one week of the free-agency period. Every computer team looks for free agents
// at a few position groups and posts offers, the clubs may re-sign their own players, the week
// moves on, and every free agent with offers may decide: offers that no longer fit a team's cap
// room are withdrawn and the best-scoring one signs him. The Free Agent Offers screen runs it
// from End Stage; it runs without the screen too.
//
// The offer sheets (one FreeAgentOfferRecord per free agent) are built when free agency begins
// and released when it ends; a player's word 193 indexes his sheet.
#include <vector>

#include "ai/ComputerManager.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

class TeamScoutView;

// Builds the offer sheets: one for every free agent and every veteran (more than four years)
// whose contract ran out, in player order; every other player's sheet index becomes -1.
void BuildOfferSheets(LeagueBlocks& blocks);
// Releases the sheets: every player's sheet index -1, no sheets.
void ReleaseOfferSheets(LeagueBlocks& blocks);
// The player's sheet, or null when he has none (or his index names none).
FreeAgentOfferRecord* OfferSheetOf(LeagueBlocks& blocks, int player);
// The sheet's player, or -1 when the sheet names no player of the table.
int PlayerOfSheet(const LeagueBlocks& blocks, const FreeAgentOfferRecord& sheet);
// The week 1-4 in which a good free agent has said he wants to sign, or 0 when he has not.
int DesireToSignStage(const PlayerRecord& player, int index);
// Offer terms as lists show them: "$1.50 mil., 3 yrs." or "$990,000, 1 yr.", "*" after when the
// offer carries an incentive.
std::string OfferTermsText(int amount, int years, bool incentive);

class CFreeAgencyWeek {
public:
    static constexpr int kLastWeek = 20;
    static constexpr int kOver = 21;  // the week counter once the period is over

    // Works on the blocks; the rules object must be attached to them.
    CFreeAgencyWeek(LeagueBlocks& blocks, CLeagueLogic& logic);

    // One week: computer interest, re-signings, the week counter, then every sheet resolved.
    void PlayWeek();
    // Weeks played back to back, with nothing else touching the league in between, keep each
    // club's scouted rating of each free agent from one week to the next (a free agent's record
    // does not change until he signs). Off again, every week judges afresh.
    void KeepRatingsBetweenWeeks(bool keep);

    // The week's valuations: free-agency needs and prestige (PlayWeek refreshes them first).
    void RefreshValuations();
    // Team t tries to offer a contract to the best free agent of group g it can afford: mode 1
    // against its starters, mode 2 against its reserves.
    void MakeComputerOffer(int team, int group, int mode);
    // The week's decision of one sheet (the week counter already moved on).
    void ResolveSheet(int sheet);

    // The score of team t's offer on a sheet (above 0 for an offer that can win).
    long long OfferScore(const FreeAgentOfferRecord& sheet, int team) const;
    // Team t's cap room for the offer on the sheet after its draft picks, the places it still
    // fills and the offer's first-year figure; below 0 the offer is withdrawn.
    long long RoomAfterOffer(const FreeAgentOfferRecord& sheet, int team);
    // A computer club that already keeps a full roster of 60 signs nobody more: its offers
    // are withdrawn like those that no longer fit the cap.
    bool RosterFull(int team);

    const FreeAgencyNeeds& Needs() const { return m_needs; }
    const TeamPrestige& Prestige() const { return m_prestige; }

private:
    int Week() const;
    int TeamCount() const;
    // Players of the team who are not veterans waiting on a new contract.
    int PlayersKept(int team);
    void Sign(FreeAgentOfferRecord& sheet, int player, int team);
    void ForgetTeam(int team);
    void KnowTeam(int team);
    // The sheets and the players of every position group 1-16 in order; players keep their
    // groups through the week's offers, so the lists hold from the week's start until its
    // signings.
    void ListSheetsByGroup();
    // The club's scouted rating of the free agent on sheet s, remembered for the week (or the
    // run of weeks) until he signs.
    int RatingOnSheet(const TeamScoutView& scout, int team, int sheet, int player);
    void ForgetRatings();

    LeagueBlocks& m_blocks;
    CLeagueLogic& m_logic;
    CComputerManager m_manager;
    FreeAgencyNeeds m_needs;
    TeamPrestige m_prestige;
    // Per team, valid until the team signs someone: cap room and players kept.
    int m_room[32] = {};
    int m_kept[32] = {};
    bool m_known[32] = {};
    // While a week is played: every club's players kept, counted once and followed through the
    // week's signings.
    bool m_inWeek = false;
    bool m_keptCounted = false;
    int m_keptCount[32] = {};
    std::vector<int> m_groupSheets[17];
    std::vector<int> m_groupPlayers[17];  // every player of the group, in player order
    bool m_groupSheetsListed = false;
    // A club's rating of a free agent, and the team he was with then (his own club judges him
    // with its full skill).
    struct Rated {
        int rating = 0;
        int team = -1;
        bool known = false;
    };
    std::vector<Rated> m_ratings;  // by team and sheet
    bool m_keepRatings = false;
};
