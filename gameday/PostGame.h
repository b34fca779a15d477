#pragma once
// Helpers shared by the post-game routines of the game window (most valuable player, the
// league's records after a game, the record book and the two text files).
#include "engine/GameWindowDlg.h"

#include <vector>

namespace PostGame {

// The performance score of one dressed player's game, before any bonus.
int PerformanceScore(const GameRosterEntry& e);

// Writes a text to the open play-by-play log / box score while its write flag is 1.
void PutLog(CGameWindowDlg& g, const char* text);
void PutBox(CGameWindowDlg& g, const char* text);

// One figure to one decimal: total x 10 / count (0 when the count is 0), as "12.3" or "-0.5".
void AppendAverage(char* buf, size_t size, int total, int count);
// The same written at `out` (room for kAverageChars), closed with a 0; returns its end.
constexpr int kAverageChars = 32;
char* PutAverage(char* out, int total, int count);
// A value kept in tenths (sacks): 25 as "2.5".
void AppendTenths(char* buf, size_t size, int tenths);
// A crowd figure in hundreds: 654 as "65,400", 7 as "0,700"; `shortForm` drops the "0," of a
// figure of 9 or less (club seats and luxury boxes).
void AppendCrowd(char* buf, size_t size, int hundreds, bool shortForm = false);

// The league's record-book planes as the window was handed them (1-7), or null.
RecordBook* Book(CGameWindowDlg& g, int plane);

// The league's records after a game (CGameWindowDlg::UpdateLeagueAfterGame). `sidePlayers`, when
// given, holds every player of both sides in table order (it may hold others too): the
// playing-time attitude then walks them in place of the whole league.
void UpdateLeague(CGameWindowDlg& g, const std::vector<int>* sidePlayers);

// Offers the finished game's values to the single-game planes (3 and 6 in the regular season,
// 4 and 7 in the playoffs).
void OfferSingleGameRecords(CGameWindowDlg& g, int individualPlane, int teamPlane);

}  // namespace PostGame
