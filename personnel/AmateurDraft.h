#pragma once
// The amateur draft: seven rounds in which the teams take turns choosing college players from
// the draft pool (team 49), every round in the same draft order. Each pick belongs to the team
// that now owns it (picks change hands in trades; 99 marks a used pick and 89 a forfeited one,
// which the draft passes over). A computer team chooses by its needs and its scouts' view of
// the prospects, now and then trading the pick to another computer team for a veteran; every
// drafted player is signed at once to a rookie contract. Everything a pick decides goes
// straight into the league's blocks, so a draft left half way resumes at the pick after the
// last one used.
//
// CAmateurDraft is the draft itself, usable without the screen; CAmateurDraftDlg is the screen
// with the clock over it.
#include <memory>
#include <string>
#include <vector>

#include "league/LeagueLogic.h"

class DraftTeamNeeds;
class TeamScoutView;

class CAmateurDraft {
public:
    static constexpr int kRounds = LeagueState::kRounds;
    static constexpr int kPickUsed = LeagueState::kPickUsed;
    static constexpr int kGradeLow = 20, kGradeHigh = 90;

    // What the computer did with the pick on the clock.
    struct Outcome {
        enum Kind {
            kDrafted,  // `player` joined `team`
            kTraded,  // the pick went to `partner` for a veteran; it stays on the clock
            kPoolEmpty,  // no prospect was left: every remaining pick is used, the draft is over
        } kind = kDrafted;
        int round = 0, slot = 0;  // the pick
        int team = -1;  // who was on the clock
        int player = -1;
        int partner = -1;
    };

    // The rules object must be attached to the league's blocks.
    explicit CAmateurDraft(CLeagueLogic& logic);
    ~CAmateurDraft();

    // ---- The pick on the clock ----
    // The pick after the last used one (round 1, slot 1 when none is used), past empty picks.
    void Resume();
    // Moves past picks that no team holds (forfeited); past the last slot of a round the next
    // round begins. True when no pick is left.
    bool SkipEmptyPicks();
    int Round() const { return m_nRound; }
    int Slot() const { return m_nSlot; }
    bool Over() const { return m_nRound > kRounds; }
    bool AtFirstPick() const { return m_nRound == 1 && m_nSlot == 1; }
    // The overall number of a pick: (round - 1) x team count + slot.
    int OverallPick(int round, int slot) const { return (round - 1) * TeamCount() + slot; }
    int TeamCount() const;
    // The team whose own pick stands at the slot (1-team count) of every round.
    int TeamInSlot(int slot) const;
    // Who owns the pick now: a team, 99 used, 89 forfeited.
    int Owner(int round, int slot) const;
    void SetOwner(int round, int slot, int owner);
    // The team on the clock; -1 when the draft is over.
    int TeamOnTheClock() const;

    // ---- Grades: every prospect as one league scout sees him ----
    // The grade 20-90 from a current and future rating 0-100.
    static int DraftGrade(int current, int future);
    // The team whose scouts grade the player, from his personal value.
    int GraderOf(int player) const;
    // Grades every prospect once (when the draft opens).
    void GradeProspects();
    int Grade(int player) const;
    int ProspectsLeft() const;
    // Whether no prospect is left; the newest players (the class joins last) are looked at first.
    bool PoolEmpty() const;

    // ---- Picks ----
    // The prospect the team would choose now; -1 when the pool is empty.
    int ChooseProspect(int team) const;
    // The computer's pick for the team on the clock: a computer team, or the user's team when
    // his scout picks for him (which never trades the pick).
    Outcome MakeComputerPick();
    // Drafts the prospect for the team on the clock and moves on to the next pick: his team,
    // number, draft record and rookie contract, the pick used, the first overall pick recorded.
    void RecordPick(int player);
    // No prospect is left: every remaining pick is used and the draft is over.
    void UseRemainingPicks();

    // The choice remembers, for the length of the draft, what each team's scouts make of the
    // prospects and of the teams' rosters; the draft's own picks and trades keep that up to date.
    // Anything else that may change a player, a roster or a scout (a screen opened in the
    // middle of the draft) must be followed by this.
    void ForgetJudgements();

private:
    // A team's scouted current and future rating of a prospect.
    struct Judged {
        int c = 0, f = 0;
        bool known = false;
    };

    void Advance();
    bool SkipPickOfNoTeam();
    Judged JudgeProspect(const TeamScoutView& scout, int team, int player) const;
    void ForgetPlayer(int player);

    CLeagueLogic& m_logic;
    int m_nRound = 1;
    int m_nSlot = 1;
    std::vector<int> m_grade;  // by player index; 0 for a player who is no prospect
    mutable std::vector<std::vector<Judged>> m_judged;  // by team, then player; empty until needed
    mutable std::unique_ptr<DraftTeamNeeds> m_pNeeds;
    mutable std::vector<int> m_pool;  // the prospects in player order, once listed
    mutable bool m_poolListed = false;
};

// The whole draft without the screen: every pick by the computer, the user's by his scout.
void RunAmateurDraftByComputer(CLeagueLogic& logic);
