#include "season/StageBar.h"

StageBarText StageBar(const LeagueState* ls, bool loaded, bool savedGames) {
    StageBarText out;
    if (!loaded || ls == nullptr) {
        out.status = std::string("Select New Game ") + (savedGames ? "or Load Game " : "") + "to Begin";
        return out;
    }
    const int phase = ls->Phase(), stage = ls->Stage(), sub = ls->SubStage();
    std::string text = "Year: " + std::to_string(ls->Year());
    switch (phase) {
    case 0:
    case 1:
    case 2:
        text += stage < 6 ? ", Preseason" : ", Week: " + std::to_string(stage - 5);
        out.button[0] = "Simulation Window";
        break;
    case 3:
        text += ", End Season";
        out.button[0] = "End Season";
        break;
    case 4:
        text += ", Before Free Agency";
        out.button[0] = "Set Ticket Prices";
        out.button[1] = "Import Draft";
        out.button[2] = "Begin Free Agency";
        break;
    case 5:
        text += ", Free Agency Stage: " + std::to_string(sub);
        out.button[0] = "View Draft Preview";
        out.button[1] = "Continue Free Agency";
        break;
    case 6:
        text += ", In Amateur Draft";
        out.button[0] = "Continue Draft";
        break;
    case 7:
        text += ", Before Training Camp";
        out.button[0] = "Begin Training Camp";
        break;
    case 8:
        text += ", Before Expansion Draft";
        out.button[0] = "Begin Expansion Draft";
        if (ls->UserTeam() < 31) out.button[1] = "Set Protection List";
        break;
    case 9:
        text += ", Before Amateur Draft";
        out.button[0] = "Begin Amateur Draft";
        break;
    case 10:
        text += ", Staff Hiring Stage: " + std::to_string(sub);
        out.button[0] = sub == 1 ? "Begin Staff Hiring" : "Continue Staff Hiring";
        if (sub == 1) {
            out.button[1] = "Make Stadium Proposal";
            out.button[2] = "Choose New Team";
        }
        break;
    case 11: text += ", Retired"; break;
    default: break;
    }
    if (ls->MailCount() > 0) text += ", Email: " + std::to_string(ls->MailCount());
    out.status = text;
    return out;
}

int PhaseForStage(int stage, bool seasonComplete) {
    if (seasonComplete) return kPhaseEndSeason;
    return stage < 6 ? kPhasePreseason : stage <= 10 ? kPhaseRegularSeason : kPhaseAfterDeadline;
}
