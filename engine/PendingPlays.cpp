// Passing plays and kicks are not built yet. Reaching one is a fault, never a silent no-op:
// a game that needs them stops with this error instead of pretending the play happened.
#include <stdexcept>
#include <string>

#include "engine/GameWindowDlg.h"

namespace {
[[noreturn]] void NotBuilt(const char* what) {
    throw std::logic_error(std::string(what) + " is not built yet");
}
}  // namespace

void CGameWindowDlg::ExecutePassPlay() { NotBuilt("The pass play"); }
void CGameWindowDlg::ResolvePass() { NotBuilt("The pass play"); }
void CGameWindowDlg::ExecutePunt() { NotBuilt("The punt"); }
void CGameWindowDlg::ExecuteFieldGoal() { NotBuilt("The field goal"); }
void CGameWindowDlg::ExecuteKickoff() { NotBuilt("The kickoff"); }
void CGameWindowDlg::ResumePassAfterPenalty() { NotBuilt("The pass play"); }
void CGameWindowDlg::ResumePuntAfterPenalty() { NotBuilt("The punt"); }
void CGameWindowDlg::ResumeFieldGoalAfterPenalty() { NotBuilt("The field goal"); }
void CGameWindowDlg::ResumeKickoffAfterPenalty() { NotBuilt("The kickoff"); }
void CGameWindowDlg::ResumeOnsideKickAfterPenalty() { NotBuilt("The onside kick"); }
