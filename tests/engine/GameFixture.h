#pragma once
// A small league made in code for single plays and situations: two teams of 46 players with
// depth charts, game plans, coaches and a small injury catalogue, dressed into a game window.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameWindowDlg.h"

struct GameFixture {
    explicit GameFixture(unsigned seed = 7);
    ~GameFixture();

    std::vector<PlayerRecord> players;
    std::vector<QuarterbackRecord> quarterbacks;
    std::vector<TeamRecord> teams;
    std::vector<CoachRecord> coaches;
    std::vector<InjuryType> injuryTypes;
    std::vector<LastNameSlot> lastNames;
    std::vector<FirstNameSlot> firstNames;
    std::unique_ptr<LeagueState> state;
    LeagueCounts counts{};
    std::unique_ptr<CGameWindowDlg> game;

    CGameWindowDlg& g() { return *game; }
    // Roster entry of the side's player with this position code (nth of them, from 0).
    int EntryAt(int side, int position, int nth = 0) const;
    // The situation before a snap.
    void Situation(int possession, int spot, int down, int toGo, int period = 1, int minutes = 10, int seconds = 0);
    // One scrimmage run the way the one-play step runs it, with the computer's calls; a pass or
    // kick call is turned into a run of the given type. A pending kickoff is settled as a
    // touchback first (kicks are not part of this library's tests).
    void PlayRun(int forcedType = -1);
    // A run of `type` called by hand from the passer's formation 0, with both sides' personnel
    // on the field and the play's header written; the snap itself is the caller's.
    void RunSnap(int type);
    // A kick of `kind` (1 punt, 2 field goal) called by the user, so the computer never fakes
    // it, with both sides' personnel on the field and an empty play text.
    void KickSnap(int kind);
    void Touchback();
    // The play-by-play log and the box score are written to memory from here on; their texts
    // so far.
    void WriteFiles();
    std::string LogText() const;
    std::string BoxText() const;

private:
    char* m_logText = nullptr;
    char* m_boxText = nullptr;
    std::size_t m_logSize = 0, m_boxSize = 0;
};
