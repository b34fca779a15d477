#pragma once
// The weekly top players of every team (the game's post-game statistics read the flag), and
// at the end of the regular season the three record books of careers, single seasons and team
// seasons, each for the league and for every team.
#include "league/LeagueLogic.h"

struct RecordBook;

class CSeasonRecordBooks {
public:
    CSeasonRecordBooks(CLeagueLogic& logic, RecordBook* book) : m_logic(logic), m_pBook(book) {}

    // Flags the best healthy players of every group per team; at stage 23 also the books.
    void UpdateWeeklyLeaders();
    void FlagWeeklyLeaders();
    void UpdateCareerRecords();
    void UpdateSingleSeasonRecords();
    void UpdateTeamSeasonRecords();

    // The player's totals of each season-line word over his lines of the current season with
    // the team (99: every team).
    void SeasonLineTotals(int player, int team, int* totals) const;
    // Quarterback rating in tenths (-1 under 224 attempts) and yards per carry in tenths
    // (-1 under 110 carries) from season-line totals.
    static int QuarterbackRating(const int* totals);
    static int YardsPerCarry(const int* totals);

private:
    // The career and single-season books, either or both.
    void UpdatePlayerBooks(bool careers, bool seasons);
    void EnterTeam(int scope, int category, int value, int team);
    void Bubble(int plane, int scope, int category, int rank);

    CLeagueLogic& m_logic;
    RecordBook* m_pBook;
};
