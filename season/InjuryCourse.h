#pragma once
// Between stages: every injury moves one week on (faster with a good medical staff; a long
// injury marked for lasting damage may cut the player's ratings when he comes back), new
// injuries strike off the field and through illness, and the computer clubs get a chance at
// an in-season signing.
#include "league/LeagueLogic.h"

class CInjuryCourse {
public:
    explicit CInjuryCourse(CLeagueLogic& logic) : m_logic(logic) {}

    void HealInjuries();
    void RandomAiMoves();

    // Trainer factor of a team: lower heals faster (15 with the best medical staff, 48 with
    // no coach at all).
    int TrainerFactor(int team) const;
    // An injury type of the kind drawn by weight (1-based), and its duration (0 none).
    int DrawInjuryType(int kind) const;
    int DrawDuration(int type, int kind) const;

private:
    void ApplyLastingDamage(int player);
    void Injure(int player, int type, int kind);
    static void Clear(PlayerRecord& p);

    CLeagueLogic& m_logic;
};
