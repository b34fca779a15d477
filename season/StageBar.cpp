/*
 * Turns the league's phase, stage and sub-stage into the status line and up to three button
 * captions, and works out which in-season phase belongs to a stage. The line is built in one pass:
 * the year, then words chosen by phase, then the mail count. Both functions only read their
 * arguments, so storing a new phase is left to the caller.
 */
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
    case kPhasePreseason:
    case kPhaseRegularSeason:
    case kPhaseAfterDeadline:
        // Weeks are counted from the last exhibition stage, so the stage right after it shows as
        // Week: 1.
        text += stage < kStageFirstRegular ? ", Preseason" : ", Week: " + std::to_string(stage - kStageLastExhibition);
        out.button[0] = "Simulation Window";
        break;
    case kPhaseEndSeason:
        text += ", End Season";
        out.button[0] = "End Season";
        break;
    case kPhaseBeforeFreeAgency:
        text += ", Before Free Agency";
        out.button[0] = "Set Ticket Prices";
        out.button[1] = "Import Draft";
        out.button[2] = "Begin Free Agency";
        break;
    case kPhaseFreeAgency:
        text += ", Free Agency Stage: " + std::to_string(sub);
        out.button[0] = "View Draft Preview";
        out.button[1] = "Continue Free Agency";
        break;
    case kPhaseAmateurDraft:
        text += ", In Amateur Draft";
        out.button[0] = "Continue Draft";
        break;
    case kPhaseBeforeTrainingCamp:
        text += ", Before Training Camp";
        out.button[0] = "Begin Training Camp";
        break;
    case kPhaseBeforeExpansionDraft:
        text += ", Before Expansion Draft";
        out.button[0] = "Begin Expansion Draft";
        // A user team numbered 31 or higher gets no protection list button.
        if (ls->UserTeam() < 31) out.button[1] = "Set Protection List";
        break;
    case kPhaseBeforeAmateurDraft:
        text += ", Before Amateur Draft";
        out.button[0] = "Begin Amateur Draft";
        break;
    case kPhaseStaffHiring:
        text += ", Staff Hiring Stage: " + std::to_string(sub);
        out.button[0] = sub == 1 ? "Begin Staff Hiring" : "Continue Staff Hiring";
        if (sub == 1) {
            out.button[1] = "Make Stadium Proposal";
            out.button[2] = "Choose New Team";
        }
        break;
    case kPhaseCareerOver: text += ", Retired"; break;
    default: break;
    }
    // Added after the switch, so waiting mail shows in each phase, even one without a case of its
    // own.
    if (ls->MailCount() > 0) text += ", Email: " + std::to_string(ls->MailCount());
    out.status = text;
    return out;
}

// A complete season wins over the stage number. Otherwise the deadline week itself still counts as
// regular season, because the comparison includes it: kStageFirstRegular + 4 is before the
// deadline and + 5 after it.
int PhaseForStage(int stage, bool seasonComplete) {
    // The trading deadline falls after the fifth regular-season week.
    constexpr int kLastStageBeforeDeadline = kStageFirstRegular + 4;
    if (seasonComplete) return kPhaseEndSeason;
    if (stage < kStageFirstRegular) return kPhasePreseason;
    return stage <= kLastStageBeforeDeadline ? kPhaseRegularSeason : kPhaseAfterDeadline;
}
