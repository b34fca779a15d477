#pragma once
// County votes on stadium plans and moves, held once a year after the amateur draft for every
// plan before the voters, the user's included. A stadium plan that passes goes ahead, one that
// fails is dropped and costs a point of the fans' loyalty; a move that fails costs twelve and
// the club's freedom to move. A move to a city that already has a team, or that another club is
// already moving to, never passes. The user learns the result of his votes with the tally by
// mail, and of every computer club's move vote.
#include <string>

#include "league/LeagueLogic.h"

// One vote's count: the winning side's voters first.
struct VoteTally {
    int winners = 0;
    int losers = 0;
    int winnersTenths = 0;  // share of the vote, tenths of a per cent
    int losersTenths = 0;
};

class CCountyVote {
public:
    explicit CCountyVote(CLeagueLogic& logic) : m_logic(logic) {}

    // Decides every stadium plan and move before the voters.
    void HoldStadiumVotes();

    // Per cent applied to every approval chance at difficulty 0, 1 and 2 (easiest first).
    static int DifficultyFactor(int difficulty);
    // Whether a plan with this approval chance passes with this roll (0-99).
    static bool Passes(int approval, int roll, int difficulty);
    // The count of a vote in a city of `population` (units of 10,000): between lowPercent and
    // highPercent of its people vote for the winning side; the losing side's size follows from
    // the approval chance. A small city never gives a negative count or divides by nothing.
    static VoteTally DrawTally(int population, int lowPercent, int highPercent, int approval, bool passed);
    // A vote count in groups of three digits: 1234567 -> "1,234,567", 456 -> "0,456".
    static std::string CountText(int votes);
    // A share in tenths of a per cent with its line end: 527 -> "52.7%\r\n".
    static std::string PercentText(int tenths);

private:
    void VoteOnStadium(int team);
    void VoteOnMove(int team);
    bool DestinationTaken(int team) const;
    std::string CityName(int city) const;
    std::string TallyText(const VoteTally& tally, bool passed) const;
    void Post(const std::string& sender, const std::string& subject, const std::string& body);

    CLeagueLogic& m_logic;
};

// The votes of the year, for the amateur draft's completion.
void HoldStadiumVotes(CLeagueLogic& logic);
