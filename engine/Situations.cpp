// Which game-plan situation applies to the offence and to the defence.
#include "engine/Situations.h"

int CGameWindowDlg::GetOffensiveSituation() { return situations::OffensiveSituation(*this); }

int CGameWindowDlg::GetDefensiveSituation() { return situations::DefensiveSituation(*this); }

int CGameWindowDlg::LookUpOffensiveTendency(int s) { return situations::LookUpOffensiveTendency(*this, s); }
