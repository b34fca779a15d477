#pragma once
// CContractOffer: the contract the user offers one player, the demand of the player's agent it
// is measured against, and the agent's answer. The contract screen keeps one while it is open:
// it shows the demand and the working offer, parses what the user types into the offer, and
// hands it to Judge on Submit Offer.
//
// Money is in $10,000. The working offer is nine words: the signing bonus, the salaries of
// seasons 1-7 (0 = no such season) and the incentive index 0-24 of a voidable last season.
//
// Judge runs the validity checks in a fixed order, each refusing with its own message. An offer
// that passes them all is answered by the agent: during free agency an offer to a free agent
// becomes a binding pending offer on his offer sheet, competing with the computer clubs' offers
// in the weekly decision; at any other time the agent rejects it with a graded reason or accepts
// it, and an accepted contract is written at once and logged.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

// What the contract screen lets the user do with a player (the player report's rule).
enum class ContractAccess {
    kView,  // "Vi&ew Contract"
    kOffer,  // "Off&er Contract": a free agent, or a player whose contract ran out
    kNegotiate,  // "N&egotiate Salary": a player of the user's team not signed this year
};
ContractAccess ContractAccessFor(const LeagueBlocks& blocks, int player);
// The user team's players under contract, injured-reserve and suspended players not counted.
int UserPlayersUnderContract(const LeagueBlocks& blocks);

class CContractOffer {
public:
    static constexpr int kWords = 9;
    static constexpr int kBonus = 0;  // words 1-7: the salaries of seasons 1-7
    static constexpr int kIncentive = 8;
    static constexpr int kSeasons = 7;
    static constexpr int kIncentives = 25;
    static constexpr int kMinimumTexts = 11;
    // The most one amount may be: $999,990,000, nine digits, which the New Offer edits show in
    // their 12 characters and the parser takes back.
    static constexpr int kMaxUnits = 99999;

    // Incentive names, index 0-24 ("None" first).
    static const char* IncentiveName(int index);
    // The incentive index of a name, 0 when it is none of them.
    static int IncentiveIndex(const std::string& name);
    // The first and last incentive a position group 1-16 may choose (0, 0 for none).
    static void IncentiveRange(int group, int& first, int& last);

    // The check or answer that ended a judgement.
    enum class Check {
        kNone,
        kShortening,  // a contract ending before the current one
        kComplaints,  // unhappy about playing time
        kInjustices,  // a grudge against the user's team
        kJustSigned,
        kOneYearOnly,  // a prospect or free agent once the season is under way
        kNoCapRoom,
        kDraftReserve,  // the room kept for the coming draft picks
        kNoFirstSeason,
        kSkippedYear,
        kSalaryCut,
        kExtremeBackLoading,
        kBelowMinimum,  // the offer returns to the demand
        kTooLong,  // more years than the salary level earns
        kVoidableNeedsThree,
        kWaitForOffers,  // free agency: too far below the asking price
        kPending,  // free agency: the offer is binding once confirmed
        kNoOfferSheet,
        kRejected,  // not close to the first-season demand
        kRejectedLaterYears,  // not close to the later years' demand
        kAccepted,
    };
    struct Answer {
        Check check = Check::kNone;
        std::string text;
        std::string title;
        bool confirmed = false;  // kPending, kAccepted: the user answered Yes
    };

    CContractOffer(LeagueBlocks& blocks, CLeagueLogic& logic, int player);

    // When the screen opens: the user team's cap room, the most a first season may cost, and in
    // the off-season the room kept for the coming draft picks.
    void ComputeRoom();
    // The agent's demand, and the working offer back to it with no incentive.
    void ResetToDemand();

    // Parses one New Offer text into whole $10,000 units: digits, an optional "$" first and
    // commas anywhere.
    enum class Parse { kOk, kInvalid, kExcessive };
    static Parse ParseAmount(const std::string& text, int& units);

    // Values of the working offer.
    int Length() const;  // 1 + the later seasons with a salary
    int SeasonsWithSalary() const;
    int BonusShare() const;  // bonus / length
    int FirstSeasonFigure() const;  // bonus + season-1 salary
    int CapCost() const;  // the first season's change to the user team's cap
    int TotalValue() const;  // bonus + every salary
    // What season s (1-7) costs under the cap as the screen shows it.
    int SeasonCapCost(int season) const;
    // The yearly value of a contract with its later seasons discounted by the player's age.
    static int DiscountedValue(int bonus, const int salary[kSeasons], int length, int experience);

    // Whether the offer is judged as a free-agency offer.
    bool FreeAgencyOffer() const;
    // Judges the working offer and shows the answer (Yes/No where the agent asks); writes the
    // contract or the pending offer when the user confirms it.
    Answer Judge();

    // The money text of a cap cost in the refusals: "$0", "$990,000", "$1,500,000".
    static std::string CapCostText(int amount);

    int offer[kWords] = {};

    // The demand (ResetToDemand).
    int demandSalary[kSeasons] = {};
    int demandBonus = 0;
    int demandFirst = 0;  // D1: bonus + season-1 salary, by difficulty
    int demandLater = 0;  // D2: the demand's discounted yearly value, by difficulty
    int demandYears = 0;  // Yd
    int demandYearly = 0;  // Dv: yearly value, later raises counted for younger players
    std::string minimumText[kMinimumTexts];

    // The room (ComputeRoom).
    int capRoom = 0;
    int maxCapValue = 0;
    int draftReserve = 0;
    std::string reserveText;

    int Player() const { return m_player; }
    PlayerRecord& P() const;

private:
    Answer Refuse(Check check, const std::string& text, const char* title);
    Answer CheckValidity(bool& backLoaded);
    Answer JudgeFreeAgency();
    Answer Negotiate(bool backLoaded);
    void WriteContract();
    void PlacePendingOffer(FreeAgentOfferRecord& sheet);

    LeagueBlocks& m_blocks;
    CLeagueLogic& m_logic;
    int m_player;
};
