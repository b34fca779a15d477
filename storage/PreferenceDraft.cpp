// The preference draft of a new league.
#include "storage/PreferenceDraft.h"

// Draws the other teams' preferences, then gives each round a fresh order in which every team
// chooses and signs before the next one chooses.
void RandomDraftOrder(int order[32]) {
    for (int s = 0; s < 32; ++s) order[s] = -1;
    for (int t = 0; t < 32; ++t) {
        int slot;
        do {
            // Taken slots are drawn again; one is always free, as only t of 32 are filled.
            slot = CLeagueLogic::RandomRange(0, 31);
        } while (order[slot] != -1);
        order[slot] = t;
    }
}

void RunPreferenceDraft(CLeagueLogic& logic, DraftPreferences prefs[32], int userTeam) {
    CDraftRules rules(logic);
    rules.Start();
    rules.ResetDraftPool();
    rules.ValueCandidatesOnce();
    for (int t = 0; t < 32; ++t)
        if (t != userTeam) RandomDraftPreferences(prefs[t]);
    for (int round = 1; round <= CDraftRules::kRounds; ++round) {
        int order[32];
        RandomDraftOrder(order);
        for (int slot = 0; slot < 32; ++slot) {
            const int team = order[slot];
            const int player = rules.ChooseDraftPick(team, prefs[team]);
            if (player != CDraftRules::kNoPick) rules.SignDraftedPlayer(player, team, round, round == 1 && slot == 0);
        }
    }
}
