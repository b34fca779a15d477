#pragma once
// A team's judgement of players through its scout, for callers that rate many players or
// attributes in a row (the computer coaches and managers): the team's scout is found once, when
// the view is made, in place of a walk over the staff list for every value. Every value equals
// the rules object's own (ScoutedAttribute, ScoutedRating, ...). A view lives for one call that
// hires, fires and moves no scout.
#include <cstdint>

class CLeagueLogic;
struct ScoutedMemo;

class TeamScoutView {
public:
    TeamScoutView(const CLeagueLogic& logic, int team);

    int Attribute(int player, int attribute) const;
    // Attribute of each of n attributes into out, the scout's judgement of the player made once.
    void Attributes(int player, const int* attributes, int n, int* out) const;
    int FutureAttribute(int player, int attribute) const;
    int Rating(int player) const;
    int FutureRating(int player) const;
    int Overall(int player, int future) const;
    // Rating and FutureRating of one player at once, his words checked once.
    void Ratings(int player, int* current, int* future) const;
    // Rating and Attributes of one player at once, his words checked once.
    int RatingAndAttributes(int player, const int* attributes, int n, int* out) const;

private:
    int Judge(int player, int future) const;  // worked out, not remembered
    void JudgeAttributes(int player, const int* attributes, int n, int* out) const;
    // Remembered values, the player's words checked by the caller (their generation).
    int Remembered(int player, int future, ScoutedMemo& memo, std::uint32_t generation) const;
    // With rating given, true only when the player's current rating was remembered with the
    // list (it is then in *rating).
    bool RememberedAttributes(int player, const int* attributes, int n, int* out, ScoutedMemo& memo,
                              std::uint32_t generation, int* rating = nullptr) const;

    const CLeagueLogic& m_logic;
    int m_team;
    int m_scout;  // -1: the team has none
};
