#pragma once
// A side's coach as the plays read him: the coaching edges, the defence's read and the injury
// check take several of his words on every play, so they take his record once and read the
// words in place. CW reads through it too, so both give the same words; without a coach record
// every word reads 0.
#include "engine/GameWindowDlg.h"

inline const CoachRecord& CoachRecordOf(const CGameWindowDlg& g, int coach) {
    static const CoachRecord kNoCoach{};
    return g.m_pCoaches && coach >= 0 ? g.m_pCoaches[coach] : kNoCoach;
}
